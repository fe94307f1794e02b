/*
 * Drives the rate selection window. The constructor builds one row per side (index 0 lender, 1
 * owner), each with a rate list, a Reissue check and a prior-policy frame that the check shows or
 * hides, and makes the window's own calculator. The first show runs Form_Activate, which fills
 * both lists for State and prefills the prior fields from the values the opener set. On OK,
 * StorePremiumsInLines gathers both sides into a SelectionInput, has ComputeSelection price them
 * and reports each failed side. When a document is attached it then writes premiums and prior data
 * into the Z element and the amounts into line1109 and line1110. The window closes only when both
 * sides succeed.
 */
#include "frmRates.h"

#include "RateSelection.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modINIFile.h"
#include "app/modOther.h"
#include "app/modStartup.h"
#include "filedata/clsDiravoXML.h"
#include "platform/Prompts.h"
#include "platform/SharedFileLock.h"
#include "platform/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns a Latin-1 literal into a QString for captions and node names.
QString S(const char* s) {
    return QString::fromLatin1(s);
}

// An OK-only exclamation box titled with the application title.
void Message(const QString& text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, platform::AppTitle());
}

// A premium as the statement keeps it: plain number text; text that is no amount is copied as is.
QString PlainAmount(const QString& shown) {
    // A blank premium gives empty text, so the line's amount is cleared rather than set to 0.
    if (shown.trimmed().isEmpty()) return QString();
    const auto v = NumericValue(CleanSignedAmount(shown));
    // Text that is still no number after cleaning is returned unchanged rather than lost.
    return v ? NumText(*v) : shown;
}

} // namespace

