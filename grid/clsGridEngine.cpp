/*
 * Loads a template into the flex grid and the cell model, binds a document, and copies stored
 * values into the cells. It also moves between cells, places the text box and lookup list, and
 * builds merge-field text. setTemplate runs Init, which fills m_flex and builds m_model. setXDB
 * connects the document and runs RefreshGrid, which makes the cell bindings once (while
 * m_bindingsDue is set) and then reads each bound cell's value. MoveTo commits the old cell
 * through LeaveCell, moves the current position and calls EnterCell, which places the editors.
 * m_initialised keeps the user-step methods idle until Init has run.
 */
#include "clsGridEngine.h"

#include "GridTemplate.h"
#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modGridGlobals.h"
#include "modHudLayout.h"
#include "modOther.h"
#include "platform/Prompts.h"
#include "platform/Xml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Returned by HashTable while no model exists, so callers always get a reference to a live, empty
// hash.
const QHash<QString, QString> kNoHash;

} // namespace

// Create runs here, so a new engine already has an empty model and its lookups before any template
// or document is set.
clsGridEngine::clsGridEngine(QObject* parent) : QObject(parent) {
    Create();
}

clsGridEngine::~clsGridEngine() = default;

// Leaves the engine uninitialised with a fresh, empty model that shares the current document.
// ReInit calls this after ReInitwoUserControl has dropped the model.
void clsGridEngine::Create() {
    m_initialised = false;
    m_bindingsDue = true;
    m_model = std::make_unique<clsGrid>();
    m_model->setXDB(m_doc);
    LoadLookups();
}

const QHash<QString, QString>& clsGridEngine::HashTable() const {
    return m_model ? m_model->Hash() : kNoHash;
}

// The old connections are dropped first, so a replaced document stops reaching this engine. The
// bindings are marked stale because their element handles belong to the old document. With null,
// nothing is connected and RefreshGrid returns at once.
void clsGridEngine::setXDB(clsDiravoXML* vIn) {
    if (m_connChanged) disconnect(m_connChanged);
    if (m_connAlert) disconnect(m_connAlert);
    m_doc = vIn;
    m_bindingsDue = true;
    if (m_doc) {
        // A direct connection updates the model inside the document's own change call, before that
        // call returns.
        m_connChanged = connect(m_doc, &clsDiravoXML::NodeValueChanged, this,
                                &clsGridEngine::OnNodeValueChanged, Qt::DirectConnection);
        m_connAlert =
            connect(m_doc, &clsDiravoXML::OnAlert, this, &clsGridEngine::GridAlert, Qt::DirectConnection);
    }
    if (m_model) m_model->setXDB(m_doc);
    RefreshGrid();
}

void clsGridEngine::OnNodeValueChanged(const QString& nodeName, const QString& AttributeName,
                                       const QString& AttributeValue) {
    // The model decides which cell, if any, the change concerns.
    if (m_model) m_model->HandleEvent(nodeName, AttributeName, AttributeValue);
}

// Only true acts: it commits the current cell as if the user had left it.
void clsGridEngine::setTabClicked(bool blnClicked) {
    if (blnClicked) LeaveCell();
}

void clsGridEngine::setTemplate(const QString& vIn) {
    m_template = vIn;
    Init();
}

