/*
 * Keeps one XML file in a pugixml document, with an index from element name to that name's
 * elements in document order, so lookups by name do not walk the tree. Readers go through
 * FindElement and ElementsNamed, and the index is rebuilt whenever it has been marked stale.
 * Writers change the tree only through AppendElement, RemoveNode, ReplaceText and StoreValue,
 * which update the index and set the change mark. Save writes the whole document atomically.
 * Inside a WriteScope the save is put off until the outermost scope ends, and it is skipped when
 * the bytes equal what the file already holds. Text made only of blanks counts as layout: it is
 * left out of text and counts, and it is kept or copied when elements are added or removed.
 */
#include "filedata/clsDiravoXML.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"
#include "platform/Prompts.h"
#include "platform/Xml.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

// Only these four ASCII characters count as blank; any other character, a non-breaking space for
// example, makes the text real content.
bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Indentation and line ends between elements. The program reads the file as if they were not
// there (counts, indexes, element text), and keeps them when it writes.
bool IsLayoutText(const pugi::xml_node& n) {
    // Only plain text can be layout, never CDATA; an empty text node counts as layout because the
    // loop never runs.
    if (n.type() != pugi::node_pcdata) return false;
    for (const char* p = n.value(); *p; ++p)
        if (!IsBlankChar(*p)) return false;
    return true;
}

const char* LocalName(const pugi::xml_node& n) {
    const char* name = n.name();
    // The last colon is used, so a prefixed name gives its local part and a name with no prefix
    // comes back unchanged.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// Recursive, so nested text is joined in document order with layout skipped at every depth: "<a>\n
// <b>x</b>\n</a>" gives "x". Comments and processing instructions add nothing, and real text keeps
// its spaces.
void CollectText(const pugi::xml_node& n, QByteArray& out) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            if (!IsLayoutText(c)) out.append(c.value());
        } else if (c.type() == pugi::node_element) {
            CollectText(c, out);
        }
    }
}

QString ElementText(const pugi::xml_node& n) {
    QByteArray out;
    CollectText(n, out);
    return QString::fromUtf8(out);
}

// The one element ahead of the other in document order (a before b).
bool Precedes(const pugi::xml_node& a, const pugi::xml_node& b) {
    // Each path runs from the node up to the document; the two are then compared from the top
    // down.
    QVarLengthArray<pugi::xml_node, 16> pa, pb;
    for (pugi::xml_node x = a; x; x = x.parent())
        pa.append(x);
    for (pugi::xml_node x = b; x; x = x.parent())
        pb.append(x);
    qsizetype i = pa.size() - 1, j = pb.size() - 1;
    // Drops the shared ancestors; pa[i] and pb[j] are then the children of the deepest common
    // ancestor that lead to a and to b.
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) {
        --i;
        --j;
    }
    if (i < 0) return true; // a is b or one of its ancestors
    // b is an ancestor of a, so a comes after it.
    if (j < 0) return false;
    // a comes first when b's branch is one of the later siblings of a's branch.
    for (pugi::xml_node s = pa[i].next_sibling(); s; s = s.next_sibling())
        if (s == pb[j]) return true;
    return false;
}

// Calls f for the element and every element below it, in document order.
template <class F> void ForEachElement(const pugi::xml_node& top, F&& f) {
    // A non-element top, such as the null root of an empty document, visits nothing.
    if (top.type() != pugi::node_element) return;
    f(top);
    for (pugi::xml_node c = top.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) ForEachElement(c, f);
}

// Only layout text is dropped; comments, CDATA and non-blank text stay, so they count in child
// indexes and lengths.
QList<pugi::xml_node> LogicalChildren(const pugi::xml_node& n) {
    QList<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (!IsLayoutText(c)) out.append(c);
    return out;
}

void ShowProblem(const QString& text, platform::MsgIcon icon = platform::MsgIcon::Exclamation) {
    platform::MsgBox(text, platform::MsgButtons::OK, icon, platform::AppTitle());
}

// The failing line of a file that does not parse, for the message.
QString SourceLine(const QString& path, int line) {
    QFile f(path);
    // line is 1-based; a line of 0 or less gives no source text.
    if (line <= 0 || !f.open(QIODevice::ReadOnly)) return QString();
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (line > lines.size()) return QString();
    // The split is on \n only, so trimming removes the \r of CRLF files; the line is cut to 200
    // characters plus "...".
    QString text = QString::fromUtf8(lines.at(line - 1)).trimmed();
    if (text.size() > 200) text = text.left(200) + QStringLiteral("...");
    return text;
}

