#pragma once
// Registers the premium windows with modDialogs, for the lower folders that open them:
//   "frmRates"    objXDB: the HUD template's document; values "State", "LoanAmount",
//                 "SalesAmount", "PriorLoanAmt", "PriorSalesAmt", "PriorLoanDate",
//                 "PriorSalesDate" (the template's Z values); caption "State of <name>".
//                 accepted: OK wrote both premiums.
//   "frmStateTax" objXDB: the open document; accepted: OK wrote the total into line 1205.
//   "frmRateCalc" nothing handed over.
void RegisterRatesDialogs();
