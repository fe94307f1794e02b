/*
 * Qt Test cases for DialogPrompts. timedMessage must close a notice once its seconds pass, and an
 * earlier notice's timer must not close a later box of the same title. messageBox must turn Enter,
 * Escape and button clicks into the right vb code for each button set and default. Each test arms
 * single-shot timers before calling the prompt, because the prompt blocks until the box closes.
 * Boxes are found by their visible title, and Guard closes any box left open and fails the test.
 */
#include "platform/widgets/DialogPrompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace platform;

// MsgButtons is a QFETCH column type, so it must be registered as a metatype.
Q_DECLARE_METATYPE(platform::MsgButtons)

namespace {

// Matches only a visible message box whose title is exactly equal. Returns null when there is
// none.
QMessageBox* OpenBox(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->windowTitle() == title)
            return b;
    return nullptr;
}

// Every record carries the same text. Buttons default to OK and seconds to 0.
PromptRecord Record(const QString& title, MsgButtons buttons = MsgButtons::OK, int seconds = 0) {
    PromptRecord p;
    p.title = title;
    p.text = QStringLiteral("Please review your HUD and Premium values.");
    p.buttons = buttons;
    p.seconds = seconds;
    return p;
}

// A box left open by a broken test would block every later one: close it and fail.
void Guard(const QString& title, int ms) {
    // The timer runs on the application's event loop, so it fires while the prompt's own loop is
    // waiting.
    QTimer::singleShot(ms, qApp, [title] {
        if (QMessageBox* b = OpenBox(title)) {
            // done(0) ends the box's loop, so the blocked call returns and the failure is
            // reported.
            b->done(0);
            QFAIL("box still open");
        }
    });
}

} // namespace

class tst_DialogPrompts : public QObject {
    Q_OBJECT
private slots:
    void timedBoxClosesItselfAndAnEarlyClosedOneLeavesNothingBehind();
    void messageBoxCodes_data();
    void messageBoxCodes();
};

void tst_DialogPrompts::timedBoxClosesItselfAndAnEarlyClosedOneLeavesNothingBehind() {
    DialogPrompts dp;
    const QString title = QStringLiteral("Review");
    QElapsedTimer clock;
    clock.start();

    // The user closes the first notice at once; its one-second timer would fire at 1.0 s.
    QTimer::singleShot(50, qApp, [&] {
        // At 50 ms the first notice is closed, long before its one-second timer would fire.
        if (QMessageBox* b = OpenBox(title)) b->button(QMessageBox::Ok)->click();
    });
    Guard(title, 3000);
    dp.timedMessage(Record(title, MsgButtons::OK, 1));
    // Under 600 ms shows the call returned on the click, not on the timer.
    QVERIFY2(clock.elapsed() < 600, "the user's close did not end the notice");

    // A second box of the same title, open while the first one's time passes. It must still be
    // open at 1.1 s and then close by itself one second after it opened.
    QTest::qWait(400 - int(clock.elapsed()));
    bool openAfterStaleTime = false;
    // At 1100 ms on the shared clock, just after the stale timer, the second box must still be
    // open.
    QTimer::singleShot(1100 - int(clock.elapsed()), qApp,
                       [&] { openAfterStaleTime = OpenBox(title) != nullptr; });
    QElapsedTimer second;
    second.start();
    dp.timedMessage(Record(title, MsgButtons::OK, 1));
    const qint64 shown = second.elapsed();
    QVERIFY2(openAfterStaleTime, "the first notice's timer reached the second box");
    // Between 950 and 1600 ms: about its own second, with slack for event-loop delays.
    QVERIFY2(shown >= 950 && shown < 1600, qPrintable(QString::number(shown)));
    // After closing itself, no box with this title remains.
    QCOMPARE(OpenBox(title), nullptr);
}

void tst_DialogPrompts::messageBoxCodes_data() {
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("action"); // a QMessageBox::StandardButton to click, or a key
    QTest::addColumn<int>("expected");
    // Keys are stored negated, so one int column holds either a key or a positive StandardButton
    // value. For example, -Qt::Key_Return is negated back before the key is sent.
    const int enter = -Qt::Key_Return, escape = -Qt::Key_Escape;
    QTest::newRow("OK, Enter") << MsgButtons::OK << 1 << enter << int(vbOK);
    QTest::newRow("OK, Escape") << MsgButtons::OK << 1 << escape << int(vbOK);
    // defaultButton counts from 1, so 2 makes Cancel the default and Enter gives vbCancel.
    QTest::newRow("OKCancel default 2, Enter") << MsgButtons::OKCancel << 2 << enter << int(vbCancel);
    // With OK and Cancel, Escape gives vbCancel.
    QTest::newRow("OKCancel, Escape") << MsgButtons::OKCancel << 1 << escape << int(vbCancel);
    QTest::newRow("YesNo, Enter") << MsgButtons::YesNo << 1 << enter << int(vbYes);
    QTest::newRow("YesNo, click No") << MsgButtons::YesNo << 1 << int(QMessageBox::No) << int(vbNo);
    // The second of Yes, No and Cancel is No, so Enter gives vbNo.
    QTest::newRow("YesNoCancel default 2, Enter") << MsgButtons::YesNoCancel << 2 << enter << int(vbNo);
    QTest::newRow("YesNoCancel, Escape") << MsgButtons::YesNoCancel << 1 << escape << int(vbCancel);
    QTest::newRow("AbortRetryIgnore, click Ignore")
        << MsgButtons::AbortRetryIgnore << 1 << int(QMessageBox::Ignore) << int(vbIgnore);
    QTest::newRow("AbortRetryIgnore default 2, Enter")
        << MsgButtons::AbortRetryIgnore << 2 << enter << int(vbRetry);
    QTest::newRow("RetryCancel, click Retry")
        << MsgButtons::RetryCancel << 2 << int(QMessageBox::Retry) << int(vbRetry);
    // A default of 5 is past the two buttons, so the first, Yes, becomes the default.
    QTest::newRow("out-of-range default is the first") << MsgButtons::YesNo << 5 << enter << int(vbYes);
}

void tst_DialogPrompts::messageBoxCodes() {
    QFETCH(MsgButtons, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, action);
    QFETCH(int, expected);
    const QString title = QStringLiteral("Question");
    bool acted = false;
    // A zero delay still waits for the event loop, which runs once messageBox is showing its box.
    QTimer::singleShot(0, qApp, [&] {
        QMessageBox* b = OpenBox(title);
        if (!b) return;
        acted = true;
        if (action < 0)
            QTest::keyClick(b->focusWidget() ? b->focusWidget() : b, Qt::Key(-action));
        else
            b->button(QMessageBox::StandardButton(action))->click();
    });
    Guard(title, 1000);
    DialogPrompts dp;
    const int code = dp.messageBox(Record(title, buttons), defaultButton);
    // acted shows the box was found open, so the code came from the action.
    QVERIFY(acted);
    QCOMPARE(code, expected);
}

QTEST_MAIN(tst_DialogPrompts)
#include "tst_DialogPrompts.moc"
