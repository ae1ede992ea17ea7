/*
 * Exercises the plain setting classes through the operations they share: archiving, copying,
 * taking over another value and describing themselves. Values are either sent through roundTrip or
 * read from hand-written archives that leave keys out or give them another kind. The colour tests
 * also follow the two forms of a colour, float channels and component list, and check when one is
 * rebuilt from the other.
 */
#include "Orbisk/model/plain_settings.h"

#include "Orbisk/model/setting_test_support.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::readHandWritten;
using orbisk::testing::roundTrip;
using foundation::JsonObject;
using foundation::KeyedArchiver;

TEST(PlainSettings, RoundTripKeepsEveryValue) {
    auto number = roundTrip<NumberSetting>(std::make_shared<NumberSetting>(-3, 1'000'000'000'000, 42));
    // The maximum does not fit in 32 bits, so any narrowing on the way through the archive would
    // show.
    ASSERT_TRUE(number);
    EXPECT_EQ(number->minimum(), -3);
    EXPECT_EQ(number->maximum(), 1'000'000'000'000);
    EXPECT_EQ(number->defaultValue(), 42);

    auto decimal = roundTrip<FloatSetting>(std::make_shared<FloatSetting>(0.5f, 2.25f, 1.75f));
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->minimum(), 0.5f);
    EXPECT_EQ(decimal->maximum(), 2.25f);
    EXPECT_EQ(decimal->defaultValue(), 1.75f);

    auto text = std::make_shared<TextSetting>();
    text->setText(QStringLiteral("Hello"));
    text->setPlaceholder(QStringLiteral("Name"));
    auto readText = roundTrip<TextSetting>(text);
    ASSERT_TRUE(readText);
    EXPECT_EQ(readText->text(), QStringLiteral("Hello"));
    EXPECT_EQ(readText->placeholder(), QStringLiteral("Name"));

    auto choice = std::make_shared<EnumSetting>(QStringList{"A", "B"});
    // "Z" is not among the titles. The selection is stored as it is and never checked against the
    // list.
    choice->setSelectedTitle(QStringLiteral("Z"));
    auto readChoice = roundTrip<EnumSetting>(choice);
    ASSERT_TRUE(readChoice);
    EXPECT_EQ(readChoice->selectedTitle(), QStringLiteral("Z"));
    EXPECT_EQ(readChoice->list(), (QStringList{"A", "B"}));

    auto on = roundTrip<SwitchSetting>(std::make_shared<SwitchSetting>(true));
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->isOn());
}

TEST(PlainSettings, MissingNumberBoolAndColourKeysReadAsZero) {
    // "Maximum" is left out on purpose. It reads as 0 even though that puts it below the minimum
    // of 1; the range is not corrected.
    auto number = readHandWritten<NumberSetting>("NumberSetting", [](KeyedArchiver& coder) {
        coder.encodeInt64("Minimum", 1);
        coder.encodeInt64("DefaultValue", 7);
    });
    ASSERT_TRUE(number);
    EXPECT_EQ(number->minimum(), 1);
    EXPECT_EQ(number->maximum(), 0);
    EXPECT_EQ(number->defaultValue(), 7);

    auto decimal = readHandWritten<FloatSetting>("FloatSetting", [](KeyedArchiver&) {});
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->maximum(), 0.0f);
    EXPECT_EQ(decimal->defaultValue(), 0.0f);

    auto toggle = readHandWritten<SwitchSetting>("SwitchSetting", [](KeyedArchiver&) {});
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isOn());

    // Alpha is missing here. A new ColorSetting starts with alpha 1, but decoding overwrites it
    // with 0, so the colour reads as fully transparent.
    auto colour = readHandWritten<ColorSetting>("ColorSetting", [](KeyedArchiver& coder) {
        coder.encodeFloat("Red", 1);
        coder.encodeFloat("Green", 0.5f);
        coder.encodeFloat("Blue", 0.25f);
    });
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->alpha(), 0.0f);
    // The colour object is not archived; it is rebuilt after all channels are decoded, and so
    // shows the alpha of 0 as well.
    EXPECT_EQ(colour->color(), ColorValue::rgb(1, 0.5, 0.25, 0));
}

