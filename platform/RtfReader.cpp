// RTF into a WordDocument: fonts, colours, character and paragraph formats, tab stops, lists,
// tables with merged cells, page breaks, headers and footers, PNG and JPEG pictures, hyperlink,
// bookmark and page fields. Unknown destinations are skipped; nothing read can make it loop,
// and the group depth is bounded so that a file of nothing but "{" costs no memory.
#include "platform/WordDocument.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// Groups deeper than this are not pushed onto m_stack; openGroup only counts them in m_overflow
// and their closes count back down, so their text keeps the formats of the deepest kept group.
constexpr int kMaxDepth = 512;
// RTF measures in twips, 1440 to the inch; at 96 pixels per inch that is 15 twips per pixel, so
// \li720 becomes a 48-pixel margin.
constexpr double kTwipsPerPixel = 15.0; // layout units are pixels at 96 dots per inch

// Where the characters of the current group go: Text into the document, the table and instruction
// kinds into their own buffers or tables, Skip nowhere.
enum class Dest {
    Text,
    Skip,
    FontTable,
    ColorTable,
    Picture,
    FieldInst,
    BookmarkStart,
    ListTable,
    ListOverrideTable,
};

// Character formats in force; font and colour fields are indexes into the font and colour tables,
// and fg or bg 0 leaves the colour unset because charFormat uses only indexes above 0.
struct CharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, doubleUnderline = false, strike = false;
    bool caps = false, smallCaps = false, hidden = false;
    int vertical = 0; // 1 super, -1 sub
    int fg = 0, bg = 0;
    int spacing = 0; // twips
};

// Paragraph formats in force, measurements in twips; applyParagraph reads them when the paragraph
// ends, so the values set last before \par win.
struct ParaState {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justify
    int left = 0, right = 0, first = 0, before = 0, after = 0;
    int lineSpacing = 0; // \sl
    bool lineMult = false;
    bool keep = false, keepNext = false, widow = false, pageBefore = false, inTable = false;
    int shading = 0;
    int list = 0, level = 0;
    QList<QTextOption::Tab> tabs;
};

// Everything a group can change: openGroup pushes a copy and closeGroup restores it, so a format
// set inside {...} ends with the group.
struct GroupState {
    Dest dest = Dest::Text;
    int part = -1; // -1 body, else WordPart
    int uc = 1;
    CharState ch;
    ParaState para;
    QString href;  // result of a HYPERLINK field
    QString field; // PAGE / NUMPAGES field result
};

// One cell of a row definition; right is the \cellx edge in twips from the row's left, and the
// flags come from \clmgf, \clmrg, \clvmgf and \clvmrg.
struct CellDef {
    int right = 0;
    bool mergeFirst = false, merged = false, vFirst = false, vMerged = false;
    bool border = false;
    int shading = 0;
    int valign = 0; // 0 top, 1 centre, 2 bottom
};

struct RowDef {
    QList<CellDef> cells;
    // Collects cell words until \cellx closes the cell and appends it to cells.
    CellDef pending;
    // Cell padding in twips until \trgaph sets another; 108 gives 7.2 pixels.
    int gap = 108;
    int align = 0;
    bool header = false, keep = false, border = false;
};

// Where text goes: the body or a header/footer, each with its own paragraph and table state.
struct Target {
    QTextDocument* doc = nullptr;
    QTextCursor cursor;
    bool pendingBreak = false; // a \par has ended a paragraph; the next one is not made yet
    bool pageBreakNext = false;
    bool breakBefore = false; // the paragraph being made starts a page
    bool closed = false;      // its group has ended: the last paragraph has its formats
    QTextTable* table = nullptr;
    int row = 0, col = 0;
    bool rowEnded = false;
    bool inCell = false; // the cursor is in cell (row, col)
    RowDef rowDef;
    QList<std::array<int, 4>> merges; // row, col, rows, cols
    QList<int> vStart;                // per column: row where a vertical merge began, -1 none
};

struct ListDef {
    QTextListFormat::Style style = QTextListFormat::ListDecimal;
};

