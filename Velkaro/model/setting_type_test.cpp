/*
 * Checks how setting values, settings and groups are read from JSON and written back. Most tests
 * parse a small literal record, look at the resulting members and often write the object out again
 * to see what survives. Cases that meet an unknown type capture standard error, because the
 * factory reports such a type there. The last test also saves a real picture to a temporary folder
 * to follow preparing and clearing media through a linked group.
 */
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/setting.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace velkaro {
namespace {

using testing::record;

TEST(SettingTypeTest, FactoryChoosesTheClassByTypeID) {
    struct Case {
        const char* typeID;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& made;
    };
    const Case cases[] = {
        {"TextSetting", typeid(TextSetting)},
        {"SliderSetting", typeid(SliderSetting)},
        {"NumberSetting", typeid(NumberSetting)},
        {"FloatSetting", typeid(FloatSetting)},
        {"EnumSetting", typeid(EnumSetting)},
        {"GroupSetting", typeid(GroupReferenceSetting)},
        {"ImageFileSetting", typeid(ImageFileSetting)},
        {"VideoFileSetting", typeid(VideoFileSetting)},
        {"AudioFileSetting", typeid(AudioFileSetting)},
        {"SwitchSetting", typeid(SwitchSetting)},
        {"ColorSetting", typeid(ColorSetting)},
        {"TextFileSetting", typeid(TextFileSetting)},
        {"AssetFolderSetting", typeid(AssetFolderSetting)},
        {"OrderedAssetFolderSetting", typeid(OrderedAssetFolderSetting)},
        {"ScreenCaptureImageFileSetting", typeid(ScreenCaptureImageFileSetting)},
    };
    for (const auto& c : cases) {
        // Only "TypeID" is given, so every class must also be constructible from its defaults
        // alone.
        foundation::JsonObject value{{"TypeID", c.typeID}};
        const auto made = SettingType::fromDictionary(value);
        ASSERT_TRUE(made) << c.typeID;
        // Compares the exact dynamic class; a dynamic cast would also accept a subclass.
        EXPECT_EQ(typeid(*made), c.made) << c.typeID;
        EXPECT_EQ(made->typeID, c.typeID);
        EXPECT_EQ(made->toDictionary().string("TypeID"), c.typeID);
    }
}

TEST(SettingTypeTest, FactoryRefusesUnknownAndMalformedRecords) {
    ::testing::internal::CaptureStderr();
    // "FileSetting" is only the tail of several known names, which does not count as a match.
    EXPECT_FALSE(SettingType::fromDictionary(record(R"({"TypeID": "FileSetting", "FileName": "a"})")));
    EXPECT_FALSE(SettingType::fromDictionary(record(R"({"TypeID": "textsetting"})")));
    EXPECT_FALSE(SettingType::fromDictionary(record(R"({"TypeID": 3})")));
    EXPECT_FALSE(SettingType::fromDictionary(record(R"({"Text": "a"})")));
    EXPECT_FALSE(SettingType::fromDictionary(record("{}")));
    // Five records are refused but only two lines appear: the number, the absent key and the empty
    // record fail before the lookup and stay silent.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "FileSetting\ntextsetting\n");
}

TEST(SettingTypeTest, UnknownTypeNameIsOneEscapedLineOnStandardErrorOnly) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(SettingType::fromDictionary(
        record(R"({"TypeID": "X\u001b[2J\n/tmp/forged\r\u0085\u2028\u007f\u00e9"})")));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "X\\x1b[2J\\x0a/tmp/forged\\x0d\\x85\\u2028\\x7f\u00e9\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(SettingTypeTest, NumbersWidenTheirRangeAndTakeOnlyTheirKind) {
    struct Case {
        const char* json;
        qint64 minimum, maximum, defaultValue;
    };
    // With nothing usable the range is 0 to 99 and the default 0. A default outside the range
    // moves the nearer bound: 150 raises the maximum to 150, and 3 lowers a minimum of 10 to 3. A
    // number such as 120.0 counts as whole, but 2.5, the text "7", true and 1e300, which does not
    // fit 64 bits, are ignored.
    const Case cases[] = {
        {R"({"TypeID": "NumberSetting", "DefaultValue": 150})", 0, 150, 150},
        {R"({"TypeID": "NumberSetting", "Minimum": 10, "DefaultValue": 3})", 3, 99, 3},
        {R"({"TypeID": "NumberSetting"})", 0, 99, 0},
        {R"({"TypeID": "NumberSetting", "DefaultValue": 2.5, "Maximum": "7"})", 0, 99, 0},
        {R"({"TypeID": "NumberSetting", "DefaultValue": 120.0, "Minimum": -4})", -4, 120, 120},
        {R"({"TypeID": "NumberSetting", "DefaultValue": 1e300, "Minimum": true})", 0, 99, 0},
    };
    for (const auto& c : cases) {
        const auto number = std::dynamic_pointer_cast<NumberSetting>(SettingType::fromDictionary(record(c.json)));
        ASSERT_TRUE(number) << c.json;
        EXPECT_EQ(number->minimum, c.minimum) << c.json;
        EXPECT_EQ(number->maximum, c.maximum) << c.json;
        EXPECT_EQ(number->defaultValue, c.defaultValue) << c.json;
        // The widened bounds are what gets written: the second case was read with a minimum of 10
        // and writes 3.
        const auto written = number->toDictionary();
        EXPECT_EQ(written.integer("Minimum"), c.minimum);
        EXPECT_EQ(written.integer("Maximum"), c.maximum);
    }
}

TEST(SettingTypeTest, FloatsAndSlidersReadNumbersOfEitherKind) {
    // The integers 10 and 5 are accepted as floats, and the default of 5 pulls the minimum down,
    // as with NumberSetting.
    const auto widened = std::dynamic_pointer_cast<FloatSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "FloatSetting", "Minimum": 10, "DefaultValue": 5})")));
    ASSERT_TRUE(widened);
    EXPECT_FLOAT_EQ(widened->minimum, 5);
    EXPECT_FLOAT_EQ(widened->maximum, 99);
    const auto textDefault = std::dynamic_pointer_cast<FloatSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "FloatSetting", "DefaultValue": "4"})")));
    // Text is not converted, so "4" leaves the default at 0.
    EXPECT_FLOAT_EQ(textDefault->defaultValue, 0);
    const auto high = std::dynamic_pointer_cast<FloatSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "FloatSetting", "DefaultValue": 150})")));
    EXPECT_FLOAT_EQ(high->maximum, 150);

    const auto slider = SettingType::fromDictionary(record(R"({"TypeID": "SliderSetting", "Value": 0.25})"));
    // 0.25 is exact in binary, so strict equality holds whether it passes through a float or a
    // double.
    EXPECT_EQ(slider->toDictionary().number("Value"), 0.25);
    const auto bare =
        std::dynamic_pointer_cast<SliderSetting>(SettingType::fromDictionary(record(R"({"TypeID": "SliderSetting"})")));
    EXPECT_FLOAT_EQ(bare->value, 1.0f);
}

