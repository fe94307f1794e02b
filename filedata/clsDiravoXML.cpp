#include "filedata/clsDiravoXML.h"

#include "app/VbNumbers.h"
#include "app/modOther.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace {

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Indentation and line ends between elements. The program reads the file as if they were not
// there (counts, indexes, element text), and keeps them when it writes.
bool IsLayoutText(const pugi::xml_node& n) {
    if (n.type() != pugi::node_pcdata) return false;
    for (const char* p = n.value(); *p; ++p)
        if (!IsBlankChar(*p)) return false;
    return true;
}

const char* LocalName(const pugi::xml_node& n) {
    const char* name = n.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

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

void SetElementText(pugi::xml_node n, const QString& text) {
    while (n.first_child())
        n.remove_child(n.first_child());
    if (!text.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(platform::XmlStorableUtf8(text).constData());
}

// Appends a child the way the file is laid out: when the parent's children sit on indented
// lines, the new one gets a line of its own before the parent's closing line.
pugi::xml_node AppendFormatted(pugi::xml_node parent, const pugi::xml_node* copyOf, const char* name) {
    pugi::xml_node last = parent.last_child();
    pugi::xml_node firstElement =
        parent.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; });
    pugi::xml_node indent = firstElement ? firstElement.previous_sibling() : pugi::xml_node();
    pugi::xml_node added;
    if (last && IsLayoutText(last) && indent && IsLayoutText(indent)) {
        added = copyOf ? parent.insert_copy_before(*copyOf, last) : parent.insert_child_before(name, last);
        parent.insert_copy_before(indent, added);
    } else {
        added = copyOf ? parent.append_copy(*copyOf) : parent.append_child(name);
    }
    return added;
}

// Removes a node together with the indentation in front of it.
void RemoveFormatted(pugi::xml_node parent, pugi::xml_node child) {
    pugi::xml_node before = child.previous_sibling();
    if (child.type() == pugi::node_element && before && IsLayoutText(before)) parent.remove_child(before);
    parent.remove_child(child);
}

QList<pugi::xml_node> LogicalChildren(const pugi::xml_node& n) {
    QList<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (!IsLayoutText(c)) out.append(c);
    return out;
}

QList<pugi::xml_node> ElementsByTagName(const pugi::xml_document& doc, const QByteArray& name) {
    QList<pugi::xml_node> out;
    struct Walker : pugi::xml_tree_walker {
        const char* name;
        QList<pugi::xml_node>* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0) out->append(n);
            return true;
        }
    } w;
    w.name = name.constData();
    w.out = &out;
    const_cast<pugi::xml_document&>(doc).traverse(w);
    return out;
}

// Every lookup walks the tree (the worksheets edit the DOM directly, so no index could be
// trusted); this walker keeps the per-node work to one call and a first-letter test.
struct FindWalker : pugi::xml_tree_walker {
    const char* name = nullptr;
    pugi::xml_node found;
    bool for_each(pugi::xml_node& n) override {
        const char* nodeName = n.name();
        if (nodeName[0] != name[0] || std::strcmp(nodeName, name) != 0 || n.type() != pugi::node_element)
            return true;
        found = n;
        return false;
    }
};

pugi::xml_node FindIn(const pugi::xml_node& from, const QByteArray& name) {
    if (name.isEmpty()) return {};
    FindWalker w;
    w.name = name.constData();
    const_cast<pugi::xml_node&>(from).traverse(w);
    return w.found;
}

void ShowProblem(const QString& text, platform::MsgIcon icon = platform::MsgIcon::Exclamation) {
    platform::MsgBox(text, platform::MsgButtons::OK, icon, platform::AppTitle());
}

// The failing line of a file that does not parse, for the message.
QString SourceLine(const QString& path, int line) {
    QFile f(path);
    if (line <= 0 || !f.open(QIODevice::ReadOnly)) return QString();
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (line > lines.size()) return QString();
    QString text = QString::fromUtf8(lines.at(line - 1)).trimmed();
    if (text.size() > 200) text = text.left(200) + QStringLiteral("...");
    return text;
}

