#pragma once
// HTML to PDF for reports and worksheets: the HTML is laid out by QTextDocument (no scripts, no
// outside resources: an image or stylesheet named by the HTML is not fetched) and printed by
// QPdfWriter into memory; the file is then written atomically, so a failure never leaves an empty
// or partial PDF and an existing file stays whole.
#include "platform/AtomicFile.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <functional>

class QPdfWriter;

namespace platform {

// Renders into a PDF writer in memory and writes the file atomically. render lays out the pages
// (after setting the page layout it needs) and returns an error text, empty on success.
WriteResult WritePdf(const QString& pdfPath, const QString& creator,
                     const std::function<QString(QPdfWriter&)>& render);

// The converters' orientation codes: 1 portrait, 2 landscape.
enum class PdfOrientation { Portrait = 1, Landscape = 2 };

// margins in points. creator: the PDF's Creator entry (empty: Qt's default).
WriteResult HtmlToPdf(const QString& html, const QString& pdfPath,
                      const QPageSize& pageSize = QPageSize(QPageSize::Letter),
                      PdfOrientation orientation = PdfOrientation::Portrait,
                      const QMarginsF& margins = QMarginsF(36, 36, 36, 36),
                      const QString& creator = QString());

} // namespace platform
