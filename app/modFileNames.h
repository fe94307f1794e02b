#pragma once
// Names of every folder and file that the programs make or look for, spelled once. On Linux two
// spellings of one name are two files, so nothing else in the code writes these names out.
// The setup program spells the data tree the same way.

namespace rzname {

// The data tree below the data location (the folder of the shared settings file).
inline constexpr auto kServerFolder = "RZServer";  // the data location's own folder name
inline constexpr auto kSharedIni = "Rozuzoro.ini"; // shared settings file
inline constexpr auto kPdfFolder = "RZVDOCS";      // beside the data location
inline constexpr auto kDataFolder = "Data";
inline constexpr auto kFilesFolder = "Files";         // below Data: one subfolder per file folder
inline constexpr auto kResourcesFolder = "Resources"; // below Data
inline constexpr auto kDocumentsFolder = "Documents";
inline constexpr auto kWorkTempFolder = "Temp";
inline constexpr auto kActiveFolder = "Active";     // below Data/Files, the folders the setup program makes
inline constexpr auto kArchivedFolder = "Archived";
inline constexpr auto kDeletedFolder = "Deleted";   // the waste bin
inline constexpr auto kFilesIndex = "index.xml";         // in Data/Files, beside the file folders
inline constexpr auto kDocumentsIndex = "documents.xml"; // in Documents

// Beside the workstation program.
inline constexpr auto kLocalIni = "settings.ini";
inline constexpr auto kTemplatesFolder = "Templates";
inline constexpr auto kHudTemplatesFolder = "Hud"; // below Templates
inline constexpr auto kBlankFile = "hud.xml";       // in Templates: the blank closing file
inline constexpr auto kInfoFile = "rzvinfo.xml";   // in Templates
inline constexpr auto kHudLogo = "hudlogo.png";    // in Templates
inline constexpr auto kDocDefFile = "doc_def.txt";
inline constexpr auto kManifestFile = "Rozuzoro5.exe.manifest";

// The update checker and what it leaves in its working folder.
inline constexpr auto kUpdateChecker = "rzvcheckupdate";
inline constexpr auto kVersionFile = "ver.xml";
inline constexpr auto kNoInternetMarker = "NOINTERNETACCESS.txt";

// Lists in Data/Resources.
inline constexpr auto kAgentsList = "Agents.xml";
inline constexpr auto kPosList = "Pos.xml";
inline constexpr auto kRatesFile = "rates.xml";
inline constexpr auto kRatesEnabledFile = "RatesEnabled.xml";
inline constexpr auto kStateEndorsementsFile = "StateEndorsements.xml";
inline constexpr auto kStateMortgageStringsFile = "StateMortgageStrings.xml";
inline constexpr auto kOmitExceptionsClauseFile = "OmitExceptionsClause.xml";
inline constexpr auto kMortgageeClausesFile = "Mortgagee-Clauses.xml";
inline constexpr auto kCountyFile = "County.xml";
inline constexpr auto kRecAuthStringsFile = "RecAuthStrings.xml";
inline constexpr auto kZipListFile = "ziplist.txt";

// The editable lists the start-up creates empty when missing, in the order it checks them; each
// is the name followed by ".xml".
inline constexpr const char* kEmptyResourceLists[] = {"autotext",
                                                      "requirements-autotext",
                                                      "exceptions-autotext",
                                                      "payoff-lenders",
                                                      "lenders",
                                                      "conv_tax",
                                                      "elements",
                                                      "rates"};

} // namespace rzname
