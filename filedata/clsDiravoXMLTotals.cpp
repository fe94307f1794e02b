// Section totals and cash at settlement, series totals and the block totals of the 1200 and
// 1300 sections.
#include "filedata/clsDiravoXML.h"
#include "filedata/modStatementAmounts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
        if (!target.isEmpty()) SetNodeValue(target, kAmount, CentsText(amount));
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
            SetNodeValue(Line(s + 3), kAmount, CentsText(std::abs(d)));
        }
        return;
    }
    if (s == 100 || s == 200 || s == 400 || s == 500) {
        const int k = (s == 100 || s == 400) ? 12 : 19;
        SetNodeValue(Line(s + 20), kAmount, CentsText(SumFields(s, kAmount, k, 1)));
    }
}

double clsDiravoXML::CommissionTotal() {
    const QString commission = QStringLiteral("commission-amount");
    const double c1 = Signed(GetNodeValue(QStringLiteral("line701"), commission, true));
    const double c2 = Signed(GetNodeValue(QStringLiteral("line702"), commission, true));
    // The shares of lines 701 and 702 are the commission once they are given; before that, the
    // commission line 700 computes from the price and the rate.
    if (c1 != 0 || c2 != 0) return c1 + c2;
    return Signed(GetNodeValue(QStringLiteral("line700"), commission, true));
}

void clsDiravoXML::UpdateCommissionPaid() {
    const QString commission = QStringLiteral("commission-amount");
    const double c1 = Signed(GetNodeValue(QStringLiteral("line701"), commission, true));
    const double c2 = Signed(GetNodeValue(QStringLiteral("line702"), commission, true));
    const double b = Signed(GetNodeValue(QStringLiteral("line703"), QStringLiteral("buyer-amount"), true));
    const double p = Signed(GetNodeValue(QStringLiteral("line704"), QStringLiteral("poc-amount"), true));
    const double total = CommissionTotal();
    if (c1 != 0 || c2 != 0) SetNodeValueNoEvent(QStringLiteral("line700"), commission, OrEmpty(c1 + c2));
    SetNodeValueNoEvent(QStringLiteral("line701"), commission, OrEmpty(c1));
    SetNodeValueNoEvent(QStringLiteral("line702"), commission, OrEmpty(c2));
    SetNodeValue(QStringLiteral("line703"), QStringLiteral("seller-amount"), OrEmpty(total - b - p));
}

void clsDiravoXML::UpdateOriginationCure(bool fromTheCharges) {
    const QString hud = QStringLiteral("amountHUD");
    const QString cure = QStringLiteral("amountCure");
    const double t = OriginationCharge(801) + OriginationCharge(802);
    // Line 803 is the total of 801 and 802. A run that does not come from a change of those two
    // leaves a charge on 803 alone while they are empty: it was typed there, not computed.
    const QString l803 = QStringLiteral("line803");
    const bool typedOn803 =
        !fromTheCharges && t == 0 && Signed(GetNodeValue(l803, QStringLiteral("buyer-amount"), true)) != 0;
    if (!typedOn803) SetNodeValue(l803, QStringLiteral("buyer-amount"), OrEmpty(t));
    // The cure columns start at the settlement amount; the tolerance rules reduce them later.
    const auto mirror = [&](const QString& gfe, double amount) {
        const QString v = OrEmpty(amount);
        if (!v.isEmpty()) EnsureGfeElement(gfe);
        SetNodeValue(gfe, hud, v, !v.isEmpty());
        SetNodeValue(gfe, cure, v, !v.isEmpty());
    };
    mirror(QStringLiteral("GFE801"), OriginationCharge(801));
    mirror(QStringLiteral("GFE802"), OriginationCharge(802));
    mirror(QStringLiteral("GFE803"), Signed(GetNodeValue(l803, QStringLiteral("buyer-amount"), true)));
}

double clsDiravoXML::OriginationCharge(int line) {
    // The charge of line 801 or 802 is its amount of the origination block; a file that carries
    // it in the borrower's column instead (an earlier layout of the grid) is read there.
    const QString include = GetNodeValue(Line(line), QStringLiteral("include-amount"), true);
    if (!include.isEmpty()) return Signed(include);
    return Signed(GetNodeValue(Line(line), QStringLiteral("buyer-amount"), true));
}

// --- series totals ------------------------------------------------------------------------

namespace statement {

std::vector<std::pair<int, pugi::xml_node>> ExistingItems(pugi::xml_document& doc, const QString& prefix,
                                                          int from, int to) {
    const QByteArray p = prefix.toUtf8();
    std::vector<std::pair<int, pugi::xml_node>> found;
    std::vector<bool> seen(size_t(to - from + 1), false);
    struct Walker : pugi::xml_tree_walker {
        const QByteArray* prefix;
        int from, to;
        std::vector<bool>* seen;
        std::vector<std::pair<int, pugi::xml_node>>* found;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_element) return true;
            const char* name = n.name();
            if (std::strncmp(name, prefix->constData(), size_t(prefix->size())) != 0) return true;
            const char* digits = name + prefix->size();
            int number = 0, count = 0;
            for (const char* c = digits; *c; ++c, ++count) {
                if (*c < '0' || *c > '9' || count >= 6) return true;
                number = number * 10 + (*c - '0');
            }
            if (count == 0 || number < from || number > to || (*seen)[size_t(number - from)]) return true;
            (*seen)[size_t(number - from)] = true;
            found->emplace_back(number, n);
            return true;
        }
    } w;
    w.prefix = &p;
    w.from = from;
    w.to = to;
    w.seen = &seen;
    w.found = &found;
    doc.traverse(w);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

} // namespace statement

