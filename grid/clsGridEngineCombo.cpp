// The lookup list editor, its commit rules and the leave-cell commit.
#include "clsGridEngine.h"

#include "VbNumbers.h"
#include "clsDiravoXML.h"
#include "modDocumentRoutines.h"
#include "modFileInfo.h"
#include "modGridGlobals.h"

namespace {

// Inclusive at both ends.
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

int PairLine(int n) {
    return n < 300 ? n + 300 : n - 300;
}

bool IsProrationLine(int n) {
    return In(n, 106, 108) || In(n, 210, 212) || In(n, 406, 408) || In(n, 510, 512);
}

QString Line(int n) {
    return QStringLiteral("line") + QString::number(n);
}

} // namespace

// Opens the lookup, then sets a baseline for cells in columns 2, 3, 9 and 10. It reads the stored
// value of the row's element, creating the element if needed. The first branch that matches picks
// the attribute: column 9 at row 5 reads "state", at row 80 "POCBy". Only the state branches
// select the stored entry. When no attribute is picked, the old cboLookUp.tag is kept.
void clsGridEngine::ComboGotFocus() {
    m_lookupOpen = true;
    const int col = m_flex.Col, row = m_flex.Row;
    if (m_doc && (col == 2 || col == 3 || col == 9 || col == 10)) {
        const QString el = RowElement(row);
        QString attr;
        bool select = false;
        clsCell* cell = m_model ? m_model->Cell() : nullptr;
        if (col == 2 && row == 3)
            attr = QStringLiteral("type-of-loan");
        else if (col == 9 && row < 20) {
            attr = QStringLiteral("state");
            select = true;
        } else if (col == 9 && row == 21) {
            attr = QStringLiteral("pos-state");
            select = true;
        } else if ((col == 3 || col == 10) && In(row, 32, 60))
            attr = QStringLiteral("thru-to");
        else if (col == 3 && row == 104)
            attr = QStringLiteral("thru-to");
        else if (col == 9)
            attr = QStringLiteral("POCBy");
        else if (col == 10 && row <= 21)
            attr = QStringLiteral("state");
        else if (col == 10)
            // The tolerance category cells of lines 1101 and 1103 share the column with the groups.
            attr = cell && cell->InputType == 19 ? cell->attrName : QStringLiteral("GFE");
        if (!attr.isEmpty()) {
            cboLookUp.tag = ReadCreating(el, attr);
            if (select) SelectListEntry(cboLookUp.tag);
        }
        // gridTag and Text1.tag take the same baseline, so the leave steps compare against what is
        // stored.
        gridTag = cboLookUp.tag;
        Text1.tag = cboLookUp.tag;
    }
    cboLookUp.front = true;
    emit EditorsChanged();
}

// Commits, then reports Enter to the host.
void clsGridEngine::ComboEnter() {
    ComboLostFocus();
    emit GridButtonClicked(QStringLiteral("Enter"), glngColorLink);
}

void clsGridEngine::ComboSelect(int index) {
    if (index < 0 || index >= cboLookUp.items.size()) return;
    cboLookUp.index = index;
    ComboClicked();
}

// Choosing the baseline entry reads the baseline again. A different entry with a baseline commits,
// reports Enter and clears the tag. A different entry with an empty baseline waits for the leave
// to commit.
void clsGridEngine::ComboClicked() {
    if (!m_initialised) return;
    if (cboLookUp.text() == cboLookUp.tag) {
        ComboGotFocus();
    } else if (!cboLookUp.tag.isEmpty()) {
        ComboLostFocus();
        emit GridButtonClicked(QStringLiteral("Enter"), glngColorLink);
        cboLookUp.tag.clear();
    }
}

void clsGridEngine::ComboValidate() {
    // Only column 5 commits on validate.
    if (m_flex.Col != 5) return;
    CommitLookupChoice();
    Text1.front = true;
    Text1LeaveStep();
}

