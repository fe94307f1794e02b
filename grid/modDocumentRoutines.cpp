/*
 * Carries the grid's combo commits and recalculation requests to the document. Each Impl template
 * checks with a requires expression whether the document type has the matching member; if so, it
 * calls that member and returns. Otherwise it runs a built-in fallback: the combo routines store
 * the choice in the document and mostly save, and most recalculation routines do nothing. The
 * plain functions instantiate the templates with clsDiravoXML, and the static_assert at the end
 * requires the listed members so those instantiations take the member branch. The fallbacks share
 * program-wide state such as the state globals, gblnStateChanged and gblnCureLineSet.
 */
#include "modDocumentRoutines.h"

#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modFileInfo.h"
#include "modGridGlobals.h"
#include "modOther.h"
#include "platform/Prompts.h"

#include <cstdint>

namespace gridroutines {

namespace {

// Element name of a statement line, e.g. 1103 gives "line1103".
QString Line(int n) {
    return QStringLiteral("line") + QString::number(n);
}

// True when line n's description contains "Total of Addendum". It reads with true as third
// argument, unlike the comparison page's no-create reads, and defaults to empty text.
bool IsAddendumTotal(clsDiravoXML& doc, int n) {
    return doc.GetNodeValue(Line(n), QStringLiteral("description"), true, QString())
        .contains(QLatin1String("Total of Addendum"));
}

// Shows a modal warning with the shared clear-addendum text, an OK button, an exclamation icon and
// the application title.
void RefuseAddendum() {
    platform::MsgBox(QString::fromLatin1(kClearAddendumMessage), platform::MsgButtons::OK,
                     platform::MsgIcon::Exclamation, platform::AppTitle());
}

// Stores a fee-group choice as line n's GFE attribute and saves. An addendum total line is refused
// with the message and left unwritten and unsaved.
void StoreGroup(clsDiravoXML& doc, int n, const QString& sChoice) {
    if (IsAddendumTotal(doc, n)) {
        RefuseAddendum();
        return;
    }
    doc.SetNodeValue(Line(n), QStringLiteral("GFE"), sChoice, true);
    doc.Save();
}

// Same as StoreGroup, but writes the POCBy attribute.
void StorePoc(clsDiravoXML& doc, int n, const QString& sChoice) {
    if (IsAddendumTotal(doc, n)) {
        RefuseAddendum();
        return;
    }
    doc.SetNodeValue(Line(n), QStringLiteral("POCBy"), sChoice, true);
    doc.Save();
}

// The routines take their number by reference in the document; both spellings are accepted.
#define RZ_CALL_IF_PRESENT(member, number, choice)                                                           \
    if constexpr (requires(D & d, int16_t & r, const QString& s) { d.member(r, s); }) {                      \
        int16_t n16 = int16_t(number);                                                                       \
        doc.member(n16, choice);                                                                             \
        return;                                                                                              \
    } else if constexpr (requires(D & d, int& r, const QString& s) { d.member(r, s); }) {                    \
        int n32 = number;                                                                                    \
        doc.member(n32, choice);                                                                             \
        return;                                                                                              \
    }

} // namespace

// The fallback maps the grid row to a party element: 7 to D, 11 to E, 14 to F, 16 to G, 19 to H
// state, and 21 to H pos-state. Any other row returns before writing, saving or setting
// gblnStateChanged.
template <class D> void SetcboStateChangedImpl(D& doc, int row, const QString& sChoice) {
    // Returns after calling a document member that takes the number as int16_t or int, so the code
    // below runs only when neither form exists.
    RZ_CALL_IF_PRESENT(SetcboStateChanged, row, sChoice)
    QString el, attr = QStringLiteral("state");
    // Stays null for rows 19 and 21, which have no mirrored global.
    QString* field = nullptr;
    switch (row) {
    case 7:
        el = QStringLiteral("D");
        field = &gstrBuyerState;
        break;
    case 11:
        el = QStringLiteral("E");
        field = &gstrSellerState;
        break;
    case 14:
        el = QStringLiteral("F");
        field = &gstrLenderState;
        break;
    case 16:
        el = QStringLiteral("G");
        field = &gstrPropState;
        break;
    case 19:
        el = QStringLiteral("H");
        break;
    case 21:
        el = QStringLiteral("H");
        attr = QStringLiteral("pos-state");
        break;
    default:
        return;
    }
    doc.SetNodeValue(el, attr, sChoice, true);
    // For the first four rows, the matching global is kept equal to the stored value.
    if (field) *field = sChoice;
    gblnStateChanged = true;
    doc.Save();
}

// The fallback writes thru-to on the line with no addendum check and no save.
template <class D> void SetcboToThruChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(SetcboToThruChanged, linenum, sChoice)
    doc.SetNodeValue(Line(linenum), QStringLiteral("thru-to"), sChoice, true);
}

