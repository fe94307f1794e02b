/*
 * Decides at start-up whether a newer program is published. CheckForUpdate runs an outside checker
 * in a fresh temporary folder under gstrTempPath and reads what the checker leaves there. It
 * parses the version with ParsePublishedVersion and compares it with the fixed AppVersion through
 * UpdateAvailable. The result is the UpdateMessage box, a box saying the check could not be made,
 * or the up-to-date notice, offered through the start-up hooks and a per-user setting.
 */
#include "modUpdate.h"

#include "modFileNames.h"
#include "modGlobals.h"
#include "modMain.h"
#include "modStartup.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"
#include "platform/Xml.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

ProgramVersion AppVersion() {
    return {5, 1, 10};
}

PublishedVersion ParsePublishedVersion(const QString& text) {
    PublishedVersion v;
    const QStringList parts = text.trimmed().split(QLatin1Char(' '));
    // Parts beyond the third are ignored; splitting on single blanks turns a double blank into an
    // empty part, which fails the test below.
    if (parts.size() < 3) return v;
    // One to nine digits each, so toInt cannot overflow: 999999999 fits an int.
    static const QRegularExpression kWhole(QStringLiteral("^[0-9]{1,9}$"));
    for (int i = 0; i < 3; ++i)
        if (!kWhole.match(parts[i]).hasMatch()) return v;
    v.major = parts[0];
    v.minor = parts[1];
    v.revision = parts[2].toInt();
    v.ok = true;
    return v;
}

bool UpdateAvailable(const ProgramVersion& mine, const PublishedVersion& published) {
    const int major = published.major.toInt();
    const int minor = published.minor.toInt();
    // Example for 5.1.10: "5 2 0" and "5 1 11" are updates, and "4 9 9" is one too because any
    // other major counts; "5 0 99" is not.
    if (major != mine.major) return true;
    if (mine.minor < minor) return true;
    return mine.minor == minor && mine.revision < published.revision;
}

QString UpdateMessage(const ProgramVersion& mine, const PublishedVersion& published) {
    return QStringLiteral("A new update of Rozuzoro is available: \n\nYour version: %1.%2.%3\n"
                          "Available version: %4.%5.%6\n\nPlease call %7 for additional information.")
        .arg(mine.major)
        .arg(mine.minor)
        .arg(mine.revision)
        .arg(published.major, published.minor)
        .arg(published.revision)
        .arg(SupportPhone());
}

bool ShellAndWait(const QString& program, int seconds, const QString& workingFolder) {
    // 5 becomes 5000 ms, 0 becomes -1 and a negative count becomes 0; only whether the program
    // started is returned, not how it ended.
    const int limitMs = seconds > 0 ? seconds * 1000 : (seconds == 0 ? -1 : 0);
    return platform::RunProcess(program, {}, limitMs, workingFolder).started;
}

namespace {

void ShowUnableToCheck() {
    platform::MsgBox(QStringLiteral("Rozuzoro was unable to check the website for available updates.\n"
                                    "Contact your system administrator to permit access to \n") +
                     UpdateAddress());
}

void UpToDate(const StartupHooks& hooks) {
    // From here nothing may stop the start-up.
    try {
        const QString app = QString::fromLatin1(kAppName);
        const QString section = QString::fromLatin1(kOptions);
        const QString key = QStringLiteral("UpToDateScreen");
        std::optional<bool> show = ParseBoolean(platform::GetSetting(app, section, key));
        // A missing or unreadable value is stored as "True", so the notice shows and the next run
        // finds a Boolean.
        if (!show) {
            platform::SaveSetting(app, section, key, QStringLiteral("True"));
            show = true;
        }
        if (*show && hooks.showUpToDateNotice) hooks.showUpToDateNotice();
    } catch (...) {
    }
}

} // namespace

void CheckForUpdate(const StartupHooks& hooks) {
    // The checker writes into a folder of its own, made for this run, so that neither a file left
    // by an earlier run nor one planted in a shared folder can pass for its answer.
    QTemporaryDir work(gstrTempPath + QStringLiteral("rzvupdate-XXXXXX"));
    if (!work.isValid()) return;
    const QString checker = gstrAppPath + QLatin1Char('/') + QString::fromLatin1(rzname::kUpdateChecker);
    const bool started = ShellAndWait(checker, 5, work.path());

    // The checker's no-internet marker ends the check silently, before the start result is even
    // looked at.
    if (QFile::exists(work.filePath(QString::fromLatin1(rzname::kNoInternetMarker)))) return;
    // A checker that could not start is also silent.
    if (!started) return;
    const QString verFile = work.filePath(QString::fromLatin1(rzname::kVersionFile));
    if (!IsNormalFile(verFile)) {
        ShowUnableToCheck();
        return;
    }

    pugi::xml_document doc;
    PublishedVersion published;
    if (platform::LoadXmlFile(doc, verFile, pugi::parse_default)) {
        const pugi::xml_node root = doc.document_element();
        // Any root other than <version> leaves published not ok, which is reported below.
        if (QLatin1String(root.name()) == QLatin1String("version"))
            published = ParsePublishedVersion(QString::fromUtf8(root.text().get()));
    }
    if (!published.ok) {
        // An answer that cannot be read is no answer.
        ShowUnableToCheck();
        return;
    }
    const ProgramVersion mine = AppVersion();
    if (UpdateAvailable(mine, published)) {
        platform::MsgBox(UpdateMessage(mine, published));
        return;
    }
    UpToDate(hooks);
}
