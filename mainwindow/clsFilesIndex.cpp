#include "clsFilesIndex.h"

#include "platform/Xml.h"

#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "app/modStrings.h"
#include "clsHudFile.h"
#include "modDataNames.h"
#include "modIndexDates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUtf8StringView>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kLineEnd = "\r\n";

QString Attr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

void SetAttr(pugi::xml_node n, const char* name, const QString& value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) a = n.append_attribute(name);
    a.set_value(platform::XmlStorableUtf8(value).constData());
}

// The index's closing form of a settlement date: the short date, or empty when it is no date.
QString ClosingText(const QString& settlementDate) {
    const std::optional<QDateTime> d = ParseIndexDateTime(settlementDate);
    return d ? IndexDateText(d->date()) : QString();
}

// " name='value'" with the value escaped as the rebuild escapes (XmlEscape's five entities).
void AppendAttr(QByteArray& out, const char* name, const QByteArray& value) {
    out += ' ';
    out += name;
    out += "='";
    // Text that is not UTF-8 goes through the same replacement a QString would make.
    const QByteArray clean = QUtf8StringView(value).isValidUtf8() ? value : QString::fromUtf8(value).toUtf8();
    for (char c : clean) {
        // A control character read from an old closing file would make the index unreadable.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    out += '\'';
}

void AppendAttr(QByteArray& out, const char* name, const QString& value) {
    AppendAttr(out, name, value.toUtf8());
}

// A closing file as the folder listing shows it.
struct DiskFile {
    QString folder; // as on disk
    QString name;
    QString number;
    qint64 mtimeNs = 0;
    qint64 size = 0;
    bool readOnly = false;
};

// The closing files of every file folder, folders and files in name order. Only names that the
// file operations can open are listed (ClosingFileNumber), so every entry can be opened.
std::vector<DiskFile> ListClosingFiles(const QString& filesPath) {
    std::vector<DiskFile> out;
    const QDir files(filesPath);
    for (const QString& folder : files.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray native = QFile::encodeName(files.filePath(folder));
        DIR* dir = ::opendir(native.constData());
        if (!dir) continue;
        const int dfd = ::dirfd(dir);
        std::vector<DiskFile> here;
        while (const dirent* e = ::readdir(dir)) {
            const QString name = QFile::decodeName(e->d_name);
            const QString number = ClosingFileNumber(name);
            if (number.isEmpty()) continue;
            struct stat st {};
            if (::fstatat(dfd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
            DiskFile f;
            f.folder = folder;
            f.name = name;
            f.number = number;
            f.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            f.size = qint64(st.st_size);
            // The owner's write bit, as the saves judge a read-only file.
            f.readOnly = !(st.st_mode & S_IWUSR);
            here.push_back(std::move(f));
        }
        ::closedir(dir);
        std::sort(here.begin(), here.end(),
                  [](const DiskFile& a, const DiskFile& b) { return a.name < b.name; });
        for (DiskFile& f : here)
            out.push_back(std::move(f));
    }
    return out;
}

QString DiskKey(const DiskFile& f) {
    return f.folder + QLatin1Char('/') + f.name;
}

// Reads the closing files of a rebuild: one buffer and one document for the whole run, the
// summaries taken as bytes and written out as bytes, the few texts that need a calendar cached.
class EntryReader {
public:
    explicit EntryReader(QString filesPath) : m_files(std::move(filesPath)) {}

    // The attributes of an entry after its mark and read_only, read from the file.
    QByteArray Tail(const DiskFile& f) {
        clsHudFile::Summary v;
        if (Load(m_files + QLatin1Char('/') + f.folder + QLatin1Char('/') + f.name, f.size))
            v = clsHudFile::SummaryOf(m_doc.document_element());
        if (v.orderStatus.isEmpty()) v.orderStatus = "Open";
        QByteArray out;
        out.reserve(256);
        AppendAttr(out, "status", v.orderStatus);
        AppendAttr(out, "buyers", v.buyers);
        AppendAttr(out, "sellers", v.sellers);
        AppendAttr(out, "property_info", v.propertySummary);
        AppendAttr(out, "loan_pol", v.loanPolNum);
        AppendAttr(out, "owner_pol", v.ownerPolNum);
        AppendAttr(out, "closing", Closing(v.closingDate));
        AppendAttr(out, "modified", Modified(f.mtimeNs));
        return out;
    }

private:
    // A document that does not load gives no summaries, as clsHudFile reads it. sizeHint: the
    // size the listing saw; a file that changed since is read whole all the same (and read again
    // inside the lock, where its new time shows).
    bool Load(const QString& path, qint64 sizeHint) {
        m_doc.reset();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        m_buffer.resize(qsizetype(sizeHint) + 1);
        qsizetype size = 0;
        for (;;) {
            if (size == m_buffer.size()) m_buffer.resize(m_buffer.size() * 2);
            const ssize_t n = ::read(fd, m_buffer.data() + size, size_t(m_buffer.size() - size));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ::close(fd);
                return false;
            }
            size += n;
            // A short read of a regular file is its end; a full one may hide more.
            if (n == 0 || size < m_buffer.size()) break;
        }
        ::close(fd);
        // Parsed in place: the buffer is read again for the next file anyway.
        const bool ok = bool(m_doc.load_buffer_inplace(m_buffer.data(), size_t(size), pugi::parse_default));
        if (!ok || !m_doc.document_element()) {
            m_doc.reset();
            return false;
        }
        return true;
    }

    QByteArray Closing(const QByteArray& settlementDate) {
        if (settlementDate.isEmpty()) return QByteArray();
        auto it = m_closing.constFind(settlementDate);
        if (it == m_closing.constEnd())
            it = m_closing.insert(settlementDate, ClosingText(QString::fromUtf8(settlementDate)).toUtf8());
        return it.value();
    }

    // The file's time in the workstation's local time. The zone's offset is looked up once per
    // quarter of an hour that holds file times (zones change their offset on such boundaries);
    // a quarter in which the offset changes is converted file by file.
    QByteArray Modified(qint64 mtimeNs) {
        const qint64 secs = mtimeNs >= 0 ? mtimeNs / 1000000000 : -((-mtimeNs + 999999999) / 1000000000);
        const qint64 quarter = secs >= 0 ? secs / 900 : -((-secs + 899) / 900);
        auto it = m_offsets.constFind(quarter);
        if (it == m_offsets.constEnd()) {
            const int first = QDateTime::fromSecsSinceEpoch(quarter * 900).offsetFromUtc();
            const int last = QDateTime::fromSecsSinceEpoch(quarter * 900 + 899).offsetFromUtc();
            it = m_offsets.insert(quarter, first == last ? std::optional<int>(first) : std::nullopt);
        }
        const QDateTime local = it.value() ? QDateTime::fromSecsSinceEpoch(secs + *it.value(), Qt::UTC)
                                           : QDateTime::fromSecsSinceEpoch(secs);
        const QDate d = local.date();
        auto day = m_days.constFind(d.toJulianDay());
        if (day == m_days.constEnd()) day = m_days.insert(d.toJulianDay(), IndexDateText(d).toUtf8());
        return day.value() + ' ' + LongTimeText(local.time()).toUtf8();
    }

    QString m_files;
    QByteArray m_buffer;
    pugi::xml_document m_doc;
    QHash<QByteArray, QByteArray> m_closing;
    QHash<qint64, std::optional<int>> m_offsets;
    QHash<qint64, QByteArray> m_days;
};

// An in-use mark found in the old index.
struct OldMark {
    QString number;
    QString folder; // lower case
    QString inUse;
    bool taken = false;
};

QString DecodeEntities(QString v) {
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    qsizetype at = 0;
    for (auto it = numeric.globalMatch(v); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += v.mid(at, m.capturedStart() - at);
        const QString code = m.captured(1);
        bool ok = false;
        const uint c = code.startsWith(QLatin1Char('x')) ? code.mid(1).toUInt(&ok, 16) : code.toUInt(&ok, 10);
        if (ok && c > 0 && c <= 0x10FFFF) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        at = m.capturedEnd();
    }
    out += v.mid(at);
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&apos;"), QLatin1String("'"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

// The marks of an index that does not parse: every <file .../> whose number, folder and mark can
// still be read, wherever the damage is. Entries cut off in the middle keep what was read.
std::vector<OldMark> SalvageMarks(const QByteArray& text) {
    std::vector<OldMark> out;
    static const QRegularExpression attr(
        QStringLiteral("([A-Za-z_][-A-Za-z0-9_.]*)\\s*=\\s*(['\"])([^<'\"]*)\\2"));
    const QString all = QString::fromUtf8(text);
    qsizetype at = 0;
    while ((at = all.indexOf(QLatin1String("<file"), at)) >= 0) {
        at += 5;
        if (at < all.size() && !all[at].isSpace()) continue; // <files>, <filexyz>
        qsizetype end = at;
        while (end < all.size() && all[end] != QLatin1Char('<') && all[end] != QLatin1Char('>'))
            ++end;
        OldMark m;
        bool hasNumber = false;
        for (auto it = attr.globalMatch(QStringView(all).mid(at, end - at)); it.hasNext();) {
            const QRegularExpressionMatch a = it.next();
            const QString name = a.captured(1);
            const QString value = DecodeEntities(a.captured(3));
            if (name == QLatin1String("number")) {
                m.number = value;
                hasNumber = true;
            } else if (name == QLatin1String("folder")) {
                m.folder = value.toLower();
            } else if (name == QLatin1String("in_use")) {
                m.inUse = value;
            }
        }
        if (hasNumber && !m.inUse.isEmpty()) out.push_back(std::move(m));
        at = end;
    }
    return out;
}

} // namespace

clsFilesIndex::clsFilesIndex(QString dataPath, QString computerName)
    : m_dataPath(std::move(dataPath)), m_computer(std::move(computerName)) {}

clsFilesIndex::clsFilesIndex() : clsFilesIndex(gstrDataPath, GetComputerNameUpper()) {}

QString clsFilesIndex::IndexPath() const {
    return FilesIndexPathFor(m_dataPath);
}

QString clsFilesIndex::LockPath() const {
    return clsIndexLock::LockPathFor(IndexPath());
}

platform::XmlLoadResult clsFilesIndex::Load(pugi::xml_document& doc) const {
    platform::XmlLoadResult r = platform::LoadXmlFile(doc, IndexPath(), platform::kXmlKeepAll);
    if (r && std::strcmp(doc.document_element().name(), "files") != 0) {
        r.ok = false;
        r.reason = QStringLiteral("the root element is not <files>");
        doc.reset();
    }
    return r;
}

pugi::xml_node clsFilesIndex::FindEntry(const pugi::xml_document& doc, const QString& number) {
    const QByteArray wanted = number.toUtf8();
    for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
        if (wanted == n.attribute("number").value()) return n;
    return pugi::xml_node();
}

IndexResult clsFilesIndex::Change(const std::function<bool(pugi::xml_document&)>& change) {
    clsIndexLock lock(IndexPath(), m_computer, m_lockOptions);
    if (!lock.Acquire()) return {false, lock.Error()};
    pugi::xml_document doc;
    const platform::XmlLoadResult loaded = Load(doc);
    if (!loaded) return {false, loaded.message()};
    if (!change(doc)) return {};
    // The document's own line ends are kept; the index ends with one as the rebuild writes it.
    const platform::WriteResult w =
        platform::WriteFileAtomic(IndexPath(), platform::XmlToBytes(doc, platform::kXmlWriteRaw) + kLineEnd);
    if (!w) return {false, w.message};
    return {};
}

IndexResult clsFilesIndex::Rebuild(Marks marks) {
    const QString filesPath = FilesFolderPath(m_dataPath);
    if (!QFileInfo(filesPath).isDir())
        return {false, QStringLiteral("%1: the folder of the closing files does not exist")
                           .arg(QDir::toNativeSeparators(filesPath))};

    // Read every closing file before taking the lock, so other workstations wait only for the
    // merge and the write, not for the whole scan.
    EntryReader reader(filesPath);
    struct Scanned {
        qint64 mtimeNs, size;
        QByteArray tail;
    };
    QHash<QString, Scanned> scanned; // by folder/name
    {
        const std::vector<DiskFile> before = ListClosingFiles(filesPath);
        scanned.reserve(qsizetype(before.size()));
        for (const DiskFile& f : before)
            scanned.insert(DiskKey(f), {f.mtimeNs, f.size, reader.Tail(f)});
    }

    clsIndexLock lock(IndexPath(), m_computer, m_lockOptions);
    if (!lock.Acquire()) return {false, lock.Error()};

    // What is on disk now: a file added, changed, moved or removed during the scan is read again
    // here, so the index written matches the folders as they are inside the lock.
    const std::vector<DiskFile> now = ListClosingFiles(filesPath);

    // The marks of the index as it is now, entries added since the scan included. A damaged
    // index keeps every mark that can still be read from it.
    std::vector<OldMark> old;
    if (marks == Marks::Keep) {
        pugi::xml_document doc;
        const platform::XmlLoadResult loaded = Load(doc);
        if (loaded) {
            for (pugi::xml_node n = doc.document_element().child("file"); n; n = n.next_sibling("file"))
                if (const QString inUse = Attr(n, "in_use"); !inUse.isEmpty())
                    old.push_back({Attr(n, "number"), Attr(n, "folder").toLower(), inUse});
        } else {
            QFile f(IndexPath());
            if (f.open(QIODevice::ReadOnly)) old = SalvageMarks(f.readAll());
        }
    }
    QHash<QString, std::vector<size_t>> marksByNumber;
    for (size_t i = 0; i < old.size(); ++i)
        marksByNumber[old[i].number].push_back(i);
    QSet<QString> onDisk; // number + folder of every file now
    for (const DiskFile& f : now)
        onDisk.insert(f.number + QChar(0) + f.folder.toLower());
    // The mark of the same number in the same folder; else one whose folder no longer holds the
    // file (it was moved while the rebuild ran).
    const auto markOf = [&](const QString& number, const QString& folder) -> QString {
        const auto it = marksByNumber.constFind(number);
        if (it == marksByNumber.constEnd()) return QString();
        for (size_t i : it.value())
            if (!old[i].taken && old[i].folder == folder) {
                old[i].taken = true;
                return old[i].inUse;
            }
        for (size_t i : it.value())
            if (!old[i].taken && !onDisk.contains(number + QChar(0) + old[i].folder)) {
                old[i].taken = true;
                return old[i].inUse;
            }
        return QString();
    };

    QByteArray out;
    out.reserve(qsizetype(now.size()) * 320 + 32);
    out += "<files>";
    out += kLineEnd;
    for (const DiskFile& f : now) {
        const QString folder = f.folder.toLower();
        const auto seen = scanned.constFind(DiskKey(f));
        const bool unchanged =
            seen != scanned.constEnd() && seen->mtimeNs == f.mtimeNs && seen->size == f.size;
        out += "<file";
        AppendAttr(out, "number", f.number);
        AppendAttr(out, "folder", folder);
        AppendAttr(out, "in_use", markOf(f.number, folder));
        AppendAttr(out, "read_only", QByteArray(f.readOnly ? "1" : "0"));
        out += unchanged ? seen->tail : reader.Tail(f);
        out += "/>";
        out += kLineEnd;
    }
    out += "</files>";
    out += kLineEnd;
    const platform::WriteResult w = platform::WriteFileAtomic(IndexPath(), out);
    if (!w) return {false, w.message};
    return {};
}

IndexResult clsFilesIndex::AddFileToIndex(const QString& number, const QString& folder) {
    const QString now = NowText();
    return Change([&](pugi::xml_document& doc) {
        pugi::xml_node root = doc.document_element();
        // A rebuild running on another workstation may have listed the new file already: its
        // entry then only gets this workstation's mark, so the number is never listed twice.
        for (pugi::xml_node n = root.child("file"); n; n = n.next_sibling("file"))
            if (Attr(n, "number") == number && Attr(n, "folder") == folder.toLower()) {
                SetAttr(n, "in_use", m_computer);
                SetAttr(n, "modified", now);
                return true;
            }
        // Keep one entry a line: the new entry goes before the line end that closes the list.
        pugi::xml_node last = root.last_child();
        pugi::xml_node e;
        if (last && last.type() == pugi::node_pcdata) {
            e = root.insert_child_before("file", last);
            root.insert_child_before(pugi::node_pcdata, e).set_value(kLineEnd);
        } else {
            root.append_child(pugi::node_pcdata).set_value(kLineEnd);
            e = root.append_child("file");
            root.append_child(pugi::node_pcdata).set_value(kLineEnd);
        }
        SetAttr(e, "number", number);
        SetAttr(e, "folder", folder.toLower());
        SetAttr(e, "in_use", m_computer);
        SetAttr(e, "read_only", QStringLiteral("0"));
        SetAttr(e, "status", QStringLiteral("Open"));
        for (const char* a : {"buyers", "sellers", "property_info", "loan_pol", "owner_pol", "closing"})
            SetAttr(e, a, QString());
        SetAttr(e, "modified", now);
        return true;
    });
}

clsFilesIndex::MarkResult clsFilesIndex::MarkInUse(const QString& number) {
    MarkResult result;
    const IndexResult r = Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) {
            result.outcome = MarkOutcome::NotFound;
            return false;
        }
        const QString holder = Attr(e, "in_use");
        if (!holder.isEmpty()) {
            result.outcome = MarkOutcome::InUse;
            result.holder = holder;
            return false;
        }
        SetAttr(e, "in_use", m_computer);
        SetAttr(e, "modified", NowText());
        result.outcome = MarkOutcome::Marked;
        return true;
    });
    if (!r) {
        result.outcome = MarkOutcome::Failed;
        result.holder.clear();
        result.message = r.message;
    }
    return result;
}

