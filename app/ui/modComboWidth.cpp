/*
 * Both entry points reduce the items to one width in twips and pass it to ApplyDropWidth.
 * ApplyDropWidth adds the margin, clamps the result between the box width and twice that width,
 * and sets the result in pixels as the list view's minimum width.
 */
#include "modComboWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

// The program's measures are twips; a screen of 96 dots per inch has 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kMarginPixels = 23;

void ApplyDropWidth(QComboBox* box, double widestTwips) {
    // For an item 200 px wide in a box 150 px wide: 3000 + 345 = 3345 twips. The bounds are 2250
    // and 4500, so this stays and sets 223 px.
    long w = std::lround(widestTwips + kMarginPixels * kTwipsPerPixel);
    const long boxTwips = long(box->width()) * kTwipsPerPixel;
    if (2 * boxTwips < w)
        w = 2 * boxTwips;
    else if (boxTwips > w)
        w = boxTwips;
    box->view()->setMinimumWidth(int(w / kTwipsPerPixel));
}

} // namespace

void SetComboDropWidth(QComboBox* box) {
    if (!box || !box->view()) return;
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    ApplyDropWidth(box, double(widest) * kTwipsPerPixel);
}

void SetComboDropWidthByLength(QComboBox* box) {
    if (!box || !box->view()) return;
    qsizetype longest = 0;
    for (int i = 0; i < box->count(); ++i)
        longest = std::max(longest, box->itemText(i).size());
    // Character counts are used directly as twips, so 40 characters become 385 twips. That is
    // below the width of any box wider than about 25 px, so the box width wins.
    ApplyDropWidth(box, double(longest));
}
