#include "platform/RtfText.h"

#include <QHash>

#include <algorithm>

namespace platform {

namespace {

// Windows-1252 for 0x80..0x9F; the other bytes are the same as Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Groups whose content is never document text.
bool IsSkippedDestination(const QByteArray& word) {
    // Matched by exact, case-sensitive comparison against each entry in turn; a group opened with
    // one of these words is skipped until its closing brace.
    static const QByteArray kWords[] = {
        "fonttbl",      "colortbl",  "stylesheet",
        "info",         "pict",      "object",
        "fldinst",      "listtable", "listoverridetable",
        "revtbl",       "rsidtbl",   "generator",
        "xmlnstbl",     "themedata", "colorschememapping",
        "latentstyles", "datastore", "filetbl",
        "pntext",       "pntxta",    "pntxtb",
        "private",      "bkmkstart", "bkmkend",
        "nonshppict",   "userprops", "docvar",
    };
    for (const QByteArray& w : kWords) {
        if (word == w) return true;
    }
    return false;
}

// Control words that stand for a fixed piece of text; value() returns an empty string for any
// other word, which handleWord takes as "not a symbol".
QString SymbolFor(const QByteArray& word) {
    static const QHash<QByteArray, QString> kSymbols{
        {"par", QStringLiteral("\n")},         {"line", QStringLiteral("\n")},
        {"row", QStringLiteral("\n")},         {"page", QStringLiteral("\n")},
        {"sect", QStringLiteral("\n")},        {"tab", QStringLiteral("\t")},
        {"cell", QStringLiteral("\t")},        {"emdash", QString(QChar(0x2014))},
        {"endash", QString(QChar(0x2013))},    {"lquote", QString(QChar(0x2018))},
        {"rquote", QString(QChar(0x2019))},    {"ldblquote", QString(QChar(0x201C))},
        {"rdblquote", QString(QChar(0x201D))}, {"bullet", QString(QChar(0x2022))},
        {"emspace", QString(QChar(0x2003))},   {"enspace", QString(QChar(0x2002))},
    };
    return kSymbols.value(word);
}

struct GroupState {
    bool skip = false;
    int uc = 1; // fallback characters that follow each \uN
};

class Reader {
public:
    explicit Reader(const QByteArray& rtf) : m_in(rtf) {}

    QString run() {
        while (m_pos < m_in.size()) {
            const char c = m_in.at(m_pos++);
            switch (c) {
            case '{':
                m_stack.push_back(m_state);
                m_fallback = 0;
                break;
            case '}':
                // An unmatched '}' leaves the current state as it is instead of failing.
                if (!m_stack.isEmpty()) {
                    m_state = m_stack.takeLast();
                }
                m_fallback = 0;
                break;
            case '\\':
                controlWord();
                break;
            // Raw line breaks are not text in RTF; only \par and similar words produce them.
            case '\r':
            case '\n':
                break;
            default:
                put(Cp1252ToChar(static_cast<unsigned char>(c)));
                break;
            }
        }
        return m_out;
    }

private:
    void put(QChar ch) {
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        if (!m_state.skip) m_out += ch;
    }

