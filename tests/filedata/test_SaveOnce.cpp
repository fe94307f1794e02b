// One user action, one save: the saves asked for inside a write, its recalculation or a list
// choice are written once when the outermost one ends; an unchanged file is never rewritten.
#include "DocFixture.h"

#include "app/modOther.h"

#include <QFileDevice>

using namespace filedatatest;
using testsupport::ScriptedPrompts;

namespace {

// Counts the saves of a document and keeps what each asked-for save would have written had it
// been written at once (the document as it stood at that moment).
struct SaveLog {
    int asked = 0, written = 0, failed = 0;
    QByteArray lastAsked;
    explicit SaveLog(clsDiravoXML& doc) {
        doc.SetSaveTrace([this, &doc](clsDiravoXML::SaveStep step) {
            switch (step) {
            case clsDiravoXML::SaveStep::Asked:
                ++asked;
                lastAsked = doc.GetXMLString().toUtf8();
                break;
            case clsDiravoXML::SaveStep::Written:
                ++written;
                break;
            case clsDiravoXML::SaveStep::Failed:
                ++failed;
                break;
            }
        });
    }
};

struct Entry {
    const char* what;
    std::function<void(clsDiravoXML&)> run;
    const char* element; // a recalculated amount to check on disk
    const char* attribute;
    const char* expected;
};

const Entry kEntries[] = {
    {"pest inspection typed on line 1302",
     [](clsDiravoXML& d) { d.SetNodeValue("line1302", "buyer-amount", "125.50"); }, "line1400",
     "buyer-amount", "125.5"},
    {"a charge in the 1300 section moved to the ten-per-cent group",
     [](clsDiravoXML& d) {
         d.SetNodeValue("line1303", "description", "Home warranty");
         d.SetNodeValue("line1303", "buyer-amount", "300");
         d.Setcbo1300Changed(1303, "10% Aggreg");
     },
     "GFE21303", "B2-amountHUD", "300"},
    {"sales price of line 101",
     [](clsDiravoXML& d) {
         d.GridCell = "line101_amount";
         d.SetNodeValue("line101", "amount", "250000");
     },
     "line120", "amount", "250000"},
};

} // namespace

TEST(SaveOnce, AChainOfSavesIsWrittenOnceAndAsTheOldPathWroteIt) {
    for (const Entry& e : kEntries) {
        DocOn<clsDiravoXML> d(BlankFile());
        SaveLog log(d.doc);
        {
            // The user action: one write (or choice) and everything it sets off, saved by the
            // caller at its end as the grid does.
            const clsDiravoXML::WriteScope action(d.doc);
            e.run(d.doc);
            d.doc.Save();
            EXPECT_EQ(log.written, 0) << e.what << ": nothing reaches the disk in the middle of the action";
        }
        EXPECT_GT(log.asked, 1) << e.what << ": a chain that used to save several times";
        EXPECT_EQ(log.written, 1) << e.what;
        // Saving at every request left the file as it stood at the last one.
        EXPECT_EQ(d.tree.read("file1.xml"), log.lastAsked + "\r\n") << e.what;
        EXPECT_EQ(
            AttributesOnDisk(d.path, e.element).split(u';').filter(QString(e.attribute) + u'=').value(0),
            QString(e.attribute) + u'=' + e.expected)
            << e.what;
    }
}

TEST(SaveOnce, EachWriteIsItsOwnActionAndASaveOutsideOneHappensAtOnce) {
    DocOn<clsDiravoXML> d(BlankFile());
    SaveLog log(d.doc);
    // The recalculation of one entry asks to save on its way; the entry is written once.
    d.doc.SetNodeValue("line1302", "buyer-amount", "80");
    EXPECT_EQ(log.written, 1);
    EXPECT_EQ(d.raw("line1400", "buyer-amount"), "80");
    EXPECT_EQ(AttributesOnDisk(d.path, "line1400").contains("buyer-amount=80"), true);

    // A creation outside any write saves at once, as every creation does.
    d.doc.GetNodeValue("line1299", "amount", true);
    EXPECT_EQ(log.written, 2);
    EXPECT_NE(d.tree.read("file1.xml").indexOf("<line1299 amount=\"\"/>"), -1);

    // A plain write is saved by its caller.
    d.doc.SetNodeValueNoEvent("B", "loan-number", "L-9");
    EXPECT_EQ(log.written, 2);
    EXPECT_TRUE(d.doc.Save().ok);
    EXPECT_EQ(log.written, 3);
    EXPECT_TRUE(AttributesOnDisk(d.path, "B").contains("loan-number=L-9"));
}

TEST(SaveOnce, AnUnchangedFileIsNeverRewritten) {
    DocOn<clsDiravoXML> d(BlankFile());
    SaveLog log(d.doc);
    // Even made read-only: with nothing to write there is nothing to refuse or report.
    QFile::setPermissions(d.path, QFileDevice::ReadOwner);
    ScriptedPrompts prompts;
    EXPECT_TRUE(d.doc.Save().ok) << "opening a file does not rewrite it";
    d.doc.GetNodeValue("B", "loan-number");
    d.doc.SetNodeValueNoEvent("G", "city", QString()); // the value it already has
    d.doc.SetNodeText("legal-description", QString());
    EXPECT_TRUE(d.doc.Save().ok);
    // A change taken back before the save leaves nothing to write either.
    d.doc.SetNodeValueNoEvent("G", "city", "Springfield");
    d.doc.SetNodeValueNoEvent("G", "city", QString());
    EXPECT_TRUE(d.doc.Save().ok);
    EXPECT_EQ(log.written + log.failed, 0);
    EXPECT_TRUE(prompts.prompts().isEmpty());
    EXPECT_EQ(d.tree.read("file1.xml"), BlankFile());
}

TEST(SaveOnce, AFailedSaveInsideAChainIsReportedOnceAndTheChangesStay) {
    DocOn<clsDiravoXML> d(BlankFile());
    SaveLog log(d.doc);
    QFile::setPermissions(d.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    {
        ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        {
            const clsDiravoXML::WriteScope action(d.doc);
            kEntries[1].run(d.doc);
        }
        EXPECT_GT(log.asked, 1);
        EXPECT_EQ(log.failed, 1) << "the chain tries the disk once";
        ASSERT_EQ(prompts.prompts().size(), 1);
        EXPECT_TRUE(prompts.texts().at(0).contains("read-only")) << prompts.texts().at(0).toStdString();
    }
    EXPECT_EQ(d.tree.read("file1.xml"), BlankFile()) << "the file on disk is whole and unchanged";
    EXPECT_EQ(d.raw("line1303", "description"), "Home warranty") << "the document keeps the entry";
    EXPECT_EQ(d.raw("GFE21303", "B2-amountHUD"), "300") << "and what the recalculation made of it";

    // Once the file may be written again, the next save writes everything.
    QFile::setPermissions(d.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(d.doc.Save().ok);
    EXPECT_EQ(log.written, 1);
    EXPECT_TRUE(AttributesOnDisk(d.path, "GFE21303").contains("B2-amountHUD=300"));
}
