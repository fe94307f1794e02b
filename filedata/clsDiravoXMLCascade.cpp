// The recalculation after every write through SetNodeValue: picks the members that depend on the
// written attribute. Their own writes run it again, nested, until the chain of dependent values
// ends.
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "filedata/modGfeNumbers.h"
#include "filedata/modRecalcGlobals.h"

#include "platform/Prompts.h"

using namespace gfe;

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

bool In(int n, int from, int to) {
    return n >= from && n <= to;
}

bool IsOneOf(const QString& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == QLatin1StringView(n)) return true;
    return false;
}

} // namespace

// Reports the member about to run, together with the current nesting depth, to the trace callback.
// When no callback is set, nothing happens.
void clsDiravoXML::Trace(const char* member) {
    if (m_cascadeTrace) m_cascadeTrace(m_cascadeDepth, S(member));
}

// Checks a value before it is stored. Only Cure and cureline are tested: an empty value passes,
// and so does one that is numeric after CleanSignedAmount. Any other value shows the message and
// returns false. Every other attribute returns true untested.
bool clsDiravoXML::AcceptNodeValue(const QString&, const QString& AttributeName, const QString& Value) {
    if (AttributeName != u"Cure" && AttributeName != u"cureline") return true;
    if (Value.isEmpty() || IsNumeric(CleanSignedAmount(Value))) return true;
    platform::MsgBox(
        S("\"%1\" is not an amount. Type the cure as a number, or leave it empty to remove it.").arg(Value),
        platform::MsgButtons::OK, platform::MsgIcon::Exclamation, platform::AppTitle());
    return false;
}

void clsDiravoXML::AfterNodeChanged(const QString& nodeName, const QString& AttributeName,
                                    const QString& written) {
    // A run that writes back the very value it is handling ends here; a new value for the same
    // field (a correction) runs again.
    const QString key = nodeName + AttributeName;
    // The key joins the node and attribute names, so "line101" and "amount" give "line101amount".
    // The same-value write-backs further down (Cure, amountGFE, B2/B3-amountGFE, note, line704's
    // poc-amount) meet this check. anual-amount is exempt and runs on every write, even an
    // unchanged one.
    if (AttributeName != u"anual-amount" && key == m_lastChangeKey && written == m_lastChangeValue) return;
    // Stored before the run starts, so that any write nested inside this run is compared against
    // this field and value.
    m_lastChangeKey = key;
    m_lastChangeValue = written;

    RunCascade(nodeName, AttributeName, written);
    // RunCascade's depth guard has already been released here, so m_cascadeDepth counts only the
    // enclosing writes. Due tolerance totals run once, from the outermost write, and never while a
    // list choice is open; its ChoiceRun runs them when it ends.
    if (m_cascadeDepth == 0 && m_choiceDepth == 0 && m_gfeTotalsDue) updateGFEAmounts();
}