// The 800, 900, 1200 and 1300 group fallbacks all go through StoreGroup, so addendum totals are
// refused.
template <class D> void Setcbo800ChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo800Changed, linenum, sChoice)
    StoreGroup(doc, linenum, sChoice);
}

template <class D> void Setcbo900ChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo900Changed, linenum, sChoice)
    StoreGroup(doc, linenum, sChoice);
}

// The fallback takes a grid row: 124, 269 and 346 mean line1101, and 126, 289 and 366 mean
// line1103. Rows 269/346 and 289/366 are where RefreshPage3 shows these lines; any other row
// writes nothing.
template <class D> void Setcbo1100ChangedImpl(D& doc, int row, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1100Changed, row, sChoice)
    const bool is1101 = row == 124 || row == 269 || row == 346;
    if (!is1101 && row != 126 && row != 289 && row != 366) return;
    const QString el = is1101 ? QStringLiteral("line1101") : QStringLiteral("line1103");
    QString bucket;
    // The two category texts map to the bucket values RefreshPage3 tests, "2" or "3". Any other
    // text stores an empty value, so neither block is picked there.
    if (sChoice == QLatin1String("10% tolerance category"))
        bucket = QStringLiteral("2");
    else if (sChoice == QLatin1String("No Cap category"))
        bucket = QStringLiteral("3");
    doc.SetNodeValue(el, QStringLiteral("fee-bucket-value"), bucket, true);
    // All three fee-bucket attributes receive the choice text itself.
    for (const char* a : {"fee-bucket", "fee-bucket2", "fee-bucket3"})
        doc.SetNodeValue(el, QString::fromLatin1(a), sChoice, true);
    doc.Save();
}

// The fallback writes POCBy directly, with no addendum check, and saves.
template <class D> void Setcbo1100POCChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1100POCChanged, linenum, sChoice)
    doc.SetNodeValue(Line(linenum), QStringLiteral("POCBy"), sChoice, true);
    doc.Save();
}

template <class D> void Setcbo1200ChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1200Changed, linenum, sChoice)
    StoreGroup(doc, linenum, sChoice);
}

template <class D> void Setcbo1300ChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1300Changed, linenum, sChoice)
    StoreGroup(doc, linenum, sChoice);
}

// The 1200 and 1300 POC fallbacks refuse addendum total lines through StorePoc.
template <class D> void Setcbo1200POCChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1200POCChanged, linenum, sChoice)
    StorePoc(doc, linenum, sChoice);
}

template <class D> void Setcbo1300POCChangedImpl(D& doc, int linenum, const QString& sChoice) {
    RZ_CALL_IF_PRESENT(Setcbo1300POCChanged, linenum, sChoice)
    StorePoc(doc, linenum, sChoice);
}

#undef RZ_CALL_IF_PRESENT

// This and the following recalculation routines call the document member when it exists and
// otherwise do nothing.
template <class D> void UpdateGFE800Impl(D& doc) {
    if constexpr (requires(D & d) { d.UpdateGFE800(); }) doc.UpdateGFE800();
}

template <class D> void UpdateGFE900Impl(D& doc) {
    if constexpr (requires(D & d) { d.UpdateGFE900(); }) doc.UpdateGFE900();
}

