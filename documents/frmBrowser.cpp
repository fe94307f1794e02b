/*
 * Shows a rendered HTML report in a modal dialog and lets the user print it, save it as PDF, HTML
 * or a stylesheet export, or hand it to the mail client as an attachment. The constructor builds
 * the menu, wires each item to a handler and checks for a default printer. Rendering waits until
 * the window is first shown, and with preview off the report is printed and the window closed
 * right away. The view, printing, PDF and HTML output all come from m_html, while the txt, csv,
 * iif, qif and xls exports transform the XML file at HudFilePath with the disbursements stylesheet
 * instead.
 */
#include "frmBrowser.h"

#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "app/modMsgBox.h"
#include "app/modStrings.h"
#include "app/modXsl.h"
#include "platform/HtmlToPdf.h"
#include "platform/MailLauncher.h"
#include "platform/Prompts.h"
#include "platform/RunTempFolder.h"
#include "platform/UserSettings.h"
#include "platform/widgets/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

// Shows the report and nothing else: no link is followed, no image or stylesheet is fetched.
class ReportView : public QTextBrowser {
public:
    // Links do nothing, text cannot be selected, drops are refused, and the right-click menu is
    // left to the owner, which pops up the File menu there.
    explicit ReportView(QWidget* parent) : QTextBrowser(parent) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setTextInteractionFlags(Qt::NoTextInteraction);
        setContextMenuPolicy(Qt::CustomContextMenu);
        setAcceptDrops(false);
    }
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// Lower-cased text after the last dot of the file name only, so a dot in a folder name is ignored:
// "Report.PDF" gives "pdf", while "Report" and "Report." give an empty string.
QString Extension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

} // namespace

// Returns what lies between the opening html tag (attributes allowed, any case) and the last
// closing tag. Without an opening tag the text comes back whole, and when the last closing tag
// does not start after the opening tag, everything after that tag is kept. For "<HTML
// lang=en><body>x</body></html>" the result is "<body>x</body>".
QString InnerHtmlOfRoot(const QString& html) {
    static const QRegularExpression kOpen(QStringLiteral("<html(\\s[^>]*)?>"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = kOpen.match(html);
    if (!open.hasMatch()) return html;
    const qsizetype from = open.capturedEnd();
    const qsizetype to = html.lastIndexOf(QLatin1String("</html>"), -1, Qt::CaseInsensitive);
    return html.mid(from, to > from ? to - from : -1);
}

frmBrowser::frmBrowser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    // The bar sits above the report, outside the zero-margin area the browser fills.
    layout->setMenuBar(bar);
    WebBrowser1 = new ReportView(this);
    layout->addWidget(WebBrowser1);

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFilePageSetup = mnuFile->addAction(QStringLiteral("Page Setup..."));
    mnuFile->addSeparator();
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save As..."));
    mnuFileSend = mnuFile->addAction(QStringLiteral("Email..."));
    mnuFileEmailAs = mnuFile->addMenu(QStringLiteral("Email As"));
    mnuFileEmailAsPDF = mnuFileEmailAs->addAction(QStringLiteral("PDF Document"));
    mnuFileEmailAsHTML = mnuFileEmailAs->addAction(QStringLiteral("HTML Document"));
    mnuFileEmailAsQuickBooks = mnuFileEmailAs->addAction(QStringLiteral("QuickBooks File"));
    mnuFileEmailAsQuicken = mnuFileEmailAs->addAction(QStringLiteral("Quicken File"));
    // They stay hidden unless the opener turns them on.
    mnuFileEmailAsQuickBooks->setVisible(false);
    mnuFileEmailAsQuicken->setVisible(false);
    mnuFile->addSeparator();
    mnuFileClose = mnuFile->addAction(QStringLiteral("Close"));
    mnuChoosePrinter = bar->addMenu(QStringLiteral("Printer"));
    mnuPrint = mnuChoosePrinter->addAction(QStringLiteral("Print"));
    mnuPageSetup = mnuChoosePrinter->addAction(QStringLiteral("Page Setup"));
    mnuClose = mnuChoosePrinter->addAction(QStringLiteral("Close"));

    connect(mnuFilePageSetup, &QAction::triggered, this, &frmBrowser::mnuFilePageSetup_Click);
    // Both Page Setup items run the same handler, which picks a printer and prints.
    connect(mnuPageSetup, &QAction::triggered, this, &frmBrowser::mnuFilePageSetup_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmBrowser::mnuPrint_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmBrowser::mnuFileSaveAs_Click);
    // Email... sends the HTML attachment, the same as Email As, HTML Document.
    connect(mnuFileSend, &QAction::triggered, this, &frmBrowser::mnuFileEmailAsHTML_Click);
    connect(mnuFileEmailAsHTML, &QAction::triggered, this, &frmBrowser::mnuFileEmailAsHTML_Click);
    connect(mnuFileEmailAsPDF, &QAction::triggered, this, &frmBrowser::mnuFileEmailAsPDF_Click);
    connect(mnuFileEmailAsQuickBooks, &QAction::triggered, this, &frmBrowser::mnuFileEmailAsQuickBooks_Click);
    connect(mnuFileEmailAsQuicken, &QAction::triggered, this, &frmBrowser::mnuFileEmailAsQuicken_Click);
    connect(mnuFileClose, &QAction::triggered, this, &QDialog::close);
    connect(mnuClose, &QAction::triggered, this, &QDialog::close);
    // The click point is in viewport coordinates and is mapped to the screen before the File menu
    // pops up.
    connect(WebBrowser1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuFile->popup(WebBrowser1->viewport()->mapToGlobal(at)); });

    // The printer check of loading.
    const QString printer = platform::CurrentPrinters().defaultPrinterName();
    // A printer counts as present when a default printer name is reported; the opener passes this
    // back as PrinterExists.
    m_printerExists = !printer.isEmpty();
    if (!m_printerExists) {
        platform::MsgBox(
            QStringLiteral("There was a problem accessing you printer\nPlease check your printer settings "
                           "and try again\n"),
            platform::MsgButtons::OK, platform::MsgIcon::None, QStringLiteral("Printer Error"));
    }
    // Only the printing items depend on it; saving and mailing stay enabled.
    for (QAction* a : {mnuFilePageSetup, mnuPrint, mnuPageSetup})
        a->setEnabled(m_printerExists);
    resize(820, 640);
}

