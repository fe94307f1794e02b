/*
 * Helpers for a conveyance tax window: the rows of rate, base and amount, which rows are on for
 * the chosen option or for Massachusetts, and the texts shown. Amounts move between steps as text
 * and are read back with ToNumber before they are summed.
 */
#include "ConveyanceTaxCalc.h"

#include "app/VbNumbers.h"
#include "app/modStrings.h"

namespace ConveyanceTaxCalc {

QString StartingRate(int row) {
    // Rows 2 and 4 start at 0.0125. Every other row starts at 0.0075.
    return (row == 2 || row == 4) ? QStringLiteral("0.0125") : QStringLiteral("0.0075");
}

double BaseAmount(int row, double P) {
    // The price is split at kSplit: row 1 takes the part up to it, row 2 takes the part above it,
    // and other rows take the whole price. With P = kSplit + 100, row 1 gets kSplit and row 2 gets
    // 100.
    if (row == 1) return P > kSplit ? kSplit : P;
    if (row == 2) return P > kSplit ? P - kSplit : 0;
    return P;
}

std::array<bool, kRows> EnabledRows(int optionIndex, double P, bool massachusetts) {
    std::array<bool, kRows> on{};
    if (massachusetts) {
        on[0] = true;
        return on;
    }
    // Options 0 and 1 map to indices 0 and 1, and later options skip index 2 (option 2 maps to
    // index 3). Index 2 is turned on only for option 1 above kSplit, and an option out of range
    // leaves every row off.
    const int row = optionIndex == 0 || optionIndex == 1 ? optionIndex : optionIndex + 1;
    if (row >= 0 && row < kRows) on[size_t(row)] = true;
    if (optionIndex == 1 && P > kSplit) on[2] = true;
    return on;
}

double LeadingNumber(const QString& text) {
    return ToNumber(text);
}

QString RateText(const QString& typed) {
    double v = ToNumber(typed);
    // "2%" reads as 2 and becomes 0.02, while "0.02" stays as it is.
    if (typed.contains(QLatin1Char('%'))) v /= 100.0;
    return NumText(v);
}

QString RowAmountText(const QString& rateText, double base) {
    return NumText(ToNumber(rateText) * base);
}

double Total(const std::array<QString, kRows>& amountTexts, const std::array<bool, kRows>& enabled) {
    double sum = 0;
    for (int i = 0; i < kRows; ++i)
        if (enabled[size_t(i)]) sum += ToNumber(amountTexts[size_t(i)]);
    // Only enabled rows are summed, and the sum is rounded half away from zero to two decimals.
    return RoundHalfAway(sum, 2);
}

QString TotalText(double total) {
    return NumText(total);
}

double PurchaseAmount(const QString& salePriceText) {
    QString t = salePriceText.trimmed();
    // "$1,250,000" becomes "1250000". A single character is passed to ToNumber unchanged.
    if (t.size() > 1) t.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    return ToNumber(t);
}

QString CleanCounty(const QString& county) {
    const QString c = county.trimmed();
    static const QString kCounty = QStringLiteral("county");
    // "Barnstable County" gives "Barnstable", and the text "county" alone gives an empty string.
    if (c.size() >= kCounty.size() && c.endsWith(kCounty, Qt::CaseInsensitive))
        return c.left(c.size() - kCounty.size()).trimmed();
    return c;
}

QString MassachusettsRate(const QString& county) {
    // The per-thousand figure becomes a per-dollar rate: Barnstable (any case) gives 0.0057, and
    // every other county gives 0.00456.
    const double perThousand = county.toLower() == u"barnstable" ? 5.70 : 4.56;
    return NumText(perThousand / 1000.0);
}

QString WindowCaption(const QString& state, const QString& county) {
    QString caption = state == u"MA" ? QStringLiteral("Conveyance Tax - MA")
                                     : QStringLiteral("Conveyance State Tax - ") + StateNameFromCode(state);
    if (!county.isEmpty()) caption += QStringLiteral(", ") + county + QStringLiteral(" County");
    return caption;
}

QString RateKey(const QString& state, const QString& county, int row) {
    // For example, "CT", "Hartford" and 1 give "CT_Hartford_Perc1".
    return state + u'_' + county + QStringLiteral("_Perc") + QString::number(row);
}

QString BaseLabel(double base) {
    return FormatNumber(base, u"$#,##0.00") + QStringLiteral(" x ");
}

} // namespace ConveyanceTaxCalc