void clsDiravoXML::RunCascade(const QString& nodeName, const QString& AttributeName, const QString& written) {
    // Counts how deeply runs are nested, for Trace and for the check in AfterNodeChanged. The
    // destructor gives the count back on every way out of the run, early return included.
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) { ++d; }
        ~Depth() { --d; }
    } depth(m_cascadeDepth);

    QString Value = written;
    const QString& A = AttributeName;
    // A negative n marks a node that is not a line. isLine and every range test below rely on
    // that, so a non-line node never matches a line range.
    const int n = LineNumber(nodeName);
    const bool isLine = n >= 0;
    auto numberOrZero = [&Value]() {
        // A value that is no number counts as 0 for the rest of the run.
        const double v = NumVal(Value);
        return v;
    };

    // Dispatch by attribute name: at most one branch runs. The steps after the chain (cross-update
    // and the 900 alert) then run for any attribute.
    if (A == u"amount") {
        const double v = numberOrZero();
        Trace("UpdateCashAtSettlement");
        UpdateCashAtSettlement(nodeName, v);
        if (nodeName == u"line202") LoanBasedCharges();
    } else if (A == u"orig-amount") {
        if (nodeName == u"line202") LoanBasedCharges();
    } else if (A == u"buyer-amount" || A == u"buyer-amount-1a") {
        Trace("UpdatePageTotals");
        UpdatePageTotals(nodeName, A, Value);
        if (nodeName == u"line1203") Gfe1203Cure(Value);
        // buyer-amount-1a only changes the page totals. buyer-amount also gets the per-line rules
        // for 801/802, 1008–1099 and 1103.
        if (A == u"buyer-amount") BuyerAmountRules(nodeName, n, Value);
    } else if (A == u"seller-amount") {
        Trace("UpdateSellerCharges");
        UpdateSellerCharges(nodeName, Value);
        if (nodeName == u"line901") {
            Trace("ProrateInterestLine");
            ProrateInterestLine(S("line901"));
            Trace("UpdateInterestBuyerShare");
            // The seller's amount goes in as the third argument, with the second left unset. The
            // date, daily-amount and thru-to branches pass the node alone.
            UpdateInterestBuyerShare(nodeName, std::nullopt, Amount(Value));
        }
    } else if (A == u"paid-by") {
        Trace("SplitLineAmount");
        SplitLineAmount(nodeName);
        // The stamp lines are paid by one party as a whole in some states: who pays moves the
        // tax between line 1203 and the seller's column.
        if (n == 1204 || n == 1205) {
            Trace("UpdateSellerCharges");
            UpdateSellerCharges(nodeName, Value);
        }
    } else if (A == u"poc-amount") {
        PocRules(nodeName, n, Value);
    } else if (A == u"POCBy") {
        if (In(n, 804, 812)) {
            Trace("FillGFE800Line");
            FillGFE800Line(n);
        } else if (n == 904 || n == 905) {
            Trace("FillGFE900Line");
            FillGFE900Line(n);
        } else if (In(n, 1206, 1210)) {
            Trace("UpdateRecordingLine");
            UpdateRecordingLine(nodeName, A);
        } else if (In(n, 1302, 1311)) {
            Trace("UpdateNoCapAmount2");
            UpdateNoCapAmount2();
            Trace("ReTotal13HUD");
            Section1300Line(n);
        }
    } else if (A == u"include-amount") {
        IncludedAmountRules(nodeName, n, Value);
    } else if (A == u"date-from" || A == u"date-to") {
        if (isLine && n < 700) {
            Trace("ProrateLine");
            ProrateLine(nodeName, A, QString());
        }
        if (nodeName == u"line901") {
            Trace("ProrateInterestLine");
            ProrateInterestLine(S("line901"));
            Trace("UpdateInterestBuyerShare");
            UpdateInterestBuyerShare(nodeName);
        }
    } else if (A == u"anual-amount") {
        // A cleared yearly amount clears the prorated charge too.
        Trace("ProrateLine");
        // Only this branch hands the written value to ProrateLine; the date and thru-to branches
        // pass an empty string.
        ProrateLine(nodeName, A, Value);
    } else if (A == u"daily-amount") {
        Trace("ProrateInterestLine");
        ProrateInterestLine(nodeName);
        Trace("UpdateInterestBuyerShare");
        UpdateInterestBuyerShare(nodeName);
    } else if (A == u"rate") {
        const double r = numberOrZero();
        Trace("UpdateBasedOnRate");
        UpdateBasedOnRate(nodeName, r);
    } else if (A == u"commission-amount") {
        // Also for line 700: a commission computed there from the price and rate is what the
        // seller pays on line 703 while lines 701 and 702 have no shares.
        if (isLine && n >= 700 && n <= 702) {
            Trace("UpdateCommissionPaid");
            UpdateCommissionPaid();
        }
    } else if (A == u"price-amount") {
        Trace("UpdateOwnersPolAmount");
        UpdateOwnersPolAmount(nodeName, A, Value);
        Trace("UpdateBasedOnRate");
        UpdateBasedOnRate(nodeName, Num(GetNodeValue(Line(700), S("rate"), true)));
    } else if (A == u"loan-amount") {
        Trace("UpdateLoanPolAmount");
        UpdateLoanPolAmount(nodeName, A, Value);
        // Only line1600's loan amount also changes the page totals.
        if (nodeName == u"line1600") {
            Trace("UpdatePageTotals");
            UpdatePageTotals(nodeName, A, Value);
        }
    } else if (A == u"sales-amount") {
        Trace("UpdateOwnersPolAmount");
        UpdateOwnersPolAmount(nodeName, A, Value);
    } else if (A == u"loan-premium-amount" || A == u"sales-premium-amount") {
        Trace("UpdatePremiumLine");
        UpdatePremiumLine(nodeName, A, Value);
        Trace("TitlePremiumSplit");
        TitlePremiumSplit();
    } else if (A == u"no-of-months") {
        if (nodeName == u"line902") {
            Trace("UpdateBasedOnRateAmount");
            UpdateBasedOnRateAmount(nodeName, A, Value, false);
        }
    } else if (IsOneOf(A, {"deed-amount", "release-amount", "mortgage-amount"})) {
        Trace("UpdateRecordingLine");
        UpdateRecordingLine(nodeName, A);
        const bool ma = gstrPropState.toUpper() == u"MA";
        if (ma && nodeName == u"line1204") {
            SetNodeValue(nodeName, S("seller-amount"), GetNodeValue(nodeName, S("amount"), true));
        } else if (ma && nodeName == u"line1205") {
            if (GetNodeValue(nodeName, S("paid-by"), true) == u"Buyer")
                SetNodeValue(nodeName, S("seller-amount"), QString());
            else
                SetNodeValue(nodeName, S("seller-amount"), GetNodeValue(nodeName, S("amount"), true));
        }
        // Also for a cleared amount: its share leaves the seller's total.
        Trace("UpdateSellerCharges");
        UpdateSellerCharges(nodeName, Value);
    } else if (IsOneOf(A, {"deed-paid-by", "release-paid-by", "mortgage-paid-by"})) {
        Trace("UpdateRecordingLine");
        UpdateRecordingLine(nodeName, A);
    } else if (A == u"thru-to") {
        if (nodeName == u"line901") {
            Trace("ProrateInterestLine");
            ProrateInterestLine(S("line901"));
            Trace("UpdateInterestBuyerShare");
            UpdateInterestBuyerShare(nodeName);
        } else if (isLine && n < 700) {
            Trace("ProrateLine");
            ProrateLine(nodeName, A, QString());
        }
    } else if (A == u"lname2") {
        Trace("UpdateVestingText");
        UpdateVestingText(nodeName);
    } else if (A == u"type-of-loan") {
        Trace("SetLoanTypeFlags");
        SetLoanTypeFlags(A, Value);
    } else if (A == u"mortgage-ins-number") {
        // The two insurance numbers mirror each other, one on element B and one on Z. The copy is
        // written through SetNodeValueNoEvent rather than SetNodeValue.
        SetNodeValueNoEvent(S("B"), S("mortgage-ins-case-no"), Value);
    } else if (A == u"mortgage-ins-case-no") {
        SetNodeValueNoEvent(S("Z"), S("mortgage-ins-number"), Value);
    } else if (A == u"cureline") {
        NoChangeEstimateRules(nodeName, Value);
    } else if (A == u"Cure") {
        // Writes back the value under handling. The nested AfterNodeChanged finds the same key and
        // value and stops, so no second run follows.
        SetNodeValue(nodeName, A, Value);
        Trace("UpdateTenPercentCure");
        UpdateTenPercentCure(nodeName, A, Value);
        // The message appears only for a nonzero cure with no free cure line. The cure value has
        // already been written and the totals still run.
        if (!gblnCureLineSet && SignedAmount(Value) != 0) {
            platform::MsgBox(S("There were NO Available 200 lines betweeen lines 204 and 209.\r\n"
                               "Please free up a line for the Cure and re-enter."),
                             platform::MsgButtons::OK, platform::MsgIcon::None,
                             S("Free a line between 204 and 209"));
        }
        Trace("updateGFEAmounts");
        updateGFEAmounts();
    } else if (A == u"fee-bucket" || A == u"fee-bucket2") {
        Trace("SetFeeBucketValue");
        SetFeeBucketValue(nodeName, A, Value);
        Trace("updateGFEAmounts");
        updateGFEAmounts();
    } else if (A == u"payee") {
        SetNodeValueNoEvent(nodeName, A, Value);
        Save();
    } else if (A == u"amountGFE") {
        SetNodeValue(nodeName, A, Value);
        Trace("updateGFEAmounts");
        updateGFEAmounts();
    } else if (A == u"B2-amountGFE" || A == u"B3-amountGFE") {
        SetNodeValue(nodeName, A, Value);
        // The line number is taken from the comparison node's name. "GFE21305" contains "GFE2", so
        // everything up to and including it is removed, leaving 1305: at least 1300, so bucket 2
        // of the 1300 block is retotaled. "GFE1205" leaves 1205, so the 1200 block is retotaled.
        const bool bucket2 = nodeName.contains(S("GFE2"));
        QString number = nodeName;
        number.remove(0, qMax<qsizetype>(0, nodeName.indexOf(bucket2 ? S("GFE2") : S("GFE"))) +
                             (bucket2 ? 4 : 3));
        if (ToNumber(number) < 1300) {
            Trace("ReTotal12GFE");
            ReTotal12GFE();
        } else {
            Trace("ReTotal13GFE");
            ReTotal13GFE(bucket2 ? 2 : 3);
        }
    } else if (IsOneOf(A, {"B2-D-amountGFE", "B2-M-amountGFE", "B2-R-amountGFE"})) {
        Trace("ReTotal12GFE");
        ReTotal12GFE();
    } else if (IsOneOf(A, {"B2-D-amountHUD", "B2-M-amountHUD", "B2-R-amountHUD"})) {
        Trace("ReTotal12HUD");
        ReTotal12HUD();
    } else if (A == u"note") {
        SetNodeValue(nodeName, A, Value, true);
        Save();
    } else if (A == u"amountHUD") {
        // A comparison amount of the statement side, block totals included: the tolerance
        // totals follow (once, when the recalculation has ended).
        if (nodeName.startsWith(S("GFE"))) {
            Trace("updateGFEAmounts");
            updateGFEAmounts();
        }
    } else if (A == u"state" && nodeName == u"G") {
        // The property's state decides who pays the stamps in some states.
        Trace("UpdateSellerCharges");
        UpdateSellerCharges(S("line1204"), QString());
    } else if (A == u"EndrTotal") {
        if (nodeName == u"line1101") {
            Trace("TitlePremiumSplit");
            TitlePremiumSplit();
        }
    }

    // Every node named "line…" is cross-updated after its branch, whatever attribute was written.
    if (nodeName.startsWith(S("line"))) {
        Trace("CrossUpdateLine");
        CrossUpdateLine(nodeName, A, Value);
    }
    if ((nodeName == u"line902" || nodeName == u"line903") && A.contains(S("amount"))) Line900Alert(nodeName);
}

