// The file editor window: its controls and their wiring.
#include "frmFile2.h"

#include "app/modGlobals.h"
#include "clsBoxEvents.h"
#include "filedata/clsDiravoXML.h"
#include "grid/DiravoGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a line edit named like an element of a control array, such as "txtdate(1)". With
// widthChars it is capped at that many average characters plus 16 pixels: 12 gives 12 times
// averageCharWidth plus 16.
QLineEdit* Box(QWidget* parent, const QString& name, int index, int widthChars = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    if (widthChars > 0) e->setMaximumWidth(e->fontMetrics().averageCharWidth() * widthChars + 16);
    return e;
}

// With a buddy, the label's & shortcut moves the focus to that control.
QLabel* Caption(const QString& text, QWidget* parent, QWidget* buddy = nullptr) {
    auto* l = new QLabel(text, parent);
    if (buddy) l->setBuddy(buddy);
    return l;
}

// Sized for three characters, and AdjustToMinimumContentsLengthWithIcon keeps that width instead
// of growing to the longest item in the list.
QComboBox* StateBox(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(3);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// City, state and ZIP on one row.
QHBoxLayout* CityStateZip(QLineEdit* city, QComboBox* state, QLineEdit* zip) {
    // Stretch factors 3, 0 and 1: the city takes three parts of the spare width and the ZIP one,
    // while the state box keeps its own size.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(city, 3);
    row->addWidget(state, 0);
    row->addWidget(zip, 1);
    // A five-digit ZIP and its four-digit extension stay readable.
    zip->setMinimumWidth(zip->fontMetrics().horizontalAdvance(QStringLiteral("00000-0000")) + 12);
    return row;
}

} // namespace

// The context is made before setFilePath, which passes the file to it, and before BuildWindow,
// which hands it the grid. The filter object must exist before ConnectBoxes watches the boxes. The
// page services are set last because they call controls BuildWindow creates.
frmFile2::frmFile2(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmFile2"));
    // Closing only hides the window; deleting it is left to its parent or owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_context = std::make_unique<clsEditorContext>(this);
    m_boxes = new clsBoxEvents(this);
    // Initialize: the file of the opener.
    setFilePath(gstrOpenFilePath);
    BuildWindow();
    ConnectBoxes();
    m_context->SaveChanges = [this] { cmdSave_Click(); };
    m_context->SetTabFocus = [this](bool blnLoan) { SetTabFocus(blnLoan); };
    // A sub-tab applies only to tab 0, the File tab, whose FileInfoTab holds the parties, premium
    // and payoffs pages. ShowPage(0, 2) selects Payoffs Info and then the File tab. ShowPage(3,
    // -1) only switches the outer tab.
    m_context->ShowPage = [this](int tab, int sub) {
        if (sub >= 0 && tab == 0) FileInfoTab->setCurrentIndex(sub);
        tabQDE->setCurrentIndex(tab);
    };
}

frmFile2::~frmFile2() {
    // The document goes before the grid that is bound to it.
    if (ctlDiravoGrid) ctlDiravoGrid->setXDB(nullptr);
}

void frmFile2::setFilePath(const QString& path) {
    m_filePath = path;
    m_fileNumber = FileNumberFromPath(path);
    if (m_context) m_context->SetFile(m_filePath, m_fileNumber);
}

QString frmFile2::FileNumberFromPath(const QString& path) {
    // Example: "C:/data/File1234.xml" finds "/File" case-insensitively, leaving "File1234.xml".
    // left drops the last four characters to give "File1234", and mid(4) drops "File" to give
    // "1234". Without "/file" the number is empty; only forward slashes are matched.
    const qsizetype at = path.lastIndexOf(QStringLiteral("/file"), -1, Qt::CaseInsensitive);
    if (at < 0) return QString();
    const QString name = path.mid(at + 1);
    return name.left(name.size() - 4).mid(4);
}

