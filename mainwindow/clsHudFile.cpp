/*
 * Reads one closing file's XML and pulls out the few values the files index shows. SummaryOf walks
 * once under the root element and keeps the first element of each of six one-letter section names.
 * It then reads attributes off those elements, and an element that was not found reads as empty
 * text. LoadHudFile clears the object's values, parses the file into m_doc and copies the UTF-8
 * summary into QStrings. When no status was found it falls back to "Open".
 */
#include "clsHudFile.h"

#include <QFile>

#include <cstring>

namespace {

QByteArray Attr(const pugi::xml_node& n, const char* name) {
    return QByteArray(n.attribute(name).value());
}

// Nothing but white space (ASCII quickly, anything else as Unicode judges it).
bool IsBlank(const char* s) {
    // The scan stops at the terminating zero, so an empty string counts as blank.
    for (const char* p = s; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // A byte of 0x80 or above starts a multi-byte UTF-8 sequence. The whole string is then
        // judged by QString::trimmed, which knows Unicode spaces.
        if (c >= 0x80) return QString::fromUtf8(s).trimmed().isEmpty();
        // Space and the control bytes from tab through carriage return are blank. Any other ASCII
        // byte ends the check.
        if (c != ' ' && (c < '\t' || c > '\r')) return false;
    }
    return true;
}

// "fname1 lname1", then ", fname2 lname2" when a second last name is given.
QByteArray PartyNames(const pugi::xml_node& n) {
    // A missing section gives empty text rather than a lone space.
    if (!n) return QByteArray();
    QByteArray names = Attr(n, "fname1") + ' ' + Attr(n, "lname1");
    // The second party is added only when lname2 holds more than white space. With fname1 "Ann"
    // and lname1 "Lee", an lname2 of "  " gives "Ann Lee". With fname2 "Bo" and lname2 "Roe" it
    // gives "Ann Lee, Bo Roe".
    if (!IsBlank(n.attribute("lname2").value())) names += ", " + Attr(n, "fname2") + ' ' + Attr(n, "lname2");
    return names;
}

// The first element of each summary section, found in one walk.
struct SectionFinder : pugi::xml_tree_walker {
    pugi::xml_node B, D, E, G, Z, I;
    int found = 0;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() != pugi::node_element) return true;
        const char* name = node.name();
        // Only names of exactly one character pass: the first byte is not zero and the second is.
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
        // A later element with the same name leaves the first in place and is not counted again.
        if (!*slot) {
            *slot = node;
            ++found;
        }
        // Returning false stops the traversal once all six slots are filled, so the rest of a
        // large document is not walked.
        return found < 6;
    }
};

} // namespace

clsHudFile::Summary clsHudFile::SummaryOf(const pugi::xml_node& root) {
    Summary v;
    SectionFinder s;
    pugi::xml_node start = root;
    start.traverse(s);
    v.fileNumber = Attr(s.B, "file-number");
    v.orderStatus = Attr(s.B, "order-status");
    v.buyers = PartyNames(s.D);
    v.sellers = PartyNames(s.E);
    // Without this check, a missing section would still produce the separators ", , . ".
    if (s.G)
        v.propertySummary = Attr(s.G, "address") + ", " + Attr(s.G, "city") + ", " + Attr(s.G, "state") +
                            ". " + Attr(s.G, "zip");
    v.loanPolNum = Attr(s.Z, "loan-policy-number");
    v.ownerPolNum = Attr(s.Z, "sales-policy-number");
    v.closingDate = Attr(s.I, "settlement-date");
    return v;
}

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
        // Parses from the bytes read. A file that cannot be opened leaves loaded false.
        loaded = bool(m_doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default));
        // A parse that succeeds but yields no root element counts as a failure.
        if (loaded && !m_doc.document_element()) loaded = false;
    }
    // Drops any partial tree, so m_doc never keeps a failed document.
    if (!loaded) m_doc.reset();

    if (loaded) {
        const Summary v = SummaryOf(m_doc.document_element());
        m_fileNumber = QString::fromUtf8(v.fileNumber);
        m_orderStatus = QString::fromUtf8(v.orderStatus);
        m_buyers = QString::fromUtf8(v.buyers);
        m_sellers = QString::fromUtf8(v.sellers);
        m_propertySummary = QString::fromUtf8(v.propertySummary);
        m_loanPolNum = QString::fromUtf8(v.loanPolNum);
        m_ownerPolNum = QString::fromUtf8(v.ownerPolNum);
        m_closingDate = QString::fromUtf8(v.closingDate);
    }
    // Applies whether or not the file loaded, so the status is never empty after a load.
    if (m_orderStatus.isEmpty()) m_orderStatus = QStringLiteral("Open");
    return loaded;
}
