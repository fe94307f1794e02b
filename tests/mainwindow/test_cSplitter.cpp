/*
 * Checks the splitter at two levels. First, the static limit function is fed a table of cases,
 * each with a position, an extent, a bar width and per-pane minimum and maximum sizes. Second, a
 * bound splitter lays two child widgets out in a 400x300 container and is driven through its
 * setters, mouse events and resizes.
 */
#include "cSplitter.h"

#include <QWidget>
#include <gtest/gtest.h>

// In each row p is the wanted position, e the extent and s the bar width. In row two the position
// is capped at 400 - 3 - 20 = 377. In row four it is raised to 400 - 3 - 100 = 297. Rows seven and
// eight fix the order of the limits: the first-pane minimum is applied after the second-pane
// minimum, which is applied after the first-pane maximum.
TEST(cSplitter, LimitsInTheirOrder) {
    const struct {
        int p, e, s, min1, min2, max1, max2, want;
        const char* what;
    } cases[] = {
        {50, 400, 3, 100, -1, -1, -1, 100, "first-pane minimum"},
        {390, 400, 3, -1, 20, -1, -1, 377, "second-pane minimum"},
        {300, 400, 3, -1, -1, 200, -1, 200, "first-pane maximum"},
        {10, 400, 3, -1, -1, -1, 100, 297, "second-pane maximum"},
        {10, 400, 3, 0, 0, 0, 0, 10, "0 is no limit"},
        {0, 400, 3, 1, -1, -1, -1, 1, "1 is a limit"},
        {150, 200, 3, 150, 100, -1, -1, 150, "too small for both: the first pane wins"},
        {120, 200, 3, -1, 150, 100, -1, 47, "the second-pane minimum wins over the first-pane maximum"},
    };
    for (const auto& c : cases) {
        const int mn[2] = {c.min1, c.min2}, mx[2] = {c.max1, c.max2};
        EXPECT_EQ(cSplitter::ApplyLimits(c.p, c.e, c.s, mn, mx), c.want) << c.what;
    }
}

TEST(cSplitter, BoundPanesPositionProportionAndDrag) {
    QWidget container;
    container.resize(400, 300);
    auto* left = new QWidget(&container);
    auto* right = new QWidget(&container);
    cSplitter s;
    s.SetSplitterSize(3);
    s.SetOrientation(cSplitter::kVertical);
    s.SetFullDrag(false);
    s.SetContainer(&container);
    // Panes are numbered from 1, so pane 1 gets a minimum of 100 and pane number 3 is refused
    // below.
    s.SetMinimumSize(1, 100);
    s.Bind(left, right);
    EXPECT_FALSE(s.SetMinimumSize(3, 1));
    EXPECT_FALSE(s.SetSplitterSize(-1));
    EXPECT_EQ(s.SplitterSize(), 3);

    // 50 is raised to the minimum of 100. The right pane then starts at 100 + 3 = 103 with width
    // 400 - 103 = 297, and 100 of 400 is 25 percent.
    s.SetPosition(50);
    EXPECT_EQ(s.Position(), 100);
    EXPECT_EQ(left->geometry(), QRect(0, 0, 100, 300));
    EXPECT_EQ(right->geometry(), QRect(103, 0, 297, 300));
    EXPECT_FLOAT_EQ(s.Proportion(), 25.0f);
    // Proportions are accepted only in the range 0 to 100.
    EXPECT_FALSE(s.SetProportion(101));
    EXPECT_TRUE(s.SetProportion(100));
    EXPECT_TRUE(s.SetProportion(0));

    // A right press starts nothing; a release without a press does nothing.
    s.MouseDown(Qt::RightButton, QPoint(100, 10));
    EXPECT_FALSE(s.Dragging());
    s.MouseUp(QPoint(300, 10));
    EXPECT_EQ(s.Position(), 100);

    // Outline drag: the panes move only on release; the limits hold.
    s.MouseDown(Qt::LeftButton, QPoint(101, 10));
    EXPECT_TRUE(s.Dragging());
    s.MouseMove(QPoint(151, 10));
    EXPECT_EQ(left->width(), 100);
    // The press landed 1 pixel into the bar and that offset is kept, so a release at 161 gives
    // 160. The release at 0 below gives -1, which the minimum raises to 100.
    s.MouseUp(QPoint(161, 10));
    EXPECT_FALSE(s.Dragging());
    EXPECT_EQ(s.Position(), 160);
    EXPECT_EQ(left->width(), 160);
    s.MouseDown(Qt::LeftButton, QPoint(161, 10));
    s.MouseUp(QPoint(0, 10));
    EXPECT_EQ(s.Position(), 100);

    // A resize without keeping the proportion keeps the pixel position.
    container.resize(800, 300);
    s.Resize();
    EXPECT_EQ(left->width(), 100);
    s.SetKeepProportion(true);
    // 200 is 25 percent of 800, the share pane 1 had of the 400-pixel container.
    s.Resize();
    EXPECT_EQ(left->width(), 200);
}
