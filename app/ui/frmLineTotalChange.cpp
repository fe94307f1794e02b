/*
 * Provides the modal two-button question about recalculating a line total. Each button stores
 * vbYes or vbNo in UpdateLine and accepts the dialog. Instance keeps one shared window, and
 * InstallLineTotalChangeDialog registers a handler that runs it modally and returns UpdateLine as
 * an int. showEvent centres the window on its screen each time it is shown.
 */
#include "frmLineTotalChange.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "modLineTotal.h"
#include "platform/Prompts.h"

namespace {
// The window was laid out in twips; 15 twips make one pixel at the usual 96 dpi.
constexpr int Px(int twips) {
    return twips / 15;
}
} // namespace

frmLineTotalChange::frmLineTotalChange(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Line Total Change"));
    setModal(true);
    // The window is 296 by 118 pixels.
    setFixedSize(Px(4440), Px(1770));

    cmdRecalculate = new QPushButton(QStringLiteral("Recalculate Line Total"), this);
    cmdRecalculate->setObjectName(QStringLiteral("cmdRecalculate"));
    cmdRecalculate->setGeometry(Px(240), Px(240), Px(3855), Px(495));
    cmdKeep = new QPushButton(QStringLiteral("Keep existing Line Total"), this);
    cmdKeep->setObjectName(QStringLiteral("cmdKeep"));
    cmdKeep->setGeometry(Px(240), Px(960), Px(3855), Px(495));

    connect(cmdRecalculate, &QPushButton::clicked, this, [this] {
        UpdateLine = platform::vbYes;
        accept();
    });
    connect(cmdKeep, &QPushButton::clicked, this, [this] {
        UpdateLine = platform::vbNo;
        accept();
    });
}

void frmLineTotalChange::showEvent(QShowEvent* e) {
    // Before first show the window may have no screen; the primary screen is used instead. With
    // neither, the position is left alone.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.x() + g.width() / 2 - frameGeometry().width() / 2,
             g.y() + g.height() / 2 - frameGeometry().height() / 2);
    }
    // Moving before the base showEvent places the window before it appears.
    QDialog::showEvent(e);
}

frmLineTotalChange& frmLineTotalChange::Instance() {
    // Kept for the program's life; a QPointer so a window destroyed elsewhere is made again.
    static QPointer<frmLineTotalChange> w;
    // Created without a parent, so nothing else owns or deletes it.
    if (!w) w = new frmLineTotalChange;
    return *w;
}

void InstallLineTotalChangeDialog() {
    SetLineTotalChangeHandler([] {
        frmLineTotalChange& w = frmLineTotalChange::Instance();
        // exec blocks until a button or the title bar closes the window. Closing without a button
        // leaves UpdateLine unchanged, so the earlier answer, or 0, is returned.
        w.exec();
        return int(w.UpdateLine);
    });
}
