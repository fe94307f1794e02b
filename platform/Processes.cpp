/*
 * Starts outside programs and hands addresses and files to the desktop. RunProcess and
 * StartDetached both pass the program through CheckProgram first, so an empty, relative, missing
 * or non-executable path is refused with a message before QProcess is touched, and the arguments
 * reach QProcess as a list. OpenUrl lets only four schemes through to QDesktopServices, and
 * OpenFile turns an existing file into a local-file address. Failure is reported as text, in
 * ProcessResult.errorText or through the optional errorText pointer, which gets an empty string on
 * success.
 */
#include "platform/Processes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {

// Empty when program may be started, else the reason it may not.
QString CheckProgram(const QString& program) {
    if (program.isEmpty()) return QStringLiteral("No program given.");
    // Only absolute paths pass, so which file runs does not depend on the current directory.
    if (!QDir::isAbsolutePath(program))
        return QStringLiteral("The program path \"%1\" is not an absolute path.").arg(program);
    const QFileInfo fi(program);
    if (!fi.exists()) return QStringLiteral("The program \"%1\" does not exist.").arg(program);
    // A directory can carry the executable bit, hence the isFile test as well.
    if (!fi.isFile() || !fi.isExecutable())
        return QStringLiteral("\"%1\" is not an executable program.").arg(program);
    return QString();
}

} // namespace

ProcessResult RunProcess(const QString& program, const QStringList& arguments, int timeoutMs,
                         const QString& workingDirectory) {
    ProcessResult r;
    r.errorText = CheckProgram(program);
    if (!r.errorText.isEmpty()) return r;

    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!workingDirectory.isEmpty()) p.setWorkingDirectory(workingDirectory);
    p.start();
    if (!p.waitForStarted()) {
        r.errorText = QStringLiteral("\"%1\" could not be started: %2").arg(program, p.errorString());
        return r;
    }
    r.started = true;
    // Closing the input channel gives a program that reads standard input an immediate end of
    // input, so it cannot wait for input that never comes.
    p.closeWriteChannel();
    // waitForFinished also says false for a program that already ended: the state decides.
    if (!p.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs) && p.state() != QProcess::NotRunning) {
        r.timedOut = true;
        p.kill();
        // The second wait lets the killed process end so that its remaining output can be read
        // below.
        p.waitForFinished();
        r.errorText =
            QStringLiteral("\"%1\" did not end within %2 ms and was stopped.").arg(program).arg(timeoutMs);
        r.standardOutput = p.readAllStandardOutput();
        r.standardError = p.readAllStandardError();
        return r;
    }
    r.finished = true;
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    // A crash leaves no meaningful exit code, so -1 is stored and ok() stays false.
    r.exitCode = r.crashed ? -1 : p.exitCode();
    if (r.crashed) r.errorText = QStringLiteral("\"%1\" ended abnormally.").arg(program);
    r.standardOutput = p.readAllStandardOutput();
    r.standardError = p.readAllStandardError();
    return r;
}

bool StartDetached(const QString& program, const QStringList& arguments, QString* errorText,
                   const QString& workingDirectory) {
    QString why = CheckProgram(program);
    if (why.isEmpty()) {
        QProcess p;
        p.setProgram(program);
        p.setArguments(arguments);
        if (!workingDirectory.isEmpty()) p.setWorkingDirectory(workingDirectory);
        if (!p.startDetached())
            why = QStringLiteral("\"%1\" could not be started: %2").arg(program, p.errorString());
    }
    // On success the caller's text is overwritten with an empty string.
    if (errorText) *errorText = why;
    return why.isEmpty();
}

bool OpenUrl(const QUrl& url, QString* errorText) {
    static const QStringList allowed = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    QString why;
    // The scheme is compared in lower case, so "HTTPS" passes while "file" and every other scheme
    // is refused before the desktop sees it.
    if (!url.isValid() || !allowed.contains(url.scheme().toLower()))
        why = QStringLiteral("\"%1\" is not a web or mail address.").arg(url.toString());
    else if (!QDesktopServices::openUrl(url))
        why = QStringLiteral("No program could open \"%1\".").arg(url.toString());
    if (errorText) *errorText = why;
    return why.isEmpty();
}

bool OpenFile(const QString& path, QString* errorText) {
    QString why;
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists() || !fi.isFile())
        why = QStringLiteral("The file \"%1\" does not exist.").arg(path);
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())))
        why = QStringLiteral("No program could open \"%1\".").arg(path);
    if (errorText) *errorText = why;
    return why.isEmpty();
}

} // namespace platform
