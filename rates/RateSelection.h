#pragma once
// What the rate selection window computes, apart from the window: the two lists of rate
// schedules of a state and the lender's and owner's premiums with the simultaneous-issue rules.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class clsRateCalc;

// A name with "simultaneous" or "owner" in it (any case) is an owner's policy rate.
bool IsOwnerRateName(const QString& name);
bool IsSimultaneousName(const QString& name);

struct RateListEntry {
    QString name;
    QString code;
};

struct RateLists {
    QList<RateListEntry> lender; // in document order
    QList<RateListEntry> owner;
    QString error; // the file's parse error, or "There are no rates for this state: XX"
};

// The rate children of the first element named state in the rates file.
RateLists LoadRateLists(const QString& ratesFile, const QString& state);

// One side of the window as the user left it.
struct PolicySide {
    bool selected = false;
    QString code;
    QString name;
    bool reissue = false;
    QString priorAmountText; // as shown ("$100,000.00")
    QString priorDateText;
};

struct SideOutcome {
    bool ok = true;
    double premium = 0; // exact, as the calculator gives it
    QString message;    // shown when not ok (may be empty when another side explains it)
    bool focusPriorDate = false;
};

struct SelectionInput {
    QString state;
    double loanAmount = 0;
    double salesAmount = 0;
    PolicySide lender;
    PolicySide owner;
    double loanPremiumInFile = 0; // Z loan-premium-amount before the window writes
    int simCharge = 0;            // the MA simultaneous-issue charge, 0 elsewhere
    bool priorDateRequired = false;
};

struct SelectionResult {
    SideOutcome lender;
    SideOutcome owner;
    std::optional<double> loanPremium;  // to write into Z loan-premium-amount (to the cent)
    std::optional<double> salesPremium; // to write into Z sales-premium-amount (to the cent)
};

// Both premiums. A side that fails keeps its message and gives nothing to write.
SelectionResult ComputeSelection(clsRateCalc& calc, const SelectionInput& in);

// The premium of one side at code and amount: the reissue premium when the side's Reissue box is
// ticked (an empty prior date counts as today unless the date is required), else the premium.
SideOutcome SelectedPremium(clsRateCalc& calc, const QString& state, const PolicySide& side,
                            const QString& code, double amount, bool priorDateRequired);

// The amount written into a file as a premium: to the cent, half away from zero.
double PremiumToCents(double premium);
