// A WordDocument as RTF 1: font and colour tables, page set-up, headers and footers, paragraphs
// with their formats, lists, tables with merged cells, pictures as PNG, hyperlink, bookmark and
// page fields. Text is always escaped: nothing a user or a merged value types becomes a control.
#include "platform/WordDocument.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace platform {

namespace {

// 1440 twips per inch over 96 pixels per inch; Twips(48) = 720 and Twips(10.4) = lround(156) =
// 156.
constexpr double kTwipsPerPixel = 15.0;

int Twips(double px) {
    return int(std::lround(px * kTwipsPerPixel));
}

// RTF \levelnfc numbers for Qt list styles: all three bullet shapes share 23, and decimal and any
// other style give 0.
int NfcOf(QTextListFormat::Style s) {
    switch (s) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare:
        return 23;
    default:
        return 0;
    }
}

// Writes into m_out while recording fonts, colours and lists as they are first met. run then
// builds the tables from those records, so an index must never change once handed out.
class Writer {
public:
    explicit Writer(const WordDocument& doc) : m_doc(doc) {}

    QByteArray run() {
        // The tables are only known once everything has been written: write the body first.
        const WordPageSetup& pg = m_doc.page;
        QByteArray body;
        body += "\\paperw" + QByteArray::number(pg.paperWidth) + "\\paperh" +
                QByteArray::number(pg.paperHeight) + "\\margl" + QByteArray::number(pg.marginLeft) +
                "\\margr" + QByteArray::number(pg.marginRight) + "\\margt" +
                QByteArray::number(pg.marginTop) + "\\margb" + QByteArray::number(pg.marginBottom) +
                "\\headery" + QByteArray::number(pg.headerY) + "\\footery" + QByteArray::number(pg.footerY);
        if (pg.landscape) body += "\\landscape";
        body += "\\sectd";
        if (pg.landscape) body += "\\lndscpsxn";
        // A distinct first-page header or footer needs \titlepg; without it, page one uses the
        // ordinary ones.
        if (m_doc.part(WordPart::FirstHeader) || m_doc.part(WordPart::FirstFooter)) body += "\\titlepg";
        body += '\n';
        static const struct {
            WordPart part;
            const char* word;
        } kParts[] = {{WordPart::Header, "header"},
                      {WordPart::Footer, "footer"},
                      {WordPart::FirstHeader, "headerf"},
                      {WordPart::FirstFooter, "footerf"}};
        for (const auto& p : kParts) {
            if (QTextDocument* d = m_doc.part(p.part)) {
                // m_out is reused for each part: it is cleared, filled by writeDocument, then
                // wrapped in the part's destination group. The font, colour and list records keep
                // growing across parts.
                m_out.clear();
                writeDocument(d);
                body += QByteArray("{\\") + p.word + ' ' + m_out + "}\n";
            }
        }
        m_out.clear();
        writeDocument(m_doc.body());
        body += m_out;

        QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            head += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escape(m_fonts.at(i)) + ";}";
        // Written only when no run recorded a font, so \deff0 still points at an entry.
        if (m_fonts.isEmpty()) head += "{\\f0\\fnil\\fcharset0 Times New Roman;}";
        // The ';' right after \colortbl is entry 0, the automatic colour, which is why colorIndex
        // adds 1.
        head += "}\n{\\colortbl;";
        for (const QColor& c : m_colors)
            head += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                    "\\blue" + QByteArray::number(c.blue()) + ';';
        head += "}\n";
        if (!m_lists.isEmpty()) {
            head += "{\\*\\listtable";
            for (int i = 0; i < m_lists.size(); ++i) {
                const int nfc = NfcOf(m_lists.at(i));
                head += "{\\list\\listtemplateid" + QByteArray::number(i + 1) + "\\listhybrid";
                // Each list gets all nine levels with the same number format; a paragraph's \ilvl
                // picks one of them.
                for (int level = 0; level < 9; ++level) {
                    head += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" +
                            QByteArray::number(nfc) + "\\leveljc0\\levelfollow0\\levelstartat1";
                    // Bullet levels: a level text of length 1 holding U+2022, with '?' as its
                    // fallback character.
                    if (nfc == 23)
                        head += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
                    else
                        head +=
                            "{\\leveltext\\'02\\'0" + QByteArray::number(level) + ".;}{\\levelnumbers\\'01;}";
                    // Hanging indent of 360 twips, indented 720 more per level: level 0 gets
                    // \li720, level 2 gets \li2160.
                    head += "\\fi-360\\li" + QByteArray::number(720 * (level + 1)) + '}';
                }
                head += "\\listid" + QByteArray::number(i + 1) + '}';
            }
            head += "}\n{\\*\\listoverridetable";
            // Override i+1 names list i+1, and it is what a paragraph's \ls refers to in
            // writeParagraphFormat.
            for (int i = 0; i < m_lists.size(); ++i)
                head += "{\\listoverride\\listid" + QByteArray::number(i + 1) + "\\listoverridecount0\\ls" +
                        QByteArray::number(i + 1) + '}';
            head += "}\n";
        }
        return head + body + "}\n";
    }

private:
    // An empty family falls back to the default face; the font's position in m_fonts becomes its
    // \f number.
    int fontIndex(const QString& family) {
        const QString f = family.isEmpty() ? QStringLiteral("Times New Roman") : family;
        int i = int(m_fonts.indexOf(f));
        if (i < 0) {
            i = int(m_fonts.size());
            m_fonts.append(f);
        }
        return i;
    }
    int colorIndex(const QColor& c) {
        // Converted to RGB first so the same colour held in another spec is not listed twice;
        // QColor equality decides duplicates.
        const QColor rgb = c.toRgb();
        int i = int(m_colors.indexOf(rgb));
        if (i < 0) {
            i = int(m_colors.size());
            m_colors.append(rgb);
        }
        return i + 1; // entry 0 is "auto"
    }

