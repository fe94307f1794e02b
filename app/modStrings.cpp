/*
 * Stateless helpers for comparing, cutting, checking and rewriting text, plus lookups in the XML
 * resource files, a merge-field scan of templates, a CD mount search and a whole-file text write.
 * The resource lookups share one path. ResourceFile turns a name into a file in gstrResourcesPath,
 * trying the exact case first and then a case-blind match. The XML loader reads that file,
 * FindElement picks the first element of the tag, and ElementText or the element's attributes give
 * the answer. Failures are reported with message boxes and an empty or zero result; the only
 * shared state read is gstrResourcesPath.
 */
#include "modStrings.h"
#include "VbNumbers.h"

#include "modGlobals.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"
#include "platform/RtfText.h"
#include "platform/Xml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <utility>

bool StartsWith(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseSensitive);
}

bool EndsWith(const QString& text, const QString& suffix) {
    return text.endsWith(suffix, Qt::CaseSensitive);
}

bool Contains(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseInsensitive);
}

QString TextAfter(const QString& text, const QString& separator) {
    // Example with separator "=": "a=B=c" gives "B=c" here and "c" from TextAfterLast; the match
    // ignores case, so separator "x" also cuts at "X".
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

QString TextBefore(const QString& text, const QString& separator) {
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at);
}

QString TextAfterLast(const QString& text, const QString& separator) {
    const qsizetype at = text.lastIndexOf(separator, -1, Qt::CaseInsensitive);
    return at < 0 ? QString() : text.mid(at + separator.size());
}

QString TextBeforeLast(const QString& text, const QString& separator) {
    const qsizetype at = text.lastIndexOf(separator, -1, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at);
}

QString XmlEscape(const QString& text) {
    // Example: a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
    QString s = platform::XmlStorableText(text);
    // "&" first, so the entities made below are not escaped again.
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

namespace {

// Plain ASCII ranges rather than QChar::isLetter or isDigit, so accented letters and other
// scripts' digits fail every test below.
bool IsAsciiUpper(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool IsAsciiLetter(QChar c) {
    return IsAsciiUpper(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// The characters are tested as typed: upper-casing first would let letters that become A-Z
// only in upper case (the long s, the dotless i) pass as plain letters.
bool IsAllLetters(const QString& text, bool blnAllowDigits) {
    for (const QChar c : text) {
        // A digit passes only when blnAllowDigits; for empty text the loop never runs, hence True.
        if (!IsAsciiLetter(c) && !(blnAllowDigits && IsAsciiDigit(c))) return false;
    }
    return true;
}

bool IsValidName(const QString& text, bool blnAllowDigits) {
    // Empty text is rejected before the loop, unlike IsAllLetters; with digits off, "my_name-x"
    // passes and "name2" fails.
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        const bool ok = IsAsciiLetter(c) || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                        (blnAllowDigits && IsAsciiDigit(c));
        if (!ok) return false;
    }
    return true;
}

QString KeepAlphanumeric(const QString& text, const QString& replacement) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Character by character: a whole-text upper case could turn one letter into two.
        const QChar u = c.toUpper();
        // A letter whose upper case lies outside A-Z, such as "é", is replaced too; "ab-1é" with
        // "_" gives "AB_1_". The replacement may be empty or longer than one character, so the
        // result length can differ from the input.
        if (IsAsciiUpper(u) || IsAsciiDigit(u))
            out += u;
        else
            out += replacement;
    }
    return out;
}

QString ProperCase(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        out += wordStart ? c.toUpper() : c.toLower();
        // The next character starts a word only after a blank in the input: "hELLO wORLD" gives
        // "Hello World", while "a-b" gives "A-b".
        wordStart = c == QLatin1Char(' ');
    }
    return out;
}

QString SafeFileName(const QString& text) {
    static const QString kUnsafe = QStringLiteral("[]\\/:*?\"<>|");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Listed characters are dropped, not replaced: "my file/v2?.txt" gives "my_filev2.txt".
        if (kUnsafe.contains(c)) continue;
        out += c == QLatin1Char(' ') ? QLatin1Char('_') : c;
    }
    return out;
}

