// The start-up sequence and the small procedures that live beside it.
#include "modMain.h"

#include "VbNumbers.h"
#include "modAPI.h"
#include "modEnvironment.h"
#include "modFileNames.h"
#include "modGlobals.h"
#include "modINIFile.h"
#include "modMsgBox.h"
#include "modStartup.h"
#include "modStrings.h"
#include "modUpdate.h"
#include "platform/AtomicFile.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"
#include "platform/Xml.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>

// Q_INIT_RESOURCE may not be invoked inside a namespace, so it sits in this file-level function,
// which BuiltInDocDefTable calls before each read of the embedded table.
static void InitDocDefResource() {
    Q_INIT_RESOURCE(rz_app);
}

namespace {

const QString kSlash = QStringLiteral("/");

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// Per-user store under the application name and the Options section; it holds CheckUpdate, the
// multiple-instance switch and the state-documents notice flag.
QString OptionSetting(const QString& key, const QString& def) {
    return platform::GetSetting(Name(kAppName), Name(kOptions), key, def);
}

void SaveOptionSetting(const QString& key, const QString& value) {
    platform::SaveSetting(Name(kAppName), Name(kOptions), key, value);
}

// One entry of the agent's own office, from the shared settings file; never written back.
void SeedList(const QString& path, const char* root, const char* child) {
    // A list file that already exists is never touched, so the seed happens at most once.
    // Otherwise the root gets one child whose five attributes come from the [Agent] keys, each
    // empty when its key is missing or empty.
    if (IsNormalFile(path)) return;
    pugi::xml_document doc;
    platform::LoadXmlText(doc, QStringLiteral("<%1/>").arg(Name(root)));
    pugi::xml_node entry = doc.document_element().append_child(child);
    static const char* const kKeys[][2] = {
        {"name", "Name"}, {"address", "Address"}, {"city", "City"}, {"state", "State"}, {"zip", "Zip"}};
    for (const auto& k : kKeys)
        SetNodeAttribute(entry, Name(k[0]), GetINISetting(QStringLiteral("Agent"), Name(k[1])));
    // A failed save becomes a StartupError, which Main reports in the application error box.
    if (const auto r = platform::SaveXmlFile(doc, path); !r) throw StartupError(r.message);
}

void CreatePdfFolder() {
    if (QFileInfo(gstrPdfFolder).isDir()) return;
    std::error_code ec;
    // Only the last folder level is made: a missing parent sets ec. The second isDir check catches
    // any outcome where no folder stands at the path afterwards, even without an error code.
    std::filesystem::create_directory(std::filesystem::path(gstrPdfFolder.toStdString()), ec);
    if (ec || !QFileInfo(gstrPdfFolder).isDir())
        throw StartupError(QStringLiteral("Path not found: %1").arg(gstrPdfFolder));
}

void RunUpdateCheckSetting(const StartupHooks& hooks) {
    // The default is "1". Any value whose number is not exactly 1 (say "2") turns checking off,
    // and the normalised "1" or "0" is saved back, so the key exists after the first start.
    const bool check = ToNumber(OptionSetting(QStringLiteral("CheckUpdate"), QStringLiteral("1"))) == 1;
    SaveOptionSetting(QStringLiteral("CheckUpdate"), check ? QStringLiteral("1") : QStringLiteral("0"));
    if (check) CheckForUpdate(hooks);
}

void InstallDocumentsWhenMissing(const StartupHooks& hooks) {
    // The flag is true only while installDocuments runs. If that throws, Main's catch-all resets
    // it.
    gblnInstallDocsAtStartup = false;
    // An existing documents index counts as installed documents, so no progress window appears.
    if (IsNormalFile(gstrDocumentsIndexPath)) return;
    if (hooks.showProgressWindow) hooks.showProgressWindow();
    gblnInstallDocsAtStartup = true;
    if (hooks.installDocuments) hooks.installDocuments();
    gblnInstallDocsAtStartup = false;
    if (hooks.closeProgressWindow) hooks.closeProgressWindow();
}

// Everything after the single-instance check and the command line.
StartupOutcome RunSequence(const StartupHooks& hooks) {
    // Order matters. InitGlobals sets gstrINIFile and every path the later steps use.
    // CheckConfiguration may delete the documents index, which is the same path as
    // gstrDocumentsIndexPath, so InstallDocumentsWhenMissing then installs the documents again.
    InitGlobals(hooks);
    CheckConfiguration(hooks);
    CreatePdfFolder();
    RunUpdateCheckSetting(hooks);
    // An environment problem ends the program as Ended, not Failed, so only this message appears
    // and no application error box.
    if (!CheckEnvironment()) {
        platform::MsgBox(
            QStringLiteral("There is an problem with the Rozuzoro Environment. (001)\nPlease call ") +
            SupportPhone() + QStringLiteral(" for assistance."));
        return StartupOutcome::Ended;
    }
    InstallDocumentsWhenMissing(hooks);
    SeedAgentsList();
    SeedPosList();

    if (ShowSplashSetting() && hooks.showSplash) hooks.showSplash();
    // With the splash on and an index present, the splash stays at least 2 seconds. A missing
    // index is rebuilt instead; InitGlobals already tried once, so this second call runs only when
    // that produced no file.
    if (IsNormalFile(gstrFilesIndexPath)) {
        if (ShowSplashSetting()) WaitSeconds(2);
    } else if (hooks.rebuildFilesIndex) {
        hooks.rebuildFilesIndex();
    }

    // The main window is required. A missing hook or a null window is a StartupError, reported by
    // Main's catch-all.
    if (!hooks.createMainWindow) throw StartupError(QStringLiteral("The program has no main window."));
    gobjMainForm = hooks.createMainWindow();
    if (!gobjMainForm) throw StartupError(QStringLiteral("The main window could not be created."));
    // The splash closes only after the window exists, just before it is shown.
    if (hooks.closeSplash) hooks.closeSplash();
    if (hooks.showMainWindow) hooks.showMainWindow(gobjMainForm);
    return StartupOutcome::MainWindowShown;
}

} // namespace

