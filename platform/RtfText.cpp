#include "platform/RtfText.h"

#include <QHash>

#include <cstdlib>

namespace platform {

namespace {

// Windows-1252 for 0x80..0x9F; the other bytes are the same as Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar FromCp1252(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return QChar(kCp1252High[b - 0x80]);
    return QChar(char16_t(b));
}

// Groups whose content is never document text.
bool IsSkippedDestination(const QByteArray& word) {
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
                if (!m_stack.isEmpty()) {
                    m_state = m_stack.takeLast();
                }
                m_fallback = 0;
                break;
            case '\\':
                controlWord();
                break;
            case '\r':
            case '\n':
                break;
            default:
                put(FromCp1252(static_cast<unsigned char>(c)));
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

    void emitText(const QString& text) {
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        if (!m_state.skip) m_out += text;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void controlWord() {
        if (m_pos >= m_in.size()) return;
        const char c = m_in.at(m_pos);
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
        long param = 0;
        const qsizetype paramStart = m_pos;
        if (m_pos < m_in.size() && m_in.at(m_pos) == '-') ++m_pos;
        while (m_pos < m_in.size() && IsDigit(m_in.at(m_pos)))
            ++m_pos;
        if (m_pos > paramStart && IsDigit(m_in.at(m_pos - 1))) {
            hasParam = true;
            param = std::strtol(m_in.mid(paramStart, m_pos - paramStart).constData(), nullptr, 10);
        } else {
            m_pos = paramStart;
        }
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
        case '*':
            m_state.skip = true;
            break;
        case '\'': {
            bool ok = false;
            const int code = m_in.mid(m_pos, 2).toInt(&ok, 16);
            if (ok && m_pos + 2 <= m_in.size()) {
                m_pos += 2;
                put(FromCp1252(static_cast<unsigned char>(code)));
            }
            break;
        }
        case '\r':
        case '\n':
            emitText(QStringLiteral("\n"));
            break;
        default:
            break;
        }
    }

    void handleWord(const QByteArray& word, bool hasParam, long param) {
        if (word == "bin") {
            // Raw bytes of a picture or object: never text.
            if (hasParam && param > 0) m_pos = std::min<qsizetype>(m_in.size(), m_pos + param);
            return;
        }
        if (word == "uc") {
            if (hasParam && param >= 0) m_state.uc = int(param);
            return;
        }
        if (word == "u") {
            if (!hasParam) return;
            const char16_t unit = char16_t(param < 0 ? param + 65536 : param);
            m_fallback = 0;
            put(QChar(unit));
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

bool IsRtf(const QByteArray& bytes) {
    return bytes.trimmed().startsWith("{\\rtf");
}

QString RtfToPlainText(const QByteArray& rtf) {
    return Reader(rtf).run();
}

} // namespace platform
