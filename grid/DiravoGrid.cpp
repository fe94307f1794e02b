#include "DiravoGrid.h"

#include "modGridGlobals.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QWheelEvent>

#include <functional>

namespace {

constexpr int kTwipsPerPixel = 15;

QColor VbColor(int32_t c) {
    if (c < 0) return QColor(); // a system colour: the palette's own
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The list editor. Keys on the closed list move through its entries (a letter finds the next
// entry starting with it) without committing; a choice is committed by Enter, Tab, a click in
// the open list or leaving the cell.
class GridLookupCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool browsing = false;
    std::function<void(int)> browsed; // the entry shown changed by a key

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QString t = e->text();
        if (!t.isEmpty() && t.at(0).isPrint() && t != u" " &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Search(t);
            return;
        }
        browsing = true;
        QComboBox::keyPressEvent(e);
        browsing = false;
    }
    // Letters typed in quick succession find the entry starting with them; the same letter
    // again goes on to the next entry starting with it.
    void Search(const QString& t) {
        if (!m_typed.isValid() || m_typed.elapsed() > QApplication::keyboardInputInterval()) m_search.clear();
        m_typed.start();
        m_search += t;
        const bool same = m_search.count(m_search.at(0)) == m_search.size();
        const QString needle = same ? QString(m_search.at(0)) : m_search;
        const int n = count();
        const int from = currentIndex() + (same ? 1 : 0);
        for (int k = 0; k < n; ++k) {
            const int i = ((from + k) % n + n) % n;
            if (!itemText(i).startsWith(needle, Qt::CaseInsensitive)) continue;
            if (i != currentIndex()) {
                setCurrentIndex(i);
                if (browsed) browsed(i);
            }
            return;
        }
    }
    // The wheel scrolls the grid; it never changes the choice under the pointer.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

private:
    QString m_search;
    QElapsedTimer m_typed;
};

} // namespace

class FlexTableModel : public QAbstractTableModel {
public:
    explicit FlexTableModel(clsFlexGrid& flex, QObject* parent) : QAbstractTableModel(parent), m_flex(flex) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_flex.Rows();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_flex.Cols();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !m_flex.Valid(index.row(), index.column())) return {};
        const FlexCell& c = m_flex.At(index.row(), index.column());
        switch (role) {
        case Qt::DisplayRole: {
            // The blank tails only keep neighbouring texts apart; they are not shown.
            QString t = c.text;
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            return t;
        }
        case Qt::BackgroundRole:
            return VbColor(c.backColor);
        case Qt::ForegroundRole:
            return VbColor(c.foreColor);
        case Qt::FontRole: {
            QFont f;
            f.setBold(c.bold);
            if (!c.fontName.isEmpty()) f.setFamily(c.fontName);
            if (c.fontSize > 0) f.setPointSizeF(c.fontSize);
            return f;
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignVCenter | (c.alignment == 4   ? Qt::AlignHCenter
                                           : c.alignment == 7 ? Qt::AlignRight
                                                              : Qt::AlignLeft));
        default:
            return {};
        }
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void CellChanged(int r, int c) {
        const QModelIndex i = index(r, c);
        emit dataChanged(i, i);
    }

private:
    clsFlexGrid& m_flex;
};

DiravoGrid::DiravoGrid(QWidget* parent) : QWidget(parent) {
    flxGrid = new QTableView(this);
    flxGrid->horizontalHeader()->hide();
    flxGrid->verticalHeader()->hide();
    flxGrid->setSelectionMode(QAbstractItemView::NoSelection);
    flxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxGrid->setWordWrap(true);
    // The grid moves between cells itself; the columns share out the control's width.
    flxGrid->setTabKeyNavigation(false);
    flxGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    flxGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    flxGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model = new FlexTableModel(m_engine.flexGrid(), this);
    flxGrid->setModel(m_model);
    Text1 = new QLineEdit(flxGrid->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(0, 0, 1, 1);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->lower();
    cboLookUp = new GridLookupCombo(flxGrid->viewport());
    cboLookUp->setObjectName(QStringLiteral("cboLookUp"));
    cboLookUp->hide();
    Text1->installEventFilter(this);
    cboLookUp->installEventFilter(this);
    flxGrid->installEventFilter(this);
    flxGrid->viewport()->installEventFilter(this);

    clsFlexGrid& flex = m_engine.flexGrid();
    flex.onCellChanged = [this](int r, int c) { m_model->CellChanged(r, c); };
    flex.onReset = [this] {
        m_model->Reset();
        ApplySpans();
        ApplyLayout();
    };
    connect(&m_engine, &clsGridEngine::LayoutChanged, this, &DiravoGrid::ApplyLayout);
    connect(&m_engine, &clsGridEngine::EditorsChanged, this, &DiravoGrid::SyncEditors);
    connect(&m_engine, &clsGridEngine::GridValueChanged, this, &DiravoGrid::GridValueChanged);
    connect(&m_engine, &clsGridEngine::GridButtonClicked, this, &DiravoGrid::GridButtonClicked);
    connect(&m_engine, &clsGridEngine::GridAlert, this, &DiravoGrid::GridAlert);
    connect(flxGrid, &QTableView::pressed, this, [this](const QModelIndex& i) {
        if (m_syncing) return;
        m_engine.Text1Edited(Text1->text());
        m_engine.MoveTo(i.row(), i.column());
        m_engine.PressCurrentCell();
    });
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) { m_engine.Text1Edited(t); });
    static_cast<GridLookupCombo*>(cboLookUp)->browsed = [this](int i) {
        if (!m_syncing) m_engine.ComboBrowse(i);
    };
    connect(cboLookUp, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (m_syncing) return;
        if (static_cast<GridLookupCombo*>(cboLookUp)->browsing)
            m_engine.ComboBrowse(i);
        else
            m_engine.ComboSelect(i);
    });
}

