#pragma once
// The least file window: shows one closing file through its document and closes only through
// its save-and-exit path, which updates the file's index entry and returns to the main window.
// It stands where the file editor window will be.
#include <QWidget>

#include "filedata/clsDiravoXML.h"

class QLabel;
class QPushButton;
class frmMain;

class frmFileLeast : public QWidget {
    Q_OBJECT
public:
    explicit frmFileLeast(QWidget* parent = nullptr);

    // Set before LoadFile.
    QString FilePath;
    bool blnOver = false;        // the file was just created
    bool blnIsOpen = false;      // set by the opener
    frmMain* MainForm = nullptr; // the window to return to (else gobjMainForm)

    // Reads the file through the document; false with the reason when it cannot be read.
    bool LoadFile(QString* error);
    // Saves the document, rewrites the index entry from the saved file (this workstation's mark
    // cleared), then the main window's Reload.
    void SaveAndExit();

    clsDiravoXML& Document() { return m_doc; }
    QString FileNumber() const;

    QLabel* lblSummary = nullptr;
    QPushButton* cmdSaveExit = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    clsDiravoXML m_doc;
    bool m_exiting = false;
};
