/*
 * Holds a rich-text body, up to four header and footer documents and a page set-up, loaded from
 * RTF or plain text and laid out for printing. Printing never touches the editor's documents.
 * MakeLayout builds a copy of the body with hidden text removed and paginated to the content area.
 * print() draws that copy page by page, then each page's header and footer from their own copies
 * with PAGE and NUMPAGES fields filled in. Sizes are kept in twips, turned into 96-dpi layout
 * pixels for layout and into points for QPageLayout.
 */
#include "platform/WordDocument.h"

#include "platform/HtmlToPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <cmath>

namespace platform {

namespace {

// This is 1440 twips per inch divided by 96 pixels per inch, so Letter's 12240 twips wide becomes
// 816 pixels.
constexpr double kTwipsPerPixel = 15.0; // layout pixels are 1/96 inch

QFont DefaultFont() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(12);
    return f;
}

std::unique_ptr<QTextDocument> NewDocument() {
    auto d = std::make_unique<QTextDocument>();
    d->setDefaultFont(DefaultFont());
    // Margins come from the page set-up and are applied by placement when printing, so the
    // document adds none of its own.
    d->setDocumentMargin(0);
    return d;
}

// A copy for printing: the editor's own document keeps its screen layout. Pictures are
// resources of the document and are copied with it.
std::unique_ptr<QTextDocument> PrintCopy(const QTextDocument* src, bool dropHidden) {
    std::unique_ptr<QTextDocument> copy(src->clone());
    copy->setDocumentMargin(0);
    for (QTextBlock b = src->begin(); b.isValid(); b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl name(f.toImageFormat().name());
            // Every picture the text names is looked up in the source and added to the copy under
            // the same name.
            copy->addResource(QTextDocument::ImageResource, name,
                              src->resource(QTextDocument::ImageResource, name));
        }
    }
    if (dropHidden) {
        // Hidden text is kept in the file but never printed.
        QList<std::pair<int, int>> ranges;
        // Positions are gathered on the copy, since the copy is the document the cursor edits.
        for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().boolProperty(kWordHidden))
                    ranges.append({it.fragment().position(), it.fragment().length()});
            }
        }
        // Ranges are removed from the last one back, so a removal never shifts the positions of
        // those still to go.
        for (auto r = ranges.crbegin(); r != ranges.crend(); ++r) {
            QTextCursor c(copy.get());
            c.setPosition(r->first);
            c.setPosition(r->first + r->second, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
    }
    return copy;
}

void FillFields(QTextDocument* doc, int page, int pages) {
    // Each entry holds the field run's position, its length and the number that replaces it.
    QList<std::tuple<int, int, QString>> fields;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QString code = it.fragment().charFormat().stringProperty(kWordField);
            if (code.isEmpty()) continue;
            // NUMPAGES takes the page count; any other field code takes the current page number.
            // On page 2 of 5, PAGE gives "2" and NUMPAGES gives "5".
            fields.append({it.fragment().position(), it.fragment().length(),
                           QString::number(code == QLatin1String("NUMPAGES") ? pages : page)});
        }
    }
    // Fields are replaced from the end, so earlier positions stay valid even when "9" turns into
    // "10".
    for (auto f = fields.crbegin(); f != fields.crend(); ++f) {
        QTextCursor c(doc);
        // A cursor's format is that of the character before it, so position + 1 reads the field's
        // first character; the number keeps that font and field mark.
        c.setPosition(std::get<0>(*f) + 1);
        const QTextCharFormat fmt = c.charFormat();
        c.setPosition(std::get<0>(*f));
        c.setPosition(std::get<0>(*f) + std::get<1>(*f), QTextCursor::KeepAnchor);
        c.insertText(std::get<2>(*f), fmt);
    }
}

