/*
 * Keeps two child panes of one container split by a bar at a pixel position, placing them side by
 * side or one above the other. Every setter that changes the geometry ends in Resize. When
 * keep-proportion is on, Resize turns the stored fraction back into a limited position, then
 * LayOut places the panes. A drag needs MouseDown, MouseMove and MouseUp in that order. MouseDown
 * records the start cursor and position and grabs the mouse; each move either places the panes or
 * moves only a rubber-band outline; MouseUp releases the grab, places the panes and stores the new
 * fraction.
 */
#include "cSplitter.h"

#include <QApplication>
#include <QRubberBand>

#include <cmath>

cSplitter::cSplitter(QObject* parent) : QObject(parent) {}

cSplitter::~cSplitter() {
    // The outline exists only after ShowOutline has run; deleting a null pointer does nothing.
    delete m_outline;
}

void cSplitter::SetFullDrag(bool on) {
    if (on == m_fullDrag) return;
    m_fullDrag = on;
    if (on) {
        // Full drag moves the panes themselves, so the outline goes; ShowOutline makes a new one
        // if full drag is turned off again.
        delete m_outline;
        m_outline = nullptr;
    }
}

void cSplitter::SetOrientation(int o) {
    if (o == m_orientation) return;
    m_orientation = o;
    // The cursor points along the drag direction: an upright bar (kVertical) is dragged sideways.
    if (m_container) m_container->setCursor(o == kVertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    Resize();
}

float cSplitter::Proportion() const {
    // RecomputeProportion can store more than 1 when the position lies past the extent, so the
    // fraction is capped before scaling; e.g. position 300 in a 200-pixel extent stores 1.5 and
    // reports 100.
    return std::min(m_proportion, 1.0f) * 100.0f;
}

bool cSplitter::SetProportion(float percent) {
    // Written as a negated range test so that NaN also fails, since every comparison with NaN is
    // false.
    if (!(percent >= 0 && percent <= 100)) return false;
    m_proportion = percent / 100.0f;
    Resize();
    return true;
}

void cSplitter::SetPosition(int p) {
    if (p == m_position) return;
    // Before a container and both panes exist the extent is unknown, so the raw value is stored
    // without limits.
    m_position = Bound() ? Limited(p) : p;
    // Keeps the fraction in step, so a later Resize with keep-proportion reproduces this position.
    RecomputeProportion();
    Resize();
}

bool cSplitter::SetSplitterSize(int size) {
    if (size < 0) return false;
    if (size != m_size) {
        m_size = size;
        Resize();
    }
    return true;
}

int cSplitter::MinimumSize(int panel) const {
    // Panels are numbered from 1; any other panel reads as 0, which counts as no limit.
    return panel == 1 || panel == 2 ? m_min[panel - 1] : 0;
}

bool cSplitter::SetMinimumSize(int panel, int size) {
    if (panel != 1 && panel != 2) return false;
    if (m_min[panel - 1] != size) {
        m_min[panel - 1] = size;
        Resize();
    }
    return true;
}

int cSplitter::MaximumSize(int panel) const {
    return panel == 1 || panel == 2 ? m_max[panel - 1] : 0;
}

bool cSplitter::SetMaximumSize(int panel, int size) {
    if (panel != 1 && panel != 2) return false;
    m_max[panel - 1] = size;
    return true;
}

void cSplitter::Bind(QWidget* leftTop, QWidget* rightBottom) {
    // The container is taken from the first pane's parent only when none was set; a container set
    // earlier stays, and panes with another parent are moved into it.
    if (!m_container && leftTop) m_container = leftTop->parentWidget();
    m_pane1 = leftTop;
    m_pane2 = rightBottom;
    if (m_container) {
        if (leftTop && leftTop->parentWidget() != m_container) leftTop->setParent(m_container);
        if (rightBottom && rightBottom->parentWidget() != m_container) rightBottom->setParent(m_container);
        m_container->setCursor(m_orientation == kVertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    }
    Resize();
}

int cSplitter::ApplyLimits(int p, int e, int s, const int minimum[2], const int maximum[2]) {
    // p is the first pane's size and e - p - s the second's. E.g. extent 200, bar 4, minimums 8
    // and 8, p 195: the second pane would get 1, so p becomes 200 - 8 - 4 = 188. A limit below 1
    // is skipped.
    if (maximum[1] >= 1 && e - p - s > maximum[1]) p = e - maximum[1] - s;
    if (maximum[0] >= 1 && p > maximum[0]) p = maximum[0];
    if (minimum[1] >= 1 && e - p - s < minimum[1]) p = e - minimum[1] - s;
    if (minimum[0] >= 1 && p < minimum[0]) p = minimum[0];
    return p;
}

int cSplitter::Extent() const {
    if (!m_container) return 0;
    // Width for an upright bar, height for a bar across.
    return m_orientation == kVertical ? m_container->width() : m_container->height();
}

int cSplitter::Limited(int p) const {
    return ApplyLimits(p, Extent(), m_size, m_min, m_max);
}

void cSplitter::LayOut() {
    // Runs only after Bound() has been checked (Resize and the mouse handlers check it), since it
    // uses the container and both panes directly.
    const int w = m_container->width(), h = m_container->height();
    // t1 is where the first pane ends and t2 where the second starts; the m_size pixels between
    // them are covered by neither pane.
    const int t1 = m_position, t2 = m_position + m_size;
    // A pane that cannot take its place (a negative extent) stays where it was.
    if (m_orientation == kVertical) {
        if (t1 >= 0) m_pane1->setGeometry(0, 0, t1, h);
        if (w - t2 >= 0) m_pane2->setGeometry(t2, 0, w - t2, h);
    } else {
        if (t1 >= 0) m_pane1->setGeometry(0, 0, w, t1);
        if (h - t2 >= 0) m_pane2->setGeometry(0, t2, w, h - t2);
    }
}

void cSplitter::RecomputeProportion() {
    const int e = Extent();
    // With no extent (no container, or size 0) the old fraction stays, which also avoids a
    // division by zero.
    if (e > 0) m_proportion = float(m_position) / float(e);
}

void cSplitter::Resize() {
    if (!Bound()) return;
    // E.g. fraction 0.5 and width 301 give nearbyint(150.5), which is 150 under the default
    // round-to-nearest-even mode, then limited. Without keep-proportion the stored position is
    // neither moved nor limited again.
    if (m_keepProportion) m_position = Limited(int(std::nearbyint(m_proportion * float(Extent()))));
    LayOut();
}

int cSplitter::DraggedPosition(const QPoint& globalPos) const {
    const QPoint d = globalPos - m_dragStart;
    // The cursor's offset from the drag start is taken along the bar's axis only, and the result
    // is limited on every call.
    return Limited(m_dragStartPosition + (m_orientation == kVertical ? d.x() : d.y()));
}

void cSplitter::ShowOutline() {
    // The outline is a child of the container, so its rectangle uses the same coordinates as
    // m_position.
    if (!m_outline) m_outline = new QRubberBand(QRubberBand::Line, m_container);
    const QRect r = m_orientation == kVertical ? QRect(m_position, 0, m_size, m_container->height())
                                               : QRect(0, m_position, m_container->width(), m_size);
    m_outline->setGeometry(r);
    m_outline->show();
    // The panes are siblings in the same container; raising keeps the outline above them.
    m_outline->raise();
}

void cSplitter::MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::LeftButton || !Bound()) return;
    bool cancel = false;
    const QPoint local = m_container->mapFromGlobal(globalPos);
    // Handlers get container-local coordinates; cancel is a reference, so only a directly
    // connected handler can set it.
    emit Split(local.x(), local.y(), cancel);
    if (cancel) return;
    m_dragging = true;
    m_dragStart = globalPos;
    m_dragStartPosition = m_position;
    // With the grab, the container keeps getting the moves and the release even when the cursor
    // leaves it.
    m_container->grabMouse();
    if (!m_fullDrag) ShowOutline();
}

void cSplitter::MouseMove(const QPoint& globalPos) {
    if (!Bound() || !m_dragging) return;
    const int p = DraggedPosition(globalPos);
    if (m_fullDrag) {
        m_position = p;
        LayOut();
    } else {
        // The position is swapped in only for ShowOutline and then restored, so the panes and
        // m_position stay at the drag's start until MouseUp.
        const int keep = m_position;
        m_position = p;
        ShowOutline();
        m_position = keep;
    }
}

void cSplitter::MouseUp(const QPoint& globalPos) {
    if (!Bound() || !m_dragging) return;
    m_container->releaseMouse();
    if (m_outline) m_outline->hide();
    // The final position comes from the release point, not from the last move.
    m_position = DraggedPosition(globalPos);
    LayOut();
    // Stored after the drop, so a later Resize with keep-proportion keeps the dropped position.
    RecomputeProportion();
    m_dragging = false;
}
