#include "frmStateTax.h"

#include "app/VbNumbers.h"
#include "app/modGlobals.h"
#include "app/modOther.h"
#include "app/modStartup.h"
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "platform/UserSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ConveyanceTaxCalc;

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

const QString kSection = QStringLiteral("State ConveyanceTax");

QString Setting(const QString& key, const QString& def) {
    return platform::GetSetting(QString::fromLatin1(kAppName), kSection, key, def);
}

// The grid line each row lies on: rows 1 and 2 are the A and B lines of category 19.
constexpr int kRowLine[kRows] = {0, 2, 3, 4, 5, 6};
constexpr int kOptionLine[kCategories] = {0, 1, 4, 5, 6};

} // namespace

frmStateTax::frmStateTax(QWidget* parent) : QDialog(parent) {
    setWindowTitle(S("Conveyance State Tax"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(0, 330);
    outer->addLayout(grid);

    const char* captions[kCategories] = {"18. Consideration for Unimproved Land",
                                         "19. Consideration for Residential Dwelling",
                                         "20. Residential property other than Residential dwelling",
                                         "21. Non residential property other than unimproved land",
                                         "22. Property conveyed by a Delinquent Mortgagor"};
    // The group makes the categories exclusive; each button's id is its category index.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kCategories; ++i) {
        Option1[i] = new QRadioButton(S(captions[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[i], i);
        grid->addWidget(Option1[i], kOptionLine[i], 0);
        // clicked fires only for user clicks, so Load calls Option1_Click itself after restoring a
        // category.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Label3 = new QLabel(S("A. Portion of line 19 that is $800,000 or less"), this);
    Label4 = new QLabel(S("B. Portion of line 19 that exceeds $800,000"), this);
    Label3->setIndent(24);
    Label4->setIndent(24);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Label4, 3, 0);

    for (int r = 0; r < kRows; ++r) {
        Label1[r] = new QLabel(this);
        Label1[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[r] = new QLineEdit(this);
        Text1[r]->setObjectName(QStringLiteral("Text1_%1").arg(r));
        Text1[r]->setFixedWidth(70);
        Label2[r] = new QLabel(S(" = $"), this);
        Text2[r] = new QLineEdit(this);
        Text2[r]->setObjectName(QStringLiteral("Text2_%1").arg(r));
        Text2[r]->setFixedWidth(90);
        Text1[r]->installEventFilter(this);
        Text2[r]->installEventFilter(this);
        // Each row places the base-amount label, the rate box, " = $" and the tax box on the grid
        // line kRowLine gives.
        grid->addWidget(Label1[r], kRowLine[r], 1);
        grid->addWidget(Text1[r], kRowLine[r], 2);
        grid->addWidget(Label2[r], kRowLine[r], 3);
        grid->addWidget(Text2[r], kRowLine[r], 4);
    }
    // Index 6, after the rows, holds the total, which spans the label and rate columns.
    Label1[6] = new QLabel(S("Total:"), this);
    QFont bold = Label1[6]->font();
    bold.setBold(true);
    Label1[6]->setFont(bold);
    Label1[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2[6] = new QLineEdit(this);
    Text2[6]->setObjectName(S("Text2_6"));
    Text2[6]->setFixedWidth(90);
    Text2[6]->setFont(bold);
    // The total box is filtered too: an edited total is replaced by the row sum when it loses
    // focus.
    Text2[6]->installEventFilter(this);
    grid->addWidget(Label1[6], 7, 1, 1, 3);
    grid->addWidget(Text2[6], 7, 4);

    auto* bottom = new QHBoxLayout;
    chkBuyer = new QCheckBox(S("Paid by Buyer"), this);
    chkBuyer->setObjectName(S("chkBuyer"));
    bottom->addWidget(chkBuyer);
    bottom->addStretch(1);
    const char* buttons[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(S(buttons[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        bottom->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);
    outer->addLayout(bottom);
    connect(chkBuyer, &QCheckBox::clicked, this, [this] { chkBuyer_Click(); });
}

bool frmStateTax::IsMA() const {
    return m_state == u"MA";
}

int frmStateTax::SelectedOption() const {
    for (int i = 0; i < kCategories; ++i)
        if (Option1[i]->isChecked()) return i;
    // -1 when no category is chosen.
    return -1;
}

void frmStateTax::Load() {
    // Without a document nothing is loaded and the rows stay empty.
    if (!objXDB) return;
    const QString hudState = objXDB->HUDState();
    // Only MA and CT documents let the payer be chosen; elsewhere the check is hidden and disabled
    // at the end of Load.
    const bool paidByChoice = hudState == u"MA" || hudState == u"CT";
    // A stored Buyer ticks the box and runs its handler, which writes Buyer back and clears
    // line1205's seller amount.
    if (paidByChoice && objXDB->GetNodeValue(S("line1205"), S("paid-by"), true) == u"Buyer") {
        chkBuyer->setChecked(true);
        chkBuyer_Click();
    }
    m_purchase = ConveyanceTaxCalc::PurchaseAmount(objXDB->GetNodeValue(S("line101"), S("amount"), true));

    m_state = objXDB->GetNodeValue(S("G"), S("state"), true).trimmed();
    m_county = CleanCounty(objXDB->GetNodeValue(S("G"), S("county"), true));
    setWindowTitle(WindowCaption(m_state, m_county));

    // The remembered category is one value for every state; Massachusetts has no categories.
    const int n = int(ToNumber(Setting(S("DefaultOption"), S("-1"))));
    // Example: a stored 2 outside Massachusetts checks category 20 and enables its rows; -1, 5 or
    // any Massachusetts document leaves no category checked.
    if (!IsMA() && n >= 0 && n < kCategories) {
        Option1[n]->setChecked(true);
        Option1_Click(n);
    }
    // Always runs, so with no category the rows take whatever enabling EnabledRows gives for -1.
    EnableTaxRows(!IsMA() && n >= 0 && n < kCategories ? n : -1);

    // Order matters: the Massachusetts rate fills the boxes first, LoadRowRates adds starting
    // rates only to boxes still empty, a stored rate overrides either, and the total is summed
    // once the amounts exist.
    LoadMARates();
    LoadRowRates();
    SumTaxRows();
    if (IsMA()) ArrangeMALayout();
    chkBuyer->setVisible(paidByChoice);
    chkBuyer->setEnabled(paidByChoice);
}

void frmStateTax::LoadMARates() {
    if (!IsMA()) return;
    // The county's rate goes into every row, hidden ones included.
    const QString rate = MassachusettsRate(m_county);
    for (QLineEdit* t : Text1)
        t->setText(rate);
}

void frmStateTax::LoadRowRates() {
    for (int r = 0; r < kRows; ++r) {
        const double base = BaseAmount(r, m_purchase);
        Label1[r]->setText(BaseLabel(base));
        // The box's current text (county rate or starting rate) is the default when no rate is
        // stored under the state, county and row key.
        if (Text1[r]->text().isEmpty()) Text1[r]->setText(StartingRate(r));
        Text1[r]->setText(Setting(RateKey(m_state, m_county, r), Text1[r]->text()));
        // The row's tax comes from its rate and the row's base amount from the purchase.
        Text2[r]->setText(RowAmountText(Text1[r]->text(), base));
    }
}

void frmStateTax::EnableTaxRows(int Index) {
    // Which rows are enabled depends on the category, the purchase amount and whether the state is
    // Massachusetts.
    const auto on = EnabledRows(Index, m_purchase, IsMA());
    for (int r = 0; r < kRows; ++r) {
        Text1[r]->setEnabled(on[size_t(r)]);
        Text2[r]->setEnabled(on[size_t(r)]);
    }
}

void frmStateTax::SumTaxRows() {
    std::array<QString, kRows> amounts;
    // The enabled flags go to Total with the amounts, so Total decides which rows count.
    std::array<bool, kRows> enabled{};
    for (int r = 0; r < kRows; ++r) {
        amounts[size_t(r)] = Text2[r]->text();
        enabled[size_t(r)] = Text2[r]->isEnabled();
    }
    Text2[6]->setText(TotalText(Total(amounts, enabled)));
}

void frmStateTax::Option1_Click(int Index) {
    EnableTaxRows(Index);
    SumTaxRows();
}

bool frmStateTax::eventFilter(QObject* watched, QEvent* e) {
    // No message box is shown on focus-out here, so no re-entry guard is needed.
    if (e->type() == QEvent::FocusOut) {
        for (int r = 0; r < kRows; ++r) {
            if (watched == Text1[r]) Text1_LostFocus(r);
            if (watched == Text2[r]) Text2_LostFocus(r);
        }
        if (watched == Text2[6]) SumTaxRows();
    }
    return QDialog::eventFilter(watched, e);
}

void frmStateTax::Text1_LostFocus(int Index) {
    // The rate is normalised first, then the row's tax and the total are recomputed from it.
    Text1[Index]->setText(RateText(Text1[Index]->text()));
    Text2[Index]->setText(RowAmountText(Text1[Index]->text(), BaseAmount(Index, m_purchase)));
    SumTaxRows();
}

void frmStateTax::Text2_LostFocus(int Index) {
    // A tax typed directly overrides the rate's result until the rate box loses focus again and
    // recomputes it.
    Text2[Index]->setText(NumText(LeadingNumber(Text2[Index]->text())));
    SumTaxRows();
}

void frmStateTax::chkBuyer_Click() {
    // Without a document the check changes nothing.
    if (!objXDB) return;
    // These writes happen at once, not on OK, and Cancel still saves the document, so the payer
    // choice is kept either way. Unticking sets Seller but leaves the amounts alone.
    if (chkBuyer->isChecked()) {
        objXDB->SetNodeValue(S("line1205"), S("paid-by"), S("Buyer"));
        objXDB->SetNodeValue(S("line1205"), S("seller-amount"), QString());
    } else {
        objXDB->SetNodeValue(S("line1205"), S("paid-by"), S("Seller"));
    }
}

void frmStateTax::SaveTaxSettings() {
    const QString app = QString::fromLatin1(kAppName);
    const int option = SelectedOption();
    // The category is remembered only when one is chosen; rates are saved only for enabled rows,
    // under the state, county and row key.
    if (option >= 0) platform::SaveSetting(app, kSection, S("DefaultOption"), QString::number(option));
    for (int r = 0; r < kRows; ++r)
        if (Text1[r]->isEnabled())
            platform::SaveSetting(app, kSection, RateKey(m_state, m_county, r), Text1[r]->text());
}

void frmStateTax::Command1_Click(int Index) {
    // With no document there is nothing to write or save.
    if (!objXDB) {
        reject();
        return;
    }
    if (Index == 0) {
        // Enter presses OK without leaving the box: what was just typed still counts.
        for (int r = 0; r < kRows; ++r) {
            if (focusWidget() == Text1[r]) Text1_LostFocus(r);
            if (focusWidget() == Text2[r]) Text2_LostFocus(r);
        }
        // Summed again so the total written below includes the edits just applied.
        SumTaxRows();
        // The blank closing file's line 1205 has no deed amount yet: the total must not be lost.
        objXDB->SetNodeValue(S("line1205"), S("deed-amount"), Text2[6]->text(), true);
        SaveTaxSettings();
    }
    QString d4 = objXDB->GetNodeValue(S("line1204"), S("deed-amount"), true);
    QString d5 = objXDB->GetNodeValue(S("line1205"), S("deed-amount"), true);
    // The two deed amounts are added and rounded half away from zero to cents, e.g. 120.50 and 300
    // give 420.5.
    const QString sum = NumText(RoundHalfAway(NumVal(d4) + NumVal(d5), 2));
    const QString hudState = objXDB->HUDState();
    // Line1203's buyer amount is written only when the document's state is neither CT nor MA.
    if (hudState != u"CT" && hudState != u"MA") objXDB->SetNodeValue(S("line1203"), S("buyer-amount"), sum);
    const QString propState = gstrPropState.toUpper();
    // GFE1203 goes by the program's property state instead, and is emptied for CT and MA.
    objXDB->SetNodeValue(S("GFE1203"), S("amountHUD"),
                         propState != u"CT" && propState != u"MA" ? sum : QString());
    // Runs on Cancel too, so the recalculated lines and any payer change made earlier are saved
    // either way.
    objXDB->Save();
    if (Index == 0)
        accept();
    else
        reject();
}

void frmStateTax::ArrangeMALayout() {
    // One calculation row: the categories, their captions and the other rows leave the window.
    for (QRadioButton* o : Option1)
        o->hide();
    Label3->hide();
    Label4->hide();
    // Only row 0 stays; rows 1 and up are hidden with their labels.
    for (int r = 1; r < kRows; ++r) {
        Label1[r]->hide();
        Text1[r]->hide();
        Label2[r]->hide();
        Text2[r]->hide();
    }
    // The outer layout's first item is the grid added in the constructor.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()->itemAt(0)->layout())) {
        grid->setColumnMinimumWidth(0, 0);
        // The one row is narrower than the caption: keep the caption readable.
        const int needed = fontMetrics().horizontalAdvance(windowTitle()) + 160;
        layout()->invalidate();
        const int now = layout()->sizeHint().width();
        // Example: a caption needing 400 pixels in a window 300 wide gives column 0 a minimum of
        // 100, widening the window to fit the title.
        if (needed > now) grid->setColumnMinimumWidth(0, needed - now);
    }
    // The fixed-size constraint then shrinks the window to the visible row.
    adjustSize();
}