// The size of the page as it is printed (landscape wider than high).
QSizeF PaperPixels(const WordPageSetup& p) {
    double w = p.paperWidth, h = p.paperHeight;
    // The swap happens only when landscape is set and the size is still upright, so a size stored
    // already wide is left as it is.
    if (p.landscape && w < h) std::swap(w, h);
    return QSizeF(w / kTwipsPerPixel, h / kTwipsPerPixel);
}

// The print copy of the body, the whole paper and the body's rectangle on it, all in layout
// pixels.
struct Layout {
    std::unique_ptr<QTextDocument> body;
    QSizeF paper;
    QRectF content;
};

Layout MakeLayout(const WordDocument& doc) {
    Layout l;
    l.paper = PaperPixels(doc.page);
    const WordPageSetup& p = doc.page;
    const double left = p.marginLeft / kTwipsPerPixel, right = p.marginRight / kTwipsPerPixel;
    const double top = p.marginTop / kTwipsPerPixel, bottom = p.marginBottom / kTwipsPerPixel;
    // With the Letter defaults the content is 816 − 120 − 120 = 576 pixels wide and 1056 − 96 − 96
    // = 864 high. Margins wider than the paper still leave 72 pixels.
    const double w = std::max(72.0, l.paper.width() - left - right);
    const double h = std::max(72.0, l.paper.height() - top - bottom);
    l.content = QRectF(left, top, w, h);
    l.body = PrintCopy(doc.body(), true);
    // Setting the page size paginates the copy: each layout page is one content rectangle high.
    l.body->setPageSize(QSizeF(w, h));
    return l;
}

} // namespace

QPageLayout WordPageSetup::pageLayout() const {
    // Twips are turned into points, for example 12240 / 20 = 612 pt; the orientation then turns
    // the upright size.
    double w = paperWidth / 20.0, h = paperHeight / 20.0;
    if (w > h) std::swap(w, h); // the page size is always given upright
    return QPageLayout(
        QPageSize(QSizeF(w, h), QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(marginLeft / 20.0, marginTop / 20.0, marginRight / 20.0, marginBottom / 20.0),
        QPageLayout::Point);
}

void WordPageSetup::setPageLayout(const QPageLayout& layout) {
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    // fullRect follows the orientation, so a landscape layout stores the wider side in paperWidth;
    // pageLayout() and PaperPixels() accept either order.
    paperWidth = int(std::lround(full.width() * 20));
    paperHeight = int(std::lround(full.height() * 20));
    marginLeft = int(std::lround(m.left() * 20));
    marginRight = int(std::lround(m.right() * 20));
    marginTop = int(std::lround(m.top() * 20));
    marginBottom = int(std::lround(m.bottom() * 20));
    landscape = layout.orientation() == QPageLayout::Landscape;
}

WordDocument::WordDocument() : m_body(NewDocument()) {}
WordDocument::~WordDocument() = default;

QTextDocument* WordDocument::ensurePart(WordPart p) {
    auto& d = m_parts[int(p)];
    // A part is created on first use with the same default font and zero margin as the body.
    if (!d) d = NewDocument();
    return d.get();
}

void WordDocument::removePart(WordPart p) {
    m_parts[int(p)].reset();
}

void WordDocument::clear() {
    m_body->clear();
    m_body->setDefaultFont(DefaultFont());
    for (auto& d : m_parts)
        d.reset();
    page = WordPageSetup();
}

WordLoadResult WordDocument::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("%1: %2").arg(
                           path, f.exists() ? f.errorString() : QStringLiteral("The file does not exist."))};
    loadBytes(f.readAll());
    return {true, QString()};
}

void WordDocument::loadBytes(const QByteArray& bytes) {
    // Leading whitespace is skipped before the RTF signature is sought; anything else is read as
    // plain text.
    if (bytes.trimmed().startsWith("{\\rtf")) {
        ReadRtf(bytes, *this);
        return;
    }
    QByteArray data = bytes;
    // A UTF-8 byte-order mark is dropped so it does not become the first character.
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // Any invalid UTF-8 makes the whole file be read again byte by byte as Windows-1252, one
    // character per byte.
    if (utf8.hasError()) {
        text.clear();
        text.reserve(data.size());
        for (const char c : std::as_const(data))
            text += Cp1252ToChar(static_cast<unsigned char>(c));
    }
    // clear() also resets the parts and the page set-up, which setPlainText alone would not do.
    clear();
    setPlainText(text);
}

