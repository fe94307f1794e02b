// The report window: Save As by extension, PDF, mail attachments, and the printer check.
#include "app/modGlobals.h"
#include "app/modXsl.h"
#include "frmBrowser.h"
#include "platform/MailLauncher.h"
#include "platform/Prompts.h"
#include "platform/RunTempFolder.h"
#include "platform/widgets/Printers.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QTextBrowser>
#include <gtest/gtest.h>

using documents::frmBrowser;

namespace {

// Printer service handed to the window. name is reported as the default printer, and an empty name
// makes print fail. Otherwise the paint callback draws into a PDF at the path in pdf and prints
// counts the call. The print dialog always reports cancelled.
class FakePrinters : public platform::Printers {
public:
    QString name = QStringLiteral("Office");
    QString pdf;
    int prints = 0;
    QString defaultPrinterName() const override { return name; }
    bool print(const std::function<void(QPrinter&)>& paint, const QString&) override {
        if (name.isEmpty()) return false;
        QPrinter p;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        paint(p);
        ++prints;
        return true;
    }
    bool printDialog(QPrinter&, QWidget*) override { return false; }
};

// Mail service that records each message and reads the attachment's bytes while compose runs.
class RecordingMail : public platform::MailLauncher {
public:
    QList<platform::MailMessage> sent;
    QByteArray attachment;
    platform::MailResult compose(const platform::MailMessage& m) override {
        sent << m;
        QFile f(m.attachmentPath);
        if (f.open(QIODevice::ReadOnly)) attachment = f.readAll();
        return {true, {}};
    }
};

QString ClosingFile() {
    return QStringLiteral(RZ_SOURCE_DIR "/tests/documents/data/disbursements-file.xml");
}

// Extracts the PDF's text with the pdftotext tool, "-" sending it to standard output, and waits up
// to 30 seconds. If the tool cannot run, the output is empty and the text checks fail.
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sets the app title and the template folder that the window reads, and installs the printer
// service for the fixture's lifetime. The destructor restores the previous printer service.
// Renders the disbursement sheet to HTML once per test.
struct Fixture {
    testsupport::TempTree tree;
    FakePrinters printers;
    platform::Printers* previous = nullptr;
    QString html;
    Fixture() {
        platform::SetAppTitle(QStringLiteral("Rozuzoro5"));
        gstrTemplatesPath = QStringLiteral(RZ_SOURCE_DIR "/data");
        printers.pdf = tree.path(QStringLiteral("printed.pdf"));
        previous = platform::SetPrinters(&printers);
        html = TransformXML(XmlSource::fromFile(ClosingFile()),
                            gstrTemplatesPath + QStringLiteral("/disbursements.xsl"));
    }
    ~Fixture() { platform::SetPrinters(previous); }
    // Preview is on, so showing the window does not print; the source file path and view 3 are set
    // as a report window would hold them.
    std::unique_ptr<frmBrowser> window() {
        auto w = std::make_unique<frmBrowser>();
        w->setWindowTitle(QStringLiteral("Disbursement Worksheet"));
        w->setInnerHTML(html);
        w->setPreview(true);
        w->HudFilePath = ClosingFile();
        w->CurrentView = 3;
        return w;
    }
};

} // namespace

TEST(frmBrowser, SaveAsRoutesByTheExtensionInAnyCase) {
    Fixture f;
    auto w = f.window();
    struct Case {
        QString name;
        QByteArray starts; // what the file begins with
    };
    // Each name maps to what the saved file must begin with. The extension picks the format in any
    // letter case, .xls gives an XML spreadsheet, and a name with no extension is saved as HTML.
    const Case cases[] = {
        {QStringLiteral("list.txt"), "Payee\tAmount\n"},
        {QStringLiteral("list.TXT"), "Payee\tAmount\n"},
        {QStringLiteral("list.csv"), "Payee,Amount\n"},
        {QStringLiteral("books.IIF"), "!TRNS\t"},
        {QStringLiteral("books.qif"), "!Type:Bank\n"},
        {QStringLiteral("sheet.xls"), "<?xml version=\"1.0\""},
        {QStringLiteral("report.pdf"), "%PDF"},
        {QStringLiteral("report.PDF"), "%PDF"},
        {QStringLiteral("report.htm"), "<html"},
        {QStringLiteral("Disbursement Worksheet"), "<html"},
    };
    for (const Case& c : cases) {
        const QString path = f.tree.path(c.name);
        ASSERT_TRUE(w->saveReportAs(path)) << c.name.toStdString();
        const QByteArray bytes = f.tree.read(c.name);
        EXPECT_TRUE(bytes.startsWith(c.starts))
            << c.name.toStdString() << ": " << bytes.left(40).toStdString();
    }
    // The mail subject is the app title followed by the window title, and the body wraps the
    // subject in a fixed sentence.
    EXPECT_EQ(w->reportTitle(), QStringLiteral("Disbursement Worksheet"));
    EXPECT_EQ(w->mailSubject(), QStringLiteral("Rozuzoro5 Disbursement Worksheet"));
    EXPECT_EQ(w->mailBody(),
              QStringLiteral("The following information is about Rozuzoro5 Disbursement Worksheet"));
}

