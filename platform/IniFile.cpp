/*
 * Reads and edits profile-style text files line by line, keeping every line it leaves alone byte
 * for byte. load splits the file into Lines and remembers a UTF-8 byte order mark and whether
 * lines end in CR LF. classify marks each line as a section header, a key or something else, and
 * findSection, sectionEnd and findKey then locate entries by index. Changes go through writeKey,
 * removeKey or removeSection, which take the SharedFileLock, reload the file inside it, edit the
 * line vector and rebuild the file with save. Reads and listings load without the lock.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/SharedFileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <vector>

namespace platform {

namespace {

// One line of the file as found on disk. Lines the profile rules do not touch are written back
// with their original bytes, whatever their encoding.
struct Line {
    // Other covers blank lines, ';' comments and any line that is neither a header nor holds '='.
    enum Kind { Other, Section, Key };
    QByteArray raw; // without its line break
    Kind kind = Other;
    QString name;  // section or key name, trimmed
    QString value; // text behind "=", untrimmed
};

struct Document {
    std::vector<Line> lines;
    // A new or LF file is written with "\n"; load switches this to CR LF when it sees one.
    QByteArray eol = "\n";
    QByteArray bom;
    bool exists = false;
};

// The decoding is chosen per line: one invalid UTF-8 sequence makes the whole line Latin-1, even
// when its neighbours are UTF-8.
QString decodeLine(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString s = utf8(bytes);
    // Files written by older Windows workstations are in the ANSI code page.
    if (utf8.hasError()) s = QString::fromLatin1(bytes);
    return s;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only spaces, tabs and CR are stripped, from both ends, so " \tkey \r" gives "key" while other
// whitespace stays.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (isBlank(s[b]) || s[b].unicode() == '\r'))
        ++b;
    while (e > b && (isBlank(s[e - 1]) || s[e - 1].unicode() == '\r'))
        --e;
    return s.mid(b, e - b);
}

// A '[' line without ']' stays Other and is never a key, even if it holds '='. Text after the
// first ']' is ignored, so "[Options] ;x" is section "Options". "  Path = C:\x " gives the name
// "Path" and the value " C:\x", since only the whole line was trimmed.
void classify(Line& l) {
    const QString text = trimBlanks(decodeLine(l.raw));
    if (text.isEmpty() || text.startsWith(QLatin1Char(';'))) return;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close > 0) {
            l.kind = Line::Section;
            l.name = trimBlanks(text.mid(1, close - 1));
        }
        return;
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0) return;
    l.kind = Line::Key;
    l.name = trimBlanks(text.left(eq));
    l.value = text.mid(eq + 1);
}

// A file that cannot be opened gives exists false and no lines, just like a missing file; writeKey
// tells the two apart.
Document load(const QString& path) {
    Document d;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return d;
    d.exists = true;
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        d.bom = data.left(3);
        data.remove(0, 3);
    }
    // One CR LF anywhere makes every line end in CR LF when the file is saved.
    if (data.contains("\r\n")) d.eol = "\r\n";
    if (data.isEmpty()) return d;
    QList<QByteArray> raw = data.split('\n');
    // Splitting "a\nb\n" gives "a", "b" and "", and the last empty piece is dropped; save then
    // adds the final break back.
    if (raw.last().isEmpty()) raw.removeLast(); // the break that ends the last line
    d.lines.reserve(raw.size());
    for (QByteArray& r : raw) {
        // The CR is stripped from each line, so mixed line endings are written back uniformly as
        // eol.
        if (r.endsWith('\r')) r.chop(1);
        Line l;
        l.raw = r;
        classify(l);
        d.lines.push_back(std::move(l));
    }
    return d;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first header of the section, or -1; the section runs to the next header.
qsizetype findSection(const Document& d, const QString& section) {
    // Only the first header counts, so keys under a later header of the same name are invisible to
    // every function here.
    for (size_t i = 0; i < d.lines.size(); ++i)
        if (d.lines[i].kind == Line::Section && same(d.lines[i].name, section)) return qsizetype(i);
    return -1;
}

// Returns the index of the next header, or lines.size(). Blank and comment lines in between belong
// to the section.
qsizetype sectionEnd(const Document& d, qsizetype header) {
    size_t i = size_t(header) + 1;
    while (i < d.lines.size() && d.lines[i].kind != Line::Section)
        ++i;
    return qsizetype(i);
}

// The first matching key in the section wins; later duplicates are ignored.
qsizetype findKey(const Document& d, qsizetype header, const QString& key) {
    const qsizetype end = sectionEnd(d, header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (d.lines[size_t(i)].kind == Line::Key && same(d.lines[size_t(i)].name, key)) return i;
    return -1;
}

bool save(const QString& path, const Document& d) {
    // A file marked read-only stays as it is, for root too, as the read-only attribute does.
    const QFileInfo info(path);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) return false;
    // The byte order mark returns only if the file had one, and every line gets eol, so the file
    // always ends with a line break.
    QByteArray out = d.bom;
    for (const Line& l : d.lines) {
        out += l.raw;
        out += d.eol;
    }
    return WriteFileAtomic(path, out).ok;
}

Line makeLine(const QByteArray& raw) {
    Line l;
    l.raw = raw;
    classify(l);
    return l;
}

bool hasLineBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QChar(0));
}

// A name that the file could not hold as written would read back as another entry.
bool validSection(const QString& s) {
    // "a]b" would be written as "[a]b]" and read back as section "a".
    return !trimBlanks(s).isEmpty() && !s.contains(QLatin1Char(']')) && !hasLineBreak(s);
}
// "a=b" would read back as key "a" with the value "b=value", and a key starting with '[' or ';'
// would read back as a header or a comment.
bool validKey(const QString& k) {
    const QString t = trimBlanks(k);
    return !t.isEmpty() && !k.contains(QLatin1Char('=')) && !t.startsWith(QLatin1Char('[')) &&
           !t.startsWith(QLatin1Char(';')) && !hasLineBreak(k);
}

} // namespace

std::optional<QString> IniFile::read(const QString& path, const QString& section, const QString& key) {
    // Empty names return before the file is read.
    if (section.isEmpty() || key.isEmpty()) return std::nullopt;
    const Document d = load(path);
    const qsizetype header = findSection(d, trimBlanks(section));
    if (header < 0) return std::nullopt;
    const qsizetype at = findKey(d, header, trimBlanks(key));
    if (at < 0) return std::nullopt;
    QString v = trimBlanks(d.lines[size_t(at)].value);
    // The length check keeps a lone quote: '"' stays as it is, and ' "a b" ' gives "a b".
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

namespace {

enum class KeyWrite { Always, OnlyWhenMissing };

bool writeKey(const QString& path, const QString& section, const QString& key, const QString& value,
              KeyWrite mode) {
    // Invalid names fail before the lock is taken, so nothing is written.
    if (!validSection(section) || !validKey(key)) return false;
    // A line break in the value would start a line of its own: a key or section nobody wrote.
    QString flat = value;
    // CR LF is replaced first, so it becomes one space rather than two: "a\r\nb" gives "a b".
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flat.replace(QChar(0), QLatin1Char(' '));
    const QString sec = trimBlanks(section);
    const QString k = trimBlanks(key);

    // The lock is held until return, so the load, the edit and the save all happen inside it.
    const SharedFileLock lock(path);
    if (!lock.isLocked()) return false;
    Document d = load(path);
    if (!d.exists && QFileInfo::exists(path)) return false; // there but unreadable: never replace it
    const qsizetype header = findSection(d, sec);
    if (header < 0) {
        // A blank line separates the new section from the previous content unless the file is
        // empty or already ends in a blank line.
        if (!d.lines.empty() && !trimBlanks(decodeLine(d.lines.back().raw)).isEmpty())
            d.lines.push_back(makeLine(QByteArray()));
        d.lines.push_back(makeLine('[' + sec.toUtf8() + ']'));
        d.lines.push_back(makeLine(k.toUtf8() + '=' + flat.toUtf8()));
        return save(path, d);
    }
    const qsizetype at = findKey(d, header, k);
    if (at >= 0) {
        // The existing value is kept and still counts as success.
        if (mode == KeyWrite::OnlyWhenMissing) return true;
        Line& l = d.lines[size_t(at)];
        // The line is rebuilt from the stored name, so writing "path" over "Path=x" gives
        // "Path=new". Any leading blanks on that line are dropped.
        l = makeLine(l.name.toUtf8() + '=' + flat.toUtf8());
        return save(path, d);
    }
    // New key: after the section's last non-blank line, so the blank line before the next
    // section stays where it was.
    qsizetype insertAt = header + 1;
    const qsizetype end = sectionEnd(d, header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (!trimBlanks(decodeLine(d.lines[size_t(i)].raw)).isEmpty()) insertAt = i + 1;
    d.lines.insert(d.lines.begin() + insertAt, makeLine(k.toUtf8() + '=' + flat.toUtf8()));
    return save(path, d);
}

} // namespace

bool IniFile::write(const QString& path, const QString& section, const QString& key, const QString& value) {
    return writeKey(path, section, key, value, KeyWrite::Always);
}

bool IniFile::addIfMissing(const QString& path, const QString& section, const QString& key,
                           const QString& value) {
    return writeKey(path, section, key, value, KeyWrite::OnlyWhenMissing);
}

// Only the first matching key goes. False also when the lock cannot be taken, the section or key
// is absent, or the save fails.
bool IniFile::removeKey(const QString& path, const QString& section, const QString& key) {
    const SharedFileLock lock(path);
    if (!lock.isLocked()) return false;
    Document d = load(path);
    const qsizetype header = findSection(d, trimBlanks(section));
    if (header < 0) return false;
    const qsizetype at = findKey(d, header, trimBlanks(key));
    if (at < 0) return false;
    d.lines.erase(d.lines.begin() + at);
    return save(path, d);
}

bool IniFile::removeSection(const QString& path, const QString& section) {
    const SharedFileLock lock(path);
    if (!lock.isLocked()) return false;
    Document d = load(path);
    const qsizetype header = findSection(d, trimBlanks(section));
    if (header < 0) return false;
    // The header goes together with every line up to the next header, comments and blank lines
    // included.
    d.lines.erase(d.lines.begin() + header, d.lines.begin() + sectionEnd(d, header));
    return save(path, d);
}

// Names are returned in file order, once each ignoring case, spelled as they first appear.
QStringList IniFile::sections(const QString& path) {
    QStringList out;
    const Document d = load(path);
    for (const Line& l : d.lines)
        if (l.kind == Line::Section && !out.contains(l.name, Qt::CaseInsensitive)) out << l.name;
    return out;
}

// Keys come from the first section of that name only, spelled as first found.
QStringList IniFile::keys(const QString& path, const QString& section) {
    QStringList out;
    const Document d = load(path);
    const qsizetype header = findSection(d, trimBlanks(section));
    if (header < 0) return out;
    const qsizetype end = sectionEnd(d, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& l = d.lines[size_t(i)];
        if (l.kind == Line::Key && !out.contains(l.name, Qt::CaseInsensitive)) out << l.name;
    }
    return out;
}

} // namespace platform
