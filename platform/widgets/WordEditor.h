#pragma once
// The word-processor editor control: a page-wide QTextEdit over a WordDocument, with its header
// and footer panes, ruler, tool bar and status line, and the editor commands by number. A menu
// sends a number to command() and asks commandEnabled() whether to enable the item; a number
// the editor has no command for is never enabled.
#include "platform/CommandRegistry.h"
#include "platform/WordDocument.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QToolBar;

namespace platform {

// What a window needs of its editor control; tests put a recording one in its place.
class WordEngine {
public:
    virtual ~WordEngine() = default;
    virtual void command(int id) = 0;
    virtual bool commandEnabled(int id) = 0;
};

class WordRuler;

class WordEditor : public QWidget, public WordEngine {
    Q_OBJECT
public:
    explicit WordEditor(QWidget* parent = nullptr);
    ~WordEditor() override;

    // Loads the file and binds it: Save writes it back there. A failure is returned, not shown.
    WordLoadResult load(const QString& path);
    QString filePath() const { return m_path; }
    // Writes the bound file (atomically); a failure is shown and leaves the old file whole.
    bool save();
    bool saveAs(const QString& path);
    bool isModified() const;
    void setModified(bool modified);
    // Asks Save / Discard / Cancel for a modified document; true when the editor may close.
    bool queryClose();

    WordDocument& document() { return m_doc; }
    QTextEdit* textEdit() const { return m_body; }
    CommandRegistry& commands() { return m_commands; }

    void command(int id) override;
    bool commandEnabled(int id) override;

    // View state, for the window and for tests.
    bool rulerShown() const;
    bool pageBorderShown() const { return m_pageBorder; }
    bool headerFooterShown() const;
    bool toolBarShown() const;
    bool statusBarShown() const;
    int zoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent);
    QString lastSearch() const { return m_search; }
    // Finds text after the cursor (or before it), letter case ignored; selects it.
    bool findNext(const QString& text, bool backward = false);
    // Replaces every occurrence; the count.
    int replaceAll(const QString& text, const QString& with);

signals:
    void modificationChanged(bool modified);

private:
    void registerCommands();
    void applyView();
    void attachParts();
    void detachParts();
    QTextCursor cursor() const;
    void mergeFormat(const QTextCharFormat& f);
    void toggleChar(const std::function<bool(const QTextCharFormat&)>& isOn,
                    const std::function<void(QTextCharFormat&, bool)>& set);
    void setBlock(const std::function<void(QTextBlockFormat&)>& change);
    void toggleList(QTextListFormat::Style style);
    bool inTable() const;
    void printTo(QPrinter& printer) const;
    void insertField(const QString& code);
    void updateStatus();

    WordDocument m_doc;
    QString m_path;
    CommandRegistry m_commands;
    QTextEdit* m_body = nullptr;
    QTextEdit* m_header = nullptr;
    QTextEdit* m_footer = nullptr;
    QTextDocument* m_spareHeader = nullptr; // shown while the parts are replaced
    QTextDocument* m_spareFooter = nullptr;
    QLabel* m_headerLabel = nullptr;
    QLabel* m_footerLabel = nullptr;
    QWidget* m_headerBox = nullptr;
    QWidget* m_footerBox = nullptr;
    WordRuler* m_ruler = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_status = nullptr;
    WordPart m_headerPart = WordPart::Header;
    WordPart m_footerPart = WordPart::Footer;
    bool m_pageBorder = false;
    bool m_pageMode = true;
    bool m_showMarks = false;
    int m_zoom = 100;
    QString m_search;
    QString m_printerName;
};

} // namespace platform
