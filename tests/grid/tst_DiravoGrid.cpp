// The control as a user drives it, with real keys and clicks in a small host window: what is
// typed reaches the file and the totals, the keyboard never lands where the user cannot see.
#include "DiravoGrid.h"
#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modColors.h"
#include "modOther.h"

#include "TempTree.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest/QtTest>

#include <memory>

namespace {

// Reads a file from the source tree's data folder. If the file cannot be opened it returns an
// empty byte array, so a missing file turns into an empty document rather than an error here.
QByteArray Shipped(const char* name) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Same folder as Shipped, but hands back the path itself for calls that load the file on their own
// (the template and the tab order lists).
QString ShippedPath(const char* name) {
    return QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name);
}

// An amount as a cell shows it (the money picture follows the decimals setting).
double Amount(const QString& shown) {
    // Stripping the display formatting before converting lets tests compare against a plain double
    // whatever the decimals setting.
    return ToNumber(CleanAmount(shown));
}

QString AttributeOnDisk(const QString& path, const char* element, const char* attribute) {
    pugi::xml_document d;
    if (!d.load_file(path.toLocal8Bit().constData())) return QStringLiteral("<unreadable>");
    // find_node walks the whole tree in document order and stops at the first element of that
    // name, so elements nested under O or L are found too, but only the first occurrence is read.
    const pugi::xml_node n = d.find_node([element](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), element) == 0;
    });
    if (!n) return QStringLiteral("<none>");
    const pugi::xml_attribute a = n.attribute(attribute);
    return a ? QString::fromUtf8(a.value()) : QStringLiteral("<none>");
}

// A host window: an edit box before the grid, the grid, an edit box after it.
struct Host {
    // Members are built in declaration order, so the temporary tree exists before path is written
    // into it, and it is destroyed last, after doc and window.
    testsupport::TempTree tree;
    QString path;
    clsDiravoXML doc;
    // The window owns the layout and the three widgets through Qt parenting; before, grid and
    // after are plain non-owning pointers.
    QWidget window;
    QLineEdit* before = nullptr;
    DiravoGrid* grid = nullptr;
    QLineEdit* after = nullptr;