// The line end after the closing root tag, which the parser does not keep: without it a file
// that was only read would still change on its first save.
QByteArray LineEndAfterRoot(const QString& path) {
    QFile f(path);
    // Only the last two bytes are checked: "\r\n" is kept, any other pair ending in \n gives "\n",
    // and a file under 2 bytes gives nothing.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 2) return QByteArray();
    f.seek(f.size() - 2);
    const QByteArray tail = f.read(2);
    if (tail == "\r\n") return tail;
    if (tail.endsWith('\n')) return QByteArray("\n");
    return QByteArray();
}

} // namespace

clsDiravoXML::clsDiravoXML(QObject* parent) : QObject(parent) {}

clsDiravoXML::~clsDiravoXML() = default;

// The first character must be a letter or an underscore, and the rest letters, digits, marks, "_",
// "-" or ".": "line1101" passes, "2nd" fails, and a colon makes any prefixed name fail.
bool clsDiravoXML::IsXmlName(const QString& name) {
    if (name.isEmpty()) return false;
    const QChar first = name.at(0);
    if (!(first.isLetter() || first == u'_')) return false;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c.isMark()) continue;
        return false;
    }
    return true;
}

// Each refused name shows its own message; callers stop at false.
bool clsDiravoXML::CheckName(const QString& name) const {
    if (IsXmlName(name)) return true;
    ShowProblem(QStringLiteral("\"%1\" cannot be used as a field name in %2; nothing was written.")
                    .arg(name, QDir::toNativeSeparators(m_path)));
    return false;
}

// --- loading and saving ---------------------------------------------------------------------

platform::XmlLoadResult clsDiravoXML::xmlfile(const QString& vIn) {
    // An empty path changes nothing and leaves the previous file loaded.
    if (vIn.isEmpty()) return {};
    m_path = vIn;
    // All state of the previous file is cleared first; until the load succeeds m_loaded stays
    // false, so Save writes nothing.
    m_loaded = false;
    m_lastSaveError.clear();
    m_trailer.clear();
    m_changed = false;
    m_saveDue = false;
    m_savedBytes.clear();
    m_savedKnown = false;
    platform::XmlLoadResult r = platform::LoadXmlFile(m_doc, vIn, platform::kXmlKeepAll);
    // Rebuilt whether or not the load succeeded, so the index holds only nodes of the document now
    // in m_doc.
    RebuildIndex();
    if (!r.ok) {
        QString text = r.message();
        const QString source = SourceLine(vIn, r.line);
        if (!source.isEmpty()) text += QStringLiteral("\n") + source;
        ShowProblem(text, platform::MsgIcon::None);
        return r;
    }
    // The trailer is read only after a successful parse.
    m_trailer = LineEndAfterRoot(vIn);
    m_loaded = true;
    return r;
}

platform::WriteResult clsDiravoXML::Save() {
    if (!m_loaded) return {};
    TraceSave(SaveStep::Asked);
    // While writes are under way the save is only marked as due and reported as done.
    if (m_writeDepth > 0) {
        // Done once when the outermost write ends, with whatever the rest of it changes.
        m_saveDue = true;
        return {true, QString()};
    }
    return SaveNow();
}

platform::WriteResult clsDiravoXML::SaveNow() {
    platform::WriteResult r;
    if (!m_loaded) return r;
    r.ok = true;
    // An unchanged document counts as saved without touching the disk.
    if (!m_changed) return r;
    // With the trailer added, a document that was only read gives exactly the bytes of its file.
    QByteArray bytes = platform::XmlToBytes(m_doc, platform::kXmlWriteRaw) + m_trailer;
    // Read once, the first time a change is to be written; if the file cannot be opened the bytes
    // stay empty, the comparison fails, and the checks below decide.
    if (!m_savedKnown) {
        // What the file holds since it was loaded, read once.
        QFile f(m_path);
        if (f.open(QIODevice::ReadOnly)) m_savedBytes = f.readAll();
        m_savedKnown = true;
    }
    // Changes that were taken back leave nothing to write.
    if (bytes == m_savedBytes) {
        m_changed = false;
        return r;
    }
    r.ok = false;
    // One status call: this runs on every save.
    std::error_code ec;
    // The error_code overload throws nothing; when the status cannot be read, exists() is false,
    // so the failure is reported as a missing file.
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(QFile::encodeName(m_path).toStdString()), ec);
    if (!std::filesystem::exists(status)) {
        // Recreating a file that was moved or deleted behind our back would leave two copies.
        r.message = QStringLiteral("%1: the file no longer exists").arg(QDir::toNativeSeparators(m_path));
    } else if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        // Someone made the file read-only on purpose; that is not ours to undo.
        r.message = QStringLiteral("%1: the file is read-only").arg(QDir::toNativeSeparators(m_path));
    } else {
        r = platform::WriteFileAtomic(m_path, bytes);
    }
    TraceSave(r.ok ? SaveStep::Written : SaveStep::Failed);
    if (r.ok) {
        m_changed = false;
        m_savedBytes = std::move(bytes);
        m_lastSaveError.clear();
    } else if (r.message != m_lastSaveError) {
        m_lastSaveError = r.message;
        ShowProblem(QStringLiteral("The changes could not be saved; the file on disk is unchanged.\n%1")
                        .arg(r.message),
                    platform::MsgIcon::Critical);
    }
    return r;
}

