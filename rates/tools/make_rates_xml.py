#!/usr/bin/env python3
"""Writes data/rates.xml, the sample rate tables the setup program ships.

The tables are samples written for Rozuzoro, not any underwriter's filed rates: every state and
rate code is listed, but only the tables below carry brackets. A rate without brackets makes the
calculator say that the office has not entered its rates yet. Plain ASCII, CR LF, no declaration.

    python3 rates/tools/make_rates_xml.py            (writes data/rates.xml beside this tree)
"""
import os
import sys
from xml.sax.saxutils import quoteattr

EX = "Contact the company for transactions exceeding $1,000,000"

# States without rates: code and name.
EMPTY = {
    "AK": "Alaska", "AR": "Arkansas", "AZ": "Arizona", "BC": "Bahamas", "CO": "Colorado",
    "GU": "Territory of Guam", "HI": "Hawaii", "IA": "Iowa", "ID": "Idaho", "IL": "Illinois",
    "KS": "Kansas", "MI": "Michigan", "MN": "Minnesota", "MO": "Missouri",
    "MP": "Northern Mariannas", "MT": "Montana", "ND": "North Dakota", "NE": "Nebraska",
    "NM": "New Mexico", "NV": "Nevada", "NY": "New York", "OK": "Oklahoma", "ON": "Canada",
    "OR": "Oregon", "SD": "South Dakota", "TN": "Tennessee", "TX": "Texas",
    "UK": "United Kingdom", "UT": "Utah", "WA": "Washington", "WI": "Wisconsin", "WY": "Wyoming",
}

# Bracket tables: (lower, upper, per thousand) or (lower, upper, "charge", amount).
CT_BOUNDS = [(0, 20000), (20001, 100000), (100001, 200000), (200001, 500000), (500001, 5000000),
             (5000001, 10000000), (10000001, 15000000), (15000001, 1000000000)]
AL_BOUNDS = [(0, 100000), (100001, 500000), (500001, 5000000), (5000001, 10000000),
             (10000001, 1000000000)]
VT_BOUNDS = [(0, 25000), (25001, 50000), (50001, 100000), (100001, 500000), (500001, 1000000),
             (1000001, 2000000)]
VT20_BOUNDS = [(0, 25000), (25001, 50000), (50001, 100000), (100001, 750000), (750001, 1000000),
               (1000001, 2000000)]
MA_BOUNDS = [(0, 1000000), (1000001, 2000000)]


def table(bounds, rates):
    out = []
    for (lo, hi), r in zip(bounds, rates):
        if isinstance(r, tuple):
            out.append((lo, hi, None, r[1]))
        else:
            out.append((lo, hi, r, None))
    return out


TABLES = {
    ("AL", "10"): table(AL_BOUNDS, ["2.50", "2.00", "1.50", "1.25", "1.00"]),
    ("AL", "20"): table(AL_BOUNDS, ["3.50", "3.00", "2.00", "1.50", "1.00"]),
    ("CA", "10"): table([(0, 100000), (100001, 500000), (500001, 1000000)], ["2.50", "1.75", "1.25"]),
    ("CT", "10"): table(CT_BOUNDS, [("charge", "100"), "3.50", "3.25", "2.75", "2.25", "1.80", "1.50", "1.50"]),
    ("CT", "20"): table(CT_BOUNDS, [("charge", "100"), "3.750", "3.5", "3", "2.5", "2.1", "1.80", "1.75"]),
    ("KY", "10"): table([(0, 50000), (50001, 100000), (100001, 500000), (500001, 1000000),
                         (1000001, 15000000), (15000001, 999999999)], ["3", "2.5", "2", "1.75", "1.5", "1.25"]),
    ("MA", "10"): table(MA_BOUNDS, ["2.50", "2.00"]),
    ("MA", "11"): table(MA_BOUNDS, ["2.75", "2.00"]),
    ("MA", "20"): table(MA_BOUNDS, ["3.65", "2.50"]),
    ("MA", "21"): table(MA_BOUNDS, ["4.00", "2.50"]),
    ("VT", "10"): table(VT_BOUNDS, [("charge", "120"), ("charge", "168"), "2.10", "2.22", "1.92", "1.50"]),
    ("VT", "20"): table(VT20_BOUNDS, [("charge", "180"), ("charge", "240"), "3.60", "2.58", "2.40", "1.58"]),
    ("WV", "10"): [(0, 100000, "2.9", None), (100001, 500000, "2.4", None), (500001, 2500000, "2", None),
                   (2500001, 7500000, "1.25", None), (7500001, "999999999.99", "1", None)],
}