    // Each Host copies hud.xml into its own temporary tree, so writes made by one test never reach
    // another test or the shipped file. The document is bound with setXDB only after the template
    // and the tab order are loaded.
    Host(int width, int height) {
        ResetInterfaceColors();
        path = tree.write(QStringLiteral("file1.xml"), Shipped("hud.xml"));
        doc.xmlfile(path);
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        grid = new DiravoGrid;
        after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(grid, 1);
        layout->addWidget(after);
        window.resize(width, height);
        window.show();
        grid->setTemplate(ShippedPath("hud.tpl"));
        grid->ResetCellTabIndexes(ShippedPath("hud_tabs.txt"));
        grid->setXDB(&doc);
    }
    // The keyboard tests need a real window that is exposed and active. This returns false if
    // either wait times out, and the test's QVERIFY then stops it before any keys are sent.
    bool Ready() {
        if (!QTest::qWaitForWindowExposed(&window)) return false;
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    QString Disk(const char* element, const char* attribute) const {
        return AttributeOnDisk(path, element, attribute);
    }
    // Model()->Cell() with no key gives the current cell, which may be null; CurrentKey turns null
    // into an empty string.
    clsCell* Current() { return grid->Engine().Model()->Cell(); }
    QString CurrentKey() {
        clsCell* c = Current();
        return c ? c->hashKey : QString();
    }
    // Precondition: the key must name an existing cell, because the pointer is dereferenced
    // without a check. The text is read from the view's model at the cell's Row and col.
    QString Shown(const char* key) {
        clsCell* c = grid->Engine().Model()->Cell(QString::fromLatin1(key));
        return grid->flxGrid->model()->index(c->Row, c->col).data().toString();
    }
    // The editor the user types into now.
    QWidget* Focused() { return QApplication::focusWidget(); }
    // Keys go to whichever widget holds focus at that moment, so they follow the same routing as a
    // user's keys, including focus moving after Tab.
    void Type(const QString& text) { QTest::keyClicks(Focused(), text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, mods);
    }
    // processEvents lets pending events run, so the editor for the new cell is in place before
    // Focused() is read or keys are sent.
    void Focus(const char* key) {
        grid->SetGridFocusStay(QString::fromLatin1(key));
        QCoreApplication::processEvents();
    }
};

// The pages of the statement as the file editor shows them (rows hidden and shown).
void ShowPage1(DiravoGrid& g) {
    // Ranges include both ends, and later calls override earlier ones: HideRows(74, 387) followed
    // by ShowRows(387, 387) leaves row 387 visible.
    g.HideRows(0, 1);
    g.ShowRows(2, 73);
    g.HideRows(74, 387);
    g.ShowRows(387, 387);
    g.ShowCols(12, 12);
}

void ShowPage2(DiravoGrid& g) {
    // Hides everything from row 0 to 387 first, then reopens the page's block and hides the listed
    // inclusive ranges inside it.
    g.HideRows(0, 387);
    g.ShowRows(74, 171);
    for (auto [a, b] :
         {std::pair{96, 100}, {101, 101}, {110, 111}, {113, 113}, {140, 140}, {154, 154}, {169, 169}})
        g.HideRows(a, b);
    g.ShowRows(387, 387);
    g.ShowCols(12, 12);
}

// Unlike the other two pages, this one does not start by hiding everything. ShowRows(2, 23)
// reopens rows 22 and 23, which the first call had just hidden. The HUD-1A tab order is loaded
// last, so Tab follows this layout.
void ShowHud1aPage1(DiravoGrid& g) {
    g.HideRows(22, 78);
    g.HideCols(12, 12);
    g.ShowRows(2, 23);
    g.HideRows(8, 11);
    g.ShowRows(81, 202);
    for (auto [a, b] : {std::pair{95, 100},
                        {101, 101},
                        {109, 111},
                        {113, 113},
                        {139, 140},
                        {151, 154},
                        {163, 169},
                        {170, 171},
                        {196, 196},
                        {204, 386}})
        g.HideRows(a, b);
    g.ShowRows(387, 387);
    g.ResetCellTabIndexes(ShippedPath("hud1a_tabs.txt"));
}

} // namespace

// Each slot builds its own Host, so nothing carries over between tests. Each _data slot supplies
// rows to its matching test through QFETCH.
class tst_DiravoGrid : public QObject {
    Q_OBJECT
private slots:
    void typeTabWritesAndRefreshes();
    void dropDownKeysSearchWithoutMovingOn();
    void tabSkipsHiddenRowsOnEveryPage_data();
    void tabSkipsHiddenRowsOnEveryPage();
    void comparisonPageTabStoresWhatIsSeen();
    void typedAmountsReachTheTotals();
    void leavingTheGridStoresTheEdit();
    void editSurvivesResizeAndRefresh();
    void currentCellStaysInView();
    void columnsFitTheWindow_data();
    void columnsFitTheWindow();
};

void tst_DiravoGrid::typeTabWritesAndRefreshes() {
    Host h(900, 600);
    QVERIFY(h.Ready());
    QStringList events;
    // Events are recorded as element_attribute=value. The comparison below expects exactly one
    // entry, so a duplicate or extra signal makes the test fail.
    connect(h.grid, &DiravoGrid::GridValueChanged,
            [&](const QString& n, const QString& a, const QString& v) { events << n + u'_' + a + u'=' + v; });

    h.Focus("line1101_buyer-amount");
    QCOMPARE(h.CurrentKey(), QStringLiteral("line1101_buyer-amount"));
    // An amount cell is edited in Text1; list cells use cboLookUp, as the next test shows.
    QVERIFY(h.grid->Text1->isVisible());
    QCOMPARE(h.Focused(), h.grid->Text1);
    h.Type(QStringLiteral("145"));
    h.Key(Qt::Key_Tab);

    QCOMPARE(h.Disk("line1101", "buyer-amount"), QStringLiteral("145"));
    QCOMPARE(events, QStringList{QStringLiteral("line1101_buyer-amount=145")});
    // The bound cell shows the stored value; the current cell moved on along the Tab order.
    QVERIFY2(h.Shown("line1101_buyer-amount").contains(QStringLiteral("145")),
             qPrintable(h.Shown("line1101_buyer-amount")));
    QVERIFY(h.CurrentKey() != QStringLiteral("line1101_buyer-amount"));

    // A change the document makes elsewhere reaches its cell.
    h.doc.SetNodeValue(QStringLiteral("line1102"), QStringLiteral("include-amount"), QStringLiteral("75"),
                       true);
    // The value above was set through the document rather than the grid, so this checks that the
    // grid follows changes made in the document.
    QVERIFY(h.Shown("line1102_include-amount").contains(QStringLiteral("75")));
}