TEST(SettingTypeTest, EnumColourAndSwitchKeepTheirDefaultsForWrongKinds) {
    const auto mixedList = std::dynamic_pointer_cast<EnumSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "EnumSetting", "SelectedValue": "c", "List": ["a", 2]})")));
    // One element of the wrong kind empties the whole list instead of being skipped. The selected
    // value is kept although no list entry matches it.
    EXPECT_TRUE(mixedList->selectionList.isEmpty());
    EXPECT_EQ(mixedList->selectedValue, "c");

    const auto black =
        std::dynamic_pointer_cast<ColorSetting>(SettingType::fromDictionary(record(R"({"TypeID": "ColorSetting"})")));
    // With no channels given the colour is opaque black, so alpha defaults to 1 while the others
    // default to 0.
    EXPECT_EQ(black->color(), QColor::fromRgbF(0, 0, 0, 1));
    const auto clear = std::dynamic_pointer_cast<ColorSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "ColorSetting", "Red": 1, "Alpha": 0})")));
    EXPECT_FLOAT_EQ(clear->red, 1);
    EXPECT_FLOAT_EQ(clear->alpha, 0);
    clear->setColor(QColor());
    // An invalid QColor leaves fully transparent black, not the opaque default. The sum checks
    // four channels at once, which works as long as none is negative.
    EXPECT_FLOAT_EQ(clear->red + clear->green + clear->blue + clear->alpha, 0);

    const auto textSwitch = std::dynamic_pointer_cast<SwitchSetting>(
        SettingType::fromDictionary(record(R"({"TypeID": "SwitchSetting", "IsOn": 1})")));
    // The number 1 is not taken as a boolean, so the switch stays off.
    EXPECT_FALSE(textSwitch->on);
}

TEST(SettingTest, ReadsNameEditFlagAndValue) {
    const Setting plain(record(R"({"SettingName": "Name", "SettingType": {"TypeID": "TextSetting", "Text": "a\/b"}})"));
    EXPECT_EQ(plain.settingName, "Name");
    EXPECT_TRUE(plain.canEdit);
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(plain.settingType)->text, "a/b");

    const Setting textFlag(record(R"({"SettingName": "N", "CanEdit": "no", "SettingType": 4})"));
    // The text "no" is not a boolean, so the default of true stands; the value 4 is no object and
    // gives no settingType.
    EXPECT_TRUE(textFlag.canEdit);
    EXPECT_FALSE(textFlag.settingType);

    const Setting folder(record(
        R"({"SettingName": "F", "CanEdit": true, "SettingType": {"TypeID": "AssetFolderSetting", "FileName": "x"}})"));
    // The record says true, yet a plain asset folder lowers the flag; the ordered folder below
    // keeps it.
    EXPECT_FALSE(folder.canEdit);
    const Setting ordered(
        record(R"({"SettingName": "F", "CanEdit": true, "SettingType": {"TypeID": "OrderedAssetFolderSetting"}})"));
    EXPECT_TRUE(ordered.canEdit);
}