// The line end after the closing root tag, which the parser does not keep: without it a file
// that was only read would still change on its first save.
QByteArray LineEndAfterRoot(const QString& path) {
    QFile f(path);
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

bool clsDiravoXML::CheckName(const QString& name) const {
    if (IsXmlName(name)) return true;
    ShowProblem(QStringLiteral("\"%1\" cannot be used as a field name in %2; nothing was written.")
                    .arg(name, QDir::toNativeSeparators(m_path)));
    return false;
}

// --- loading and saving ---------------------------------------------------------------------

platform::XmlLoadResult clsDiravoXML::xmlfile(const QString& vIn) {
    if (vIn.isEmpty()) return {};
    m_path = vIn;
    m_loaded = false;
    m_lastSaveError.clear();
    m_trailer.clear();
    platform::XmlLoadResult r = platform::LoadXmlFile(m_doc, vIn, platform::kXmlKeepAll);
    if (!r.ok) {
        QString text = r.message();
        const QString source = SourceLine(vIn, r.line);
        if (!source.isEmpty()) text += QStringLiteral("\n") + source;
        ShowProblem(text, platform::MsgIcon::None);
        return r;
    }
    m_trailer = LineEndAfterRoot(vIn);
    m_loaded = true;
    return r;
}

platform::WriteResult clsDiravoXML::Save() {
    platform::WriteResult r;
    if (!m_loaded) return r;
    const QFileInfo info(m_path);
    if (!info.exists()) {
        // Recreating a file that was moved or deleted behind our back would leave two copies.
        r.message = QStringLiteral("%1: the file no longer exists").arg(QDir::toNativeSeparators(m_path));
    } else if (!(info.permissions() & QFileDevice::WriteOwner)) {
        // Someone made the file read-only on purpose; that is not ours to undo.
        r.message = QStringLiteral("%1: the file is read-only").arg(QDir::toNativeSeparators(m_path));
    } else {
        r = platform::WriteFileAtomic(m_path,
                                      platform::XmlToBytes(m_doc, platform::kXmlWriteRaw) + m_trailer);
    }
    if (r.ok) {
        m_lastSaveError.clear();
    } else if (r.message != m_lastSaveError) {
        m_lastSaveError = r.message;
        ShowProblem(QStringLiteral("The changes could not be saved; the file on disk is unchanged.\n%1")
                        .arg(r.message),
                    platform::MsgIcon::Critical);
    }
    return r;
}

QString clsDiravoXML::GetXMLString() const {
    return QString::fromUtf8(platform::XmlToBytes(m_doc, platform::kXmlWriteRaw));
}

// --- lookup ---------------------------------------------------------------------------------

pugi::xml_node clsDiravoXML::FindElement(const QString& name) const {
    if (name.isEmpty()) return {};
    return FindIn(m_doc, name.toUtf8());
}

pugi::xml_node clsDiravoXML::FindElementBelowRoot(const QString& name) const {
    if (name.isEmpty()) return {};
    return FindIn(m_doc.document_element(), name.toUtf8());
}

QString clsDiravoXML::RawValue(const QString& nodeName, const QString& AttributeName) const {
    const pugi::xml_node n = FindElement(nodeName);
    return n ? QString::fromUtf8(n.attribute(AttributeName.toUtf8().constData()).value()) : QString();
}

// --- reading --------------------------------------------------------------------------------

QString clsDiravoXML::GetNodeValue(const QString& nodeName, const QString& AttributeName, bool CreateNewNode,
                                   const QString& DefaultValue) {
    if (AttributeName.isEmpty()) return GetNodeText(nodeName, CreateNewNode);
    if (const pugi::xml_node n = FindElement(nodeName)) {
        if (const pugi::xml_attribute a = n.attribute(AttributeName.toUtf8().constData())) {
            QString value = QString::fromUtf8(a.value());
            return FormatByFieldName(value, AttributeName, nodeName);
        }
    }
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
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString clsDiravoXML::GetNodeValues(const QString& nodeName, const QString& AttributeNames, QString& strSep) {
    if (strSep.isEmpty()) strSep = QStringLiteral(" ");
    QString result;
    for (const QString& name : AttributeNames.split(u','))
        result += strSep + GetNodeValue(nodeName, name.trimmed(), true, QString());
    result.remove(0, 1);
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    return TrimBlanks(result);
}

QString clsDiravoXML::GetNodeValues(const QString& nodeName, const QString& AttributeNames) {
    QString sep;
    return GetNodeValues(nodeName, AttributeNames, sep);
}

bool clsDiravoXML::HUD1a() {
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
    const QList<pugi::xml_node> all = ElementsByTagName(m_doc, nodeName.toUtf8());
    if (NodeIndex >= all.size()) return QString();
    QStringList parts;
    for (const pugi::xml_node& c : LogicalChildren(all.at(NodeIndex))) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) continue;
        parts << QString::fromUtf8(c.name()) + u'=' + ElementText(c);
    }
    return parts.join(u';');
}

