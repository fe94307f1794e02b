// The template editor: its menus send the editor's command numbers and are enabled by the
// engine's answers; Save, Email and closing act on the template file.
#include "EditorMenus.h"
#include "frmEditDocument.h"
#include "platform/MailLauncher.h"
#include "platform/Prompts.h"
#include "platform/widgets/WordEditor.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QTextTable>
#include <gtest/gtest.h>

using documents::EditorMenus;
using documents::frmEditDocument;
using documents::WindowKind;

namespace {

// Records every command and answers availability from a set.
class RecordingEngine : public platform::WordEngine {
public:
    // Every command id the menus pass to the engine, in order.
    QList<int> sent;
    // Ids answered as unavailable; setting answerAll to false makes every answer no.
    QSet<int> unavailable;
    bool answerAll = true;
    void command(int id) override { sent << id; }
    bool commandEnabled(int id) override { return answerAll && !unavailable.contains(id); }
};

// Keeps the attachment's bytes as they were when the mail was composed, so the test can see
// whether the edit was saved before sending.
class RecordingMail : public platform::MailLauncher {
public:
    QList<platform::MailMessage> sent;
    QByteArray attachmentAtSend;
    platform::MailResult compose(const platform::MailMessage& m) override {
        sent << m;
        QFile f(m.attachmentPath);
        if (f.open(QIODevice::ReadOnly)) attachmentAtSend = f.readAll();
        return {true, {}};
    }
};

// The seven top menus after File, in the order of the expected counts in the refresh test.
const QStringList kTopMenus{QStringLiteral("mnuEdit"),      QStringLiteral("mnuView"),
                            QStringLiteral("mnuInsert"),    QStringLiteral("mnuFont"),
                            QStringLiteral("mnuParagraph"), QStringLiteral("mnuTable"),
                            QStringLiteral("mnuOther")};

} // namespace

// Only items with a nonzero command id are triggered; id 0 marks items that send none. Each item
// is enabled first so its trigger fires, and it must send exactly its own id once. The template
// window has 144 such items.
TEST(EditorMenus, EveryCommandItemSendsItsNumberInBothWindows) {
    frmEditDocument w;
    RecordingEngine engine;
    w.setEngine(&engine);
    int items = 0;
    for (const QString& name : w.menus().names()) {
        const int id = w.menus().idOf(name);
        if (id == 0) continue;
        QAction* a = w.menus().action(name);
        a->setEnabled(true);
        engine.sent.clear();
        a->trigger();
        EXPECT_EQ(engine.sent, QList<int>{id}) << name.toStdString();
        ++items;
    }
    EXPECT_EQ(items, 144);
    // The numbers are the same in the other window's table.
    QMenuBar bar;
    EditorMenus merged(&bar, WindowKind::Merged, &bar);
    for (const QString& name : w.menus().names()) {
        // Only names present in both windows are compared; items the merged window lacks are
        // skipped.
        if (merged.action(name)) {
            EXPECT_EQ(merged.idOf(name), w.menus().idOf(name)) << name.toStdString();
        }
    }
    // A few ids are checked by value as well, so a shift in the whole table is caught.
    EXPECT_EQ(w.menus().idOf(QStringLiteral("mnuCaps")), 774);
    EXPECT_EQ(w.menus().idOf(QStringLiteral("mnuSCaps")), 775);
    EXPECT_EQ(w.menus().idOf(QStringLiteral("mnuDelFirstHdr")), 756);
}

// refresh returns a count for the named menu, pinned here: 8 for File, then these seven numbers
// for the menus in kTopMenus, the same in both windows.
TEST(EditorMenus, EachMenuRefreshesItsItemsFromTheEngine) {
    const int expected[] = {35, 12, 21, 19, 22, 16, 10};
    for (WindowKind kind : {WindowKind::Template, WindowKind::Merged}) {
        QMenuBar bar;
        EditorMenus m(&bar, kind, &bar);
        RecordingEngine engine;
        const QString file =
            kind == WindowKind::Merged ? QStringLiteral("mnuFIle") : QStringLiteral("mnuFile");
        EXPECT_EQ(m.refresh(file, QString(), engine), 8);
        for (int i = 0; i < kTopMenus.size(); ++i)
            EXPECT_EQ(m.refresh(kTopMenus.at(i), QString(), engine), expected[i])
                << kTopMenus.at(i).toStdString();
        // An engine that says no for Cut and Copy disables just them, hidden items included.
        engine.unavailable = {628, 629, 761};
        m.refresh(QStringLiteral("mnuEdit"), QStringLiteral("XX"), engine);
        EXPECT_FALSE(m.action(QStringLiteral("mnuCut"))->isEnabled());
        EXPECT_FALSE(m.action(QStringLiteral("mnuCopy"))->isEnabled());
        EXPECT_TRUE(m.action(QStringLiteral("mnuPaste"))->isEnabled());
        // A refused item reads as disabled through enabled() even though it is hidden.
        EXPECT_FALSE(m.enabled(QStringLiteral("mnuInlineIme")));
        EXPECT_FALSE(m.action(QStringLiteral("mnuInlineIme"))->isVisible());
    }
}

