/*
 * Checks a scene from the outside: what a new one holds, what its description contains, how the
 * debranded look forces and returns values, and how cues move between scenes with their setting
 * groups. The tests build scenes from the cue kinds of the test support, change them through the
 * public methods and then read the outline, the groups or the exported JSON. Undo is observed only
 * where a window with an undo stack is attached.
 */
#include "Orbisk/model/scene.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene_description.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

class SceneTest : public ::testing::Test {
protected:
    // The test cue kinds are installed before each test body, as the tests create their cues from
    // them.
    void SetUp() override { testcues::installTestCues(); }

    static CuePtr labelled(CuePtr cue, const QString& tag) {
        cue->setLabelTag(tag);
        return cue;
    }

    // Reduces each cue record to "type:label", so that order and content can be compared as one
    // list. A missing key shows as "?", which keeps it apart from an empty label: "Theme:" has an
    // empty one, "Theme:?" would have none. The description must contain "Cues", because the array
    // is dereferenced unchecked.
    static QStringList recordTags(const foundation::JsonObject& description) {
        QStringList tags;
        for (const auto& record : *description.array("Cues")) {
            tags << record.toObject().string("TypeTag").value_or("?") + ":" +
                        record.toObject().string("LabelTag").value_or("?");
        }
        return tags;
    }

    static std::shared_ptr<EnumSetting> navBar(const CuePtr& cue) { return Scene::navBarSetting(*cue); }
};

TEST_F(SceneTest, NewSceneHoldsTheThreeSceneWideCues) {
    auto scene = Scene::make();
    ASSERT_EQ(scene->uniqueCues().size(), 3u);
    EXPECT_EQ(scene->uniqueCues()[0]->uniqueKind(), UniqueCueKind::sceneSettings);
    EXPECT_EQ(scene->uniqueCues()[1]->uniqueKind(), UniqueCueKind::theme);
    EXPECT_EQ(scene->uniqueCues()[2]->uniqueKind(), UniqueCueKind::color);
    EXPECT_TRUE(scene->root()->cues().empty());
    EXPECT_TRUE(scene->root()->isRoot());
    ASSERT_TRUE(scene->sceneData());
    EXPECT_EQ(scene->sceneData()->groupName(), "currentScene");

    const foundation::JsonObject description = scene->exportDictionary();
    EXPECT_EQ(recordTags(description), (QStringList{"SceneSettings:", "Theme:", "Color:"}));
    EXPECT_EQ(description.array("GroupSettings")->size(), 2u);
}

// The labels A to D make the order of the outline visible in the export, where the folders
// themselves leave no record.
TEST_F(SceneTest, DescriptionListsSceneWideCuesThenTheOutlineWithoutFolders) {
    auto scene = Scene::make();
    scene->insertCues(labelled(makeCue<testcues::WaitCue>(), "A"));
    auto folder = CueFolder::make();
    scene->insertCues(folder);
    // Row 1 is the folder, after A in row 0. B and C both go into it and are expected in the order
    // of these calls.
    scene->root()->insertCues(labelled(makeCue<testcues::WaitCue>(), "B"), 1, true, true, false);
    scene->root()->insertCues(labelled(makeCue<testcues::CallCue>(), "C"), 1, true, true, false);
    // Collapsing the folder must not hide B and C from the export.
    folder->setExpanding(false);
    scene->insertCues(labelled(makeCue<testcues::WaitCue>(), "D"));
    // An empty folder adds nothing, so the list still ends with D.
    scene->insertCues(CueFolder::make());

    // A fixed day with a one-digit month and day shows the zero padding: 7 March gives
    // "2026/03/07".
    const foundation::JsonObject description = sceneDescription(*scene, QDate(2026, 3, 7), QStringLiteral("1016"));
    EXPECT_EQ(recordTags(description),
              (QStringList{"SceneSettings:", "Theme:", "Color:", "Wait:A", "Wait:B", "IncomingCall:C", "Wait:D"}));
    EXPECT_EQ(description.keys(), (QStringList{"UserID", "Cues", "GroupSettings", "ExportAppVersion", "ExportDate"}));
    EXPECT_EQ(description.string("UserID"), "");
    EXPECT_EQ(description.string("ExportAppVersion"), "1016");
    EXPECT_EQ(description.string("ExportDate"), "2026/03/07");
    EXPECT_EQ(QString(exportDateKey).size(), 10);
    EXPECT_FALSE(sceneDescription(*scene, QDate(2026, 3, 7), "1.2").contains("ExportAppVersion"));
}

