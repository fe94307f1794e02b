#pragma once
// Type-ahead completion of an editable combo box against its own list: while the user types,
// the list drops down and the first entry beginning with the typed text (in any case) is
// completed into the edit field with the completed part selected, so that the next character
// replaces it. Backspace and Delete remove the completed part instead of completing again.
//
// AutoTypeAttach wires a combo to the procedures below; they can also be called directly with
// the program's key codes (65-90 letters, 48-57 digits, 96-105 keypad digits, 46 Delete,
// character 8 Backspace). State is shared by every combo (only the focused one types).
#include <cstdint>

class QComboBox;
class QWidget;

// When True, a combo that receives the focus drops its list down. The window sets it.
inline bool gblnDropDownOnFocus = false;

void AutoTypeGotFocus(QComboBox* combo);
// keyCode set to 0 consumes the key.
void AutoTypeKeyDown(QComboBox* combo, int& keyCode);
// Before the character reaches the text; keyAscii set to 0 consumes it.
void AutoTypeKeyPress(QComboBox* combo, QWidget* window, int& keyAscii);
void AutoTypeChange(QComboBox* combo);
void AutoTypeLostFocus(QComboBox* combo);
// The dropped list shows at most rows rows.
void AutoTypeSizeDropDown(QComboBox* combo, QWidget* window, int rows);

// Makes combo editable and forwards its focus, key and text-change events to the procedures.
// Qt's own inline completer and its adding of the text on Enter are switched off: the list
// only grows by the rule of AutoTypeLostFocus.
void AutoTypeAttach(QComboBox* combo);

// The module state, for tests.
struct AutoTypeState {
    bool skipNextChange;
    bool deletedSelection;
    int16_t deletedStart; // 1-based
    int16_t deletedLength;
};
AutoTypeState AutoTypeCurrentState();
void AutoTypeResetState();
