/*
 * Fills the program's globals at start. It finds the shared settings file from two registry
 * values, then the program folder's local INI file, then a file dialog. It derives the data,
 * document, resource and temporary paths from that file's folder, reads option and office
 * settings, and lists the file and state document folders. InitGlobals runs these in order:
 * SetDataPaths needs gstrDataLocation from InitINISettings, and LoadFolderLists needs the paths
 * SetDataPaths builds. Missing folders raise StartupError, and a cancelled file choice raises
 * StartupCancelled.
 */
#include "modStartup.h"

#include "VbNumbers.h"
#include "modAPI.h"
#include "modFileNames.h"
#include "modGlobals.h"
#include "modINIFile.h"
#include "modMain.h"
#include "modMsgBox.h"
#include "modStrings.h"
#include "platform/Prompts.h"
#include "platform/UserSettings.h"

#include "modColors.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {

const QString kSlash = QStringLiteral("/");

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// The path names a shared settings file the program can use: only absolute paths count, so the
// working folder of whoever started the program cannot choose the data.
bool NamesSharedIni(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && IsNormalFile(path);
}

// The text before the last "/"; an error when there is none.
QString FolderOf(const QString& path) {
    // Only "/" counts as a separator. "/srv/data/app.ini" gives "/srv/data".
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    if (at < 0) throw StartupError(QStringLiteral("Invalid procedure call or argument: \"%1\"").arg(path));
    return path.left(at);
}

// Where the setup program puts the data root when nobody chose another place.
QString DefaultDialogFolder() {
    // The program folder's parent joined with the server folder's name. When no such folder
    // exists, an empty start folder is passed to the dialog.
    const QString guess = QDir::cleanPath(gstrAppPath + QStringLiteral("/../") + Name(rzname::kServerFolder));
    return QFileInfo(guess).isDir() ? guess : QString();
}

QString AskForSharedIni() {
    const QString chosen = platform::GetOpenFileName(
        QStringLiteral("Select the file containing Rozuzoro Data/Installation information"),
        DefaultDialogFolder(), QStringLiteral("Rozuzoro INI File (*.ini)"));
    // An empty result means the dialog was cancelled. StartupCancelled is no std::exception, so it
    // passes InitINISettings' handler and Main ends quietly.
    if (chosen.isEmpty()) {
        platform::MsgBox(QStringLiteral("You did not select a file.\nRozuzoro will close.\n"
                                        "If you need assistance, please contact support."));
        throw StartupCancelled{};
    }
    return QDir::fromNativeSeparators(chosen);
}

// A 16-bit setting stored as a number; anything else is 0.
int16_t DecimalsSetting(const char* key) {
    const QString v = platform::GetSetting(Name(kAppName), Name(kOptions), Name(key), QStringLiteral("0"));
    const auto n = NumericValue(v);
    // The range is checked before rounding half to even. 32767.4 passes and gives 32767, 2.5 gives
    // 2, 40000 gives 0.
    if (!n || *n < std::numeric_limits<int16_t>::min() || *n > std::numeric_limits<int16_t>::max()) return 0;
    return static_cast<int16_t>(RoundHalfEven(*n, 0));
}

// The options dialog shows "2 Places" for a decimals key that was never saved (each of the two
// HUD keys the choice of the key before it); the first start stores that same choice, so amounts
// show as money before the dialog was ever opened.
void StoreDefaultDecimals() {
    // The control character marks a key that was never saved, as distinct from one saved with any
    // text.
    const QString missing = QStringLiteral("\x01");
    QString choice = QStringLiteral("2");
    // With nothing saved, all three keys get "2". With only General saved as "4", both HUD keys
    // get "4". With General saved as "3", they get "2".
    for (const char* key : {"GeneralDecimals", "HUDLine900Decimals", "HUDLine1000Decimals"}) {
        const QString v = platform::GetSetting(Name(kAppName), Name(kOptions), Name(key), missing);
        if (v == missing)
            platform::SaveSetting(Name(kAppName), Name(kOptions), Name(key), choice);
        else if (v == u"2" || v == u"4" || v == u"6")
            choice = v;
    }
}

