/*
 * Tests the setting factories, copying, archiving, the exported record and the merge with a
 * declaration. Archive tests go through roundTrip or readHandWritten, which fill a fresh registry
 * on each call. The list test builds its own registry instead, since it needs the local
 * SettingList class as a container. Values come back as base pointers, so the tests cast them to
 * the expected class, mostly under an ASSERT that stops before a null pointer is used.
 */
#include "Orbisk/model/setting.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/setting_test_support.h"
#include "Orbisk/model/table_data_setting.h"

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::readHandWritten;
using orbisk::testing::roundTrip;
using foundation::KeyedArchiver;

namespace {
// Black comes first and is therefore the default selection; Purple is left out on purpose for the
// case of a title outside the list.
const QStringList homeBarColours{"Black", "White", "Gray", "Custom"};

// A list of settings under "Settings", as a cue or a group archives it.
class SettingList : public foundation::Coding {
public:
    explicit SettingList(std::vector<SettingPtr> settings) : settings(std::move(settings)) {}
    // Must equal the name registered in the list test below, or decoding fails.
    QString archiveClassName() const override { return QStringLiteral("SettingList"); }
    void encodeWithCoder(KeyedArchiver& coder) const override {
        Setting::encodeSettingList(coder, QStringLiteral("Settings"), settings);
    }
    std::vector<SettingPtr> settings;
};
}  // namespace

TEST(Setting, MakeEnumSettingSelection) {
    struct Case {
        QString selected;
        QString expected;
    };
    // An empty title keeps the first choice, a listed title is selected, and an unlisted one is
    // selected as well.
    const Case cases[] = {{"", "Black"}, {"White", "White"}, {"Purple", "Purple"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.toStdString());
        auto setting = Setting::makeEnumSetting("Fake Home Bar Color", homeBarColours, c.selected);
        auto value = std::dynamic_pointer_cast<EnumSetting>(setting->settingType());
        ASSERT_TRUE(value);
        EXPECT_EQ(value->list(), homeBarColours);
        EXPECT_EQ(value->selectedTitle(), c.expected);
        // The title must also reach the exported record, nested under the value's own object.
        EXPECT_EQ(setting->exportDictionary().object("SettingType")->string("SelectedValue"), c.expected);
    }
}

TEST(Setting, FileFactoriesMakeValuesWithoutFile) {
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(Setting::makeImageFileSetting("Image", false, false)->settingType());
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->authoringPath());
    EXPECT_FALSE(image->canSetPathAction());
    EXPECT_FALSE(image->allowsUserImage());
    EXPECT_FALSE(image->autoScale());
    EXPECT_FALSE(image->optional());

    // The factories return plain settings, so the type name shows which value class was made.
    EXPECT_EQ(Setting::makeAudioFileSetting("A")->settingType()->typeID(), QStringLiteral("AudioFileSetting"));
    EXPECT_EQ(Setting::makeVideoFileSetting("V")->settingType()->typeID(), QStringLiteral("VideoFileSetting"));
    auto text = std::dynamic_pointer_cast<FileSetting>(Setting::makeTextFileSetting("T")->settingType());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->typeID(), QStringLiteral("TextFileSetting"));
    EXPECT_FALSE(text->authoringPath());
}

// Moves the flags off their defaults first, so that a copy carrying them over would be noticed.
TEST(Setting, CopyStartsTheFlagsAfresh) {
    auto original = Setting::initWithName("Delay", std::make_shared<NumberSetting>(0, 10, 4));
    original->setUserChangeable(false);
    original->setHideChangeableButton(true);
    // The trip through the archive sets restored and keeps userChangeable false, but loses
    // hideChangeableButton, which is not archived. That leaves two flags for copy to reset.
    auto read = roundTrip<Setting>(original);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->restored());
    EXPECT_FALSE(read->userChangeable());
    EXPECT_FALSE(read->hideChangeableButton());

    auto copy = read->copy();
    EXPECT_EQ(copy->settingName(), QStringLiteral("Delay"));
    EXPECT_TRUE(copy->userChangeable());
    EXPECT_FALSE(copy->hideChangeableButton());
    EXPECT_FALSE(copy->restored());
    // Compares pointers: the copy must own a different value object, while the next check shows
    // that its content, the default of 4, came along.
    EXPECT_NE(copy->settingType(), read->settingType());
    EXPECT_EQ(std::dynamic_pointer_cast<NumberSetting>(copy->settingType())->defaultValue(), 4);
}

