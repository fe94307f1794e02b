#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kLeftoverSweepSeconds = 60; // a folder is swept at most this often per process

bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLeftoverName(const char* name) {
    const size_t n = std::strlen(name);
    if (n < 8 || name[n - 7] != '.') return false;
    for (size_t i = n - 6; i < n; ++i)
        if (!IsAlnum(name[i])) return false;
    // The target's own extension, before the random tail.
    static const char* const kSaved[] = {".xml", ".ini", ".txt", ".tpl", ".xsl", ".rtf"};
    const size_t base = n - 7;
    for (const char* ext : kSaved) {
        const size_t e = std::strlen(ext);
        if (base > e && strncasecmp(name + base - e, ext, e) == 0) return true;
    }
    return false;
}

int SweepFolder(const QString& folder, int minAgeSeconds) {
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir) return 0;
    const int dfd = ::dirfd(dir);
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!IsLeftoverName(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < minAgeSeconds) continue;
        if (::unlinkat(dfd, e->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// The first save into a folder sweeps it, later ones only once a minute has passed: a folder of
// closing files holds thousands of names and a save must stay cheap.
void SweepFolderNowAndThen(const QString& folder) {
    static QMutex mutex;
    static QHash<QString, qint64> lastSweep;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        QMutexLocker guard(&mutex);
        auto it = lastSweep.find(folder);
        if (it != lastSweep.end() && now - it.value() < kLeftoverSweepSeconds) return;
        lastSweep.insert(folder, now);
    }
    SweepFolder(folder, kLeftoverSweepSeconds);
}

// The rename is only durable once the folder's entry is on disk.
QString SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    QString error;
    // Some file systems cannot sync a folder at all; there is nothing more to do on those.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS && errno != EBADF)
        error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return error;
}

} // namespace

bool IsSaveLeftoverName(const QString& fileName) {
    return IsLeftoverName(QFile::encodeName(fileName).constData());
}

int RemoveSaveLeftovers(const QString& folder, int minAgeSeconds) {
    return SweepFolder(folder, minAgeSeconds);
}

WriteResult WriteFileAtomic(const QString& path, const QByteArray& data) {
    WriteResult r;
    const QFileInfo info(path);
    // The owner's write bit, not isWritable(): root may write anything, but a file marked
    // read-only is the user's decision and must not be replaced behind their back.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        r.message = QStringLiteral("%1: the file is read-only").arg(QDir::toNativeSeparators(path));
        return r;
    }
    const QString folder = info.absolutePath();
    SweepFolderNowAndThen(folder);
    QSaveFile file(path);
    // Renaming needs no write right on the file, only on the folder: never fall back to
    // writing in place, which is exactly the half-written file this helper exists to avoid.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        r.message = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return r;
    }
    if (file.write(data) != data.size()) {
        r.message = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        file.cancelWriting();
        return r;
    }
    if (!file.commit()) {
        r.message = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return r;
    }
    if (const QString e = SyncFolder(folder); !e.isEmpty()) {
        r.message = QStringLiteral("%1: the folder could not be synced after the save: %2")
                        .arg(QDir::toNativeSeparators(path), e);
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace platform