// A whole-number key of the shared settings file; a value that is no number keeps the default.
int32_t IniWholeNumber(const char* section, const char* key, int32_t def) {
    // ReadINI with a non-empty default writes it into the shared file when the key is missing. An
    // absent FSize is stored as "8" and 8 comes back.
    const QString v = ReadINI(gstrINIFile, Name(section), Name(key), QString::number(def));
    const auto n = NumericValue(v);
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
        return def;
    return static_cast<int32_t>(RoundHalfEven(*n, 0));
}

// The subfolder names of folder in name order; a missing folder is an error for the caller.
QStringList Subfolders(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) throw StartupError(QStringLiteral("Path not found: %1").arg(folder));
    // Sorted by name ignoring case, hidden folders included.
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

} // namespace

std::optional<bool> ParseBoolean(const QString& text) {
    // Words and numbers are accepted around spaces. " TRUE " is true, "0" is false, "-1" is true.
    // Text that is neither gives no value.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (const auto n = NumericValue(t)) return *n != 0;
    return std::nullopt;
}

bool ShowSplashSetting() {
    const QString v = platform::GetSetting(Name(kAppName), Name(kOptions), QStringLiteral("ShowSplash"),
                                           QStringLiteral("1"));
    // A stored value that cannot be parsed counts as showing the splash.
    return ParseBoolean(v).value_or(true);
}

void InitINISettings() {
    // Any std::exception here ends up in the error box, and the globals assigned after the failing
    // step stay unset.
    try {
        gstrLocalINIFile = gstrAppPath + kSlash + Name(rzname::kLocalIni);
        const QString valueName = QStringLiteral("INIFilePath");
        QString path = GetProductRegValue(valueName);
        if (path.isEmpty()) path = GetProductRegValueWow(valueName);
        if (path.isEmpty()) {
            // No default is given, so this read never writes into the local file.
            path = ReadINI(gstrLocalINIFile, QStringLiteral("INIFile"), QStringLiteral("Path"));
            if (!NamesSharedIni(path))
                platform::MsgBox(QStringLiteral("Unable to locate the 'Rozuzoro.ini' file which resides in "
                                                "your data location's 'RZServer' folder."));
        }
        // A registry path that no longer names an absolute, existing file also leads to the
        // dialog.
        if (!NamesSharedIni(path)) {
            path = AskForSharedIni();
            // Only a file the user chose is remembered; a found one is used as it is.
            WriteINI(gstrLocalINIFile, QStringLiteral("INIFile"), QStringLiteral("Path"), path);
            // Any processor width other than "32" stores under the Wow value, which is read second
            // at the next start.
            if (GetProcessorWidth() != QLatin1String("32"))
                SetProductRegValueWow(valueName, path);
            else
                SetProductRegValue(valueName, path);
        }
        gstrINIFile = path;
        gstrDataLocation = FolderOf(gstrINIFile);
        // With the file at /a/b/c.ini, the data location is /a/b and the PDF folder sits in /a.
        gstrPdfFolder = FolderOf(gstrDataLocation) + kSlash + Name(rzname::kPdfFolder);
        gstrFileStatusList = ReadINI(gstrINIFile, QStringLiteral("File"), QStringLiteral("Status"));
        gstrUtilityList = ReadINI(gstrINIFile, QStringLiteral("Adjustments"), QStringLiteral("Utility"));
        QString split =
            ReadINI(gstrINIFile, QStringLiteral("Agent"), QStringLiteral("Split"), QStringLiteral("0"));
        // "50%" becomes 50. A missing Split is written as "0".
        split.remove(QLatin1Char('%'));
        gdblAgentSplit = ToNumber(split);
    } catch (const std::exception&) {
        ShowAppError(QStringLiteral("InitINISettings"));
    }
}

