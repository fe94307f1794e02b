#pragma once
// Windows of higher folders opened from lower ones (the main window opens the file editor, the
// grid opens a worksheet). The program's main registers an opener for every window it links; a
// caller asks by name and hands over what the window needs. The name is the window's class name
// ("frmLender"); a window serving several roles adds the role after a colon ("frmLender:payoff").
#include <QString>
#include <QVariantMap>

#include <functional>

class QObject;
class clsDiravoXML;

// What the opener hands to the window, as the program has always done with public variables.
struct DialogHandOver {
    clsDiravoXML* objXDB = nullptr;  // the open document; the opener keeps owning it
    QObject* parentWindow = nullptr; // the opening window (a QWidget): modal over it, centred on it
    bool RequestFromHud = false;     // a picker asked from the HUD page
    int Index = 0;                   // the entry a picker fills (payoff 1-4, ...)
    QVariantMap values;              // further values the window names (line, key, state, ...)
};

struct DialogResult {
    bool opened = false;   // false: this build has no such window (the user was told)
    bool accepted = false; // the window ended with OK / Select / Save, not Cancel / Close
    QVariantMap values;    // what the window gives back
};

using DialogOpener = std::function<DialogResult(DialogHandOver&)>;

namespace modDialogs {

// Registers the opener of a window; an empty opener removes the name.
void Register(const QString& name, DialogOpener opener);
bool IsAvailable(const QString& name);
// Opens the window. Without an opener, says "<caption>: this function is not available yet."
// (caption: the command's words, the name when empty) and returns a result with opened false.
DialogResult Open(const QString& name, DialogHandOver& handOver, const QString& caption = QString());
DialogResult Open(const QString& name, const QString& caption = QString());
// Removes every opener (tests start from an empty registry).
void Clear();

// The one wording of a command whose window this build does not have.
void NotAvailableYet(const QString& what);

} // namespace modDialogs
