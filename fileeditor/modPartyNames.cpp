/*
 * Composes party name texts from the four slots of a section. ReadPartySlots reads each slot,
 * Filled drops the slots without a name, and each builder picks its pattern by how many names
 * remain.
 */
#include "modPartyNames.h"

#include "filedata/clsDiravoXML.h"

namespace {

// A slot's phrase is dropped along with its name, so the phrase of an empty slot never reaches the
// text.
QList<PartyName> Filled(const QList<PartyName>& parts) {
    QList<PartyName> out;
    for (const PartyName& p : parts)
        if (!p.name.isEmpty()) out << p;
    return out;
}

QString Or(const QString& phrase, const QString& fallback) {
    return phrase.isEmpty() ? fallback : phrase;
}

} // namespace

QString JoinPartyNames(const QList<PartyName>& parts) {
    const QList<PartyName> n = Filled(parts);
    switch (n.size()) {
    case 0:
        return QString();
    case 1:
        return n[0].name;
    case 2:
        return n[0].name + QStringLiteral(" and ") + n[1].name;
    case 3:
        return n[0].name + QStringLiteral(", ") + n[1].name + QStringLiteral(" and ") + n[2].name;
    default:
        // With more than four filled names only the first four appear; ReadPartySlots never gives
        // more than four slots.
        return n[0].name + QStringLiteral(", ") + n[1].name + QStringLiteral(", ") + n[2].name +
               QStringLiteral(" and ") + n[3].name;
    }
}

QString BuildVestingText(const QList<PartyName>& parts) {
    const QList<PartyName> n = Filled(parts);
    const QString comma = QStringLiteral(",");
    const QString commaAnd = QStringLiteral(", and");
    const QString blank = QStringLiteral(" ");
    switch (n.size()) {
    case 0:
        return QString();
    case 1:
        // A single name is followed directly by its phrase, with no separator added.
        return n[0].name + n[0].phrase;
    case 2:
        return n[0].name + Or(n[0].phrase, QStringLiteral(" and ")) + n[1].name + n[1].phrase;
    case 3:
        // Here and below a blank follows each separator or phrase, which the two-name case does
        // not do. With no phrases the text is "A" + "," + " " + "B" + ", and" + " " + "C", which
        // gives "A, B, and C".
        return n[0].name + Or(n[0].phrase, comma) + blank + n[1].name + Or(n[1].phrase, commaAnd) + blank +
               n[2].name + n[2].phrase;
    default:
        return n[0].name + Or(n[0].phrase, comma) + blank + n[1].name + Or(n[1].phrase, comma) + blank +
               n[2].name + Or(n[2].phrase, commaAnd) + blank + n[3].name + n[3].phrase;
    }
}

QList<PartyName> ReadPartySlots(clsDiravoXML& doc, const QString& section, bool withPhrases) {
    QList<PartyName> out;
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        PartyName p;
        p.name = doc.GetNodeValues(section, QStringLiteral("fname%1,mi%1,lname%1").arg(n));
        if (withPhrases)
            p.phrase = doc.GetNodeValue(section, QStringLiteral("vest") + QString::number(i - 1), true);
        out << p;
    }
    return out;
}

QString JoinPartyNames(clsDiravoXML& doc, const QString& section) {
    // Read without phrases, so the vest attributes are neither read nor created here.
    return JoinPartyNames(ReadPartySlots(doc, section, false));
}

QString BuildVestingText(clsDiravoXML& doc, const QString& section) {
    return BuildVestingText(ReadPartySlots(doc, section, true));
}
