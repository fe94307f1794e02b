/*
 * Builds a modal editor for one template file: a word-editor widget under a menu bar that
 * EditorMenus fills. Each plain menu item goes by name to itemChosen, which handles Send and Exit
 * itself and hands every other item's command id to the current engine. Each top menu asks
 * EditorMenus to refresh its items, with the tag and engine, just before it opens.
 * OpenDocumentEditor makes the file if it is missing, sets up the dialog, loads the file and runs
 * the dialog. Closing is allowed only when the word editor agrees.
 */
#include "frmEditDocument.h"

#include "platform/MailLauncher.h"
#include "platform/Prompts.h"
#include "platform/widgets/WordEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/AtomicFile.h"

namespace documents {

frmEditDocument::frmEditDocument(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditDocument"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QMenuBar(this);
    layout->setMenuBar(m_bar);
    Toc1 = new platform::WordEditor(this);
    layout->addWidget(Toc1);
    // The menus start out talking to the editor widget itself, so they work before any setEngine
    // call.
    m_engine = Toc1;
    m_menus = std::make_unique<EditorMenus>(m_bar, WindowKind::Template, this);
    // A name that has a menu gets no triggered hook; only a menu that is its own top menu
    // refreshes, and it does so each time it is about to open.
    for (const QString& name : m_menus->names()) {
        QAction* a = m_menus->action(name);
        if (QMenu* m = m_menus->menu(name)) {
            if (m_menus->topMenuOf(name) == name) {
                connect(m, &QMenu::aboutToShow, this,
                        [this, name] { m_menus->refresh(name, m_tag, *m_engine); });
            }
            continue;
        }
        // The lambda captures the name by value, so each connection keeps its own item name.
        connect(a, &QAction::triggered, this, [this, name] { itemChosen(name); });
    }
    resize(900, 700);
}

frmEditDocument::~frmEditDocument() = default;

void frmEditDocument::setEngine(platform::WordEngine* engine) {
    // Passing null puts the editor widget back as the engine.
    m_engine = engine ? engine : Toc1;
}

void frmEditDocument::itemChosen(const QString& name) {
    if (name == QLatin1String("mnuFileSend")) {
        mnuFileSend_Click();
        return;
    }
    if (name == QLatin1String("mnuExit")) {
        close();
        return;
    }
    // An id of 0 means the item has no engine command, so choosing it does nothing here.
    const int id = m_menus->idOf(name);
    if (id) m_engine->command(id);
}

void frmEditDocument::Form_Activate() {
    m_engine->command(680);
    m_engine->command(744);
}

bool frmEditDocument::event(QEvent* e) {
    // Handled before the base class sees the event, so it runs on every activation, the first
    // showing included.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmEditDocument::mnuFileSend_Click() {
    m_engine->command(640);
    // What is mailed is the template on disk: when the save failed (already shown), nothing goes.
    if (m_engine == Toc1 && Toc1->isModified()) return;
    platform::SendMapiMail(windowTitle(), windowTitle(), FilePath, QString());
}

void frmEditDocument::closeEvent(QCloseEvent* e) {
    // A modified template is saved, dropped or kept open as the user says.
    if (Toc1->queryClose()) {
        e->accept();
    } else {
        e->ignore();
    }
}

// A missing file is made holding only the description and CRLF; if that write fails, the message
// is shown and no window opens.
void OpenDocumentEditor(const QString& filePath, const QString& description, QWidget* parent) {
    if (!QFileInfo::exists(filePath)) {
        const platform::WriteResult made = platform::WriteFileAtomic(filePath, description.toUtf8() + "\r\n");
        if (!made) {
            platform::MsgBox(made.message, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                             platform::AppTitle());
            return;
        }
    }
    // Lives on the stack: exec blocks until the window closes, and the dialog is destroyed when
    // the function returns.
    frmEditDocument w(parent);
    w.setWindowTitle(platform::AppTitle() + QStringLiteral(" - ") + description);
    w.FilePath = filePath;
    w.menus().setEnabled(QStringLiteral("mnuNew"), false);
    w.menus().setEnabled(QStringLiteral("mnuOpen"), false);
    w.menus().setEnabled(QStringLiteral("mnuSaveAs"), false);
    w.menus().setEnabled(QStringLiteral("mnuSpell"), true);
    w.setTag(QStringLiteral("XX"));
    const platform::WordLoadResult loaded = w.Toc1->load(filePath);
    // A template that fails to load shows the error and returns without showing the window.
    if (!loaded) {
        platform::MsgBox(loaded.message, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         platform::AppTitle());
        return;
    }
    w.exec();
}

} // namespace documents
