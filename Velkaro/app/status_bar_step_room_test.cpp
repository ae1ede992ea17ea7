#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A screen that, as a lock screen or a call ringing on a locked island phone does, makes room in the bar
// for the island as it is set up.
class IslandGapScreen : public ScenePlayerViewController {
public:
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& setupCue) override {
        ScenePlayerViewController::setupScene(settings, setupCue);
        host()->changeStatusBar([](StatusBarState& bar) {
            bar.middleSpaceWidth = 200;
            bar.showsLock = true;
        });
    }
};

// Where the stage's status bar draws its time, in the window, and whether it draws the padlock.
struct ClockShown {
    ui::Rect frame;
    bool padlock = false;
    bool operator==(const ClockShown&) const = default;
};

ClockShown clockShown(ScreenStage& stage) {
    const auto host = std::dynamic_pointer_cast<ChromeStatusBarHost>(stage.scene().root->statusBar());
    if (!host) return {};
    const auto& bar = *host->bar();
    return {bar.timeLabel->convertRect(bar.timeLabel->bounds(), stage.window().get()),
            bar.lockImageView->superview() && !bar.lockImageView->isHidden()};
}

// The screen after one that made room for the island and the padlock, left without unlocking, shows its
// clock as it does without it.
TEST(StatusBarStepRoom, TheIslandGapAndPadlockOfAScreenGoWithIt) {
    const ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    installPlayerScreens();
    const ScopedScreenMaker gap(scene_keys::photo, [](Appearance) { return ui::make<IslandGapScreen>(); });
    const auto played = [](CueList cues, int nexts) {
        ScreenStage stage(std::move(cues), Appearance::os26);
        stage.scene().player->setTime(QStringLiteral("9:41"));
        stage.start();
        for (int step = 0; step < nexts; ++step) stage.next();
        EXPECT_EQ(stage.current(), "plain");
        return clockShown(stage);
    };
    const ClockShown own = played({makeCue("Instructions", "plain")}, 0);
    ASSERT_GT(own.frame.width(), 0);
    EXPECT_EQ(played({makeCue("Photo", "gap"), makeCue("Instructions", "plain")}, 1), own);
}

}  // namespace
}  // namespace velkaro