void WordDocument::setPlainText(const QString& text) {
    static const QRegularExpression kBreaks(QStringLiteral("\r\n|\r"));
    QString t = text;
    t.replace(kBreaks, QStringLiteral("\n"));
    // Without this, a text ending in a line end would get an empty last paragraph. Only one is
    // dropped, so "a\n\n" keeps one empty paragraph.
    if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
    // Undo is off during the load, so the load cannot be undone, and the document is left
    // unmodified.
    m_body->setUndoRedoEnabled(false);
    m_body->clear();
    QTextCursor c(m_body.get());
    QTextCharFormat f;
    f.setFontFamilies({DefaultFont().family()});
    f.setFontPointSize(12);
    // The first block already exists, so its character format is set here before insertText adds
    // the rest.
    c.setBlockCharFormat(f);
    insertText(c, t, f);
    m_body->setUndoRedoEnabled(true);
    m_body->setModified(false);
}

QByteArray WordDocument::toRtf() const {
    return WriteRtf(*this);
}

WriteResult WordDocument::save(const QString& path) const {
    return WriteFileAtomic(path, toRtf());
}

QString WordDocument::plainText() const {
    QString raw = m_body->toRawText();
    // characterCount includes the final paragraph separator that Qt always keeps; cutting to count
    // − 1 drops it, so indexes match select() and replace().
    const int count = m_body->characterCount() - 1;
    if (raw.size() > count) raw.truncate(count);
    for (QChar& ch : raw) {
        const char16_t u = ch.unicode();
        // U+2029 is Qt's paragraph separator, and U+FDD0 / U+FDD1 are its frame start and end
        // markers; all three read "\n". U+2028 stays.
        if (u == 0x2029 || u == 0xFDD0 || u == 0xFDD1) ch = QLatin1Char('\n');
    }
    return raw;
}

int WordDocument::find(const QString& text, int from) const {
    if (text.isEmpty()) return -1;
    // Searching plainText() makes a hit a document position that select() accepts; a negative from
    // counts as 0.
    return int(plainText().indexOf(text, std::max(0, from), Qt::CaseInsensitive));
}

QTextCursor WordDocument::select(int first, int last) const {
    QTextCursor c(m_body.get());
    // end is the last position before the final separator. Both ends are clamped to 0..end, and
    // last may lie before first.
    const int end = m_body->characterCount() - 1;
    c.setPosition(std::clamp(first, 0, end));
    c.setPosition(std::clamp(last, 0, end), QTextCursor::KeepAnchor);
    return c;
}

void WordDocument::replace(int first, int last, const QString& text) {
    const int end = m_body->characterCount() - 1;
    first = std::clamp(first, 0, end);
    // last is clamped to at least first, so a reversed range becomes an insertion at first.
    last = std::clamp(last, first, end);
    QTextCursor c(m_body.get());
    // The cursor after the range's first character carries that character's format.
    c.setPosition(std::min(first + 1, end));
    QTextCharFormat f = c.charFormat();
    // At the very end no character follows first, so the format at the document's start is used.
    if (first == end) f = QTextCursor(m_body.get()).charFormat();
    if (f.isImageFormat()) f = QTextCharFormat();
    c = select(first, last);
    insertText(c, text, f);
}

void WordDocument::insertText(QTextCursor& cursor, const QString& text) {
    insertText(cursor, text, cursor.charFormat());
}

