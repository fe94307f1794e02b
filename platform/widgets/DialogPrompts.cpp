/*
 * Answers prompt records with modal Qt dialogs, each parented to the application's active window.
 * Message boxes go through Box, which adds the standard buttons in a fixed order for each
 * MsgButtons value and translates whichever one ends the dialog back into the matching vb result
 * code. timedMessage reuses Box and adds a single-shot timer that presses the default button when
 * time runs out. The input, file, folder and colour prompts wrap the static QInputDialog,
 * QFileDialog and QColorDialog helpers and report a cancel as nullopt or an empty string.
 */
#include "platform/widgets/DialogPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <climits>
#include <vector>

namespace platform {

namespace {

// Pairs a Qt standard button with the result code the caller receives when that button ends the
// box.
struct ButtonCode {
    QMessageBox::StandardButton button;
    int code;
};

// The vector order is both the order the buttons are added and the order defaultButton counts in,
// so index 0 is button 1.
std::vector<ButtonCode> ButtonsOf(MsgButtons b) {
    switch (b) {
    case MsgButtons::OK:
        return {{QMessageBox::Ok, vbOK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case MsgButtons::AbortRetryIgnore:
        return {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case MsgButtons::RetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    }
    // Reached only for a value outside the listed cases; such a box offers OK alone.
    return {{QMessageBox::Ok, vbOK}};
}

QMessageBox::Icon IconOf(MsgIcon i) {
    switch (i) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        // QMessageBox has no exclamation icon, so Exclamation shows its warning icon.
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// A box with the buttons in the program's order; Enter picks defaultButton (1-based).
class Box {
public:
    Box(const PromptRecord& p, int defaultButton)
        : m_box(QApplication::activeWindow()), m_buttons(ButtonsOf(p.buttons)) {
        m_box.setWindowTitle(p.title);
        m_box.setText(p.text);
        m_box.setIcon(IconOf(p.icon));
        for (const auto& b : m_buttons)
            m_box.addButton(b.button);
        // An out-of-range default falls back to the first button: defaultButton 3 on an OKCancel
        // box gives index 0, so Enter answers vbOK.
        const int i = (defaultButton >= 1 && defaultButton <= int(m_buttons.size())) ? defaultButton - 1 : 0;
        m_box.setDefaultButton(m_buttons[size_t(i)].button);
        // Escape means Cancel where there is one, and OK on a box that has nothing else.
        for (const auto& b : m_buttons)
            if (b.button == QMessageBox::Cancel) m_box.setEscapeButton(QMessageBox::Cancel);
        // With a single button Escape presses it; a box with two or more buttons and no Cancel,
        // such as YesNo, gets no escape button at all.
        if (m_buttons.size() == 1) m_box.setEscapeButton(m_buttons.front().button);
    }

    QMessageBox& box() { return m_box; }

    int exec() {
        m_box.exec();
        // clickedButton is null when the box was closed some other way; standardButton then gives
        // NoButton, which matches no entry.
        const auto clicked = m_box.standardButton(m_box.clickedButton());
        for (const auto& b : m_buttons)
            if (b.button == clicked) return b.code;
        // Closed without a button: what Escape would have answered.
        const auto esc = m_box.standardButton(m_box.escapeButton());
        for (const auto& b : m_buttons)
            if (b.button == esc) return b.code;
        // Reached when there is neither a clicked nor an escape button: a YesNo box closed from
        // its title bar answers vbNo, its last button.
        return m_buttons.back().code;
    }

private:
    QMessageBox m_box;
    std::vector<ButtonCode> m_buttons;
};

} // namespace

int DialogPrompts::messageBox(const PromptRecord& p, int defaultButton) {
    Box b(p, defaultButton);
    return b.exec();
}

void DialogPrompts::timedMessage(const PromptRecord& p) {
    Box b(p, 1);
    QMessageBox& box = b.box();
    // Seconds become milliseconds in 64 bits before clamping to what QTimer accepts, so a huge
    // value cannot overflow and a negative one gives 0; 5 seconds runs the timer for 5000 ms.
    const qint64 ms = qBound(qint64(0), qint64(p.seconds) * 1000, qint64(INT_MAX));
    // Child of the box: destroyed with it, so it can only ever press this box's button.
    auto* timer = new QTimer(&box);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The lambda holds the box by reference, which stays valid because the timer is the box's
    // child and is destroyed with it.
    QObject::connect(timer, &QTimer::timeout, &box, [&box] {
        // A timeout after the box has closed does nothing. Clicking the default button makes exec
        // return normally; done(0) ends a box that has no default.
        if (!box.isVisible()) return;
        if (QPushButton* d = box.defaultButton())
            d->click();
        else
            box.done(0);
    });
    timer->start(int(ms));
    // The answer is discarded: a timed notice reports nothing back to its caller.
    b.exec();
    timer->stop();
}

std::optional<QString> DialogPrompts::inputBox(const PromptRecord& p) {
    bool ok = false;
    const QString s = QInputDialog::getText(QApplication::activeWindow(), p.title, p.text, QLineEdit::Normal,
                                            p.defaultText, &ok);
    // Cancel yields nullopt, so an accepted empty entry stays distinguishable as an empty string.
    if (!ok) return std::nullopt;
    return s;
}

QString DialogPrompts::openFileName(const PromptRecord& p) {
    // An empty string means the user cancelled; defaultText is where the dialog starts and filter
    // is its list of file types.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), p.title, p.defaultText, p.filter);
}

QString DialogPrompts::saveFileName(const PromptRecord& p) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), p.title, p.defaultText, p.filter);
}

QString DialogPrompts::folderName(const PromptRecord& p) {
    // Plain folder tree: only folders, no files; the start folder is where the dialog opens.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), p.title, p.defaultText,
                                             QFileDialog::ShowDirsOnly);
}

std::optional<QColor> DialogPrompts::colour(const PromptRecord& p, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), p.title);
    // QColorDialog returns an invalid colour when cancelled, which becomes nullopt.
    if (!c.isValid()) return std::nullopt;
    return c;
}

} // namespace platform
