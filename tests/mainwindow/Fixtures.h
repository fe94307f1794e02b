/*
 * Builds small closing files as XML text and writes them into a temporary tree laid out as
 * Data/Files/<folder>/file<number>.xml, where the main window tests look for them. It also gives
 * the test framework a printer for QString, so failed comparisons show readable text.
 */
#pragma once
// Small closing files and data trees for the main window tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <ostream>

#include "TempTree.h"

// PrintTo sits inside Qt's namespace so that argument-dependent lookup finds it for QString when a
// failed googletest assertion prints its values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace fixtures {

struct Hud {
    QString status;
    QString fname1, lname1, fname2, lname2; // buyers
    QString sfname1, slname1;               // sellers
    QString address, city, state, zip;
    QString loanPol, ownerPol, settlementDate;
};

// Escapes only &, < and the double quote, which covers text inside a double-quoted attribute; & is
// replaced first so the entities added afterwards are not escaped a second time.
inline QByteArray Esc(const QString& s) {
    QString t = s;
    t.replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;");
    return t.toUtf8();
}

// A closing file of a few lines with the sections the index reads.
inline QByteArray HudXml(const Hud& h) {
    // Every line ends in CRLF and child elements are indented with a tab.
    QByteArray x = "<hud>\r\n";
    x += "\t<Z loan-policy-number=\"" + Esc(h.loanPol) + "\" sales-policy-number=\"" + Esc(h.ownerPol) +
         "\"/>\r\n";
    x += "\t<B file-number=\"x\"";
    // A null status leaves out order-status altogether, while an empty but non-null status writes
    // order-status="", so the two cases reach the index differently.
    if (!h.status.isNull()) x += " order-status=\"" + Esc(h.status) + "\"";
    x += "/>\r\n";
    x += "\t<D fname1=\"" + Esc(h.fname1) + "\" lname1=\"" + Esc(h.lname1) + "\" fname2=\"" + Esc(h.fname2) +
         "\" lname2=\"" + Esc(h.lname2) + "\"/>\r\n";
    x += "\t<E fname1=\"" + Esc(h.sfname1) + "\" lname1=\"" + Esc(h.slname1) +
         "\" fname2=\"\" lname2=\"\"/>\r\n";
    x += "\t<G address=\"" + Esc(h.address) + "\" city=\"" + Esc(h.city) + "\" state=\"" + Esc(h.state) +
         "\" zip=\"" + Esc(h.zip) + "\"/>\r\n";
    x += "\t<I settlement-date=\"" + Esc(h.settlementDate) + "\"/>\r\n";
    x += "</hud>\r\n";
    return x;
}

// <root>/Data/Files/<folder>/file<number>.xml
inline QString WriteHud(const testsupport::TempTree& t, const QString& folder, const QString& number,
                        const Hud& h) {
    // For example, folder "A" and number "12" give Data/Files/A/file12.xml under the tree's root.
    return t.write("Data/Files/" + folder + "/file" + number + ".xml", HudXml(h));
}

inline QString DataPath(const testsupport::TempTree& t) {
    return t.path("Data");
}

} // namespace fixtures
