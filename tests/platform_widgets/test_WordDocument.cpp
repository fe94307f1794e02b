// The word-processor document: RTF read and written by our own code, plain-text positions,
// find and replace, PDF output, and LibreOffice reading what we write.
#include "platform/WordDocument.h"

#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using platform::WordDocument;
using platform::WordPart;

namespace {

// RZ_SOURCE_DIR is a string literal joined at compile time, so the fixture is read from the source
// tree.
QString Fixture() {
    return QStringLiteral(RZ_SOURCE_DIR "/tests/platform_widgets/data/fixture_template.rtf");
}

// Every run of the body: its text and the format facts a template relies on.
QStringList Runs(const QTextDocument* doc) {
    // Lists one "P" line per block, with alignment, left margin, first-line indent and page-break
    // policy. Each fragment then follows with its text, first font family, size, bold, italic,
    // underline and colour. Comparing two such lists checks text and format in one step.
    QStringList out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        out << QStringLiteral("P align=%1 li=%2 fi=%3 break=%4")
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(bf.leftMargin())
                   .arg(bf.textIndent())
                   .arg(int(bf.pageBreakPolicy()));
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                out << QStringLiteral("IMG %1x%2")
                           .arg(f.toImageFormat().width())
                           .arg(f.toImageFormat().height());
                continue;
            }
            const QStringList fam = f.fontFamilies().toStringList();
            out << QStringLiteral("[%1] %2 %3pt b=%4 i=%5 u=%6 c=%7")
                       .arg(it.fragment().text(), fam.value(0))
                       .arg(f.fontPointSize())
                       .arg(f.fontWeight() >= QFont::Bold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.foreground().style() == Qt::NoBrush ? QString()
                                                                  : f.foreground().color().name());
        }
    }
    return out;
}

// Only tables that are direct children of the root frame are counted.
int TableCount(const QTextDocument* doc) {
    int n = 0;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        n += qobject_cast<QTextTable*>(f) ? 1 : 0;
    return n;
}

