#pragma once
// The short notice that the program's version is up to date, with the choice not to see it again.
#include <QDialog>

class QCheckBox;
class QLabel;

class frmUpToDate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpToDate(QWidget* parent = nullptr);

    // Sets the box from the stored choice, centres the window and sets the captions.
    void Form_Load();
    // Stores the choice: "False" (not again) when the box is ticked, "True" when it is not.
    void chkUpToDate_Click();

    // Shows the notice, paints it at once, keeps it 2 seconds and closes it.
    static void ShowForTwoSeconds();

    QLabel* lblUpToDate = nullptr;
    QLabel* lblRemove = nullptr;
    QCheckBox* chkUpToDate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};