frmBrowser::~frmBrowser() = default;

// Every hyphen and every "Print Preview" is removed, but the spaces around them stay:
// "Disbursements - Print Preview" becomes "Disbursements" followed by two spaces. Save As trims
// this; the mail subject does not.
QString frmBrowser::reportTitle() const {
    QString t = windowTitle();
    t.remove(QLatin1Char('-'));
    t.remove(QStringLiteral("Print Preview"));
    return t;
}

QString frmBrowser::mailSubject() const {
    return platform::AppTitle() + QLatin1Char(' ') + reportTitle();
}

QString frmBrowser::mailBody() const {
    return QStringLiteral("The following information is about ") + mailSubject();
}

// The one stylesheet used by both the Save As exports and the mail exports.
QString frmBrowser::stylesheetPath() const {
    return gstrTemplatesPath + QStringLiteral("/disbursements.xsl");
}

// Rendering is queued until after the first show, and m_rendered keeps later show events from
// rendering again.
void frmBrowser::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_rendered) QTimer::singleShot(0, this, &frmBrowser::render);
}

// With preview off the report is printed and the window closed without waiting for the user.
void frmBrowser::render() {
    m_rendered = true;
    WebBrowser1->setHtml(m_html);
    if (!m_preview) {
        int prompt = 2;
        PrintContent(prompt);
        close();
    }
}

// A fresh QTextDocument is laid out from m_html inside the callback; the result is the printers
// helper's answer.
bool frmBrowser::printReport() {
    return platform::CurrentPrinters().print([this](QPrinter& printer) {
        QTextDocument doc;
        doc.setHtml(m_html);
        doc.print(&printer);
    });
}

void frmBrowser::PrintContent(int& PromptUser) {
    Q_UNUSED(PromptUser);
    // On failure a message is shown and one more attempt follows whose result is not checked; the
    // window stays open in that case.
    if (!printReport()) {
        platform::MsgBox(
            QStringLiteral("Error #:1\nThe report could not be printed: no printer could be reached."),
            platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
        printReport(); // one more try, silently
        return;
    }
    // The end of printing closes the window.
    QTimer::singleShot(0, this, &QDialog::close);
}

void frmBrowser::mnuPrint_Click() {
    int prompt = 2;
    PrintContent(prompt);
}

// Shows the print dialog and prints to the printer chosen there. Cancel returns with nothing done,
// success closes the window, and failure names the printer in a message.
void frmBrowser::mnuFilePageSetup_Click() {
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::CurrentPrinters().printDialog(printer, this)) return;
    if (platform::CurrentPrinters().print(
            [this](QPrinter& p) {
                QTextDocument doc;
                doc.setHtml(m_html);
                doc.print(&p);
            },
            printer.printerName())) {
        close();
    } else {
        platform::MsgBox(
            QStringLiteral("Error #1\nThe report could not be printed on %1.").arg(printer.printerName()),
            platform::MsgButtons::OK, platform::MsgIcon::None,
            platform::AppTitle() + QStringLiteral(" - Page Setup"));
    }
}

bool frmBrowser::SaveAsPdf(const QString& strFileName) {
    QString html = m_html;
    // Non-breaking space characters go back to the entity form before conversion. The PDF is
    // Letter, landscape, with a margin of 36 on each side.
    html.replace(QChar(0x00A0), QStringLiteral("&nbsp;"));
    const platform::WriteResult r = platform::HtmlToPdf(html, strFileName, QPageSize(QPageSize::Letter),
                                                        platform::PdfOrientation::Landscape,
                                                        QMarginsF(36, 36, 36, 36), platform::AppTitle());
    // The converter's own message is shown, and false is returned.
    if (!r) ShowAppErrorText(r.message, QStringLiteral("SaveAsPdf"));
    return r.ok;
}

