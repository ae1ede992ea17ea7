/*
 * Checks the class table by sending one object of each registered class through an archive and
 * back, and by decoding a name that is not registered. The object list is kept by hand in the
 * order of the table, so a newly registered class is tested only once it is added here too.
 */
#include "Orbisk/model/setting_classes.h"

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/setting_test_support.h"
#include "Orbisk/model/table_data_setting.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace orbisk;

TEST(SettingClasses, EveryClassIsReadBackAsItself) {
    const std::vector<foundation::CodingPtr> objects = {
        Setting::initWithName("S", std::make_shared<SwitchSetting>(true)),
        std::make_shared<SettingType>(),
        std::make_shared<SwitchSetting>(false),
        std::make_shared<NumberSetting>(0, 99, 5),
        std::make_shared<FloatSetting>(0, 99, 5),
        std::make_shared<SliderSetting>(1.0),
        std::make_shared<ColorSetting>(1, 1, 1),
        std::make_shared<TextSetting>(),
        std::make_shared<EnumSetting>(QStringList{"A"}),
        GroupSetting::initWithGroupTypeID("SettingClassesTest", "g"),
        std::make_shared<GroupSettingInstance>(GroupSetting::initWithGroupTypeID("SettingClassesTest", "g"), 1),
        std::make_shared<GroupSettingManager>(),
        GroupSettingReference::initWithGroupTypeID("CallData", "call 1"),
        GroupSettingPairReference::initWithGroupTypeID("Theme", "currentTheme"),
        std::make_shared<FileSetting>(),
        std::make_shared<ImageFileSetting>(),
        std::make_shared<ScreenCaptureImageFileSetting>(),
        std::make_shared<AudioFileSetting>(),
        std::make_shared<VideoFileSetting>(),
        std::make_shared<TextFileSetting>(),
        TableDataSetting::initWithColumnNames({"A"}),
        std::make_shared<AssetFolderSetting>(),
        std::make_shared<OrderedAssetFolderSetting>(),
    };
    // Reading back as the Coding base lets an object of the wrong class through to the checks
    // below, instead of turning it into nullptr.
    for (const auto& object : objects) {
        SCOPED_TRACE(object->archiveClassName().toStdString());
        auto read = orbisk::testing::roundTrip<foundation::Coding>(object);
        ASSERT_TRUE(read);
        // Both checks are needed. A subclass that overrides neither archiveClassName nor
        // initWithCoder is stored and rebuilt as its parent: the names then agree and only the
        // typeid differs.
        EXPECT_EQ(read->archiveClassName(), object->archiveClassName());
        EXPECT_EQ(typeid(*read), typeid(*object));
    }
}

TEST(SettingClasses, AnUnregisteredClassFailsTheDecoding) {
    foundation::ClassRegistry registry;
    registerSettingClasses(registry);
    // Writes no keys, so the unknown name is the one thing that can make decoding fail.
    auto unknown = std::make_shared<orbisk::testing::HandWrittenObject>("NotASetting", [](foundation::KeyedArchiver&) {});
    auto bytes = foundation::KeyedArchiver::archivedData(Setting::initWithName("S", nullptr));
    // Shows first that the registry does decode a known class, even for a setting with a null
    // value.
    EXPECT_TRUE(foundation::KeyedUnarchiver::unarchive(bytes, registry).has_value());
    EXPECT_FALSE(foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(unknown), registry).has_value());
}
