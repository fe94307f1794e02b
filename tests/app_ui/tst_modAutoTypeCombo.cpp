/*
 * Drives the auto-typing attached to editable combo boxes with real key and focus events. Typing
 * fills in the rest of the first entry that starts with the typed text: the typed letters keep
 * their case, the remainder comes from the entry and is selected. The drop-down list opens on
 * matches, and its visible row count follows the list size. When the combo loses focus, kept text
 * that matches no entry is added as a new entry, once. Each case builds a fresh Typing window and
 * resets the shared auto-type state first, so no earlier case carries over.
 */
#include "modAutoTypeCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

struct Typing {
    QWidget window;
    QComboBox* combo = new QComboBox(&window);
    explicit Typing(const QStringList& items) {
        // The reset runs before attaching, so state left by an earlier case cannot steer this
        // combo's first key.
        AutoTypeResetState();
        combo->addItems(items);
        AutoTypeAttach(combo);
        // Clears the text the combo shows after its items are added, so typing starts from an
        // empty edit.
        combo->setEditText(QString());
        window.show();
    }
    ~Typing() { combo->hidePopup(); }
    QLineEdit* edit() const { return combo->lineEdit(); }
    // A tab focus-out sent straight to the combo is what makes the auto-typing commit the current
    // text.
    void leave() const {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(combo, &out);
    }
};

} // namespace

class tst_modAutoTypeCombo : public QObject {
    Q_OBJECT
private slots:
    void completesFromTheFirstMatchingEntry();
    void backspaceAndDeleteRemoveTheCompletedPart();
    void listHeightAndPopup();
    void wholeSelectionIsReplacedOnlyByMainKeyboardKeys();
    void unmatchedTextAndEmptyList();
    void typingGoesOnWhileTheListIsDown();
    void comboDestroyedWhileFocusedAndDroppedDown();
};

void tst_modAutoTypeCombo::completesFromTheFirstMatchingEntry() {
    Typing t({"Boston", "Bolton"});
    QTest::keyClicks(t.combo, "bo");
    // "bo" first matches Boston, so "ston" is added and selected. Typing 'l' then replaces that
    // selection and narrows the match to Bolton, leaving "ton" selected.
    QCOMPARE(t.edit()->text(), QStringLiteral("boston"));
    QCOMPARE(t.edit()->selectedText(), QStringLiteral("ston"));
    QTest::keyClick(t.combo, 'l');
    QCOMPARE(t.edit()->text(), QStringLiteral("bolton"));
    QCOMPARE(t.edit()->selectedText(), QStringLiteral("ton"));
}

void tst_modAutoTypeCombo::backspaceAndDeleteRemoveTheCompletedPart() {
    {
        Typing t({"Boston", "Bolton"});
        QTest::keyClicks(t.combo, "bo");
        // Backspace right after a completion removes only the selected tail, leaving the two typed
        // letters with nothing selected.
        QTest::keyClick(t.combo, Qt::Key_Backspace);
        QCOMPARE(t.edit()->text(), QStringLiteral("bo"));
        QVERIFY(!t.edit()->hasSelectedText());
    }
    {
        Typing t({"Boston", "Bolton"});
        QTest::keyClicks(t.combo, "bo");
        QTest::keyClick(t.combo, Qt::Key_Delete);
        QCOMPARE(t.edit()->text(), QStringLiteral("bo"));
        // Delete also removes just the tail, and the text "bo" survives leaving the combo.
        t.leave();
        QCOMPARE(t.edit()->text(), QStringLiteral("bo"));
        // "bo" is no entry's full text, so leaving the combo appends it as a third item.
        QCOMPARE(t.combo->count(), 3);
        QCOMPARE(t.combo->itemText(2), QStringLiteral("bo"));
        t.leave(); // the kept text is a choice once, not twice
        QCOMPARE(t.combo->count(), 3);
    }
}

