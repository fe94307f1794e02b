/*
 * Tests RunProcess, StartDetached, OpenUrl and OpenFile. RunProcess reports through
 * ProcessResult's started, finished, timedOut, exitCode, errorText and standardOutput. ok() is
 * true for exit 0 and false for exit 3 or a time-out. A program must be given as an absolute path
 * to an executable file, and arguments are passed as separate words without a shell.
 */
#include "platform/Processes.h"

#include "TempTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace platform;

TEST(Processes, RefusesWhatIsNotAnAbsolutePathToAProgram) {
    testsupport::TempTree t;
    const QString plain = t.write("notes.txt", "not a program");
    struct Case {
        QString program;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"true", "bare name looked up nowhere"},
        {"bin/true", "relative path"},
        {"/bin/true; touch /tmp/x", "command text"},
        {t.path("missing"), "missing file"},
        {t.path(""), "a folder"},
        {plain, "not executable"},
    };
    for (const auto& c : cases) {
        // Each refusal must also give an error text, both for the waiting start and for the
        // detached one.
        const ProcessResult r = RunProcess(c.program, {});
        EXPECT_FALSE(r.started) << c.why;
        EXPECT_FALSE(r.errorText.isEmpty()) << c.why;
        QString err;
        EXPECT_FALSE(StartDetached(c.program, {}, &err)) << c.why;
        EXPECT_FALSE(err.isEmpty()) << c.why;
    }
}

TEST(Processes, ExitCodesAndArgumentsPassUnchanged) {
    const ProcessResult ok = RunProcess("/bin/true", {});
    EXPECT_TRUE(ok.started && ok.finished && ok.ok());
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_TRUE(ok.errorText.isEmpty());

    // A nonzero exit still counts as finished, but ok() is false.
    const ProcessResult three = RunProcess("/bin/sh", {"-c", "exit 3"});
    EXPECT_TRUE(three.finished);
    EXPECT_EQ(three.exitCode, 3);
    EXPECT_FALSE(three.ok());

    // Each argument arrives as one word, with nothing a shell would expand.
    const ProcessResult echo =
        RunProcess("/bin/sh", {"-c", "printf '%s|' \"$@\"", "sh", "a b", "$HOME", "x;y"});
    EXPECT_EQ(echo.standardOutput, QByteArray("a b|$HOME|x;y|"));
}

TEST(Processes, TimeLimitStopsTheProgram) {
    QElapsedTimer clock;
    clock.start();
    // The third argument is a time limit in milliseconds: 200 ms against a 5 s sleep. Under 2 s
    // elapsed shows the program was stopped.
    const ProcessResult r = RunProcess("/bin/sleep", {"5"}, 200);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.finished);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.errorText.isEmpty());

    const ProcessResult quick = RunProcess("/bin/true", {}, 5000);
    EXPECT_TRUE(quick.finished && !quick.timedOut);
}

TEST(Processes, DetachedStartAndDesktopHandOffRefuseUnsafeTargets) {
    testsupport::TempTree t;
    const QString mark = t.path("started");
    QString err;
    ASSERT_TRUE(StartDetached("/bin/sh", {"-c", "echo > \"$1\"", "sh", mark}, &err)) << err.toStdString();
    // StartDetached returns without waiting, so the test polls for the mark file for up to 200 ×
    // 10 ms.
    for (int i = 0; i < 200 && !QFile::exists(mark); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(mark));

    // A file URL to a program, a javascript URL and a missing file are all refused.
    EXPECT_FALSE(OpenUrl(QUrl("file:///bin/sh"), &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(OpenUrl(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(OpenFile(t.path("none.pdf"), &err));
    EXPECT_FALSE(err.isEmpty());
}