// A null document makes the scope do nothing.
clsDiravoXML::WriteScope::WriteScope(clsDiravoXML* doc) : m_doc(doc) {
    if (m_doc) ++m_doc->m_writeDepth;
}

clsDiravoXML::WriteScope::~WriteScope() {
    if (m_doc) m_doc->EndWrite();
}

void clsDiravoXML::EndWrite() {
    // Only the end of the outermost scope saves, and only when a Save was asked inside it: depth 2
    // to 1 returns, depth 1 to 0 with a save due saves once.
    if (--m_writeDepth > 0 || !m_saveDue) return;
    m_saveDue = false;
    SaveNow();
}

QString clsDiravoXML::GetXMLString() const {
    // Without the trailer, so the text can differ from the file in its final line end.
    return QString::fromUtf8(platform::XmlToBytes(m_doc, platform::kXmlWriteRaw));
}

pugi::xml_document& clsDiravoXML::GetXMLDocument() {
    // Whoever edits the DOM directly bypasses the index and the change mark.
    m_indexStale = true;
    m_changed = true;
    return m_doc;
}

// --- element index --------------------------------------------------------------------------

clsDiravoXML::ElementSlot* clsDiravoXML::SlotOf(const QString& name) const {
    // A slot is made for any name asked for, even one absent from the file, and slots are never
    // removed, so a slot pointer held in an ElementRef stays in use across rebuilds.
    ElementSlot*& slot = m_index[name];
    if (!slot) {
        m_slots.push_back({name, {}});
        slot = &m_slots.back();
    }
    return slot;
}

const clsDiravoXML::ElementSlot* clsDiravoXML::FindSlot(const QString& name) const {
    EnsureIndex();
    return m_index.value(name, nullptr);
}

// Slots are emptied, not dropped; names no longer in the tree end up with empty lists.
void clsDiravoXML::RebuildIndex() const {
    for (ElementSlot& slot : m_slots)
        slot.nodes.clear();
    // The room is reserved only on the first build.
    if (m_index.isEmpty()) {
        // Nearly every element has a name of its own: room for all of them at once.
        qsizetype elements = 0;
        ForEachElement(m_doc.document_element(), [&elements](const pugi::xml_node&) { ++elements; });
        m_index.reserve(elements);
    }
    // Pre-order walk, so each list is in document order and its first entry is the first such
    // element in the file.
    ForEachElement(m_doc.document_element(),
                   [this](const pugi::xml_node& n) { SlotOf(QString::fromUtf8(n.name()))->nodes.append(n); });
    m_indexStale = false;
}

void clsDiravoXML::IndexSubtree(pugi::xml_node top) {
    if (m_indexStale) return; // rebuilt whole at the next lookup
    ForEachElement(top, [this](const pugi::xml_node& n) {
        auto& nodes = SlotOf(QString::fromUtf8(n.name()))->nodes;
        qsizetype at = nodes.size();
        // Names are unique in the layout, so this is nearly always the first or the last place.
        while (at > 0 && Precedes(n, nodes[at - 1]))
            --at;
        nodes.insert(at, n);
    });
}

void clsDiravoXML::UnindexSubtree(pugi::xml_node top) {
    if (m_indexStale) return;
    ForEachElement(top, [this](const pugi::xml_node& n) {
        // Looks the name up directly, so removing never creates a slot.
        if (ElementSlot* slot = m_index.value(QString::fromUtf8(n.name()), nullptr)) {
            const qsizetype at = slot->nodes.indexOf(n);
            if (at >= 0) slot->nodes.remove(at);
        }
    });
}