TEST(PlainSettings, TextKeysOfAnotherKindAreIgnored) {
    auto text = readHandWritten<TextSetting>("TextSetting", [](KeyedArchiver& coder) {
        // A number under a text key yields no string, so the text keeps its initial empty value,
        // and the next key is still read normally.
        coder.encodeInt64("Text", 5);
        coder.encodeString("Placeholder", "hint");
    });
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(text->placeholder(), QStringLiteral("hint"));
}

TEST(PlainSettings, SliderValueIsNarrowedToSinglePrecisionInTheArchive) {
    auto slider = roundTrip<SliderSetting>(std::make_shared<SliderSetting>(0.1));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->value(), static_cast<double>(0.1f));
    // 0.1 has no exact binary form: stored as a float and widened again it is about 0.1000000015,
    // which differs from the double 0.1.
    EXPECT_NE(slider->value(), 0.1);
    EXPECT_EQ(slider->exportDictionary().value("Value"), foundation::JsonValue(static_cast<double>(0.1f)));
}

TEST(PlainSettings, EnumStartsWithTheFirstTitle) {
    EXPECT_EQ(EnumSetting(QStringList{"Black", "White"}).selectedTitle(), QStringLiteral("Black"));
    // With no first title to select, the selection is empty, yet the record still has its
    // "SelectedValue" key.
    EnumSetting empty{QStringList{}};
    EXPECT_TRUE(empty.selectedTitle().isEmpty());
    EXPECT_EQ(empty.exportDictionary().value("SelectedValue"), foundation::JsonValue(QString()));
}

