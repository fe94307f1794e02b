#!/usr/bin/env python3
"""Writes the shipped grid templates and navigation lists into data/.

Run from the repository root: python3 grid/tools/make_templates.py
The files it writes are committed; the script only keeps them consistent with each other.
"""
import os

NCOL = 13
WIDTHS = "220,400,420,300,400,200,300,305,420,400,500,500,500"
# The current layout's columns: their least widths (twips), and their shares of a wider grid.
WIDTHS_2010 = "600,3150,1050,1020,1050,1200,1275,1200,1200,975,1155,1200,1200"
PREFIXES = {"h_", "j_", "1_", "0_", "2_", "3_", "4_", "s_", "t_", "u_", "v_", "w_", "x_", "y_", "z_", "a_", "b_", "c_"}
READONLY = {"j_", "t_", "w_", "y_"}


def row(*cells):
    # A caption cannot hold a comma: the template reader splits it into the next cells.
    out = []
    for c in cells:
        out += c.split(",")
    assert len(out) <= NCOL, out
    return out + [""] * (NCOL - len(out))


def line(cells):
    return ",".join(cells)


# ---------------------------------------------------------------- header sections
def party(label, el, n, tail):
    r = row(label, "", "First Name:", f"{el}_fname{n}", "", "MI:", f"{el}_mi{n}", "", "Last Name:", f"{el}_lname{n}")
    if el == "D":
        r[12] = "4_"
    else:
        r[11], r[12] = "TIN:", f"E_tin{n}"
    return r


def address(el, pre=""):
    return row("Address:", "", f"{el}_{pre}address", "", "", "City:", f"{el}_{pre}city", "", "State:",
               f"{el}_{pre}state", "Zip:", f"{el}_{pre}zip")


def heading(text):
    r = row(text)
    r[7] = "3_"
    return r


def loan_row():
    return "Type of Loan:,,B_type-of-loan,File #:,y_B_file-number,,,Loan #:,B_loan-number,Mortgage Ins. Case No.:,,B_mortgage-ins-case-no,4_".split(",")


# ---------------------------------------------------------------- sections J and K
# Captions of the summary sections: the 3/1986 form's (the template editor's layout keeps them)
# and the current form's (the statement layout every other part follows).
CAPS_1986 = {
    "h100": "1_100. Gross Amount Due From Borrower", "h400": "1_400. Gross Amount Due To Seller",
    101: "Contract sales price", 102: "Personal property", 103: "Settlement charges to borrower (line 1400)",
    401: "Contract sales price", 402: "Personal property",
    "adj1": "a_Adjustments for items paid by seller in advance",
    "t120": "b_Gross amount due from buyer:", "t420": "b_Gross amount due to Seller:",
    "h200": "1_200. Amounts Paid By Or In Behalf Of Borrower", "h500": "1_500. Reductions In Amount Due To Seller",
    201: "Deposit or earnest money", 202: "Principal amount of new loan(s)", 203: "Existing loan(s) taken subject to",
    501: "Excess deposit (see instructions)", 502: "Settlement charges to seller (line 1400)",
    503: "Existing loan(s) taken subject to",
    "adj2": "a_Adjustments for items unpaid by seller in advance",
    "t220": "b_Total paid by/for borrower:", "t520": "b_Total reduction amount due seller:",
    "h300": "1_300. Cash At Settlement From/To Borrower", "h600": "1_600. Cash At Settlement To/From Seller",
    301: "Gross amount due from borrower (line 120)", 601: "Gross amount due to seller (line 420)",
    302: "Less amounts paid by/for borrower (line 220)", 602: "Less reductions in amount due seller (line 520)",
}
CAPS_2010 = {
    "h100": "1_100. Gross Amount Due from Borrower", "h400": "1_400. Gross Amount Due to Seller",
    101: "Contract sales price", 102: "Personal property", 103: "Settlement charges to borrower (line 1400)",
    401: "Contract sales price", 402: "Personal property",
    "adj1": "a_Adjustments for items paid by seller in advance",
    "t120": "b_Gross Amount Due from Borrower", "t420": "b_Gross Amount Due to Seller",
    "h200": "1_200. Amounts Paid by or in Behalf of Borrower", "h500": "1_500. Reductions in Amount Due to Seller",
    201: "Deposit or earnest money", 202: "Principal amount of new loan(s)", 203: "Existing loan(s) taken subject to",
    501: "Excess deposit (see instructions)", 502: "Settlement charges to seller (line 1400)",
    503: "Existing loan(s) taken subject to",
    "adj2": "a_Adjustments for items unpaid by seller",
    "t220": "b_Total Paid by/for Borrower", "t520": "b_Total Reduction Amount Due Seller",
    "h300": "1_300. Cash at Settlement from/to Borrower", "h600": "1_600. Cash at Settlement to/from Seller",
    301: "Gross amount due from borrower (line 120)", 601: "Gross amount due to seller (line 420)",
    302: "Less amounts paid by/for borrower (line 220)", 602: "Less reductions in amounts due seller (line 520)",
}