void clsDiravoXML::Gfe1203Cure(const QString& Value) {
    const QString G = Gfe(1203);
    const double h = SignedAmount(Value);
    const double g = SignedAmount(GetNodeValue(G, S("cureline")));
    // The cure is the statement amount minus the cureline estimate, rounded by Cents. 120 against
    // 100 writes 20. 100 against 100 writes "0", because a positive estimate exists. With no
    // estimate, a nonzero amount is written whole.
    const double d = Cents(h - g);
    EnsureGfeElement(G);
    if (g > 0 && d == 0) {
        SetNodeValue(G, S("amountCure"), S("0"), true);
    } else if (d != 0) {
        SetNodeValue(G, S("amountCure"), d, true);
    } else if (Value == u"0" || Value == u"0.0") {
        SetNodeValue(G, S("amountCure"), Money(0), true);
        SetNodeValue(G, S("amountHUD"), Money(0), true);
    } else {
        SetNodeValue(G, S("amountCure"), QString(), true);
        SetNodeValue(G, S("amountHUD"), QString(), true);
    }
}

void clsDiravoXML::PocRules(const QString& nodeName, int n, const QString& Value) {
    if (nodeName == u"line704") SetNodeValue(nodeName, S("poc-amount"), Value);
    if (HasElement(nodeName)) {
        // On an existing line, a positive POC with no payer recorded (attribute absent or empty)
        // defaults the payer to Buyer. An empty, zero or negative POC clears the payer.
        if (!Value.isEmpty() && Amount(Value) > 0) {
            const QString by = GetNodeValue(nodeName, S("POCBy"));
            if (by == kMissingNode || by.isEmpty()) SetNodeValue(nodeName, S("POCBy"), S("Buyer"), true);
        } else {
            SetNodeValue(nodeName, S("POCBy"), QString(), true);
        }
    }
    // Follow-up by line number. It is like the POCBy branch, but also handles 901, 1001 and 1203,
    // and the 1300 range reaches 1398.
    if (In(n, 804, 812)) {
        Trace("FillGFE800Line");
        FillGFE800Line(n);
    } else if (n == 901) {
        // The seller's share stays off the borrower's interest whether the POC is set or cleared.
        Trace("ProrateInterestLine");
        ProrateInterestLine(S("line901"));
        Trace("UpdateInterestBuyerShare");
        UpdateInterestBuyerShare(nodeName, Amount(Value));
    } else if (n == 1001) {
        Trace("WriteReserveTotal");
        WriteReserveTotal(SignedAmount(Value));
    } else if (n == 1203) {
        Trace("Update1203");
        Update1203();
    } else if (n == 904 || n == 905) {
        Trace("FillGFE900Line");
        FillGFE900Line(n);
    } else if (In(n, 1206, 1210)) {
        Trace("UpdateRecordingLine");
        UpdateRecordingLine(nodeName, S("poc-amount"));
    } else if (In(n, 1302, 1398)) {
        Trace("UpdateNoCapAmount2");
        UpdateNoCapAmount2();
        Trace("ReTotal13HUD");
        Section1300Line(n);
    }
}

