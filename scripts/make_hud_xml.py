#!/usr/bin/env python3
"""Writes data/hud.xml, the blank closing file every new file is copied from.

The shipped bytes matter (files in the field were copied from them): no declaration, tab
indentation, CR LF line ends, attributes in the order below. Run from anywhere:
    python3 scripts/make_hud_xml.py
"""
import os

SETS = {
    "H": ["description"],
    "S": ["description", "amount"],
    "S+": ["description", "amount", "paid-by"],
    "S*": ["description", "amount", "details"],
    "P": ["description", "date-from", "thru-to", "date-to", "anual-amount", "amount"],
    "P+": ["description", "paid-by", "date-from", "thru-to", "date-to", "anual-amount", "amount"],
    "C0": ["description", "price-amount", "rate", "commission-amount"],
    "C1": ["description", "commission-amount", "payee"],
}
X = ["payee", "paid-by", "amount", "poc-amount", "buyer-amount", "seller-amount"]
SETS.update({
    "X": ["description"] + X,
    "X+r": ["description", "rate"] + X,
    "X+m": ["description", "no-of-months"] + X,
    "X+y": ["description", "no-of-years"] + X,
    "X+i": ["description", "include"] + X,
    "X+d": ["description", "deed-amount", "mortgage-amount"] + X,
    "I": ["description", "date-from", "thru-to", "date-to", "daily-amount"] + X,
    "R+": ["description", "no-of-months", "rate-amount", "payee", "poc-amount", "buyer-amount"],
    "R": ["description", "payee", "poc-amount", "buyer-amount"],
    "T": ["description", "other-amount", "include-amount"],
    "F": ["description", "deed-amount", "deed-paid-by", "mortgage-amount", "mortgage-paid-by",
          "release-amount", "release-paid-by", "payee", "poc-amount", "buyer-amount", "seller-amount"],
    "U": ["description", "buyer-amount", "seller-amount", "buyer-amount-1a"],
    "D": ["description", "payee", "buyer-amount"],
    "N": ["description", "loan-amount"],
})

