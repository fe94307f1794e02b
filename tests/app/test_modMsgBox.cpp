/*
 * Tests the message-box helpers through testsupport::ScriptedPrompts, which records every prompt a
 * helper raises and answers it from replies queued in advance. MsgBoxTimed is checked for the
 * seconds, title, text and OK button it passes on, and for how it bounds times. ShowAppError and
 * ShowAppErrorText are checked for how they build the text from a description and a label, and for
 * the title they fall back to. Each test queues one expectation or answer per prompt before it
 * makes the calls.
 */
#include "modMsgBox.h"

#include "ScriptedPrompts.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::PromptKind;

TEST(MsgBoxTimed, ShowsOneSelfClosingNoticeWithItsTimeAndTitle) {
    testsupport::ScriptedPrompts prompts;
    // One timed notice is queued for each of the two calls below; the size check afterwards shows
    // that each call raised exactly one prompt.
    prompts.expectTimedMessage().expectTimedMessage();
    EXPECT_EQ(MsgBoxTimed(2, "Please review your HUD and Premium values.", "Review"), platform::vbOK);
    EXPECT_EQ(
        MsgBoxTimed(5, "The first date has to be less than the \nsecond date inorder to compute properly!\n",
                    "Error"),
        platform::vbOK);
    ASSERT_EQ(prompts.prompts().size(), 2);
    const auto& review = prompts.prompts()[0];
    EXPECT_EQ(review.kind, PromptKind::TimedMessage);
    EXPECT_EQ(review.seconds, 2);
    EXPECT_EQ(review.title, "Review");
    EXPECT_EQ(review.text, "Please review your HUD and Premium values.");
    EXPECT_EQ(review.buttons, platform::MsgButtons::OK);
    EXPECT_EQ(prompts.prompts()[1].seconds, 5);
    EXPECT_EQ(prompts.prompts()[1].title, "Error");
    // The global title is cleared once a notice has closed, so it is empty again after both calls
    // have returned.
    EXPECT_TRUE(gstrTimedMsgBoxTitle.isEmpty()) << "no notice is open any more";
}

TEST(MsgBoxTimed, TimesThatCannotBeCountedInMillisecondsAreBounded) {
    testsupport::ScriptedPrompts prompts;
    prompts.expectTimedMessage().expectTimedMessage();
    MsgBoxTimed(-3, "a", "Review");
    MsgBoxTimed(3'000'000, "b", "Review"); // 3e9 ms would overflow
    EXPECT_EQ(prompts.prompts()[0].seconds, 0);
    // Negative seconds become 0. Large values are capped at INT_MAX / 1000 = 2147483 seconds,
    // because 2147483 * 1000 = 2,147,483,000 still fits in an int.
    EXPECT_EQ(prompts.prompts()[1].seconds, INT_MAX / 1000);
}

TEST(ShowAppError, DescriptionLabelAndTitle) {
    struct Case {
        const char* label;
        const char* title;
        const char* text;
        const char* shownTitle;
    } cases[] = {
        {"", "", "Path not found", "Application Error"},
        {"modMain", "", "Path not found\nmodMain", "Application Error"},
        {"SaveAsPdf", "Rozuzoro", "Path not found\nSaveAsPdf", "Rozuzoro"},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedPrompts prompts;
        prompts.answerMessage(platform::vbOK);
        // The throw and catch make an exception current, so ShowAppError, called inside the
        // handler, takes "Path not found" from it as the description.
        try {
            throw std::runtime_error("Path not found");
        } catch (...) {
            ShowAppError(c.label, c.title);
        }
        ASSERT_EQ(prompts.prompts().size(), 1) << c.label;
        const auto& p = prompts.prompts()[0];
        EXPECT_EQ(p.kind, PromptKind::Message) << c.label;
        EXPECT_EQ(p.buttons, platform::MsgButtons::OK) << c.label;
        EXPECT_EQ(p.text, c.text) << c.label;
        EXPECT_EQ(p.title, c.shownTitle) << c.label;
    }
}

TEST(ShowAppError, WithoutAnExceptionOrWithAGivenDescription) {
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK).answerMessage(platform::vbOK);
    // This call runs outside any handler, so no exception is current and the description becomes
    // "Unknown error".
    ShowAppError("modMain");
    // The description is passed in directly here, and the label is still added after a newline, as
    // in the exception path.
    ShowAppErrorText("hud.xml: unexpected end of file (line 3)", "Load Elements");
    EXPECT_EQ(prompts.texts(), QStringList({"Unknown error\nmodMain",
                                            "hud.xml: unexpected end of file (line 3)\nLoad Elements"}));
    EXPECT_EQ(prompts.prompts()[1].title, "Application Error");
}
