// RTF document templates from the documents folder: plain text and merge-field list.
#include "FuzzSupport.h"

#include "modStrings.h"
#include "platform/RtfText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzsupport::Bytes(data, size);
    platform::IsRtf(bytes);
    const QString text = platform::RtfToPlainText(bytes);
    MergeFieldListFromText(text);
    // The file path the template installer takes: RTF or plain text by its first bytes.
    GetMergeFieldList(fuzzsupport::WriteScratch(QStringLiteral("template.rtf"), bytes));
    return 0;
}
