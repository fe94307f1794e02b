// The disbursement worksheet stylesheet through the export chain the report window uses, on a
// small closing file: payee groups, amounts, omitted lines and the five outputs.
#include "app/VbNumbers.h"
#include "app/modXsl.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

// gtest looks for a PrintTo for a type when it prints values in a failed expectation; this one
// prints QString as quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString Stylesheet() {
    return QStringLiteral(RZ_SOURCE_DIR "/data/disbursements.xsl");
}
QString ClosingFile() {
    return QStringLiteral(RZ_SOURCE_DIR "/tests/documents/data/disbursements-file.xml");
}
// Today's date in the m/d/yyyy pattern the IIF and QIF date fields are compared with, so the
// expected rows follow the run date.
QString Today() {
    return FormatDate(QDate::currentDate(), QStringLiteral("m/d/yyyy"));
}

// Runs the full export for one format into a fresh temporary folder and reads the file back. A
// failed export is recorded as a test failure with the format named, and an unreadable file gives
// an empty string, so the caller's comparison fails as well.
QString Export(const QString& format) {
    testsupport::TempTree t;
    const QString out = t.path(QStringLiteral("export.") + format);
    EXPECT_TRUE(ExportToFile(XmlSource::fromFile(ClosingFile()), Stylesheet(), format, out))
        << format.toStdString();
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Disbursements, TextListsEveryPayeeOnceWithItsTotal) {
    // Exact-text groups ("First Title Co." and "first title co." are two payees), next to each
    // other by their upper-cased text; the empty-payee group and line 1601 are left out, 16 and
    // 160 are not; an empty amount beside a buyer amount and "(50.00)" count 0; a negative total
    // keeps its sign; names are one line.
    const QString expected = QStringLiteral("Payee\tAmount\n"
                                            "=HYPERLINK(\"http://x\")\t$10.00\n"
                                            "Broker\t$3,000.00\n"
                                            "County Recorder\t$80.50\n"
                                            "First Title Co.\t$1,250.00\n"
                                            "first title co.\t$100.00\n"
                                            "Lender\t$10.00\n"
                                            "Refund Co\t-$50.00\n"
                                            "Smith, \"Bud\" Jr.\t$1,000.00\n"
                                            "Tab And Break\t$.30\n"
                                            "\r\n");
    // The rows end with one extra CR LF line, and the comparison is exact down to those trailing
    // bytes.
    EXPECT_EQ(Export(QStringLiteral("txt")), expected);
}

// A field holding a comma, a quote or a leading "=" is quoted with inner quotes doubled, and a
// leading "=" gets an apostrophe so a spreadsheet shows it as text. Amounts under a thousand, such
// as $80.50, have no comma and stay bare.
TEST(Disbursements, CsvQuotesAndDefusesFormulas) {
    const QString expected = QStringLiteral("Payee,Amount\n"
                                            "\"'=HYPERLINK(\"\"http://x\"\")\",$10.00\n"
                                            "Broker,\"$3,000.00\"\n"
                                            "County Recorder,$80.50\n"
                                            "First Title Co.,\"$1,250.00\"\n"
                                            "first title co.,$100.00\n"
                                            "Lender,$10.00\n"
                                            "Refund Co,-$50.00\n"
                                            "\"Smith, \"\"Bud\"\" Jr.\",\"$1,000.00\"\n"
                                            "Tab And Break,$.30\n"
                                            "\r\n");
    EXPECT_EQ(Export(QStringLiteral("csv")), expected);
}

TEST(Disbursements, EveryQuickBooksTransactionBalances) {
    const QString iif = Export(QStringLiteral("iif"));
    const QStringList rows = iif.split(QLatin1Char('\n'));
    // Three header rows come first. Every transaction after them is exactly three rows, TRNS, SPL
    // and ENDTRNS, which the loop walks in steps of three.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows.at(0), QStringLiteral("!TRNS\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tMEMO\tTOPRINT"));
    EXPECT_EQ(rows.at(1), QStringLiteral("!SPL\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tMEMO\tQNTY"));
    EXPECT_EQ(rows.at(2), QStringLiteral("!ENDTRNS"));
    int transactions = 0;
    // The i + 2 bound stops before any group shorter than three rows, such as the empty piece
    // after the last newline.
    for (int i = 3; i + 2 < rows.size(); i += 3) {
        const QStringList trns = rows.at(i).split(QLatin1Char('\t'));
        const QStringList spl = rows.at(i + 1).split(QLatin1Char('\t'));
        ASSERT_EQ(trns.size(), 8) << rows.at(i).toStdString();
        ASSERT_EQ(spl.size(), 8) << rows.at(i + 1).toStdString();
        EXPECT_EQ(trns.at(0), QStringLiteral("TRNS"));
        EXPECT_EQ(spl.at(0), QStringLiteral("SPL"));
        EXPECT_EQ(rows.at(i + 2), QStringLiteral("ENDTRNS"));
        EXPECT_EQ(trns.at(2), Today());
        EXPECT_EQ(trns.at(3), QStringLiteral("Rozuzoro"));
        // A negated negative total must carry a single sign, so a leading "--" fails.
        EXPECT_FALSE(trns.at(5).startsWith(QLatin1String("--"))) << trns.at(5).toStdString();
        bool ok1 = false, ok2 = false;
        // The TRNS and SPL amounts are opposites: Broker's check is -3000 on its TRNS row, so its
        // split carries 3000 and the sum is 0.
        const double sum = trns.at(5).toDouble(&ok1) + spl.at(5).toDouble(&ok2);
        EXPECT_TRUE(ok1 && ok2) << trns.at(5).toStdString() << " " << spl.at(5).toStdString();
        EXPECT_DOUBLE_EQ(sum, 0.0) << trns.at(4).toStdString();
        ++transactions;
    }
    // Nine payee groups, one transaction each, the same nine rows the text export lists.
    EXPECT_EQ(transactions, 9);
    EXPECT_TRUE(iif.contains(QStringLiteral("TRNS\tCheck\t") + Today() +
                             QStringLiteral("\tRozuzoro\tBroker\t-3000\tBroker\tY\n")));
    // A negative group total goes the other way: Refund Co's -$50.00 becomes a positive 50 on the
    // TRNS row, and Tab And Break's $.30 is written as 0.3 on its split.
    EXPECT_TRUE(iif.contains(QStringLiteral("TRNS\tCheck\t") + Today() +
                             QStringLiteral("\tRozuzoro\tRefund Co\t50\tRefund Co\tY\n")));
    EXPECT_TRUE(iif.contains(QStringLiteral("SPL\tCheck\t") + Today() +
                             QStringLiteral("\tRozuzoro\tTab And Break\t0.3\tTab And Break\tY\n")));
}

