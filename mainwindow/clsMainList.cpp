/*
 * Shows the main list's rows in a QTableView for the report and a QListView for the three icon
 * views, both over one clsMainListModel. The model holds the columns and a vector of ListRow that
 * callers change in place. Callers then announce the change through RowsChanged, RowChanged or
 * IconsChanged. The icon view gets the model, and shares the report's selection model, only while
 * an icon view is chosen. Selection queries therefore always go through the report's selection
 * model.
 */
#include "clsMainList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QTableView>

int clsMainListModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent asks for children, and no row has any.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int clsMainListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant clsMainListModel::data(const QModelIndex& index, int role) const {
    // Guards against an index that outlived a shrink of the rows vector.
    if (!index.isValid() || index.row() >= int(m_rows.size())) return QVariant();
    const ListRow& r = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return r.Cell(index.column());
    case Qt::DecorationRole:
        // Only the first column carries a picture.
        if (index.column() != 0) return QVariant();
        // In the large icons view the picture is looked up by the row's largeIcon name. Otherwise
        // it comes from the smallIcon index, where a negative index means no picture.
        if (largeIcons && largeIcon) return largeIcon(r.largeIcon);
        if (smallIcon && r.smallIcon >= 0) return smallIcon(r.smallIcon);
        return QVariant();
    case Qt::UserRole:
        // Hands callers the row's key, which frmMain runs as a command.
        return r.key;
    default:
        return QVariant();
    }
}

QVariant clsMainListModel::headerData(int section, Qt::Orientation o, int role) const {
    // Headers come only from the column list. Vertical headers and other roles get nothing.
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section].caption;
    return QVariant();
}

void clsMainListModel::Reset(QList<ListColumn> columns, std::vector<ListRow> rows) {
    // A full reset, because both the column count and every row may change.
    beginResetModel();
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    endResetModel();
}

void clsMainListModel::RowsChanged() {
    // The rows were already changed in place, so only the reset notification is needed.
    beginResetModel();
    endResetModel();
}

