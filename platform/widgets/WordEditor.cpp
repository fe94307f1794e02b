/*
 * A rich-text editing control: a QTextEdit over the body document held by m_doc, optional header
 * and footer panes, a ruler, a tool bar and a status line. Every action, from a tool bar button or
 * from command(), runs through a CommandRegistry keyed by the numeric ids filled in by
 * registerCommands, many with an availability test. The header and footer panes show part
 * documents that m_doc owns, so any step that replaces or removes parts must call detachParts
 * first and attachParts afterwards. applyView turns page setup, zoom and view flags into layout
 * settings, and updateStatus keeps the ruler and status line in step with the body cursor.
 */
#include "platform/widgets/WordEditor.h"

#include "platform/Prompts.h"
#include "platform/widgets/Printers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

// Half an inch, 48 layout pixels; the ruler ticks and the indent commands step by this amount.
constexpr double kHalfInch = 48.0; // layout pixels are 1/96 inch

// Shows the tab stops and indents of the paragraph at the cursor over an inch scale.
} // namespace

// Draws only the values pushed in through setState; it reads nothing from the document itself.
class WordRuler : public QWidget {
public:
    explicit WordRuler(QWidget* parent) : QWidget(parent) { setFixedHeight(22); }
    // widthPx, the indents and the tab positions are unzoomed layout pixels; zoom scales them only
    // when drawn.
    void setState(double widthPx, double left, double first, QList<QTextOption::Tab> tabs, double zoom) {
        m_width = widthPx;
        m_left = left;
        m_first = first;
        m_tabs = std::move(tabs);
        m_zoom = zoom;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const double x0 = 4;
        p.fillRect(QRectF(x0, 4, m_width * m_zoom, height() - 8), palette().base());
        p.setPen(palette().text().color());
        QFont f = font();
        f.setPointSize(7);
        p.setFont(f);
        // Each step i is one eighth of an inch (12 px): every eighth step is labelled with its
        // inch number and every fourth gets a longer tick. For a width of 576 the loop runs i = 0
        // to 48 and labels 1 to 6.
        for (int i = 0; i * kHalfInch / 4 <= m_width; ++i) {
            const double x = x0 + i * kHalfInch / 4 * m_zoom;
            if (i % 8 == 0) {
                if (i > 0) p.drawText(QPointF(x - 3, height() - 7), QString::number(i / 8));
            } else {
                p.drawLine(QPointF(x, height() - (i % 4 == 0 ? 10 : 7)), QPointF(x, height() - 5));
            }
        }
        p.setBrush(palette().text());
        const auto marker = [&](double px, bool up) {
            const double x = x0 + px * m_zoom;
            QPolygonF tri;
            if (up)
                tri << QPointF(x - 4, height() - 1) << QPointF(x + 4, height() - 1)
                    << QPointF(x, height() - 5);
            else
                tri << QPointF(x - 4, 1) << QPointF(x + 4, 1) << QPointF(x, 5);
            p.drawPolygon(tri);
        };
        // The first-line indent is measured from the left indent and drawn pointing down from the
        // top edge; the left indent points up from the bottom edge.
        marker(m_left + m_first, false);
        marker(m_left, true);
        for (const QTextOption::Tab& t : m_tabs) {
            const double x = x0 + t.position * m_zoom;
            p.drawLine(QPointF(x, 6), QPointF(x, 12));
            // The short foot of a tab mark points left for a right tab and right for every other
            // kind.
            p.drawLine(QPointF(x, 12), QPointF(x + (t.type == QTextOption::RightTab ? -4 : 4), 12));
        }
    }

private:
    // Values drawn until the first setState call.
    double m_width = 624, m_left = 0, m_first = 0, m_zoom = 1;
    QList<QTextOption::Tab> m_tabs;
};

// Stacks the tool bar, ruler, header pane, body, footer pane and status line, with the body taking
// all spare height; everything but the body starts hidden. The two spare documents are what the
// header and footer panes hold while detached.
WordEditor::WordEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new QToolBar(this);
    m_ruler = new WordRuler(this);
    m_headerBox = new QWidget(this);
    auto* hl = new QVBoxLayout(m_headerBox);
    hl->setContentsMargins(2, 2, 2, 2);
    m_headerLabel = new QLabel(QStringLiteral("Header"), m_headerBox);
    m_header = new QTextEdit(m_headerBox);
    m_header->setFixedHeight(60);
    hl->addWidget(m_headerLabel);
    hl->addWidget(m_header);
    m_body = new QTextEdit(this);
    m_body->setDocument(m_doc.body());
    m_body->setAcceptRichText(true);
    m_footerBox = new QWidget(this);
    auto* fl = new QVBoxLayout(m_footerBox);
    fl->setContentsMargins(2, 2, 2, 2);
    m_footerLabel = new QLabel(QStringLiteral("Footer"), m_footerBox);
    m_footer = new QTextEdit(m_footerBox);
    m_footer->setFixedHeight(60);
    fl->addWidget(m_footerLabel);
    fl->addWidget(m_footer);
    m_spareHeader = new QTextDocument(this);
    m_spareFooter = new QTextDocument(this);
    m_status = new QLabel(this);
    m_status->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_ruler);
    layout->addWidget(m_headerBox);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_footerBox);
    layout->addWidget(m_status);
    m_headerBox->hide();
    m_footerBox->hide();
    m_ruler->hide();
    m_toolBar->hide();
    m_status->hide();

    registerCommands();
    const struct {
        const char* text;
        int id;
    } kTools[] = {{"B", 648},     {"I", 650},       {"U", 649},       {"Left", 656}, {"Center", 657},
                  {"Right", 658}, {"Bullets", 729}, {"Numbers", 748}, {"Table", 694}};
    for (const auto& t : kTools) {
        QAction* a = m_toolBar->addAction(QString::fromLatin1(t.text));
        const int id = t.id;
        // id is copied into each lambda so every button keeps its own command; going through
        // command() refreshes the status after each press.
        connect(a, &QAction::triggered, this, [this, id] { command(id); });
    }
    connect(m_body, &QTextEdit::cursorPositionChanged, this, &WordEditor::updateStatus);
    // Only the body's modification flag is relayed; changes in header or footer parts show only
    // through isModified.
    connect(m_doc.body(), &QTextDocument::modificationChanged, this, &WordEditor::modificationChanged);
    applyView();
    attachParts();
}

WordEditor::~WordEditor() {
    // The panes show documents this control owns: let go of them before they go.
    detachParts();
    // The body gets a throwaway document parented to its own widget, so it no longer refers to
    // m_doc's body while that is destroyed.
    m_body->setDocument(new QTextDocument(m_body));
}

