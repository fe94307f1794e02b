#pragma once
// The file editor's entry for the registry of windows: the program's main registers it, and the
// main window opens closing files through it ("frmFile2").
#include "app/modDialogs.h"

// Hand-over values: "FilePath" (the closing file), "blnOver" (just created), "blnIsOpen";
// parentWindow is the main window to hand back to. The result is accepted when the window was
// loaded; values "window" holds it (a QObject*, shown by the opener), "error" the reason it was
// not.
DialogResult OpenFileEditor(DialogHandOver& handOver);
void RegisterFileEditorWindows();
