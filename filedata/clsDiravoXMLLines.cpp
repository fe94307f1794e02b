// Paired summary lines, the paid-by hand-off, commissions, POC parties, percentage lines,
// reserves and the section 1300 total.
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"
#include "filedata/modStatementAmounts.h"

#include "app/modLineTotal.h"
#include "app/modMsgBox.h"

using namespace statement;

namespace {

const QString kAmount = QStringLiteral("amount");
const QString kBuyer = QStringLiteral("buyer-amount");
const QString kSeller = QStringLiteral("seller-amount");
const QString kPoc = QStringLiteral("poc-amount");
const QString kPocBy = QStringLiteral("POCBy");
const QString kInclude = QStringLiteral("include-amount");
const QString kCommission = QStringLiteral("commission-amount");

bool IsKnownPocParty(const QString& party) {
    return party == u"Buyer" || party == u"Lender" || party == u"Other" || party == u"Seller";
}

bool IsPairedLine(int n) {
    return n == 102 || (n >= 106 && n <= 112) || (n >= 406 && n <= 412) || (n >= 210 && n <= 219) ||
           (n >= 510 && n <= 519);
}

// The tax and assessment lines are mirrored whatever their cross-update setting.
bool IsAlwaysMirrored(int n) {
    return (n >= 106 && n <= 108) || (n >= 406 && n <= 408) || (n >= 210 && n <= 212) ||
           (n >= 510 && n <= 512);
}

// Ends the commission guard however the member leaves.
struct CommissionLineGuard {
    ~CommissionLineGuard() { gstrCommissionUpdateLine.clear(); }
};

} // namespace

// --- paired lines and the paid-by hand-off --------------------------------------------------

void clsDiravoXML::CrossUpdateLine(const QString& nodeName, const QString& AttributeName,
                                   const QString& Value) {
    // Only what the user commits is mirrored; the partner's own write then stops here.
    if (nodeName + u'_' + AttributeName != GridCell) return;
    const int n = LineNumber(nodeName);
    if (!IsPairedLine(n)) return;
    const QString partner = Line(n < 300 ? n + 300 : n - 300);
    if (IsAlwaysMirrored(n) && !Value.isEmpty()) SetNodeValue(partner, AttributeName, Value);
    const QString cross = GetNodeValue(nodeName, QStringLiteral("cross-update"), true, QStringLiteral("1"));
    const auto flag = NumericValue(cross);
    if (!flag || *flag == 0) return;
    if (AttributeName != kAmount || (!Value.isEmpty() && Value != u"0"))
        SetNodeValue(partner, AttributeName, Value);
    if (AttributeName == kAmount)
        SetNodeValue(partner, QStringLiteral("description"),
                     GetNodeValue(nodeName, QStringLiteral("description"), true));
}

void clsDiravoXML::SplitLineAmount(const QString& nodeName) {
    // Their columns follow the transfer-tax and title-charge rules instead.
    if (nodeName == u"line1102" || nodeName == u"line1204" || nodeName == u"line1205") return;
    const QString amount = GetNodeValue(nodeName, kAmount, true);
    // A cleared amount clears both columns rather than leaving a 0 in the buyer's.
    SplitPaidBy(nodeName, amount.isEmpty() ? QString() : NumText(Signed(amount)));
}

// --- commissions ----------------------------------------------------------------------------

void clsDiravoXML::SplitCommissionLine703(double total, double poc, double buyer) {
    const double p = poc > 0 ? poc : 0;
    const QString line703 = QStringLiteral("line703");
    if (buyer >= 0) {
        SetNodeValue(line703, kBuyer, OrEmpty(buyer));
        SetNodeValue(line703, kSeller, CentsText(total - p - buyer));
    } else {
        SetNodeValue(line703, kSeller, CentsText(total - p));
    }
}