# Minimum, reissue percentage and years of the rates that have tables. VT 20's minimum and
# reissue percentage are not known: no minimum beyond its charge brackets, no reissue credit.
TERMS = {
    ("AL", "10"): ("75", "60"), ("AL", "20"): ("75", "60"), ("CA", "10"): ("375", "60"),
    ("CT", "10"): ("100", "60"), ("CT", "20"): ("100", "0"), ("KY", "10"): ("50", "60"),
    ("MA", "10"): ("100", "60"), ("MA", "11"): ("110", "60"), ("MA", "20"): ("100", "60"),
    ("MA", "21"): ("100", "60"), ("VT", "10"): ("60", "50"), ("VT", "20"): ("0", "0"),
    ("WV", "10"): ("85", "60"),
}


def r(code, name, **extra):
    return (code, name, extra)


def u(code, name, use, add=None, **extra):
    d = dict(use=use)
    if add is not None:
        d["add"] = add
    d.update(extra)
    return (code, name, d)


# States with rates, in document order of their rates. Attribute order: code name use add ...
STATES = {
    "AL": ("Alabama", [r("10", "Loan Policy"), r("20", "Owner's Policy"), r("40", "Mortgage Loan")]),
    "CA": ("California", [r("10", "Title Fees Base Rate")]),
    "CT": ("Connecticut", [r("10", "Regular Lender's Premium"), u("11", "Gold Lender's Premium", "10", "10%"),
                           r("20", "Regular Owner's Premium"), u("21", "Gold Owner's Premium", "20", "10%"),
                           u("22", "Homeowner's  Premium", "20", "10%")]),
    "DC": ("District of Columbia", [r("10", "Regular Lender's Premium", add=""),
                                    r("11", "Gold Lender's Premium", add="75"),
                                    r("20", "Regular Owner's Premium"), r("21", "Gold Owner's Premium"),
                                    r("22", "ALTA Homeowner's Premium")]),
    "DE": ("Delaware", [r("10", "Lender Premium"), r("20", "Owners Premium"), r("30", "Reissue Premium"),
                        r("30", "Refinance Premium")]),
    "FL": ("Florida", [r("30", "Premium"), r("30", "Reissue Premium")]),
    "GA": ("Georgia", [r("20", "Owner's and Leasehold Title Insurance"),
                       u("21", "Enhanced Owner's Policies", "20", "20%"), r("10", "First Mortgage Policy"),
                       r("11", "Second Mortgage Policy"),
                       u("30", "Simultaneous Issue (Owner's and Loan)", "20", "75"),
                       u("31", "Simultaneous Issue (Owner's and Leasehold)", "20", "30%"),
                       r("40", "Construction Loan"),
                       u("32", "Simultaneous Issue (Owner's and Construction)", "20", "50")]),
    "IN": ("Indiana", [r("10", "Lender Premium"), r("20", "Owners Premium"), r("30", "Reissue Premium"),
                       r("30", "Refinance Premium")]),
    "KY": ("Kentucky", [r("10", "Lender's Premium"), r("20", "Owners Premium"),
                        u("11", "Zoning Endorsements (for loan policies)", "10", "-75%"),
                        u("21", "Zoning Endorsements (for owner's policies)", "20", "-75%")]),
    "LA": ("Louisiana", [r("10", "Mortgagee's Policy"), r("20", "Owner's Policy"),
                         u("30", "Simultaneous Policy Issue Rate", "20", "30")]),
    "MA": ("Massachusetts", [r("10", "Standard Loan Policy"), r("11", "Enhanced Loan Policy"),
                             r("20", "Standard Owners Policy"), r("21", "Enhanced Owners Policy"),
                             u("30", "Simultaneous Issue - Standard Owners", "20", "175"),
                             u("31", "Simultaneous Issue - Enhanced Owners", "21", "175")]),
    "MD": ("Maryland", [r("10", "Regular Lender's Premium"), r("20", "Regular Owner's Premium", sim="35"),
                        r("22", "ALTA Homeowner's Premium"),
                        u("30", "Simultaneous Issue (Basic Owner)", "20", "35"),
                        u("31", "Simultaneous Issue (Homeowner's)", "22", "35"),
                        r("32", "Enhanced Mortgage Policy")]),
    "ME": ("Maine", [r("10", "Lenders Premium"), r("20", "Owners Premium"),
                     u("30", "Simultaneous Policy", "20", "50", use2="10"),
                     u("11", "Gold Loan Policy", "10", "10%"), u("21", "Home Owners Policy", "20", "10%")]),
    "MS": ("Mississippi", [r("10", "Lender Premium"), r("20", "Owners Premium"), r("23", "Owners Reissue Rate")]),
    "NC": ("North Carolina", [r("10", "Basic Loan Policy Premium"), r("20", "Basic Owner's Policy Premium"),
                              u("30", "Simultaneous Issue (Basic Premium)", "20", "0"),
                              r("11", "Developer Acquisition Coverage"),
                              r("12", "Temporary Construction Loan Policy"),
                              r("13", "New Home/Lot Owner's Policy"),
                              u("14", "Endorsement Premium: Zoning (ALTA 3 & 3.1)", "10", "-80%"),
                              u("15", "Foreclosure Insurance Policy (M-9839)", "10", "-60%"),
                              u("16", "Home Owner's Title Policy (O-9839)", "20", "10%"),
                              r("17", "Junior Loan Policy"), r("18", "Residential Loan Policy"),
                              r("19", "Comprehensive Policy Plus"), r("-1", "Insured Closing Letter")]),
    "NH": ("New Hampshire", [r("10", "Loan Policy"), r("20", "Owners Policy"),
                             u("30", "Simultaneous Issue", "20", "50", use2="10"),
                             u("11", "Gold Loan Policy", "10", "10%"), u("21", "Home Owners Policy", "20", "10%")]),
    "NJ": ("New Jersey", [r("20", "Basic Rate"), r("21", "Reissue Rate"), r("22", "Refinance Rate"),
                          r("23", "Mortgage Modification"), r("31", "Construction"),
                          r("32", "Construction w/o Minimum"), r("11", "Gold Loan Rate")]),
    "OH": ("Ohio", [r("20", "Owners Policy"), r("10", "Loan Policy"), u("30", "Simultaneous Issue", "20", "100"),
                    u("21", "Homeowner's  Premium", "20", "15%"), r("11", "Endorsement JR-1"),
                    u("12", "Endorsement JR-2", "11", "25")]),
    "PA": ("Pennsylvania", [r("10", "Basic Rate"), r("22", "Reissue Rate"), r("12", "Approved Attorney Rate"),
                            r("31", "Endorsement PA 103"), r("32", "Short Form Rate")]),
    "RI": ("Rhode Island", [r("10", "Loan Policy"), r("20", "Owners Policy"),
                            u("30", "Simultaneous Policy", "20", "10"), u("11", "Gold Loan Policy", "10", "10%"),
                            u("21", "Home Owners Policy", "20", "10%")]),
    "SC": ("South Carolina", [r("10", "Mortgage Policy"), r("20", "Owners Policy"),
                              u("21", "Home Owners Policy", "20", "0"),
                              u("22", "ALTA Home Owner's Policy", "20", "20%"),
                              u("12", "ALTA Expanded Coverage Residential Loan Policy", "10", "20%",
                                title="ALTA Expanded Coverage Residential Loan Policy", c=""),
                              u("13", "ALTA Short Form Expanded Coverage", "10", "20%",
                                title="ALTA Short Form Expanded Coverage Residential Loan Policy", c=""),
                              u("14", "Substitution Mortgage (10 yrs or under)", "10", "-40%"),
                              r("15", "Contruction Loan Policy"),
                              u("31", "Simultaneous Issue(Owner's & Leashold)", "20", "30%"),
                              u("32", "Simultaneous Issue(Owner's & Mortgage)", "20", "0")]),
    "VA": ("Virginia", [r("10", "Loan Premium"), r("11", "Extended Loan Premium"), r("20", "Owners Premium"),
                        r("21", "Homeowners Premium"), u("30", "Simultaneous Issue (Basic Owners)", "20", "50"),
                        u("31", "Simultaneous Issue (Homeowners)", "21", "50"),
                        r("40", "Regional Owner Premium"), r("42", "Regional Loan Premium"),
                        r("41", "Regional Homeowners Premium"),
                        u("50", "Simultaneous Issue (Basic Regional Owners)", "40", "75"),
                        u("51", "Simultaneous Issue (Regional Homeowners)", "41", "75")]),
    "VT": ("Vermont", [r("10", "Loan Policy"), r("20", "Owners Policy"), u("30", "Simultaneous Issue", "20", "25"),
                       u("11", "Gold Loan Policy", "10", "10%"), u("21", "Home Owners Policy", "20", "10%")]),
    "WV": ("West Virgina", [r("10", "Original Loan Policy (Residential)"),
                            r("11", "Original Loan Policy (Commercial)"),
                            r("20", "Original Owner's Policy (Residential)"),
                            r("21", "Alta Homeowner's Policy (Residential Improved)"),
                            r("22", "Original Owner's Policy (Commercial)"),
                            u("31", "Simultaneous Issue (Owner's & Leasehold)", "20", "30%"),
                            u("30", "Simultaneous Issue (Loan, Owner's & Leasehold )", "20", "50"),
                            r("12", "Construction Loan Policy"), r("13", "Extra-Hazardous Risk Premuim"),
                            u("14", "Foreclosure Insurance Policy", "10", "-60%"),
                            u("15", "Limited Coverage Junior Loan Policy", "13", "0"),
                            r("16", "American Land Title Assoc. Loan Policy"),
                            u("17", "ALTA Short Form Residential Loan Policy", "10"),
                            u("18", "Short Form Commercial Loan Policy", "11"),
                            u("40", "ALTA Expanded Residential Loan Pol. (M-9811)", "10", "10"),
                            u("41", "ALTA Short Form Expanded Coverage (U-9812)", "40"),
                            r("42", "Artical 9 Comprehensive Plus Policy"),
                            u("43", "Simultaneous Rate - Article 9", "42", "500"),
                            u("44", "Mixed Collateral Transactions - Article 9", "42", "-10%", min="500")]),
}

