/*
 * The two drop-list width rules set the view's minimum width from the items and clamp it between
 * the box width and twice the box width. One counts characters as twips plus a fixed 23 pixels,
 * and the other measures text with the box's font.
 */
#include "modComboWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The long item drives the width, and the "short" item shows that only the longest one counts.
int DropWidthByLength(int boxPixels, int itemChars) {
    QComboBox box;
    box.resize(boxPixels, box.height());
    box.addItem(QString(itemChars, QLatin1Char('x')));
    box.addItem(QStringLiteral("short"));
    SetComboDropWidthByLength(&box);
    return box.view()->minimumWidth();
}

} // namespace

TEST(ComboWidth, ByLengthKeepsBetweenOneAndTwoBoxWidths) {
    // 200 pixels are 3000 twips; each character counts as a twip, plus 23 pixels (345 twips).
    EXPECT_EQ(DropWidthByLength(200, 10), 200);
    // 2655 characters plus 345 gives 3000 twips, exactly the 200-pixel box.
    EXPECT_EQ(DropWidthByLength(200, 2655), 200);
    // 2700 plus 345 gives 3045 twips, which is 203 pixels.
    EXPECT_EQ(DropWidthByLength(200, 2700), 203);
    // 7000 plus 345 gives 7345 twips, about 490 pixels, capped at twice the box, 400.
    EXPECT_EQ(DropWidthByLength(200, 7000), 400);
}

TEST(ComboWidth, MeasuredTextLimits) {
    QComboBox box;
    box.resize(150, box.height());
    // With no items the width falls back to the box's own 150.
    SetComboDropWidth(&box); // no items: the box's own width
    EXPECT_EQ(box.view()->minimumWidth(), 150);

    box.addItem(QStringLiteral("a"));
    SetComboDropWidth(&box);
    EXPECT_EQ(box.view()->minimumWidth(), 150);

    const QString item = QStringLiteral("Bank of the Ozarks Mortgage Services, LLC");
    const int textWidth = box.fontMetrics().horizontalAdvance(item);
    box.addItem(item);
    SetComboDropWidth(&box);
    // The measured width is the text advance plus 23, kept between 150 and 300.
    EXPECT_EQ(box.view()->minimumWidth(), std::clamp(textWidth + 23, 150, 300));

    box.addItem(QString(400, QLatin1Char('W')));
    SetComboDropWidth(&box);
    EXPECT_EQ(box.view()->minimumWidth(), 300);
    // A null box is accepted without a crash.
    SetComboDropWidth(nullptr);
}
