/*
 * Builds and parses the paths and names of closing files under the data folder. Paths are joined
 * with '/' from the data path, the files folder name, a subfolder and the prefix, number and
 * suffix constants. The parsing functions strip that prefix and suffix back off. FindClosingFile
 * tries the exact name before a case-blind directory scan whose hits ClosingFileNumber checks.
 */
#include "modDataNames.h"

#include "app/modStrings.h"

#include <QDir>
#include <QFileInfo>

QString FilesFolderPath(const QString& dataPath) {
    return dataPath + QLatin1Char('/') + QLatin1String(kFilesFolderName);
}

QString FilesIndexPathFor(const QString& dataPath) {
    return FilesFolderPath(dataPath) + QLatin1Char('/') + QLatin1String(kFilesIndexName);
}

QString ClosingFilePath(const QString& dataPath, const QString& folder, const QString& number) {
    return FilesFolderPath(dataPath) + QLatin1Char('/') + folder + QLatin1Char('/') +
           QLatin1String(kClosingFilePrefix) + number + QLatin1String(kClosingFileSuffix);
}

// Finds the prefix anywhere in the name, ignoring case, and cuts the rest at the last suffix. With
// no prefix the result is empty; with no suffix the rest is returned whole.
QString FileNumberFromName(const QString& fileName) {
    const qsizetype at = fileName.indexOf(QLatin1String(kClosingFilePrefix), 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    QString rest = fileName.mid(at + 4);
    const qsizetype dot = rest.lastIndexOf(QLatin1String(kClosingFileSuffix), -1, Qt::CaseInsensitive);
    if (dot >= 0) rest.truncate(dot);
    return rest;
}

QString ClosingFileNumber(const QString& fileName) {
    const QLatin1String prefix(kClosingFilePrefix);
    const QLatin1String suffix(kClosingFileSuffix);
    // The name must be longer than prefix plus suffix, so an empty number is refused, and must
    // start and end with them in any case.
    if (fileName.size() <= prefix.size() + suffix.size() ||
        !fileName.startsWith(prefix, Qt::CaseInsensitive) || !fileName.endsWith(suffix, Qt::CaseInsensitive))
        return QString();
    const QString number = fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // The number between them must also pass IsValidName, or the result is empty.
    return IsValidName(number, true) ? number : QString();
}

QString FindClosingFile(const QString& folderPath, const QString& number) {
    // An invalid number is refused before any disk access.
    if (!IsValidName(number, true)) return QString();
    const QString exact = QLatin1String(kClosingFilePrefix) + number + QLatin1String(kClosingFileSuffix);
    const QDir dir(folderPath);
    if (QFileInfo(dir.filePath(exact)).isFile()) return dir.filePath(exact);
    // Name filters compare without regard to case; a file number holds no wildcard characters.
    for (const QString& name : dir.entryList({exact}, QDir::Files | QDir::Hidden | QDir::System))
        if (ClosingFileNumber(name) == number) return dir.filePath(name);
    // Reached when no listed name yields exactly this number.
    return QString();
}
