/*
 * Creates the folder once, on the first call, in a function-level static, so every call returns
 * the same path; owner-only permissions are set again on each call.
 */
#include "platform/RunTempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace platform {

QString RunTempFolder() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rozuzoro-XXXXXX"));
    if (!dir.isValid()) return QString();
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir.path() + QLatin1Char('/');
}

} // namespace platform
