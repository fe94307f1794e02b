#include "modDataNames.h"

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

QString FileNumberFromName(const QString& fileName) {
    const qsizetype at = fileName.indexOf(QLatin1String(kClosingFilePrefix), 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    QString rest = fileName.mid(at + 4);
    const qsizetype dot = rest.lastIndexOf(QLatin1String(kClosingFileSuffix), -1, Qt::CaseInsensitive);
    if (dot >= 0) rest.truncate(dot);
    return rest;
}