template <class D> void ReTotal12GFEImpl(D& doc) {
    if constexpr (requires(D & d) { d.ReTotal12GFE(); }) doc.ReTotal12GFE();
}

// Prefers a member taking int16_t by reference, using a local copy so bucketnum itself is
// untouched, then one taking int.
template <class D> void ReTotal13GFEImpl(D& doc, int bucketnum) {
    if constexpr (requires(D & d, int16_t & b) { d.ReTotal13GFE(b); }) {
        int16_t b = int16_t(bucketnum);
        doc.ReTotal13GFE(b);
    } else if constexpr (requires(D & d, int b) { d.ReTotal13GFE(b); }) {
        doc.ReTotal13GFE(bucketnum);
    }
}

template <class D> void updateGFEAmountsImpl(D& doc) {
    if constexpr (requires(D & d) { d.updateGFEAmounts(); }) doc.updateGFEAmounts();
}

template <class D> void chk200lineImpl(D& doc, const QString& nodeName, const QString& Value) {
    if constexpr (requires(D & d, const QString& a, const QString& b) { d.chk200line(a, b); }) {
        doc.chk200line(nodeName, Value);
        return;
    } else {
        // Cleared first, so a call that finds no usable line leaves it false.
        gblnCureLineSet = false;
        QString digits;
        for (QChar ch : nodeName)
            if (ch.isDigit()) digits += ch;
        const bool bucket = nodeName.startsWith(QLatin1String("GFEBucket"));
        const QString text =
            bucket ? QStringLiteral("Lender cure No Change Added line : ")
                   : QStringLiteral("Lender cure for HUD line ") + digits + QStringLiteral(": ");
        QString v = CleanSignedAmount(Value);
        const double amount = NumVal(v);
        int own = 0, free = 0;
        for (int n = 204; n <= 209; ++n) {
            const QString d = doc.GetNodeValue(Line(n), QStringLiteral("description"), true, QString());
            const QString a = doc.GetNodeValue(Line(n), QStringLiteral("amount"), true, QString());
            if (d == text && !own) own = n;
            if (d.isEmpty() && a.isEmpty() && !free) free = n;
        }
        // A zero amount clears the line holding the cure and marks its progfill 99. It still sets
        // the flag and saves, even when no such line existed.
        if (amount == 0) {
            if (own) {
                doc.SetNodeValue(Line(own), QStringLiteral("amount"), QString(), true);
                doc.SetNodeValue(Line(own), QStringLiteral("description"), QString(), true);
                doc.SetNodeValue(Line(own), QStringLiteral("progfill"), QStringLiteral("99"), true);
            }
            gblnCureLineSet = true;
            doc.Save();
            return;
        }
        // Reuses the cure's own line before a free one; with neither, it returns unsaved. E.g. an
        // amount of 50 is written as "$50.00" with progfill 1.
        const int n = own ? own : free;
        if (!n) return;
        doc.SetNodeValue(Line(n), QStringLiteral("amount"), FormatNumber(amount, u"$#,##0.00"), true);
        doc.SetNodeValue(Line(n), QStringLiteral("description"), text, true);
        doc.SetNodeValue(Line(n), QStringLiteral("progfill"), QStringLiteral("1"), true);
        gblnCureLineSet = true;
        doc.Save();
    }
}

template <class D>
void UpdateOwnersPolAmountImpl(D& doc, const QString& nodeName, const QString& AttributeName,
                               const QString& Value) {
    if constexpr (requires(D & d, const QString& a) { d.UpdateOwnersPolAmount(a, a, a); })
        doc.UpdateOwnersPolAmount(nodeName, AttributeName, Value);
}

template <class D>
void Update1001POCAmountImpl(D& doc, const QString& nodeName, const QString& AttributeName,
                             const QString& Value) {
    if constexpr (requires(D & d, const QString& a) { d.Update1001POCAmount(a, a, a); })
        doc.Update1001POCAmount(nodeName, AttributeName, Value);
}

