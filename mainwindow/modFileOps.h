#pragma once
// Operations on one closing file named by its number: the in-use gate, release, move, delete,
// status, new file and copy, and the list actions that reach them. Every path built from index
// or list data is checked before a file is opened, moved or deleted, so a crafted entry cannot
// reach outside the files folder.
#include <QString>

class frmMain;

// <data>/Files/<folder>/file<number>.xml, joined as given.
QString GetFilePath(const QString& number, const QString& folder);

// The folder as it exists on disk below <data>/Files (exact name first, then without regard to
// letter case); empty when the name is not one plain component or no such folder exists.
QString RealFileFolder(const QString& folder);

struct FileLocation {
    bool ok = false;
    QString folder;  // the real folder
    QString path;    // the closing file's path
    QString message; // why it was refused
    explicit operator bool() const { return ok; }
};
// Checks a number (a valid name), a folder (one existing component below the files folder) and
// the joined path (below the data root). mustExist: the file itself must be there.
FileLocation CheckedFileLocation(const QString& number, const QString& folder, bool mustExist);

// The gate before a file is opened: refused while a file is open here or while any workstation
// (this one included) has it marked; otherwise marked for this workstation.
bool CheckFileInUse(frmMain& frm, const QString& number);
// ask: the user's release (asks, naming another workstation's mark). Without ask only this
// workstation's mark is cleared.
void ReleaseFile(frmMain& frm, const QString& number, bool ask);
// Moves the file to another file folder (file first, then the index; a failure leaves both as
// they were). Refused when the destination holds a file of that number.
bool MoveFile(frmMain& frm, const QString& number, const QString& folder, const QString& target);
// Removes a file of the folder deleted for good (asks first).
void DeleteFile(frmMain& frm, const QString& number, const QString& folder);
// "CLOSED" -> "Closed", "CANCELLED" -> "Cancelled", anything else "Open"; status receives the
// stored word. Writes the file's B order-status and the index entry's status.
bool ChangeFileStatus(QString& status, const QString& number);
// The word a status keyword stores.
QString StatusWordOf(const QString& keyword);

// The configured plug-in program ([Plugins] Plugin1, the part before "|"), or empty.
QString PluginProgramPath();
// Starts the plug-in with the file's path as its one argument, not waited for.
bool StartPlugin(const QString& filePath);

// New file numbers.
bool IsValidFileNumber(const QString& number);
// The refusal of a number that breaks the rule.
QString InvalidFileNumberText(const QString& number);
// Trims number in place. True when it is empty (no message) or a file of that number exists in
// any file folder (with a message naming the folder).
bool FileNumberExists(QString& number);
// The first folder of the folder list holding fileName, or empty.
QString FindFileFolder(const QString& fileName);
// Asks for a new number; empty when cancelled or refused.
QString GetNewFileNumber();
// The copy builder: Z to I from the source, J to O from the blank file.
bool LoadHudFile(const QString& sourcePath, const QString& targetPath);
// The folder a new file goes to: the selected folder place, else "active".
QString NewFileFolder(frmMain& frm);
// Copies the blank file or a HUD template to the new number, adds its entry and opens it.
bool CreateNewFile(frmMain& frm, const QString& number, const QString& folder, const QString& hudTemplate);
// The new-file dialog, then CreateNewFile.
void NewFileFromTemplate(frmMain& frm);

// One action on the entry chosen in the main list, by the place selected in the tree.
void DoFileAction(const QString& item, const QString& action, frmMain& frm);
