#include "platform/widgets/DialogPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

int DialogPrompts::messageBox(const PromptRecord& p, int) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(p.title);
    box.setText(p.text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

void DialogPrompts::timedMessage(const PromptRecord& p) { messageBox(p, 1); }

std::optional<QString> DialogPrompts::inputBox(const PromptRecord& p) {
    bool ok = false;
    const QString s =
        QInputDialog::getText(QApplication::activeWindow(), p.title, p.text, QLineEdit::Normal, p.defaultText, &ok);
    if (!ok) return std::nullopt;
    return s;
}

QString DialogPrompts::openFileName(const PromptRecord& p) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), p.title, p.defaultText, p.filter);
}

QString DialogPrompts::saveFileName(const PromptRecord& p) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), p.title, p.defaultText, p.filter);
}

QString DialogPrompts::folderName(const PromptRecord& p) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), p.title, p.defaultText);
}

std::optional<QColor> DialogPrompts::colour(const PromptRecord& p, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), p.title);
    if (!c.isValid()) return std::nullopt;
    return c;
}

} // namespace platform
