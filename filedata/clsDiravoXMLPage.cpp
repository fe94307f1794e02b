// Page totals: line 1400 in both columns, line 103, line 1520, the HUD-1A net settlement, the
// title premium split of lines 1107 and 1108 and the HUD column of the GFE comparison.
#include "filedata/clsDiravoXML.h"
#include "filedata/modGfeNumbers.h"
#include "filedata/modRecalcGlobals.h"

#include "app/modGlobals.h"
#include "app/modINIFile.h"

using namespace gfe;

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

const QString kPortionMarker = QStringLiteral("portion of total title insurance premium");
const QString kPortionSuffix = QStringLiteral(" portion of total title insurance premium");

} // namespace

void clsDiravoXML::UpdatePageTotals(const QString& nodeName, const QString& AttributeName,
                                    const QString& Value) {
    const QString buyer = S("buyer-amount");
    const int series = GetNodeSeries(nodeName);

    if (series == 1600) {
        if (nodeName == u"line1601" || nodeName == u"line1604") return;
        // Lines 1601 and 1604 are both results: reading line 1601 back as an input would let
        // each run count (or drop) the previous run's result.
        const double a = Num(GetNodeValue(Line(1600), S("loan-amount"), true));
        GetNodeValue(Line(1601), buyer, true);
        const double c = Num(GetNodeValue(Line(1602), buyer, true));
        const double d = Num(GetNodeValue(Line(1603), buyer, true));
        const double net = Cents(a - c - d);
        if (net > 0) {
            SetNodeValue(Line(1604), buyer, net);
            SetNodeValue(Line(1601), buyer, QString());
        } else {
            SetNodeValue(Line(1604), buyer, S("0"));
            SetNodeValue(Line(1601), buyer, FormatNumber(c + d - a, S("#,##0.00")));
        }
    } else if (series == 1500) {
        if (nodeName == u"line1520")
            SetNodeValue(Line(1603), buyer, Value);
        else
            SetNodeValue(Line(1520), buyer, Cents(SumFields(1500, buyer, 19, 1)));
    } else if (series == 1400) {
        if (AttributeName == buyer) SetNodeValue(Line(103), S("amount"), Value);
        if (AttributeName == u"buyer-amount-1a") SetNodeValue(Line(1602), buyer, Value);
    } else {
        // Both columns count every line of the statement that holds a borrower's amount: the
        // fixed lines, then the lines each fee series holds, whatever their number (an amount
        // typed on any line the page shows reaches the total). The HUD-1A has no 700 lines.
        const QString line = S("line");
        const double charges =
            TotalSeriesFields(800, line, buyer, true, false) + SumFields(900, buyer, 3, 1) +
            TotalSeriesFields(900, line, buyer, false, false) + SumFields(1000, buyer, 1, 1) +
            SumFields(1100, buyer, 3, 1) + SumFields(1100, buyer, 15, 9) + SumFields(1200, buyer, 1, 1) +
            SumFields(1200, buyer, 3, 3) + TotalSeriesFields(1200, line, buyer, false, false) +
            SumFields(1300, buyer, 1, 1) + TotalSeriesFields(1300, line, buyer, false, false);
        const double hud1 = SumFields(700, buyer, 4, 3) + charges;
        SetNodeValue(Line(1400), buyer, Cents(hud1));
        SetNodeValue(Line(1400), S("buyer-amount-1a"), Cents(charges));
    }

    if ((nodeName == u"line1101" || nodeName == u"line1103" || nodeName == u"line1104") &&
        AttributeName == buyer)
        TitlePremiumSplit();

    // HUD column of the comparison element that mirrors the line.
    const int n = LineNumber(nodeName);
    double v = SignedAmount(GetNodeValue(nodeName, buyer));
    const double poc = SignedAmount(GetNodeValue(nodeName, S("poc-amount")));
    if (poc != 0 && GetNodeValue(nodeName, S("POCBy")) == u"Buyer") v += poc;
    v = Cents(v);

    const bool line1210Compared =
        n == 1210 && !GetNodeValue(Line(1210), S("description")).contains(kTotalOfAddendum);
    if ((n >= 804 && n <= 898) || n == 902 || (n >= 904 && n <= 998) || (n >= 1206 && n <= 1209) ||
        line1210Compared || (n >= 1211 && n <= 1298)) {
        const QString g = Gfe(n);
        if (Num(GetNodeValue(nodeName, S("rollup"), true)) == 1)
            SetNodeValue(g, S("amountHUD"), v);
        else if (v == 0)
            SetNodeValue(g, S("amountHUD"), QString());
    } else if (n == 1101) {
        QString hud = Value;
        if (Num(GetNodeValue(Line(1101), S("MovetoNoCap"), true)) != 0)
            hud = Money(Amount(Value) - Amount(GetNodeValue(S("Z"), S("loan-premium-amount"), true)));
        SetNodeValue(Gfe(1101), S("amountHUD"), hud);
        SetNodeValue(S("GFE31101"), S("amountHUD"), hud);
        Save();
    } else if (n == 1103) {
        SetNodeValue(Gfe(1103), S("amountHUD"), Value);
        SetNodeValue(S("GFE31103"), S("amountHUD"), Value);
        Save();
    } else if (n == 1201) {
        SetNodeValue(Gfe(1201), S("amountHUD"), CleanSignedAmount(GetNodeValue(Line(1201), buyer)));
    } else if (n == 1203) {
        const QString s = CleanSignedAmount(GetNodeValue(Line(1203), buyer));
        const double w = Num(s);
        SetNodeValue(Gfe(1203), S("amountHUD"), Value.isEmpty() ? QString() : s);
        const QString k = GetNodeValue(Gfe(1203), S("cureline"), true);
        if (!k.isEmpty() && w != 0)
            SetNodeValue(Gfe(1203), S("amountCure"), w - Num(k));
        else
            SetNodeValue(Gfe(1203), S("amountCure"), Value);
    } else if (n >= 1302 && n <= 1398) {
        SetNodeValue(Gfe(n), S("amountHUD"), v);
        // The block totals are those of the comparison columns of the block's lines, the same
        // whichever entry brought them here.
        ReTotal13HUD(2);
        ReTotal13HUD(3);
    }

    updateGFEAmounts();
}

