#pragma once
// Program-wide values the grid sets; the font settings, the status list and the interface colours
// come from the start-up and the colour settings.
#include "modGlobals.h"
#include "filedata/modRecalcGlobals.h" // gblnStateChanged, gblnCureLineSet

#include <QString>

#include <cstdint>

#include "modColors.h"


// Set by the combo commits: the file editor rebuilds the comparison page when it shows it.
inline bool gblnGridComboChanged = false;
// The file editor's file-info page shows the current fields.
inline bool gblnFileInfoCurrent = true;
// Expanded detail groups of the comparison page, mirrored from the file's showDetails flags.
inline bool gvarShowDetails1201 = false;
inline bool gvarShowDetails1101 = false;
inline bool gvarShowDetails21301 = false;
inline bool gblnShowDetails1301 = false;