// With the tag "XX", refreshing File leaves the fixed items disabled even under an engine that
// says yes. The save item that is not fixed flips with the engine's answer, and without the tag
// every item follows the engine.
TEST(EditorMenus, TagXXLeavesTheItemsTheOpenerFixed) {
    struct Case {
        WindowKind kind;
        QString file;
        QStringList fixed; // keep their state under "XX"
        QString follows;   // the other save item follows the engine
    };
    const Case cases[] = {
        {WindowKind::Template,
         QStringLiteral("mnuFile"),
         {QStringLiteral("mnuNew"), QStringLiteral("mnuOpen"), QStringLiteral("mnuSaveAs")},
         QStringLiteral("mnuSave")},
        {WindowKind::Merged,
         QStringLiteral("mnuFIle"),
         {QStringLiteral("mnuNew"), QStringLiteral("mnuOpen"), QStringLiteral("mnuSave")},
         QStringLiteral("mnuSaveAs")},
    };
    for (const Case& c : cases) {
        QMenuBar bar;
        EditorMenus m(&bar, c.kind, &bar);
        RecordingEngine yes;
        // The count is 5 here, against 8 without the tag: the three fixed items are left out.
        EXPECT_EQ(m.refresh(c.file, QStringLiteral("XX"), yes), 5);
        for (const QString& name : c.fixed)
            EXPECT_FALSE(m.action(name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(m.action(c.follows)->isEnabled());
        RecordingEngine no;
        no.answerAll = false;
        m.refresh(c.file, QStringLiteral("XX"), no);
        EXPECT_FALSE(m.action(c.follows)->isEnabled());
        // Without the tag they follow the engine too.
        m.refresh(c.file, QString(), yes);
        for (const QString& name : c.fixed)
            EXPECT_TRUE(m.action(name)->isEnabled()) << name.toStdString();
    }
    // Spell Check follows the tag rule in the template editor only.
    QMenuBar b1, b2;
    EditorMenus t(&b1, WindowKind::Template, &b1), d(&b2, WindowKind::Merged, &b2);
    RecordingEngine no;
    no.answerAll = false;
    // Spell Check is enabled by hand first, so the refusing engine shows whether the tagged
    // refresh changes it: the template editor keeps it, the merged one disables it.
    t.setEnabled(QStringLiteral("mnuSpell"), true);
    d.setEnabled(QStringLiteral("mnuSpell"), true);
    t.refresh(QStringLiteral("mnuOther"), QStringLiteral("XX"), no);
    d.refresh(QStringLiteral("mnuOther"), QStringLiteral("XX"), no);
    EXPECT_TRUE(t.enabled(QStringLiteral("mnuSpell")));
    EXPECT_FALSE(d.enabled(QStringLiteral("mnuSpell")));
}

TEST(EditorMenus, TheSixWindowDifferences) {
    QMenuBar b1, b2;
    EditorMenus t(&b1, WindowKind::Template, &b1), m(&b2, WindowKind::Merged, &b2);
    // 1. File mail items.
    EXPECT_NE(t.action(QStringLiteral("mnuFileSend")), nullptr);
    EXPECT_EQ(m.action(QStringLiteral("mnuFileSend")), nullptr);
    EXPECT_FALSE(m.action(QStringLiteral("mnuFileEmail"))->isVisible());
    EXPECT_NE(m.menu(QStringLiteral("mnuFileEmailAs")), nullptr);
    EXPECT_EQ(t.menu(QStringLiteral("mnuFileEmailAs")), nullptr);
    // 2. Save and Save As start states.
    EXPECT_TRUE(t.action(QStringLiteral("mnuSave"))->isEnabled());
    EXPECT_FALSE(m.action(QStringLiteral("mnuSave"))->isEnabled());
    EXPECT_FALSE(t.action(QStringLiteral("mnuSaveAs"))->isEnabled());
    EXPECT_TRUE(m.action(QStringLiteral("mnuSaveAs"))->isEnabled());
    // 3. Hidden text and field names.
    EXPECT_TRUE(t.action(QStringLiteral("mnuViewHidden"))->isVisible());
    EXPECT_FALSE(m.action(QStringLiteral("mnuViewHidden"))->isVisible());
    EXPECT_FALSE(m.action(QStringLiteral("mnuViewFieldNames"))->isVisible());
    // 4. F7 in the merged editor only.
    EXPECT_TRUE(t.action(QStringLiteral("mnuSpell"))->shortcut().isEmpty());
    EXPECT_EQ(m.action(QStringLiteral("mnuSpell"))->shortcut(), QKeySequence(Qt::Key_F7));
    // 5. Window and Close.
    EXPECT_EQ(t.action(QStringLiteral("mnuClose")), nullptr);
    EXPECT_NE(m.action(QStringLiteral("mnuClose")), nullptr);
    EXPECT_NE(m.menu(QStringLiteral("mnuWindow")), nullptr);
    // 6. The File menu's name.
    EXPECT_NE(t.menu(QStringLiteral("mnuFile")), nullptr);
    EXPECT_NE(m.menu(QStringLiteral("mnuFIle")), nullptr);
    // Hidden items take their separators with them.
    QMenu* tools = t.menu(QStringLiteral("mnuOther"));
    int visibleSeparators = 0;
    for (QAction* a : tools->actions())
        visibleSeparators += a->isSeparator() && a->isVisible();
    EXPECT_EQ(visibleSeparators, 0);
    EXPECT_EQ(t.action(QStringLiteral("mnuCaps"))->text(), QStringLiteral("All Caps"));
    EXPECT_EQ(t.action(QStringLiteral("mnuSave"))->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST(frmEditDocument, ActivationShowsRulerAndPageBorderNeverHidesThem) {
    frmEditDocument w;
    RecordingEngine engine;
    w.setEngine(&engine);
    // The first activation with an engine sends two commands, 680 then 744. With no engine,
    // further activations must still leave the ruler and page border shown.
    w.Form_Activate();
    EXPECT_EQ(engine.sent, (QList<int>{680, 744}));
    w.setEngine(nullptr);
    w.Form_Activate();
    w.Form_Activate();
    EXPECT_TRUE(w.Toc1->rulerShown());
    EXPECT_TRUE(w.Toc1->pageBorderShown());
}

TEST(frmEditDocument, SaveWritesTheTemplateAndEmailAttachesTheSavedFile) {
    testsupport::TempTree t;
    platform::SetAppTitle(QStringLiteral("Rozuzoro5"));
    // The typed text holds braces and a backslash, so the save must escape them in RTF, while
    // reading the file back gives them plain.
    const QString path = t.write(QStringLiteral("Documents/MA/deed.rtf"), "Warranty Deed\r\n");
    frmEditDocument w;
    w.setWindowTitle(QStringLiteral("Rozuzoro5 - Warranty Deed"));
    w.FilePath = path;
    // Save must still write the file with the tag "XX" set.
    w.setTag(QStringLiteral("XX"));
    ASSERT_TRUE(w.Toc1->load(path));
    QTextEdit* edit = w.Toc1->textEdit();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral(" of {{buyers}} }{\\par"));
    EXPECT_TRUE(w.Toc1->isModified());
    // Triggering Save clears the modified flag; the file is then loaded afresh to check the text.
    w.menus().action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_FALSE(w.Toc1->isModified());
    platform::WordDocument back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.plainText(), QStringLiteral("Warranty Deed of {{buyers}} }{\\par"));

    // Email: the unsaved edit is saved first, then the template file is attached.
    QTest::keyClicks(edit, QStringLiteral(" 2"));
    RecordingMail mail;
    platform::MailLauncher* previous = platform::SetMailLauncher(&mail);
    w.menus().action(QStringLiteral("mnuFileSend"))->trigger();
    platform::SetMailLauncher(previous);
    ASSERT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(mail.sent.first().attachmentPath, path);
    EXPECT_EQ(mail.sent.first().subject, QStringLiteral("Rozuzoro5 - Warranty Deed"));
    EXPECT_EQ(mail.sent.first().body, QStringLiteral("Rozuzoro5 - Warranty Deed"));
    EXPECT_TRUE(mail.sent.first().recipient.isEmpty());
    // The captured bytes show the escaped braces and backslash followed by " 2", so the save ran
    // before the mail service read the file.
    EXPECT_TRUE(mail.attachmentAtSend.contains("\\{\\{buyers\\}\\} \\}\\{\\\\par 2"));
}

TEST(frmEditDocument, AFailedSaveKeepsTheOldTemplateAndSendsNoMail) {
    testsupport::TempTree t;
    const QString path = t.write(QStringLiteral("ro/deed.rtf"), "Old text\r\n");
    frmEditDocument w;
    w.FilePath = path;
    ASSERT_TRUE(w.Toc1->load(path));
    QTest::keyClicks(w.Toc1->textEdit(), QStringLiteral("New "));
    // An owner-read-only file makes the save fail. One OK answer is queued for the error message,
    // no mail may go out and the old bytes must stay; write permission is given back afterwards.
    QFile::setPermissions(path, QFile::ReadOwner);
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    RecordingMail mail;
    platform::MailLauncher* previous = platform::SetMailLauncher(&mail);
    w.mnuFileSend_Click();
    platform::SetMailLauncher(previous);
    EXPECT_TRUE(mail.sent.isEmpty());
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(t.read(QStringLiteral("ro/deed.rtf")), QByteArray("Old text\r\n"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(frmEditDocument, ClosingAModifiedTemplateAsksSaveDiscardCancel) {
    testsupport::TempTree t;
    const QString path = t.write(QStringLiteral("deed.rtf"), "Deed\r\n");
    frmEditDocument w;
    ASSERT_TRUE(w.Toc1->load(path));
    w.show();
    QTest::keyClicks(w.Toc1->textEdit(), QStringLiteral("X"));
    testsupport::ScriptedPrompts prompts;
    // Answers are used in order: Cancel for the first close attempt, then No, which discards, for
    // the second.
    prompts.answerMessage(platform::vbCancel).answerMessage(platform::vbNo);
    EXPECT_FALSE(w.close()); // Cancel: stays open
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.close()); // Discard: closes, the file unchanged
    EXPECT_EQ(t.read(QStringLiteral("deed.rtf")), QByteArray("Deed\r\n"));
    EXPECT_EQ(prompts.prompts().size(), 2);
    // The question names the template file.
    EXPECT_TRUE(prompts.prompts().first().text.contains(QStringLiteral("deed.rtf")));
}

// The editor answers availability and runs commands itself, taking the engine's command numbers.
TEST(WordEditor, CommandsActOnTheDocumentAndAnswerAvailability) {
    platform::WordEditor e;
    QTextEdit* edit = e.textEdit();
    QTest::keyClicks(edit, QStringLiteral("Grantor Grantee"));
    // Nothing selected: Cut and Copy cannot run, and nothing is outside the engine's numbers.
    EXPECT_FALSE(e.commandEnabled(628));
    EXPECT_FALSE(e.commandEnabled(629));
    EXPECT_FALSE(e.commandEnabled(9999));
    // Unavailable: what the document cannot hold.
    for (int id : {693, 727, 718, 726, 736, 735, 721, 777, 722, 778, 672, 675, 771, 689, 690})
        EXPECT_FALSE(e.commandEnabled(id)) << id;
    edit->selectAll();
    EXPECT_TRUE(e.commandEnabled(629));
    e.command(648); // bold
    // Looks at the first fragment of the first block, which the select-all put under the bold
    // command.
    EXPECT_EQ(e.document().body()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    // Find ignores case and selects; replace all counts.
    edit->moveCursor(QTextCursor::Start);
    EXPECT_TRUE(e.findNext(QStringLiteral("GRANTEE")));
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("Grantee"));
    // replaceAll ignores case, so "grant" hits both Grantor and Grantee and returns 2.
    EXPECT_EQ(e.replaceAll(QStringLiteral("grant"), QStringLiteral("Deed")), 2);
    EXPECT_EQ(e.document().plainText(), QStringLiteral("Deedor Deedee"));
    // Insert Table asks its size; table commands need the cursor in a table.
    edit->moveCursor(QTextCursor::End);
    // With the cursor outside any table, 695 is unavailable. 694 asks for the size, and the queued
    // "3 x 2" gives three rows by two columns. Inside the table 695 becomes available and adds a
    // row, 3 to 4.
    EXPECT_FALSE(e.commandEnabled(695));
    testsupport::ScriptedPrompts prompts;
    prompts.answerInput(QStringLiteral("3 x 2"));
    e.command(694);
    QTextTable* table = edit->textCursor().currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_TRUE(e.commandEnabled(695));
    e.command(695);
    EXPECT_EQ(table->rows(), 4);
    // Zoom keeps what is typed.
    e.setZoomPercent(150);
    EXPECT_EQ(e.zoomPercent(), 150);
    EXPECT_TRUE(e.document().plainText().startsWith(QStringLiteral("Deedor Deedee")));
}
