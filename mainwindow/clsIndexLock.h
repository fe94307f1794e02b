#pragma once
// The lock under which a workstation changes the files index: the index's SharedFileLock (an
// flock on "index.xml.lock" beside it), so two workstations never change the index between each
// other's read and write. The kernel drops the lock when its holder dies, so a workstation that
// crashed mid-change blocks nobody and there is no stale lock to take over. The holder writes
// its computer name into the lock file, so a workstation kept waiting can say who holds it.
#include <QString>

#include <memory>

namespace platform {
class SharedFileLock;
}

class clsIndexLock {
public:
    struct Options {
        int waitMs = 5000; // how long to wait for another workstation's change
    };

    // indexPath: the file the lock guards.
    clsIndexLock(QString indexPath, QString computerName);
    clsIndexLock(QString indexPath, QString computerName, Options options);
    ~clsIndexLock();
    clsIndexLock(const clsIndexLock&) = delete;
    clsIndexLock& operator=(const clsIndexLock&) = delete;

    // Waits up to waitMs; False with a reason in Error() when another workstation keeps it.
    bool Acquire();
    void Release();
    bool Held() const;
    QString Error() const { return m_error; }

    // The lock file beside indexPath.
    static QString LockPathFor(const QString& indexPath);

private:
    QString m_index;
    QString m_computer;
    Options m_options;
    std::unique_ptr<platform::SharedFileLock> m_lock;
    QString m_error;
};
