// Commit of what the user typed into the text editor.
#include "clsGridEngine.h"

#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modDocumentRoutines.h"
#include "modFileInfo.h"
#include "modGridGlobals.h"
#include "modOther.h"
#include "platform/Prompts.h"

#include <exception>

namespace {

// Semicolon-separated fee bucket attribute names. ReTotal1101GFE splits this list and, for each
// bucket the element has a value for, adds that bucket's "G"-prefixed amount to the total.
const char* kBuckets =
    "attorney-fee;settlement-fee;abstract-fee;titleexam-fee;docprep-fee;notary-fee;courier-fee;"
    "dischargetracking-fee;mcl-fee;rundown-fee;wire-fee;user1-fee;user2-fee;user3-fee;user4-fee;"
    "user5-fee;user6-fee";

// True only for the one-letter names B, D, E, F, G, H and I. HeaderRules handles exactly these,
// and RunRoadRules leaves them out of its catch-all write.
bool IsHeaderElement(const QString& e) {
    return e.size() == 1 && QStringLiteral("BDEFGHI").contains(e);
}

// Empty text is not numeric, so AcceptDateText refuses a date with an empty part such as
// "01//2024".
bool IsNumericText(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar ch : t)
        if (!ch.isDigit()) return false;
    return true;
}

// "$#,##0.00" of a typed amount; text that is no number leaves the field empty.
QString MoneyText(const QString& typed) {
    // The result of NumericValue is tested before it is used. Text that gives no number, for
    // example "abc", is stored as an empty field rather than "$0.00".
    const auto n = NumericValue(typed.trimmed());
    return n ? FormatNumber(*n, u"$#,##0.00") : QString();
}

// "line1203" gives 1203. Any element not starting with "line" gives 0, which matches none of the
// line numbers compared in RunRoadRules.
int LineNumberOf(const QString& element) {
    if (!element.startsWith(QLatin1String("line"))) return 0;
    return int(ToNumber(element.mid(4)));
}

// Returns the whole string when it is shorter than four characters. "GFE31103" gives "1103", which
// leads to "line1103" and "GFE1103".
QString Last4(const QString& s) {
    return s.right(4);
}

} // namespace

// Only these four attributes go through NormaliseDateText and AcceptDateText in SetCellText. They
// are also written directly before the road rules run.
bool clsGridEngine::IsDateAttribute(const QString& attr) {
    return attr == QLatin1String("date-from") || attr == QLatin1String("date-to") ||
           attr == QLatin1String("settlement-date") || attr == QLatin1String("disbursement-date");
}

// Worked cases: "3.7.25" becomes "3/7/2025", "01-05-2024" becomes "01/05/2024", "010524" becomes
// "01/05/2024" and "01052024" becomes "01/05/2024". Any other text comes back trimmed, and
// AcceptDateText decides on it.
QString clsGridEngine::NormaliseDateText(const QString& text) {
    QString T = text.trimmed();
    if (T.contains(QLatin1Char('/')) || T.contains(QLatin1Char(':')) || T.contains(QLatin1Char('.')) ||
        T.contains(QLatin1Char('-'))) {
        T.replace(QLatin1Char('.'), QLatin1Char('/'));
        T.replace(QLatin1Char('-'), QLatin1Char('/'));
        T.replace(QLatin1Char(':'), QLatin1Char('/'));
        const qsizetype p1 = T.indexOf(QLatin1Char('/'));
        const qsizetype p2 = p1 < 0 ? -1 : T.indexOf(QLatin1Char('/'), p1 + 1);
        // "20" is put before the year only when exactly two characters follow the second
        // separator. For "3/7/25", p1 is 1, p2 is 3 and 6 - 4 = 2. A text with a single separator
        // is returned with only its separators converted.
        if (p2 >= 0 && T.size() - (p2 + 1) == 2)
            T = T.left(p1) + QLatin1Char('/') + T.mid(p1 + 1, p2 - p1 - 1) + QStringLiteral("/20") +
                T.right(2);
        return T;
    }
    // Six digits are read as mmddyy and eight digits as mmddyyyy, with no separators.
    if (T.size() == 6 && IsNumericText(T))
        return T.mid(0, 2) + QLatin1Char('/') + T.mid(2, 2) + QStringLiteral("/20") + T.mid(4, 2);
    if (T.size() == 8 && IsNumericText(T))
        return T.mid(0, 2) + QLatin1Char('/') + T.mid(2, 2) + QLatin1Char('/') + T.mid(4, 4);
    return T;
}

