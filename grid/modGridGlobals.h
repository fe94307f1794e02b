#pragma once
// Program-wide values the grid reads and sets. The font settings, the status list and the
// interface colours belong to the start-up and the colour settings; until those are part of the
// build the grid keeps stand-ins with the same names and defaults.
#include "modGlobals.h"

#include <QString>

#include <cstdint>

#if __has_include("modColors.h")
#include "modColors.h"
#else
inline int32_t glngColorHeading = 0x804000; // dark blue (VB colours are BGR)
inline int32_t glngColorHighLite = 0xFFFFFF;
inline int32_t glngColorSubHeading = 0xF0E0D0;
inline int32_t glngColorNormalText = 0x000000;
inline int32_t glngColorBackground = 0xFFFFFF;
inline int32_t glngColorEditable = 0xE0FFFF;
inline int32_t glngColorDisabled = 0xE0E0E0;
inline int32_t glngColorBorders = 0xA0A0A0;
inline int32_t glngColorLink = 0xC00000;
inline int32_t glngColorAlert = 0x0000C0;
inline int32_t glngColorLookup = 0xD0FFD0;
#endif

#if !__has_include("modStartup.h")
inline int32_t glngFSize = 8;
inline int32_t glngGFontSize = 100;
inline QString gstrStatusComboList = QStringLiteral("|Open|Closed|Cancelled");
#endif

// Set by the combo commits: the file editor rebuilds the comparison page when it shows it.
inline bool gblnGridComboChanged = false;
// A state choice changed the file-info fields.
inline bool gblnStateChanged = false;
// The file editor's file-info page shows the current fields.
inline bool gblnFileInfoCurrent = true;
// Expanded detail groups of the comparison page, mirrored from the file's showDetails flags.
inline bool gvarShowDetails1201 = false;
inline bool gvarShowDetails1101 = false;
inline bool gvarShowDetails21301 = false;
inline bool gblnShowDetails1301 = false;
// The last cure placement found a free line between 204 and 209.
inline bool gblnCureLinePlaced = false;
