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
        const double net = a - c - d;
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
            SetNodeValue(Line(1520), buyer, SumFields(1500, buyer, 19, 1));
    } else if (series == 1400) {
        if (AttributeName == buyer) SetNodeValue(Line(103), S("amount"), Value);
        if (AttributeName == u"buyer-amount-1a") SetNodeValue(Line(1602), buyer, Value);
    } else {
        const double hud1 =
            SumFields(700, buyer, 4, 3) + TotalSeriesFields(800, S("line"), buyer, true, false) +
            SumFields(900, buyer, 3, 1) + TotalSeriesFields(900, S("line"), buyer, false, false) +
            SumFields(1000, buyer, 1, 1) + SumFields(1100, buyer, 3, 1) + SumFields(1100, buyer, 15, 9) +
            SumFields(1200, buyer, 1, 1) + SumFields(1200, buyer, 3, 3) +
            TotalSeriesFields(1200, S("line"), buyer, false, false) + SumFields(1300, buyer, 1, 1) +
            TotalSeriesFields(1300, S("line"), buyer, false, false);
        const double hud1a =
            SumFields(800, buyer, 11, 3) + SumFields(900, buyer, 4, 1) + SumFields(1000, buyer, 1, 1) +
            SumFields(1100, buyer, 3, 1) + SumFields(1100, buyer, 15, 9) + SumFields(1200, buyer, 1, 1) +
            SumFields(1200, buyer, 3, 3) + SumFields(1200, buyer, 7, 6) + SumFields(1300, buyer, 5, 1);
        SetNodeValue(Line(1400), buyer, hud1);
        SetNodeValue(Line(1400), S("buyer-amount-1a"), hud1a);
    }

    // Title premium split between the agent and the underwriter.
    if ((nodeName == u"line1101" || nodeName == u"line1103" || nodeName == u"line1104") &&
        AttributeName == buyer) {
        const double premium = Amount(GetNodeValue(Line(1104), S("include-amount"))) +
                               Amount(GetNodeValue(Line(1103), buyer)) +
                               Amount(GetNodeValue(Line(1101), S("EndrTotal"), true));
        GetNodeValue(Line(1108), S("payee"), true);
        const QString agent = GetNodeValue(S("H"), S("settlement-agent"), true);
        const QString description = GetNodeValue(Line(1107), S("description"), true);
        QString bare = description;
        bare.remove(kPortionMarker);
        SetNodeValue(Line(1107), S("description"),
                     bare.trimmed() == agent ? agent + kPortionSuffix : description);
        SetNodeValue(Line(1107), S("payee"), Money(gdblAgentSplit / 100 * premium));
        const QString underwriter = GetINISetting(S("Agent"), S("Underwritter"), S("Vidizizozazu"));
        SetNodeValue(Line(1108), S("description"), underwriter + kPortionSuffix);
        SetNodeValue(Line(1108), S("payee"), Money((1 - gdblAgentSplit / 100) * premium));
        if (GetNodeValue(S("Z"), S("sales-premium-amount"), true).isEmpty() &&
            GetNodeValue(S("Z"), S("loan-premium-amount"), true).isEmpty()) {
            SetNodeValue(Line(1107), S("payee"), QString());
            SetNodeValue(Line(1108), S("payee"), QString());
        }
    }

    // HUD column of the comparison element that mirrors the line.
    const int n = LineNumber(nodeName);
    double v = SignedAmount(GetNodeValue(nodeName, buyer));
    const double poc = SignedAmount(GetNodeValue(nodeName, S("poc-amount")));
    if (poc != 0 && GetNodeValue(nodeName, S("POCBy")) == u"Buyer") v += poc;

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
        double t1 = 0, t3 = 0;
        auto add = [this, &t1, &t3](int i, bool create) {
            const QString r = GetNodeValue(Gfe(i), S("rollup"), create);
            if (r == u"1") t1 += Amount(GetNodeValue(Gfe(i), S("amountHUD")));
            if (r == u"2") t3 += Amount(GetNodeValue(Gfe(i), S("amountHUD")));
        };
        for (int i = 1302; i <= 1310; ++i)
            add(i, false);
        if (GetNodeValue(Line(1311), S("description"), true).contains(kTotalOfAddendum)) {
            for (int i = 1312; i <= 1398; ++i)
                add(i, false);
        } else {
            add(1311, true);
        }
        SetNodeValue(S("GFE21301"), S("amountHUD"), t1);
        SetNodeValue(Gfe(1301), S("amountHUD"), t3);
    }

    updateGFEAmounts();
}
