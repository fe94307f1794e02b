/*
 * Shows the two start-up windows and keeps at most one of each in the QPointer globals gSplash and
 * gProgress. ShowOnce creates a window on first use and paints it at once. CloseAndForget clears
 * the global, closes the window and schedules its deletion. frmMessage turns the pointer into an
 * hourglass when shown and restores it when hidden or destroyed. The gPointerIsHourglass flag
 * keeps the application's override-cursor push and pop in step.
 */
#include "frmSplash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int Px(int twips) {
    // For example, 7200 by 4500 twips gives a 480 by 300 pixel splash.
    return twips / 15;
}

void CentreOnScreen(QWidget* w) {
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    // For example, on a 1920-pixel-wide screen at x 0, a 480-pixel frame is placed at x 720.
    w->move(g.x() + g.width() / 2 - w->frameGeometry().width() / 2,
            g.y() + g.height() / 2 - w->frameGeometry().height() / 2);
}

void PaintNow(QWidget* w) {
    w->show();
    w->raise();
    // Only painting: the user's input waits until the start-up is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QPointer<frmSplash> gSplash;
QPointer<frmMessage> gProgress;
// Shared by every frmMessage, which is why RestorePointer can be static.
bool gPointerIsHourglass = false;

} // namespace

QString VersionCaption(int major, int minor, int revision, const QString& comments) {
    return QStringLiteral("Version %1.%2.%3\n%4").arg(major).arg(minor).arg(revision).arg(comments);
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Px(7200), Px(4500));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    Picture1 = new QLabel(QStringLiteral("Rozuzoro"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    QFont title = Picture1->font();
    title.setPointSize(28);
    title.setBold(true);
    Picture1->setFont(title);
    Picture2 = new QLabel(QStringLiteral("Closing and Settlement"), this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    QFont f = lblVersion->font();
    f.setPointSize(12);
    lblVersion->setFont(f);
    lblVersion->setText(VersionCaption(kVersionMajor, kVersionMinor, kVersionRevision,
                                       QString::fromLatin1(kVersionComments)));
    // The stretch factors 3:1:1 give the title three fifths of the height.
    layout->addWidget(Picture1, 3);
    layout->addWidget(Picture2, 1);
    layout->addWidget(lblVersion, 1);
}

void frmSplash::showEvent(QShowEvent* e) {
    CentreOnScreen(this);
    QWidget::showEvent(e);
}

frmMessage::frmMessage(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Rozuzoro"));
    setFixedSize(Px(5400), Px(1500));
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(QStringLiteral("Rebuilding Rozuzoro Indices..."), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setAlignment(Qt::AlignCenter);
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setVisible(false);
    layout->addWidget(lblMessage);
    layout->addWidget(pBar);
}

frmMessage::~frmMessage() {
    // Destroying the window while it is shown also restores the pointer.
    RestorePointer();
}

void frmMessage::RestorePointer() {
    // Each setOverrideCursor pushes one cursor onto a stack. The flag makes sure exactly one pop
    // follows one push, however often this is called.
    if (gPointerIsHourglass) {
        gPointerIsHourglass = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void frmMessage::showEvent(QShowEvent* e) {
    CentreOnScreen(this);
    // Showing the window again while the hourglass is up does not push a second cursor.
    if (!gPointerIsHourglass) {
        gPointerIsHourglass = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QWidget::showEvent(e);
}

void frmMessage::hideEvent(QHideEvent* e) {
    RestorePointer();
    QWidget::hideEvent(e);
}

namespace {

template <class W> W* ShowOnce(QPointer<W>& current) {
    // The window is created without a parent; only CloseAndForget deletes it.
    if (!current) current = new W;
    // For a window that already exists, this shows, raises and repaints it again.
    PaintNow(current);
    return current;
}

// Closed windows are deleted, so a later show starts from a fresh one.
template <class W> void CloseAndForget(QPointer<W>& current) {
    if (!current) return;
    W* w = current;
    // The global is cleared at once, so a following Show creates a new window even before the
    // event loop deletes this one.
    current = nullptr;
    // Closing hides the window, and for the progress window hideEvent restores the pointer.
    w->close();
    w->deleteLater();
}

} // namespace

frmSplash* ShowSplash() {
    return ShowOnce(gSplash);
}

frmMessage* ShowProgressWindow() {
    return ShowOnce(gProgress);
}

void CloseSplash() {
    CloseAndForget(gSplash);
}

void CloseProgressWindow() {
    CloseAndForget(gProgress);
}
