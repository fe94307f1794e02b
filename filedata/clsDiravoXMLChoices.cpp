// List choices of the page grids: each choice becomes the attribute writes it stands for, with
// its follow-up recalculation and a save.
#include "filedata/clsDiravoXML.h"
#include "filedata/modFileInfo.h"
#include "filedata/modGfeNumbers.h"
#include "filedata/modRecalcGlobals.h"

#include "platform/Prompts.h"

using namespace gfe;

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

// A moved amount is stored as a plain number, like every amount the recalculation writes. A 0
// is no amount: the blank file's 0 in a borrower's column must not replace an included amount.
QString PlainAmount(const QString& displayed) {
    // "0.00" and an empty amount both give empty. A nonzero amount is rewritten through NumText.
    const double n = Num(CleanAmount(displayed));
    return n == 0 ? QString() : NumText(n);
}

} // namespace

// One list choice is one entry: the tolerance totals are computed once, when the choice and its
// follow-up have been written, whatever the writes asked for on the way.
struct clsDiravoXML::ChoiceRun {
    clsDiravoXML& d;
    explicit ChoiceRun(clsDiravoXML& doc) : d(doc) { ++d.m_choiceDepth; }
    ~ChoiceRun() {
        // Only the outermost choice, whose decrement reaches 0, runs the totals, and only when
        // they were marked due; a nested choice just gives back its count. Copies are deleted so
        // that each increment has exactly one decrement.
        if (--d.m_choiceDepth == 0 && d.m_gfeTotalsDue) d.updateGFEAmounts();
    }
    ChoiceRun(const ChoiceRun&) = delete;
    ChoiceRun& operator=(const ChoiceRun&) = delete;
    // The choice changed what the comparison holds: its totals are due at the end.
    void Changed() { d.m_gfeTotalsDue = true; }
};

// A total line that stands for addendum lines takes no choice of its own.
bool clsDiravoXML::AddendumRefused(int linenum, const QString& lineName, const QString& gfeName) {
    const bool totalLine = linenum == 812 || linenum == 905 || linenum == 1210 || linenum == 1311;
    if (!totalLine || !GetNodeValue(lineName, S("description")).contains(kTotalOfAddendum)) return false;
    SetNodeValue(lineName, S("GFE"), QString());
    SetNodeValue(lineName, S("rollup"), S("0"));
    SetNodeValue(gfeName, S("rollup"), S("0"));
    platform::MsgBox(S("You need to clear the Addendum to change this value"), platform::MsgButtons::OK,
                     platform::MsgIcon::None, platform::AppTitle());
    return true;
}

void clsDiravoXML::SetcboToThruChanged(int linenum, const QString& sChoice) {
    // oneSave is built before the ChoiceRun, so it is destroyed after it, and the totals in
    // ~ChoiceRun run while the scope is still held. The same order holds in every choice handler
    // below.
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    SetNodeValue(Line(linenum), S("thru-to"), sChoice);
    run.Changed();
    Save();
}

