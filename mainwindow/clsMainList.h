#pragma once
// The main list lvMain: rows of a place in one of four views (large icons, small icons, list,
// report). It only shows rows; the loaders build them and frmMain sorts and filters them.
#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

#include "clsFilesList.h"

class QListView;
class QStackedLayout;
class QTableView;

class clsMainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    void Reset(QList<ListColumn> columns, std::vector<ListRow> rows);
    void RowsChanged(); // after a sort or a filter of the rows in place
    void RowChanged(int row);
    void IconsChanged(); // the icon size of the rows changed
    std::vector<ListRow>& Rows() { return m_rows; }
    const std::vector<ListRow>& Rows() const { return m_rows; }
    const QList<ListColumn>& Columns() const { return m_columns; }

    std::function<QIcon(int)> smallIcon;
    std::function<QIcon(const QString&)> largeIcon;
    bool largeIcons = false;

private:
    QList<ListColumn> m_columns;
    std::vector<ListRow> m_rows;
};

class clsMainList : public QWidget {
    Q_OBJECT
public:
    enum View { LargeIcons = 0, SmallIcons = 1, List = 2, Report = 3 };

    explicit clsMainList(QWidget* parent = nullptr);

    void SetIconProviders(std::function<QIcon(int)> small, std::function<QIcon(const QString&)> large);
    // Columns with their widths in pixels (0 hides a column).
    void SetContent(QList<ListColumn> columns, const QList<int>& widths, std::vector<ListRow> rows);
    void Clear();
    std::vector<ListRow>& Rows() { return m_model.Rows(); }
    const QList<ListColumn>& Columns() const { return m_model.Columns(); }
    void RowsChanged();
    int RowCount() const { return int(m_model.Rows().size()); }
    QString ColumnCaption(int column) const;
    int ColumnWidth(int column) const;

    int SelectedRow() const; // -1 when none
    const ListRow* SelectedItem() const;
    void SelectRow(int row); // selects and scrolls it into view
    void SetRowIcons(int row, const QString& large, int small);
    void RemoveRow(int row);

    View CurrentView() const { return m_view; }
    void SetView(View v);
    void SetGridLines(bool on);
    bool GridLines() const;

    QTableView* ReportView() const { return m_report; }
    QListView* IconView() const { return m_icons; }

signals:
    void HeaderClicked(int column);
    void ItemClicked();
    void ItemDoubleClicked();
    void RightButtonReleased(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CurrentWidget() const;
    // The icon view holds the rows only while an icon view is chosen.
    void AttachIcons(bool attach);

    clsMainListModel m_model;
    QTableView* m_report = nullptr;
    QListView* m_icons = nullptr;
    QStackedLayout* m_stack = nullptr;
    View m_view = Report;
};