    // Same as put, but a whole multi-character symbol counts as only one fallback character.
    void emitText(const QString& text) {
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        if (!m_state.skip) m_out += text;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexValue(char c) {
        if (IsDigit(c)) return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    qsizetype left() const { return m_in.size() - m_pos; }

    // Below this cap, param * 10 + 9 still fits in long long, so the digit loop cannot overflow.
    static constexpr long long kMaxParam = 1LL << 40;

    void controlWord() {
        if (m_pos >= m_in.size()) return;
        const char c = m_in.at(m_pos);
        // A backslash followed by a non-letter is a one-character control symbol and takes no
        // parameter or delimiter.
        if (!IsLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && IsLetter(m_in.at(m_pos)))
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        long long param = 0;
        const qsizetype paramStart = m_pos;
        const bool negative = m_pos < m_in.size() && m_in.at(m_pos) == '-';
        if (negative) ++m_pos;
        while (m_pos < m_in.size() && IsDigit(m_in.at(m_pos))) {
            // Saturates instead of overflowing: no count can exceed the input anyway.
            if (param < kMaxParam)
                param = std::min<long long>(kMaxParam, param * 10 + (m_in.at(m_pos) - '0'));
            ++m_pos;
            hasParam = true;
        }
        if (hasParam) {
            if (negative) param = -param;
        } else {
            // A '-' with no digits after it is not a parameter; rewinding leaves it to be read as
            // text.
            m_pos = paramStart;
        }
        // One space after a control word is its delimiter and is consumed; further spaces are
        // text.
        if (m_pos < m_in.size() && m_in.at(m_pos) == ' ') ++m_pos;
        handleWord(word, hasParam, param);
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            put(QLatin1Char(c));
            break;
        case '~':
            put(QChar(0x00A0));
            break;
        case '_':
            put(QChar(0x2011));
            break;
        case '-': // optional hyphen: shown only when a line breaks there
            break;
        // \* marks an ignorable destination: the rest of the current group is skipped, whatever
        // word follows.
        case '*':
            m_state.skip = true;
            break;
        case '\'': {
            // With too few or non-hex characters the \' is dropped and what follows is read as
            // ordinary input.
            if (left() < 2) break;
            const int hi = HexValue(m_in.at(m_pos)), lo = HexValue(m_in.at(m_pos + 1));
            if (hi < 0 || lo < 0) break;
            m_pos += 2;
            put(Cp1252ToChar(static_cast<unsigned char>(hi * 16 + lo)));
            break;
        }
        // A backslash before a raw line break counts as a line break in the text.
        case '\r':
        case '\n':
            emitText(QStringLiteral("\n"));
            break;
        default:
            break;
        }
    }

    void handleWord(const QByteArray& word, bool hasParam, long long param) {
        if (word == "bin") {
            // Raw bytes of a picture or object: never text. The count is the file's word, so
            // it is held against what is left.
            if (hasParam && param > 0) m_pos += qsizetype(std::min<long long>(left(), param));
            return;
        }
        if (word == "uc") {
            // Clamped to the bytes left, since no more fallback characters could follow; a
            // negative value is ignored.
            if (hasParam && param >= 0) m_state.uc = int(std::min<long long>(left(), param));
            return;
        }
        if (word == "u") {
            if (!hasParam) return;
            m_fallback = 0;
            // A 16-bit signed or unsigned code; anything else is no character.
            if (param >= -32768 && param <= 65535) put(QChar(char16_t(param < 0 ? param + 65536 : param)));
            m_fallback = m_state.uc;
            return;
        }
        if (IsSkippedDestination(word)) {
            m_state.skip = true;
            return;
        }
        const QString symbol = SymbolFor(word);
        if (!symbol.isEmpty()) {
            emitText(symbol);
            return;
        }
        // Any other control word stands in for one fallback character after \uN.
        if (m_fallback > 0) --m_fallback;
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    GroupState m_state;
    QList<GroupState> m_stack;
    int m_fallback = 0;
    QString m_out;
};

} // namespace

// Leading whitespace is allowed; the match is case-sensitive, so "{\RTF" is rejected.
bool IsRtf(const QByteArray& bytes) {
    return bytes.trimmed().startsWith("{\\rtf");
}

QChar Cp1252ToChar(unsigned char b) {
    // Only 0x80..0x9F differ from Latin-1; every other byte maps to the code point of the same
    // value.
    if (b >= 0x80 && b <= 0x9F) return QChar(kCp1252High[b - 0x80]);
    return QChar(char16_t(b));
}

unsigned char CharToCp1252(QChar c) {
    const char16_t u = c.unicode();
    // ASCII and 0xA0..0xFF encode as themselves; anything else is searched for in the 0x80..0x9F
    // table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i) {
        // Table entries that are themselves in 0x80..0x9F are not accepted, so those code points
        // give 0, like every character absent from the table.
        if (kCp1252High[i] == u && (u < 0x80 || u > 0x9F)) return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

QString RtfToPlainText(const QByteArray& rtf) {
    return Reader(rtf).run();
}

} // namespace platform