// A bare name is looked up in gstrTemplatesPath, so "a.txt" becomes gstrTemplatesPath + "/a.txt",
// while any name with a '/' is used as given. The parser gets m_width so that it can size the
// template's columns.
void clsGridEngine::Init() {
    QString path = m_template;
    if (!path.contains(QLatin1Char('/'))) path = gstrTemplatesPath + QLatin1Char('/') + path;
    QFile f(path);
    GridTemplateData data;
    if (f.open(QIODevice::ReadOnly)) {
        data = ParseGridTemplate(f.readAll(), m_width, QDir::toNativeSeparators(path));
        if (!data.problem.isEmpty())
            platform::MsgBox(data.problem, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             platform::AppTitle());
    }
    // Both an unreadable file and a parse problem end here; the problem was already shown. The
    // model is still built and m_initialised set, so later steps find an empty model rather than
    // none.
    if (!f.isOpen() || !data.problem.isEmpty()) {
        // No template: an empty model, so that later calls find nothing to do.
        if (!m_model) m_model = std::make_unique<clsGrid>();
        m_model->Init(&m_flex);
        m_bindingsDue = true;
        m_initialised = true;
        emit LayoutChanged();
        return;
    }
    // The template sets the column count only when the grid has no rows or no columns; otherwise
    // the grid keeps its own count.
    if (m_flex.Cols() == 0 || m_flex.Rows() == 0) m_flex.SetCols(int(data.colWidths.size()));
    for (const QStringList& cells : data.rows)
        m_flex.AddRow(cells);
    m_templateWidths = data.colWidths;
    // Matches the stored widths to the grid's columns. With 5 template widths and 7 columns,
    // columns 5 and 6 get width 0 and start hidden; extra widths are dropped.
    m_templateWidths.resize(m_flex.Cols());
    for (int c = 0; c < m_flex.Cols(); ++c)
        m_flex.SetColWidth(c, m_templateWidths[c]);
    // Built after the rows are added, so that every grid position has a cell in the model.
    m_model->Init(&m_flex);
    m_bindingsDue = true;
    // ShowRows uses row 0's height whenever it is asked for height 0.
    m_defaultRowHeight = m_flex.RowHeight(0);
    m_initialised = true;
    emit LayoutChanged();
    emit EditorsChanged();
}

// Makes one binding per key, in the order the keys were bound, and skips keys with no cell. Manual
// cells get an empty element handle, so no lookup is done for them. The flag is cleared even when
// there is no model or document; setXDB and Init set it again.
void clsGridEngine::BindCells() {
    m_bindings.clear();
    m_bindingsDue = false;
    if (!m_model || !m_doc) return;
    m_bindings.reserve(size_t(m_model->HashKeys().size()));
    for (const QString& key : m_model->HashKeys()) {
        clsCell* cell = m_model->Cell(key);
        if (!cell) continue;
        const bool manual = cell->attrName == QLatin1String("Manual");
        m_bindings.push_back(
            {cell, manual ? clsDiravoXML::ElementRef() : m_doc->BindElement(cell->LineNo), manual});
    }
}

// Each bound cell gets its attribute's trimmed value. Manual cells only move the current position,
// so the last Manual cell in key order ends up current.
void clsGridEngine::RefreshGrid() {
    if (!m_model || !m_doc) return;
    if (m_bindingsDue) BindCells();
    for (const CellBinding& b : m_bindings) {
        if (b.manual) {
            m_flex.SetCurrent(b.cell->Row, b.cell->col);
            continue;
        }
        QString v = m_doc->GetNodeValue(b.element, b.cell->attrName).trimmed();
        // kMissingNode marks an absent attribute. An empty fallback name means the line and
        // attribute have no older name to try.
        if (v == kMissingNode) {
            // A file written before the line used this attribute keeps its amount in the old one.
            const std::string_view old = hudlayout::FallbackAttribute(b.cell->LineNo.toStdString(),
                                                                       b.cell->attrName.toStdString());
            if (!old.empty())
                v = m_doc->GetNodeValue(b.element, QString::fromLatin1(old.data(), qsizetype(old.size())))
                        .trimmed();
        }
        // A value still missing shows as an empty cell, never as the marker.
        if (v == kMissingNode) v.clear();
        b.cell->setText(v);
    }
    emit EditorsChanged();
}

// Positions outside the grid are ignored; a valid one also becomes the current cell.
void clsGridEngine::SetflexGrid(int row, int col, int32_t backColor, int32_t foreColor) {
    if (!m_flex.Valid(row, col)) return;
    m_flex.SetCurrent(row, col);
    FlexCell& fc = m_flex.At(row, col);
    fc.backColor = backColor;
    fc.foreColor = foreColor;
    m_flex.Touch(row, col);
}

// A width of 0 makes the column count as hidden: CellVisible and CurrentCellVisible need a width
// of at least 1.
void clsGridEngine::HideCols(int iLBound, int iUBound) {
    for (int c = iLBound; c <= iUBound; ++c)
        m_flex.SetColWidth(c, 0);
    emit LayoutChanged();
}

// Restores the template's widths; columns past the stored widths are skipped.
void clsGridEngine::ShowCols(int iLBound, int iUBound) {
    for (int c = iLBound; c <= iUBound && c < m_templateWidths.size(); ++c)
        m_flex.SetColWidth(c, m_templateWidths[c]);
    emit LayoutChanged();
}

