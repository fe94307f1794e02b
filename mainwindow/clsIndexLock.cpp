/*
 * Holds this workstation's claim on the files index through a platform::SharedFileLock and records
 * who holds it. Acquire creates the lock, waiting up to waitMs. On success it writes the computer
 * name into the lock file and keeps the lock in m_lock. Release and the destructor drop it.
 */
#include "clsIndexLock.h"

#include "platform/SharedFileLock.h"

#include <QFile>

#include <utility>

clsIndexLock::clsIndexLock(QString indexPath, QString computerName)
    : clsIndexLock(std::move(indexPath), std::move(computerName), Options()) {}

clsIndexLock::clsIndexLock(QString indexPath, QString computerName, Options options)
    : m_index(std::move(indexPath)), m_computer(std::move(computerName)), m_options(options) {}

clsIndexLock::~clsIndexLock() {
    Release();
}

QString clsIndexLock::LockPathFor(const QString& indexPath) {
    return platform::SharedFileLock::LockPathFor(indexPath);
}

bool clsIndexLock::Held() const {
    return m_lock && m_lock->isLocked();
}

bool clsIndexLock::Acquire() {
    // Acquiring again while held succeeds without touching the lock or Error().
    if (Held()) return true;
    m_error.clear();
    auto lock = std::make_unique<platform::SharedFileLock>(m_index, m_options.waitMs);
    if (!lock->isLocked()) {
        // A lock file that can be read but not locked is held by another workstation.
        QFile f(LockPathFor(m_index));
        // When even reading the lock file fails, the lock's own error text becomes the reason.
        if (!f.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("The files index cannot be locked: %1").arg(lock->errorText());
            return false;
        }
        const QString holder = QString::fromUtf8(f.readLine()).trimmed();
        // An empty first line in the lock file gives the generic wording.
        m_error = QStringLiteral("The files index is being changed by %1. Please try again.")
                      .arg(holder.isEmpty() ? QStringLiteral("another workstation") : holder);
        return false;
    }
    // Who holds it, for the message of a workstation that waits in vain. Only the holder writes.
    QFile f(LockPathFor(m_index));
    // The name is written only after the lock is taken. A failed write is not reported, and the
    // lock stays held.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(m_computer.toUtf8() + '\n');
    m_lock = std::move(lock);
    return true;
}

void clsIndexLock::Release() {
    // With nothing held only the reset runs, so Release may follow a failed Acquire or another
    // Release.
    if (m_lock) m_lock->unlock();
    m_lock.reset();
}