// An empty entry is accepted, so a date field can be cleared.
bool clsGridEngine::AcceptDateText(const QString& normalised) {
    if (normalised.isEmpty()) return true;
    const QStringList p = normalised.split(QLatin1Char('/'));
    if (p.size() != 3) return false;
    for (const QString& part : p)
        if (!IsNumericText(part)) return false;
    if (p[2].size() != 4) return false;
    const int m = p[0].toInt(), d = p[1].toInt(), y = p[2].toInt();
    // The refusal message states these ranges; they are what the field accepts.
    if (y < 2000 || y > 2100) return false;
    // QDate's check limits the month to 1–12 and the day to the length of that month. "02/30/2024"
    // is refused, while "2/3/2024" with single digits is accepted.
    return QDate(y, m, d).isValid();
}

// Only buckets 2 (GFE1101) and 3 (GFE31101) are recomputed; any other number returns at once.
// Example: GLenderPremium "$100.00", plus attorney-fee set with Gattorney-fee "$50.00", with every
// other bucket empty, stores amountGFE "$150.00".
void clsGridEngine::ReTotal1101GFE(int bucketnum) {
    if (!m_doc || (bucketnum != 2 && bucketnum != 3)) return;
    const QString el = bucketnum == 2 ? QStringLiteral("GFE1101") : QStringLiteral("GFE31101");
    EnsureElement(el);
    QString v = m_doc->GetNodeValue(el, QStringLiteral("GLenderPremium"), true, QString());
    double total = NumVal(v);
    for (const QString& b : QString::fromLatin1(kBuckets).split(QLatin1Char(';'))) {
        if (m_doc->GetNodeValue(el, b, true, QString()).isEmpty()) continue;
        QString g = m_doc->GetNodeValue(el, QStringLiteral("G") + b, true, QString());
        total += NumVal(g);
    }
    m_doc->SetNodeValue(el, QStringLiteral("amountGFE"), FormatNumber(total, u"$#,##0.00"), true);
    m_doc->Save();
}

