#pragma once
#include "platform/RtfText.h"
// The word-processor document: a QTextDocument for the body, one each for the page headers and
// footers, and the page set-up, read and written as RTF by our own code (no outside engine).
// Plain-text positions are the QTextDocument's own: one character per paragraph end, per table
// cell start and per table end, so find, select and replace agree with plainText().
#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <array>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace platform {

// Properties QTextFormat has no slot for, kept so that they survive a load and a save.
enum WordFormatProperty {
    kWordHidden = QTextFormat::UserProperty + 1, // character: hidden text (\v)
    kWordDoubleUnderline,                        // character: double underline (\uldb)
    kWordField,        // character: the run is the result of a PAGE or NUMPAGES field
    kWordKeepNext,     // paragraph: keep with next (\keepn)
    kWordWidowControl, // paragraph: widow/orphan control (\widctlpar)
    kWordKeepRow,      // table: keep rows together (\trkeep)
};

// Page size and margins in twips (1/1440 inch), as RTF stores them.
struct WordPageSetup {
    int paperWidth = 12240; // US Letter
    int paperHeight = 15840;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerY = 720; // distance of a header from the top edge
    int footerY = 720;
    bool landscape = false;

    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout& layout);
    bool operator==(const WordPageSetup&) const = default;
};

enum class WordPart { Header, Footer, FirstHeader, FirstFooter };

struct WordLoadResult {
    bool ok = false;
    QString message; // why the file could not be read; empty when ok
    explicit operator bool() const { return ok; }
};

class WordDocument {
public:
    WordDocument();
    ~WordDocument();
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    QTextDocument* body() const { return m_body.get(); }
    // A header or footer; nullptr while the document has none.
    QTextDocument* part(WordPart p) const { return m_parts[int(p)].get(); }
    QTextDocument* ensurePart(WordPart p);
    void removePart(WordPart p);

    WordPageSetup page;

    // Replaces the content with the file: RTF, or plain text (UTF-8, else Windows-1252), one
    // paragraph per line. Damaged RTF gives what could be read; only an unreadable file fails.
    WordLoadResult load(const QString& path);
    void loadBytes(const QByteArray& bytes);
    void setPlainText(const QString& text);
    void clear();

    QByteArray toRtf() const;
    // Writes the RTF through a temporary file and a rename: the old file stays whole on failure.
    WriteResult save(const QString& path) const;

    // Index i is the character at document position i; paragraph ends, table cells and table
    // ends read "\n", a line break in a paragraph U+2028.
    QString plainText() const;
    // Position of text at or after from, letter case ignored; -1 when absent.
    int find(const QString& text, int from = 0) const;
    // A cursor selecting [first, last).
    QTextCursor select(int first, int last) const;
    // Replaces [first, last) by text in the format of the range's first character.
    void replace(int first, int last, const QString& text);
    // Inserts text as values are merged: character 21 becomes a line break in the paragraph,
    // "\n" a new paragraph; nothing in the text is read as formatting.
    static void insertText(QTextCursor& cursor, const QString& text);
    static void insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

    // Pages with headers and footers, in the page set-up's size, onto a printer or a PDF writer
    // (its page layout is set here).
    void print(QPagedPaintDevice* device) const;
    int pageCount() const;
    // A PDF of the document, written atomically: no empty or partial file.
    WriteResult exportPdf(const QString& pdfPath, const QString& creator = QString()) const;

private:
    friend class RtfReader;
    std::unique_ptr<QTextDocument> m_body;
    std::array<std::unique_ptr<QTextDocument>, 4> m_parts;
};

// The RTF of the document (also used for the clipboard); escapes every "\", "{" and "}" and
// writes characters beyond ASCII as \'hh (Windows-1252) or \uN?.
QByteArray WriteRtf(const WordDocument& doc);
// Reads RTF into doc (cleared first); never fails, never loops, bounded depth.
void ReadRtf(const QByteArray& rtf, WordDocument& doc);

} // namespace platform
