#pragma once
// The standalone rate calculator: one premium from the rate tables without any closing file.
// Reads its own copy of rates.xml and writes only the last chosen state to the per-user store.
#include "RateCalcTables.h"
#include "clsRateCalc.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmRateCalc : public QDialog {
    Q_OBJECT
public:
    explicit frmRateCalc(QWidget* parent = nullptr);
    ~frmRateCalc() override;

    std::array<QComboBox*, 2> Combo1{}; // state, policy
    QPushButton* Command2 = nullptr;    // "..." policy definition
    std::array<QLineEdit*, 3> Text1{};  // amount, prior amount, prior date
    QCheckBox* chkReissue = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr; // Calculate
    QLineEdit* Text2 = nullptr;      // premium
    QPushButton* Command3 = nullptr; // Clear
    QAction* mnuClear = nullptr;
    QAction* mnuPolicyTable = nullptr;

    clsRateCalc& Calculator() { return *m_calc; }
    const RateCalcTables& Tables() const { return m_tables; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Unload: remembers the chosen state.
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void StateClick();
    void chkReissue_Click();
    void AmountLostFocus(int Index);
    void DateLostFocus();

    std::unique_ptr<clsRateCalc> m_calc;
    RateCalcTables m_tables;
    bool m_inLostFocus = false;
};
