// The files index of the shared data folder: the list loader and the changes made under the
// index lock (mark in use, release, status).
#include "FuzzSupport.h"

#include "clsFilesIndex.h"
#include "clsFilesList.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString dataPath = fuzzsupport::Scratch() + QStringLiteral("/Data");
    clsFilesIndex index(dataPath, QStringLiteral("WS1"));
    fuzzsupport::WriteScratch(QStringLiteral("Data/") + QDir(dataPath).relativeFilePath(index.IndexPath()),
                              fuzzsupport::Bytes(data, size));
    const QString columns =
        QStringLiteral("buyers,sellers,property_info,loan_pol,owner_pol,closing,modified,status");
    LoadFilesRows(index.IndexPath(), FilesFilter::Status(QStringLiteral("Active")), columns,
                  QDate(2024, 3, 15));
    LoadFilesRows(index.IndexPath(), FilesFilter::Folder(QStringLiteral("Active")), columns,
                  QDate(2024, 3, 15));
    index.MarkInUse(QStringLiteral("1001"));
    index.SetStatus(QStringLiteral("1001"), QStringLiteral("Closed"));
    index.Release(QStringLiteral("1001"), true);
    return 0;
}
