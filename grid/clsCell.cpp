/*
 * Turns one template cell text into a drawn grid cell. clsGrid calls Init for each position that
 * starts a cell: the two characters before the text's first underscore pick the look, whether the
 * rest is shown, and whether the cell becomes a field through Bind, which also picks InputType
 * from the attribute and element names. After Init, setText stores a new value and
 * RefreshGridFields writes the formatted text into every spanned column. Init leaves its final
 * look in the shared clsCellProps for the empty positions to its right.
 */
#include "clsCell.h"

#include "VbNumbers.h"
#include "clsFlexGrid.h"
#include "modGridGlobals.h"
#include "modOther.h"

#include <array>

namespace {

// Decides which whole numbers in column 0 Init draws in the link colour and marks as actions.
bool IsLinkLineNumber(int n) {
    return n == 105 || (n >= 109 && n <= 112) || n == 201 || n == 203 || (n >= 213 && n <= 219) ||
           (n >= 409 && n <= 412) || (n >= 501 && n <= 503) || (n >= 513 && n <= 519) || n == 700 ||
           n == 812 || n == 905 || n == 1007 || (n >= 1102 && n <= 1104) || n == 1107 || n == 1108 ||
           n == 1204 || n == 1205 || n == 1210 || n == 1311 || n == 1519;
}

// Unlike a plain toInt, this refuses signs and empty text, so "-5" never becomes a link.
bool IsWholeNumberText(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    return true;
}

// glngGFontSize works as a percentage of glngFSize: 125 with a base of 8 gives 10.
double FontSizeNow() {
    return double(glngGFontSize) / 100.0 * double(glngFSize);
}

} // namespace

// Tail length is 25 on even rows and 51 on odd ones, plus a part for columns 0 to 12 only.
// Example: row 3, column 12 gives 51 + 20 = 71, the longest possible, which is why the table holds
// 72 texts.
QString clsCell::GetBlank(int row, int col) {
    static const std::array<int, 13> kColumnPart{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 20};
    int n = (row % 2 != 0) ? 51 : 25;
    if (col >= 0 && col <= 12) n += kColumnPart[size_t(col)];
    // Thousands of cells carry one of these few tails: they share the text.
    static const std::array<QString, 72> kBlanks = [] {
        std::array<QString, 72> b;
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = QString(qsizetype(i), QLatin1Char(' '));
        return b;
    }();
    return kBlanks[size_t(n)];
}

// RefreshGridFields appends the blank tail a second time on these rows.
bool clsCell::DoubleTailRow(int row) {
    return row == 212 || (row >= 219 && row <= 235) || row == 269 || row == 289 || row == 346 || row == 366;
}

// An amount or cureline field holding exactly "$0.00" is returned bare, without formatting or
// tail; everything else is formatted by attribute and element, then padded with BlankText.
QString clsCell::text() const {
    if ((attrName.contains(QLatin1String("amount")) || attrName == QLatin1String("cureline")) &&
        m_value == QLatin1String("$0.00"))
        return m_value;
    QString v = m_value;
    return FormatByFieldName(v, attrName, LineNo) + BlankText;
}

// Before Init there is no grid to draw on, so the value is only stored.
void clsCell::setText(const QString& vIn) {
    m_value = vIn.trimmed();
    if (m_initialised) RefreshGridFields();
}

// The same text goes to each spanned column; SetTextMatrix skips unchanged texts, so only real
// changes reach the view.
void clsCell::RefreshGridFields() {
    if (!m_grid) return;
    QString t = text();
    if (DoubleTailRow(Row)) t += BlankText;
    for (int16_t c : m_cols)
        m_grid->SetTextMatrix(Row, c, t);
}