void clsGridEngine::HideRows(int iLBound, int iUBound) {
    for (int r = iLBound; r <= iUBound; ++r)
        m_flex.SetRowHeight(r, 0);
    emit LayoutChanged();
}

void clsGridEngine::ShowRows(int iLBound, int iUBound, int iRowHeight) {
    // Height 0 asks for the default: 240 until Init reads row 0's height.
    const int h = iRowHeight == 0 ? m_defaultRowHeight : iRowHeight;
    for (int r = iLBound; r <= iUBound; ++r)
        m_flex.SetRowHeight(r, h);
    emit LayoutChanged();
}

// The model cell is marked as an action, so a press on it through PressCurrentCell emits
// GridButtonClicked.
void clsGridEngine::SetCell() {
    // The action cell is reached by its position; the current cell stays where the user is.
    constexpr int row = 118, col = 10;
    if (!m_flex.Valid(row, col)) return;
    m_flex.SetTextMatrix(row, col, QStringLiteral("Get 106 Basis"));
    FlexCell& fc = m_flex.At(row, col);
    fc.backColor = glngColorBackground;
    fc.foreColor = glngColorLink;
    if (clsCell* cell = m_model->Cells(row, col)) cell->IsAction = true;
    m_flex.Touch(row, col);
}

// Undoes SetCell's caption, background and action mark; the text colour is left as it is.
void clsGridEngine::BlankCell() {
    constexpr int row = 118, col = 10;
    if (!m_flex.Valid(row, col)) return;
    m_flex.SetTextMatrix(row, col, QString());
    m_flex.At(row, col).backColor = glngColorBackground;
    if (clsCell* cell = m_model->Cells(row, col)) cell->IsAction = false;
    m_flex.Touch(row, col);
}

// m_template is kept but not reloaded: the grid stays empty until Init or setTemplate runs again.
void clsGridEngine::ReInit() {
    ReInitwoUserControl();
    Create();
}

// Leaves m_model null, so every method that checks the model does nothing until Create runs.
void clsGridEngine::ReInitwoUserControl() {
    m_flex.Clear();
    m_model.reset();
    m_bindings.clear();
    m_bindingsDue = true;
    m_templateWidths.clear();
    m_initialised = false;
    m_lookupOpen = false;
    Text1 = {};
    cboLookUp = {};
    gridTag.clear();
    emit LayoutChanged();
}

QString clsGridEngine::GetFilePath() const {
    return m_doc ? m_doc->GetFilePath() : QString();
}

void clsGridEngine::SetControlSize(int widthTwips, int heightTwips) {
    // Sizes of zero or less are ignored. The stored width is used only at the next template parse.
    if (widthTwips <= 0 || heightTwips <= 0) return;
    // The column widths stay the template's: the view shares its width out in their proportions
    // (DiravoGrid), so a resize changes no stored width and ShowCols restores the template's. The
    // view moves the editor with its cell; the editor keeps what the user is typing.
    m_width = widthTwips;
    m_height = heightTwips;
}

// ------------------------------------------------------------------ navigation and editors

bool clsGridEngine::CurrentCellVisible() const {
    return m_flex.RowHeight(m_flex.Row) >= 1 && m_flex.ColWidth(m_flex.Col) >= 1;
}

// Positions outside the grid are ignored. Moving to the current cell only places the editor again,
// without a commit.
void clsGridEngine::MoveTo(int row, int col) {
    if (!m_flex.Valid(row, col)) return;
    if (row == m_flex.Row && col == m_flex.Col) {
        PlaceEditor();
        return;
    }
    LeaveCell();
    m_flex.SetCurrent(row, col);
    EnterCell();
}

void clsGridEngine::GoToCell(int row, int col) {
    MoveTo(row, col);
}

