/*
 * Writes the mortgagee clause for the document's type of loan. SetupMortgageeClause reads the type
 * and fills the shared table gastrMortgageeClauses on its first call, then lets
 * ChooseMortgageeClause scan that table in file order.
 */
#include "modMortgageeClauses.h"

#include "app/modGlobals.h"
#include "filedata/clsDiravoXML.h"
#include "modStateData.h"
#include "platform/Xml.h"

MortgageeClauseTable ReadMortgageeClauses(const QString& path) {
    MortgageeClauseTable out;
    pugi::xml_document doc;
    if (!platform::LoadXmlFile(doc, path, kReferenceXml)) return out;
    for (pugi::xml_node e = doc.document_element().first_child(); e; e = e.next_sibling()) {
        // kReferenceXml keeps comments, so children that are not elements are skipped rather than
        // read as entries.
        if (e.type() != pugi::node_element) continue;
        out.append({QString::fromUtf8(e.name()), QString::fromUtf8(e.attribute("clause").value())});
    }
    return out;
}

QString ChooseMortgageeClause(const MortgageeClauseTable& table, const QString& typeOfLoan) {
    static const QStringList general = {QString(), QStringLiteral("ConvIns"), QStringLiteral("ConvUnins"),
                                        QStringLiteral("RHS")};
    for (const auto& [key, clause] : table) {
        // The first match in file order wins. With entries ISAOA then ConvIns, the type ConvIns
        // gets the ISAOA clause.
        if (key == QLatin1String("ISAOA") && general.contains(typeOfLoan)) return clause;
        if (key == typeOfLoan) return clause;
    }
    return QString();
}

void SetupMortgageeClause(clsDiravoXML& doc) {
    const QString type = doc.GetNodeValue(QStringLiteral("B"), QStringLiteral("type-of-loan"), true);
    if (!gblnMortgageeClausesLoaded) {
        gastrMortgageeClauses = ReadMortgageeClauses(gstrMortgageeClausesFile);
        // The flag is set even when the read failed, so a missing file is not retried and every
        // later call writes an empty clause.
        gblnMortgageeClausesLoaded = true;
    }
    doc.SetNodeValue(QStringLiteral("Z"), QStringLiteral("MortgageeClause"),
                     ChooseMortgageeClause(gastrMortgageeClauses, type), true);
}