TEST(Disbursements, QuickenRowsPerPayee) {
    const QString qif = Export(QStringLiteral("qif"));
    // A single bank type line, then the first payee's date, amount and memo. The amount is the
    // negated total, so $10.00 gives T-10.
    EXPECT_TRUE(
        qif.startsWith(QStringLiteral("!Type:Bank\nD") + Today() + QStringLiteral("\nT-10\nM=HYPERLINK(")));
    EXPECT_TRUE(qif.contains(QStringLiteral("T-1250\nMFirst Title Co.\nPFirst Title Co.\nNPrint\n^\n")));
    EXPECT_TRUE(qif.contains(QStringLiteral("T50\nMRefund Co\n")));
    // Each record ends with a caret line, so nine groups give nine.
    EXPECT_EQ(qif.count(QStringLiteral("\n^\n")), 9);
}

TEST(Disbursements, HtmlWorksheetShowsDetailsAndAGrandTotal) {
    // Any prompt the transform raises is recorded here, and the last check expects none.
    testsupport::ScriptedPrompts prompts;
    const QString html = TransformXML(XmlSource::fromFile(ClosingFile()), Stylesheet());
    EXPECT_TRUE(html.contains(QStringLiteral("DISBURSEMENT WORKSHEET")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Rozuzoro HUD File</title>")));
    // The Created meta tag is expected with empty content.
    EXPECT_TRUE(html.contains(QStringLiteral("<meta name=\"Created\" content=\"\">")))
        << html.left(400).toStdString();
    // Rows add up: the grand total is the sum of the totals shown.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>$5,400.80</b>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Empty amount beside a buyer amount")));
    EXPECT_TRUE(html.contains(QStringLiteral("Line 160 stays")));
    EXPECT_FALSE(html.contains(QStringLiteral("Omitted line")));
    EXPECT_FALSE(html.contains(QStringLiteral("No payee")));
    EXPECT_TRUE(html.contains(QStringLiteral("-$50.00")));

    // With the empty payee kept, it is shown as UNSPECIFIED.
    testsupport::TempTree t;
    QFile xsl(Stylesheet());
    ASSERT_TRUE(xsl.open(QIODevice::ReadOnly));
    QByteArray text = xsl.readAll();
    // Turns the stylesheet's payee.skip.unspecified parameter from 1 to 0 in a copy, so the same
    // closing file is transformed with the empty-payee group kept.
    text.replace("name=\"payee.skip.unspecified\" select=\"1\"",
                 "name=\"payee.skip.unspecified\" select=\"0\"");
    const QString keep = t.write(QStringLiteral("keep.xsl"), text);
    const QString withEmpty = TransformXML(XmlSource::fromFile(ClosingFile()), keep);
    EXPECT_TRUE(withEmpty.contains(QStringLiteral("UNSPECIFIED")));
    EXPECT_TRUE(withEmpty.contains(QStringLiteral("No payee named")));
    EXPECT_TRUE(prompts.prompts().isEmpty());
}

// A file with a line but no payee gives only each format's frame: the text header and closing CR
// LF, the bare QIF type line, four newlines in the IIF, and a $0.00 grand total in the HTML.
TEST(Disbursements, AFileWithoutPayeesGivesOnlyHeaders) {
    testsupport::TempTree t;
    const QString file = t.write(QStringLiteral("empty.xml"), "<hud><L><line1101 amount=\"$5\"/></L></hud>");
    // Writes each format to its own out.<ext> path in the shared folder and reads the bytes back
    // through the tree.
    const auto exportOf = [&](const QString& format) {
        const QString out = t.path(QStringLiteral("out.") + format);
        EXPECT_TRUE(ExportToFile(XmlSource::fromFile(file), Stylesheet(), format, out));
        return QString::fromUtf8(t.read(QStringLiteral("out.") + format));
    };
    EXPECT_EQ(exportOf(QStringLiteral("txt")), QStringLiteral("Payee\tAmount\n\r\n"));
    EXPECT_EQ(exportOf(QStringLiteral("qif")), QStringLiteral("!Type:Bank\n\r\n"));
    EXPECT_EQ(exportOf(QStringLiteral("iif")).count(QLatin1Char('\n')), 4);
    const QString html = TransformXML(XmlSource::fromFile(file), Stylesheet());
    EXPECT_TRUE(html.contains(QStringLiteral("<b>$0.00</b>")));
}
