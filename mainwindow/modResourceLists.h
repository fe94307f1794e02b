#pragma once
// The resource lists, state documents and HUD templates as rows of the main list. The row
// builders read only the names and attributes a row shows; the window loaders put them in.
#include <QList>
#include <QString>

#include <vector>

#include "clsFilesList.h"

class frmMain;

struct ResourceRows {
    QList<ListColumn> columns;
    QList<int> widths; // in twips; 0 leaves the width to the list
    std::vector<ListRow> rows;
    bool ok = true;
    QString message; // the source did not load: why
};

// <resources>/<prefix>-autotext.xml, or autotext.xml for an empty prefix.
ResourceRows AutotextRows(const QString& resourcesPath, const QString& prefix);
ResourceRows DocumentsRows(const QString& documentsIndexPath, const QString& state);
ResourceRows ElementsRows(const QString& resourcesPath);
ResourceRows LendersRows(const QString& resourcesPath, bool payoff);
// rates.xml (rates) or conv_tax.xml.
ResourceRows StatesRows(const QString& resourcesPath, bool rates);
ResourceRows TemplatesRows(const QString& hudTemplatesPath);

void LoadAutotextList(frmMain& frm, const QString& prefix);
void LoadDocumentsList(frmMain& frm, const QString& state);
void LoadElementsList(frmMain& frm);
void LoadLendersList(frmMain& frm, bool payoff);
void LoadStatesList(frmMain& frm, bool rates);
void LoadTemplatesList(frmMain& frm);
