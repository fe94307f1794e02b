/*
 * Connects the dialog hand-over of modDialogs to the three rate windows. Each opener builds its
 * window on the stack with the handed parent window, copies what it needs from the hand-over into
 * the window's public members, runs it modally and reports acceptance. RegisterRatesDialogs binds
 * each opener to the window name the callers use.
 */
#include "modRatesDialogs.h"

#include "frmRateCalc.h"
#include "frmRates.h"
#include "frmStateTax.h"

#include "app/VbNumbers.h"
#include "app/modDialogs.h"
#include "app/modOther.h"
#include "app/modStrings.h"

#include <QWidget>

namespace {

QWidget* ParentOf(const DialogHandOver& h) {
    return qobject_cast<QWidget*>(h.parentWindow);
}

// The value is read as text whatever type it arrived as, so it passes through CleanAmount before
// NumVal turns it into a double.
double AmountValue(const QVariant& v) {
    QString t = CleanAmount(v.toString());
    return NumVal(t);
}

DialogResult OpenRates(DialogHandOver& h) {
    frmRates w(ParentOf(h));
    const QVariantMap& v = h.values;
    w.State = v.value(QStringLiteral("State")).toString().trimmed().toUpper();
    w.setWindowTitle(QStringLiteral("State of ") + StateNameFromCode(w.State));
    w.LoanAmount = AmountValue(v.value(QStringLiteral("LoanAmount")));
    w.SalesAmount = AmountValue(v.value(QStringLiteral("SalesAmount")));
    w.PriorLoanAmt = AmountValue(v.value(QStringLiteral("PriorLoanAmt")));
    w.PriorSalesAmt = AmountValue(v.value(QStringLiteral("PriorSalesAmt")));
    w.PriorLoanDate = v.value(QStringLiteral("PriorLoanDate")).toString();
    w.PriorSalesDate = v.value(QStringLiteral("PriorSalesDate")).toString();
    w.IsFromHUD = true;
    w.XDB = h.objXDB;
    DialogResult r;
    r.accepted = w.exec() == QDialog::Accepted;
    return r;
}

DialogResult OpenStateTax(DialogHandOver& h) {
    frmStateTax w(ParentOf(h));
    w.objXDB = h.objXDB;
    // objXDB has to be assigned before Load, because Load reads the document.
    w.Load();
    DialogResult r;
    r.accepted = w.exec() == QDialog::Accepted;
    return r;
}

// The window is only shown. A default-constructed DialogResult is returned whatever the user did.
DialogResult OpenRateCalc(DialogHandOver& h) {
    frmRateCalc w(ParentOf(h));
    w.exec();
    return {};
}

} // namespace

void RegisterRatesDialogs() {
    modDialogs::Register(QStringLiteral("frmRates"), OpenRates);
    modDialogs::Register(QStringLiteral("frmStateTax"), OpenStateTax);
    modDialogs::Register(QStringLiteral("frmRateCalc"), OpenRateCalc);
}
