/*
 * Builds the standalone calculator dialog and drives it. The constructor lays out the state and
 * policy lists, the amount and prior-policy boxes, the Reissue check and the result row, then
 * calls Form_Load, which fills the state list from tables read at the calculator's rates file path
 * and restores the remembered state. Changing the state refills the policy list through
 * StateClick. Calculate gathers the widget values into a RateCalcRequest and hands it, with the
 * calculator and the tables, to CalculatePremium, which returns either premium text or a message
 * and a field to focus. An event filter on the three text boxes turns Enter into Calculate and
 * reformats amounts and dates as focus leaves them. done saves the state position.
 */
#include "frmRateCalc.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modOther.h"
#include "app/modStartup.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Turns a Latin-1 literal into a QString; every caption and settings key here goes through it.
QString S(const char* s) {
    return QString::fromLatin1(s);
}

// Settings section, under the application key, that holds the remembered state position.
const QString kSection = QStringLiteral("RateCalc");

// An OK-only box titled with the application title; exclamation unless the caller passes another
// icon.
void Message(const QString& text, platform::MsgIcon icon = platform::MsgIcon::Exclamation) {
    platform::MsgBox(text, platform::MsgButtons::OK, icon, platform::AppTitle());
}

} // namespace

frmRateCalc::frmRateCalc(QWidget* parent) : QDialog(parent) {
    setWindowTitle(S("Rozuzoro Rate Calculator"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    // The dialog is fixed to its layout's size hint, so hiding the prior-policy frame gives its
    // room back once adjustSize runs.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(S("&Edit"));
    // The Edit actions work on whichever line edit has focus; when a combo or button has focus
    // they do nothing.
    const auto box = [this] { return qobject_cast<QLineEdit*>(focusWidget()); };
    edit->addAction(S("Cu&t"), QKeySequence::Cut, this, [box] {
        if (QLineEdit* b = box()) b->cut();
    });
    edit->addAction(S("&Copy"), QKeySequence::Copy, this, [box] {
        if (QLineEdit* b = box()) b->copy();
    });
    edit->addAction(S("&Paste"), QKeySequence::Paste, this, [box] {
        if (QLineEdit* b = box()) b->paste();
    });
    QMenu* view = bar->addMenu(S("&View"));
    // The menu entries run the same handlers as the Clear and "..." buttons.
    mnuClear = view->addAction(S("C&lear Fields"), this, [this] { Command3_Click(); });
    mnuPolicyTable = view->addAction(S("&Policy Table"), this, [this] { Command2_Click(); });
    outer->setMenuBar(bar);

    auto* grid = new QGridLayout;
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(S(text), this);
        l->setBuddy(buddy);
        return l;
    };
    for (int i = 0; i < 2; ++i) {
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setMinimumWidth(280);
    }
    Command2 = new QPushButton(S("..."), this);
    Command2->setObjectName(S("Command2"));
    Command2->setToolTip(S("Policy definition"));
    Command2->setFixedWidth(32);
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // This dialog filters the boxes' events; eventFilter handles Enter and focus-out for them.
        Text1[i]->installEventFilter(this);
    }
    grid->addWidget(label("&State:", Combo1[0]), 0, 0);
    grid->addWidget(Combo1[0], 0, 1, 1, 2);
    grid->addWidget(label("P&olicy:", Combo1[1]), 1, 0);
    grid->addWidget(Combo1[1], 1, 1);
    grid->addWidget(Command2, 1, 2);
    grid->addWidget(label("A&mount:", Text1[0]), 2, 0);
    grid->addWidget(Text1[0], 2, 1);
    chkReissue = new QCheckBox(S("&Reissue"), this);
    chkReissue->setObjectName(S("chkReissue"));
    grid->addWidget(chkReissue, 3, 1);
    outer->addLayout(grid);

    Frame1 = new QGroupBox(S("Prior Policy"), this);
    auto* fg = new QGridLayout(Frame1);
    auto* priorAmount = new QLabel(S("Prior &Amount:"), Frame1);
    priorAmount->setBuddy(Text1[1]);
    auto* priorDate = new QLabel(S("Prior &Date:"), Frame1);
    priorDate->setBuddy(Text1[2]);
    fg->addWidget(priorAmount, 0, 0);
    fg->addWidget(Text1[1], 0, 1);
    fg->addWidget(priorDate, 1, 0);
    fg->addWidget(Text1[2], 1, 1);
    outer->addWidget(Frame1);

    auto* result = new QHBoxLayout;
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), S("Calculate"), this);
    Command1->setObjectName(S("Command1"));
    Command1->setToolTip(S("Calculate Premium"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(S("Text2"));
    Text2->setReadOnly(true);
    Command3 = new QPushButton(S("&Clear"), this);
    Command3->setObjectName(S("Command3"));
    Command3->setToolTip(S("Clear fields"));
    result->addWidget(Command1);
    result->addWidget(label("Premium:", Text2));
    result->addWidget(Text2, 1);
    result->addWidget(Command3);
    outer->addLayout(result);
    // Enter in a box calculates; no button takes it first.
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    // Every change of the state selection, including the changes Form_Load causes, rebuilds the
    // policy list.
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this] { StateClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(chkReissue, &QCheckBox::toggled, this, [this] { chkReissue_Click(); });

    // Runs last, so every widget it touches exists and the connections above are already live.
    Form_Load();
}

frmRateCalc::~frmRateCalc() = default;

void frmRateCalc::Form_Load() {
    // The prior-policy frame starts hidden; ticking Reissue shows it.
    Frame1->setVisible(false);
    m_calc = std::make_unique<clsRateCalc>();
    // The list tables are read separately from the calculator, but from the path the calculator
    // resolved, so both read the same file.
    const platform::XmlLoadResult r = m_tables.Load(m_calc->RatesFile());
    // A failed read is reported with its reason, line and file, yet the dialog still opens and the
    // state list is filled from whatever States() returns.
    if (!r) {
        Message(S("The rate tables could not be read:\n") + r.reason + S("\nLine ") +
                    QString::number(r.line) + S("\n") + QDir::toNativeSeparators(r.fileName),
                platform::MsgIcon::Critical);
    }
    for (int i = 0; i < m_tables.States().size(); ++i)
        Combo1[0]->addItem(m_tables.States()[i].name, i);
    // A remembered position the list no longer has selects nothing.
    const int stored =
        int(ToNumber(platform::GetSetting(QString::fromLatin1(kAppName), kSection, S("State"), S("-1"))));
    // A missing setting defaults to -1. Example: a stored 7 with only five states gives -1, so no
    // state is selected and the policy list stays empty.
    Combo1[0]->setCurrentIndex(stored >= 0 && stored < Combo1[0]->count() ? stored : -1);
    // Called directly because the first addItem already selected index 0; when the stored index is
    // also 0, setCurrentIndex emits no change signal.
    StateClick();
    adjustSize();
    // Centres the sized dialog on the primary screen's available area; skipped when no screen is
    // reported.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.center() - rect().center());
    }
}

