220,400,420,300,400,200,300,305,420,400,500,500,500
4_,h_A. Settlement Statement,,,,,,,,,,,,
1_US Department of Housing and Urban Development,,,,,,,,,,,,
h_B. Type of Loan,,,,,,,3_,,,,,
Type of Loan:,,B_type-of-loan,File #:,y_B_file-number,,,Loan #:,B_loan-number,Mortgage Ins. Case No.:,,B_mortgage-ins-case-no,4_
h_D. Name and Address of Buyer,,,,,,,3_,,,,,
Buyer 1:,,First Name:,D_fname1,,MI:,D_mi1,,Last Name:,D_lname1,,,4_
Buyer 2:,,First Name:,D_fname2,,MI:,D_mi2,,Last Name:,D_lname2,,,4_
Address:,,D_address,,,City:,D_city,,State:,D_state,Zip:,D_zip,
h_E. Name and Address of Seller,,,,,,,3_,,,,,
Seller 1:,,First Name:,E_fname1,,MI:,E_mi1,,Last Name:,E_lname1,,TIN:,E_tin1
Seller 2:,,First Name:,E_fname2,,MI:,E_mi2,,Last Name:,E_lname2,,TIN:,E_tin2
Address:,,E_address,,,City:,E_city,,State:,E_state,Zip:,E_zip,
h_F. Name and Address of Lender,,,,,,,3_,,,,,
x_Lender:,,F_lender,,,,,,,,,,4_
Address:,,F_address,,,City:,F_city,,State:,F_state,Zip:,F_zip,
h_G. Property Location,,,,,,,3_,,,,,
Address:,,G_address,,,City:,G_city,,State:,G_state,Zip:,G_zip,
h_H. Settlement Agent,,,,,,,3_,,,,,
Name:,,H_settlement-agent,,,,,,,,,,4_
Address:,,H_pos-address,,,City:,H_pos-city,,State:,H_pos-state,Zip:,H_pos-zip,
h_I. Settlement Date,,,,,,,3_,,,,,
Settlement Date:,,I_settlement-date,,Disbursement Date:,,,I_disbursement-date,,,2_,,
h_J. Summary of Borrowers Transactions,,,,,,,h_K. Summary of Sellers Transactions,,,,,
1_100. Gross Amount Due From Borrower,,,,,,,1_400. Gross Amount Due To Seller,,,,,
101,Contract sales price,,,,101_amount,,401.,Contract sales price,,,,401_amount
102,Personal property,,,,102_amount,,x_402.,Personal property,,,,402_amount
103,Settlement charges to borrower (line 1400),,,,y_103_amount,,x_403.,403_description,,,,403_amount
104,104_description,,,,104_amount,,x_404.,404_description,,,,404_amount
105,105_description,,,,105_amount,,x_405.,405_description,,,,405_amount
a_Adjustments for items paid by seller in advance,,,,,,,a_Adjustments for items paid by seller in advance,,,,,
106,City/town taxes,106_date-from,106_thru-to,106_date-to,3_,,x_406.,City/town taxes,406_date-from,406_thru-to,406_date-to,3_
2_,Annual Amt:,106_anual-amount,,,106_amount,,2_,Annual Amt:,406_anual-amount,,,406_amount
107,County taxes,107_date-from,107_thru-to,107_date-to,3_,,x_407.,County taxes,407_date-from,407_thru-to,407_date-to,3_
2_,Annual Amt:,107_anual-amount,,,107_amount,,2_,Annual Amt:,407_anual-amount,,,407_amount
108,Assessments,108_date-from,108_thru-to,108_date-to,3_,,x_408.,Assessments,408_date-from,408_thru-to,408_date-to,3_
2_,Annual Amt:,108_anual-amount,,,108_amount,,2_,Annual Amt:,408_anual-amount,,,408_amount
109,109_description,,,,109_amount,,x_409.,409_description,,,,409_amount
110,110_description,,,,110_amount,,x_410.,410_description,,,,410_amount
111,111_description,,,,111_amount,,x_411.,411_description,,,,411_amount
112,112_description,,,,112_amount,,x_412.,412_description,,,,412_amount
u_120.,b_Gross amount due from buyer:,,,,y_120_amount,,u_420.,b_Gross amount due to Seller:,,,,y_420_amount
1_200. Amounts Paid By Or In Behalf Of Borrower,,,,,,,1_500. Reductions In Amount Due To Seller,,,,,
201,Deposit or earnest money,,,,201_amount,,x_501.,Excess deposit (see instructions),,,,501_amount
202,Principal amount of new loan(s),,,,202_amount,,x_502.,Settlement charges to seller (line 1400),,,,y_502_amount
203,Existing loan(s) taken subject to,,,,203_amount,,x_503.,Existing loan(s) taken subject to,,,,503_amount
204,204_description,,,,204_amount,,x_504.,504_description,,,,3_
2_,,,,,,,2_,504_details,,,,504_amount
205,205_description,,,,205_amount,,x_505.,505_description,,,,3_
2_,,,,,,,2_,505_details,,,,505_amount
206,206_description,,,,206_amount,,x_506.,506_description,,,,506_amount
207,207_description,,,,207_amount,,x_507.,507_description,,,,507_amount
208,208_description,,,,208_amount,,x_508.,508_description,,,,508_amount
209,209_description,,,,209_amount,,x_509.,509_description,,,,509_amount
a_Adjustments for items unpaid by seller in advance,,,,,,,a_Adjustments for items unpaid by seller in advance,,,,,
210,City/town taxes,210_date-from,210_thru-to,210_date-to,3_,,x_510.,City/town taxes,510_date-from,510_thru-to,510_date-to,3_
2_,Annual Amt:,210_anual-amount,,,210_amount,,2_,Annual Amt:,510_anual-amount,,,510_amount
211,County taxes,211_date-from,211_thru-to,211_date-to,3_,,x_511.,County taxes,511_date-from,511_thru-to,511_date-to,3_
2_,Annual Amt:,211_anual-amount,,,211_amount,,2_,Annual Amt:,511_anual-amount,,,511_amount
212,Assessments,212_date-from,212_thru-to,212_date-to,3_,,x_512.,Assessments,512_date-from,512_thru-to,512_date-to,3_
2_,Annual Amt:,212_anual-amount,,,212_amount,,2_,Annual Amt:,512_anual-amount,,,512_amount
213,213_description,,,,213_amount,,x_513.,513_description,,,,513_amount
214,214_description,,,,214_amount,,x_514.,514_description,,,,514_amount
215,215_description,,,,215_amount,,x_515.,515_description,,,,515_amount
216,216_description,,,,216_amount,,x_516.,516_description,,,,516_amount
217,217_description,,,,217_amount,,x_517.,517_description,,,,517_amount
218,218_description,,,,218_amount,,x_518.,518_description,,,,518_amount
219,219_description,,,,219_amount,,x_519.,519_description,,,,519_amount
u_220.,b_Total paid by/for borrower:,,,,y_220_amount,,u_520.,b_Total reduction amount due seller:,,,,y_520_amount
1_300. Cash At Settlement From/To Borrower,,,,,,,1_600. Cash At Settlement To/From Seller,,,,,
u_301.,Gross amount due from borrower (line 120),,,,y_301_amount,,u_601.,Gross amount due to seller (line 420),,,,y_601_amount
u_302.,Less amounts paid by/for borrower (line 220),,,,y_302_amount,,u_602.,Less reductions in amount due seller (line 520),,,,y_602_amount
u_303.,w_303_description,,,,y_303_amount,,u_603,w_603_description,,,,y_603_amount
h_L. Settlement Charges,,,,,,,,,,,,
1_700,b_Total Sales/Broker's Commission,,,,,,,,,a_POC,a_Buyer,a_Seller
2_,line700_price-amount,,z_@,700_rate,% =,y_700_commission-amount,,3_,,z_POC,z_Paid from buyer's funds at settlement,z_Paid from seller's funds at settlement
701,701_description,,,,701_payee,,,,,701_poc-amount,701_buyer-amount,701_seller-amount
702,702_description,,,,702_payee,,,,,702_poc-amount,702_buyer-amount,702_seller-amount
703,Commission paid at settlement,,,,703_payee,,,,,703_poc-amount,703_buyer-amount,703_seller-amount
704,704_description,,,,704_payee,,,,,704_poc-amount,704_buyer-amount,704_seller-amount
1_800,b_Items Payable in Connection with Loan,,,,,,,,,a_POC,a_Buyer,a_Seller
801,Loan origination fee,,801_rate,%  to,801_payee,,,,,801_poc-amount,801_buyer-amount,801_seller-amount
802,Loan discount,,,,802_payee,,,,,802_poc-amount,802_buyer-amount,802_seller-amount
803,Appraisal fee,,,,803_payee,,,,,803_poc-amount,803_buyer-amount,803_seller-amount
804,Credit report,,,,804_payee,,,,,804_poc-amount,804_buyer-amount,804_seller-amount
805,Lender's inspection fee,,,,805_payee,,,,,805_poc-amount,805_buyer-amount,805_seller-amount
806,Mortgage insurance application fee,,,,806_payee,,,,,806_poc-amount,806_buyer-amount,806_seller-amount
807,Assumption fee,,,,807_payee,,,,,807_poc-amount,807_buyer-amount,807_seller-amount
808,808_description,,,,808_payee,,,,,808_poc-amount,808_buyer-amount,808_seller-amount
809,809_description,,,,809_payee,,,,,809_poc-amount,809_buyer-amount,809_seller-amount
810,810_description,,,,810_payee,,,,,810_poc-amount,810_buyer-amount,810_seller-amount
811,811_description,,,,811_payee,,,,,811_poc-amount,811_buyer-amount,811_seller-amount
812,812_description,,,,812_payee,,,,,812_poc-amount,812_buyer-amount,812_seller-amount
813,813_description,,,,813_payee,,,,,813_poc-amount,813_buyer-amount,813_seller-amount
814,814_description,,,,814_payee,,,,,814_poc-amount,814_buyer-amount,814_seller-amount
815,815_description,,,,815_payee,,,,,815_poc-amount,815_buyer-amount,815_seller-amount
816,816_description,,,,816_payee,,,,,816_poc-amount,816_buyer-amount,816_seller-amount
817,817_description,,,,817_payee,,,,,817_poc-amount,817_buyer-amount,817_seller-amount
1_900,b_Items Required by Lender to be Paid in Advance,,,,,,,,,a_POC,a_Buyer,a_Seller
901,Interest from,901_date-from,,901_thru-to,901_date-to,,@,901_daily-amount,/day,901_poc-amount,901_buyer-amount,901_seller-amount
902,Mortgage insurance premium for,,902_no-of-months,months to,902_payee,,,,,902_poc-amount,902_buyer-amount,902_seller-amount
903,Hazard insurance premium for,,903_no-of-years,years to,903_payee,,,,,903_poc-amount,903_buyer-amount,903_seller-amount
904,904_description,,,,904_payee,,,,,904_poc-amount,904_buyer-amount,904_seller-amount
905,905_description,,,,905_payee,,,,,905_poc-amount,905_buyer-amount,905_seller-amount
1_1000,b_Reserves Deposited with Lender,,,,,,,,,a_POC,a_Buyer,3_
1001,Hazard insurance,,1001_no-of-months,,month(s) @ ,,1001_rate-amount,,per month ,1001_poc-amount,1001_buyer-amount,3_
1002,Mortgage insurance,,1002_no-of-months,,month(s) @ ,,1002_rate-amount,,per month ,1002_poc-amount,1002_buyer-amount,3_
1003,City property taxes,,1003_no-of-months,,month(s) @ ,,1003_rate-amount,,per month ,1003_poc-amount,1003_buyer-amount,3_
1004,County property taxes,,1004_no-of-months,,month(s) @ ,,1004_rate-amount,,per month ,1004_poc-amount,1004_buyer-amount,3_
1005,Annual assessments,,1005_no-of-months,,month(s) @ ,,1005_rate-amount,,per month ,1005_poc-amount,1005_buyer-amount,3_
1006,1006_description,,1006_no-of-months,,month(s) @ ,,1006_rate-amount,,per month ,1006_poc-amount,1006_buyer-amount,3_
1007,Aggregate adjustment,,1007_no-of-months,,month(s) @ ,,1007_rate-amount,,per month ,1007_poc-amount,1007_buyer-amount,3_
1008,1008_description,,1008_no-of-months,,month(s) @ ,,1008_rate-amount,,per month ,1008_poc-amount,1008_buyer-amount,3_
1_1100,b_Title Charges,,,,,,,,,a_POC,a_Buyer,a_Seller
1101,Settlement or closing fee,,,,1101_payee,,,,,1101_poc-amount,1101_buyer-amount,1101_seller-amount
1102,Abstract or title search,,,,1102_payee,,,,,1102_poc-amount,1102_buyer-amount,1102_seller-amount
1103,Title examination,,,,1103_payee,,,,,1103_poc-amount,1103_buyer-amount,1103_seller-amount
1104,Title insurance binder,,,,1104_payee,,,,,1104_poc-amount,1104_buyer-amount,1104_seller-amount
1105,Document preparation,,,,1105_payee,,,,,1105_poc-amount,1105_buyer-amount,1105_seller-amount
1106,Notary fees,,,,1106_payee,,,,,1106_poc-amount,1106_buyer-amount,1106_seller-amount
1107,Attorney's fees,,,,1107_payee,,,,,1107_poc-amount,1107_buyer-amount,1107_seller-amount
2_,(includes above item numbers,,,1107_include,,,),2_,,,,
1108,Title insurance,,,,y_1108_payee,,,,,1108_poc-amount,1108_buyer-amount,1108_seller-amount
2_,(includes above item numbers,,,1108_include,,,) ,x_Rate Calc,2_,,,
1109,Lender's coverage,,,,1109_other-amount,,( ,1109_include-amount,),3_,,
1110,Owner's coverage,,,,1110_other-amount,,( ,1110_include-amount,),2_,,
1111,1111_description,,,,1111_payee,,,,,1111_poc-amount,1111_buyer-amount,1111_seller-amount
1112,1112_description,,,,1112_payee,,,,,1112_poc-amount,1112_buyer-amount,1112_seller-amount
1113,1113_description,,,,1113_payee,,,,,1113_poc-amount,1113_buyer-amount,1113_seller-amount
1_1200,b_Government Recording and Transfer Charges,,,,,,,,,a_POC,a_Buyer,a_Seller
1201,Recording fees:,,x_Deed,1201_deed-amount,,x_Mortgage ,,1201_mortgage-amount,,1201_poc-amount,1201_buyer-amount,1201_seller-amount
2_,x_Release,1201_release-amount,,,,4_,,,,,,
1202,City/county tax/stamps:,,x_Deed ,1202_deed-amount,,Mortgage,,1202_mortgage-amount,,1202_poc-amount,1202_buyer-amount,1202_seller-amount
1203,State tax/stamps:,,x_Deed,1203_deed-amount,,Mortgage,,1203_mortgage-amount,,1203_poc-amount,1203_buyer-amount,1203_seller-amount
1204,1204_description,,,,1204_payee,,,,,1204_poc-amount,1204_buyer-amount,1204_seller-amount
1205,1205_description,,,,1205_payee,,,,,1205_poc-amount,1205_buyer-amount,1205_seller-amount
1_1300,b_Additional Settlement Charges,,,,,,,,,a_POC,a_Buyer,a_Seller
1301,Survey,,,,1301_payee,,,,,1301_poc-amount,1301_buyer-amount,1301_seller-amount
1302,Pest inspection,,,,1302_payee,,,,,1302_poc-amount,1302_buyer-amount,1302_seller-amount
1303,1303_description,,,,1303_payee,,,,,1303_poc-amount,1303_buyer-amount,1303_seller-amount
1304,1304_description,,,,1304_payee,,,,,1304_poc-amount,1304_buyer-amount,1304_seller-amount
1305,1305_description,,,,1305_payee,,,,,1305_poc-amount,1305_buyer-amount,1305_seller-amount
1306,1306_description,,,,1306_payee,,,,,1306_poc-amount,1306_buyer-amount,1306_seller-amount
1307,1307_description,,,,1307_payee,,,,,1307_poc-amount,1307_buyer-amount,1307_seller-amount
1308,1308_description,,,,1308_payee,,,,,1308_poc-amount,1308_buyer-amount,1308_seller-amount
1_1400,1_Total Settlement Charges (enter on lines 103, Section J and 502, Section K),,,,,,,,y_1400_buyer-amount,y_1400_seller-amount
1_1400,1_Total Settlement Charges (enter on line 1602),,,,,,,,,,y_1400_buyer-amount-1a,4_
h_M. Disbursements To Others,,,,,,,,,,,,
1501,1501_description,,,,1501_payee,,,,,,1501_buyer-amount,3_
1502,1502_description,,,,1502_payee,,,,,,1502_buyer-amount,3_
1503,1503_description,,,,1503_payee,,,,,,1503_buyer-amount,3_
1504,1504_description,,,,1504_payee,,,,,,1504_buyer-amount,3_
1505,1505_description,,,,1505_payee,,,,,,1505_buyer-amount,3_
1506,1506_description,,,,1506_payee,,,,,,1506_buyer-amount,3_
1507,1507_description,,,,1507_payee,,,,,,1507_buyer-amount,3_
1508,1508_description,,,,1508_payee,,,,,,1508_buyer-amount,3_
1509,1509_description,,,,1509_payee,,,,,,1509_buyer-amount,3_
1510,1510_description,,,,1510_payee,,,,,,1510_buyer-amount,3_
1511,1511_description,,,,1511_payee,,,,,,1511_buyer-amount,3_
1512,1512_description,,,,1512_payee,,,,,,1512_buyer-amount,3_
1513,1513_description,,,,1513_payee,,,,,,1513_buyer-amount,3_
1514,1514_description,,,,1514_payee,,,,,,1514_buyer-amount,3_
1515,1515_description,,,,1515_payee,,,,,,1515_buyer-amount,3_
1516,1516_description,,,,1516_payee,,,,,,1516_buyer-amount,3_
1517,1517_description,,,,1517_payee,,,,,,1517_buyer-amount,3_
1518,1518_description,,,,1518_payee,,,,,,1518_buyer-amount,3_
1519,1519_description,,,,1519_payee,,,,,,1519_buyer-amount,3_
u_1520,Total Disbursed (enter on line 1603),,,,,,,,,,y_1520_buyer-amount,3_
h_N. Net Settlement,,,,,,,,,,,,
u_1600,Loan Amount,,,,,,,,,,1600_loan-amount,3_
u_1601,Plus Cash/Check from Borrower,,,,,,,,,,1601_buyer-amount,3_
u_1602,Minus Total Settlement Charges (line 1400),,,,,,,,,,y_1602_buyer-amount,3_
u_1603,Minus Total Disbursements to Others (line 1520),,,,,,,,,,y_1603_buyer-amount,3_
u_1604,Equals Disbursements to Borrower,,,,,,,,,,y_1604_buyer-amount,3_
2_,,,,,,,,,,,,,3_