// Leaves out the UserChangeable key. A setting made in code starts as changeable, but one read
// without the key must not be.
TEST(Setting, ReadWithoutUserChangeableIsNotChangeable) {
    auto setting = readHandWritten<Setting>("Setting", [](KeyedArchiver& coder) {
        coder.encodeString("Name", "Airplane Mode");
        coder.encodeObject("Type", std::make_shared<SwitchSetting>(true));
    });
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->settingName(), QStringLiteral("Airplane Mode"));
    EXPECT_FALSE(setting->userChangeable());
    ASSERT_TRUE(std::dynamic_pointer_cast<SwitchSetting>(setting->settingType()));
}

// The setting without a value stands first, so the kept one has to move to the front of the list.
TEST(Setting, SettingsWithoutValueAreDroppedWhenAListIsRead) {
    auto withValue = Setting::initWithName("Kept", std::make_shared<TextSetting>());
    auto withoutValue = Setting::initWithName("Dropped", nullptr);
    foundation::ClassRegistry registry;
    registerSettingClasses(registry);
    auto bytes = KeyedArchiver::archivedData(std::make_shared<SettingList>(std::vector<SettingPtr>{withoutValue, withValue}));
    // Archiving needs no registry, so the container class can be added this late, but it must be
    // there before unarchive runs. A null result stands for a key that holds no list.
    registry.registerClass("SettingList", [](foundation::KeyedUnarchiver& coder) -> foundation::CodingPtr {
        auto settings = Setting::decodeSettingList(coder, "Settings");
        return settings ? std::make_shared<SettingList>(*settings) : nullptr;
    });
    auto decoded = foundation::KeyedUnarchiver::unarchive(bytes, registry);
    ASSERT_TRUE(decoded);
    auto list = std::dynamic_pointer_cast<SettingList>(*decoded);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->settings.size(), 1u);
    EXPECT_EQ(list->settings[0]->settingName(), QStringLiteral("Kept"));
}

TEST(Setting, RecordHoldsNameValueAndEditFlag) {
    auto setting = Setting::initWithName("Caller", std::make_shared<TextSetting>());
    setting->setUserChangeable(false);
    // Compares the whole record, so an extra key fails the test as much as a missing one. An empty
    // text is still written.
    const foundation::JsonObject expected{
        {"SettingName", "Caller"},
        {"SettingType", foundation::JsonObject{{"TypeID", "TextSetting"}, {"Text", ""}}},
        {"CanEdit", false},
    };
    EXPECT_EQ(setting->exportDictionary(), expected);
}

TEST(Setting, DeclarationRefreshesEnumListsAndTableColumnsOnly) {
    auto stored = Setting::makeEnumSetting("Force Orientation", {"None", "90"}, "90");
    // The declaration's own selection is None, its first choice. The stored 90 must survive even
    // though the new list no longer holds it.
    stored->refreshFromDeclaration(*Setting::makeEnumSetting("Force Orientation", {"None", "0", "180"}, ""));
    auto choice = std::dynamic_pointer_cast<EnumSetting>(stored->settingType());
    EXPECT_EQ(choice->list(), (QStringList{"None", "0", "180"}));
    EXPECT_EQ(choice->selectedTitle(), QStringLiteral("90"));

    auto table = TableDataSetting::initWithColumnNames({"Old"});
    auto storedTable = Setting::initWithName("Data", table);
    storedTable->refreshFromDeclaration(*Setting::initWithName("Data", TableDataSetting::initWithColumnNames({"A", "B"})));
    // Reads through the pointer made before the refresh, which shows that the stored table was
    // changed in place and not replaced.
    EXPECT_EQ(table->columnNameList(), (QStringList{"A", "B"}));

    auto text = std::make_shared<TextSetting>();
    text->setText("kept");
    auto storedText = Setting::initWithName("T", text);
    // Text is neither a table nor an enum, so the declaration's empty text must not overwrite the
    // stored one.
    storedText->refreshFromDeclaration(*Setting::initWithName("T", std::make_shared<TextSetting>()));
    EXPECT_EQ(text->text(), QStringLiteral("kept"));
}
