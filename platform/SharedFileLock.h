#pragma once
#include <QString>

namespace platform {

// Serialises the read-change-write of a file that several workstations share (the files index,
// the shared INI, the resource lists): an exclusive flock on "<file>.lock" beside the file. The
// kernel drops the lock when its holder dies, so a crashed workstation never blocks the others
// and no stale-lock timeout is needed. Take it around the change and re-read the file inside it.
// The lock file itself stays: removing it would let two takers lock two different files.
// A thread that already holds the lock of a file takes it again at once (a change that calls
// another locked change must not wait on itself); other threads and processes wait.
class SharedFileLock {
public:
    enum class Nesting { SameThreadTakesAgain, Exclusive };
    // Waits up to timeoutMs for the lock; isLocked() tells whether it was taken. Exclusive: even
    // the holding thread waits (a claim that stands for a whole program, not for one change).
    explicit SharedFileLock(const QString& filePath, int timeoutMs = 10000,
                            Nesting nesting = Nesting::SameThreadTakesAgain);
    ~SharedFileLock();
    SharedFileLock(const SharedFileLock&) = delete;
    SharedFileLock& operator=(const SharedFileLock&) = delete;

    bool isLocked() const { return m_fd >= 0 || m_nested; }
    // Why the lock could not be taken (file and reason); empty when locked.
    QString errorText() const { return m_error; }
    void unlock();

    // The lock file that guards filePath.
    static QString LockPathFor(const QString& filePath);

private:
    int m_fd = -1;
    bool m_nested = false; // taken again by the thread that holds it: the outer one unlocks
    QString m_lockPath;
    QString m_error;
};

} // namespace platform
