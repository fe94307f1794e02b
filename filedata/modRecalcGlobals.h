#pragma once
// Program-wide flags shared by the recalculation of the file document and the windows that
// show its results.
#include <QString>

// Name of the 700-series line whose commission is being recalculated; empty between runs.
// Guards the commission rules against running again for the line they are writing.
inline QString gstrCommissionUpdateLine;

// Page-loaded flags of the Schedule B tabs of the commitment and of the policy page. The
// document clears both after a policy amount changes so the next showing reloads.
inline bool gblnCommSchedBCurrent = false;
inline bool gblnPolSchedBCurrent = false;