// A chain of links that never returns to its start is cut off after HashKeys().size()+1 steps. For
// example, with A→B→C→B where B and C are hidden, the steps run out on a hidden cell and the
// position stays on A.
void clsGridEngine::GoNext() {
    clsCell* cell = m_model ? m_model->Cell() : nullptr;
    if (!cell) return;
    // Follow the next links past the cells the user cannot see or edit (the rows a page hides,
    // totals): a value typed there would be stored unseen. A chain that comes back to where it
    // started, or leads nowhere visible, leaves the position as it is.
    const clsCell* start = cell;
    clsCell* target = m_model->Cells(cell->NextRow, cell->NextCol);
    for (int steps = int(m_model->HashKeys().size()) + 1; target && steps > 0; --steps) {
        // The chain came back to its start, so no other cell qualifies.
        if (target == start) return;
        if (target->TabStop && target->CanUpdate && CellVisible(*target)) break;
        clsCell* after = m_model->Cells(target->NextRow, target->NextCol);
        // A cell that links to itself ends the walk.
        if (after == target) return;
        target = after;
    }
    // The walk can stop on a cell that fails the checks: a null link, a hidden cell or a spent
    // step count. No move is made then.
    if (!target || !target->TabStop || !CellVisible(*target)) return;
    GoToCell(target->Row, target->col);
}

bool clsGridEngine::CellVisible(const clsCell& cell) const {
    return m_flex.RowHeight(cell.Row) >= 1 && m_flex.ColWidth(cell.col) >= 1;
}

// gridTag keeps the cell's text on entry; LeaveCell compares it with the text afterwards to decide
// whether to refresh. The visit's change flag starts clear.
void clsGridEngine::EnterCell() {
    gridTag = m_flex.TextMatrix(m_flex.Row, m_flex.Col).trimmed();
    m_visitChanged = false;
    PlaceEditor();
}

void clsGridEngine::SetGridFocus(const QString& hashKey) {
    SetGridFocusStay(hashKey);
    // The focus lands on the cell after the key's cell. An unknown key leaves the position as it
    // is, but GoNext still steps on from the current cell.
    if (m_initialised) GoNext();
}

void clsGridEngine::SetGridFocusStay(const QString& hashKey) {
    clsCell* cell = m_model ? m_model->Cell(hashKey) : nullptr;
    if (cell) GoToCell(cell->Row, cell->col);
}

// Text and tag start out equal, so leaving without typing commits nothing.
void clsGridEngine::PlaceEditor() {
    if (!m_initialised || !m_flex.Valid(m_flex.Row, m_flex.Col)) return;
    const QString T = m_flex.TextMatrix(m_flex.Row, m_flex.Col).trimmed();
    if (!CurrentCellVisible()) {
        // No editor over a cell the user cannot see: what is typed would be stored unseen.
        Text1.front = false;
        cboLookUp.front = false;
        emit EditorsChanged();
        return;
    }
    Text1.text = T;
    Text1.tag = T;
    clsCell* cell = m_model->Cell();
    // A cell that is not a tab stop gets no text box; the lookup list's front flag is left as it
    // was.
    if (!cell || !cell->TabStop) {
        Text1.front = false;
        emit EditorsChanged();
        return;
    }
    Text1.front = true;
    Text1GotFocus();
    const int kind = cell->InputType;
    // Kind 10 lists the state codes, and kinds 11 to 27 use fixed lists. A leading '|' in a split
    // string gives an empty first entry: "|Buyer|Lender|Other|Seller" gives 5 entries, the first
    // one blank.
    switch (kind) {
    case 10:
        FillLookupStates();
        break;
    case 11:
        FillLookupList(QStringLiteral("|ConvIns|ConvUnins|FHA|RHS|VA").split(QLatin1Char('|')));
        break;
    case 12:
        FillLookupList({QStringLiteral("No"), QStringLiteral("Yes")});
        break;
    case 13:
        FillLookupList({QStringLiteral("Buyer"), QStringLiteral("Seller"), QStringLiteral("Split")});
        break;
    case 14:
        FillLookupList(
            QStringLiteral(
                "File Number|Buyer|Seller|Property Address|Loan Policy Number|Owner's Policy Number")
                .split(QLatin1Char('|')));
        break;
    case 16:
        FillLookupList({QStringLiteral("to"), QStringLiteral("thru")});
        break;
    case 17:
        FillLookupList(
            QStringLiteral("Regular Preimum|Gold Premium|ALTA Residential Preimum").split(QLatin1Char('|')));
        break;
    case 18:
        FillLookupList(gstrStatusComboList.split(QLatin1Char('|')));
        break;
    case 19:
        FillLookupList({QStringLiteral("10% tolerance category"), QStringLiteral("No Cap category")});
        break;
    case 20:
        FillLookupList({QStringLiteral("(GFE 3)"), QString()});
        break;
    case 21:
        FillLookupList(QStringLiteral("|Buyer|Lender|Other|Seller").split(QLatin1Char('|')));
        break;
    case 25:
        FillLookupList({QStringLiteral("No Cap"), QStringLiteral("10% Aggreg"), QString()});
        break;
    case 26:
        FillLookupList({QStringLiteral("Rollup to 1201"), QString()});
        break;
    case 27:
        FillLookupList(
            {QStringLiteral("(GFE 3)"), QStringLiteral("(GFE 10)"), QStringLiteral("(GFE 11)"), QString()});
        break;
    default:
        break;
    }
    // Kinds 1 to 9 (long texts) are edited in the text box alone.
    if (kind >= 10) ShowLookupEditor();
    emit EditorsChanged();
}

