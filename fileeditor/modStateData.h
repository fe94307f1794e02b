#pragma once
// The property state's reference data: the built-in state list and the three per-state files of
// the resources folder (RatesEnabled.xml, StateMortgageStrings.xml, StateEndorsements.xml). Each
// reader opens its file afresh; a state is the first element of that name below the root.
#include <QString>
#include <QStringList>

#include <optional>

#include <pugixml.hpp>

// Reference files as the program has always read them: comments kept, blank text between the
// elements dropped (so every child node is an element or a comment).
inline constexpr unsigned kReferenceXml = pugi::parse_default | pugi::parse_comments;

// The built-in list as "code_name" entries in list order ("MA_Massachusetts").
QStringList LoadStateList();
// The name of a code in that list (compared case-sensitively); the code itself when it has none.
QString GetStateName(const QStringList& stateList, const QString& code);
// The state the readers use: the property state, else the agent's ([Agent] State, upper case).
QString ReferenceState(const QString& propState);

// "True"/"False" in any case, or a number (non-zero is true); anything else is none.
std::optional<bool> ReadBoolean(const QString& text);

// A reader's outcome: parsed is false when the file is missing or malformed (nothing reported,
// nothing changed); error holds the message of a file that parsed but cannot answer.
struct StateFlag {
    bool parsed = false;
    std::optional<bool> on;
    QString error;
};
// `on` of the first child node of the state's element (RatesEnabled.xml, StateEndorsements.xml).
StateFlag ReadFirstChildOn(const QString& path, const QString& state);

struct StateOffice {
    bool parsed = false;
    std::optional<bool> on; // none: no element for the state, or no Boolean in `on`
    QString office;         // when on: Officename, "Recorder's Office" when empty, CT "Land Records"
};
StateOffice ReadStateOffice(const QString& path, const QString& state);

struct StateMortgageStrings {
    bool parsed = false;
    QStringList strings; // one entry per child of the last enabled element of the state
    QString error;       // an element of the state without `on`
};
// Entry i: the i-th child element's name, then "-", name, "|" and text of each attribute.
StateMortgageStrings ReadStateMortgageStrings(const QString& path, const QString& state);

// Premium page texts for the state.
QString RateCalcTitle(const QStringList& stateList, const QString& state);
QString UnderwritingPhone(const QString& state);
