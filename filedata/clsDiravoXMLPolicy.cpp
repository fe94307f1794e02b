// Policy amounts, premium lines, the paid-by split, the interest of line 901, the seller's
// settlement charges, transfer taxes and recording charges.
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "filedata/modRecalcGlobals.h"
#include "filedata/modStatementAmounts.h"

#include "app/modMsgBox.h"

#include <array>

using namespace statement;

namespace {

const QString kAmount = QStringLiteral("amount");
const QString kBuyer = QStringLiteral("buyer-amount");
const QString kSeller = QStringLiteral("seller-amount");
const QString kPoc = QStringLiteral("poc-amount");
const QString kInclude = QStringLiteral("include-amount");
const QString kDeed = QStringLiteral("deed-amount");
const QString kMortgage = QStringLiteral("mortgage-amount");
const QString kZ = QStringLiteral("Z");

struct Target {
    const char* element;
    const char* attribute;
};

} // namespace

// --- loan and owner's policy amounts ----------------------------------------------------------

void clsDiravoXML::UpdateLoanPolAmount(const QString& nodeName, const QString& AttributeName,
                                       const QString& Value) {
    if (GridCell == nodeName + u'_' + AttributeName) {
        const QString amt = NumText(Unsigned(Value));
        const bool overridden = IsTrueText(gstrLoanLiabOverride);
        if (!overridden) {
            gstrCommitLoanPolAmt = amt;
            gstrPolicyLoanLiabAmt = amt;
        }
        const bool construction = ToNumber(gstrConstructionFlag) != 0;
        const std::array<Target, 6> targets = {{
            {"Z", "loan-amount"},
            {"line202", construction ? "orig-amount" : "amount"},
            {"line1105", "include-amount"},
            {"line1600", "loan-amount"},
            {"Z", "loanterms-amount"},
            {"Z", "loanpolamount"},
        }};
        for (const Target& t : targets) {
            const QString element = QString::fromLatin1(t.element);
            if (element == nodeName) continue;
            if (element == u"line1105" && overridden) continue;
            // The policy limit is kept even on a line that never had it (the blank file's 1105).
            SetNodeValue(element, QString::fromLatin1(t.attribute), amt, element == u"line1105");
        }
    }
    gblnCommSchedBCurrent = false;
    gblnPolSchedBCurrent = false;
    Save();
}

void clsDiravoXML::UpdateOwnersPolAmount(const QString& nodeName, const QString& AttributeName,
                                         const QString& Value) {
    if (GridCell == nodeName + u'_' + AttributeName) {
        const QString amt = NumText(Unsigned(Value));
        const bool overridden = IsTrueText(gstrOwnerLiabOverride);
        if (!overridden) {
            gstrCommitOwnerPolAmt = amt;
            gstrPolicyOwnerLiabAmt = amt;
        }
        const std::array<Target, 7> targets = {{
            {"Z", "sales-amount"},
            {"line101", "amount"},
            {"line401", "amount"},
            {"line700", "price-amount"},
            {"line1106", "include-amount"},
            {"Z", "commitment-owner-polamt"},
            {"Z", "ownerpolamount"},
        }};
        for (const Target& t : targets) {
            const QString element = QString::fromLatin1(t.element);
            if (element == nodeName) continue;
            if (element == u"line1106" && overridden) continue;
            SetNodeValue(element, QString::fromLatin1(t.attribute), amt, element == u"line1106");
        }
    }
    gblnCommSchedBCurrent = false;
    gblnPolSchedBCurrent = false;
    Save();
}

// --- premium lines --------------------------------------------------------------------------

void clsDiravoXML::UpdatePremiumLine(const QString& nodeName, const QString& AttributeName,
                                     const QString& Value) {
    if (GridCell == nodeName + u'_' + AttributeName) {
        const QString premium = Value.trimmed().isEmpty() ? QString() : NumText(Signed(Value));
        // The premium lines keep the premium where the grid, the premium page and the premium
        // split read it: the lender's on line 1104 include-amount, the owner's on line 1103
        // buyer-amount. Line 1104 of an older file may lack the attribute; the premium must
        // not vanish there, so it is created.
        if (nodeName == kZ && AttributeName == u"loan-premium-amount")
            SetNodeValue(QStringLiteral("line1104"), kInclude, premium, true);
        else if (nodeName == kZ)
            SetNodeValue(QStringLiteral("line1103"), kBuyer, premium);
        else if (nodeName == u"line1104")
            SetNodeValue(kZ, QStringLiteral("loan-premium-amount"), premium);
        else if (nodeName == u"line1103")
            SetNodeValue(kZ, QStringLiteral("sales-premium-amount"), premium);
    }
    Save();
}

