#pragma once
// What the pages of the file editor share: the open document, the window's form-level state and
// the focus. The editor window owns one context; pages of higher folders (commitment, premium,
// payoffs, policy, documents) register a factory by their page name and are built into the
// editor's tabs when it opens, getting the context to work with. A page not registered is a tab
// that says "not available yet".
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "filedata/clsDiravoXML.h"

#include <functional>
#include <memory>

class QComboBox;
class QWidget;
class DiravoGrid;
class clsDiravoXML;

// The window's form-level state (all False, 0 or empty when it is created).
struct EditorState {
    bool mblnActivated = false;
    bool mblnClosing = false;
    int mintCurrentPage = 0; // 11 Property / Buyer / Seller, 12 premium, 13 payoffs, 21-24, 31-36, 41-44, 51
    bool mblnCommitPageLoaded = false;
    bool mblnPolicyPageLoaded = false;
    bool mblnCommitVestingChanged = false;
    bool mblnPolicyAmountsChanged = false;
    bool mblnFillingLists = false;
    bool mblnTabStopsRead = false;
    bool mblnStateRatesOn = false;
    bool mblnStateOfficeOn = false;
    bool mblnStateEndorsementsOn = false;
    bool mblnRefinanceDone = false;
    bool mblnHUDTypeSet = false;
    int mintHUDPage = 0;
    QVariant mvarHUDState1, mvarHUDState2, mvarHUDState3;
    int mintHUDPrevTab = 0;
    bool mblnStatusLoaded = false;
    QString mstrRateState, mstrRateCalcTitle, mstrUWOfficeLabel, mstrUWOfficePhone;
    QStringList mvarStateList; // "code_name" entries, filled once
};

class clsEditorContext;

// A page of a higher folder on one of the editor's tabs. Every member has a default that does
// nothing, so a page implements only what it takes part in.
class clsEditorPage {
public:
    virtual ~clsEditorPage() = default;
    // The page's widget; the editor puts it into its tab and owns it from then on.
    virtual QWidget* Widget() = 0;
    // The editor has loaded the file (its file-info fields are filled): show them.
    virtual void PagesLoaded() {}
    // The page's tab was entered (or its sub-tab chosen).
    virtual void Entered() {}
    // The property state is set or changed: state lists, captions and rate controls.
    virtual void PropertyStateApplied() {}
    // Stores the schedule box of this page that has the focus, or that the page number names.
    virtual void CommitActiveRichText(QWidget* /*focused*/, int /*page*/) {}
    // The first control of the page number (SetTabFocus), or none.
    virtual QWidget* FirstControl(int /*page*/, bool /*blnLoan*/) { return nullptr; }
    // The window was laid out anew.
    virtual void WindowResized() {}
};

using EditorPageFactory = std::function<std::unique_ptr<clsEditorPage>(clsEditorContext&)>;

class clsEditorContext : public QObject {
    Q_OBJECT
public:
    // Names of the pages higher folders provide (also the captions of their "not available yet").
    static inline const QString kCommitment = QStringLiteral("Commitment");
    static inline const QString kPolicy = QStringLiteral("Policy");
    static inline const QString kInsurancePremium = QStringLiteral("Insurance Premium");
    static inline const QString kPayoffsInfo = QStringLiteral("Payoffs Info");
    static inline const QString kPrintableDocs = QStringLiteral("Printable Docs");

    // The program's main registers each page once; an empty factory removes the name.
    static void RegisterPage(const QString& name, EditorPageFactory factory);
    static bool IsPageRegistered(const QString& name);
    static void ClearPages();

    explicit clsEditorContext(QWidget* window);
    ~clsEditorContext() override;

    // The open document (null before the page loading and after the window closed).
    clsDiravoXML* objXDB() const { return m_doc; }
    void SetDocument(clsDiravoXML* doc) { m_doc = doc; }
    EditorState& State() { return m_state; }
    const EditorState& State() const { return m_state; }
    QWidget* Window() const { return m_window; }
    DiravoGrid* Grid() const { return m_grid; }
    void SetGrid(DiravoGrid* grid) { m_grid = grid; }
    QString FilePath() const { return m_filePath; }
    QString FileNumber() const { return m_fileNumber; }
    void SetFile(const QString& path, const QString& number) {
        m_filePath = path;
        m_fileNumber = number;
    }

    // Builds the registered pages (the editor asks once, when it lays out its tabs).
    clsEditorPage* Page(const QString& name);
    QList<clsEditorPage*> Pages() const;

    // The window's services the pages call.
    std::function<void()> SaveChanges;      // cmdSave: store, rewrite the index entry, reload
    std::function<void(bool)> SetTabFocus;  // focus on the first control of mintCurrentPage
    std::function<void(int, int)> ShowPage; // tab of tabQDE, sub-tab (-1: leave it)
    // Appends the entries of one autotext file of the resources folder ("key - text") to cbo.
    // A file that is missing is reported once per window, not once per box.
    void LoadAutotext(QComboBox* cbo, const QString& strFileName);

private:
    QWidget* m_window;
    QPointer<clsDiravoXML> m_doc;
    DiravoGrid* m_grid = nullptr;
    EditorState m_state;
    QString m_filePath, m_fileNumber;
    QHash<QString, clsEditorPage*> m_pages;
    std::vector<std::unique_ptr<clsEditorPage>> m_owned;
    QSet<QString> m_reportedMissing;
};