    static void appendNumber(QByteArray& out, const char* word, int n) {
        out += '\\';
        out += word;
        out += QByteArray::number(n);
    }

    // Text as RTF: controls escaped, Windows-1252 as \'hh, the rest as \uN?.
    static QByteArray escape(const QString& text) {
        QByteArray out;
        out.reserve(text.size() + 8);
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            switch (u) {
            case '\\':
                out += "\\\\";
                continue;
            case '{':
                out += "\\{";
                continue;
            case '}':
                out += "\\}";
                continue;
            case '\t':
                out += "\\tab ";
                continue;
            // Line separators, raw CR/LF and 0x15 all become a soft \line inside the paragraph,
            // never a \par.
            case 0x2028:
            case '\n':
            case '\r':
            case 0x0015:
                out += "\\line ";
                continue;
            case 0x00A0:
                out += "\\~";
                continue;
            case 0x2011:
                out += "\\_";
                continue;
            case 0x00AD:
                out += "\\-";
                continue;
            default:
                break;
            }
            // Printable ASCII is written as is; the structural characters were already escaped
            // above.
            if (u >= 0x20 && u < 0x80) {
                out += char(u);
                continue;
            }
            if (u < 0x20) continue; // other control characters have no text
            // Characters with a Windows-1252 byte use \'hh; é (U+00E9) gives \'e9.
            const unsigned char b = CharToCp1252(ch);
            if (b) {
                static const char kHex[] = "0123456789abcdef";
                out += "\\'";
                out += kHex[b >> 4];
                out += kHex[b & 15];
            } else {
                out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
            }
        }
        return out;
    }

    void writeDocument(const QTextDocument* doc) {
        // charProps resolves formats against this default, so it is set before each part is
        // written.
        m_docDefault = doc->defaultFont();
        writeFrame(doc, doc->rootFrame(), false);
    }

    void writeFrame(const QTextDocument* doc, QTextFrame* frame, bool inTable) {
        bool first = true;
        // Paragraphs are separated, not terminated, by \par; the last paragraph of a part ends at
        // its group or the document's closing brace.
        for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child)) {
                    // Closes the preceding paragraph. The table's \row ends its last row, so the
                    // next block needs no \par.
                    if (!first) m_out += "\\par\n";
                    writeTable(doc, table);
                    first = true; // the block after a table is not separated by \par
                    m_afterTable = true;
                } else {
                    // A non-table frame is flattened: its blocks are written in place with the
                    // same in-table flag.
                    writeFrame(doc, child, inTable);
                }
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (!first && !m_afterTable) m_out += "\\par\n";
            m_afterTable = false;
            writeBlock(doc, block, inTable);
            first = false;
        }
    }

    void writeParagraphFormat(const QTextBlock& block, bool inTable) {
        const QTextBlockFormat b = block.blockFormat();
        // \pard\plain resets paragraph and character properties, so nothing carries over from the
        // previous paragraph.
        m_out += "\\pard\\plain";
        if (inTable) m_out += "\\intbl";
        const Qt::Alignment a = b.alignment() & Qt::AlignHorizontal_Mask;
        // Alignment flags are tested in this order; left is the fallback for any other value.
        if (a & Qt::AlignHCenter)
            m_out += "\\qc";
        else if (a & Qt::AlignRight)
            m_out += "\\qr";
        else if (a & Qt::AlignJustify)
            m_out += "\\qj";
        else
            m_out += "\\ql";
        int left = Twips(b.leftMargin());
        int first = Twips(b.textIndent());
        if (QTextList* list = block.textList()) {
            // m_listObjects and m_lists run in parallel: a QTextList's index at its first
            // appearance, plus one, is its list and override number.
            int index = int(m_listObjects.indexOf(list));
            if (index < 0) {
                index = int(m_listObjects.size());
                m_listObjects.append(list);
                m_lists.append(list->format().style());
            }
            // Qt indent 1 is level 0; indents above 9 share level 8, and 0 or less share level 0.
            const int level = std::clamp(list->format().indent() - 1, 0, 8);
            appendNumber(m_out, "ls", index + 1);
            appendNumber(m_out, "ilvl", level);
            // A list paragraph with no margin of its own gets the level's indent: level 1 gives
            // \li1440\fi-360.
            if (left == 0) left = 720 * (level + 1);
            if (first == 0) first = -360;
        }
        if (left) appendNumber(m_out, "li", left);
        if (b.rightMargin()) appendNumber(m_out, "ri", Twips(b.rightMargin()));
        if (first) appendNumber(m_out, "fi", first);
        if (b.topMargin()) appendNumber(m_out, "sb", Twips(b.topMargin()));
        if (b.bottomMargin()) appendNumber(m_out, "sa", Twips(b.bottomMargin()));
        // Proportional spacing is in 240ths of a line: 150 gives \sl360\slmult1; 100 is the
        // default and is left out.
        if (b.lineHeightType() == QTextBlockFormat::ProportionalHeight && b.lineHeight() != 100) {
            appendNumber(m_out, "sl", int(std::lround(b.lineHeight() * 240.0 / 100.0)));
            m_out += "\\slmult1";
        } else if (b.lineHeightType() == QTextBlockFormat::MinimumHeight && b.lineHeight() > 0) {
            // Minimum height is multiplied by 20 with \slmult0, so a value of 18 gives \sl360.
            appendNumber(m_out, "sl", int(std::lround(b.lineHeight() * 20.0)));
            m_out += "\\slmult0";
        }
        if (b.nonBreakableLines()) m_out += "\\keep";
        if (b.boolProperty(kWordKeepNext)) m_out += "\\keepn";
        if (b.boolProperty(kWordWidowControl)) m_out += "\\widctlpar";
        if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) m_out += "\\pagebb";
        if (b.hasProperty(QTextFormat::BackgroundBrush) && b.background().style() != Qt::NoBrush)
            appendNumber(m_out, "cbpat", colorIndex(b.background().color()));
        for (const QTextOption::Tab& tab : b.tabPositions()) {
            // Left tabs get no type word, as left is the RTF default. Each stop is a type word
            // then its \tx position; a right tab at 100 px gives \tqr\tx1500.
            if (tab.type == QTextOption::RightTab)
                m_out += "\\tqr";
            else if (tab.type == QTextOption::CenterTab)
                m_out += "\\tqc";
            else if (tab.type == QTextOption::DelimiterTab)
                m_out += "\\tqdec";
            appendNumber(m_out, "tx", Twips(tab.position));
        }
    }

    QByteArray charProps(const QTextCharFormat& f) {
        QByteArray out;
        // Resolving against the part's default font fills in whatever the format leaves unset.
        const QFont font = f.font().resolve(m_docDefault);
        const QStringList families = f.fontFamilies().toStringList();
        // The first explicit family in the format wins over the resolved font's family.
        appendNumber(out, "f", fontIndex(families.isEmpty() ? font.family() : families.first()));
        const double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : font.pointSizeF();
        // Half-points, at least 2; a size of 0 or less counts as 12 pt. So 10.5 pt gives \fs21,
        // and no point size gives \fs24.
        appendNumber(out, "fs", std::max(2, int(std::lround((pt > 0 ? pt : 12.0) * 2))));
        if (font.bold()) out += "\\b";
        if (font.italic()) out += "\\i";
        // Double underline takes precedence over single.
        if (f.boolProperty(kWordDoubleUnderline))
            out += "\\uldb";
        else if (font.underline())
            out += "\\ul";
        if (font.strikeOut()) out += "\\strike";
        if (font.capitalization() == QFont::AllUppercase) out += "\\caps";
        if (font.capitalization() == QFont::SmallCaps) out += "\\scaps";
        if (f.boolProperty(kWordHidden)) out += "\\v";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) out += "\\super";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) out += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            appendNumber(out, "cf", colorIndex(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
            const int c = colorIndex(f.background().color());
            // Written under both character-shading control words, so readers that know either one
            // show it.
            appendNumber(out, "chcbpat", c);
            appendNumber(out, "cb", c);
        }
        if (f.hasProperty(QTextFormat::FontLetterSpacing) &&
            f.fontLetterSpacingType() == QFont::AbsoluteSpacing && f.fontLetterSpacing() != 0)
            appendNumber(out, "expndtw", int(std::lround(f.fontLetterSpacing() * 20)));
        return out;
    }

    void writeBlock(const QTextDocument* doc, const QTextBlock& block, bool inTable) {
        writeParagraphFormat(block, inTable);
        // An empty paragraph keeps the size of its mark, so blank lines keep their height.
        m_out += charProps(block.charFormat()) + " ";
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                // Each character of an image fragment is one object replacement character, so a
                // fragment of length n writes the image n times.
                for (int i = 0; i < frag.length(); ++i)
                    writeImage(doc, f.toImageFormat());
                continue;
            }
            QByteArray text = escape(frag.text());
            // A run whose characters are all dropped control characters writes nothing.
            if (text.isEmpty()) continue;
            const QByteArray props = charProps(f);
            // Each run is its own group, so its character properties end with it and need no
            // reset.
            QByteArray run = "{" + props + " " + text + "}";
            const QString field = f.stringProperty(kWordField);
            if (!field.isEmpty()) {
                // A stored field instruction becomes the field's instruction, with the formatted
                // run as its shown result.
                run =
                    "{\\field{\\*\\fldinst{" + props + " " + field.toLatin1() + " }}{\\fldrslt" + run + "}}";
            } else if (f.isAnchor() && !f.anchorHref().isEmpty()) {
                // The address is escaped and '"' becomes %22, so it cannot end the quoted
                // HYPERLINK argument.
                run = "{\\field{\\*\\fldinst{" + props + " HYPERLINK \"" +
                      escape(f.anchorHref()).replace('"', "%22") + "\" }}{\\fldrslt" + run + "}}";
            }
            if (f.isAnchor()) {
                // Each anchor name wraps the run again, so several names nest their bookmark start
                // and end around it.
                for (const QString& name : f.anchorNames()) {
                    const QByteArray n = escape(name);
                    run = "{\\*\\bkmkstart " + n + "}" + run + "{\\*\\bkmkend " + n + "}";
                }
            }
            m_out += run;
        }
    }

    void writeImage(const QTextDocument* doc, const QTextImageFormat& f) {
        // Looked up by name among the document's resources. QImage, QPixmap and encoded bytes are
        // accepted; anything else leaves the image null and nothing is written.
        const QVariant res = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image;
        if (res.typeId() == QMetaType::QImage)
            image = res.value<QImage>();
        else if (res.typeId() == QMetaType::QPixmap)
            image = res.value<QPixmap>().toImage();
        else if (res.typeId() == QMetaType::QByteArray)
            image.loadFromData(res.toByteArray());
        if (image.isNull()) return;
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        image.save(&buf, "PNG");
        const double w = f.width() > 0 ? f.width() : image.width();
        const double h = f.height() > 0 ? f.height() : image.height();
        m_out += "{\\pict\\pngblip";
        // \picw and \pich give the stored pixel size. The goal sizes give the display size, from
        // the format when it sets one; 200 px wide shows as \picwgoal3000.
        appendNumber(m_out, "picw", image.width());
        appendNumber(m_out, "pich", image.height());
        appendNumber(m_out, "picwgoal", Twips(w));
        appendNumber(m_out, "pichgoal", Twips(h));
        m_out += '\n';
        const QByteArray hex = png.toHex();
        // 128 hex digits (64 bytes) per line; readers ignore the line breaks inside picture data.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            m_out += hex.mid(i, 128);
            m_out += '\n';
        }
        m_out += '}';
    }

    void writeTable(const QTextDocument* doc, QTextTable* table) {
        const QTextTableFormat tf = table->format();
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        const bool border = tf.border() > 0;
        QList<int> rights;
        int right = 0;
        // Cell right edges are cumulative. Only fixed widths are used; any other column gets 9000
        // twips divided by the column count, so three such columns end at 3000, 6000 and 9000.
        for (int c = 0; c < table->columns(); ++c) {
            double w = 0;
            if (c < widths.size() && widths.at(c).type() == QTextLength::FixedLength)
                w = widths.at(c).rawValue();
            right += w > 0 ? Twips(w) : 9000 / std::max(1, table->columns());
            rights.append(right);
        }
        for (int r = 0; r < table->rows(); ++r) {
            // The full row definition is repeated for every row, with border, alignment and header
            // flags taken from the table format.
            m_out += "\\trowd";
            appendNumber(m_out, "trgaph", Twips(tf.cellPadding()));
            m_out += "\\trleft0";
            const Qt::Alignment a = tf.alignment() & Qt::AlignHorizontal_Mask;
            if (a & Qt::AlignHCenter)
                m_out += "\\trqc";
            else if (a & Qt::AlignRight)
                m_out += "\\trqr";
            if (r < tf.headerRowCount()) m_out += "\\trhdr";
            if (tf.boolProperty(kWordKeepRow)) m_out += "\\trkeep";
            if (border)
                m_out += "\\trbrdrt\\brdrs\\brdrw10\\trbrdrl\\brdrs\\brdrw10\\trbrdrb\\brdrs\\brdrw10\\trbrdr"
                         "r\\brdrs\\brdrw10";
            for (int c = 0; c < table->columns(); ++c) {
                // cellAt returns the spanning cell for covered positions. A 2x2 span at (0,0)
                // writes \clvmgf\clmgf, \clvmgf\clmrg, \clvmrg\clmgf and \clvmrg\clmrg in reading
                // order.
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r)
                    m_out += "\\clvmrg";
                else if (cell.rowSpan() > 1)
                    m_out += "\\clvmgf";
                if (cell.column() != c)
                    m_out += "\\clmrg";
                else if (cell.columnSpan() > 1)
                    m_out += "\\clmgf";
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle) m_out += "\\clvertalc";
                if (cf.verticalAlignment() == QTextCharFormat::AlignBottom) m_out += "\\clvertalb";
                // A border on the table, a positive top border or a set top-border property each
                // draw all four sides of the cell.
                if (border || cf.topBorder() > 0 || cf.hasProperty(QTextFormat::TableCellTopBorder))
                    m_out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\cl"
                             "brdrr\\brdrs\\brdrw10";
                if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
                    appendNumber(m_out, "clcbpat", colorIndex(cf.background().color()));
                // Every position writes its own \cellx, covered ones included, so each row keeps
                // the table's column count.
                appendNumber(m_out, "cellx", rights.at(c));
            }
            m_out += '\n';
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // Covered positions still need an empty \cell to keep the cells in step with the
                // \cellx list.
                if (cell.row() != r || cell.column() != c) {
                    m_out += "\\pard\\plain\\intbl\\cell\n";
                    continue;
                }
                bool first = true;
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentFrame()) continue; // tables in cells are not kept
                    if (!first) m_out += "\\par\n";
                    writeBlock(doc, it.currentBlock(), true);
                    first = false;
                }
                // A cell with no blocks still gets an in-table paragraph for \cell to close.
                if (first) m_out += "\\pard\\plain\\intbl";
                m_out += "\\cell\n";
            }
            m_out += "\\row\n";
        }
    }

    const WordDocument& m_doc;
    QByteArray m_out;
    QStringList m_fonts;
    QList<QColor> m_colors;
    QList<QTextList*> m_listObjects;
    QList<QTextListFormat::Style> m_lists;
    QFont m_docDefault;
    // Set after a table and cleared by the next block, even across nested frames, so that block is
    // not preceded by \par.
    bool m_afterTable = false;
};

} // namespace

QByteArray WriteRtf(const WordDocument& doc) {
    return Writer(doc).run();
}

} // namespace platform