void tst_DiravoGrid::dropDownKeysSearchWithoutMovingOn() {
    Host h(900, 600);
    QVERIFY(h.Ready());
    h.Focus("D_state");
    QCOMPARE(h.Focused(), h.grid->cboLookUp);
    // Letters on the closed list move through its entries; nothing is stored, nothing moves on.
    for (int i = 0; i < 3; ++i)
        h.Key(Qt::Key_C);
    QCOMPARE(h.CurrentKey(), QStringLiteral("D_state"));
    // Three presses of C are expected to land on "CT": the closed combo's own keyboard search
    // steps through its entries, and the grid neither stores the value nor moves on.
    QCOMPARE(h.grid->cboLookUp->currentText(), QStringLiteral("CT"));
    QCOMPARE(h.Disk("D", "state"), QString());
    QCOMPARE(h.Focused(), h.grid->cboLookUp);
    // Enter stores the choice and moves on; the next cell got none of the keys.
    h.Key(Qt::Key_Return);
    QCOMPARE(h.Disk("D", "state"), QStringLiteral("CT"));
    QCOMPARE(h.CurrentKey(), QStringLiteral("D_zip"));
    QCOMPARE(h.Disk("D", "zip"), QString());
    // An empty Text1 on D_zip shows that neither Return nor the earlier letters reached the next
    // cell's editor.
    QCOMPARE(h.grid->Text1->text(), QString());

    // The arrow keys browse as well; Tab stores the choice.
    h.Focus("E_state");
    // Two Down presses on the empty list are expected to select "AL", but nothing is stored until
    // Tab is pressed.
    h.Key(Qt::Key_Down);
    h.Key(Qt::Key_Down);
    QCOMPARE(h.CurrentKey(), QStringLiteral("E_state"));
    QCOMPARE(h.Disk("E", "state"), QString());
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.Disk("E", "state"), QStringLiteral("AL"));
    QCOMPARE(h.CurrentKey(), QStringLiteral("E_zip"));
}

// Page 3 selects ShowHud1aPage1. Each row checks a single Tab from a cell whose next cells in the
// tab order are hidden.
void tst_DiravoGrid::tabSkipsHiddenRowsOnEveryPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Page 1 ends where it began; page 2 hides the addendum lines 813-817; the HUD-1A page hides
    // lines 812 and 905 and the seller's column.
    QTest::newRow("page 1") << 1 << "line519_amount"
                            << "B_type-of-loan";
    QTest::newRow("page 2") << 2 << "line812_seller-amount"
                            << "line901_date-from";
    QTest::newRow("HUD-1A row") << 3 << "line811_buyer-amount"
                                << "line901_buyer-amount";
    QTest::newRow("HUD-1A column") << 3 << "line904_buyer-amount"
                                   << "line1001_poc-amount";
}

