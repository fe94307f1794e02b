/*
 * Shows one closing file in a small window. LoadFile reads the file into the clsDiravoXML document
 * and a clsHudFile summary, then fills the label. SaveAndExit saves the file, rewrites its index
 * entry, releases it and returns to the main window. The close box is routed into SaveAndExit, and
 * m_exiting makes that path run only once.
 */
#include "frmFileLeast.h"

#include "app/modGlobals.h"
#include "app/modMsgBox.h"
#include "clsFilesIndex.h"
#include "clsHudFile.h"
#include "frmMain.h"
#include "modDataNames.h"
#include "platform/Xml.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmFileLeast::frmFileLeast(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmFile2");
    auto* l = new QVBoxLayout(this);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdSaveExit = new QPushButton(QStringLiteral("&Save and Exit"), this);
    cmdSaveExit->setObjectName("cmdSaveExit");
    l->addWidget(lblSummary, 1);
    l->addWidget(cmdSaveExit, 0, Qt::AlignRight);
    connect(cmdSaveExit, &QPushButton::clicked, this, &frmFileLeast::SaveAndExit);
    resize(520, 240);
}

QString frmFileLeast::FileNumber() const {
    // The number comes from the file's name, not from its content.
    return FileNumberFromName(QFileInfo(FilePath).fileName());
}

bool frmFileLeast::LoadFile(QString* error) {
    // Checked quietly first so that the opener gives the one message.
    pugi::xml_document probe;
    // The platform loader supplies a reason text when the file does not parse.
    const platform::XmlLoadResult r = platform::LoadXmlFile(probe, FilePath);
    if (!r) {
        if (error) *error = r.message();
        return false;
    }
    if (!m_doc.xmlfile(FilePath)) {
        if (error) *error = QStringLiteral("The file could not be read.");
        return false;
    }
    clsHudFile summary;
    // The summary reads the file on its own. A field it cannot find shows empty, and the status
    // then shows "Open".
    summary.LoadHudFile(FilePath);
    setWindowTitle(platform::AppTitle() + QStringLiteral(" - File ") + FileNumber());
    lblSummary->setText(QStringLiteral("File #: %1\nStatus: %2\nBuyers/Borrowers: %3\nSellers/Owners: %4\n"
                                       "Property Address: %5")
                            .arg(FileNumber(), summary.OrderStatus(), summary.Buyers(), summary.Sellers(),
                                 summary.PropertySummary()));
    return true;
}

void frmFileLeast::SaveAndExit() {
    // A second click does not save and update the index again. Once the flag is set, the close box
    // closes normally.
    if (m_exiting) return;
    m_exiting = true;
    if (m_doc.IsLoaded()) m_doc.Save(); // reports its own failure; the file on disk stays whole
    const QString number = FileNumber();
    clsFilesIndex index;
    // The entry is rewritten from the file as just saved.
    IndexResult r = index.UpdateEntryFromFile(number, FilePath, false);
    // Only this workstation's mark: another one may hold the file by now.
    if (r) r = index.Release(number, true);
    // The release is tried only after a successful update. A failure of either step gives one
    // error message.
    if (!r) ShowAppErrorText(r.message, QStringLiteral("frmFile2.SaveAndExit"));
    // Without MainForm the global main window is used. With neither, this window only hides.
    frmMain* main = MainForm ? MainForm : qobject_cast<frmMain*>(gobjMainForm);
    if (main)
        main->Reload(); // unloads this window
    else
        hide();
}

void frmFileLeast::closeEvent(QCloseEvent* e) {
    // The window's close box takes the same path as the button.
    if (!m_exiting) {
        // The close is refused here. SaveAndExit sets m_exiting, and the main window's Reload then
        // removes this window.
        e->ignore();
        SaveAndExit();
        return;
    }
    QWidget::closeEvent(e);
}
