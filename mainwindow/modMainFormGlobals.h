#pragma once
// Program-wide values the main window needs that the start-up fills. They sit here until the
// shared globals take them over.
#include <QString>

class frmMain;

inline frmMain* gobjMainForm = nullptr; // the one main window
inline QString gstrOpenFilePath;        // file XML shown by the file editor; empty when none
inline QString gstrFilesIndexPath;      // <data>/Files/index.xml

// Comma lists that build the command items and the places.
inline QString gstrFileStatusList = QStringLiteral("Open,Closed,Cancelled");
inline QString gstrFileFolders; // direct subfolders of <data>/Files, as the folder scan found them
inline QString gstrResourceList =
    QStringLiteral("Autotext,CONV_TAX|Conveyance Tax,Elements,Lenders,Rates,TEMPLATES|HUD Templates");
inline QString gstrStateDocFolders; // "MA|Massachusetts,..."
inline QString gstrPlugin1;         // [Plugins] Plugin1 of the shared settings file, or empty
inline QString gstrFileListColumns = QStringLiteral(
    "buyers|Buyers/Borrowers,sellers|Sellers/Owners,property_info|Property Address,"
    "closing|Closing,_df,modified|Modified,_df,folder,loan_pol|Loan Policy #,owner_pol|Owner Policy #");
