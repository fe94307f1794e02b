#pragma once
// Gives one scroll area its own scroll bars and turns the user's scrolling into events. The
// owner moves its page when Change arrives; the ranges live in the area's scroll bars.
// Bars: 0 horizontal, 1 vertical. Without an attached area every member does nothing.
#include <QObject>
#include <QPointer>

#include <array>

class QAbstractScrollArea;
class QScrollBar;

class cScrollBars : public QObject {
    Q_OBJECT
public:
    enum EBar { efsHorizontal = 0, efsVertical = 1 };
    enum EOrientation { efsoHorizontal = 0, efsoVertical = 1, efsoBoth = 2 };

    explicit cScrollBars(QObject* parent = nullptr);
    ~cScrollBars() override;

    // Attaches to area (leaving any earlier one) and reads the desktop's wheel lines.
    void Create(QAbstractScrollArea* area);

    bool Visible(int eBar) const;
    void setVisible(int eBar, bool bState);
    int Orientation() const { return m_orientation; }
    // Shows exactly the bars it names; the Visible flags stay as they were.
    void setOrientation(int eOrientation);
    // The flat looks are not available here: the style is kept but changes nothing.
    int style() const { return m_style; }
    void setStyle(int eStyle);
    bool CanBeFlat() const { return false; }
    int SmallChange(int eBar) const;
    void setSmallChange(int eBar, int lSmallChange);
    bool Enabled(int eBar) const;
    void setEnabled(int eBar, bool bEnabled);

    int min(int eBar) const;
    int Max(int eBar) const;
    int Value(int eBar) const;
    int LargeChange(int eBar) const;
    // Keeps Max; raises nothing.
    void setMin(int eBar, int iMin);
    // Then the position report (Change when the position had to move into the new range).
    void setMax(int eBar, int iMax);
    // Only when it differs from the position; then the position report.
    void setValue(int eBar, int iValue);
    // Keeps Max; raises nothing.
    void setLargeChange(int eBar, int iLargeChange);

signals:
    // eButton 1 left, 2 right: a mouse button went down on a bar.
    void ScrollClick(int eBar, int eButton);
    // The position moved while the thumb was dragged without a report of its own.
    void Scroll(int eBar);
    // The position moved.
    void Change(int eBar);
    // Before a wheel move; the owner may change the bar and the amount (0 stops the move).
    void MouseWheel(int& eBar, int& lAmount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* bar(int eBar) const;
    void detach();
    void report(int eBar, bool scrollFlag);
    bool wheel(int delta);

    // The area while it is whole. A scroll area being destroyed still sends events to the
    // filter while only its QWidget part is left; the pointer is kept as a QObject and its
    // dynamic type asked each time, so nothing is called on a half-destroyed area.
    QAbstractScrollArea* area() const;
    QPointer<QObject> m_area;
    int m_orientation = efsoBoth;
    int m_style = 0;
    std::array<int, 2> m_smallChange{1, 1};
    std::array<bool, 2> m_visible{false, false};
    std::array<bool, 2> m_enabled{false, false};
    std::array<int, 2> m_lastPosition{0, 0};
    int m_wheelLines = 3;
    int m_wheelRest = 0; // eighths of a degree short of a whole notch
    bool m_silent = false;
};