def jk_rows(caps):
    R = []

    def pair(lnum, ldesc, lamt, rnum, rdesc, ramt):
        return [lnum, ldesc, "", "", "", lamt, "", rnum, rdesc, "", "", "", ramt]

    def sn(n):  # seller line number caption
        return f"x_{n}." if (402 <= n <= 412 or 501 <= n <= 519) else f"{n}."

    def desc(n):
        return caps.get(n, f"{n}_description")

    R.append(row("h_J. Summary of Borrowers Transactions", "", "", "", "", "", "", "h_K. Summary of Sellers Transactions"))
    R.append(row(caps["h100"], "", "", "", "", "", "", caps["h400"]))
    for i in range(5):
        l, s = 101 + i, 401 + i
        lamt = f"y_{l}_amount" if l == 103 else f"{l}_amount"
        R.append(pair(str(l), desc(l), lamt, sn(s), desc(s), f"{s}_amount"))
    R.append(row(caps["adj1"], "", "", "", "", "", "", caps["adj1"]))
    tax = ["City/town taxes", "County taxes", "Assessments"]

    def proration(l, s, cap):
        R.append([str(l), cap, f"{l}_date-from", f"{l}_thru-to", f"{l}_date-to", "3_", "",
                  sn(s), cap, f"{s}_date-from", f"{s}_thru-to", f"{s}_date-to", "3_"])
        R.append(["2_", "Annual Amt:", f"{l}_anual-amount", "", "", f"{l}_amount", "",
                  "2_", "Annual Amt:", f"{s}_anual-amount", "", "", f"{s}_amount"])

    for i in range(3):
        proration(106 + i, 406 + i, tax[i])
    for i in range(4):
        l, s = 109 + i, 409 + i
        R.append(pair(str(l), desc(l), f"{l}_amount", sn(s), desc(s), f"{s}_amount"))
    R.append(["u_120.", caps["t120"], "", "", "", "y_120_amount", "", "u_420.", caps["t420"], "", "", "", "y_420_amount"])
    R.append(row(caps["h200"], "", "", "", "", "", "", caps["h500"]))
    for i in range(4):
        l, s = 201 + i, 501 + i
        ramt = f"y_{s}_amount" if s == 502 else f"{s}_amount"
        R.append(pair(str(l), desc(l), f"{l}_amount", sn(s), desc(s), ramt))
    R[-1][12] = "3_"  # the 504 amount stands on its details row
    R.append(["2_", "", "", "", "", "", "", "2_", "504_details", "", "", "", "504_amount"])
    R.append(pair("205", desc(205), "205_amount", sn(505), desc(505), "3_"))
    R.append(["2_", "", "", "", "", "", "", "2_", "505_details", "", "", "", "505_amount"])
    for i in range(4):
        l, s = 206 + i, 506 + i
        R.append(pair(str(l), desc(l), f"{l}_amount", sn(s), desc(s), f"{s}_amount"))
    R.append(row(caps["adj2"], "", "", "", "", "", "", caps["adj2"]))
    for i in range(3):
        proration(210 + i, 510 + i, tax[i])
    for i in range(7):
        l, s = 213 + i, 513 + i
        R.append(pair(str(l), desc(l), f"{l}_amount", sn(s), desc(s), f"{s}_amount"))
    R.append(["u_220.", caps["t220"], "", "", "", "y_220_amount", "", "u_520.", caps["t520"], "", "", "", "y_520_amount"])
    R.append(row(caps["h300"], "", "", "", "", "", "", caps["h600"]))
    R.append(["u_301.", caps[301], "", "", "", "y_301_amount", "", "u_601.", caps[601], "", "", "", "y_601_amount"])
    R.append(["u_302.", caps[302], "", "", "", "y_302_amount", "", "u_602.", caps[602], "", "", "", "y_602_amount"])
    R.append("u_303.,w_303_description,,,,y_303_amount,,u_603,w_603_description,,,,y_603_amount".split(","))
    assert len(R) == 50, len(R)
    return R