# Rates that carry the note for the user.
NOTES = {("AL", "10"), ("AL", "20"), ("AL", "40"), ("CA", "10"), ("MA", "10"), ("MA", "20"), ("MA", "21"),
         ("VA", "40"), ("VA", "41"), ("VA", "42")}

NE_ENDORSEMENTS = [("ALTA 4 Condo", "25"), ("ALTA 5 PUD", "25"), ("ALTA 6 VAR Rate", "25"),
                   ("ALTA 6.2 NEG Amort", "25"), ("ALTA 7 MFG Amort", "25"), ("ALTA 8.1 Haz", "25"),
                   ("ALTA 9 Comp", "25"), ("Secondary Mkt", "25"), ("Survey", "50")]
# West Virginia's list is known only by its first and last entry; no prices are shipped for it.
ENDORSEMENTS = {"ME": NE_ENDORSEMENTS, "NH": NE_ENDORSEMENTS, "RI": [("Survey Deletion", "25")],
                "WV": [("ALTA 10 Assignment", None), ("Usury", None)]}


def attrs(pairs):
    return "".join(" %s=%s" % (k, quoteattr(v)) for k, v in pairs)


def build():
    lines = ["<!-- Sample rate tables written for Rozuzoro. They are not any underwriter's filed rates:"
             " an office enters its own. -->",
             "<rates>"]
    codes = sorted(set(EMPTY) | set(STATES))
    for st in codes:
        if st in EMPTY:
            lines.append("\t<%s%s/>" % (st, attrs([("name", EMPTY[st])])))
            continue
        name, rates = STATES[st]
        lines.append("\t<%s%s>" % (st, attrs([("name", name)])))
        for code, rname, extra in rates:
            pairs = [("code", code), ("name", rname)]
            key = (st, code)
            bounds = TABLES.get(key) if not any(c == code for c, _, _ in rates[:rates.index((code, rname, extra))]) else None
            if bounds is not None:
                mn, reissue = TERMS[key]
                pairs += [("min", mn), ("reissue", reissue), ("expires", "10")]
            for k in ("use", "add", "sim", "use2", "min", "title", "c"):
                if k in extra:
                    pairs.append((k, extra[k]))
            if key in NOTES:
                pairs.append(("ex", EX))
            if bounds:
                lines.append("\t\t<rate%s>" % attrs(pairs))
                for lo, hi, per, charge in bounds:
                    b = [("lbound", str(lo)), ("ubound", str(hi))]
                    b.append(("add", per if per is not None else "0"))
                    if charge is not None:
                        b.append(("charge", charge))
                    b.append(("per", "1000"))
                    lines.append("\t\t\t<bound%s/>" % attrs(b))
                lines.append("\t\t</rate>")
            else:
                lines.append("\t\t<rate%s/>" % attrs(pairs))
        if st in ENDORSEMENTS:
            lines.append("\t\t<endorsements>")
            for en, price in ENDORSEMENTS[st]:
                p = [("name", en)] + ([("price", price)] if price else [])
                lines.append("\t\t\t<endorsement%s/>" % attrs(p))
            lines.append("\t\t</endorsements>")
        lines.append("\t</%s>" % st)
    lines.append("</rates>")
    return "\r\n".join(lines) + "\r\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "data", "rates.xml")
    if len(sys.argv) > 1:
        out = sys.argv[1]
    text = build()
    text.encode("ascii")
    with open(out, "wb") as f:
        f.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