// Entries of the GFE comparison handled before the general road; true when one applied.
bool clsGridEngine::RunGfeRules(clsCell& cell, const QString& T) {
    clsDiravoXML& doc = *m_doc;
    const QString& el = cell.LineNo;
    const QString& attr = cell.attrName;
    auto write = [&](const QString& v, bool create = true) { doc.SetNodeValue(el, attr, v, create); };

    if (attr == QLatin1String("amountGFE") &&
        (el == QLatin1String("GFE1101") || el == QLatin1String("GFE1103") ||
         el == QLatin1String("GFE31101") || el == QLatin1String("GFE31103"))) {
        const QString category =
            ReadCreating(QStringLiteral("line") + Last4(el), QStringLiteral("fee-bucket"));
        // If the typed text equals the fee-bucket of the matching line, the cell's own value is
        // stored instead of the typed text.
        const QString v = T == category ? cell.value().trimmed() : T;
        write(v);
        // The GFE3 elements copy the amount to the GFE element with the same four digits, so
        // GFE31101 also writes GFE1101.
        if (el.startsWith(QLatin1String("GFE3"))) {
            EnsureElement(QStringLiteral("GFE") + Last4(el));
            doc.SetNodeValue(QStringLiteral("GFE") + Last4(el), QStringLiteral("amountGFE"), v, true);
        }
        doc.Save();
        return true;
    }
    // Attributes starting with 'G' on these two elements are bucket amounts. They are stored as
    // money and the element's amountGFE is re-totalled.
    if ((el == QLatin1String("GFE1101") || el == QLatin1String("GFE31101")) &&
        attr.startsWith(QLatin1Char('G'))) {
        write(MoneyText(T));
        doc.Save();
        ReTotal1101GFE(el == QLatin1String("GFE1101") ? 2 : 3);
        return true;
    }
    // Every GFE12 element except GFE1203 takes this branch. GFE1203 falls through to the
    // cannot-increase handling below.
    if (el.contains(QLatin1String("GFE12")) && el != QLatin1String("GFE1203")) {
        write(MoneyText(T));
        doc.Save();
        if (gvarShowDetails1201) gridroutines::ReTotal12GFE(doc);
        return true;
    }
    if (el.contains(QLatin1String("GFE13"))) {
        // The fee-bucket read here is not used; only the call itself is made before the write.
        ReadCreating(QStringLiteral("line") + Last4(el), QStringLiteral("fee-bucket"));
        write(MoneyText(T));
        doc.Save();
        if (gvarShowDetails21301) gridroutines::ReTotal13GFE(doc, 3);
        return true;
    }
    if (el.contains(QLatin1String("GFE213"))) {
        ReadCreating(QStringLiteral("line") + Last4(el), QStringLiteral("fee-bucket"));
        write(MoneyText(T));
        doc.Save();
        // The 13 and 213 branches re-total through the same routine, with 3 and 2 as the argument,
        // each guarded by its own global flag.
        if (gblnShowDetails1301) gridroutines::ReTotal13GFE(doc, 2);
        return true;
    }
    // These four lines store amountGFE through CleanSignedAmount instead of MoneyText.
    const bool cannotIncrease = el == QLatin1String("GFE801") || el == QLatin1String("GFE802") ||
                                el == QLatin1String("GFE803") || el == QLatin1String("GFE1203");
    if (cannotIncrease && attr == QLatin1String("amountGFE")) {
        write(CleanSignedAmount(T));
        doc.Save();
        return true;
    }
    if (cannotIncrease && attr == QLatin1String("cureline")) {
        // The value read is discarded. Whether the cureline is stored depends on gblnCureLineSet
        // after chk200line.
        doc.GetNodeValue(el, QStringLiteral("cureline"), true, QString());
        gridroutines::chk200line(doc, el, T);
        if (gblnCureLineSet) {
            write(CleanSignedAmount(T));
            doc.Save();
        } else {
            platform::MsgBox(
                QStringLiteral("There were NO Available 200 lines betweeen lines 204 and 209.\r\n"
                               "Please free up a line for the Cureline and re-enter."),
                platform::MsgButtons::OK, platform::MsgIcon::None,
                QStringLiteral("Free a line between 204 and 209"));
            // When the cureline is refused, the editor is cleared and nothing is written.
            Text1.text.clear();
        }
        return true;
    }
    return false;
}

