// Section totals and cash at settlement, series totals and the block totals of the 1200 and
// 1300 sections.
#include "filedata/clsDiravoXML.h"
#include "filedata/modStatementAmounts.h"

#include <cmath>

using namespace statement;

namespace {

const QString kAmount = QStringLiteral("amount");
const QString kDescription = QStringLiteral("description");

// Total line of a fee series and the first of the addendum lines that stand for it.
int AddendumTotalLine(int series) {
    switch (series) {
    case 800:
        return 812;
    case 900:
        return 905;
    case 1200:
        return 1210;
    case 1300:
        return 1311;
    default:
        return 0;
    }
}

} // namespace

bool clsDiravoXML::IsAddendumTotal(int series) {
    const int total = AddendumTotalLine(series);
    if (total == 0) return false;
    return GetNodeValue(Line(total), kDescription).contains(QStringLiteral("Total of Addendum"));
}

// --- section totals and cash at settlement ---------------------------------------------------

void clsDiravoXML::UpdateCashAtSettlement(const QString& nodeName, double amount) {
    // Only the price or loan amount the user commits travels on; a copy written by code stays.
    const bool fromItsCell = GridCell == nodeName + QStringLiteral("_amount");
    if ((nodeName == u"line101" || nodeName == u"line401") && fromItsCell)
        UpdateOwnersPolAmount(nodeName, kAmount, NumText(amount));
    if (nodeName == u"line202" && fromItsCell) UpdateLoanPolAmount(nodeName, kAmount, NumText(amount));

    const int s = GetNodeSeries(nodeName);
    if (s > 600) {
        if (s != 1100) SplitLineAmount(nodeName);
        return;
    }
    if (nodeName.endsWith(QStringLiteral("20")) && nodeName.size() > 4) {
        const QChar hundreds = nodeName.at(4);
        QString target;
        if (hundreds == u'1')
            target = QStringLiteral("line301");
        else if (hundreds == u'2')
            target = QStringLiteral("line302");
        else if (hundreds == u'4')
            target = QStringLiteral("line601");
        else if (hundreds == u'5')
            target = QStringLiteral("line602");
        if (!target.isEmpty()) SetNodeValue(target, kAmount, NumText(amount));
        return;
    }
    if (s == 300 || s == 600) {
        const double due = Signed(GetNodeValue(Line(s + 1), kAmount, true));
        const double paid = Signed(GetNodeValue(Line(s + 2), kAmount, true));
        const double d = due - paid;
        if (nodeName.endsWith(QStringLiteral("03"))) {
            QString text;
            if (s == 300)
                text = d >= 0 ? QStringLiteral("Cash from Borrower") : QStringLiteral("Cash to Borrower");
            else
                text = d >= 0 ? QStringLiteral("Cash to Seller") : QStringLiteral("Cash from Seller");
            // A recalculation started from the policy data keeps the description.
            if (!GridCell.startsWith(QStringLiteral("Z_"))) SetNodeValue(nodeName, kDescription, text);
        } else {
            SetNodeValue(Line(s + 3), kAmount, NumText(std::abs(d)));
        }
        return;
    }
    if (s == 100 || s == 200 || s == 400 || s == 500) {
        const int k = (s == 100 || s == 400) ? 12 : 19;
        SetNodeValue(Line(s + 20), kAmount, NumText(SumFields(s, kAmount, k, 1)));
    }
}

void clsDiravoXML::UpdateCommissionPaid() {
    const QString commission = QStringLiteral("commission-amount");
    const double c1 = Signed(GetNodeValue(QStringLiteral("line701"), commission, true));
    const double c2 = Signed(GetNodeValue(QStringLiteral("line702"), commission, true));
    const double b = Signed(GetNodeValue(QStringLiteral("line703"), QStringLiteral("buyer-amount"), true));
    const double p = Signed(GetNodeValue(QStringLiteral("line704"), QStringLiteral("poc-amount"), true));
    SetNodeValueNoEvent(QStringLiteral("line700"), commission, OrEmpty(c1 + c2));
    SetNodeValueNoEvent(QStringLiteral("line701"), commission, OrEmpty(c1));
    SetNodeValueNoEvent(QStringLiteral("line702"), commission, OrEmpty(c2));
    SetNodeValue(QStringLiteral("line703"), QStringLiteral("seller-amount"), OrEmpty(c1 + c2 - b - p));
}

void clsDiravoXML::UpdateOriginationCure() {
    const QString include = QStringLiteral("include-amount");
    const QString hud = QStringLiteral("amountHUD");
    const QString cure = QStringLiteral("amountCure");
    const double t = SumFields(800, include, 2, 1);
    SetNodeValue(QStringLiteral("line803"), QStringLiteral("buyer-amount"), OrEmpty(t));
    // The cure columns start at the settlement amount; the tolerance rules reduce them later.
    const auto mirror = [&](const QString& line, const QString& attribute, const QString& gfe) {
        const QString v = OrEmpty(Signed(GetNodeValue(line, attribute, true)));
        SetNodeValue(gfe, hud, v);
        SetNodeValue(gfe, cure, v);
    };
    mirror(QStringLiteral("line801"), include, QStringLiteral("GFE801"));
    mirror(QStringLiteral("line802"), include, QStringLiteral("GFE802"));
    mirror(QStringLiteral("line803"), QStringLiteral("buyer-amount"), QStringLiteral("GFE803"));
}

