/*
 * Opens the closing-file editor as a registered window: it builds a frmFile2 from the hand-over
 * values and loads it.
 */
#include "modFileEditorWindows.h"

#include "frmFile2.h"
#include "mainwindow/frmMain.h"

#include <QVariant>

DialogResult OpenFileEditor(DialogHandOver& handOver) {
    DialogResult result;
    auto* form = new frmFile2();
    form->setFilePath(handOver.values.value(QStringLiteral("FilePath")).toString());
    form->blnOver = handOver.values.value(QStringLiteral("blnOver")).toBool();
    // blnIsOpen defaults to true when the opener omits it.
    form->blnIsOpen = handOver.values.value(QStringLiteral("blnIsOpen"), true).toBool();
    form->MainForm = qobject_cast<frmMain*>(handOver.parentWindow);
    QString error;
    // On a failed load the window is deleted and only the error is handed back.
    if (!form->Load(&error)) {
        delete form;
        result.values.insert(QStringLiteral("error"), error);
        return result;
    }
    result.accepted = true;
    result.values.insert(QStringLiteral("window"), QVariant::fromValue<QObject*>(form));
    return result;
}

void RegisterFileEditorWindows() {
    modDialogs::Register(QStringLiteral("frmFile2"), OpenFileEditor);
}
