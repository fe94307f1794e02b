/*
 * Takes over a QAbstractScrollArea's own scroll bars and reports their movement as signals. Create
 * installs this object as event filter on the area, its viewport and both bars, and routes
 * valueChanged and sliderMoved into report. report emits Scroll or Change only when a bar's value
 * differs from the last one recorded in m_lastPosition. Setters that move a bar raise m_silent
 * around the change, so the bar's own signal is ignored, and setMax and setValue then report once
 * themselves. Wheel events are swallowed, gathered into whole notches and turned into a move of
 * the vertical bar. Per-bar flags are stored in two-element arrays indexed 0 for horizontal and 1
 * for vertical.
 */
#include "cScrollBars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Wheel deltas are in eighths of a degree; 120 is one 15-degree notch.
constexpr int kNotch = 120;
} // namespace

cScrollBars::cScrollBars(QObject* parent) : QObject(parent) {}

cScrollBars::~cScrollBars() {
    // Removing the filters and connections here stops the bars calling into a destroyed object.
    detach();
}

QAbstractScrollArea* cScrollBars::area() const {
    // Null both when the area is gone, because the QPointer is cleared, and when the object is no
    // longer a QAbstractScrollArea.
    return qobject_cast<QAbstractScrollArea*>(m_area.data());
}

QScrollBar* cScrollBars::bar(int eBar) const {
    QAbstractScrollArea* a = area();
    if (!a) return nullptr;
    // Any value other than efsHorizontal selects the vertical bar.
    return eBar == efsHorizontal ? a->horizontalScrollBar() : a->verticalScrollBar();
}

void cScrollBars::Create(QAbstractScrollArea* area) {
    // Detaching first means an earlier area stops sending events before the new one is attached.
    detach();
    m_area = area;
    if (!area) return;
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    // The loop index doubles as the EBar value: 0 is horizontal and 1 is vertical.
    for (int b = 0; b < 2; ++b) {
        QScrollBar* sb = bar(b);
        sb->installEventFilter(this);
        // During a drag both signals can fire for the same move. Whichever report sees the new
        // value first emits and records it, so the other finds no change and stays quiet.
        connect(sb, &QScrollBar::valueChanged, this, [this, b] { report(b, false); });
        connect(sb, &QScrollBar::sliderMoved, this, [this, b] { report(b, true); });
        // Seeding the last position means the first report fires only on a real move.
        m_lastPosition[size_t(b)] = sb->value();
    }
    m_wheelLines = QApplication::wheelScrollLines();
    // A non-positive desktop setting falls back to 3 lines per notch.
    if (m_wheelLines < 1) m_wheelLines = 3;
}

void cScrollBars::detach() {
    QAbstractScrollArea* a = area();
    // The pointer is cleared before anything else, so area() returns null from here on; with no
    // area there is nothing to undo.
    m_area = nullptr;
    if (!a) return;
    a->removeEventFilter(this);
    a->viewport()->removeEventFilter(this);
    for (QScrollBar* sb : {a->horizontalScrollBar(), a->verticalScrollBar()}) {
        sb->removeEventFilter(this);
        // This drops every connection from the bar to this object, including the two lambdas made
        // in Create.
        disconnect(sb, nullptr, this, nullptr);
    }
}

bool cScrollBars::Visible(int eBar) const {
    // The stored flag is returned, not the widget's real visibility. It is false until setVisible
    // is called.
    return m_visible[eBar == efsHorizontal ? 0 : 1];
}

void cScrollBars::setVisible(int eBar, bool bState) {
    m_visible[eBar == efsHorizontal ? 0 : 1] = bState;
    QAbstractScrollArea* a = area();
    if (!a) return;
    // The policies are always-on or always-off, never as-needed, so a shown bar stays shown even
    // with nothing to scroll.
    const Qt::ScrollBarPolicy p = bState ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (eBar == efsHorizontal)
        a->setHorizontalScrollBarPolicy(p);
    else
        a->setVerticalScrollBarPolicy(p);
}

