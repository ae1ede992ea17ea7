#include "Velkaro/engine/engine_test_support.h"

#include "Velkaro/model/test_scene_fixture.h"
#include "platform/foundation/dispatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// A main thread that sleeps between events while the cues are prepared is woken when preparation ends.
TEST(ScenePlaybackReadingTest, APumpThatSleepsUntilAnEventReturnsWhenPreparationEnds) {
    const auto player = std::make_shared<ScenePlayer>();
    std::mutex mutex;
    std::condition_variable finished;
    bool prepared = false;
    bool woken = false;
    // Only for a fault: a hang would otherwise end the test run.
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(30), [&] { return prepared; })) return;
        woken = true;
        foundation::DispatchQueue::main().async([] {});
    });
    prepareScene(*player, {testing::makeCue("SetTheme", "T"), testing::makeCue("Sleep", "A")},
                 [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
    {
        const std::lock_guard lock(mutex);
        prepared = true;
    }
    finished.notify_all();
    watchdog.join();
    EXPECT_FALSE(woken);
    EXPECT_EQ(player->restCues.size(), 2u);
}

// A cue whose preparation takes a while on the wall clock.
class SlowlyPreparedCue : public Cue {
public:
    static const CueTypeRow& row() {
        static const CueTypeRow typeRow{QStringLiteral("Slow"), QStringLiteral("SlowlyPreparedCue"), QStringLiteral("Slow"), {}, {}, {}, {}};
        return typeRow;
    }
    explicit SlowlyPreparedCue(std::chrono::milliseconds takes) : Cue(row(), {}), takes_(takes) {}
    void prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) override {
        std::this_thread::sleep_for(takes_);
        Cue::prepare(player, next);
    }

private:
    std::chrono::milliseconds takes_;
};

// However long the preparing thread takes, a prepared scene starts at the same time on its clock: an
// animation ending on a frame then ends before that frame or after it alike in every run.
TEST(PreparedSceneTest, PreparationTakesNoTimeOnTheClock) {
    const double start = foundation::VirtualClock().now();
    for (const int milliseconds : {0, 60}) {
        SCOPED_TRACE(milliseconds);
        testing::PreparedScene prepared({std::make_shared<SlowlyPreparedCue>(std::chrono::milliseconds(milliseconds))});
        EXPECT_EQ(foundation::Clock::shared().now(), start);
    }
}

}  // namespace
}  // namespace velkaro
