// The GFE comparison lines of the 800, 900, 1200 and 1300 sections, the ten-per-cent tolerance
// totals and the cure credits on lines 204 to 209.
#include "filedata/clsDiravoXML.h"
#include "filedata/modGfeNumbers.h"
#include "filedata/modRecalcGlobals.h"

#include "platform/Prompts.h"

#include <cmath>
#include <cstring>

using namespace gfe;

namespace {

// Description written on the credit line that carries the ten-per-cent cure. UpdateTenPercentCure
// finds its own line again by looking for this text.
const QString kTenPercentCureText = QStringLiteral("Lender cure for 10% Tolerance Category: ");
// Description chk200line writes for any node whose name contains "Bucket"; that line is found
// again by its leading words.
const QString kBucketCureText = QStringLiteral("Lender cure No Change Added line : ");

QString S(const char* s) {
    return QString::fromLatin1(s);
}

// The element's number as its cure line names it ("GFE1203" is 1203).
QString CureNumber(const QString& element) {
    // Every "GFE" in the name is removed, so "GFEBucket11" yields "Bucket11". Only the non-bucket
    // descriptions use the result.
    QString n = element;
    n.remove(QStringLiteral("GFE"));
    return n;
}

// The elements whose cure is set through SetNoChangeCure when UpdateNoChangeAmount receives a
// value.
bool IsNoChangeElement(const QString& e) {
    return e == u"GFE801" || e == u"GFE802" || e == u"GFE803" || e == u"GFE1203";
}

} // namespace

// --- helpers ---------------------------------------------------------------------------------

bool clsDiravoXML::HasElement(const QString& name) {
    return bool(FindElement(name));
}

// Does nothing when the element already exists. Otherwise it creates the element, so the
// SetNodeValue calls that follow in the callers have a target.
void clsDiravoXML::EnsureGfeElement(const QString& name) {
    if (HasElement(name)) return;
    // Comparison elements belong below O; an old file without O gets them below the root, where
    // a read with create would put them too.
    if (HasElement(S("O")) && SetNodeParent(S("O"), name))
        Save();
    else
        GetNodeText(name, true);
}

// --- comparison lines ------------------------------------------------------------------------

void clsDiravoXML::FillGFE800Line(int n) {
    // The compared amount is the borrower's amount plus the POC when the borrower paid it, rounded
    // to cents. For example, buyer 100 plus a buyer POC of 25 gives 125.
    const QString L = Line(n), G = Gfe(n);
    const QString description = GetNodeValue(L, S("description"));
    // A line absent from the file has no comparison to fill.
    if (description == kMissingNode) return;
    double amount = Amount(GetNodeValue(L, S("buyer-amount"), true));
    const double poc = Amount(GetNodeValue(L, S("poc-amount"), true));
    if (poc != 0 && GetNodeValue(L, S("POCBy"), true) == u"Buyer") amount += poc;
    amount = Cents(amount);
    const QString text = description.trimmed();
    // Read with create so the HUD attribute exists before it is cleared or set below.
    GetNodeValue(G, S("amountHUD"), true);
    if (amount == 0) {
        // A charge that went to nothing must not keep comparing its old amount.
        SetNodeValue(G, S("amountHUD"), QString());
        return;
    }
    if (poc != 0 && n >= 804 && n <= 807) {
        SetNodeValue(G, S("amountHUD"), amount, true);
        return;
    }
    // Otherwise only lines marked "(GFE 3)" are compared. Lines from 808 up also take the line's
    // description.
    if (GetNodeValue(L, S("GFE")) == u"(GFE 3)") {
        SetNodeValue(G, S("amountHUD"), amount, true);
        if (n >= 808) SetNodeValue(G, S("description"), text);
    }
}

