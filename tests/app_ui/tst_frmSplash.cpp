/*
 * Checks the splash and progress windows, which are opened and closed only through free functions.
 * ShowSplash returns one visible, screen-centred splash whose label holds the text VersionCaption
 * builds. ShowProgressWindow shows a message window and pushes a wait cursor as the application's
 * override cursor, and CloseProgressWindow takes that cursor off only if it is still there. Every
 * test runs in the one application, so a test checking that nothing is visible must first let
 * closed windows go.
 */
#include "frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

class tst_frmSplash : public QObject {
    Q_OBJECT
private slots:
    void splashShowsVersionCentredAndCloses();
    void closingWhatWasNeverShownDoesNothing();
    void progressWindowHoldsTheHourglassOnlyWhileNeeded();
};

void tst_frmSplash::splashShowsVersionCentredAndCloses() {
    // VersionCaption joins the three numbers with dots after "Version" and puts the update text on
    // a second line, which is why the label is compared after splitting on the newline.
    QCOMPARE(VersionCaption(5, 1, 10, "Update 017"), QStringLiteral("Version 5.1.10\nUpdate 017"));
    frmSplash* w = ShowSplash();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->lblVersion->text().split('\n'), QStringList({"Version 5.1.10", "Update 017"}));
    QCOMPARE(w->lblVersion->font().pointSize(), 12);
    const QRect screen = w->screen()->geometry();
    QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(ShowSplash(), w); // one splash at a time
    CloseSplash();
    QVERIFY(!w->isVisible());
    // A second CloseSplash after the splash is already hidden must do nothing, neither fail nor
    // show it again.
    CloseSplash();
}

void tst_frmSplash::closingWhatWasNeverShownDoesNothing() {
    QTest::qWait(0); // let the closed windows go
    CloseSplash();
    CloseProgressWindow();
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void tst_frmSplash::progressWindowHoldsTheHourglassOnlyWhileNeeded() {
    frmMessage* w = ShowProgressWindow();
    QCOMPARE(w->lblMessage->text(), QStringLiteral("Rebuilding Rozuzoro Indices..."));
    QVERIFY(!w->pBar->isVisible());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The installation restores the pointer; closing afterwards must not pop anyone else's.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    // The cross cursor was pushed and popped, so the wait cursor is on top again; RestorePointer
    // takes it off and the stack is empty. CloseProgressWindow must then leave alone the I-beam
    // pushed next.
    frmMessage::RestorePointer();
    QVERIFY(!QGuiApplication::overrideCursor());
    QGuiApplication::setOverrideCursor(Qt::IBeamCursor); // someone else's
    CloseProgressWindow();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QGuiApplication::restoreOverrideCursor();

    // Closed without the installation's restore: the hourglass goes with the window.
    ShowProgressWindow();
    // This time nothing took the wait cursor off first, so closing the window pops it itself and
    // no override cursor remains.
    CloseProgressWindow();
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(tst_frmSplash)
#include "tst_frmSplash.moc"