StartupError::StartupError(const QString& description) : std::runtime_error(description.toStdString()) {}

// The error_code overload turns a missing or unreadable path into false instead of an exception.
// An empty path is false at once.
bool IsNormalFile(const QString& path) {
    if (path.isEmpty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), ec);
}

QString SupportPhone() {
    // gstrINIFile stays empty until InitINISettings settles on a file, so error texts shown before
    // that come without touching any file.
    if (gstrINIFile.isEmpty()) return QStringLiteral("your system administrator");
    return GetINISetting(QStringLiteral("Support"), QStringLiteral("Phone"),
                         QStringLiteral("your system administrator"));
}

QString UpdateAddress() {
    if (gstrINIFile.isEmpty()) return QStringLiteral("the Rozuzoro update web site");
    return GetINISetting(QStringLiteral("Support"), QStringLiteral("UpdateAddress"),
                         QStringLiteral("the Rozuzoro update web site"));
}

QByteArray BuiltInDocDefTable() {
    InitDocDefResource();
    QFile f(QStringLiteral(":/rz_app/doc_def.txt"));
    // An empty result means the table is missing; WriteDocDefFile treats it so.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void WriteDocDefFile() {
    const QByteArray table = BuiltInDocDefTable();
    if (table.isEmpty()) throw StartupError(QStringLiteral("The document definition table is missing."));
    // WriteFileAtomic replaces the whole file, and the table gets one closing CR LF. This runs for
    // "/p" before InitGlobals, so only gstrAppPath must be set.
    const auto r =
        platform::WriteFileAtomic(gstrAppPath + kSlash + Name(rzname::kDocDefFile), table + "\r\n");
    if (!r) throw StartupError(r.message);
}

void SeedAgentsList() {
    SeedList(gstrResourcesPath + Name(rzname::kAgentsList), "agents", "agents0");
}

void SeedPosList() {
    SeedList(gstrResourcesPath + Name(rzname::kPosList), "pos", "pos0");
}

int CountStateDocumentFolders(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) throw StartupError(QStringLiteral("Path not found: %1").arg(folder));
    int count = 0;
    // Hidden folders count too. Upper-casing lets "ny" count like "NY". A name counts only when
    // StateNameFromCode returns something other than the code itself.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString code = name.toUpper();
        // StateNameFromCode knows exactly the 50 states, DC and PR.
        if (code.size() == 2 && StateNameFromCode(code) != code) ++count;
    }
    return count;
}

