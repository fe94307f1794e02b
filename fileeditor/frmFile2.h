#pragma once
// The file editor window: one closing file from the moment the main window opens it until the
// user leaves it with "Save & Exit File". Every box writes into the window's document and saves
// at once, so closing saves nothing; it rewrites the file's entry in the files index (the in-use
// mark cleared) and hands back to the main window. The rules behind the boxes live in
// modFileEditorRules; pages of higher folders join through the editor context.
#include "clsEditorContext.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class DiravoGrid;
class clsDiravoXML;
class clsBoxEvents;
class frmMain;

class frmFile2 : public QWidget {
    Q_OBJECT
public:
    explicit frmFile2(QWidget* parent = nullptr);
    ~frmFile2() override;

    // Set by the opener before Load.
    void setFilePath(const QString& path);
    QString FilePath() const { return m_filePath; }
    QString FileNumber() const { return m_fileNumber; }
    bool blnOver = false;        // the file was just created: its defaults are written
    bool blnIsOpen = false;      // set by the opener; read by the HUD page switch
    frmMain* MainForm = nullptr; // the window to hand back to (else gobjMainForm)
    // True when Z/HUD1A is "1" (the attribute is created empty when missing).
    bool HUD1a();

    // Loads the window from the file. False, with the reason, when the file cannot be read: the
    // window is then not shown and nothing was written.
    bool Load(QString* error);
    // The window's file number from a path: the text after the last "/file" (any case), less
    // its last four characters (file123.xml gives 123).
    static QString FileNumberFromPath(const QString& path);

    clsEditorContext& Context() { return *m_context; }
    clsDiravoXML* objXDB() const { return m_doc.get(); }

    // Button and page procedures other windows call.
    void cmdSave_Click();
    void cmdCloseScreen_Click();
    void CommitActiveRichText();
    void cboMortgageeClauseSetup();
    // Opens the lender picker for the new lender, or for payoff lender 1 or 2.
    void ShowLenderPicker(bool IsPayOff, int LenderIndex);
    void ShowTaxCollectorPicker(int TaxCollectorIndex);
    void SetTabFocus(bool blnLoan);

    // Controls, named as the program names them (arrays by the program's indexes; an index the
    // program does not use is null).
    QTabWidget* tabQDE = nullptr;
    QTabWidget* FileInfoTab = nullptr;
    std::array<QLineEdit*, 8> txtPropAddr{};
    QComboBox* cboRegState = nullptr;
    QPushButton* cmdTaxCollector = nullptr;
    QPushButton* cmdRecAuth = nullptr;
    QLabel* lblRecordingAuthority = nullptr;
    std::array<QLineEdit*, 17> txtBuyerInfo{};
    std::array<QLineEdit*, 17> txtSellerInfo{};
    std::array<QPushButton*, 2> cmdPreFill{};
    std::array<QComboBox*, 5> cboState{};
    QPushButton* cmdLender = nullptr;
    std::array<QLineEdit*, 8> txtLender{};
    QComboBox* cboMortClause = nullptr;
    std::array<QLineEdit*, 2> txtdate{};
    QComboBox* cboFileStatus = nullptr;
    DiravoGrid* ctlDiravoGrid = nullptr;
    QPushButton* cmdGoto = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCloseScreen = nullptr;
    std::array<QLabel*, 2> lblFileNumber{};

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildWindow();
    QWidget* BuildPartiesPage();
    QGroupBox* BuildPropertyFrame();
    QGroupBox* BuildPartyFrame(bool sellers);
    QGroupBox* BuildLenderFrame();
    QWidget* PlaceholderPage(const QString& name);
    void ConnectBoxes();

    // Life cycle.
    void Form_Activate();
    void Unload();
    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void UpdateFilesIndexEntry();
    void ReloadDocument();
    void SaveDocument();
    // Stores the box that has the focus (its lost-focus rule) before the window acts.
    void CommitFocusedBox();

    // Page loading.
    void FillFormLists();
    void InitNewFileDefaults();
    void PopulateFilePages();
    void FillPartiesPage();
    void SelectStateEntries();
    void RefreshTypeOfLoanChoice(bool flag);

    // Tabs.
    void tabQDE_Switch();
    void FileInfoTab_Switch();
    void LeaveUnavailableTab(QTabWidget* tabs, int& previous, const QString& name);

    // Boxes.
    void txtPropAddr_LostFocus(int index);
    void cmdRecAuth_Click();
    void ShowRecordingAuthorityPicker();
    void RefreshRecordingAuthority();
    void txtParty_Change(bool sellers, int index);
    void cmdPreFill_Click(int index);
    void txtLender_LostFocus(int index);
    void cmdLender_Click();
    void cboMortClause_LostFocus();
    void txtdate_LostFocus(int index);
    void cboFileStatus_Click();
    void cboFileStatus_LostFocus();
    void ApplyPropertyState();
    void cboRegState_LostFocus();
    void cboState_LostFocus(int index);
    // mblnStateRatesOn for the state, and the grid's Connecticut action cell.
    void LoadRatesEnabledAndCell();

    std::unique_ptr<clsEditorContext> m_context;
    std::unique_ptr<clsDiravoXML> m_doc;
    clsBoxEvents* m_boxes = nullptr;
    QString m_filePath;
    QString m_fileNumber;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_saveFailed = false;
    int m_prevMainTab = 0;
    int m_prevFileTab = 0;
    bool m_switching = false;
};