TEST_F(SceneTest, ExportAppVersionTakesDecimalIntegersOnly) {
    // The line break in "12\n" shows that the whole string has to match, not just its visible
    // part. The last two cases are the largest signed 64-bit value and the one after it.
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"1016", "1016"},
        {"+0012", "12"},
        {"-7", "-7"},
        {"1.2", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"12\n", std::nullopt},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(exportAppVersion(version), expected) << version.toStdString();
}

// The writer puts a backslash before each slash, in setting texts and in the export date alike,
// and parsing must return the original text.
TEST_F(SceneTest, SlashesAreEscapedAndParseBack) {
    auto scene = Scene::make();
    auto cue = makeCue<testcues::CallCue>();
    std::dynamic_pointer_cast<TextSetting>(cue->settingNamed("Caller"))->setText("a/b/../c");
    scene->insertCues(cue);
    const QByteArray text = foundation::writeJson(scene->exportDictionary());
    EXPECT_TRUE(text.contains(R"(a\/b\/..\/c)"));
    EXPECT_TRUE(text.contains(exportDateText(QDate::currentDate()).replace("/", R"(\/)").toUtf8()));
    auto parsed = foundation::parseJson(text);
    ASSERT_TRUE(parsed.has_value());
    // The call cue is the only one in the outline, so its record comes last, after those of the
    // scene-wide cues.
    const auto& callRecord = parsed->toObject().array("Cues")->back().toObject();
    // Without this flag the test would pass even if no "Caller" setting had been exported, since
    // the loop would then check nothing.
    bool found = false;
    for (const auto& setting : *callRecord.array("Settings")) {
        if (setting.toObject().string("SettingName") != "Caller") continue;
        EXPECT_EQ(setting.toObject().object("SettingType")->string("Text"), "a/b/../c");
        found = true;
    }
    EXPECT_TRUE(found);
}

// Follows one full round: the look is turned on, a cue is added under it, one bar is changed by
// hand, the look is turned off, and the last two steps are undone.
TEST_F(SceneTest, DebrandedLookForcesAndRestoresNavBarsAndVideoIcons) {
    auto scene = Scene::make();
    // The scene holds its window weakly, so this local pointer has to live through the test. Once
    // the window is gone, title changes record no undo.
    auto window = std::make_shared<DocumentWindow>();
    auto undo = std::make_shared<testcues::UndoStack>();
    window->undoManager = undo;
    scene->setWindowController(window);
    // This cue keeps its default bar, which the checks after the restore expect to be "Black".
    auto black = makeCue<testcues::CallCue>();
    auto white = makeCue<testcues::CallCue>();
    navBar(white)->setSelectedTitle("White");
    scene->insertCues(black);
    scene->insertCues(white);
    auto appearance = scene->appearanceSetting();
    ASSERT_TRUE(appearance);
    auto videoIcons = scene->videoIconSwitches();
    // Both call cues use the same call group, hence a single switch.
    ASSERT_EQ(videoIcons.size(), 1u);

    const QString previous = appearance->selectedTitle();
    // The title is set first and the scene is told afterwards, as applyThemeChange compares the
    // current title with the former one.
    appearance->setSelectedTitle("Pixel 10 Debranded");
    scene->applyThemeChange(*appearance, previous);
    EXPECT_EQ(navBar(black)->selectedTitle(), "None");
    EXPECT_EQ(navBar(white)->selectedTitle(), "None");
    EXPECT_TRUE(videoIcons[0]->isOn());

    // This cue arrives while the look is on, so its bar is forced on insertion and its default is
    // remembered for the restore below.
    scene->insertCues(makeCue<testcues::CallCue>());
    EXPECT_EQ(navBar(scene->root()->cues().back())->selectedTitle(), "None");

    navBar(white)->setSelectedTitle("White");  // the author's own choice in between stays
    appearance->setSelectedTitle("iOS 17");
    scene->applyThemeChange(*appearance, "Pixel 10 Debranded");
    EXPECT_EQ(navBar(black)->selectedTitle(), "Black");
    EXPECT_EQ(navBar(white)->selectedTitle(), "White");
    EXPECT_EQ(navBar(scene->root()->cues().back())->selectedTitle(), "Black");
    // The switch was off before the look forced it on, so it goes off again.
    EXPECT_FALSE(videoIcons[0]->isOn());

    // Undoing the restore puts the forced value back.
    undo->undo();
    EXPECT_TRUE(videoIcons[0]->isOn());
    // The restore registered the bars in outline order and then the switch. The first undo
    // therefore reached the switch, and the second reaches the bar of the last cue.
    undo->undo();
    EXPECT_EQ(navBar(scene->root()->cues().back())->selectedTitle(), "None");
}

