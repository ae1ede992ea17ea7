/*
 * Exercises the lock screen from outside: a cue is built, played through a prepared scene in a
 * window, and the live views are then read for text, pictures, widths, effects or rendered pixels.
 * Time moves only when a test pumps the scene, so playback seconds are exact. The fixture holds
 * the scene and window of the latest start, and a test that starts again replaces both. Because
 * tests read the screen's own public views, they also see what a screen does after the scene has
 * left it.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_os26_scene_view_controller.h"

#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = AudioPlayerLockScreenOS26SceneViewController;

class AudioPlayerLockScreenOS26Test : public ::testing::Test {
protected:
    // Registration runs once for the whole suite, before the first test plays a cue.
    static void SetUpTestSuite() { registerNowPlayingScreens(); }

    // The cue names no sound, so the times the tests read come from the duration text. Extra
    // settings are appended after the two standard ones.
    static std::shared_ptr<Cue> nowPlaying(const QString& label, const QString& duration, const QStringList& more = {}) {
        return makeCue("AudioPlayerLockScreen", label,
                       QStringList{setting("Song Name", text("Lullaby")), setting("Duration in seconds", text(duration))} + more);
    }
    // Gives null when the current controller is of another class, which is why callers assert the
    // result before using it.
    static std::shared_ptr<Screen> shown(PreparedScene& scene) { return std::dynamic_pointer_cast<Screen>(scene.root->currentViewController()); }

    // Plays the cues in the look and hands the first screen over.
    std::shared_ptr<Screen> start(CueList cues, Appearance look = Appearance::os26) {
        // The new scene is built before the assignment destroys the old one, so for a moment two
        // exist when a test calls start in a loop.
        scene_ = std::make_unique<PreparedScene>(std::move(cues), look);
        window_ = scene_->showInWindow();
        scene_->start();
        // One second of pumping lets the first step reach the screen before its views are read.
        scene_->pump(1);
        return shown(*scene_);
    }

    std::unique_ptr<PreparedScene> scene_;
    std::shared_ptr<ui::Window> window_;
};

TEST_F(AudioPlayerLockScreenOS26Test, TheAudioOutputPicksItsPicture) {
    // The first three outputs have pictures of their own; "Speaker" has none and must fall back to
    // the AirPlay one.
    const std::pair<const char*, const char*> cases[] = {{"AirPods", "ios26_lockscreenaudio_airpods"},
                                                         {"AirPods Pro", "ios26_lockscreenaudio_airpodspro"},
                                                         {"AirPods Max", "ios26_lockscreenaudio_airpodsmax"},
                                                         {"Speaker", "ios26_lockscreenaudio_airplay"}};
    for (const auto& [output, picture] : cases) {
        const auto screen = start({nowPlaying("A", "10", {setting("Audio Output", choice(output, {"Speaker", "AirPods", "AirPods Pro", "AirPods Max"}))})});
        ASSERT_TRUE(screen) << output;
        EXPECT_EQ(screen->audioOutputButton->image(ui::ControlStateNormal).assetName(), picture) << output;
    }
    // A cue that lacks the setting altogether takes the same fallback as "Speaker".
    const auto withoutSetting = start({nowPlaying("A", "10")});
    ASSERT_TRUE(withoutSetting);
    EXPECT_EQ(withoutSetting->audioOutputButton->image(ui::ControlStateNormal).assetName(), "ios26_lockscreenaudio_airplay");
}

TEST_F(AudioPlayerLockScreenOS26Test, PodcastsJumpWithTheirOwnButtonsAndTheClockIsDigitPictures) {
    // The two durations sit on either side of the podcast limit: 300 seconds still gets the plain
    // buttons, 301 gets the podcast ones.
    for (const auto& [duration, backward, forward] :
         {std::tuple{"300", "ios26_lockscreenaudio_previous", "ios26_lockscreenaudio_next"},
          std::tuple{"301", "audio_player_backward_podcast", "audio_player_forward_podcast"}}) {
        const auto screen = start({nowPlaying("A", duration)}, Appearance::os27);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->backwardButton->image(ui::ControlStateNormal).assetName(), backward);
        EXPECT_EQ(screen->forwardButton->image(ui::ControlStateNormal).assetName(), forward);
        const QString time = scene_->player->shortTime();
        const QString clock = screen->timeLabel->attributedText().string();
        // An empty time would make the count below pass as 0 == 0, so it is ruled out first. With
        // a time such as "9:41" the clock must hold four attachments.
        ASSERT_FALSE(time.isEmpty());
        EXPECT_EQ(clock.count(ui::AttributedString::attachmentCharacter), time.size()) << time.toStdString();  // digits and colon
        EXPECT_EQ(screen->songLabel->text(), "Lullaby");
    }
}

// The time slider is a 7-point capsule with no thumb: the elapsed part ends at the value, none shows at 0.
TEST_F(AudioPlayerLockScreenOS26Test, TheTimeSliderIsASevenPointCapsuleFilledToTheValue) {
    const auto screen = start({nowPlaying("A", "100")});
    ASSERT_TRUE(screen);
    // Samples one rendered pixel: share runs along the track from 0 to 1, belowMiddle is in
    // points. For a track starting at 20 and 200 wide, a share of 0.25 is x = 70, which is pixel
    // 210 at a scale of 3. The layout pass has to come between setting the value and rendering.
    const auto lightnessAt = [&](double value, double share, double belowMiddle) {
        screen->timeSlider->setValue(value);
        screen->view()->layoutIfNeeded();
        const QImage picture = ui::OffscreenHost(window_).render();
        const double scale = picture.width() / window_->bounds().width();
        const ui::Rect track = screen->timeSlider->convertRect(screen->timeSlider->bounds(), window_.get());
        const double x = track.minX() + share * track.width(), y = track.midY() + belowMiddle;
        return QColor(picture.pixel(int(x * scale), int(y * scale))).lightness();
    };
    struct Case {
        double value, share, belowMiddle;
        const char* what;
    };
    // On the 0 to 255 lightness scale, the elapsed part must lie above this and the rest of the
    // track below it.
    const double bright = 230;
    // At value 0.5 the fill covers the left half, so 0.25 lies well inside it. Half of 7 points is
    // 3.5, so 3 below the middle still hits the capsule.
    for (const Case& elapsed : {Case{0.5, 0.25, 0, "the elapsed middle"}, Case{0.5, 0.25, 3, "the elapsed capsule's lower edge"}}) {
        EXPECT_GT(lightnessAt(elapsed.value, elapsed.share, elapsed.belowMiddle), bright) << elapsed.what;
    }
    // The sample at value 0 would turn bright if the fill left even a small stub at the left end.
    for (const Case& remaining : {Case{0.5, 0.75, 0, "the remaining track"}, Case{0, 0.02, 0, "the start at 0"}}) {
        EXPECT_LT(lightnessAt(remaining.value, remaining.share, remaining.belowMiddle), bright) << remaining.what;
    }
    // The remaining capsule reaches 3 points below the middle and stops before 5.
    EXPECT_GT(lightnessAt(0.5, 0.75, 3), lightnessAt(0.5, 0.75, 5) + 10);
}

TEST_F(AudioPlayerLockScreenOS26Test, BothTimeLabelsAreAsWideAsTheWidestTime) {
    // 4000 seconds are 3600 + 6 * 60 + 40, hence "-1:06:40". The elapsed label shows a much
    // shorter text here but must be just as wide.
    const auto screen = start({nowPlaying("A", "4000")});
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->restTimeLabel->text(), "-1:06:40");
    EXPECT_GT(screen->currentTimeLabel->bounds().width(), 20);
    EXPECT_EQ(screen->currentTimeLabel->bounds().width(), screen->restTimeLabel->bounds().width());
}

TEST_F(AudioPlayerLockScreenOS26Test, TheRemainingTimeShowsWholeAndTheLabelsNarrowAgainForAShortSound) {
    // 754 seconds are 12:34 and 100 seconds are 1:40, so the second cue needs less room than the
    // first.
    const auto screen = start({nowPlaying("A", "754"), nowPlaying("B", "100")});
    ASSERT_TRUE(screen);
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(screen->restTimeLabel->text(), "-12:34");
    const double longWidth = screen->restTimeLabel->bounds().width();
    // A width below the intrinsic one would cut the text off.
    EXPECT_GE(longWidth, screen->restTimeLabel->intrinsicContentSize().width);
    EXPECT_EQ(screen->currentTimeLabel->bounds().width(), longWidth);
    scene_->player->playNextCue(true);
    scene_->pump(1);
    // Both cues must use the same screen object; a fresh one would start narrow and prove nothing
    // about narrowing again.
    ASSERT_EQ(shown(*scene_), screen);
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(screen->restTimeLabel->text(), "-1:40");
    EXPECT_LT(screen->restTimeLabel->bounds().width(), longWidth);
    EXPECT_EQ(screen->currentTimeLabel->bounds().width(), screen->restTimeLabel->bounds().width());
}

TEST_F(AudioPlayerLockScreenOS26Test, GlassOnlyOnASystemOfVersion26OrLater) {
    for (const auto& [version, glass] : {std::pair{25, false}, std::pair{26, true}}) {
        // The device scope lasts one turn of the loop, and the version is set before the screen is
        // started.
        const ui::ScopedDevice running(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(version));
        const auto screen = start({nowPlaying("A", "10")});
        ASSERT_TRUE(screen);
        for (const auto& view : {screen->panelGlassView, screen->leftGlassView, screen->rightGlassView}) {
            // The two checks exclude each other: version 25 must give blur and no glass, version
            // 26 glass and no blur.
            EXPECT_EQ(std::dynamic_pointer_cast<ui::GlassEffect>(view->effect()) != nullptr, glass) << version;
            EXPECT_EQ(std::dynamic_pointer_cast<ui::BlurEffect>(view->effect()) != nullptr, !glass) << version;
        }
    }
}

TEST_F(AudioPlayerLockScreenOS26Test, TheImitationStopsWithItsStep) {
    const auto screen = start({nowPlaying("A", "100"), makeCue("Instructions", "B")});
    ASSERT_TRUE(screen);
    screen->playback.didPressPlay();
    // Two pumped seconds after the press put the elapsed label at "0:02".
    scene_->pump(2);
    EXPECT_EQ(screen->currentTimeLabel->text(), "0:02");
    EXPECT_EQ(screen->playButton->currentImage().assetName(), "ios26_lockscreenaudio_pause");
    scene_->root->goToNextStep();
    // A tenth of a second is enough to change the step but too short for the label to reach
    // "0:03".
    scene_->pump(0.1);
    EXPECT_EQ(scene_->current(), "B");
    // The time the step ended on stays: nothing counts on behind the next screen.
    const QString ended = screen->currentTimeLabel->text();
    // If the count still ran, three more seconds would show in the label. The local pointer keeps
    // the old screen alive so that it can be read.
    scene_->pump(3);
    EXPECT_EQ(screen->currentTimeLabel->text(), ended);
    EXPECT_EQ(ended, "0:02");
}

TEST_F(AudioPlayerLockScreenOS26Test, TheShortBarRidesInTheStatusBarUnderItsSignalWhileTheScreenShows) {
    StatusBarPreview preview(sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black());
    preview.apply({});
    const auto bar = preview.bar();
    // The maker must be in place before the start for the screen to find this bar. It is reset
    // before the first assertion, because a failed assertion returns from the test at once and
    // would leave it set.
    StatusBarHost::setMaker([bar] { return std::make_shared<PreviewBarHost>(bar); });
    const auto screen = start({nowPlaying("A", "10"), nowPlaying("B", "10"), makeCue("Instructions", "other")});
    StatusBarHost::setMaker({});
    ASSERT_TRUE(screen);
    const auto shortBars = [&] {
        // Counts instead of looking for one, so a bar added twice when step B follows A would show
        // up as 2.
        return std::ranges::count(bar->subviews(), std::static_pointer_cast<ui::View>(screen->topRightSlideView));
    };
    for (const char* step : {"A", "B"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(scene_->current(), step);
        EXPECT_EQ(shortBars(), 1);
        bar->layoutIfNeeded();
        const auto& signal = bar->signalLevelView();
        EXPECT_DOUBLE_EQ(screen->topRightSlideView->frame().height(), 2.5);
        // The signal's bottom edge is converted into the bar's coordinates first; the short bar
        // starts 8 points under it.
        EXPECT_DOUBLE_EQ(screen->topRightSlideView->frame().minY(), signal->convertPoint({0, signal->bounds().height()}, bar.get()).y + 8);
        scene_->root->goToNextStep();
        scene_->pump(1);
    }
    // Another screen shows a bar of its own.
    EXPECT_EQ(scene_->current(), "other");
    EXPECT_EQ(shortBars(), 0);
}

}  // namespace
}  // namespace velkaro