void clsDiravoXML::LoanBasedCharges() {
    // An origination charge given as a rate follows the loan amount it is a rate of, whichever
    // of the two was entered first.
    const QString rate = GetNodeValue(Line(801), S("rate"));
    if (rate == kMissingNode || Num(rate) == 0) return;
    Trace("UpdateBasedOnRate");
    UpdateBasedOnRate(Line(801), Num(rate));
}

void clsDiravoXML::Section1300Line(int n) {
    // One definition of the 1300 block: each line's comparison amount is its included amount
    // plus a POC the borrower paid, in the bucket of its choice, and the two bucket totals are
    // the sums of those.
    FillGFE1300Line(n);
    ReTotal13HUD(2);
    ReTotal13HUD(3);
}

void clsDiravoXML::BuyerAmountRules(const QString& nodeName, int n, const QString& Value) {
    if (n == 801 || n == 802) {
        // An origination charge kept in the borrower's column still makes up line 803.
        if (GetNodeValue(nodeName, S("include-amount")).isEmpty() ||
            GetNodeValue(nodeName, S("include-amount")) == kMissingNode) {
            Trace("UpdateOriginationCure");
            UpdateOriginationCure();
            Trace("UpdateAllNoChangeAmount");
            UpdateAllNoChangeAmount();
        }
    } else if (In(n, 1008, 1099)) {
        Trace("WriteReserveTotal");
        WriteReserveTotal(SignedAmount(GetNodeValue(Line(1001), S("poc-amount"), true)));
    } else if (n == 1103) {
        Trace("UpdatePremiumLine");
        UpdatePremiumLine(nodeName, S("buyer-amount"), Value);
    }
}