// --- paid-by split --------------------------------------------------------------------------

void clsDiravoXML::SplitPaidBy(const QString& nodeName, const QString& Amount) {
    const auto amount = NumericValue(Amount);
    if (!amount) {
        SetNodeValue(nodeName, kBuyer, QString());
        SetNodeValue(nodeName, kSeller, QString());
        return;
    }
    const QString party =
        HUD1a() ? QStringLiteral("buyer") : Party(GetNodeValue(nodeName, QStringLiteral("paid-by"), true));
    const double whole = Cents(*amount);
    if (party == u"split") {
        const auto [buyer, seller] = SplitInCents(whole);
        SetNodeValue(nodeName, kBuyer, NumText(buyer));
        SetNodeValue(nodeName, kSeller, NumText(seller));
    } else if (party == u"seller") {
        SetNodeValue(nodeName, kBuyer, QString());
        SetNodeValue(nodeName, kSeller, NumText(whole));
    } else {
        SetNodeValue(nodeName, kBuyer, NumText(whole));
        SetNodeValue(nodeName, kSeller, QString());
    }
    Save();
}

// --- interest of line 901 -------------------------------------------------------------------

std::optional<double> clsDiravoXML::InterestOf(const QString& nodeName, qint64* days) {
    GetNodeValue(nodeName, QStringLiteral("date-from"), true);
    GetNodeValue(nodeName, QStringLiteral("date-to"), true);
    GetNodeValue(nodeName, QStringLiteral("daily-amount"), true);
    // Stored texts: the display form of a date drops the century, that of the daily amount
    // its decimals beyond the chosen picture.
    const auto from = ParseDateText(RawValue(nodeName, QStringLiteral("date-from")));
    const auto to = ParseDateText(RawValue(nodeName, QStringLiteral("date-to")));
    const auto daily = NumericValue(RawValue(nodeName, QStringLiteral("daily-amount")));
    if (!from || !to || !daily) return std::nullopt;
    qint64 count = from->daysTo(*to);
    if (GetNodeValue(nodeName, QStringLiteral("thru-to"), true) == u"thru") ++count;
    if (days) *days = count;
    if (count <= 0) return std::nullopt;
    // The daily amount keeps its decimals; the interest on the statement is in cents.
    const double interest = Cents(*daily * double(count));
    if (interest == 0) return std::nullopt;
    return interest;
}

void clsDiravoXML::ProrateInterestLine(const QString& nodeName) {
    qint64 days = 0;
    const std::optional<double> interest = InterestOf(nodeName, &days);
    const bool usable = ParseDateText(RawValue(nodeName, QStringLiteral("date-from"))) &&
                        ParseDateText(RawValue(nodeName, QStringLiteral("date-to"))) &&
                        NumericValue(RawValue(nodeName, QStringLiteral("daily-amount")));
    if (usable && days <= 0 &&
        (GridCell == nodeName + QStringLiteral("_date-to") ||
         GridCell == nodeName + QStringLiteral("_date-from"))) {
        MsgBoxTimed(5,
                    QStringLiteral("The first date has to be less than the \nsecond date inorder to compute "
                                   "properly!\n"),
                    QStringLiteral("Error"));
        return;
    }
    // No interest means no interest amount: an old one would be taken for this period's.
    const QString target = LineNumber(nodeName) >= 900 ? kBuyer : kAmount;
    SetNodeValue(nodeName, target, interest ? NumText(*interest) : QString());
    const QString count = usable ? QString::number(days) : QString();
    SetNodeValue(nodeName, QStringLiteral("days"), QStringLiteral("/day (") + count + QStringLiteral("days)"),
                 true);
    SetNodeValue(nodeName, QStringLiteral("numdays"), count, true);
    UpdateGFE901();
    Save();
}

