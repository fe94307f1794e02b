#pragma once
// The rate selection window of the HUD template editor: the lender's and the owner's rate
// schedules of one state, optional reissue data, and on OK both premiums written into the
// document's Z element and HUD lines 1109 and 1110. Writes go through the document's
// SetNodeValue (and its recalculation); the window does not save, its opener does.
#include "clsRateCalc.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDiravoXML;

class frmRates : public QDialog {
    Q_OBJECT
public:
    // Form Load: the calculator is made here, over gstrRatesFile.
    explicit frmRates(QWidget* parent = nullptr);
    ~frmRates() override;

    // Set by the opener before the window is shown.
    QString State;
    double LoanAmount = 0;
    double SalesAmount = 0;
    double PriorLoanAmt = 0;
    double PriorSalesAmt = 0;
    QString PriorLoanDate;
    QString PriorSalesDate;
    bool IsFromHUD = false;
    clsDiravoXML* XDB = nullptr; // the opener keeps owning it

    // Index 0 is the lender's side, 1 the owner's.
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo1{};
    std::array<QCheckBox*, 2> Check1{};
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLineEdit*, 2> Text1{}; // prior amount
    std::array<QLineEdit*, 2> Text2{}; // prior date
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    clsRateCalc& Calculator() { return *m_calc; }

    // Fills the lists; run when the window is first shown.
    void Form_Activate();
    // Computes and writes both sides; true when nothing failed (the window then closes).
    bool StorePremiumsInLines();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Check1_Click(int Index);
    void Text1_LostFocus(int Index);
    void Text2_LostFocus(int Index);
    void ArrangeFrames();

    std::unique_ptr<clsRateCalc> m_calc;
    bool m_activated = false;
    bool m_inLostFocus = false;
};
