/*
 * A bare main window whose close button is removed and whose closeEvent turns down every close
 * until the Exit item has set m_exiting. Form_Load then sets the title, an empty centred label and
 * the size.
 */
#include "frmMainLeast.h"

#include "app/modMain.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

frmMainLeast::frmMainLeast(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    // No Close item: the program ends through its own exit command.
    setWindowFlags(
        (windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) &
        ~Qt::WindowCloseButtonHint);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileExit = file->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(mnuFileExit, &QAction::triggered, this, &frmMainLeast::mnuFileExit_Click);
}

void frmMainLeast::Form_Load() {
    setWindowTitle(platform::AppTitle());
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}

void frmMainLeast::mnuFileExit_Click() {
    RemoveManifestFile();
    // This flag must be set before close(), or closeEvent ignores the request and the window stays
    // open.
    m_exiting = true;
    close();
}

void frmMainLeast::closeEvent(QCloseEvent* event) {
    // Any other close request, such as one from the window manager, is ignored.
    if (m_exiting)
        event->accept();
    else
        event->ignore();
}
