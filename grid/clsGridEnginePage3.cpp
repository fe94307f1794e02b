// The GFE comparison page: which of its rows are shown, the comparison elements it needs and the
// keyboard links across the rows it hides.
#include "clsGridEngine.h"

#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modGridGlobals.h"
#include "modOther.h"

namespace {

// Eighteen bucket names that RefreshPage3 splits on ';'. Their order sets the row order of the
// title-fee details: bucket i sits at the block's first row plus i, so reordering them moves every
// link. The first and last entries have their outer links overwritten afterwards.
const char* kPage3Buckets =
    "LenderPremium;attorney-fee;settlement-fee;abstract-fee;titleexam-fee;docprep-fee;"
    "notary-fee;courier-fee;dischargetracking-fee;mcl-fee;rundown-fee;wire-fee;user1-fee;"
    "user2-fee;user3-fee;user4-fee;user5-fee;user6-fee";
// Column of the GFE entries of the 1302 to 1321 detail rows.
constexpr int kDetailLinkCol = 11;

// True for "true" in any letter case, or for a trimmed text that NumericValue reads as a non-zero
// number. Empty or non-numeric text gives false, so " 1 " is true and "0" is false.
bool Flag(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    const auto n = NumericValue(t);
    return n && *n != 0;
}

// The number at the start of the text once "$" and "," are removed; 0 when there is none.
double LeadingAmount(QString t) {
    t.remove(QLatin1Char('$'));
    t.remove(QLatin1Char(','));
    return ToNumber(t);
}

// Element name of a statement line, e.g. Line(1210) gives "line1210".
QString Line(int n) {
    return QStringLiteral("line") + QString::number(n);
}

} // namespace

// Sets the keyboard targets of the cell named key: previous, up, next and down, each a row and
// column pair. A pair is written only when its row is 0 or more, so -1 keeps the cell's current
// target for that direction. With no model or no such cell nothing happens, and values are
// narrowed to int16_t.
void clsGridEngine::SetLinks(const QString& key, int pr, int pc, int ur, int uc, int nr, int nc, int dr,
                             int dc) {
    clsCell* c = m_model ? m_model->Cell(key) : nullptr;
    if (!c) return;
    if (pr >= 0) {
        c->PrevRow = int16_t(pr);
        c->PrevCol = int16_t(pc);
    }
    if (ur >= 0) {
        c->UpRow = int16_t(ur);
        c->UpCol = int16_t(uc);
    }
    if (nr >= 0) {
        c->NextRow = int16_t(nr);
        c->NextCol = int16_t(nc);
    }
    if (dr >= 0) {
        c->DownRow = int16_t(dr);
        c->DownCol = int16_t(dc);
    }
}

