/*
 * Builds the main list's rows for the resource files, for one state's documents and for the HUD
 * template folder, then shows them in the main window. Each *Rows builder first sets captions and
 * twip widths with Columns, loads its XML through LoadSource, and turns each element child into a
 * ListRow with EachChild and Row. A source that fails to load leaves ok false, a message and no
 * rows. The Load* functions pass a global path to a builder and hand the result to Show, which
 * clears the selection, sets the view, converts widths to pixels and fills lvMain, and only then
 * reports a failed load.
 */
#include "modResourceLists.h"

#include "app/modGlobals.h"
#include "clsMainList.h"
#include "frmMain.h"
#include "modPlaces.h"
#include "platform/Prompts.h"
#include "platform/Xml.h"

#include <QDir>

#include <cstring>

namespace {

// Widths are kept in twips and divided by this to give pixels, so 3000 twips become 200 pixels.
constexpr int kTwipsPerPixel = 15;
// Used for any width of 0 or less, so such a column shows as 1500 / 15 = 100 pixels.
constexpr int kDefaultWidthTwips = 1500;

// An attribute the node lacks gives pugixml's empty value, so its cell is simply empty.
QString Attr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

// Each caption gets one column, with empty second and third fields and 1 as its last field, and
// one width. This keeps columns and widths the same length and in the same order.
void Columns(ResourceRows& r, std::initializer_list<std::pair<const char*, int>> cols) {
    for (const auto& [caption, width] : cols) {
        r.columns << ListColumn{QLatin1String(caption), QString(), QString(), 1};
        r.widths << width;
    }
}

// The first cell is text, followed by the sub cells in order, so the cells line up with the
// columns that Columns set.
ListRow Row(const QString& key, const QString& text, const QStringList& sub, const char* large, int small) {
    ListRow row;
    row.key = key;
    row.cells << text << sub;
    row.largeIcon = QLatin1String(large);
    row.smallIcon = small;
    return row;
}

// Loads an XML source; a missing or broken one gives no rows and says why.
bool LoadSource(ResourceRows& r, pugi::xml_document& doc, const QString& path) {
    const platform::XmlLoadResult l = platform::LoadXmlFile(doc, path, pugi::parse_default);
    if (!l) {
        r.ok = false;
        r.message = l.message();
    }
    // Callers return at once on false, so a failed source yields the columns with no rows.
    return l.ok;
}

// Only element children are visited, in document order; text, comments and processing instructions
// between them are skipped.
template <typename F> void EachChild(const pugi::xml_node& parent, F f) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) f(c);
}

// Exactly one slash joins the two parts: "res" and "res/" with "elements.xml" both give
// "res/elements.xml".
QString ResourceFile(const QString& resourcesPath, const QString& name) {
    QString base = resourcesPath;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + name;
}

// r is taken by value so that its rows can be moved into the list instead of copied.
void Show(frmMain& frm, int view, ResourceRows r) {
    frm.ItemSelected = false;
    frm.CurrentView = view;
    QList<int> px;
    for (int w : r.widths)
        px << (w > 0 ? w : kDefaultWidthTwips) / kTwipsPerPixel;
    frm.lvMain->SetContent(r.columns, px, std::move(r.rows));
    // The list is filled first and the failure is reported afterwards.
    if (!r.ok)
        platform::MsgBox(r.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         platform::AppTitle());
}

} // namespace

// Each child element's name is the key column and its text is the value. The prefix "tx" picks
// "tx-autotext.xml", and <Greeting>Hello</Greeting> gives the key K_Greeting with the cells
// Greeting and Hello.
ResourceRows AutotextRows(const QString& resourcesPath, const QString& prefix) {
    ResourceRows r;
    Columns(r, {{"Key", 0}, {"Value", 5000}});
    pugi::xml_document doc;
    const QString name =
        (prefix.isEmpty() ? QString() : prefix + QLatin1Char('-')) + QStringLiteral("autotext.xml");
    if (!LoadSource(r, doc, ResourceFile(resourcesPath, name))) return r;
    EachChild(doc.document_element(), [&](const pugi::xml_node& c) {
        const QString n = QString::fromUtf8(c.name());
        r.rows.push_back(
            Row(QStringLiteral("K_") + n, n, {QString::fromUtf8(c.text().get())}, "autotext2", 6));
    });
    return r;
}

ResourceRows DocumentsRows(const QString& documentsIndexPath, const QString& state) {
    ResourceRows r;
    Columns(r, {{"Description", 3000}, {"File Name", 2200}});
    pugi::xml_document doc;
    const platform::XmlLoadResult l = platform::LoadXmlFile(doc, documentsIndexPath, pugi::parse_default);
    if (!l) {
        r.ok = false;
        // Unlike LoadSource, this message adds a hint to reinstall after the load reason.
        r.message = l.reason + QStringLiteral("\nReinstall documents");
        return r;
    }
    // The state is matched as a name, never read as an expression.
    const QByteArray wanted = state.toUtf8();
    // find_node walks the whole tree and returns the first match, so the state element may sit
    // under any "documents" element at any depth.
    const pugi::xml_node entry = doc.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && wanted == n.name() &&
               std::strcmp(n.parent().name(), "documents") == 0;
    });
    // A state with no entry is not an error: ok stays true and the list is empty.
    if (!entry) return r;
    // Keys come from each child's position (K_D0, K_D1, ...), not from the element's name.
    int i = 0;
    EachChild(entry, [&](const pugi::xml_node& c) {
        r.rows.push_back(Row(QStringLiteral("K_D") + QString::number(i++), Attr(c, "description"),
                             {Attr(c, "name")}, "document", 14));
    });
    return r;
}