// Row and col must be set before this call, since the tail and the flex cell are taken from them.
// udtCellProps is kept by pointer, so it must outlive the cell.
void clsCell::Init(clsFlexGrid* objFlexGrid, clsCellProps& udtCellProps) {
    m_grid = objFlexGrid;
    m_props = &udtCellProps;
    BlankText = GetBlank(Row, col);
    FlexCell& fc = m_grid->At(Row, col);
    // Every cell starts from the default look; the prefix branches below override parts of it.
    fc.alignment = 0;
    fc.backColor = glngColorBackground;
    fc.foreColor = glngColorNormalText;
    fc.bold = false;
    fc.fontSize = FontSizeNow();
    fc.fontName.clear();

    // Text without an underscore is shown as it stands and stays unbound.
    QString display = m_value;
    if (m_value.contains(QLatin1Char('_'))) {
        // The style prefix is only compared: a view of the text as it was (m_value changes below).
        const QString original = m_value;
        const QStringView pre = QStringView(original).left(2);
        const QString rest = original.mid(2);
        const auto restTail = [&] { return rest + BlankText; };
        // The prefix is dropped and the rest becomes a read-only field. canUpdateFirst is set
        // before Bind because Bind resets the background only when it is true: "w_" ends with the
        // normal background, while "j_", "t_" and "y_" keep the colours set before.
        auto bound = [&](bool canUpdateFirst) {
            CanUpdate = canUpdateFirst;
            m_value = rest;
            Bind(true);
            display = text();
        };
        // Captions show the rest without a blank tail.
        if (pre == QLatin1String("h_")) {
            display = rest;
            fc.bold = true;
            fc.foreColor = glngColorHighLite;
            fc.backColor = glngColorHeading;
        } else if (pre == QLatin1String("j_")) {
            fc.bold = true;
            fc.foreColor = glngColorAlert;
            fc.backColor = glngColorDisabled;
            bound(false);
        } else if (pre == QLatin1String("1_")) {
            display = rest;
            fc.bold = true;
            fc.backColor = glngColorSubHeading;
        } else if (pre == QLatin1String("0_") || pre == QLatin1String("2_") || pre == QLatin1String("3_") ||
                   pre == QLatin1String("4_")) {
            // Separators show only blanks, 6, 8, 10 or 12 of them; whatever follows the prefix is
            // not shown.
            const int blanks = pre == QLatin1String("0_")   ? 6
                               : pre == QLatin1String("2_") ? 8
                               : pre == QLatin1String("3_") ? 10
                                                            : 12;
            display = QString(blanks, QLatin1Char(' '));
            fc.backColor = glngColorBorders;
        } else if (pre == QLatin1String("s_")) {
            fc.backColor = glngColorDisabled;
        } else if (pre == QLatin1String("t_")) {
            fc.backColor = glngColorDisabled;
            bound(false);
        } else if (pre == QLatin1String("u_")) {
            display = restTail();
        } else if (pre == QLatin1String("v_")) {
            display = restTail();
            fc.foreColor = glngColorLink;
            fc.backColor = glngColorBackground;
            fc.alignment = 4;
            IsAction = true;
        } else if (pre == QLatin1String("w_")) {
            fc.bold = true;
            fc.backColor = glngColorDisabled;
            bound(true);
        } else if (pre == QLatin1String("x_")) {
            display = restTail();
            fc.foreColor = glngColorLink;
            IsAction = true;
        } else if (pre == QLatin1String("y_")) {
            fc.backColor = glngColorDisabled;
            bound(false);
        } else if (pre == QLatin1String("z_")) {
            display = restTail();
            fc.alignment = 4;
        } else if (pre == QLatin1String("a_")) {
            display = restTail();
            fc.bold = true;
            fc.alignment = 4;
        } else if (pre == QLatin1String("b_")) {
            display = restTail();
            fc.bold = true;
        } else if (pre == QLatin1String("c_")) {
            display = restTail();
            fc.alignment = 7;
        } else {
            CanUpdate = false;
            Bind(false);
            display = text();
        }
        // Tests the current value, which the bound branches have stripped of its prefix: a plain
        // "code_" and a "y_code_" both match.
        if (m_value.trimmed() == QLatin1String("code_")) fc.fontName = QStringLiteral("Tiresias Infofont Z");
    } else if (col == 0 && IsWholeNumberText(m_value)) {
        if (IsLinkLineNumber(m_value.toInt())) {
            fc.foreColor = glngColorLink;
            IsAction = true;
        }
    }
    // Centred texts lose their tail and leading blanks, so they centre on the visible text.
    if (fc.alignment == 4) display = display.trimmed();
    fc.text = display;
    // The shared props carry this look to the empty positions after this cell in clsGrid::Init.
    udtCellProps.Alignment = fc.alignment;
    udtCellProps.BackColor = fc.backColor;
    udtCellProps.FontBold = fc.bold;
    udtCellProps.ForeColor = fc.foreColor;
    udtCellProps.text = fc.text;
    m_initialised = true;
}

