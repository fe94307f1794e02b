#pragma once
// Names of the data tree the main window reads and writes, each spelled once.
#include "app/modFileNames.h"

#include <QString>

inline constexpr auto kFilesFolderName = rzname::kFilesFolder; // <data>/Files/<folder>/file<number>.xml
inline constexpr auto kFilesIndexName = rzname::kFilesIndex;   // beside the file folders
inline constexpr auto kDeletedFolderName =
    "deleted"; // the waste bin (rzname::kDeletedFolder), compared in lower case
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
// The one rule by which a name is a closing file, used by the rebuild, the list and every file
// operation: "file", the number and ".xml", the two fixed parts in any letter case (a file
// copied from a Windows workstation may be File77.XML), the number a valid file number as it
// stands. Returns the number, or empty when the name is no closing file.
QString ClosingFileNumber(const QString& fileName);
// The closing file of number in the folder at folderPath as it is on disk: the exact name
// file<number>.xml, else a name that differs from it in the fixed parts' letter case only.
// Empty when there is none.
QString FindClosingFile(const QString& folderPath, const QString& number);