frmRates::frmRates(QWidget* parent) : QDialog(parent) {
    setWindowTitle(S("Rate Schedules"));
    setModal(true);
    IsFromHUD = false;
    // The calculator exists before Form_Activate asks it for the rates file path.
    m_calc = std::make_unique<clsRateCalc>();

    auto* outer = new QVBoxLayout(this);
    // Fixed size follows the layout, so a hidden prior frame takes no room.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Label1 = new QLabel(S("Rate Schedules"), this);
    Label1->setObjectName(S("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setBackgroundRole(QPalette::Dark);
    Label1->setForegroundRole(QPalette::BrightText);
    Label1->setMargin(4);
    outer->addWidget(Label1);

    const char* sideCaptions[] = {"Lender's Policy:", "Owner's Policy:"};
    const char* frameCaptions[] = {"Lender's Prior Policy", "Owner's Prior Policy"};
    for (int i = 0; i < 2; ++i) {
        auto* row = new QHBoxLayout;
        Label2[i] = new QLabel(S(sideCaptions[i]), this);
        Label2[i]->setMinimumWidth(95);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setMinimumWidth(300);
        // Each list widens to its longest rate name.
        Combo1[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Label2[i]->setBuddy(Combo1[i]);
        Check1[i] = new QCheckBox(S("Reissue"), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        row->addWidget(Label2[i]);
        row->addWidget(Combo1[i], 1);
        row->addWidget(Check1[i]);
        outer->addLayout(row);

        Frame1[i] = new QGroupBox(S(frameCaptions[i]), this);
        auto* g = new QGridLayout(Frame1[i]);
        Text1[i] = new QLineEdit(Frame1[i]);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text2[i] = new QLineEdit(Frame1[i]);
        Text2[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        auto* amountLabel = new QLabel(S("Prior Amount:"), Frame1[i]);
        amountLabel->setBuddy(Text1[i]);
        auto* dateLabel = new QLabel(S("Prior Date:"), Frame1[i]);
        dateLabel->setBuddy(Text2[i]);
        g->addWidget(amountLabel, 0, 0);
        g->addWidget(Text1[i], 0, 1);
        g->addWidget(dateLabel, 0, 2);
        g->addWidget(Text2[i], 0, 3);
        outer->addWidget(Frame1[i]);
        // Both prior boxes are filtered for focus-out reformatting.
        Text1[i]->installEventFilter(this);
        Text2[i]->installEventFilter(this);
        // clicked fires only on a user's click, so only such a click shows or hides the frame.
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(S("&OK"), this);
    cmdOK->setObjectName(S("cmdOK"));
    // Enter anywhere in the window presses OK.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(S("&Cancel"), this);
    cmdCancel->setObjectName(S("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // When a side fails, its messages have been shown and the window stays open for
        // corrections.
        if (StorePremiumsInLines()) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ArrangeFrames();
}

frmRates::~frmRates() = default;

void frmRates::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Activate runs only on the first show, after the opener has set State and the prior
    // values; later shows do not refill the lists.
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

void frmRates::Form_Activate() {
    for (QComboBox* c : Combo1)
        c->clear();
    // Prior amounts arrive as numbers and are shown as currency; prior dates are shown exactly as
    // passed.
    Text1[0]->setText(FormatNumber(PriorLoanAmt, u"$#,##0.00"));
    Text1[1]->setText(FormatNumber(PriorSalesAmt, u"$#,##0.00"));
    Text2[0]->setText(PriorLoanDate);
    Text2[1]->setText(PriorSalesDate);
    // Only State's lists are loaded. Whatever entries come back are added before any error in
    // lists.error is shown.
    const RateLists lists = LoadRateLists(m_calc->RatesFile(), State);
    for (const RateListEntry& e : lists.lender)
        Combo1[0]->addItem(e.name, e.code);
    for (const RateListEntry& e : lists.owner)
        Combo1[1]->addItem(e.name, e.code);
    // No rate is preselected on either side.
    for (QComboBox* c : Combo1)
        c->setCurrentIndex(-1);
    if (!lists.error.isEmpty()) Message(lists.error);
}

void frmRates::Check1_Click(int Index) {
    Frame1[Index]->setVisible(Check1[Index]->isChecked());
    ArrangeFrames();
}

void frmRates::ArrangeFrames() {
    // The layout places the rows below one another; a hidden frame takes no room.
    adjustSize();
}

bool frmRates::eventFilter(QObject* watched, QEvent* e) {
    // m_inLostFocus keeps the date message box's own focus change from raising a second check.
    if (e->type() == QEvent::FocusOut && !m_inLostFocus) {
        for (int i = 0; i < 2; ++i) {
            if (watched == Text1[i]) Text1_LostFocus(i);
            if (watched == Text2[i]) Text2_LostFocus(i);
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmRates::Text1_LostFocus(int Index) {
    const QString t = Text1[Index]->text();
    // Only readable numbers are reformatted; other text is left as typed.
    if (const auto v = NumericValue(t)) Text1[Index]->setText(FormatNumber(*v, u"$#,##0.00"));
}

void frmRates::Text2_LostFocus(int Index) {
    const QString t = Text2[Index]->text();
    // A blank prior date is allowed and left alone.
    if (t.trimmed().isEmpty()) return;
    if (const auto d = ParseDateText(t)) {
        Text2[Index]->setText(FormatDate(*d, u"m/d/yyyy"));
        return;
    }
    // Unreadable text is reported and the box gets focus back with the text selected.
    m_inLostFocus = true;
    Message(t + S(" is not a valid date"));
    Text2[Index]->setFocus();
    Text2[Index]->selectAll();
    m_inLostFocus = false;
}

bool frmRates::StorePremiumsInLines() {
    SelectionInput in;
    in.state = State;
    in.loanAmount = LoanAmount;
    in.salesAmount = SalesAmount;
    PolicySide* sides[] = {&in.lender, &in.owner};
    for (int i = 0; i < 2; ++i) {
        PolicySide& s = *sides[i];
        // A side counts as selected when its list has a current item; its name is empty otherwise.
        s.selected = Combo1[i]->currentIndex() >= 0;
        s.code = Combo1[i]->currentData().toString();
        s.name = s.selected ? Combo1[i]->currentText() : QString();
        s.reissue = Check1[i]->isChecked();
        s.priorAmountText = Text1[i]->text();
        s.priorDateText = Text2[i]->text();
    }
    // The simultaneous charge is read only for Massachusetts with at least one side chosen. It
    // defaults to 175 and is rounded half-even to whole dollars, e.g. 174.5 becomes 174 and 175.5
    // becomes 176.
    if (State == u"MA" && (in.lender.selected || in.owner.selected)) {
        // Reading writes the default back into the shared settings file.
        platform::SharedFileLock lock(gstrINIFile);
        QString charge = ReadINI(gstrINIFile, S("simultaneousrates"), S("MA"), S("175"));
        in.simCharge = int(RoundHalfEven(NumVal(charge), 0));
    }
    QString required = platform::GetSetting(QString::fromLatin1(kAppName), QString::fromLatin1(kOptions),
                                            S("Prior Policy Date Required For Reissue"), S("0"));
    // Only a value NumVal reads as 1 makes the prior date required.
    in.priorDateRequired = NumVal(required) == 1;
    if (XDB) {
        // The loan premium the document already holds is passed in; without a document the field
        // keeps SelectionInput's default.
        QString current = CleanAmount(XDB->GetNodeValue(S("Z"), S("loan-premium-amount"), true, QString()));
        in.loanPremiumInFile = NumVal(current);
    }

    const SelectionResult r = ComputeSelection(*m_calc, in);
    const SideOutcome* outcomes[] = {&r.lender, &r.owner};
    for (int i = 0; i < 2; ++i) {
        // Each failed side is handled on its own. A failure may carry no text, and it may ask for
        // that side's prior date to be focused.
        if (outcomes[i]->ok) continue;
        if (!outcomes[i]->message.isEmpty()) Message(outcomes[i]->message);
        if (outcomes[i]->focusPriorDate) {
            Text2[i]->setFocus();
            Text2[i]->selectAll();
        }
    }
    // Without a document nothing is written; the outcome still decides whether OK closes the
    // window.
    if (!XDB) return r.lender.ok && r.owner.ok;

    const QString Z = S("Z");
    const char* kinds[] = {"loan", "sales"};
    const std::optional<double> premiums[] = {r.loanPremium, r.salesPremium};
    for (int i = 0; i < 2; ++i) {
        // Only sides that succeeded write anything.
        if (!outcomes[i]->ok) continue;
        const QString kind = QString::fromLatin1(kinds[i]);
        // A premium is stored only for a chosen side that produced one.
        if (premiums[i] && sides[i]->selected)
            XDB->SetNodeValue(Z, kind + S("-premium-amount"), NumText(*premiums[i]), true);
        // On the owner's pass, a loan premium produced while the lender's side was not chosen is
        // stored too, so line1109 below picks it up.
        if (i == 1 && r.loanPremium && !in.lender.selected)
            XDB->SetNodeValue(Z, S("loan-premium-amount"), NumText(*r.loanPremium), true);
        // Prior amount and date are stored as the boxes show them, and only while that side's
        // Reissue is ticked.
        if (Check1[i]->isChecked()) {
            XDB->SetNodeValue(Z, S("prior-") + kind + S("-policy-amount"), Text1[i]->text(), true);
            XDB->SetNodeValue(Z, S("prior-") + kind + S("-policy-date"), Text2[i]->text(), true);
        }
    }
    // Both lines after both sides, so line 1109 also holds a charge the owner's side set.
    XDB->SetNodeValue(S("line1109"), S("other-amount"),
                      PlainAmount(XDB->GetNodeValue(Z, S("loan-premium-amount"), true, QString())), true);
    XDB->SetNodeValue(S("line1110"), S("other-amount"),
                      PlainAmount(XDB->GetNodeValue(Z, S("sales-premium-amount"), true, QString())), true);
    // Returned whether or not the writes above happened; the document is not saved here.
    return r.lender.ok && r.owner.ok;
}