TEST(SettingTest, WriteBackKeepsASettingWithoutValue) {
    ::testing::internal::CaptureStderr();
    // The unknown type makes the factory print a line, so the capture around this keeps it out of
    // the test output.
    const Setting unknown(record(
        R"({"SettingName": "Old", "CanEdit": false, "SettingType": {"TypeID": "FileSetting", "FileName": "f.png"}})"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(unknown.settingType);
    const auto written = unknown.toDictionary();
    EXPECT_EQ(written.string("SettingName"), "Old");
    ASSERT_TRUE(written.object("SettingType"));
    // "FileName" can only come from the record as read, since no value object exists to write it.
    EXPECT_EQ(written.object("SettingType")->string("FileName"), "f.png");

    ::testing::internal::CaptureStderr();
    // A second read of the written record must give the same state, so repeated saving does not
    // erode it.
    const Setting again(written);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(again.settingType);
    EXPECT_FALSE(again.canEdit);

    // A record with neither flag nor value must also survive the round trip without gaining a
    // value.
    const Setting missing(record(R"({"SettingName": "Bare"})"));
    const Setting missingAgain(missing.toDictionary());
    EXPECT_EQ(missingAgain.settingName, "Bare");
    EXPECT_FALSE(missingAgain.settingType);
}

TEST(GroupSettingTest, ReadsSettingsAppliesLegacyNameAndMapsByName) {
    // The list holds three pairs of equal names: one for the legacy second name, one where both
    // entries have a value, and one whose later entry has none.
    const auto group = std::make_shared<GroupSetting>(record(R"({"TypeID": "GroupSetting", "GroupName": "call 1",
        "GroupTypeID": "CallData", "Settings": [
          {"SettingName": "Number of fingers to tap to advance", "SettingType": {"TypeID": "NumberSetting"}},
          {"SettingName": "Number of fingers to tap to advance", "SettingType": {"TypeID": "NumberSetting"}},
          {"SettingName": "A", "SettingType": {"TypeID": "TextSetting", "Text": "1"}},
          {"SettingName": "A", "SettingType": {"TypeID": "TextSetting", "Text": "2"}},
          {"SettingName": "B", "SettingType": {"TypeID": "TextSetting", "Text": "1"}},
          {"SettingName": "B"}]})"));
    EXPECT_EQ(group->groupName, "call 1");
    ASSERT_EQ(group->settings.size(), 6u);
    EXPECT_EQ(group->settings[0]->subName, "Number of fingers to advance");
    EXPECT_EQ(group->settings[0]->settingName, "Number of fingers to tap to advance");
    EXPECT_TRUE(group->settings[1]->subName.isEmpty());
    const auto byName = group->settingsByName();
    // The later A replaces "1" with "2", and the B without a value removes the earlier B from the
    // map.
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(byName.at("A"))->text, "2");
    EXPECT_FALSE(byName.contains("B"));

    const auto written = group->toDictionary();
    EXPECT_EQ(written.string("TypeID"), "GroupSetting");
    const GroupSetting reread(written);
    // Writing goes through the list and not the map, so the duplicates and the B without a value
    // are still there.
    EXPECT_EQ(reread.settings.size(), 6u);
    EXPECT_EQ(reread.groupTypeID, "CallData");
}

TEST(GroupSettingTest, ReferenceWritesOnlyItsNamesAndPassesWorkToItsGroup) {
    // Through the factory "GroupSetting" yields a reference that names a group; the group itself
    // is constructed directly, as further down.
    const auto reference = std::dynamic_pointer_cast<GroupReferenceSetting>(SettingType::fromDictionary(
        record(R"({"TypeID": "GroupSetting", "GroupName": "call 1", "GroupTypeID": "CallData"})")));
    ASSERT_TRUE(reference);
    // Compares the whole object, so any additional key in the output fails the test.
    EXPECT_EQ(
        reference->toDictionary(),
        (foundation::JsonObject{{"TypeID", "GroupSetting"}, {"GroupTypeID", "CallData"}, {"GroupName", "call 1"}}));
    // Unlinked: nothing to do, nothing raised.
    reference->clearCache();
    reference->calibrate({});

    testsupport::TempFolder folder;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    const QString file = folder.filePath("photo.png");
    ASSERT_TRUE(picture.save(file));
    auto group = std::make_shared<GroupSetting>(record(
        R"({"GroupName": "call 1", "Settings": [{"SettingName": "Photo", "SettingType": {"TypeID": "ImageFileSetting"}}]})"));
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(group->settings[0]->settingType);
    // The record names no file, so the path is set by hand to the picture just saved.
    image->path = file;
    // Linking is a plain assignment; from here the calls on the reference reach the group's image,
    // which is filled by calibrate and emptied by clearCache.
    reference->groupSetting = group;
    reference->calibrate({});
    EXPECT_FALSE(image->cacheImage.isNull());
    reference->clearCache();
    EXPECT_TRUE(image->cacheImage.isNull());
}

}  // namespace
}  // namespace velkaro
