/*
 * Tests SharedFileLock, which takes a lock for a file through a second file named after it with
 * ".lock" added. The lock is taken in the constructor, waiting up to a timeout in milliseconds.
 * isLocked and errorText report the result, and unlock lets go. The same thread may take the lock
 * again without waiting, and a process that dies holding it does not keep others out.
 */
#include "platform/SharedFileLock.h"

#include "TempTree.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <future>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SharedFileLock, SecondTakerWaitsAndTimesOut) {
    testsupport::TempTree tree;
    const QString file = tree.path(QStringLiteral("index.xml"));
    platform::SharedFileLock first(file);
    ASSERT_TRUE(first.isLocked()) << first.errorText().toStdString();

    // Each attempt runs on another thread and get() waits for it, because the holding thread would
    // take the lock again at once.
    const auto takeElsewhere = [&](int timeoutMs) {
        return std::async(std::launch::async,
                          [=] {
                              QElapsedTimer t;
                              t.start();
                              platform::SharedFileLock other(file, timeoutMs);
                              return std::make_tuple(other.isLocked(), t.elapsed(), other.errorText());
                          })
            .get();
    };
    const auto [locked, waited, error] = takeElsewhere(100);
    EXPECT_FALSE(locked);
    // At least 90 ms for a 100 ms timeout shows the attempt waited rather than failing at once,
    // with room for timer rounding.
    EXPECT_GE(waited, 90);
    // The error names the ".lock" file beside index.xml.
    EXPECT_TRUE(error.contains(QStringLiteral("index.xml.lock"))) << error.toStdString();

    first.unlock();
    EXPECT_TRUE(std::get<0>(takeElsewhere(100)));
}

// A locked change that calls another locked change of the same file must not wait on itself;
// the lock is let go only when the outer one ends.
TEST(SharedFileLock, TheHoldingThreadTakesItAgain) {
    testsupport::TempTree tree;
    const QString file = tree.path(QStringLiteral("Rozuzoro.ini"));
    const auto freeElsewhere = [&] {
        // A timeout of 0 tries once without waiting.
        return std::async(std::launch::async, [=] { return platform::SharedFileLock(file, 0).isLocked(); })
            .get();
    };
    platform::SharedFileLock outer(file);
    ASSERT_TRUE(outer.isLocked());
    {
        QElapsedTimer t;
        t.start();
        platform::SharedFileLock inner(file, 2000);
        EXPECT_TRUE(inner.isLocked());
        // Under 100 ms against a 2000 ms timeout shows the inner lock did not wait.
        EXPECT_LT(t.elapsed(), 100);
    }
    EXPECT_FALSE(freeElsewhere()) << "the inner lock's end does not free the outer one";
    outer.unlock();
    EXPECT_TRUE(freeElsewhere());
}

// A holder that dies without unlocking must not block the others.
TEST(SharedFileLock, ADeadHolderLeavesNoLock) {
    testsupport::TempTree tree;
    const QString file = tree.path(QStringLiteral("Rozuzoro.ini"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SharedFileLock held(file);
        // _exit skips destructors, so only the end of the process can free the lock.
        _exit(held.isLocked() ? 0 : 1); // dies holding it
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // 200 ms is enough only if the lock went away with the dead process.
    platform::SharedFileLock after(file, 200);
    EXPECT_TRUE(after.isLocked()) << after.errorText().toStdString();
}

TEST(SharedFileLock, MissingFolderIsReported) {
    testsupport::TempTree tree;
    // No lock file can be made in a folder that does not exist; the failure comes with an error
    // text.
    platform::SharedFileLock lock(tree.path(QStringLiteral("no/such/folder/index.xml")), 50);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_FALSE(lock.errorText().isEmpty());
}

} // namespace
