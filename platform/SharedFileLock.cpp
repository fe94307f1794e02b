#include "platform/SharedFileLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString SharedFileLock::LockPathFor(const QString& filePath) {
    return filePath + QStringLiteral(".lock");
}

SharedFileLock::SharedFileLock(const QString& filePath, int timeoutMs) {
    const QString lockPath = LockPathFor(filePath);
    const QByteArray native = QFile::encodeName(lockPath);
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC); // flock needs no write access
    if (fd < 0) {
        m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(lockPath),
                                               QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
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
    if (m_fd < 0) return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace platform