void clsGridEngine::SetCellText() {
    // A call made while a commit is already running does nothing, so writes triggered by the
    // commit cannot start another commit.
    if (!m_model || !m_doc || m_committing) return;
    clsCell* pcell = m_model->Cell();
    if (!pcell) return;
    clsCell& cell = *pcell;
    // Read-only cells and the list choices are never written from the text editor.
    if (!cell.CanUpdate || !cell.TabStop || cell.InputType >= 20) return;
    // Done clears m_committing on every way out of this method, including the early returns and a
    // thrown exception.
    m_committing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_committing};
    try {
        clsDiravoXML& doc = *m_doc;
        const QString el = cell.LineNo;
        const QString attr = cell.attrName;
        QString T = Text1.text.trimmed();
        EnsureElement(el);

        // On line902 these two attributes are stored without the document event and saved, and the
        // host is notified. An unchanged entry returns with no write.
        if (el == QLatin1String("line902") &&
            (attr == QLatin1String("no-of-months") || attr == QLatin1String("payee"))) {
            if (Stored(el, attr) == T) return;
            doc.SetNodeValueNoEvent(el, attr, T, true);
            doc.Save();
            emit GridValueChanged(el, attr, T);
            return;
        }
        // Cure is stored exactly as typed, and no further rules run for it.
        if (attr == QLatin1String("Cure")) {
            doc.SetNodeValue(el, attr, T, true);
            doc.Save();
            return;
        }
        {
            // One save for the entry and all it sets off.
            const clsDiravoXML::WriteScope oneSave(m_doc);
            if (RunGfeRules(cell, T)) return;
        }

        // The general road.
        if (el == QLatin1String("line1203") && attr == QLatin1String("buyer-amount") && !T.isEmpty()) {
            QString c = CleanAmount(T);
            if (NumVal(c) == 0) {
                Text1.text = QStringLiteral("0");
                T = Text1.text;
            }
        }
        // The previous cell key is kept before the new one, "line101_amount" for example, is
        // recorded.
        doc.LastGridCell = doc.GridCell;
        doc.GridCell = el + QLatin1Char('_') + attr;

        QString value = T;
        if (IsDateAttribute(attr)) {
            value = NormaliseDateText(T);
            if (!AcceptDateText(value)) {
                platform::MsgBox(
                    QStringLiteral(
                        "Not a valid date format.\r\nmm between 1 and 12\r\ndd between 1 and 31\r\n"
                        "yyyy between 2000 and 2100\r\n"
                        "Please enter mm/dd/yyyy, (or mm:dd:yyyy or mm-dd-yyyy)"),
                    platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
                // The field keeps its value, and so does the cell.
                QString stored = doc.GetNodeValue(el, attr, false);
                // A node that does not exist shows as an empty editor rather than the kMissingNode
                // marker.
                Text1.text = stored == kMissingNode ? QString() : stored.trimmed();
                return;
            }
        }
        // The line105 amount is cleaned before the comparison below, so the test for an unchanged
        // value uses the cleaned form.
        if (el == QLatin1String("line105") && attr == QLatin1String("amount")) value = CleanAmount(value);
        // An entry equal to the stored value changes nothing; any other is stored, also the same
        // field twice in a row.
        if (Stored(el, attr) == value && doc.GetNodeValue(el, attr, false) != kMissingNode) {
            // An unchanged entry writes nothing. The host is only told again when m_leaveRulesRan
            // is set.
            if (m_leaveRulesRan) {
                emit GridValueChanged(el, attr, value);
                if (el.startsWith(QLatin1String("line")) && doc.GetNodeSeries(el) == 700)
                    emit GridValueChanged(el, attr, value);
            }
            return;
        }
        {
            // One save for the entry and all it sets off, done before the host hears of it.
            const clsDiravoXML::WriteScope oneSave(m_doc);
            // Date attributes are written here once. RunRoadRules may write the same attribute
            // again, depending on the element.
            if (IsDateAttribute(attr)) {
                doc.SetNodeValue(el, attr, value, true);
                doc.Save();
            }
            RunRoadRules(cell, value);
        }
        emit GridValueChanged(el, attr, value);
        if (el.startsWith(QLatin1String("line")) && doc.GetNodeSeries(el) == 700)
            emit GridValueChanged(el, attr, value);
    } catch (const std::exception& e) {
        // The exception text is followed by a tab, "0", a tab and the method name.
        platform::MsgBox(QString::fromLocal8Bit(e.what()) + QStringLiteral("\t0\tSetCellText"),
                         platform::MsgButtons::OK, platform::MsgIcon::None, platform::AppTitle());
    }
}