void clsDiravoXML::IncludedAmountRules(const QString& nodeName, int n, const QString& Value) {
    const QString A = S("include-amount");
    if (n == 202 || n == 1105) {
        Trace("UpdateLoanPolAmount");
        UpdateLoanPolAmount(nodeName, A, Value);
        gblnCommSchedBCurrent = false;
        gblnPolSchedBCurrent = false;
    } else if (n == 101 || n == 401 || n == 700) {
        Trace("UpdateOwnersPolAmount");
        UpdateOwnersPolAmount(nodeName, A, Value);
        gblnCommSchedBCurrent = false;
        gblnPolSchedBCurrent = false;
    } else if (n == 801 || n == 802) {
        Trace("UpdateOriginationCure");
        UpdateOriginationCure();
        Trace("UpdateAllNoChangeAmount");
        UpdateAllNoChangeAmount();
    } else if (n == 1104) {
        // The lender's premium typed on its line returns to the policy data, and the split
        // between agent and underwriter follows it.
        Trace("UpdatePremiumLine");
        UpdatePremiumLine(nodeName, A, Value);
        Trace("TitlePremiumSplit");
        TitlePremiumSplit();
    } else if (In(n, 1002, 1099)) {
        Trace("WriteReserveTotal");
        WriteReserveTotal(SignedAmount(GetNodeValue(Line(1001), S("poc-amount"), true)));
    } else if (In(n, 1206, 1298)) {
        const QString L = nodeName, G = Gfe(n);
        Trace("UpdateRecordingLine");
        UpdateRecordingLine(nodeName, A);
        GetNodeValue(L, S("GFE"), true);
        if (!Value.isEmpty()) {
            SetNodeValue(L, S("GFE"), S("Rollup to 1201"));
            SetNodeValue(L, S("rollup"), S("1"));
            SetNodeValue(G, S("rollup"), S("1"));
            GetNodeValue(L, S("payee"), true);
            QString description = GetNodeValue(L, S("description"), true);
            if (description.isEmpty()) description = S("HUD Line ") + QString::number(n);
            double extra = 0;
            if (n <= 1209) {
                const double poc = Amount(GetNodeValue(L, S("poc-amount"), true));
                if (poc != 0 && GetNodeValue(L, S("POCBy")) == u"Buyer") extra = poc;
            }
            EnsureGfeElement(G);
            SetNodeValue(G, S("B2-description"), description, true);
            SetNodeValue(G, S("B2-amountHUD"), Cents(Amount(Value) + extra), true);
            if (Amount(Value) > 0) SetNodeValue(G, S("rollup"), S("1"), true);
            // The borrower's column is emptied because the amount now sits in the included column.
            SetNodeValue(L, S("buyer-amount"), QString());
        } else {
            // An emptied included amount undoes the rollup. The 1200 block is retotaled and saved
            // in both cases.
            Trace("ClearRollup");
            ClearRollup(n);
        }
        Trace("ReTotal12HUD");
        ReTotal12HUD();
        Save();
    } else if (In(n, 1302, 1398)) {
        const QString L = nodeName, G = Gfe(n), G2 = Gfe2(n);
        Trace("UpdateNoCapAmount2");
        WriteSection1300Total(true);
        const QString choice = GetNodeValue(L, S("GFE"), true);
        if (!Value.isEmpty()) {
            GetNodeValue(L, S("payee"), true);
            QString description = GetNodeValue(L, S("description"), true);
            if (description.isEmpty()) description = S("HUD Line ") + QString::number(n);
            // The line's stored bucket choice decides the target. "10% Aggreg" gives rollup 1 and
            // puts the description on bucket 2's element. "No Cap" or no choice gives rollup 2 and
            // bucket 3, and no choice is stored as "No Cap". Any other choice is only saved.
            const bool tenPercent = choice == u"10% Aggreg";
            if (tenPercent || choice == u"No Cap" || choice.isEmpty()) {
                EnsureGfeElement(G2);
                EnsureGfeElement(G);
                SetNodeValue(G, S("rollup"), tenPercent ? S("1") : S("2"));
                SetNodeValue(L, S("rollup"), tenPercent ? S("1") : S("2"), !tenPercent);
                if (choice.isEmpty()) SetNodeValue(L, S("GFE"), S("No Cap"), true);
                Trace("ReTotal13HUD");
                Section1300Line(n);
                if (tenPercent)
                    SetNodeValue(G2, S("B2-description"), description, true);
                else
                    SetNodeValue(G, S("B3-description"), description, true);
            }
            Save();
        } else {
            Trace("ClearRollup");
            ClearRollup(n);
            Trace("ReTotal13HUD");
            ReTotal13HUD(2);
            ReTotal13HUD(3);
            Save();
        }
    }
}