void clsDiravoXML::TitlePremiumSplit() {
    const QString buyer = S("buyer-amount");
    const double premium = Cents(Amount(GetNodeValue(Line(1104), S("include-amount"))) +
                                 Amount(GetNodeValue(Line(1103), buyer)) +
                                 Amount(GetNodeValue(Line(1101), S("EndrTotal"), true)));
    GetNodeValue(Line(1108), S("payee"), true);
    const QString agent = GetNodeValue(S("H"), S("settlement-agent"), true);
    const QString description = GetNodeValue(Line(1107), S("description"), true);
    QString bare = description;
    bare.remove(kPortionMarker);
    SetNodeValue(Line(1107), S("description"),
                 bare.trimmed() == agent ? agent + kPortionSuffix : description);
    // The underwriter's portion is the rest of the premium, so the two printed portions always
    // add up to it.
    const double agentPortion = Cents(gdblAgentSplit / 100 * premium);
    SetNodeValue(Line(1107), S("payee"), Money(agentPortion));
    const QString underwriter = GetINISetting(S("Agent"), S("Underwritter"), S("Vidizizozazu"));
    SetNodeValue(Line(1108), S("description"), underwriter + kPortionSuffix);
    SetNodeValue(Line(1108), S("payee"), Money(premium - agentPortion));
    if (GetNodeValue(S("Z"), S("sales-premium-amount"), true).isEmpty() &&
        GetNodeValue(S("Z"), S("loan-premium-amount"), true).isEmpty()) {
        SetNodeValue(Line(1107), S("payee"), QString());
        SetNodeValue(Line(1108), S("payee"), QString());
    }
}
