/*
 * Runs XSLT stylesheets over XML given either as a path or as the XML text, producing HTML for
 * display or text for export. Run picks the file or text transform. Checked turns each result into
 * text, or shows the failure and yields nullopt. TransformXML patches the first occurrence of
 * three markers in the HTML. ExportText builds the edits that both TransformForExport and
 * ExportToFile use: the root date attribute, the "output" parameter and the output method. No
 * state is kept between calls.
 */
#include "modXsl.h"

#include "VbNumbers.h"
#include "modStrings.h"
#include "platform/Prompts.h"
#include "platform/Xslt.h"

#include <QDate>
#include <QDir>

#include <optional>

namespace {

// The default empty edits are what TransformXML relies on, so display transforms run the
// stylesheet unchanged.
platform::XsltResult Run(const XmlSource& xml, const QString& xslPath,
                         const platform::XsltEdits& edits = {}) {
    return xml.kind == XmlSource::Kind::File ? platform::TransformFile(xml.value, xslPath, edits)
                                             : platform::TransformText(xml.value, xslPath, edits);
}

// The parser's reason (with the file it concerns), the line number and the failing line's text.
void ShowParseError(const platform::XsltResult& r) {
    QString reason = r.reason;
    // When the parser names a file, the reason is prefixed with that path in the platform's
    // separators, for example "C:\data\x.xsl: reason".
    if (!r.fileName.isEmpty()) reason = QDir::toNativeSeparators(r.fileName) + QStringLiteral(": ") + reason;
    platform::MsgBox(reason + QLatin1Char('\n') + QString::number(r.line) + QLatin1Char('\n') + r.sourceLine,
                     platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

// Shows a failure the way the transform procedures always have; nullopt after a failure.
std::optional<QString> Checked(const platform::XsltResult& r) {
    // Success wins outright. A parse error gets the reason, line number and source line. Any other
    // failure gets a critical box whose title ends in " - Get HTML", for exports too.
    if (r.ok()) return r.text;
    if (r.isParseError())
        ShowParseError(r);
    else
        platform::MsgBox(r.reason, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         platform::AppTitle() + QStringLiteral(" - Get HTML"));
    return std::nullopt;
}

void ReplaceFirst(QString& text, QLatin1String what, QLatin1String with) {
    // Only the first, case-sensitive match is replaced. When nothing matches, the text is left as
    // it is.
    const qsizetype at = text.indexOf(what, 0, Qt::CaseSensitive);
    if (at >= 0) text.replace(at, what.size(), with);
}

// An XPath string literal of the value.
QString Literal(const QString& value) {
    // A value containing an apostrophe is wrapped in double quotes instead, so O'Neil becomes
    // "O'Neil" rather than breaking the expression.
    const QChar quote = value.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    return quote + value + quote;
}

std::optional<QString> ExportText(const XmlSource& xml, const QString& xslPath, const QString& format) {
    // For example, "iif" becomes "quickbooks"; an unknown format such as "pdf" is passed on as
    // "pdf".
    const QString output = ExportOutputValue(format);
    platform::XsltEdits edits;
    edits.rootAttributes = {
        {QStringLiteral("today"), FormatDate(QDate::currentDate(), QStringLiteral("m/d/yyyy"))}};
    edits.paramSelects = {{QStringLiteral("output"), Literal(output)}};
    // Only the excel output keeps markup. Every other output, including unknown formats handed on
    // unchanged, gets the text method and the extra parameter.
    if (output == QLatin1String("excel")) {
        edits.outputMethod = QStringLiteral("xml");
    } else {
        edits.outputMethod = QStringLiteral("text");
        // The select value is the XPath expression 0, a number, not a quoted string.
        edits.paramSelects.append({QStringLiteral("payee.show.details"), QStringLiteral("0")});
    }
    return Checked(Run(xml, xslPath, edits));
}

} // namespace

QString TransformXML(const XmlSource& xml, const QString& xslPath) {
    std::optional<QString> html = Checked(Run(xml, xslPath));
    if (!html) return QString();
    // Each of the three replacements is independent and touches only its own first match, so the
    // order of these lines does not change the result.
    ReplaceFirst(*html, QLatin1String("Content-Type"), QLatin1String("X-UA-Compatible"));
    ReplaceFirst(*html, QLatin1String("text/html"), QLatin1String("IE=EmulateIE8"));
    ReplaceFirst(*html, QLatin1String("UTF-16"), QLatin1String("UTF-8"));
    return *html;
}

QString ExportOutputValue(const QString& format) {
    static const struct {
        QLatin1String format, output;
    } kMap[] = {
        {QLatin1String("xls"), QLatin1String("excel")},   {QLatin1String("txt"), QLatin1String("text")},
        {QLatin1String("csv"), QLatin1String("csv")},     {QLatin1String("iif"), QLatin1String("quickbooks")},
        {QLatin1String("qif"), QLatin1String("quicken")},
    };
    for (const auto& m : kMap) {
        // The comparison is exact and case-sensitive, so "XLS" matches nothing and is returned as
        // "XLS".
        if (format == m.format) return m.output;
    }
    return format;
}

QString TransformForExport(const XmlSource& xml, const QString& xslPath, const QString& format) {
    // A failure and a transform that succeeds with empty output both give empty text here. Only
    // the shown message tells them apart.
    return ExportText(xml, xslPath, format).value_or(QString());
}

bool ExportToFile(const XmlSource& xml, const QString& xslPath, const QString& format,
                  const QString& outPath) {
    const std::optional<QString> text = ExportText(xml, xslPath, format);
    // Returning before the write is what leaves any existing file untouched after a failed
    // transform.
    if (!text) return false;
    return WriteTextFile(outPath, *text, false);
}
