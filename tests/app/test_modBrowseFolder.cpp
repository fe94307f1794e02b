/*
 * Tests BrowseForFolder through ScriptedPrompts, which answer the folder dialog without a user and
 * record what was asked. The first test checks the prompt raised: kind, title and default text.
 * The second feeds one answer per case and checks the returned path. An existing absolute folder
 * comes back without a trailing separator. A cancel, a folder missing on disk, a virtual location
 * and a relative name all give an empty string.
 */
#include "modBrowseFolder.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(BrowseForFolder, PromptAndStartFolder) {
    testsupport::TempTree t;
    const QString start = t.path("Data");
    QDir().mkpath(start);
    testsupport::ScriptedPrompts prompts;
    prompts.answerFolder(start);
    // The dialog answers with the start folder itself, so the result must be that same path.
    EXPECT_EQ(BrowseForFolder(start, "Select the folder containing Rozuzoro data files"), start);
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(prompts.prompts()[0].kind, platform::PromptKind::Folder);
    // The title gains a trailing colon, and the start folder is offered as the default text.
    EXPECT_EQ(prompts.prompts()[0].title, "Select the folder containing Rozuzoro data files:");
    EXPECT_EQ(prompts.prompts()[0].defaultText, start);
}

TEST(BrowseForFolder, AnswersAndWhatComesBack) {
    testsupport::TempTree t;
    const QString deep = t.path("a/very/long/start/folder");
    const QString shortOne = t.path("b");
    QDir().mkpath(deep);
    QDir().mkpath(shortOne);
    struct Case {
        QString answer;
        QString expected;
        const char* what;
    } cases[] = {
        {shortOne, shortOne, "shorter than the start folder: nothing of it left behind"},
        {shortOne + "/", shortOne, "trailing separator"},
        {"", "", "cancelled"},
        {t.path("gone"), "", "no folder on disk"},
        {"trash:/", "", "a virtual place, no file-system path"},
        {"b", "", "not a full path"},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedPrompts prompts;
        prompts.answerFolder(c.answer);
        // The long start folder makes the shorter answer a check that no part of the start path is
        // left in the result.
        EXPECT_EQ(BrowseForFolder(deep, "Select the folder containing documents"), c.expected) << c.what;
    }
}
