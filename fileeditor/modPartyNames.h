#pragma once
// The composed name texts of the buyers (D) and sellers (E): the plain list and the list with the
// vesting phrases vest0 to vest3. Only the parts that hold a name count, in slot order, and each
// phrase goes with the name of its own slot, so an empty slot neither drops the names after it nor
// leaves ", , and" in the text.
#include <QList>
#include <QString>

class clsDiravoXML;

struct PartyName {
    QString name;   // first name, middle initial and last name of one slot, blanks folded
    QString phrase; // the slot's vesting phrase (vest0 for slot 1 ...), empty for the default
};

// "A", "A and B", "A, B and C", "A, B, C and D".
QString JoinPartyNames(const QList<PartyName>& parts);
// "A and B", "A, B, and C", "A, B, C, and D" where each phrase, when given, replaces the separator
// after its name (the phrase carries its own leading comma or blank).
QString BuildVestingText(const QList<PartyName>& parts);

// The four parts of section "D" or "E", read with create (missing attributes become empty).
QList<PartyName> ReadPartySlots(clsDiravoXML& doc, const QString& section, bool withPhrases);
QString JoinPartyNames(clsDiravoXML& doc, const QString& section);
QString BuildVestingText(clsDiravoXML& doc, const QString& section);