void clsDiravoXML::Update700Amounts(const QString& nodeName, const QString& AttributeName,
                                    const QString& Value) {
    if (nodeName == gstrCommissionUpdateLine) return;
    gstrCommissionUpdateLine = nodeName;
    const CommissionLineGuard guard;

    const double total = CommissionTotal();
    const double poc = Signed(GetNodeValue(QStringLiteral("line704"), kPoc, true));
    const double b = Signed(GetNodeValue(QStringLiteral("line703"), kBuyer, true));
    GetNodeValue(QStringLiteral("line703"), kSeller, true);
    const QString line703 = QStringLiteral("line703");
    const QString line704 = QStringLiteral("line704");

    if (nodeName == u"line701" || nodeName == u"line702") {
        SetNodeValue(nodeName, AttributeName, Value);
        UpdateCommissionPaid();
    } else if (nodeName == line703) {
        if (AttributeName == kBuyer) {
            const double v = Signed(Value);
            if (v >= 0) {
                SetNodeValue(line703, kSeller, CentsText(total - poc - v));
                SetNodeValue(line703, kBuyer, OrEmpty(v));
            } else {
                SetNodeValue(line703, kSeller, CentsText(total - poc));
            }
        } else if (AttributeName == kSeller) {
            // A seller amount typed while the borrower pays nothing stays as typed.
            const double s = Signed(Value);
            if (b > 0) {
                SetNodeValue(line703, kBuyer, CentsText(total - poc - s));
                SetNodeValue(line703, kSeller, NumText(s));
            }
        }
    } else if (nodeName == line704) {
        const QString party = GetNodeValue(line704, kPocBy, true);
        if (!IsKnownPocParty(party)) {
            if (party.isEmpty() && poc > 0 && AttributeName != kPocBy)
                SetNodeValue(line704, kPocBy, QStringLiteral("Buyer"), true);
            else if (party.isEmpty() && poc == 0)
                SetNodeValue(line704, kPocBy, QString(), true);
        }
        if (AttributeName == kBuyer) {
            SetNodeValue(line704, kBuyer, Positive(Signed(Value)));
        } else if (AttributeName == kSeller) {
            const double s = Signed(Value);
            SetNodeValue(line704, kSeller, Positive(s));
            // In these two states a zero or negative seller amount is kept as a number.
            const QString state = gstrPropState.trimmed().toUpper();
            if (state == u"MA" || state == u"CT") SetNodeValue(line704, kSeller, NumText(s));
        } else if (AttributeName == kPoc) {
            const double p = Signed(Value);
            SetNodeValue(line704, kPoc, Positive(p));
            SplitCommissionLine703(total, p, b);
        } else if (AttributeName == kPocBy) {
            SetNodeValue(line704, kPocBy, Value, true);
            SplitCommissionLine703(total, poc, b);
        }
    }
}

void clsDiravoXML::UpdatePOCAmounts(const QString& nodeName, const QString& AttributeName,
                                    const QString& Value) {
    const QString party = GetNodeValue(nodeName, kPocBy, true);
    if (AttributeName != kPoc || IsKnownPocParty(party) || !party.isEmpty()) return;
    // "$500" is a POC of 500 like "500": the amount is parsed, not read up to its first digit.
    const double p = Signed(Value);
    if (p > 0)
        SetNodeValue(nodeName, kPocBy, QStringLiteral("Buyer"), true);
    else if (p == 0)
        SetNodeValue(nodeName, kPocBy, QString(), true);
}

// --- percentage lines -----------------------------------------------------------------------

void clsDiravoXML::UpdateBasedOnRate(const QString& nodeName, double Rate) {
    if (nodeName == u"line700") {
        const double price = Signed(GetNodeValue(nodeName, QStringLiteral("price-amount"), true));
        SetNodeValue(nodeName, kCommission, Rate == 0 ? QString() : CentsText(price * Rate / 100.0));
    } else if (nodeName == u"line801") {
        const double loan = Signed(GetNodeValue(QStringLiteral("line202"), kAmount, true));
        const double orig =
            Signed(GetNodeValue(QStringLiteral("line202"), QStringLiteral("orig-amount"), true));
        const double basis = orig > loan ? orig : loan;
        // Created when missing: the blank file's line 801 has no included amount yet.
        SetNodeValue(nodeName, kInclude, Rate == 0 ? QString() : CentsText(Rate / 100.0 * basis), true);
    }
}

// --- reserves -------------------------------------------------------------------------------

double clsDiravoXML::ReservesTotal() {
    // Every line of the section counts, the aggregate adjustment and any line after 1007 included.
    // A reserve line carries its amount beside its months and monthly amount; a line after 1007
    // that has only an amount in the borrower's column counts with that one. Line 1001 holds the
    // result in that column, and a stale one on 1002 to 1007 is no reserve.
    double total = Signed(GetNodeValue(QStringLiteral("line1001"), kInclude, true));
    for (const auto& [n, element] : ExistingItems(GetXMLDocument(), QStringLiteral("line"), 1002, 1099)) {
        const QString name = Line(n);
        const QString include = GetNodeValue(name, kInclude);
        if (include != kMissingNode && !include.isEmpty())
            total += Signed(include);
        else if (n > 1007)
            total += ItemAmount(element, name, kBuyer, false);
    }
    return total;
}

void clsDiravoXML::WriteReserveTotal(double poc) {
    double total = ReservesTotal();
    if (poc != 0) total -= poc;
    if (total < 0) total = RoundHalfEven(total, 0);
    SetNodeValue(QStringLiteral("line1001"), kBuyer, OrEmpty(total));
}

void clsDiravoXML::Update1001POCAmount(const QString& nodeName, const QString&, const QString& Value) {
    const double p = Signed(Value);
    double total = ReservesTotal();
    if (p != 0) total -= p;
    if (total < 0) total = RoundHalfEven(total, 0);
    SetNodeValue(nodeName, kPoc, OrEmpty(p));
    SetNodeValue(QStringLiteral("line1001"), kBuyer, OrEmpty(total));
}

