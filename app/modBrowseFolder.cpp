/*
 * Shows the platform folder prompt and keeps the answer only when it is an absolute path to an
 * existing folder, in cleaned "/" form.
 */
#include "modBrowseFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Prompts.h"

QString BrowseForFolder(const QString& startFolder, const QString& title) {
    const QString chosen =
        platform::BrowseForFolder(title + QLatin1Char(':'), QDir::fromNativeSeparators(startFolder));
    if (chosen.isEmpty()) return QString();
    const QString path = QDir::fromNativeSeparators(chosen);
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) return QString();
    return QDir::cleanPath(path);
}
