#pragma once
#include <QString>
#include <pugixml.hpp>

#include "platform/AtomicFile.h"

namespace platform {

// Outcome of loading an XML document; mirrors the parse error the program reports.
struct XmlLoadResult {
    bool ok = false;
    QString fileName; // empty for text loads
    QString reason;
    int line = 0; // 1-based, 0 when unknown
    int column = 0;
    explicit operator bool() const { return ok; }
    // "<file>: <reason> (line N, column M)", ready for a message box.
    QString message() const;
};

// Keeps every node, whitespace and line end as it is in the file, so that loading and saving
// a document writes back the same bytes (files in the field keep their tabs and CR LF).
inline constexpr unsigned kXmlKeepAll = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata |
                                        pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration |
                                        pugi::parse_doctype;
// Writes nodes as they are: no added declaration, indentation or line ends.
inline constexpr unsigned kXmlWriteRaw = pugi::format_raw | pugi::format_no_declaration;

// Loads a file; the document is left empty on failure (including a file without a root).
XmlLoadResult LoadXmlFile(pugi::xml_document& doc, const QString& path, unsigned options = kXmlKeepAll);
XmlLoadResult LoadXmlText(pugi::xml_document& doc, const QString& text, unsigned options = kXmlKeepAll);

// Serialises the document as UTF-8 and writes it atomically.
WriteResult SaveXmlFile(const pugi::xml_document& doc, const QString& path, unsigned flags = kXmlWriteRaw,
                        const char* indent = "\t");
QByteArray XmlToBytes(const pugi::xml_node& node, unsigned flags = kXmlWriteRaw, const char* indent = "\t");

// Text as an XML 1.0 document can hold it: tab, CR and LF stay; every other control character,
// a lone surrogate and U+FFFE / U+FFFF become a blank. A word processor's manual line break is
// a vertical tab; stored as "&#11;" it makes the whole file unreadable to an XSL transform.
QString XmlStorableText(const QString& text);
// The same as UTF-8, ready for pugixml's set_value.
QByteArray XmlStorableUtf8(const QString& text);

} // namespace platform
