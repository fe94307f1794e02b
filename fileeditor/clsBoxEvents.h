#pragma once
// The one event filter of the editor's boxes: a box selects its whole text when it gets the
// focus, swallows Enter, and runs its store when the focus leaves it for another control of the
// window (not when the window merely loses activation or a drop-down list opens).
#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

class clsBoxEvents : public QObject {
    Q_OBJECT
public:
    explicit clsBoxEvents(QObject* parent = nullptr);

    struct Handlers {
        std::function<void()> gotFocus; // before the text is selected
        std::function<void()> lostFocus;
    };
    // box: a QLineEdit or a QComboBox.
    void Watch(QWidget* box, Handlers handlers);
    // Runs the lost-focus rule of box; false when box is not watched.
    bool RunLostFocus(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Owner(QObject* watched) const;
    QHash<QWidget*, Handlers> m_handlers;
};
