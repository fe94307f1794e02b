#pragma once
// The mortgagee clause that the closing documents print, chosen by the type of loan from the
// clause table Mortgagee-Clauses.xml (one child element of the root per entry: its name the key,
// its attribute clause the text). The table is read once per run into gastrMortgageeClauses.
#include <QList>
#include <QString>

#include <utility>

class clsDiravoXML;

using MortgageeClauseTable = QList<std::pair<QString, QString>>; // key, clause

// The entries of the table file in file order; a missing or malformed file gives no entries
// (no message: the editor then writes an empty clause for every type).
MortgageeClauseTable ReadMortgageeClauses(const QString& path);
// The first entry that qualifies: "ISAOA" for an empty type, ConvIns, ConvUnins and RHS; any
// entry whose key equals the type exactly. Empty when none does.
QString ChooseMortgageeClause(const MortgageeClauseTable& table, const QString& typeOfLoan);
// cboMortgageeClauseSetup: reads B/type-of-loan (created when missing), loads the table on first
// use and writes the clause into Z/MortgageeClause (created when missing). Does not save.
void SetupMortgageeClause(clsDiravoXML& doc);