// --- series totals ------------------------------------------------------------------------

double clsDiravoXML::TotalSeriesFields(int series, const QString& prefix, const QString& attribute,
                                       bool with803to807, bool rolledUpOnly) {
    int first = 0;
    switch (series) {
    case 800:
        first = 808;
        break;
    case 900:
        first = 904;
        break;
    case 1200:
        first = 1206;
        break;
    case 1300:
        first = 1302;
        break;
    default:
        return 0;
    }
    double total = 0;
    if (series == 800 && with803to807) {
        for (int i = prefix == u"line" ? 803 : 804; i <= 807; ++i)
            total += Signed(GetNodeValue(prefix + QString::number(i), attribute, true));
    }
    // The total line and its addendum lines never both count: the one that stands for the
    // section's additional charges is the one the addendum rule names.
    const int totalLine = AddendumTotalLine(series);
    const bool addendum = IsAddendumTotal(series);
    for (int i = first; i <= series + 98; ++i) {
        if (i == totalLine && addendum) continue;
        if (i > totalLine && !addendum) continue;
        const QString element = prefix + QString::number(i);
        if (GetNodeValue(element, kDescription) == kMissingNode) continue;
        if (rolledUpOnly && ToNumber(GetNodeValue(Line(i), QStringLiteral("rollup"))) != 1) continue;
        total += Signed(GetNodeValue(element, attribute, true));
    }
    return total;
}

// --- block totals of the 1200 and 1300 sections ----------------------------------------------

namespace {

// Block amounts count without sign, and a missing element or attribute counts 0.
double BlockAmount(clsDiravoXML& doc, const QString& element, const QString& attribute) {
    return Unsigned(doc.GetNodeValue(element, attribute));
}

} // namespace

void clsDiravoXML::ReTotal12GFE() {
    double total = 0;
    for (const char* column : {"B2-D-amountGFE", "B2-M-amountGFE", "B2-R-amountGFE"})
        total += BlockAmount(*this, QStringLiteral("GFE1202"), QString::fromLatin1(column));
    const QString attribute = QStringLiteral("amountGFE");
    const bool addendum = IsAddendumTotal(1200);
    for (int i = 1206; i <= 1298; ++i) {
        if ((i == 1210 && addendum) || (i > 1210 && !addendum)) continue;
        total += BlockAmount(*this, QStringLiteral("GFE%1").arg(i), attribute);
    }
    SetNodeValue(QStringLiteral("GFE1201"), attribute, NumText(total));
    Save();
}

void clsDiravoXML::ReTotal12HUD() {
    double total = 0;
    for (const char* column : {"B2-D-amountHUD", "B2-M-amountHUD", "B2-R-amountHUD"})
        total += BlockAmount(*this, QStringLiteral("GFE1202"), QString::fromLatin1(column));
    const bool addendum = IsAddendumTotal(1200);
    for (int i = 1206; i <= 1298; ++i) {
        if ((i == 1210 && addendum) || (i > 1210 && !addendum)) continue;
        total += BlockAmount(*this, QStringLiteral("GFE%1").arg(i), QStringLiteral("B2-amountHUD"));
    }
    SetNodeValue(QStringLiteral("GFE1201"), QStringLiteral("amountHUD"), NumText(total));
    Save();
}

namespace {

void ReTotal13(clsDiravoXML& doc, int bucketnum, const QString& side, bool addendum) {
    if (bucketnum != 2 && bucketnum != 3) {
        doc.Save();
        return;
    }
    const QString prefix = bucketnum == 2 ? QStringLiteral("GFE2") : QStringLiteral("GFE");
    const QString attribute = QStringLiteral("B%1-amount").arg(bucketnum) + side;
    double total = 0;
    for (int i = 1302; i <= 1398; ++i) {
        if ((i == 1311 && addendum) || (i > 1311 && !addendum)) continue;
        total += BlockAmount(doc, prefix + QString::number(i), attribute);
    }
    const QString target = bucketnum == 2 ? QStringLiteral("GFE21301") : QStringLiteral("GFE1301");
    // Written with create; a file without the comparison element has nowhere to keep it.
    if (doc.GetNodeValue(target, QString()) != kMissingNode)
        doc.SetNodeValue(target, QStringLiteral("amount") + side, NumText(total), true);
    doc.Save();
}

} // namespace

void clsDiravoXML::ReTotal13GFE(int bucketnum) {
    ReTotal13(*this, bucketnum, QStringLiteral("GFE"), IsAddendumTotal(1300));
}

void clsDiravoXML::ReTotal13HUD(int bucketnum) {
    ReTotal13(*this, bucketnum, QStringLiteral("HUD"), IsAddendumTotal(1300));
}
