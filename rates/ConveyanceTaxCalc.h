#pragma once
// The state conveyance tax rows of the state tax window, apart from the window: base amounts,
// starting rates, the Massachusetts rate by county, the remembered-rate keys and the totals.
#include <QString>

#include <array>

namespace ConveyanceTaxCalc {

inline constexpr int kRows = 6;       // rows 0 to 5; row 1 and 2 are parts A and B of category 19
inline constexpr int kCategories = 5; // categories 18 to 22
inline constexpr double kSplit = 800000;

// The printed starting rate of a row ("0.0075", "0.0125").
QString StartingRate(int row);
// The amount a row taxes out of the purchase amount P.
double BaseAmount(int row, double P);
// The rows whose boxes are enabled for the selected category (index -1: none selected). In
// Massachusetts only the one visible row takes part.
std::array<bool, kRows> EnabledRows(int optionIndex, double P, bool massachusetts);

// The number a box's text begins with (0 from "abc" or "").
double LeadingNumber(const QString& text);
// A typed rate as the box keeps it: its leading number, a percent when typed with "%"
// ("0.75%" is 0.0075).
QString RateText(const QString& typed);
// Rate times base amount, all decimals kept.
QString RowAmountText(const QString& rateText, double base);
// The sum of the enabled rows' amounts, to the cent: the total the statement carries.
double Total(const std::array<QString, kRows>& amountTexts, const std::array<bool, kRows>& enabled);
QString TotalText(double total);

// The purchase amount from the sale price as the document shows it ("$1,250,000.00").
double PurchaseAmount(const QString& salePriceText);
// The county without a trailing "county" in any letter case ("Barnstable County" is Barnstable).
QString CleanCounty(const QString& county);
// The Massachusetts rate per dollar: 5.70 per 1,000 in Barnstable, 4.56 elsewhere.
QString MassachusettsRate(const QString& county);
QString WindowCaption(const QString& state, const QString& county);
// "<state>_<county>_Perc<row>" of the per-user store, section "State ConveyanceTax".
QString RateKey(const QString& state, const QString& county, int row);
// "$800,000.00 x "
QString BaseLabel(double base);

} // namespace ConveyanceTaxCalc
