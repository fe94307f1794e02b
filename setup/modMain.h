#pragma once
// Entry of the setup program: the command line, the silent backup and the configuration form.
#include "modSetup.h"

#include <QString>
#include <QStringList>

namespace setup {

class frmMain;

// The configuration form of this run (owned here; nullptr when none is loaded).
inline frmMain* gfrmMain = nullptr;
// Set by the installation step when a folder or file of the tree could not be made.
inline bool gblnInstallFailed = false;

enum class SetupCommand {
    Backup,   // "\b" or "\B": installation and backup, no window
    ShowForm, // "\R"
    Default,  // anything else
};

// The command line as one text: the arguments joined by one blank.
QString CommandLineText(const QStringList& arguments);
// Compared exactly, letter case included.
SetupCommand ParseSetupCommandLine(const QString& commandLine);

// "Error #<number>", a line break and the description, titled "<program title> - Main".
void ShowMainError(int number, const QString& description);

// The silent backup: the installation step, then the backup; nothing waits for a user. Prints what
// it copied on standard output. Returns the program's exit status (0 only when the backup was made).
int RunSilentBackup(const SetupEnvironment& env);

// Creates and loads the configuration form into gfrmMain and shows it. False (and no form) when
// loading failed; the reason has been shown.
bool StartConfigurationForm(const SetupEnvironment& env);
void UnloadConfigurationForm();

} // namespace setup