BUYER0 = "paid-by=Buyer; buyer-amount=0"
# (first line, last line, description, set, defaults)
LINES = [
    (100, 100, "Gross Amount Due from Borrower", "H", ""),
    (101, 101, "Contract sales price", "S", ""),
    (102, 102, "Personal property", "S", ""),
    (103, 103, "Settlement charges to borrower (line 1400)", "S", "amount=0"),
    (104, 105, "", "S", ""),
    (106, 106, "City/town taxes", "P+", "thru-to=thru"),
    (107, 107, "County taxes", "P+", "thru-to=to"),
    (108, 108, "Assessments", "P", "thru-to=thru"),
    (109, 112, "", "S", ""),
    (120, 120, "Gross Amount Due from Borrower", "S", "amount=0"),
    (200, 200, "Amounts Paid by or in Behalf of Borrower", "H", ""),
    (201, 201, "Deposit or earnest money", "S", ""),
    (202, 202, "Principal amount of new loan(s)", "S", ""),
    (203, 203, "Existing loan(s) taken subject to", "S", ""),
    (204, 208, "", "S", ""),
    (209, 209, "", "S+", "paid-by=0"),
    (210, 210, "City/town taxes", "P", "thru-to=thru"),
    (211, 211, "County taxes", "P", "thru-to=thru"),
    (212, 212, "Assessments", "P", "thru-to=thru"),
    (213, 219, "", "S", ""),
    (220, 220, "Total Paid by/for Borrower", "S", "amount=0"),
    (300, 300, "Cash at Settlement from/to Borrower", "H", ""),
    (301, 301, "Gross amount due from borrower (line 120)", "S", "amount=0"),
    (302, 302, "Less amounts paid by/for borrower (line 220)", "S", "amount=0"),
    (303, 303, "Cash from Borrower", "S", "amount=0"),
    (400, 400, "Gross Amount Due to Seller", "H", ""),
    (401, 401, "Contract sales price", "S", ""),
    (402, 402, "Personal property", "S", ""),
    (403, 405, "", "S", ""),
    (406, 406, "City/town taxes", "P", "thru-to=thru"),
    (407, 407, "County taxes", "P", "thru-to=to"),
    (408, 408, "Assessments", "P", "thru-to=thru"),
    (409, 412, "", "S", ""),
    (420, 420, "Gross Amount Due to Seller", "S", "amount=0"),
    (500, 500, "Reductions in Amount Due to Seller", "H", ""),
    (501, 501, "Excess deposit (see instructions)", "S", ""),
    (502, 502, "Settlement charges to seller (line 1400)", "S", "amount=0"),
    (503, 503, "Existing loan(s) taken subject to", "S", ""),
    (504, 504, "Payoff of first mortgage loan", "S*", ""),
    (505, 505, "Payoff of second mortgage loan", "S*", ""),
    (506, 509, "", "S", ""),
    (510, 510, "City/town taxes", "P", "thru-to=thru"),
    (511, 511, "County taxes", "P", "thru-to=thru"),
    (512, 512, "Assessments", "P", "thru-to=thru"),
    (513, 519, "", "S", ""),
    (520, 520, "Total Reduction Amount Due Seller", "S", "amount=0"),
    (600, 600, "Cash at Settlement to/from Seller", "H", ""),
    (601, 601, "Gross amount due to seller (line 420)", "S", "amount=0"),
    (602, 602, "Less reductions in amounts due seller (line 520)", "S", "amount=0"),
    (603, 603, "Cash to Seller", "S", "amount=0"),
    (700, 700, "Total Real Estate Broker Fees", "C0", ""),
    (701, 702, "Commission to", "C1", ""),
    (703, 703, "Commission paid at settlement", "X", "paid-by=Seller; seller-amount=0"),
    (704, 704, "", "X", ""),
    (800, 800, "Items Payable in Connection with Loan", "H", ""),
    (801, 801, "Our origination charge", "X+r", BUYER0),
    (802, 802, "Your credit or charge (points)", "X+r", BUYER0),
    (803, 803, "Your adjusted origination charges", "X", BUYER0),
    (804, 804, "Appraisal fee to", "X", BUYER0),
    (805, 805, "Credit report to", "X", BUYER0),
    (806, 806, "Tax service to", "X", BUYER0),
    (807, 807, "Flood certification to", "X", BUYER0),
    (808, 817, "", "X", ""),
    (900, 900, "Items Required by Lender to be Paid in Advance", "H", ""),
    (901, 901, "Daily interest charges from", "I", "thru-to=thru; buyer-amount=0"),
    (902, 902, "Mortgage insurance premium for", "X+m", BUYER0),
    (903, 903, "Homeowner's insurance for", "X+y", BUYER0),
    (904, 905, "", "X", ""),
    (1000, 1000, "Reserves Deposited with Lender", "H", ""),
    (1001, 1001, "Initial deposit for your escrow account", "R+", ""),
    (1002, 1002, "Homeowner's insurance", "R+", ""),
    (1003, 1003, "Mortgage insurance", "R+", ""),
    (1004, 1004, "Property taxes", "R+", ""),
    (1005, 1005, "", "R+", ""),
    (1006, 1006, "", "R", ""),
    (1007, 1007, "Aggregate adjustment", "R", ""),
    (1008, 1009, "", "R", ""),
    (1100, 1100, "Title Charges", "H", ""),
    (1101, 1101, "Title services and lender's title insurance", "X", BUYER0),
    (1102, 1102, "Settlement or closing fee", "X", BUYER0),
    (1103, 1103, "Owner's title insurance", "X", BUYER0),
    (1104, 1104, "Lender's title insurance", "X", BUYER0),
    (1105, 1105, "Lender's title policy limit", "X", BUYER0),
    (1106, 1106, "Owner's title policy limit", "X", BUYER0),
    (1107, 1107, "Agent's portion of total title insurance premium", "X+i", BUYER0),
    (1108, 1108, "Underwriter's portion of total title insurance premium", "X+i", "payee=Vidizizozazu; " + BUYER0),
    (1109, 1110, "", "T", ""),
    (1111, 1113, "", "X", ""),
    (1200, 1200, "Government Recording and Transfer Charges", "H", ""),
    (1201, 1201, "Government recording charges", "F", "deed-paid-by=Buyer; mortgage-paid-by=Buyer; release-paid-by=Seller"),
    (1202, 1202, "Recording fees", "X+d", "paid-by=Seller; seller-amount=0"),
    (1203, 1203, "Transfer taxes", "X+d", "paid-by=Seller; seller-amount=0"),
    (1204, 1204, "City/County tax/stamps", "X", ""),
    (1205, 1205, "State tax/stamps", "X", ""),
    (1206, 1206, "", "X", ""),
    (1300, 1300, "Additional Settlement Charges", "H", ""),
    (1301, 1301, "Required services that you can shop for", "X", BUYER0),
    (1302, 1302, "", "X", BUYER0),
    (1303, 1308, "", "X", ""),
    (1400, 1400, "Total Settlement Charges (enter on lines 103 in Section J and 502 in Section K)", "U",
     "buyer-amount=0; seller-amount=0; buyer-amount-1a=0"),
    (1500, 1500, "Disbursement to Others", "H", ""),
    (1501, 1519, "", "D", ""),
    (1520, 1520, "Total Disbursed (enter on line 1603)", "D", "buyer-amount=0"),
    (1600, 1600, "Loan Amount", "N", ""),
    (1601, 1601, "Plus Cash/Check from Borrower", "D", ""),
    (1602, 1602, "Minus Total Settlement Charges (line 1400)", "D", "buyer-amount=0"),
    (1603, 1603, "Minus Total Disbursements to Others (line 1520)", "D", "buyer-amount=0"),
    (1604, 1604, "Equals Disbursements to Borrower (after expiration of any applicable rescission period "
     "required by law)", "D", "buyer-amount=0"),
]