// Line elements get a write mode chosen by series. Then come the rollup copy to the comparison,
// GFEBucket elements, HeaderRules, title-policy globals, cureline, and a catch-all for other
// elements. Each step saves when it writes.
void clsGridEngine::RunRoadRules(clsCell& cell, const QString& value) {
    clsDiravoXML& doc = *m_doc;
    const QString el = cell.LineNo;
    const QString attr = cell.attrName;
    const bool lineElement = el.contains(QLatin1String("line"));

    if (lineElement) {
        const int n = LineNumberOf(el);
        const int series = doc.GetNodeSeries(el);
        // Host: the host window's value handler writes it; until one does, the grid.
        enum { Cascade, Quiet, Host, Payoff, Agent } how = Quiet;
        switch (series) {
        case 100:
        case 200:
        case 300:
        case 400:
        case 500:
        case 600:
            // A summary line changes its section's totals and the cash at settlement.
            how = ((n == 504 || n == 505) && attr == QLatin1String("description")) ? Payoff : Cascade;
            break;
        case 700:
            // Only line700 itself cascades; the other 700-series lines go to Host.
            how = n == 700 ? Cascade : Host;
            break;
        case 800:
        case 1000:
            how = Host;
            break;
        case 900:
            how = attr == QLatin1String("daily-amount") ? Host : Cascade;
            break;
        case 1100:
            how = (n == 1107 && attr == QLatin1String("description")) ? Agent : Cascade;
            break;
        case 1200:
            how = (n == 1201 || n == 1203) ? Cascade : Host;
            break;
        case 1300:
        case 1500:
        case 1600:
            // Disbursements and the loan amount change the HUD-1A net settlement.
            how = Cascade;
            break;
        default:
            how = Quiet;
            break;
        }
        // line1202 is always Host, whatever its series gives.
        if (el == QLatin1String("line1202")) how = Host;
        // When m_hostWritesLines is false, Host becomes Cascade, so the value is still stored.
        if (how == Host) how = m_hostWritesLines ? Host : Cascade;
        switch (how) {
        case Cascade:
            doc.SetNodeValue(el, attr, value, true);
            break;
        case Quiet:
            doc.SetNodeValueNoEvent(el, attr, value, true);
            break;
        case Host:
            break;
        case Payoff:
            // The payoff lender's name: on the lender block and as the line's own text.
            doc.SetNodeValue(el, attr, value, true);
            // n can only be 504 or 505 here. Each name goes to its own global and to its own
            // attribute on element F.
            if (n == 504) {
                gstrPayoffLender1 = value;
                doc.SetNodeValue(QStringLiteral("F"), QStringLiteral("payoff-lender1"), value, true);
            } else {
                gstrPayoffLender2 = value;
                doc.SetNodeValue(QStringLiteral("F"), QStringLiteral("payoff-lender2"), value, true);
            }
            break;
        case Agent: {
            const QString agent =
                doc.GetNodeValue(QStringLiteral("H"), QStringLiteral("settlement-agent"), true, QString());
            const QString suffix = QStringLiteral(" portion of total title insurance premium");
            QString who = value;
            // Removing the phrase first means a full description typed again is not suffixed
            // twice. "agent's" in any case, or an empty entry, gives "Agent's" plus the suffix. A
            // name equal to the settlement agent ignoring case uses the agent's stored spelling.
            who.remove(QStringLiteral("portion of total title insurance premium"));
            who = who.trimmed();
            QString d;
            if (who.compare(agent, Qt::CaseInsensitive) == 0)
                d = agent + suffix;
            else if (who.compare(QLatin1String("agent's"), Qt::CaseInsensitive) == 0)
                d = QStringLiteral("Agent's") + suffix;
            else if (!value.isEmpty())
                d = who + suffix;
            else
                d = QStringLiteral("Agent's") + suffix;
            doc.SetNodeValue(el, attr, d, true);
            break;
        }
        }
        // The save runs for every mode, even Host, which wrote nothing.
        doc.Save();
    }

    // Lines that roll up into the comparison carry their changes over to it.
    const int row = cell.Row;
    // Only cells in grid rows 149–153 and 159–168 are copied, and only when the line has a
    // non-empty rollup. Rows up to 153 use Setcbo1200Changed; the rest use Setcbo1300Changed.
    if (lineElement && ((row >= 149 && row <= 153) || (row >= 159 && row <= 168))) {
        const QString rollup = doc.GetNodeValue(el, QStringLiteral("rollup"), true, QString());
        const int n = LineNumberOf(el);
        if (!rollup.isEmpty()) {
            const bool amount = attr == QLatin1String("buyer-amount") ||
                                attr == QLatin1String("include-amount") ||
                                attr == QLatin1String("poc-amount");
            const QString gfe = doc.GetNodeValue(el, QStringLiteral("GFE"), true, QString());
            if (row <= 153) {
                if (amount) gridroutines::Setcbo1200Changed(doc, n, gfe);
                if (attr == QLatin1String("description"))
                    doc.SetNodeValue(QStringLiteral("GFE") + QString::number(n),
                                     QStringLiteral("B2-description"), value, true);
            } else {
                if (amount) gridroutines::Setcbo1300Changed(doc, n, gfe);
                if (attr == QLatin1String("description")) {
                    const QString g = QStringLiteral("GFE") + QString::number(n);
                    const QString g2 = QStringLiteral("GFE2") + QString::number(n);
                    if (rollup == QLatin1String("2"))
                        doc.SetNodeValue(g, QStringLiteral("B3-description"), value, true);
                    else if (rollup == QLatin1String("1"))
                        doc.SetNodeValue(g2, QStringLiteral("B2-description"), value, true);
                    else {
                        doc.SetNodeValue(g2, QStringLiteral("B2-description"), QString(), true);
                        doc.SetNodeValue(g, QStringLiteral("B3-description"), QString(), true);
                    }
                }
            }
            doc.Save();
        }
    }
    if (el.contains(QLatin1String("GFEBucket"))) {
        doc.SetNodeValue(el, attr, value, true);
        // "GFEBucket" is nine characters, so "GFEBucket22" gives 22. Only buckets 21–24 refresh
        // the GFE amounts, and only when amountHUD or amountGFE changes.
        const int b = int(ToNumber(el.mid(9)));
        if (b >= 21 && b <= 24 && (attr == QLatin1String("amountHUD") || attr == QLatin1String("amountGFE")))
            gridroutines::updateGFEAmounts(doc);
        doc.Save();
    }

    // HeaderRules returns at once for any element that is not a header letter.
    HeaderRules(cell, value);

    // Title-policy fields kept beside the file.
    const auto reviewAlert = [&] {
        doc.SetNodeValue(QStringLiteral("line200"), QStringLiteral("Alert"),
                         QStringLiteral("Review Policy Premiums"), true);
        doc.Save();
    };
    // Any attribute of line101, line401 or line1106 updates the sales amount, and any attribute of
    // line1105 updates the loan amount. Both raise the alert; the premium updates below do not.
    if (el == QLatin1String("line101") || el == QLatin1String("line401") || el == QLatin1String("line1106")) {
        gstrSalesAmount = CleanAmount(value);
        reviewAlert();
    } else if (el == QLatin1String("line1105")) {
        gstrLoanAmount = CleanAmount(value);
        reviewAlert();
    } else if (el == QLatin1String("line1103") && attr == QLatin1String("buyer-amount")) {
        gstrSalesPremium = CleanAmount(value);
    } else if (el == QLatin1String("line1104") && attr == QLatin1String("include-amount")) {
        gstrLoanPremium = CleanAmount(value);
    }
    // The cureline is written from the editor's text, not from value.
    if (attr == QLatin1String("cureline") && !el.contains(QLatin1String("GFEBucket"))) {
        doc.SetNodeValue(el, attr, Text1.text.trimmed(), true);
        doc.Save();
    }
    // Reached only by elements that are not lines, headers, GFEBucket or GFE elements, and only
    // for attributes other than cureline.
    if (!lineElement && !IsHeaderElement(el) && !el.contains(QLatin1String("GFEBucket")) &&
        attr != QLatin1String("cureline") && !el.startsWith(QLatin1String("GFE"))) {
        // Any other bound element (Z, O, ...): stored as typed.
        doc.SetNodeValue(el, attr, value, true);
        doc.Save();
    }
}