pugi::xml_node clsDiravoXML::AppendElement(pugi::xml_node parent, const pugi::xml_node* copyOf,
                                           const char* name, bool keepLayout) {
    // The file's layout: when the parent's children sit on indented lines, the new one gets a
    // line of its own before the parent's closing line.
    pugi::xml_node last = parent.last_child();
    pugi::xml_node firstElement =
        parent.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; });
    pugi::xml_node indent = firstElement ? firstElement.previous_sibling() : pugi::xml_node();
    pugi::xml_node added;
    // Both the last child and the text before the first element must be layout. Then the new
    // element goes before the closing line's text, with a copy of the first indent in front:
    // "<p>\n  <a/>\n</p>" becomes "<p>\n  <a/>\n  <b/>\n</p>". Otherwise it is appended with no
    // line break.
    if (keepLayout && last && IsLayoutText(last) && indent && IsLayoutText(indent)) {
        added = copyOf ? parent.insert_copy_before(*copyOf, last) : parent.insert_child_before(name, last);
        parent.insert_copy_before(indent, added);
    } else {
        added = copyOf ? parent.append_copy(*copyOf) : parent.append_child(name);
    }
    // A failed insert returns a null node and sets no change mark.
    if (added) {
        m_changed = true;
        IndexSubtree(added);
    }
    return added;
}

void clsDiravoXML::RemoveNode(pugi::xml_node parent, pugi::xml_node child) {
    // The indentation in front of an element goes with it.
    pugi::xml_node before = child.previous_sibling();
    // Unindexed before removal, while the subtree is still there to walk; only blank text directly
    // in front of an element goes with it.
    UnindexSubtree(child);
    if (child.type() == pugi::node_element && before && IsLayoutText(before)) parent.remove_child(before);
    parent.remove_child(child);
    m_changed = true;
}

void clsDiravoXML::ReplaceText(pugi::xml_node n, const QString& text) {
    const QByteArray value = platform::XmlStorableUtf8(text);
    const pugi::xml_node only = n.first_child();
    // Nothing is written when the value is empty and the element has no children, or when its only
    // child is plain text with that value.
    const bool same = value.isEmpty() ? !only
                                      : only && !only.next_sibling() && only.type() == pugi::node_pcdata &&
                                            value == only.value();
    if (same) return;
    // Every child goes, elements included: setting "<a>x<b/></a>" to "x" drops b. An empty value
    // leaves the element empty.
    while (pugi::xml_node c = n.first_child()) {
        UnindexSubtree(c);
        n.remove_child(c);
    }
    if (!value.isEmpty()) n.append_child(pugi::node_pcdata).set_value(value.constData());
    m_changed = true;
}

// --- lookup ---------------------------------------------------------------------------------

pugi::xml_node clsDiravoXML::FindElement(const QString& name) const {
    // An empty name finds nothing without touching the index; any other lookup may rebuild a stale
    // index first.
    const ElementSlot* slot = name.isEmpty() ? nullptr : FindSlot(name);
    return slot && !slot->nodes.isEmpty() ? slot->nodes.first() : pugi::xml_node();
}

pugi::xml_node clsDiravoXML::FindElementBelowRoot(const QString& name) const {
    const ElementSlot* slot = name.isEmpty() ? nullptr : FindSlot(name);
    if (!slot) return {};
    for (const pugi::xml_node& n : slot->nodes)
        if (n != m_doc.document_element()) return n;
    return {};
}

QVarLengthArray<pugi::xml_node, 1> clsDiravoXML::ElementsNamed(const QString& name) const {
    const ElementSlot* slot = name.isEmpty() ? nullptr : FindSlot(name);
    return slot ? slot->nodes : QVarLengthArray<pugi::xml_node, 1>();
}

clsDiravoXML::ElementRef clsDiravoXML::BindElement(const QString& nodeName) {
    EnsureIndex();
    ElementRef ref;
    // The slot exists even before any element of that name does, so elements added later show
    // through the same reference.
    ref.m_slot = SlotOf(nodeName);
    return ref;
}

