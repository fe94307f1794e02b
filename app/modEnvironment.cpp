/*
 * Creates the files and folders the program needs when they are missing, and removes leftovers of
 * interrupted saves. CheckEnvironment runs the steps in order: the HUD templates folder, the empty
 * resource lists, rzvinfo.xml, then the leftover sweep. The first exception ends it with false.
 * All paths come from the globals, so those must be set before it runs.
 */
#include "modEnvironment.h"

#include "modFileNames.h"
#include "modGlobals.h"
#include "modMain.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

void WriteNewFile(const QString& path, const QByteArray& bytes) {
    // A failed atomic write becomes a StartupError that carries the platform's message.
    if (const auto r = platform::WriteFileAtomic(path, bytes); !r) throw StartupError(r.message);
}

} // namespace

int RemoveLeftoversOfKilledSaves() {
    QStringList folders = {gstrDataLocation,  gstrResourcesPath,    gstrDocumentsPath,
                           gstrTemplatesPath, gstrHudTemplatesPath, gstrAppPath};
    if (!gstrDataPath.isEmpty()) {
        const QString files = gstrDataPath + QLatin1Char('/') + QString::fromLatin1(rzname::kFilesFolder);
        folders << files;
        const QDir dir(files);
        // Only one level of subfolders below Files is swept, which are the file folders
        // themselves.
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << dir.filePath(sub);
    }
    int removed = 0;
    // Globals that are still empty are skipped.
    for (const QString& f : folders)
        if (!f.isEmpty()) removed += platform::RemoveSaveLeftovers(f);
    return removed;
}

void CreateMissingResourceFiles() {
    for (const char* list : rzname::kEmptyResourceLists) {
        const QString path = gstrResourcesPath + QString::fromLatin1(list) + QStringLiteral(".xml");
        if (!IsNormalFile(path)) WriteNewFile(path, QByteArrayLiteral("<root/>\r\n"));
    }
}

void CreateInfoFile() {
    const QString path = gstrTemplatesPath + QLatin1Char('/') + QString::fromLatin1(rzname::kInfoFile);
    if (IsNormalFile(path)) return;
    const QString logo = gstrTemplatesPath + QLatin1Char('/') + QString::fromLatin1(rzname::kHudLogo);
    // The logo path goes into the XML as it is, with no escaping.
    const QString text = QStringLiteral("<?xml version='1.0'?>\r\n<rzvinfo>\r\n  <logopath>\r\n    ") + logo +
                         QStringLiteral("\r\n  </logopath>\r\n</rzvinfo>\r\n");
    WriteNewFile(path, text.toUtf8());
}

bool CheckEnvironment() {
    try {
        if (!QFileInfo::exists(gstrHudTemplatesPath)) {
            // Only the last level: the templates folder itself comes with the installation.
            std::error_code ec;
            // Given an error_code, create_directory reports a failure instead of throwing. A
            // folder that already exists is no error.
            std::filesystem::create_directory(std::filesystem::path(gstrHudTemplatesPath.toStdString()), ec);
            if (ec) throw StartupError(QString::fromStdString(ec.message()));
        }
        CreateMissingResourceFiles();
        CreateInfoFile();
        RemoveLeftoversOfKilledSaves();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