IndexResult clsFilesIndex::Release(const QString& number, bool onlyOwn) {
    return Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        const QString holder = Attr(e, "in_use");
        if (holder.isEmpty() || (onlyOwn && holder != m_computer)) return false;
        SetAttr(e, "in_use", QString());
        return true;
    });
}

IndexResult clsFilesIndex::SetStatus(const QString& number, const QString& status) {
    bool found = false;
    IndexResult r = Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        found = true;
        SetAttr(e, "status", status);
        return true;
    });
    if (r && !found) return {false, QStringLiteral("File '%1' is not in the files index").arg(number)};
    return r;
}

IndexResult clsFilesIndex::SetFolder(const QString& number, const QString& folder) {
    bool found = false;
    IndexResult r = Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        found = true;
        SetAttr(e, "folder", folder.toLower());
        SetAttr(e, "modified", NowText());
        return true;
    });
    if (r && !found) return {false, QStringLiteral("File '%1' is not in the files index").arg(number)};
    return r;
}

void clsFilesIndex::RemoveEntryNode(pugi::xml_node e) {
    pugi::xml_node root = e.parent();
    pugi::xml_node after = e.next_sibling();
    if (after && after.type() == pugi::node_pcdata) root.remove_child(after);
    root.remove_child(e);
}

QString clsFilesIndex::NowText() {
    return IndexDateTimeText(QDateTime::currentDateTime());
}