void frmRateCalc::StateClick() {
    Combo1[1]->clear();
    const int i = Combo1[0]->currentIndex();
    // With no state selected, or an index past the tables' list, the policy list stays empty.
    if (i < 0 || i >= m_tables.States().size()) return;
    // Each item carries its policy code as data, but Command1_Click and Command2_Click pass on the
    // position in the list.
    for (const RateCalcPolicy& p : m_tables.States()[i].policies)
        Combo1[1]->addItem(p.name, p.code);
    // No policy is preselected, so one must be chosen before calculating.
    Combo1[1]->setCurrentIndex(-1);
}

void frmRateCalc::Command1_Click() {
    RateCalcRequest r;
    r.stateIndex = Combo1[0]->currentIndex();
    r.policyIndex = Combo1[1]->currentIndex();
    r.amountText = Text1[0]->text();
    r.reissue = chkReissue->isChecked();
    r.priorAmountText = Text1[1]->text();
    r.priorDateText = Text1[2]->text();
    // The option is read again on every calculation. Only a value NumVal reads as 1 turns the
    // requirement on.
    QString required = platform::GetSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions),
                                            S("Prior Policy Date Required For Reissue"), S("0"));
    r.priorDateRequired = NumVal(required) == 1;
    const RateCalcAnswer a = CalculatePremium(*m_calc, m_tables, r);
    // On failure the old premium is cleared, so it cannot be taken for the new result.
    if (a.ok) {
        Text2->setText(a.premiumText);
        return;
    }
    Text2->clear();
    Message(a.message);
    // Focus moves to the field the answer names; the prior date is also selected, so typing
    // replaces it.
    switch (a.focus) {
    case RateCalcAnswer::Focus::State:
        Combo1[0]->setFocus();
        break;
    case RateCalcAnswer::Focus::Policy:
        Combo1[1]->setFocus();
        break;
    case RateCalcAnswer::Focus::PriorDate:
        Text1[2]->setFocus();
        Text1[2]->selectAll();
        break;
    case RateCalcAnswer::Focus::None:
        break;
    }
}

