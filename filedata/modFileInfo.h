/*
 * Holds the open file's most used values as process-wide text, grouped by property, parties,
 * lender, file details, insurance, payoffs, commitment, HUD and policy. Each is a C++17 inline
 * variable, so every source that includes this header shares one definition, and a value written
 * in one place is seen in all the others. Each string starts empty and this header never fills,
 * checks or converts it. Amounts and dates therefore stay in whatever text form was copied in, and
 * turning them into numbers is left to the code that reads them.
 */
#pragma once
// The file-info fields: the most used values of the open closing file, copied here by the
// document's readers (clsDiravoXML::GetValues...) and emptied by its clearing twins, so that
// pages, grids, worksheets and the merge need not ask the document each time.
#include <QString>

// property
inline QString gstrPropAddress;
// The address parts are held apart from gstrPropFullAddress, and nothing here keeps the full
// address in step with the parts, so code that writes one side has to write the other itself.
inline QString gstrPropAddress2;
inline QString gstrPropCity;
inline QString gstrPropState;
inline QString gstrPropZip;
inline QString gstrPropUnit;
inline QString gstrPropCondominium;
inline QString gstrPropCounty;
inline QString gstrPropParcelID;
inline QString gstrPropFullAddress;

// buyer
inline QString gstrBuyerFName1;
// There are four fixed buyer slots, numbered 1 to 4, and each holds a first name, a middle initial
// and a last name. A fifth buyer has no place here, and the mailing address below is one per side,
// not one per slot.
inline QString gstrBuyerMI1;
inline QString gstrBuyerLName1;
inline QString gstrBuyerFName2;
inline QString gstrBuyerMI2;
inline QString gstrBuyerLName2;
inline QString gstrBuyerFName3;
inline QString gstrBuyerMI3;
inline QString gstrBuyerLName3;
inline QString gstrBuyerFName4;
inline QString gstrBuyerMI4;
inline QString gstrBuyerLName4;
inline QString gstrBuyerAddress;
inline QString gstrBuyerAddress2;
inline QString gstrBuyerCity;
inline QString gstrBuyerState;
inline QString gstrBuyerZip;

// seller
inline QString gstrSellerFName1;
// The seller side mirrors the buyer side field for field, with the same four name slots followed
// by one address.
inline QString gstrSellerMI1;
inline QString gstrSellerLName1;
inline QString gstrSellerFName2;
inline QString gstrSellerMI2;
inline QString gstrSellerLName2;
inline QString gstrSellerFName3;
inline QString gstrSellerMI3;
inline QString gstrSellerLName3;
inline QString gstrSellerFName4;
inline QString gstrSellerMI4;
inline QString gstrSellerLName4;
inline QString gstrSellerAddress;
inline QString gstrSellerAddress2;
inline QString gstrSellerCity;
inline QString gstrSellerState;
inline QString gstrSellerZip;

// lender
inline QString gstrLenderName;
// There is one lender only, with its own address apart from both parties' addresses, plus the
// loan's number, case number and type.
inline QString gstrLenderAddress;
inline QString gstrLenderAddress2;
inline QString gstrLenderCity;
inline QString gstrLenderState;
inline QString gstrLenderZip;
inline QString gstrLoanNumber;
inline QString gstrMortInsCaseNo;
inline QString gstrTypeOfLoan;

// file details
inline QString gstrSettlementDate;
inline QString gstrDisbursementDate;
inline QString gstrOrderStatus;
inline QString gstrRecAuthOfficeAlt;
inline QString gstrLine1108Payee;

// insurance
inline QString gstrSalesAmount;
// The owner's and the loan side each keep an amount, an override marker, an override amount, a
// policy type and a premium, held as separate texts rather than one combined value.
inline QString gstrOwnerLiabOverride;
inline QString gstrOwnerLiabOverrideAmt;
inline QString gstrSalesPolicyType;
inline QString gstrSalesPremium;
inline QString gstrLoanAmount;
inline QString gstrLoanLiabOverride;
inline QString gstrLoanLiabOverrideAmt;
inline QString gstrLoanPolicyType;
inline QString gstrLoanPremium;
inline QString gstrISRefi;
inline QString gstrPriorLoanPolicyAmt;
inline QString gstrPriorLoanPolicy;
inline QString gstrNAICType;

