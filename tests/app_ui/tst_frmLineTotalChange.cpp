#include "frmLineTotalChange.h"
#include "modLineTotal.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Acts on the window once its modal show has started.
void WhenShown(std::function<void(frmLineTotalChange&)> act) {
    QTimer::singleShot(0, qApp, [act] {
        frmLineTotalChange& w = frmLineTotalChange::Instance();
        if (w.isVisible()) act(w);
        if (w.isVisible()) w.reject(); // never leave a test hanging in the modal loop
    });
}
} // namespace

class tst_frmLineTotalChange : public QObject {
    Q_OBJECT
private slots:
    void windowAsLaidOut();
    void answersThroughTheDocumentsQuestion();
};

void tst_frmLineTotalChange::windowAsLaidOut() {
    frmLineTotalChange w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Line Total Change"));
    QCOMPARE(w.cmdRecalculate->text(), QStringLiteral("Recalculate Line Total"));
    QCOMPARE(w.cmdKeep->text(), QStringLiteral("Keep existing Line Total"));
    QVERIFY(w.cmdRecalculate->geometry().bottom() < w.cmdKeep->geometry().top());
    QCOMPARE(w.UpdateLine, int16_t(0));
    QTimer::singleShot(0, &w, [&w] {
        const QRect screen = w.screen()->geometry();
        QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 1);
        w.reject();
    });
    w.exec();
}

void tst_frmLineTotalChange::answersThroughTheDocumentsQuestion() {
    // Without the window the question keeps the total.
    SetLineTotalChangeHandler({});
    QCOMPARE(AskLineTotalChange(), 7);

    InstallLineTotalChangeDialog();
    QCOMPARE(frmLineTotalChange::Instance().UpdateLine, int16_t(0));

    // Closed without an answer the first time: the answer is still 0, which keeps the total.
    WhenShown([](frmLineTotalChange& w) { w.reject(); });
    QCOMPARE(AskLineTotalChange(), 0);

    WhenShown([](frmLineTotalChange& w) { QTest::mouseClick(w.cmdRecalculate, Qt::LeftButton); });
    QCOMPARE(AskLineTotalChange(), 6);
    QVERIFY(!frmLineTotalChange::Instance().isVisible());

    // Shown again and closed by Escape: the last answer stays.
    WhenShown([](frmLineTotalChange& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    QCOMPARE(AskLineTotalChange(), 6);

    WhenShown([](frmLineTotalChange& w) { QTest::mouseClick(w.cmdKeep, Qt::LeftButton); });
    QCOMPARE(AskLineTotalChange(), 7);

    WhenShown([](frmLineTotalChange& w) { QTest::mouseClick(w.cmdRecalculate, Qt::LeftButton); });
    QCOMPARE(AskLineTotalChange(), 6);
    SetLineTotalChangeHandler({});
}

QTEST_MAIN(tst_frmLineTotalChange)
#include "tst_frmLineTotalChange.moc"
