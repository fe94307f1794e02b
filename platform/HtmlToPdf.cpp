/*
 * Renders PDFs into a byte buffer and writes the file through WriteFileAtomic only after rendering
 * succeeds. WritePdf puts a 300 dpi QPdfWriter over the buffer and lets a render callback lay out
 * the pages. HtmlToPdf is one such callback: it sets the page layout and prints the HTML through a
 * QTextDocument whose resource loading yields nothing.
 */
#include "platform/HtmlToPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

namespace platform {

namespace {

// Resources named by the HTML (images, stylesheets) are never read from disk or the network.
class ClosedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

WriteResult WritePdf(const QString& pdfPath, const QString& creator,
                     const std::function<QString(QPdfWriter&)>& render) {
    if (pdfPath.isEmpty()) return {false, QStringLiteral("No file name was given for the PDF.")};
    QByteArray bytes;
    {
        // The writer and buffer end with this block, before bytes is checked.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        if (!creator.isEmpty()) writer.setCreator(creator);
        const QString error = render(writer);
        // A render error returns before any file is touched, so an existing PDF stays as it was.
        if (!error.isEmpty()) return {false, error};
    }
    // An empty buffer is reported as a failure rather than written as an empty file.
    if (bytes.isEmpty()) return {false, QStringLiteral("%1: the PDF could not be made.").arg(pdfPath)};
    return WriteFileAtomic(pdfPath, bytes);
}

WriteResult HtmlToPdf(const QString& html, const QString& pdfPath, const QPageSize& pageSize,
                      PdfOrientation orientation, const QMarginsF& margins, const QString& creator) {
    // An invalid page size fails before any writer is made.
    if (!pageSize.isValid()) return {false, QStringLiteral("%1: the page size is not valid.").arg(pdfPath)};
    return WritePdf(pdfPath, creator, [&](QPdfWriter& writer) {
        const QPageLayout layout(pageSize,
                                 orientation == PdfOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait,
                                 margins, QPageLayout::Point);
        // setPageLayout returns false when the writer rejects the layout, such as margins out of
        // range for the page, and that becomes the render error.
        if (!writer.setPageLayout(layout))
            return QStringLiteral("%1: the page layout cannot be used.").arg(pdfPath);
        ClosedDocument doc;
        doc.setHtml(html);
        doc.print(&writer);
        return QString();
    });
}

} // namespace platform