# ---------------------------------------------------------------- 3/1986 layout
def hud1986():
    R = []
    R.append("4_,h_A. Settlement Statement,,,,,,,,,,,,".split(","))  # 14 cells: the last is dropped on load
    R.append("1_US Department of Housing and Urban Development,,,,,,,,,,,,".split(","))
    R.append(heading("h_B. Type of Loan"))
    R.append(loan_row())
    R.append(heading("h_D. Name and Address of Buyer"))
    R.append(party("Buyer 1:", "D", 1, "4_"))
    R.append(party("Buyer 2:", "D", 2, "4_"))
    R.append(address("D"))
    R.append(heading("h_E. Name and Address of Seller"))
    R.append(party("Seller 1:", "E", 1, ""))
    R.append(party("Seller 2:", "E", 2, ""))
    R.append(address("E"))
    R.append(heading("h_F. Name and Address of Lender"))
    R.append(row("x_Lender:", "", "F_lender", "", "", "", "", "", "", "", "", "", "4_"))
    R.append(address("F"))
    R.append(heading("h_G. Property Location"))
    R.append(address("G"))
    R.append(heading("h_H. Settlement Agent"))
    R.append(row("Name:", "", "H_settlement-agent", "", "", "", "", "", "", "", "", "", "4_"))
    R.append(address("H", "pos-"))
    R.append(heading("h_I. Settlement Date"))
    R.append("Settlement Date:,,I_settlement-date,,Disbursement Date:,,,I_disbursement-date,,,2_,,".split(","))
    R += jk_rows(CAPS_1986)
    assert len(R) == 72
    R.append("h_L. Settlement Charges,,,,,,,,,,,,".split(","))
    R.append(row("1_700", "b_Total Sales/Broker's Commission", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    R.append("2_,line700_price-amount,,z_@,700_rate,% =,y_700_commission-amount,,3_,,z_POC,z_Paid from buyer's funds at settlement,z_Paid from seller's funds at settlement".split(","))
    for n in range(701, 705):
        R.append([str(n), "Commission paid at settlement" if n == 703 else f"{n}_description", "", "", "", f"{n}_payee",
                  "", "", "", "", f"{n}_poc-amount", f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append(row("1_800", "b_Items Payable in Connection with Loan", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    caps8 = {802: "Loan discount", 803: "Appraisal fee", 804: "Credit report", 805: "Lender's inspection fee",
             806: "Mortgage insurance application fee", 807: "Assumption fee"}
    for n in range(801, 818):
        if n == 801:
            R.append("801,Loan origination fee,,801_rate,%  to,801_payee,,,,,801_poc-amount,801_buyer-amount,801_seller-amount".split(","))
            continue
        R.append([str(n), caps8.get(n, f"{n}_description"), "", "", "", f"{n}_payee", "", "", "", "",
                  f"{n}_poc-amount", f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append(row("1_900", "b_Items Required by Lender to be Paid in Advance", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    R.append("901,Interest from,901_date-from,,901_thru-to,901_date-to,,@,901_daily-amount,/day,901_poc-amount,901_buyer-amount,901_seller-amount".split(","))
    R.append("902,Mortgage insurance premium for,,902_no-of-months,months to,902_payee,,,,,902_poc-amount,902_buyer-amount,902_seller-amount".split(","))
    R.append("903,Hazard insurance premium for,,903_no-of-years,years to,903_payee,,,,,903_poc-amount,903_buyer-amount,903_seller-amount".split(","))
    for n in (904, 905):
        R.append([str(n), f"{n}_description", "", "", "", f"{n}_payee", "", "", "", "", f"{n}_poc-amount",
                  f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append(row("1_1000", "b_Reserves Deposited with Lender", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "3_"))
    R.append("1001,Hazard insurance,,1001_no-of-months,,month(s) @ ,,1001_rate-amount,,per month ,1001_poc-amount,1001_buyer-amount,3_".split(","))
    caps10 = {1002: "Mortgage insurance", 1003: "City property taxes", 1004: "County property taxes",
              1005: "Annual assessments", 1006: "1006_description", 1007: "Aggregate adjustment", 1008: "1008_description"}
    for n in range(1002, 1009):
        R.append([str(n), caps10[n], "", f"{n}_no-of-months", "", "month(s) @ ", "", f"{n}_rate-amount", "",
                  "per month ", f"{n}_poc-amount", f"{n}_buyer-amount", "3_"])
    R.append(row("1_1100", "b_Title Charges", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    caps11 = {1101: "Settlement or closing fee", 1102: "Abstract or title search", 1103: "Title examination",
              1104: "Title insurance binder", 1105: "Document preparation", 1106: "Notary fees"}
    for n in range(1101, 1108):
        R.append([str(n), caps11.get(n, "1107_description") if n != 1107 else "Attorney's fees", "", "", "",
                  f"{n}_payee", "", "", "", "", f"{n}_poc-amount", f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append("2_,(includes above item numbers,,,1107_include,,,),2_,,,,".split(","))
    R.append(["1108", "Title insurance", "", "", "", "y_1108_payee", "", "", "", "", "1108_poc-amount",
              "1108_buyer-amount", "1108_seller-amount"])
    R.append("2_,(includes above item numbers,,,1108_include,,,) ,x_Rate Calc,2_,,,".split(","))
    R.append("1109,Lender's coverage,,,,1109_other-amount,,( ,1109_include-amount,),3_,,".split(","))
    R.append("1110,Owner's coverage,,,,1110_other-amount,,( ,1110_include-amount,),2_,,".split(","))
    for n in range(1111, 1114):
        R.append([str(n), f"{n}_description", "", "", "", f"{n}_payee", "", "", "", "", f"{n}_poc-amount",
                  f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append(row("1_1200", "b_Government Recording and Transfer Charges", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    R.append("1201,Recording fees:,,x_Deed,1201_deed-amount,,x_Mortgage ,,1201_mortgage-amount,,1201_poc-amount,1201_buyer-amount,1201_seller-amount".split(","))
    R.append("2_,x_Release,1201_release-amount,,,,4_,,,,,,".split(","))
    R.append("1202,City/county tax/stamps:,,x_Deed ,1202_deed-amount,,Mortgage,,1202_mortgage-amount,,1202_poc-amount,1202_buyer-amount,1202_seller-amount".split(","))
    R.append("1203,State tax/stamps:,,x_Deed,1203_deed-amount,,Mortgage,,1203_mortgage-amount,,1203_poc-amount,1203_buyer-amount,1203_seller-amount".split(","))
    for n in (1204, 1205):
        R.append([str(n), f"{n}_description", "", "", "", f"{n}_payee", "", "", "", "", f"{n}_poc-amount",
                  f"{n}_buyer-amount", f"{n}_seller-amount"])
    R.append(row("1_1300", "b_Additional Settlement Charges", "", "", "", "", "", "", "", "", "a_POC", "a_Buyer", "a_Seller"))
    caps13 = {1301: "Survey", 1302: "Pest inspection"}
    for n in range(1301, 1309):
        R.append([str(n), caps13.get(n, f"{n}_description"), "", "", "", f"{n}_payee", "", "", "", "",
                  f"{n}_poc-amount", f"{n}_buyer-amount", f"{n}_seller-amount"])
    assert len(R) == 144, len(R)
    R.append(row("1_1400", "1_Total Settlement Charges (enter on lines 103, Section J and 502, Section K)", "", "",
                 "", "", "", "", "", "y_1400_buyer-amount", "y_1400_seller-amount"))
    R.append(row("1_1400", "1_Total Settlement Charges (enter on line 1602)", "", "", "", "", "", "", "", "", "",
                 "y_1400_buyer-amount-1a", "4_"))
    R.append(row("h_M. Disbursements To Others"))
    for n in range(1501, 1520):
        R.append([str(n), f"{n}_description", "", "", "", f"{n}_payee", "", "", "", "", "", f"{n}_buyer-amount", "3_"])
    R.append(row("u_1520", "Total Disbursed (enter on line 1603)", "", "", "", "", "", "", "", "", "", "y_1520_buyer-amount", "3_"))
    R.append(row("h_N. Net Settlement"))
    R.append(row("u_1600", "Loan Amount", "", "", "", "", "", "", "", "", "", "1600_loan-amount", "3_"))
    R.append(row("u_1601", "Plus Cash/Check from Borrower", "", "", "", "", "", "", "", "", "", "1601_buyer-amount", "3_"))
    R.append(row("u_1602", "Minus Total Settlement Charges (line 1400)", "", "", "", "", "", "", "", "", "", "y_1602_buyer-amount", "3_"))
    R.append(row("u_1603", "Minus Total Disbursements to Others (line 1520)", "", "", "", "", "", "", "", "", "", "y_1603_buyer-amount", "3_"))
    R.append(row("u_1604", "Equals Disbursements to Borrower", "", "", "", "", "", "", "", "", "", "y_1604_buyer-amount", "3_"))
    R.append("2_,,,,,,,,,,,,,3_".split(","))  # 14 cells: the last is dropped on load
    assert len(R) == 174, len(R)
    return R


# ---------------------------------------------------------------- current (2010) layout
BUCKETS = ["LenderPremium", "attorney-fee", "settlement-fee", "abstract-fee", "titleexam-fee", "docprep-fee",
           "notary-fee", "courier-fee", "dischargetracking-fee", "mcl-fee", "rundown-fee", "wire-fee",
           "user1-fee", "user2-fee", "user3-fee", "user4-fee", "user5-fee", "user6-fee"]
BUCKET_CAPTIONS = ["Lender's title premium", "Attorney fee", "Settlement fee", "Abstract fee", "Title exam fee",
                   "Document preparation fee", "Notary fee", "Courier fee", "Discharge tracking fee", "MCL fee",
                   "Rundown fee", "Wire fee", "Other fee 1", "Other fee 2", "Other fee 3", "Other fee 4",
                   "Other fee 5", "Other fee 6"]


def sep():
    return row("2_")


def lrow(n, desc, payee=True, poc=True, pocby=False, combo10=None, buyer=True, seller=True):
    r = row(str(n), desc if desc else f"{n}_description", "", "", "", f"{n}_payee" if payee else "u_", "", "",
            f"{n}_poc-amount" if poc else "u_", f"{n}_POCBy" if pocby else "u_",
            combo10 if combo10 else "u_",
            f"{n}_buyer-amount" if buyer else "u_", f"{n}_seller-amount" if seller else "3_")
    return r


def cmp_row(num, desc, gfe, hud, c5="", c9="", c7=""):
    r = row(f"u_{num}" if num else "2_", desc, "", "", "", c5 if c5 else "u_", "", c7 if c7 else "u_", "",
            c9 if c9 else "u_", f"u_# {num}" if num else "u_", gfe, hud)
    return r


def hud2010():
    R = []
    R.append(row("4_", "h_A. Settlement Statement (HUD-1)"))
    R.append(row("1_U.S. Department of Housing and Urban Development"))
    R.append(heading("h_B. Type of Loan"))
    R.append(loan_row())
    R.append(heading("h_D. Name and Address of Borrower"))
    R.append(party("Buyer 1:", "D", 1, "4_"))
    R.append(party("Buyer 2:", "D", 2, "4_"))
    R.append(address("D"))
    R.append(heading("h_E. Name and Address of Seller"))
    R.append(party("Seller 1:", "E", 1, ""))
    R.append(party("Seller 2:", "E", 2, ""))
    R.append(address("E"))
    R.append(heading("h_F. Name and Address of Lender"))
    R.append(row("x_Lender:", "", "F_lender", "", "", "", "", "", "", "", "", "", "4_"))
    R.append(address("F"))
    R.append(heading("h_G. Property Location"))
    R.append(address("G"))
    R.append(heading("h_H. Settlement Agent"))
    R.append(row("Name:", "", "H_settlement-agent", "", "", "", "", "", "", "", "", "", "4_"))
    R.append(address("H"))
    R.append(row("1_Place of Settlement"))
    R.append(address("H", "pos-"))
    R.append(heading("h_I. Settlement Date"))
    R.append("Settlement Date:,,I_settlement-date,,Disbursement Date:,,,I_disbursement-date,,,2_,,".split(","))
    R += jk_rows(CAPS_2010)
    assert len(R) == 74
    # page 2: section L, rows 74 to 171. Column 7 holds the amounts the form shows inline
    # (within the line's text), columns 11 and 12 the borrower's and the seller's charges.
    R.append(row("h_L. Settlement Charges", "", "", "", "", "", "", "", "z_POC", "z_POC By", "z_GFE",
                 "z_Borrower", "z_Seller"))
    R.append(row("1_700", "b_Total Real Estate Broker Fees", "", "line700_price-amount", "", "c_@", "700_rate",
                 "y_700_commission-amount", "u_", "u_", "u_", "u_", "u_"))
    for n in (701, 702):
        R.append(row(str(n), "Commission to", "", "", "", f"{n}_payee", "", f"{n}_commission-amount", "u_", "u_",
                     "u_", "u_", "u_"))
    R.append(row("703", "Commission paid at settlement", "", "", "", "703_payee", "", "u_", "u_", "u_", "u_",
                 "703_buyer-amount", "703_seller-amount"))
    R.append(row("1_800", "b_Items Payable in Connection with Loan"))
    for n, cap, poc_by in ((801, "Our origination charge", "801_POCBy"), (802, "Your credit or charge (points)", "u_")):
        R.append(row(str(n), cap, "", f"{n}_rate", "%  to", f"{n}_payee", "", f"{n}_include-amount",
                     f"{n}_poc-amount", poc_by, "u_", "u_", "u_"))
    R.append(row("803", "Your adjusted origination charges", "", "", "", "u_", "", "u_", "u_", "u_", "u_",
                 "y_803_buyer-amount", "u_"))
    R.append(sep())
    R.append(row("2_", "a_Services required by the lender"))
    R.append(sep())
    caps8 = {804: "Appraisal fee to", 805: "Credit report to", 806: "Tax service to", 807: "Flood certification to"}
    for n in range(804, 808):
        R.append(lrow(n, caps8[n], pocby=True))
    R.append(row("2_", "a_Other items payable in connection with the loan"))
    for n in range(808, 813):
        R.append(lrow(n, None, pocby=True, combo10=f"{n}_GFE"))
    assert len(R) == 96
    for n in range(813, 818):  # addendum lines, hidden on the statement pages
        R.append(lrow(n, None))
    R.append(sep())
    R.append(sep())
    R.append(row("1_900", "b_Items Required by Lender to be Paid in Advance"))
    R.append(row("901", "Daily interest charges from", "901_date-from", "901_thru-to", "901_date-to", "c_@",
                 "901_daily-amount", "/day", "901_poc-amount", "u_", "u_", "901_buyer-amount", "901_seller-amount"))
    R.append(row("902", "Mortgage insurance premium for", "", "", "902_no-of-months", "months to", "902_payee", "",
                 "902_poc-amount", "u_", "u_", "902_buyer-amount", "902_seller-amount"))
    R.append(row("903", "Homeowner's insurance for", "", "", "903_no-of-years", "years to", "903_payee", "",
                 "903_poc-amount", "u_", "u_", "903_buyer-amount", "903_seller-amount"))
    R.append(row("2_", "a_Other items required to be paid in advance"))
    for n in (904, 905):
        R.append(lrow(n, None, pocby=True, combo10=f"{n}_GFE"))
    for n in (906, 907):
        R.append(lrow(n, None))
    R.append(sep())
    R.append(sep())
    R.append(row("1_1000", "b_Reserves Deposited with Lender", "", "", "", "", "", "", "", "", "", "", "3_"))
    assert len(R) == 115
    R.append(row("1001", "Initial deposit for your escrow account", "", "", "", "u_", "", "u_", "1001_poc-amount",
                 "1001_POCBy", "u_", "y_1001_buyer-amount", "3_"))
    caps10 = {1002: "Homeowner's insurance", 1003: "Mortgage insurance", 1004: "Property taxes",
              1005: "1005_description", 1006: "1006_description", 1007: "Aggregate adjustment"}
    for n in range(1002, 1008):
        # Column 10 of line 1004's row is the grid's action cell.
        R.append(row(str(n), caps10[n], "", f"{n}_no-of-months", "months @", f"{n}_rate-amount", "per month",
                     f"{n}_include-amount", f"{n}_poc-amount", "u_", "u_", "u_", "3_"))
    R.append(row("1008", "1008_description", "", "", "", "u_", "", "1008_include-amount", "1008_poc-amount", "u_",
                 "u_", "u_", "3_"))
    R.append(row("1_1100", "b_Title Charges"))
    assert len(R) == 124
    R.append(lrow(1101, "Title services and lender's title insurance", payee=False, pocby=True,
                  combo10="1101_fee-bucket"))
    R.append(row("1102", "Settlement or closing fee", "", "", "", "1102_payee", "", "1102_include-amount",
                 "1102_poc-amount", "1102_POCBy", "u_", "u_", "u_"))
    R.append(lrow(1103, "Owner's title insurance", payee=False, pocby=True, combo10="1103_fee-bucket"))
    R.append(row("1104", "Lender's title insurance", "", "", "", "1104_payee", "", "1104_include-amount", "u_",
                 "u_", "u_", "u_", "u_"))
    for n, cap in ((1105, "Lender's title policy limit"), (1106, "Owner's title policy limit")):
        R.append(row(str(n), cap, "", "", "", "u_", "", f"{n}_include-amount", "u_", "u_", "u_", "u_", "u_"))
    # The premium split writes each portion into the line's payee.
    R.append(row("1107", "1107_description", "", "", "", "", "", "y_1107_payee", "u_", "u_", "u_", "u_", "u_"))
    R.append(row("1108", "y_1108_description", "", "", "", "", "", "y_1108_payee", "u_", "u_", "u_", "u_", "u_"))
    R.append(row("2_", "", "", "", "", "", "", "x_Rate Calc"))
    for n in range(1109, 1116):
        R.append(lrow(n, None, pocby=True))
    R.append(sep())
    R.append(row("1_1200", "b_Government Recording and Transfer Charges"))
    assert len(R) == 142
    R.append(row("1201", "Government recording charges", "", "", "", "u_", "", "u_", "u_", "u_", "u_",
                 "y_1201_buyer-amount", "u_"))
    R.append(row("1202", "Recording fees", "", "", "x_Deed", "1202_deed-amount", "x_Mortgage",
                 "1202_mortgage-amount", "u_", "u_", "u_", "u_", "y_1202_seller-amount"))
    R.append(row("2_", "u_", "", "", "x_Release", "1202_release-amount", "u_", "u_", "u_", "u_", "u_", "u_", "u_"))
    R.append(row("1203", "Transfer taxes", "", "", "", "u_", "", "u_", "1203_poc-amount", "1203_POCBy", "u_",
                 "y_1203_buyer-amount", "u_"))
    for n, cap in ((1204, "City/County tax/stamps"), (1205, "State tax/stamps")):
        R.append(row(str(n), cap, "", "", "x_Deed", f"{n}_deed-amount", "x_Mortgage", f"{n}_mortgage-amount",
                     "u_", "u_", "u_", "u_", f"{n}_seller-amount"))
    R.append(row("2_", "a_Additional recording charges"))
    for n in range(1206, 1211):
        R.append(lrow(n, None, pocby=True, combo10=f"{n}_GFE"))
    R.append(sep())
    R.append(sep())
    R.append(row("1_1300", "b_Additional Settlement Charges"))
    R.append(sep())
    R.append(row("1301", "Required services that you can shop for", "", "", "", "u_", "", "u_", "u_", "u_", "u_",
                 "y_1301_buyer-amount", "u_"))
    for n in range(1302, 1312):
        R.append(lrow(n, None, pocby=True, combo10=f"{n}_GFE"))
    R.append(sep())
    assert len(R) == 170
    R.append(row("1_1400", "1_Total Settlement Charges (enter on lines 103 in Section J and 502 in Section K)", "",
                 "", "", "", "", "", "", "", "", "y_1400_buyer-amount", "y_1400_seller-amount"))
    R.append(sep())
    # HUD-1A rows
    R.append(row("1_1400", "1_Total Settlement Charges (enter on line 1602)", "", "", "", "", "", "", "", "", "",
                 "y_1400_buyer-amount-1a", "4_"))
    R.append(row("h_M. Disbursement to Others"))
    for n in range(1501, 1520):
        R.append(row(str(n), f"{n}_description", "", "", "", f"{n}_payee", "", "", "", "", "",
                     f"{n}_buyer-amount", "3_"))
    R.append(row("u_1520", "Total Disbursed (enter on line 1603)", "", "", "", "", "", "", "", "", "",
                 "y_1520_buyer-amount", "3_"))
    R.append(row("h_N. Net Settlement"))
    R.append(row("u_1600", "Loan Amount", "", "", "", "", "", "", "", "", "", "1600_loan-amount", "3_"))
    R.append(sep())
    R.append(row("u_1601", "Plus Cash/Check from Borrower", "", "", "", "", "", "", "", "", "", "y_1601_buyer-amount", "3_"))
    R.append(row("u_1602", "Minus Total Settlement Charges (line 1400)", "", "", "", "", "", "", "", "", "",
                 "y_1602_buyer-amount", "3_"))
    R.append(row("u_1603", "Minus Total Disbursements to Others (line 1520)", "", "", "", "", "", "", "", "", "",
                 "y_1603_buyer-amount", "3_"))
    R.append(row("u_1604", "Equals Disbursements to Borrower (after expiration of any applicable rescission period "
                 "required by law)", "", "", "", "", "", "", "", "", "",
                 "y_1604_buyer-amount", "3_"))
    R.append(sep())
    R.append(sep())
    R.append(sep())
    assert len(R) == 204, len(R)
    # page 3: the GFE comparison, rows 204 to 387
    R.append(row("h_Comparison of Good Faith Estimate (GFE) and HUD-1 Charges"))
    R.append(row("a_Charges That Cannot Increase", "", "", "", "", "", "", "", "", "a_Cure", "a_Line",
                 "a_GFE", "a_HUD-1"))
    for n, d in ((801, "Our origination charge"), (802, "Your credit or charge (points)"),
                 (803, "Your adjusted origination charges"), (1203, "Transfer taxes")):
        R.append(cmp_row(n, d, f"GFE{n}_amountGFE", f"y_GFE{n}_amountHUD", c9=f"GFE{n}_cureline"))
    R.append(sep())
    R.append(sep())
    R.append(row("a_Charges That In Total Cannot Increase More Than 10%", "", "", "", "", "", "", "", "", "",
                 "a_Line", "a_GFE", "a_HUD-1"))
    for n, d in ((804, "Appraisal fee"), (805, "Credit report"), (806, "Tax service"), (807, "Flood certification")):
        R.append(cmp_row(n, d, f"GFE{n}_amountGFE", f"y_GFE{n}_amountHUD"))
    R.append(sep())
    R.append(sep())
    assert len(R) == 219
    R.append(cmp_row(1201, "Government recording charges", "GFE1201_amountGFE", "y_GFE1201_amountHUD",
                     c5="x_Details?"))
    R.append(["2_", "Deed:", "GFE1202_B2-D-amountGFE", "", "Mortgage:", "GFE1202_B2-M-amountGFE", "", "Release:", "",
              "GFE1202_B2-R-amountGFE", "", "u_", "u_"])
    for n in range(1206, 1221):
        R.append(["u_%d" % n, "Rolled up:", f"GFE{n}_amountGFE", "", f"w_GFE{n}_B2-description", "", "", "", "",
                  "u_", f"u_# {n}", "u_", f"y_GFE{n}_B2-amountHUD"])
    R.append(cmp_row(1202, "Recording fees", "GFE1202_amountGFE", "y_GFE1202_amountHUD"))
    R.append(sep())
    R.append(row("2_", "a_Other lender-required services"))
    R.append(sep())
    assert len(R) == 240
    for n in range(808, 823):
        R.append(cmp_row(n, f"w_GFE{n}_B2-description", f"GFE{n}_amountGFE", f"y_GFE{n}_amountHUD"))
    R.append(sep())
    for n in range(904, 916):
        R.append(cmp_row(n, f"w_GFE{n}_B2-description", f"GFE{n}_amountGFE", f"y_GFE{n}_amountHUD"))
    R.append(sep())
    assert len(R) == 269
    R.append(cmp_row(1101, "Title services and lender's title insurance", "GFE1101_amountGFE",
                     "y_GFE1101_amountHUD", c5="1101_fee-bucket2", c7="x_Details?"))
    R.append(row("2_", "a_Title fee details", "", "", "a_GFE", "", "a_HUD-1"))

    def buckets(el):
        for b, cap in zip(BUCKETS, BUCKET_CAPTIONS):
            R.append(["2_", cap, "", "", f"{el}_G{b}", "", f"y_{el}_{b}", "", "u_", "u_", "u_", "u_", "u_"])

    buckets("GFE1101")
    R.append(cmp_row(1103, "Owner's title insurance", "GFE1103_amountGFE", "y_GFE1103_amountHUD",
                     c5="1103_fee-bucket2"))
    assert len(R) == 290
    R.append(cmp_row(1301, "Required services that you can shop for", "GFE21301_amountGFE",
                     "y_GFE21301_amountHUD", c5="x_Details?"))
    R.append(row("2_", "a_Required services details"))
    for n in range(1302, 1322):
        R.append(cmp_row(n, f"w_GFE2{n}_B2-description", f"GFE2{n}_B2-amountGFE", f"y_GFE2{n}_B2-amountHUD"))
    assert len(R) == 312
    R.append(row("b_Total", "", "", "", "", "", "", "", "", "", "", "y_O_GFETotal", "y_O_HUDTotal"))
    R.append(row("b_Increase between GFE and HUD-1 Charges", "", "", "", "", "", "", "y_O_DIFFERENCE", "", "or",
                 "y_O_PERCENT", "%", "u_"))
    R.append(row("b_Lender cure", "", "", "", "", "", "", "", "", "", "", "O_Cure", "u_"))
    for b in range(21, 25):
        R.append(row("2_", f"Tolerance bucket {b - 20}", "", "", "", "", "", "", "", "", "",
                     f"GFEBucket{b}_amountGFE", f"GFEBucket{b}_amountHUD"))
    R.append(sep())
    R.append(row("a_Charges That Can Change", "", "", "", "", "", "", "", "", "", "a_Line",
                 "a_GFE", "a_HUD-1"))
    for n, d in ((1001, "Initial deposit for your escrow account"), (901, "Daily interest charges"),
                 (903, "Homeowner's insurance")):
        R.append(cmp_row(n, d, f"GFE{n}_amountGFE", f"y_GFE{n}_amountHUD"))
    assert len(R) == 324
    R.append(cmp_row(1301, "Required services that you can shop for", "GFE1301_amountGFE", "y_GFE1301_amountHUD",
                     c5="x_Details?"))
    R.append(row("2_", "a_Required services details"))
    for n in range(1302, 1322):
        R.append(cmp_row(n, f"w_GFE{n}_B3-description", f"GFE{n}_B3-amountGFE", f"y_GFE{n}_B3-amountHUD"))
    assert len(R) == 346
    R.append(cmp_row(1101, "Title services and lender's title insurance", "GFE31101_amountGFE",
                     "y_GFE31101_amountHUD", c5="1101_fee-bucket3", c7="x_Details?"))
    R.append(row("2_", "a_Title fee details", "", "", "a_GFE", "", "a_HUD-1"))
    buckets("GFE31101")
    R.append(cmp_row(1103, "Owner's title insurance", "GFE31103_amountGFE", "y_GFE31103_amountHUD",
                     c5="1103_fee-bucket3"))
    R.append(sep())
    R.append(cmp_row(1002, "Homeowner's insurance reserves", "GFE1002_amountGFE", "y_GFE1002_amountHUD"))
    R.append(row("2_", "a_Other charges that can change"))
    assert len(R) == 370
    for n in range(904, 916):
        R.append(cmp_row(n, f"w_GFE3{n}_B3-description", f"GFE3{n}_amountGFE", f"y_GFE3{n}_amountHUD"))
    R.append(sep())
    R.append(sep())
    R.append(row("b_Loan amount", "", "", "", "", "y_Z_loan-amount"))
    R.append(row("b_Total of all GFE charges", "", "", "", "", "", "", "", "", "", "", "u_", "u_"))
    R.append(sep())
    R.append(row("2_", "", "", "", "", "", "", "", "", "", "", "", "3_"))
    assert len(R) == 388, len(R)
    return R


# ---------------------------------------------------------------- order summary
def order_tpl():
    L = ["E_12",
         "4_,File #:,y_B_file-number,,,Closing Date:,I_settlement-date,,1_Status,B_order-status,x_Save,x_Close,4_",
         "h_Buyers/Borrower Information,,,,,,,,,,,"]
    for n in range(1, 5):
        L.append(f"4_,Buyer {n}:,First Name:,D_fname{n},,MI:,D_mi{n},Last Name:,D_lname{n},,Vesting:,D_vesting{n},")
    L.append("4_,Address:,D_address,,,,City:,D_city,,State:,D_state,Zip:,D_zip")
    L.append("h_Sellers/Owners Information,,,,,,,,")
    for n in range(1, 5):
        L.append(f"4_,Seller {n}:,First Name:,E_fname{n},,MI:,E_mi{n},Last Name:,E_lname{n},,Vesting:,E_vesting{n},")
    L.append("4_,Address:,E_address,,,,City:,E_city,,State:,E_state,Zip:,E_zip")
    L += ["h_Property Information,,,,,,,,", "4_,Address:,G_address,,,,City:,G_city,,State:,G_state,Zip:,G_zip",
          "4_,Subdivision/Condominium:,,G_condominium,,Lot/Unit:,G_unit,,County,G_county,"]
    L += ["h_Lender Information,,,,,,,,", "4_,x_Lender:,F_lender,,,,Loan #:,B_loan-number,,,4_",
          "4_,Address:,F_address,,,,City:,F_city,,State:,F_state,Zip:,F_zip"]
    L += ["h_Policy Information,,,,,,,,",
          "4_,Commitment Date,,Z_commitment-datetime,,Policy/Disbursement Date,,I_disbursement-date,,,x_Rate Calc,4_",
          "4_,Loan Policy Number,,Z_loan-policy-number,,,Amount,Z_loan-amount,,Premium,Z_loan-premium-amount,",
          "4_,Owner's Policy Number,,Z_sales-policy-number,,,Amount,Z_sales-amount,,Premium,Z_sales-premium-amount,"]
    L += ["h_Recording Information,,,,,,,,",
          "4_,Mortgage Document #:,,Z_mortgage-ins-number,,,Book,Z_book,Page,Z_page,4_",
          "4_,Deed Document #:,,Z_deed-ins-number,,,Book,Z_deed-ins-book,Page,Z_deed-ins-page,4_"]
    L.append("h_Payoff Lender Information,,,,,,,,")
    for n in (1, 2):
        L.append(f"4_,x_Payoff Lender {n}:,F_payoff-lender{n},,,,Loan #:,B_payoff-loan-number{n},,,Loan Amount,B_payoff-loan-amount{n},,4_")
        L.append(f"4_,Address:,F_payoff-lender-address{n},,,,City:,F_payoff-lender-city{n},,State:,F_payoff-lender-state{n},Zip:,F_payoff-lender-zip{n}")
    L.append("2_,,,,,,,,,,,")
    assert len(L) == 33, len(L)
    return L


# ---------------------------------------------------------------- cell reading (as the grid does)
def cells_of(rows):
    """[(row, col, key, editable, attr)] of the bound cells, in row order."""
    out = []
    for r, cells in enumerate(rows):
        cells = (cells + [""] * NCOL)[:NCOL]
        for c, t in enumerate(cells):
            t = t.strip()
            if not t or "_" not in t:
                continue
            pre = t[:2]
            if pre in PREFIXES:
                if pre not in READONLY:
                    continue
                addr, editable = t[2:], False
            else:
                addr, editable = t, True
            el, attr = addr.split("_", 1)
            el, attr = el.strip(), attr.strip()
            if el.isdigit():
                el = "line" + el
            out.append((r, c, f"{el}_{attr}", editable, attr))
    return out


def nav_lines(order, allcells):
    """Navigation lines for the keys in order: prev/next along the order, up/down by column."""
    pos = {k: (r, c) for (r, c, k, e, a) in allcells}
    listed = set(order)
    lines = []
    for i, k in enumerate(order):
        prev = order[i - 1] if i > 0 else k
        nxt = order[i + 1] if i + 1 < len(order) else k
        r, c = pos[k]
        above = [x for x in order if pos[x][0] < r]
        below = [x for x in order if pos[x][0] > r]

        def nearest(cands, dist):
            same = [x for x in cands if pos[x][1] == c]
            if same:
                return min(same, key=dist)
            if not cands:
                return k
            return min(cands, key=lambda x: (dist(x), abs(pos[x][1] - c)))

        up = nearest(above, lambda x: r - pos[x][0])
        down = nearest(below, lambda x: pos[x][0] - r)
        lines.append([k, prev, nxt, up, down])
    assert all(x in listed for l in lines for x in l)
    return lines


def hud_tabs(rows):
    cells = cells_of(rows)
    ed = [(r, c, k, a) for (r, c, k, e, a) in cells if e and a != "thru-to"]
    header = [k for (r, c, k, a) in ed if r < 24]
    left = [k for (r, c, k, a) in ed if 24 <= r < 74 and c < 7]
    right = [k for (r, c, k, a) in ed if 24 <= r < 74 and c >= 7]
    sect_l = [k for (r, c, k, a) in ed if 74 <= r < 170]
    order = header + left + right + sect_l
    lines = nav_lines(order, cells)
    last_page1 = right[-1]
    for l in lines:
        if l[0] == last_page1:
            l[2] = header[0]
        if l[0] == sect_l[0]:
            l[1] = sect_l[-1]
    return lines


def hud1a_tabs(rows):
    cells = cells_of(rows)
    ed = {k: (r, c, a) for (r, c, k, e, a) in cells if e}
    order = ["D_address", "D_city", "D_state", "D_zip", "F_lender", "I_settlement-date", "I_disbursement-date"]
    whole = {801, 904, 1001, 1102}
    # What a HUD-1A user fills on the other lines: the borrower's charge, or the amount the
    # form shows inline.
    own = ("buyer-amount", "include-amount", "commission-amount", "deed-amount", "mortgage-amount",
           "release-amount")
    for n in list(range(801, 813)) + list(range(901, 906)) + list(range(1001, 1009)) + list(range(1101, 1116)) + \
            list(range(1201, 1211)) + list(range(1301, 1312)):
        keys = [k for (r, c, k, e, a) in cells if e and k.startswith(f"line{n}_") and a != "thru-to"
                and 74 <= r < 170]
        if not keys:
            continue
        if n in whole:
            order += keys
        else:
            order += [k for k in keys if k.split("_", 1)[1] in own]
    for n in range(1501, 1520):
        order += [f"line{n}_description", f"line{n}_payee", f"line{n}_buyer-amount"]
    order += ["line1600_loan-amount"]
    lines = nav_lines(order, cells)
    for l in lines:
        k = l[0]
        if k.startswith("line") and k.split("_", 1)[1] in own:
            n = k[4:].split("_")[0]
            poc = f"line{n}_poc-amount"
            if poc in ed and poc not in order and l[1].split("_")[0] != f"line{n}":
                l[1] = poc
    # a prev naming an unlisted cell is allowed; every key must be bound in the template
    assert all(x in ed for l in lines for x in l), [x for l in lines for x in l if x not in ed]
    return lines


def hudlines():
    seq = [101, 102] + list(range(104, 113)) + list(range(201, 220)) + list(range(401, 413)) + [501] + \
          list(range(503, 520)) + list(range(701, 705)) + list(range(801, 818)) + list(range(901, 906)) + \
          list(range(1001, 1009)) + list(range(1101, 1114)) + list(range(1201, 1206)) + list(range(1301, 1309)) + \
          list(range(1501, 1520))
    return [f"{n},{seq[i - 1]},{seq[(i + 1) % len(seq)]}" for i, n in enumerate(seq)]


def write(path, lines, final_newline=False):
    text = "\r\n".join(lines)
    if final_newline:
        text += "\r\n"
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))


def main():
    out = "data"
    assert os.path.isdir(out)
    h86 = hud1986()
    write(os.path.join(out, "hud1986.tpl"), [WIDTHS] + [line(r) for r in h86])
    cur = hud2010()
    keys = [k for (r, c, k, e, a) in cells_of(cur)]
    dup = {k for k in keys if keys.count(k) > 1}
    assert not dup, dup
    keys86 = [k for (r, c, k, e, a) in cells_of(h86)]
    assert len(keys86) == len(set(keys86))
    write(os.path.join(out, "hud.tpl"), [WIDTHS_2010] + [line(r) for r in cur])
    write(os.path.join(out, "hud_tabs.txt"), [",".join(l) for l in hud_tabs(cur)], True)
    write(os.path.join(out, "hud1a_tabs.txt"), [",".join(l) for l in hud1a_tabs(cur)], True)
    write(os.path.join(out, "order.tpl"), order_tpl())
    write(os.path.join(out, "hudlines.txt"), hudlines(), True)


if __name__ == "__main__":
    main()