// Returns null when no top-level frame is a table.
QTextTable* FirstTable(const QTextDocument* doc) {
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

QString PdfText(const QString& pdf) {
    QProcess p;
    // The trailing dash sends pdftotext's output to standard output instead of a file.
    p.start(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(WordDocument, FixtureTemplateReadsEveryPart) {
    WordDocument doc;
    ASSERT_TRUE(doc.load(Fixture()));
    const QString text = doc.plainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("WARRANTY DEED\n"))) << text.toStdString();
    // The {{...}} placeholders and the accented word come through as plain text.
    EXPECT_TRUE(text.contains(QStringLiteral("made by {{sellers}} to {{buyers}}, café owners.")))
        << text.toStdString();
    // The tab between the label and the amount stays a tab character.
    EXPECT_TRUE(text.contains(QStringLiteral("Consideration: \t$ {{salesprice}}")));
    EXPECT_TRUE(text.contains(QStringLiteral("Second page text.")));
    EXPECT_EQ(TableCount(doc.body()), 1);
    QTextTable* t = FirstTable(doc.body());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 2);
    // Cell (1, 1) is the second row's second column, and its first block holds the placeholder.
    EXPECT_EQ(QTextCursor(t->cellAt(1, 1).firstCursorPosition()).block().text(),
              QStringLiteral("{{buyers}}"));
    ASSERT_NE(doc.part(WordPart::Header), nullptr);
    EXPECT_EQ(doc.part(WordPart::Header)->toPlainText(), QStringLiteral("Sample Title Agency - Header"));
    ASSERT_NE(doc.part(WordPart::Footer), nullptr);
    EXPECT_EQ(doc.part(WordPart::Footer)->toPlainText(), QStringLiteral("Page 1"));

    const QStringList runs = Runs(doc.body());
    EXPECT_TRUE(runs.contains(QStringLiteral("[WARRANTY DEED] Arial 14pt b=1 i=0 u=0 c=")));
    EXPECT_TRUE(runs.contains(QStringLiteral("[{{sellers}}] Times New Roman 12pt b=1 i=0 u=0 c=")));
    EXPECT_TRUE(runs.contains(QStringLiteral("[{{buyers}}] Times New Roman 12pt b=0 i=1 u=0 c=")));
    EXPECT_TRUE(
        runs.contains(QStringLiteral("[$ {{salesprice}}] Times New Roman 12pt b=1 i=0 u=0 c=#c00000")));
    EXPECT_TRUE(runs.contains(QStringLiteral("IMG 80x40"))) << runs.join('\n').toStdString();
    // The page break before the last paragraph.
    EXPECT_EQ(doc.body()->lastBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

TEST(WordDocument, SaveAndLoadKeepTextAndEveryRunsFormat) {
    testsupport::TempTree tree;
    WordDocument first;
    ASSERT_TRUE(first.load(Fixture()));
    const QString saved = tree.path(QStringLiteral("round.rtf"));
    // Loading the saved file must give the same text, runs, header, footer and page settings as
    // the fixture.
    ASSERT_TRUE(first.save(saved));

    WordDocument second;
    ASSERT_TRUE(second.load(saved));
    EXPECT_EQ(second.plainText(), first.plainText());
    EXPECT_EQ(Runs(second.body()), Runs(first.body()));
    EXPECT_EQ(second.part(WordPart::Header)->toPlainText(), first.part(WordPart::Header)->toPlainText());
    EXPECT_EQ(Runs(second.part(WordPart::Footer)), Runs(first.part(WordPart::Footer)));
    EXPECT_TRUE(second.page == first.page);
    // A second round changes nothing more: what we write is what we read.
    EXPECT_EQ(QString::fromLatin1(second.toRtf()), QString::fromLatin1(first.toRtf()));
}

TEST(WordDocument, TextNeverBecomesRtfControls) {
    struct Case {
        const char* name;
        QString value;
        QString plain; // as plainText() shows it
    };
    // Each value is inserted as text and must come back as the same text. Braces, backslashes and
    // control words must not act as RTF, and characters outside Windows-1252 must survive.
    // Character 21 becomes U+2028, a line break inside the paragraph, which is why the block count
    // stays 1.
    const Case cases[] = {
        {"braces and controls", QStringLiteral("}{\\par\\b X"), QStringLiteral("}{\\par\\b X")},
        {"accents, quote, euro", QStringLiteral("café ’ €"), QStringLiteral("café ’ €")},
        {"outside Windows-1252", QStringLiteral("Ω ≠ 𝄞"), QStringLiteral("Ω ≠ 𝄞")},
        {"character 21 is a line break",
         QStringLiteral("12 Main St") + QChar(21) + QStringLiteral("Springfield"),
         QStringLiteral("12 Main St") + QChar(0x2028) + QStringLiteral("Springfield")},
        {"backslash u", QStringLiteral("\\u1234? \\'e9"), QStringLiteral("\\u1234? \\'e9")},
    };
    for (const Case& c : cases) {
        WordDocument doc;
        QTextCursor cur(doc.body());
        WordDocument::insertText(cur, c.value);
        WordDocument back;
        // loadBytes parses RTF from memory, so no file is written.
        back.loadBytes(doc.toRtf());
        EXPECT_EQ(back.plainText(), c.plain) << c.name;
        EXPECT_EQ(back.body()->blockCount(), 1) << c.name;
    }
}

TEST(WordDocument, DamagedRtfGivesABestEffortDocumentQuickly) {
    QFile f(Fixture());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    struct Case {
        const char* name;
        QByteArray rtf;
        QString expected; // contained in the plain text
    };
    // Every damaged input must still give readable text. The cases are unbalanced or extra braces,
    // a file cut before "Grantee", a megabyte of nested groups, a \bin length far past the end,
    // picture data that is no image, parameters beyond the int range, and \cell or \row with no
    // table. In the last case \cell and \row end paragraphs, so "a" and "b" sit on their own
    // lines.
    const Case cases[] = {
        {"unbalanced braces", "{\\rtf1 {\\b bold {\\i more} text", QStringLiteral("bold more text")},
        {"extra closing braces", "{\\rtf1 one}}}} two}", QStringLiteral("one")},
        {"truncated", good.left(good.indexOf("Grantee")), QStringLiteral("WARRANTY DEED")},
        {"a megabyte of braces", "{\\rtf1 " + QByteArray(1 << 20, '{') + "deep", QStringLiteral("deep")},
        {"binary length beyond the end", "{\\rtf1 before{\\pict\\bin999999999 xx}", QStringLiteral("before")},
        {"picture that is no image", "{\\rtf1 a{\\pict\\pngblip 0102zz}b}", QStringLiteral("ab")},
        {"huge parameters", "{\\rtf1\\fs999999999999\\li-99999999999 big\\cellx99999999999\\cell x}",
         QStringLiteral("big")},
        {"cell and row outside a table", "{\\rtf1 a\\cell b\\row c}", QStringLiteral("a\nb")},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        WordDocument doc;
        doc.loadBytes(c.rtf);
        EXPECT_TRUE(doc.plainText().contains(c.expected))
            << c.name << ": " << doc.plainText().left(200).toStdString();
        // The 5000 ms limit covers both loading and reading the plain text.
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
        // The result is discarded; writing only has to complete.
        doc.toRtf(); // and what was read can be written
    }
}

TEST(WordDocument, FindSelectAndReplaceAgreeWithPlainText) {
    WordDocument doc;
    ASSERT_TRUE(doc.load(Fixture()));
    const QString text = doc.plainText();
    // characterCount includes the final paragraph mark, hence the minus one. With equal lengths, a
    // plain-text position is also a document position.
    ASSERT_EQ(text.size(), doc.body()->characterCount() - 1);
    // Letter case is ignored, and the position is the plain text's, also past the table.
    const int seller = doc.find(QStringLiteral("{{SELLERS}}"));
    ASSERT_GE(seller, 0);
    EXPECT_EQ(text.mid(seller, 11), QStringLiteral("{{sellers}}"));
    // Starting at seller + 1 skips the first match and finds the placeholder inside the table.
    const int inTable = doc.find(QStringLiteral("{{sellers}}"), seller + 1);
    ASSERT_GT(inTable, seller);
    EXPECT_EQ(doc.select(inTable, inTable + 11).selectedText(), QStringLiteral("{{sellers}}"));
    const int after = doc.find(QStringLiteral("signed below"));
    // Searching "signed below" found "Signed below", so case is ignored here too.
    EXPECT_EQ(text.mid(after, 12), QStringLiteral("Signed below"));
    EXPECT_EQ(doc.find(QStringLiteral("not there")), -1);

    // The replacement takes the format of the range's first character (bold here).
    doc.replace(seller, seller + 11, QStringLiteral("John } Smith"));
    const QStringList runs = Runs(doc.body());
    EXPECT_TRUE(runs.contains(QStringLiteral("[John } Smith] Times New Roman 12pt b=1 i=0 u=0 c=")))
        << runs.join('\n').toStdString();
    // Later positions moved by the length difference only.
    EXPECT_EQ(doc.find(QStringLiteral("{{sellers}}")), inTable + 1);
    // A replacement holding character 21 stays one paragraph with a line break.
    const int blocks = doc.body()->blockCount();
    const int buyer = doc.find(QStringLiteral("{{buyers}}"));
    // "{{buyers}}" is 10 characters long, hence buyer + 10.
    doc.replace(buyer, buyer + 10, QStringLiteral("Ann") + QChar(21) + QStringLiteral("Bob"));
    EXPECT_EQ(doc.body()->blockCount(), blocks);
    EXPECT_TRUE(doc.plainText().contains(QStringLiteral("Ann") + QChar(0x2028) + QStringLiteral("Bob")));
}

TEST(WordDocument, PlainTextTemplateLoads) {
    testsupport::TempTree tree;
    // A file with no RTF header loads as plain text, and the trailing CRLF does not show up in
    // plainText.
    const QString oneLine = tree.write(QStringLiteral("new.rtf"), "Deed of Trust\r\n");
    WordDocument doc;
    ASSERT_TRUE(doc.load(oneLine));
    EXPECT_EQ(doc.plainText(), QStringLiteral("Deed of Trust"));
    // Not UTF-8: read as Windows-1252.
    doc.loadBytes("Caf\xe9 \x80 5");
    EXPECT_EQ(doc.plainText(), QStringLiteral("Café € 5"));
    // A failed load converts to false, and its message names the missing file.
    const platform::WordLoadResult missing = doc.load(tree.path(QStringLiteral("gone.rtf")));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("gone.rtf")));
}