template <class D>
void UpdateBasedOnRateAmountImpl(D& doc, const QString& nodeName, const QString& AttributeName,
                                 const QString& Value) {
    // blnGetBasis starts false, and whatever the member leaves in it is not used.
    if constexpr (requires(D & d, const QString& a, bool& b) { d.UpdateBasedOnRateAmount(a, a, a, b); }) {
        bool blnGetBasis = false;
        doc.UpdateBasedOnRateAmount(nodeName, AttributeName, Value, blnGetBasis);
    }
}

// Public entry points: each instantiates its template with clsDiravoXML and passes the arguments
// through.
void SetcboStateChanged(clsDiravoXML& doc, int row, const QString& sChoice) {
    SetcboStateChangedImpl(doc, row, sChoice);
}

void SetcboToThruChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    SetcboToThruChangedImpl(doc, linenum, sChoice);
}

void Setcbo800Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo800ChangedImpl(doc, linenum, sChoice);
}

void Setcbo900Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo900ChangedImpl(doc, linenum, sChoice);
}

void Setcbo1100Changed(clsDiravoXML& doc, int row, const QString& sChoice) {
    Setcbo1100ChangedImpl(doc, row, sChoice);
}

void Setcbo1100POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo1100POCChangedImpl(doc, linenum, sChoice);
}

void Setcbo1200Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo1200ChangedImpl(doc, linenum, sChoice);
}

void Setcbo1300Changed(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo1300ChangedImpl(doc, linenum, sChoice);
}

void Setcbo1200POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo1200POCChangedImpl(doc, linenum, sChoice);
}

void Setcbo1300POCChanged(clsDiravoXML& doc, int linenum, const QString& sChoice) {
    Setcbo1300POCChangedImpl(doc, linenum, sChoice);
}

void UpdateGFE800(clsDiravoXML& doc) {
    UpdateGFE800Impl(doc);
}

void UpdateGFE900(clsDiravoXML& doc) {
    UpdateGFE900Impl(doc);
}

void ReTotal12GFE(clsDiravoXML& doc) {
    ReTotal12GFEImpl(doc);
}

void ReTotal13GFE(clsDiravoXML& doc, int bucketnum) {
    ReTotal13GFEImpl(doc, bucketnum);
}

void updateGFEAmounts(clsDiravoXML& doc) {
    updateGFEAmountsImpl(doc);
}

void chk200line(clsDiravoXML& doc, const QString& nodeName, const QString& Value) {
    chk200lineImpl(doc, nodeName, Value);
}

void UpdateOwnersPolAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                           const QString& Value) {
    UpdateOwnersPolAmountImpl(doc, nodeName, AttributeName, Value);
}

void Update1001POCAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                         const QString& Value) {
    Update1001POCAmountImpl(doc, nodeName, AttributeName, Value);
}

void UpdateBasedOnRateAmount(clsDiravoXML& doc, const QString& nodeName, const QString& AttributeName,
                             const QString& Value) {
    UpdateBasedOnRateAmountImpl(doc, nodeName, AttributeName, Value);
}

} // namespace gridroutines

// The document has every routine now: the routing above must reach the real members, never the
// least forms kept for documents without them.
static_assert(requires(clsDiravoXML& d, int n, const QString& s) {
    d.SetcboStateChanged(n, s);
    d.SetcboToThruChanged(n, s);
    d.Setcbo800Changed(n, s);
    d.Setcbo900Changed(n, s);
    d.Setcbo1100Changed(n, s);
    d.Setcbo1100POCChanged(n, s);
    d.Setcbo1200Changed(n, s);
    d.Setcbo1300Changed(n, s);
    d.Setcbo1200POCChanged(n, s);
    d.Setcbo1300POCChanged(n, s);
    d.UpdateGFE800();
    d.UpdateGFE900();
    d.ReTotal12GFE();
    d.ReTotal13GFE(n);
    d.updateGFEAmounts();
    d.chk200line(s, s);
    d.UpdateOwnersPolAmount(s, s, s);
    d.Update1001POCAmount(s, s, s);
});