int clsDiravoXML::GetNodeSeries(const QString& nodeName) const {
    QString number = nodeName.mid(4);
    const double line = NumVal(number);
    return int(std::trunc(line / 100.0)) * 100;
}

int clsDiravoXML::GetChildNodeLength(const QString& ParentNodeName) const {
    const pugi::xml_node n = FindElement(ParentNodeName);
    return n ? int(LogicalChildren(n).size()) : 0;
}

NodeDictionary clsDiravoXML::GetNodeHash(int NodeIndex, const QString& nodeName) const {
    NodeDictionary out;
    if (nodeName.isEmpty() || NodeIndex < 0) return out;
    const QList<pugi::xml_node> all = ElementsByTagName(m_doc, nodeName.toUtf8());
    if (NodeIndex >= all.size()) return out;
    for (const pugi::xml_attribute& a : all.at(NodeIndex).attributes())
        out.append({QString::fromUtf8(a.name()), QString::fromUtf8(a.value())});
    return out;
}

double clsDiravoXML::SumFields(int intSeries, const QString& strAttrName, int intUbound, int intLbound) {
    double total = 0;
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
    if (!root) return false;
    if (!CheckName(nodeName)) return false;
    if (!AttributeName.isEmpty() && !CheckName(AttributeName)) return false;
    pugi::xml_node n = FindElement(nodeName);
    if (!n) n = AppendFormatted(root, nullptr, nodeName.toUtf8().constData());
    if (!AttributeName.isEmpty()) {
        const QByteArray attr = AttributeName.toUtf8();
        pugi::xml_attribute a = n.attribute(attr.constData());
        if (!a) a = n.append_attribute(attr.constData());
        a.set_value(platform::XmlStorableUtf8(DefaultValue).constData());
    }
    Save();
    return true;
}

bool clsDiravoXML::AddChildElement(const QString& ParentName, const QString& ChildName, const QString& Text) {
    pugi::xml_node parent = FindElementBelowRoot(ParentName);
    if (!parent || !CheckName(ChildName)) return false;
    SetElementText(AppendFormatted(parent, nullptr, ChildName.toUtf8().constData()), Text);
    Save();
    return true;
}

// --- writing --------------------------------------------------------------------------------

clsDiravoXML::WriteOutcome clsDiravoXML::WriteValue(const QString& nodeName, const QString& AttributeName,
                                                    const QString& Value, bool CreateNew) {
    if (AttributeName.isEmpty()) {
        SetNodeText(nodeName, Value);
        return WriteOutcome::Done;
    }
    pugi::xml_node n = FindElement(nodeName);
    const QByteArray attr = AttributeName.toUtf8();
    if (n) {
        if (pugi::xml_attribute a = n.attribute(attr.constData())) {
            a.set_value(platform::XmlStorableUtf8(Value).constData());
            return WriteOutcome::Done;
        }
    }
    if (!CreateNew || !m_doc.document_element()) return WriteOutcome::Done;
    if (!n) {
        ShowProblem(QStringLiteral("%1 has no element \"%2\"; the value of \"%3\" was not stored.")
                        .arg(QDir::toNativeSeparators(m_path), nodeName, AttributeName));
        return WriteOutcome::Done;
    }
    if (!CheckName(AttributeName)) return WriteOutcome::Refused;
    n.append_attribute(attr.constData()).set_value(platform::XmlStorableUtf8(Value).constData());
    return WriteOutcome::Done;
}

void clsDiravoXML::SetNodeValue(const QString& nodeName, const QString& AttributeName, const QString& Value,
                                bool CreateNew) {
    if (!AcceptNodeValue(nodeName, AttributeName, Value)) return;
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
    if (WriteValue(nodeName, AttributeName, Value, CreateNew) == WriteOutcome::Refused) return;
    emit NodeValueChanged(nodeName, AttributeName, Value);
}

