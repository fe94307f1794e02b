/*
 * Builds the About dialog: three labels filled from the program's version functions, a support
 * line and three buttons, centred on the primary screen. Showing credits and starting system
 * information are static helpers, so the button handlers need no dialog state; F1 also shows the
 * credits.
 */
#include "frmAbout.h"

#include "modSetup.h"
#include "platform/Processes.h"
#include "platform/Prompts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace setup {

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    lblVersion = new QLabel(this);
    lblDescription = new QLabel(this);
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setWordWrap(true);
    Label1 = new QLabel(QStringLiteral("Support: call your Rozuzoro dealer's support line."), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdCredits = new QPushButton(QStringLiteral("Credits"), this);
    // OK is the default button, so Enter closes the dialog as accepted.
    cmdOK->setDefault(true);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdCredits);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVersion);
    layout->addWidget(lblDescription);
    layout->addWidget(line);
    layout->addWidget(Label1);
    layout->addWidget(lblDisclaimer);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
    connect(cmdCredits, &QPushButton::clicked, this, [] { ShowCredits(); });

    // Load
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        // Centres within the available area: a 400 by 300 dialog on a 1920 by 1040 area at 0,0
        // lands at 760,370.
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
    setWindowTitle(QStringLiteral("About ") + platform::AppTitle());
    lblVersion->setText(VersionText(VersionMajor(), VersionMinor(), VersionRevision()));
    lblDescription->setText(FileDescription());
    lblDisclaimer->setText(LegalNotice());
}

QString frmAbout::VersionText(int major, int minor, int revision) {
    // Each number goes in as is: 5, 1 and 10 give "Version 5.1.10".
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void frmAbout::ShowCredits() {
    platform::MsgBox(Comments() + QLatin1Char('\n') + LegalNotice(), platform::MsgButtons::OK,
                     platform::MsgIcon::Information, platform::AppTitle() + QStringLiteral(" Credits"));
}

void frmAbout::StartSysInfo() {
    // The desktop's own system information tools, by absolute path and without a shell.
    for (const char* name : {"gnome-system-monitor", "hardinfo", "kinfocenter", "xfce4-taskmanager"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // The first tool that is found and starts wins; a found tool that fails to start lets the
        // next one be tried.
        if (!path.isEmpty() && platform::StartDetached(path, {})) return;
    }
    // Shown only when none of the four could be found and started.
    platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                     platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
}

void frmAbout::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        ShowCredits();
        e->accept(); // the key goes no further
        return;
    }
    // Every other key keeps the dialog's usual handling, such as Escape closing it.
    QDialog::keyPressEvent(e);
}

} // namespace setup
