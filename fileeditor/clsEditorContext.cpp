/*
 * Keeps the program-wide table of page factories, and for each editor window builds every
 * requested page once and owns it. Page looks a name up first among the pages this context has
 * built, then in the factory table, and caches what the factory returns. Pages lists the built
 * pages in the order they were built. LoadAutotext fills a combo box from one autotext file of the
 * resources folder. It reports a missing file only the first time per context, and a load failure
 * every time.
 */
#include "clsEditorContext.h"

#include "app/modGlobals.h"
#include "filedata/clsDiravoXML.h"
#include "modStateData.h"
#include "platform/Prompts.h"
#include "platform/Xml.h"

#include <QComboBox>
#include <QFileInfo>

namespace {
QHash<QString, EditorPageFactory>& Factories() {
    // A function-local static is built on first use, so registrations made during other files'
    // start-up find the table ready whatever the order of initialization.
    static QHash<QString, EditorPageFactory> factories;
    return factories;
}
} // namespace

void clsEditorContext::RegisterPage(const QString& name, EditorPageFactory factory) {
    if (factory)
        Factories().insert(name, std::move(factory));
    else
        Factories().remove(name);
}

bool clsEditorContext::IsPageRegistered(const QString& name) {
    return Factories().contains(name);
}

void clsEditorContext::ClearPages() {
    Factories().clear();
}

clsEditorContext::clsEditorContext(QWidget* window) : m_window(window) {}

clsEditorContext::~clsEditorContext() = default;

clsEditorPage* clsEditorContext::Page(const QString& name) {
    if (clsEditorPage* p = m_pages.value(name)) return p;
    const auto it = Factories().constFind(name);
    if (it == Factories().constEnd()) return nullptr;
    std::unique_ptr<clsEditorPage> page = it.value()(*this);
    // A factory that returns no page leaves nothing cached, so the next call for that name asks
    // the factory again.
    if (!page) return nullptr;
    clsEditorPage* raw = page.get();
    m_owned.push_back(std::move(page));
    m_pages.insert(name, raw);
    return raw;
}

QList<clsEditorPage*> clsEditorContext::Pages() const {
    QList<clsEditorPage*> out;
    for (const auto& p : m_owned)
        out << p.get();
    return out;
}

void clsEditorContext::LoadAutotext(QComboBox* cbo, const QString& strFileName) {
    const QString path = gstrResourcesPath + strFileName + QStringLiteral(".xml");
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden()) {
        if (!m_reportedMissing.contains(strFileName)) {
            m_reportedMissing.insert(strFileName);
            platform::MsgBox(path + QStringLiteral(" file not found"), platform::MsgButtons::OK,
                             platform::MsgIcon::Critical,
                             platform::AppTitle() + QStringLiteral(" - ") + strFileName);
        }
        return;
    }
    pugi::xml_document doc;
    const platform::XmlLoadResult r = platform::LoadXmlFile(doc, path, kReferenceXml);
    if (!r) {
        platform::MsgBox(r.message(), platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         platform::AppTitle() + QStringLiteral(" - Load Autotext"));
        return;
    }
    // Each child element of the root becomes one entry of its name and text: an element a with
    // text Sale gives "a - Sale".
    for (pugi::xml_node n = doc.document_element().first_child(); n; n = n.next_sibling())
        cbo->addItem(QString::fromUtf8(n.name()) + QStringLiteral(" - ") +
                     QString::fromUtf8(n.child_value()));
}