void tst_DiravoGrid::tabSkipsHiddenRowsOnEveryPage() {
    QFETCH(int, page);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Host h(900, 600);
    QVERIFY(h.Ready());
    if (page == 1) ShowPage1(*h.grid);
    if (page == 2) ShowPage2(*h.grid);
    if (page == 3) ShowHud1aPage1(*h.grid);
    h.Focus(from.toLatin1().constData());
    QCOMPARE(h.CurrentKey(), from);
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.CurrentKey(), to);
    // Besides which cell is current, the move must land on a visible cell with an editor showing
    // on it.
    QVERIFY(h.grid->Engine().CurrentCellVisible());
    QVERIFY(h.grid->Text1->isVisible() || h.grid->cboLookUp->isVisible());
}

void tst_DiravoGrid::comparisonPageTabStoresWhatIsSeen() {
    Host h(900, 600);
    QVERIFY(h.Ready());
    h.grid->RefreshPage3(); // the recording details are collapsed: rows 220 to 235 are hidden
    h.Focus("GFE1201_amountGFE");
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.CurrentKey(), QStringLiteral("GFE1202_amountGFE"));
    h.Type(QStringLiteral("55"));
    h.Key(Qt::Key_Tab);
    // CleanAmount lets the check ignore any money formatting stored with the value. No
    // B2-D-amountGFE attribute may be created beside the amount.
    QCOMPARE(CleanAmount(h.Disk("GFE1202", "amountGFE")), QStringLiteral("55"));
    QCOMPARE(h.Disk("GFE1202", "B2-D-amountGFE"), QStringLiteral("<none>"));
    // The comparison elements the page created stand under O, the lines it read in L.
    pugi::xml_document d;
    // The file is parsed here directly, because AttributeOnDisk finds elements at any depth and so
    // cannot show where they sit.
    QVERIFY(d.load_file(h.path.toLocal8Bit().constData()));
    for (const char* gfe : {"GFE1201", "GFE21301", "GFE1301", "GFE1202"}) {
        QVERIFY2(d.document_element().child("O").child(gfe), gfe);
        QVERIFY2(!d.document_element().child(gfe), gfe);
    }
    for (const char* line : {"line818", "line822", "line906", "line915"}) {
        QVERIFY2(d.document_element().child("L").child(line), line);
        QVERIFY2(!d.document_element().child(line), line);
    }
}

void tst_DiravoGrid::typedAmountsReachTheTotals() {
    Host h(1200, 700);
    QVERIFY(h.Ready());
    ShowPage2(*h.grid);
    h.Focus("line801_include-amount");
    h.Type(QStringLiteral("1500"));
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.Disk("line801", "include-amount"), QStringLiteral("1500"));
    // The same 1500 must reach line803 and line1400. Checking Disk shows it was stored, and
    // checking Shown shows the total cells were redrawn.
    QCOMPARE(h.Disk("line803", "buyer-amount"), QStringLiteral("1500"));
    QCOMPARE(h.Disk("line1400", "buyer-amount"), QStringLiteral("1500"));
    QCOMPARE(Amount(h.Shown("line1400_buyer-amount")), 1500.0);

    ShowPage1(*h.grid);
    h.Focus("line101_amount");
    h.Type(QStringLiteral("260000"));
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.Disk("line101", "amount"), QStringLiteral("260000"));
    QCOMPARE(h.Disk("line120", "amount"), QStringLiteral("261500")); // with line 103
    QCOMPARE(Amount(h.Shown("line120_amount")), 261500.0);
    QCOMPARE(Amount(h.Shown("line303_amount")), 261500.0);
}

void tst_DiravoGrid::leavingTheGridStoresTheEdit() {
    Host h(900, 600);
    QVERIFY(h.Ready());
    // Shift+Tab out of the grid.
    h.Focus("D_lname1");
    h.Type(QStringLiteral("Jones"));
    // Shift+Tab reaches QTest as Key_Backtab with the Shift modifier.
    h.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(h.Focused(), h.before);
    QCOMPARE(h.Disk("D", "lname1"), QStringLiteral("Jones"));
    // A click elsewhere in the window.
    h.Focus("D_lname2");
    h.Type(QStringLiteral("Smith"));
    // The click moves focus to after without any key press, so the edit must be stored when the
    // grid loses focus.
    QTest::mouseClick(h.after, Qt::LeftButton);
    QCOMPARE(h.Focused(), h.after);
    QCOMPARE(h.Disk("D", "lname2"), QStringLiteral("Smith"));
    // Tab back into the grid opens the editor on a cell again.
    h.before->setFocus();
    QTest::keyClick(h.before, Qt::Key_Tab);
    QVERIFY(h.grid->Text1->isVisible() || h.grid->cboLookUp->isVisible());
    // The window closing.
    h.Focus("D_fname2");
    h.Type(QStringLiteral("Ann"));
    h.window.close();
    // The check runs right after close() with no event loop turn in between, so the edit must be
    // stored during the close itself.
    QCOMPARE(h.Disk("D", "fname2"), QStringLiteral("Ann"));
}

