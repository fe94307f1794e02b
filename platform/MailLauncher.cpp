/*
 * Opens a mail compose window by starting an external program with a subject, body, optional
 * attachment and recipient. XdgEmailLauncher::compose checks the program, the recipient and the
 * attachment, starts the process, waits briefly and turns an early exit code into a message.
 * CurrentMailLauncher returns the launcher given to SetMailLauncher, or else a shared default with
 * an empty program. SendMapiMail composes through it and shows any failure in a message box.
 */
#include "platform/MailLauncher.h"

#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace platform {

namespace {

XdgEmailLauncher& DefaultLauncher() {
    // The empty program makes compose read the setting again on every call.
    static XdgEmailLauncher launcher{QString()};
    return launcher;
}
// Only the pointer is stored here; a launcher set through SetMailLauncher must outlive its use,
// and null returns to the default.
MailLauncher* g_launcher = nullptr;

// A plain address: an option ("-..."), a second address or a mailto query ("?attach=...")
// could make the client attach or send what the user never chose.
bool IsPlainAddress(const QString& a) {
    static const QRegularExpression kPlain(QStringLiteral(
        "^[^\\s,;?&<>\"'\\\\()\\[\\]:-][^\\s,;?&<>\"'\\\\()\\[\\]:]*@[^\\s,;?&<>\"'\\\\()\\[\\]:@]+$"));
    return kPlain.match(a).hasMatch();
}

// Codes 2 and 5 name the attachment; compose also uses them for its own checks before starting.
// Any other code is shown as a number.
QString ExitMeaning(int code, const QString& attachment) {
    switch (code) {
    case 1:
        return QStringLiteral("The mail program did not accept the message.");
    case 2:
        return QStringLiteral("The attachment %1 was not found.").arg(QDir::toNativeSeparators(attachment));
    case 3:
        return QStringLiteral("No mail program is set up on this computer.");
    case 4:
        return QStringLiteral("The mail program could not open a new message.");
    case 5:
        return QStringLiteral("The attachment %1 cannot be read.").arg(QDir::toNativeSeparators(attachment));
    default:
        return QStringLiteral("The mail program ended with the error code %1.").arg(code);
    }
}

} // namespace

XdgEmailLauncher::XdgEmailLauncher(QString program, int waitMs)
    : m_program(std::move(program)), m_waitMs(waitMs) {}

QString XdgEmailLauncher::MailProgram() {
    const QString p =
        GetSetting(QStringLiteral("Rozuzoro5"), QStringLiteral("Options"), QStringLiteral("MailProgram"));
    // An empty or blank setting gives /usr/bin/xdg-email.
    return p.trimmed().isEmpty() ? QStringLiteral("/usr/bin/xdg-email") : p.trimmed();
}

// The order is --utf8, the subject, the body, then --attach with an absolute path, and the
// recipient last. Each value is passed as its own argument, so spaces never split it.
QStringList XdgEmailLauncher::Arguments(const MailMessage& m) {
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), m.subject,
                     QStringLiteral("--body"), m.body};
    if (!m.attachmentPath.isEmpty())
        args << QStringLiteral("--attach") << QFileInfo(m.attachmentPath).absoluteFilePath();
    if (!m.recipient.isEmpty()) args << m.recipient;
    return args;
}

MailResult XdgEmailLauncher::compose(const MailMessage& m) {
    // An empty program means: the setting as it is now.
    const QString program = m_program.isEmpty() ? MailProgram() : m_program;
    // A relative program name is refused before any lookup.
    if (!QDir::isAbsolutePath(program))
        return {false, QStringLiteral("The mail program must be given with its full path: %1").arg(program)};
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return {false, QStringLiteral(
                           "The mail program %1 was not found. Install xdg-utils or set the mail program.")
                           .arg(QDir::toNativeSeparators(program))};
    if (!m.recipient.isEmpty() && !IsPlainAddress(m.recipient))
        return {false, QStringLiteral("\"%1\" is not an e-mail address.").arg(m.recipient)};
    if (!m.attachmentPath.isEmpty()) {
        const QFileInfo a(m.attachmentPath);
        if (!a.isFile()) return {false, ExitMeaning(2, m.attachmentPath)};
        if (!a.isReadable()) return {false, ExitMeaning(5, m.attachmentPath)};
    }
    // The process outlives this call when the mail client keeps it running.
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(program);
    p->setArguments(Arguments(m));
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start();
    // Starting may take up to ten seconds; on failure the process is scheduled for deletion.
    if (!p->waitForStarted(10000)) {
        const QString reason = p->errorString();
        p->deleteLater();
        return {false, QStringLiteral("The mail program %1 could not be started: %2")
                           .arg(QDir::toNativeSeparators(program), reason)};
    }
    // A program still running after m_waitMs counts as success and is left to finish on its own.
    // Only a quick exit is judged by how it ended and by its code.
    if (!p->waitForFinished(m_waitMs)) return {true, QString()}; // the compose window is open
    if (p->exitStatus() != QProcess::NormalExit)
        return {false, QStringLiteral("The mail program %1 stopped unexpectedly.")
                           .arg(QDir::toNativeSeparators(program))};
    const int code = p->exitCode();
    if (code != 0) return {false, ExitMeaning(code, m.attachmentPath)};
    return {true, QString()};
}

MailLauncher& CurrentMailLauncher() {
    return g_launcher ? *g_launcher : DefaultLauncher();
}

MailLauncher* SetMailLauncher(MailLauncher* launcher) {
    MailLauncher* previous = g_launcher;
    g_launcher = launcher;
    return previous;
}

bool SendMapiMail(const QString& subject, const QString& body, const QString& attachmentPath,
                  const QString& recipient) {
    const MailResult r = CurrentMailLauncher().compose({subject, body, attachmentPath, recipient});
    if (!r)
        MsgBox(r.message + QStringLiteral("\nSend Mail"), MsgButtons::OK, MsgIcon::None,
               QStringLiteral("Application Error"));
    return r.ok;
}

} // namespace platform