DiravoGrid::~DiravoGrid() {
    clsFlexGrid& flex = m_engine.flexGrid();
    flex.onCellChanged = nullptr;
    flex.onReset = nullptr;
}

void DiravoGrid::setTemplate(const QString& vIn) {
    m_engine.SetControlSize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    m_engine.setTemplate(vIn);
    ApplySpans();
    ApplyLayout();
}

void DiravoGrid::setTabClicked(bool blnClicked) {
    m_engine.Text1Edited(Text1->text());
    m_engine.setTabClicked(blnClicked);
}

void DiravoGrid::ApplySpans() {
    flxGrid->clearSpans();
    clsGrid* model = m_engine.Model();
    if (!model) return;
    const clsFlexGrid& flex = m_engine.flexGrid();
    for (int r = 0; r < flex.Rows(); ++r) {
        for (int c = 0; c < flex.Cols(); ++c) {
            clsCell* cell = model->Cells(r, c);
            if (!cell || cell->col != c || cell->Row != r) continue;
            const int n = int(cell->SpannedCols().size());
            if (n > 1) flxGrid->setSpan(r, c, 1, n);
        }
    }
}

void DiravoGrid::ApplyLayout() {
    const clsFlexGrid& flex = m_engine.flexGrid();
    // The template's widths are the columns' least widths and their shares of a wider grid: the
    // shown columns fill the width the control gives them (less the room of the vertical scroll
    // bar), so a wide window shows everything at full length; a window narrower than the
    // template scrolls sideways instead of cutting amounts short.
    const int extent = flxGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flxGrid);
    qint64 total = 0;
    for (int c = 0; c < flex.Cols(); ++c)
        if (flex.ColWidth(c) >= 1) total += flex.ColWidth(c);
    const int least = int(total / kTwipsPerPixel);
    const int avail = qMax(least, flxGrid->width() - 2 * flxGrid->frameWidth() - extent);
    QVector<int> px(flex.Cols(), 0);
    int used = 0;
    for (int c = 0; c < flex.Cols(); ++c) {
        if (flex.ColWidth(c) < 1 || total == 0) continue;
        px[c] = qMax(1, int(qint64(flex.ColWidth(c)) * avail / total));
        used += px[c];
    }
    for (int c = 0; c < flex.Cols() && used < avail; ++c) {
        if (px[c] == 0) continue;
        ++px[c];
        ++used;
    }
    for (int c = 0; c < flex.Cols(); ++c) {
        flxGrid->setColumnHidden(c, px[c] == 0);
        if (px[c] > 0) flxGrid->setColumnWidth(c, px[c]);
    }
    for (int r = 0; r < flex.Rows(); ++r) {
        const int h = flex.RowHeight(r);
        flxGrid->setRowHidden(r, h < 1);
        if (h >= 1) flxGrid->setRowHeight(r, qMax(1, h / kTwipsPerPixel));
    }
    m_shownRow = m_shownCol = -1; // rows may have moved: bring the current cell back into view
    SyncEditors();
}