void clsGridEngine::ComboLostFocus() {
    const int col = m_flex.Col;
    // A visible list in a lookup column commits only when its choice differs from the baseline.
    // Otherwise the tags are cleared and the choice is copied into the text box.
    if (cboLookUp.visible && (col == 2 || col == 3 || col == 5 || col == 9 || col == 10)) {
        if (cboLookUp.text() != cboLookUp.tag) {
            CommitLookupChoice();
            Text1.front = true;
            Text1LeaveStep();
        } else {
            ClearTags();
            Text1.text = cboLookUp.text();
        }
    }
    cboLookUp.front = false;
    clsCell* cell = m_model ? m_model->Cell() : nullptr;
    const bool city =
        cell && (cell->attrName == QLatin1String("city") || cell->attrName == QLatin1String("pos-city"));
    emit EditorsChanged();
    // City cells keep the focus; every other cell moves on along its Next link.
    if (!city && m_initialised) GoNext();
}

// Routes by column, then by row. T is the chosen entry and G the baseline. Columns 9 and 10 save
// and then refresh the grid; columns 3 and 5 only save.
void clsGridEngine::CommitLookupChoice() {
    if (!m_doc) return;
    clsDiravoXML& doc = *m_doc;
    const int row = m_flex.Row, col = m_flex.Col;
    const int N = RowLineNumber(row);
    const QString L = Line(N);
    const QString T = cboLookUp.text();
    const QString G = cboLookUp.tag;
    auto pairRule = [&] {
        if (IsProrationLine(N)) gridroutines::SetcboToThruChanged(doc, PairLine(N), T);
    };
    auto unchangedReset = [&] {
        SelectListEntry(Text1.text);
        ClearTags();
    };
    auto pocWrite = [&] {
        if (T != G) {
            SelectListEntry(T);
            doc.SetNodeValue(L, QStringLiteral("POCBy"), T, true);
        } else {
            ClearTags();
        }
        doc.Save();
    };
    // When the line's description holds "Total of Addendum", the text is cleared and the list
    // returns to its first entry, and nothing is written.
    auto addendumRefused = [&](int line) {
        if (!ReadCreating(Line(line), QStringLiteral("description"))
                 .contains(QLatin1String("Total of Addendum")))
            return false;
        Text1.text.clear();
        if (!cboLookUp.items.isEmpty()) cboLookUp.index = 0;
        return true;
    };

    if (col == 10) {
        if (In(row, 0, 21)) {
            gridroutines::SetcboStateChanged(doc, row, T);
        } else if (In(row, 32, 60)) {
            gridroutines::SetcboToThruChanged(doc, N, T);
            pairRule();
        } else if (In(row, 91, 95) || row == 108 || row == 109) {
            if (T != G) {
                if (row <= 95)
                    gridroutines::Setcbo800Changed(doc, N, T);
                else
                    gridroutines::Setcbo900Changed(doc, N, T);
            } else {
                unchangedReset();
            }
            // The branches set gblnGridComboChanged differently: true here and for rows 124, 126
            // and 159 to 168, false for rows 149 to 153.
            gblnGridComboChanged = true;
        } else if (row == 124 || row == 126) {
            gridroutines::Setcbo1100Changed(doc, row, T);
            gblnGridComboChanged = true;
        } else if (In(row, 149, 153)) {
            gridroutines::Setcbo1200Changed(doc, N, T);
            gblnGridComboChanged = false;
        } else if (In(row, 159, 168)) {
            gridroutines::Setcbo1300Changed(doc, N, T);
            gblnGridComboChanged = true;
        }
        doc.Save();
        RefreshGrid();
        return;
    }
    if (col == 9) {
        if (In(row, 0, 21)) {
            gridroutines::SetcboStateChanged(doc, row, T);
        } else if (row == 80 || In(row, 86, 89) || In(row, 91, 94) || row == 108 || row == 115 ||
                   row == 125 || In(row, 133, 139)) {
            pocWrite();
        } else if (row == 95 || row == 109) {
            if (!addendumRefused(row == 95 ? 812 : 905)) pocWrite();
        } else if (row == 124 || row == 126) {
            gridroutines::Setcbo1100POCChanged(doc, N, T);
        } else if (row == 145 || In(row, 149, 153) || In(row, 159, 168)) {
            // Buyer goes through the section routine; any other choice writes POCBy directly.
            if (T == QLatin1String("Buyer")) {
                if (row <= 153)
                    gridroutines::Setcbo1200POCChanged(doc, N, T);
                else
                    gridroutines::Setcbo1300POCChanged(doc, N, T);
            } else {
                doc.SetNodeValue(L, QStringLiteral("POCBy"), T, true);
            }
        }
        doc.Save();
        RefreshGrid();
        return;
    }
    if (col == 5) {
        if (In(row, 32, 60)) {
            gridroutines::SetcboToThruChanged(doc, N, T);
            doc.Save();
        } else if (row == 269 || row == 289 || row == 346 || row == 366) {
            gridroutines::Setcbo1100Changed(doc, row, T);
            doc.Save();
            RefreshPage3();
            gblnGridComboChanged = false;
        }
        return;
    }
    if (col == 3) {
        if (row == 104) {
            gridroutines::SetcboToThruChanged(doc, N, T);
        } else if (In(row, 32, 60)) {
            gridroutines::SetcboToThruChanged(doc, N, T);
            pairRule();
        }
        doc.Save();
        return;
    }
    if (col == 2 && row == 3) {
        // The loan type is kept both in gstrTypeOfLoan and in B's attribute, and the lookup stays
        // marked open.
        gstrTypeOfLoan = T.trimmed();
        doc.SetNodeValue(QStringLiteral("B"), QStringLiteral("type-of-loan"), gstrTypeOfLoan, true);
        Text1.text = gstrTypeOfLoan;
        doc.Save();
        RefreshGrid();
        m_lookupOpen = true;
        gblnLoanInfoChanged = true;
    }
}

