#pragma once
// Everything the field grid control does, without a window: loading a template into the flex
// grid and the cell model, binding a document, moving between cells, the editors' state and
// every commit rule. DiravoGrid draws this state and feeds it the user's keys and clicks; tests
// and benchmarks drive it directly.
#include "clsDiravoXML.h"
#include "clsFlexGrid.h"
#include "clsGrid.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// The text box placed over the current cell.
struct GridTextEditor {
    QString text;
    QString tag;        // the text when it was last placed or focused
    bool front = false; // above the grid (visible to the user)
    bool enabled = true;
};

// The list-only drop-down placed over lookup cells.
struct GridLookupEditor {
    QStringList items;
    int index = -1;
    QString tag;
    bool visible = false;
    bool front = false;
    QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
};

using OrderedDictionary = QList<std::pair<QString, QString>>;

class clsGridEngine : public QObject {
    Q_OBJECT
public:
    explicit clsGridEngine(QObject* parent = nullptr);
    ~clsGridEngine() override;

    // --- the control's public interface -------------------------------------------------
    QString lineNumber;
    clsFlexGrid& flexGrid() { return m_flex; }
    const OrderedDictionary& Elements() const { return m_elements; }
    const OrderedDictionary& States() const { return m_states; }
    const QHash<QString, QString>& HashTable() const;
    clsGrid* Model() const { return m_model.get(); }
    void setXDB(clsDiravoXML* vIn);
    clsDiravoXML* XDB() const { return m_doc; }
    void setTabClicked(bool blnClicked);
    void setTemplate(const QString& vIn);
    QString Template() const { return m_template; }
    void SetflexGrid(int row, int col, int32_t backColor, int32_t foreColor);
    void HideCols(int iLBound, int iUBound);
    void HideRows(int iLBound, int iUBound);
    void Init();
    void BlankCell();
    void SetCell();
    void RefreshPage3();
    void SetGridFocus(const QString& hashKey);
    void SetGridFocusStay(const QString& hashKey);
    void ShowCols(int iLBound, int iUBound);
    void ShowRows(int iLBound, int iUBound, int iRowHeight = 0);
    void RefreshGrid();
    QString GetFieldValue(const QString& spec);
    QString FormatFieldValue(const QString& value, const QString& fm) const;
    void ResetCellTabIndexes(const QString& strFilepath);
    void ReInit();
    void ReInitwoUserControl();
    QString GetFilePath() const;
    void RefreshPage3a();
    bool Initialised() const { return m_initialised; }

    // The control's width in twips (sizes "E_" columns when a template is loaded).
    void SetControlSize(int widthTwips, int heightTwips);
    int ControlWidth() const { return m_width; }
    // Loads the lookups: the state list and elements.xml of the resources folder.
    void LoadLookups();
    // Loads elements.xml from an explicit path (the resources folder's file by default).
    void LoadElements(const QString& path);

    // --- the user's steps, as the window reports them -------------------------------------
    // A click or a program move to a cell: leave the old cell, enter the new one.
    void MoveTo(int row, int col);
    // A mouse press on the current cell: action cells report themselves to the host.
    void PressCurrentCell();
    void Text1Edited(const QString& text) { Text1.text = text; }
    void Text1GotFocus() { Text1.tag = Text1.text; }
    void Text1Enter();
    void Text1LostFocus();
    void FocusSink();
    void ComboGotFocus();
    void ComboEnter();
    void ComboSelect(int index); // the user picks an entry (Click follows)
    // The user moves through the closed list with the keyboard: the entry shown changes, nothing
    // is committed until Enter, Tab or leaving the cell.
    void ComboBrowse(int index) {
        if (index >= 0 && index < cboLookUp.items.size()) cboLookUp.index = index;
    }
    void ComboValidate();
    void ComboLostFocus();

