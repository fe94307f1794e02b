/*
 * Builds the statement layout once, at compile time. Build fills a fixed Table in statement order
 * through its helpers, and the result is kept in kTable, which the lookups read with no runtime
 * setup. Each Line holds up to four Fields, and the first empty attribute marks the end of the
 * ones in use. Lines, FindLine and FindLineOf scan the table linearly, and FallbackAttribute
 * chains FindLineOf and FindField to name the attribute an older file is read from.
 */
#include "modHudLayout.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace hudlayout {

namespace {

// A typed field; leaving fallback out gives an empty view, which FallbackAttribute returns as "no
// fallback".
constexpr Field T(std::string_view attribute, std::string_view fallback = {}) {
    return {attribute, Entry::Typed, fallback};
}

// A computed field never gets a fallback, so FallbackAttribute always answers empty for it.
constexpr Field C(std::string_view attribute) {
    return {attribute, Entry::Computed, {}};
}

// The table has room for 320 lines, and count says how many are used. Because kTable is constexpr,
// going past 320 lines or past a line's four fields stops the build instead of failing at run
// time.
struct Table {
    std::array<Line, 320> lines{};
    std::size_t count = 0;

    // Lines are stored in call order, so the order of calls in Build is the order Lines() returns.
    // Fields are copied in the order given, and the unused slots keep an empty attribute, which is
    // where Line::Fields stops counting.
    constexpr void Add(int number, std::string_view caption, Text text, std::initializer_list<Field> fields) {
        Line& l = lines[count++];
        l.number = number;
        l.caption = caption;
        l.text = text;
        std::size_t i = 0;
        for (const Field& f : fields)
            l.fields[i++] = f;
    }
    // A line with a fixed caption.
    constexpr void Fixed(int number, std::string_view caption, std::initializer_list<Field> fields) {
        Add(number, caption, Text::Caption, fields);
    }
    // A heading has no fields; the flag is set on the entry Add has just appended, at count - 1.
    constexpr void Heading(int number, std::string_view caption) {
        Add(number, caption, Text::Caption, {});
        lines[count - 1].heading = true;
    }
    // Lines the user describes, all alike.
    constexpr void Free(int first, int last, std::initializer_list<Field> fields) {
        for (int n = first; n <= last; ++n)
            Add(n, {}, Text::Typed, fields);
    }
    // Every proration line gets the same two typed fields, "anual-amount" and "amount", in that
    // order.
    constexpr void Proration(int number, std::string_view caption) {
        Fixed(number, caption, {T("anual-amount"), T("amount")});
    }
};

constexpr Table Build() {
    Table t;
    // These lists are shared by many lines. In reserve, include-amount falls back to buyer-amount,
    // so an older file that lacks include-amount on such a line is read from buyer-amount.
    const auto charge = {T("poc-amount"), T("buyer-amount"), T("seller-amount")};
    // Reserves: months times the monthly amount, shown inline; older files kept the amount in
    // the borrower's column.
    const auto reserve = {T("rate-amount"), T("poc-amount"), T("include-amount", "buyer-amount")};

    // J. Summary of the borrower's transaction.
    t.Heading(100, "Gross Amount Due from Borrower");
    t.Fixed(101, "Contract sales price", {T("amount")});
    t.Fixed(102, "Personal property", {T("amount")});
    t.Fixed(103, "Settlement charges to borrower (line 1400)", {C("amount")});
    t.Free(104, 105, {T("amount")});
    t.Proration(106, "City/town taxes");
    t.Proration(107, "County taxes");
    t.Proration(108, "Assessments");
    t.Free(109, 112, {T("amount")});
    t.Fixed(120, "Gross Amount Due from Borrower", {C("amount")});
    t.Heading(200, "Amounts Paid by or in Behalf of Borrower");
    t.Fixed(201, "Deposit or earnest money", {T("amount")});
    t.Fixed(202, "Principal amount of new loan(s)", {T("amount")});
    t.Fixed(203, "Existing loan(s) taken subject to", {T("amount")});
    t.Free(204, 209, {T("amount")});
    t.Proration(210, "City/town taxes");
    t.Proration(211, "County taxes");
    t.Proration(212, "Assessments");
    t.Free(213, 219, {T("amount")});
    t.Fixed(220, "Total Paid by/for Borrower", {C("amount")});
    t.Heading(300, "Cash at Settlement from/to Borrower");
    t.Fixed(301, "Gross amount due from borrower (line 120)", {C("amount")});
    t.Fixed(302, "Less amounts paid by/for borrower (line 220)", {C("amount")});
    // A computed-text line: its caption is only the default, and the program writes the
    // description.
    t.Add(303, "Cash from Borrower", Text::Computed, {C("amount")});

    // K. Summary of the seller's transaction.
    t.Heading(400, "Gross Amount Due to Seller");
    t.Fixed(401, "Contract sales price", {T("amount")});
    t.Fixed(402, "Personal property", {T("amount")});
    t.Free(403, 405, {T("amount")});
    t.Proration(406, "City/town taxes");
    t.Proration(407, "County taxes");
    t.Proration(408, "Assessments");
    t.Free(409, 412, {T("amount")});
    t.Fixed(420, "Gross Amount Due to Seller", {C("amount")});
    t.Heading(500, "Reductions in Amount Due to Seller");
    t.Fixed(501, "Excess deposit (see instructions)", {T("amount")});
    t.Fixed(502, "Settlement charges to seller (line 1400)", {C("amount")});
    t.Fixed(503, "Existing loan(s) taken subject to", {T("amount")});
    // The payoff lender's name goes into the description.
    t.Add(504, "Payoff of first mortgage loan", Text::Typed, {T("amount")});
    t.Add(505, "Payoff of second mortgage loan", Text::Typed, {T("amount")});
    t.Free(506, 509, {T("amount")});
    t.Proration(510, "City/town taxes");
    t.Proration(511, "County taxes");
    t.Proration(512, "Assessments");
    t.Free(513, 519, {T("amount")});
    t.Fixed(520, "Total Reduction Amount Due Seller", {C("amount")});
    t.Heading(600, "Cash at Settlement to/from Seller");
    t.Fixed(601, "Gross amount due to seller (line 420)", {C("amount")});
    t.Fixed(602, "Less reductions in amounts due seller (line 520)", {C("amount")});
    t.Add(603, "Cash to Seller", Text::Computed, {C("amount")});

    // L. Settlement charges.
    t.Fixed(700, "Total Real Estate Broker Fees", {T("price-amount"), C("commission-amount")});
    t.Fixed(701, "Commission to", {T("commission-amount")});
    t.Fixed(702, "Commission to", {T("commission-amount")});
    t.Fixed(703, "Commission paid at settlement", {T("buyer-amount"), T("seller-amount")});
    t.Free(704, 704, charge);
    t.Heading(800, "Items Payable in Connection with Loan");
    t.Fixed(801, "Our origination charge", {T("poc-amount"), T("include-amount")});
    t.Fixed(802, "Your credit or charge (points)", {T("poc-amount"), T("include-amount")});
    t.Fixed(803, "Your adjusted origination charges", {C("buyer-amount")});
    t.Fixed(804, "Appraisal fee to", charge);
    t.Fixed(805, "Credit report to", charge);
    t.Fixed(806, "Tax service to", charge);
    t.Fixed(807, "Flood certification to", charge);
    t.Free(808, 817, charge);
    t.Heading(900, "Items Required by Lender to be Paid in Advance");
    t.Fixed(901, "Daily interest charges from",
            {T("daily-amount"), T("poc-amount"), T("buyer-amount"), T("seller-amount")});
    t.Fixed(902, "Mortgage insurance premium for", charge);
    t.Fixed(903, "Homeowner's insurance for", charge);
    t.Free(904, 907, charge);
    t.Heading(1000, "Reserves Deposited with Lender");
    t.Fixed(1001, "Initial deposit for your escrow account", {T("poc-amount"), C("buyer-amount")});
    t.Fixed(1002, "Homeowner's insurance", reserve);
    t.Fixed(1003, "Mortgage insurance", reserve);
    t.Fixed(1004, "Property taxes", reserve);
    t.Free(1005, 1006, reserve);
    t.Fixed(1007, "Aggregate adjustment", reserve);
    // These are like the reserve lines but without rate-amount, so they hold two fields instead of
    // three.
    t.Free(1008, 1009, {T("poc-amount"), T("include-amount", "buyer-amount")});
    t.Heading(1100, "Title Charges");
    t.Fixed(1101, "Title services and lender's title insurance", charge);
    t.Fixed(1102, "Settlement or closing fee", {T("poc-amount"), T("include-amount")});
    t.Fixed(1103, "Owner's title insurance", charge);
    t.Fixed(1104, "Lender's title insurance", {T("include-amount")});
    // For example, FallbackAttribute("line1105", "include-amount") gives "amount", while the same
    // call for line1104 gives an empty view because 1104's field has no fallback.
    t.Fixed(1105, "Lender's title policy limit", {T("include-amount", "amount")});
    t.Fixed(1106, "Owner's title policy limit", {T("include-amount", "amount")});
    // The premium split writes each portion into the line's payee.
    t.Add(1107, "Agent's portion of total title insurance premium", Text::Typed, {C("payee")});
    t.Add(1108, "Underwriter's portion of total title insurance premium", Text::Computed, {C("payee")});
    t.Free(1109, 1115, charge);
    t.Heading(1200, "Government Recording and Transfer Charges");
    t.Fixed(1201, "Government recording charges", {C("buyer-amount")});
    t.Fixed(1202, "Recording fees",
            {T("deed-amount"), T("mortgage-amount"), T("release-amount"), C("seller-amount")});
    t.Fixed(1203, "Transfer taxes", {T("poc-amount"), C("buyer-amount")});
    t.Fixed(1204, "City/County tax/stamps", {T("deed-amount"), T("mortgage-amount"), T("seller-amount")});
    t.Fixed(1205, "State tax/stamps", {T("deed-amount"), T("mortgage-amount"), T("seller-amount")});
    t.Free(1206, 1210, charge);
    t.Heading(1300, "Additional Settlement Charges");
    t.Fixed(1301, "Required services that you can shop for", {C("buyer-amount")});
    t.Free(1302, 1311, charge);
    t.Fixed(1400, "Total Settlement Charges (enter on lines 103 in Section J and 502 in Section K)",
            {C("buyer-amount"), C("seller-amount"), C("buyer-amount-1a")});
    // This has to follow the 1400 Fixed call directly, because it changes whichever line was added
    // last.
    t.lines[t.count - 1].hud1aCaption = "Total Settlement Charges (enter on line 1602)";

    // M. Disbursements to others and N. Net settlement (HUD-1A).
    t.Heading(1500, "Disbursement to Others");
    t.Free(1501, 1519, {T("buyer-amount")});
    t.Fixed(1520, "Total Disbursed (enter on line 1603)", {C("buyer-amount")});
    t.Fixed(1600, "Loan Amount", {T("loan-amount")});
    t.Fixed(1601, "Plus Cash/Check from Borrower", {C("buyer-amount")});
    t.Fixed(1602, "Minus Total Settlement Charges (line 1400)", {C("buyer-amount")});
    t.Fixed(1603, "Minus Total Disbursements to Others (line 1520)", {C("buyer-amount")});
    t.Fixed(1604,
            "Equals Disbursements to Borrower (after expiration of any applicable rescission period "
            "required by law)",
            {C("buyer-amount")});
    return t;
}

constexpr Table kTable = Build();

} // namespace

