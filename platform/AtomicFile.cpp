#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

WriteResult WriteFileAtomic(const QString& path, const QByteArray& data) {
    WriteResult r;
    const QFileInfo info(path);
    // The owner's write bit, not isWritable(): root may write anything, but a file marked
    // read-only is the user's decision and must not be replaced behind their back.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        r.message = QStringLiteral("%1: the file is read-only").arg(QDir::toNativeSeparators(path));
        return r;
    }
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
    r.ok = true;
    return r;
}

} // namespace platform