void WordDocument::insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    QTextCharFormat f = format;
    // A picture's format would make the new text a picture, so a plain format takes its place.
    if (f.isImageFormat()) f = QTextCharFormat();
    if (cursor.hasSelection()) cursor.removeSelectedText();
    QString t = text;
    // Character 21 and a lone "\r" become U+2028, a line break in the paragraph. "\r\n" becomes
    // "\n" first, so it still starts a paragraph. For example, "a\r\nb\rc" gives "a", then "b", a
    // line break and "c".
    t.replace(QChar(21), QChar(0x2028));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QChar(0x2028));
    const QStringList paragraphs = t.split(QLatin1Char('\n'));
    for (int i = 0; i < paragraphs.size(); ++i) {
        // Each "\n" starts a block with the cursor's paragraph format; an empty piece gives an
        // empty paragraph.
        if (i > 0) cursor.insertBlock(cursor.blockFormat(), f);
        if (!paragraphs.at(i).isEmpty()) cursor.insertText(paragraphs.at(i), f);
    }
}

int WordDocument::pageCount() const {
    // A full print copy of the body is built on every call, so this costs a whole layout.
    return MakeLayout(*this).body->pageCount();
}

void WordDocument::print(QPagedPaintDevice* device) const {
    Layout l = MakeLayout(*this);
    QPageLayout pl = page.pageLayout();
    // Minimum margins go to zero first so that zero margins are accepted; the set-up's margins are
    // applied by where the content rectangle is placed.
    pl.setMinimumMargins(QMarginsF());
    pl.setMargins(QMarginsF());
    device->setPageLayout(pl);
    QPainter painter(device);
    if (!painter.isActive()) return;
    // Layout pixels are 1/96 inch; a 1200-dpi device, for example, draws at 12.5 times.
    const double scale = device->logicalDpiX() / 96.0;
    // An empty document still prints one page.
    const int pages = std::max(1, l.body->pageCount());
    const double pageHeight = l.body->pageSize().height();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device->newPage();
        painter.save();
        painter.scale(scale, scale);
        // Body.
        painter.save();
        // The body is one long layout, so shifting it up by i page heights and clipping to that
        // slice shows page i. With 864-pixel pages, i = 2 draws body y 1728 to 2592.
        painter.translate(l.content.left(), l.content.top() - i * pageHeight);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * pageHeight, l.content.width(), pageHeight);
        painter.setClipRect(ctx.clip);
        l.body->documentLayout()->draw(&painter, ctx);
        painter.restore();
        // Header and footer: the first page's own when the document has one.
        const auto drawPart = [&](WordPart normal, WordPart firstPage, bool top) {
            // The first-page part is used only on page 1 and only when it exists. Otherwise the
            // normal part is used, and with neither nothing is drawn.
            const QTextDocument* src = (i == 0 && part(firstPage)) ? part(firstPage) : part(normal);
            if (!src) return;
            std::unique_ptr<QTextDocument> d = PrintCopy(src, true);
            FillFields(d.get(), i + 1, pages);
            d->setTextWidth(l.content.width());
            const double h = d->size().height();
            // Headers hang headerY below the top edge; footers end footerY above the bottom edge,
            // so a taller footer grows upward. With the defaults, both distances are 48 pixels.
            const double y =
                top ? page.headerY / kTwipsPerPixel : l.paper.height() - page.footerY / kTwipsPerPixel - h;
            painter.save();
            painter.translate(l.content.left(), y);
            QAbstractTextDocumentLayout::PaintContext pc;
            pc.clip = QRectF(0, 0, l.content.width(), h);
            d->documentLayout()->draw(&painter, pc);
            painter.restore();
        };
        drawPart(WordPart::Header, WordPart::FirstHeader, true);
        drawPart(WordPart::Footer, WordPart::FirstFooter, false);
        painter.restore();
    }
}

WriteResult WordDocument::exportPdf(const QString& pdfPath, const QString& creator) const {
    // print() sets the writer's page layout itself, so the callback only draws.
    return WritePdf(pdfPath, creator, [this](QPdfWriter& writer) {
        print(&writer);
        return QString();
    });
}

} // namespace platform