IndexResult clsFilesIndex::RemoveEntry(const QString& number) {
    return Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        RemoveEntryNode(e);
        return true;
    });
}

clsFilesIndex::GuardedResult
clsFilesIndex::ChangeFileUnlessOpenElsewhere(const QString& number, const FileStep& fileStep,
                                             const std::function<void()>& undoStep, bool allowMissing) {
    GuardedResult result;
    bool stepDone = false;
    const IndexResult r = Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e && !allowMissing) {
            result.outcome = GuardedResult::NotFound;
            return false;
        }
        const QString holder = e ? Attr(e, "in_use") : QString();
        if (!holder.isEmpty() && holder != m_computer) {
            result.outcome = GuardedResult::OpenElsewhere;
            result.holder = holder;
            return false;
        }
        QString error;
        if (!fileStep(e, &error)) {
            result.outcome = GuardedResult::Failed;
            result.message = error;
            return false;
        }
        stepDone = true;
        result.outcome = GuardedResult::Done;
        return true;
    });
    if (!r) {
        if (stepDone && undoStep) undoStep();
        result.outcome = GuardedResult::Failed;
        result.holder.clear();
        result.message = r.message;
    }
    return result;
}

IndexResult clsFilesIndex::UpdateEntryFromFile(const QString& number, const QString& filePath,
                                               bool clearInUse) {
    clsHudFile reader;
    reader.LoadHudFile(filePath);
    bool found = false;
    IndexResult r = Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        found = true;
        SetAttr(e, "buyers", reader.Buyers());
        SetAttr(e, "sellers", reader.Sellers());
        SetAttr(e, "property_info", reader.PropertySummary());
        SetAttr(e, "status", reader.OrderStatus());
        SetAttr(e, "closing", ClosingText(reader.ClosingDate()));
        SetAttr(e, "modified", NowText());
        if (clearInUse) SetAttr(e, "in_use", QString());
        SetAttr(e, "owner_pol", reader.OwnerPolNum());
        SetAttr(e, "loan_pol", reader.LoanPolNum());
        return true;
    });
    if (r && !found) return {false, QStringLiteral("File '%1' is not in the files index").arg(number)};
    return r;
}

IndexResult RebuildFilesIndex(clsFilesIndex::Marks marks) {
    return clsFilesIndex().Rebuild(marks);
}

IndexResult AddFileToIndex(const QString& number, const QString& folder) {
    return clsFilesIndex().AddFileToIndex(number, folder);
}
