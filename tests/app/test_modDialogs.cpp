/*
 * Tests the dialog registry in modDialogs. Openers are registered under a name, and Open calls the
 * opener for that name with a DialogHandOver of request flags and named values, then returns the
 * opener's DialogResult with opened set. Names compare whole, so "frmLender:payoff" does not make
 * "frmLender" available. A name with no opener shows a not-available message built from the
 * caption and returns opened and accepted both false. The fixture clears the registry before and
 * after each test, so no registration carries over.
 */
#include "modDialogs.h"

#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

class ModDialogs : public ::testing::Test {
protected:
    void SetUp() override { modDialogs::Clear(); }
    void TearDown() override { modDialogs::Clear(); }
};

TEST_F(ModDialogs, MissingWindowSaysSoAndReportsNotOpened) {
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // This overload takes a caption, and the caption starts the not-available message below.
    const DialogResult r = modDialogs::Open(QStringLiteral("frmLender"), QStringLiteral("Lender"));
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.accepted);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], QStringLiteral("Lender: this function is not available yet."));
}

TEST_F(ModDialogs, OpenerGetsTheHandOverAndGivesBackItsValues) {
    // The opener sets accepted from the hand-over and echoes the "line" value back, so the test
    // sees data pass both ways.
    modDialogs::Register(QStringLiteral("frmLender:payoff"), [](DialogHandOver& h) {
        DialogResult r;
        r.accepted = h.RequestFromHud && h.Index == 2;
        r.values.insert(QStringLiteral("line"), h.values.value(QStringLiteral("line")));
        return r;
    });
    EXPECT_TRUE(modDialogs::IsAvailable(QStringLiteral("frmLender:payoff")));
    EXPECT_FALSE(modDialogs::IsAvailable(QStringLiteral("frmLender")));

    DialogHandOver h;
    h.RequestFromHud = true;
    h.Index = 2;
    h.values.insert(QStringLiteral("line"), 504);
    const DialogResult r = modDialogs::Open(QStringLiteral("frmLender:payoff"), h);
    // The opener never sets opened; Open sets it to show that an opener ran.
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.values.value(QStringLiteral("line")).toInt(), 504);
}

TEST_F(ModDialogs, AnOpenerMayReplaceItselfWhileOpen) {
    int calls = 0;
    modDialogs::Register(QStringLiteral("frmX"), [&](DialogHandOver&) {
        ++calls;
        // The opener drops its own registration while it runs. The call must still finish exactly
        // once, and afterwards an empty DialogOpener counts as no opener for the name.
        modDialogs::Register(QStringLiteral("frmX"), DialogOpener());
        return DialogResult{};
    });
    DialogHandOver h;
    EXPECT_TRUE(modDialogs::Open(QStringLiteral("frmX"), h).opened);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(modDialogs::IsAvailable(QStringLiteral("frmX")));
}

} // namespace