ResourceRows ElementsRows(const QString& resourcesPath) {
    ResourceRows r;
    Columns(r, {{"Name", 1500}, {"Caption", 2200}, {"HUD Location", 5000}, {"Format", 1000}});
    pugi::xml_document doc;
    if (!LoadSource(r, doc, ResourceFile(resourcesPath, QStringLiteral("elements.xml")))) return r;
    EachChild(doc.document_element(), [&](const pugi::xml_node& c) {
        const QString n = QString::fromUtf8(c.name());
        r.rows.push_back(Row(QStringLiteral("K_") + n, n, {Attr(c, "caption"), Attr(c, "src"), Attr(c, "fm")},
                             "element", 15));
    });
    return r;
}

ResourceRows LendersRows(const QString& resourcesPath, bool payoff) {
    ResourceRows r;
    Columns(r, {{"Name", 3000}, {"Address", 3000}, {"City", 1000}, {"State", 800}, {"Zip", 800}});
    pugi::xml_document doc;
    const QString name = QLatin1String(payoff ? "payoff-lenders.xml" : "lenders.xml");
    if (!LoadSource(r, doc, ResourceFile(resourcesPath, name))) return r;
    EachChild(doc.document_element(), [&](const pugi::xml_node& c) {
        // The key comes from the element name, but the shown name comes from the "name" attribute.
        r.rows.push_back(Row(QStringLiteral("K_") + QString::fromUtf8(c.name()), Attr(c, "name"),
                             {Attr(c, "address"), Attr(c, "city"), Attr(c, "state"), Attr(c, "zip")}, "home",
                             13));
    });
    return r;
}

ResourceRows StatesRows(const QString& resourcesPath, bool rates) {
    ResourceRows r;
    Columns(r, {{"State Code", 800}, {"State Name", 3000}});
    pugi::xml_document doc;
    if (!LoadSource(r, doc, ResourceFile(resourcesPath, QLatin1String(rates ? "rates.xml" : "conv_tax.xml"))))
        return r;
    EachChild(doc.document_element(), [&](const pugi::xml_node& c) {
        const QString n = QString::fromUtf8(c.name());
        // The icon number tells the two sources apart: 17 for rates, 16 otherwise.
        r.rows.push_back(Row(QStringLiteral("K_") + n, n, {Attr(c, "name")}, "code", rates ? 17 : 16));
    });
    return r;
}

// The folder listing is read unsorted and no XML is parsed, so ok stays true. Any name containing
// ".xml" in any case counts and is cut at its first occurrence: "Loan_Estimate.XML" gives the key
// K_Loan_Estimate and the cells "loan_estimate" and "Loan Estimate".
ResourceRows TemplatesRows(const QString& hudTemplatesPath) {
    ResourceRows r;
    Columns(r, {{"File Name", 3000}, {"Template", 4000}});
    const QDir dir(hudTemplatesPath);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted)) {
        const qsizetype at = name.indexOf(QLatin1String(".xml"), 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        const QString base = name.left(at);
        r.rows.push_back(Row(QStringLiteral("K_") + base, base.toLower(),
                             {QString(base).replace(QLatin1Char('_'), QLatin1Char(' '))}, "hud", 10));
    }
    return r;
}

void LoadAutotextList(frmMain& frm, const QString& prefix) {
    Show(frm, kViewResource, AutotextRows(gstrResourcesPath, prefix));
}

void LoadDocumentsList(frmMain& frm, const QString& state) {
    ResourceRows r = DocumentsRows(gstrDocumentsIndexPath, state);
    if (!r.ok) {
        const QString message = r.message;
        // ok is set back to true so that Show raises no exclamation box of its own; the critical
        // box below reports the failure instead, over an emptied list.
        r.ok = true;
        r.rows.clear();
        Show(frm, kViewDocuments, std::move(r));
        platform::MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         QStringLiteral("Could not load documents"));
        return;
    }
    Show(frm, kViewDocuments, std::move(r));
}

void LoadElementsList(frmMain& frm) {
    Show(frm, kViewResource, ElementsRows(gstrResourcesPath));
}

void LoadLendersList(frmMain& frm, bool payoff) {
    Show(frm, kViewResource, LendersRows(gstrResourcesPath, payoff));
}

void LoadStatesList(frmMain& frm, bool rates) {
    Show(frm, kViewResource, StatesRows(gstrResourcesPath, rates));
}

void LoadTemplatesList(frmMain& frm) {
    Show(frm, kViewTemplates, TemplatesRows(gstrHudTemplatesPath));
}
