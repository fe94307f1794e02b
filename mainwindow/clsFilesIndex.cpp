#include "clsFilesIndex.h"

#include "app/clsStringBuilder.h"
#include "app/modAPI.h"
#include "app/modGlobals.h"
#include "app/modStrings.h"
#include "clsHudFile.h"
#include "modDataNames.h"
#include "modIndexDates.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr auto kLineEnd = "\r\n";

QString Attr(const pugi::xml_node& n, const char* name) {
    return QString::fromUtf8(n.attribute(name).value());
}

void SetAttr(pugi::xml_node n, const char* name, const QString& value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) a = n.append_attribute(name);
    a.set_value(value.toUtf8().constData());
}

QString NowText() {
    return IndexDateTimeText(QDateTime::currentDateTime());
}

// The index's closing form of a settlement date: the short date, or empty when it is no date.
QString ClosingText(const QString& settlementDate) {
    const std::optional<QDateTime> d = ParseIndexDateTime(settlementDate);
    return d ? IndexDateText(d->date()) : QString();
}

// One entry as the rebuild writes it, without its mark (known only inside the lock).
struct ScannedFile {
    QString number;
    QString folder; // lower case
    QString rest;   // escaped " read_only='..' status='..' ... modified='..'"
};

void AppendAttr(clsStringBuilder& sb, const char* name, const QString& value) {
    sb.Append(QStringLiteral(" %1='").arg(QLatin1String(name)));
    sb.Append(XmlEscape(value));
    sb.Append(QStringLiteral("'"));
}

QString MarkKey(const QString& number, const QString& folder) {
    return number + QChar(0) + folder.toLower();
}

} // namespace

clsFilesIndex::clsFilesIndex(QString dataPath, QString computerName)
    : m_dataPath(std::move(dataPath)), m_computer(std::move(computerName)) {}

clsFilesIndex::clsFilesIndex() : clsFilesIndex(gstrDataPath, GetComputerNameUpper()) {}

QString clsFilesIndex::IndexPath() const {
    return FilesIndexPathFor(m_dataPath);
}

QString clsFilesIndex::LockPath() const {
    return FilesFolderPath(m_dataPath) + QLatin1Char('/') + QLatin1String(kFilesIndexLockName);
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
    clsIndexLock lock(LockPath(), m_computer, m_lockOptions);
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
    const QDir files(filesPath);
    if (!files.exists())
        return {false, QStringLiteral("%1: the folder of the closing files does not exist")
                           .arg(QDir::toNativeSeparators(filesPath))};

    // Read every closing file before taking the lock: the lock is held only for the write.
    std::vector<ScannedFile> scanned;
    clsHudFile reader;
    clsStringBuilder sb;
    const QStringList folders = files.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QDir dir(files.filePath(folder));
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& fi : entries) {
            // Only closing files: a lock, a temporary file or a stray document is no entry.
            if (!fi.fileName().endsWith(QLatin1String(kClosingFileSuffix), Qt::CaseInsensitive)) continue;
            const QString number = FileNumberFromName(fi.fileName());
            if (number.isEmpty()) continue;
            reader.LoadHudFile(fi.filePath());
            sb.Clear();
            AppendAttr(sb, "read_only", fi.isWritable() ? QStringLiteral("0") : QStringLiteral("1"));
            AppendAttr(sb, "status", reader.OrderStatus());
            AppendAttr(sb, "buyers", reader.Buyers());
            AppendAttr(sb, "sellers", reader.Sellers());
            AppendAttr(sb, "property_info", reader.PropertySummary());
            AppendAttr(sb, "loan_pol", reader.LoanPolNum());
            AppendAttr(sb, "owner_pol", reader.OwnerPolNum());
            AppendAttr(sb, "closing", ClosingText(reader.ClosingDate()));
            AppendAttr(sb, "modified", IndexDateTimeText(fi.lastModified()));
            scanned.push_back({number, folder.toLower(), sb.ToString()});
        }
    }

    clsIndexLock lock(LockPath(), m_computer, m_lockOptions);
    if (!lock.Acquire()) return {false, lock.Error()};

    QHash<QString, QString> kept;
    if (marks == Marks::Keep) {
        pugi::xml_document old;
        // A broken index keeps no marks; the rebuild is what repairs it.
        if (Load(old))
            for (pugi::xml_node n = old.document_element().child("file"); n; n = n.next_sibling("file")) {
                const QString inUse = Attr(n, "in_use");
                if (!inUse.isEmpty()) kept.insert(MarkKey(Attr(n, "number"), Attr(n, "folder")), inUse);
            }
    }

    QByteArray out;
    out.reserve(qsizetype(scanned.size()) * 320 + 32);
    out += "<files>";
    out += kLineEnd;
    for (const ScannedFile& f : scanned) {
        sb.Clear();
        sb.Append(QStringLiteral("<file"));
        AppendAttr(sb, "number", f.number);
        AppendAttr(sb, "folder", f.folder);
        AppendAttr(sb, "in_use", kept.value(MarkKey(f.number, f.folder)));
        sb.Append(f.rest);
        sb.Append(QStringLiteral("/>"));
        out += sb.ToString().toUtf8();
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

IndexResult clsFilesIndex::RemoveEntry(const QString& number) {
    return Change([&](pugi::xml_document& doc) {
        pugi::xml_node e = FindEntry(doc, number);
        if (!e) return false;
        pugi::xml_node root = doc.document_element();
        pugi::xml_node after = e.next_sibling();
        if (after && after.type() == pugi::node_pcdata) root.remove_child(after);
        root.remove_child(e);
        return true;
    });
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
