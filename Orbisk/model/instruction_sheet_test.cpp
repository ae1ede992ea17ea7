/*
 * Compares the whole sheet text for a filled scene, a scene with one header value and a scene
 * without scene data. Each test starts with the test cue classes installed, because making a scene
 * relies on the registered makers.
 */
#include "Orbisk/model/instruction_sheet.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

const QString hint = QStringLiteral("Tap ? symbol in Velkaro app main menu for additional key commands.");

class InstructionSheetTest : public ::testing::Test {
protected:
    void SetUp() override { testcues::installTestCues(); }

    // The name must be that of an existing text setting, as the cast result is used unchecked.
    static void setSceneData(const Scene& scene, const QString& name, const QString& text) {
        std::dynamic_pointer_cast<TextSetting>(scene.sceneData()->settingTypeNamed(name))->setText(text);
    }
};

TEST_F(InstructionSheetTest, ListsTopLevelCuesUnderTheSceneHeader) {
    auto scene = Scene::make();
    setSceneData(*scene, "Project name", "Show");
    setSceneData(*scene, "Scene name", "Opening");
    setSceneData(*scene, "Description", "The call");
    setSceneData(*scene, "Version", "2");
    auto wait = makeCue<testcues::WaitCue>();
    wait->setLabelTag("1");
    scene->insertCues(wait);
    auto folder = CueFolder::make();
    scene->insertCues(folder);
    // This cue gets no line in the expected sheet; only the labelled wait, the folder and the call
    // do. Cues without a label start their line with the TAB.
    scene->root()->insertCues(makeCue<testcues::WaitCue>(), 1, true, true, false);
    scene->insertCues(makeCue<testcues::CallCue>());
    EXPECT_EQ(instructionsText(*scene),
              "Below are the cues for the scene file Show Opening The call 2.\n\n"
              "1\tWait for 5 seconds\n\tCue\n\tCall from \n\n" +
                  hint);
}

TEST_F(InstructionSheetTest, HeaderKeepsTheSpacesOfEmptyValues) {
    auto scene = Scene::make();
    setSceneData(*scene, "Version", "1.0");
    // Four spaces precede "1.0": one ends the header text and three separate the empty values.
    EXPECT_EQ(instructionsText(*scene), "Below are the cues for the scene file    1.0.\n\n\n" + hint);
}

TEST_F(InstructionSheetTest, SceneWithoutSceneDataIsAttached) {
    // The empty maker must be set before Scene::make to get a scene without scene data. The maker
    // is shared state, so the test cues are installed again straight afterwards.
    CueClasses::setUniqueCueMaker(UniqueCueKind::sceneSettings, {});
    auto scene = Scene::make();
    testcues::installTestCues();
    EXPECT_FALSE(scene->sceneData());
    EXPECT_EQ(instructionsText(*scene), "Below are the cues for the scene file attached.\n\n\n" + hint);
}

}  // namespace
}  // namespace orbisk
