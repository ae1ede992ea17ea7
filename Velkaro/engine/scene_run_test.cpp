#include "Velkaro/engine/engine_test_support.h"

#include "Velkaro/model/test_scene_fixture.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Two looks shared as groups, each set by a theme cue that names its group; the reader's result outlives the
// reading, as it does when a scene file is played.
const QByteArray themedDescription = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
    "GroupSettings": [
      {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "currentTheme 1", "Settings": [
        {"SettingName": "Time", "SettingType": {"TypeID": "TextSetting", "Text": "9:41"}},
        {"SettingName": "Appearance", "SettingType": {"TypeID": "EnumSetting", "SelectedValue": "iOS 17"}}]},
      {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "currentTheme 2", "Settings": [
        {"SettingName": "Time", "SettingType": {"TypeID": "TextSetting", "Text": "10:09"}},
        {"SettingName": "Appearance", "SettingType": {"TypeID": "EnumSetting", "SelectedValue": "iOS 26"}}]}],
    "Cues": [
      {"TypeTag": "SetTheme", "LabelTag": "first", "Settings": [{"SettingName": "Theme", "SettingType":
        {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "currentTheme 1"}}]},
      {"TypeTag": "SetTheme", "LabelTag": "second", "Settings": [{"SettingName": "Theme", "SettingType":
        {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "currentTheme 2"}}]}]})";

TEST(ScenePlaybackReadingTest, ThemeGroupsOfAReadSceneReachThePlayer) {
    testsupport::TempFolder folder;
    const PlayableScene playable =
        readPlayableScene(testing::writeSceneFolder(folder, QStringLiteral("themed"), themedDescription));
    ASSERT_EQ(playable.cues.size(), 2u);
    testing::PreparedScene prepared(playable.cues);

    const struct {
        const char* time;
        Appearance look;
    } expected[] = {{"9:41", Appearance::os17}, {"10:09", Appearance::os26}};
    for (std::size_t i = 0; i < playable.cues.size(); ++i) {
        SCOPED_TRACE(playable.cues[i]->labelTag.toStdString());
        playable.cues[i]->run(*prepared.player, false, {});
        EXPECT_EQ(prepared.player->time(), QString::fromLatin1(expected[i].time));
        EXPECT_EQ(prepared.player->appearance(), expected[i].look);
    }
}

}  // namespace
}  // namespace velkaro