void clsDiravoXML::UpdateInterestBuyerShare(const QString& nodeName, std::optional<double> poc,
                                            std::optional<double> seller) {
    const std::optional<double> interest = InterestOf(nodeName);
    if (!interest) return;
    const double p = poc ? *poc : Signed(GetNodeValue(nodeName, kPoc, true));
    const double s = seller ? *seller : Signed(GetNodeValue(nodeName, kSeller, true));
    SetNodeValue(nodeName, kBuyer, CentsText(*interest - p - s));
}

void clsDiravoXML::UpdateGFE901() {
    const QString line = QStringLiteral("line901");
    const QString gfe = QStringLiteral("GFE901");
    GetNodeValue(line, QStringLiteral("date-from"), true);
    GetNodeValue(line, QStringLiteral("date-to"), true);
    GetNodeValue(line, QStringLiteral("daily-amount"), true);
    // The stored dates: their display form has a two-digit year.
    const QString from = RawValue(line, QStringLiteral("date-from"));
    const QString to = RawValue(line, QStringLiteral("date-to"));
    GetNodeValue(line, QStringLiteral("thru-to"), true);
    // A file without the comparison block has no mirror to keep.
    if (!FindElement(gfe)) return;
    SetNodeValue(gfe, QStringLiteral("date-from"), from);
    SetNodeValue(gfe, QStringLiteral("date-to"), to);
    const QString daily = RawValue(line, QStringLiteral("daily-amount"));
    SetNodeValueNoEvent(gfe, QStringLiteral("daily-amount"),
                        daily.isEmpty() ? QString() : NumText(Unsigned(daily)), true);
    Save();
}

// --- seller's settlement charges ------------------------------------------------------------

void clsDiravoXML::UpdateSellerCharges(const QString& nodeName, const QString& Value) {
    if (nodeName == u"line1400") {
        SetNodeValue(QStringLiteral("line502"), kAmount, Value);
        return;
    }
    // The ranges of the borrower's column: fixed lines, then the existing lines of each fee
    // series under the one addendum rule.
    double total = SumFields(700, kSeller, 4, 3);
    total += TotalSeriesFields(800, QStringLiteral("line"), kSeller, true, false);
    total +=
        SumFields(900, kSeller, 3, 1) + TotalSeriesFields(900, QStringLiteral("line"), kSeller, false, false);
    total += SumFields(1100, kSeller, 3, 1) + SumFields(1100, kSeller, 15, 9);
    // The seller columns of lines 1204 and 1205 as the transfer-tax rules leave them.
    Update1203();
    total += SumFields(1200, kSeller, 5, 1) +
             TotalSeriesFields(1200, QStringLiteral("line"), kSeller, false, false);
    total += SumFields(1300, kSeller, 1, 1) +
             TotalSeriesFields(1300, QStringLiteral("line"), kSeller, false, false);
    SetNodeValue(QStringLiteral("line1400"), kSeller, CentsText(total));
    Save();
}

// --- transfer taxes -------------------------------------------------------------------------

void clsDiravoXML::Update1203() {
    TransferTaxes(false);
}