WordLoadResult WordEditor::load(const QString& path) {
    // Loading replaces the header and footer documents: the panes let go of the old ones first.
    detachParts();
    const WordLoadResult r = m_doc.load(path);
    // On failure the panes go back to whatever parts m_doc now holds, and m_path keeps the
    // previous path.
    if (!r) {
        attachParts();
        return r;
    }
    m_path = path;
    attachParts();
    // The view is reapplied so the new body gets the layout device, wrap width and marks; the
    // modified flag is cleared afterwards so a fresh load counts as unchanged.
    applyView();
    m_doc.body()->setModified(false);
    m_body->moveCursor(QTextCursor::Start);
    updateStatus();
    return r;
}

bool WordEditor::save() {
    // Without a path this acts as Save As: cancelling the dialog returns false and nothing is
    // written.
    if (m_path.isEmpty()) {
        const QString path =
            GetSaveFileName(QStringLiteral("Save As"), QString(), QStringLiteral("Rich Text Format (*.rtf)"));
        return !path.isEmpty() && saveAs(path);
    }
    const WriteResult r = m_doc.save(m_path);
    if (!r) {
        MsgBox(r.message, MsgButtons::OK, MsgIcon::Critical, AppTitle() + QStringLiteral(" - Save"));
        return false;
    }
    // Clears the flag on the body and on every part that exists.
    setModified(false);
    return true;
}

bool WordEditor::saveAs(const QString& path) {
    const WriteResult r = m_doc.save(path);
    if (!r) {
        MsgBox(r.message, MsgButtons::OK, MsgIcon::Critical, AppTitle() + QStringLiteral(" - Save As"));
        return false;
    }
    m_path = path;
    setModified(false);
    return true;
}

bool WordEditor::isModified() const {
    bool any = m_doc.body()->isModified();
    // Parts that do not exist are skipped; a change in any existing part makes the whole document
    // count as modified.
    for (WordPart p : {WordPart::Header, WordPart::Footer, WordPart::FirstHeader, WordPart::FirstFooter})
        if (m_doc.part(p) && m_doc.part(p)->isModified()) any = true;
    return any;
}

void WordEditor::setModified(bool modified) {
    m_doc.body()->setModified(modified);
    for (WordPart p : {WordPart::Header, WordPart::Footer, WordPart::FirstHeader, WordPart::FirstFooter})
        if (m_doc.part(p)) m_doc.part(p)->setModified(modified);
}

bool WordEditor::queryClose() {
    // Yes returns whether saving succeeded, so a failed save keeps the document open; No lets it
    // close unsaved; Cancel returns false.
    if (!isModified()) return true;
    const QString name = m_path.isEmpty() ? QStringLiteral("the document") : QFileInfo(m_path).fileName();
    const int answer = MsgBox(QStringLiteral("Do you want to save the changes to %1?").arg(name),
                              MsgButtons::YesNoCancel, MsgIcon::Question, AppTitle());
    if (answer == vbYes) return save();
    return answer == vbNo;
}

void WordEditor::command(int id) {
    // Runs whatever is registered under id; the ruler and status line are refreshed afterwards
    // whether or not anything ran.
    m_commands.run(id);
    updateStatus();
}

bool WordEditor::commandEnabled(int id) {
    return m_commands.isAvailable(id);
}

bool WordEditor::rulerShown() const {
    return !m_ruler->isHidden();
}
bool WordEditor::headerFooterShown() const {
    return !m_headerBox->isHidden();
}
bool WordEditor::toolBarShown() const {
    return !m_toolBar->isHidden();
}
bool WordEditor::statusBarShown() const {
    return !m_status->isHidden();
}

void WordEditor::setZoomPercent(int percent) {
    // Out-of-range values are clamped, not refused: 10 becomes 25 and 500 becomes 400.
    m_zoom = std::clamp(percent, 25, 400);
    applyView();
}

QTextCursor WordEditor::cursor() const {
    return m_body->textCursor();
}

void WordEditor::mergeFormat(const QTextCharFormat& f) {
    // The target is whichever pane has focus, else the body. Merging into the cursor changes a
    // selection; merging into the current char format makes the next typed characters match as
    // well.
    QTextEdit* edit = m_header->hasFocus() ? m_header : m_footer->hasFocus() ? m_footer : m_body;
    QTextCursor c = edit->textCursor();
    c.mergeCharFormat(f);
    edit->mergeCurrentCharFormat(f);
}

void WordEditor::toggleChar(const std::function<bool(const QTextCharFormat&)>& isOn,
                            const std::function<void(QTextCharFormat&, bool)>& set) {
    QTextCharFormat f;
    set(f, !isOn(m_body->currentCharFormat()));
    mergeFormat(f);
}

void WordEditor::setBlock(const std::function<void(QTextBlockFormat&)>& change) {
    QTextCursor c = cursor();
    // The format of the cursor's paragraph, once changed, is set on the cursor, so every paragraph
    // in a selection receives it.
    QTextBlockFormat b = c.blockFormat();
    change(b);
    c.setBlockFormat(b);
    updateStatus();
}

void WordEditor::toggleList(QTextListFormat::Style style) {
    QTextCursor c = cursor();
    // Applying the style the current list already has takes the selected paragraphs out of the
    // list.
    if (QTextList* list = c.currentList(); list && list->format().style() == style) {
        // Runs from the last item down because removing a block renumbers the items after it; any
        // item touching the selection, inclusive at both ends, is removed and its indent reset to
        // 0.
        for (int i = list->count() - 1; i >= 0; --i) {
            const QTextBlock b = list->item(i);
            if (c.selectionStart() <= b.position() + b.length() && b.position() <= c.selectionEnd()) {
                list->remove(b);
                QTextCursor bc(b);
                QTextBlockFormat bf = bc.blockFormat();
                bf.setIndent(0);
                bc.setBlockFormat(bf);
            }
        }
        return;
    }
    QTextListFormat lf;
    lf.setStyle(style);
    // A different style chosen inside a list keeps that list's level; outside a list the new one
    // starts at level 1.
    lf.setIndent(c.currentList() ? c.currentList()->format().indent() : 1);
    c.createList(lf);
}

bool WordEditor::inTable() const {
    return cursor().currentTable() != nullptr;
}

void WordEditor::printTo(QPrinter& printer) const {
    // Full-page mode puts the printer's origin at the paper corner rather than at the printable
    // area.
    printer.setFullPage(true);
    m_doc.print(&printer);
}

void WordEditor::insertField(const QString& code) {
    // Fields go into the focused header or footer pane, else at the body cursor.
    QTextCursor c = m_header->hasFocus()   ? m_header->textCursor()
                    : m_footer->hasFocus() ? m_footer->textCursor()
                                           : cursor();
    QTextCharFormat f = c.charFormat();
    f.setProperty(kWordField, code);
    // The field shows the text "1" and carries its code as a character property.
    c.insertText(QStringLiteral("1"), f);
}

