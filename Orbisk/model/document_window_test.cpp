/*
 * Follows one window from opening to removal and checks which file settings resolve to its folder
 * while it is open, and that they fall back to "/" afterwards.
 */
#include "Orbisk/model/document_window.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/scene.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

std::shared_ptr<FileSetting> imageOf(const CuePtr& cue) {
    return std::dynamic_pointer_cast<FileSetting>(cue->settingNamed("Image file"));
}

TEST(DocumentWindowTest, FileSettingsFindTheFolderOfTheWindowHoldingThem) {
    testcues::installTestCues();
    auto window = std::make_shared<DocumentWindow>();
    window->currentScene = Scene::make();
    window->fileUrlRoot = "/shows/opening";
    OpenDocuments::add(window);
    auto topLevel = makeCue<testcues::CallCue>();
    window->currentScene->insertCues(topLevel);
    auto folder = CueFolder::make();
    window->currentScene->insertCues(folder);
    auto inFolder = makeCue<testcues::CallCue>();
    window->currentScene->root()->insertCues(inFolder, 1, true, true, false);
    auto group = window->currentScene->groupSettingManager()->groupSettingNamed("call 1");
    auto videoIcon = group->settingTypeNamed("Android Generic Video Icon");

    EXPECT_EQ(imageOf(topLevel)->projectFolderPath(), "/shows/opening");
    // This value sits in the shared group, not in a cue's own settings, so it is found by the
    // search through the groups.
    EXPECT_EQ(ProjectFolderContext::projectFolderFor(*videoIcon), "/shows/opening");
    // The search covers top-level cues only, so a cue inside a folder gets the default.
    EXPECT_EQ(imageOf(inFolder)->projectFolderPath(), "/");
    EXPECT_EQ(imageOf(makeCue<testcues::CallCue>())->projectFolderPath(), "/");

    // The list is process-wide; a window left in it would reach later tests.
    OpenDocuments::remove(window);
    EXPECT_EQ(imageOf(topLevel)->projectFolderPath(), "/");
    EXPECT_TRUE(OpenDocuments::windows().empty());
}

}  // namespace
}  // namespace orbisk
