#pragma once
// The file window the main window tests open: the main window reaches the real editor through
// the registry of windows, which these tests fill with this stand-in. It keeps the editor's
// contract with the main window: Save and Exit rewrites the file's entry from the file, clears
// this workstation's mark and hands back through Reload; a window-manager close does the same.
#include "app/modDialogs.h"
#include "clsFilesIndex.h"
#include "frmMain.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

class StandInFileWindow : public QWidget {
public:
    StandInFileWindow() : QWidget(nullptr, Qt::Window) {
        cmdSaveExit = new QPushButton(QStringLiteral("Save and Exit"), this);
        auto* l = new QVBoxLayout(this);
        l->addWidget(cmdSaveExit);
        connect(cmdSaveExit, &QPushButton::clicked, this, [this] { SaveAndExit(); });
    }
    QString FilePath;
    bool blnOver = false;
    frmMain* MainForm = nullptr;
    QPushButton* cmdSaveExit = nullptr;

    void SaveAndExit() {
        if (m_exiting) return;
        m_exiting = true;
        QString number = QFileInfo(FilePath).completeBaseName().mid(4);
        clsFilesIndex index;
        IndexResult r = index.UpdateEntryFromFile(number, FilePath, false);
        if (r) index.Release(number, true);
        MainForm->Reload();
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!m_exiting) {
            e->ignore();
            SaveAndExit();
            return;
        }
        QWidget::closeEvent(e);
    }

private:
    bool m_exiting = false;
};

// Registers the stand-in as "frmFile2"; a file that does not parse is refused as the editor does.
inline void RegisterStandInFileWindow() {
    modDialogs::Register(QStringLiteral("frmFile2"), [](DialogHandOver& h) {
        DialogResult r;
        auto* w = new StandInFileWindow();
        w->FilePath = h.values.value(QStringLiteral("FilePath")).toString();
        w->blnOver = h.values.value(QStringLiteral("blnOver")).toBool();
        w->MainForm = qobject_cast<frmMain*>(h.parentWindow);
        pugi::xml_document probe;
        if (const platform::XmlLoadResult x = platform::LoadXmlFile(probe, w->FilePath); !x) {
            delete w;
            r.values.insert(QStringLiteral("error"), x.message());
            return r;
        }
        r.accepted = true;
        r.values.insert(QStringLiteral("window"), QVariant::fromValue<QObject*>(w));
        return r;
    });
}

inline StandInFileWindow* StandIn(const frmMain& frm) {
    return static_cast<StandInFileWindow*>(frm.FileForm());
}