void clsDiravoXML::TransferTaxes(bool stampsChanged) {
    const QString l1203 = QStringLiteral("line1203");
    const QString l1204 = QStringLiteral("line1204");
    const QString l1205 = QStringLiteral("line1205");
    const QString gfe = QStringLiteral("GFE1203");
    const QString hudAttr = QStringLiteral("amountHUD");
    const QString cureAttr = QStringLiteral("amountCure");

    const double d4 = Signed(GetNodeValue(l1204, kDeed, true));
    const double m4 = Signed(GetNodeValue(l1204, kMortgage, true));
    const double d5 = Signed(GetNodeValue(l1205, kDeed, true));
    const double m5 = Signed(GetNodeValue(l1205, kMortgage, true));
    const double poc = Signed(GetNodeValue(l1203, kPoc, true));
    const QString shown = GetNodeValue(l1203, kBuyer, true);

    // Line 1203 gathers the stamps of lines 1204 and 1205. While neither carries a stamp, and no
    // stamp was just corrected to nothing, an amount on 1203 was typed there (a refinance without
    // stamp lines, say) and stays; a shown $0.00 is no amount.
    const bool stamps = d4 != 0 || m4 != 0 || d5 != 0 || m5 != 0;
    if (!stamps && !stampsChanged) {
        const QString plain = OrEmpty(Signed(shown));
        if (RawValue(l1203, kBuyer) != plain) SetNodeValue(l1203, kBuyer, plain);
        return;
    }

    const auto borrowersShare = [&] {
        return (d4 + m4 - Signed(GetNodeValue(l1204, kSeller, true))) +
               (d5 + m5 - Signed(GetNodeValue(l1205, kSeller, true)));
    };

    QString state = GetNodeValue(QStringLiteral("G"), QStringLiteral("state"), true).trimmed().toUpper();
    if (state.isEmpty()) state = gstrPropState.trimmed().toUpper();
    const QString p4 = GetNodeValue(l1204, QStringLiteral("paid-by"), true);
    const QString p5 = GetNodeValue(l1205, QStringLiteral("paid-by"), true);
    if (state == u"CT" || state == u"MA") {
        // Each stamp line is paid whole by one party. The seller columns change without a
        // recalculation of their own (the seller's total is taken after this, by its caller);
        // the borrower's share goes through the recalculation, so 1400, 103, 120 and 303 follow.
        const bool seller4 = p4 == u"Seller" || p4.isEmpty();
        const bool seller5 = p5 == u"Seller" || p5.isEmpty();
        QString buyer;
        if (seller4 && p5 == u"Buyer") {
            SetNodeValueNoEvent(l1204, kSeller, Positive(d4 + m4));
            SetNodeValueNoEvent(l1205, kSeller, QString());
            buyer = Positive(d5 + m5 - poc);
        } else if (p4 == u"Buyer" && seller5) {
            SetNodeValueNoEvent(l1204, kSeller, QString());
            SetNodeValueNoEvent(l1205, kSeller, Positive(d5 + m5));
            buyer = Positive(d4 + m4 - poc);
        } else if (p4 == u"Buyer" && p5 == u"Buyer") {
            // Seller amounts left from an earlier choice no longer reduce the borrower's stamps.
            SetNodeValueNoEvent(l1204, kSeller, QString());
            SetNodeValueNoEvent(l1205, kSeller, QString());
            buyer = Positive(d4 + m4 + d5 + m5 - poc);
        } else {
            // Neither line is the borrower's: the seller pays both whole.
            SetNodeValueNoEvent(l1204, kSeller, Positive(d4 + m4));
            SetNodeValueNoEvent(l1205, kSeller, Positive(d5 + m5));
        }
        SetNodeValue(l1203, kBuyer, buyer);
    } else {
        // The seller amounts of 1204 and 1205 are the user's; the borrower pays the rest.
        SetNodeValue(l1203, kBuyer, Positive(borrowersShare() - poc));
    }

    // The borrower's taxes including those paid outside closing, from the seller columns as
    // they stand now (the state rules above may have moved them).
    const bool hasGfe = bool(FindElement(gfe));
    const double h = Cents(borrowersShare());
    if (!hasGfe && h == 0) return;
    if (!hasGfe) EnsureGfeElement(gfe);
    const double c = Signed(GetNodeValue(gfe, QStringLiteral("cureline"), true));
    SetNodeValue(gfe, hudAttr, OrEmpty(h), true);
    SetNodeValue(gfe, cureAttr, h != 0 ? CentsText(h - c) : QString(), true);
}

// --- recording charges ----------------------------------------------------------------------

void clsDiravoXML::UpdateRecordingLine(const QString& nodeName, const QString& AttributeName) {
    const int n = LineNumber(nodeName);
    if (nodeName != u"line1202" && (n < 1206 || n >= 1299)) {
        const double amount =
            Signed(GetNodeValue(nodeName, kDeed, true)) + Signed(GetNodeValue(nodeName, kMortgage, true));
        SetNodeValue(nodeName, kAmount, OrEmpty(amount));
        // A stamp corrected to nothing takes its tax off line 1203 as well.
        if (amount != 0 || nodeName == u"line1204" || nodeName == u"line1205") TransferTaxes(true);
    } else {
        UpdateTransferCharges2(nodeName, AttributeName);
    }
    Save();
}

