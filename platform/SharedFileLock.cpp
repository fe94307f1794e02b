/*
 * Takes an exclusive flock on the lock file beside a shared file and retries every 5 ms until a
 * deadline. Locks taken in SameThreadTakesAgain mode are also recorded in a process-wide table,
 * keyed by lock path. A later taker in the same thread and process then only raises the depth
 * count instead of opening the file again. The outermost object owns the descriptor and releases
 * the kernel lock. Nested objects only touch the table.
 */
#include "platform/SharedFileLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// The locks this process holds, by lock file and holding thread, with their nesting depth.
struct Held {
    // A nested take needs both this and process to match the caller.
    Qt::HANDLE thread = nullptr;
    pid_t process = 0; // a forked child inherits the table but not the holding
    int depth = 0;
};
// Guards every read and change of the table that HeldLocks() returns.
QMutex gHeldMutex;
QHash<QString, Held>& HeldLocks() {
    static QHash<QString, Held> held;
    return held;
}
} // namespace

QString SharedFileLock::LockPathFor(const QString& filePath) {
    // For example, "shared.ini" is guarded by "shared.ini.lock".
    return filePath + QStringLiteral(".lock");
}

SharedFileLock::SharedFileLock(const QString& filePath, int timeoutMs, Nesting nesting) {
    const QString lockPath = LockPathFor(filePath);
    m_lockPath = lockPath;
    // A nested take returns before any open, so m_fd stays -1 and isLocked() reports true through
    // m_nested.
    if (nesting == Nesting::SameThreadTakesAgain) {
        QMutexLocker guard(&gHeldMutex);
        auto it = HeldLocks().find(lockPath);
        if (it != HeldLocks().end() && it->thread == QThread::currentThreadId() &&
            it->process == ::getpid()) {
            ++it->depth;
            m_nested = true;
            return;
        }
    }
    const QByteArray native = QFile::encodeName(lockPath);
    // O_CREAT lets the first taker create the lock file; O_CLOEXEC keeps the descriptor out of
    // programs started with exec.
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC); // flock needs no write access
    if (fd < 0) {
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(lockPath),
                                               QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // With the default 10000 ms and 5 ms sleeps, this allows roughly two thousand tries.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // A flock belongs to the open file description, so this process conflicts even with its
        // own earlier descriptor; that is what makes Exclusive wait in the holding thread.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            QMutexLocker guard(&gHeldMutex);
            if (nesting == Nesting::SameThreadTakesAgain)
                HeldLocks().insert(lockPath, Held{QThread::currentThreadId(), ::getpid(), 1});
            else
                m_lockPath.clear();
            return;
        }
        // EWOULDBLOCK means another holder and EINTR an interrupted call; both retry, while any
        // other error gives up at once.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(lockPath),
                                                   QString::fromLocal8Bit(std::strerror(errno)));
            break;
        }
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("%1: another workstation keeps the file locked")
                          .arg(QDir::toNativeSeparators(lockPath));
            break;
        }
        QThread::msleep(5);
    }
    ::close(fd);
}

SharedFileLock::~SharedFileLock() {
    unlock();
}

void SharedFileLock::unlock() {
    // A nested object leaves the kernel lock and the table entry to the outer holder.
    if (m_nested) {
        QMutexLocker guard(&gHeldMutex);
        auto it = HeldLocks().find(m_lockPath);
        if (it != HeldLocks().end()) --it->depth;
        m_nested = false;
        return;
    }
    if (m_fd < 0) return;
    {
        QMutexLocker guard(&gHeldMutex);
        // The entry leaves the table before the kernel lock is released, so no thread can nest
        // onto a lock that is already going away.
        HeldLocks().remove(m_lockPath);
    }
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    // A second unlock(), including the destructor's, then returns at once.
    m_fd = -1;
}

} // namespace platform
