/*
 * Builds the fixed-size interface colour dialog, laid out in twips converted by Px, with one row
 * per editable colour role. m_swatch holds the colours being edited, copied from each role's
 * variable by showVariables. The pickers change only the swatches. apply saves the whole array and
 * then calls LoadInterfaceColors. OK closes only when apply succeeds, and Reset calls
 * ResetInterfaceColors and then refills the swatches from the role variables.
 */
#include "frmCustomize.h"

#include "modColorsUi.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
constexpr int Px(int twips) {
    // Integer division truncates; for example, 6110 twips gives 407 pixels.
    return twips / 15;
}
} // namespace

frmCustomize::frmCustomize(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Customize Rozuzoro"));
    // The result is 407 by 359 pixels.
    setFixedSize(Px(6110), Px(5385));

    tabStrip = new QTabWidget(this);
    tabStrip->setGeometry(Px(60), Px(60), Px(5895), Px(4245));
    // The page is created without a parent; addTab gives it the tab widget as owner.
    auto* page = new QWidget;
    tabStrip->addTab(page, QStringLiteral("HUD Interface Colors"));
    picContainer = new QWidget(page);
    // The page already starts below the tabs.
    picContainer->setGeometry(Px(25), Px(25), Px(5895 - 80), Px(4245 - 390));

    const auto& roles = InterfaceColorRoles();
    for (int i = 0; i < kEditableColorRoles; ++i) {
        // Rows are 360 twips (24 px) apart: row 0 starts at 4 px and row 1 at 28 px.
        const int top = Px(60 + 360 * i);
        lblColor[size_t(i)] = new QLabel(QString::fromLatin1(roles[size_t(i)].label), picContainer);
        lblColor[size_t(i)]->setGeometry(Px(120), top, Px(3000), Px(315));
        picColor[size_t(i)] = new QLabel(picContainer);
        picColor[size_t(i)]->setObjectName(QStringLiteral("picColor%1").arg(i));
        picColor[size_t(i)]->setFrameShape(QFrame::Box);
        picColor[size_t(i)]->setAutoFillBackground(true);
        picColor[size_t(i)]->setGeometry(Px(3240), top, Px(975), Px(315));
        cmdColor[size_t(i)] = new QPushButton(QStringLiteral("..."), picContainer);
        cmdColor[size_t(i)]->setObjectName(QStringLiteral("cmdColor%1").arg(i));
        cmdColor[size_t(i)]->setGeometry(Px(4275), top, Px(375), Px(315));
        // The row index is captured by value, so each button opens the picker for its own row.
        connect(cmdColor[size_t(i)], &QPushButton::clicked, this, [this, i] { pickColor(i); });
    }

    // 4425 twips is 295 px, just below the tab strip's bottom edge at 287 px.
    const int buttonsTop = Px(60 + 4245 + 120);
    cmdReset = new QPushButton(QStringLiteral("Reset Colors"), this);
    cmdReset->setGeometry(Px(60), buttonsTop, Px(1215), Px(375));
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    // Right to left from just inside the tab strip's right edge.
    int right = Px(60 + 5895 - 10);
    for (QPushButton* b : {cmdApply, cmdClose, cmdOK}) {
        b->setGeometry(right - Px(1095), buttonsTop, Px(1095), Px(375));
        right -= Px(1095 + 50);
    }

    connect(cmdApply, &QPushButton::clicked, this, [this] { apply(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // When saving fails, the dialog stays open with the edited swatches still shown.
        if (apply()) accept();
    });
    // Swatch edits not yet applied are discarded; earlier successful applies remain.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        ResetInterfaceColors();
        showVariables();
    });
    // Fills every swatch before the dialog is first shown.
    showVariables();
}

void frmCustomize::showSwatch(int row) {
    // The row's colour is passed in both colour arguments.
    ApplyInterfaceColors(picColor[size_t(row)], m_swatch[size_t(row)], m_swatch[size_t(row)]);
}

void frmCustomize::showVariables() {
    const auto& roles = InterfaceColorRoles();
    for (int i = 0; i < kEditableColorRoles; ++i) {
        // The swatch holds a copy, so picking a colour does not touch the role's variable until
        // apply.
        m_swatch[size_t(i)] = *roles[size_t(i)].variable;
        showSwatch(i);
    }
}

void frmCustomize::pickColor(int row) {
    const std::optional<QColor> c =
        platform::ChooseColour(QStringLiteral("Select Color"), ToQColor(m_swatch[size_t(row)]));
    if (!c) return; // cancelled: the swatch keeps its colour
    // The chosen QColor is stored in the program's int32 colour form, the form SaveInterfaceColors
    // receives.
    m_swatch[size_t(row)] = QColorToVb(*c);
    showSwatch(row);
}

bool frmCustomize::apply() {
    const bool saved = SaveInterfaceColors(m_swatch);
    // LoadInterfaceColors runs whether or not the save worked. The swatches are not refilled, so
    // the edits stay on screen.
    LoadInterfaceColors();
    if (!saved) {
        platform::MsgBox(QStringLiteral("The colors could not be saved."), platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, platform::AppTitle());
    }
    return saved;
}