// Expects m_value to hold an underscore, as every call from Init does. Whatever the path,
// CanUpdate ends true; clsGrid relies on that to register the field.
void clsCell::Bind(bool readOnly) {
    FlexCell& fc = m_grid->At(Row, col);
    if (readOnly) {
        TabStop = false;
        if (CanUpdate) fc.backColor = glngColorBackground;
    } else {
        TabStop = true;
        fc.backColor = glngColorEditable;
    }
    // The same split as SplitFieldAddress: first underscore, trimmed parts, numeric element
    // prefixed with "line".
    const qsizetype p = m_value.indexOf(QLatin1Char('_'));
    const QString element = QStringView(m_value).left(p).trimmed().toString();
    const QString attribute = QStringView(m_value).mid(p + 1).trimmed().toString();
    bool numeric = !element.isEmpty();
    for (QChar ch : element)
        if (!ch.isDigit()) numeric = false;
    LineNo = numeric ? QStringLiteral("line") + element : element;
    attrName = attribute;
    hashKey = LineNo + QLatin1Char('_') + attrName;

    auto lookupColours = [&] {
        fc.backColor = glngColorLookup;
        fc.foreColor = glngColorLink;
        IsAction = true;
    };
    // Attribute names pick InputType; lookup kinds also get lookup colours and become actions. The
    // amount attributes only align right and, like "Alert", leave InputType as it was.
    const QString& a = attrName;
    if (a == QLatin1String("payoff-lender-state1") || a == QLatin1String("payoff-lender-state2") ||
        a == QLatin1String("state") || a == QLatin1String("pos-state"))
        InputType = 10;
    else if (a == QLatin1String("order-status"))
        InputType = 18;
    else if (a == QLatin1String("type-of-loan")) {
        InputType = 11;
        lookupColours();
    } else if (a == QLatin1String("refinance") || a == QLatin1String("add-schedule-b-exceptions") ||
               a == QLatin1String("survey-affidavit") || a == QLatin1String("approved-attorney"))
        InputType = 12;
    else if (a == QLatin1String("paid-by"))
        InputType = 13;
    else if (a == QLatin1String("thru-to")) {
        InputType = 16;
        lookupColours();
    } else if (a == QLatin1String("fee-bucket") || a == QLatin1String("fee-bucket2") ||
               a == QLatin1String("fee-bucket3")) {
        InputType = 19;
        lookupColours();
    } else if (a == QLatin1String("GFE")) {
        InputType = 20;
        lookupColours();
    } else if (a == QLatin1String("POCBy")) {
        InputType = 21;
        lookupColours();
    } else if (a == QLatin1String("premium-type"))
        InputType = 17;
    else if (a == QLatin1String("amount") || a == QLatin1String("anual-amount") ||
             a == QLatin1String("commission-amount") || a == QLatin1String("include-amount") ||
             a == QLatin1String("poc-amount") || a == QLatin1String("buyer-amount") ||
             a == QLatin1String("seller-amount"))
        fc.alignment = 7;
    else if (a == QLatin1String("Alert"))
        ;
    else if (a.endsWith(QLatin1String("-paid-by")))
        InputType = 13;
    else
        InputType = 0;

    // Element names override the choice made from the attribute.
    if (LineNo == QLatin1String("search-text"))
        InputType = 14;
    else if (LineNo == QLatin1String("schedule-b-exceptions") || LineNo == QLatin1String("requirements") ||
             LineNo == QLatin1String("exceptions") || LineNo == QLatin1String("legal-description"))
        InputType = 4;

    if (a == QLatin1String("GFE")) {
        const int n = LineNo.startsWith(QLatin1String("line")) ? LineNo.mid(4).toInt() : 0;
        if (n >= 808 && n <= 812)
            InputType = 20;
        else if (n >= 904 && n <= 905)
            InputType = 27;
        else if (n >= 1206 && n <= 1210)
            InputType = 26;
        else if (n >= 1302 && n <= 1311)
            InputType = 25;
    }
    CanUpdate = true;
}
