#pragma once
// The update check of the start-up: an outside checker leaves the published version behind.
#include <QString>

struct StartupHooks;

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The version of this workstation program (what the splash window shows too).
ProgramVersion AppVersion();

// The published version as the checker's ver.xml holds it: "major minor revision", blank-separated.
struct PublishedVersion {
    bool ok = false; // false: the text is not three whole numbers
    QString major;   // as written
    QString minor;   // as written
    int revision = 0;
};
PublishedVersion ParsePublishedVersion(const QString& text);

// True when the published version calls for the update message: another major version (either
// way), a higher minor, or the same minor with a higher revision.
bool UpdateAvailable(const ProgramVersion& mine, const PublishedVersion& published);
QString UpdateMessage(const ProgramVersion& mine, const PublishedVersion& published);

// Runs program (an absolute path) with no arguments in workingFolder and waits: seconds > 0 is the
// limit, 0 none, below 0 no wait. True when it could be started.
bool ShellAndWait(const QString& program, int seconds, const QString& workingFolder);

// Runs <program folder>/rzvcheckupdate in a new temporary folder for at most 5 seconds, then tells
// the user about an update, a blocked connection, or (for 2 seconds) an up-to-date program. A
// missing checker or an unreadable answer never stops the start-up.
void CheckForUpdate(const StartupHooks& hooks);