void tst_modAutoTypeCombo::listHeightAndPopup() {
    Typing three({"a1", "a2", "a3"});
    QTest::keyClick(three.combo, 'a');
    // Three matches show three rows and open the list; twenty items below are capped at eight
    // rows.
    QCOMPARE(three.combo->maxVisibleItems(), 3);
    QVERIFY(three.combo->view()->isVisible());

    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << QStringLiteral("item %1").arg(i);
    Typing twenty(many);
    QTest::keyClick(twenty.combo, 'i');
    QCOMPARE(twenty.combo->maxVisibleItems(), 8);
}

void tst_modAutoTypeCombo::wholeSelectionIsReplacedOnlyByMainKeyboardKeys() {
    Typing t({"12 Main", "Boston"});
    t.combo->setEditText("Hartford");
    t.edit()->selectAll();
    QTest::keyClick(t.combo, 'b');
    QCOMPARE(t.edit()->text(), QStringLiteral("boston"));

    t.combo->setEditText("Hartford");
    t.edit()->selectAll();
    int key = 97; // keypad 1
    // Only the key-down step runs here. A keypad digit leaves a fully selected text alone, while
    // the same digit from the main keyboard clears it, and no character follows.
    AutoTypeKeyDown(t.combo, key);
    QCOMPARE(t.edit()->text(), QStringLiteral("Hartford"));
    key = 49; // main keyboard 1
    AutoTypeKeyDown(t.combo, key);
    QCOMPARE(t.edit()->text(), QString());
}

void tst_modAutoTypeCombo::unmatchedTextAndEmptyList() {
    Typing t({"Boston"});
    QTest::keyClicks(t.combo, "Hart");
    QCOMPARE(t.edit()->text(), QStringLiteral("Hart"));
    // Text that no entry starts with is left exactly as typed, with nothing selected.
    QVERIFY(!t.edit()->hasSelectedText());

    Typing empty({});
    QTest::keyClicks(empty.combo, "bo");
    QCOMPARE(empty.edit()->text(), QStringLiteral("bo"));
    // With no entries there is nothing to show, so the popup stays closed.
    QVERIFY(!empty.combo->view()->isVisible());
}

void tst_modAutoTypeCombo::typingGoesOnWhileTheListIsDown() {
    Typing t({"Boston", "Bolton"});
    QTest::keyClick(t.combo, 'b');
    QVERIFY(t.combo->view()->isVisible());
    // Once the popup is open, keys reach its view; they must still edit the text and move the
    // current row, here to Bolton at row 1.
    QTest::keyClick(t.combo->view(), 'o'); // the list has the keyboard now
    QTest::keyClick(t.combo->view(), 'l');
    QCOMPARE(t.edit()->text(), QStringLiteral("bolton"));
    QCOMPARE(t.combo->view()->currentIndex().row(), 1);
}

// The combo sends focus and hide events while it is being destroyed; the filter must not call
// into it then (the sanitizer build caught a call to the half-destroyed combo's view).
void tst_modAutoTypeCombo::comboDestroyedWhileFocusedAndDroppedDown() {
    Typing t({"Boston", "Bolton"});
    auto* other = new QComboBox(&t.window);
    other->addItems({"Salem"});
    AutoTypeAttach(other);
    t.window.activateWindow();
    t.combo->setFocus();
    QTest::keyClick(t.combo, 'b');
    QVERIFY(t.combo->view()->isVisible());
    // The focused, dropped-down combo is deleted while a second combo in the same window keeps the
    // filter, which must still complete "s" to salem.
    delete t.combo;
    // t.combo is pointed at the live combo, so the Typing destructor hides that popup rather than
    // using the deleted pointer.
    t.combo = other;
    other->setEditText(QString());
    QTest::keyClicks(other, "s");
    QCOMPARE(other->lineEdit()->text(), QStringLiteral("salem"));
}

QTEST_MAIN(tst_modAutoTypeCombo)
#include "tst_modAutoTypeCombo.moc"