void cScrollBars::setOrientation(int eOrientation) {
    m_orientation = eOrientation;
    QAbstractScrollArea* a = area();
    if (!a) return;
    // For example, efsoVertical gives h false and v true. Any value outside the three enumerators
    // hides both bars.
    const bool h = eOrientation == efsoBoth || eOrientation == efsoHorizontal;
    const bool v = eOrientation == efsoBoth || eOrientation == efsoVertical;
    a->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void cScrollBars::setStyle(int) {
    // Only standard bars exist here, and with them a style write changes nothing.
}

int cScrollBars::SmallChange(int eBar) const {
    return m_smallChange[eBar == efsHorizontal ? 0 : 1];
}

void cScrollBars::setSmallChange(int eBar, int lSmallChange) {
    m_smallChange[eBar == efsHorizontal ? 0 : 1] = lSmallChange;
    // The step is stored even without an area, because wheel reads m_smallChange for the vertical
    // bar.
    if (QScrollBar* sb = bar(eBar)) sb->setSingleStep(lSmallChange);
}

bool cScrollBars::Enabled(int eBar) const {
    return m_enabled[eBar == efsHorizontal ? 0 : 1];
}

void cScrollBars::setEnabled(int eBar, bool bEnabled) {
    m_enabled[eBar == efsHorizontal ? 0 : 1] = bEnabled;
    // The flag records only what was written here. It starts false even though the real bars start
    // enabled.
    if (QScrollBar* sb = bar(eBar)) sb->setEnabled(bEnabled);
}

int cScrollBars::min(int eBar) const {
    const QScrollBar* sb = bar(eBar);
    return sb ? sb->minimum() : 0;
}

int cScrollBars::Max(int eBar) const {
    const QScrollBar* sb = bar(eBar);
    return sb ? sb->maximum() : 0;
}

int cScrollBars::Value(int eBar) const {
    const QScrollBar* sb = bar(eBar);
    return sb ? sb->value() : 0;
}

int cScrollBars::LargeChange(int eBar) const {
    const QScrollBar* sb = bar(eBar);
    return sb ? sb->pageStep() : 0;
}

void cScrollBars::setMin(int eBar, int iMin) {
    QScrollBar* sb = bar(eBar);
    if (!sb) return;
    m_silent = true;
    // The maximum is raised when needed so the range never inverts. For example, with maximum 50,
    // setMin(80) gives 80..80. QScrollBar then clamps the value without any report.
    sb->setRange(iMin, std::max(iMin, sb->maximum()));
    m_silent = false;
}

void cScrollBars::setMax(int eBar, int iMax) {
    QScrollBar* sb = bar(eBar);
    if (!sb) return;
    m_silent = true;
    // If the value has to clamp, for example from 90 to a new maximum of 60, the bar's
    // valueChanged is ignored while silent. The report below then sees 60 against a recorded 90
    // and emits Change.
    sb->setMaximum(iMax);
    m_silent = false;
    report(eBar, false);
}

void cScrollBars::setValue(int eBar, int iValue) {
    QScrollBar* sb = bar(eBar);
    // An unchanged value returns early, so no report is made.
    if (!sb || iValue == sb->value()) return;
    m_silent = true;
    sb->setValue(iValue);
    m_silent = false;
    report(eBar, false);
}

void cScrollBars::setLargeChange(int eBar, int iLargeChange) {
    QScrollBar* sb = bar(eBar);
    if (!sb) return;
    m_silent = true;
    // Changing the page step alone does not move the value, so there is no report.
    sb->setPageStep(iLargeChange);
    m_silent = false;
}

void cScrollBars::report(int eBar, bool scrollFlag) {
    const QScrollBar* sb = bar(eBar);
    // Calls made during a silent setter are dropped, so the setter's own report is the only one.
    if (!sb || m_silent) return;
    int& last = m_lastPosition[eBar == efsHorizontal ? 0 : 1];
    if (sb->value() != last) {
        last = sb->value();
        if (scrollFlag)
            emit Scroll(eBar);
        else
            emit Change(eBar);
    }
    // The owner's handler may move the bar. Re-reading afterwards records that move as already
    // seen, so it raises no second report.
    if (const QScrollBar* again = bar(eBar)) last = again->value();
}

bool cScrollBars::wheel(int delta) {
    // Whole notches only, as the desktop counts them; a fine-grained wheel adds up to one.
    m_wheelRest += delta;
    // Integer division truncates toward zero, so the sign is kept. Three deltas of 40 add to 120,
    // giving 1 notch with 0 left; -200 gives -1 notch with -80 left.
    const int notches = m_wheelRest / kNotch;
    m_wheelRest -= notches * kNotch;
    int eBar = efsVertical;
    // Forward notches move the value down. For example, 1 notch with a small change of 1 and 3
    // wheel lines gives -3.
    int amount = -notches * m_smallChange[1] * m_wheelLines;
    // Emitted even when no whole notch has built up. The reference arguments can be changed only
    // by directly connected slots.
    emit MouseWheel(eBar, amount);
    // QScrollBar clamps a target outside the range. setValue then makes the Change report.
    if (amount != 0) setValue(eBar, Value(eBar) + amount);
    // The wheel event is always consumed, so neither the area nor the bars scroll on their own.
    return true;
}

bool cScrollBars::eventFilter(QObject* watched, QEvent* event) {
    if (!area()) return false;
    if (event->type() == QEvent::Wheel) {
        // Only the vertical delta is read, whichever watched object received the event, so
        // horizontal wheel motion is ignored.
        return wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Presses on the area or its viewport match neither bar and pass through untouched.
        const int eBar = watched == bar(efsHorizontal) ? efsHorizontal
                         : watched == bar(efsVertical) ? efsVertical
                                                       : -1;
        if (eBar < 0) return false;
        const Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
        if (b == Qt::LeftButton)
            emit ScrollClick(eBar, 1);
        else if (b == Qt::RightButton)
            emit ScrollClick(eBar, 2);
    }
    // Presses are never consumed, so the bar still carries out its click.
    return false;
}