void clsMainListModel::IconsChanged() {
    // An empty list has no index to name, so nothing is signalled.
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

void clsMainListModel::RowChanged(int row) {
    // Covers every column of the row, since both the cell texts and the icons may have changed.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

clsMainList::clsMainList(QWidget* parent) : QWidget(parent) {
    m_report = new QTableView(this);
    m_report->setObjectName("lvMainReport");
    m_report->setModel(&m_model);
    m_report->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_report->setSelectionMode(QAbstractItemView::SingleSelection);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_report->verticalHeader()->hide();
    // Each row is six pixels taller than a line of the font.
    m_report->verticalHeader()->setDefaultSectionSize(m_report->fontMetrics().height() + 6);
    m_report->horizontalHeader()->setHighlightSections(false);
    m_report->horizontalHeader()->setSectionsClickable(true);
    m_report->setWordWrap(false);
    // The icon views get the rows when one of them is shown (AttachIcons): laid out while
    // hidden, 10,000 icons would cost more than the whole report.
    m_icons = new QListView(this);
    m_icons->setObjectName("lvMainIcons");
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_icons->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_report);
    m_stack->addWidget(m_icons);
    connect(m_report->horizontalHeader(), &QHeaderView::sectionClicked, this, &clsMainList::HeaderClicked);
    for (QAbstractItemView* v :
         {static_cast<QAbstractItemView*>(m_report), static_cast<QAbstractItemView*>(m_icons)}) {
        connect(v, &QAbstractItemView::clicked, this, &clsMainList::ItemClicked);
        connect(v, &QAbstractItemView::doubleClicked, this, &clsMainList::ItemDoubleClicked);
        v->viewport()->installEventFilter(this);
    }
    // Starts in the report, which leaves the icon view without a model.
    SetView(Report);
}

bool clsMainList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The right-button release is consumed here and not passed on to the view. The receiver
        // gets screen coordinates, ready for a popup menu.
        if (me->button() == Qt::RightButton) {
            emit RightButtonReleased(me->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void clsMainList::SetIconProviders(std::function<QIcon(int)> small,
                                   std::function<QIcon(const QString&)> large) {
    m_model.smallIcon = std::move(small);
    m_model.largeIcon = std::move(large);
}

void clsMainList::SetContent(QList<ListColumn> columns, const QList<int>& widths, std::vector<ListRow> rows) {
    m_model.Reset(std::move(columns), std::move(rows));
    // Only as many columns as there are widths are set; later columns keep the view's width. For
    // example, widths {120, 0} give column 0 a width of 120 and hide column 1.
    for (int c = 0; c < widths.size(); ++c) {
        m_report->setColumnHidden(c, widths[c] <= 0);
        if (widths[c] > 0) m_report->setColumnWidth(c, widths[c]);
    }
}

void clsMainList::Clear() {
    m_model.Reset({}, {});
}

void clsMainList::RowsChanged() {
    // Records hidden columns as 0 and the others at their width before the reset, and the loop
    // below restores them. A sort or filter therefore keeps the user's column layout.
    const QList<int> widths = [this] {
        QList<int> w;
        for (int c = 0; c < m_model.columnCount(); ++c)
            w << (m_report->isColumnHidden(c) ? 0 : m_report->columnWidth(c));
        return w;
    }();
    m_model.RowsChanged();
    for (int c = 0; c < widths.size(); ++c) {
        m_report->setColumnHidden(c, widths[c] <= 0);
        if (widths[c] > 0) m_report->setColumnWidth(c, widths[c]);
    }
}

QString clsMainList::ColumnCaption(int column) const {
    // QList::value gives a default column, and so an empty caption, for a column out of range.
    return m_model.Columns().value(column).caption;
}

int clsMainList::ColumnWidth(int column) const {
    return m_report->isColumnHidden(column) ? 0 : m_report->columnWidth(column);
}

int clsMainList::SelectedRow() const {
    // selectedRows lists only rows with every column selected, which the report's SelectRows
    // behaviour provides.
    const QModelIndexList sel = m_report->selectionModel()->selectedRows();
    if (!sel.isEmpty()) return sel.first().row();
    const QModelIndex cur = m_report->selectionModel()->currentIndex();
    // Falls back to the current index when it is itself selected, and otherwise returns -1.
    return cur.isValid() && m_report->selectionModel()->isSelected(cur) ? cur.row() : -1;
}

const ListRow* clsMainList::SelectedItem() const {
    const int r = SelectedRow();
    // Returns nullptr when nothing is selected or the selected row no longer exists.
    return r >= 0 && r < int(m_model.Rows().size()) ? &m_model.Rows()[size_t(r)] : nullptr;
}

void clsMainList::SelectRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    const QModelIndex i = m_model.index(row, 0);
    // Works through the report's selection model, which the icon view shares while attached, so
    // both views mark the same row.
    m_report->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    m_report->scrollTo(i);
    // Scrolls the icon view only while it has the model.
    if (m_icons->model() == &m_model) m_icons->scrollTo(i);
}

void clsMainList::SetRowIcons(int row, const QString& large, int small) {
    if (row < 0 || row >= RowCount()) return;
    ListRow& r = m_model.Rows()[size_t(row)];
    r.largeIcon = large;
    r.smallIcon = small;
    // Only this row is signalled, so the rest of the list keeps its layout and selection.
    m_model.RowChanged(row);
}

void clsMainList::RemoveRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    // The erase shifts later rows up. RowsChanged then resets the views and keeps the column
    // widths.
    m_model.Rows().erase(m_model.Rows().begin() + row);
    RowsChanged();
}

void clsMainList::SetView(View v) {
    m_view = v;
    if (v == Report) {
        // The report always draws the small pictures.
        m_model.largeIcons = false;
        m_stack->setCurrentWidget(m_report);
        // Hidden, the icon view would lay out every refill again.
        AttachIcons(false);
        return;
    }
    AttachIcons(true);
    m_model.largeIcons = v == LargeIcons;
    // List mode runs top to bottom and wraps into columns. The icon modes run left to right and
    // wrap into rows.
    m_icons->setViewMode(v == List ? QListView::ListMode : QListView::IconMode);
    m_icons->setFlow(v == List ? QListView::TopToBottom : QListView::LeftToRight);
    m_icons->setWrapping(true);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setIconSize(v == LargeIcons ? QSize(32, 32) : QSize(16, 16));
    // Large icons use a fixed 96 by 64 grid. An empty size lets small icons and the list size
    // their own cells.
    m_icons->setGridSize(v == LargeIcons ? QSize(96, 64) : QSize());
    // Only the icons change: the rows and the selection stay.
    m_model.IconsChanged();
    m_stack->setCurrentWidget(m_icons);
}

void clsMainList::AttachIcons(bool attach) {
    // Nothing to do when the icon view's attachment already matches the request.
    if ((m_icons->model() == &m_model) == attach) return;
    // The selection is the report's, shared; the ones the icon view makes for itself go.
    QItemSelectionModel* own = m_icons->selectionModel();
    m_icons->setModel(attach ? &m_model : nullptr);
    QItemSelectionModel* made = m_icons->selectionModel();
    // Once attached, the report's selection model replaces the one just made, so both views share
    // one selection.
    if (attach) m_icons->setSelectionModel(m_report->selectionModel());
    // Deletes only the icon view's own selection models that are no longer in use. The parent
    // check leaves the report's shared one alone. deleteLater waits until control returns to the
    // event loop.
    for (QItemSelectionModel* s : {own, made})
        if (s && s != m_icons->selectionModel() && s->parent() == m_icons) s->deleteLater();
}

void clsMainList::SetGridLines(bool on) {
    m_report->setShowGrid(on);
}

bool clsMainList::GridLines() const {
    return m_report->showGrid();
}

QWidget* clsMainList::CurrentWidget() const {
    return m_stack->currentWidget();
}
