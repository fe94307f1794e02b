#pragma once
// XSLT transforms of closing files, lists and worksheets into HTML for display and printing and
// into the export forms of the disbursement report. Stateless; failures are shown to the user.
#include <QString>

// The XML a transform reads. The caller says whether it holds a path or the XML itself.
struct XmlSource {
    enum class Kind { File, Text };
    Kind kind = Kind::Text;
    QString value;
    static XmlSource fromFile(const QString& path) { return {Kind::File, path}; }
    static XmlSource fromText(const QString& xml) { return {Kind::Text, xml}; }
};

// HTML of the transform with its content-type meta element turned into the IE8 compatibility
// element (the first "Content-Type", "text/html" and "UTF-16" each replaced once). Empty text
// after a failure, which has been shown.
QString TransformXML(const XmlSource& xml, const QString& xslPath);
inline QString TransformXMLFile(const QString& xmlPath, const QString& xslPath) {
    return TransformXML(XmlSource::fromFile(xmlPath), xslPath);
}
inline QString TransformXMLText(const QString& xmlText, const QString& xslPath) {
    return TransformXML(XmlSource::fromText(xmlText), xslPath);
}

// The stylesheet's "output" value for an export format: "xls" excel, "txt" text, "csv" csv,
// "iif" quickbooks, "qif" quicken (case-sensitive); any other name is handed on unchanged.
QString ExportOutputValue(const QString& format);

// The export text for format: the data's root element is stamped with today's date ("today"),
// the stylesheet's "output" parameter set to the format's value, its output method set to
// "xml" for excel and to "text" otherwise (with "payee.show.details" set to 0). Empty text
// after a failure, which has been shown.
QString TransformForExport(const XmlSource& xml, const QString& xslPath, const QString& format);

// Writes the export to outPath (text and CR LF), replacing the file whole. When the transform
// fails (already shown) or the file cannot be written (not shown), an existing file is left as
// it was and the result is False.
bool ExportToFile(const XmlSource& xml, const QString& xslPath, const QString& format,
                  const QString& outPath);
