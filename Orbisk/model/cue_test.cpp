/*
 * Checks how cues get their settings, survive archiving, find their icons, export and copy values.
 * The fixture installs the test cue classes before each test, and the tests then build cues with
 * makeCue, some of them placed in scenes. Archive tests pass a cue through roundTrip and compare
 * the copy with what was stored and what its class declares. Setting lists are compared as ordered
 * names, so a setting in the wrong place fails as surely as a missing one.
 */
#include "Orbisk/model/cue.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/model_classes.h"
#include "Orbisk/model/scene.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

// Keeps the order of settings(), which the expectations below rely on.
QStringList settingNames(const Cue& cue) {
    QStringList names;
    for (const auto& setting : cue.settings()) names << setting->settingName();
    return names;
}

// Gives null when the setting is not an EnumSetting. Callers dereference the result at once, so
// they must name an enum setting that the cue holds.
std::shared_ptr<EnumSetting> enumNamed(const Cue& cue, const QString& name) {
    return std::dynamic_pointer_cast<EnumSetting>(cue.settingNamed(name));
}

// Archives a cue and reads it back, as a project file would.
template <class T>
std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& cue) {
    foundation::ClassRegistry registry;
    // The registry is filled before it goes to the unarchiver, which is handed it to read the
    // archive with.
    registerModelClasses(registry);
    auto decoded = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(cue), registry);
    // ASSERT_TRUE returns without a value and so cannot be used in this function. The failure is
    // recorded here, and the null result lets the caller stop with its own ASSERT_TRUE.
    EXPECT_TRUE(decoded.has_value());
    return decoded ? std::dynamic_pointer_cast<T>(*decoded) : nullptr;
}

class CueTest : public ::testing::Test {
protected:
    void SetUp() override { testcues::installTestCues(); }
};

TEST_F(CueTest, CommonSettingsFollowTheScreenFlags) {
    const QStringList screenCue{"AutoRotation",
                                "Force Orientation",
                                "Fake Home Bar",
                                "Fake Home Bar Color",
                                "Fake Home Bar Custom Color",
                                "StatusBar",
                                "StatusBar Style",
                                "Camera Mic Indicator",
                                "Airplane Mode",
                                "Transition Type",
                                "Android Nav Bar"};
    EXPECT_EQ(settingNames(*makeCue<Cue>()), screenCue);
    // WaitCue turns off only the screen flag: the nine screen settings go, the two rotation
    // settings stay, and its own setting comes last.
    EXPECT_EQ(settingNames(*makeCue<testcues::WaitCue>()),
              (QStringList{"AutoRotation", "Force Orientation", "Delay seconds"}));
    // ColorCue excepts rotation as well, which removes the remaining two.
    EXPECT_EQ(settingNames(*makeCue<testcues::ColorCue>()), QStringList{});

    auto cue = makeCue<Cue>();
    EXPECT_EQ(enumNamed(*cue, "Fake Home Bar Color")->selectedTitle(), "Black");
    EXPECT_EQ(enumNamed(*cue, "StatusBar")->selectedTitle(), "White");
    EXPECT_EQ(enumNamed(*cue, "Android Nav Bar")->selectedTitle(), "Black");
    auto color = std::dynamic_pointer_cast<ColorSetting>(cue->settingNamed("Fake Home Bar Custom Color"));
    // With components between 0 and 1, a sum of 4 is reached only when all four are 1, which is
    // opaque white.
    EXPECT_EQ(color->red() + color->green() + color->blue() + color->alpha(), 4.0f);
}

TEST_F(CueTest, ReadingMergesDeclarationsIntoStoredSettings) {
    auto cue = makeCue<testcues::WaitCue>();
    cue->setLabelTag("W1");
    // Selected while the declared list is still in place; "90" is also in the shorter list set
    // next.
    enumNamed(*cue, "Force Orientation")->setSelectedTitle("90");
    // An old file: its orientation list differs, it lacks "Delay seconds" and keeps a retired setting.
    enumNamed(*cue, "Force Orientation")->setList({"None", "90"});
    cue->removeSetting("Delay seconds");
    cue->addSetting(testcues::textSetting("Retired", "kept"));

    auto read = roundTrip(cue);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->labelTag(), "W1");
    // Stored settings keep their order, the retired one included, and the declared setting that
    // was missing is appended at the end.
    EXPECT_EQ(settingNames(*read), (QStringList{"AutoRotation", "Force Orientation", "Retired", "Delay seconds"}));
    auto orientation = enumNamed(*read, "Force Orientation");
    EXPECT_EQ(orientation->selectedTitle(), "90");
    // The selection comes from the archive but the list comes from the declaration, so the choices
    // dropped above are back.
    EXPECT_EQ(orientation->list(), (QStringList{"None", "0", "90", "180", "270"}));
    EXPECT_FALSE(read->icon().has_value());

    // Width and height differ so that swapped dimensions would show.
    QImage icon(3, 2, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    cue->setIcon(icon);
    auto withIcon = roundTrip(cue);
    ASSERT_TRUE(withIcon && withIcon->icon());
    EXPECT_EQ(withIcon->icon()->size(), QSize(3, 2));
    // Looks at a pixel because the size alone would not show that the picture's content survived.
    EXPECT_EQ(withIcon->icon()->pixelColor(1, 1), QColor(Qt::red));
}