// The extension picks the route: txt, csv, iif, qif and xls run the stylesheet export on the XML
// at HudFilePath, pdf goes through SaveAsPdf, and any other extension, htm included, writes m_html
// as text. On success the folder, with a trailing slash, is stored as LastDir.
bool frmBrowser::saveReportAs(const QString& path) {
    const QString ext = Extension(path);
    bool ok = false;
    if (ext == QLatin1String("txt") || ext == QLatin1String("csv") || ext == QLatin1String("iif") ||
        ext == QLatin1String("qif") || ext == QLatin1String("xls")) {
        ok = ExportToFile(XmlSource::fromFile(HudFilePath), stylesheetPath(), ext, path);
        // A failed transform has been shown; a failed write is shown here.
        if (!ok && QFileInfo(stylesheetPath()).exists() && QFileInfo(HudFilePath).exists())
            platform::MsgBox(
                QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)),
                platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                platform::AppTitle() + QStringLiteral(" - Save As"));
    } else if (ext == QLatin1String("pdf")) {
        ok = SaveAsPdf(path);
    } else {
        ok = WriteTextFile(path, m_html, true);
    }
    if (ok) {
        const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
        platform::SaveSetting(platform::AppTitle(), QStringLiteral("Rozuzoro Report"),
                              QStringLiteral("LastDir"), folder);
    }
    return ok;
}

void frmBrowser::mnuFileSaveAs_Click() {
    QString filter = QStringLiteral("PDF Document (*.pdf);;HTML Document (*.htm)");
    // The iif and qif filters are offered only when CurrentView is 3.
    if (CurrentView == 3) filter += QStringLiteral(";;QuickBooks (*.iif);;Quicken (*.qif)");
    // The suggested name is the trimmed report title on the desktop.
    const QString start = GetDesktopFolder() + QLatin1Char('/') + reportTitle().trimmed();
    const QString path = platform::GetSaveFileName(QStringLiteral("Save Report As "), start, filter);
    if (path.isEmpty()) {
        close(); // the window has always closed on Cancel
        return;
    }
    // A failed save leaves the window open.
    if (saveReportAs(path)) close();
}

void frmBrowser::mnuFileEmailAsHTML_Click() {
    const QString folder = platform::RunTempFolder();
    const QString path = folder + QStringLiteral("Report.html");
    // Only the inner part of the root element goes into Report.html. A missing temporary folder or
    // a failed write shows an error and sends nothing.
    if (folder.isEmpty() || !WriteTextFile(path, InnerHtmlOfRoot(m_html), false)) {
        ShowAppErrorText(QStringLiteral("The report could not be written for the e-mail."),
                         QStringLiteral("Send Mail"));
        return;
    }
    platform::SendMapiMail(mailSubject(), mailBody(), path, QString());
}

void frmBrowser::mnuFileEmailAsPDF_Click() {
    const QString folder = platform::RunTempFolder();
    const QString path = folder + QStringLiteral("rzx4_file.pdf");
    // Any earlier file of this name is removed before a new one is made.
    QFile::remove(path);
    QString html = m_html;
    html.replace(QChar(0x00A0), QStringLiteral("&nbsp;"));
    // A missing temporary folder becomes a failed result, so it shares the conversion's error
    // path. The PDF settings match SaveAsPdf.
    const platform::WriteResult r =
        folder.isEmpty() ? platform::WriteResult{false, QStringLiteral("No private temporary folder.")}
                         : platform::HtmlToPdf(html, path, QPageSize(QPageSize::Letter),
                                               platform::PdfOrientation::Landscape, QMarginsF(36, 36, 36, 36),
                                               platform::AppTitle());
    if (!r) {
        ShowAppErrorText(r.message, QStringLiteral("Email as PDF"));
        return;
    }
    platform::SendMapiMail(mailSubject(), mailBody(), path, QString());
}

void frmBrowser::mailExport(const QString& format) {
    const QString folder = platform::RunTempFolder();
    // The file has no extension, so only the format argument decides what ExportToFile produces.
    const QString path = folder + QStringLiteral("rzx4_disbursements");
    // The mail client may read the file after the hand-off: it stays until the program ends.
    if (folder.isEmpty() || !ExportToFile(XmlSource::fromFile(HudFilePath), stylesheetPath(), format, path)) {
        ShowAppErrorText(QStringLiteral("The export could not be made for the e-mail."),
                         QStringLiteral("Send Mail"));
        return;
    }
    platform::SendMapiMail(mailSubject(), mailBody(), path, QString());
}

void frmBrowser::mnuFileEmailAsQuickBooks_Click() {
    // The same export as Save As with an iif name, sent as a mail attachment.
    mailExport(QStringLiteral("iif"));
}

void frmBrowser::mnuFileEmailAsQuicken_Click() {
    // The same export as Save As with a qif name, sent as a mail attachment.
    mailExport(QStringLiteral("qif"));
}

} // namespace documents