void clsGridEngine::FillLookupList(const QStringList& list) {
    cboLookUp.items = list;
    // With index -1, text() is empty until an entry is chosen.
    cboLookUp.index = -1;
}

void clsGridEngine::FillLookupStates() {
    // The list starts with a blank entry, then the state codes in file order.
    cboLookUp.items = {QString()};
    for (const auto& [code, name] : m_states)
        cboLookUp.items.append(code);
    cboLookUp.index = -1;
}

void clsGridEngine::ShowLookupEditor() {
    cboLookUp.visible = true;
    clsCell* cell = m_model->Cell();
    // For the Yes/No kind, empty text selects entry 0 ("No") and any other text selects entry 1.
    if (cell && cell->InputType == 12)
        cboLookUp.index = Text1.text.trimmed().isEmpty() ? 0 : 1;
    else
        SelectListEntry(Text1.text.trimmed());
    cboLookUp.front = true;
    ComboGotFocus();
}

// The first entry that matches ignoring case wins. With no match the first entry is chosen; an
// empty list keeps its index.
void clsGridEngine::SelectListEntry(const QString& text) {
    const QString up = text.toUpper();
    for (int i = 0; i < cboLookUp.items.size(); ++i) {
        if (cboLookUp.items[i].toUpper() == up) {
            cboLookUp.index = i;
            return;
        }
    }
    if (!cboLookUp.items.isEmpty()) cboLookUp.index = 0;
}

void clsGridEngine::Text1LeaveStep() {
    // Exact comparison: a change in spaces alone still counts as an edit here.
    if (Text1.text == Text1.tag) return;
    SetCellText();
    if (clsCell* cell = m_model ? m_model->Cell() : nullptr) cell->setText(Text1.text);
    // What was committed is now the field's value: a second leave of this visit has nothing new.
    Text1.tag = Text1.text;
    m_visitChanged = true;
}

// Commits, then moves on along the Next links.
void clsGridEngine::Text1Enter() {
    Text1LeaveStep();
    FocusSink();
}

void clsGridEngine::Text1LostFocus() {
    Text1LeaveStep();
}

void clsGridEngine::FocusSink() {
    if (m_initialised) GoNext();
}

void clsGridEngine::PressCurrentCell() {
    if (!m_initialised || !m_model) return;
    clsCell* cell = m_model->Cell();
    if (!cell || !cell->IsAction) return;
    // lineNumber is set before the signal, so the handler can read the row's column-0 text from
    // it.
    lineNumber = m_flex.TextMatrix(m_flex.Row, 0);
    emit GridButtonClicked(m_flex.TextMatrix(m_flex.Row, m_flex.Col).trimmed(),
                           m_flex.At(m_flex.Row, m_flex.Col).foreColor);
}

// Each navigation line names a cell and its four neighbours by key. If any of the five keys has no
// cell, that line is skipped and the cell keeps its old links. A file that will not open changes
// nothing.
void clsGridEngine::ResetCellTabIndexes(const QString& strFilepath) {
    QFile f(strFilepath);
    if (!m_model || !f.open(QIODevice::ReadOnly)) return;
    for (const NavigationLine& l : ParseNavigationList(f.readAll())) {
        clsCell* k = m_model->Cell(l.key);
        clsCell* p = m_model->Cell(l.prev);
        clsCell* n = m_model->Cell(l.next);
        clsCell* u = m_model->Cell(l.up);
        clsCell* d = m_model->Cell(l.down);
        if (!k || !p || !n || !u || !d) continue;
        k->DownCol = d->col;
        k->DownRow = d->Row;
        k->NextCol = n->col;
        k->NextRow = n->Row;
        k->PrevCol = p->col;
        k->PrevRow = p->Row;
        k->UpCol = u->col;
        k->UpRow = u->Row;
    }
}