TEST(ColorSetting, WritingTheColourRefreshesComponentsByComponentCount) {
    struct Case {
        const char* name;
        ColorValue written;
        float red, green, blue, alpha;
    };
    // Four components set the channels one by one, and two spread white over red, green and blue.
    // Five or none change no channel, so the last two cases expect the constructor's 0.1, 0.2, 0.3
    // and alpha 1.
    const Case cases[] = {
        {"rgb", ColorValue::rgb(0.25, 0.5, 0.75, 0.5), 0.25f, 0.5f, 0.75f, 0.5f},
        {"grey", ColorValue::grey(0.4, 0.8), 0.4f, 0.4f, 0.4f, 0.8f},
        {"cmyk keeps components", ColorValue::fromQColor(QColor::fromCmykF(0.1, 0.2, 0.3, 0.4)), 0.1f, 0.2f, 0.3f, 1.0f},
        {"no components", ColorValue{}, 0.1f, 0.2f, 0.3f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new setting for each case, because a case that leaves the channels alone would
        // otherwise show those of the case before.
        ColorSetting colour(0.1f, 0.2f, 0.3f);
        colour.setColor(c.written);
        // The colour keeps the doubles exactly as written, while the channels below hold them
        // narrowed to float.
        EXPECT_EQ(colour.color(), c.written);
        EXPECT_EQ(colour.red(), c.red);
        EXPECT_EQ(colour.green(), c.green);
        EXPECT_EQ(colour.blue(), c.blue);
        EXPECT_EQ(colour.alpha(), c.alpha);
    }
}

TEST(ColorSetting, QColorConversionKeepsTheComponentCount) {
    EXPECT_EQ(ColorValue::fromQColor(QColor::fromRgbF(1, 0, 0.5, 1)).components.size(), 4u);
    EXPECT_EQ(ColorValue::fromQColor(QColor::fromCmykF(0, 0, 0, 1)).components.size(), 5u);
    EXPECT_EQ(ColorValue::grey(0.5, 1).toQColor(), QColor::fromRgbF(0.5, 0.5, 0.5, 1));
    // A single component matches no known colour form, so the conversion gives an invalid QColor.
    EXPECT_FALSE(ColorValue{{0.5}}.toQColor().isValid());
}

TEST(ColorSetting, TakeValueAndCopyKeepColourAndComponentsInAgreement) {
    ColorSetting target(0, 0, 0);
    ColorSetting source(0.2f, 0.4f, 0.6f);
    // Right after this call the source's colour object holds the double 0.2, but its red channel
    // holds 0.2f.
    source.setColor(ColorValue::rgb(0.2, 0.4, 0.6, 0.5));
    target.takeValue(source);
    EXPECT_EQ(target.alpha(), 0.5f);
    // Only the channels are taken over and the colour is rebuilt from them, which is why the
    // expected values are the float ones. The copy below goes the same way.
    EXPECT_EQ(target.color(), ColorValue::rgb(0.2f, 0.4f, 0.6f, 0.5f));

    auto copy = std::dynamic_pointer_cast<ColorSetting>(source.copyValue());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->color(), ColorValue::rgb(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST(PlainSettings, TakeValueFromAnotherClassChangesNothing) {
    TextSetting text;
    text.setText(QStringLiteral("kept"));
    text.takeValue(SwitchSetting(true));
    EXPECT_EQ(text.text(), QStringLiteral("kept"));

    NumberSetting number(1, 2, 3);
    // Both classes come from RangeSetting, but with different arguments, so neither is the other's
    // base: the cast to NumberSetting fails and nothing is taken.
    number.takeValue(FloatSetting(7, 8, 9));
    EXPECT_EQ(number.maximum(), 2);

    EnumSetting choice(QStringList{"A"});
    // Between objects of one class all fields are replaced together; the lists are not merged.
    choice.takeValue(EnumSetting(QStringList{"X", "Y"}));
    EXPECT_EQ(choice.selectedTitle(), QStringLiteral("X"));
    EXPECT_EQ(choice.list(), (QStringList{"X", "Y"}));
}

TEST(PlainSettings, CopiesAreNewObjectsOfTheSameClass) {
    EnumSetting choice(QStringList{"A", "B"});
    choice.setSelectedTitle(QStringLiteral("B"));
    auto enumCopy = std::dynamic_pointer_cast<EnumSetting>(choice.copyValue());
    ASSERT_TRUE(enumCopy);
    EXPECT_EQ(enumCopy->selectedTitle(), QStringLiteral("B"));

    auto numberCopy = std::dynamic_pointer_cast<NumberSetting>(NumberSetting(1, 2, 3).copyValue());
    ASSERT_TRUE(numberCopy);
    EXPECT_EQ(numberCopy->defaultValue(), 3);

    // A slider has no copy of its own.
    auto sliderCopy = SliderSetting(0.5).copyValue();
    // SliderSetting hands copying to the SettingType base, so the result is a bare value with an
    // empty type id.
    EXPECT_FALSE(std::dynamic_pointer_cast<SliderSetting>(sliderCopy));
    EXPECT_TRUE(sliderCopy->typeID().isEmpty());
}

TEST(PlainSettings, RecordsOfEveryPlainType) {
    TextSetting text;
    // The placeholder has an empty record key, so it must not turn up in the expected record
    // although it is set here.
    text.setPlaceholder(QStringLiteral("hint"));
    EnumSetting choice(QStringList{"Black", "White"});
    choice.setSelectedTitle(QStringLiteral("Other"));
    ColorSetting colour(1, 0.5f, 0);
    struct Case {
        const char* name;
        // A reference keeps the object's real class, so the virtual calls below reach it. The
        // objects must outlive the table.
        SettingType& value;
        JsonObject record;
    };
    SwitchSetting toggle(true);
    NumberSetting number(0, 99, 5);
    FloatSetting decimal(0.5f, 1.5f, 1.25f);
    SliderSetting slider(0.75);
    SettingType bare;
    const Case cases[] = {
        {"switch", toggle, {{"TypeID", "SwitchSetting"}, {"IsOn", true}}},
        {"number", number, {{"TypeID", "NumberSetting"}, {"Minimum", qint64(0)}, {"Maximum", qint64(99)}, {"DefaultValue", qint64(5)}}},
        {"float", decimal, {{"TypeID", "FloatSetting"}, {"Minimum", 0.5f}, {"Maximum", 1.5f}, {"DefaultValue", 1.25f}}},
        {"slider", slider, {{"TypeID", "SliderSetting"}, {"Value", 0.75}}},
        {"colour", colour, {{"TypeID", "ColorSetting"}, {"Red", 1.0f}, {"Green", 0.5f}, {"Blue", 0.0f}, {"Alpha", 1.0f}}},
        {"text without placeholder", text, {{"TypeID", "TextSetting"}, {"Text", ""}}},
        {"enum", choice, {{"TypeID", "EnumSetting"}, {"SelectedValue", "Other"}, {"List", QStringList{"Black", "White"}}}},
        {"bare", bare, {{"TypeID", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.exportDictionary(), c.record);
        // The cell identifier equals the type id for each value here, also for the bare one, where
        // both are empty.
        EXPECT_EQ(c.value.cellIdentifier(), c.value.typeID());
        EXPECT_TRUE(c.value.assetFiles().empty());
    }
}
