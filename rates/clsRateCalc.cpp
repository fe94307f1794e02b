/*
 * Prices policy premiums from an XML rates file in which each state element holds rate elements
 * keyed by a code, and each rate's element children are brackets. A code may point to another
 * through its "use" attribute: FollowUse resolves that chain, Explain turns a failed resolution
 * into LastException, BracketsOf reads a rate's brackets, and CalculateFromBrackets sums them and
 * applies the add-on, minimum, reissue percent and optional rounding. Every public Get method
 * first clears LastException; the premium methods build on Premium and return -1 on failure with
 * the reason left in LastException. The last state found, each rate's brackets and the rounding
 * setting are cached on the object once read.
 */
#include "clsRateCalc.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modOther.h"
#include "app/modStartup.h"
#include "platform/UserSettings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

QString Utf8(const char* s) {
    return QString::fromUtf8(s);
}

QString NoStateText(const QString& state) {
    return S("No rate schedule has been found for this state: ") + state;
}

QString NoCodeText(const QString& state, const QString& code) {
    return S("No rate schedule for ") + state + S(" is associated with this code: ") + code;
}

// "10%" is 10, "-75%" -75, text without a leading number 0.
double AddOnValue(const QString& addOn, double total) {
    // A trailing "%" takes that share of the total, so "10%" of a 250.00 total adds 25.00; text
    // without it is a fixed amount, so "15" adds 15.
    const QString t = addOn.trimmed();
    if (t.endsWith(u'%')) return ToNumber(t.left(t.size() - 1)) / 100.0 * total;
    return ToNumber(t);
}

} // namespace

// --- dates ----------------------------------------------------------------------------------

QString GeneralDateText(const QDateTime& when) {
    // A time is written only when it is not midnight: 13:05:00 becomes "1:05:00 PM" and 00:30:00
    // becomes "12:30:00 AM".
    QString out = FormatDate(when.date(), u"m/d/yyyy");
    const QTime t = when.time();
    if (t.isValid() && (t.hour() || t.minute() || t.second())) {
        const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        out += QStringLiteral(" %1:%2:%3 %4")
                   .arg(h12)
                   .arg(t.minute(), 2, 10, QLatin1Char('0'))
                   .arg(t.second(), 2, 10, QLatin1Char('0'))
                   .arg(t.hour() < 12 ? S("AM") : S("PM"));
    }
    return out;
}

