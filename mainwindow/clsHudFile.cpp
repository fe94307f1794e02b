#include "clsHudFile.h"

#include <QFile>

#include <cstring>

namespace {

QString Attr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

// "fname1 lname1", then ", fname2 lname2" when a second last name is given.
QString PartyNames(const pugi::xml_node& n) {
    if (!n) return QString();
    QString names = Attr(n, "fname1") + QLatin1Char(' ') + Attr(n, "lname1");
    if (!Attr(n, "lname2").trimmed().isEmpty())
        names += QStringLiteral(", ") + Attr(n, "fname2") + QLatin1Char(' ') + Attr(n, "lname2");
    return names;
}

// The first element of each summary section, found in one walk.
struct SectionFinder : pugi::xml_tree_walker {
    pugi::xml_node B, D, E, G, Z, I;
    int found = 0;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() != pugi::node_element) return true;
        const char* name = node.name();
        if (name[0] == 0 || name[1] != 0) return true;
        pugi::xml_node* slot = nullptr;
        switch (name[0]) {
        case 'B':
            slot = &B;
            break;
        case 'D':
            slot = &D;
            break;
        case 'E':
            slot = &E;
            break;
        case 'G':
            slot = &G;
            break;
        case 'Z':
            slot = &Z;
            break;
        case 'I':
            slot = &I;
            break;
        default:
            return true;
        }
        if (!*slot) {
            *slot = node;
            ++found;
        }
        return found < 6;
    }
};

} // namespace

bool clsHudFile::LoadHudFile(const QString& xmlfile) {
    m_path = xmlfile;
    m_fileNumber.clear();
    m_buyers.clear();
    m_sellers.clear();
    m_propertySummary.clear();
    m_loanPolNum.clear();
    m_ownerPolNum.clear();
    m_closingDate.clear();
    m_orderStatus.clear();

    bool loaded = false;
    QFile f(xmlfile);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        loaded = bool(m_doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default));
        if (loaded && !m_doc.document_element()) loaded = false;
    }
    if (!loaded) m_doc.reset();

    if (loaded) {
        SectionFinder s;
        m_doc.document_element().traverse(s);
        m_fileNumber = Attr(s.B, "file-number");
        m_orderStatus = Attr(s.B, "order-status");
        m_buyers = PartyNames(s.D);
        m_sellers = PartyNames(s.E);
        if (s.G)
            m_propertySummary = Attr(s.G, "address") + QStringLiteral(", ") + Attr(s.G, "city") +
                                QStringLiteral(", ") + Attr(s.G, "state") + QStringLiteral(". ") +
                                Attr(s.G, "zip");
        m_loanPolNum = Attr(s.Z, "loan-policy-number");
        m_ownerPolNum = Attr(s.Z, "sales-policy-number");
        m_closingDate = Attr(s.I, "settlement-date");
    }
    if (m_orderStatus.isEmpty()) m_orderStatus = QStringLiteral("Open");
    return loaded;
}
