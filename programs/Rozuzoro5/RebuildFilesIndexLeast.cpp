/*
 * Walks each subfolder of the files folder under gstrDataPath and adds one "file" element per XML
 * file whose name has the form file<number>.xml, then saves the whole document to
 * gstrFilesIndexPath. Folders are taken in name order ignoring case and files within each folder
 * in name order, so the entries come out in that order.
 */
#include "RebuildFilesIndexLeast.h"

#include "app/modFileNames.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "platform/Xml.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

void RebuildFilesIndexLeast() {
    const QDir files(gstrDataPath + QLatin1Char('/') + QString::fromLatin1(rzname::kFilesFolder));
    if (!files.exists()) throw StartupError(QStringLiteral("Path not found: %1").arg(files.path()));
    // The capture is everything between "file" and ".xml", and case is ignored, so "File0042.XML"
    // gives the number "0042". Any other name is skipped.
    static const QRegularExpression kFileName(QStringLiteral("^file(.+)\\.xml$"),
                                              QRegularExpression::CaseInsensitiveOption);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("files");
    for (const QString& folder :
         files.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const QDir dir(files.filePath(folder));
        for (const QFileInfo& fi : dir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
            const auto m = kFileName.match(fi.fileName());
            if (!m.hasMatch()) continue;
            pugi::xml_node e = root.append_child("file");
            e.append_attribute("number").set_value(m.captured(1).toUtf8().constData());
            e.append_attribute("folder").set_value(folder.toUtf8().constData());
            // The in_use attribute is written empty for every entry.
            e.append_attribute("in_use").set_value("");
        }
    }
    // The missing-folder check throws before anything is written, so in that case the previous
    // index file is left as it was.
    if (const auto r = platform::SaveXmlFile(doc, gstrFilesIndexPath); !r) throw StartupError(r.message);
}