// A few bytes of PNG can claim a picture of gigabytes: a stored icon larger than any list icon
// is left out unread.
TEST_F(CueTest, OversizedStoredIconsAreLeftOut) {
    auto cue = makeCue<testcues::WaitCue>();
    // One row of 20000 pixels at four bytes each takes only 80,000 bytes, yet is far wider than a
    // list icon.
    QImage wide(20000, 1, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    cue->setIcon(wide);
    auto read = roundTrip(cue);
    // Only the icon is dropped; the cue itself must still be read.
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->icon().has_value());
}

TEST_F(CueTest, ReplaceSettingReplacesInPlaceUnlessRestored) {
    auto fresh = makeCue<testcues::WaitCue>();
    auto replacement = Setting::makeEnumSetting("Force Orientation", {"None", "90"}, "90");
    fresh->replaceSetting(replacement);
    // Index 1 is where "Force Orientation" stood, between "AutoRotation" and "Delay seconds".
    // Comparing pointers shows that the given object itself was put there.
    EXPECT_EQ(fresh->settings()[1], replacement);

    enumNamed(*fresh, "Force Orientation")->setSelectedTitle("None");
    auto read = roundTrip(fresh);
    ASSERT_TRUE(read);
    // On a cue read from an archive the stored selection "None" outlives the replacement's "180",
    // while the list is taken from the replacement.
    read->replaceSetting(Setting::makeEnumSetting("Force Orientation", {"None", "180"}, "180"));
    EXPECT_EQ(enumNamed(*read, "Force Orientation")->selectedTitle(), "None");
    EXPECT_EQ(enumNamed(*read, "Force Orientation")->list(), (QStringList{"None", "180"}));

    const QStringList before = settingNames(*read);
    // Removing a name the cue does not hold must leave the list as it was.
    read->removeSetting("Absent");
    EXPECT_EQ(settingNames(*read), before);
}

TEST_F(CueTest, IconNameFallsBackToTheBlankScreenIcon) {
    auto cue = makeCue<testcues::WaitCue>();
    EXPECT_EQ(cue->iconName(), "CueIcon_BlankScreen");
    CueClasses::setIconLookup([](const QString& name) -> std::optional<QImage> {
        // The lookup knows this one name, so the plain Cue below still falls back to the blank
        // screen icon.
        if (name == "CueIcon_Wait") return QImage(4, 4, QImage::Format_ARGB32);
        return std::nullopt;
    });
    EXPECT_EQ(cue->iconName(), "CueIcon_Wait");
    EXPECT_EQ(makeCue<Cue>()->iconName(), "CueIcon_BlankScreen");
    // The lookup is static and outlives the test, so it is cleared for the tests that follow.
    CueClasses::setIconLookup({});
}

TEST_F(CueTest, ExportRecordListsSettingsInOrder) {
    auto cue = makeCue<testcues::WaitCue>();
    cue->setLabelTag("start");
    const foundation::JsonObject record = cue->exportDictionary();
    EXPECT_EQ(record.keys(), (QStringList{"TypeTag", "LabelTag", "Settings"}));
    EXPECT_EQ(record.string("TypeTag"), "Wait");
    EXPECT_EQ(record.string("LabelTag"), "start");
    const auto* settings = record.array("Settings");
    // Stops the test before at(2) if the list is short. The three are the two rotation settings
    // and the cue's own.
    ASSERT_EQ(settings->size(), 3u);
    EXPECT_EQ(settings->at(2).toObject().string("SettingName"), "Delay seconds");
}

TEST_F(CueTest, CopyValuesFromTakesTitleIconAndSharedGroupValues) {
    // Two scenes give each cue a "call 1" group of its own. In one scene both cues could share the
    // group, and "Ann" would show up without any copying.
    auto source = Scene::make();
    auto target = Scene::make();
    auto original = makeCue<testcues::CallCue>();
    auto duplicate = makeCue<testcues::CallCue>();
    source->insertCues(original);
    target->insertCues(duplicate);
    original->setTitle("MY CALL");
    original->setIcon(QImage(2, 2, QImage::Format_ARGB32));
    std::dynamic_pointer_cast<TextSetting>(original->settingNamed("Caller"))->setText("not copied");
    auto callerName = [](const CuePtr& cue) {
        auto group = cue->groupReferences().front()->boundGroup();
        return std::dynamic_pointer_cast<TextSetting>(group->settingTypeNamed("Caller name"));
    };
    // Differs from the template's "Mum", so finding it in the duplicate proves a copy.
    callerName(original)->setText("Ann");

    duplicate->copyValuesFrom(*original);
    EXPECT_EQ(duplicate->title(), "MY CALL");
    EXPECT_TRUE(duplicate->icon().has_value());
    EXPECT_EQ(callerName(duplicate)->text(), "Ann");
    // The cue's own "Caller" keeps its empty starting text; only values in the shared group
    // travel.
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(duplicate->settingNamed("Caller"))->text(), "");
}

}  // namespace
}  // namespace orbisk