// The rollup chooses the target: "1" fills the line's own element, and "2" fills the third
// element, which is created if missing. Any other rollup with an amount clears rollup, amount and
// description on both. A zero amount clears amount and description on both but keeps the rollup.
void clsDiravoXML::FillGFE900Line(int n) {
    const QString L = Line(n), G = Gfe(n), G3 = Gfe3(n);
    if (GetNodeValue(L, S("description")) == kMissingNode) return;
    double amount = SignedAmount(GetNodeValue(L, S("buyer-amount"), true));
    const double poc = SignedAmount(GetNodeValue(L, S("poc-amount"), true));
    if (poc != 0 && GetNodeValue(L, S("POCBy")) == u"Buyer") amount += poc;
    amount = Cents(amount);
    QString text = GetNodeValue(L, S("description"), true);
    const QString payee = GetNodeValue(L, S("payee"), true);
    // The payee is appended as " to " and its name, so an empty payee leaves the description
    // alone.
    if (!payee.isEmpty()) text += S(" to ") + payee;
    const QString rollup = GetNodeValue(L, S("rollup"), true);
    GetNodeValue(G, S("amountHUD"), true);
    if (amount != 0) {
        if (rollup == u"1") {
            SetNodeValue(G, S("amountHUD"), amount, true);
            SetNodeValue(G, S("description"), text);
        } else if (rollup == u"2") {
            EnsureGfeElement(G3);
            SetNodeValue(G3, S("amountHUD"), amount, true);
            SetNodeValue(G3, S("description"), text);
        } else {
            for (const QString& e : {G, G3})
                for (const char* a : {"rollup", "amountHUD", "description"})
                    SetNodeValue(e, S(a), QString());
        }
    } else {
        for (const QString& e : {G, G3})
            for (const char* a : {"amountHUD", "description"})
                SetNodeValue(e, S(a), QString());
    }
}

// The line is compared when it is rolled up or its POC was paid by the borrower. The B2 amount is
// included plus POC, so 150 and 50 give 200. In any other case both B2 attributes are cleared.
void clsDiravoXML::FillGFE1200Line(int n) {
    const QString L = Line(n), G = Gfe(n);
    const QString description = GetNodeValue(L, S("description"));
    if (description == kMissingNode) return;
    const double poc = Amount(GetNodeValue(L, S("poc-amount"), true));
    const double include = Amount(GetNodeValue(L, S("include-amount"), true));
    // Only ensures the borrower's amount attribute exists; its value is not used here.
    GetNodeValue(L, S("buyer-amount"), true);
    const QString text = description.trimmed();
    const QString rollup = GetNodeValue(L, S("rollup"), true);
    GetNodeValue(G, S("B2-amountHUD"), true);
    if (rollup == u"1" || GetNodeValue(L, S("POCBy")) == u"Buyer") {
        SetNodeValue(G, S("B2-description"), text);
        SetNodeValue(G, S("B2-amountHUD"), Cents(include + poc), true);
    } else {
        SetNodeValue(G, S("B2-amountHUD"), QString());
        SetNodeValue(G, S("B2-description"), QString());
    }
}

// The GFE choice decides the block. "10% Aggreg" sets rollup 1 and fills B2 on the second element.
// "No Cap" sets rollup 2 and fills B3 on the line's own element. Anything else sets rollup 0 and
// clears both blocks.
void clsDiravoXML::FillGFE1300Line(int n) {
    const QString L = Line(n), G = Gfe(n), G2 = Gfe2(n);
    const QString description = GetNodeValue(L, S("description"));
    if (description == kMissingNode) return;
    const QString choice = GetNodeValue(L, S("GFE"));
    GetNodeValue(G, S("amountHUD"), true);
    double poc = 0;
    // A POC counts only when the borrower paid it. For example, include 300 plus a buyer POC of 20
    // gives 320.
    if (GetNodeValue(L, S("POCBy")) == u"Buyer") poc = Amount(GetNodeValue(L, S("poc-amount")));
    const double value = Cents(poc + Amount(GetNodeValue(L, S("include-amount"))));
    if (choice == u"10% Aggreg") {
        SetNodeValue(G, S("rollup"), S("1"));
        EnsureGfeElement(G2);
        SetNodeValue(G2, S("B2-amountHUD"), value, true);
        SetNodeValue(G2, S("B2-description"), description, true);
        SetNodeValue(G, S("B3-amountHUD"), QString());
        SetNodeValue(G, S("B3-description"), QString());
    } else if (choice == u"No Cap") {
        SetNodeValue(G, S("rollup"), S("2"));
        SetNodeValue(G2, S("B2-amountHUD"), QString());
        SetNodeValue(G2, S("B2-description"), QString());
        SetNodeValue(G, S("B3-amountHUD"), value, true);
        SetNodeValue(G, S("B3-description"), description, true);
    } else {
        SetNodeValue(G, S("rollup"), S("0"));
        SetNodeValue(G2, S("B2-amountHUD"), QString());
        SetNodeValue(G2, S("B2-description"), QString());
        SetNodeValue(G, S("B3-amountHUD"), QString());
        SetNodeValue(G, S("B3-description"), QString());
    }
}

void clsDiravoXML::UpdateGFE800() {
    UpdateOriginationCure(false);
    for (int n = 808; n <= 811; ++n)
        FillGFE800Line(n);
    if (GetNodeValue(Line(812), S("description"), true).contains(kTotalOfAddendum)) {
        for (int n = 813; n <= 898; ++n)
            FillGFE800Line(n);
    } else {
        FillGFE800Line(812);
    }
    Save();
}

