#pragma once
// Turns the gap between two panes of one container into a draggable bar. The host forwards the
// container's mouse and resize events; all geometry is in pixels. With full drag off only an
// outline follows the mouse and the panes are placed when the button is released.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QRubberBand;

class cSplitter : public QObject {
    Q_OBJECT
public:
    enum { kHorizontal = 1, kVertical = 2 }; // bar across (panes above/below), bar upright

    explicit cSplitter(QObject* parent = nullptr);
    ~cSplitter() override;

    bool FullDrag() const { return m_fullDrag; }
    void SetFullDrag(bool on);
    int Orientation() const { return m_orientation; }
    void SetOrientation(int o);
    // Percent of the extent the first pane takes.
    float Proportion() const;
    // False (and no change) outside 0..100.
    bool SetProportion(float percent);
    int Position() const { return m_position; }
    void SetPosition(int p);
    bool KeepProportion() const { return m_keepProportion; }
    void SetKeepProportion(bool on) { m_keepProportion = on; }
    QWidget* Container() const { return m_container; }
    void SetContainer(QWidget* c) { m_container = c; }
    int SplitterSize() const { return m_size; }
    // False (and no change) for a negative size.
    bool SetSplitterSize(int size);
    // panel 1 (left or top) or 2; a value below 1 is no limit. False for another panel.
    int MinimumSize(int panel) const;
    bool SetMinimumSize(int panel, int size);
    int MaximumSize(int panel) const;
    bool SetMaximumSize(int panel, int size);

    void Bind(QWidget* leftTop, QWidget* rightBottom);
    bool Bound() const { return m_container && m_pane1 && m_pane2; }

    // Positions are the cursor's in screen pixels.
    void MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void MouseMove(const QPoint& globalPos);
    void MouseUp(const QPoint& globalPos);
    void Resize();
    bool Dragging() const { return m_dragging; }

    // The position after the limits: second-pane maximum, first-pane maximum, second-pane
    // minimum, first-pane minimum, in this order, so the first-pane minimum wins.
    static int ApplyLimits(int position, int extent, int barSize, const int minimum[2], const int maximum[2]);

signals:
    // Before a drag starts; a handler that sets cancel stops it.
    void Split(int x, int y, bool& cancel);

private:
    int Extent() const;
    int Limited(int p) const;
    void LayOut();
    void RecomputeProportion();
    int DraggedPosition(const QPoint& globalPos) const;
    void ShowOutline();

    bool m_keepProportion = false;
    float m_proportion = 0.5f;
    int m_position = 128;
    int m_size = 4;
    int m_min[2] = {8, 8};
    int m_max[2] = {-1, -1};
    bool m_fullDrag = true;
    bool m_dragging = false;
    QPoint m_dragStart;
    int m_dragStartPosition = 0;
    int m_orientation = kHorizontal;
    QPointer<QWidget> m_container, m_pane1, m_pane2;
    QRubberBand* m_outline = nullptr;
};
