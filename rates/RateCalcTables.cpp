/*
 * Reads the rates file into a document the object keeps, listing each element under the root as a
 * state and its rate children as that state's policies. CalculatePremium turns the calculator
 * window's request into a premium or a message naming the box to focus. It needs Load to have
 * filled the tables first. It checks the selected state and policy, checks or defaults the prior
 * date for a reissue, then asks clsRateCalc for the reissue or plain premium and formats it as
 * dollars.
 */
#include "RateCalcTables.h"

#include "clsRateCalc.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"

platform::XmlLoadResult RateCalcTables::Load(const QString& ratesFile) {
    // Clearing first means a failed load leaves no states, so no entries from an earlier file
    // survive a reload.
    m_states.clear();
    const platform::XmlLoadResult r = platform::LoadXmlFile(m_doc, ratesFile, pugi::parse_default);
    if (!r) return r;
    // Non-element children such as comments are skipped; the state's code is its element name and
    // its name comes from the "name" attribute.
    for (pugi::xml_node st = m_doc.document_element().first_child(); st; st = st.next_sibling()) {
        if (st.type() != pugi::node_element) continue;
        RateCalcState s{QString::fromUtf8(st.name()), QString::fromUtf8(st.attribute("name").value()), {}};
        // Only rates are policies: an endorsements list has no code.
        for (pugi::xml_node rate = st.child("rate"); rate; rate = rate.next_sibling("rate"))
            s.policies.append({QString::fromUtf8(rate.attribute("code").value()),
                               QString::fromUtf8(rate.attribute("name").value()), rate});
        // Each policy keeps a pugixml node handle, which stays usable only while m_doc holds this
        // document.
        m_states.append(s);
    }
    return r;
}

QString RateCalcTables::PolicyXml(int stateIndex, int policyIndex) const {
    // An index out of range, including -1 for nothing selected, gives empty text.
    if (stateIndex < 0 || stateIndex >= m_states.size()) return QString();
    const QList<RateCalcPolicy>& p = m_states[stateIndex].policies;
    if (policyIndex < 0 || policyIndex >= p.size()) return QString();
    return QString::fromUtf8(platform::XmlToBytes(p[policyIndex].node, pugi::format_indent, "  ")).trimmed();
}

double BoxAmount(const QString& text) {
    return ToNumber(CleanAmount(text));
}

RateCalcAnswer CalculatePremium(clsRateCalc& calc, const RateCalcTables& tables, const RateCalcRequest& r) {
    RateCalcAnswer a;
    if (r.stateIndex < 0 || r.stateIndex >= tables.States().size()) {
        a.message = QStringLiteral("You must first select a state");
        a.focus = RateCalcAnswer::Focus::State;
        return a;
    }
    const RateCalcState& st = tables.States()[r.stateIndex];
    if (r.policyIndex < 0 || r.policyIndex >= st.policies.size()) {
        a.message = QStringLiteral("You must first select a policy");
        a.focus = RateCalcAnswer::Focus::Policy;
        return a;
    }
    const QString code = st.policies[r.policyIndex].code;
    const double amount = BoxAmount(r.amountText);
    double premium = 0;
    if (r.reissue) {
        const QString typed = r.priorDateText.trimmed();
        QString priorDate;
        // The date is checked before anything is priced, so a bad date stops here with focus on
        // the date box.
        if (!typed.isEmpty() && !ParseDateTimeText(typed)) {
            a.message = typed + QStringLiteral(" is not a valid date");
            a.focus = RateCalcAnswer::Focus::PriorDate;
            return a;
        }
        if (typed.isEmpty()) {
            if (r.priorDateRequired) {
                a.message = QStringLiteral("You enter a prior policy date for the reissue");
                a.focus = RateCalcAnswer::Focus::PriorDate;
                return a;
            }
            // An empty date counts as now, which passes the prior policy age check.
            priorDate = GeneralDateText(calc.Now());
        } else {
            // A valid typed date is rewritten in general form, so a typed "3:00 PM" goes on as
            // "3:00:00 PM".
            priorDate = GeneralDateText(*ParseDateTimeText(typed));
        }
        premium = calc.GetReissuePremium(st.code, amount, code, BoxAmount(r.priorAmountText), priorDate);
    } else {
        // Not a reissue: the plain premium with the rate's minimum applied.
        premium = calc.GetPremium(st.code, amount, code, false, true);
    }
    // A negative premium means the calculator failed and left its reason in LastException; the
    // focus stays None.
    if (premium < 0) {
        a.message = calc.LastException;
        return a;
    }
    a.ok = true;
    a.premiumText = FormatNumber(premium, u"$#,##0.00");
    return a;
}