// Outer tab indexes are File 0, Commitment 1, HUD 2, Policy 3 and Printable Docs 4. Inside File
// they are parties 0, Insurance Premium 1 and Payoffs Info 2. ShowPage's numbers address these.
void frmFile2::BuildWindow() {
    auto* outer = new QVBoxLayout(this);
    tabQDE = new QTabWidget(this);
    tabQDE->setObjectName(QStringLiteral("tabQDE"));
    outer->addWidget(tabQDE, 1);

    // File: the parties page and the two pages of higher folders.
    FileInfoTab = new QTabWidget(tabQDE);
    FileInfoTab->setObjectName(QStringLiteral("FileInfoTab"));
    FileInfoTab->addTab(BuildPartiesPage(), QStringLiteral("Property / Buyer / Seller"));
    FileInfoTab->addTab(PlaceholderPage(clsEditorContext::kInsurancePremium),
                        clsEditorContext::kInsurancePremium);
    FileInfoTab->addTab(PlaceholderPage(clsEditorContext::kPayoffsInfo), clsEditorContext::kPayoffsInfo);
    tabQDE->addTab(FileInfoTab, QStringLiteral("File"));
    tabQDE->addTab(PlaceholderPage(clsEditorContext::kCommitment), clsEditorContext::kCommitment);

    // HUD: the grid over the whole statement template.
    auto* hud = new QWidget(tabQDE);
    hud->setObjectName(QStringLiteral("picHUDPage"));
    auto* hudLayout = new QVBoxLayout(hud);
    hudLayout->setContentsMargins(0, 0, 0, 0);
    ctlDiravoGrid = new DiravoGrid(hud);
    ctlDiravoGrid->setObjectName(QStringLiteral("ctlDiravoGrid"));
    hudLayout->addWidget(ctlDiravoGrid);
    // Pages reach the grid only through the context, so it is registered here as soon as it
    // exists.
    m_context->SetGrid(ctlDiravoGrid);
    tabQDE->addTab(hud, QStringLiteral("HUD"));

    tabQDE->addTab(PlaceholderPage(clsEditorContext::kPolicy), clsEditorContext::kPolicy);
    tabQDE->addTab(PlaceholderPage(clsEditorContext::kPrintableDocs), clsEditorContext::kPrintableDocs);

    // The bottom row.
    auto* bottom = new QHBoxLayout;
    cmdGoto = new QPushButton(QStringLiteral("&Go Back to First Cell"), this);
    cmdGoto->setObjectName(QStringLiteral("cmdGoto"));
    // Element 1 is the caption and element 0 the bold label that shows the number. Nothing here
    // sets its text.
    lblFileNumber[1] = new QLabel(QStringLiteral("File #:"), this);
    lblFileNumber[1]->setObjectName(QStringLiteral("lblFileNumber(1)"));
    lblFileNumber[0] = new QLabel(this);
    lblFileNumber[0]->setObjectName(QStringLiteral("lblFileNumber(0)"));
    QFont bold = lblFileNumber[0]->font();
    bold.setBold(true);
    lblFileNumber[0]->setFont(bold);
    cmdSave = new QPushButton(QStringLiteral("Save &Changes"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCloseScreen = new QPushButton(QStringLiteral("Save && E&xit File"), this);
    cmdCloseScreen->setObjectName(QStringLiteral("cmdCloseScreen"));
    bottom->addWidget(cmdGoto);
    bottom->addStretch(1);
    bottom->addWidget(lblFileNumber[1]);
    bottom->addWidget(lblFileNumber[0]);
    bottom->addSpacing(24);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdCloseScreen);
    outer->addLayout(bottom);

    connect(cmdGoto, &QPushButton::clicked, this, [this] { SetTabFocus(false); });
    connect(cmdSave, &QPushButton::clicked, this, &frmFile2::cmdSave_Click);
    connect(cmdCloseScreen, &QPushButton::clicked, this, &frmFile2::cmdCloseScreen_Click);
    // Connected only after all tabs are added, so the index changes that addTab causes while
    // building never reach the switch handlers.
    connect(tabQDE, &QTabWidget::currentChanged, this, [this] { tabQDE_Switch(); });
    connect(FileInfoTab, &QTabWidget::currentChanged, this, [this] { FileInfoTab_Switch(); });
}

// Made as a child of the window; addTab reparents it into the tab widget.
QWidget* frmFile2::PlaceholderPage(const QString& name) {
    auto* w = new QWidget(this);
    w->setObjectName(QStringLiteral("page:") + name);
    auto* l = new QVBoxLayout(w);
    auto* text = new QLabel(name + QStringLiteral(": this page is not available yet."), w);
    text->setAlignment(Qt::AlignCenter);
    l->addWidget(text);
    return w;
}

// Property and buyer frames form the top row and lender and seller the bottom. The dates and
// status row spans both columns, and row 3 takes the spare height so the frames stay at the top.
QWidget* frmFile2::BuildPartiesPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageParties"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(BuildPropertyFrame(), 0, 0);
    grid->addWidget(BuildPartyFrame(false), 0, 1);
    grid->addWidget(BuildLenderFrame(), 1, 0);
    grid->addWidget(BuildPartyFrame(true), 1, 1);

    auto* dates = new QHBoxLayout;
    const char* captions[] = {"Closing Date:", "Disbursement Date:"};
    // txtdate(0) is the closing date and txtdate(1) the disbursement date, each capped at twelve
    // characters.
    for (int i = 0; i < 2; ++i) {
        txtdate[size_t(i)] = Box(page, QStringLiteral("txtdate"), i, 12);
        dates->addWidget(Caption(QString::fromLatin1(captions[i]), page, txtdate[size_t(i)]));
        dates->addWidget(txtdate[size_t(i)]);
        dates->addSpacing(16);
    }
    cboFileStatus = new QComboBox(page);
    cboFileStatus->setObjectName(QStringLiteral("cboFileStatus"));
    cboFileStatus->setMinimumContentsLength(10);
    dates->addWidget(Caption(QStringLiteral("File &Status: "), page, cboFileStatus));
    dates->addWidget(cboFileStatus);
    dates->addStretch(1);
    grid->addLayout(dates, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Box indexes by field: 0 and 1 are the address lines, 2 city, 4 ZIP, 6 county, 7 tax or parcel
// ID, 5 subdivision and 3 unit or lot. The state is the cboRegState combo.
QGroupBox* frmFile2::BuildPropertyFrame() {
    auto* f = new QGroupBox(QStringLiteral("&Property Address"), this);
    f->setObjectName(QStringLiteral("fraProperty"));
    auto* g = new QGridLayout(f);
    for (int i = 0; i < 8; ++i)
        txtPropAddr[size_t(i)] = Box(f, QStringLiteral("txtPropAddr"), i);
    cboRegState = StateBox(f, QStringLiteral("cboRegState"));
    // Editable with NoInsert: typed text never becomes a list item. ConnectBoxes runs
    // ApplyPropertyState on every edit of that text.
    cboRegState->setEditable(true);
    cboRegState->setInsertPolicy(QComboBox::NoInsert);
    cmdTaxCollector = new QPushButton(QStringLiteral("Tax Collector"), f);
    cmdTaxCollector->setObjectName(QStringLiteral("cmdTaxCollector"));
    cmdRecAuth = new QPushButton(QStringLiteral("Edit"), f);
    cmdRecAuth->setObjectName(QStringLiteral("cmdRecAuth"));
    lblRecordingAuthority = new QLabel(f);
    lblRecordingAuthority->setObjectName(QStringLiteral("lblRecordingAuthority"));

    // r moves on after each row's last widget, so after the loop it names the empty row that
    // setRowStretch gives the spare height.
    int r = 0;
    g->addWidget(Caption(QStringLiteral("Address 1: "), f, txtPropAddr[0]), r, 0);
    g->addWidget(txtPropAddr[0], r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("Address 2: "), f, txtPropAddr[1]), r, 0);
    g->addWidget(txtPropAddr[1], r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("City, State, Zip: "), f, txtPropAddr[2]), r, 0);
    g->addLayout(CityStateZip(txtPropAddr[2], cboRegState, txtPropAddr[4]), r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("County: "), f, txtPropAddr[6]), r, 0);
    g->addWidget(txtPropAddr[6], r++, 1, 1, 3);
    {
        auto* left = new QHBoxLayout;
        left->setContentsMargins(0, 0, 0, 0);
        left->addWidget(cmdTaxCollector);
        left->addStretch(1);
        left->addWidget(Caption(QStringLiteral("Tax / Parcel ID: "), f, txtPropAddr[7]));
        g->addLayout(left, r, 0);
        g->addWidget(txtPropAddr[7], r++, 1, 1, 3);
    }
    g->addWidget(Caption(QStringLiteral("Recording Authority:"), f, cmdRecAuth), r, 0);
    {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cmdRecAuth);
        row->addWidget(lblRecordingAuthority, 1);
        g->addLayout(row, r++, 1, 1, 3);
    }
    g->addWidget(Caption(QStringLiteral("Subdivision / Condo: "), f, txtPropAddr[5]), r, 0);
    g->addWidget(txtPropAddr[5], r, 1);
    g->addWidget(Caption(QStringLiteral("Unit / Lot No:"), f, txtPropAddr[3]), r, 2);
    g->addWidget(txtPropAddr[3], r++, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);

    // Tab order follows the screen, not the program's indexes.
    const int order[] = {0, 1, 2};
    // Each setTabOrder(prev, w) puts w right after prev. The chain runs Address 1, Address 2,
    // City, state, ZIP, County, Tax Collector, parcel ID, Edit, subdivision, then unit or lot.
    QWidget* prev = nullptr;
    for (int i : order) {
        if (prev) setTabOrder(prev, txtPropAddr[size_t(i)]);
        prev = txtPropAddr[size_t(i)];
    }
    for (QWidget* w : {static_cast<QWidget*>(cboRegState), static_cast<QWidget*>(txtPropAddr[4]),
                       static_cast<QWidget*>(txtPropAddr[6]), static_cast<QWidget*>(cmdTaxCollector),
                       static_cast<QWidget*>(txtPropAddr[7]), static_cast<QWidget*>(cmdRecAuth),
                       static_cast<QWidget*>(txtPropAddr[5]), static_cast<QWidget*>(txtPropAddr[3])}) {
        setTabOrder(prev, w);
        prev = w;
    }
    return f;
}

