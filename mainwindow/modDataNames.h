#pragma once
// Names of the data tree the main window reads and writes, each spelled once.
#include "app/modFileNames.h"

#include <QString>

inline constexpr auto kFilesFolderName = rzname::kFilesFolder; // <data>/Files/<folder>/file<number>.xml
inline constexpr auto kFilesIndexName = rzname::kFilesIndex;   // beside the file folders
inline constexpr auto kFilesIndexLockName = "index.xml.lock";
inline constexpr auto kDeletedFolderName = "deleted"; // the waste bin (rzname::kDeletedFolder), compared in lower case
inline constexpr auto kClosingFilePrefix = "file";
inline constexpr auto kClosingFileSuffix = ".xml";

// <data>/Files (no trailing "/").
QString FilesFolderPath(const QString& dataPath);
// <data>/Files/index.xml
QString FilesIndexPathFor(const QString& dataPath);
// <data>/Files/<folder>/file<number>.xml
QString ClosingFilePath(const QString& dataPath, const QString& folder, const QString& number);
// The number of a closing file's name: after the first "file" (any case), before the last
// ".xml" (any case); empty when the name holds no "file".
QString FileNumberFromName(const QString& fileName);
