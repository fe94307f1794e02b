/*
 * Builds the word-processor window's menu bar from one static table of items and later updates
 * which of its commands are enabled by asking the editor engine. The constructor walks the table
 * in order and keeps only rows for the requested window kind. For each row it creates a submenu or
 * action under its parent, sets visibility, enablement and shortcut from the flags, and records
 * the action, enabled state, engine command id and parent under the item's object name. refresh
 * uses those records and topMenuOf to find the commands under one top-level menu, with tagRule
 * keeping a few File items out when the tag is "XX". The table must list every menu before its
 * children, since a parent is only found among menus already made.
 */
#include "EditorMenus.h"

#include "platform/widgets/WordEditor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace documents {

// The table lives in a function-local static, built once on the first call and returned by
// reference after that. Each row gives, in order: name, caption, parent name, shortcut text,
// engine command id, kind, window kind and flag bits. An empty parent puts the item straight on
// the menu bar. A row must come after its parent's row, or the constructor drops it. An id of 0
// marks an item that refresh never touches.
const QList<MenuItem>& EditorMenuItems() {
    static const QList<MenuItem> kItems = {
        {"mnuFile", "&File", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuNew", "New", "mnuFile", "", 626, ItemKind::Command, WindowKind::Both, kDisabled},
        {"mnuOpen", "Open...", "mnuFile", "", 627, ItemKind::Command, WindowKind::Both, kDisabled},
        {"mnuFileSend", "&Email...", "mnuFile", "", 0, ItemKind::EmailRtf, WindowKind::Template,
         kSeparatorBefore},
        {"mnuFileEmail", "Email Document...", "mnuFile", "", 0, ItemKind::EmailRtf, WindowKind::Merged,
         kHidden | kSeparatorBefore},
        {"mnuFileEmailAs", "&Email As...", "mnuFile", "", 0, ItemKind::Submenu, WindowKind::Merged, 0},
        {"mnuFileEmailAsRTF", "Rich Text Document", "mnuFileEmailAs", "", 0, ItemKind::EmailRtf,
         WindowKind::Merged, 0},
        {"mnuFileEmailAsPDF", "PDF Document", "mnuFileEmailAs", "", 0, ItemKind::EmailPdf, WindowKind::Merged,
         0},
        {"mnuSave", "&Save", "mnuFile", "F3", 640, ItemKind::Command, WindowKind::Both,
         kMergedDisabled | kSeparatorBefore},
        {"mnuSaveAs", "Save &As...", "mnuFile", "Shift+F3", 641, ItemKind::Command, WindowKind::Both,
         kTemplateDisabled},
        {"mnuPageLayout", "Page &Layout...", "mnuFile", "", 644, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuPrinterSetup", "Printer &Setup...", "mnuFile", "Shift+F4", 645, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuPrint", "&Print...", "mnuFile", "F4", 643, ItemKind::Command, WindowKind::Both, 0},
        {"mnuPrintPrev", "&Print Preview", "mnuFile", "", 717, ItemKind::Command, WindowKind::Both, 0},
        {"mnuExit", "E&xit", "mnuFile", "Ctrl+F3", 0, ItemKind::Close, WindowKind::Both, kSeparatorBefore},
        {"mnuEdit", "&Edit", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuCut", "Cut", "mnuEdit", "Ctrl+X", 628, ItemKind::Command, WindowKind::Both, 0},
        {"mnuCopy", "Copy", "mnuEdit", "Ctrl+C", 629, ItemKind::Command, WindowKind::Both, 0},
        {"mnuPaste", "Paste", "mnuEdit", "Ctrl+V", 630, ItemKind::Command, WindowKind::Both, 0},
        {"mnuPasteSpec", "Paste Special...", "mnuEdit", "", 631, ItemKind::Command, WindowKind::Both, 0},
        {"mnuEditPict", "Edit Picture...", "mnuEdit", "", 685, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuUndo", "&Undo...", "mnuEdit", "Ctrl+Z", 638, ItemKind::Command, WindowKind::Both, 0},
        {"mnuRedo", "&Redo...", "mnuEdit", "Ctrl+Y", 747, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSelectAll", "Select All", "mnuEdit", "Ctrl+A", 625, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuRepaginate", "&Repaginate", "mnuEdit", "", 671, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuEditSect", "&Edit Section...", "mnuEdit", "", 673, ItemKind::Command, WindowKind::Both, 0},
        {"mnuEditStyle", "Edit Style...", "mnuEdit", "", 730, ItemKind::Command, WindowKind::Both, 0},
        {"mnuEditInputField", "Edit Input Field...", "mnuEdit", "", 769, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuEditFrameDrawingObjects", "&Edit Frame/Drawing Objects", "mnuEdit", "", 0, ItemKind::Submenu,
         WindowKind::Both, 0},
        {"mnuEditDOB", "Edit Drawing Object", "mnuEditFrameDrawingObjects", "", 736, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuFrameYBase", "Vertical Base Position", "mnuEditFrameDrawingObjects", "", 735, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuListAndOverrides", "&List and Overrides", "mnuEdit", "", 0, ItemKind::Submenu, WindowKind::Both,
         0},
        {"mnuCreateList", "Create List Item", "mnuListAndOverrides", "", 779, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuEditList", "Edit List Item", "mnuListAndOverrides", "", 780, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuCreateListOr", "Create List Override", "mnuListAndOverrides", "", 781, ItemKind::Command,
         WindowKind::Both, kSeparatorBefore},
        {"mnuEditListOr", "Edit List Override", "mnuListAndOverrides", "", 782, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuEditListLevel", "Edit List Level", "mnuListAndOverrides", "", 783, ItemKind::Command,
         WindowKind::Both, kSeparatorBefore},
        {"mnuEditHdrFtr", "Edit Page Header/Footer", "mnuEdit", "", 677, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuFirstPageHeaderFooter", "First Page Header/Footer", "mnuEdit", "", 0, ItemKind::Submenu,
         WindowKind::Both, 0},
        {"mnuCreateFirstHdr", "Create First Page Header", "mnuFirstPageHeaderFooter", "", 754,
         ItemKind::Command, WindowKind::Both, 0},
        {"mnuCreateFirstFtr", "Create First Page Footer", "mnuFirstPageHeaderFooter", "", 755,
         ItemKind::Command, WindowKind::Both, 0},
        {"mnuDelFirstHdr", "Delete First Page Header", "mnuFirstPageHeaderFooter", "", 756, ItemKind::Command,
         WindowKind::Both, kSeparatorBefore},
        {"mnuDelFirstFtr", "Delete First Page Footer", "mnuFirstPageHeaderFooter", "", 757, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuEditFootnoteEndnote", "Edit Footnote/Endnote", "mnuEdit", "", 0, ItemKind::Submenu,
         WindowKind::Both, kSeparatorBefore},
        {"mnuEditFNote", "Edit Footnote Text", "mnuEditFootnoteEndnote", "", 722, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuEditENote", "Edit Endnote Text", "mnuEditFootnoteEndnote", "", 778, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuEditOle", "Edit Ole Object", "mnuEdit", "", 727, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInlineIme", "Inline Ime", "mnuEdit", "", 761, ItemKind::Command, WindowKind::Both,
         kHidden | kSeparatorBefore},
        {"mnuLineEdit", "&Line Edit...", "mnuEdit", "", 0, ItemKind::Submenu, WindowKind::Both,
         kHidden | kSeparatorBefore},
        {"mnuInsertAft", "Insert Line &After", "mnuLineEdit", "F9", 615, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuInsertBef", "Insert Line &Before", "mnuLineEdit", "Ctrl+F5", 616, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuDelLine", "&Delete Line ", "mnuLineEdit", "Shift+F9", 617, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuBlockCopy", "Copy Line Block", "mnuLineEdit", "", 623, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuBlockMove", "Move Line Block", "mnuLineEdit", "", 624, ItemKind::Command, WindowKind::Both, 0},
        {"mnuJoinLine", "&Join Line", "mnuLineEdit", "", 619, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuSplitLine", "&Split Line", "mnuLineEdit", "", 618, ItemKind::Command, WindowKind::Both, 0},
        {"mnuView", "&View", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuPageMode", "&Page Mode", "mnuView", "", 674, ItemKind::Command, WindowKind::Both, kHidden},
        {"mnuFittedView", "Fitted View", "mnuView", "", 739, ItemKind::Command, WindowKind::Both, kHidden},
        {"mnuRuler", "&Ruler", "mnuView", "", 680, ItemKind::Command, WindowKind::Both, kSeparatorBefore},
        {"mnuToolBar", "&Tool Bar", "mnuView", "", 681, ItemKind::Command, WindowKind::Both, 0},
        {"mnuStatusRibbon", "&Status Bar", "mnuView", "", 682, ItemKind::Command, WindowKind::Both, 0},
        {"mnuViewParaMark", "Paragraph Marker", "mnuView", "", 692, ItemKind::Command, WindowKind::Both, 0},
        {"mnuViewHidden", "&Hidden Text", "mnuView", "", 686, ItemKind::Command, WindowKind::Both,
         kMergedHidden | kSeparatorBefore},
        {"mnuViewFieldNames", "&Field Names", "mnuView", "", 758, ItemKind::Command, WindowKind::Both,
         kMergedHidden},
        {"mnuViewHLinkCursor", "Hyper&link Cursor", "mnuView", "", 710, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuViewHdrFtr", "Page Header/&Footer", "mnuView", "", 676, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuViewPageBorder", "Page Border", "mnuView", "", 744, ItemKind::Command, WindowKind::Both, 0},
        {"mnuZoom", "Zoom...", "mnuView", "", 733, ItemKind::Command, WindowKind::Both, kSeparatorBefore},
        {"mnuInsert", "&Insert", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuInsBreak", "&Insert Break...", "mnuInsert", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuInsPgBreak", "&Page Break", "mnuInsBreak", "", 670, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsSecBreak", "&Section Break", "mnuInsBreak", "", 672, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsColBreak", "&Column Break", "mnuInsBreak", "", 675, ItemKind::Command, WindowKind::Both, 0},
        {"mnuEmbedPict", "Embed Picture", "mnuInsert", "", 632, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuLinkPict", "Link Picture", "mnuInsert", "", 738, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsOle", "Ole Object", "mnuInsert", "", 693, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsFrame", "Frame", "mnuInsert", "", 718, ItemKind::Command, WindowKind::Both, kSeparatorBefore},
        {"mnuInsDrawObject", "Drawing Object...", "mnuInsert", "", 726, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuInsPageNumber", "Page Number", "mnuInsert", "", 719, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuInsPageCount", "Page Count", "mnuInsert", "", 752, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsDateTime", "Date and Time...", "mnuInsert", "", 770, ItemKind::Command, WindowKind::Both, 0},
        {"mnuFootnoteEndnote", "Footnote/Endnote", "mnuInsert", "", 0, ItemKind::Submenu, WindowKind::Both,
         0},
        {"mnuInsFnote", "Footnote...", "mnuFootnoteEndnote", "", 721, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsEnote", "Endnote...", "mnuFootnoteEndnote", "", 777, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsBookmark", "Bookmark...", "mnuInsert", "", 753, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsTOC", "Table of Contents", "mnuInsert", "", 771, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsDataField", "Data Field...", "mnuInsert", "", 766, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuInsInputField", "Text Input Field...", "mnuInsert", "", 767, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuInsCheckbox", "Checkbox Field...", "mnuInsert", "", 768, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsNBSpace", "Non-breaking Space", "mnuInsert", "", 740, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuInsNBDash", "Non-Breaking Dash", "mnuInsert", "", 746, ItemKind::Command, WindowKind::Both, 0},
        {"mnuInsHyph", "Optional Hyphen", "mnuInsert", "", 759, ItemKind::Command, WindowKind::Both, 0},
        {"mnuFont", "Fo&nt", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuFontNormal", "Normal", "mnuFont", "", 647, ItemKind::Command, WindowKind::Both, 0},
        {"mnuBold", "Bold", "mnuFont", "Ctrl+B", 648, ItemKind::Command, WindowKind::Both, kSeparatorBefore},
        {"mnuUline", "Underline", "mnuFont", "Ctrl+U", 649, ItemKind::Command, WindowKind::Both, 0},
        {"mnuDUline", "Double Underline", "mnuFont", "Ctrl+D", 688, ItemKind::Command, WindowKind::Both, 0},
        {"mnuItalic", "Italic", "mnuFont", "Ctrl+I", 650, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSupscr", "Superscript", "mnuFont", "", 652, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSubscr", "Subscript", "mnuFont", "", 653, ItemKind::Command, WindowKind::Both, 0},
        {"mnuStrike", "Strike", "mnuFont", "", 651, ItemKind::Command, WindowKind::Both, 0},
        {"mnuCaps", "All Caps", "mnuFont", "", 774, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSCaps", "Small Caps", "mnuFont", "", 775, ItemKind::Command, WindowKind::Both, 0},
        {"mnuFonts", "Fonts...", "mnuFont", "", 655, ItemKind::Command, WindowKind::Both, kSeparatorBefore},
        {"mnuFontStyle", "Style...", "mnuFont", "", 731, ItemKind::Command, WindowKind::Both, 0},
        {"mnuColor", "Text Color...", "mnuFont", "", 654, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuBkColor", "Background Color", "mnuFont", "", 711, ItemKind::Command, WindowKind::Both, 0},
        {"mnuCharSpace", "Spacing...", "mnuFont", "", 760, ItemKind::Command, WindowKind::Both, 0},
        {"mnuCharHidden", "Hidden", "mnuFont", "Ctrl+H", 687, ItemKind::Command, WindowKind::Both, 0},
        {"mnuBox", "Boxed", "mnuFont", "", 725, ItemKind::Command, WindowKind::Both, 0},
        {"mnuProtect", "Protect", "mnuFont", "", 689, ItemKind::Command, WindowKind::Both, 0},
        {"mnuHLink", "Hyperlink", "mnuFont", "", 742, ItemKind::Command, WindowKind::Both, 0},
        {"mnuParagraph", "&Paragraph", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuParaNormal", "Normal", "mnuParagraph", "", 656, ItemKind::Command, WindowKind::Both, 0},
        {"mnuCenter", "Center", "mnuParagraph", "", 657, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuRightJustify", "Right Justify", "mnuParagraph", "", 658, ItemKind::Command, WindowKind::Both, 0},
        {"mnuJustify", "Justify Both", "mnuParagraph", "", 663, ItemKind::Command, WindowKind::Both, 0},
        {"mnuDblSpace", "Double Space", "mnuParagraph", "", 661, ItemKind::Command, WindowKind::Both, 0},
        {"mnuLeftIndent", "Indent Left", "mnuParagraph", "", 659, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuRightIndent", "Indent Right", "mnuParagraph", "", 660, ItemKind::Command, WindowKind::Both, 0},
        {"mnuHangingIndent", "Hanging Indent", "mnuParagraph", "", 662, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuParaKeep", "Keep Together", "mnuParagraph", "", 723, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuParaKeepNext", "Keep with Next", "mnuParagraph", "", 724, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuWidowOrphan", "Widow/Orphan Control", "mnuParagraph", "", 743, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuPageBreakBefore", "Page Break Before", "mnuParagraph", "", 773, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuParaBorder", "Borders and Shading...", "mnuParagraph", "", 691, ItemKind::Command,
         WindowKind::Both, kSeparatorBefore},
        {"mnuParaSpacing", "Paragraph Spacing...", "mnuParagraph", "", 720, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuParaBkColor", "Background Color...", "mnuParagraph", "", 749, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuBullet", "Bullet", "mnuParagraph", "", 729, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuParaNum", "Numbering", "mnuParagraph", "", 748, ItemKind::Command, WindowKind::Both, 0},
        {"mnuParaListNum", "List Numbering", "mnuParagraph", "", 784, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTabSet", "Set Tab...", "mnuParagraph", "", 734, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuTabClear", "Clear Tab...", "mnuParagraph", "", 666, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTabClearAll", "Clear All Tabs", "mnuParagraph", "", 667, ItemKind::Command, WindowKind::Both, 0},
        {"mnuParaStyle", "Style...", "mnuParagraph", "", 732, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuTable", "&Table", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuTableInsert", "Insert &Table", "mnuTable", "", 694, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableInsertRow", "&Insert Row", "mnuTable", "", 695, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuTableInsertCol", "&Insert Column", "mnuTable", "", 704, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableMergeCells", "&Merge Cells", "mnuTable", "", 697, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableSplitCells", "&Split Cells", "mnuTable", "", 696, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableDeleteCells", "&Delete Cells", "mnuTable", "", 698, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableRowPos", "&Row Position...", "mnuTable", "", 700, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuTableRowHeight", "Row &Height...", "mnuTable", "", 703, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableHdrRow", "&Header Row", "mnuTable", "", 762, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableKeepRow", "&Keep Row Together", "mnuTable", "", 764, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuTableCellBorder", "Cell &Border...", "mnuTable", "", 701, ItemKind::Command, WindowKind::Both,
         kSeparatorBefore},
        {"mnuTableCellShading", "Cell S&hading...", "mnuTable", "", 702, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuTableCellColor", "Cell &Color", "mnuTable", "", 765, ItemKind::Command, WindowKind::Both, 0},
        {"mnuTableCellVAlign", "Cell Vertical Align...", "mnuTable", "", 750, ItemKind::Command,
         WindowKind::Both, 0},
        {"mnuTableSelCurCol", "Select Current Column", "mnuTable", "", 751, ItemKind::Command,
         WindowKind::Both, kSeparatorBefore},
        {"mnuTableShowGrid", "Show &Gridlines", "mnuTable", "", 699, ItemKind::Command, WindowKind::Both, 0},
        {"mnuOther", "&Tools", "", "", 0, ItemKind::Submenu, WindowKind::Both, 0},
        {"mnuSearch", "&Search", "mnuOther", "F5", 633, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSearchFor", "Search &Forward", "mnuOther", "Ctrl+F", 634, ItemKind::Command, WindowKind::Both,
         0},
        {"mnuSearchBack", "Search &Backward", "mnuOther", "", 635, ItemKind::Command, WindowKind::Both, 0},
        {"mnuReplace", "&Replace", "mnuOther", "F6", 636, ItemKind::Command, WindowKind::Both, 0},
        {"mnuJump", "&Jump...", "mnuOther", "", 646, ItemKind::Command, WindowKind::Both,
         kHidden | kSeparatorBefore},
        {"mnuProtectionLock", "&Protection Lock", "mnuOther", "", 690, ItemKind::Command, WindowKind::Both,
         kHidden},
        {"mnuSnapToGrid", "Snap to &Grid", "mnuOther", "", 728, ItemKind::Command, WindowKind::Both, kHidden},
        {"mnuBkndPict", "Background Picture", "mnuOther", "", 737, ItemKind::Command, WindowKind::Both, 0},
        {"mnuSpell", "Spell &Check", "mnuOther", "F7", 741, ItemKind::Command, WindowKind::Both,
         kHidden | kShortcutMergedOnly | kSeparatorBefore},
        {"mnuAutoSpell", "&Auto Spell", "mnuOther", "", 776, ItemKind::Command, WindowKind::Both, kHidden},
        {"mnuWindow", "&Window", "", "", 0, ItemKind::WindowList, WindowKind::Merged, kHidden},
        {"mnuTerHelp", "&Help", "", "", 637, ItemKind::Command, WindowKind::Both, 0},
        {"mnuClose", "Close", "", "", 0, ItemKind::Close, WindowKind::Merged, 0},
    };
    return kItems;
}

// Each row that passes the window filter and finds its parent leaves an entry in every record map
// and in m_order, all keyed by the item's object name.
EditorMenus::EditorMenus(QMenuBar* bar, WindowKind window, QWidget* owner) : m_window(window) {
    for (const MenuItem& item : EditorMenuItems()) {
        // Rows for the other window kind are skipped. Their menus are never registered, so any
        // child under such a menu is also dropped by the parent lookup further down.
        if (item.window != WindowKind::Both && item.window != window) continue;
        QString name = QString::fromLatin1(item.name);
        // The merged-document window has always spelled its File menu so.
        if (name == QLatin1String("mnuFile") && window == WindowKind::Merged)
            name = QStringLiteral("mnuFIle");
        // The parent gets the same renaming, so children of the File menu find it under its
        // merged-window name, and m_parents records the name actually in use.
        QString parent = QString::fromLatin1(item.parent);
        if (parent == QLatin1String("mnuFile") && window == WindowKind::Merged)
            parent = QStringLiteral("mnuFIle");
        // kHidden hides an item in both windows and kMergedHidden only in the merged one. For
        // example, Hidden Text and Field Names show in the template window but are hidden in the
        // merged window.
        const bool hidden =
            (item.flags & kHidden) || ((item.flags & kMergedHidden) && window == WindowKind::Merged);
        // Disabled flags work per window in the same way. Save starts disabled only in the merged
        // window and Save As only in the template window, while New and Open start disabled in
        // both.
        const bool disabled = (item.flags & kDisabled) ||
                              ((item.flags & kMergedDisabled) && window == WindowKind::Merged) ||
                              ((item.flags & kTemplateDisabled) && window == WindowKind::Template);
        // A child whose parent menu was never created is dropped entirely: it gets no action, no
        // record and no place in m_order.
        QMenu* parentMenu = parent.isEmpty() ? nullptr : m_menus.value(parent);
        if (!parent.isEmpty() && !parentMenu) continue;
        QAction* separator = nullptr;
        // A separator is only added inside a parent menu, so the flag on a top-level item has no
        // effect. It is added before the item so that it appears above it.
        if ((item.flags & kSeparatorBefore) && parentMenu) separator = parentMenu->addSeparator();
        QAction* action = nullptr;
        // A WindowList item is built the same way as a submenu: an empty menu carrying its
        // caption.
        if (item.kind == ItemKind::Submenu || item.kind == ItemKind::WindowList) {
            // Giving owner as the QObject parent means the owner widget deletes these menus.
            QMenu* m = new QMenu(QString::fromUtf8(item.caption), owner);
            m->setObjectName(name);
            // For a submenu, the action returned here is the menu's own action, so hiding or
            // disabling it hides or disables the whole submenu.
            action = parentMenu ? parentMenu->addMenu(m) : bar->addMenu(m);
            // The menu is registered before later rows are read, which is what lets the rows that
            // follow find it as their parent.
            m_menus.insert(name, m);
        } else {
            // Commands with no parent, such as Help and Close, become actions directly on the menu
            // bar.
            action = parentMenu ? parentMenu->addAction(QString::fromUtf8(item.caption))
                                : bar->addAction(QString::fromUtf8(item.caption));
            // kShortcutMergedOnly keeps the key only in the merged window. For example, Spell
            // Check gets F7 there and no shortcut at all in the template window.
            const bool shortcut = !(item.flags & kShortcutMergedOnly) || window == WindowKind::Merged;
            // An empty shortcut string sets no key.
            if (shortcut && *item.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // With WindowShortcut, the key fires only while the window holding this menu bar
                // is active, so several open editor windows can share the same keys.
                action->setShortcutContext(Qt::WindowShortcut);
            }
        }
        // Submenu and command actions both carry the item name, which is also the key used in all
        // the record maps below.
        action->setObjectName(name);
        action->setVisible(!hidden);
        action->setEnabled(!disabled);
        // A separator goes with the item it stands before.
        if (separator) {
            // The separator starts in the same visibility state as its item. From then on, the
            // visibleChanged connection keeps it in step, so showing a hidden item later also
            // shows the line above it.
            separator->setVisible(!hidden);
            QObject::connect(action, &QAction::visibleChanged, separator,
                             [separator, action] { separator->setVisible(action->isVisible()); });
        }
        // m_enabled mirrors the action's enabled state and is kept up to date by setEnabled.
        m_actions.insert(name, action);
        m_enabled.insert(name, !disabled);
        // Only Command items keep their engine id. Submenus, email items and close items record 0,
        // which refresh treats as having no rule.
        m_ids.insert(name, item.kind == ItemKind::Command ? item.id : 0);
        // The parent recorded here is the name as renamed above, so topMenuOf reports the merged
        // File menu as "mnuFIle".
        m_parents.insert(name, parent);
        // m_order keeps creation order, and refresh follows it.
        m_order << name;
    }
}

// Updates both the visible action and the recorded state. A name that was never created finds no
// action and is ignored.
void EditorMenus::setEnabled(const QString& name, bool on) {
    if (QAction* a = m_actions.value(name)) {
        a->setEnabled(on);
        m_enabled.insert(name, on);
    }
}

// Walks the recorded parents up to an item that has none. For example, Edit Drawing Object leads
// to Edit Frame/Drawing Objects and then to Edit, giving "mnuEdit". A top-level or unknown name
// comes back unchanged, because a missing entry yields an empty parent. The walk always ends,
// because a parent is only recorded once its menu already exists, so the chain cannot loop.
QString EditorMenus::topMenuOf(const QString& name) const {
    QString n = name;
    while (!m_parents.value(n).isEmpty())
        n = m_parents.value(n);
    return n;
}

// Names the items that refresh leaves alone when the tag is "XX": New and Open in both windows,
// plus Save As and Spell Check in the template window, or Save in the merged one. Apart from Spell
// Check, which is always hidden, these are exactly the items whose starting state comes from
// kDisabled, kTemplateDisabled or kMergedDisabled in that window.
bool EditorMenus::tagRule(const QString& name) const {
    if (name == QLatin1String("mnuNew") || name == QLatin1String("mnuOpen")) return true;
    if (m_window == WindowKind::Template)
        return name == QLatin1String("mnuSaveAs") || name == QLatin1String("mnuSpell");
    return name == QLatin1String("mnuSave");
}

// Asks the engine about each command under one top-level menu, in table order, and returns how
// many it updated. topMenu must be the name as created, so the merged window's File menu must be
// passed as "mnuFIle". For example, in the template window with "mnuFile", seven File commands
// carry ids. With tag "XX", New, Open and Save As are skipped and 5 are updated; with any other
// tag all 7 are updated.
int EditorMenus::refresh(const QString& topMenu, const QString& tag, platform::WordEngine& engine) {
    int count = 0;
    // Only the exact tag "XX" turns on the tagRule exemptions; any other tag refreshes every
    // command.
    const bool fixed = tag == QLatin1String("XX");
    for (const QString& name : m_order) {
        const int id = m_ids.value(name);
        if (id == 0 || m_parents.value(name).isEmpty()) continue; // menu-bar items have no rule
        // The full parent chain is walked for each item, so commands inside nested submenus, such
        // as the line-edit commands, count under Edit.
        if (topMenuOf(name) != topMenu) continue;
        if (fixed && tagRule(name)) continue;
        // Hidden commands are refreshed too. Only the enabled state changes here, never
        // visibility.
        setEnabled(name, engine.commandEnabled(id));
        ++count;
    }
    return count;
}

} // namespace documents