QString NormalizeLineBreaks(const QString& text) {
    QString s = text;
    // "~" serves as a marker. CR LF is folded first so that it stays one break instead of two,
    // then lone LF and CR are folded. Last, every marker, including any "~" already in the text,
    // becomes CR LF: "a\nb~c\r\n" gives "a\r\nb\r\nc\r\n".
    s.replace(QLatin1String("\r\n"), QLatin1String("~"));
    s.replace(QLatin1Char('\n'), QLatin1Char('~'));
    s.replace(QLatin1Char('\r'), QLatin1Char('~'));
    s.replace(QLatin1Char('~'), QLatin1String("\r\n"));
    return s;
}

QString StateNameFromCode(const QString& code) {
    static const std::array<std::pair<const char*, const char*>, 52> kStates{{
        {"AL", "Alabama"},        {"AK", "Alaska"},       {"AZ", "Arizona"},        {"AR", "Arkansas"},
        {"CA", "California"},     {"CO", "Colorado"},     {"CT", "Connecticut"},    {"DE", "Delaware"},
        {"FL", "Florida"},        {"GA", "Georgia"},      {"HI", "Hawaii"},         {"ID", "Idaho"},
        {"IL", "Illinois"},       {"IN", "Indiana"},      {"IA", "Iowa"},           {"KS", "Kansas"},
        {"KY", "Kentucky"},       {"LA", "Louisiana"},    {"ME", "Maine"},          {"MD", "Maryland"},
        {"MA", "Massachusetts"},  {"MI", "Michigan"},     {"MN", "Minnesota"},      {"MS", "Mississippi"},
        {"MO", "Missouri"},       {"MT", "Montana"},      {"NE", "Nebraska"},       {"NV", "Nevada"},
        {"NH", "New Hampshire"},  {"NJ", "New Jersey"},   {"NM", "New Mexico"},     {"NY", "New York"},
        {"NC", "North Carolina"}, {"ND", "North Dakota"}, {"OH", "Ohio"},           {"OK", "Oklahoma"},
        {"OR", "Oregon"},         {"PA", "Pennsylvania"}, {"RI", "Rhode Island"},   {"SC", "South Carolina"},
        {"SD", "South Dakota"},   {"TN", "Tennessee"},    {"TX", "Texas"},          {"UT", "Utah"},
        {"VT", "Vermont"},        {"VA", "Virginia"},     {"WA", "Washington"},     {"WV", "West Virginia"},
        {"WI", "Wisconsin"},      {"WY", "Wyoming"},      {"DC", "Washington, DC"}, {"PR", "Puerto Rico"},
    }};
    // A linear scan of the 52 pairs that ignores only case: "ca" gives "California", but " CA"
    // with a blank comes back unchanged.
    const QString upper = code.toUpper();
    for (const auto& [abbr, name] : kStates) {
        if (upper == QLatin1String(abbr)) return QString::fromLatin1(name);
    }
    return code;
}

namespace {

QString ResourcesFolder() {
    QString dir = gstrResourcesPath;
    // The trailing slash lets callers append a file name; an empty path stays empty, so names then
    // resolve against the current working folder.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

// Resource names reach us in the case the callers have always used ("Autotext" for
// autotext.xml) from a file system that ignored case; take the exact name first, else the one
// file whose name differs only in case.
QString ResourceFile(const QString& fileName) {
    const QString folder = ResourcesFolder();
    const QString exact = folder + fileName;
    if (QFileInfo(exact).isFile()) return exact;
    // Runs only when the exact name is no file; an empty folder is listed as ".", but the returned
    // name stays relative. When several case variants exist, the first one entryList gives wins.
    const QStringList names = QDir(folder.isEmpty() ? QStringLiteral(".") : folder).entryList(QDir::Files);
    for (const QString& n : names) {
        if (n.compare(fileName, Qt::CaseInsensitive) == 0) return folder + n;
    }
    // With no match, the exact path comes back anyway, and the callers' isFile test reports it as
    // not found.
    return exact;
}

// The first element of that name below root, compared as XML compares names: exactly. A
// name that is no XML name simply matches nothing.
pugi::xml_node FindElement(const pugi::xml_node& root, const QString& tagName) {
    const QByteArray want = tagName.toUtf8();
    // An empty name returns the null node at once; find_node walks the descendants of root in
    // document order.
    if (want.isEmpty()) return {};
    return root.find_node([&want](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), want.constData()) == 0;
    });
}