TEST(WordDocument, PdfHasHeaderFooterAndPagesAndNeverAPartialFile) {
    testsupport::TempTree tree;
    WordDocument doc;
    ASSERT_TRUE(doc.load(Fixture()));
    const QString pdf = tree.path(QStringLiteral("out.pdf"));
    ASSERT_TRUE(doc.exportPdf(pdf, QStringLiteral("Rozuzoro5")));
    // The fixture's page break gives two pages. The footer must read "Page 2" on the second, so
    // its page number is filled in for each page.
    EXPECT_EQ(doc.pageCount(), 2);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("WARRANTY DEED"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sample Title Agency - Header")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("café")));
    // A folder that does not exist: a failure, and no file at all.
    const QString bad = tree.path(QStringLiteral("missing/out.pdf"));
    // The second argument may be left out.
    EXPECT_FALSE(doc.exportPdf(bad));
    EXPECT_FALSE(QFileInfo::exists(bad));
}

// LibreOffice reads what we write: its text of each of our files is our plain text.
TEST(WordDocument, LibreOfficeReadsWhatWeWrite) {
    const QString soffice = QStringLiteral("/usr/bin/soffice");
    if (!QFileInfo::exists(soffice))
        GTEST_SKIP() << "LibreOffice is not installed (scripts/deps.sh installs it)";
    testsupport::TempTree tree;
    struct Doc {
        QString name;
        QString plain;
    };
    // For each file written, docs holds its base name and our own plain text of it.
    QList<Doc> docs;
    {
        WordDocument fixture;
        ASSERT_TRUE(fixture.load(Fixture()));
        ASSERT_TRUE(fixture.save(tree.path(QStringLiteral("fixture.rtf"))));
        docs.append({QStringLiteral("fixture"), fixture.plainText()});
    }
    const std::pair<const char*, QString> values[] = {
        {"braces", QStringLiteral("Value }{\\par\\b X end")},
        {"accents", QStringLiteral("café ’ € Ω")},
        {"linebreak", QStringLiteral("12 Main St") + QChar(21) + QStringLiteral("Springfield")},
    };
    for (const auto& [name, value] : values) {
        WordDocument d;
        QTextCursor c(d.body());
        WordDocument::insertText(c, value);
        ASSERT_TRUE(d.save(tree.path(QString::fromLatin1(name) + QStringLiteral(".rtf"))));
        docs.append({QString::fromLatin1(name), d.plainText()});
    }
    // -env:UserInstallation gives LibreOffice a fresh profile inside the TempTree. --convert-to
    // writes UTF-8 text of each input into txt/, under the input's base name.
    QStringList args{QStringLiteral("-env:UserInstallation=file://") +
                         tree.path(QStringLiteral("lo-profile")),
                     QStringLiteral("--headless"),
                     QStringLiteral("--norestore"),
                     QStringLiteral("--convert-to"),
                     QStringLiteral("txt:Text (encoded):UTF8"),
                     QStringLiteral("--outdir"),
                     tree.path(QStringLiteral("txt"))};
    // All files go in one run, so LibreOffice starts only once.
    for (const Doc& d : docs)
        args << tree.path(d.name + QStringLiteral(".rtf"));
    QProcess lo;
    lo.start(soffice, args);
    ASSERT_TRUE(lo.waitForFinished(180000)) << "LibreOffice did not finish in time";
    for (const Doc& d : docs) {
        QFile txt(tree.path(QStringLiteral("txt/") + d.name + QStringLiteral(".txt")));
        // When a text file is missing, LibreOffice's error output is shown to explain why.
        ASSERT_TRUE(txt.open(QIODevice::ReadOnly))
            << d.name.toStdString() << ": " << lo.readAllStandardError().toStdString();
        QString theirs = QString::fromUtf8(txt.readAll());
        // A leading byte-order mark is dropped so the first line compares equal.
        if (theirs.startsWith(QChar(0xFEFF))) theirs.remove(0, 1);
        // Lines without blanks at their ends, and without empty ones: LibreOffice puts each
        // table cell on a line of its own as we do, but spaces empty paragraphs its own way.
        const auto lines = [](QString s) {
            // U+2028 is our line break inside a paragraph. Counting it as a line end splits both
            // sides the same way.
            s.replace(QChar(0x2028), QLatin1Char('\n'));
            s.remove(QChar(0xFFFC)); // a picture has no text
            s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            QStringList out;
            for (const QString& l : s.split(QLatin1Char('\n'))) {
                if (!l.trimmed().isEmpty()) out << l.trimmed();
            }
            return out;
        };
        EXPECT_EQ(lines(theirs), lines(d.plain)) << d.name.toStdString();
    }
}
