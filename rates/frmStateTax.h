#pragma once
// The state conveyance tax window of the state tax line: the sale price taxed by category (or at
// the Massachusetts rate), the total written into line 1205 as its deed amount, and line 1203 and
// its comparison amount refreshed from the deed amounts of lines 1204 and 1205. OK and Cancel
// save the document; the title-bar close box leaves it as the check box left it.
#include "ConveyanceTaxCalc.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDiravoXML;

class frmStateTax : public QDialog {
    Q_OBJECT
public:
    explicit frmStateTax(QWidget* parent = nullptr);

    clsDiravoXML* objXDB = nullptr; // set before Load; the opener keeps owning it

    // The opening: reads the file and the remembered rates and fills the rows.
    void Load();

    std::array<QRadioButton*, ConveyanceTaxCalc::kCategories> Option1{};
    std::array<QLabel*, ConveyanceTaxCalc::kRows + 1> Label1{};   // base amounts; 6 is "Total:"
    std::array<QLineEdit*, ConveyanceTaxCalc::kRows> Text1{};     // rates
    std::array<QLabel*, ConveyanceTaxCalc::kRows> Label2{};       // " = $"
    std::array<QLineEdit*, ConveyanceTaxCalc::kRows + 1> Text2{}; // amounts; 6 is the total
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chkBuyer = nullptr;
    std::array<QPushButton*, 2> Command1{}; // OK, Cancel

    double PurchaseAmount() const { return m_purchase; }
    QString StateCode() const { return m_state; }
    QString County() const { return m_county; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Option1_Click(int Index);
    void Text1_LostFocus(int Index);
    void Text2_LostFocus(int Index);
    void chkBuyer_Click();
    void Command1_Click(int Index);
    void LoadMARates();
    void EnableTaxRows(int Index);
    void LoadRowRates();
    void SaveTaxSettings();
    void SumTaxRows();
    void ArrangeMALayout();
    int SelectedOption() const;
    bool IsMA() const;

    double m_purchase = 0;
    QString m_state;
    QString m_county;
};