QString clsDiravoXML::GetNodeValue(const ElementRef& element, const QString& AttributeName) const {
    if (!element.m_slot) return kMissingNode;
    EnsureIndex();
    const ElementSlot& slot = *element.m_slot;
    if (slot.nodes.isEmpty()) return kMissingNode;
    // Element text comes back as it is; only attribute values pass through FormatByFieldName.
    if (AttributeName.isEmpty()) return ElementText(slot.nodes.first());
    const pugi::xml_attribute a = slot.nodes.first().attribute(AttributeName.toUtf8().constData());
    if (!a) return kMissingNode;
    QString value = QString::fromUtf8(a.value());
    return FormatByFieldName(value, AttributeName, slot.name);
}

QString clsDiravoXML::RawValue(const QString& nodeName, const QString& AttributeName) const {
    const pugi::xml_node n = FindElement(nodeName);
    // No formatting; a missing element and a missing attribute both give an empty string.
    return n ? QString::fromUtf8(n.attribute(AttributeName.toUtf8().constData()).value()) : QString();
}

// --- reading --------------------------------------------------------------------------------

QString clsDiravoXML::GetNodeValue(const QString& nodeName, const QString& AttributeName, bool CreateNewNode,
                                   const QString& DefaultValue) {
    // An empty attribute name reads the element's text instead.
    if (AttributeName.isEmpty()) return GetNodeText(nodeName, CreateNewNode);
    if (const pugi::xml_node n = FindElement(nodeName)) {
        if (const pugi::xml_attribute a = n.attribute(AttributeName.toUtf8().constData())) {
            QString value = QString::fromUtf8(a.value());
            return FormatByFieldName(value, AttributeName, nodeName);
        }
    }
    // With CreateNewNode the element and attribute are made and saved, and DefaultValue is
    // returned even if EnsureNode refused the name.
    if (!CreateNewNode) return kMissingNode;
    EnsureNode(nodeName, AttributeName, DefaultValue);
    return DefaultValue;
}

QString clsDiravoXML::GetNodeText(const QString& nodeName, bool CreateNewNode) {
    if (const pugi::xml_node n = FindElement(nodeName)) return ElementText(n);
    if (!CreateNewNode) return kMissingNode;
    EnsureNode(nodeName, QString(), QString());
    return QString();
}

namespace {
QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    // Only spaces are trimmed, not tabs or line ends.
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString clsDiravoXML::GetNodeValues(const QString& nodeName, const QString& AttributeNames, QString& strSep) {
    // strSep is in/out: an empty separator becomes a space for the caller too.
    if (strSep.isEmpty()) strSep = QStringLiteral(" ");
    QString result;
    for (const QString& name : AttributeNames.split(u','))
        result += strSep + GetNodeValue(nodeName, name.trimmed(), true, QString());
    // Drops one character, the leading separator when it is one character long: names "a, b" with
    // values "1" and "" give " 1 ", then "1 ", then "1".
    result.remove(0, 1);
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return TrimBlanks(result);
}

QString clsDiravoXML::GetNodeValues(const QString& nodeName, const QString& AttributeNames) {
    QString sep;
    return GetNodeValues(nodeName, AttributeNames, sep);
}

bool clsDiravoXML::HUD1a() {
    // Reading creates element Z and the attribute when they are missing; only the exact text "1"
    // counts as true.
    return GetNodeValue(QStringLiteral("Z"), QStringLiteral("HUD1A"), true) == u"1";
}

QString clsDiravoXML::HUDState() {
    return GetNodeValue(QStringLiteral("G"), QStringLiteral("state"), true);
}

QString clsDiravoXML::HUDCity() {
    return GetNodeValue(QStringLiteral("G"), QStringLiteral("city"), true);
}

QString clsDiravoXML::GetChildNodesText(const QString& nodeName, int NodeIndex) {
    if (nodeName.isEmpty() || NodeIndex < 0) return QString();
    const auto all = ElementsNamed(nodeName);
    if (NodeIndex >= all.size()) return QString();
    QStringList parts;
    // NodeIndex counts same-named elements in document order; "<r><k>1</k><m>2</m></r>" gives
    // "k=1;m=2".
    for (const pugi::xml_node& c : LogicalChildren(all.at(NodeIndex))) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) continue;
        parts << QString::fromUtf8(c.name()) + u'=' + ElementText(c);
    }
    return parts.join(u';');
}

int clsDiravoXML::GetNodeSeries(const QString& nodeName) const {
    // The first four characters are dropped: "line1103" gives 1103, which rounds down to the
    // series 1100.
    QString number = nodeName.mid(4);
    const double line = NumVal(number);
    return int(std::trunc(line / 100.0)) * 100;
}

