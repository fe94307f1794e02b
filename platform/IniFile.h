#pragma once
// Windows profile-file semantics over UTF-8 text files: "[section]" lines and "key=value" lines;
// sections and keys compare case-insensitively; every other line (comments, blank lines, other
// sections) is kept as it is; a write creates the file, section or key as needed and goes
// through a temporary file and a rename. Several workstations share one file: every change
// takes the file's SharedFileLock, reads the file inside it and applies only its own change, so
// a key another workstation wrote meanwhile is kept. Reads take no lock: the file is only ever
// replaced whole.
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class IniFile {
public:
    // nullopt when the file, section or key is absent. Blanks around the value and one pair of
    // enclosing quotation marks are removed.
    static std::optional<QString> read(const QString& path, const QString& section, const QString& key);
    static bool write(const QString& path, const QString& section, const QString& key, const QString& value);
    // Writes key=value only when the file has no such key (read inside the lock); True when the
    // key is there afterwards, whoever wrote it.
    static bool addIfMissing(const QString& path, const QString& section, const QString& key,
                             const QString& value);
    static bool removeKey(const QString& path, const QString& section, const QString& key);
    static bool removeSection(const QString& path, const QString& section);
    static QStringList sections(const QString& path);
    static QStringList keys(const QString& path, const QString& section);
};

} // namespace platform
