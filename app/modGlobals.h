#pragma once
// Program-wide variables: plain values set at start-up (and by the options dialog) and read
// everywhere. Paths use "/" and folder paths that end with a separator say so below.
#include <QString>

#include <cstdint>

inline QString gstrINIFile;        // full path of the shared settings file Rozuzoro.ini
inline QString gstrLocalINIFile;   // <program folder>/settings.ini
inline QString gstrDataLocation;   // folder of gstrINIFile, no trailing "/"
inline QString gstrDataPath;       // gstrDataLocation + "/Data"
inline QString gstrResourcesPath;  // gstrDataPath + "/Resources/" (ends with "/")
inline QString gstrTemplatesPath;  // <program folder>/Templates
inline QString gstrTempPath;       // system temporary folder, ends with "/"

inline int16_t gintGeneralDecimals = 0;     // decimals of every amount (2, 4 or 6 pick a picture)
inline int16_t gintHUDLine900Decimals = 0;  // daily interest amount of line 901
inline int16_t gintHUDLine1000Decimals = 0; // monthly rate amounts of lines 1002 to 1006
