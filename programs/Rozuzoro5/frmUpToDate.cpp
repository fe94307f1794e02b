/*
 * A dialog whose check box is loaded from and stored to the UpToDateScreen setting under the
 * program's options. ShowForTwoSeconds builds the dialog on the stack, loads it, shows it for two
 * seconds and closes it. Closing writes the box state again through closeEvent.
 */
#include "frmUpToDate.h"

#include "app/VbNumbers.h"
#include "app/modMain.h"
#include "app/modStartup.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kKey = QStringLiteral("UpToDateScreen");

} // namespace

frmUpToDate::frmUpToDate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUpToDate"));
    setWindowTitle(platform::AppTitle());
    auto* layout = new QVBoxLayout(this);
    lblUpToDate = new QLabel(this);
    lblRemove = new QLabel(this);
    chkUpToDate = new QCheckBox(QStringLiteral("Check to NOT show at startup"), this);
    chkUpToDate->setObjectName(QStringLiteral("chkUpToDate"));
    layout->addWidget(lblUpToDate);
    layout->addWidget(lblRemove);
    layout->addWidget(chkUpToDate);
    connect(chkUpToDate, &QCheckBox::clicked, this, &frmUpToDate::chkUpToDate_Click);
}

void frmUpToDate::Form_Load() {
    // The stored words True and False both read as 0 here: the box starts unticked.
    const QString stored =
        platform::GetSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions), kKey);
    chkUpToDate->setChecked(ToNumber(stored) != 0);
    lblUpToDate->setText(QStringLiteral("Your Version is Up to Date!"));
    lblRemove->setText(QStringLiteral("This message will go away in 2 seconds."));
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        // The window is centred on the whole screen geometry. For example, a 1920-wide screen and
        // a 400-wide dialog give x = 960 - 200 = 760.
        move(r.width() / 2 - width() / 2, r.height() / 2 - height() / 2);
    }
}

void frmUpToDate::chkUpToDate_Click() {
    platform::SaveSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions), kKey,
                          chkUpToDate->isChecked() ? QStringLiteral("False") : QStringLiteral("True"));
}

void frmUpToDate::closeEvent(QCloseEvent* event) {
    // Storing again here keeps the choice even when the dialog is closed by ShowForTwoSeconds
    // rather than by a click.
    chkUpToDate_Click();
    QDialog::closeEvent(event);
}

void frmUpToDate::ShowForTwoSeconds() {
    // The dialog lives only for this call and is destroyed when it returns.
    frmUpToDate f;
    f.Form_Load();
    f.show();
    // Forces the painting to happen now, before the wait starts.
    f.repaint();
    WaitSeconds(2);
    f.close();
}
