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
// content when anything fails; its permissions carry over to the new one.
WriteResult WriteFileAtomic(const QString& path, const QByteArray& data);

} // namespace platform
