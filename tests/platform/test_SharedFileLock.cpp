#include "platform/SharedFileLock.h"

#include "TempTree.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SharedFileLock, SecondTakerWaitsAndTimesOut) {
    testsupport::TempTree tree;
    const QString file = tree.path(QStringLiteral("index.xml"));
    platform::SharedFileLock first(file);
    ASSERT_TRUE(first.isLocked()) << first.errorText().toStdString();

    QElapsedTimer t;
    t.start();
    platform::SharedFileLock second(file, 100);
    EXPECT_FALSE(second.isLocked());
    EXPECT_GE(t.elapsed(), 90);
    EXPECT_TRUE(second.errorText().contains(QStringLiteral("index.xml.lock")))
        << second.errorText().toStdString();

    first.unlock();
    platform::SharedFileLock third(file, 100);
    EXPECT_TRUE(third.isLocked());
}

// A holder that dies without unlocking must not block the others.
TEST(SharedFileLock, ADeadHolderLeavesNoLock) {
    testsupport::TempTree tree;
    const QString file = tree.path(QStringLiteral("Rozuzoro.ini"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SharedFileLock held(file);
        _exit(held.isLocked() ? 0 : 1); // dies holding it
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    platform::SharedFileLock after(file, 200);
    EXPECT_TRUE(after.isLocked()) << after.errorText().toStdString();
}

TEST(SharedFileLock, MissingFolderIsReported) {
    testsupport::TempTree tree;
    platform::SharedFileLock lock(tree.path(QStringLiteral("no/such/folder/index.xml")), 50);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_FALSE(lock.errorText().isEmpty());
}

} // namespace