int clsDiravoXML::GetChildNodeLength(const QString& ParentNodeName) const {
    const pugi::xml_node n = FindElement(ParentNodeName);
    // Counts logical children, so comments and non-blank text count too; a missing element gives
    // 0.
    return n ? int(LogicalChildren(n).size()) : 0;
}

NodeDictionary clsDiravoXML::GetNodeHash(int NodeIndex, const QString& nodeName) const {
    NodeDictionary out;
    if (nodeName.isEmpty() || NodeIndex < 0) return out;
    const auto all = ElementsNamed(nodeName);
    if (NodeIndex >= all.size()) return out;
    // Attributes come in file order, with raw values and no formatting.
    for (const pugi::xml_attribute& a : all.at(NodeIndex).attributes())
        out.append({QString::fromUtf8(a.name()), QString::fromUtf8(a.value())});
    return out;
}

double clsDiravoXML::SumFields(int intSeries, const QString& strAttrName, int intUbound, int intLbound) {
    double total = 0;
    // Both bounds are included: series 1100 with bounds 1 to 3 sums line1101 to line1103. Each
    // missing element or attribute is created on the way.
    for (int i = intLbound; i <= intUbound; ++i) {
        QString value =
            GetNodeValue(QStringLiteral("line%1").arg(intSeries + i), strAttrName, true, QString());
        total += NumVal(value);
    }
    return total;
}

// --- creation -------------------------------------------------------------------------------

bool clsDiravoXML::EnsureNode(const QString& nodeName, const QString& AttributeName,
                              const QString& DefaultValue) {
    pugi::xml_node root = m_doc.document_element();
    // With no root (no file, or a failed load) nothing is made.
    if (!root) return false;
    if (!CheckName(nodeName)) return false;
    if (!AttributeName.isEmpty() && !CheckName(AttributeName)) return false;
    pugi::xml_node n = FindElement(nodeName);
    // An element already present anywhere is used; otherwise a new one goes directly under the
    // root. A given attribute is set to DefaultValue, even when it already had a value.
    if (!n) n = AppendElement(root, nullptr, nodeName.toUtf8().constData());
    if (!AttributeName.isEmpty()) StoreValue(n, AttributeName.toUtf8(), DefaultValue);
    // Each call asks for a save; inside a WriteScope that becomes one save at the end.
    Save();
    return true;
}

bool clsDiravoXML::AddChildElement(const QString& ParentName, const QString& ChildName, const QString& Text) {
    pugi::xml_node parent = FindElementBelowRoot(ParentName);
    // The parent is looked up below the root; a missing parent fails without a message, while a
    // bad child name shows one.
    if (!parent || !CheckName(ChildName)) return false;
    ReplaceText(AppendElement(parent, nullptr, ChildName.toUtf8().constData()), Text);
    Save();
    return true;
}

// --- writing --------------------------------------------------------------------------------

void clsDiravoXML::StoreValue(pugi::xml_node n, const QByteArray& attribute, const QString& Value) {
    // Characters XML 1.0 cannot hold would make the file unreadable to every later reader.
    const QByteArray text = platform::XmlStorableUtf8(Value);
    pugi::xml_attribute a = n.attribute(attribute.constData());
    // An unchanged value sets no change mark; a new attribute is added after the existing ones.
    if (a && text == a.value()) return;
    if (!a) a = n.append_attribute(attribute.constData());
    a.set_value(text.constData());
    m_changed = true;
}

clsDiravoXML::WriteOutcome clsDiravoXML::WriteValue(const QString& nodeName, const QString& AttributeName,
                                                    const QString& Value, bool CreateNew) {
    // Neither branch calls Save; a WriteScope in the caller turns any Save asked during it into
    // one save at its end.
    if (AttributeName.isEmpty()) {
        SetNodeText(nodeName, Value);
        return WriteOutcome::Done;
    }
    pugi::xml_node n = FindElement(nodeName);
    const QByteArray attr = AttributeName.toUtf8();
    if (n && n.attribute(attr.constData())) {
        StoreValue(n, attr, Value);
        return WriteOutcome::Done;
    }
    // With no root, or when creation is not asked for, a missing attribute is skipped silently but
    // still reported as Done.
    if (!CreateNew || !m_doc.document_element()) return WriteOutcome::Done;
    // A missing element shows a message but still counts as Done, so the caller goes on as after a
    // write.
    if (!n) {
        ShowProblem(QStringLiteral("%1 has no element \"%2\"; the value of \"%3\" was not stored.")
                        .arg(QDir::toNativeSeparators(m_path), nodeName, AttributeName));
        return WriteOutcome::Done;
    }
    if (!CheckName(AttributeName)) return WriteOutcome::Refused;
    StoreValue(n, attr, Value);
    return WriteOutcome::Done;
}

