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

// The last search for a free line 204 to 209 for a cure credit found (or cleared) its line.
// The grid tests it right after a cure entry to tell the user that no line was free.
inline bool gblnCureLineSet = false;
// A state was chosen in a page grid; the file editor refreshes what depends on it and clears it.
inline bool gblnStateChanged = false;