void clsDiravoXML::SetNodeText(const QString& nodeName, const QString& text) {
    QString stored = text;
    const QString upper = nodeName.toUpper();
    if (upper.endsWith(u"DATE")) {
        QString value = text;
        stored = FormatByFieldName(value, QStringLiteral("date"), QString());
        if (pugi::xml_node c = FindElement(nodeName + QStringLiteral("Long")))
            SetElementText(c, LongDateText(text));
        if (pugi::xml_node c = FindElement(nodeName + QStringLiteral("Notary")))
            SetElementText(c, OrdinalDateText(text));
    } else if (upper.endsWith(u"DATELONG")) {
        stored = LongDateText(text);
    } else if (upper.endsWith(u"DATENOTARY")) {
        stored = OrdinalDateText(text);
    }
    if (pugi::xml_node n = FindElement(nodeName)) SetElementText(n, stored);
}

// --- structure ------------------------------------------------------------------------------

bool clsDiravoXML::SetNodeParent(const QString& ParentNodeName, const QString& nodeName) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent || !CheckName(nodeName)) return false;
    AppendFormatted(parent, nullptr, nodeName.toUtf8().constData());
    return true;
}

void clsDiravoXML::MoveNode(const QString& ParentNode, const QString& nodeName, const QString& NewParentNode,
                            const QString&) {
    const QByteArray name = nodeName.toUtf8();
    if (pugi::xml_node from = FindElement(ParentNode)) {
        pugi::xml_node source = from.find_child([&name](const pugi::xml_node& c) {
            return !IsLayoutText(c) && std::strcmp(c.name(), name.constData()) == 0;
        });
        if (source && nodeName != u"dummy") {
            if (pugi::xml_node to = FindElementBelowRoot(NewParentNode))
                AppendFormatted(to, &source, nullptr);
        }
    }
    RemoveExtraChildNodes(ParentNode, nodeName);
    Save();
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
    if (ChildNodeIndex < children.size()) RemoveFormatted(parent, children.at(ChildNodeIndex));
}

void clsDiravoXML::RemoveExtraChildNodes(const QString& ParentNodeName, const QString& attrName) {
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!parent) return;
    const QByteArray name = attrName.toUtf8();
    for (const pugi::xml_node& c : LogicalChildren(parent)) {
        if (c.type() == pugi::node_element && std::strcmp(LocalName(c), name.constData()) == 0) {
            RemoveFormatted(parent, c);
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
            a.set_value("");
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
        const bool byNumber = name.size() > 7 && ToNumber(name.right(4)) == HUDLine;
        if (byNumber || (name == u"line11" && HUDLine == 11)) {
            RemoveFormatted(parent, c);
            return;
        }
    }
}

bool clsDiravoXML::RemoveFieldsChildNode(const QString& nodeName) {
    pugi::xml_node fields = FindElement(QStringLiteral("fields"));
    if (!fields) return false;
    pugi::xml_node child = FindIn(fields, nodeName.toUtf8());
    if (!child || child.parent() != fields) return false;
    RemoveFormatted(fields, child);
    return true;
}

bool clsDiravoXML::SetNodeXML(const QString& ParentNodeName, const QString& nodeName, const QString& NodeXML,
                              const NodeDictionary& dic) {
    QString text = NodeXML;
    text.replace(QStringLiteral(" & "), QStringLiteral(" &amp; "));
    pugi::xml_document part;
    if (!platform::LoadXmlText(part, text, pugi::parse_default)) return false;
    const pugi::xml_node source = FindIn(part, nodeName.toUtf8());
    pugi::xml_node parent = FindElement(ParentNodeName);
    if (!source || !parent) return false;
    AppendFormatted(parent, &source, nullptr);
    for (const auto& [key, item] : dic)
        AddChildElement(QStringLiteral("fields"), key, item);
    return true;
}

void clsDiravoXML::SetNodeXML2(const NodeDictionary& dic) {
    AddChildElement(QStringLiteral("documents"), QStringLiteral("fields"), QString());
    for (const auto& [key, item] : dic)
        AddChildElement(QStringLiteral("fields"), key, item);
}