// One builder serves both parties: buyers use cboState(0) and cmdPreFill(0), sellers index 1.
// Boxes 0 to 16 are made except 12, and ConnectBoxes skips any box left null.
QGroupBox* frmFile2::BuildPartyFrame(bool sellers) {
    auto* f = new QGroupBox(
        sellers ? QStringLiteral("&Seller's Info") : QStringLiteral("&Buyer / Borrower Info"), this);
    f->setObjectName(sellers ? QStringLiteral("fraSeller") : QStringLiteral("fraBuyer"));
    auto& boxes = sellers ? txtSellerInfo : txtBuyerInfo;
    const QString name = sellers ? QStringLiteral("txtSellerInfo") : QStringLiteral("txtBuyerInfo");
    for (int i = 0; i <= 16; ++i)
        if (i != 12) boxes[size_t(i)] = Box(f, name, i);
    const int state = sellers ? 1 : 0;
    cboState[size_t(state)] = StateBox(f, QStringLiteral("cboState(%1)").arg(state));
    cmdPreFill[size_t(state)] = new QPushButton(QStringLiteral("Copy From Property Address"), f);
    cmdPreFill[size_t(state)]->setObjectName(QStringLiteral("cmdPreFill(%1)").arg(state));

    auto* g = new QGridLayout(f);
    g->addWidget(new QLabel(QStringLiteral("Firstname"), f), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("M.I."), f), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Lastname \\ Company"), f), 0, 3);
    // Four name rows of first name, middle initial and last name or company. The fourth uses 14 to
    // 16 because 9 to 13 are the address boxes: 9 and 10 the lines, 11 city, 13 ZIP.
    const int rows[4][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {14, 15, 16}};
    QWidget* prev = nullptr;
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(QString::number(r + 1), f), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLineEdit* e = boxes[size_t(rows[r][c])];
            // The middle-initial column is capped at three average characters plus 16 pixels.
            if (c == 1) e->setMaximumWidth(e->fontMetrics().averageCharWidth() * 3 + 16);
            g->addWidget(e, r + 1, c + 1);
            if (prev) setTabOrder(prev, e);
            prev = e;
        }
    }
    g->addWidget(Caption(QStringLiteral("Address 1:"), f, boxes[9]), 5, 0);
    g->addWidget(boxes[9], 5, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("Address 2:"), f, boxes[10]), 6, 0);
    g->addWidget(boxes[10], 6, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("City, State, Zip: "), f, boxes[11]), 7, 0);
    g->addLayout(CityStateZip(boxes[11], cboState[size_t(state)], boxes[13]), 7, 1, 1, 3);
    g->addWidget(cmdPreFill[size_t(state)], 8, 1, 1, 3, Qt::AlignLeft);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 3);
    g->setRowStretch(9, 1);
    // The chain continues from the last name box, 16, through the address fields and state to the
    // copy button.
    for (QWidget* w : {static_cast<QWidget*>(boxes[9]), static_cast<QWidget*>(boxes[10]),
                       static_cast<QWidget*>(boxes[11]), static_cast<QWidget*>(cboState[size_t(state)]),
                       static_cast<QWidget*>(boxes[13]), static_cast<QWidget*>(cmdPreFill[size_t(state)])}) {
        setTabOrder(prev, w);
        prev = w;
    }
    return f;
}

