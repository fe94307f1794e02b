#pragma once
// The folder chooser of the main window's import and template commands.
#include <QString>

// Lets the user choose a folder, starting at startFolder; the prompt is title followed by ":".
// Returns the chosen folder's path, or empty text when the user cancelled or chose something
// that is no folder on disk.
QString BrowseForFolder(const QString& startFolder, const QString& title);