void SetDataPaths() {
    gstrDataPath = gstrDataLocation + kSlash + Name(rzname::kDataFolder);
    gstrTemplatesPath = gstrAppPath + kSlash + Name(rzname::kTemplatesFolder);
    gstrDocumentsPath = gstrDataLocation + kSlash + Name(rzname::kDocumentsFolder);
    gstrHudTemplatesPath = gstrTemplatesPath + kSlash + Name(rzname::kHudTemplatesFolder);
    gstrTempPath = GetTempFolder();
    // These paths end in "/", so file names are appended without a separator. The resources path
    // ends in "/" as well, and the file paths below rely on it.
    if (!gstrTempPath.endsWith(kSlash)) gstrTempPath += kSlash;
    gstrWorkTempPath = gstrDataLocation + kSlash + Name(rzname::kWorkTempFolder) + kSlash;
    gstrResourcesPath = gstrDataPath + kSlash + Name(rzname::kResourcesFolder) + kSlash;
    gstrRatesFile = gstrResourcesPath + Name(rzname::kRatesFile);
    gstrRatesEnabledFile = gstrResourcesPath + Name(rzname::kRatesEnabledFile);
    gstrStateEndorsementsFile = gstrResourcesPath + Name(rzname::kStateEndorsementsFile);
    gstrStateMortgageStringsFile = gstrResourcesPath + Name(rzname::kStateMortgageStringsFile);
    gstrOmitExceptionsClauseFile = gstrResourcesPath + Name(rzname::kOmitExceptionsClauseFile);
    gstrMortgageeClausesFile = gstrResourcesPath + Name(rzname::kMortgageeClausesFile);
    gstrCountyFile = gstrResourcesPath + Name(rzname::kCountyFile);
    gstrRecAuthStringsPath = gstrResourcesPath + Name(rzname::kRecAuthStringsFile);
    gstrZipListFile = gstrResourcesPath + Name(rzname::kZipListFile);
}

void LoadFolderLists() {
    QString files;
    for (const QString& f : Subfolders(gstrDataPath + kSlash + Name(rzname::kFilesFolder)))
        files += QLatin1Char(',') + f;
    // For folders A and B, ",A,B" becomes "A,B". With no folders the text stays empty.
    if (files.size() > 1) files.remove(0, 1);
    gstrFileFolders = files;

    QString docs;
    for (const QString& f : Subfolders(gstrDocumentsPath))
        docs += QLatin1Char(',') + f + QLatin1Char('|') + StateNameFromCode(f);
    if (docs.size() > 1) docs.remove(0, 1);
    gstrStateDocFolders = docs;
}

void InitGlobals(const StartupHooks& hooks) {
    InitINISettings();

    gblnLoggedIn = false;
    // Runs before the three reads, so even the first start reads stored choices instead of 0.
    StoreDefaultDecimals();
    gintGeneralDecimals = DecimalsSetting("GeneralDecimals");
    gintHUDLine900Decimals = DecimalsSetting("HUDLine900Decimals");
    gintHUDLine1000Decimals = DecimalsSetting("HUDLine1000Decimals");
    glngFSize = IniWholeNumber("System", "FSize", 8);
    glngGFontSize = IniWholeNumber("System", "GFontSize", 100);
    // Without the hook, 15 twips per pixel.
    glngTwipsPerPixel = hooks.twipsPerPixel ? hooks.twipsPerPixel() : 15;

    if (gstrFileStatusList.isEmpty()) gstrFileStatusList = kDefaultFileStatusList;
    if (gstrUtilityList.isEmpty())
        gstrUtilityList =
            QStringLiteral("Oil|1,Gas|1,Propane|1,Water|2,Sewer|2,General|3,Date Range|4,Rent|5,Condo Fee|5");
    gstrStatusComboList = QStringLiteral("|Open|Closed|Cancelled");

    SetDataPaths();
    gstrUserName = GetLogonUserName();
    gstrCDDrive = FindCDDrive();

    // Cleared first, so if Subfolders throws, both lists are left empty rather than holding old
    // entries.
    gstrFileFolders.clear();
    gstrStateDocFolders.clear();
    gstrResourceList = kDefaultResourceList;
    gstrPlugin1 = ReadINI(gstrINIFile, QStringLiteral("Plugins"), QStringLiteral("Plugin1"));
    LoadFolderLists();

    gstrFileListColumns = kDefaultFileListColumns;
    gstrFilesIndexPath =
        gstrDataPath + kSlash + Name(rzname::kFilesFolder) + kSlash + Name(rzname::kFilesIndex);
    // Rebuilt only when missing; RunSequence checks the file again later.
    if (!IsNormalFile(gstrFilesIndexPath) && hooks.rebuildFilesIndex) hooks.rebuildFilesIndex();

    gstrDocumentsIndexPath = gstrDocumentsPath + kSlash + Name(rzname::kDocumentsIndex);

    // A colour missing from the per-user store keeps its default.
    ResetInterfaceColors();
    LoadInterfaceColors();

    gblnMortgageeClausesLoaded = false;
}
