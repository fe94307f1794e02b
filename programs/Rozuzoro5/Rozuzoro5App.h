#pragma once
// The workstation program assembled: the start-up with the windows that fill its hooks. main()
// only makes the application object and calls RunRozuzoro5; tests drive Rozuzoro5Startup.
#include "SingleInstance.h"
#include "app/modMain.h"

#include <QStringList>

#include <memory>

class QApplication;

class Rozuzoro5Startup {
public:
    Rozuzoro5Startup();
    ~Rozuzoro5Startup();

    // The start-up; on MainWindowShown this instance also starts answering later starts.
    StartupOutcome run(const QStringList& arguments);
    QWidget* mainWindow() const { return m_mainWindow.get(); }

    StartupHooks hooks; // filled with this build's windows; a test may replace one
    SingleInstance instance;

private:
    void raiseMainWindow();
    std::unique_ptr<QWidget> m_mainWindow;
};

// Sets the program's names, runs the start-up and then the event loop while the main window lives.
int RunRozuzoro5(QApplication& app);