    GridTextEditor Text1;
    GridLookupEditor cboLookUp;
    QString gridTag;
    bool LookupOpen() const { return m_lookupOpen; }

    // Row of the current cell and whether its row and column are visible.
    bool CurrentCellVisible() const;
    bool CellVisible(const clsCell& cell) const;

    // The host window's GridValueChanged handler writes the settlement lines the grid leaves
    // to it (the commission shares, the 800 and 1000 lines, line 901's daily amount, the 1200
    // lines other than 1201 and 1203). Until a host says it does, the grid writes them itself,
    // so that no typed value is dropped.
    void SetHostWritesLines(bool on) { m_hostWritesLines = on; }
    bool HostWritesLines() const { return m_hostWritesLines; }

    // Plain commit rules, public for the tests.
    void SetCellText();
    void CommitLookupChoice();
    void LeaveCell();
    void ReTotal1101GFE(int bucketnum);
    // Date grammar: the normalised text, and whether it is accepted (empty, or a valid
    // month/day/year with the year 2000 to 2100).
    static QString NormaliseDateText(const QString& text);
    static bool AcceptDateText(const QString& normalised);
    static bool IsDateAttribute(const QString& attr);
    // Line number of a grid row: the number at the start of its column-0 text, rounded.
    int RowLineNumber(int row) const;

signals:
    void GridValueChanged(const QString& nodeName, const QString& AttributeName,
                          const QString& AttributeValue);
    void GridButtonClicked(const QString& Caption, int32_t ForeColor);
    void GridAlert(const QString& message, int AlertType);
    // The editors or the current cell changed: the window places them again.
    void EditorsChanged();
    // Row heights or column widths changed.
    void LayoutChanged();

private:
    void Create();
    void GoToCell(int row, int col);
    void GoNext();
    void EnterCell();
    void PlaceEditor();
    void FillLookupList(const QStringList& list);
    void FillLookupStates();
    void ShowLookupEditor();
    void SelectListEntry(const QString& text);
    void Text1LeaveStep();
    void ComboClicked();
    void ClearTags();
    void Save();
    QString Stored(const QString& element, const QString& attr) const;
    // Makes sure the element exists where the file layout keeps it: comparison elements under
    // O, statement lines in their section, anything else under the root.
    void EnsureElement(const QString& element);
    // A read with create that puts a missing element in its place first.
    QString ReadCreating(const QString& element, const QString& attribute);
    QString RowElement(int row) const;
    bool RunGfeRules(clsCell& cell, const QString& T);
    void RunRoadRules(clsCell& cell, const QString& value);
    void HeaderRules(clsCell& cell, const QString& value);
    void SetLinks(const QString& key, int pr, int pc, int ur, int uc, int nr, int nc, int dr, int dc);
    void OnNodeValueChanged(const QString& nodeName, const QString& AttributeName,
                            const QString& AttributeValue);

    clsFlexGrid m_flex;
    std::unique_ptr<clsGrid> m_model;
    QPointer<clsDiravoXML> m_doc;
    QMetaObject::Connection m_connChanged, m_connAlert;
    QString m_template;
    QVector<int> m_templateWidths;
    int m_defaultRowHeight = 240;
    int m_width = 13700;
    int m_height = 9000;
    bool m_initialised = false;
    bool m_lookupOpen = false;
    bool m_committing = false;
    bool m_visitChanged = false;
    bool m_hostWritesLines = false;
    bool m_leaveRulesRan = false; // the leave-cell rules ran before this commit
    OrderedDictionary m_states;
    OrderedDictionary m_elements;

    // Each bound cell with a handle on its element, made once per template and document so
    // that a refresh reads every cell without searching the file for it.
    struct CellBinding {
        clsCell* cell;
        clsDiravoXML::ElementRef element;
        bool manual; // "Manual" cells take the current position instead of a value
    };
    void BindCells();
    std::vector<CellBinding> m_bindings;
    bool m_bindingsDue = true;
};
