// The control as a user drives it: type into a cell, Tab, and the file on disk follows.
#include "DiravoGrid.h"
#include "clsDiravoXML.h"

#include "TempTree.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QtTest>

namespace {

QByteArray Shipped(const char* name) {
    QFile f(QStringLiteral(RZ_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString AttributeOnDisk(const QString& path, const char* element, const char* attribute) {
    pugi::xml_document d;
    if (!d.load_file(path.toLocal8Bit().constData())) return QStringLiteral("<unreadable>");
    const pugi::xml_node n = d.find_node([element](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), element) == 0;
    });
    return QString::fromUtf8(n.attribute(attribute).value());
}

} // namespace

class tst_DiravoGrid : public QObject {
    Q_OBJECT
private slots:
    void typeTabWritesAndRefreshes();
};

void tst_DiravoGrid::typeTabWritesAndRefreshes() {
    testsupport::TempTree tree;
    const QString path = tree.write(QStringLiteral("file1.xml"), Shipped("hud.xml"));
    clsDiravoXML doc;
    QVERIFY(doc.xmlfile(path));
    DiravoGrid grid;
    grid.resize(900, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setTemplate(QStringLiteral(RZ_SOURCE_DIR "/data/hud.tpl"));
    grid.ResetCellTabIndexes(QStringLiteral(RZ_SOURCE_DIR "/data/hud_tabs.txt"));
    grid.setXDB(&doc);
    QStringList events;
    connect(&grid, &DiravoGrid::GridValueChanged,
            [&](const QString& n, const QString& a, const QString& v) { events << n + u'_' + a + u'=' + v; });

    grid.SetGridFocusStay(QStringLiteral("line1101_buyer-amount"));
    clsGridEngine& e = grid.Engine();
    QCOMPARE(e.Model()->Cell()->hashKey, QStringLiteral("line1101_buyer-amount"));
    QVERIFY(grid.Text1->isVisible());
    grid.Text1->setFocus();
    grid.Text1->selectAll();
    QTest::keyClicks(grid.Text1, QStringLiteral("145"));
    QTest::keyClick(grid.Text1, Qt::Key_Tab);

    QCOMPARE(AttributeOnDisk(path, "line1101", "buyer-amount"), QStringLiteral("145"));
    QCOMPARE(events, QStringList{QStringLiteral("line1101_buyer-amount=145")});
    // The bound cell shows the stored value; the current cell moved on along the Tab order.
    clsCell* cell = e.Model()->Cell(QStringLiteral("line1101_buyer-amount"));
    const QString shown = grid.flxGrid->model()->index(cell->Row, cell->col).data().toString();
    QVERIFY2(shown.contains(QStringLiteral("145")), qPrintable(shown));
    QVERIFY(e.Model()->Cell()->hashKey != QStringLiteral("line1101_buyer-amount"));

    // A change the document makes elsewhere reaches its cell.
    doc.SetNodeValue(QStringLiteral("line1102"), QStringLiteral("buyer-amount"), QStringLiteral("75"), true);
    clsCell* other = e.Model()->Cell(QStringLiteral("line1102_buyer-amount"));
    QVERIFY(grid.flxGrid->model()
                ->index(other->Row, other->col)
                .data()
                .toString()
                .contains(QStringLiteral("75")));
}

QTEST_MAIN(tst_DiravoGrid)
#include "tst_DiravoGrid.moc"
