/*
 * Converts the program's int32 colour values to Qt colours and paints widgets with them. ToQColor
 * turns a plain value into RGB through RgbToQColor; when IsSystemColor holds, it takes the low
 * byte, and SystemRole maps that byte to a role of the application palette. ApplyInterfaceColors
 * uses ToQColor for both colours and writes them into the widget's own palette.
 */
#include "modColorsUi.h"

#include "modColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

// The desktop's colours by the old system colour numbers.
QPalette::ColorRole SystemRole(int index) {
    // Indexes 7 and 9 share WindowText. Any index not listed, such as 0 or 255, falls back to
    // Window.
    switch (index) {
    case 5:
        return QPalette::Base; // window
    case 8:
        return QPalette::Text; // window text
    case 13:
        return QPalette::Highlight; // highlight
    case 14:
        return QPalette::HighlightedText; // highlight text
    case 15:
        return QPalette::Button; // button face
    case 16:
        return QPalette::Dark; // button shadow
    case 18:
        return QPalette::ButtonText; // button text
    case 20:
        return QPalette::Light; // button highlight
    case 21:
        return QPalette::Shadow; // dark shadow
    case 22:
        return QPalette::Midlight; // light
    case 23:
        return QPalette::ToolTipText; // info text
    case 24:
        return QPalette::ToolTipBase; // info background
    case 7:
    case 9:
        return QPalette::WindowText;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor ToQColor(int32_t color) {
    if (!IsSystemColor(color)) return RgbToQColor(color);
    // Only the low byte chooses the role: a system colour whose low byte is 13 reads the palette's
    // Highlight.
    return QApplication::palette().color(SystemRole(color & 0xFF));
}

void ApplyInterfaceColors(QWidget* widget, int32_t back, int32_t fore) {
    if (!widget) return;
    QPalette p = widget->palette();
    const QColor b = ToQColor(back);
    const QColor f = ToQColor(fore);
    // Background and text roles are set in pairs, so windows, edit fields and buttons all show
    // back behind fore.
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(r, b);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, f);
    widget->setPalette(p);
    // Without this, Qt does not fill the widget's Window colour, and the parent's background shows
    // through.
    widget->setAutoFillBackground(true);
}