void tst_DiravoGrid::editSurvivesResizeAndRefresh() {
    Host h(900, 600);
    QVERIFY(h.Ready());
    h.Focus("D_lname1");
    // The word is typed in halves around a resize, a change made in the document and RefreshGrid.
    // Only if the editor and its text survive all three does "es" complete "Jones"; if the refresh
    // replaced the text, the stored value would be "es" or empty.
    h.Type(QStringLiteral("Jon"));
    h.window.resize(1200, 650);
    QCoreApplication::processEvents();
    h.doc.SetNodeValue(QStringLiteral("line1101"), QStringLiteral("buyer-amount"), QStringLiteral("5"), true);
    h.grid->RefreshGrid();
    QCOMPARE(h.Focused(), h.grid->Text1);
    h.Type(QStringLiteral("es"));
    h.Key(Qt::Key_Tab);
    QCOMPARE(h.Disk("D", "lname1"), QStringLiteral("Jones"));
}

void tst_DiravoGrid::currentCellStaysInView() {
    // With a window only 140 px high, just a few rows fit, so twelve Tabs must scroll the grid.
    Host h(800, 140);
    QVERIFY(h.Ready());
    ShowPage2(*h.grid);
    h.Focus("line700_price-amount");
    // Scrolling to the top after focusing means any scrolling seen afterwards comes from the Tabs.
    h.grid->flxGrid->scrollToTop();
    const int start = h.Current()->Row;
    for (int i = 0; i < 12; ++i)
        h.Key(Qt::Key_Tab);
    clsCell* c = h.Current();
    const QRect view = h.grid->flxGrid->viewport()->rect();
    // The number of rows a viewport holds is the viewport height divided by the row height; for
    // example, 60 px over 20 px rows gives 3, so the current row must be past start + 3.
    QVERIFY2(c->Row > start + view.height() / h.grid->flxGrid->rowHeight(start),
             qPrintable(QStringLiteral("row %1 from %2").arg(c->Row).arg(start)));
    const QRect cell = h.grid->flxGrid->visualRect(h.grid->flxGrid->model()->index(c->Row, c->col));
    QVERIFY2(view.contains(cell), qPrintable(QStringLiteral("cell %1,%2 %3x%4 outside %5x%6")
                                                 .arg(cell.x())
                                                 .arg(cell.y())
                                                 .arg(cell.width())
                                                 .arg(cell.height())
                                                 .arg(view.width())
                                                 .arg(view.height())));
    QVERIFY(h.grid->Text1->isVisible() || h.grid->cboLookUp->isVisible());
    // Text1 must cover the current cell's rectangle exactly.
    if (h.grid->Text1->isVisible()) QCOMPARE(h.grid->Text1->geometry(), cell);
}

// One narrow and one wide window. Which branch below runs depends on how the viewport's width
// compares with the template's least width.
void tst_DiravoGrid::columnsFitTheWindow_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("800 px") << 800;
    QTest::newRow("1,500 px") << 1500;
}

