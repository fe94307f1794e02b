#pragma once
// The field grid control that the file editor, the HUD template editor and the HUD line window
// place on their forms. It draws the engine's flex grid and editors and hands the user's keys and
// clicks to the engine, which does all the work.
#include "clsGridEngine.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableView;
class FlexTableModel;

class DiravoGrid : public QWidget {
    Q_OBJECT
public:
    explicit DiravoGrid(QWidget* parent = nullptr);
    ~DiravoGrid() override;

    clsGridEngine& Engine() { return m_engine; }
    QString& lineNumber() { return m_engine.lineNumber; }
    clsFlexGrid& flexGrid() { return m_engine.flexGrid(); }
    const OrderedDictionary& Elements() const { return m_engine.Elements(); }
    const QHash<QString, QString>& HashTable() const { return m_engine.HashTable(); }
    void setXDB(clsDiravoXML* vIn) { m_engine.setXDB(vIn); }
    void setTabClicked(bool blnClicked);
    void setEnabled(bool blnEnabled) { QWidget::setEnabled(blnEnabled); }
    void setTemplate(const QString& vIn);
    QString Template() const { return m_engine.Template(); }
    void SetflexGrid(int row, int col, int32_t backColor, int32_t foreColor) {
        m_engine.SetflexGrid(row, col, backColor, foreColor);
    }
    void HideCols(int a, int b) { m_engine.HideCols(a, b); }
    void HideRows(int a, int b) { m_engine.HideRows(a, b); }
    void Init() { m_engine.Init(); }
    void BlankCell() { m_engine.BlankCell(); }
    void SetCell() { m_engine.SetCell(); }
    void RefreshPage3() { m_engine.RefreshPage3(); }
    void SetGridFocus(const QString& key) { m_engine.SetGridFocus(key); }
    void SetGridFocusStay(const QString& key) { m_engine.SetGridFocusStay(key); }
    void ShowCols(int a, int b) { m_engine.ShowCols(a, b); }
    void ShowRows(int a, int b, int h = 0) { m_engine.ShowRows(a, b, h); }
    void RefreshGrid() { m_engine.RefreshGrid(); }
    QString GetFieldValue(const QString& spec) { return m_engine.GetFieldValue(spec); }
    QString FormatFieldValue(const QString& v, const QString& fm) const {
        return m_engine.FormatFieldValue(v, fm);
    }
    void ResetCellTabIndexes(const QString& path) { m_engine.ResetCellTabIndexes(path); }
    void ReInit() { m_engine.ReInit(); }
    void ReInitwoUserControl() { m_engine.ReInitwoUserControl(); }
    QString GetFilePath() const { return m_engine.GetFilePath(); }
    void RefreshPage3a() { m_engine.RefreshPage3a(); }
    // The host's GridValueChanged handler writes the lines the grid leaves to it.
    void SetHostWritesLines(bool on) { m_engine.SetHostWritesLines(on); }

    QTableView* flxGrid = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* cboLookUp = nullptr;

signals:
    void GridValueChanged(const QString& nodeName, const QString& AttributeName,
                          const QString& AttributeValue);
    void GridButtonClicked(const QString& Caption, int32_t ForeColor);
    void GridAlert(const QString& message, int AlertType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyLayout();
    void ApplySpans();
    void SyncEditors();
    // The open edit is committed when the focus leaves the grid, as when the cell is left.
    void CommitOnLeave();
    // Shift+Tab out of the grid: the focus goes to the widget before it.
    void LeaveBackwards();
    bool HandleKey(QObject* watched, QKeyEvent* key);

    clsGridEngine m_engine;
    FlexTableModel* m_model = nullptr;
    bool m_syncing = false;
    bool m_leaving = false;
    // The cell last scrolled into view.
    int m_shownRow = -1, m_shownCol = -1;
    // The cell the editors were last placed over.
    int m_editRow = -1, m_editCol = -1;
};