// payoffs
inline QString gstrPayoffLender1;
// In payoff slot 1, the first seven names end in the slot number while the last nine put it right
// after "Payoff". Any new slot has to follow both spellings exactly.
inline QString gstrPayoffLoanNumber1;
inline QString gstrPayoffLoanAmount1;
inline QString gstrPayoffLenderAddress1;
inline QString gstrPayoffLenderCity1;
inline QString gstrPayoffLenderState1;
inline QString gstrPayoffLenderZip1;
inline QString gstrPayoff1MortgageDate;
inline QString gstrPayoff1RecordedDate;
inline QString gstrPayoff1County;
inline QString gstrPayoff1Book;
inline QString gstrPayoff1Page;
inline QString gstrPayoff1Instrument;
inline QString gstrPayoff1OrigMtgAmt;
inline QString gstrPayoff1Mortgagors;
inline QString gstrPayoff1Mortgagee;
// Payoff slot 2 repeats slot 1's sixteen fields in the same order and with the same two spellings.
inline QString gstrPayoffLender2;
inline QString gstrPayoffLoanNumber2;
inline QString gstrPayoffLoanAmount2;
inline QString gstrPayoffLenderAddress2;
inline QString gstrPayoffLenderCity2;
inline QString gstrPayoffLenderState2;
inline QString gstrPayoffLenderZip2;
inline QString gstrPayoff2MortgageDate;
inline QString gstrPayoff2RecordedDate;
inline QString gstrPayoff2County;
inline QString gstrPayoff2Book;
inline QString gstrPayoff2Page;
inline QString gstrPayoff2Instrument;
inline QString gstrPayoff2OrigMtgAmt;
inline QString gstrPayoff2Mortgagors;
inline QString gstrPayoff2Mortgagee;

// commitment
inline QString gstrCommitAddress;
// These commitment values are held apart from the property, buyer and insurance values above, so
// they can differ from them.
inline QString gstrCommitCityStateZip;
inline QString gstrCommitFullAddress;
inline QString gstrCommitDate;
inline QString gstrCommitRevDate;
inline QString gstrCommitBuyerList;
inline QString gstrCommitLender;
inline QString gstrCommitOwnerPolAmt;
inline QString gstrCommitLoanPolAmt;
inline QString gstrCommitOwnerPolType;
inline QString gstrCommitLoanPolType;
inline QString gstrPolicyInterest;
inline QString gstrCommitVested;

// HUD
inline QString gstrHudType;
inline QString gstrHUD1A;
inline QString gstrConstructionFlag;
inline QString gstrLine202Amount;

// policy
inline QString gstrMortgageDeed;
// The policy amounts, premiums and types are separate variables from the commitment's owner and
// loan amounts and types, so the commitment and the issued policy can hold different values.
inline QString gstrMortgageBook;
inline QString gstrMortgagePage;
inline QString gstrMortgageDated;
inline QString gstrMortgageRecorded;
inline QString gstrDeedInsNumber;
inline QString gstrDeedInsBook;
inline QString gstrDeedInsPage;
inline QString gstrDeedDated;
inline QString gstrDeedRecorded;
inline QString gstrPolicyDate;
inline QString gstrLoanPolicyNumber;
inline QString gstrSalesPolicyNumber;
inline QString gstrPolicyLoanLiabAmt;
inline QString gstrPolicyOwnerLiabAmt;
inline QString gstrPolicyLoanPremium;
inline QString gstrPolicySalesPremium;
inline QString gstrPolicyLoanPolType;
inline QString gstrPolicySalesPolType;
inline QString gstrPolicyVested;

// Loan data edited in the grid since the lender group was last read.
inline bool gblnLoanInfoChanged = false;
