/*
 * Builds the modal new-file dialog and checks its answer. The constructor lays out the hidden
 * template panel above the file-number panel and fills the combo from the HUD templates folder.
 * The tick box shows and enables that panel. OK accepts only a valid file number that
 * FileNumberExists does not stop; it then stores the chosen template in the per-user settings and
 * sets Ok before accept, so callers read Ok, FileNumber and HudTemplate once the dialog returns.
 */
#include "frmSelectTemplate.h"

#include "app/modGlobals.h"
#include "frmMain.h"
#include "modFileOps.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// First combo entry, at index 0; OnOK reads that index as no template and stores an empty name.
constexpr auto kDefaultEntry = "--DEFAULT--";
}

frmSelectTemplate::frmSelectTemplate(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSelectTemplate");
    setWindowTitle(QStringLiteral("Rozuzoro - New File"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    pic1 = new QWidget(this);
    auto* tl = new QVBoxLayout(pic1);
    Label1 = new QLabel(QStringLiteral("Select Template:"), pic1);
    Combo1 = new QComboBox(pic1);
    Combo1->setObjectName("Combo1");
    tl->addWidget(Label1);
    tl->addWidget(Combo1);

    pic0 = new QWidget(this);
    auto* nl = new QVBoxLayout(pic0);
    Label2 = new QLabel(QStringLiteral("File Number:"), pic0);
    Text1 = new QLineEdit(pic0);
    Text1->setObjectName("Text1");
    Label3 = new QLabel(
        QStringLiteral("File Number cannot contain spaces.  Valid 'special characters' : \"-\" or \"_\"."),
        pic0);
    Label3->setWordWrap(true);
    nl->addWidget(Label2);
    nl->addWidget(Text1);
    nl->addWidget(Label3);

    chkTemplate = new QCheckBox(QStringLiteral("Choose Template"), this);
    chkTemplate->setObjectName("chkTemplate");
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkTemplate);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    outer->addWidget(pic1);
    outer->addWidget(pic0);
    outer->addLayout(buttons);
    // The template panel starts hidden and disabled to match the unticked box; OnTemplateToggled
    // keeps visibility and enabled state in step.
    pic1->hide();
    pic1->setEnabled(false);

    // Files named exactly "*.xml" in the HUD templates folder, as the file system lists them.
    Combo1->addItem(QLatin1String(kDefaultEntry));
    const QDir dir(gstrHudTemplatesPath);
    // Each match loses its last four characters and shows underscores as blanks, so
    // "Monthly_Rate.xml" appears as "Monthly Rate"; OnOK turns the blanks back into underscores.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted))
        if (name.endsWith(QLatin1String(".xml")))
            Combo1->addItem(name.left(name.size() - 4).replace(QLatin1Char('_'), QLatin1Char(' ')));
    // Starts on the default entry, so an untouched combo means no template.
    Combo1->setCurrentIndex(0);

    connect(chkTemplate, &QCheckBox::toggled, this, &frmSelectTemplate::OnTemplateToggled);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectTemplate::OnOK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmSelectTemplate::FileNumber() const {
    return Text1->text();
}

void frmSelectTemplate::OnTemplateToggled(bool on) {
    pic1->setVisible(on);
    pic1->setEnabled(on);
    // Resizes the dialog to fit the panel just shown or hidden.
    adjustSize();
}

void frmSelectTemplate::OnOK() {
    // The number is checked with surrounding blanks removed, while the message quotes the text as
    // typed.
    QString number = Text1->text().trimmed();
    if (!IsValidFileNumber(number)) {
        platform::MsgBox(InvalidFileNumberText(Text1->text()), platform::MsgButtons::OK,
                         platform::MsgIcon::None,
                         platform::AppTitle() + QStringLiteral(" - New File Number"));
        // Returning without accept leaves the dialog open for another try.
        return;
    }
    // A number that FileNumberExists reports also keeps the dialog open, with Ok still false.
    if (FileNumberExists(number)) return;
    // Index 0 or an empty combo (index -1) gives an empty name; otherwise blanks go back to
    // underscores, giving the file name without ".xml".
    m_hudTemplate = Combo1->currentIndex() <= 0
                        ? QString()
                        : Combo1->currentText().replace(QLatin1Char(' '), QLatin1Char('_'));
    // The choice, empty included, is written each time OK gets this far.
    platform::SaveSetting(QLatin1String(kSettingsApp), QStringLiteral("Settings"),
                          QStringLiteral("HudTemplate"), m_hudTemplate);
    // Set just before accept, so Ok is true only on this path; Cancel rejects with Ok left false.
    Ok = true;
    accept();
}
