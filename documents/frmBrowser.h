#pragma once
// The report window: an HTML report shown read-only (no scripts, no links followed, nothing
// fetched), printed, saved as PDF, HTML or an export of the closing file behind it, and mailed.
#include <QDialog>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QTextBrowser;

namespace documents {

class frmBrowser : public QDialog {
    Q_OBJECT
public:
    // Loading checks the default printer; without one the "Printer Error" box is shown, the
    // print items are disabled and everything else still works.
    explicit frmBrowser(QWidget* parent = nullptr);
    ~frmBrowser() override;

    QString HudFilePath; // the closing file behind the report: input of the exports
    int CurrentView = 0; // 3: the disbursement worksheet (adds QuickBooks and Quicken)

    bool PrinterExists() const { return m_printerExists; }
    void setInnerHTML(const QString& html) { m_html = html; }
    QString InnerHTML() const { return m_html; }
    void setPreview(bool preview) { m_preview = preview; }

    // Prints the report on the default printer without a dialog, then closes the window.
    void PrintContent(int& PromptUser);
    void mnuPrint_Click();
    // The report as a landscape PDF; a failure is shown ("SaveAsPdf") and leaves no file.
    bool SaveAsPdf(const QString& strFileName);

    // The caption without "-" and "Print Preview"; the mail subject and body made from it.
    QString reportTitle() const;
    QString mailSubject() const;
    QString mailBody() const;

    // Save As with the chosen path (the dialog's answer): export, PDF or HTML by the extension.
    // True when written (the window then closes).
    bool saveReportAs(const QString& path);

    void mnuFileSaveAs_Click();
    void mnuFilePageSetup_Click();
    void mnuFileEmailAsHTML_Click();
    void mnuFileEmailAsPDF_Click();
    void mnuFileEmailAsQuickBooks_Click();
    void mnuFileEmailAsQuicken_Click();

    QMenu* mnuFile = nullptr;
    QAction* mnuFilePageSetup = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileSend = nullptr;
    QMenu* mnuFileEmailAs = nullptr;
    QAction* mnuFileEmailAsPDF = nullptr;
    QAction* mnuFileEmailAsHTML = nullptr;
    QAction* mnuFileEmailAsQuickBooks = nullptr;
    QAction* mnuFileEmailAsQuicken = nullptr;
    QAction* mnuFileClose = nullptr;
    QMenu* mnuChoosePrinter = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPageSetup = nullptr;
    QAction* mnuClose = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void render();
    bool printReport();
    void mailExport(const QString& format);
    QString stylesheetPath() const;
    QString m_html;
    bool m_preview = false;
    bool m_printerExists = false;
    bool m_rendered = false;
};

// The inner HTML of the report's root element: what lies between <html ...> and </html>.
QString InnerHtmlOfRoot(const QString& html);

} // namespace documents
