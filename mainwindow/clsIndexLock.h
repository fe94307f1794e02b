#pragma once
// A short-lived lock file beside the files index, so that two workstations never change the
// index between each other's read and write. Created exclusively; it holds the computer name and
// the time it was taken, and is removed when the change is written. A lock older than the stale
// age belongs to a workstation that stopped mid-change and is taken over.
#include <QDateTime>
#include <QString>

class clsIndexLock {
public:
    struct Options {
        int waitMs = 5000;     // how long to wait for another workstation's lock
        int staleSeconds = 30; // a lock this old is abandoned
        int retryMs = 20;
    };

    clsIndexLock(QString lockPath, QString computerName);
    clsIndexLock(QString lockPath, QString computerName, Options options);
    ~clsIndexLock();
    clsIndexLock(const clsIndexLock&) = delete;
    clsIndexLock& operator=(const clsIndexLock&) = delete;

    // Waits up to waitMs; False with a reason in Error() when another workstation keeps it.
    bool Acquire();
    void Release();
    bool Held() const { return m_held; }
    QString Error() const { return m_error; }

    // The content a lock file holds: "<computer>\n<ISO time>\n".
    static QByteArray LockText(const QString& computerName, const QDateTime& when);

private:
    bool TryCreate();
    bool TakeOverIfStale();

    QString m_path;
    QString m_computer;
    Options m_options;
    QByteArray m_content;
    bool m_held = false;
    QString m_error;
};