std::optional<QDateTime> ParseDateTimeText(const QString& text) {
    const auto d = ParseDateText(text);
    // The date part must parse or the whole text fails; the time is optional and defaults to
    // midnight.
    if (!d) return std::nullopt;
    // The time must end the text, with seconds and AM/PM optional, so "3:07 pm" is 15:07:00.
    static const QRegularExpression kTime(
        QStringLiteral("(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    QTime time(0, 0);
    const QRegularExpressionMatch m = kTime.match(text);
    if (m.hasMatch()) {
        int h = m.captured(1).toInt();
        const QString ap = m.captured(4).toUpper();
        if (ap == u"PM" && h < 12) h += 12;
        if (ap == u"AM" && h == 12) h = 0;
        const QTime t(h, m.captured(2).toInt(), m.captured(3).toInt());
        // An impossible time such as "25:00" leaves midnight rather than failing the date.
        if (t.isValid()) time = t;
    }
    return QDateTime(*d, time);
}

// --- rounding -------------------------------------------------------------------------------

double RoundPremium(double total) {
    // A whole-dollar total is returned unchanged.
    if (total == std::trunc(total)) return total;
    // The cents come from the 15-digit decimal form, halves to the even cent: 125.49 is 49.
    const double r = RoundHalfEven(total, 2);
    const long long cents = std::llabs(std::llround((r - std::trunc(r)) * 100.0));
    // A fraction too small to show as a cent (379.9965, 380.002) is that whole cent.
    if (cents < 1 || cents > 99) return RoundHalfAway(total, 2);
    const double whole = std::trunc(r);
    // Any other cent count rises to the next half dollar below 49 cents and to the next dollar
    // from 49 on: 125.30 becomes 125.50, while 125.49 and 125.60 become 126.00.
    return cents < 49 ? whole + 0.50 : whole + 1.00;
}

// --- the calculator -------------------------------------------------------------------------

clsRateCalc::clsRateCalc(const QString& ratesFile) : m_path(ratesFile.isEmpty() ? gstrRatesFile : ratesFile) {
    // The straight read is the common case; a file that fails is read again for the message with
    // its file, reason and line.
    const QByteArray local = QFile::encodeName(m_path);
    // A file that parses but has no root element also counts as failed, so m_load.ok means there
    // is a root to search.
    if (m_doc.load_file(local.constData(), pugi::parse_default) && m_doc.document_element()) {
        m_load.ok = true;
        m_load.fileName = m_path;
    } else {
        m_load = platform::LoadXmlFile(m_doc, m_path, pugi::parse_default);
    }
}

bool clsRateCalc::Rounding() {
    // The setting is read once per object; later changes to it are not seen by this calculator.
    if (!m_rounding) m_rounding = RoundingOn();
    return *m_rounding;
}

bool clsRateCalc::Readable() {
    if (m_load.ok) return true;
    LastException = S("The rate tables could not be read: ") + m_load.message();
    return false;
}

bool clsRateCalc::RoundingOn() {
    // The setting defaults to "0", so rounding is off until set; any non-zero number turns it on.
    QString v = platform::GetSetting(Utf8(kAppName), Utf8(kOptions), S("RoundPremiumRates"), S("0"));
    return NumVal(v) != 0;
}

QString clsRateCalc::GetNodeAttribute(const pugi::xml_node& node, const char* AttributeName) {
    return Utf8(node.attribute(AttributeName).value());
}

pugi::xml_node clsRateCalc::FindState(const QString& State) const {
    if (State.isEmpty()) return {};
    // The tables never change once read, so the last state found stays the answer for its name.
    if (m_lastState && State == m_lastStateName) return m_lastState;
    const QByteArray name = State.toUtf8();
    // Document order below the root, the first element of that name.
    m_lastState = m_doc.document_element().find_node([&name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name.constData()) == 0;
    });
    // A failed search leaves m_lastState null, so a missing state is searched again on each call.
    m_lastStateName = State;
    return m_lastState;
}

pugi::xml_node clsRateCalc::FindCode(const pugi::xml_node& state, const QString& Code) {
    const QByteArray code = Code.toUtf8();
    // Only the state's direct children are searched; codes compare byte for byte, so "10" and
    // "010" are different rates, and the first match wins.
    for (pugi::xml_node c = state.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const pugi::xml_attribute a = c.attribute("code");
        if (a && std::strcmp(a.value(), code.constData()) == 0) return c;
    }
    return {};
}

clsRateCalc::Chain clsRateCalc::FollowUse(const QString& State, const QString& Code) const {
    Chain c;
    if (!m_load.ok) return c;
    const pugi::xml_node st = FindState(State);
    if (!st) {
        c.found = Found::NoState;
        return c;
    }
    QStringList visited;
    QString code = Code;
    // visited holds each code tried; a repeat means a circle, reported with its path such as "10
    // -> 12 -> 10".
    for (;;) {
        if (visited.contains(code)) {
            c.found = Found::Cycle;
            c.code = code;
            c.path = (visited << code).join(S(" -> "));
            return c;
        }
        visited << code;
        const pugi::xml_node rate = FindCode(st, code);
        if (!rate) {
            c.found = Found::NoCode;
            c.code = code;
            return c;
        }
        // Each rate on the chain with an "add" replaces the one before, so the last one met wins;
        // code 12 with use="10" add="5%" prices with rate 10's brackets plus 5%, and c.code
        // becomes "10".
        if (const pugi::xml_attribute add = rate.attribute("add")) c.addOn = Utf8(add.value());
        if (const pugi::xml_attribute use = rate.attribute("use")) {
            code = Utf8(use.value());
            continue;
        }
        c.found = Found::Rate;
        c.rate = rate;
        c.code = code;
        return c;
    }
}

bool clsRateCalc::Explain(const Chain& c, const QString& State) {
    // Only a found rate returns true; each failure names the code in the chain where it stopped,
    // not necessarily the code asked for.
    switch (c.found) {
    case Found::Rate:
        return true;
    case Found::Unreadable:
        Readable();
        break;
    case Found::NoState:
        LastException = NoStateText(State);
        break;
    case Found::NoCode:
        LastException = NoCodeText(State, c.code);
        break;
    case Found::Cycle:
        LastException = QStringLiteral("The rates of %1 refer to one another in a circle through \"use\": %2")
                            .arg(State, c.path);
        break;
    }
    return false;
}

std::optional<double> clsRateCalc::WholeAttribute(const pugi::xml_node& rate, const char* name, bool required,
                                                  const QString& State, const QString& Code) {
    const pugi::xml_attribute a = rate.attribute(name);
    if (!a) {
        // A missing optional value, such as "reissuemin" or "expires", counts as 0.
        if (!required) return 0.0;
        LastException =
            QStringLiteral("The rate of %1 code %2 has no \"%3\" value.").arg(State, Code, Utf8(name));
        return std::nullopt;
    }
    const auto v = NumericValue(Utf8(a.value()));
    if (!v) {
        LastException = QStringLiteral("The rate of %1 code %2 has a \"%3\" value that is no number: \"%4\".")
                            .arg(State, Code, Utf8(name), Utf8(a.value()));
        return std::nullopt;
    }
    // Values are taken as whole numbers, rounded half to even: "2.5" is 2 and "3.5" is 4.
    return RoundHalfEven(*v, 0);
}

QString clsRateCalc::GetRateAttribute(const QString& State, const QString& Code,
                                      const QString& AttributeName) {
    LastException.clear();
    if (!Readable()) return QString();
    const pugi::xml_node st = FindState(State);
    if (!st) {
        LastException = NoStateText(State);
        return QString();
    }
    const pugi::xml_node rate = FindCode(st, Code);
    // This reads the rate's own element without following "use"; an unknown code gives empty text
    // with no message.
    return rate ? GetNodeAttribute(rate, AttributeName.toUtf8().constData()) : QString();
}

QString clsRateCalc::GetAttributeValue(const QString& State, const QString& Code,
                                       const QString& AttributeName) {
    LastException.clear();
    if (!Readable()) return QString();
    const Chain c = FollowUse(State, Code);
    // Of the chain's failures only a circle is explained; a missing state or code gives empty text
    // with LastException empty.
    if (c.found == Found::Cycle) Explain(c, State);
    return c.found == Found::Rate ? GetNodeAttribute(c.rate, AttributeName.toUtf8().constData()) : QString();
}

double clsRateCalc::GetReissueRate(const QString& State, const QString& Code) {
    LastException.clear();
    if (!Readable()) return 0;
    const Chain c = FollowUse(State, Code);
    if (c.found != Found::Rate) return 0;
    // Any failure, or a "reissue" value that is no number, gives 0.
    return NumericValue(GetNodeAttribute(c.rate, "reissue")).value_or(0);
}

double clsRateCalc::GetPremium(const QString& State, double Amount, const QString& Code, bool Reissue,
                               bool UseMinimum) {
    LastException.clear();
    return Premium(State, Amount, Code, Reissue, UseMinimum);
}

double clsRateCalc::GetCTPremium(const QString& State, double Amount, const QString& Code, bool Reissue,
                                 bool UseMinimum, bool, double) {
    LastException.clear();
    return Premium(State, Amount, Code, Reissue, UseMinimum);
}

double clsRateCalc::Premium(const QString& State, double Amount, const QString& Code, bool Reissue,
                            bool UseMinimum) {
    // AddAmount is reset so a failed call does not leave an earlier add-on in place.
    AddAmount = 0;
    const Chain c = FollowUse(State, Code);
    if (!Explain(c, State)) return -1;

    const Brackets& table = BracketsOf(c.rate, State, c.code);
    if (!table.error.isEmpty()) {
        LastException = table.error;
        return -1;
    }

    double minimum = 0, reissuePercent = 0, reissueMinimum = 0;
    // "min" is required only when the minimum is used, and "reissue" only for reissue pricing.
    if (UseMinimum) {
        const auto m = WholeAttribute(c.rate, "min", true, State, c.code);
        if (!m) return -1;
        minimum = *m;
    }
    if (Reissue) {
        const auto p = WholeAttribute(c.rate, "reissue", true, State, c.code);
        if (!p) return -1;
        const auto m = WholeAttribute(c.rate, "reissuemin", false, State, c.code);
        if (!m) return -1;
        reissuePercent = *p;
        reissueMinimum = *m;
    }
    return CalculateFromBrackets(Amount, table.bounds, minimum, reissuePercent, c.addOn, UseMinimum,
                                 reissueMinimum);
}

const clsRateCalc::Brackets& clsRateCalc::BracketsOf(const pugi::xml_node& rate, const QString& State,
                                                     const QString& Code) {
    // The tables never change once read: each rate's brackets are read from the DOM once.
    const auto known = m_brackets.find(rate.internal_object());
    if (known != m_brackets.end()) return known->second;
    // The entry is made before reading, so an error is kept too and later calls return it without
    // reading the brackets again.
    Brackets& out = m_brackets[rate.internal_object()];
    // Each element child of the rate is one bracket, in document order; every attribute must be a
    // number, and lbound and ubound must fit a 32-bit integer once rounded.
    for (pugi::xml_node b = rate.first_child(); b; b = b.next_sibling()) {
        if (b.type() != pugi::node_element) continue;
        BoundType bound;
        for (const pugi::xml_attribute& a : b.attributes()) {
            const QString name = Utf8(a.name());
            const auto v = NumericValue(Utf8(a.value()));
            const bool isBound = name == u"lbound" || name == u"ubound";
            if (!v || (isBound && (RoundHalfEven(*v, 0) < std::numeric_limits<int32_t>::min() ||
                                   RoundHalfEven(*v, 0) > std::numeric_limits<int32_t>::max()))) {
                out.error = QStringLiteral("The rate table of %1 code %2 has a bracket value that cannot be "
                                           "used: %3=\"%4\".")
                                .arg(State, Code, name, Utf8(a.value()));
                // The bounds are dropped so a rate with one bad value has no usable table.
                out.bounds.clear();
                return out;
            }
            bound.SetParam(name, *v);
        }
        out.bounds.push_back(bound);
    }
    if (out.bounds.empty())
        out.error = QStringLiteral("%1 code %2 (%3) has no rate table yet. The shipped rate tables are "
                                   "samples: enter the office's filed rates for %1 in the rate tables.")
                        .arg(State, Code, GetNodeAttribute(rate, "name"));
    return out;
}

double clsRateCalc::CalculateFromBrackets(double Amount, const std::vector<BoundType>& Brackets,
                                          double Minimum, double ReissuePercent, const QString& AddOn,
                                          bool UseMinimum, double ReissueMinimum) {
    double total = 0;
    bool stopped = false;
    for (size_t i = 0; i < Brackets.size(); ++i) {
        const BoundType& b = Brackets[i];
        const double L = b.LowerBound, U = b.UpperBound;
        // With the minimum in use, a bracket's flat charge replaces everything summed so far.
        if (b.Charge > 0 && UseMinimum) {
            total = b.Charge;
        } else {
            const double top = Amount > U ? U : Amount;
            // An amount in a gap between brackets is priced by the brackets below it.
            total += std::max(0.0, top - L) * b.PerThousand / 1000.0;
            // The first bracket's charge also applies without the minimum when it has no
            // per-thousand rate and nothing else priced a positive amount.
            if (i == 0 && b.PerThousand == 0 && !UseMinimum && total == 0 && b.Charge > 0 && Amount > 0)
                total = b.Charge;
        }
        if (b.Plus > 0) total += b.Plus;
        // The walk stops at the first bracket whose upper bound reaches the amount, within a
        // dollar: with 0 to 100,000 at 5.00 and 100,000 to 500,000 at 4.00, 250,000 gives 500.00
        // plus 600.00, so 1,100.00.
        if (Amount < U + 1) {
            stopped = true;
            break;
        }
    }
    // An amount above the last upper bound has no price and returns -1.
    if (!stopped) {
        LastException = S("The amount is over the accepted maximum");
        return -1;
    }
    if (!AddOn.isEmpty()) {
        // The add-on is figured on the bracket total before the minimum, and AddAmount keeps it
        // for callers.
        const double add = AddOnValue(AddOn, total);
        AddAmount = add;
        total += add;
    }
    // The minimum comes before the reissue percent, so a reissue of 60 on a 400.00 minimum gives
    // 240.00.
    if (total < Minimum) total = Minimum;
    if (ReissuePercent > 0) total = ReissuePercent / 100.0 * total;
    if (ReissueMinimum > 0 && total < Minimum) total = Minimum;
    // Rounding, when on, applies to the final premium.
    if (Rounding()) total = RoundPremium(total);
    return total;
}

bool clsRateCalc::CheckPriorPolicyDate(const QString& State, const QString& Code,
                                       const QDateTime& PolicyDate) {
    LastException.clear();
    return CheckDate(State, Code, PolicyDate);
}

bool clsRateCalc::CheckDate(const QString& State, const QString& Code, const QDateTime& PolicyDate) {
    const Chain c = FollowUse(State, Code);
    if (!Explain(c, State)) return false;
    const auto years = WholeAttribute(c.rate, "expires", false, State, c.code);
    if (!years) return false;
    const QDateTime today = Now();
    // The count runs from the prior date to today, so a future date gives a negative count.
    const qint64 days = PolicyDate.date().daysTo(today.date());
    if (days < 0) {
        LastException = S("Invalid Prior Policy Date: ") + GeneralDateText(PolicyDate);
        return false;
    }
    // These are calendar years, not full years: December 31 to January 2 of the next year is 1;
    // with no "expires" only a date in the current year passes.
    const int yearDiff = today.date().year() - PolicyDate.date().year();
    // The day count never held more than 32,767 days: anything older is past every limit.
    if (yearDiff > *years || yearDiff < 0 || days > 32767) {
        LastException = S("Cannot issue a reissue discount for a policy which is over ") + NumText(*years) +
                        S(" years old");
        return false;
    }
    return true;
}

double clsRateCalc::GetReissuePremium(const QString& State, double Amount, const QString& Code,
                                      double PriorAmount, const QString& PriorDate) {
    LastException.clear();
    const auto P = [&](double amount, bool reissue, bool useMinimum) {
        return Premium(State, amount, Code, reissue, useMinimum);
    };
    // MA and RI, and CT with no prior amount, take the reissue percent on the whole amount without
    // checking the prior date.
    if (State == u"MA" || State == u"RI" || (State == u"CT" && PriorAmount < 1)) return P(Amount, true, true);
    // Without a prior amount VT still gets the reissue percent; other states pay the plain
    // premium.
    if (PriorAmount < 1) return State == u"VT" ? P(Amount, true, true) : P(Amount, false, true);
    // An empty prior date skips the age check.
    if (!PriorDate.trimmed().isEmpty()) {
        const auto when = ParseDateTimeText(PriorDate);
        if (!when) {
            LastException = S("Invalid Prior Policy Date: ") + PriorDate;
            return -1;
        }
        if (!CheckDate(State, Code, *when)) return -1;
    }
    // A prior policy larger than the new amount discounts the whole amount.
    if (PriorAmount > Amount) return P(Amount, true, true);
    if (State == u"CT") {
        const double full = P(Amount, false, true);
        if (full < 0) return -1;
        const double prior = P(PriorAmount, false, true);
        if (prior < 0) return -1;
        // CT credits 40% of the prior amount's plain premium: 2,000.00 less 0.4 × 1,500.00 is
        // 1,400.00.
        double result = full - 0.4 * prior;
        if (Rounding()) {
            // Example: 1,400.30 becomes 1,400.00 and 1,400.60 becomes 1,401.00.
            const double r = RoundHalfEven(result, 2);
            const long long cents = std::llabs(std::llround((r - std::trunc(r)) * 100.0));
            // This variant rounds down below 49 cents; a result whole to the cent stays as it is.
            if (cents >= 1 && cents <= 99) result = cents < 49 ? std::trunc(r) : std::trunc(r) + 1;
        }
        return result;
    }
    const Chain c = FollowUse(State, Code);
    // The percent is read through the "use" chain; a failed chain gives 0, and the plain premium
    // below then reports the reason.
    const double percent =
        c.found == Found::Rate ? NumericValue(GetNodeAttribute(c.rate, "reissue")).value_or(0) : 0;
    if (percent > 0) {
        // With a percent, the part above the prior amount is priced without the minimum and the
        // prior amount at the reissue rate: 300,000 over a 200,000 prior is the plain premium on
        // 100,000 plus the reissue premium on 200,000.
        const double excess = P(Amount - PriorAmount, false, false);
        if (excess < 0) return -1;
        const double prior = P(PriorAmount, true, true);
        if (prior < 0) return -1;
        return excess + prior;
    }
    return P(Amount, false, true);
}

double clsRateCalc::GetSimPremium(const QString& State, double FirstAmount, double SecondAmount,
                                  const QString& FirstCode, const QString& SecondCode) {
    LastException.clear();
    const auto P = [&](double amount, const QString& code) {
        return Premium(State, amount, code, false, true);
    };
    const double first = P(FirstAmount, FirstCode);
    // When the first amount covers the second, or the first fails, the first premium is the answer
    // on its own.
    if (first < 0 || FirstAmount >= SecondAmount) return first;
    // CT adds the second code's premium at the second amount less its premium at the first;
    // elsewhere the excess alone is priced at the second code, so 200,000 and 250,000 add the
    // second code's premium on 50,000.
    if (State == u"CT") {
        const double second = P(SecondAmount, SecondCode);
        const double firstAtSecond = P(FirstAmount, SecondCode);
        if (second < 0 || firstAtSecond < 0) return -1;
        return first + second - firstAtSecond;
    }
    const double excess = P(SecondAmount - FirstAmount, SecondCode);
    return excess < 0 ? -1 : first + excess;
}

double clsRateCalc::GetSimPremium2(const QString& State, double Amount, const QString& Code) {
    LastException.clear();
    double premium = Premium(State, Amount, Code, false, true);
    if (premium < 0) return -1;
    const Chain c = FollowUse(State, Code);
    const QString sim = c.found == Found::Rate ? GetNodeAttribute(c.rate, "sim") : QString();
    // "sim" adds a share of the premium when written with "%", otherwise a fixed amount.
    if (!sim.isEmpty()) premium += AddOnValue(sim, premium);
    return premium;
}