void DiravoGrid::SyncEditors() {
    if (m_syncing) return;
    m_syncing = true;
    const clsFlexGrid& flex = m_engine.flexGrid();
    const QModelIndex cur = m_model->index(flex.Row, flex.Col);
    const bool visible = m_engine.CurrentCellVisible();
    if (visible && cur.isValid() && (flex.Row != m_shownRow || flex.Col != m_shownCol)) {
        // The cell the user works on is always in sight, in the grid and in a scrolled host.
        m_shownRow = flex.Row;
        m_shownCol = flex.Col;
        flxGrid->scrollTo(cur);
        const QRect r = flxGrid->visualRect(cur);
        for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(p);
            if (!area || !area->widget() || !area->widget()->isAncestorOf(this)) continue;
            const QPoint centre = flxGrid->viewport()->mapTo(area->widget(), r.center());
            area->ensureVisible(centre.x(), centre.y(), r.width() / 2 + 4, r.height() / 2 + 4);
        }
    }
    const QRect rect = flxGrid->visualRect(cur);
    const GridTextEditor& t = m_engine.Text1;
    if (Text1->text() != t.text) Text1->setText(t.text);
    const GridLookupEditor& l = m_engine.cboLookUp;
    const bool showCombo = l.visible && l.front && visible;
    const bool showText = t.front && visible;
    // The editors take the focus when the user moves to another cell, or while the focus is in
    // the grid anyway; a resize or a change elsewhere in the file takes it from no other field.
    const bool moved = flex.Row != m_editRow || flex.Col != m_editCol;
    m_editRow = flex.Row;
    m_editCol = flex.Col;
    const QWidget* focus = QApplication::focusWidget();
    const bool ours = focus && (focus == this || isAncestorOf(focus));
    const bool mayFocus = isVisible() && (moved || ours || !focus || focus->window() != window());
    // Keep the focus inside the grid while its editors come and go.
    if ((Text1->hasFocus() && !showText) || (cboLookUp->hasFocus() && !showCombo)) flxGrid->setFocus();
    if (showText) {
        const bool placed = moved || !Text1->isVisible();
        Text1->setGeometry(rect);
        Text1->show();
        Text1->raise();
        if (mayFocus && !showCombo) Text1->setFocus();
        if (placed) Text1->selectAll(); // what the user is typing is never selected away
    } else {
        Text1->hide();
    }
    if (showCombo) {
        QStringList now;
        for (int i = 0; i < cboLookUp->count(); ++i)
            now.append(cboLookUp->itemText(i));
        if (now != l.items) {
            cboLookUp->clear();
            cboLookUp->addItems(l.items);
        }
        cboLookUp->setCurrentIndex(l.index);
        cboLookUp->setGeometry(rect);
        cboLookUp->show();
        cboLookUp->raise();
        if (mayFocus) cboLookUp->setFocus();
    } else {
        cboLookUp->hide();
    }
    m_syncing = false;
}

void DiravoGrid::CommitOnLeave() {
    if (m_leaving || m_syncing || !m_engine.Initialised()) return;
    m_leaving = true;
    m_engine.Text1Edited(Text1->text());
    m_engine.setTabClicked(true);
    m_leaving = false;
}

void DiravoGrid::LeaveBackwards() {
    for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
        if (isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::BacktabFocusReason);
        return;
    }
    CommitOnLeave(); // nothing before the grid: the edit is still committed
}

bool DiravoGrid::HandleKey(QObject* watched, QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool backtab = key->key() == Qt::Key_Backtab ||
                         (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (backtab) {
        LeaveBackwards();
        return true;
    }
    if (watched == Text1 && (enter || tab)) {
        m_engine.Text1Edited(Text1->text());
        if (enter)
            m_engine.Text1Enter();
        else {
            m_engine.Text1LostFocus();
            m_engine.FocusSink();
        }
        return true;
    }
    if (watched == cboLookUp && (enter || tab)) {
        if (enter)
            m_engine.ComboEnter();
        else {
            m_engine.ComboValidate();
            m_engine.ComboLostFocus();
        }
        return true;
    }
    if (watched == flxGrid && (enter || tab)) {
        // No editor is open (a read-only cell): move on to the next cell that takes one.
        m_engine.FocusSink();
        return true;
    }
    return false;
}

bool DiravoGrid::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (watched == flxGrid->viewport()) {
            // The whole text of a cell too narrow to show it.
            auto* help = static_cast<QHelpEvent*>(event);
            const QModelIndex i = flxGrid->indexAt(help->pos());
            const QString text = i.data().toString().trimmed();
            const QFontMetrics fm(i.data(Qt::FontRole).value<QFont>());
            if (!text.isEmpty() && fm.horizontalAdvance(text) + 6 > flxGrid->visualRect(i).width())
                QToolTip::showText(help->globalPos(), text, flxGrid->viewport());
            else
                QToolTip::hideText();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (HandleKey(watched, static_cast<QKeyEvent*>(event))) return true;
        break;
    case QEvent::FocusIn:
        if (watched == flxGrid && !m_syncing) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                // Tabbed into the grid: open the editor on the current cell, or on the first
                // cell that takes one.
                clsCell* cell = m_engine.Model() ? m_engine.Model()->Cell() : nullptr;
                const clsFlexGrid& flex = m_engine.flexGrid();
                if (cell && cell->TabStop && m_engine.CurrentCellVisible())
                    m_engine.MoveTo(flex.Row, flex.Col);
                else
                    m_engine.FocusSink();
            }
        }
        break;
    case QEvent::FocusOut: {
        if (watched != Text1 && watched != cboLookUp && watched != flxGrid) break;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A dialog or the list's own popup takes the focus only for a moment.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
        QWidget* now = QApplication::focusWidget();
        if (now && (now == this || isAncestorOf(now))) break;
        CommitOnLeave();
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DiravoGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    flxGrid->setGeometry(rect());
    m_engine.SetControlSize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    ApplyLayout();
}

void DiravoGrid::hideEvent(QHideEvent* event) {
    // The window closing or the page switching away: what was typed is stored first.
    if (!event->spontaneous()) CommitOnLeave();
    QWidget::hideEvent(event);
}
