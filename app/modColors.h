#pragma once
// Interface colour roles: the colours the settlement windows paint headers, labels, input
// fields, separators and link buttons with. A colour is the program's 32-bit form: red +
// 256 * green + 65536 * blue, or 2^31 + n for system colour n (negative as a signed number).
#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Program-wide: set by ResetInterfaceColors/LoadInterfaceColors, read by every painter.
inline int32_t glngColorHeading = 0;
inline int32_t glngColorHighLite = 0;
inline int32_t glngColorSubHeading = 0;
inline int32_t glngColorNormalText = 0;
inline int32_t glngColorBackground = 0;
inline int32_t glngColorEditable = 0;
inline int32_t glngColorDisabled = 0;
inline int32_t glngColorBorders = 0;
inline int32_t glngColorLink = 0;
inline int32_t glngColorShadow = 0;
inline int32_t glngColorFillWarning = 0;
inline int32_t glngColorAlert = 0;
inline int32_t glngColorLookup = 0; // never stored

inline constexpr int32_t VbRGB(int red, int green, int blue) {
    return int32_t((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
inline constexpr int32_t VbSystemColor(int index) {
    return int32_t(uint32_t(0x80000000u) | uint32_t(index & 0xFF));
}
inline constexpr int kSystemColorButtonShadow = 16;

// One role: its key in section "InterfaceColors" of the per-user store, its variable, the
// label of the customise window (empty for roles it does not edit) and its default.
struct InterfaceColorRole {
    const char* key;
    int32_t* variable;
    const char* label;
    int32_t defaultColor;
};
inline constexpr int kEditableColorRoles = 10; // Heading .. Shadow, in this order
inline constexpr int kStoredColorRoles = 12;   // ... FillWarning, Alert
// All thirteen roles; the first kEditableColorRoles are the rows of the customise window, the
// first kStoredColorRoles are read from the store, Lookup is last.
const std::array<InterfaceColorRole, 13>& InterfaceColorRoles();

inline constexpr auto kInterfaceColorsSection = "InterfaceColors";

// Every variable to its default.
void ResetInterfaceColors();
// The twelve stored roles from the per-user store. A missing key, or a value that is not a
// colour (not a whole number, or neither an RGB nor a system colour), gives the role's default.
void LoadInterfaceColors();
// Writes the ten editable roles (row order) as signed decimal text; False when the store refused
// a value (the others are still written).
bool SaveInterfaceColors(const std::array<int32_t, kEditableColorRoles>& colors);

// The colour a stored text stands for; nullopt when it stands for none.
std::optional<int32_t> ParseColorValue(const QString& text);
bool IsSystemColor(int32_t color);
// RGB colours as QColor; a system colour gives an invalid QColor (the windows resolve those
// through the desktop palette).
QColor RgbToQColor(int32_t color);
int32_t QColorToVb(const QColor& color);