// All character data below node, as the DOM's text of an element.
QString ElementText(const pugi::xml_node& node) {
    QByteArray bytes;
    // Text and CDATA children are appended, child elements are entered recursively, and comments
    // or processing instructions are skipped: <a>x<b>y</b>z</a> gives "xyz".
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            bytes += n.value();
        else if (n.type() == pugi::node_element)
            bytes += ElementText(n).toUtf8();
    }
    return QString::fromUtf8(bytes);
}

void ShowReadError(const QString& text) {
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                     platform::AppTitle() + QStringLiteral(" - Get Resource Text"));
}

} // namespace

double GetConveyanceTax(const QString& tagName, const QString& name, double dflt) {
    // Three outcomes: 0 with a message when the file is missing or unreadable or holds a bad
    // entry; dflt when the state element or the city is absent; otherwise the city's amount.
    const QString path = ResourceFile(QStringLiteral("conv_tax.xml"));
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(QDir::toNativeSeparators(path) + QStringLiteral(" file not found"),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical,
                         platform::AppTitle() + QStringLiteral(" - Conveyance Tax"));
        return 0;
    }
    pugi::xml_document doc;
    const platform::XmlLoadResult loaded = platform::LoadXmlFile(doc, path, pugi::parse_default);
    if (!loaded) {
        ShowReadError(loaded.message());
        return 0;
    }
    const pugi::xml_node state = FindElement(doc.document_element(), tagName);
    // A missing state is no error: dflt comes back without a message.
    if (!state) return dflt;
    const QString wanted = name.toUpper();
    // Only direct element children of the state are cities. The unnamed check comes before the
    // name test, so an unnamed entry ahead of the wanted city ends the search with 0.
    for (pugi::xml_node city = state.first_child(); city; city = city.next_sibling()) {
        if (city.type() != pugi::node_element) continue;
        const pugi::xml_attribute cityName = city.attribute("name");
        if (!cityName) {
            ShowReadError(QStringLiteral("%1: a <%2> entry under <%3> has no name")
                              .arg(QDir::toNativeSeparators(path), QString::fromUtf8(city.name()), tagName));
            return 0;
        }
        if (QString::fromUtf8(cityName.value()).toUpper() != wanted) continue;
        // A missing amount attribute reads as empty text and goes through the same number check.
        const QString amountText = QString::fromUtf8(city.attribute("amount").value()).trimmed();
        const std::optional<double> amount = NumericValue(amountText);
        if (!amount) {
            ShowReadError(QStringLiteral("%1: the amount \"%2\" of %3 is not a number")
                              .arg(QDir::toNativeSeparators(path), amountText, name));
            return 0;
        }
        return *amount;
    }
    return dflt;
}

QString GetResourceValue(const QString& resourceName, const QString& tagName, bool blnShowMessage) {
    // The name becomes a file name: letters, digits and hyphens only, so it can never reach
    // another folder.
    if (resourceName.isEmpty()) return {};
    for (const QChar c : resourceName) {
        if (!IsAsciiUpper(c) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && !IsAsciiDigit(c) &&
            c != QLatin1Char('-'))
            return {};
    }
    const QString title = platform::AppTitle() + QStringLiteral(" - ") + resourceName;
    const QString path = ResourceFile(resourceName + QStringLiteral(".xml"));
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(resourceName + QStringLiteral(" file not found"), platform::MsgButtons::OK,
                         platform::MsgIcon::Critical, title);
        return {};
    }
    pugi::xml_document doc;
    const platform::XmlLoadResult loaded = platform::LoadXmlFile(doc, path, pugi::parse_default);
    if (!loaded) {
        ShowReadError(loaded.message());
        return {};
    }
    // The resource name is matched ignoring case, but the tag name is matched exactly.
    const pugi::xml_node found = FindElement(doc.document_element(), tagName);
    // Line breaks are normalised after the text is gathered, so a "~" in a resource also becomes a
    // line break.
    if (found) return NormalizeLineBreaks(ElementText(found));
    if (blnShowMessage) {
        platform::MsgBox(QStringLiteral("'%1' not found in %2.xml").arg(tagName, resourceName),
                         platform::MsgButtons::OK, platform::MsgIcon::None, title);
    }
    return {};
}

