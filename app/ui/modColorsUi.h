#pragma once
// Painting with the interface colour roles.
#include <QColor>

#include <cstdint>

class QWidget;

// The colour of a role's value; system colours come from the desktop palette.
QColor ToQColor(int32_t color);
// Fills the widget's background with back and writes its text in fore (roles' values).
void ApplyInterfaceColors(QWidget* widget, int32_t back, int32_t fore);