// Maps a \levelnfc number to a list style; every number not listed, 0 among them, gives decimal
// numbering.
QTextListFormat::Style StyleOfNfc(int nfc) {
    switch (nfc) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

// ASCII letters only, so a control word ends at the first digit, blank or other byte.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

class RtfReader {
public:
    RtfReader(const QByteArray& in, WordDocument& doc) : m_in(in), m_doc(doc) {}

    void run() {
        m_targets[0].doc = m_doc.body();
        m_targets[0].cursor = QTextCursor(m_doc.body());
        // Undo is off while the document is built and turned back on at the end with the modified
        // flag cleared, so the read leaves no undo steps and an unmodified document.
        m_doc.body()->setUndoRedoEnabled(false);
        while (m_pos < m_in.size()) {
            const char c = m_in.at(m_pos++);
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlWord();
                break;
            case '\r':
            case '\n':
                break;
            default:
                // Inside \pict plain characters are the picture's hex digits; endPicture decodes
                // them.
                if (m_state.dest == Dest::Picture) {
                    m_hex.append(c);
                } else {
                    // Raw bytes go through Cp1252ToChar directly; only \' escapes use the \ansicpg
                    // decoder.
                    put(Cp1252ToChar(static_cast<unsigned char>(c)));
                }
                break;
            }
        }
        // A truncated file: close what is still open so its content is kept.
        while (!m_stack.isEmpty())
            closeGroup();
        flush();
        // Slot 0 is the body and slots 1 to 4 the header and footer parts; a target whose group
        // never closed gets its open table ended and its last paragraph formatted here.
        for (int i = 0; i < 5; ++i) {
            Target& t = m_targets[i];
            if (!t.doc) continue;
            if (t.table) endTable(t);
            if (!t.pendingBreak && !t.closed) applyParagraph(t);
            t.doc->setUndoRedoEnabled(true);
            t.doc->setModified(false);
        }
        // \deff names the font used when a run has no \f; the body's default font takes its family
        // too.
        if (m_defaultFont >= 0 && m_fonts.contains(m_defaultFont)) {
            QFont f = m_doc.body()->defaultFont();
            f.setFamilies({m_fonts.value(m_defaultFont)});
            m_doc.body()->setDefaultFont(f);
        }
    }

private:
    // ---- groups ----
    void openGroup() {
        // Buffered text is written before the group can change any format, so it keeps the formats
        // in force while it was read.
        flush();
        if (m_overflow > 0 || m_stack.size() >= kMaxDepth) {
            ++m_overflow;
            return;
        }
        m_stack.push_back(m_state);
        m_fallback = 0;
    }

    void closeGroup() {
        flush();
        // A close that matches an open beyond kMaxDepth only counts down.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // An unmatched } at the top level is ignored.
        if (m_stack.isEmpty()) return;
        const int parentPart = m_stack.last().part;
        // A header or footer ends when the group that set its part closes; the outermost group
        // closing, with one saved state left, ends the body.
        const bool endsPart = m_state.part >= 0 && parentPart != m_state.part;
        if (endsPart || m_stack.size() == 1) {
            // The end of a header, a footer or the document: its last paragraph takes the
            // formats in force before they are dropped with the group.
            Target& t = target(m_state.part);
            if (t.doc) {
                if (t.table) endTable(t);
                if (!t.pendingBreak) applyParagraph(t);
                t.pendingBreak = true;
                t.closed = true;
            }
        }
        // The ending group's state is kept because endPicture needs its part after m_state has
        // been restored.
        const GroupState ending = m_state;
        m_state = m_stack.takeLast();
        m_fallback = 0;
        // Each test fires only when the destination itself ends, not when a group nested inside it
        // closes, so a picture's hex survives an inner {\*\blipuid ...} group.
        if (ending.dest == Dest::Picture && m_state.dest != Dest::Picture) endPicture(ending);
        if (ending.dest == Dest::FieldInst && m_state.dest != Dest::FieldInst) endFieldInst();
        if (ending.dest == Dest::BookmarkStart && m_state.dest != Dest::BookmarkStart) {
            // The name waits in m_bookmark until flush attaches it to the next run of text.
            m_bookmark = m_destText.trimmed();
            m_destText.clear();
        }
    }

    // ---- text ----
    void put(QChar ch) {
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        switch (m_state.dest) {
        case Dest::Text:
            m_text += ch;
            break;
        case Dest::FontTable:
        case Dest::FieldInst:
        case Dest::BookmarkStart:
            m_destText += ch;
            break;
        case Dest::ColorTable:
            // Each ; ends one colour entry, and an entry without \red, \green or \blue is an
            // invalid colour: in {\colortbl;\red255\green0\blue0;} index 0 is invalid and index 1
            // is red.
            if (ch == QLatin1Char(';')) {
                m_colors.append(m_haveColor ? QColor(m_r, m_g, m_b) : QColor());
                m_r = m_g = m_b = 0;
                m_haveColor = false;
            }
            break;
        default:
            break;
        }
        // A ; completes a font name; m_destText still holds the ;, which chop removes, so {\f2
        // Mono;} stores "Mono" under index 2.
        if (m_state.dest == Dest::FontTable && ch == QLatin1Char(';')) {
            QString name = m_destText;
            name.chop(1);
            m_fonts.insert(m_fontIndex, name.trimmed());
            m_destText.clear();
        }
    }

    // Part -1, the body, is slot 0 and part n is slot n+1.
    Target& target(int part) { return m_targets[part + 1]; }
    // Header and footer documents are made on first use through ensurePart, with undo off like the
    // body.
    Target& current() {
        Target& t = target(m_state.part);
        if (!t.doc) {
            t.doc = m_doc.ensurePart(WordPart(m_state.part));
            t.doc->setUndoRedoEnabled(false);
            t.cursor = QTextCursor(t.doc);
        }
        return t;
    }

    QTextCharFormat charFormat() const {
        const CharState& s = m_state.ch;
        QTextCharFormat f;
        // With no \f in force the default font is looked up; with neither, the family is left
        // unset.
        const auto font = m_fonts.constFind(s.font >= 0 ? s.font : m_defaultFont);
        if (font != m_fonts.constEnd() && !font->isEmpty()) f.setFontFamilies({*font});
        // \fs21 gives 10.5 points; a size of 0 or less gives 12.
        f.setFontPointSize(s.halfPoints > 0 ? s.halfPoints / 2.0 : 12.0);
        if (s.bold) f.setFontWeight(QFont::Bold);
        if (s.italic) f.setFontItalic(true);
        if (s.underline || s.doubleUnderline) f.setFontUnderline(true);
        if (s.doubleUnderline) f.setProperty(kWordDoubleUnderline, true);
        if (s.strike) f.setFontStrikeOut(true);
        if (s.caps) f.setFontCapitalization(QFont::AllUppercase);
        if (s.smallCaps) f.setFontCapitalization(QFont::SmallCaps);
        if (s.hidden) f.setProperty(kWordHidden, true);
        if (s.vertical > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (s.vertical < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (s.fg > 0 && s.fg < m_colors.size() && m_colors.at(s.fg).isValid())
            f.setForeground(m_colors.at(s.fg));
        if (s.bg > 0 && s.bg < m_colors.size() && m_colors.at(s.bg).isValid())
            f.setBackground(m_colors.at(s.bg));
        if (s.spacing != 0) {
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            // Spacing is kept in twips, so dividing by 20 gives points: \expndtw40 spreads letters
            // by 2 points.
            f.setFontLetterSpacing(s.spacing / 20.0);
        }
        if (!m_state.href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(m_state.href);
        }
        // Runs inside a PAGE or NUMPAGES field result carry the field code as a property.
        if (!m_state.field.isEmpty()) f.setProperty(kWordField, m_state.field);
        return f;
    }

    // Readies t.cursor for new text. The order matters: a finished table is closed or a new one
    // begun, the table moves to a new row or cell, and only then is a pending paragraph break
    // turned into a block, so no empty paragraph appears before a table or at the start of a cell.
    void ensureParagraph(Target& t) {
        const bool inTable = m_state.para.inTable;
        // A table ends only once its last row has ended and text without \intbl arrives; such text
        // in the middle of a row still goes into the cell.
        if (t.table && t.rowEnded && !inTable) endTable(t);
        if (inTable && !t.table) {
            // The table follows the paragraph a \par ended; no empty paragraph between.
            t.pendingBreak = false;
            startTable(t);
        }
        if (t.table) {
            if (t.rowEnded) {
                t.table->appendRows(1);
                ++t.row;
                t.col = 0;
                t.rowEnded = false;
                t.inCell = false;
                styleRowCells(t);
            }
            if (!t.inCell) {
                // Content with more cells than the row definition widens the table one column, and
                // one vStart entry, at a time.
                while (t.col >= t.table->columns()) {
                    t.table->appendColumns(1);
                    t.vStart.append(-1);
                }
                t.cursor = t.table->cellAt(t.row, t.col).firstCursorPosition();
                t.inCell = true;
                t.pendingBreak = false;
            }
        }
        // Paragraph breaks are made lazily: \par only sets pendingBreak, so a final \par adds no
        // empty paragraph at the end.
        if (t.pendingBreak) {
            t.cursor.insertBlock();
            t.pendingBreak = false;
        }
        // A \page waits here until the next paragraph exists; applyParagraph then gives that
        // paragraph a break before it.
        if (t.pageBreakNext) {
            t.breakBefore = true;
            t.pageBreakNext = false;
        }
    }

    void flush() {
        if (m_text.isEmpty()) return;
        QString text;
        text.swap(m_text);
        Target& t = current();
        ensureParagraph(t);
        QTextCharFormat f = charFormat();
        // A pending bookmark becomes the anchor name of this run only, then is cleared.
        if (!m_bookmark.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorNames({m_bookmark});
            m_bookmark.clear();
        }
        t.cursor.insertText(text, f);
    }

    // Formats the cursor's block from the paragraph state in force now. With \slmult, \sl is a
    // share of 240 twips, so \sl360\slmult1 gives 150%; without it a positive \sl is a minimum
    // height of twips divided by 20, \sl480 giving 24.
    void applyParagraph(Target& t) {
        const ParaState& p = m_state.para;
        QTextBlockFormat b;
        static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                               Qt::AlignJustify};
        b.setAlignment(kAlign[p.align]);
        b.setLeftMargin(p.left / kTwipsPerPixel);
        b.setRightMargin(p.right / kTwipsPerPixel);
        b.setTextIndent(p.first / kTwipsPerPixel);
        b.setTopMargin(p.before / kTwipsPerPixel);
        b.setBottomMargin(p.after / kTwipsPerPixel);
        if (p.lineSpacing != 0 && p.lineMult)
            b.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            b.setLineHeight(p.lineSpacing / 20.0, QTextBlockFormat::MinimumHeight);
        if (p.keep) b.setNonBreakableLines(true);
        if (p.keepNext) b.setProperty(kWordKeepNext, true);
        if (p.widow) b.setProperty(kWordWidowControl, true);
        if (p.pageBefore || t.breakBefore) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // The break from \page is used up by this paragraph.
        t.breakBefore = false;
        if (p.shading > 0 && p.shading < m_colors.size() && m_colors.at(p.shading).isValid())
            b.setBackground(m_colors.at(p.shading));
        if (!p.tabs.isEmpty()) b.setTabPositions(p.tabs);
        t.cursor.setBlockFormat(b);
        // The block's own character format keeps an empty paragraph at the size of its text.
        t.cursor.setBlockCharFormat(charFormat());
        // One list per document, \ls number and level: the first paragraph with a key creates it,
        // later ones join it, so numbering runs on across paragraphs in between; paragraphs in
        // tables are not made list items.
        if (p.list > 0 && !t.table) {
            const auto key = std::make_pair(p.list, p.level);
            QTextList*& list = m_lists[t.doc][key];
            if (list) {
                list->add(t.cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(m_listStyles.value(p.list, QTextListFormat::ListDecimal));
                // Level 0 gets indent 1, so deeper levels sit further in.
                lf.setIndent(p.level + 1);
                list = t.cursor.createList(lf);
            }
        }
    }

    // ensureParagraph runs even without text, so \par\par yields two paragraphs, the second one
    // empty.
    void endParagraph() {
        flush();
        Target& t = current();
        ensureParagraph(t);
        applyParagraph(t);
        t.pendingBreak = true;
    }

    // ---- tables ----
    void startTable(Target& t) {
        // Columns come from the \cellx count of the row definition, at least one.
        const int cols = std::max<int>(1, int(t.rowDef.cells.size()));
        QTextTableFormat tf;
        tf.setCellPadding(t.rowDef.gap / kTwipsPerPixel);
        tf.setCellSpacing(0);
        tf.setBorder(t.rowDef.border ? 1 : 0);
        tf.setBorderCollapse(true);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        tf.setAlignment(kAlign[std::clamp(t.rowDef.align, 0, 2)]);
        if (t.rowDef.header) tf.setHeaderRowCount(1);
        if (t.rowDef.keep) tf.setProperty(kWordKeepRow, true);
        QList<QTextLength> widths;
        int left = 0;
        // Widths are the gaps between successive \cellx edges: \cellx2000\cellx5000 gives 2000/15
        // ≈ 133 and 3000/15 = 200 pixels; an edge not beyond the previous one gets one twip.
        for (const CellDef& c : t.rowDef.cells) {
            widths.append(
                QTextLength(QTextLength::FixedLength, std::max(1, c.right - left) / kTwipsPerPixel));
            left = c.right;
        }
        if (!widths.isEmpty()) tf.setColumnWidthConstraints(widths);
        // The table starts with one row; ensureParagraph appends the others as rows end.
        t.table = t.cursor.insertTable(1, cols, tf);
        t.row = 0;
        t.col = 0;
        t.rowEnded = false;
        t.merges.clear();
        t.vStart = QList<int>(cols, -1);
        t.inCell = false;
        styleRowCells(t);
    }

    // Applies the row definition's shading, vertical alignment and borders to the cells of row
    // t.row; definition cells beyond the table's columns are skipped.
    void styleRowCells(Target& t) {
        for (int c = 0; c < t.rowDef.cells.size() && c < t.table->columns(); ++c) {
            const CellDef& d = t.rowDef.cells.at(c);
            QTextTableCell cell = t.table->cellAt(t.row, c);
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            if (d.shading > 0 && d.shading < m_colors.size() && m_colors.at(d.shading).isValid())
                cf.setBackground(m_colors.at(d.shading));
            if (d.valign == 1) cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            if (d.valign == 2) cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
            if (d.border) cf.setBorder(1);
            cell.setFormat(cf);
        }
    }

    void endCell() {
        flush();
        Target& t = current();
        if (!t.table && !m_state.para.inTable) {
            // \cell outside a table: read it as a paragraph end.
            endParagraph();
            return;
        }
        ensureParagraph(t);
        applyParagraph(t);
        // The next text moves into the next cell through ensureParagraph; pendingBreak is cleared
        // so the cell's paragraph gets no block after it.
        ++t.col;
        t.inCell = false;
        t.pendingBreak = false;
    }

    void endRow() {
        flush();
        Target& t = current();
        if (!t.table) return;
        if (t.rowEnded) return;
        // Cells the row's definition names but the content left out stay empty.
        const QList<CellDef>& cells = t.rowDef.cells;
        // Horizontal spans: \clmgf opens one at its column and each following \clmrg widens it, so
        // cells with \clmgf, \clmrg, \clmrg in row 0 give the record {0, 0, 1, 3}.
        int firstOfSpan = -1;
        for (int c = 0; c < cells.size() && c < t.table->columns(); ++c) {
            const CellDef& d = cells.at(c);
            if (d.mergeFirst) firstOfSpan = c;
            if (d.merged && firstOfSpan >= 0) {
                const int span = c - firstOfSpan + 1;
                // The span's record, made at its first \clmrg, is widened in place rather than
                // added again.
                if (!t.merges.isEmpty() && t.merges.last()[0] == t.row && t.merges.last()[1] == firstOfSpan)
                    t.merges.last()[3] = span;
                else
                    t.merges.append({t.row, firstOfSpan, 1, span});
            } else if (!d.mergeFirst) {
                firstOfSpan = -1;
            }
            // Vertical spans: \clvmgf remembers its row in vStart and each later \clvmrg stretches
            // the record, so \clvmgf in row 0 column 1 with \clvmrg in rows 1 and 2 ends as {0, 1,
            // 3, 1}; any other cell ends the run.
            if (c < t.vStart.size()) {
                if (d.vFirst)
                    t.vStart[c] = t.row;
                else if (d.vMerged && t.vStart[c] >= 0) {
                    bool found = false;
                    for (auto& m : t.merges) {
                        // Only a one-column record starting at that cell is stretched, so a
                        // horizontal span there is left alone.
                        if (m[0] == t.vStart[c] && m[1] == c && m[3] == 1) {
                            m[2] = t.row - t.vStart[c] + 1;
                            found = true;
                        }
                    }
                    if (!found) t.merges.append({t.vStart[c], c, t.row - t.vStart[c] + 1, 1});
                } else {
                    t.vStart[c] = -1;
                }
            }
        }
        // The next paragraph in the table then starts a new row.
        t.rowEnded = true;
        t.inCell = false;
        t.pendingBreak = false;
    }

    void endTable(Target& t) {
        QTextTable* table = t.table;
        t.table = nullptr;
        // Merges wait until the table is complete because rows are added as content arrives; a
        // record running past the table's rows or columns, or covering one cell, is skipped.
        for (const auto& m : t.merges) {
            if (m[0] + m[2] <= table->rows() && m[1] + m[3] <= table->columns() && (m[2] > 1 || m[3] > 1))
                table->mergeCells(m[0], m[1], m[2], m[3]);
        }
        t.merges.clear();
        t.cursor = QTextCursor(t.doc);
        // The position just past the table is the block that follows it, where text continues.
        t.cursor.setPosition(table->lastPosition() + 1);
        t.pendingBreak = false;
        t.rowEnded = false;
        t.inCell = false;
    }

    void startRowDef() {
        Target& t = current();
        // A new row definition while the previous row is still open ends that row.
        t.rowDef = RowDef();
    }

    // ---- pictures, fields ----
    void endPicture(const GroupState& ending) {
        // Bytes from \bin take precedence over the hex text.
        QByteArray bytes = m_binary.isEmpty() ? QByteArray::fromHex(m_hex) : m_binary;
        m_hex.clear();
        m_binary.clear();
        // Only pictures marked \pngblip or \jpegblip are kept, and only when QImage can decode
        // them.
        if (!m_pictKnown || bytes.isEmpty()) return;
        QImage image;
        if (!image.loadFromData(bytes)) return;
        // Each picture gets its own resource name from a counter that runs for the whole read.
        const QString name = QStringLiteral("rzimg://%1").arg(++m_imageCount);
        // The part of the group that held the picture, which m_state no longer carries.
        Target& t = target(ending.part);
        if (!t.doc) return;
        t.doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat f;
        f.setName(name);
        // Goal sizes are twips scaled by percent: \picwgoal1440\picscalex50 gives 1440 × 50 / 100
        // / 15 = 48 pixels; without a goal the image's own pixel size is used.
        const double w = m_picwGoal > 0 ? m_picwGoal * m_scaleX / 100.0 / kTwipsPerPixel : image.width();
        const double h = m_pichGoal > 0 ? m_pichGoal * m_scaleY / 100.0 / kTwipsPerPixel : image.height();
        f.setWidth(w);
        f.setHeight(h);
        ensureParagraph(t);
        t.cursor.insertImage(f);
    }

    void endFieldInst() {
        const QString inst = m_destText.trimmed();
        m_destText.clear();
        m_fieldHref.clear();
        m_fieldCode.clear();
        // The link target is the quoted text after HYPERLINK, or its first word when unquoted; an
        // opening quotation mark without a closing one takes the rest. HYPERLINK "target" \o tip
        // gives target.
        if (inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
            QString rest = inst.mid(9).trimmed();
            if (rest.startsWith(QLatin1Char('"'))) {
                const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                rest = rest.mid(1, end > 0 ? end - 1 : -1);
            } else {
                rest = rest.section(QLatin1Char(' '), 0, 0);
            }
            m_fieldHref = rest;
        } else if (inst.startsWith(QLatin1String("NUMPAGES"), Qt::CaseInsensitive)) {
            m_fieldCode = QStringLiteral("NUMPAGES");
        } else if (inst.startsWith(QLatin1String("PAGE"), Qt::CaseInsensitive) &&
                   !inst.startsWith(QLatin1String("PAGEREF"), Qt::CaseInsensitive)) {
            m_fieldCode = QStringLiteral("PAGE");
        }
    }

    // ---- control words ----
    void controlWord() {
        // A word is at most 32 letters and its parameter at most 11 characters counting a leading
        // minus; a minus without a digit is given back, so \b-x is \b without parameter, while
        // \li-360 gives -360. One blank after the word belongs to it.
        if (m_pos >= m_in.size()) return;
        const char c = m_in.at(m_pos);
        if (!IsLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && IsLetter(m_in.at(m_pos)) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        int param = 0;
        const qsizetype paramStart = m_pos;
        if (m_pos < m_in.size() && m_in.at(m_pos) == '-') ++m_pos;
        while (m_pos < m_in.size() && IsDigit(m_in.at(m_pos)) && m_pos - paramStart < 11)
            ++m_pos;
        if (m_pos > paramStart && IsDigit(m_in.at(m_pos - 1))) {
            hasParam = true;
            param = int(std::strtol(m_in.mid(paramStart, m_pos - paramStart).constData(), nullptr, 10));
        } else {
            m_pos = paramStart;
        }
        if (m_pos < m_in.size() && m_in.at(m_pos) == ' ') ++m_pos;
        // \* applies to the very next control word only.
        const bool star = m_star;
        m_star = false;
        handleWord(word, hasParam, param, star);
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            put(QLatin1Char(c));
            break;
        case '~':
            put(QChar(0x00A0));
            break;
        case '_':
            put(QChar(0x2011));
            break;
        case '-':
            put(QChar(0x00AD));
            break;
        case '*':
            m_star = true;
            break;
        // \'hh decodes two hex digits; when they are not hex, or the input ends first, nothing is
        // consumed and the characters are read on as ordinary text.
        case '\'': {
            bool ok = false;
            const int code = m_in.mid(m_pos, 2).toInt(&ok, 16);
            if (ok && m_pos + 2 <= m_in.size()) {
                m_pos += 2;
                put(decodeByte(static_cast<unsigned char>(code)));
            }
            break;
        }
        case '\r':
        case '\n':
            // A backslash before a line break ends a paragraph in text, as \par does.
            if (m_state.dest == Dest::Text) endParagraph();
            break;
        case '\t':
            put(QLatin1Char('\t'));
            break;
        default:
            break;
        }
    }

    // Bytes below 0x80, every byte when no \ansicpg decoder was made, and any byte the decoder
    // returns nothing for go through Cp1252ToChar.
    QChar decodeByte(unsigned char b) {
        if (b < 0x80 || !m_decoder) return Cp1252ToChar(b);
        const char in = char(b);
        const QString s = m_decoder->decode(QByteArrayView(&in, 1));
        return s.isEmpty() ? Cp1252ToChar(b) : s.at(0);
    }

    void setDest(Dest d) {
        flush();
        m_state.dest = d;
    }

    // Destinations: true when the word was one.
    bool destination(const QByteArray& w, bool star) {
        static const QHash<QByteArray, int> kParts{
            {"header", int(WordPart::Header)},
            {"headerr", int(WordPart::Header)},
            {"headerl", -2},
            {"headerf", int(WordPart::FirstHeader)},
            {"footer", int(WordPart::Footer)},
            {"footerr", int(WordPart::Footer)},
            {"footerl", -2},
            {"footerf", int(WordPart::FirstFooter)},
        };
        // Inside a skipped group every word is swallowed here, so nothing under it changes state.
        if (m_state.dest == Dest::Skip) return true;
        const auto part = kParts.constFind(w);
        if (part != kParts.constEnd()) {
            flush();
            // Left-page headers and footers, and a part inside another part, are skipped whole.
            if (*part == -2 || m_state.part >= 0) {
                m_state.dest = Dest::Skip; // left pages and nested parts are not kept
            } else {
                m_state.part = *part;
                // A part starts with default paragraph formats; the slot is emptied so current()
                // fetches the part's document again with a new cursor.
                m_state.para = ParaState();
                Target& t = target(*part);
                t.doc = nullptr;
                current();
            }
            return true;
        }
        if (w == "fonttbl") {
            setDest(Dest::FontTable);
            m_destText.clear();
            return true;
        }
        if (w == "colortbl") {
            setDest(Dest::ColorTable);
            return true;
        }
        if (w == "pict") {
            setDest(Dest::Picture);
            m_hex.clear();
            m_binary.clear();
            m_pictKnown = false;
            m_picwGoal = m_pichGoal = 0;
            m_scaleX = m_scaleY = 100;
            return true;
        }
        // \shppict is read through so its picture is kept; \fldrslt gives its text the link or
        // field code the preceding \fldinst left.
        if (w == "shppict" || w == "fldrslt") {
            flush();
            if (w == "fldrslt") {
                m_state.href = m_fieldHref;
                m_state.field = m_fieldCode;
            }
            return true;
        }
        if (w == "field") {
            flush();
            return true;
        }
        if (w == "fldinst") {
            setDest(Dest::FieldInst);
            m_destText.clear();
            return true;
        }
        if (w == "bkmkstart") {
            setDest(Dest::BookmarkStart);
            m_destText.clear();
            return true;
        }
        if (w == "listtable") {
            setDest(Dest::ListTable);
            return true;
        }
        if (w == "listoverridetable") {
            setDest(Dest::ListOverrideTable);
            return true;
        }
        static const QByteArray kSkipped[] = {
            "stylesheet",   "info",
            "object",       "nonshppict",
            "listtext",     "pntext",
            "pntxta",       "pntxtb",
            "revtbl",       "rsidtbl",
            "generator",    "xmlnstbl",
            "themedata",    "colorschememapping",
            "latentstyles", "datastore",
            "filetbl",      "private",
            "bkmkend",      "userprops",
            "docvar",       "footnote",
            "annotation",   "atnid",
            "atnauthor",    "shp",
            "do",           "background",
            "mmathPr",      "pgdsctbl",
            "ftnsep",       "ftnsepc",
            "aftnsep",      "aftnsepc",
            "blipuid",      "panose",
            "falt",         "fname",
            "pnseclvl",     "leveltext",
            "levelnumbers", "listname",
            "template",     "wgrffmtfilter",
            "mhtmltag",     "htmltag",
        };
        for (const QByteArray& s : kSkipped) {
            if (w == s) {
                // Inside the list table the level texts are skipped, the rest is read.
                setDest(Dest::Skip);
                return true;
            }
        }
        // Any other \* destination is skipped, except inside the list tables, whose starred words
        // are read on.
        if (star && m_state.dest != Dest::ListTable && m_state.dest != Dest::ListOverrideTable) {
            setDest(Dest::Skip);
            return true;
        }
        return false;
    }

    void handleWord(const QByteArray& w, bool hasParam, int param, bool star) {
        if (w == "bin") {
            // \binN takes the next N bytes raw, fewer if the input ends; they are kept only inside
            // a picture.
            const qsizetype n = hasParam && param > 0 ? std::min<qsizetype>(param, m_in.size() - m_pos) : 0;
            if (m_state.dest == Dest::Picture) m_binary = m_in.mid(m_pos, n);
            m_pos += n;
            return;
        }
        if (w == "u") {
            if (!hasParam) return;
            const char16_t unit = char16_t(param < 0 ? param + 65536 : param);
            // Cleared first so that a fallback still pending cannot swallow this character.
            m_fallback = 0;
            put(QChar(unit));
            m_fallback = m_state.uc;
            return;
        }
        if (w == "uc") {
            // Capped at 8 fallback characters; a negative value is ignored.
            if (hasParam && param >= 0) m_state.uc = std::min(param, 8);
            return;
        }
        if (destination(w, star)) return;
        if (m_state.dest == Dest::Skip) return;
        // Any other control word stands in for one fallback character after \uN.
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        const int p = hasParam ? param : 0;
        // A toggle without parameter or with a non-zero one switches on; \b0 switches off.
        const bool on = !hasParam || param != 0;
        switch (m_state.dest) {
        case Dest::FontTable:
            if (w == "f") {
                m_fontIndex = p;
                m_destText.clear();
            }
            return;
        case Dest::ColorTable:
            if (w == "red") {
                m_r = std::clamp(p, 0, 255);
                m_haveColor = true;
            }
            if (w == "green") {
                m_g = std::clamp(p, 0, 255);
                m_haveColor = true;
            }
            if (w == "blue") {
                m_b = std::clamp(p, 0, 255);
                m_haveColor = true;
            }
            return;
        case Dest::Picture:
            if (w == "pngblip" || w == "jpegblip") m_pictKnown = true;
            if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "dibitmap" || w == "wbitmap")
                m_pictKnown = false;
            if (w == "picwgoal") m_picwGoal = p;
            if (w == "pichgoal") m_pichGoal = p;
            if (w == "picscalex" && p > 0) m_scaleX = p;
            if (w == "picscaley" && p > 0) m_scaleY = p;
            return;
        case Dest::ListTable:
            if (w == "listid") m_listId = p;
            if (w == "levelnfc" && m_listLevelsSeen == 0) m_listNfc = p;
            if (w == "listlevel") ++m_listLevelsSeen;
            if (w == "list") {
                m_listLevelsSeen = 0;
                m_listNfc = 0;
            }
            // The number format kept so far is stored under the \listid just read.
            if (w == "listid") m_listNfcById.insert(p, m_listNfc);
            return;
        case Dest::ListOverrideTable:
            if (w == "listid") m_listId = p;
            // \ls takes the style of the list id read before it in the same override.
            if (w == "ls") m_listStyles.insert(p, StyleOfNfc(m_listNfcById.value(m_listId, 0)));
            return;
        case Dest::FieldInst:
        case Dest::BookmarkStart:
        case Dest::Skip:
            return;
        case Dest::Text:
            break;
        }
        textWord(w, hasParam, p, on);
    }

    void textWord(const QByteArray& w, bool hasParam, int p, bool on) {
        CharState& ch = m_state.ch;
        ParaState& para = m_state.para;
        // Words that produce text or structure.
        if (w == "par") {
            endParagraph();
            return;
        }
        if (w == "sect") {
            endParagraph();
            return;
        }
        // \line breaks the line inside the paragraph, as U+2028.
        if (w == "line") {
            put(QChar(0x2028));
            return;
        }
        if (w == "tab") {
            put(QLatin1Char('\t'));
            return;
        }
        // The next paragraph starts a new page.
        if (w == "page") {
            endParagraph();
            current().pageBreakNext = true;
            return;
        }
        // Nested cells and rows are read as cells and rows of the one table.
        if (w == "cell" || w == "nestcell") {
            endCell();
            return;
        }
        if (w == "row" || w == "nestrow") {
            endRow();
            return;
        }
        static const QHash<QByteArray, char16_t> kSymbols{
            {"emdash", 0x2014},    {"endash", 0x2013},    {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003},
            {"enspace", 0x2002},   {"qmspace", 0x2005},
        };
        const auto sym = kSymbols.constFind(w);
        if (sym != kSymbols.constEnd()) {
            put(QChar(*sym));
            return;
        }
        // Writes "1" as a PAGE field under a temporary state, which is restored so nothing after
        // it is marked.
        if (w == "chpgn") {
            flush();
            GroupState saved = m_state;
            m_state.field = QStringLiteral("PAGE");
            put(QLatin1Char('1'));
            flush();
            m_state = saved;
            return;
        }
        // Text so far is written before a format word changes the state; the words above write
        // through put or endParagraph and need no flush here.
        flush();
        // Document and section.
        if (w == "ansicpg" && hasParam) {
            // A code page other than 1252 gets a decoder named windows-N when Qt knows it; an
            // unknown one keeps the previous decoder.
            if (p != 1252) {
                auto d = std::make_unique<QStringDecoder>(QByteArray("windows-") + QByteArray::number(p));
                if (d->isValid()) m_decoder = std::move(d);
            }
            return;
        }
        if (w == "deff") {
            m_defaultFont = p;
            return;
        }
        // Page sizes and margins stay in twips; non-positive paper sizes are ignored and negative
        // margins become 0.
        if (w == "paperw" || w == "pgwsxn") {
            if (p > 0) m_doc.page.paperWidth = p;
            return;
        }
        if (w == "paperh" || w == "pghsxn") {
            if (p > 0) m_doc.page.paperHeight = p;
            return;
        }
        if (w == "margl" || w == "marglsxn") {
            m_doc.page.marginLeft = std::max(0, p);
            return;
        }
        if (w == "margr" || w == "margrsxn") {
            m_doc.page.marginRight = std::max(0, p);
            return;
        }
        if (w == "margt" || w == "margtsxn") {
            m_doc.page.marginTop = std::max(0, p);
            return;
        }
        if (w == "margb" || w == "margbsxn") {
            m_doc.page.marginBottom = std::max(0, p);
            return;
        }
        if (w == "headery") {
            m_doc.page.headerY = std::max(0, p);
            return;
        }
        if (w == "footery") {
            m_doc.page.footerY = std::max(0, p);
            return;
        }
        if (w == "landscape" || w == "lndscpsxn") {
            m_doc.page.landscape = true;
            return;
        }
        // Character.
        if (w == "plain") {
            ch = CharState();
            return;
        }
        if (w == "f") {
            ch.font = p;
            return;
        }
        if (w == "fs") {
            // \fs0 or a negative size restores 24 half points; sizes are capped at 3276 half
            // points, 1638 points.
            ch.halfPoints = p > 0 ? std::min(p, 3276) : 24;
            return;
        }
        if (w == "b") {
            ch.bold = on;
            return;
        }
        if (w == "i") {
            ch.italic = on;
            return;
        }
        // Every single-line underline style is read as plain underline.
        if (w == "ul" || w == "ulw" || w == "uld" || w == "uldash" || w == "ulth" || w == "ulwave") {
            ch.underline = on;
            ch.doubleUnderline = false;
            return;
        }
        if (w == "uldb") {
            ch.doubleUnderline = on;
            ch.underline = on;
            return;
        }
        if (w == "ulnone") {
            ch.underline = ch.doubleUnderline = false;
            return;
        }
        if (w == "strike" || w == "striked") {
            ch.strike = on;
            return;
        }
        if (w == "caps") {
            ch.caps = on;
            return;
        }
        if (w == "scaps") {
            ch.smallCaps = on;
            return;
        }
        if (w == "v") {
            ch.hidden = on;
            return;
        }
        if (w == "super") {
            ch.vertical = 1;
            return;
        }
        if (w == "sub") {
            ch.vertical = -1;
            return;
        }
        if (w == "nosupersub") {
            ch.vertical = 0;
            return;
        }
        if (w == "cf") {
            ch.fg = p;
            return;
        }
        if (w == "cb" || w == "chcbpat" || w == "highlight") {
            ch.bg = p;
            return;
        }
        if (w == "expndtw") {
            ch.spacing = p;
            return;
        }
        if (w == "expnd") {
            // \expnd counts quarter points, five twips each: \expnd4 is 20 twips, 1 point.
            ch.spacing = p * 5;
            return;
        }
        // Paragraph.
        if (w == "pard") {
            para = ParaState();
            return;
        }
        if (w == "ql") {
            para.align = 0;
            return;
        }
        if (w == "qc") {
            para.align = 1;
            return;
        }
        if (w == "qr") {
            para.align = 2;
            return;
        }
        if (w == "qj") {
            para.align = 3;
            return;
        }
        if (w == "li") {
            para.left = p;
            return;
        }
        if (w == "ri") {
            para.right = p;
            return;
        }
        if (w == "fi") {
            para.first = p;
            return;
        }
        if (w == "sb") {
            para.before = p;
            return;
        }
        if (w == "sa") {
            para.after = p;
            return;
        }
        if (w == "sl") {
            para.lineSpacing = p;
            return;
        }
        if (w == "slmult") {
            para.lineMult = p != 0;
            return;
        }
        if (w == "keep") {
            para.keep = on;
            return;
        }
        if (w == "keepn") {
            para.keepNext = on;
            return;
        }
        if (w == "widctlpar") {
            para.widow = true;
            return;
        }
        if (w == "nowidctlpar") {
            para.widow = false;
            return;
        }
        if (w == "pagebb") {
            para.pageBefore = on;
            return;
        }
        if (w == "intbl") {
            para.inTable = true;
            return;
        }
        if (w == "itap") {
            // Any nesting depth above 0 counts as inside the table.
            para.inTable = p > 0;
            return;
        }
        if (w == "cbpat") {
            para.shading = p;
            return;
        }
        if (w == "ls") {
            para.list = p;
            return;
        }
        if (w == "ilvl") {
            para.level = std::clamp(p, 0, 8);
            return;
        }
        // The tab type waits for the next \tx or \tb, which uses it and resets it to left.
        if (w == "tqr") {
            m_tabType = QTextOption::RightTab;
            return;
        }
        if (w == "tqc") {
            m_tabType = QTextOption::CenterTab;
            return;
        }
        if (w == "tqdec") {
            m_tabType = QTextOption::DelimiterTab;
            return;
        }
        if (w == "tx" || w == "tb") {
            // \tqr\tx4320 gives a right tab at 288 pixels; decimal tabs align on a full stop.
            QTextOption::Tab tab(p / kTwipsPerPixel, m_tabType,
                                 m_tabType == QTextOption::DelimiterTab ? QChar('.') : QChar());
            para.tabs.append(tab);
            m_tabType = QTextOption::LeftTab;
            return;
        }
        // Table rows.
        if (w == "trowd") {
            startRowDef();
            return;
        }
        // Row-definition words belong to the current part's target, made if needed.
        Target& t = current();
        RowDef& row = t.rowDef;
        if (w == "trgaph") {
            row.gap = std::max(0, p);
            return;
        }
        if (w == "trqc") {
            row.align = 1;
            return;
        }
        if (w == "trqr") {
            row.align = 2;
            return;
        }
        if (w == "trhdr") {
            row.header = true;
            return;
        }
        if (w == "trkeep") {
            row.keep = true;
            return;
        }
        if (w == "trbrdrt" || w == "trbrdrb" || w == "trbrdrl" || w == "trbrdrr") {
            row.border = true;
            return;
        }
        if (w == "clmgf") {
            row.pending.mergeFirst = true;
            return;
        }
        if (w == "clmrg") {
            row.pending.merged = true;
            return;
        }
        if (w == "clvmgf") {
            row.pending.vFirst = true;
            return;
        }
        if (w == "clvmrg") {
            row.pending.vMerged = true;
            return;
        }
        if (w == "clcbpat") {
            row.pending.shading = p;
            return;
        }
        if (w == "clvertalc") {
            row.pending.valign = 1;
            return;
        }
        if (w == "clvertalb") {
            row.pending.valign = 2;
            return;
        }
        if (w == "clbrdrt" || w == "clbrdrb" || w == "clbrdrl" || w == "clbrdrr") {
            row.pending.border = true;
            // Any cell border also turns on the table's border.
            row.border = true;
            return;
        }
        if (w == "cellx") {
            row.pending.right = p;
            // \cellx ends a cell definition: the collected flags get the right edge and the next
            // cell starts from defaults.
            row.cells.append(row.pending);
            row.pending = CellDef();
            return;
        }
    }

    // Held by reference: the input must outlive the reader, as it does within ReadRtf.
    const QByteArray& m_in;
    WordDocument& m_doc;
    qsizetype m_pos = 0;
    GroupState m_state;
    QList<GroupState> m_stack;
    int m_overflow = 0;
    int m_fallback = 0;
    bool m_star = false;
    QString m_text;
    QString m_destText;
    std::array<Target, 5> m_targets;

    QHash<int, QString> m_fonts;
    int m_fontIndex = 0;
    int m_defaultFont = -1;
    QList<QColor> m_colors;
    int m_r = 0, m_g = 0, m_b = 0;
    bool m_haveColor = false;
    std::unique_ptr<QStringDecoder> m_decoder;
    QTextOption::TabType m_tabType = QTextOption::LeftTab;

    QByteArray m_hex, m_binary;
    bool m_pictKnown = false;
    int m_picwGoal = 0, m_pichGoal = 0, m_scaleX = 100, m_scaleY = 100;
    int m_imageCount = 0;

    QString m_fieldHref, m_fieldCode, m_bookmark;

    int m_listId = 0, m_listNfc = 0, m_listLevelsSeen = 0;
    QHash<int, int> m_listNfcById;
    QHash<int, QTextListFormat::Style> m_listStyles;
    // Keyed by document, so the body and each header or footer number their lists apart.
    QHash<QTextDocument*, QHash<std::pair<int, int>, QTextList*>> m_lists;
};

// The document is cleared first, so it holds only what this RTF describes.
void ReadRtf(const QByteArray& rtf, WordDocument& doc) {
    doc.clear();
    RtfReader(rtf, doc).run();
}

} // namespace platform
