#pragma once
// Stand-in for the Windows registry: one INI-format file per root in the config folder
// ($ROZUZORO_CONFIG_DIR, else $XDG_CONFIG_HOME/Vidizizozazu, else ~/.config/Vidizizozazu).
// Key paths and value names compare case-insensitively; "\" separates key levels.
#include <QString>

#include <optional>

namespace platform {

enum class RegRoot { LocalMachine, CurrentUser };
enum class RegType { String, ExpandString, DWord, Binary };

// The folder every settings stand-in keeps its files in; created when missing.
QString ConfigDir();

class Registry {
public:
    struct Value {
        RegType type = RegType::String;
        QString data;
    };
    static std::optional<Value> read(RegRoot root, const QString& keyPath, const QString& valueName);
    // Creates missing key levels; false when the store could not be written.
    static bool write(RegRoot root, const QString& keyPath, const QString& valueName, const Value& value);
    static bool remove(RegRoot root, const QString& keyPath, const QString& valueName);
    // The file that holds the root's keys.
    static QString storeFile(RegRoot root);
};

namespace detail {
// How names and texts of the settings stand-ins sit in their INI files: every character that
// the profile rules would read differently (line breaks, "=", brackets, blanks at the ends,
// quotation marks) is escaped, so any value reads back exactly as written.
QString EncodeStoreName(const QString& name);
QString DecodeStoreName(const QString& stored);
QString EncodeStoreText(const QString& text);
QString DecodeStoreText(const QString& stored);
} // namespace detail

} // namespace platform
