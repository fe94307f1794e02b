E_12
4_,File #:,y_B_file-number,,,Closing Date:,I_settlement-date,,1_Status,B_order-status,x_Save,x_Close,4_
h_Buyers/Borrower Information,,,,,,,,,,,
4_,Buyer 1:,First Name:,D_fname1,,MI:,D_mi1,Last Name:,D_lname1,,Vesting:,D_vesting1,
4_,Buyer 2:,First Name:,D_fname2,,MI:,D_mi2,Last Name:,D_lname2,,Vesting:,D_vesting2,
4_,Buyer 3:,First Name:,D_fname3,,MI:,D_mi3,Last Name:,D_lname3,,Vesting:,D_vesting3,
4_,Buyer 4:,First Name:,D_fname4,,MI:,D_mi4,Last Name:,D_lname4,,Vesting:,D_vesting4,
4_,Address:,D_address,,,,City:,D_city,,State:,D_state,Zip:,D_zip
h_Sellers/Owners Information,,,,,,,,
4_,Seller 1:,First Name:,E_fname1,,MI:,E_mi1,Last Name:,E_lname1,,Vesting:,E_vesting1,
4_,Seller 2:,First Name:,E_fname2,,MI:,E_mi2,Last Name:,E_lname2,,Vesting:,E_vesting2,
4_,Seller 3:,First Name:,E_fname3,,MI:,E_mi3,Last Name:,E_lname3,,Vesting:,E_vesting3,
4_,Seller 4:,First Name:,E_fname4,,MI:,E_mi4,Last Name:,E_lname4,,Vesting:,E_vesting4,
4_,Address:,E_address,,,,City:,E_city,,State:,E_state,Zip:,E_zip
h_Property Information,,,,,,,,
4_,Address:,G_address,,,,City:,G_city,,State:,G_state,Zip:,G_zip
4_,Subdivision/Condominium:,,G_condominium,,Lot/Unit:,G_unit,,County,G_county,
h_Lender Information,,,,,,,,
4_,x_Lender:,F_lender,,,,Loan #:,B_loan-number,,,4_
4_,Address:,F_address,,,,City:,F_city,,State:,F_state,Zip:,F_zip
h_Policy Information,,,,,,,,
4_,Commitment Date,,Z_commitment-datetime,,Policy/Disbursement Date,,I_disbursement-date,,,x_Rate Calc,4_
4_,Loan Policy Number,,Z_loan-policy-number,,,Amount,Z_loan-amount,,Premium,Z_loan-premium-amount,
4_,Owner's Policy Number,,Z_sales-policy-number,,,Amount,Z_sales-amount,,Premium,Z_sales-premium-amount,
h_Recording Information,,,,,,,,
4_,Mortgage Document #:,,Z_mortgage-ins-number,,,Book,Z_book,Page,Z_page,4_
4_,Deed Document #:,,Z_deed-ins-number,,,Book,Z_deed-ins-book,Page,Z_deed-ins-page,4_
h_Payoff Lender Information,,,,,,,,
4_,x_Payoff Lender 1:,F_payoff-lender1,,,,Loan #:,B_payoff-loan-number1,,,Loan Amount,B_payoff-loan-amount1,,4_
4_,Address:,F_payoff-lender-address1,,,,City:,F_payoff-lender-city1,,State:,F_payoff-lender-state1,Zip:,F_payoff-lender-zip1
4_,x_Payoff Lender 2:,F_payoff-lender2,,,,Loan #:,B_payoff-loan-number2,,,Loan Amount,B_payoff-loan-amount2,,4_
4_,Address:,F_payoff-lender-address2,,,,City:,F_payoff-lender-city2,,State:,F_payoff-lender-state2,Zip:,F_payoff-lender-zip2
2_,,,,,,,,,,,