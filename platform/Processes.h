#pragma once
// Outside programs, started by absolute path with an argument list: never through a shell or a
// command line, so no text from a file or a user can change what runs.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

struct ProcessResult {
    bool started = false;  // the program ran at all
    bool finished = false; // it ended by itself within the time limit
    bool crashed = false;  // it ended by a signal
    bool timedOut = false; // stopped because the time limit passed
    int exitCode = -1;     // valid when finished and not crashed
    QString errorText;     // why it did not start or finish; empty on a clean end
    QByteArray standardOutput;
    QByteArray standardError;

    bool ok() const { return finished && !crashed && exitCode == 0; }
};

// Runs program (an absolute path to an executable file) with arguments and waits for it.
// timeoutMs < 0 waits without limit; when the limit passes the program is killed.
ProcessResult RunProcess(const QString& program, const QStringList& arguments, int timeoutMs = -1,
                         const QString& workingDirectory = QString());

// Starts program without waiting; it keeps running after this program ends.
bool StartDetached(const QString& program, const QStringList& arguments, QString* errorText = nullptr,
                   const QString& workingDirectory = QString());

// Hands a web or mail address to the desktop (http, https, ftp, mailto only; local files go
// through OpenFile so a "file:" address cannot start a program).
bool OpenUrl(const QUrl& url, QString* errorText = nullptr);
// Opens an existing local file with the desktop's program for its type.
bool OpenFile(const QString& path, QString* errorText = nullptr);

} // namespace platform