void clsDiravoXML::UpdateTransferCharges2(const QString& nodeName, const QString& AttributeName) {
    const QString line = nodeName.isEmpty() ? QStringLiteral("line1202") : nodeName;
    const QString l1201 = QStringLiteral("line1201");
    const QString l1202 = QStringLiteral("line1202");
    const QString gfe1201 = QStringLiteral("GFE1201");
    const QString hudAttr = QStringLiteral("amountHUD");
    const QString prefix = QStringLiteral("line");

    // The recording fees are those of line 1202 whichever 1200 line changed: a change of a
    // further line must not drop them from line 1201.
    double dm = Signed(GetNodeValue(l1202, kDeed, true)) + Signed(GetNodeValue(l1202, kMortgage, true)) +
                TotalSeriesFields(1200, prefix, kInclude, false, false);
    if (IsTrueText(gstrHUD1A)) {
        const double r = Signed(GetNodeValue(l1202, QStringLiteral("release-amount"), true));
        dm += r;
        SetNodeValue(l1201, kBuyer, OrEmpty(dm));
        SetGFE1202Column(QStringLiteral("release-amount"));
        if (Party(GetNodeValue(l1202, QStringLiteral("release-paid-by"), true)) == u"buyer") {
            if (r != 0) EnsureGfeElement(QStringLiteral("GFE1202"));
            SetNodeValue(QStringLiteral("GFE1202"), QStringLiteral("B2-R-amountHUD"), CentsText(r), r != 0);
        }
        Save();
        return;
    }
    SetNodeValue(l1201, kBuyer, CentsText(dm));
    SetGfeAmount(gfe1201, hudAttr, dm);
    Save();
    SetGFE1202Column(AttributeName);
    double buyer = 0, seller = 0;
    for (const char* kind : {"deed", "mortgage", "release"})
        AddLine1202Share(QString::fromLatin1(kind), buyer, seller);
    for (const char* kind : {"deed-amount", "mortgage-amount", "release-amount"})
        SetGFE1202Column(QString::fromLatin1(kind));
    const double further = TotalSeriesFields(1200, prefix, kInclude, false, false);
    const int n = LineNumber(line);
    if (line == u"line1202" || (n >= 1206 && n <= 1298)) {
        const double x = buyer + further;
        SetNodeValue(l1201, kBuyer, OrEmpty(x));
        SetGfeAmount(gfe1201, hudAttr, x, true);
        SetNodeValue(l1202, kSeller, OrEmpty(seller));
    }
    Save();
}

void clsDiravoXML::SetGFE1202Column(const QString& kind) {
    QString word;
    QChar letter;
    if (kind.contains(QStringLiteral("deed"))) {
        word = QStringLiteral("deed");
        letter = u'D';
    } else if (kind.contains(QStringLiteral("mortgage"))) {
        word = QStringLiteral("mortgage");
        letter = u'M';
    } else if (kind.contains(QStringLiteral("release"))) {
        word = QStringLiteral("release");
        letter = u'R';
    } else {
        return;
    }
    const QString l1202 = QStringLiteral("line1202");
    const QString fee = GetNodeValue(l1202, word + QStringLiteral("-amount"), true);
    const QString party = Party(GetNodeValue(l1202, word + QStringLiteral("-paid-by"), true));
    QString column;
    if (!fee.isEmpty()) {
        const double amount = Cents(Signed(fee));
        if (party == u"split")
            column = NumText(SplitInCents(amount).first);
        else if (party != u"seller")
            column = NumText(amount);
    }
    // The borrower's share is kept even where the comparison has no element for it yet.
    if (!column.isEmpty()) EnsureGfeElement(QStringLiteral("GFE1202"));
    SetNodeValue(QStringLiteral("GFE1202"), QStringLiteral("B2-%1-amountHUD").arg(letter), column,
                 !column.isEmpty());
}

void clsDiravoXML::AddLine1202Share(const QString& kind, double& BuyerTotal, double& SellerTotal) {
    const QString l1202 = QStringLiteral("line1202");
    const double fee = Cents(Signed(GetNodeValue(l1202, kind + QStringLiteral("-amount"), true)));
    const QString party = Party(GetNodeValue(l1202, kind + QStringLiteral("-paid-by"), true));
    if (party == u"split") {
        const auto [buyer, seller] = SplitInCents(fee);
        BuyerTotal += buyer;
        SellerTotal += seller;
    } else if (party == u"seller") {
        SellerTotal += fee;
    } else {
        BuyerTotal += fee;
    }
}
