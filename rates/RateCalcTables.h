#pragma once
// The standalone rate calculator's own read-only copy of the rate tables: its state list, each
// state's policies, and the Calculate step apart from the window.
#include "platform/Xml.h"

#include <QList>
#include <QString>

class clsRateCalc;

struct RateCalcPolicy {
    QString code; // as written, any length ("10", "-1")
    QString name;
    pugi::xml_node node;
};

struct RateCalcState {
    QString code; // the element name
    QString name; // its "name"
    QList<RateCalcPolicy> policies;
};

class RateCalcTables {
public:
    // Every child element of the root is a state; its rate elements are its policies.
    platform::XmlLoadResult Load(const QString& ratesFile);
    const QList<RateCalcState>& States() const { return m_states; }
    // The XML text of a policy's element, for the policy definition box.
    QString PolicyXml(int stateIndex, int policyIndex) const;

private:
    pugi::xml_document m_doc;
    QList<RateCalcState> m_states;
};

struct RateCalcRequest {
    int stateIndex = -1;
    int policyIndex = -1;
    QString amountText;
    bool reissue = false;
    QString priorAmountText;
    QString priorDateText;
    bool priorDateRequired = false;
};

struct RateCalcAnswer {
    enum class Focus { None, State, Policy, PriorDate };
    bool ok = false;
    QString premiumText; // "$#,##0.00"
    QString message;
    Focus focus = Focus::None;
};

RateCalcAnswer CalculatePremium(clsRateCalc& calc, const RateCalcTables& tables, const RateCalcRequest& r);
// The leading number of a cleaned amount box ("$250,000.00" is 250000).
double BoxAmount(const QString& text);