// Undoes a rollup on a line and its comparison element: both get rollup 0 and the B2 fields are
// emptied. On 1206–1298 and 1302–1398 the bucket choice is cleared, and on 1300 lines the B3
// fields too.
void clsDiravoXML::ClearRollup(int n) {
    const QString L = Line(n), G = Gfe(n);
    SetNodeValue(L, S("rollup"), S("0"));
    SetNodeValue(G, S("rollup"), S("0"));
    GetNodeValue(G, S("rollup"), true);
    SetNodeValue(G, S("B2-description"), QString(), true);
    SetNodeValue(G, S("B2-amountHUD"), QString(), true);
    if (In(n, 1206, 1298)) SetNodeValue(L, S("GFE"), QString());
    if (In(n, 1302, 1398)) {
        SetNodeValue(L, S("GFE"), QString());
        SetNodeValue(G, S("B3-description"), QString(), true);
        SetNodeValue(G, S("B3-amountHUD"), QString(), true);
    }
}

void clsDiravoXML::NoChangeEstimateRules(const QString& nodeName, const QString& Value) {
    if (!HasElement(nodeName)) return;
    // The estimate is stored cleaned ("$200" as 200); when that changes the text, the run for the
    // cleaned value (nested in this write) has already brought everything in line with it.
    const QString cleaned = CleanAmount(Value);
    // A value that cleans to 0 is stored empty. "0" therefore becomes "", differs from the written
    // value, and returns at the next check.
    const QString stored = Num(cleaned) != 0 ? cleaned : QString();
    SetNodeValue(nodeName, S("cureline"), stored, true);
    if (stored != Value) return;

    Trace("UpdateNoChangeAmount");
    UpdateNoChangeAmount(nodeName, S("cureline"), CleanSignedAmount(Value));
    // These four no-change lines fall back to the HUD amount as their cure when the estimate is
    // cleared.
    const bool noChange = IsOneOf(nodeName, {"GFE801", "GFE802", "GFE803", "GFE1203"});
    // Gives the HUD amount as signed number text, or empty when no HUD amount is stored.
    auto hudAsCure = [this, &nodeName]() {
        const QString h = GetNodeValue(nodeName, S("amountHUD"), true);
        return h.isEmpty() ? QString() : NumText(SignedAmount(h));
    };
    // With no free cure line an estimate is not kept: cureline is cleared (a nested run) and the
    // cure shows the HUD amount. With a cure line, a non-empty estimate clears the cure only when
    // the HUD amount is empty.
    if (!gblnCureLineSet && !Value.isEmpty()) {
        SetNodeValue(nodeName, S("cureline"), QString());
        SetNodeValue(nodeName, S("amountCure"), hudAsCure());
    } else if (Value.isEmpty() && noChange) {
        SetNodeValue(nodeName, S("amountCure"), hudAsCure());
    } else if (!Value.isEmpty()) {
        if (GetNodeValue(nodeName, S("amountHUD"), true).isEmpty())
            SetNodeValue(nodeName, S("amountCure"), QString());
    }
}

void clsDiravoXML::Line900Alert(const QString& nodeName) {
    QString a, b;
    if (nodeName == u"line902") {
        if (m_line902Switch == 1) {
            a = S("Line 1003");
            m_line902Switch = 0;
        } else {
            m_line902Switch = 1;
        }
    } else {
        if (m_line903Switch == 1) {
            b = S("Line 1002");
            m_line903Switch = 0;
        } else {
            m_line903Switch = 1;
        }
    }
    const QString L = Line(900);
    const QString current = GetNodeValue(L, S("Alert"), true);
    const QString both = S("Please review and update Line 1003 and Line 1002.");
    if (current.isEmpty()) {
        const QString which = a + b;
        SetNodeValue(L, S("Alert"), which.isEmpty() ? QString() : S("Please review and update ") + which);
    } else if (current.contains(S("Line 1002")) && current.contains(S("Line 1003"))) {
        // already names both
    } else if (current.contains(S("Line 1003")) && !b.isEmpty()) {
        SetNodeValue(L, S("Alert"), both);
    } else if (current.contains(S("Line 1002")) && !a.isEmpty()) {
        SetNodeValue(L, S("Alert"), both);
    }
}
