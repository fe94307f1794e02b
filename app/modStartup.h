#pragma once
// Finding the shared settings file and filling the program-wide variables.
#include <QString>

#include <optional>

struct StartupHooks;

// Finds the shared settings file (registry, its 64-bit twin, settings.ini, then the file dialog)
// and sets gstrLocalINIFile, gstrINIFile, gstrDataLocation, gstrPdfFolder, gstrFileStatusList,
// gstrUtilityList and gdblAgentSplit. Its own errors are shown labelled "InitINISettings";
// throws StartupCancelled when the user chose no file.
void InitINISettings();
// InitINISettings, then every other program-wide variable; rebuilds a missing files index.
// A missing Data/Files or Documents folder is an error for the caller.
void InitGlobals(const StartupHooks& hooks);
// gstrFileFolders and gstrStateDocFolders from the folders on disk.
void LoadFolderLists();
// The paths derived from the data location and the program folder (InitGlobals step 4).
void SetDataPaths();

// A stored Boolean as the program reads it: "True"/"False" in any case, or a number (0 is
// False); nothing else is a Boolean.
std::optional<bool> ParseBoolean(const QString& text);

// Per-user store (application "Rozuzoro5") keys of the start-up, section "Options".
inline constexpr auto kAppName = "Rozuzoro5";
inline constexpr auto kOptions = "Options";
// "ShowSplash" read as a Boolean; a value that is none counts as the default, True.
bool ShowSplashSetting();