void CheckConfiguration(const StartupHooks& hooks) {
    const QString numOfficeName = QStringLiteral("NumOffice");
    QString numOffice = GetProductRegValue(numOfficeName);
    // An empty value is treated as -1. Any value below 1, 0 included, is reset to -1 and the
    // configuration form opens. A value of 1 or more is rewritten in NumText's form.
    if (numOffice.isEmpty()) numOffice = QStringLiteral("-1");
    const double office = ToNumber(numOffice);
    if (office < 1) {
        SetProductRegValue(numOfficeName, QStringLiteral("-1"));
        platform::MsgBox(
            QStringLiteral("RozuzoroV requires information to complete installation and configuration."));
        // Saving there stores "1"; leaving without saving keeps "-1", so it comes again next start.
        if (hooks.showConfigForm) hooks.showConfigForm();
    } else {
        SetProductRegValue(numOfficeName, NumText(office));
    }

    const int count = CountStateDocumentFolders(gstrDocumentsPath);
    const QString numStatesName = QStringLiteral("NumStates");
    QString numStates = GetProductRegValue(numStatesName);
    if (numStates.isEmpty()) numStates = QStringLiteral("0");
    const double states = ToNumber(numStates);
    // Said once per user while no state documents exist, not at every start; said again only
    // after documents were there and went away.
    const QString toldKey = QStringLiteral("StateDocumentsNoticeShown");
    // First start with NumStates 0 and no folders: the notice appears and the flag becomes "1".
    // Later such starts stay silent. Once a folder exists, the flag is set back to "0".
    if (states == 0 && count == 0) {
        if (OptionSetting(toldKey, QString()) != QLatin1String("1")) {
            platform::MsgBox(QStringLiteral("RozuzoroV requires State Documents to be installed to complete "
                                            "installation and configuration."));
            SaveOptionSetting(toldKey, QStringLiteral("1"));
        }
        SetProductRegValue(numStatesName, QStringLiteral("0"));
    } else if (count > 0 && OptionSetting(toldKey, QString()) == QLatin1String("1")) {
        SaveOptionSetting(toldKey, QStringLiteral("0"));
    }
    // NumStates only rises. Stored 2 with 3 folders stores "3" and deletes the index. Stored 3
    // with 2 folders changes nothing.
    if (count > 0 && states < count) {
        SetProductRegValue(numStatesName, QString::number(count));
        // A new state folder: the template index is built again from every state.
        const QString index = gstrDocumentsPath + kSlash + Name(rzname::kDocumentsIndex);
        // An index that exists but cannot be removed stops the start-up, since it would be used
        // without the new state.
        if (IsNormalFile(index) && !QFile::remove(index))
            throw StartupError(QStringLiteral("Permission denied: %1").arg(index));
    }
}

void WaitSeconds(int seconds) {
    if (seconds <= 0) return;
    // A monotonic clock in 64 bits: no wrap-around of the tick count to fear.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    loop.exec();
}

void SetNodeAttribute(pugi::xml_node element, const QString& attribute, const QString& value) {
    const QByteArray name = attribute.toUtf8();
    const QByteArray text = platform::XmlStorableUtf8(value);
    // An existing attribute is reused, so a name never appears twice on the element. The value
    // passes through XmlStorableUtf8 first.
    pugi::xml_attribute a = element.attribute(name.constData());
    if (!a) a = element.append_attribute(name.constData());
    if (!a || !a.set_value(text.constData()))
        platform::MsgBox(QStringLiteral("Object doesn't support this property or method"));
}

bool RemoveManifestFile() {
    // False both when no file existed and when the removal failed.
    return QFile::remove(gstrAppPath + kSlash + Name(rzname::kManifestFile));
}

bool InitCommonControlClasses() {
    return true;
}

StartupOutcome Main(const QStringList& arguments, const StartupHooks& hooks) {
    InitCommonControlClasses();
    try {
        // Only a stored value of exactly 1 allows many instances. In that case
        // anotherInstanceRunning is never called, so no instance claim is made.
        const bool allowMany = ToNumber(OptionSetting(QStringLiteral("Allow Multiple Instances to Run"),
                                                      QStringLiteral("0"))) == 1;
        if (!allowMany && hooks.anotherInstanceRunning && hooks.anotherInstanceRunning()) {
            if (hooks.activatePrevInstance) hooks.activatePrevInstance();
            return StartupOutcome::Ended;
        }
        // The words are joined and trimmed, so " /p " matches, while "/P" or "/p x" go on to the
        // normal start-up.
        if (arguments.join(QLatin1Char(' ')).trimmed() == QLatin1String("/p")) {
            WriteDocDefFile();
            return StartupOutcome::Ended;
        }
        return RunSequence(hooks);
    } catch (const StartupCancelled&) {
        return StartupOutcome::Ended;
    } catch (...) {
        // Nothing of the start-up may stay open when the program ends here.
        if (hooks.closeSplash) hooks.closeSplash();
        if (hooks.closeProgressWindow) hooks.closeProgressWindow();
        gblnInstallDocsAtStartup = false;
        gobjMainForm = nullptr;
        ShowAppError(QStringLiteral("modMain"));
        return StartupOutcome::Failed;
    }
}
