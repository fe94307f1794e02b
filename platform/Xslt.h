#pragma once
// XSLT 1.0 transforms over libxslt, locked down: documents are parsed without network access,
// without loading a DTD and without substituting entities; a transform may not write files,
// create folders or use the network, and document() reads nothing but the stylesheet itself.
#include <QList>
#include <QString>

#include <utility>

namespace platform {

struct XsltResult {
    enum class Failure {
        None,
        SourceParse,     // the XML source is missing or not well-formed
        StylesheetParse, // the stylesheet file is missing or not well-formed
        Stylesheet,      // well-formed, but not a usable stylesheet (or lacks an element asked for)
        Transform,       // the transform itself failed or tried something it may not do
    };
    Failure failure = Failure::None;
    QString text; // the serialised result (UTF-8 output), when ok()
    // Parse failures: the parser's reason, the 1-based line (0 when unknown) and that line's
    // text. Other failures: reason holds the processor's messages.
    QString fileName; // the file that failed to parse; empty for XML text
    QString reason;
    int line = 0;
    QString sourceLine;

    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }
    bool isParseError() const {
        return failure == Failure::SourceParse || failure == Failure::StylesheetParse;
    }
};

// Edits made to the two in-memory documents before the transform; nothing is saved.
struct XsltEdits {
    // Attributes set on the source's root element.
    QList<std::pair<QString, QString>> rootAttributes;
    // name -> XPath select expression of a top-level xsl:param of the stylesheet. A stylesheet
    // without that parameter fails with Failure::Stylesheet.
    QList<std::pair<QString, QString>> paramSelects;
    // When not empty: the method of the stylesheet's top-level xsl:output (which must exist).
    QString outputMethod;
};

// The source as a file or as XML text; the stylesheet is always a file (imports and includes
// are resolved next to it). The result is always serialised as UTF-8.
XsltResult TransformFile(const QString& xmlPath, const QString& xslPath, const XsltEdits& edits = {});
XsltResult TransformText(const QString& xmlText, const QString& xslPath, const XsltEdits& edits = {});

} // namespace platform
