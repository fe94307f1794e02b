/*
 * Registers with modDialogs the openers of the two documents windows, each a lambda that reads
 * named values from the hand-over. The editor opener passes the path and description on to
 * OpenDocumentEditor and returns at once. The browser opener builds a modal frmBrowser, sets it up
 * from the values, runs it, and returns whether a default printer was found.
 */
#include "RegisterDocuments.h"

#include "app/modDialogs.h"
#include "frmBrowser.h"
#include "frmEditDocument.h"

#include <QWidget>

namespace documents {

void RegisterDocumentWindows() {
    modDialogs::Register(QStringLiteral("frmEditDocument"), [](DialogHandOver& h) {
        OpenDocumentEditor(h.values.value(QStringLiteral("FilePath")).toString(),
                           h.values.value(QStringLiteral("Description")).toString(),
                           qobject_cast<QWidget*>(h.parentWindow));
        return DialogResult{true, true, {}};
    });
    modDialogs::Register(QStringLiteral("frmBrowser"), [](DialogHandOver& h) {
        frmBrowser w(qobject_cast<QWidget*>(h.parentWindow));
        w.setWindowTitle(h.values.value(QStringLiteral("Caption")).toString());
        w.setInnerHTML(h.values.value(QStringLiteral("InnerHTML")).toString());
        // An absent Preview reads as true, so the report is shown rather than printed and closed
        // at once.
        w.setPreview(h.values.value(QStringLiteral("Preview"), true).toBool());
        const bool accounting = h.values.value(QStringLiteral("ShowAccountingMail")).toBool();
        // An absent ShowAccountingMail reads as false, which keeps the iif and qif mail items
        // hidden.
        w.mnuFileEmailAsQuickBooks->setVisible(accounting);
        w.mnuFileEmailAsQuicken->setVisible(accounting);
        w.HudFilePath = h.values.value(QStringLiteral("HudFilePath")).toString();
        w.CurrentView = h.values.value(QStringLiteral("CurrentView")).toInt();
        // Without a printer the report can still be saved and mailed: it is shown anyway.
        w.exec();
        return DialogResult{true, true, {{QStringLiteral("PrinterExists"), w.PrinterExists()}}};
    });
}

} // namespace documents
