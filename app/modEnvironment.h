#pragma once
// The folders and files the workstation program makes itself when they are missing.

// True when the saved-HUD-templates folder, the empty resource lists and rzvinfo.xml are all
// there (made now when missing); False after the first step that failed. Files written before a
// failure stay.
bool CheckEnvironment();
// Removes what saves killed midway left behind (the temporary files beside a saved file, older
// than a minute) in the data tree's folders, the templates and the program folder. Part of the
// environment check; returns how many were removed.
int RemoveLeftoversOfKilledSaves();
// Writes "<root/>" into every editable resource list that is missing; never touches an existing one.
// Throws on a file that cannot be written.
void CreateMissingResourceFiles();
// Writes Templates/rzvinfo.xml (the HUD logo's place) when missing. Throws when it cannot.
void CreateInfoFile();