void clsDiravoXML::UpdateGFE900() {
    FillGFE900Line(904);
    if (GetNodeValue(Line(905), S("description"), true).contains(kTotalOfAddendum)) {
        for (int n = 906; n <= 998; ++n)
            FillGFE900Line(n);
    } else {
        FillGFE900Line(905);
    }
    Save();
}

void clsDiravoXML::UpdateGFE1201HUD() {
    Update1203();
    for (int n = 1206; n <= 1209; ++n)
        FillGFE1200Line(n);
    if (GetNodeValue(Line(1210), S("description"), true).contains(kTotalOfAddendum)) {
        for (int n = 1211; n <= 1298; ++n)
            FillGFE1200Line(n);
    } else {
        FillGFE1200Line(1210);
    }
    ReTotal12GFE();
    ReTotal12HUD();
}

void clsDiravoXML::UpdateGFE1300() {
    for (int n = 1302; n <= 1310; ++n)
        FillGFE1300Line(n);
    if (GetNodeValue(Line(1311), S("description"), true).contains(kTotalOfAddendum)) {
        for (int n = 1312; n <= 1398; ++n)
            FillGFE1300Line(n);
    } else {
        FillGFE1300Line(1311);
    }
    // Blocks 2 and 3 correspond to the B2 and B3 columns FillGFE1300Line fills.
    ReTotal13HUD(2);
    ReTotal13HUD(3);
}

// Runs every section in turn. Sections 800 and 900 save themselves; the final Save follows the
// 1200 and 1300 passes, which call no Save of their own here.
void clsDiravoXML::UpdateGFE() {
    UpdateGFE800();
    UpdateGFE900();
    UpdateGFE1201HUD();
    UpdateGFE1300();
    Save();
}

void clsDiravoXML::Update1201rollup() {
    auto include = [this](int n) { return Amount(GetNodeValue(Line(n), S("include-amount"))); };
    auto rolledUpPoc = [this](int n) {
        const QString L = Line(n);
        if (GetNodeValue(L, S("POCBy")) != u"Buyer") return 0.0;
        // A rollup that rounds to zero or less keeps the line's POC out of the total.
        if (std::round(Num(GetNodeValue(L, S("rollup")))) <= 0) return 0.0;
        return Amount(GetNodeValue(L, S("poc-amount")));
    };
    double sum = 0;
    for (int n = 1206; n <= 1209; ++n)
        sum += include(n);
    const bool addendum = GetNodeValue(Line(1210), S("description")).contains(kTotalOfAddendum);
    if (addendum) {
        for (int n = 1211; n <= 1298; ++n)
            sum += include(n);
    } else {
        sum += include(1210);
    }
    for (int n = 1206; n <= 1209; ++n)
        sum += rolledUpPoc(n);
    if (GetNodeValue(Line(1210), S("description"), true).contains(kTotalOfAddendum)) {
        for (int n = 1211; n <= 1298; ++n)
            sum += rolledUpPoc(n);
        // A line that only totals an addendum must carry no payer, so its POC attribute is
        // emptied.
        SetNodeValue(Line(1210), S("POCBy"), QString(), true);
    } else if (GetNodeValue(Line(1210), S("POCBy"), true) == u"Buyer") {
        sum += Amount(GetNodeValue(Line(1210), S("poc-amount")));
    }
    SetNodeValue(Line(1201), S("buyer-amount"), Cents(sum));
    Save();
}

// --- tolerance categories --------------------------------------------------------------------

void clsDiravoXML::SetFeeBucketValue(const QString& nodeName, const QString&, const QString& Value) {
    // An empty choice or the ten-per-cent text maps to bucket 2, and "No Cap category" maps to 3.
    // Any other text leaves all three bucket attributes as they were, though the file is still
    // saved.
    QString category;
    if (Value.isEmpty() || Value == u"10% tolerance category")
        category = S("2");
    else if (Value == u"No Cap category")
        category = S("3");
    if (!category.isEmpty()) {
        for (const char* a : {"fee-bucket-value", "fee-bucket2-value", "fee-bucket3-value"})
            SetNodeValue(nodeName, S(a), category, true);
    }
    Save();
}

