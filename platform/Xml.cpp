/*
 * Loads and saves pugixml documents for the program. Loads from a file or from text go through one
 * byte-level loader. It turns pugixml's byte offset into a line and column and leaves the document
 * empty on failure. Saves serialise into memory through ByteWriter and are then written with
 * WriteFileAtomic. XmlStorableText blanks characters that an XML 1.0 document cannot hold.
 */
#include "platform/Xml.h"

#include <QDir>
#include <QFile>

#include <sstream>

namespace platform {

namespace {

// pugixml reports a byte offset; the program's messages give a line and a column.
void LocateOffset(const QByteArray& data, ptrdiff_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    const auto end = std::min<ptrdiff_t>(offset, data.size());
    for (ptrdiff_t i = 0; i < end; ++i) {
        if (data.at(qsizetype(i)) == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

XmlLoadResult LoadBytes(pugi::xml_document& doc, const QByteArray& data, unsigned options) {
    XmlLoadResult r;
    const pugi::xml_parse_result pr = doc.load_buffer(data.constData(), size_t(data.size()), options);
    if (pr) {
        // A parse that succeeds without a root element still fails. Its line stays 0, so message()
        // gives no position.
        if (!doc.document_element()) {
            r.reason = QStringLiteral("the document has no root element");
            doc.reset();
            return r;
        }
        r.ok = true;
        return r;
    }
    r.reason = QString::fromUtf8(pr.description());
    LocateOffset(data, pr.offset, r.line, r.column);
    doc.reset();
    return r;
}

struct ByteWriter : pugi::xml_writer {
    QByteArray bytes;
    // pugixml hands over the output in pieces, and each piece is appended in order.
    void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

} // namespace

QString XmlLoadResult::message() const {
    QString where = fileName.isEmpty() ? QStringLiteral("XML text") : QDir::toNativeSeparators(fileName);
    if (line > 0)
        return QStringLiteral("%1: %2 (line %3, column %4)").arg(where, reason).arg(line).arg(column);
    return QStringLiteral("%1: %2").arg(where, reason);
}

XmlLoadResult LoadXmlFile(pugi::xml_document& doc, const QString& path, unsigned options) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        XmlLoadResult r;
        r.fileName = path;
        r.reason = f.exists() ? f.errorString() : QStringLiteral("the file does not exist");
        doc.reset();
        return r;
    }
    XmlLoadResult r = LoadBytes(doc, f.readAll(), options);
    r.fileName = path;
    return r;
}

XmlLoadResult LoadXmlText(pugi::xml_document& doc, const QString& text, unsigned options) {
    return LoadBytes(doc, text.toUtf8(), options);
}

QByteArray XmlToBytes(const pugi::xml_node& node, unsigned flags, const char* indent) {
    ByteWriter w;
    // encoding_utf8 fixes the output bytes whatever the node declares; indent is used only when
    // flags ask for indentation.
    node.print(w, indent, flags, pugi::encoding_utf8);
    return w.bytes;
}

WriteResult SaveXmlFile(const pugi::xml_document& doc, const QString& path, unsigned flags,
                        const char* indent) {
    ByteWriter w;
    doc.save(w, indent, flags, pugi::encoding_utf8);
    return WriteFileAtomic(path, w.bytes);
}

QString XmlStorableText(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = out.at(i).unicode();
        bool keep;
        if (c < 0x20) {
            // Among control characters, only tab, LF and CR are kept.
            keep = c == u'\t' || c == u'\n' || c == u'\r';
        } else if (QChar::isHighSurrogate(c)) {
            // A high surrogate stays only with a low one right after it, and the pair is then
            // stepped over whole, so the low half is not tested alone.
            keep = i + 1 < n && out.at(i + 1).isLowSurrogate();
            if (keep) ++i;
        } else {
            keep = !QChar::isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
        }
        // Each rejected character is replaced one for one, so the length and all other positions
        // stay the same.
        if (!keep) out[i] = QLatin1Char(' ');
    }
    return out;
}

QByteArray XmlStorableUtf8(const QString& text) {
    return XmlStorableText(text).toUtf8();
}

} // namespace platform
