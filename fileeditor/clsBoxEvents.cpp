/*
 * Gives each watched line edit or combo box its focus rules through one event filter. Watch stores
 * a box's two handlers under the widget and installs the filter. eventFilter looks up the
 * receiving object in that table and ignores anything not there. It swallows Return and Enter. On
 * focus in it runs the got-focus handler, then queues a select-all. On focus out it runs the
 * lost-focus handler unless the window lost activation or a popup opened. RunLostFocus lets the
 * window run the same store directly.
 */
#include "clsBoxEvents.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

clsBoxEvents::clsBoxEvents(QObject* parent) : QObject(parent) {}

void clsBoxEvents::Watch(QWidget* box, Handlers handlers) {
    // A second Watch of the same box replaces its handlers in the table.
    m_handlers.insert(box, std::move(handlers));
    // A combo hands its focus and key events to its own line edit: watching the combo is enough.
    box->installEventFilter(this);
}

QWidget* clsBoxEvents::Owner(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return nullptr;
    return m_handlers.contains(w) ? w : nullptr;
}

bool clsBoxEvents::RunLostFocus(QWidget* box) {
    QWidget* owner = Owner(box);
    if (!owner) return false;
    if (const Handlers& h = m_handlers[owner]; h.lostFocus) h.lostFocus();
    return true;
}

bool clsBoxEvents::eventFilter(QObject* watched, QEvent* event) {
    QWidget* owner = Owner(watched);
    if (!owner) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the event, so the box never sees Enter or Return.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        break;
    }
    case QEvent::FocusIn: {
        if (const Handlers& h = m_handlers[owner]; h.gotFocus) h.gotFocus();
        QLineEdit* edit = qobject_cast<QLineEdit*>(owner);
        if (!edit)
            if (auto* combo = qobject_cast<QComboBox*>(owner)) edit = combo->lineEdit();
        // After the mouse press that gave the focus, which would place the caret.
        if (edit)
            QTimer::singleShot(0, edit, [edit] {
                if (edit->hasFocus()) edit->selectAll();
            });
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) break;
        if (const Handlers& h = m_handlers[owner]; h.lostFocus) h.lostFocus();
        break;
    }
    default:
        break;
    }
    return false;
}