// Lays out the comparison page from the document. All rows up to 203 are hidden and rows 204 to
// 387 are reset to the default height. Each section then hides the rows its data leaves out and
// rewires the keyboard links past them. It also writes to the document (creating missing
// comparison elements, rewriting detail amounts and totals, saving) and sets the showDetails
// globals. It needs both m_doc and m_model; without either it returns before touching any row.
void clsGridEngine::RefreshPage3() {
    if (!m_doc || !m_model) return;
    clsDiravoXML& doc = *m_doc;
    // Reads create what is missing: comparison elements under O, statement lines in their
    // section (a read with create alone would append them to the root).
    auto read = [&](const QString& el, const char* attr) {
        return ReadCreating(el, QString::fromLatin1(attr));
    };
    // Passes false so an absent element is not added; used only for the Total of Addendum checks
    // on descriptions.
    auto readNoCreate = [&](const QString& el, const char* attr) {
        return doc.GetNodeValue(el, QString::fromLatin1(attr), false);
    };
    auto ensureUnderO = [&](const QString& el) { EnsureElement(el); };
    // Height 0 hides a row; show restores the default height over an inclusive range.
    auto hide = [&](int r) { m_flex.SetRowHeight(r, 0); };
    auto show = [&](int a, int b) {
        for (int r = a; r <= b; ++r)
            m_flex.SetRowHeight(r, m_defaultRowHeight);
    };
    auto hideRange = [&](int a, int b) {
        for (int r = a; r <= b; ++r)
            hide(r);
    };
    // Sum of the buyer-amount and poc-amount of line n, e.g. "$1,000.00" and "$250.00" give 1250.
    auto lineTotal = [&](int n) {
        return LeadingAmount(read(Line(n), "buyer-amount")) + LeadingAmount(read(Line(n), "poc-amount"));
    };

    // Starting from the same layout on every refresh means later steps only need to hide rows. A
    // row hidden by an earlier refresh reappears here when its data now qualifies.
    hideRange(0, 203);
    show(204, 387);

    // Recording details.
    gvarShowDetails1201 = Flag(read(QStringLiteral("GFE1201"), "showDetails"));
    // Collapsed: the whole 1201 detail block, rows 220 to 235, is hidden.
    if (!gvarShowDetails1201) {
        hideRange(220, 235);
    } else {
        bool mark = false;
        // Row 220 shows the three 1202 amounts and is hidden when all three HUD values are empty.
        // Otherwise their GFE cells link back to row 219, and mark asks the first shown detail row
        // below to become their next and down target.
        const bool allEmpty = read(QStringLiteral("GFE1202"), "B2-D-amountHUD").isEmpty() &&
                              read(QStringLiteral("GFE1202"), "B2-M-amountHUD").isEmpty() &&
                              read(QStringLiteral("GFE1202"), "B2-R-amountHUD").isEmpty();
        if (allEmpty) {
            hide(220);
        } else {
            SetLinks(QStringLiteral("GFE1202_B2-D-amountGFE"), 219, 11, 219, 11, -1, 0, -1, 0);
            SetLinks(QStringLiteral("GFE1202_B2-M-amountGFE"), 219, 2, 219, 11, -1, 0, -1, 0);
            SetLinks(QStringLiteral("GFE1202_B2-R-amountGFE"), 219, 5, 219, 11, -1, 0, -1, 0);
            mark = true;
        }
        // k counts the detail rows shown so far and L names the element that receives the closing
        // link; if no row is shown L stays 1206.
        int k = 0, L = 1206;
        for (int N = 1206; N <= 1220; ++N) {
            const int r = 221 + (N - 1206);
            const QString g = QStringLiteral("GFE") + QString::number(N);
            const QString rollup = read(Line(N), "rollup");
            // A line with no rollup gets a blank comparison element with rollup 0. The local
            // rollup stays empty, so this row is hidden below.
            if (rollup.isEmpty()) {
                ensureUnderO(g);
                doc.SetNodeValue(g, QStringLiteral("rollup"), 0.0, true);
                doc.SetNodeValue(g, QStringLiteral("B2-description"), QString(), true);
                doc.SetNodeValue(g, QStringLiteral("B2-amountGFE"), QString(), true);
                doc.SetNodeValue(g, QStringLiteral("B2-amountHUD"), QString(), true);
            }
            bool shown;
            if (N != 1210) {
                // Shown only when the rollup is neither empty nor "0" and the comparison element
                // has a non-empty HUD amount.
                shown =
                    !(rollup == QLatin1String("0") || rollup.isEmpty()) && !read(g, "B2-amountHUD").isEmpty();
                // Done once: mark is cleared afterwards, so only the first shown row becomes the
                // target of the 1202 cells.
                if (shown && mark) {
                    for (const char* key :
                         {"GFE1202_B2-D-amountGFE", "GFE1202_B2-M-amountGFE", "GFE1202_B2-R-amountGFE"}) {
                        clsCell* c = m_model->Cell(QString::fromLatin1(key));
                        if (!c) continue;
                        c->NextRow = c->DownRow = int16_t(r);
                    }
                    // Their columns as the table of row 220 gives them.
                    if (clsCell* c = m_model->Cell(QStringLiteral("GFE1202_B2-D-amountGFE"))) {
                        c->NextCol = 5;
                        c->DownCol = 4;
                    }
                    if (clsCell* c = m_model->Cell(QStringLiteral("GFE1202_B2-M-amountGFE"))) {
                        c->NextCol = 9;
                        c->DownCol = 4;
                    }
                    if (clsCell* c = m_model->Cell(QStringLiteral("GFE1202_B2-R-amountGFE"))) {
                        c->NextCol = 4;
                        c->DownCol = 4;
                    }
                    mark = false;
                }
            } else {
                shown =
                    !readNoCreate(Line(1210), "description").contains(QLatin1String("Total of Addendum")) &&
                    !(rollup == QLatin1String("0") || rollup.isEmpty());
            }
            if (!shown) {
                hide(r);
                continue;
            }
            // Links the shown row back to row 220 + k and forward to row r + 1, both in column 2.
            // E.g. if the first shown line is 1208 (row 223, k 0), it gets previous row 220 and
            // next row 224.
            SetLinks(g + QStringLiteral("_amountGFE"), 220 + k, 2, 220 + k, 2, r + 1, 2, r + 1, 2);
            L = 1206 + k;
            ++k;
        }
        // The element named by L gets next and down targets at row 236, column 11, keeping the
        // previous and up links set above.
        SetLinks(QStringLiteral("GFE") + QString::number(L) + QStringLiteral("_amountGFE"), -1, 0, -1, 0, 236,
                 11, 236, 11);
    }

    // Lines 808 to 822.
    for (int N = 808; N <= 822; ++N) {
        const int r = 240 + (N - 808);
        if (N == 812 && readNoCreate(Line(812), "description").contains(QLatin1String("Total of Addendum"))) {
            hide(r);
            continue;
        }
        const double total = lineTotal(N);
        // Hidden when buyer plus poc amount is 0 or the rollup reads as 0. E.g. rollup "1" with
        // both amounts empty still hides.
        if (total == 0 || LeadingAmount(read(Line(N), "rollup")) == 0) hide(r);
    }
    // Lines 904 to 915, once per group.
    for (int group = 1; group <= 2; ++group) {
        // Group 1 uses rows 256 to 267 and group 2 rows 370 to 381. The trailing row of each
        // group, 268 or 382, is always hidden after the loop.
        const int base = group == 1 ? 256 : 370;
        for (int N = 904; N <= 915; ++N) {
            const int r = base + (N - 904);
            const QString gfe = read(Line(N), "GFE");
            const double rollup = LeadingAmount(read(Line(N), "rollup"));
            const double total = lineTotal(N);
            if (N == 905 &&
                readNoCreate(Line(905), "description").contains(QLatin1String("Total of Addendum"))) {
                hide(r);
                continue;
            }
            bool shown;
            // Both groups need a non-zero rollup and total. Group 1 drops rollup 2 and the labels
            // (GFE 10) and (GFE 11); group 2 drops rollup 1, an empty label and (GFE 3). So a line
            // with rollup 3, a total and label (GFE 4) appears in both groups.
            if (group == 1)
                shown = rollup != 0 && rollup != 2 && total != 0 && gfe != QLatin1String("(GFE 10)") &&
                        gfe != QLatin1String("(GFE 11)");
            else
                shown = rollup != 0 && rollup != 1 && total != 0 && !gfe.isEmpty() &&
                        gfe != QLatin1String("(GFE 3)");
            if (!shown) hide(r);
        }
        hide(group == 1 ? 268 : 382);
    }

    // Title fees of line 1101.
    const QStringList buckets = QString::fromLatin1(kPage3Buckets).split(QLatin1Char(';'));
    // Value 2 selects the 10% block at row 269 and 3 the No Cap block at row 346. Any other value,
    // or a non-number, leaves both blocks as the reset at the top showed them.
    const auto g1101 = NumericValue(read(QStringLiteral("line1101"), "fee-bucket-value").trimmed());
    // Lays out one title-fee block, where lineRow is its heading row and first is the row of its
    // first bucket. The showDetails flag, also kept in gvarShowDetails1101, hides or shows the 19
    // rows below the heading. When shown, the buckets are chained by column 4 links, and the
    // chain's ends are tied to column 11 of the heading and of lineRow + 20.
    auto titleDetails = [&](const QString& el, int lineRow, int first) {
        gvarShowDetails1101 = Flag(read(el, "showDetails"));
        if (!gvarShowDetails1101) {
            hideRange(lineRow + 1, lineRow + 19);
            return;
        }
        show(lineRow + 1, lineRow + 19);
        for (int i = 0; i < buckets.size(); ++i) {
            const int r = first + i;
            // Bucket i at row first + i points back to the row above and on to the row below. E.g.
            // for GFE1101, attorney-fee at row 272 gets 271 and 273.
            SetLinks(el + QStringLiteral("_G") + buckets[i], r - 1, 4, r - 1, 4, r + 1, 4, r + 1, 4);
        }
        // Run after the loop so these end links replace the ones it gave to the first and last
        // buckets.
        SetLinks(el + QStringLiteral("_GLenderPremium"), lineRow, 11, lineRow, 11, -1, 0, -1, 0);
        SetLinks(el + QStringLiteral("_Guser6-fee"), -1, 0, -1, 0, lineRow + 20, 11, lineRow + 20, 11);
    };
    // 10% chosen: heading 269 is shown and the whole No Cap block, 346 to 365, is hidden.
    if (g1101 && *g1101 == 2) {
        show(269, 269);
        hideRange(346, 365);
        titleDetails(QStringLiteral("GFE1101"), 269, 271);
    } else if (g1101 && *g1101 == 3) {
        hideRange(269, 288);
        show(346, 346);
        titleDetails(QStringLiteral("GFE31101"), 346, 348);
    }
    const auto g1103 = NumericValue(read(QStringLiteral("line1103"), "fee-bucket-value").trimmed());
    if (g1103 && *g1103 == 2) {
        show(289, 289);
        hide(366);
    } else if (g1103 && *g1103 == 3) {
        hide(289);
        show(366, 366);
    }

    // Lines 1302 to 1321, 10% group then no-cap group.
    auto detailBlock = [&](bool tenPercent) {
        const int head = tenPercent ? 291 : 325;
        const QString prefix = tenPercent ? QStringLiteral("GFE2") : QStringLiteral("GFE");
        const QString d = tenPercent ? QStringLiteral("B2-description") : QStringLiteral("B3-description");
        const QString gfeAttr = tenPercent ? QStringLiteral("B2-amountGFE") : QStringLiteral("B3-amountGFE");
        const QString hudAttr = tenPercent ? QStringLiteral("B2-amountHUD") : QStringLiteral("B3-amountHUD");
        const QString other = tenPercent ? QStringLiteral("1") : QStringLiteral("2");
        const bool on = tenPercent
                            ? (gvarShowDetails21301 = Flag(read(QStringLiteral("GFE21301"), "showDetails2")))
                            : (gblnShowDetails1301 = Flag(read(QStringLiteral("GFE1301"), "showDetails3")));
        // 1301 means no detail row was linked, so the closing link falls on the heading cell
        // GFE1301_amountGFE.
        int L = 1301;
        if (!on) {
            hideRange(head, head + 20);
        } else {
            show(head, head);
            double sum = 0;
            int k = 0;
            L = 1302;
            for (int N = 1302; N <= 1321; ++N) {
                const int r = head + 1 + (N - 1302);
                const QString g = prefix + QString::number(N);
                // kMissingNode marks an element without the description attribute. Such an element
                // gets a blank entry with rollup 0 so the later reads find it.
                if (doc.GetNodeValue(g, d, false) == kMissingNode) {
                    ensureUnderO(g);
                    doc.SetNodeValue(g, QStringLiteral("rollup"), 0.0, true);
                    doc.SetNodeValue(g, d, QString(), true);
                    doc.SetNodeValue(g, gfeAttr, QString(), true);
                    doc.SetNodeValue(g, hudAttr, QString(), true);
                }
                const QString rollup = ReadCreating(g, QStringLiteral("rollup"));
                // A row is off when its rollup belongs to the other block (2 in the 10% block, 1
                // in the no-cap one), is "0" or is empty.
                const bool off = rollup == (tenPercent ? QLatin1String("2") : QLatin1String("1")) ||
                                 rollup == QLatin1String("0") || rollup.isEmpty();
                Q_UNUSED(other);
                if (N == 1311) {
                    if (ReadCreating(Line(1311), QStringLiteral("description"))
                            .contains(QLatin1String("Total of Addendum")) ||
                        off) {
                        hide(r);
                        continue;
                    }
                } else {
                    read(Line(N), "GFE");
                    // The HUD text is cleaned before NumVal, and the 10% block writes it back as
                    // money, e.g. a value of 75 is stored as "$75.00". Only shown rows add to sum.
                    QString hudText = CleanAmount(ReadCreating(g, hudAttr));
                    const double h = NumVal(hudText);
                    const QString desc = ReadCreating(g, d);
                    if (off) {
                        hide(r);
                        continue;
                    }
                    if (tenPercent) {
                        doc.SetNodeValue(g, d, desc, true);
                        doc.SetNodeValue(g, hudAttr, FormatNumber(h, u"$#,##0.00"), true);
                    }
                    sum += h;
                }
                // Same chaining as in the 1200 details, but in column kDetailLinkCol: back to head
                // + k, on to r + 1.
                SetLinks(g + QLatin1Char('_') + gfeAttr, head + k, kDetailLinkCol, head + k, kDetailLinkCol,
                         r + 1, kDetailLinkCol, r + 1, kDetailLinkCol);
                L = 1302 + k;
                ++k;
            }
            // Written and saved only when the block is expanded; a collapsed block leaves its
            // heading's amountHUD unchanged.
            doc.SetNodeValue(tenPercent ? QStringLiteral("GFE21301") : QStringLiteral("GFE1301"),
                             QStringLiteral("amountHUD"), sum, true);
            doc.Save();
        }
        const QString key = L == 1301 ? QStringLiteral("GFE1301_amountGFE")
                                      : prefix + QString::number(L) + QLatin1Char('_') + gfeAttr;
        // The last linked cell points next and down to column 11 of row 368 for the 10% block and
        // row 346 for the no-cap one.
        const int to = tenPercent ? 368 : 346;
        SetLinks(key, -1, 0, -1, 0, to, 11, to, 11);
    };
    // The 10% block runs first; each block saves the document when expanded.
    detailBlock(true);
    detailBlock(false);

    // Column 12 is shown, then LayoutChanged tells listeners the row heights are final.
    ShowCols(12, 12);
    emit LayoutChanged();
}

// Fixed layout that never reads the document. It applies the same reset as RefreshPage3, then
// hides every detail and optional line range, leaving rows such as 204 to 219, 269, 289 and 367 to
// 369. It needs no m_doc, writes nothing and sets no links or globals.
void clsGridEngine::RefreshPage3a() {
    auto hideRange = [&](int a, int b) {
        for (int r = a; r <= b; ++r)
            m_flex.SetRowHeight(r, 0);
    };
    hideRange(0, 203);
    for (int r = 204; r <= 387; ++r)
        m_flex.SetRowHeight(r, m_defaultRowHeight);
    hideRange(220, 235);
    hideRange(240, 254);
    hideRange(256, 268);
    hideRange(370, 382);
    hideRange(270, 288);
    hideRange(346, 365);
    hideRange(366, 366);
    hideRange(291, 311);
    hideRange(325, 345);
    ShowCols(12, 12);
    emit LayoutChanged();
}