void tst_DiravoGrid::columnsFitTheWindow() {
    QFETCH(int, width);
    Host h(width, 700);
    QVERIFY(h.Ready());
    ShowPage2(*h.grid);
    QCoreApplication::processEvents();
    QTableView* v = h.grid->flxGrid;
    // The template's first line gives the columns' proportions.
    QVector<int> proportions;
    int whole = 0;
    // The first line of the template, up to the first CR, lists thirteen comma-separated column
    // widths; whole is their sum.
    for (const QByteArray& w : Shipped("hud.tpl").split('\r').first().split(',')) {
        proportions << w.toInt();
        whole += w.toInt();
    }
    QCOMPARE(proportions.size(), 13);
    int sum = 0;
    for (int c = 0; c < 13; ++c)
        sum += v->columnWidth(c);
    // At 96 dpi a pixel is 15 twips (1440 per inch divided by 96), so a template total of 15000
    // twips gives 1000 px.
    const int least = whole / 15; // the template's widths are the least widths, in twips
    const int room = v->viewport()->width();
    if (room >= least) {
        // A wide window: the columns fill the grid's width (the vertical scroll bar's room kept
        // free), none is cut.
        QVERIFY2(sum <= room && sum >= room - 20, qPrintable(QStringLiteral("%1 of %2").arg(sum).arg(room)));
        QVERIFY(room > width - 80);
    } else {
        // A narrow one: the grid keeps the least widths and scrolls sideways.
        QVERIFY2(qAbs(sum - least) <= 13, qPrintable(QStringLiteral("%1 for %2").arg(sum).arg(least)));
        QVERIFY(v->horizontalScrollBar()->maximum() > 0);
    }
    for (int c = 0; c < 13; ++c)
        QVERIFY(qAbs(v->columnWidth(c) - proportions[c] * sum / whole) <= 2);

    // Line numbers and amounts are readable; at 1,500 px every caption of page 2 as well.
    clsCell* amount = h.grid->Engine().Model()->Cell(QStringLiteral("line1101_buyer-amount"));
    // The font of the line1101 amount cell is the measure for every column checked below.
    const QFontMetrics fm(v->model()->index(amount->Row, amount->col).data(Qt::FontRole).value<QFont>());
    // Allows the focus frame's horizontal margin plus one pixel on each side of the text.
    const int margins = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    QVERIFY(fm.horizontalAdvance(QStringLiteral("1101")) + margins <= v->columnWidth(0));
    for (int c : {2, 4})
        QVERIFY2(fm.horizontalAdvance(QStringLiteral("12/31/2025")) + margins <= v->columnWidth(c),
                 qPrintable(QString::number(c)));
    for (int c : {5, 7, 8, 11, 12})
        QVERIFY2(fm.horizontalAdvance(QStringLiteral("$999,999.99")) + margins <= v->columnWidth(c),
                 qPrintable(QStringLiteral("column %1: %2 px for %3 px")
                                .arg(c)
                                .arg(v->columnWidth(c))
                                .arg(fm.horizontalAdvance(QStringLiteral("$999,999.99")))));
    // The caption check runs only at 1,500 px.
    if (width < 1500) return;
    clsGrid* model = h.grid->Engine().Model();
    // Rows 74 to 171 are the block ShowPage2 reopens; rows it hides are skipped.
    for (int r = 74; r <= 171; ++r) {
        if (v->isRowHidden(r)) continue;
        for (int c = 0; c < 13; ++c) {
            clsCell* cell = model->Cells(r, c);
            // Skips empty positions, the non-first columns of a spanned cell (where cell->col
            // differs from c) and cells with CanUpdate set.
            if (!cell || cell->col != c || cell->CanUpdate) continue;
            const QModelIndex i = v->model()->index(r, c);
            const QString text = i.data().toString();
            int span = 0;
            // The text is measured against the total width of all the columns the cell spans.
            for (int sc : cell->SpannedCols())
                span += v->columnWidth(sc);
            const QFontMetrics cellFm(i.data(Qt::FontRole).value<QFont>());
            QVERIFY2(cellFm.horizontalAdvance(text) + margins <= span,
                     qPrintable(QStringLiteral("row %1 col %2: \"%3\"").arg(r).arg(c).arg(text)));
        }
    }
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_DiravoGrid)
#include "tst_DiravoGrid.moc"