void WordEditor::detachParts() {
    // Parking the panes on the spare documents means neither points at a part m_doc may replace or
    // delete.
    m_header->setDocument(m_spareHeader);
    m_footer->setDocument(m_spareFooter);
}

void WordEditor::attachParts() {
    const auto show = [this](QTextEdit* edit, QLabel* label, WordPart normal, WordPart first,
                             WordPart& current, const QString& name) {
        // A current part that no longer exists falls back to the plain header or footer, which is
        // created when m_doc lacks it too, so each pane always shows a document.
        if (!m_doc.part(current)) current = normal;
        QTextDocument* d = m_doc.part(current);
        if (!d) d = m_doc.ensurePart(current);
        edit->setDocument(d);
        label->setText(current == first ? QStringLiteral("First Page ") + name : name);
    };
    show(m_header, m_headerLabel, WordPart::Header, WordPart::FirstHeader, m_headerPart,
         QStringLiteral("Header"));
    show(m_footer, m_footerLabel, WordPart::Footer, WordPart::FirstFooter, m_footerPart,
         QStringLiteral("Footer"));
}

void WordEditor::applyView() {
    const WordPageSetup& p = m_doc.page;
    double paper = p.paperWidth;
    // In landscape the longer side becomes the page width when the stored width is the shorter
    // one.
    if (p.landscape && p.paperWidth < p.paperHeight) paper = p.paperHeight;
    // Text width is the paper width less both margins, divided by 15, and never below 96 pixels:
    // paper 12240 wide with margins of 1800 gives (12240 - 3600) / 15 = 576.
    const double width = std::max(96.0, (paper - p.marginLeft - p.marginRight) / 15.0);
    const double z = m_zoom / 100.0;
    // Text is laid out at the zoomed resolution, so fonts of any size scale with it.
    static QImage device100(1, 1, QImage::Format_RGB32);
    static QImage zoomed(1, 1, QImage::Format_RGB32);
    QPaintDevice* device = nullptr;
    if (m_zoom != 100) {
        // 96 dots per inch scaled by zoom and given in dots per metre: 150% gives 144 dpi, about
        // 5669 dots per metre.
        zoomed.setDotsPerMeterX(int(96 / 0.0254 * z));
        zoomed.setDotsPerMeterY(int(96 / 0.0254 * z));
        device = &zoomed;
    }
    // At 100% the layout device is set back to nullptr, the layout's default.
    m_doc.body()->documentLayout()->setPaintDevice(device);
    Q_UNUSED(device100);
    if (m_pageMode) {
        m_body->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // In page mode lines wrap at the zoomed text width, so 576 px at 150% wraps at 864;
        // otherwise they wrap at the widget's width.
        m_body->setLineWrapColumnOrWidth(int(width * z));
    } else {
        m_body->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    m_body->setFrameShape(m_pageBorder ? QFrame::Box : QFrame::StyledPanel);
    QTextOption o = m_doc.body()->defaultTextOption();
    QTextOption::Flags flags = o.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, m_showMarks);
    flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, m_showMarks);
    o.setFlags(flags);
    m_doc.body()->setDefaultTextOption(o);
    // Marking the whole body dirty forces a relayout so the new device and text options take
    // effect.
    m_doc.body()->markContentsDirty(0, m_doc.body()->characterCount());
    // Indents and tabs are zeroed here; updateStatus, called next, fills in those of the cursor's
    // paragraph.
    m_ruler->setState(width, 0, 0, {}, z);
    updateStatus();
}

void WordEditor::updateStatus() {
    const QTextCursor c = cursor();
    const QTextBlockFormat b = c.blockFormat();
    const WordPageSetup& p = m_doc.page;
    double paper = p.paperWidth;
    if (p.landscape && p.paperWidth < p.paperHeight) paper = p.paperHeight;
    // Same width rule as applyView, so the ruler matches the wrap width.
    m_ruler->setState(std::max(96.0, (paper - p.marginLeft - p.marginRight) / 15.0), b.leftMargin(),
                      b.textIndent(), b.tabPositions(), m_zoom / 100.0);
    // Line is the paragraph number and Col the position within that paragraph, both counted from
    // 1.
    m_status->setText(QStringLiteral("Line %1   Col %2   Zoom %3%")
                          .arg(c.blockNumber() + 1)
                          .arg(c.positionInBlock() + 1)
                          .arg(m_zoom));
}

bool WordEditor::findNext(const QString& text, bool backward) {
    // An empty search text is refused and leaves m_search as it was.
    if (text.isEmpty()) return false;
    m_search = text;
    const QString plain = m_doc.plainText();
    const QTextCursor c = cursor();
    int at;
    if (backward) {
        // Searching backward starts one character before the selection, so a match that is already
        // selected is skipped; at the very start nothing is found. Neither direction wraps around.
        at = c.selectionStart() > 0
                 ? int(plain.lastIndexOf(text, c.selectionStart() - 1, Qt::CaseInsensitive))
                 : -1;
    } else {
        // Forward searching starts at the selection end, past any match already selected.
        at = int(plain.indexOf(text, c.selectionEnd(), Qt::CaseInsensitive));
    }
    if (at < 0) return false;
    // Offsets into the plain text become a body selection through m_doc.select, and that selection
    // becomes the cursor.
    m_body->setTextCursor(m_doc.select(at, at + int(text.size())));
    return true;
}

int WordEditor::replaceAll(const QString& text, const QString& with) {
    if (text.isEmpty()) return 0;
    int count = 0;
    QTextCursor edit(m_doc.body());
    // One edit block makes the whole replace-all a single undo step.
    edit.beginEditBlock();
    int from = 0;
    for (int at = m_doc.find(text, from); at >= 0; at = m_doc.find(text, from)) {
        m_doc.replace(at, at + int(text.size()), with);
        // The next search starts after the inserted text, so a replacement containing the search
        // text is not matched again: replacing "a" with "aa" in "aa" makes 2 replacements and
        // gives "aaaa".
        from = at + int(with.size());
        ++count;
    }
    edit.endEditBlock();
    return count;
}