# Sections of the statement: letter, caption (the form's own), lines from .. to.
SECTIONS = [
    ("J", "Summary of Borrower's Transaction", 100, 303),
    ("K", "Summary of Seller's Transaction", 400, 603),
    ("L", "Settlement Charges", 700, 1400),
    ("M", "Disbursement to Others", 1500, 1520),
    ("N", "Net Settlement", 1600, 1604),
]

PARTY = ["fname1", "mi1", "lname1", "vesting1", "fname2", "mi2", "lname2", "vesting2",
         "address", "city", "state", "zip"]
SELLER = ["fname1", "mi1", "lname1", "vesting1", "tin1", "fname2", "mi2", "lname2", "vesting2", "tin2",
          "address", "city", "state", "zip"]
HEADINGS = [
    ("A", "Settlement Statement", [("text", "U.S. DEPARTMENT OF HOUSING AND URBAN DEVELOPMENT")]),
    ("B", "Type of loan", ["type-of-loan", "file-number", "loan-number", "mortgage-ins-case-no",
                           "FHA", "FMHA", "CONVUNINS", "VA", "CONVINS", "OTHER"]),
    ("D", "Name of Borrower", PARTY),
    ("E", "Name of Seller", SELLER),
    ("F", "Lender", ["lender", "address", "city", "state", "zip"]),
    ("G", "Property Address", ["condominium", "unit", "county", "address", "city", "state", "zip"]),
    ("H", "Place of Settlement", ["agent-id", "settlement-agent", "address", "city", "state", "zip",
                                  "approved-attorney", "pos-name", "pos-address", "pos-city", "pos-state",
                                  "pos-zip"]),
    ("I", "Settlement Date", ["settlement-date", "disbursement-date"]),
]
Z_ATTRS = ["commitment-datetime", "policy-datetime", "loan-policy-number", "loan-amount",
           "loan-premium-amount", "sales-policy-number", "sales-amount", "sales-premium-amount",
           "mortgage-deed", "book", "page", "exceptions-omitted", "add-schedule-b-exceptions",
           "survey-affidavit", "prior-policy-date", "prior-loan-policy-amount", "prior-sales-policy-amount",
           "refinance", ("dummy-field", "1108")]

EOL = "\r\n"


def attrs(pairs):
    out = []
    for p in pairs:
        name, value = p if isinstance(p, tuple) else (p, "")
        assert not set(value) & set('&<>"'), value  # shipped texts need no escaping
        out.append(' %s="%s"' % (name, value))
    return "".join(out)


def line_element(number, description, set_name, defaults):
    values = {"description": description}
    for item in filter(None, (d.strip() for d in defaults.split(";"))):
        key, value = item.split("=", 1)
        values[key] = value
    names = SETS[set_name]
    unknown = set(values) - set(names)
    assert not unknown, (number, unknown)
    return "\t\t<line%d%s/>" % (number, attrs([(n, values.get(n, "")) for n in names]))


def build():
    out = ["<hud>"]
    out.append("\t<Z%s>" % attrs(Z_ATTRS))
    for child in ["legal-description", "exceptions", "requirements", "schedule-b-exceptions"]:
        out.append("\t\t<%s/>" % child)
    out.append('\t\t<documents files="">')
    out.append("\t\t\t<fields/>")
    out.append("\t\t</documents>")
    out.append("\t</Z>")
    for letter, caption, names in HEADINGS:
        out.append("\t<%s%s/>" % (letter, attrs([("id", letter), ("description", caption)] + names)))
    for letter, caption, first, last in SECTIONS:
        out.append("\t<%s%s>" % (letter, attrs([("id", letter), ("description", caption)])))
        for lo, hi, description, set_name, defaults in LINES:
            if first <= lo <= last:
                for n in range(lo, hi + 1):
                    out.append(line_element(n, description, set_name, defaults))
        out.append("\t</%s>" % letter)
    out.append("</hud>")
    return EOL.join(out) + EOL


if __name__ == "__main__":
    target = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "hud.xml")
    with open(target, "w", encoding="utf-8", newline="") as f:
        f.write(build())