// Tries each early return of applyThemeChange separately.
TEST_F(SceneTest, AnotherEnumOrAnUnchangedTitleChangesNothing) {
    auto scene = Scene::make();
    auto cue = makeCue<testcues::CallCue>();
    scene->insertCues(cue);
    auto other = navBar(cue);
    // The bar reads "Black", so the titles differ and only the check of the setting's identity
    // stops the call.
    scene->applyThemeChange(*other, "White");
    auto appearance = scene->appearanceSetting();
    appearance->setSelectedTitle("Pixel 10 Debranded");
    // Here the setting is the right one but the former title equals the current one, so nothing is
    // forced although the debranded look is selected.
    scene->applyThemeChange(*appearance, "Pixel 10 Debranded");
    EXPECT_EQ(navBar(cue)->selectedTitle(), "Black");
}

TEST_F(SceneTest, ImportTakesTheOutlineAndItsGroupsButNoSceneWideCues) {
    auto scene = Scene::make();
    scene->insertCues(makeCue<testcues::CallCue>());
    auto other = Scene::make();
    auto folder = CueFolder::make();
    other->insertCues(folder);
    auto imported = makeCue<testcues::CallCue>();
    // The cue goes in through the root folder instead of the scene's own insertCues, so the test
    // sets its scene and registers its group reference by hand.
    imported->setScene(other);
    other->root()->insertCues(imported, 0, true, true, false);
    other->groupSettingManager()->addReference(*imported->groupReferences().front());

    // With append set, row 0 does not put the import at the top: the folder lands behind the cue
    // that is already there.
    scene->importScene(*other, 0, true);
    ASSERT_EQ(scene->root()->cues().size(), 2u);
    EXPECT_EQ(scene->root()->cues()[1], folder);
    EXPECT_EQ(scene->uniqueCues().size(), 3u);
    EXPECT_EQ(imported->scene(), scene);
    EXPECT_EQ(folder->scene(), scene);
    auto reference = imported->groupReferences().front();
    // Both scenes have a group named "call 1", so the imported one gets a new name and the cue's
    // reference follows it.
    EXPECT_EQ(reference->groupName(), "call 1 copy 1");
    EXPECT_EQ(reference->manager(), scene->groupSettingManager());
    EXPECT_TRUE(scene->groupSettingManager()->instances().contains("call 1 copy 1"));
    EXPECT_FALSE(scene->groupSettingManager()->instances().contains("currentTheme 1"));
}

TEST_F(SceneTest, DropBetweenScenesMovesTheCueWithItsGroup) {
    auto source = Scene::make();
    auto target = Scene::make();
    auto moved = makeCue<testcues::CallCue>();
    auto staying = makeCue<testcues::CallCue>();
    source->insertCues(moved);
    source->insertCues(staying);
    auto caller = std::dynamic_pointer_cast<TextSetting>(
        moved->groupReferences().front()->boundGroup()->settingTypeNamed("Caller name"));
    // The changed text shows that the group arrives with its current values, not as a fresh one
    // with defaults.
    caller->setText("Ann");

    target->dropCues(*source, 0, 0, false);
    ASSERT_EQ(target->root()->cues().size(), 1u);
    EXPECT_EQ(target->root()->cues()[0], moved);
    EXPECT_EQ(source->root()->cues(), std::vector<CuePtr>{staying});
    EXPECT_EQ(moved->scene(), target);
    // The cue that stays still uses the group, so the source keeps it with one reference left.
    EXPECT_EQ(source->groupSettingManager()->instances().at("call 1")->referCount(), 1);
    // The target had no "call 1" of its own, so the name is kept, unlike in the import above.
    auto group = target->groupSettingManager()->groupSettingNamed("call 1");
    ASSERT_TRUE(group);
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(group->settingTypeNamed("Caller name"))->text(), "Ann");

    // The target has a single cue, so row 5 lies beyond its end. Row 0 of the source is now the
    // cue that stayed.
    target->dropCues(*source, 0, 5, false);  // a refused row leaves the cue in its source
    EXPECT_EQ(source->root()->cues(), std::vector<CuePtr>{staying});
}

}  // namespace
}  // namespace orbisk