void clsDiravoXML::UpdateBasedOnRateAmount(const QString& nodeName, const QString& AttributeName,
                                           const QString& Value, bool blnGetBasis) {
    const QString kMonths = QStringLiteral("no-of-months");
    const QString kRate = QStringLiteral("rate-amount");
    if (blnGetBasis && (GridCell.contains(kMonths) || GridCell.contains(kRate))) return;

    const double p1001 = Signed(GetNodeValue(QStringLiteral("line1001"), kPoc, true));
    const double months = Signed(GetNodeValue(nodeName, kMonths, true));
    const double rate = Signed(GetNodeValue(nodeName, kRate, true));
    double inc = Signed(GetNodeValue(nodeName, kInclude, true));
    const double calc = RoundHalfAway(months * rate, 2);

    if (AttributeName == kInclude) {
        const auto typed = NumericValue(Value);
        const double v = typed ? *typed : 0;
        // The aggregate adjustment keeps a zero; the other reserve lines show nothing.
        SetNodeValue(nodeName, kInclude, (v == 0 && nodeName != u"line1007") ? QString() : NumText(v));
        WriteReserveTotal(p1001);
        return;
    }
    if (AttributeName != kRate && AttributeName != kMonths) return;
    // Equal to the cent is equal: a total typed as 120.00 matches 12 months at 10.
    const auto differs = [&](double a) { return RoundHalfAway(a, 2) != calc; };
    if (!differs(inc) && !blnGetBasis) return;
    inc = Signed(GetNodeValue(nodeName, kInclude, true));
    if (blnGetBasis || (calc != 0 && differs(inc))) {
        const bool recalculate = inc == 0 || AskLineTotalChange() == 6;
        if (recalculate) SetNodeValue(nodeName, kInclude, OrEmpty(months * rate));
    }
    WriteReserveTotal(p1001);
    if (nodeName == u"line1007") SetNodeValue(nodeName, kBuyer, QString());
}

void clsDiravoXML::GetMnthAmt(const QString& nodeName) {
    if (GetNodeSeries(nodeName) != 1000) return;
    QString premiumLine;
    if (nodeName == u"line1002")
        premiumLine = QStringLiteral("line903");
    else if (nodeName == u"line1003")
        premiumLine = QStringLiteral("line902");
    else
        return;

    const double premium = Unsigned(GetNodeValue(premiumLine, kBuyer, true)) +
                           Unsigned(GetNodeValue(premiumLine, kPoc, true)) +
                           Unsigned(GetNodeValue(premiumLine, kSeller, true));
    const QString kRate = QStringLiteral("rate-amount");
    if (premium != 0) {
        QString monthly;
        if (premiumLine == u"line903") {
            double years = ToNumber(GetNodeValue(premiumLine, QStringLiteral("no-of-years"), true));
            if (years == 0) years = 1;
            monthly = NumText(premium / (12.0 * years));
        } else {
            const double months = ToNumber(GetNodeValue(premiumLine, QStringLiteral("no-of-months"), true));
            if (months != 0) {
                monthly = NumText(premium / months);
            } else {
                MsgBoxTimed(
                    2,
                    QStringLiteral("Rozuzoro cannot determine monthly value.\nPlease enter a number of "
                                   "months on HUD line 902."),
                    QStringLiteral("Review"));
            }
        }
        SetNodeValueNoEvent(nodeName, kRate, monthly);
    } else {
        SetNodeValueNoEvent(nodeName, kRate, QString());
        SetNodeValueNoEvent(nodeName, kInclude, QString());
    }
    Save();
}

// --- section 1300 ---------------------------------------------------------------------------

void clsDiravoXML::UpdateNoCapAmount2() {
    WriteSection1300Total(false);
}

void clsDiravoXML::WriteSection1300Total(bool fromTheCharges) {
    const double total = SeriesItemsTotal(QStringLiteral("line"), kInclude, 1302, 1398, 1311);
    // Line 1301 is the total of the section's charges. A run that does not come from a change of
    // one of them leaves a charge on 1301 alone while they are empty: it was typed there.
    const QString l1301 = QStringLiteral("line1301");
    const bool typedOn1301 =
        !fromTheCharges && Cents(total) == 0 && Signed(GetNodeValue(l1301, kBuyer, true)) != 0;
    if (!typedOn1301) SetNodeValue(l1301, kBuyer, CentsText(total));
    Save();
}

void clsDiravoXML::UpdateNoCapAmount(const QString& nodeName, const QString& AttributeName, const QString&) {
    if (GridCell == nodeName + u'_' + AttributeName && GetNodeSeries(nodeName) == 1300) UpdateNoCapAmount2();
}
