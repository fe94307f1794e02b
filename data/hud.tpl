600,3150,1050,1020,1050,1200,1275,1200,1200,975,1155,1200,1200
4_,h_A. Settlement Statement (HUD-1),,,,,,,,,,,
1_U.S. Department of Housing and Urban Development,,,,,,,,,,,,
h_B. Type of Loan,,,,,,,3_,,,,,
Type of Loan:,,B_type-of-loan,File #:,y_B_file-number,,,Loan #:,B_loan-number,Mortgage Ins. Case No.:,,B_mortgage-ins-case-no,4_
h_D. Name and Address of Borrower,,,,,,,3_,,,,,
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
Address:,,H_address,,,City:,H_city,,State:,H_state,Zip:,H_zip,
1_Place of Settlement,,,,,,,,,,,,
Address:,,H_pos-address,,,City:,H_pos-city,,State:,H_pos-state,Zip:,H_pos-zip,
h_I. Settlement Date,,,,,,,3_,,,,,
Settlement Date:,,I_settlement-date,,Disbursement Date:,,,I_disbursement-date,,,2_,,
h_J. Summary of Borrowers Transactions,,,,,,,h_K. Summary of Sellers Transactions,,,,,
1_100. Gross Amount Due from Borrower,,,,,,,1_400. Gross Amount Due to Seller,,,,,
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
u_120.,b_Gross Amount Due from Borrower,,,,y_120_amount,,u_420.,b_Gross Amount Due to Seller,,,,y_420_amount
1_200. Amounts Paid by or in Behalf of Borrower,,,,,,,1_500. Reductions in Amount Due to Seller,,,,,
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
a_Adjustments for items unpaid by seller,,,,,,,a_Adjustments for items unpaid by seller,,,,,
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
u_220.,b_Total Paid by/for Borrower,,,,y_220_amount,,u_520.,b_Total Reduction Amount Due Seller,,,,y_520_amount
1_300. Cash at Settlement from/to Borrower,,,,,,,1_600. Cash at Settlement to/from Seller,,,,,
u_301.,Gross amount due from borrower (line 120),,,,y_301_amount,,u_601.,Gross amount due to seller (line 420),,,,y_601_amount
u_302.,Less amounts paid by/for borrower (line 220),,,,y_302_amount,,u_602.,Less reductions in amounts due seller (line 520),,,,y_602_amount
u_303.,w_303_description,,,,y_303_amount,,u_603,w_603_description,,,,y_603_amount
h_L. Settlement Charges,,,,,,,,z_POC,z_POC By,z_GFE,z_Borrower,z_Seller
1_700,b_Total Real Estate Broker Fees,,line700_price-amount,,c_@,700_rate,y_700_commission-amount,u_,u_,u_,u_,u_
701,Commission to,,,,701_payee,,701_commission-amount,u_,u_,u_,u_,u_
702,Commission to,,,,702_payee,,702_commission-amount,u_,u_,u_,u_,u_
703,Commission paid at settlement,,,,703_payee,,u_,u_,u_,u_,703_buyer-amount,703_seller-amount
1_800,b_Items Payable in Connection with Loan,,,,,,,,,,,
801,Our origination charge,,801_rate,%  to,801_payee,,801_include-amount,801_poc-amount,801_POCBy,u_,u_,u_
802,Your credit or charge (points),,802_rate,%  to,802_payee,,802_include-amount,802_poc-amount,u_,u_,u_,u_
803,Your adjusted origination charges,,,,u_,,u_,u_,u_,u_,y_803_buyer-amount,u_
2_,,,,,,,,,,,,
2_,a_Services required by the lender,,,,,,,,,,,
2_,,,,,,,,,,,,
804,Appraisal fee to,,,,804_payee,,,804_poc-amount,804_POCBy,u_,804_buyer-amount,804_seller-amount
805,Credit report to,,,,805_payee,,,805_poc-amount,805_POCBy,u_,805_buyer-amount,805_seller-amount
806,Tax service to,,,,806_payee,,,806_poc-amount,806_POCBy,u_,806_buyer-amount,806_seller-amount
807,Flood certification to,,,,807_payee,,,807_poc-amount,807_POCBy,u_,807_buyer-amount,807_seller-amount
2_,a_Other items payable in connection with the loan,,,,,,,,,,,
808,808_description,,,,808_payee,,,808_poc-amount,808_POCBy,808_GFE,808_buyer-amount,808_seller-amount
809,809_description,,,,809_payee,,,809_poc-amount,809_POCBy,809_GFE,809_buyer-amount,809_seller-amount
810,810_description,,,,810_payee,,,810_poc-amount,810_POCBy,810_GFE,810_buyer-amount,810_seller-amount
811,811_description,,,,811_payee,,,811_poc-amount,811_POCBy,811_GFE,811_buyer-amount,811_seller-amount
812,812_description,,,,812_payee,,,812_poc-amount,812_POCBy,812_GFE,812_buyer-amount,812_seller-amount
813,813_description,,,,813_payee,,,813_poc-amount,u_,u_,813_buyer-amount,813_seller-amount
814,814_description,,,,814_payee,,,814_poc-amount,u_,u_,814_buyer-amount,814_seller-amount
815,815_description,,,,815_payee,,,815_poc-amount,u_,u_,815_buyer-amount,815_seller-amount
816,816_description,,,,816_payee,,,816_poc-amount,u_,u_,816_buyer-amount,816_seller-amount
817,817_description,,,,817_payee,,,817_poc-amount,u_,u_,817_buyer-amount,817_seller-amount
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
1_900,b_Items Required by Lender to be Paid in Advance,,,,,,,,,,,
901,Daily interest charges from,901_date-from,901_thru-to,901_date-to,c_@,901_daily-amount,/day,901_poc-amount,u_,u_,901_buyer-amount,901_seller-amount
902,Mortgage insurance premium for,,,902_no-of-months,months to,902_payee,,902_poc-amount,u_,u_,902_buyer-amount,902_seller-amount
903,Homeowner's insurance for,,,903_no-of-years,years to,903_payee,,903_poc-amount,u_,u_,903_buyer-amount,903_seller-amount
2_,a_Other items required to be paid in advance,,,,,,,,,,,
904,904_description,,,,904_payee,,,904_poc-amount,904_POCBy,904_GFE,904_buyer-amount,904_seller-amount
905,905_description,,,,905_payee,,,905_poc-amount,905_POCBy,905_GFE,905_buyer-amount,905_seller-amount
906,906_description,,,,906_payee,,,906_poc-amount,u_,u_,906_buyer-amount,906_seller-amount
907,907_description,,,,907_payee,,,907_poc-amount,u_,u_,907_buyer-amount,907_seller-amount
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
1_1000,b_Reserves Deposited with Lender,,,,,,,,,,,3_
1001,Initial deposit for your escrow account,,,,u_,,u_,1001_poc-amount,1001_POCBy,u_,y_1001_buyer-amount,3_
1002,Homeowner's insurance,,1002_no-of-months,months @,1002_rate-amount,per month,1002_include-amount,1002_poc-amount,u_,u_,u_,3_
1003,Mortgage insurance,,1003_no-of-months,months @,1003_rate-amount,per month,1003_include-amount,1003_poc-amount,u_,u_,u_,3_
1004,Property taxes,,1004_no-of-months,months @,1004_rate-amount,per month,1004_include-amount,1004_poc-amount,u_,u_,u_,3_
1005,1005_description,,1005_no-of-months,months @,1005_rate-amount,per month,1005_include-amount,1005_poc-amount,u_,u_,u_,3_
1006,1006_description,,1006_no-of-months,months @,1006_rate-amount,per month,1006_include-amount,1006_poc-amount,u_,u_,u_,3_
1007,Aggregate adjustment,,1007_no-of-months,months @,1007_rate-amount,per month,1007_include-amount,1007_poc-amount,u_,u_,u_,3_
1008,1008_description,,,,u_,,1008_include-amount,1008_poc-amount,u_,u_,u_,3_
1_1100,b_Title Charges,,,,,,,,,,,
1101,Title services and lender's title insurance,,,,u_,,,1101_poc-amount,1101_POCBy,1101_fee-bucket,1101_buyer-amount,1101_seller-amount
1102,Settlement or closing fee,,,,1102_payee,,1102_include-amount,1102_poc-amount,1102_POCBy,u_,u_,u_
1103,Owner's title insurance,,,,u_,,,1103_poc-amount,1103_POCBy,1103_fee-bucket,1103_buyer-amount,1103_seller-amount
1104,Lender's title insurance,,,,1104_payee,,1104_include-amount,u_,u_,u_,u_,u_
1105,Lender's title policy limit,,,,u_,,1105_include-amount,u_,u_,u_,u_,u_
1106,Owner's title policy limit,,,,u_,,1106_include-amount,u_,u_,u_,u_,u_
1107,1107_description,,,,,,y_1107_payee,u_,u_,u_,u_,u_
1108,y_1108_description,,,,,,y_1108_payee,u_,u_,u_,u_,u_
2_,,,,,,,x_Rate Calc,,,,,
1109,1109_description,,,,1109_payee,,,1109_poc-amount,1109_POCBy,u_,1109_buyer-amount,1109_seller-amount
1110,1110_description,,,,1110_payee,,,1110_poc-amount,1110_POCBy,u_,1110_buyer-amount,1110_seller-amount
1111,1111_description,,,,1111_payee,,,1111_poc-amount,1111_POCBy,u_,1111_buyer-amount,1111_seller-amount
1112,1112_description,,,,1112_payee,,,1112_poc-amount,1112_POCBy,u_,1112_buyer-amount,1112_seller-amount
1113,1113_description,,,,1113_payee,,,1113_poc-amount,1113_POCBy,u_,1113_buyer-amount,1113_seller-amount
1114,1114_description,,,,1114_payee,,,1114_poc-amount,1114_POCBy,u_,1114_buyer-amount,1114_seller-amount
1115,1115_description,,,,1115_payee,,,1115_poc-amount,1115_POCBy,u_,1115_buyer-amount,1115_seller-amount
2_,,,,,,,,,,,,
1_1200,b_Government Recording and Transfer Charges,,,,,,,,,,,
1201,Government recording charges,,,,u_,,u_,u_,u_,u_,y_1201_buyer-amount,u_
1202,Recording fees,,,x_Deed,1202_deed-amount,x_Mortgage,1202_mortgage-amount,u_,u_,u_,u_,y_1202_seller-amount
2_,u_,,,x_Release,1202_release-amount,u_,u_,u_,u_,u_,u_,u_
1203,Transfer taxes,,,,u_,,u_,1203_poc-amount,1203_POCBy,u_,y_1203_buyer-amount,u_
1204,City/County tax/stamps,,,x_Deed,1204_deed-amount,x_Mortgage,1204_mortgage-amount,u_,u_,u_,u_,1204_seller-amount
1205,State tax/stamps,,,x_Deed,1205_deed-amount,x_Mortgage,1205_mortgage-amount,u_,u_,u_,u_,1205_seller-amount
2_,a_Additional recording charges,,,,,,,,,,,
1206,1206_description,,,,1206_payee,,,1206_poc-amount,1206_POCBy,1206_GFE,1206_buyer-amount,1206_seller-amount
1207,1207_description,,,,1207_payee,,,1207_poc-amount,1207_POCBy,1207_GFE,1207_buyer-amount,1207_seller-amount
1208,1208_description,,,,1208_payee,,,1208_poc-amount,1208_POCBy,1208_GFE,1208_buyer-amount,1208_seller-amount
1209,1209_description,,,,1209_payee,,,1209_poc-amount,1209_POCBy,1209_GFE,1209_buyer-amount,1209_seller-amount
1210,1210_description,,,,1210_payee,,,1210_poc-amount,1210_POCBy,1210_GFE,1210_buyer-amount,1210_seller-amount
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
1_1300,b_Additional Settlement Charges,,,,,,,,,,,
2_,,,,,,,,,,,,
1301,Required services that you can shop for,,,,u_,,u_,u_,u_,u_,y_1301_buyer-amount,u_
1302,1302_description,,,,1302_payee,,,1302_poc-amount,1302_POCBy,1302_GFE,1302_buyer-amount,1302_seller-amount
1303,1303_description,,,,1303_payee,,,1303_poc-amount,1303_POCBy,1303_GFE,1303_buyer-amount,1303_seller-amount
1304,1304_description,,,,1304_payee,,,1304_poc-amount,1304_POCBy,1304_GFE,1304_buyer-amount,1304_seller-amount
1305,1305_description,,,,1305_payee,,,1305_poc-amount,1305_POCBy,1305_GFE,1305_buyer-amount,1305_seller-amount
1306,1306_description,,,,1306_payee,,,1306_poc-amount,1306_POCBy,1306_GFE,1306_buyer-amount,1306_seller-amount
1307,1307_description,,,,1307_payee,,,1307_poc-amount,1307_POCBy,1307_GFE,1307_buyer-amount,1307_seller-amount
1308,1308_description,,,,1308_payee,,,1308_poc-amount,1308_POCBy,1308_GFE,1308_buyer-amount,1308_seller-amount
1309,1309_description,,,,1309_payee,,,1309_poc-amount,1309_POCBy,1309_GFE,1309_buyer-amount,1309_seller-amount
1310,1310_description,,,,1310_payee,,,1310_poc-amount,1310_POCBy,1310_GFE,1310_buyer-amount,1310_seller-amount
1311,1311_description,,,,1311_payee,,,1311_poc-amount,1311_POCBy,1311_GFE,1311_buyer-amount,1311_seller-amount
2_,,,,,,,,,,,,
1_1400,1_Total Settlement Charges (enter on lines 103 in Section J and 502 in Section K),,,,,,,,,,y_1400_buyer-amount,y_1400_seller-amount
2_,,,,,,,,,,,,
1_1400,1_Total Settlement Charges (enter on line 1602),,,,,,,,,,y_1400_buyer-amount-1a,4_
h_M. Disbursement to Others,,,,,,,,,,,,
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
2_,,,,,,,,,,,,
u_1601,Plus Cash/Check from Borrower,,,,,,,,,,y_1601_buyer-amount,3_
u_1602,Minus Total Settlement Charges (line 1400),,,,,,,,,,y_1602_buyer-amount,3_
u_1603,Minus Total Disbursements to Others (line 1520),,,,,,,,,,y_1603_buyer-amount,3_
u_1604,Equals Disbursements to Borrower (after expiration of any applicable rescission period required by law),,,,,,,,,,y_1604_buyer-amount,3_
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
h_Comparison of Good Faith Estimate (GFE) and HUD-1 Charges,,,,,,,,,,,,
a_Charges That Cannot Increase,,,,,,,,,a_Cure,a_Line,a_GFE,a_HUD-1
u_801,Our origination charge,,,,u_,,u_,,GFE801_cureline,u_# 801,GFE801_amountGFE,y_GFE801_amountHUD
u_802,Your credit or charge (points),,,,u_,,u_,,GFE802_cureline,u_# 802,GFE802_amountGFE,y_GFE802_amountHUD
u_803,Your adjusted origination charges,,,,u_,,u_,,GFE803_cureline,u_# 803,GFE803_amountGFE,y_GFE803_amountHUD
u_1203,Transfer taxes,,,,u_,,u_,,GFE1203_cureline,u_# 1203,GFE1203_amountGFE,y_GFE1203_amountHUD
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
a_Charges That In Total Cannot Increase More Than 10%,,,,,,,,,,a_Line,a_GFE,a_HUD-1
u_804,Appraisal fee,,,,u_,,u_,,u_,u_# 804,GFE804_amountGFE,y_GFE804_amountHUD
u_805,Credit report,,,,u_,,u_,,u_,u_# 805,GFE805_amountGFE,y_GFE805_amountHUD
u_806,Tax service,,,,u_,,u_,,u_,u_# 806,GFE806_amountGFE,y_GFE806_amountHUD
u_807,Flood certification,,,,u_,,u_,,u_,u_# 807,GFE807_amountGFE,y_GFE807_amountHUD
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
u_1201,Government recording charges,,,,x_Details?,,u_,,u_,u_# 1201,GFE1201_amountGFE,y_GFE1201_amountHUD
2_,Deed:,GFE1202_B2-D-amountGFE,,Mortgage:,GFE1202_B2-M-amountGFE,,Release:,,GFE1202_B2-R-amountGFE,,u_,u_
u_1206,Rolled up:,GFE1206_amountGFE,,w_GFE1206_B2-description,,,,,u_,u_# 1206,u_,y_GFE1206_B2-amountHUD
u_1207,Rolled up:,GFE1207_amountGFE,,w_GFE1207_B2-description,,,,,u_,u_# 1207,u_,y_GFE1207_B2-amountHUD
u_1208,Rolled up:,GFE1208_amountGFE,,w_GFE1208_B2-description,,,,,u_,u_# 1208,u_,y_GFE1208_B2-amountHUD
u_1209,Rolled up:,GFE1209_amountGFE,,w_GFE1209_B2-description,,,,,u_,u_# 1209,u_,y_GFE1209_B2-amountHUD
u_1210,Rolled up:,GFE1210_amountGFE,,w_GFE1210_B2-description,,,,,u_,u_# 1210,u_,y_GFE1210_B2-amountHUD
u_1211,Rolled up:,GFE1211_amountGFE,,w_GFE1211_B2-description,,,,,u_,u_# 1211,u_,y_GFE1211_B2-amountHUD
u_1212,Rolled up:,GFE1212_amountGFE,,w_GFE1212_B2-description,,,,,u_,u_# 1212,u_,y_GFE1212_B2-amountHUD
u_1213,Rolled up:,GFE1213_amountGFE,,w_GFE1213_B2-description,,,,,u_,u_# 1213,u_,y_GFE1213_B2-amountHUD
u_1214,Rolled up:,GFE1214_amountGFE,,w_GFE1214_B2-description,,,,,u_,u_# 1214,u_,y_GFE1214_B2-amountHUD
u_1215,Rolled up:,GFE1215_amountGFE,,w_GFE1215_B2-description,,,,,u_,u_# 1215,u_,y_GFE1215_B2-amountHUD
u_1216,Rolled up:,GFE1216_amountGFE,,w_GFE1216_B2-description,,,,,u_,u_# 1216,u_,y_GFE1216_B2-amountHUD
u_1217,Rolled up:,GFE1217_amountGFE,,w_GFE1217_B2-description,,,,,u_,u_# 1217,u_,y_GFE1217_B2-amountHUD
u_1218,Rolled up:,GFE1218_amountGFE,,w_GFE1218_B2-description,,,,,u_,u_# 1218,u_,y_GFE1218_B2-amountHUD
u_1219,Rolled up:,GFE1219_amountGFE,,w_GFE1219_B2-description,,,,,u_,u_# 1219,u_,y_GFE1219_B2-amountHUD
u_1220,Rolled up:,GFE1220_amountGFE,,w_GFE1220_B2-description,,,,,u_,u_# 1220,u_,y_GFE1220_B2-amountHUD
u_1202,Recording fees,,,,u_,,u_,,u_,u_# 1202,GFE1202_amountGFE,y_GFE1202_amountHUD
2_,,,,,,,,,,,,
2_,a_Other lender-required services,,,,,,,,,,,
2_,,,,,,,,,,,,
u_808,w_GFE808_B2-description,,,,u_,,u_,,u_,u_# 808,GFE808_amountGFE,y_GFE808_amountHUD
u_809,w_GFE809_B2-description,,,,u_,,u_,,u_,u_# 809,GFE809_amountGFE,y_GFE809_amountHUD
u_810,w_GFE810_B2-description,,,,u_,,u_,,u_,u_# 810,GFE810_amountGFE,y_GFE810_amountHUD
u_811,w_GFE811_B2-description,,,,u_,,u_,,u_,u_# 811,GFE811_amountGFE,y_GFE811_amountHUD
u_812,w_GFE812_B2-description,,,,u_,,u_,,u_,u_# 812,GFE812_amountGFE,y_GFE812_amountHUD
u_813,w_GFE813_B2-description,,,,u_,,u_,,u_,u_# 813,GFE813_amountGFE,y_GFE813_amountHUD
u_814,w_GFE814_B2-description,,,,u_,,u_,,u_,u_# 814,GFE814_amountGFE,y_GFE814_amountHUD
u_815,w_GFE815_B2-description,,,,u_,,u_,,u_,u_# 815,GFE815_amountGFE,y_GFE815_amountHUD
u_816,w_GFE816_B2-description,,,,u_,,u_,,u_,u_# 816,GFE816_amountGFE,y_GFE816_amountHUD
u_817,w_GFE817_B2-description,,,,u_,,u_,,u_,u_# 817,GFE817_amountGFE,y_GFE817_amountHUD
u_818,w_GFE818_B2-description,,,,u_,,u_,,u_,u_# 818,GFE818_amountGFE,y_GFE818_amountHUD
u_819,w_GFE819_B2-description,,,,u_,,u_,,u_,u_# 819,GFE819_amountGFE,y_GFE819_amountHUD
u_820,w_GFE820_B2-description,,,,u_,,u_,,u_,u_# 820,GFE820_amountGFE,y_GFE820_amountHUD
u_821,w_GFE821_B2-description,,,,u_,,u_,,u_,u_# 821,GFE821_amountGFE,y_GFE821_amountHUD
u_822,w_GFE822_B2-description,,,,u_,,u_,,u_,u_# 822,GFE822_amountGFE,y_GFE822_amountHUD
2_,,,,,,,,,,,,
u_904,w_GFE904_B2-description,,,,u_,,u_,,u_,u_# 904,GFE904_amountGFE,y_GFE904_amountHUD
u_905,w_GFE905_B2-description,,,,u_,,u_,,u_,u_# 905,GFE905_amountGFE,y_GFE905_amountHUD
u_906,w_GFE906_B2-description,,,,u_,,u_,,u_,u_# 906,GFE906_amountGFE,y_GFE906_amountHUD
u_907,w_GFE907_B2-description,,,,u_,,u_,,u_,u_# 907,GFE907_amountGFE,y_GFE907_amountHUD
u_908,w_GFE908_B2-description,,,,u_,,u_,,u_,u_# 908,GFE908_amountGFE,y_GFE908_amountHUD
u_909,w_GFE909_B2-description,,,,u_,,u_,,u_,u_# 909,GFE909_amountGFE,y_GFE909_amountHUD
u_910,w_GFE910_B2-description,,,,u_,,u_,,u_,u_# 910,GFE910_amountGFE,y_GFE910_amountHUD
u_911,w_GFE911_B2-description,,,,u_,,u_,,u_,u_# 911,GFE911_amountGFE,y_GFE911_amountHUD
u_912,w_GFE912_B2-description,,,,u_,,u_,,u_,u_# 912,GFE912_amountGFE,y_GFE912_amountHUD
u_913,w_GFE913_B2-description,,,,u_,,u_,,u_,u_# 913,GFE913_amountGFE,y_GFE913_amountHUD
u_914,w_GFE914_B2-description,,,,u_,,u_,,u_,u_# 914,GFE914_amountGFE,y_GFE914_amountHUD
u_915,w_GFE915_B2-description,,,,u_,,u_,,u_,u_# 915,GFE915_amountGFE,y_GFE915_amountHUD
2_,,,,,,,,,,,,
u_1101,Title services and lender's title insurance,,,,1101_fee-bucket2,,x_Details?,,u_,u_# 1101,GFE1101_amountGFE,y_GFE1101_amountHUD
2_,a_Title fee details,,,a_GFE,,a_HUD-1,,,,,,
2_,Lender's title premium,,,GFE1101_GLenderPremium,,y_GFE1101_LenderPremium,,u_,u_,u_,u_,u_
2_,Attorney fee,,,GFE1101_Gattorney-fee,,y_GFE1101_attorney-fee,,u_,u_,u_,u_,u_
2_,Settlement fee,,,GFE1101_Gsettlement-fee,,y_GFE1101_settlement-fee,,u_,u_,u_,u_,u_
2_,Abstract fee,,,GFE1101_Gabstract-fee,,y_GFE1101_abstract-fee,,u_,u_,u_,u_,u_
2_,Title exam fee,,,GFE1101_Gtitleexam-fee,,y_GFE1101_titleexam-fee,,u_,u_,u_,u_,u_
2_,Document preparation fee,,,GFE1101_Gdocprep-fee,,y_GFE1101_docprep-fee,,u_,u_,u_,u_,u_
2_,Notary fee,,,GFE1101_Gnotary-fee,,y_GFE1101_notary-fee,,u_,u_,u_,u_,u_
2_,Courier fee,,,GFE1101_Gcourier-fee,,y_GFE1101_courier-fee,,u_,u_,u_,u_,u_
2_,Discharge tracking fee,,,GFE1101_Gdischargetracking-fee,,y_GFE1101_dischargetracking-fee,,u_,u_,u_,u_,u_
2_,MCL fee,,,GFE1101_Gmcl-fee,,y_GFE1101_mcl-fee,,u_,u_,u_,u_,u_
2_,Rundown fee,,,GFE1101_Grundown-fee,,y_GFE1101_rundown-fee,,u_,u_,u_,u_,u_
2_,Wire fee,,,GFE1101_Gwire-fee,,y_GFE1101_wire-fee,,u_,u_,u_,u_,u_
2_,Other fee 1,,,GFE1101_Guser1-fee,,y_GFE1101_user1-fee,,u_,u_,u_,u_,u_
2_,Other fee 2,,,GFE1101_Guser2-fee,,y_GFE1101_user2-fee,,u_,u_,u_,u_,u_
2_,Other fee 3,,,GFE1101_Guser3-fee,,y_GFE1101_user3-fee,,u_,u_,u_,u_,u_
2_,Other fee 4,,,GFE1101_Guser4-fee,,y_GFE1101_user4-fee,,u_,u_,u_,u_,u_
2_,Other fee 5,,,GFE1101_Guser5-fee,,y_GFE1101_user5-fee,,u_,u_,u_,u_,u_
2_,Other fee 6,,,GFE1101_Guser6-fee,,y_GFE1101_user6-fee,,u_,u_,u_,u_,u_
u_1103,Owner's title insurance,,,,1103_fee-bucket2,,u_,,u_,u_# 1103,GFE1103_amountGFE,y_GFE1103_amountHUD
u_1301,Required services that you can shop for,,,,x_Details?,,u_,,u_,u_# 1301,GFE21301_amountGFE,y_GFE21301_amountHUD
2_,a_Required services details,,,,,,,,,,,
u_1302,w_GFE21302_B2-description,,,,u_,,u_,,u_,u_# 1302,GFE21302_B2-amountGFE,y_GFE21302_B2-amountHUD
u_1303,w_GFE21303_B2-description,,,,u_,,u_,,u_,u_# 1303,GFE21303_B2-amountGFE,y_GFE21303_B2-amountHUD
u_1304,w_GFE21304_B2-description,,,,u_,,u_,,u_,u_# 1304,GFE21304_B2-amountGFE,y_GFE21304_B2-amountHUD
u_1305,w_GFE21305_B2-description,,,,u_,,u_,,u_,u_# 1305,GFE21305_B2-amountGFE,y_GFE21305_B2-amountHUD
u_1306,w_GFE21306_B2-description,,,,u_,,u_,,u_,u_# 1306,GFE21306_B2-amountGFE,y_GFE21306_B2-amountHUD
u_1307,w_GFE21307_B2-description,,,,u_,,u_,,u_,u_# 1307,GFE21307_B2-amountGFE,y_GFE21307_B2-amountHUD
u_1308,w_GFE21308_B2-description,,,,u_,,u_,,u_,u_# 1308,GFE21308_B2-amountGFE,y_GFE21308_B2-amountHUD
u_1309,w_GFE21309_B2-description,,,,u_,,u_,,u_,u_# 1309,GFE21309_B2-amountGFE,y_GFE21309_B2-amountHUD
u_1310,w_GFE21310_B2-description,,,,u_,,u_,,u_,u_# 1310,GFE21310_B2-amountGFE,y_GFE21310_B2-amountHUD
u_1311,w_GFE21311_B2-description,,,,u_,,u_,,u_,u_# 1311,GFE21311_B2-amountGFE,y_GFE21311_B2-amountHUD
u_1312,w_GFE21312_B2-description,,,,u_,,u_,,u_,u_# 1312,GFE21312_B2-amountGFE,y_GFE21312_B2-amountHUD
u_1313,w_GFE21313_B2-description,,,,u_,,u_,,u_,u_# 1313,GFE21313_B2-amountGFE,y_GFE21313_B2-amountHUD
u_1314,w_GFE21314_B2-description,,,,u_,,u_,,u_,u_# 1314,GFE21314_B2-amountGFE,y_GFE21314_B2-amountHUD
u_1315,w_GFE21315_B2-description,,,,u_,,u_,,u_,u_# 1315,GFE21315_B2-amountGFE,y_GFE21315_B2-amountHUD
u_1316,w_GFE21316_B2-description,,,,u_,,u_,,u_,u_# 1316,GFE21316_B2-amountGFE,y_GFE21316_B2-amountHUD
u_1317,w_GFE21317_B2-description,,,,u_,,u_,,u_,u_# 1317,GFE21317_B2-amountGFE,y_GFE21317_B2-amountHUD
u_1318,w_GFE21318_B2-description,,,,u_,,u_,,u_,u_# 1318,GFE21318_B2-amountGFE,y_GFE21318_B2-amountHUD
u_1319,w_GFE21319_B2-description,,,,u_,,u_,,u_,u_# 1319,GFE21319_B2-amountGFE,y_GFE21319_B2-amountHUD
u_1320,w_GFE21320_B2-description,,,,u_,,u_,,u_,u_# 1320,GFE21320_B2-amountGFE,y_GFE21320_B2-amountHUD
u_1321,w_GFE21321_B2-description,,,,u_,,u_,,u_,u_# 1321,GFE21321_B2-amountGFE,y_GFE21321_B2-amountHUD
b_Total,,,,,,,,,,,y_O_GFETotal,y_O_HUDTotal
b_Increase between GFE and HUD-1 Charges,,,,,,,y_O_DIFFERENCE,,or,y_O_PERCENT,%,u_
b_Lender cure,,,,,,,,,,,O_Cure,u_
2_,Tolerance bucket 1,,,,,,,,,,GFEBucket21_amountGFE,GFEBucket21_amountHUD
2_,Tolerance bucket 2,,,,,,,,,,GFEBucket22_amountGFE,GFEBucket22_amountHUD
2_,Tolerance bucket 3,,,,,,,,,,GFEBucket23_amountGFE,GFEBucket23_amountHUD
2_,Tolerance bucket 4,,,,,,,,,,GFEBucket24_amountGFE,GFEBucket24_amountHUD
2_,,,,,,,,,,,,
a_Charges That Can Change,,,,,,,,,,a_Line,a_GFE,a_HUD-1
u_1001,Initial deposit for your escrow account,,,,u_,,u_,,u_,u_# 1001,GFE1001_amountGFE,y_GFE1001_amountHUD
u_901,Daily interest charges,,,,u_,,u_,,u_,u_# 901,GFE901_amountGFE,y_GFE901_amountHUD
u_903,Homeowner's insurance,,,,u_,,u_,,u_,u_# 903,GFE903_amountGFE,y_GFE903_amountHUD
u_1301,Required services that you can shop for,,,,x_Details?,,u_,,u_,u_# 1301,GFE1301_amountGFE,y_GFE1301_amountHUD
2_,a_Required services details,,,,,,,,,,,
u_1302,w_GFE1302_B3-description,,,,u_,,u_,,u_,u_# 1302,GFE1302_B3-amountGFE,y_GFE1302_B3-amountHUD
u_1303,w_GFE1303_B3-description,,,,u_,,u_,,u_,u_# 1303,GFE1303_B3-amountGFE,y_GFE1303_B3-amountHUD
u_1304,w_GFE1304_B3-description,,,,u_,,u_,,u_,u_# 1304,GFE1304_B3-amountGFE,y_GFE1304_B3-amountHUD
u_1305,w_GFE1305_B3-description,,,,u_,,u_,,u_,u_# 1305,GFE1305_B3-amountGFE,y_GFE1305_B3-amountHUD
u_1306,w_GFE1306_B3-description,,,,u_,,u_,,u_,u_# 1306,GFE1306_B3-amountGFE,y_GFE1306_B3-amountHUD
u_1307,w_GFE1307_B3-description,,,,u_,,u_,,u_,u_# 1307,GFE1307_B3-amountGFE,y_GFE1307_B3-amountHUD
u_1308,w_GFE1308_B3-description,,,,u_,,u_,,u_,u_# 1308,GFE1308_B3-amountGFE,y_GFE1308_B3-amountHUD
u_1309,w_GFE1309_B3-description,,,,u_,,u_,,u_,u_# 1309,GFE1309_B3-amountGFE,y_GFE1309_B3-amountHUD
u_1310,w_GFE1310_B3-description,,,,u_,,u_,,u_,u_# 1310,GFE1310_B3-amountGFE,y_GFE1310_B3-amountHUD
u_1311,w_GFE1311_B3-description,,,,u_,,u_,,u_,u_# 1311,GFE1311_B3-amountGFE,y_GFE1311_B3-amountHUD
u_1312,w_GFE1312_B3-description,,,,u_,,u_,,u_,u_# 1312,GFE1312_B3-amountGFE,y_GFE1312_B3-amountHUD
u_1313,w_GFE1313_B3-description,,,,u_,,u_,,u_,u_# 1313,GFE1313_B3-amountGFE,y_GFE1313_B3-amountHUD
u_1314,w_GFE1314_B3-description,,,,u_,,u_,,u_,u_# 1314,GFE1314_B3-amountGFE,y_GFE1314_B3-amountHUD
u_1315,w_GFE1315_B3-description,,,,u_,,u_,,u_,u_# 1315,GFE1315_B3-amountGFE,y_GFE1315_B3-amountHUD
u_1316,w_GFE1316_B3-description,,,,u_,,u_,,u_,u_# 1316,GFE1316_B3-amountGFE,y_GFE1316_B3-amountHUD
u_1317,w_GFE1317_B3-description,,,,u_,,u_,,u_,u_# 1317,GFE1317_B3-amountGFE,y_GFE1317_B3-amountHUD
u_1318,w_GFE1318_B3-description,,,,u_,,u_,,u_,u_# 1318,GFE1318_B3-amountGFE,y_GFE1318_B3-amountHUD
u_1319,w_GFE1319_B3-description,,,,u_,,u_,,u_,u_# 1319,GFE1319_B3-amountGFE,y_GFE1319_B3-amountHUD
u_1320,w_GFE1320_B3-description,,,,u_,,u_,,u_,u_# 1320,GFE1320_B3-amountGFE,y_GFE1320_B3-amountHUD
u_1321,w_GFE1321_B3-description,,,,u_,,u_,,u_,u_# 1321,GFE1321_B3-amountGFE,y_GFE1321_B3-amountHUD
u_1101,Title services and lender's title insurance,,,,1101_fee-bucket3,,x_Details?,,u_,u_# 1101,GFE31101_amountGFE,y_GFE31101_amountHUD
2_,a_Title fee details,,,a_GFE,,a_HUD-1,,,,,,
2_,Lender's title premium,,,GFE31101_GLenderPremium,,y_GFE31101_LenderPremium,,u_,u_,u_,u_,u_
2_,Attorney fee,,,GFE31101_Gattorney-fee,,y_GFE31101_attorney-fee,,u_,u_,u_,u_,u_
2_,Settlement fee,,,GFE31101_Gsettlement-fee,,y_GFE31101_settlement-fee,,u_,u_,u_,u_,u_
2_,Abstract fee,,,GFE31101_Gabstract-fee,,y_GFE31101_abstract-fee,,u_,u_,u_,u_,u_
2_,Title exam fee,,,GFE31101_Gtitleexam-fee,,y_GFE31101_titleexam-fee,,u_,u_,u_,u_,u_
2_,Document preparation fee,,,GFE31101_Gdocprep-fee,,y_GFE31101_docprep-fee,,u_,u_,u_,u_,u_
2_,Notary fee,,,GFE31101_Gnotary-fee,,y_GFE31101_notary-fee,,u_,u_,u_,u_,u_
2_,Courier fee,,,GFE31101_Gcourier-fee,,y_GFE31101_courier-fee,,u_,u_,u_,u_,u_
2_,Discharge tracking fee,,,GFE31101_Gdischargetracking-fee,,y_GFE31101_dischargetracking-fee,,u_,u_,u_,u_,u_
2_,MCL fee,,,GFE31101_Gmcl-fee,,y_GFE31101_mcl-fee,,u_,u_,u_,u_,u_
2_,Rundown fee,,,GFE31101_Grundown-fee,,y_GFE31101_rundown-fee,,u_,u_,u_,u_,u_
2_,Wire fee,,,GFE31101_Gwire-fee,,y_GFE31101_wire-fee,,u_,u_,u_,u_,u_
2_,Other fee 1,,,GFE31101_Guser1-fee,,y_GFE31101_user1-fee,,u_,u_,u_,u_,u_
2_,Other fee 2,,,GFE31101_Guser2-fee,,y_GFE31101_user2-fee,,u_,u_,u_,u_,u_
2_,Other fee 3,,,GFE31101_Guser3-fee,,y_GFE31101_user3-fee,,u_,u_,u_,u_,u_
2_,Other fee 4,,,GFE31101_Guser4-fee,,y_GFE31101_user4-fee,,u_,u_,u_,u_,u_
2_,Other fee 5,,,GFE31101_Guser5-fee,,y_GFE31101_user5-fee,,u_,u_,u_,u_,u_
2_,Other fee 6,,,GFE31101_Guser6-fee,,y_GFE31101_user6-fee,,u_,u_,u_,u_,u_
u_1103,Owner's title insurance,,,,1103_fee-bucket3,,u_,,u_,u_# 1103,GFE31103_amountGFE,y_GFE31103_amountHUD
2_,,,,,,,,,,,,
u_1002,Homeowner's insurance reserves,,,,u_,,u_,,u_,u_# 1002,GFE1002_amountGFE,y_GFE1002_amountHUD
2_,a_Other charges that can change,,,,,,,,,,,
u_904,w_GFE3904_B3-description,,,,u_,,u_,,u_,u_# 904,GFE3904_amountGFE,y_GFE3904_amountHUD
u_905,w_GFE3905_B3-description,,,,u_,,u_,,u_,u_# 905,GFE3905_amountGFE,y_GFE3905_amountHUD
u_906,w_GFE3906_B3-description,,,,u_,,u_,,u_,u_# 906,GFE3906_amountGFE,y_GFE3906_amountHUD
u_907,w_GFE3907_B3-description,,,,u_,,u_,,u_,u_# 907,GFE3907_amountGFE,y_GFE3907_amountHUD
u_908,w_GFE3908_B3-description,,,,u_,,u_,,u_,u_# 908,GFE3908_amountGFE,y_GFE3908_amountHUD
u_909,w_GFE3909_B3-description,,,,u_,,u_,,u_,u_# 909,GFE3909_amountGFE,y_GFE3909_amountHUD
u_910,w_GFE3910_B3-description,,,,u_,,u_,,u_,u_# 910,GFE3910_amountGFE,y_GFE3910_amountHUD
u_911,w_GFE3911_B3-description,,,,u_,,u_,,u_,u_# 911,GFE3911_amountGFE,y_GFE3911_amountHUD
u_912,w_GFE3912_B3-description,,,,u_,,u_,,u_,u_# 912,GFE3912_amountGFE,y_GFE3912_amountHUD
u_913,w_GFE3913_B3-description,,,,u_,,u_,,u_,u_# 913,GFE3913_amountGFE,y_GFE3913_amountHUD
u_914,w_GFE3914_B3-description,,,,u_,,u_,,u_,u_# 914,GFE3914_amountGFE,y_GFE3914_amountHUD
u_915,w_GFE3915_B3-description,,,,u_,,u_,,u_,u_# 915,GFE3915_amountGFE,y_GFE3915_amountHUD
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,
b_Loan amount,,,,,y_Z_loan-amount,,,,,,,
b_Total of all GFE charges,,,,,,,,,,,u_,u_
2_,,,,,,,,,,,,
2_,,,,,,,,,,,,3_