#pragma once
// The setup program's About box.
#include <QDialog>

class QLabel;
class QPushButton;

namespace setup {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* Label1 = nullptr; // support telephone
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdCredits = nullptr;

    // "Version 5.1.10": no leading zeros, revision not padded.
    static QString VersionText(int major, int minor, int revision);
    // Shows the credits message.
    static void ShowCredits();
    // Starts the desktop's system information program, or says there is none.
    static void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace setup
