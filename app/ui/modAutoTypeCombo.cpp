#include "modAutoTypeCombo.h"

#include "modComboWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

bool mblnSkipNextChange = false;
bool mblnDeletedSelection = false;
int16_t mintDeletedStart = 0;
int16_t mintDeletedLength = 0;

constexpr int kKeyDelete = 46;
constexpr int kCharBackspace = 8;
constexpr int kMaxDropRows = 8;

QLineEdit* Edit(QComboBox* combo) {
    return combo ? combo->lineEdit() : nullptr;
}

bool HasSelection(QLineEdit* e) {
    return e->hasSelectedText();
}

// The program's key code of a key event; 0 for keys the procedures do not look at.
int KeyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k == Qt::Key_Delete) return kKeyDelete;
    if (k == Qt::Key_Backspace) return kCharBackspace;
    return 0;
}

int CharCodeOf(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace) return kCharBackspace;
    const QString t = e->text();
    return t.isEmpty() || !t.at(0).isPrint() ? 0 : t.at(0).unicode();
}

// Lives as a child of its combo and filters the combo and its list. A combo being destroyed
// still sends events (focus out, hide) while only its QWidget part is left; the filter asks
// its parent's dynamic type first, so it never calls into a half-destroyed combo.
class AutoTypeFilter : public QObject {
public:
    AutoTypeFilter(QComboBox* combo, QObject* list) : QObject(combo), m_list(list) {}

    bool eventFilter(QObject* watched, QEvent* ev) override {
        QComboBox* combo = qobject_cast<QComboBox*>(parent());
        if (!combo) return false;
        if (watched == m_list.data()) {
            if (ev->type() == QEvent::KeyPress) return forwardFromList(combo, static_cast<QKeyEvent*>(ev));
            return false;
        }
        if (watched != combo) return false;
        switch (ev->type()) {
        case QEvent::FocusIn:
            // The list's own pop-up moves the focus away and back: that is no leaving.
            if (static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason) AutoTypeGotFocus(combo);
            break;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason) AutoTypeLostFocus(combo);
            break;
        case QEvent::KeyPress:
            return keyPress(combo, static_cast<QKeyEvent*>(ev));
        default:
            break;
        }
        return false;
    }

private:
    static bool keyPress(QComboBox* combo, QKeyEvent* e) {
        const bool typing = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!typing) return false;
        int key = KeyCodeOf(e);
        if (key != 0) {
            AutoTypeKeyDown(combo, key);
            if (key == 0) return true;
        }
        int ch = CharCodeOf(e);
        if (ch != 0) {
            QWidget* window = combo->window();
            AutoTypeKeyPress(combo, window, ch);
            if (ch == 0) return true;
        }
        return false;
    }

    // While the list is down it has the keyboard; typing still belongs to the edit field.
    static bool forwardFromList(QComboBox* combo, QKeyEvent* e) {
        if (CharCodeOf(e) == 0 && KeyCodeOf(e) != kKeyDelete) return false;
        QCoreApplication::sendEvent(combo, e);
        return true;
    }

    // Compared by address only: the list may be going away when an event arrives.
    QPointer<QObject> m_list;
};

} // namespace

void AutoTypeGotFocus(QComboBox* combo) {
    QLineEdit* e = Edit(combo);
    if (!e) return;
    e->setSelection(0, int(e->text().size()));
    if (combo->count() > 0 && gblnDropDownOnFocus) combo->showPopup();
}

void AutoTypeKeyDown(QComboBox* combo, int& keyCode) {
    QLineEdit* e = Edit(combo);
    if (!e) return;
    const bool letterOrDigit = (keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90);
    if (e->selectedText() == e->text() && letterOrDigit) {
        // A new text starts: the whole old one goes.
        e->clear();
        mblnDeletedSelection = false;
        combo->update();
    } else if (keyCode == kKeyDelete && HasSelection(e)) {
        mblnSkipNextChange = true;
        mintDeletedStart = int16_t(e->selectionStart() + 1);
        mintDeletedLength = int16_t(e->selectedText().size());
        e->del();
        keyCode = 0;
        mblnDeletedSelection = true;
    } else {
        mblnDeletedSelection = false;
    }
}

void AutoTypeKeyPress(QComboBox* combo, QWidget* window, int& keyAscii) {
    QLineEdit* e = Edit(combo);
    if (!e) return;
    if (e->text().isEmpty()) {
        mblnSkipNextChange = false;
        if (combo->count() > 0) AutoTypeSizeDropDown(combo, window, std::min(combo->count(), kMaxDropRows));
        if (window) window->update();
    }
    if (combo->count() > 0) {
        SetComboDropWidth(combo);
        if (!combo->view()->isVisible()) combo->showPopup();
    }
    if (keyAscii == kCharBackspace) {
        mblnSkipNextChange = true;
        if (HasSelection(e)) {
            e->del();
            keyAscii = 0;
        }
    }
}

void AutoTypeChange(QComboBox* combo) {
    QLineEdit* e = Edit(combo);
    if (!e || mblnDeletedSelection) return;
    const QString text = e->text();
    // Nothing typed is nothing to complete (an empty text would match every entry).
    if (combo->count() > 0 && !mblnSkipNextChange && !text.isEmpty()) {
        const int found = combo->findText(text, Qt::MatchStartsWith);
        if (found < 0) return;
        if (combo->view()->isVisible())
            combo->view()->setCurrentIndex(combo->model()->index(found, combo->modelColumn()));
        const QString entry = combo->itemText(found);
        if (entry.size() <= text.size()) return;
        mblnSkipNextChange = true;
        const int typed = int(text.size());
        // The typed characters keep the case the user typed.
        e->setText(text + entry.mid(typed));
        e->setSelection(typed, int(entry.size()) - typed);
        return;
    }
    mblnSkipNextChange = false;
}

void AutoTypeLostFocus(QComboBox* combo) {
    QLineEdit* e = Edit(combo);
    if (!e || !mblnDeletedSelection || e->text().isEmpty()) return;
    const QString text = e->text();
    const QString kept = text.left(mintDeletedStart - 1) + text.mid(mintDeletedStart - 1 + mintDeletedLength);
    e->setText(kept);
    // What the user kept becomes a choice, once.
    if (combo->findText(kept, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) combo->addItem(kept);
}

void AutoTypeSizeDropDown(QComboBox* combo, QWidget*, int rows) {
    if (combo && rows > 0) combo->setMaxVisibleItems(rows);
}

void AutoTypeAttach(QComboBox* combo) {
    if (!combo) return;
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QAbstractItemView* list = combo->view();
    auto* filter = new AutoTypeFilter(combo, list);
    combo->installEventFilter(filter);
    list->installEventFilter(filter);
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo] { AutoTypeChange(combo); });
}

AutoTypeState AutoTypeCurrentState() {
    return {mblnSkipNextChange, mblnDeletedSelection, mintDeletedStart, mintDeletedLength};
}

void AutoTypeResetState() {
    mblnSkipNextChange = false;
    mblnDeletedSelection = false;
    mintDeletedStart = 0;
    mintDeletedLength = 0;
}
