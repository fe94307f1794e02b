/*
 * Chooses between the silent backup and the configuration form from the command line, and owns the
 * single form held in gfrmMain.
 */
#include "modMain.h"

#include "InstallDataFiles.h"
#include "RunServerBackup.h"
#include "frmMain.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QTextStream>

namespace setup {

QString CommandLineText(const QStringList& arguments) {
    // The arguments "a" and "b" give "a b"; a single argument comes back unchanged.
    return arguments.join(QLatin1Char(' '));
}

SetupCommand ParseSetupCommandLine(const QString& commandLine) {
    // Only the exact text counts: a lowercase "\r", " \R" or "\R x" give Default.
    if (commandLine == QLatin1String("\\R")) return SetupCommand::ShowForm;
    if (commandLine == QLatin1String("\\b") || commandLine == QLatin1String("\\B"))
        return SetupCommand::Backup;
    return SetupCommand::Default;
}

void ShowMainError(int number, const QString& description) {
    platform::MsgBox(QStringLiteral("Error #") + QString::number(number) + QLatin1Char('\n') + description,
                     platform::MsgButtons::OK, platform::MsgIcon::None,
                     platform::AppTitle() + QStringLiteral(" - Main"));
}

int RunSilentBackup(const SetupEnvironment& env) {
    // The form's loading would run the installation and be unloaded unseen: run the step alone.
    gblnInstallFailed = false;
    if (!InstallDataFiles(env)) {
        QTextStream(stderr) << "Installation incomplete; no backup made.\n";
        return 1;
    }
    const BackupResult r = RunServerBackup();
    QTextStream out(stdout);
    // Printed before the error check, so a failed backup still lists what it copied and wrote.
    for (const QString& c : r.copied)
        out << "Copied " << QDir::toNativeSeparators(c) << '\n';
    for (const QString& s : r.scripts)
        out << "Wrote " << QDir::toNativeSeparators(s) << '\n';
    if (!r.ok) {
        ShowMainError(r.errorNumber, r.error);
        return 1;
    }
    out << "Backup complete: " << QDir::toNativeSeparators(r.folder) << '\n';
    return 0;
}

bool StartConfigurationForm(const SetupEnvironment& env) {
    // A form left from an earlier call is deleted first, so at most one exists.
    UnloadConfigurationForm();
    gblnInstallFailed = false;
    gfrmMain = new frmMain(env);
    if (!gfrmMain->Load()) {
        UnloadConfigurationForm();
        return false;
    }
    gfrmMain->show();
    return true;
}

void UnloadConfigurationForm() {
    delete gfrmMain;
    gfrmMain = nullptr;
}

} // namespace setup
