#pragma once
// The menu bar of the two word-processor windows: every item with its caption, place, shortcut
// and editor command number, and the rule that enables the command items each time their menu
// opens. One table for both windows; the differences are marked per item.
#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {
class WordEngine;
}

namespace documents {

enum class WindowKind { Both, Template, Merged };
enum class ItemKind { Command, Submenu, Close, EmailRtf, EmailPdf, WindowList };

enum ItemFlag {
    kHidden = 1,
    kDisabled = 2,
    kMergedDisabled = 4,
    kTemplateDisabled = 8,
    kMergedHidden = 16,
    kShortcutMergedOnly = 32,
    kSeparatorBefore = 64,
};

struct MenuItem {
    const char* name;
    const char* caption;
    const char* parent; // "" for the menu bar
    const char* shortcut;
    int id; // editor command number; 0 when the item has another action
    ItemKind kind;
    WindowKind window;
    int flags;
};

// The whole menu, in order.
const QList<MenuItem>& EditorMenuItems();

// A built menu bar: actions and menus by item name, in one window's form.
class EditorMenus {
public:
    EditorMenus(QMenuBar* bar, WindowKind window, QWidget* owner);

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    // The command number an item sends (0: none).
    int idOf(const QString& name) const { return m_ids.value(name); }
    QStringList names() const { return m_order; }
    WindowKind window() const { return m_window; }

    // Enables the command items of one top-level menu (and its submenus) from the engine's
    // answers. With the window tag "XX" the items the opener fixed are skipped. The count of
    // items refreshed.
    int refresh(const QString& topMenu, const QString& tag, platform::WordEngine& engine);

    // An item's enabled state as the refresh left it. A hidden QAction always reads disabled,
    // so the state is kept here too.
    bool enabled(const QString& name) const { return m_enabled.value(name); }
    void setEnabled(const QString& name, bool on);

    // The top-level menu of an item.
    QString topMenuOf(const QString& name) const;

private:
    bool tagRule(const QString& name) const;
    WindowKind m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, int> m_ids;
    QHash<QString, bool> m_enabled;
    QHash<QString, QString> m_parents;
    QStringList m_order;
};

} // namespace documents
