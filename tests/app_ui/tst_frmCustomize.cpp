/*
 * These tests drive the colour form over settings in a temporary tree. LoadInterfaceColors fills
 * the colour globals, and the form shows them as ten swatches. A colour pick changes only the
 * swatch, Apply stores all ten settings and updates the globals, Close stores nothing, and Reset
 * restores the defaults for this run only.
 */
#include "frmCustomize.h"

#include "ScriptedPrompts.h"
#include "TempTree.h"
#include "modColors.h"
#include "modColorsUi.h"
#include "platform/UserSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// The application key under which the InterfaceColors settings are stored.
const QString kApp = QStringLiteral("Rozuzoro5");

int StoredCount() {
    // The number of entries saved under InterfaceColors, so 0 means the form wrote nothing.
    return int(platform::GetAllSettings(kApp, "InterfaceColors").size());
}
} // namespace

class tst_frmCustomize : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // ScriptedPrompts failures become QtTest failures. Resetting the colours stops one test's
        // applied values from leaking into the next.
        testsupport::ScriptedPrompts::setFailureHandler([](const QString& m) { QFAIL(qPrintable(m)); });
        ResetInterfaceColors();
    }
    void firstRunShowsDefaultsAndWritesNothing();
    void pickApplyAndClose();
    void resetLastsForThisRunOnly();
};

void tst_frmCustomize::firstRunShowsDefaultsAndWritesNothing() {
    testsupport::TempTree t;
    LoadInterfaceColors();
    frmCustomize w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Customize Rozuzoro"));
    QCOMPARE(w.tabStrip->tabText(0), QStringLiteral("HUD Interface Colors"));
    QCOMPARE(w.lblColor[0]->text(), QStringLiteral("Header Background Color:"));
    QCOMPARE(w.lblColor[9]->text(), QStringLiteral("Unused Space Back Color:"));
    QCOMPARE(w.picColor[0]->palette().color(QPalette::Window), QColor(111, 111, 111));
    QCOMPARE(w.swatchColor(9), VbSystemColor(16));
    // The buttons run OK, Close, Apply from left to right.
    QVERIFY(w.cmdOK->x() < w.cmdClose->x() && w.cmdClose->x() < w.cmdApply->x());
    w.cmdClose->click();
    QCOMPARE(StoredCount(), 0);
}

void tst_frmCustomize::pickApplyAndClose() {
    testsupport::TempTree t;
    testsupport::ScriptedPrompts prompts;
    // The first colour prompt picks 1,2,3 and the second is cancelled.
    prompts.answerColour(QColor(1, 2, 3)).answerColour(std::nullopt);
    LoadInterfaceColors();
    frmCustomize w;
    w.cmdColor[8]->click(); // Link
    QCOMPARE(prompts.prompts()[0].title, QStringLiteral("Select Color"));
    QCOMPARE(w.swatchColor(8), VbRGB(1, 2, 3));
    w.cmdColor[0]->click(); // cancelled: unchanged
    QCOMPARE(w.swatchColor(0), VbRGB(111, 111, 111));
    // The global Link colour keeps its default until Apply, and nothing is stored yet.
    QCOMPARE(glngColorLink, VbRGB(0, 0, 255)); // nothing applies before Apply
    QCOMPARE(StoredCount(), 0);

    w.cmdApply->click();
    // Apply stores all ten colours, including the unchanged ones.
    QCOMPARE(StoredCount(), 10);
    QCOMPARE(platform::GetSetting(kApp, "InterfaceColors", "Link"), QString::number(VbRGB(1, 2, 3)));
    QCOMPARE(platform::GetSetting(kApp, "InterfaceColors", "Shadow"), QStringLiteral("-2147483632"));
    QCOMPARE(glngColorLink, VbRGB(1, 2, 3));
    QVERIFY(prompts.allAnswered());
}

void tst_frmCustomize::resetLastsForThisRunOnly() {
    testsupport::TempTree t;
    platform::SaveSetting(kApp, "InterfaceColors", "Heading", "255");
    LoadInterfaceColors();
    QCOMPARE(glngColorHeading, 255);
    frmCustomize w;
    QCOMPARE(w.swatchColor(0), 255);
    w.cmdReset->click();
    // Reset puts the default back in the global and the swatch, but Close does not save it.
    QCOMPARE(glngColorHeading, VbRGB(111, 111, 111));
    QCOMPARE(w.swatchColor(0), VbRGB(111, 111, 111));
    w.cmdClose->click();
    QCOMPARE(platform::GetSetting(kApp, "InterfaceColors", "Heading"), QStringLiteral("255"));
    ResetInterfaceColors();
    // A simulated next start reloads the stored 255, so the reset lasted only for that run.
    LoadInterfaceColors(); // the next start
    QCOMPARE(glngColorHeading, 255);
}

// QTEST_MAIN creates the application object and runs the private slots, calling init before each
// one.
QTEST_MAIN(tst_frmCustomize)
#include "tst_frmCustomize.moc"
