/*
 * Answers questions about the property state from the built-in list, the INI file and the
 * reference XML files. Each XML reader loads its own file and returns a struct whose parsed flag
 * tells a file that failed to load from one that loaded but cannot answer. The messages end in a
 * tab and a number. FindState serves the single-entry readers, while ReadStateMortgageStrings
 * walks the whole tree for every element of the state.
 */
#include "modStateData.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "platform/Xml.h"

#include <QFile>

namespace {

pugi::xml_node FindState(const pugi::xml_document& doc, const QString& state) {
    const QByteArray name = state.toUtf8();
    pugi::xml_node root = doc.document_element();
    // An empty code returns a null node, which the callers treat as a missing entry.
    if (name.isEmpty()) return {};
    return root.find_node(
        [&](const pugi::xml_node& n) { return n.type() == pugi::node_element && name == n.name(); });
}

QString Text(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

QStringList LoadStateList() {
    QFile f(QStringLiteral(":/fileeditor/states.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    // Only CR LF ends a line. Lines without a comma, such as an empty last line, are skipped.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0) continue;
        // "MA,Massachusetts" becomes "MA_Massachusetts"; only the first comma is replaced.
        out << line.left(comma) + QLatin1Char('_') + line.mid(comma + 1);
    }
    return out;
}

QString GetStateName(const QStringList& stateList, const QString& code) {
    const QString key = code + QLatin1Char('_');
    for (const QString& e : stateList)
        if (e.left(3) == key) return e.mid(3);
    return code;
}

QString ReferenceState(const QString& propState) {
    if (!propState.isEmpty()) return propState;
    // Only the INI value is upper-cased; a property state that is given is returned as it stands.
    return ReadINI(gstrINIFile, QStringLiteral("Agent"), QStringLiteral("State")).toUpper();
}

std::optional<bool> ReadBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const std::optional<double> n = NumericValue(t)) return *n != 0;
    return std::nullopt;
}

StateFlag ReadFirstChildOn(const QString& path, const QString& state) {
    StateFlag out;
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, path, kReferenceXml)) return out;
    out.parsed = true;
    const pugi::xml_node e = FindState(doc, state);
    // The file name is the part after the last slash. A path without a slash is used whole, since
    // -1 + 1 gives 0.
    const QString file = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!e) {
        out.error = QStringLiteral("%1 has no entry for the state \"%2\"\t91").arg(file, state);
        return out;
    }
    // The first child node may be a comment, which has no attributes, so a leading comment also
    // leads to the missing-setting message.
    const pugi::xml_attribute on = e.first_child().attribute("on");
    if (!on) {
        out.error =
            QStringLiteral("The entry of the state \"%1\" in %2 has no on setting\t91").arg(state, file);
        return out;
    }
    out.on = ReadBoolean(Text(on.value()));
    // A setting that is present but cannot be read leaves on empty, while parsed stays true.
    if (!out.on)
        out.error = QStringLiteral("Type mismatch: the on setting of the state \"%1\" in %2 is \"%3\"\t13")
                        .arg(state, file, Text(on.value()));
    return out;
}

StateOffice ReadStateOffice(const QString& path, const QString& state) {
    StateOffice out;
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, path, kReferenceXml)) return out;
    out.parsed = true;
    const pugi::xml_node e = FindState(doc, state);
    // Unlike ReadFirstChildOn, a missing entry or setting sets no error; on stays empty and office
    // stays blank.
    if (!e || !e.attribute("on")) return out;
    out.on = ReadBoolean(Text(e.attribute("on").value()));
    if (out.on && *out.on) {
        out.office = Text(e.attribute("Officename").value());
        if (out.office.isEmpty()) out.office = QStringLiteral("Recorder's Office");
        // CT always gets Land Records, even over a given Officename.
        if (state == QLatin1String("CT")) out.office = QStringLiteral("Land Records");
    }
    return out;
}

StateMortgageStrings ReadStateMortgageStrings(const QString& path, const QString& state) {
    StateMortgageStrings out;
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, path, kReferenceXml)) return out;
    out.parsed = true;
    const QByteArray name = state.toUtf8();
    if (name.isEmpty()) return out;
    // Collects every element named after the state at any depth, in document order, rather than
    // stopping at the first.
    struct Walker : pugi::xml_tree_walker {
        QByteArray name;
        QList<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && name == n.name()) found << n;
            return true;
        }
    } w;
    w.name = name;
    doc.document_element().traverse(w);
    for (const pugi::xml_node& e : w.found) {
        const pugi::xml_attribute on = e.attribute("on");
        if (!on) {
            out.error = QStringLiteral("An entry of the state \"%1\" in StateMortgageStrings.xml has no on "
                                       "setting\t91")
                            .arg(state);
            // A single element without on throws away strings already taken from an earlier
            // element.
            out.strings.clear();
            return out;
        }
        const std::optional<double> n = NumericValue(Text(on.value()));
        // Only a numeric value of exactly 1 enables an element. Disabled or childless elements
        // leave the earlier strings in place.
        if (!n || *n != 1 || !e.first_child()) continue;
        QStringList strings;
        for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            QString s = Text(c.name());
            for (const pugi::xml_attribute a : c.attributes())
                s += QLatin1Char('-') + Text(a.name()) + QLatin1Char('|') + Text(a.value());
            strings << s;
        }
        // Each enabled element replaces the list, so the last one in document order wins.
        out.strings = strings;
    }
    return out;
}

QString RateCalcTitle(const QStringList& stateList, const QString& state) {
    static const QStringList commonwealths = {QStringLiteral("KY"), QStringLiteral("MA"),
                                              QStringLiteral("PA"), QStringLiteral("VA")};
    const QString name = GetStateName(stateList, state);
    // The test uses the code, while the title uses the listed name. PA with "PA_Pennsylvania"
    // gives "Commonwealth of Pennsylvania Rate Calculator".
    if (commonwealths.contains(state))
        return QStringLiteral("Commonwealth of ") + name + QStringLiteral(" Rate Calculator");
    return name + QStringLiteral(" Rate Calculator");
}

QString UnderwritingPhone(const QString& state) {
    // One setting per office of the underwriter; ME and NH share one.
    QString key = QStringLiteral("Other");
    if (state == QLatin1String("MA") || state == QLatin1String("CT") || state == QLatin1String("RI") ||
        state == QLatin1String("VT"))
        key = state;
    else if (state == QLatin1String("ME") || state == QLatin1String("NH"))
        key = QStringLiteral("MENH");
    // The keys read are PhoneMA, PhoneCT, PhoneRI, PhoneVT, PhoneMENH or PhoneOther, all in the
    // Underwriting section.
    return GetINISetting(QStringLiteral("Underwriting"), QStringLiteral("Phone") + key,
                         QStringLiteral("Call the underwriter's local office"));
}