void clsDiravoXML::SetcboStateChanged(int RowNum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    struct Row {
        int row;
        const char* element;
        const char* attribute;
        QString* field;
    };
    // Each grid row names an element, an attribute and, for four rows, a global state string. Rows
    // 19 and 21 both write element H, with no global.
    const Row rows[] = {{7, "D", "state", &gstrBuyerState},   {11, "E", "state", &gstrSellerState},
                        {14, "F", "state", &gstrLenderState}, {16, "G", "state", &gstrPropState},
                        {19, "H", "state", nullptr},          {21, "H", "pos-state", nullptr}};
    for (const Row& r : rows) {
        if (r.row != RowNum) continue;
        if (r.field) *r.field = sChoice;
        SetNodeValue(S(r.element), S(r.attribute), sChoice);
    }
    gblnStateChanged = true;
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo800Changed(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    const QString L = Line(linenum), G = Gfe(linenum);
    // A line without its comparison element gets one, empty, before the choice is applied.
    if (GetNodeValue(G, S("rollup")) == kMissingNode) {
        const bool added = !HasElement(G);
        if (added) EnsureGfeElement(G);
        SetNodeValue(G, S("rollup"), S("0"), true);
        if (added) {
            SetNodeValue(L, S("GFE"), QString(), HasElement(L));
            for (const char* a : {"description", "amountGFE", "amountHUD", "GFE"})
                SetNodeValue(G, S(a), QString(), true);
        }
        Save();
    }
    // Only "(GFE 3)" and the empty choice go on; any other choice returns after the preparation.
    if (sChoice != u"(GFE 3)" && !sChoice.isEmpty()) return;
    if (AddendumRefused(linenum, L, G)) return;

    // The choice is the user's: it is stored even on a line that never had the attributes.
    const bool line = HasElement(L);
    SetNodeValue(L, S("GFE"), sChoice, line);
    const QString description = GetNodeValue(L, S("description"), true);
    const QString buyer = GetNodeValue(L, S("buyer-amount"), true);
    const QString poc = GetNodeValue(L, S("poc-amount"), true);
    GetNodeValue(L, S("include-amount"), true);
    if (sChoice == u"(GFE 3)") {
        SetNodeValue(L, S("rollup"), S("1"), line);
        SetNodeValue(G, S("rollup"), S("1"), true);
        SetNodeValue(G, S("description"), description, true);
        // The comparison amount is the borrower's column plus a POC the buyer paid. For example,
        // 300 and a 50 POC by Buyer give 350.
        double amount = Num(buyer);
        if (GetNodeValue(L, S("POCBy"), true) == u"Buyer") amount += Num(poc);
        SetNodeValue(G, S("amountHUD"), Cents(amount), true);
    } else {
        SetNodeValue(L, S("rollup"), S("0"), line);
        SetNodeValue(G, S("rollup"), S("0"), true);
        SetNodeValue(G, S("description"), QString(), true);
        SetNodeValue(G, S("amountHUD"), QString(), true);
    }
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo900Changed(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    const QString L = Line(linenum), G = Gfe(linenum), G3 = Gfe3(linenum);
    if (GetNodeValue(G, S("rollup")) == kMissingNode) {
        const bool added = !HasElement(G);
        if (added) EnsureGfeElement(G);
        SetNodeValue(G, S("rollup"), S("0"), true);
        if (added) {
            SetNodeValue(L, S("GFE"), QString(), HasElement(L));
            for (const char* a : {"description", "amountGFE", "amountHUD", "GFE"})
                SetNodeValue(G, S(a), QString(), true);
        }
    }
    // "(GFE 10)" or "(GFE 11)" puts the line on the third comparison element, with rollup 2 and
    // the plain borrower amount. "(GFE 3)" puts it on the first, with rollup 1 and the borrower
    // amount plus a buyer-paid POC. The empty choice gives rollup 0 and clears both. The rollup
    // goes to the line and both elements alike.
    const bool boxTen = sChoice == u"(GFE 10)" || sChoice == u"(GFE 11)";
    const bool boxThree = sChoice == u"(GFE 3)";
    if (!boxTen && !boxThree && !sChoice.isEmpty()) return;
    if (AddendumRefused(linenum, L, G)) return;

    const bool line = HasElement(L);
    EnsureGfeElement(G3);
    SetNodeValue(L, S("GFE"), sChoice, line);
    const QString payee = GetNodeValue(L, S("payee"), true);
    const QString description = GetNodeValue(L, S("description"), true);
    const QString poc = GetNodeValue(L, S("poc-amount"), true);
    const QString buyer = GetNodeValue(L, S("buyer-amount"), true);
    // An empty amount stays empty; any other is rewritten as a plain number through NumText.
    auto plain = [](const QString& amount) { return amount.isEmpty() ? QString() : NumText(Num(amount)); };

    const QString rollup = boxTen ? S("2") : boxThree ? S("1") : S("0");
    SetNodeValue(L, S("rollup"), rollup, line);
    SetNodeValue(G, S("rollup"), rollup, true);
    SetNodeValue(G3, S("rollup"), rollup, true);
    SetNodeValue(G, S("description"), boxThree ? description : QString(), true);
    SetNodeValue(G3, S("description"), boxTen ? description : QString(), true);
    SetNodeValue(G, S("payee"), boxThree ? payee : QString(), true);
    SetNodeValue(G3, S("payee"), boxTen ? payee : QString(), true);
    QString gAmount;
    if (boxThree) {
        double amount = Num(buyer);
        if (GetNodeValue(L, S("POCBy"), true) == u"Buyer") amount += Num(poc);
        gAmount = CentsText(amount);
    }
    SetNodeValue(G, S("amountHUD"), gAmount, true);
    SetNodeValue(G3, S("amountHUD"), boxTen ? plain(buyer) : QString(), true);
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo1100Changed(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    int line = 0;
    bool otherTextIsTenPercent = true;
    switch (linenum) {
    case 124:
    case 269:
        line = 1101;
        break;
    case 126:
    case 289:
        line = 1103;
        break;
    case 346:
        line = 1101;
        otherTextIsTenPercent = false;
        break;
    case 366:
        line = 1103;
        otherTextIsTenPercent = false;
        break;
    default:
        break;
    }
    if (line != 0) {
        QString category, text;
        if (sChoice == u"No Cap category") {
            category = S("3");
            text = sChoice;
        } else if (sChoice == u"10% tolerance category" || otherTextIsTenPercent) {
            category = S("2");
            text = S("10% tolerance category");
        }
        if (!category.isEmpty()) {
            const QString L = Line(line);
            const bool exists = HasElement(L);
            SetNodeValue(L, S("fee-bucket-value"), category, exists);
            for (const char* a : {"fee-bucket", "fee-bucket2", "fee-bucket3"})
                SetNodeValue(L, S(a), text, exists);
            run.Changed();
        }
        Save();
    }
    // Runs for every call, including a row that selected no line.
    for (const char* e : {"GFE1101", "GFE31101"}) {
        EnsureGfeElement(S(e));
        SetNodeValue(S(e), S("showDetails"), S("False"), true);
    }
}

void clsDiravoXML::Setcbo1100POCChanged(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    // Marked due before the payer is written; the totals run when this choice ends.
    run.Changed();
    SetNodeValue(Line(linenum), S("POCBy"), sChoice, HasElement(Line(linenum)));
    Save();
}

void clsDiravoXML::Setcbo1200POCChanged(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    // Only Buyer or the empty choice is applied.
    if (sChoice != u"Buyer" && !sChoice.isEmpty()) return;
    const QString L = Line(linenum), G = Gfe(linenum);
    if (linenum == 1210) {
        if (AddendumRefused(linenum, L, G)) return;
    } else {
        SetNodeValue(L, S("POCBy"), sChoice, HasElement(L));
    }
    const QString description = GetNodeValue(L, S("description"), true);
    GetNodeValue(L, S("buyer-amount"), true);
    const double include = Amount(GetNodeValue(L, S("include-amount"), true));
    const double poc = Amount(GetNodeValue(L, S("poc-amount"), true));
    if (sChoice == u"Buyer") {
        // With a Buyer POC, a rolled-up line's comparison takes the included amount plus the POC,
        // otherwise the POC alone. For example, 40 included and a 10 POC on a rollup give 50. A
        // total of 0 or less clears it. The empty choice leaves the B2 fields as they are.
        const double amount = GetNodeValue(L, S("GFE")) == u"Rollup to 1201" ? include + poc : poc;
        EnsureGfeElement(G);
        SetNodeValue(G, S("B2-amountHUD"), amount > 0 ? CentsText(amount) : QString(), true);
        SetNodeValue(G, S("B2-description"), description, true);
    }
    UpdateGFE1201HUD();
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo1200Changed(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    const bool rollup = sChoice == u"Rollup to 1201";
    if (!rollup && !sChoice.isEmpty()) return;
    const QString L = Line(linenum), G = Gfe(linenum);
    if (AddendumRefused(linenum, L, G)) return;

    const bool line = HasElement(L);
    EnsureGfeElement(G);
    const QString description = GetNodeValue(L, S("description"), true);
    const QString buyer = PlainAmount(GetNodeValue(L, S("buyer-amount"), true));
    const QString include = PlainAmount(GetNodeValue(L, S("include-amount"), true));
    const QString poc = PlainAmount(GetNodeValue(L, S("poc-amount"), true));
    // The amount moved prefers the included column over the borrower's. With borrower 75 and
    // nothing included, a rollup moves 75 into the included column, empties the borrower's, and
    // sets B2-amountHUD to 75 plus a buyer-paid POC. Undoing moves 75 back.
    const QString amount = !include.isEmpty() ? include : buyer;
    if (rollup) {
        SetNodeValue(L, S("rollup"), S("1"), line);
        SetNodeValue(G, S("rollup"), S("1"), true);
        SetNodeValue(L, S("buyer-amount"), QString(), line);
        SetNodeValue(L, S("include-amount"), amount, line);
        double gfe = Num(amount);
        if (GetNodeValue(L, S("POCBy")) == u"Buyer") gfe += Num(poc);
        SetNodeValue(G, S("B2-amountHUD"), Cents(gfe), true);
        SetNodeValue(G, S("B2-description"), description, true);
    } else {
        SetNodeValue(L, S("rollup"), S("0"), line);
        SetNodeValue(G, S("rollup"), S("0"), true);
        SetNodeValue(L, S("buyer-amount"), amount, line);
        SetNodeValue(L, S("include-amount"), QString(), line);
        SetNodeValue(G, S("B2-amountHUD"), QString(), true);
        SetNodeValue(G, S("B2-description"), QString(), true);
    }
    SetNodeValue(L, S("GFE"), sChoice, line);
    SetNodeValue(G, S("GFE"), sChoice, true);
    Save();
    UpdateGFE1201HUD();
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo1300POCChanged(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    if (sChoice != u"Buyer" && !sChoice.isEmpty()) return;
    const QString L = Line(linenum), G = Gfe(linenum), G2 = Gfe2(linenum);
    if (linenum == 1311) {
        if (AddendumRefused(linenum, L, G)) return;
    } else {
        SetNodeValue(L, S("POCBy"), sChoice, HasElement(L));
    }
    GetNodeValue(L, S("payee"), true);
    GetNodeValue(L, S("description"), true);
    GetNodeValue(L, S("buyer-amount"), true);
    const double sum =
        Amount(GetNodeValue(L, S("include-amount"), true)) + Amount(GetNodeValue(L, S("poc-amount"), true));
    // The included amount plus the POC, formatted by Money when positive, goes to bucket 3 on G
    // for "No Cap" or to bucket 2 on G2 for "10% Aggreg". For example, 100 and 20 give 120. Other
    // bucket choices write nothing.
    const QString amount = sum > 0 ? Money(sum) : QString();
    if (sChoice == u"Buyer") {
        const QString choice = GetNodeValue(L, S("GFE"));
        if (choice == u"No Cap") {
            EnsureGfeElement(G);
            SetNodeValue(G, S("B3-amountHUD"), amount, true);
        } else if (choice == u"10% Aggreg") {
            EnsureGfeElement(G2);
            SetNodeValue(G2, S("B2-amountHUD"), amount, true);
        }
    }
    UpdateNoCapAmount2();
    Save();
    UpdateGFE1300();
    run.Changed();
    Save();
}

void clsDiravoXML::Setcbo1300Changed(int linenum, const QString& sChoice) {
    const WriteScope oneSave(this);
    ChoiceRun run(*this);
    const bool noCap = sChoice == u"No Cap";
    const bool tenPercent = sChoice == u"10% Aggreg";
    if (!noCap && !tenPercent && !sChoice.isEmpty()) return;
    const QString L = Line(linenum), G = Gfe(linenum), G2 = Gfe2(linenum);
    if (AddendumRefused(linenum, L, G)) return;

    const bool line = HasElement(L);
    EnsureGfeElement(G);
    EnsureGfeElement(G2);
    const QString description = GetNodeValue(L, S("description"), true);
    const QString buyer = PlainAmount(GetNodeValue(L, S("buyer-amount"), true));
    const QString include = PlainAmount(GetNodeValue(L, S("include-amount"), true));
    const QString poc = PlainAmount(GetNodeValue(L, S("poc-amount"), true));
    // "No Cap" gives rollup 2, with description and amount in G's B3 fields. "10% Aggreg" gives
    // rollup 1, in G2's B2 fields. The empty choice gives rollup 0, puts the description in G's
    // plain field and clears both bucket amounts.
    const QString rollup = noCap ? S("2") : tenPercent ? S("1") : S("0");

    SetNodeValue(L, S("rollup"), rollup, line);
    SetNodeValue(L, S("GFE"), sChoice, line);
    SetNodeValue(G, S("rollup"), rollup, true);
    SetNodeValue(G2, S("rollup"), rollup, true);
    if (sChoice.isEmpty()) SetNodeValue(G, S("description"), description, true);
    SetNodeValue(G2, S("B2-description"), tenPercent ? description : QString(), true);
    SetNodeValue(G, S("B3-description"), noCap ? description : QString(), true);

    QString gfeAmount;
    if (noCap || tenPercent) {
        // A bucket choice moves a borrower-column amount into the included column. The comparison
        // takes that amount, or the existing included one, plus a buyer-paid POC: 120 included and
        // a 30 POC by Buyer give 150.
        if (!buyer.isEmpty()) {
            SetNodeValue(L, S("buyer-amount"), QString(), line);
            SetNodeValue(L, S("include-amount"), buyer, line);
        }
        gfeAmount = !buyer.isEmpty() ? buyer : include;
        if (GetNodeValue(L, S("POCBy")) == u"Buyer") gfeAmount = CentsText(Num(gfeAmount) + Num(poc));
    } else if (!include.isEmpty()) {
        SetNodeValue(L, S("buyer-amount"), include, line);
        SetNodeValue(L, S("include-amount"), QString(), line);
    }
    // The estimate amount of the bucket not chosen is cleared, so only the chosen bucket keeps its
    // line's figures.
    if (!tenPercent) SetNodeValue(G2, S("B2-amountGFE"), QString(), true);
    SetNodeValue(G2, S("B2-amountHUD"), tenPercent ? gfeAmount : QString(), true);
    if (!noCap) SetNodeValue(G, S("B3-amountGFE"), QString(), true);
    SetNodeValue(G, S("B3-amountHUD"), noCap ? gfeAmount : QString(), true);

    Save();
    UpdateNoCapAmount2();
    Save();
    UpdateGFE1300();
    run.Changed();
    Save();
}
