#pragma once
// The template editor: one document template of a state folder, edited in place in the
// word-processor control, with the editor menus. Opened modally by OpenDocumentEditor.
#include "EditorMenus.h"

#include <QDialog>
#include <QString>

#include <memory>

class QMenuBar;

namespace platform {
class WordEditor;
class WordEngine;
} // namespace platform

namespace documents {

class frmEditDocument : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDocument(QWidget* parent = nullptr);
    ~frmEditDocument() override;

    QString FilePath; // the template being edited; File > Email attaches it

    platform::WordEditor* Toc1 = nullptr;
    EditorMenus& menus() { return *m_menus; }
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // The engine the menus talk to: Toc1 unless a test puts another in its place.
    void setEngine(platform::WordEngine* engine);

    // Each activation shows the ruler and the page border (never hides them).
    void Form_Activate();
    void mnuFileSend_Click();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void itemChosen(const QString& name);
    QMenuBar* m_bar = nullptr;
    std::unique_ptr<EditorMenus> m_menus;
    platform::WordEngine* m_engine = nullptr;
    QString m_tag;
};

// Opens the template at filePath modally, as the resource editor does: a missing file is first
// made holding one line, the description; New, Open and Save As are disabled; tag "XX".
void OpenDocumentEditor(const QString& filePath, const QString& description, QWidget* parent = nullptr);

} // namespace documents