// The count stops at the first empty attribute or after four. A proration line gives a span of 2,
// and a heading gives 0.
std::span<const Field> Line::Fields() const {
    std::size_t n = 0;
    while (n < std::size(fields) && !fields[n].attribute.empty())
        ++n;
    return {fields, n};
}

// Only the fields in use are searched, and the first one with a matching attribute is returned;
// the result is nullptr when the line lacks it.
const Field* Line::FindField(std::string_view attribute) const {
    for (const Field& f : Fields())
        if (f.attribute == attribute) return &f;
    return nullptr;
}

// The span covers only the count filled lines, never the unused slots of the 320.
std::span<const Line> Lines() {
    return {kTable.lines.data(), kTable.count};
}

// The search is linear in statement order and returns the first line with that number.
const Line* FindLine(int number) {
    for (const Line& l : Lines())
        if (l.number == number) return &l;
    return nullptr;
}

const Line* FindLineOf(std::string_view element) {
    // The element needs the "line" prefix and at least one more character, so "line" by itself
    // gives nullptr.
    if (!element.starts_with("line") || element.size() < 5) return nullptr;
    int n = 0;
    for (char ch : element.substr(4)) {
        if (ch < '0' || ch > '9') return nullptr;
        n = n * 10 + (ch - '0');
        // Stopping once n passes 99999 keeps a long run of digits from overflowing int; no layout
        // line is that large, so the answer would be nullptr anyway.
        if (n > 99999) return nullptr;
    }
    return FindLine(n);
}

// The result is empty when the element is not a line element, when its line lacks the attribute,
// or when that field has no fallback.
std::string_view FallbackAttribute(std::string_view element, std::string_view attribute) {
    const Line* l = FindLineOf(element);
    const Field* f = l ? l->FindField(attribute) : nullptr;
    return f ? f->fallback : std::string_view();
}

} // namespace hudlayout