void clsGridEngine::LeaveCell() {
    if (!m_initialised || !m_model) return;
    clsCell* cell = m_model->Cell();
    // The visible list's choice becomes the text. If it equals the baseline ignoring spaces, the
    // editors close and nothing is written.
    if (cboLookUp.visible) {
        Text1.text = cboLookUp.text();
        cboLookUp.visible = false;
        cboLookUp.front = false;
        if (Text1.text.trimmed() == Text1.tag.trimmed()) {
            Text1.tag.clear();
            Text1.text.clear();
            Text1.front = false;
            emit EditorsChanged();
            return;
        }
    } else {
        m_lookupOpen = false;
    }
    // Only an edit that changed something of this cell is written, and only into an editable one.
    const bool changed = m_visitChanged || Text1.text.trimmed() != Text1.tag.trimmed();
    m_visitChanged = false; // the visit ends here
    const bool writable = cell && cell->TabStop && cell->CanUpdate && m_doc;
    if (!changed || !writable) {
        if (m_lookupOpen) {
            m_lookupOpen = false;
            cboLookUp.front = false;
        }
        Text1.front = false;
        emit EditorsChanged();
        return;
    }
    clsDiravoXML& doc = *m_doc;
    const QString T = Text1.text;
    const QString attr = cell->attrName;
    int line = RowLineNumber(m_flex.Row);
    // Without a number in column 0, the line comes from LineNo with "line" removed, then with
    // "GFE" removed when the first reading gives 0.
    if (line == 0) {
        line = int(ToNumber(QString(cell->LineNo).remove(QStringLiteral("line"))));
        if (line == 0) line = int(ToNumber(QString(cell->LineNo).remove(QStringLiteral("GFE"))));
    }
    // The second row of a proration line carries no number in column 0; its cells still belong
    // to the line and its pair.
    int cellLine = 0;
    bool cross = false;
    if (In(line, 1, 519)) {
        cellLine = int(ToNumber(QString(cell->LineNo).remove(QStringLiteral("line"))));
        const QString cu = doc.GetNodeValue(Line(cellLine), QStringLiteral("cross-update"), false).trimmed();
        cross = cu.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                (IsNumeric(cu) && ToNumber(cu) != 0);
        if (In(cellLine, 106, 108) || In(cellLine, 406, 408) || In(cellLine, 210, 212) ||
            In(cellLine, 510, 512))
            cross = true;
    }
    // Rows 25 to 205 with no line number close the editor without writing.
    if (line == 0 && In(m_flex.Row, 25, 205)) {
        Text1.front = false;
        emit EditorsChanged();
        return;
    }
    if (line == 101) line = int(ToNumber(QString(cell->LineNo).remove(QStringLiteral("line"))));
    doc.GridCell = Line(line) + QLatin1Char('_') + attr;

    // Tail means a rule here handled the value; Pending may still commit an open lookup; Stop ends
    // without saving.
    enum { Tail, Pending, Stop } next = Pending;
    const int pair = cellLine >= 300 ? cellLine - 300 : cellLine + 300;
    if (In(cellLine, 106, 108) || In(cellLine, 406, 408) || In(cellLine, 210, 212) ||
        In(cellLine, 510, 512)) {
        // On proration lines, amounts are copied into the paired line as well: an amount typed on
        // 107 is also written to 407.
        if (attr == QLatin1String("amount") || attr == QLatin1String("anual-amount"))
            doc.SetNodeValue(Line(pair), attr, T, true);
        next = Tail;
    } else if (In(cellLine, 109, 112) || In(cellLine, 409, 412) || In(cellLine, 213, 219) ||
               In(cellLine, 513, 519)) {
        if (cross && attr == QLatin1String("description")) doc.SetNodeValue(Line(pair), attr, T, true);
        next = Tail;
    } else if (line == 101 || line == 401 || line == 700) {
        if (attr == QLatin1String("price-amount") || attr == QLatin1String("amount"))
            gridroutines::UpdateOwnersPolAmount(doc, Line(line), attr, T);
    } else if (line == 1001 && attr == QLatin1String("poc-amount")) {
        gridroutines::Update1001POCAmount(doc, Line(line), attr, T);
        next = Tail;
    } else if (line == 504 || line == 505) {
        if (attr == QLatin1String("description")) doc.UpdatePayoffLenders(QString::number(line), T);
    } else if (In(line, 1002, 1007)) {
        if (attr == QLatin1String("rate-amount") || attr == QLatin1String("no-of-months")) {
            doc.SetNodeValue(Line(line), attr, T, true);
            doc.Save();
        }
        gridroutines::UpdateBasedOnRateAmount(doc, Line(line), attr, T);
        next = Tail;
    } else if (line == 1203) {
        if (T.trimmed().isEmpty() && attr == QLatin1String("buyer-amount")) {
            doc.SetNodeValue(QStringLiteral("GFE1203"), QStringLiteral("amountHUD"), QString(), true);
            doc.SetNodeValue(QStringLiteral("GFE1203"), QStringLiteral("amountCure"), QString(), true);
            doc.Save();
        }
        next = Tail;
    } else if (line == 1204 || line == 1205 || In(line, 1501, 1519)) {
        doc.SetNodeValue(Line(line), attr, T, true);
        next = Tail;
    } else if (In(m_flex.Row, 91, 95)) {
        gridroutines::UpdateGFE800(doc);
    } else if (m_flex.Row == 108 || m_flex.Row == 109) {
        gridroutines::UpdateGFE900(doc);
    } else if (m_flex.Row >= 214) {
        if (cell->LineNo.isEmpty() && attr.isEmpty()) {
            next = Stop;
        } else {
            doc.SetNodeValue(cell->LineNo, attr, T, true);
            next = Tail;
        }
    }
    if (next == Stop) {
        Text1.front = false;
        emit EditorsChanged();
        return;
    }
    // An open lookup with a changed choice is committed. An unchanged one closes without a save.
    if (next == Pending && m_lookupOpen) {
        cboLookUp.front = false;
        m_lookupOpen = false;
        if (cboLookUp.tag.trimmed() != cboLookUp.text().trimmed())
            CommitLookupChoice();
        else {
            Text1.front = false;
            emit EditorsChanged();
            return;
        }
    }
    doc.Save();
    // A hidden row skips the commit call, so the host hears of no change there.
    if (m_flex.RowHeight(m_flex.Row) > 0) {
        // The rules above may have stored the value already; the host still hears of it.
        m_leaveRulesRan = true;
        Text1LeaveStep();
        m_leaveRulesRan = false;
    }
    Text1.front = false;
    // The grid refreshes only when the cell now shows text other than what it showed on entry.
    if (gridTag != m_flex.TextMatrix(m_flex.Row, m_flex.Col).trimmed()) RefreshGrid();
    m_visitChanged = false;
    emit EditorsChanged();
}
