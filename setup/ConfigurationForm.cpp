/*
 * Builds the agent-settings dialog in code. It fills the dialog from the [Agent] keys through the
 * subclass's ReadAgent and writes it back key by key through WriteAgent. The two group boxes act
 * as pages, and both the tab bar and the View menu choose which one is visible. Load must run
 * before the form is shown: it centres the window, runs the installation step and only then reads
 * the stored values. Save stops at the first refused write, and Close saves first.
 */
#include "ConfigurationForm.h"

#include "InstallDataFiles.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace setup {

namespace {

// The order matches Text1. Indices 0 to 4 are read and written in loops, while eMail (index 5) is
// handled apart because the phone row comes before it.
constexpr const char* kAgentKeys[] = {"Name", "Address", "City", "State", "Zip", "eMail"};

// Tells an untouched phone mask, whose display text has no digit, from an entered number.
bool HasDigit(const QString& s) {
    for (const QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

} // namespace

// Each 0 allows a digit without requiring one. The character after ';' fills the unfilled places,
// which gives the EmptyPhone text.
QString ConfigurationForm::PhoneMask() {
    return QStringLiteral("(000) 000-0000;_");
}
QString ConfigurationForm::EmptyPhone() {
    return QStringLiteral("(___) ___-____");
}

// Examples: "2" and "2.0" give 2, "1.5" gives 0 (n is 1 but differs from v), "3" gives 0, and
// "abc" gives 0.
int ConfigurationForm::ApprState(const QString& value) {
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok) return 0;
    const int n = int(v);
    // A value the check box cannot show would stop the form from loading at all.
    return (n >= 0 && n <= 2 && n == v) ? n : 0;
}

ConfigurationForm::ConfigurationForm(SetupEnvironment env, QWidget* owner)
    : QDialog(owner), m_env(std::move(env)) {
    setWindowTitle(m_env.caption());

    auto* menuBar = new QMenuBar(this);
    mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuExit = mnuOptions->addAction(QStringLiteral("&Exit"));
    mnuView = menuBar->addMenu(QStringLiteral("&View"));
    mnuView1[0] = mnuView->addAction(QStringLiteral("Agent Info."));
    mnuView1[1] = mnuView->addAction(QStringLiteral("Support"));
    mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    mnuHelp->addSeparator();
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About"));

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("Agent Info."));
    TabStrip1->setTabToolTip(0, QStringLiteral("Agent Information"));
    TabStrip1->addTab(QStringLiteral("Support"));

    Frame1[0] = new QGroupBox(QStringLiteral("Agent Information"), this);
    auto* form = new QFormLayout(Frame1[0]);
    const char* labels[] = {"Agent Name:", "Street:", "City:", "State:", "Zip:", "eMail:"};
    for (int i = 0; i < 6; ++i) {
        Text1[i] = new QLineEdit(Frame1[0]);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The phone row is added just before the e-mail row, so the rows read Agent Name, Street,
        // City, State, Zip, Phone, eMail. Only Text2[3] is ever created, and the other Text2 slots
        // stay null.
        if (i == 5) {
            Text2[3] = new QLineEdit(Frame1[0]);
            Text2[3]->setObjectName(QStringLiteral("Text2_3"));
            Text2[3]->setInputMask(PhoneMask());
            form->addRow(QStringLiteral("Phone:"), Text2[3]);
        }
        form->addRow(QString::fromLatin1(labels[i]), Text1[i]);
    }
    // A two-letter state code and a five-digit zip.
    Text1[3]->setMaxLength(2);
    Text1[4]->setMaxLength(5);
    Check1 = new QCheckBox(QStringLiteral("Approved Attorney"), Frame1[0]);
    form->addRow(Check1);