QString MergeFieldListFromText(const QString& plainText) {
    QString list;
    // Starts at 1 so that i - 1 is a valid index. Example: "{{A}} x {{B}}" collects ",A,B", which
    // the final mid(1) turns into "A,B".
    for (qsizetype i = 1; i < plainText.size(); ++i) {
        if (plainText.at(i) != QLatin1Char('}') || plainText.at(i - 1) != QLatin1Char('}')) continue;
        // The last "{{" lying wholly before the closing "}}" (whose second brace is at i).
        const qsizetype p = plainText.lastIndexOf(QLatin1String("{{"), i - 1);
        // A "}}" with no "{{" before it adds nothing.
        if (p < 0) continue;
        list += QLatin1Char(',');
        // The name runs from just after "{{" to just before "}}": in "{{A}}", p is 0 and i is 4,
        // so mid(2, 1) is "A".
        list += plainText.mid(p + 2, i - 1 - (p + 2));
    }
    // Drops the leading comma; with no fields the result is empty text.
    return list.mid(1);
}

QString GetMergeFieldList(const QString& templatePath, QString* error) {
    // Cleared first, so a successful read leaves error empty.
    if (error) error->clear();
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(templatePath), file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Anything not detected as RTF is decoded as UTF-8.
    const QString text = platform::IsRtf(bytes) ? platform::RtfToPlainText(bytes) : QString::fromUtf8(bytes);
    return MergeFieldListFromText(text);
}

namespace {

// /proc/mounts writes blanks and other awkward bytes of a path as \ooo.
QString UnescapeMountField(const QByteArray& field) {
    // Example: "/media/my\040disc" gives "/media/my disc". The bytes are gathered first and
    // decoded as UTF-8 once, so a name escaped byte by byte comes back whole.
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool octal = false;
        const int code = field.at(i) == '\\' ? field.mid(i + 1, 3).toInt(&octal, 8) : 0;
        // The three characters after the backslash count only when they parse as octal and all
        // three lie inside the field; otherwise the backslash is kept as it is.
        if (octal && i + 3 < field.size()) {
            out += char(code);
            i += 3;
        } else {
            out += field.at(i);
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

QString FindCDDrive() {
    QFile mounts(QStringLiteral("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly)) return {};
    // Each line starts with device, mount point and file-system type, separated by blanks; lines
    // with fewer fields, such as the empty last one, are skipped.
    const QList<QByteArray> lines = mounts.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3) continue;
        // Only ISO 9660 and UDF mounts count, and the first in mount order wins.
        if (fields.at(2) != "iso9660" && fields.at(2) != "udf") continue;
        QString point = UnescapeMountField(fields.at(1));
        // The slash lets a file name be appended; a mount at "/" stays "/".
        if (!point.endsWith(QLatin1Char('/'))) point += QLatin1Char('/');
        return point;
    }
    return {};
}

bool WriteTextFile(const QString& path, const QString& text, bool blnShowError) {
    const platform::WriteResult written =
        platform::WriteFileAtomic(path, (text + QStringLiteral("\r\n")).toUtf8());
    if (!written && blnShowError) {
        platform::MsgBox(QStringLiteral("Cannot open filename ") + path, platform::MsgButtons::OK,
                         platform::MsgIcon::None, platform::AppTitle());
    }
    return bool(written);
}
