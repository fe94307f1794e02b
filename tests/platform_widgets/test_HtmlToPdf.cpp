// HTML to PDF: page size and orientation, text that a reader finds, and no file after a failure.
#include "platform/HtmlToPdf.h"

#include "TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// Waits up to 30 seconds and returns only standard output, decoded as UTF-8. If the tool printed
// nothing, the result is empty and the contains checks fail.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(HtmlToPdf, LandscapeLetterWithTheReportsText) {
    testsupport::TempTree t;
    const QString pdf = t.path(QStringLiteral("report.pdf"));
    const QString html =
        QStringLiteral("<html><body><h2>DISBURSEMENT WORKSHEET</h2><table><tr><td>First Title "
                       "Co.</td><td>$1,234.50</td></tr></table><img src=\"/etc/hostname\"></body></html>");
    // Letter is 612 by 792 points and Landscape swaps them, so pdfinfo must report 792 x 612. The
    // last argument must appear in pdfinfo's output, so it is stored in the PDF's information.
    ASSERT_TRUE(HtmlToPdf(html, pdf, QPageSize(QPageSize::Letter), PdfOrientation::Landscape,
                          QMarginsF(36, 36, 36, 36), QStringLiteral("Rozuzoro5")));
    const QString info = RunTool(QStringLiteral("/usr/bin/pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("792 x 612"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Rozuzoro5"))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("/usr/bin/pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("DISBURSEMENT WORKSHEET"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("First Title Co."))) << text.toStdString();

    // Portrait is the default.
    ASSERT_TRUE(HtmlToPdf(html, pdf));
    // With only the HTML and a path, the page is portrait Letter, 612 by 792.
    EXPECT_TRUE(RunTool(QStringLiteral("/usr/bin/pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792")));
}

TEST(HtmlToPdf, AFailureLeavesNoFileAndKeepsAnOldOne) {
    testsupport::TempTree t;
    const QString missingFolder = t.path(QStringLiteral("no/such/folder/report.pdf"));
    // The folder does not exist, so the result converts to false, carries a message, and no file
    // is left behind.
    const WriteResult r = HtmlToPdf(QStringLiteral("<p>x</p>"), missingFolder);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    // An empty path is a failure too.
    EXPECT_FALSE(HtmlToPdf(QStringLiteral("<p>x</p>"), QString()));

    // A file that cannot be replaced stays as it was.
    const QString old = t.write(QStringLiteral("ro/old.pdf"), "old content");
    // Both the folder and the file lose write permission, so the file can be neither replaced nor
    // rewritten in place.
    QFile::setPermissions(t.path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(old, QFile::ReadOwner);
    EXPECT_FALSE(HtmlToPdf(QStringLiteral("<p>new</p>"), old));
    EXPECT_EQ(t.read(QStringLiteral("ro/old.pdf")), QByteArray("old content"));
    // Restored so the TempTree can delete the folder afterwards.
    QFile::setPermissions(t.path(QStringLiteral("ro")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
