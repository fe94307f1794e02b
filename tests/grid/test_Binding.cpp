// The grid reads each cell through a handle on its element made once per template and document,
// and one typed value reaches the disk in one save.
#include "GridFixture.h"

using gridtest::GridFixture;

namespace {

// Every bound cell shows what the document gives for its field, read the plain way.
void ExpectCellsShowTheDocument(clsGridEngine& engine, clsDiravoXML& doc, const char* step) {
    int compared = 0;
    for (const QString& key : engine.Model()->HashKeys()) {
        clsCell* cell = engine.Model()->Cell(key);
        if (!cell || cell->attrName == QLatin1String("Manual")) continue;
        QString v = doc.GetNodeValue(cell->LineNo, cell->attrName).trimmed();
        if (v == kMissingNode) v.clear();
        EXPECT_EQ(cell->value(), v) << step << ": " << key.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 1000) << step;
}

} // namespace

TEST_F(GridFixture, TypedAmountIsSavedOnceAsEverySaveOnTheWayWouldHaveLeftIt) {
    int asked = 0, written = 0;
    QByteArray lastAsked;
    doc.SetSaveTrace([&](clsDiravoXML::SaveStep step) {
        if (step == clsDiravoXML::SaveStep::Asked) {
            ++asked;
            lastAsked = doc.GetXMLString().toUtf8();
        }
        if (step == clsDiravoXML::SaveStep::Written) ++written;
    });
    Type("line1303_buyer-amount", "125.50");
    EXPECT_GT(asked, 1) << "the commit and its recalculation ask to save on their way";
    EXPECT_EQ(written, 1);
    EXPECT_EQ(tree.read("file1.xml"), lastAsked + "\r\n");
    // The amount and what the recalculation made of it, on disk.
    EXPECT_EQ(Disk("line1303", "buyer-amount"), "125.50");
    EXPECT_EQ(Disk("line1400", "buyer-amount"), "125.5");
    EXPECT_EQ(Disk("line103", "amount"), "125.5");

    // The same value again changes nothing and writes nothing.
    Type("line1303_buyer-amount", "125.50");
    EXPECT_EQ(written, 1);
}

TEST_F(GridFixture, CellsFollowTheirElementsThroughChangesAndReloads) {
    ExpectCellsShowTheDocument(*engine, doc, "bound");
    doc.SetNodeValueNoEvent("line1303", "buyer-amount", "40");
    doc.RemoveExtraChildNodes("L", "line1303");
    engine->RefreshGrid();
    ExpectCellsShowTheDocument(*engine, doc, "element removed");
    EXPECT_EQ(engine->Model()->Cell("line1303_buyer-amount")->value(), QString());

    ASSERT_TRUE(doc.SetNodeParent("L", "line1303"));
    doc.SetNodeValueNoEvent("line1303", "buyer-amount", "55", true);
    engine->RefreshGrid();
    ExpectCellsShowTheDocument(*engine, doc, "element added again");
    EXPECT_EQ(engine->Model()->Cell("line1303_buyer-amount")->value(), "55");

    // Another file content loaded into the same document: the cells read the new one.
    QByteArray other = gridtest::ShippedFile("hud.xml");
    other.replace("<line1304 description=\"\"", "<line1304 description=\"Courier\"");
    tree.write(QStringLiteral("file1.xml"), other);
    ASSERT_TRUE(doc.xmlfile(path));
    engine->RefreshGrid();
    ExpectCellsShowTheDocument(*engine, doc, "reloaded");
    EXPECT_EQ(engine->Model()->Cell("line1304_description")->value(), "Courier");
    EXPECT_EQ(engine->Model()->Cell("line1303_buyer-amount")->value(), QString());
}