void clsDiravoXML::TenPercentTotals(double& G, double& H) {
    G = TotalSeriesFields(800, S("GFE"), S("amountGFE"), true, true);
    H = TotalSeriesFields(800, S("GFE"), S("amountHUD"), true, true);
    auto add = [this, &G, &H](const QString& e) {
        G += Num(GetNodeValue(e, S("amountGFE")));
        H += Num(GetNodeValue(e, S("amountHUD")));
    };
    add(Gfe(902));
    G += TotalSeriesFields(900, S("GFE"), S("amountGFE"), true, true);
    H += TotalSeriesFields(900, S("GFE"), S("amountHUD"), true, true);
    for (int n : {1101, 1103})
        if (std::round(Num(GetNodeValue(Line(n), S("fee-bucket-value"), true))) == 2) add(Gfe(n));
    add(Gfe(1201));
    add(S("GFE21301"));
    for (int i = 1; i <= 4; ++i)
        add(S("GFEBucket2") + QString::number(i));
    // The printed totals and their difference are in cents and agree with each other.
    G = Cents(G);
    H = Cents(H);
}

void clsDiravoXML::updateGFEAmounts() {
    // Nothing inside the recalculation reads these totals, and one entry asks for them at every
    // nesting level: the outermost run computes them once when the chain has ended.
    if (m_cascadeDepth > 0 || m_choiceDepth > 0) {
        // Records that totals are owed, so the outermost run knows to compute them.
        m_gfeTotalsDue = true;
        return;
    }
    m_gfeTotalsDue = false;
    double G = 0, H = 0;
    TenPercentTotals(G, H);
    const double cure = SignedAmount(GetNodeValue(S("O"), S("Cure"), true));
    // The cure reduces the HUD total before the difference is taken. For example, G 1000, H 1150
    // and cure 50 give H 1100, a difference of 100 and a percent of "10.000%".
    if (cure != 0) H = Cents(H - cure);
    const double D = Cents(H - G);
    SetNodeValue(S("O"), S("GFETotal"), Money(G), true);
    SetNodeValue(S("O"), S("HUDTotal"), Money(H), true);
    SetNodeValue(S("O"), S("DIFFERENCE"), Money(D), true);
    // Without an estimate there is no percentage; an old one would compare with nothing.
    SetNodeValue(S("O"), S("PERCENT"), G > 0 ? FormatNumber(H / G - 1, S("0.000%")) : QString(), true);
    // Written without an event so that normalising the cure's format does not start another
    // recalculation.
    if (cure > 0) SetNodeValueNoEvent(S("O"), S("Cure"), Money(cure), true);
    Save();
}

void clsDiravoXML::UpdateTenPercentCure(const QString& nodeName, const QString&, const QString& Value) {
    // The cure comes off the category's own total: the stored HUD total already has the previous
    // cure taken off, and taking the new one off that as well would count both.
    double G = 0, H = 0;
    TenPercentTotals(G, H);
    // A cure typed as negative is taken as the same credit.
    const double cure = std::abs(SignedAmount(Value));
    // For example, a category HUD total of 1150 and a cure of 50 store 1100.
    SetNodeValue(nodeName, S("AggregateCure"), Cents(H - cure), true);

    // A zero cure frees the first line from 204 to 209 that holds the ten-per-cent cure. The flag
    // is set only when such a line is found.
    if (cure == 0) {
        for (int n = 204; n <= 209; ++n) {
            const QString L = Line(n);
            const QString description = GetNodeValue(L, S("description"), true);
            GetNodeValue(L, S("amount"), true);
            if (description.contains(S("Lender cure for 10%"))) {
                SetNodeValueNoEvent(L, S("description"), QString());
                // Through the recalculation, so that the borrower's credits lose the cure too.
                SetNodeValue(L, S("amount"), QString());
                gblnCureLineSet = true;
                return;
            }
        }
        return;
    }
    // Stays false when no line between 204 and 209 can take the cure.
    gblnCureLineSet = false;
    for (int n = 204; n <= 209; ++n) {
        const QString L = Line(n);
        const QString description = GetNodeValue(L, S("description"), true);
        const double amount = SignedAmount(GetNodeValue(L, S("amount"), true));
        if (description.contains(kTenPercentCureText) || (description.isEmpty() && amount == 0)) {
            SetNodeValue(L, S("description"), kTenPercentCureText);
            SetNodeValue(L, S("amount"), cure);
            gblnCureLineSet = true;
            return;
        }
    }
}

// The cure is the HUD amount less the credit, in cents. HUD 500 with credit 500 stores "0", HUD
// 500 with no credit stores "500", and nothing owed with no credit stores an empty value.
void clsDiravoXML::SetNoChangeCure(const QString& element, double h, double c) {
    const double d = Cents(h - c);
    QString cure;
    if (d == 0 && c > 0)
        cure = S("0");
    else if (d != 0)
        cure = NumText(d);
    EnsureGfeElement(element);
    SetNodeValue(element, S("amountCure"), cure, true);
}