double clsDiravoXML::ItemAmount(const pugi::xml_node& element, const QString& name, const QString& attribute,
                                bool create) {
    const QByteArray a = attribute.toUtf8();
    if (const pugi::xml_attribute at = element.attribute(a.constData())) {
        QString value = QString::fromUtf8(at.value());
        return Signed(FormatByFieldName(value, attribute, name));
    }
    if (!create) return 0;
    // A counted item lacking the attribute gets it, empty, as a read with create would add it.
    return Signed(GetNodeValue(name, attribute, true));
}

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
    // Every line the series holds counts, before and after its total line; only a total line
    // that stands for its addendum lines is left out, since they count by themselves.
    const int totalLine = AddendumTotalLine(series);
    const bool addendum = IsAddendumTotal(series);
    for (const auto& [i, element] : ExistingItems(GetXMLDocument(), prefix, first, series + 98)) {
        if (i == totalLine && addendum) continue;
        if (rolledUpOnly && ToNumber(GetNodeValue(Line(i), QStringLiteral("rollup"))) != 1) continue;
        total += ItemAmount(element, prefix + QString::number(i), attribute, true);
    }
    return total;
}

double clsDiravoXML::SeriesItemsTotal(const QString& prefix, const QString& attribute, int from, int to,
                                      int totalLine) {
    // The block's lines up to its total line, or, when the total line stands for its addendum
    // lines, those instead of it.
    const bool addendum = IsAddendumTotal(GetNodeSeries(QStringLiteral("line") + QString::number(totalLine)));
    double total = 0;
    for (const auto& [i, element] : ExistingItems(GetXMLDocument(), prefix, from, to)) {
        if ((i == totalLine && addendum) || (i > totalLine && !addendum)) continue;
        total += std::abs(ItemAmount(element, prefix + QString::number(i), attribute, false));
    }
    return total;
}

// --- block totals of the 1200 and 1300 sections ----------------------------------------------

void clsDiravoXML::SetGfeAmount(const QString& element, const QString& attribute, double value,
                                bool zeroAsEmpty) {
    // A comparison amount is kept wherever it is due: a missing element or attribute is made for
    // it. Nothing is made just to hold a zero.
    const double v = Cents(value);
    if (v != 0) EnsureGfeElement(element);
    SetNodeValue(element, attribute, v == 0 && zeroAsEmpty ? QString() : NumText(v), v != 0);
}

// Block amounts count without sign, and a missing element or attribute counts 0.

void clsDiravoXML::ReTotal12GFE() {
    double total = 0;
    for (const char* column : {"B2-D-amountGFE", "B2-M-amountGFE", "B2-R-amountGFE"})
        total += Unsigned(GetNodeValue(QStringLiteral("GFE1202"), QString::fromLatin1(column)));
    const QString attribute = QStringLiteral("amountGFE");
    total += SeriesItemsTotal(QStringLiteral("GFE"), attribute, 1206, 1298, 1210);
    SetGfeAmount(QStringLiteral("GFE1201"), attribute, total);
    Save();
}

void clsDiravoXML::ReTotal12HUD() {
    double total = 0;
    for (const char* column : {"B2-D-amountHUD", "B2-M-amountHUD", "B2-R-amountHUD"})
        total += Unsigned(GetNodeValue(QStringLiteral("GFE1202"), QString::fromLatin1(column)));
    total += SeriesItemsTotal(QStringLiteral("GFE"), QStringLiteral("B2-amountHUD"), 1206, 1298, 1210);
    SetGfeAmount(QStringLiteral("GFE1201"), QStringLiteral("amountHUD"), total);
    Save();
}

void clsDiravoXML::ReTotal13(int bucketnum, const QString& side) {
    if (bucketnum != 2 && bucketnum != 3) {
        Save();
        return;
    }
    const QString prefix = bucketnum == 2 ? QStringLiteral("GFE2") : QStringLiteral("GFE");
    const QString attribute = QStringLiteral("B%1-amount").arg(bucketnum) + side;
    const double total = SeriesItemsTotal(prefix, attribute, 1302, 1398, 1311);
    const QString target = bucketnum == 2 ? QStringLiteral("GFE21301") : QStringLiteral("GFE1301");
    SetGfeAmount(target, QStringLiteral("amount") + side, total);
    Save();
}

void clsDiravoXML::ReTotal13GFE(int bucketnum) {
    ReTotal13(bucketnum, QStringLiteral("GFE"));
}

void clsDiravoXML::ReTotal13HUD(int bucketnum) {
    ReTotal13(bucketnum, QStringLiteral("HUD"));
}
