#include "DiravoGrid.h"

#include "modGridGlobals.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

constexpr int kTwipsPerPixel = 15;

QColor VbColor(int32_t c) {
    if (c < 0) return QColor(); // a system colour: the palette's own
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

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
    m_model = new FlexTableModel(m_engine.flexGrid(), this);
    flxGrid->setModel(m_model);
    Text1 = new QLineEdit(flxGrid->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(0, 0, 1, 1);
    Text2->lower();
    cboLookUp = new QComboBox(flxGrid->viewport());
    cboLookUp->setObjectName(QStringLiteral("cboLookUp"));
    cboLookUp->hide();
    Text1->installEventFilter(this);
    cboLookUp->installEventFilter(this);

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
    connect(cboLookUp, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (!m_syncing) m_engine.ComboSelect(i);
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
    for (int c = 0; c < flex.Cols(); ++c) {
        const int w = flex.ColWidth(c);
        flxGrid->setColumnHidden(c, w < 1);
        if (w >= 1) flxGrid->setColumnWidth(c, qMax(1, w / kTwipsPerPixel));
    }
    for (int r = 0; r < flex.Rows(); ++r) {
        const int h = flex.RowHeight(r);
        flxGrid->setRowHidden(r, h < 1);
        if (h >= 1) flxGrid->setRowHeight(r, qMax(1, h / kTwipsPerPixel));
    }
    SyncEditors();
}

void DiravoGrid::SyncEditors() {
    if (m_syncing) return;
    m_syncing = true;
    const clsFlexGrid& flex = m_engine.flexGrid();
    const QModelIndex cur = m_model->index(flex.Row, flex.Col);
    const QRect rect = flxGrid->visualRect(cur);
    const GridTextEditor& t = m_engine.Text1;
    if (Text1->text() != t.text) Text1->setText(t.text);
    if (t.front && m_engine.CurrentCellVisible()) {
        Text1->setGeometry(rect);
        Text1->show();
        Text1->raise();
        if (isVisible()) Text1->setFocus();
        Text1->selectAll();
    } else {
        Text1->hide();
    }
    const GridLookupEditor& l = m_engine.cboLookUp;
    if (l.visible && l.front) {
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
        if (isVisible()) cboLookUp->setFocus();
    } else {
        cboLookUp->hide();
    }
    m_syncing = false;
}

bool DiravoGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab;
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
    return QWidget::eventFilter(watched, event);
}

void DiravoGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    flxGrid->setGeometry(rect());
    m_engine.SetControlSize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
}
