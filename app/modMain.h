#pragma once
// The workstation program's start-up: from its entry to the main window.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

#include <pugixml.hpp>

class QWidget;

// What the start-up needs of windows and of subsystems above this library. The program's main
// fills them; a hook left empty is a step that this build does not have (it is skipped).
struct StartupHooks {
    // Single instance per user, asked first: claims the instance for this process, true when
    // another instance holds it already; the second brings that one to the front.
    std::function<bool()> anotherInstanceRunning;
    std::function<void()> activatePrevInstance;
    // The office configuration form frmConfig, shown modally and closed afterwards.
    std::function<void()> showConfigForm;
    // RebuildFilesIndex: rewrites gstrFilesIndexPath from the closing files; its errors reach the caller.
    std::function<void()> rebuildFilesIndex;
    // The screen's twips per pixel (15 when not given).
    std::function<int()> twipsPerPixel;
    // The progress window frmMessage, shown and painted at once / closed.
    std::function<void()> showProgressWindow;
    std::function<void()> closeProgressWindow;
    // The document installation of frmInstallDocs, run without showing its window.
    std::function<void()> installDocuments;
    // The splash window frmSplash, shown and painted at once / closed (closing a window that is
    // not open does nothing).
    std::function<void()> showSplash;
    std::function<void()> closeSplash;
    // The up-to-date notice frmUpToDate: shown, painted, kept 2 seconds, closed.
    std::function<void()> showUpToDateNotice;
    // Creates the main window and runs its load handler, without showing it; then shows it.
    std::function<QWidget*()> createMainWindow;
    std::function<void(QWidget*)> showMainWindow;
};

// Raised by a step that ends the program on purpose (the user chose no settings file): the
// start-up ends without an error box.
struct StartupCancelled {};

// An error of a start-up step; its text is what the error box shows.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const QString& description);
};

enum class StartupOutcome {
    MainWindowShown, // the program runs on in the main window
    Ended,           // ended on purpose: second instance, "/p", no settings file chosen, environment
    Failed           // an error of a step, reported in the application error box
};

// The entry procedure. arguments: the command line without the program's name.
StartupOutcome Main(const QStringList& arguments, const StartupHooks& hooks);

// Office configuration and the count of installed state document folders.
void CheckConfiguration(const StartupHooks& hooks);
// Number of subfolders of folder whose name is a state code (the states, DC and PR), any case.
int CountStateDocumentFolders(const QString& folder);

// Returns after at least seconds, handling the program's events meanwhile.
void WaitSeconds(int seconds);
// Sets the attribute, adding it when the element has none of that name; a message box when the
// node cannot carry attributes.
void SetNodeAttribute(pugi::xml_node element, const QString& attribute, const QString& value);
// Deletes the program folder's manifest file; false when there was none to delete.
bool RemoveManifestFile();
// Nothing to register on this platform; kept for the main window's start.
bool InitCommonControlClasses();

// The built-in document definition table: "state|document|description" rows separated by CR LF,
// in the Windows-1252 code page. The document installation reads the same bytes.
QByteArray BuiltInDocDefTable();
// Writes the table and a closing CR LF into <program folder>/doc_def.txt, replacing it whole.
void WriteDocDefFile();

// Lists seeded once from the shared settings file's [Agent] keys; an existing file stays untouched.
void SeedAgentsList();
void SeedPosList();

// The support telephone number and the address of the published version, both office settings
// of the shared settings file ([Support] Phone and UpdateAddress) with neutral defaults.
QString SupportPhone();
QString UpdateAddress();

// A regular file (not a folder, not a device); what "exists" means for the start-up's files.
bool IsNormalFile(const QString& path);
