// The mail hand-off: what reaches the mail program's argument list, and which failures the user
// is told about.
#include "platform/MailLauncher.h"
#include "platform/UserSettings.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A stand-in mail program: writes its arguments, one per NUL-terminated record, and exits with
// the code given when it was made.
QString FakeMailProgram(const testsupport::TempTree& t, int exitCode) {
    // The script writes its argument list to this file in the tree, and ArgvOf reads it back.
    const QString out = t.path(QStringLiteral("argv.bin"));
    // printf writes each argument followed by a NUL, so arguments with blanks, quotes or line
    // breaks stay whole; %1 and %2 take the output path and the exit code.
    const QString script =
        t.write(QStringLiteral("fake-xdg-email"),
                QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1'\nexit %2\n")
                    .arg(out)
                    .arg(exitCode)
                    .toUtf8());
    // The script needs owner execute permission to run as a program.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The Options/MailProgram setting names the program SendMapiMail runs, so this points it at
    // the script.
    SaveSetting(QStringLiteral("Rozuzoro5"), QStringLiteral("Options"), QStringLiteral("MailProgram"),
                script);
    return out;
}

QStringList ArgvOf(const QString& file) {
    QFile f(file);
    // If the script never ran there is no file, and the single "<not run>" entry makes any
    // comparison fail.
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<not run>")};
    QStringList out;
    for (const QByteArray& a : f.readAll().split('\0'))
        out << QString::fromUtf8(a);
    // The trailing NUL leaves one empty piece after split: "a\0b\0" gives "a", "b", "", and the
    // last is dropped. An empty file gives one empty piece and so an empty list.
    out.removeLast();
    return out;
}

} // namespace

TEST(SendMapiMail, TextReachesTheMailProgramUnchanged) {
    testsupport::TempTree t;
    const QString argv = FakeMailProgram(t, 0);
    const QString attachment = t.write(QStringLiteral("deed's copy.rtf"), "{\\rtf1 x}");
    // Shell syntax in the subject and body, and an apostrophe in the file name, must arrive as
    // literal text.
    const QString subject = QStringLiteral("Rozuzoro5 - \"Deed\" $(touch /tmp/pwned) `id`");
    const QString body = QStringLiteral("line one\nline two; rm -rf ~ & echo 'x'");
    testsupport::ScriptedPrompts prompts;
    // Success expects the order --utf8, --subject, subject, --body, body, then --attach with the
    // path.
    ASSERT_TRUE(SendMapiMail(subject, body, attachment, QString()));
    EXPECT_EQ(ArgvOf(argv),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                           QStringLiteral("--body"), body, QStringLiteral("--attach"), attachment}));
    // Had a shell evaluated the subject, the $(...) would have created this file.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/pwned")));

    // No attachment, a recipient: no --attach, the address last.
    ASSERT_TRUE(SendMapiMail(QStringLiteral("S"), QStringLiteral("B"), QString(),
                             QStringLiteral("help@example.com")));
    EXPECT_EQ(ArgvOf(argv), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                         QStringLiteral("S"), QStringLiteral("--body"), QStringLiteral("B"),
                                         QStringLiteral("help@example.com")}));
    // Neither: subject and body only.
    ASSERT_TRUE(SendMapiMail(QStringLiteral("S"), QString(), QString(), QString()));
    // The empty body is still passed as an argument: --utf8, --subject, S, --body and an empty
    // string make 5.
    EXPECT_EQ(ArgvOf(argv).size(), 5);
    // No message box appears for any of the successful sends.
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

TEST(SendMapiMail, FailuresAreShown) {
    struct Case {
        const char* name;
        int exitCode; // of the fake program; -1: no program at all
        bool attach;  // with an attachment that exists
        QString recipient;
        QString shown; // part of the message
    };
    // Exit codes 2 to 5 from the program each lead to their own message. Recipients that begin
    // with "--" or hold a "?" are refused as addresses.
    const Case cases[] = {
        {"attachment missing (exit 2)", 2, true, QString(), QStringLiteral("was not found")},
        {"no mail client (exit 3)", 3, false, QString(), QStringLiteral("No mail program")},
        {"client failed (exit 4)", 4, false, QString(), QStringLiteral("could not open")},
        {"attachment unreadable (exit 5)", 5, true, QString(), QStringLiteral("cannot be read")},
        {"program missing", -1, false, QString(), QStringLiteral("was not found")},
        {"option as recipient", 0, false, QStringLiteral("--attach=/etc/passwd"),
         QStringLiteral("not an e-mail address")},
        {"query in recipient", 0, false, QStringLiteral("a@b.com?attach=/etc/passwd"),
         QStringLiteral("not an e-mail address")},
    };
    for (const Case& c : cases) {
        testsupport::TempTree t;
        // std::max turns -1 into 0 so a script is still made; the setting is then pointed at a
        // file that is not there.
        const QString argv = FakeMailProgram(t, std::max(0, c.exitCode));
        if (c.exitCode < 0)
            SaveSetting(QStringLiteral("Rozuzoro5"), QStringLiteral("Options"), QStringLiteral("MailProgram"),
                        t.path(QStringLiteral("no-such-program")));
        const QString attachment = c.attach ? t.write(QStringLiteral("a.pdf"), "%PDF") : QString();
        testsupport::ScriptedPrompts prompts;
        // The one expected message box is answered OK.
        prompts.answerMessage(vbOK);
        EXPECT_FALSE(SendMapiMail(QStringLiteral("S"), QStringLiteral("B"), attachment, c.recipient))
            << c.name;
        // Exactly one message per failure, titled "Application Error", with text ending in a line
        // "Send Mail".
        ASSERT_EQ(prompts.prompts().size(), 1) << c.name;
        EXPECT_EQ(prompts.prompts().first().title, QStringLiteral("Application Error")) << c.name;
        EXPECT_TRUE(prompts.prompts().first().text.contains(c.shown))
            << c.name << ": " << prompts.prompts().first().text.toStdString();
        EXPECT_TRUE(prompts.prompts().first().text.endsWith(QStringLiteral("\nSend Mail"))) << c.name;
    }
}

TEST(SendMapiMail, AMissingAttachmentIsReportedBeforeAnythingRuns) {
    testsupport::TempTree t;
    const QString argv = FakeMailProgram(t, 0);
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(vbOK);
    EXPECT_FALSE(SendMapiMail(QStringLiteral("S"), QStringLiteral("B"), t.path(QStringLiteral("gone.pdf")),
                              QString()));
    // The output file is absent, so the program was never started.
    EXPECT_FALSE(QFile::exists(argv));
}