void clsDiravoXML::UpdateAllNoChangeAmount() {
    for (const char* e : {"GFE801", "GFE802", "GFE803"}) {
        const QString E = S(e);
        SetNoChangeCure(E, SignedAmount(GetNodeValue(E, S("amountHUD"))),
                        SignedAmount(GetNodeValue(E, S("cureline"))));
    }
    Save();
}

void clsDiravoXML::UpdateNoChangeAmount(const QString& nodeName, const QString&, const QString& Value) {
    // A text that is no amount leaves the cure as it was (the grid refuses to store it).
    if (!Value.isEmpty() && !IsNumeric(CleanSignedAmount(Value))) return;
    // Places or frees the credit line first, which sets gblnCureLineSet before it is read below.
    chk200line(nodeName, Value);
    const double c = SignedAmount(Value);
    const bool placing = c != 0;
    // The cure amount is written only for a cleared (zero) cure or once a credit line was placed.
    // An empty value changes only the credit lines.
    if (!Value.isEmpty() && (!placing || gblnCureLineSet)) {
        if (IsNoChangeElement(nodeName)) {
            SetNoChangeCure(nodeName, SignedAmount(GetNodeValue(nodeName, S("amountHUD"))), c);
        } else if (nodeName == u"GFEBucket11") {
            const double d = Cents(SignedAmount(GetNodeValue(nodeName, S("amountHUD"), true)) - c);
            // Only a positive remainder is stored: HUD 300 with cure 100 stores 200, and a cure of
            // 300 or more stores nothing.
            SetNodeValue(nodeName, S("amountCure"), d > 0 ? NumText(d) : QString(), true);
        }
        Save();
    } else if (placing) {
        platform::MsgBox(S("There were NO Available 200 lines betweeen lines 204 and 209.\r\n"
                           "Please free up a line for the Cureline and re-enter."),
                         platform::MsgButtons::OK, platform::MsgIcon::None,
                         S("Free a line between 204 and 209 (UpdateNoChangeAmount)"));
    }
}

void clsDiravoXML::chk200line(const QString& nodeName, const QString& Value) {
    if (!Value.isEmpty() && !IsNumeric(CleanSignedAmount(Value))) return;
    const bool bucket = nodeName == u"GFEBucket11";
    const QString number = CureNumber(nodeName);
    const double cure = SignedAmount(Value);
    if (cure == 0) {
        // An empty or zero cure takes its credit line back.
        for (int n = 204; n <= 209; ++n) {
            const QString L = Line(n);
            const QString description = GetNodeValue(L, S("description"), true);
            // The bucket node matches any cure line for added lines. The others match the text
            // "cure for HUD line" followed by their number and a colon.
            const bool match = bucket ? description.contains(S("cure No Change Added"))
                                      : description.contains(S("cure for HUD line ") + number + u':');
            if (match) {
                SetNodeValue(L, S("amount"), QString());
                SetNodeValue(L, S("description"), QString());
                // Progfill 99 marks a line freed by a cure, which the placement loop below accepts
                // as free.
                SetNodeValue(L, S("progfill"), S("99"));
                gblnCureLineSet = true;
                break;
            }
        }
        Save();
        return;
    }
    gblnCureLineSet = false;
    bool freeFromHere = false;
    for (int n = 204; n <= 209; ++n) {
        const QString L = Line(n);
        const QString description = GetNodeValue(L, S("description"), true);
        const double amount = SignedAmount(GetNodeValue(L, S("amount"), true));
        const QString progfill = GetNodeValue(L, S("progfill"));
        // Once a line with progfill 0 is seen, that line and every later empty line count as free.
        // Before it, only lines marked 99 do.
        if (ToNumber(progfill) == 0) freeFromHere = true;
        const bool free = description.isEmpty() && amount == 0 && (progfill == u"99" || freeFromHere);
        // A line this cure already placed, marked with progfill 1, is overwritten rather than
        // duplicated.
        const bool own = progfill == u"1" &&
                         (bucket ? description.contains(S("Lender cure No Change Added line"))
                                 : description.contains(S("Lender cure for HUD line ") + number + u':'));
        if (free || own) {
            SetNodeValue(L, S("amount"), Money(cure));
            SetNodeValue(L, S("description"),
                         nodeName.contains(S("Bucket")) ? kBucketCureText
                                                        : S("Lender cure for HUD line ") + number + S(": "));
            SetNodeValue(L, S("progfill"), S("1"), true);
            gblnCureLineSet = true;
            break;
        }
    }
    Save();
}
