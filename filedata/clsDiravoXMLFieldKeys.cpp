// Field keys ("B_loan-number"), merge expressions and the document-only merge fields.
#include "filedata/clsDiravoXML.h"

#include <cstring>

namespace {

struct FieldKey {
    QString element;
    QString attribute;
};

// Element before the first "_", attribute up to the second; both trimmed.
FieldKey SplitKey(const QString& key) {
    const qsizetype first = key.indexOf(u'_');
    if (first < 0) return {key.trimmed(), QString()};
    const QString rest = key.mid(first + 1);
    const qsizetype second = rest.indexOf(u'_');
    return {key.left(first).trimmed(), (second < 0 ? rest : rest.left(second)).trimmed()};
}

QString TrimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == u' ')
        ++b;
    while (e > b && s.at(e - 1) == u' ')
        --e;
    return s.mid(b, e - b);
}

} // namespace

QString clsDiravoXML::GetValue(const QString& strKey) {
    const FieldKey k = SplitKey(strKey);
    if (k.element.isEmpty()) return QString();
    return GetNodeValue(k.element, k.attribute, true, QString());
}

void clsDiravoXML::SetValue(const QString& strKey, const QString& strValue, bool CreateNew) {
    const FieldKey k = SplitKey(strKey);
    if (k.element.isEmpty()) return;
    // An older file may lack the element as well; the typed value still has to land somewhere.
    if (CreateNew && !FindElement(k.element) && !EnsureNode(k.element, k.attribute, QString())) return;
    SetNodeValue(k.element, k.attribute, strValue, CreateNew);
}

QString clsDiravoXML::GetValueOfElement(const QString& strKey) {
    QString result;
    for (const QString& raw : strKey.split(u'+')) {
        const QString part = raw.trimmed();
        QString piece;
        if (part.size() == 1) {
            piece = part;
        } else if (part == u"\\n") {
            piece = QStringLiteral("\r\n");
        } else {
            const FieldKey k = SplitKey(part);
            if (k.element.isEmpty()) return QString();
            // A name from the merge list that XML cannot hold would make the file unreadable.
            if (!CheckName(k.element) || (!k.attribute.isEmpty() && !CheckName(k.attribute)))
                return QString();
            piece = GetValue(part);
        }
        result += piece + u' ';
    }
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    result.replace(QStringLiteral(" ,"), QStringLiteral(","));
    result = TrimBlanks(result);
    for (int i = 0; i < 2 && result.startsWith(u','); ++i)
        result.remove(0, 1);
    if (result.endsWith(u'.')) result.chop(1);
    result = TrimBlanks(result);
    if (result == u"." || result == u",") return QString();
    return result;
}

bool clsDiravoXML::AddDocFields(const QString& TagName, const QString& strText) {
    if (!m_doc.document_element() || !CheckName(TagName)) return false;
    pugi::xml_node fields = FindElement(QStringLiteral("fields"));
    if (!fields) {
        pugi::xml_node documents = FindElement(QStringLiteral("documents"));
        if (!documents) return false;
        fields = AppendElement(documents, nullptr, "fields", false);
    }
    // Only stored merge fields are replaced: a field that happens to share its name with a part
    // of the file ("requirements", "exceptions") must not take that part with it.
    QList<pugi::xml_node> stale;
    for (const pugi::xml_node& n : ElementsNamed(TagName))
        if (std::strcmp(n.parent().name(), "fields") == 0) stale.append(n);
    for (const pugi::xml_node& n : stale)
        RemoveNode(n.parent(), n);
    if (!strText.isEmpty())
        ReplaceText(AppendElement(fields, nullptr, TagName.toUtf8().constData(), false), strText);
    return true;
}

pugi::xml_node clsDiravoXML::GetDocFieldsNode() const {
    return FindElementBelowRoot(QStringLiteral("fields"));
}