// Each header letter updates its globals and then writes and saves the attribute. Attributes with
// no global of their own are still written.
void clsGridEngine::HeaderRules(clsCell& cell, const QString& value) {
    const QString& el = cell.LineNo;
    if (!IsHeaderElement(el)) return;
    clsDiravoXML& doc = *m_doc;
    const QString& a = cell.attrName;
    auto is = [&](const char* s) { return a == QLatin1String(s); };
    const QChar e = el.at(0);
    if (e == QLatin1Char('B')) {
        if (is("type-of-loan")) {
            gstrTypeOfLoan = value;
            // The loan type is also put back into the editor, and the editor's front flag is set.
            Text1.text = value;
            Text1.front = true;
        } else if (is("loan-number"))
            gstrLoanNumber = value;
        else if (is("mortgage-ins-case-no"))
            gstrMortInsCaseNo = value;
        doc.SetNodeValue(el, a, value, true);
        doc.Save();
        gblnLoanInfoChanged = true;
    } else if (e == QLatin1Char('D') || e == QLatin1Char('E') || e == QLatin1Char('F') ||
               e == QLatin1Char('G')) {
        struct Field {
            char el;
            const char* attr;
            QString* field;
        };
        // Each letter and attribute pair appears once, so at most one global is set per entry.
        static const Field kFields[] = {
            {'D', "fname1", &gstrBuyerFName1},    {'D', "mi1", &gstrBuyerMI1},
            {'D', "lname1", &gstrBuyerLName1},    {'D', "fname2", &gstrBuyerFName2},
            {'D', "mi2", &gstrBuyerMI2},          {'D', "lname2", &gstrBuyerLName2},
            {'D', "address", &gstrBuyerAddress},  {'D', "city", &gstrBuyerCity},
            {'D', "state", &gstrBuyerState},      {'D', "zip", &gstrBuyerZip},
            {'E', "fname1", &gstrSellerFName1},   {'E', "mi1", &gstrSellerMI1},
            {'E', "lname1", &gstrSellerLName1},   {'E', "fname2", &gstrSellerFName2},
            {'E', "mi2", &gstrSellerMI2},         {'E', "lname2", &gstrSellerLName2},
            {'E', "address", &gstrSellerAddress}, {'E', "city", &gstrSellerCity},
            {'E', "state", &gstrSellerState},     {'E', "zip", &gstrSellerZip},
            {'F', "lender", &gstrLenderName},     {'F', "address", &gstrLenderAddress},
            {'F', "city", &gstrLenderCity},       {'F', "state", &gstrLenderState},
            {'F', "zip", &gstrLenderZip},         {'G', "address", &gstrPropAddress},
            {'G', "unit", &gstrPropUnit},         {'G', "city", &gstrPropCity},
            {'G', "state", &gstrPropState},       {'G', "zip", &gstrPropZip},
        };
        for (const Field& f : kFields)
            if (e == QLatin1Char(f.el) && is(f.attr)) *f.field = value;
        gblnFileInfoCurrent = false;
        gblnStateChanged = false;
        doc.SetNodeValue(el, a, value, true);
        doc.Save();
    } else if (e == QLatin1Char('H')) {
        doc.SetNodeValue(el, a, value, true);
        doc.Save();
    } else if (e == QLatin1Char('I')) {
        if (is("settlement-date")) gstrSettlementDate = value;
        gblnFileInfoCurrent = false;
        gblnStateChanged = false;
        doc.SetNodeValue(el, a, value, true);
        doc.Save();
    }
}
