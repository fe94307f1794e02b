#pragma once
// Asks whether a reserve line's total is recalculated; the answer stays in UpdateLine.
#include <QDialog>

#include <cstdint>

class QPushButton;

class frmLineTotalChange : public QDialog {
    Q_OBJECT
public:
    explicit frmLineTotalChange(QWidget* parent = nullptr);

    // 6 after "Recalculate Line Total", 7 after "Keep existing Line Total"; 0 until the first
    // answer. Showing the window again does not reset it.
    int16_t UpdateLine = 0;

    QPushButton* cmdRecalculate = nullptr;
    QPushButton* cmdKeep = nullptr;

    // The one window that serves every question, created on first use and kept.
    static frmLineTotalChange& Instance();

protected:
    void showEvent(QShowEvent* e) override;
};

// Lets the file document's line-total question be answered by the shared window.
void InstallLineTotalChangeDialog();