TEST(frmBrowser, PdfIsLandscapeWithTheWorksheetAndAFailureLeavesNoFile) {
    Fixture f;
    auto w = f.window();
    const QString pdf = f.tree.path(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(w->SaveAsPdf(pdf));
    QProcess info;
    info.start(QStringLiteral("/usr/bin/pdfinfo"), {pdf});
    info.waitForFinished(30000);
    // 792 by 612 points is a letter page turned sideways, so the page is landscape.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("792 x 612")));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("DISBURSEMENT WORKSHEET"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("County Recorder")));

    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    // A path in a folder that does not exist makes the PDF save fail. The window must report it
    // once, with a message ending in SaveAsPdf, and leave no file behind.
    const QString bad = f.tree.path(QStringLiteral("missing/sheet.pdf"));
    EXPECT_FALSE(w->saveReportAs(bad));
    EXPECT_FALSE(QFileInfo::exists(bad));
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_TRUE(prompts.prompts().first().text.endsWith(QStringLiteral("SaveAsPdf")));
}

TEST(frmBrowser, MailAttachmentsAreMadeInThePrivateFolder) {
    Fixture f;
    auto w = f.window();
    RecordingMail mail;
    platform::MailLauncher* previous = platform::SetMailLauncher(&mail);
    // Each menu item builds its attachment in the run's temporary folder and hands it to the mail
    // service. The IIF bytes are taken before the previous mail service is restored.
    w->mnuFileEmailAsHTML_Click();
    w->mnuFileEmailAsPDF_Click();
    w->mnuFileEmailAsQuickBooks_Click();
    const QByteArray iif = mail.attachment;
    platform::SetMailLauncher(previous);
    ASSERT_EQ(mail.sent.size(), 3);
    // The folder path ends with a separator, since attachment names are appended to it directly.
    const QString folder = platform::RunTempFolder();
    // Readable by its owner only: nothing for the group or others.
    const QFileDevice::Permissions perms = QFileInfo(folder).permissions();
    EXPECT_TRUE(perms & QFileDevice::ReadOwner);
    EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                          QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    EXPECT_EQ(mail.sent.at(0).attachmentPath, folder + QStringLiteral("Report.html"));
    EXPECT_EQ(mail.sent.at(1).attachmentPath, folder + QStringLiteral("rzx4_file.pdf"));
    // The QuickBooks attachment carries no extension, only this base name.
    EXPECT_EQ(mail.sent.at(2).attachmentPath, folder + QStringLiteral("rzx4_disbursements"));
    for (const auto& m : mail.sent) {
        EXPECT_EQ(m.subject, QStringLiteral("Rozuzoro5 Disbursement Worksheet"));
        EXPECT_TRUE(m.recipient.isEmpty());
    }
    // The HTML mail holds the report's own markup inside the root element, not a regenerated one.
    QFile report(mail.sent.at(0).attachmentPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString sent = QString::fromUtf8(report.readAll());
    EXPECT_FALSE(sent.contains(QStringLiteral("<html")));
    EXPECT_TRUE(sent.contains(QStringLiteral("DISBURSEMENT WORKSHEET")));
    EXPECT_TRUE(sent.contains(QStringLiteral("class=\"rightBottom td\"")));
    EXPECT_TRUE(iif.startsWith("!TRNS\t"));
}

TEST(frmBrowser, WithoutAPrinterTheReportStillSavesAndMails) {
    Fixture f;
    // An empty default printer name makes the window's printer check fail. The OK answer is queued
    // beforehand because the check and its message run while the window is built.
    f.printers.name.clear();
    testsupport::ScriptedPrompts prompts;
    prompts.answerMessage(platform::vbOK);
    auto w = f.window();
    ASSERT_EQ(prompts.prompts().size(), 1);
    EXPECT_EQ(prompts.prompts().first().title, QStringLiteral("Printer Error"));
    EXPECT_TRUE(prompts.prompts().first().text.startsWith(
        QStringLiteral("There was a problem accessing you printer")));
    // Printing and page setup are turned off while Save As stays on, and saving to PDF still
    // succeeds.
    EXPECT_FALSE(w->PrinterExists());
    EXPECT_FALSE(w->mnuPrint->isEnabled());
    EXPECT_FALSE(w->mnuFilePageSetup->isEnabled());
    EXPECT_TRUE(w->mnuFileSaveAs->isEnabled());
    EXPECT_TRUE(w->saveReportAs(f.tree.path(QStringLiteral("r.pdf"))));
}

TEST(frmBrowser, WithoutPreviewTheReportIsPrintedOnceAndTheWindowCloses) {
    Fixture f;
    auto w = f.window();
    // With preview off, showing the window prints once through the printer service and closes it.
    // The loop pumps events for at most twenty rounds until the window hides.
    w->setPreview(false);
    w->show();
    for (int i = 0; i < 20 && w->isVisible(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(f.printers.prints, 1);
    EXPECT_TRUE(PdfText(f.printers.pdf).contains(QStringLiteral("DISBURSEMENT WORKSHEET")));
}

TEST(frmBrowser, TheViewShowsOnlyTheReport) {
    Fixture f;
    auto w = f.window();
    // The view is inert: no text interaction, no link following, no loading of a local file as an
    // image, and a custom context menu in place of the default one.
    EXPECT_EQ(w->WebBrowser1->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_FALSE(w->WebBrowser1->openLinks());
    EXPECT_FALSE(w->WebBrowser1->openExternalLinks());
    EXPECT_FALSE(
        w->WebBrowser1->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(ClosingFile()))
            .isValid());
    EXPECT_EQ(w->WebBrowser1->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_FALSE(w->mnuFileEmailAsQuickBooks->isVisible());
    // InnerHtmlOfRoot drops the root element's own tags, whatever their case and attributes, and
    // keeps only its content.
    EXPECT_EQ(documents::InnerHtmlOfRoot(QStringLiteral("<HTML lang=\"en\"><body>x</body></HTML>")),
              QStringLiteral("<body>x</body>"));
}