void clsDiravoXML::SetNodeValue(const QString& nodeName, const QString& AttributeName, const QString& Value,
                                bool CreateNew) {
    // When AcceptNodeValue refuses, nothing is written and no one is told.
    if (!AcceptNodeValue(nodeName, AttributeName, Value)) return;
    // The scope spans the write, the signal and AfterNodeChanged, so every save they ask for
    // becomes one save after them.
    const WriteScope oneSave(this);
    // A name that cannot be written is not a change: nobody is told, nothing recalculates.
    if (WriteValue(nodeName, AttributeName, Value, CreateNew) == WriteOutcome::Refused) return;
    emit NodeValueChanged(nodeName, AttributeName, Value);
    AfterNodeChanged(nodeName, AttributeName, Value);
}

void clsDiravoXML::SetNodeValue(const QString& nodeName, const QString& AttributeName, double Value,
                                bool CreateNew) {
    SetNodeValue(nodeName, AttributeName, NumText(Value), CreateNew);
}

void clsDiravoXML::SetNodeValueNoEvent(const QString& nodeName, const QString& AttributeName,
                                       const QString& Value, bool CreateNew) {
    // Unlike SetNodeValue, there is no AcceptNodeValue check and no AfterNodeChanged; the signal
    // is still sent.
    const WriteScope oneSave(this);
    if (WriteValue(nodeName, AttributeName, Value, CreateNew) == WriteOutcome::Refused) return;
    emit NodeValueChanged(nodeName, AttributeName, Value);
}

void clsDiravoXML::SetNodeText(const QString& nodeName, const QString& text) {
    QString stored = text;
    const QString upper = nodeName.toUpper();
    // Case-insensitive suffix test: for "closingDate" the formatted date is stored, and
    // "closingDateLong" and "closingDateNotary", where they exist, are rewritten from the raw
    // text.
    if (upper.endsWith(u"DATE")) {
        QString value = text;
        stored = FormatByFieldName(value, QStringLiteral("date"), QString());
        if (pugi::xml_node c = FindElement(nodeName + QStringLiteral("Long")))
            ReplaceText(c, LongDateText(text));
        if (pugi::xml_node c = FindElement(nodeName + QStringLiteral("Notary")))
            ReplaceText(c, OrdinalDateText(text));
    } else if (upper.endsWith(u"DATELONG")) {
        stored = LongDateText(text);
    } else if (upper.endsWith(u"DATENOTARY")) {
        stored = OrdinalDateText(text);
    }
    // A missing element is not created; the companion elements above are updated anyway.
    if (pugi::xml_node n = FindElement(nodeName)) ReplaceText(n, stored);
}

// --- structure ------------------------------------------------------------------------------

bool clsDiravoXML::SetNodeParent(const QString& ParentNodeName, const QString& nodeName) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent || !CheckName(nodeName)) return false;
    // The parent may be the root; this method does not call Save.
    AppendElement(parent, nullptr, nodeName.toUtf8().constData());
    return true;
}

void clsDiravoXML::MoveNode(const QString& ParentNode, const QString& nodeName, const QString& NewParentNode,
                            const QString&) {
    const QByteArray name = nodeName.toUtf8();
    // The child is matched by its full name, prefix included, and only in the first parent of that
    // name.
    if (pugi::xml_node from = FindElement(ParentNode)) {
        pugi::xml_node source = from.find_child([&name](const pugi::xml_node& c) {
            return !IsLayoutText(c) && std::strcmp(c.name(), name.constData()) == 0;
        });
        if (source && nodeName != u"dummy") {
            if (pugi::xml_node to = FindElementBelowRoot(NewParentNode)) AppendElement(to, &source, nullptr);
        }
    }
    // Runs whether or not a copy was made, so a missing destination or the name "dummy" drops the
    // child without copying it; the removal matches the local name.
    RemoveExtraChildNodes(ParentNode, nodeName);
    Save();
    // The id attribute is set to "O" even if present, and a "dummy" child holding "O" is added.
    if (nodeName == u"id") {
        // The new parent becomes a section container like the lettered ones.
        EnsureNode(NewParentNode, QStringLiteral("id"), QStringLiteral("O"));
        AddChildElement(NewParentNode, QStringLiteral("dummy"), QStringLiteral("O"));
    }
}