void frmRateCalc::Command2_Click() {
    const QString xml = m_tables.PolicyXml(Combo1[0]->currentIndex(), Combo1[1]->currentIndex());
    // Empty text gets a prompt to choose a policy; any other text is shown as is in an information
    // box.
    if (xml.isEmpty()) {
        Message(S("Select a policy first"), platform::MsgIcon::Information);
        return;
    }
    Message(xml, platform::MsgIcon::Information);
}

// The state choice is kept. Unticking Reissue also hides the prior frame through the toggled
// signal.
void frmRateCalc::Command3_Click() {
    for (QLineEdit* t : Text1)
        t->clear();
    Text2->clear();
    chkReissue->setChecked(false);
    Combo1[1]->setCurrentIndex(-1);
    Combo1[1]->setFocus();
}

void frmRateCalc::chkReissue_Click() {
    // adjustSize, together with the fixed-size constraint, resizes the dialog around the shown or
    // hidden frame.
    Frame1->setVisible(chkReissue->isChecked());
    adjustSize();
}

bool frmRateCalc::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < 3; ++i) {
        // Only the three Text1 boxes are filtered; the loop finds which of them sent the event.
        if (watched != Text1[i]) continue;
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Enter in any of the three boxes calculates and is consumed, so it reaches no button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Command1_Click();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && !m_inLostFocus) {
            // Boxes 0 and 1 hold amounts, box 2 the prior date.
            if (i < 2)
                AmountLostFocus(i);
            else
                DateLostFocus();
        }
    }
    // Focus events are still passed on after handling, so the box loses focus normally.
    return QDialog::eventFilter(watched, e);
}

void frmRateCalc::AmountLostFocus(int Index) {
    // Rewrites the box as currency, e.g. 250000 becomes $250,000.00.
    Text1[Index]->setText(FormatNumber(BoxAmount(Text1[Index]->text()), u"$#,##0.00"));
}

void frmRateCalc::DateLostFocus() {
    const QString t = Text1[2]->text();
    // An empty date stays empty; a readable date is rewritten as m/d/yyyy.
    if (t.isEmpty()) return;
    if (const auto d = ParseDateText(t)) {
        Text1[2]->setText(FormatDate(*d, u"m/d/yyyy"));
        return;
    }
    // Unreadable text stays in the box; it is reported, and the box gets focus back with the text
    // selected.
    m_inLostFocus = true;
    Message(t + S(" is not a valid date"));
    Text1[2]->setFocus();
    Text1[2]->selectAll();
    m_inLostFocus = false;
}

void frmRateCalc::done(int r) {
    // done runs for OK, reject, Escape and closing alike, so the state position is saved however
    // the dialog ends; -1 when no state is chosen.
    platform::SaveSetting(QString::fromLatin1(kAppName), kSection, S("State"),
                          QString::number(Combo1[0]->currentIndex()));
    QDialog::done(r);
}
