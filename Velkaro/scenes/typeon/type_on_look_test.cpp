/*
 * These tests check how the look of a type-on page is worked out from the system's appearance, the
 * metrics and the cue's settings. Test cues are built from setting records and read through the
 * cue's own table, then handed to TypeOnLook::forLook, whose result is compared field by field.
 * One table covers the keyboard and caret, and another the choices that are parsed from titles.
 * The tests between them cover colours and fonts. No view is created, so only the computed values
 * are under test.
 */
#include "Velkaro/scenes/typeon/type_on_look.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// An empty list gives the settings of a cue on which nothing is set, which is how the tests reach
// the defaults.
TypeOnCue::Settings settingsOf(const QStringList& records) {
    return TypeOnCue::settingsTable().read(makeCue("TypeOn", "a", records)->settingsByName());
}

// Opaque red, which must read back as ui::Color(1, 0, 0, 1).
const QString red = QStringLiteral(R"({"TypeID": "ColorSetting", "Red": 1, "Green": 0, "Blue": 0, "Alpha": 1})");

// The keyboard and caret from the first look to the last, in both modes and on both systems: the glass
// keyboard of os26 on clears the light keyboard's back, pads the keys and takes the cursor colour.
TEST(TypeOnLookTest, TheKeyboardAndCaretChangeAtOs26InTheLightModeOnly) {
    struct Case {
        Appearance look;
        // The rounding flag alone is not enough: the os9 and os18 rows pass true and still expect
        // no radius, and so does the dark os26 row.
        bool dark, roundsTop;
        bool clearBehindKeys;
        // No value means the look names no radius. 24 is expected only where a light look from
        // os26 on meets a rounded keyboard top.
        std::optional<double> cornerRadius;
        double bottomPadding;
        // These rows set no cursor colour, so from os26 on the default is expected, and before it
        // none at all.
        std::optional<ui::Color> caret;
    };
    const ui::Color blue = TypeOnLook::defaultCaretColor;
    // The dark os26 row shows which parts depend on the mode: the back stays filled and the
    // corners have no radius, but the 12 of padding and the blue caret are the same as in the
    // light rows.
    const Case cases[] = {
        {Appearance::os9, false, true, false, std::nullopt, 0, std::nullopt},
        {Appearance::os18, false, true, false, std::nullopt, 0, std::nullopt},
        {Appearance::os26, false, true, true, 24, 12, blue},
        {Appearance::os26, false, false, true, std::nullopt, 12, blue},
        {Appearance::os26, true, true, false, std::nullopt, 12, blue},
        {Appearance::quillon1, false, true, true, 24, 12, blue},
        {Appearance::os9, true, true, false, std::nullopt, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto settings = settingsOf({setting("Force Dark Mode", toggle(c.dark))});
        const TypeOnLook look = TypeOnLook::forLook(c.look, {.roundsKeyboardTop = c.roundsTop}, settings);
        // The label is added to each expectation, since a failure inside the loop would not show
        // which row it came from.
        const std::string row = std::to_string(appearanceRawValue(c.look)) + (c.dark ? " dark" : " light");
        EXPECT_EQ(look.isDarkMode, c.dark) << row;
        EXPECT_EQ(look.keyboardBackground, c.dark ? TypeOnLook::darkKeyboardBackground : TypeOnLook::lightKeyboardBackground) << row;
        EXPECT_EQ(look.clearBehindKeys, c.clearBehindKeys) << row;
        EXPECT_EQ(look.keyboardTopCornerRadius, c.cornerRadius) << row;
        EXPECT_EQ(look.keysBottomPadding, c.bottomPadding) << row;
        EXPECT_EQ(look.caretColor, c.caret) << row;
    }
}

TEST(TypeOnLookTest, TheCursorColourCountsFromOs26OnAndTheFontFollowsItsSettings) {
    // Both colours get the same red, so the os18 checks below show that the text colour is taken
    // there while the cursor colour is ignored.
    const auto coloured = settingsOf({setting("Cursor Color", red), setting("Text Color", red)});
    EXPECT_EQ(TypeOnLook::forLook(Appearance::os26, {}, coloured).caretColor, ui::Color(1, 0, 0, 1));
    EXPECT_EQ(TypeOnLook::forLook(Appearance::os18, {}, coloured).caretColor, std::nullopt);
    EXPECT_EQ(TypeOnLook::forLook(Appearance::os18, {}, coloured).textColor, ui::Color(1, 0, 0, 1));

    // With nothing set the look still carries a font at the default size, but no text colour, so
    // the view's own colour stands.
    const TypeOnLook plain = TypeOnLook::forLook(Appearance::os18, {}, settingsOf({}));
    // The font is dereferenced on the next line, so a missing one has to stop the test here.
    ASSERT_TRUE(plain.textFont);
    EXPECT_EQ(plain.textFont->pointSize(), TypeOnLook::defaultTextSize);
    EXPECT_EQ(plain.textColor, std::nullopt);
    const auto sized = settingsOf({setting("Text Size", number(30)), setting("Font", choice("System Default"))});
    EXPECT_EQ(TypeOnLook::forLook(Appearance::os18, {}, sized).textFont->pointSize(), 30);
    EXPECT_FALSE(TypeOnLook::forLook(Appearance::os18, {}, settingsOf({setting("Font", choice("No Such Family"))})).textFont)
        << "a family that is not there keeps the text's font";
}

// The choices parse in their rows: a pad or the letters, a content mode or none for a title it does not know.
TEST(TypeOnLookTest, TheKeyboardTypeAndContentModeChoicesPickTheirValues) {
    using Pad = TypingKeyboardConfiguration::Pad;
    // A missing setting and a title without a match both end as no value: the first row sets
    // nothing, and Center is given as a content mode but yields none.
    const struct {
        QStringList settings;
        std::optional<Pad> pad;
        std::optional<ui::ContentMode> contentMode;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{setting("Keyboard Type", choice("Phone")), setting("Background Image Content Mode", choice("Aspect Fit"))},
         Pad::phone, ui::ContentMode::ScaleAspectFit},
        {{setting("Keyboard Type", choice("Number")), setting("Background Image Content Mode", choice("Scale Fill"))},
         Pad::number, ui::ContentMode::ScaleToFill},
        {{setting("Keyboard Type", choice("Default")), setting("Background Image Content Mode", choice("Center"))},
         Pad::letters, std::nullopt},
        {{setting("Background Image Content Mode", choice("Aspect Fill"))}, std::nullopt, ui::ContentMode::ScaleAspectFill},
    };
    for (const auto& c : cases) {
        const TypeOnLook look = TypeOnLook::forLook(Appearance::os18, {}, settingsOf(c.settings));
        EXPECT_EQ(look.pad, c.pad) << c.settings.join(' ').toStdString();
        EXPECT_EQ(look.backgroundContentMode, c.contentMode) << c.settings.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace velkaro