    Frame1[1] = new QGroupBox(QStringLiteral("Support"), this);
    auto* support = new QVBoxLayout(Frame1[1]);
    support->addWidget(new QLabel(QStringLiteral("Support"), Frame1[1]));
    support->addWidget(
        new QLabel(QStringLiteral("For help with Rozuzoro call your dealer's support line during "
                                  "office hours."),
                   Frame1[1]));
    support->addStretch();

    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setToolTip(QStringLiteral("Save Changes"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close"));
    // With no auto-default button, pressing Return in a field does not click Refresh, Save or
    // Close.
    for (QPushButton* b : {cmdRefresh, cmdSave, cmdClose})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(TabStrip1);
    layout->addWidget(Frame1[0]);
    layout->addWidget(Frame1[1]);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { cmdClose_Click(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAbout_Click(); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) { TabStrip1_Click(i); });
    // Setting the index emits currentChanged, which runs TabStrip1_Click, so a menu choice
    // switches the page just as a tab click does.
    for (int i = 0; i < int(mnuView1.size()); ++i)
        connect(mnuView1[i], &QAction::triggered, this, [this, i] { TabStrip1->setCurrentIndex(i); });
    // A greyed box that the user clicks becomes a plain two-state box again.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1->setTristate(false); });
}

bool ConfigurationForm::Load() {
    // The window is sized to its layout first, so that the centring below uses the real width and
    // height.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
    // If installation fails, no stored values are read, and the caller is told not to show the
    // form.
    if (!InstallDataFiles(m_env)) return false;

    // Until this call both frames are visible. It hides every frame except the current tab's.
    TabStrip1_Click(TabStrip1->currentIndex());
    for (int i = 0; i < 5; ++i)
        Text1[i]->setText(ReadAgent(QString::fromLatin1(kAgentKeys[i])));
    const int appr = ApprState(ReadAgent(QStringLiteral("Appr")));
    // The box is three-state only when greyed was stored, so a user can never cycle into greyed.
    // The first click clears it through the constructor's handler.
    Check1->setTristate(appr == 2);
    Check1->setCheckState(appr == 2 ? Qt::PartiallyChecked : appr == 1 ? Qt::Checked : Qt::Unchecked);
    SetPhone(ReadAgent(QStringLiteral("Phone")));
    Text1[5]->setText(ReadAgent(QStringLiteral("eMail")));
    return true;
}

// For example, "(555) 123-4567" is shown as stored, and each '_' becomes a space so that the mask
// reads that place as empty. A value such as "555-1234" fails the pattern.
void ConfigurationForm::SetPhone(const QString& value) {
    static const QRegularExpression fits(QStringLiteral("^\\([0-9_ ]{3}\\) [0-9_ ]{3}-[0-9_ ]{4}$"));
    Text2[3]->clear();
    if (!fits.match(value).hasMatch()) return; // a number in another form leaves the box empty
    QString digits = value;
    digits.replace(QLatin1Char('_'), QLatin1Char(' '));
    Text2[3]->setText(digits);
}

// Keys are written in form order. A refused write stops the save, and keys written before it stay
// written.
bool ConfigurationForm::cmdSave_Click() {
    const auto write = [this](const QString& key, const QString& value) {
        if (WriteAgent(key, value)) return true;
        // A read-only or unreachable settings file: nothing may look saved that is not.
        platform::MsgBox(QStringLiteral("The settings could not be saved: the file %1 cannot be written.\n"
                                        "Please make sure it is not read-only and try again.")
                             .arg(QDir::toNativeSeparators(AgentFile())),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical, windowTitle());
        return false;
    };
    for (int i = 0; i < 5; ++i)
        if (!write(QString::fromLatin1(kAgentKeys[i]), Text1[i]->text())) return false;
    if (!write(QStringLiteral("Appr"), QString::number(Check1->checkState() == Qt::PartiallyChecked ? 2
                                                       : Check1->isChecked()                        ? 1
                                                                                                    : 0)))
        return false;
    // A box left empty (or a stored number it could not show) must not wipe the stored number.
    const QString phone = Text2[3]->displayText();
    // An untouched box shows EmptyPhone, which has no digit. Example: if the stored "555-1234"
    // could not be shown, the box is empty and the stored number has digits, so nothing is written
    // and the number survives. If neither has a digit, the empty mask text is written.
    if (HasDigit(phone) || !HasDigit(ReadAgent(QStringLiteral("Phone"))))
        if (!write(QStringLiteral("Phone"), phone)) return false;
    if (!write(QStringLiteral("eMail"), Text1[5]->text())) return false;
    // This is reached only after every agent key was saved, and its own result is not checked.
    m_env.regWrite(QStringLiteral("NumOffice"), QStringLiteral("1"));
    return true;
}

void ConfigurationForm::cmdClose_Click() {
    if (!cmdSave_Click()) return; // the form stays open with what the user typed
    close();
}

void ConfigurationForm::cmdRefresh_Click() {
    const auto fail = [](const QString& description) {
        platform::MsgBox(description, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         platform::AppTitle());
    };
    // The registry is pointed back at the shared settings file before the files are checked.
    m_env.regWrite(QStringLiteral("INIFilePath"), m_env.sharedIniPath());

    // The blank closing file goes where the installation writes it, beside the workstation program.
    const QString blank = m_env.clientTemplatesFolder() + QLatin1String(kBlankFileName);
    if (!QFileInfo::exists(blank))
        return fail(QStringLiteral("File not found: ") + QDir::toNativeSeparators(blank));
    // The owner's read and write bits are added to whatever permissions the file already has.
    if (!QFile::setPermissions(blank, QFile::permissions(blank) | QFile::ReadOwner | QFile::WriteOwner))
        return fail(QStringLiteral("Permission denied: ") + QDir::toNativeSeparators(blank));

    // Made again the way the installation makes it (private to the owner on the server).
    const QString tmp = m_env.dataRoot() + QLatin1String(kTempTmpFolder);
    // MakeDataTreeFolder creates only the last level, so the parent is made first with mkpath.
    // That helper returns an empty string on success, so any text means failure. The final isDir
    // check confirms the folder really exists. Each failure shows its own message and ends the
    // refresh.
    if ((QFileInfo::exists(tmp) && !QDir(tmp).removeRecursively()) || !QDir().mkpath(QFileInfo(tmp).path()) ||
        !MakeDataTreeFolder(m_env, QLatin1String(kTempTmpFolder)).isEmpty() || !QFileInfo(tmp).isDir())
        return fail(QStringLiteral("Path/File access error: ") + QDir::toNativeSeparators(tmp));

    platform::MsgBox(QStringLiteral("Refresh Complete!"), platform::MsgButtons::OK, platform::MsgIcon::None,
                     platform::AppTitle());
}

void ConfigurationForm::mnuHelpAbout_Click() {
    ShowAbout();
}

void ConfigurationForm::TabStrip1_Click(int index) {
    for (QGroupBox* f : Frame1)
        f->hide();
    // An index of -1 (no current tab) leaves every frame hidden.
    if (index >= 0 && index < int(Frame1.size())) Frame1[index]->show();
}

} // namespace setup
