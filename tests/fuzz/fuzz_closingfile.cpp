// A closing file from the data folder: loaded, read by the file-info readers, written through
// the recalculation and saved, as opening the file and typing an amount would.
#include "FuzzSupport.h"

#include "clsDiravoXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzsupport::WriteScratch(QStringLiteral("Files/Active/file1001.xml"),
                                                   fuzzsupport::Bytes(data, size));
    clsDiravoXML doc;
    if (!doc.xmlfile(path).ok) return 0;
    doc.GetALL();
    doc.GetNodeValue(QStringLiteral("B"), QStringLiteral("loan-number"));
    doc.GetNodeText(QStringLiteral("legal-description"));
    doc.SetNodeValue(QStringLiteral("line801"), QStringLiteral("buyer-amount"), QStringLiteral("$1,234.50"));
    doc.SetNodeValue(QStringLiteral("line101"), QStringLiteral("amount"), QStringLiteral("250000"));
    doc.SetNodeValue(QStringLiteral("I"), QStringLiteral("settlement-date"), QStringLiteral("3/15/2024"));
    doc.Save();
    doc.ClrALL();
    return 0;
}
