/*
 * Keeps the thirteen interface colour variables in step with their defaults and the per-user
 * store. InterfaceColorRoles is the one table every step walks. Reset copies each default into its
 * variable, load reads and parses the first twelve keys, and save writes the first ten from the
 * caller's array. ParseColorValue turns stored text into the program's 32-bit colour, and the
 * converters map RGB colours to and from QColor.
 */
#include "modColors.h"

#include "VbNumbers.h"
#include "platform/UserSettings.h"

namespace {

const QString kSettingsApp = QStringLiteral("Rozuzoro5");

constexpr double kSystemBase = 2147483648.0; // 2^31
constexpr int kLastSystemColor = 0xFF;

} // namespace

const std::array<InterfaceColorRole, 13>& InterfaceColorRoles() {
    // The order matters: save and load pick the first kEditableColorRoles and kStoredColorRoles
    // entries by index.
    static const std::array<InterfaceColorRole, 13> roles{{
        {"Heading", &glngColorHeading, "Header Background Color:", VbRGB(111, 111, 111)},
        {"HighLite", &glngColorHighLite, "Header Text Color:", VbRGB(255, 255, 255)},
        {"SubHeading", &glngColorSubHeading, "Sub Header Back Color:", VbRGB(192, 192, 255)},
        {"NormalText", &glngColorNormalText, "Normal Text Color:", VbRGB(0, 0, 0)},
        {"Background", &glngColorBackground, "Label Background Color:", VbRGB(224, 224, 224)},
        {"Editable", &glngColorEditable, "Input Field Background Color:", VbRGB(255, 255, 255)},
        {"Disabled", &glngColorDisabled, "Diabled Field Background Color:", VbRGB(255, 224, 192)},
        {"Borders", &glngColorBorders, "Separating Borders Color:", VbRGB(180, 180, 180)},
        {"Link", &glngColorLink, "Link Button Text Color:", VbRGB(0, 0, 255)},
        {"Shadow", &glngColorShadow, "Unused Space Back Color:", VbSystemColor(kSystemColorButtonShadow)},
        {"FillWarning", &glngColorFillWarning, "", VbRGB(255, 255, 0)},
        {"Alert", &glngColorAlert, "", VbRGB(255, 0, 0)},
        {"Lookup", &glngColorLookup, "", VbRGB(255, 255, 200)},
    }};
    return roles;
}

void ResetInterfaceColors() {
    for (const InterfaceColorRole& role : InterfaceColorRoles())
        *role.variable = role.defaultColor;
}

void LoadInterfaceColors() {
    const QString section = QString::fromLatin1(kInterfaceColorsSection);
    const auto& roles = InterfaceColorRoles();
    for (int i = 0; i < kStoredColorRoles; ++i) {
        // A missing key reads as the default written as decimal text, so it parses back to that
        // same default.
        const QString stored = platform::GetSetting(kSettingsApp, section, QString::fromLatin1(roles[i].key),
                                                    QString::number(roles[i].defaultColor));
        // A hand-edited or damaged value must not stop the start-up: the role keeps its default.
        *roles[i].variable = ParseColorValue(stored).value_or(roles[i].defaultColor);
    }
}

bool SaveInterfaceColors(const std::array<int32_t, kEditableColorRoles>& colors) {
    const QString section = QString::fromLatin1(kInterfaceColorsSection);
    const auto& roles = InterfaceColorRoles();
    bool allWritten = true;
    for (int i = 0; i < kEditableColorRoles; ++i) {
        // A refused write makes the result false, but the loop goes on, so later roles are still
        // written.
        if (!platform::SaveSetting(kSettingsApp, section, QString::fromLatin1(roles[i].key),
                                   QString::number(colors[size_t(i)])))
            allWritten = false;
    }
    return allWritten;
}

std::optional<int32_t> ParseColorValue(const QString& text) {
    const std::optional<double> n = NumericValue(text);
    if (!n) return std::nullopt;
    // Whole numbers as the old conversion made them: halves to even.
    const double v = RoundHalfEven(*n, 0);
    if (v >= 0 && v <= 0xFFFFFF) return int32_t(v);
    // A system colour, signed as stored or unsigned as 2^31 + n.
    const double index = v < 0 ? v + kSystemBase : v - kSystemBase;
    if (index >= 0 && index <= kLastSystemColor) return VbSystemColor(int(index));
    return std::nullopt;
}

bool IsSystemColor(int32_t color) {
    return color < 0;
}

QColor RgbToQColor(int32_t color) {
    if (IsSystemColor(color)) return QColor();
    // Red is the low byte, then green, then blue, so 0x0000FF is pure red.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int32_t QColorToVb(const QColor& color) {
    const QColor rgb = color.toRgb();
    return VbRGB(rgb.red(), rgb.green(), rgb.blue());
}
