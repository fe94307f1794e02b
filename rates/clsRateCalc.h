#pragma once
// The title insurance premium engine over the state rate tables of rates.xml. Each window that
// shows premiums owns one; the tables are read once, when it is made, and lookups walk that DOM.
// No operation throws: a failure returns -1 (or empty text, or false) and leaves its reason in
// LastException, which every public operation clears as it starts.
#include "BoundType.h"

#include "platform/Xml.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class clsRateCalc {
public:
    // ratesFile empty: the program's rates file (gstrRatesFile).
    explicit clsRateCalc(const QString& ratesFile = QString());

    // Kept for the windows that set them; no operation reads or writes them.
    QString State;
    double LoanAmount = 0;
    double SalesAmount = 0;
    bool Reissue = false;
    double LenderPremium = 0;
    double OwnerPremium = 0;

    QString LastException; // reason of the last failure
    double AddAmount = 0;  // add-on of the last premium computed

    // Today, for the age of a prior policy; tests set a fixed day.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // The attribute on the first rate of that code, without following "use"; empty when the
    // code or the attribute is missing (a missing state also sets LastException).
    QString GetRateAttribute(const QString& State, const QString& Code, const QString& AttributeName);
    // The premium of Amount dollars of insurance at rate Code: brackets, add-on, minimum (with
    // UseMinimum), reissue percentage (with Reissue) and the office's rounding option (read by
    // the calculator's first premium).
    double GetPremium(const QString& State, double Amount, const QString& Code, bool Reissue,
                      bool UseMinimum);
    // The same computation; Flag and Value change nothing.
    double GetCTPremium(const QString& State, double Amount, const QString& Code, bool Reissue,
                        bool UseMinimum, bool Flag, double Value);
    // The premium with credit for a prior policy of PriorAmount dated PriorDate (date text,
    // empty: no date check), by the rules of CT, MA, RI, VT and the other states.
    double GetReissuePremium(const QString& State, double Amount, const QString& Code, double PriorAmount,
                             const QString& PriorDate);
    double GetSimPremium(const QString& State, double FirstAmount, double SecondAmount,
                         const QString& FirstCode, const QString& SecondCode);
    double GetSimPremium2(const QString& State, double Amount, const QString& Code);
    // "reissue" of the final rate of the chain, fraction kept; 0 when missing.
    double GetReissueRate(const QString& State, const QString& Code);
    // An attribute of the final rate of the chain; empty text when anything is missing.
    QString GetAttributeValue(const QString& State, const QString& Code, const QString& AttributeName);
    // Whether a prior policy of that date still earns the reissue rate ("expires" calendar years).
    bool CheckPriorPolicyDate(const QString& State, const QString& Code, const QDateTime& PolicyDate);

    bool IsLoaded() const { return m_load.ok; }
    const platform::XmlLoadResult& LoadResult() const { return m_load; }
    QString RatesFile() const { return m_path; }

private:
    enum class Found { Rate, NoState, NoCode, Cycle, Unreadable };
    struct Chain {
        Found found = Found::Unreadable;
        pugi::xml_node rate; // the final rate
        QString code;        // its code, or the code that was not found
        QString addOn;       // "add" of the last rate of the chain that has one
        QString path;        // the codes visited, for the cycle message
    };

    bool Readable();
    pugi::xml_node FindState(const QString& State) const;
    static pugi::xml_node FindCode(const pugi::xml_node& state, const QString& Code);
    Chain FollowUse(const QString& State, const QString& Code) const;
    // Sets LastException for a chain that did not end on a rate; false then.
    bool Explain(const Chain& c, const QString& State);

    double Premium(const QString& State, double Amount, const QString& Code, bool Reissue, bool UseMinimum);
    bool CheckDate(const QString& State, const QString& Code, const QDateTime& PolicyDate);
    double CalculateFromBrackets(double Amount, const std::vector<BoundType>& Brackets, double Minimum,
                                 double ReissuePercent, const QString& AddOn, bool UseMinimum,
                                 double ReissueMinimum);
    // A whole-number attribute of a rate (ties to even); nullopt after a message when it is
    // required and missing, or present and no number.
    std::optional<double> WholeAttribute(const pugi::xml_node& rate, const char* name, bool required,
                                         const QString& State, const QString& Code);
    static QString GetNodeAttribute(const pugi::xml_node& node, const char* AttributeName);
    static bool RoundingOn();
    bool Rounding();
    struct Brackets {
        std::vector<BoundType> bounds;
        QString error; // why the rate cannot be priced; empty when it can
    };
    const Brackets& BracketsOf(const pugi::xml_node& rate, const QString& State, const QString& Code);

    QString m_path;
    pugi::xml_document m_doc;
    platform::XmlLoadResult m_load;
    // The office's rounding option, read by the calculator's first premium. Each window makes its
    // own calculator as it opens, and the options dialog cannot be reached while a premium window
    // is open, so this is the value every computation would read, without a settings read each.
    std::optional<bool> m_rounding;
    std::unordered_map<const void*, Brackets> m_brackets;
    mutable QString m_lastStateName;
    mutable pugi::xml_node m_lastState;
};

// Dates as the premium windows show and pass them: "m/d/yyyy", with " h:mm:ss AM" when the time
// of day is not midnight.
QString GeneralDateText(const QDateTime& when);
// A date text with an optional time of day ("3/5/2005", "3/5/2005 2:15:00 PM"); nullopt when
// the text is no date.
std::optional<QDateTime> ParseDateTimeText(const QString& text);
// The premium's own rounding of the office option: whole dollars or half dollars by the
// 49-cent rule. Exposed for tests.
double RoundPremium(double total);