// Lender box indexes: 0 name, 1 and 6 address lines, 2 city, 4 ZIP, 5 loan number, 7 MIN number.
// Index 3 is not created here. cboState(2) is the lender's state.
QGroupBox* frmFile2::BuildLenderFrame() {
    auto* f = new QGroupBox(QStringLiteral("&Lender"), this);
    f->setObjectName(QStringLiteral("fraLender"));
    for (int i : {0, 1, 6, 2, 4, 5, 7})
        txtLender[size_t(i)] = Box(f, QStringLiteral("txtLender"), i);
    cmdLender = new QPushButton(QStringLiteral("Lender"), f);
    cmdLender->setObjectName(QStringLiteral("cmdLender"));
    cboState[2] = StateBox(f, QStringLiteral("cboState(2)"));
    cboMortClause = new QComboBox(f);
    cboMortClause->setObjectName(QStringLiteral("cboMortClause"));
    cboMortClause->setMinimumContentsLength(9);

    auto* g = new QGridLayout(f);
    int r = 0;
    g->addWidget(cmdLender, r, 0);
    g->addWidget(txtLender[0], r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("Address1:"), f, txtLender[1]), r, 0);
    g->addWidget(txtLender[1], r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("Address2:"), f, txtLender[6]), r, 0);
    g->addWidget(txtLender[6], r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("City, State, Zip:"), f, txtLender[2]), r, 0);
    g->addLayout(CityStateZip(txtLender[2], cboState[2], txtLender[4]), r++, 1, 1, 3);
    g->addWidget(Caption(QStringLiteral("Loan Number:"), f, txtLender[5]), r, 0);
    g->addWidget(txtLender[5], r, 1);
    g->addWidget(Caption(QStringLiteral("Type of Loan:"), f, cboMortClause), r, 2);
    g->addWidget(cboMortClause, r++, 3);
    g->addWidget(Caption(QStringLiteral("MIN Number:"), f, txtLender[7]), r, 0);
    g->addWidget(txtLender[7], r++, 1);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);
    // The lender chain starts at the Lender button and ends at the MIN number.
    QWidget* prev = cmdLender;
    for (QWidget* w : {static_cast<QWidget*>(txtLender[0]), static_cast<QWidget*>(txtLender[1]),
                       static_cast<QWidget*>(txtLender[6]), static_cast<QWidget*>(txtLender[2]),
                       static_cast<QWidget*>(cboState[2]), static_cast<QWidget*>(txtLender[4]),
                       static_cast<QWidget*>(txtLender[5]), static_cast<QWidget*>(cboMortClause),
                       static_cast<QWidget*>(txtLender[7])}) {
        setTabOrder(prev, w);
        prev = w;
    }
    return f;
}

