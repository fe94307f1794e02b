#pragma once
// The command items and bars of the main window: one item per command key, shared by the menu
// bar, the toolbar, the side menu and every drop-down menu, so one action serves them all. The
// window builds its actions and menus from this table and mirrors every change it reports.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum class ItemStyle { Normal = 0, Separator = 1, Check = 4, Option = 5 };

struct CommandItem {
    QString key;
    int image = -1; // index into the command icon list; -1 none
    QString caption;
    ItemStyle style = ItemStyle::Normal;
    QString tooltip;
    int shortcutKey = 0;      // virtual key code; 0 none
    int shortcutModifier = 2; // 2 = Ctrl
    bool checked = false;
    bool enabled = true;
    bool captionOnBar = false;
    bool dropDownArrow = false;
    QString subBar; // key of the bar that drops down from the item
};

struct CommandBar {
    QString key;
    QString title;
    QStringList items;
};

class clsCommandTable : public QObject {
    Q_OBJECT
public:
    // nullptr when the key exists already: keys are unique and the first entry stays.
    CommandItem* AddItem(const QString& key, int image, const QString& caption, ItemStyle style,
                         const QString& tooltip = QString(), int shortcutKey = 0, int shortcutModifier = 2);
    CommandItem* Item(const QString& key);
    const CommandItem* Item(const QString& key) const;
    CommandBar* AddBar(const QString& key, const QString& title);
    CommandBar* Bar(const QString& key);
    const CommandBar* Bar(const QString& key) const;
    void AppendToBar(const QString& barKey, const QString& itemKey);
    void SetSubBar(const QString& itemKey, const QString& barKey);

    bool Checked(const QString& key) const;
    bool Enabled(const QString& key) const;
    // Checking an option item clears the other option items of every bar it stands on.
    void SetChecked(const QString& key, bool checked);
    void SetEnabled(const QString& key, bool enabled);

    QStringList ItemKeys() const; // in creation order
    QStringList BarKeys() const;
    // Bars that list the item.
    QStringList BarsOf(const QString& itemKey) const;

signals:
    void ItemChanged(const QString& key);

private:
    std::vector<std::unique_ptr<CommandItem>> m_items;
    std::vector<std::unique_ptr<CommandBar>> m_bars;
};

// What the generated items are made of (the program-wide lists, and whether the rate
// calculator is installed).
struct CommandInputs {
    QString fileStatusList;
    QString fileFolders;
    QString resourceList;
    QString stateDocFolders;
    QString plugin1;
    bool rateCalculator = false;
};
CommandInputs CurrentCommandInputs();

// All fixed items, the generated sub-items and the bars, in the order the main window needs.
void BuildCommandBar(clsCommandTable& table, const CommandInputs& in);
// Sub-items of parentKey from a comma list with markers ("+" checked, "-" separator after,
// ";n" image n, "level|caption"), and the drop-down bar parentKey + "_TMP".
void AddSubCommands(clsCommandTable& table, const QString& parentKey, const QString& list, ItemStyle style);
// The key level a list entry gives: the part before "|", else the entry (markers removed) in
// upper case with blanks as "_".
QString KeyLevelOfEntry(const QString& entry);
// The real folder of a key level (from an item key or a tree node key), or empty text.
QString FolderFromKeyLevel(const QString& level, const QString& folderList);