void clsGridEngine::ClearTags() {
    cboLookUp.tag.clear();
    gridTag.clear();
    Text1.tag.clear();
}

void clsGridEngine::Save() {
    if (m_doc) m_doc->Save();
}

// Returns the first pair in the element's node hash whose name is attr. An absent attribute and an
// empty value both give an empty string.
QString clsGridEngine::Stored(const QString& element, const QString& attr) const {
    if (!m_doc) return QString();
    const NodeDictionary d = m_doc->GetNodeHash(0, element);
    for (const auto& [name, value] : d)
        if (name == attr) return value;
    return QString();
}

void clsGridEngine::EnsureElement(const QString& element) {
    // Returns early when there is no document, no name, or an element that already exists.
    if (!m_doc || element.isEmpty() || m_doc->GetNodeText(element, false) != kMissingNode) return;
    const QString root = QString::fromUtf8(m_doc->GetXMLDocument().document_element().name());
    QString parent = root;
    // Elements starting with GFE go under O, which is created under the root first if needed.
    if (element.startsWith(QLatin1String("GFE"))) {
        if (m_doc->GetNodeText(QStringLiteral("O"), false) == kMissingNode)
            m_doc->SetNodeParent(root, QStringLiteral("O"));
        parent = QStringLiteral("O");
    } else if (element.startsWith(QLatin1String("line"))) {
        // The section of the statement the line belongs to, when the file has it.
        const int n = int(ToNumber(element.mid(4)));
        // For example, "line805" gives 805, which is in [700,1500) and maps to "L". The line goes
        // under L only if L exists; otherwise it goes under the root.
        const char* section = n >= 100 && n < 400     ? "J"
                              : n >= 400 && n < 700   ? "K"
                              : n >= 700 && n < 1500  ? "L"
                              : n >= 1500 && n < 1600 ? "M"
                              : n >= 1600 && n < 1700 ? "N"
                                                      : nullptr;
        if (section && m_doc->GetNodeText(QString::fromLatin1(section), false) != kMissingNode)
            parent = QString::fromLatin1(section);
    }
    m_doc->SetNodeParent(parent, element);
}

QString clsGridEngine::ReadCreating(const QString& element, const QString& attribute) {
    if (!m_doc) return QString();
    // Places the element first, so the creating read below does not put it elsewhere.
    EnsureElement(element);
    return m_doc->GetNodeValue(element, attribute, true, QString());
}

int clsGridEngine::RowLineNumber(int row) const {
    // Rounds half to even, so column-0 text such as "1101" gives 1101.
    return int(RoundHalfEven(ToNumber(m_flex.TextMatrix(row, 0)), 0));
}

QString clsGridEngine::RowElement(int row) const {
    const int n = RowLineNumber(row);
    // Rows with a line number map to lineN. The rows without one map to the fixed header elements
    // below, and any other row maps to "line0".
    if (n != 0) return QStringLiteral("line") + QString::number(n);
    switch (row) {
    case 3:
        return QStringLiteral("B");
    case 7:
        return QStringLiteral("D");
    case 11:
        return QStringLiteral("E");
    case 14:
        return QStringLiteral("F");
    case 16:
        return QStringLiteral("G");
    case 19:
    case 21:
        return QStringLiteral("H");
    default:
        return QStringLiteral("line0");
    }
}

// ------------------------------------------------------------------ lookups and merge values

void clsGridEngine::LoadLookups() {
    m_states.clear();
    QFile f(QStringLiteral(":/grid/states.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw).trimmed();
            const qsizetype p = line.indexOf(QLatin1Char(','));
            if (p < 0) continue;
            m_states.append({line.left(p), line.mid(p + 1)});
        }
    }
    LoadElements(gstrResourcesPath + QStringLiteral("elements.xml"));
}

