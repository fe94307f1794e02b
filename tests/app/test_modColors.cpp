/*
 * Tests the interface colour roles. Each role pairs a stored key with one of the glngColor
 * globals. ResetInterfaceColors sets the defaults, LoadInterfaceColors overlays values read from
 * the per-user InterfaceColors section, and SaveInterfaceColors writes the editable roles. Colours
 * are red + green*256 + blue*65536, as VbRGB builds them, and system colours are negative values
 * built by VbSystemColor. Reset and load run in that order in every test, after Scramble, so a
 * role either step misses keeps 0x123456 and fails.
 */
#include "modColors.h"

#include "TempTree.h"
#include "platform/UserSettings.h"

#include <gtest/gtest.h>

namespace {

// The application name the colour store is written under; the helpers below must use the same one
// the colour code reads.
const QString kApp = QStringLiteral("Rozuzoro5");

// ASSERT_TRUE in a void helper only returns from the helper. A failed save is reported, but the
// calling test goes on.
void Store(const QString& key, const QString& value) {
    ASSERT_TRUE(platform::SaveSetting(kApp, "InterfaceColors", key, value));
}

// Every role at a value that is no default, so a forgotten assignment shows.
void Scramble() {
    for (const InterfaceColorRole& role : InterfaceColorRoles())
        *role.variable = 0x123456;
}

} // namespace

TEST(InterfaceColors, DefaultsWithoutAStoredSection) {
    testsupport::TempTree t;
    Scramble();
    // With no section stored, reset and load must give the defaults and, as the last check shows,
    // create no settings.
    ResetInterfaceColors();
    LoadInterfaceColors();
    EXPECT_EQ(glngColorHeading, 111 + 111 * 256 + 111 * 65536);
    EXPECT_EQ(glngColorSubHeading, 192 + 192 * 256 + 255 * 65536);
    EXPECT_EQ(glngColorDisabled, 255 + 224 * 256 + 192 * 65536);
    EXPECT_EQ(glngColorLink, 255 * 65536);
    // The default shadow is a system colour, hence the negative value.
    EXPECT_EQ(glngColorShadow, -2147483632);
    EXPECT_EQ(glngColorFillWarning, 255 + 255 * 256);
    EXPECT_EQ(glngColorAlert, 255);
    EXPECT_EQ(glngColorLookup, 255 + 255 * 256 + 200 * 65536);
    EXPECT_TRUE(platform::GetAllSettings(kApp, "InterfaceColors").isEmpty()) << "loading writes nothing";
}

TEST(InterfaceColors, StoredValuesLoadAndBadOnesFallBackToTheDefault) {
    testsupport::TempTree t;
    // The rows give the rules for a stored colour. Keys match without case, and blanks around the
    // number are ignored. A decimal rounds half to even, so 12.5 gives 12. A value from 2^31 up
    // wraps to its signed 32-bit form, so 2147483663 reads as -2147483633. Text, an empty value,
    // -5, 16777216 (past 0xFFFFFF) and a number beyond 32 bits each fall back to the role's
    // default.
    struct Case {
        const char* key;
        const char* stored;
        int32_t* variable;
        int32_t expected;
    } cases[] = {
        {"Heading", "255", &glngColorHeading, 255},
        {"highlite", "16777215", &glngColorHighLite, 0xFFFFFF}, // keys compare without case
        {"NormalText", " 65280 ", &glngColorNormalText, 0xFF00},
        {"Shadow", "-2147483633", &glngColorShadow, -2147483633},  // system colour 15
        {"Borders", "2147483663", &glngColorBorders, -2147483633}, // the same, unsigned
        {"FillWarning", "12.5", &glngColorFillWarning, 12},        // halves to even
        {"Alert", "4", &glngColorAlert, 4},
        // not a colour: the default
        {"SubHeading", "blue", &glngColorSubHeading, VbRGB(192, 192, 255)},
        {"Background", "", &glngColorBackground, VbRGB(224, 224, 224)},
        {"Editable", "16777216", &glngColorEditable, VbRGB(255, 255, 255)},
        {"Disabled", "-5", &glngColorDisabled, VbRGB(255, 224, 192)},
        {"Link", "99999999999999", &glngColorLink, VbRGB(0, 0, 255)},
    };
    for (const Case& c : cases)
        Store(c.key, c.stored);
    Store("Lookup", "1"); // never read
    Scramble();
    ResetInterfaceColors();
    LoadInterfaceColors();
    for (const Case& c : cases)
        EXPECT_EQ(*c.variable, c.expected) << c.key << " = \"" << c.stored << "\"";
    // Lookup keeps its default, so it is not among the roles loaded from the store.
    EXPECT_EQ(glngColorLookup, VbRGB(255, 255, 200));
}

TEST(InterfaceColors, SaveWritesTheTenEditableRolesAndResetDoesNotWrite) {
    testsupport::TempTree t;
    Store("Alert", "7");
    // One entry per editable role, in InterfaceColorRoles order. Each gets its own red value i,
    // and the tenth gets a system colour to check that such colours are stored as negative
    // numbers.
    std::array<int32_t, kEditableColorRoles> colors{};
    for (int i = 0; i < kEditableColorRoles; ++i)
        colors[size_t(i)] = VbRGB(i, 0, 0);
    colors[9] = VbSystemColor(kSystemColorButtonShadow);
    ASSERT_TRUE(SaveInterfaceColors(colors));
    EXPECT_EQ(platform::GetSetting(kApp, "InterfaceColors", "Shadow"), "-2147483632");
    EXPECT_EQ(platform::GetSetting(kApp, "InterfaceColors", "Alert"), "7") << "only read, never written";
    // Eleven keys: the ten saved ones plus the Alert entry stored before, which the save leaves as
    // it was.
    EXPECT_EQ(platform::GetAllSettings(kApp, "InterfaceColors").size(), 11);

    ResetInterfaceColors();
    // Reset alone restores the defaults in memory; the load below picks the saved values back up.
    EXPECT_EQ(glngColorLink, VbRGB(0, 0, 255));
    LoadInterfaceColors();
    for (int i = 0; i < kEditableColorRoles; ++i)
        EXPECT_EQ(*InterfaceColorRoles()[size_t(i)].variable, colors[size_t(i)])
            << InterfaceColorRoles()[size_t(i)].key;
    EXPECT_EQ(glngColorAlert, 7);

    // Reset lasts for this run only: the store still holds the saved colours.
    ResetInterfaceColors();
    EXPECT_EQ(glngColorHeading, VbRGB(111, 111, 111));
    // Heading is role 0 and was saved as VbRGB(0, 0, 0), which is 0.
    EXPECT_EQ(platform::GetSetting(kApp, "InterfaceColors", "Heading"), "0");
}

TEST(InterfaceColors, QColorConversions) {
    EXPECT_EQ(RgbToQColor(VbRGB(1, 2, 3)), QColor(1, 2, 3));
    // A system colour has no RGB equivalent, so RgbToQColor gives an invalid QColor for it.
    EXPECT_FALSE(RgbToQColor(VbSystemColor(16)).isValid());
    EXPECT_EQ(QColorToVb(QColor(10, 20, 30)), 10 + 20 * 256 + 30 * 65536);
}
