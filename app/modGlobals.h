#pragma once
// Program-wide variables: plain values set at start-up (and by the options dialog) and read
// everywhere. Paths use "/" and folder paths that end with a separator say so below.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

class QWidget;

// The program's own folder (no trailing "/"); set by the program's main before the start-up.
inline QString gstrAppPath;

inline QString gstrINIFile;        // full path of the shared settings file Rozuzoro.ini
inline QString gstrLocalINIFile;   // <program folder>/settings.ini
inline QString gstrDataLocation;   // folder of gstrINIFile, no trailing "/"
inline QString gstrPdfFolder;      // folder above gstrDataLocation + "/RZVDOCS": produced PDF and HTML
// Built-in lists the start-up falls back to (and that the globals hold before it runs).
inline const QString kDefaultFileStatusList = QStringLiteral("Open,Closed,Cancelled");
inline const QString kDefaultResourceList =
    QStringLiteral("Autotext,CONV_TAX|Conveyance Tax,Elements,Lenders,Rates,TEMPLATES|HUD Templates");
inline const QString kDefaultFileListColumns =
    QStringLiteral("buyers|Buyers/Borrowers,sellers|Sellers/Owners,property_info|Property "
                   "Address,closing|Closing,_df,modified|Modified,_df,folder,"
                   "loan_pol|Loan Policy #,owner_pol|Owner Policy #");

inline QString gstrFileStatusList = kDefaultFileStatusList; // comma list of file statuses
inline QString gstrUtilityList;    // adjustment kinds: "name|kind" items joined by commas
inline double gdblAgentSplit = 0;  // agent premium split percentage ([Agent] Split without "%")
inline bool gblnLoggedIn = false;  // the resource editor's login succeeded since start

inline int16_t gintGeneralDecimals = 0;     // decimals of every amount (2, 4 or 6 pick a picture)
inline int16_t gintHUDLine900Decimals = 0;  // daily interest amount of line 901
inline int16_t gintHUDLine1000Decimals = 0; // monthly rate amounts of lines 1002 to 1006

inline int32_t glngFSize = 8;          // base font size of the grid and the HUD page picture
inline int32_t glngGFontSize = 100;    // grid font scale in percent
inline int32_t glngTwipsPerPixel = 15; // of the screen: 15 at 96 dots per inch, 12 at 120
inline QString gstrStatusComboList;    // "|Open|Closed|Cancelled": the order-status combos' list

inline QString gstrDataPath;                 // gstrDataLocation + "/Data"
inline QString gstrTemplatesPath;            // <program folder>/Templates
inline QString gstrDocumentsPath;            // gstrDataLocation + "/Documents": one subfolder per state
inline QString gstrHudTemplatesPath;         // gstrTemplatesPath + "/Hud": HUD templates of the users
inline QString gstrTempPath;                 // system temporary folder, ends with "/"
inline QString gstrWorkTempPath;             // gstrDataLocation + "/Temp/" (ends with "/")
inline QString gstrResourcesPath;            // gstrDataPath + "/Resources/" (ends with "/")
inline QString gstrRatesFile;                // gstrResourcesPath + "rates.xml"
inline QString gstrRatesEnabledFile;         // gstrResourcesPath + "RatesEnabled.xml"
inline QString gstrStateEndorsementsFile;    // gstrResourcesPath + "StateEndorsements.xml"
inline QString gstrStateMortgageStringsFile; // gstrResourcesPath + "StateMortgageStrings.xml"
inline QString gstrOmitExceptionsClauseFile; // gstrResourcesPath + "OmitExceptionsClause.xml"
inline QString gstrMortgageeClausesFile;     // gstrResourcesPath + "Mortgagee-Clauses.xml"
inline QString gstrCountyFile;               // gstrResourcesPath + "County.xml"
inline QString gstrRecAuthStringsPath;       // gstrResourcesPath + "RecAuthStrings.xml"
inline QString gstrZipListFile;              // gstrResourcesPath + "ziplist.txt"
inline QString gstrUserName;                 // the logged-on user's name
inline QString gstrCDDrive;                  // mount point of the first CD drive, empty when none

inline QString gstrFileFolders;        // comma list of the closing-file folders below Data/Files
inline QString gstrStateDocFolders;    // comma list of "folder|state name" items below Documents
inline QString gstrResourceList = kDefaultResourceList; // resource entries of the main window's tree
inline QString gstrPlugin1;            // outside program offered under "Move to" when not empty
inline QString gstrFileListColumns = kDefaultFileListColumns; // "attribute|caption" columns of the files list; "_df" marks a date
inline QString gstrFilesIndexPath;     // gstrDataPath + "/Files/index.xml"
inline QString gstrOpenFilePath;       // XML of the closing file the file editor shows; empty when none
inline QString gstrDocumentsIndexPath; // gstrDocumentsPath + "/documents.xml"
inline bool gblnMortgageeClausesLoaded = false; // the file editor has loaded the mortgagee clauses
// The mortgagee clause table in file order: key (type of loan or "ISAOA") and clause, read once a run.
inline QList<std::pair<QString, QString>> gastrMortgageeClauses;
// Mortgage description pieces of the property state, rebuilt by the file editor.
inline QStringList gstrStateMortgageStrings;

// The file editor: closing (False while one is open and not closing) and being torn down.
inline bool gblnFileClosing = false;
inline bool gblnFileFormBusy = false;
// Page flags of the file editor's File sub-pages: their file-info group has been read.
inline bool gblnInsuranceInfoCurrent = false;
inline bool gblnPayoffsInfoCurrent = false;
// HUD page state: row counts of the page layouts and whether each page is in the grid.
inline int32_t glngHUDPageRows1 = 0;
inline int32_t glngHUDPageRows2 = 0;
inline int32_t glngHUDPageRows3 = 0;
inline int32_t glngHUDPageRows4 = 0;
inline bool gblnHUDPage1Loaded = false;
inline bool gblnHUDPage2Loaded = false;
inline bool gblnHUDPage3Loaded = false;

// The one main window, created by the start-up; empty until then. It stays owned by the program's
// main, which ends with it.
inline QWidget* gobjMainForm = nullptr;
// True while the start-up itself runs the document installation: the installation then reports on
// the progress window and clears the flag when done.
inline bool gblnInstallDocsAtStartup = false;
