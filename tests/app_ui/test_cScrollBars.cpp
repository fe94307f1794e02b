/*
 * These tests attach cScrollBars to a QAbstractScrollArea and check its Change, Scroll,
 * ScrollClick and MouseWheel signals, using bar index 1 for the vertical bar. MouseWheel passes
 * its bar and amount by reference before any move, so the owner can change or cancel the move.
 * Change is expected only when the position really moves, including when a new maximum clamps it.
 * Before Create, and after the area is destroyed, setters have no effect on the range and getters
 * read 0.
 */
#include "cScrollBars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A page container of the size the owners use, with every event the object raises recorded.
struct Page : ::testing::Test {
    QAbstractScrollArea area;
    cScrollBars bars;
    std::vector<std::pair<QString, int>> events;
    // The bar starts with a large change of 50 and a maximum of 500.
    void SetUp() override {
        area.resize(300, 200);
        bars.Create(&area);
        bars.setVisible(cScrollBars::efsVertical, true);
        bars.setLargeChange(1, 50);
        bars.setMax(1, 500);
        QObject::connect(&bars, &cScrollBars::Change, [this](int b) { events.push_back({"Change", b}); });
        QObject::connect(&bars, &cScrollBars::Scroll, [this](int b) { events.push_back({"Scroll", b}); });
        QObject::connect(&bars, &cScrollBars::ScrollClick, [this](int b, int button) {
            // The bar and the button are packed into one number, so 12 means bar 1 and button 2.
            events.push_back({"ScrollClick", b * 10 + button});
        });
    }
    void wheel(int delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &e);
    }
};

} // namespace

TEST_F(Page, WheelNotchMovesThreeLinesAfterAsking) {
    // The expected step of three lines comes from this platform setting.
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    bars.setValue(1, 100);
    events.clear();
    std::vector<std::pair<int, int>> asked;
    QObject::connect(&bars, &cScrollBars::MouseWheel, [&](int& b, int& amount) {
        asked.push_back({b, amount});
    });
    // One notch of +120 is announced as amount -3 on bar 1, and the value moves from 100 to 97
    // with one Change and no Scroll.
    wheel(+120); // away from the user
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(1, -3));
    EXPECT_EQ(bars.Value(1), 97);
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{"Change", 1}}));

    events.clear();
    // A half notch is still announced, with amount 0, and nothing moves.
    wheel(+60); // half a notch: no move yet
    EXPECT_EQ(asked.back(), std::make_pair(1, 0));
    EXPECT_EQ(bars.Value(1), 97);
    EXPECT_TRUE(events.empty());
}

TEST_F(Page, OwnerCanStopTheWheel) {
    bars.setValue(1, 100);
    QObject::connect(&bars, &cScrollBars::MouseWheel, [](int&, int& amount) { amount = 0; });
    events.clear();
    // Two notches are cancelled by the owner, so the value stays at 100 with no events.
    wheel(-240);
    EXPECT_EQ(bars.Value(1), 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(Page, PositionReportsOnlyOnRealMoves) {
    bars.setValue(1, 200);
    ASSERT_EQ(events.size(), 1u);
    events.clear();
    bars.setValue(1, 200); // unchanged
    EXPECT_TRUE(events.empty());
    // The maximum is kept apart from the large change, so changing the page size leaves Max at
    // 500.
    bars.setLargeChange(1, 80); // keeps Max, no event
    EXPECT_EQ(bars.Max(1), 500);
    EXPECT_EQ(bars.LargeChange(1), 80);
    bars.setMin(1, 10);
    EXPECT_EQ(bars.Max(1), 500);
    EXPECT_TRUE(events.empty());
    // Lowering the maximum below the value 200 pulls the value down to 150 and reports one Change.
    bars.setMax(1, 150); // the position has to come into the range
    EXPECT_EQ(bars.Value(1), 150);
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{"Change", 1}}));

    events.clear();
    bars.setValue(1, 10);
    events.clear();
    // A line up at the minimum cannot move, so nothing is reported.
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); // line up at min
    EXPECT_TRUE(events.empty());
    // One page down from 10 with a large change of 80 gives 90.
    area.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bars.Value(1), 90);
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{"Change", 1}}));
}

TEST_F(Page, ClicksOnTheBarsAreReported) {
    area.show();
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(area.verticalScrollBar(), &right);
    QMouseEvent onPage(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &onPage);
    // A right press on the vertical bar gives ScrollClick 12, and a left press on the page reports
    // nothing.
    EXPECT_EQ(events, (std::vector<std::pair<QString, int>>{{"ScrollClick", 12}}));
}

TEST(ScrollBars, FlagsAndDetachedObject) {
    cScrollBars bars;
    EXPECT_FALSE(bars.Enabled(0));
    EXPECT_FALSE(bars.Enabled(1));
    EXPECT_FALSE(bars.CanBeFlat());
    // Before Create, Max stays 0, yet setEnabled below is kept as a flag.
    bars.setMax(1, 100); // before Create: no effect, no crash
    EXPECT_EQ(bars.Max(1), 0);
    bars.setEnabled(1, true);
    EXPECT_TRUE(bars.Enabled(1));

    QAbstractScrollArea area;
    bars.Create(&area);
    // A vertical orientation forces the horizontal bar off and the vertical bar always on, without
    // setting the Visible flag.
    bars.setOrientation(cScrollBars::efsoVertical);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(bars.Visible(1)) << "orientation leaves the flags alone";
    bars.setSmallChange(1, 15);
    EXPECT_EQ(area.verticalScrollBar()->singleStep(), 15);
}

// An area destroyed before its scroll-bar object still sends events on its way out; the object
// stops at once and afterwards acts as detached (the sanitizer build caught a downcast of the
// half-destroyed area).
TEST(ScrollBars, AreaDestroyedFirstStopsTheObject) {
    cScrollBars bars;
    int changes = 0;
    QObject::connect(&bars, &cScrollBars::Change, [&changes] { ++changes; });
    auto* area = new QAbstractScrollArea;
    area->resize(200, 100);
    bars.Create(area);
    bars.setVisible(cScrollBars::efsVertical, true);
    bars.setMax(1, 500);
    // The area is shown so that it is a live window when it is deleted.
    area->show();
    bars.setValue(1, 40);
    EXPECT_EQ(changes, 1);
    delete area;
    // After the delete, setters are ignored, getters read 0, and Change is never raised again.
    bars.setMax(1, 100);
    bars.setValue(1, 10);
    EXPECT_EQ(bars.Max(1), 0);
    EXPECT_EQ(bars.Value(1), 0);
    EXPECT_EQ(changes, 1);
}
