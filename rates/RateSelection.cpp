/*
 * Splits a state's rate schedules into lender and owner lists and works out the premiums the rate
 * selection window writes. ComputeSelection prices the lender side first, because the owner's
 * simultaneous deduction may need the lender's premium to the cent. It then prices the owner side
 * through SelectedPremium, which picks the reissue or plain premium of clsRateCalc. Each side
 * carries its own ok flag and message, and a value to write is set only when its side succeeded.
 */
#include "RateSelection.h"

#include "clsRateCalc.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"
#include "platform/Xml.h"

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

SideOutcome Failed(const QString& message) {
    SideOutcome o;
    o.ok = false;
    o.message = message;
    return o;
}

} // namespace

bool IsOwnerRateName(const QString& name) {
    const QString lower = name.toLower();
    // A name with "simultaneous" counts as an owner's rate even without the word "owner".
    return lower.contains(S("simultaneous")) || lower.contains(S("owner"));
}

bool IsSimultaneousName(const QString& name) {
    return name.toLower().contains(S("simultaneous"));
}

double PremiumToCents(double premium) {
    return RoundHalfAway(premium, 2);
}

RateLists LoadRateLists(const QString& ratesFile, const QString& state) {
    RateLists out;
    pugi::xml_document doc;
    const platform::XmlLoadResult r = platform::LoadXmlFile(doc, ratesFile, pugi::parse_default);
    if (!r) {
        out.error = r.message();
        return out;
    }
    const QByteArray name = state.toUtf8();
    // An empty state finds nothing; otherwise the search goes depth first below the root, so the
    // first element of that name in document order matches.
    const pugi::xml_node st =
        state.isEmpty() ? pugi::xml_node() : doc.document_element().find_node([&](const pugi::xml_node& n) {
            return n.type() == pugi::node_element && std::strcmp(n.name(), name.constData()) == 0;
        });
    // A state element with no element children counts as missing; one with children but no rate
    // elements gives two empty lists and no error.
    if (!st || !st.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; })) {
        out.error = S("There are no rates for this state: ") + state;
        return out;
    }
    for (pugi::xml_node c = st.child("rate"); c; c = c.next_sibling("rate")) {
        RateListEntry e{QString::fromUtf8(c.attribute("name").value()),
                        QString::fromUtf8(c.attribute("code").value())};
        (IsOwnerRateName(e.name) ? out.owner : out.lender).append(e);
    }
    return out;
}

SideOutcome SelectedPremium(clsRateCalc& calc, const QString& state, const PolicySide& side,
                            const QString& code, double amount, bool priorDateRequired) {
    double result = 0;
    if (side.reissue) {
        QString priorDate = side.priorDateText.trimmed();
        // An unparseable date stops here with focus on the date box, before any premium is asked
        // for.
        if (!priorDate.isEmpty() && !ParseDateTimeText(priorDate)) {
            SideOutcome o = Failed(priorDate + S(" is not a valid date"));
            o.focusPriorDate = true;
            return o;
        }
        if (priorDate.isEmpty()) {
            if (priorDateRequired) {
                SideOutcome o = Failed(S("You must enter the prior policy date for reissue discount"));
                o.focusPriorDate = true;
                return o;
            }
            // A prior policy dated now always passes the age check.
            priorDate = GeneralDateText(calc.Now());
        }
        // The shown prior amount is cleaned before NumVal reads it; a valid typed date goes to the
        // calculator as typed.
        QString prior = CleanAmount(side.priorAmountText);
        result = calc.GetReissuePremium(state, amount, code, NumVal(prior), priorDate);
    } else {
        result = calc.GetPremium(state, amount, code, false, true);
    }
    if (result < 0) return Failed(calc.LastException);
    SideOutcome o;
    o.premium = result;
    return o;
}

SelectionResult ComputeSelection(clsRateCalc& calc, const SelectionInput& in) {
    SelectionResult out;
    // The lender goes first so its premium, rounded to the cent, is ready for the owner's
    // deduction.
    if (in.lender.selected) {
        out.lender =
            SelectedPremium(calc, in.state, in.lender, in.lender.code, in.loanAmount, in.priorDateRequired);
        if (out.lender.ok) out.loanPremium = PremiumToCents(out.lender.premium);
    }
    // Without an owner side only the lender's result is returned.
    if (!in.owner.selected) return out;

    SideOutcome& owner = out.owner;
    owner = SelectedPremium(calc, in.state, in.owner, in.owner.code, in.salesAmount, in.priorDateRequired);
    if (!owner.ok) return out;
    double premium = owner.premium;
    const bool simultaneous = IsSimultaneousName(in.owner.name);
    const QString lenderName = in.lender.selected ? in.lender.name : QString();
    std::optional<double> loanCharge;
    if (!in.lender.selected && in.simCharge > 0 && simultaneous) {
        // Massachusetts: the simultaneous charge is the lender's premium, taken off the owner's.
        if (in.loanAmount > in.salesAmount) {
            const SideOutcome excess = SelectedPremium(calc, in.state, in.owner, S("10"),
                                                       in.loanAmount - in.salesAmount, in.priorDateRequired);
            if (!excess.ok) {
                // A failure pricing the excess replaces the owner's outcome, so its message shows
                // on the owner side.
                owner = excess;
                return out;
            }
            premium += excess.premium;
        }
        premium -= in.simCharge;
        loanCharge = in.simCharge;
    } else if (simultaneous && !IsSimultaneousName(lenderName)) {
        if (in.lender.selected && !out.lender.ok) {
            // The deduction needs the lender's premium; the lender's side says what is wrong.
            owner = Failed(QString());
            return out;
        }
        // Example: an owner's simultaneous premium of 1,200.00 less a lender's 450.00 leaves
        // 750.00.
        premium -= in.lender.selected ? *out.loanPremium : in.loanPremiumInFile;
    }
    // The check is on the cent-rounded value, so a shortfall under half a cent still passes and
    // writes 0.00.
    if (PremiumToCents(premium) < 0) {
        owner =
            Failed(QStringLiteral("The owner's simultaneous premium less the lender's premium is below zero "
                                  "(%1); nothing was written for the owner's policy.")
                       .arg(FormatNumber(premium, u"$#,##0.00")));
        return out;
    }
    // The owner's outcome now holds the net premium, after any deduction.
    owner.premium = premium;
    out.salesPremium = PremiumToCents(premium);
    // Only the Massachusetts branch sets loanCharge, and there no lender was selected, so this
    // writes the charge in place of a lender premium.
    if (loanCharge) out.loanPremium = *loanCharge;
    return out;
}
