#pragma once
// The workstation program's main window until the full one takes its place: it shows itself and
// ends the program through its Exit command only.
#include <QMainWindow>

class QAction;

class frmMainLeast : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainLeast(QWidget* parent = nullptr);

    // The load handler.
    void Form_Load();
    // Exit: removes the manifest file (errors ignored) and closes, which ends the program.
    void mnuFileExit_Click();

    QAction* mnuFileExit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_exiting = false;
};
