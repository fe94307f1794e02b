#include "clsIndexLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <utility>

clsIndexLock::clsIndexLock(QString lockPath, QString computerName)
    : clsIndexLock(std::move(lockPath), std::move(computerName), Options()) {}

clsIndexLock::clsIndexLock(QString lockPath, QString computerName, Options options)
    : m_path(std::move(lockPath)), m_computer(std::move(computerName)), m_options(options) {}

clsIndexLock::~clsIndexLock() {
    Release();
}

QByteArray clsIndexLock::LockText(const QString& computerName, const QDateTime& when) {
    return computerName.toUtf8() + '\n' + when.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
}

bool clsIndexLock::TryCreate() {
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    // A unique tail tells our lock from another one taken by the same computer name.
    m_content = LockText(m_computer, QDateTime::currentDateTimeUtc()) +
                QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '\n';
    if (f.write(m_content) != m_content.size() || !f.flush()) {
        f.close();
        QFile::remove(m_path);
        return false;
    }
    return true;
}

bool clsIndexLock::TakeOverIfStale() {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray seen = f.readAll();
    f.close();
    QDateTime taken = QDateTime::fromString(QString::fromLatin1(seen.split('\n').value(1)), Qt::ISODate);
    // A lock whose time cannot be read counts from its file's own time.
    if (!taken.isValid()) taken = QFileInfo(m_path).lastModified();
    if (!taken.isValid() || taken.secsTo(QDateTime::currentDateTimeUtc()) < m_options.staleSeconds)
        return false;
    // Move the stale lock aside and check that it is still the one we judged: another
    // workstation may have taken it over and locked anew meanwhile.
    const QString aside = m_path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QFile::rename(m_path, aside)) return false;
    QFile moved(aside);
    QByteArray movedContent;
    if (moved.open(QIODevice::ReadOnly)) movedContent = moved.readAll();
    moved.close();
    if (movedContent == seen) {
        QFile::remove(aside);
        return true;
    }
    // Not the stale lock: put it back when nobody has locked since.
    if (!QFile::exists(m_path))
        QFile::rename(aside, m_path);
    else
        QFile::remove(aside);
    return false;
}

bool clsIndexLock::Acquire() {
    if (m_held) return true;
    m_error.clear();
    QDeadlineTimer deadline(m_options.waitMs);
    int refusedWithoutLock = 0;
    for (;;) {
        if (TryCreate()) {
            m_held = true;
            return true;
        }
        if (!QFileInfo::exists(m_path)) {
            // No lock in the way (or it was just removed): after a few refusals the folder is
            // missing or cannot be written.
            if (++refusedWithoutLock >= 3) {
                m_error = QStringLiteral("The lock file %1 cannot be created.").arg(m_path);
                return false;
            }
            continue;
        }
        refusedWithoutLock = 0;
        if (TakeOverIfStale()) {
            continue;
        }
        if (deadline.hasExpired()) {
            QFile f(m_path);
            QString holder;
            if (f.open(QIODevice::ReadOnly)) holder = QString::fromUtf8(f.readLine()).trimmed();
            m_error = QStringLiteral("The files index is being changed by %1. Please try again.")
                          .arg(holder.isEmpty() ? QStringLiteral("another workstation") : holder);
            return false;
        }
        QThread::msleep(m_options.retryMs);
    }
}

void clsIndexLock::Release() {
    if (!m_held) return;
    m_held = false;
    // Remove only our own lock: a workstation that judged ours stale may hold the file now.
    QFile f(m_path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray now = f.readAll();
        f.close();
        if (now == m_content) QFile::remove(m_path);
    }
}
