#pragma once
// The start-up's two passive windows: the splash with the program's version, and the progress
// window shown while the state documents are installed. Neither has buttons; code closes them.
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

// The program's version as its release carries it.
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 10;
inline constexpr auto kVersionComments = "Update 017";

// "Version 5.1.10" and, on the next line, the comments text.
QString VersionCaption(int major, int minor, int revision, const QString& comments);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

class frmMessage : public QWidget {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* parent = nullptr);
    ~frmMessage() override;

    QLabel* lblMessage = nullptr;
    // Hidden until the document installation shows and drives it.
    QProgressBar* pBar = nullptr;

    // Back to the normal pointer, once: the installation calls it when it ends; closing the
    // window calls it too, so the hourglass never outlives the window.
    static void RestorePointer();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

// Shows the window centred and painted at once, so it is seen while the start-up goes on
// without processing events. A second call leaves the shown one.
frmSplash* ShowSplash();
frmMessage* ShowProgressWindow();
// Closes the window when it is shown; nothing otherwise.
void CloseSplash();
void CloseProgressWindow();
