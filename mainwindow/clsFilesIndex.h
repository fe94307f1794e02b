#pragma once
// The files index index.xml: one <file .../> entry per closing file, the shared list the main
// window shows and the in-use marks through which workstations coordinate. Every change runs
// under the index lock, re-reads the index inside it and replaces the file whole; an index that
// does not parse is reported and never overwritten (only a rebuild, which is its repair, may
// replace it).
#include <QString>

#include <functional>
#include <pugixml.hpp>

#include "clsIndexLock.h"
#include "platform/Xml.h"

struct IndexResult {
    bool ok = true;
    QString message; // for the user when !ok: file, reason
    explicit operator bool() const { return ok; }
};

class clsFilesIndex {
public:
    // dataPath: <data location>/Data. computerName: the in-use mark of this workstation.
    clsFilesIndex(QString dataPath, QString computerName);
    // This workstation (GetComputerNameUpper) on the program's data folder (gstrDataPath).
    clsFilesIndex();

    QString IndexPath() const;
    QString LockPath() const;
    QString ComputerName() const { return m_computer; }
    void SetLockOptions(const clsIndexLock::Options& o) { m_lockOptions = o; }

    // Writes the whole index from the closing files of every file folder. The files are read
    // before the lock is taken; inside it the folders are listed again and whatever changed
    // meanwhile is read again, so a file another workstation added, moved or saved during the
    // scan keeps its entry. Keep: entries whose file still exists keep their in-use mark (from a
    // damaged index every mark that can still be read); Clear (release all files): every mark is
    // dropped.
    enum class Marks { Keep, Clear };
    IndexResult Rebuild(Marks marks = Marks::Keep);

    // Appends the entry of a new file, marked in use by this workstation (an entry of that number
    // and folder that a concurrent rebuild wrote already only gets the mark).
    IndexResult AddFileToIndex(const QString& number, const QString& folder);

    enum class MarkOutcome { Marked, InUse, NotFound, Failed };
    struct MarkResult {
        MarkOutcome outcome = MarkOutcome::Failed;
        QString holder;  // InUse: the computer that has it
        QString message; // Failed
    };
    // Marks the file in use for this workstation unless any workstation (this one included)
    // has it marked already.
    MarkResult MarkInUse(const QString& number);
    // Clears the mark. onlyOwn: leave a mark of another computer alone. A missing entry is no error.
    IndexResult Release(const QString& number, bool onlyOwn);
    IndexResult SetStatus(const QString& number, const QString& status);
    IndexResult SetFolder(const QString& number, const QString& folder); // stored in lower case
    IndexResult RemoveEntry(const QString& number);
    // The file editor's update on close: the summaries of the file at filePath, modified now,
    // and the mark cleared when clearInUse.
    IndexResult UpdateEntryFromFile(const QString& number, const QString& filePath, bool clearInUse);

    // A change of a closing file and its entry that must not happen while another computer has
    // the file open: its next save would undo it or bring the file back where it was. Inside the
    // index lock the entry's mark is checked; then fileStep changes the file and the entry (null
    // when allowMissing and there is none); False with a message stops it and nothing is written.
    // When the index then cannot be saved, undoStep puts the file back.
    struct GuardedResult {
        enum Outcome { Done, OpenElsewhere, NotFound, Failed } outcome = Failed;
        QString holder;  // OpenElsewhere: the computer that has the file open
        QString message; // Failed
        explicit operator bool() const { return outcome == Done; }
    };
    using FileStep = std::function<bool(pugi::xml_node entry, QString* error)>;
    GuardedResult ChangeFileUnlessOpenElsewhere(const QString& number, const FileStep& fileStep,
                                                const std::function<void()>& undoStep = {},
                                                bool allowMissing = false);
    // Takes an entry out of its index, with the line end after it.
    static void RemoveEntryNode(pugi::xml_node entry);
    // The index's text of the current date and time (the form of "modified").
    static QString NowText();

    // Reads the index as it is (no lock: the file is only ever replaced whole).
    platform::XmlLoadResult Load(pugi::xml_document& doc) const;
    // The first entry whose number equals number as plain text.
    static pugi::xml_node FindEntry(const pugi::xml_document& doc, const QString& number);

private:
    // Lock, load, change (True when something changed), save, unlock.
    IndexResult Change(const std::function<bool(pugi::xml_document&)>& change);

    QString m_dataPath;
    QString m_computer;
    clsIndexLock::Options m_lockOptions;
};

// The start-up's and the dispatcher's entry points, on the program's data folder.
IndexResult RebuildFilesIndex(clsFilesIndex::Marks marks = clsFilesIndex::Marks::Keep);
IndexResult AddFileToIndex(const QString& number, const QString& folder);