// Each child element of the root gives (name, "src|fm"). A missing attribute leaves its part
// empty, so an element with only src gives "x|". These values are specs that GetFieldValue
// accepts.
void clsGridEngine::LoadElements(const QString& path) {
    m_elements.clear();
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    pugi::xml_document doc;
    if (!doc.load_file(path.toLocal8Bit().constData())) return;
    // The root element, whether or not an XML declaration comes first.
    for (pugi::xml_node n = doc.document_element().first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        m_elements.append({QString::fromUtf8(n.name()), QString::fromUtf8(n.attribute("src").value()) +
                                                            QLatin1Char('|') +
                                                            QString::fromUtf8(n.attribute("fm").value())});
    }
}

// The part before '|' lists items joined by '+'. An item with '_' is element_attribute; one
// without is an element's text, except the literal tokens ",", ".", "\n" and "and". For example,
// "B_city+,+B_state|" with the values "Town" and "ST" builds " Town , ST", which the cleanup below
// turns into "Town, ST".
QString clsGridEngine::GetFieldValue(const QString& spec) {
    const QStringList parts = spec.split(QLatin1Char('|'));
    const QString expr = parts.value(0);
    // A '|' with nothing after it still counts as a format; an empty format only trims the value.
    const bool hasFormat = parts.size() > 1;
    const QString fm = parts.value(1);
    QString result;
    for (const QString& item : expr.split(QLatin1Char('+'))) {
        QString value;
        if (!item.contains(QLatin1Char('_'))) {
            if (item == QLatin1String(",") || item == QLatin1String(".") || item == QLatin1String("\\n") ||
                item == QLatin1String("and"))
                value = item;
            else
                value = m_doc ? m_doc->GetNodeText(item, false) : kMissingNode;
        } else {
            const qsizetype p = item.indexOf(QLatin1Char('_'));
            value =
                m_doc ? m_doc->GetNodeValue(item.left(p), item.mid(p + 1), true, QString()) : kMissingNode;
        }
        // A missing value falls back to the item's own text.
        if (value == kMissingNode)
            value = item;
        else if (hasFormat)
            value = FormatFieldValue(value, fm);
        result += QLatin1Char(' ') + value;
    }
    result = result.trimmed();
    // Drops a trailing "and", and an "and" left standing alone, when the item after it gave
    // nothing.
    if (result.endsWith(QLatin1String(" and"))) result.chop(4);
    if (result.trimmed() == QLatin1String("and")) result.clear();
    // One marker character stands for every line break, so CRLF and LF collapse alike and doubled
    // breaks shrink to one. Each mark then becomes CRLF.
    const QChar mark(0xFF);
    result.replace(QLatin1String("\r\n"), QString(mark));
    result.replace(QLatin1Char('\n'), mark);
    result.replace(QString(2, mark), QString(mark));
    result.replace(mark, QLatin1String("\r\n"));
    result.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    // Removes a period item together with the space placed before it.
    result.replace(QLatin1String(" ."), QString());
    result.replace(QLatin1String(" ,"), QLatin1String(","));
    result.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
}

QString clsGridEngine::FormatFieldValue(const QString& value, const QString& fm) const {
    const QString v = value.trimmed();
    // Text that is not a number is returned trimmed instead of formatted.
    if (fm == QLatin1String("$#,##0.00")) {
        const auto n = NumericValue(v);
        return n ? FormatNumber(*n, u"#,##0.00") : v;
    }
    // Gives the state name for a code, or empty when the code is unknown.
    if (fm == QLatin1String("lstate")) {
        for (const auto& [code, name] : m_states)
            if (code == v) return name;
        return QString();
    }
    // The shipped list writes the date codes capitalised; they mean the same.
    if (fm.compare(QLatin1String("long"), Qt::CaseInsensitive) == 0) return LongDateText(v);
    if (fm.compare(QLatin1String("notary"), Qt::CaseInsensitive) == 0) return OrdinalDateText(v);
    if (fm == QLatin1String("m/d/yyyy")) {
        const auto d = ParseDateText(v);
        return d ? FormatDate(*d, u"m/d/yyyy") : v;
    }
    // "yes" in any case gives "X"; anything else gives empty text.
    if (fm == QLatin1String("x") || fm == QLatin1String("X"))
        return v.toUpper() == QLatin1String("YES") ? QStringLiteral("X") : QString();
    // Any other format returns the trimmed value as it is.
    return v;
}
