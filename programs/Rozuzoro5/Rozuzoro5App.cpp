#include "Rozuzoro5App.h"

#include "app/modGlobals.h"
#include "fileeditor/modFileEditorWindows.h"
#include "frmLineTotalChange.h"
#include "frmSplash.h"
#include "frmUpToDate.h"
#include "mainwindow/clsFilesIndex.h"
#include "mainwindow/frmMain.h"
#include "platform/Prompts.h"
#include "platform/widgets/DialogPrompts.h"
#include "rates/modRatesDialogs.h"

#include "setup/frmConfig.h"

#include <QApplication>
#include <QScreen>

Rozuzoro5Startup::Rozuzoro5Startup() {
    // The windows that lower folders open by name.
    RegisterFileEditorWindows();
    RegisterRatesDialogs();
    // The claim is the check: taken before anything else of the start-up, so two starts at the
    // same moment cannot both run.
    hooks.anotherInstanceRunning = [this] { return !instance.claim(); };
    hooks.activatePrevInstance = [this] { instance.activatePrevInstance(); };
    hooks.showConfigForm = [] {
        setup::frmConfig form;
        if (form.Load()) form.exec();
    };
    hooks.rebuildFilesIndex = [] {
        const IndexResult r = RebuildFilesIndex();
        if (!r) throw StartupError(r.message);
    };
    hooks.twipsPerPixel = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const double dpi = s ? s->logicalDotsPerInch() : 96.0;
        return dpi > 0 ? int(1440.0 / dpi) : 15;
    };
    hooks.showUpToDateNotice = [] { frmUpToDate::ShowForTwoSeconds(); };
    hooks.showSplash = [] { ShowSplash(); };
    hooks.closeSplash = [] { CloseSplash(); };
    hooks.showProgressWindow = [] { ShowProgressWindow(); };
    hooks.closeProgressWindow = [] { CloseProgressWindow(); };
    // The document installation is not part of this build yet: its hook stays empty and the
    // start-up goes on without it.
    hooks.createMainWindow = [this]() -> QWidget* {
        m_mainWindow = std::make_unique<frmMain>();
        return m_mainWindow.get();
    };
    hooks.showMainWindow = [](QWidget* w) { w->show(); };
}

Rozuzoro5Startup::~Rozuzoro5Startup() {
    if (gobjMainForm == m_mainWindow.get()) gobjMainForm = nullptr;
}

StartupOutcome Rozuzoro5Startup::run(const QStringList& arguments) {
    // A later start may ask for the front while this one is still starting up.
    QObject::connect(&instance, &SingleInstance::activationRequested, &instance,
                     [this] { raiseMainWindow(); });
    // The reserve lines' question whether to recalculate a line total is asked in its window.
    InstallLineTotalChangeDialog();
    const StartupOutcome outcome = Main(arguments, hooks);
    if (outcome == StartupOutcome::MainWindowShown) {
        // An instance allowed to run beside another one claims only when nobody holds it.
        instance.claim();
    } else {
        m_mainWindow.reset();
    }
    return outcome;
}

void Rozuzoro5Startup::raiseMainWindow() {
    QWidget* w = m_mainWindow.get();
    if (!w) return;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

int RunRozuzoro5(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Rozuzoro5"));
    platform::SetAppTitle(QStringLiteral("Rozuzoro5"));
    gstrAppPath = QCoreApplication::applicationDirPath();
    platform::DialogPrompts prompts;
    platform::PromptResponder* previous = platform::SetResponder(&prompts);

    Rozuzoro5Startup startup;
    QStringList arguments = app.arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    const StartupOutcome outcome = startup.run(arguments);
    const int rc = outcome == StartupOutcome::MainWindowShown ? app.exec() : 0;
    platform::SetResponder(previous);
    return outcome == StartupOutcome::Failed ? 1 : rc;
}
