#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Result of a write that either replaced the file whole or left the old one untouched.
struct WriteResult {
    bool ok = false;
    QString message; // file name and reason when !ok
    explicit operator bool() const { return ok; }
};

// Writes data to a temporary file in the target's folder and renames it over the target,
// so readers on other workstations never see a half-written file. The old file keeps its
// content when anything fails; its permissions carry over to the new one. The file is synced
// before the rename and the folder after it, so a save reported done survives a power loss.
// Temporary files that a killed save left in the folder are removed on the way (see below).
WriteResult WriteFileAtomic(const QString& path, const QByteArray& data);

// The temporary file of a save is the target's name, a dot and six random letters or digits
// ("file1001.xml.a1B2c3"); only targets the programs save (.xml, .ini, .txt, .tpl, .xsl, .rtf)
// count, so nobody's "notes.backup" is taken for one.
bool IsSaveLeftoverName(const QString& fileName);
// Removes the leftovers of killed saves in folder that are older than minAgeSeconds (a younger
// one may belong to a save running on another workstation). Returns how many were removed.
int RemoveSaveLeftovers(const QString& folder, int minAgeSeconds = 60);

} // namespace platform