// Binds each box's store to its index. ConnectBoxes must run after the Build functions, since it
// reads the boxes they create.
void frmFile2::ConnectBoxes() {
    for (int i = 0; i < 8; ++i)
        m_boxes->Watch(txtPropAddr[size_t(i)], {nullptr, [this, i] { txtPropAddr_LostFocus(i); }});
    for (const bool sellers : {false, true}) {
        auto& boxes = sellers ? txtSellerInfo : txtBuyerInfo;
        for (int i = 0; i <= 16; ++i) {
            QLineEdit* e = boxes[size_t(i)];
            if (!e) continue;
            // A double quote would end the attribute text of older readers: gone when entered.
            m_boxes->Watch(e, {[e] {
                                   if (e->text().contains(QLatin1Char('"')))
                                       e->setText(e->text().remove(QLatin1Char('"')));
                               },
                               [this, sellers, i] { txtParty_Change(sellers, i); }});
            // The party rule runs on every edit as well as on focus out, so it runs while typing
            // too.
            connect(e, &QLineEdit::textChanged, this, [this, sellers, i] { txtParty_Change(sellers, i); });
        }
    }
    for (int i : {0, 1, 2, 4, 5, 6, 7}) {
        QLineEdit* e = txtLender[size_t(i)];
        m_boxes->Watch(e, {[e] {
                               if (e->text().contains(QLatin1Char('"')))
                                   e->setText(e->text().remove(QLatin1Char('"')));
                           },
                           [this, i] { txtLender_LostFocus(i); }});
    }
    for (int i = 0; i < 2; ++i)
        m_boxes->Watch(txtdate[size_t(i)], {nullptr, [this, i] { txtdate_LostFocus(i); }});
    for (int i = 0; i < 3; ++i) {
        // State combos store on both focus out and index change. Picking from the drop-down stores
        // at once, while the popup's own focus change is ignored by the filter.
        m_boxes->Watch(cboState[size_t(i)], {nullptr, [this, i] { cboState_LostFocus(i); }});
        connect(cboState[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { cboState_LostFocus(i); });
    }
    m_boxes->Watch(cboRegState, {nullptr, [this] { cboRegState_LostFocus(); }});
    // Each edit of the property state text, typed or picked, reapplies the property state. Leaving
    // the box runs cboRegState_LostFocus.
    connect(cboRegState, &QComboBox::editTextChanged, this, [this] { ApplyPropertyState(); });
    m_boxes->Watch(cboMortClause, {nullptr, [this] { cboMortClause_LostFocus(); }});
    connect(cboMortClause, &QComboBox::currentIndexChanged, this, [this] { cboMortClause_LostFocus(); });
    m_boxes->Watch(cboFileStatus, {nullptr, [this] { cboFileStatus_LostFocus(); }});
    // A new status index runs the click rule; leaving the box runs the separate lost-focus rule.
    connect(cboFileStatus, &QComboBox::currentIndexChanged, this, [this] { cboFileStatus_Click(); });

    connect(cmdRecAuth, &QPushButton::clicked, this, &frmFile2::cmdRecAuth_Click);
    connect(cmdLender, &QPushButton::clicked, this, &frmFile2::cmdLender_Click);
    connect(cmdTaxCollector, &QPushButton::clicked, this, [this] { ShowTaxCollectorPicker(1); });
    // cmdPreFill(0) belongs to the buyer frame and cmdPreFill(1) to the seller frame, matching the
    // indexes BuildPartyFrame gave them.
    for (int i = 0; i < 2; ++i)
        connect(cmdPreFill[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPreFill_Click(i); });
}