void WordEditor::registerCommands() {
    // Fills the registry: each add takes an id, an action and optionally a test deciding whether
    // the id is available.
    CommandRegistry& r = m_commands;
    const auto always = CommandRegistry::Availability();
    // selection and table are availability tests shared by several commands below.
    const auto selection = [this] { return cursor().hasSelection(); };
    const auto table = [this] { return inTable(); };
    // Registers a command that toggles one character property through toggleChar, with isOn
    // reading it and set writing it.
    const auto charToggle = [this](int id, auto isOn, auto set) {
        m_commands.add(id, [this, isOn, set] { toggleChar(isOn, set); });
    };
    // Callers treat an empty result as a cancelled prompt and stop.
    const auto ask = [](const QString& prompt, const QString& dflt = QString()) {
        return InputBox(prompt, AppTitle(), dflt);
    };

    // Line editing.
    r.add(615, [this] {
        // Adds an empty paragraph after the current one and moves the cursor into it.
        QTextCursor c = cursor();
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertBlock();
        m_body->setTextCursor(c);
    });
    r.add(616, [this] {
        QTextCursor c = cursor();
        c.movePosition(QTextCursor::StartOfBlock);
        c.insertBlock();
        // After inserting at the start of the paragraph the cursor sits in the original text, so
        // it steps back into the new empty paragraph above.
        c.movePosition(QTextCursor::PreviousBlock);
        m_body->setTextCursor(c);
    });
    r.add(617, [this] {
        QTextCursor c = cursor();
        c.movePosition(QTextCursor::StartOfBlock);
        // Selects the paragraph together with its break; the last paragraph has no next block, so
        // only its text is selected and deleted.
        c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        if (!c.hasSelection()) {
            c.movePosition(QTextCursor::StartOfBlock);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        c.removeSelectedText();
    });
    // Splits the paragraph at the body cursor.
    r.add(618, [this] { cursor().insertBlock(); });
    r.add(
        619,
        [this] {
            QTextCursor c = cursor();
            c.movePosition(QTextCursor::EndOfBlock);
            // Deleting at the end of the paragraph removes its break and joins the next paragraph;
            // offered only when a next paragraph exists.
            if (!c.atEnd()) c.deleteChar();
        },
        [this] { return cursor().block().next().isValid(); });
    // Widens the selection to whole paragraphs, from the start of the first to the end of the
    // last, then cuts or copies through the editor so the result lands on the clipboard.
    const auto lineBlock = [this](bool cut) {
        QTextCursor c = cursor();
        const int end = c.selectionEnd();
        c.setPosition(c.selectionStart());
        c.movePosition(QTextCursor::StartOfBlock);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        m_body->setTextCursor(c);
        cut ? m_body->cut() : m_body->copy();
    };
    r.add(623, [lineBlock] { lineBlock(false); });
    r.add(624, [lineBlock] { lineBlock(true); });

    // File.
    r.add(625, [this] { m_body->selectAll(); });
    // Clears only after queryClose agrees, with the panes detached while the parts are replaced;
    // the new document starts unmodified.
    r.add(626, [this] {
        if (!queryClose()) return;
        detachParts();
        m_doc.clear();
        m_path.clear();
        attachParts();
        applyView();
        setModified(false);
    });
    r.add(627, [this] {
        if (!queryClose()) return;
        // The dialog opens in the folder of the current file; a failed load is reported here
        // rather than in load.
        const QString path = GetOpenFileName(QStringLiteral("Open"), QFileInfo(m_path).absolutePath(),
                                             QStringLiteral("Rich Text Format (*.rtf);;All Files (*)"));
        if (path.isEmpty()) return;
        const WordLoadResult res = load(path);
        if (!res)
            MsgBox(res.message, MsgButtons::OK, MsgIcon::Critical, AppTitle() + QStringLiteral(" - Open"));
    });
    r.add(640, [this] { save(); });
    r.add(641, [this] {
        const QString path =
            GetSaveFileName(QStringLiteral("Save As"), m_path, QStringLiteral("Rich Text Format (*.rtf)"));
        if (!path.isEmpty()) saveAs(path);
    });
    r.add(643, [this] {
        // Uses the remembered printer, if any, and the document's page layout, and prints only
        // when the seam's dialog is confirmed.
        QPrinter printer(QPrinter::HighResolution);
        if (!m_printerName.isEmpty()) printer.setPrinterName(m_printerName);
        printer.setPageLayout(m_doc.page.pageLayout());
        if (CurrentPrinters().printDialog(printer, this)) printTo(printer);
    });
    r.add(644, [this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(m_doc.page.pageLayout());
        QPageSetupDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
        // The chosen layout is stored in the page setup and counts as a change to the document.
        m_doc.page.setPageLayout(printer.pageLayout());
        setModified(true);
        applyView();
    });
    // Runs the same command as 644.
    r.add(673, [this] { m_commands.run(644); });
    r.add(645, [this] {
        QPrinter printer(QPrinter::HighResolution);
        if (!m_printerName.isEmpty()) printer.setPrinterName(m_printerName);
        // Only remembers the printer chosen; nothing is printed.
        if (CurrentPrinters().printDialog(printer, this)) m_printerName = printer.printerName();
    });
    r.add(717, [this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(m_doc.page.pageLayout());
        QPrintPreviewDialog preview(&printer, this);
        // The preview obtains its pages through printTo whenever it asks for them.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { printTo(*p); });
        preview.exec();
    });
    r.add(646, [this, ask] {
        const auto line =
            ask(QStringLiteral("Go to line number:"), QString::number(cursor().blockNumber() + 1));
        if (!line) return;
        // Non-numeric input gives 0 and goes to the first paragraph; a number past the end gives
        // an invalid block and the cursor stays put.
        const QTextBlock b = m_doc.body()->findBlockByNumber(std::max(0, line->toInt() - 1));
        if (b.isValid()) m_body->setTextCursor(QTextCursor(b));
    });

    // Edit.
    r.add(
        628, [this] { m_body->cut(); }, selection);
    r.add(
        629, [this] { m_body->copy(); }, selection);
    r.add(
        630, [this] { m_body->paste(); }, [this] { return m_body->canPaste(); });
    r.add(
        631,
        [this] {
            const int answer =
                MsgBox(QStringLiteral("Paste the formatted text? No pastes the text only."),
                       MsgButtons::YesNoCancel, MsgIcon::Question, QStringLiteral("Paste Special"));
            // Yes pastes with formatting, No inserts the clipboard's plain text, and Cancel does
            // nothing.
            if (answer == vbYes) m_body->paste();
            if (answer == vbNo) cursor().insertText(QApplication::clipboard()->text());
        },
        [this] { return m_body->canPaste(); });
    r.add(
        638, [this] { m_body->undo(); }, [this] { return m_doc.body()->isUndoAvailable(); });
    r.add(
        747, [this] { m_body->redo(); }, [this] { return m_doc.body()->isRedoAvailable(); });
    // Forces a full relayout of the body.
    r.add(671, [this] { m_doc.body()->markContentsDirty(0, m_doc.body()->characterCount()); });
    const auto imageAtCursor = [this]() -> std::optional<std::pair<int, QTextImageFormat>> {
        QTextCursor c = cursor();
        // A cursor's char format describes the character before its position, so testing position
        // p finds an image at p - 1; trying both positions catches an image just before or just
        // after the cursor, clamped to the last valid position.
        for (int pos : {c.position(), c.position() + 1}) {
            QTextCursor t(m_doc.body());
            t.setPosition(std::min(pos, m_doc.body()->characterCount() - 1));
            if (t.charFormat().isImageFormat())
                return std::make_pair(pos - 1, t.charFormat().toImageFormat());
        }
        return std::nullopt;
    };
    r.add(
        685,
        [this, imageAtCursor, ask] {
            auto image = imageAtCursor();
            if (!image) return;
            const auto size =
                ask(QStringLiteral("Picture width and height in pixels:"),
                    QStringLiteral("%1 x %2").arg(image->second.width()).arg(image->second.height()));
            if (!size) return;
            // Any run of characters other than digits and dots separates the numbers, so "320 x
            // 200" gives 320 and 200; anything but exactly two numbers is ignored.
            const QStringList parts =
                size->split(QRegularExpression(QStringLiteral("[^0-9.]+")), Qt::SkipEmptyParts);
            if (parts.size() != 2) return;
            QTextImageFormat f = image->second;
            f.setWidth(parts.at(0).toDouble());
            f.setHeight(parts.at(1).toDouble());
            QTextCursor c(m_doc.body());
            // Selects only the image character and replaces its format with the resized one.
            c.setPosition(image->first);
            c.setPosition(image->first + 1, QTextCursor::KeepAnchor);
            c.setCharFormat(f);
        },
        [imageAtCursor] { return imageAtCursor().has_value(); });

    // Header and footer.
    r.add(676, [this] {
        // One toggle drives both panes, keyed on the header pane's visibility.
        const bool show = !headerFooterShown();
        m_headerBox->setVisible(show);
        m_footerBox->setVisible(show);
    });
    r.add(677, [this] {
        m_headerBox->show();
        m_footerBox->show();
    });
    // Adds or removes a first-page part with the panes detached, points the pane at it or back at
    // the plain part, shows both panes and marks the body modified.
    const auto firstPart = [this](WordPart p, bool create) {
        detachParts();
        if (create) {
            m_doc.ensurePart(p);
        } else {
            m_doc.removePart(p);
        }
        if (p == WordPart::FirstHeader) m_headerPart = create ? p : WordPart::Header;
        if (p == WordPart::FirstFooter) m_footerPart = create ? p : WordPart::Footer;
        attachParts();
        m_headerBox->show();
        m_footerBox->show();
        m_doc.body()->setModified(true);
    };
    r.add(
        754, [firstPart] { firstPart(WordPart::FirstHeader, true); },
        [this] { return !m_doc.part(WordPart::FirstHeader); });
    r.add(
        755, [firstPart] { firstPart(WordPart::FirstFooter, true); },
        [this] { return !m_doc.part(WordPart::FirstFooter); });
    r.add(
        756, [firstPart] { firstPart(WordPart::FirstHeader, false); },
        [this] { return m_doc.part(WordPart::FirstHeader) != nullptr; });
    r.add(
        757, [firstPart] { firstPart(WordPart::FirstFooter, false); },
        [this] { return m_doc.part(WordPart::FirstFooter) != nullptr; });

    // View.
    r.add(674, [this] {
        // Page mode wraps at the page's text width; 739 returns to wrapping at the widget's width.
        m_pageMode = true;
        applyView();
    });
    r.add(739, [this] {
        m_pageMode = false;
        applyView();
    });
    // Shows the ruler; no command here hides it again.
    r.add(680, [this] { m_ruler->show(); });
    r.add(681, [this] { m_toolBar->setVisible(m_toolBar->isHidden()); });
    r.add(682, [this] { m_status->setVisible(m_status->isHidden()); });
    r.add(692, [this] {
        m_showMarks = !m_showMarks;
        applyView();
    });
    r.add(710, [this] {
        // XOR flips mouse access to links on and off.
        m_body->setTextInteractionFlags(m_body->textInteractionFlags() ^ Qt::LinksAccessibleByMouse);
    });
    r.add(744, [this] {
        m_pageBorder = true;
        applyView();
    });
    r.add(733, [this, ask] {
        const auto z = ask(QStringLiteral("Zoom (percent, 25 to 400):"), QString::number(m_zoom));
        // A positive entry is clamped to 25 to 400 by setZoomPercent; zero, negatives and
        // non-numbers are ignored.
        if (z && z->toInt() > 0) setZoomPercent(z->toInt());
    });

    // Insert.
    r.add(
        670,
        [this] {
            QTextCursor c = cursor();
            QTextBlockFormat b = c.blockFormat();
            // The new paragraph always starts on a new page; not offered inside a table.
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.insertBlock(b);
            m_body->setTextCursor(c);
        },
        [this] { return !inTable(); });
    const auto insertPicture = [this] {
        const QString path = GetOpenFileName(QStringLiteral("Picture"), QString(),
                                             QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
        if (path.isEmpty()) return;
        QImage image(path);
        if (image.isNull()) {
            MsgBox(QStringLiteral("%1 is not a picture this program can read.").arg(path), MsgButtons::OK,
                   MsgIcon::Exclamation, AppTitle());
            return;
        }
        // The counter is shared by every editor, so each inserted picture gets a new resource name
        // for the rest of the run.
        static int count = 0;
        const QString name = QStringLiteral("rzimg://inserted-%1").arg(++count);
        // The image data is stored in the document under that name, and the inserted image format
        // refers to it at the picture's pixel size.
        m_doc.body()->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(image.width());
        f.setHeight(image.height());
        cursor().insertImage(f);
    };
    r.add(632, insertPicture);
    r.add(738, insertPicture); // kept in the document: a template must not depend on a file elsewhere
    r.add(719, [this] { insertField(QStringLiteral("PAGE")); });
    r.add(752, [this] { insertField(QStringLiteral("NUMPAGES")); });
    r.add(770, [this, ask] {
        const auto format =
            ask(QStringLiteral("Date and time format (for example MMMM d, yyyy or M/d/yyyy h:mm AP):"),
                QStringLiteral("MMMM d, yyyy"));
        if (format && !format->isEmpty())
            cursor().insertText(QLocale::c().toString(QDateTime::currentDateTime(), *format));
    });
    r.add(753, [this, ask] {
        const auto name = ask(QStringLiteral("Bookmark name:"));
        if (!name || name->trimmed().isEmpty()) return;
        QTextCursor c = cursor();
        // With no selection the bookmark is attached to the next character.
        if (!c.hasSelection()) c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorNames({name->trimmed()});
        c.mergeCharFormat(f);
    });
    // Inserts a no-break space; 746 and 759 insert a non-breaking hyphen and a soft hyphen.
    r.add(740, [this] { cursor().insertText(QString(QChar(0x00A0))); });
    r.add(746, [this] { cursor().insertText(QString(QChar(0x2011))); });
    r.add(759, [this] { cursor().insertText(QString(QChar(0x00AD))); });

    // Font.
    r.add(647, [this] {
        // Merges plain values for weight, italic, underline, strike-out, capitals, raised or
        // lowered text and the custom flags, leaving font family, size and colours as they were.
        QTextCharFormat f;
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(false);
        f.setFontUnderline(false);
        f.setFontStrikeOut(false);
        f.setFontCapitalization(QFont::MixedCase);
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        f.setProperty(kWordHidden, false);
        f.setProperty(kWordDoubleUnderline, false);
        mergeFormat(f);
    });
    // Any weight from bold upward counts as bold.
    charToggle(
        648, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; },
        [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    charToggle(
        649,
        [](const QTextCharFormat& f) { return f.fontUnderline() && !f.boolProperty(kWordDoubleUnderline); },
        [](QTextCharFormat& f, bool on) {
            f.setFontUnderline(on);
            f.setProperty(kWordDoubleUnderline, false);
        });
    charToggle(
        688, [](const QTextCharFormat& f) { return f.boolProperty(kWordDoubleUnderline); },
        [](QTextCharFormat& f, bool on) {
            // Double underline sets the plain underline flag as well, and turning it off removes
            // both.
            f.setFontUnderline(on);
            f.setProperty(kWordDoubleUnderline, on);
        });
    charToggle(
        650, [](const QTextCharFormat& f) { return f.fontItalic(); },
        [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    charToggle(
        651, [](const QTextCharFormat& f) { return f.fontStrikeOut(); },
        [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); });
    charToggle(
        652,
        [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; },
        [](QTextCharFormat& f, bool on) {
            f.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
        });
    charToggle(
        653,
        [](const QTextCharFormat& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; },
        [](QTextCharFormat& f, bool on) {
            f.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
        });
    charToggle(
        774, [](const QTextCharFormat& f) { return f.fontCapitalization() == QFont::AllUppercase; },
        [](QTextCharFormat& f, bool on) {
            // All caps and small caps share the capitalization property, so turning one on
            // replaces the other, and turning either off returns to mixed case.
            f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
        });
    charToggle(
        775, [](const QTextCharFormat& f) { return f.fontCapitalization() == QFont::SmallCaps; },
        [](QTextCharFormat& f, bool on) {
            f.setFontCapitalization(on ? QFont::SmallCaps : QFont::MixedCase);
        });
    charToggle(
        687, [](const QTextCharFormat& f) { return f.boolProperty(kWordHidden); },
        [](QTextCharFormat& f, bool on) {
            f.setProperty(kWordHidden, on);
            // Hidden text is shown greyed here and left out when printed.
            if (on)
                f.setForeground(QColor(128, 128, 128));
            else
                f.clearForeground();
        });
    r.add(655, [this] {
        bool ok = false;
        const QFont f =
            QFontDialog::getFont(&ok, m_body->currentCharFormat().font(), this, QStringLiteral("Fonts"));
        if (!ok) return;
        QTextCharFormat fmt;
        // Only the properties the dialog's font specifies are set; family and point size are then
        // set again explicitly.
        fmt.setFont(f, QTextCharFormat::FontPropertiesSpecifiedOnly);
        fmt.setFontFamilies({f.family()});
        fmt.setFontPointSize(f.pointSizeF());
        mergeFormat(fmt);
    });
    r.add(654, [this] {
        const auto c =
            ChooseColour(QStringLiteral("Text Color"), m_body->currentCharFormat().foreground().color());
        if (!c) return;
        QTextCharFormat f;
        f.setForeground(*c);
        mergeFormat(f);
    });
    r.add(711, [this] {
        const auto c = ChooseColour(QStringLiteral("Background Color"), Qt::yellow);
        if (!c) return;
        QTextCharFormat f;
        f.setBackground(*c);
        mergeFormat(f);
    });
    r.add(760, [this, ask] {
        const auto s = ask(QStringLiteral("Spacing between characters in points (negative condenses):"),
                           QStringLiteral("0"));
        if (!s) return;
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // The entry is in points; text that is not a number becomes 0, normal spacing.
        f.setFontLetterSpacing(s->toDouble());
        mergeFormat(f);
    });
    r.add(
        742,
        [this, ask] {
            const auto address =
                ask(QStringLiteral("Hyperlink address:"), cursor().charFormat().anchorHref());
            if (!address) return;
            QTextCharFormat f;
            // An empty address removes the link and its underline; offered only with a selection.
            f.setAnchor(!address->isEmpty());
            f.setAnchorHref(*address);
            f.setFontUnderline(!address->isEmpty());
            mergeFormat(f);
        },
        selection);

    // Paragraph.
    r.add(656, [this] {
        // Resets alignment, both margins, first-line indent and line spacing to single.
        setBlock([](QTextBlockFormat& b) {
            b.setAlignment(Qt::AlignLeft);
            b.setLeftMargin(0);
            b.setRightMargin(0);
            b.setTextIndent(0);
            b.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        });
    });
    const auto align = [this](Qt::Alignment a) {
        setBlock([a](QTextBlockFormat& b) {
            // Choosing the alignment a paragraph already has sets it back to left, so each of
            // these commands toggles.
            b.setAlignment((b.alignment() & Qt::AlignHorizontal_Mask) == a ? Qt::AlignLeft : a);
        });
    };
    r.add(657, [align] { align(Qt::AlignHCenter); });
    r.add(658, [align] { align(Qt::AlignRight); });
    r.add(663, [align] { align(Qt::AlignJustify); });
    // Each step adds half an inch (48 px) to the left margin; 660 does the same for the right
    // margin.
    r.add(659,
          [this] { setBlock([](QTextBlockFormat& b) { b.setLeftMargin(b.leftMargin() + kHalfInch); }); });
    r.add(660,
          [this] { setBlock([](QTextBlockFormat& b) { b.setRightMargin(b.rightMargin() + kHalfInch); }); });
    r.add(662, [this] {
        setBlock([](QTextBlockFormat& b) {
            // Hanging indent: the first line starts half an inch left of the rest, at the old left
            // margin.
            b.setLeftMargin(b.leftMargin() + kHalfInch);
            b.setTextIndent(-kHalfInch);
        });
    });
    r.add(661, [this] {
        setBlock([](QTextBlockFormat& b) {
            const bool dbl =
                b.lineHeightType() == QTextBlockFormat::ProportionalHeight && b.lineHeight() == 200;
            b.setLineHeight(dbl ? 100 : 200, QTextBlockFormat::ProportionalHeight);
        });
    });
    r.add(723,
          [this] { setBlock([](QTextBlockFormat& b) { b.setNonBreakableLines(!b.nonBreakableLines()); }); });
    r.add(724, [this] {
        setBlock([](QTextBlockFormat& b) { b.setProperty(kWordKeepNext, !b.boolProperty(kWordKeepNext)); });
    });
    r.add(743, [this] {
        setBlock([](QTextBlockFormat& b) {
            b.setProperty(kWordWidowControl, !b.boolProperty(kWordWidowControl));
        });
    });
    r.add(773, [this] {
        setBlock([](QTextBlockFormat& b) {
            // Toggles a page break before the paragraph.
            const bool on = b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            b.setPageBreakPolicy(on ? QTextFormat::PageBreak_Auto : QTextFormat::PageBreak_AlwaysBefore);
        });
    });
    const auto shading = [this] {
        const auto c = ChooseColour(QStringLiteral("Paragraph Shading"), QColor(230, 230, 230));
        if (c) setBlock([c](QTextBlockFormat& b) { b.setBackground(*c); });
    };
    r.add(691, shading);
    r.add(749, shading);
    r.add(720, [this, ask] {
        const QTextBlockFormat b = cursor().blockFormat();
        const auto s =
            ask(QStringLiteral("Space before and after the paragraph in points (for example 6, 12):"),
                QStringLiteral("%1, %2").arg(b.topMargin() * 0.75).arg(b.bottomMargin() * 0.75));
        if (!s) return;
        const QStringList parts =
            s->split(QRegularExpression(QStringLiteral("[^0-9.]+")), Qt::SkipEmptyParts);
        if (parts.isEmpty()) return;
        setBlock([&](QTextBlockFormat& f) {
            f.setTopMargin(parts.value(0).toDouble() / 0.75);
            f.setBottomMargin(parts.value(1, parts.value(0)).toDouble() / 0.75);
        });
    });
    r.add(
        729, [this] { toggleList(QTextListFormat::ListDisc); }, [this] { return !inTable(); });
    r.add(
        748, [this] { toggleList(QTextListFormat::ListDecimal); }, [this] { return !inTable(); });
    r.add(
        784, [this] { toggleList(QTextListFormat::ListUpperRoman); }, [this] { return !inTable(); });
    r.add(
        779,
        [this] {
            // Starts a numbered list only when the cursor is not already in one.
            if (!cursor().currentList()) toggleList(QTextListFormat::ListDecimal);
        },
        [this] { return !inTable() && !cursor().currentList(); });
    r.add(
        780,
        [this, ask] {
            QTextList* list = cursor().currentList();
            const auto style =
                ask(QStringLiteral("Numbering: 1, a, A, i, I or * for bullets:"), QStringLiteral("1"));
            if (!list || !style) return;
            static const QHash<QString, QTextListFormat::Style> kStyles{
                {QStringLiteral("1"), QTextListFormat::ListDecimal},
                {QStringLiteral("a"), QTextListFormat::ListLowerAlpha},
                {QStringLiteral("A"), QTextListFormat::ListUpperAlpha},
                {QStringLiteral("i"), QTextListFormat::ListLowerRoman},
                {QStringLiteral("I"), QTextListFormat::ListUpperRoman},
                {QStringLiteral("*"), QTextListFormat::ListDisc}};
            QTextListFormat f = list->format();
            // An unrecognised entry keeps the list's current style.
            f.setStyle(kStyles.value(style->trimmed(), f.style()));
            list->setFormat(f);
        },
        [this] { return cursor().currentList() != nullptr; });
    r.add(
        783,
        [this, ask] {
            QTextList* list = cursor().currentList();
            const auto level = ask(QStringLiteral("List level (1 to 9):"),
                                   QString::number(list ? list->format().indent() : 1));
            if (!list || !level) return;
            QTextListFormat f = list->format();
            // Text that is not a number gives 0, which clamps to level 1.
            f.setIndent(std::clamp(level->toInt(), 1, 9));
            list->setFormat(f);
        },
        [this] { return cursor().currentList() != nullptr; });
    r.add(734, [this, ask] {
        const auto s =
            ask(QStringLiteral("Tab position in inches; add R, C or D for a right, centred or decimal tab:"),
                QStringLiteral("1"));
        if (!s) return;
        const QString t = s->trimmed().toUpper();
        // Only digits and dots count toward the position: "2.5R" gives 2.5 inches, a right tab at
        // 240 px. A decimal tab aligns on '.', and the list is kept sorted by position.
        const double inches = QString(t).remove(QRegularExpression(QStringLiteral("[^0-9.]"))).toDouble();
        if (inches <= 0) return;
        QTextOption::TabType type = QTextOption::LeftTab;
        if (t.endsWith(QLatin1Char('R'))) type = QTextOption::RightTab;
        if (t.endsWith(QLatin1Char('C'))) type = QTextOption::CenterTab;
        if (t.endsWith(QLatin1Char('D'))) type = QTextOption::DelimiterTab;
        setBlock([&](QTextBlockFormat& b) {
            QList<QTextOption::Tab> tabs = b.tabPositions();
            tabs.append(QTextOption::Tab(inches * 96, type,
                                         type == QTextOption::DelimiterTab ? QChar('.') : QChar()));
            std::sort(tabs.begin(), tabs.end(),
                      [](const auto& a, const auto& b) { return a.position < b.position; });
            b.setTabPositions(tabs);
        });
    });
    r.add(
        666,
        [this, ask] {
            const QList<QTextOption::Tab> tabs = cursor().blockFormat().tabPositions();
            const auto s = ask(QStringLiteral("Clear the tab at (inches):"),
                               tabs.isEmpty() ? QString() : QString::number(tabs.first().position / 96.0));
            if (!s) return;
            const double at = s->toDouble() * 96;
            setBlock([at](QTextBlockFormat& b) {
                QList<QTextOption::Tab> t = b.tabPositions();
                // Removes every tab within one pixel of the position entered.
                t.removeIf([at](const QTextOption::Tab& x) { return std::abs(x.position - at) < 1; });
                b.setTabPositions(t);
            });
        },
        [this] { return !cursor().blockFormat().tabPositions().isEmpty(); });
    r.add(
        667, [this] { setBlock([](QTextBlockFormat& b) { b.setTabPositions({}); }); },
        [this] { return !cursor().blockFormat().tabPositions().isEmpty(); });

    // Table.
    r.add(
        694,
        [this, ask] {
            const auto s = ask(QStringLiteral("Rows and columns of the table (for example 3 x 2):"),
                               QStringLiteral("2 x 2"));
            if (!s) return;
            const QStringList parts =
                s->split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
            // "3 x 2" gives 3 rows and 2 columns; missing numbers give 0 and, like counts past the
            // limits, abandon the command.
            const int rows = parts.value(0).toInt(), cols = parts.value(1).toInt();
            if (rows < 1 || cols < 1 || rows > 500 || cols > 63) return;
            QTextTableFormat f;
            f.setBorder(1);
            f.setBorderCollapse(true);
            f.setCellPadding(4);
            f.setCellSpacing(0);
            QTextTable* t = cursor().insertTable(rows, cols, f);
            // Puts the cursor in the first cell of the new table.
            m_body->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
        },
        [this] { return !inTable(); });
    // Only used by commands whose availability requires the cursor to be in a table.
    const auto cellOf = [this] { return cursor().currentTable()->cellAt(cursor()); };
    r.add(
        695, [this, cellOf] { cursor().currentTable()->insertRows(cellOf().row() + 1, 1); }, table);
    r.add(
        704, [this, cellOf] { cursor().currentTable()->insertColumns(cellOf().column() + 1, 1); }, table);
    r.add(
        697, [this] { cursor().currentTable()->mergeCells(cursor()); },
        [this] { return inTable() && cursor().hasComplexSelection(); });
    r.add(
        696,
        [this, cellOf] {
            const QTextTableCell c = cellOf();
            // Splits a merged cell back to one row by one column; offered only for a cell spanning
            // more than one row or column.
            cursor().currentTable()->splitCell(c.row(), c.column(), 1, 1);
        },
        [this, cellOf] { return inTable() && (cellOf().rowSpan() > 1 || cellOf().columnSpan() > 1); });
    r.add(
        698,
        [this, cellOf] {
            const int answer =
                MsgBox(QStringLiteral("Delete the whole row? No deletes the whole column."),
                       MsgButtons::YesNoCancel, MsgIcon::Question, QStringLiteral("Delete Cells"));
            QTextTable* t = cursor().currentTable();
            const QTextTableCell c = cellOf();
            // Yes deletes the row, No the column, and Cancel nothing.
            if (answer == vbYes) t->removeRows(c.row(), 1);
            if (answer == vbNo) t->removeColumns(c.column(), 1);
        },
        table);
    r.add(
        700,
        [this, ask] {
            const auto s = ask(QStringLiteral("Table position: L (left), C (centre) or R (right):"),
                               QStringLiteral("L"));
            if (!s) return;
            QTextTable* t = cursor().currentTable();
            QTextTableFormat f = t->format();
            const QString v = s->trimmed().toUpper();
            // Any entry not starting with C or R leaves the table at the left.
            f.setAlignment(v.startsWith(QLatin1Char('C'))   ? Qt::AlignHCenter
                           : v.startsWith(QLatin1Char('R')) ? Qt::AlignRight
                                                            : Qt::AlignLeft);
            t->setFormat(f);
        },
        table);
    r.add(
        762,
        [this] {
            QTextTable* t = cursor().currentTable();
            QTextTableFormat f = t->format();
            // Toggles between no header row and one.
            f.setHeaderRowCount(f.headerRowCount() > 0 ? 0 : 1);
            t->setFormat(f);
        },
        table);
    r.add(
        764,
        [this] {
            QTextTable* t = cursor().currentTable();
            QTextTableFormat f = t->format();
            f.setProperty(kWordKeepRow, !f.boolProperty(kWordKeepRow));
            t->setFormat(f);
        },
        table);
    r.add(
        701,
        [this] {
            QTextTable* t = cursor().currentTable();
            QTextTableFormat f = t->format();
            // The border toggles between 0 and 1.
            f.setBorder(f.border() > 0 ? 0 : 1);
            t->setFormat(f);
        },
        table);
    const auto cellColour = [this, cellOf] {
        const auto c = ChooseColour(QStringLiteral("Cell Color"), QColor(230, 230, 230));
        if (!c) return;
        QTextTableCell cell = cellOf();
        // The colour goes into the cell's own format.
        QTextCharFormat f = cell.format();
        f.setBackground(*c);
        cell.setFormat(f);
    };
    r.add(702, cellColour, table);
    r.add(765, cellColour, table);
    r.add(
        750,
        [this, ask, cellOf] {
            const auto s =
                ask(QStringLiteral("Vertical alignment in the cell: T (top), C (centre) or B (bottom):"),
                    QStringLiteral("T"));
            if (!s) return;
            QTextTableCell cell = cellOf();
            QTextCharFormat f = cell.format();
            const QString v = s->trimmed().toUpper();
            f.setVerticalAlignment(v.startsWith(QLatin1Char('C'))   ? QTextCharFormat::AlignMiddle
                                   : v.startsWith(QLatin1Char('B')) ? QTextCharFormat::AlignBottom
                                                                    : QTextCharFormat::AlignTop);
            cell.setFormat(f);
        },
        table);
    r.add(
        751,
        [this, cellOf] {
            QTextTable* t = cursor().currentTable();
            const int col = cellOf().column();
            QTextCursor c(m_doc.body());
            // Selects from the start of the column's top cell to the end of its bottom cell.
            c.setPosition(t->cellAt(0, col).firstPosition());
            c.setPosition(t->cellAt(t->rows() - 1, col).lastPosition(), QTextCursor::KeepAnchor);
            m_body->setTextCursor(c);
        },
        table);

    // Tools.
    r.add(633, [this, ask] {
        const auto text = ask(QStringLiteral("Find what:"), m_search);
        // Cancel or an empty entry stops; findNext records the text for the next and previous
        // searches.
        if (!text || text->isEmpty()) return;
        if (!findNext(*text))
            MsgBox(QStringLiteral("\"%1\" was not found.").arg(*text), MsgButtons::OK, MsgIcon::Information,
                   QStringLiteral("Search"));
    });
    r.add(634, [this] {
        if (m_search.isEmpty()) {
            // With no earlier search, searching again falls back to asking for the text.
            m_commands.run(633);
        } else if (!findNext(m_search)) {
            MsgBox(QStringLiteral("\"%1\" was not found.").arg(m_search), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Search"));
        }
    });
    r.add(635, [this] {
        if (m_search.isEmpty()) {
            m_commands.run(633);
        } else if (!findNext(m_search, true)) {
            MsgBox(QStringLiteral("\"%1\" was not found.").arg(m_search), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Search"));
        }
    });
    r.add(636, [this, ask] {
        const auto text = ask(QStringLiteral("Find what:"), m_search);
        if (!text || text->isEmpty()) return;
        const auto with = ask(QStringLiteral("Replace with:"));
        if (!with) return;
        // The text is remembered as the search text before replacing, and the number of
        // replacements is reported.
        m_search = *text;
        const int n = replaceAll(*text, *with);
        MsgBox(QStringLiteral("%1 replacement(s) made.").arg(n), MsgButtons::OK, MsgIcon::Information,
               QStringLiteral("Replace"));
    });
    r.add(637, [] {
        MsgBox(
            QStringLiteral("F3 saves, Shift+F3 saves under another name, F4 prints, F5 finds, F6 replaces,\n"
                           "Ctrl+B, Ctrl+I and Ctrl+U set bold, italic and underline, Ctrl+Z undoes."),
            MsgButtons::OK, MsgIcon::Information, QStringLiteral("Help"));
    });
    Q_UNUSED(always);
}

} // namespace platform