void clsDiravoXML::RemoveChildNode(const QString& ParentNodeName, int ChildNodeIndex) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent || ChildNodeIndex < 0) return;
    const QList<pugi::xml_node> children = LogicalChildren(parent);
    // The index counts logical children: in "<p>\n <a/>\n <b/>\n</p>" index 1 is b. No save is
    // asked.
    if (ChildNodeIndex < children.size()) RemoveNode(parent, children.at(ChildNodeIndex));
}

void clsDiravoXML::RemoveExtraChildNodes(const QString& ParentNodeName, const QString& attrName) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent) return;
    const QByteArray name = attrName.toUtf8();
    for (const pugi::xml_node& c : LogicalChildren(parent)) {
        // Only the first child element with that local name goes; the prefix is ignored and no
        // save is asked.
        if (c.type() == pugi::node_element && std::strcmp(LocalName(c), name.constData()) == 0) {
            RemoveNode(parent, c);
            return;
        }
    }
}

void clsDiravoXML::RemoveExtraChildNodesV51(const QString& ParentNodeName, const QString& attrName) {
    pugi::xml_node n = FindElement(ParentNodeName);
    if (!n) return;
    const QByteArray name = attrName.toUtf8();
    for (pugi::xml_attribute a : n.attributes()) {
        const char* colon = std::strrchr(a.name(), ':');
        if (std::strcmp(colon ? colon + 1 : a.name(), name.constData()) == 0) {
            // The attribute is kept with an empty value, not removed; the match is on the local
            // name.
            StoreValue(n, QByteArray(a.name()), QString());
            return;
        }
    }
}

void clsDiravoXML::Remove1100ChildNodes(const QString& ParentNodeName, int HUDLine) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent) return;
    for (const pugi::xml_node& c : LogicalChildren(parent)) {
        if (c.type() != pugi::node_element) continue;
        const QString name = QString::fromUtf8(LocalName(c));
        // A local name longer than 7 characters whose last four give HUDLine matches ("line1103"
        // with 1103); "line11" matches only for 11. Only the first match goes.
        const bool byNumber = name.size() > 7 && ToNumber(name.right(4)) == HUDLine;
        if (byNumber || (name == u"line11" && HUDLine == 11)) {
            RemoveNode(parent, c);
            return;
        }
    }
}

bool clsDiravoXML::RemoveFieldsChildNode(const QString& nodeName) {
    pugi::xml_node fields = FindElement(QStringLiteral("fields"));
    if (!fields) return false;
    // The first element of that name below fields: only a direct child may go.
    pugi::xml_node child;
    // Takes the first such element at any depth below fields; when that one is nested deeper,
    // nothing goes, even if a direct child of that name comes later.
    for (const pugi::xml_node& n : ElementsNamed(nodeName)) {
        bool below = false;
        for (pugi::xml_node p = n.parent(); p && !below; p = p.parent())
            below = p == fields;
        if (below) {
            child = n;
            break;
        }
    }
    if (!child || child.parent() != fields) return false;
    RemoveNode(fields, child);
    return true;
}

bool clsDiravoXML::SetNodeXML(const QString& ParentNodeName, const QString& nodeName, const QString& NodeXML,
                              const NodeDictionary& dic) {
    QString text = NodeXML;
    // Only an ampersand with a space on each side is escaped; a parse failure changes nothing.
    text.replace(QStringLiteral(" & "), QStringLiteral(" &amp; "));
    pugi::xml_document part;
    if (!platform::LoadXmlText(part, text, pugi::parse_default)) return false;
    const QByteArray name = nodeName.toUtf8();
    // The first element of that name anywhere in the fragment is copied; the parent may be at any
    // depth, root included.
    const pugi::xml_node source = part.find_node([&name](const pugi::xml_node& x) {
        return x.type() == pugi::node_element && std::strcmp(x.name(), name.constData()) == 0;
    });
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!source || !parent) return false;
    AppendElement(parent, &source, nullptr);
    for (const auto& [key, item] : dic)
        AddChildElement(QStringLiteral("fields"), key, item);
    return true;
}

void clsDiravoXML::SetNodeXML2(const NodeDictionary& dic) {
    // The items below go to the first "fields" below the root in document order, so they land in
    // this new one only when no "fields" comes before it.
    AddChildElement(QStringLiteral("documents"), QStringLiteral("fields"), QString());
    for (const auto& [key, item] : dic)
        AddChildElement(QStringLiteral("fields"), key, item);
}
