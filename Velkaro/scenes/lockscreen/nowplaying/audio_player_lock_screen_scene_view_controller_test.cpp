/*
 * Runs the classic now-playing screen inside whole prepared scenes instead of on its own. A test
 * builds its cues, shows the scene in a window, starts it and pumps the clock for a second, and
 * then asks the scene's root for the controller that became current. Labels, buttons and pixels
 * are read from that live screen, so the look tables and the playback are checked through what
 * they put on it. The window is held in a local for the length of each scene.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"

#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_screens.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include "platform/ui/hosts/offscreen_host.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = AudioPlayerLockScreenSceneViewController;

class AudioPlayerLockScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerNowPlayingScreens(); }

    // The duration goes in as text because the setting is text: the playback parses it, so "300"
    // and "301" can be told apart at the podcast limit.
    std::shared_ptr<Cue> nowPlaying(const QString& label, const QString& duration) {
        return makeCue("AudioPlayerLockScreen", label,
                       {setting("Song Name", text("Lullaby")), setting("Album Name", text("Night Songs")),
                        setting("Duration in seconds", text(duration))});
    }
    // The cast gives null when the current controller is of another class. Tests that read the
    // screen's members therefore assert it first, and the os26 test uses the null as its answer.
    static std::shared_ptr<Screen> shown(PreparedScene& scene) { return std::dynamic_pointer_cast<Screen>(scene.root->currentViewController()); }
};

TEST_F(AudioPlayerLockScreenTest, TheClockIsThinnerFromOs10OnAndTheDateLarger) {
    // os9 and os10 stand on either side of the change; os18 shows that the os10 values still hold
    // at a later look.
    const std::tuple<Appearance, ui::FontWeight, double> cases[] = {
        {Appearance::os9, ui::FontWeight::UltraLight, 18}, {Appearance::os10, ui::FontWeight::Thin, 24}, {Appearance::os18, ui::FontWeight::Thin, 24}};
    for (const auto& [look, weight, dateSize] : cases) {
        PreparedScene scene({nowPlaying("A", "10")}, look);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        const auto screen = shown(scene);
        ASSERT_TRUE(screen) << appearanceRawValue(look);
        EXPECT_EQ(screen->timeLabel->font().pointSize(), 87);
        EXPECT_EQ(screen->timeLabel->font().weight(), weight);
        EXPECT_EQ(screen->dateLabel->font().pointSize(), dateSize);
        EXPECT_EQ(screen->songLabel->text(), "Lullaby");
    }
}

// The panel's corners are rounded off: the corner point shows what lies behind it, the edge beside it the panel.
TEST_F(AudioPlayerLockScreenTest, ThePanelHasRoundCorners) {
    for (const Appearance look : {Appearance::os9, Appearance::os16}) {
        SCOPED_TRACE(appearanceRawValue(look));
        PreparedScene scene({nowPlaying("A", "10")}, look);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        const auto screen = shown(scene);
        ASSERT_TRUE(screen);
        // A plain white view behind the panel gives the pixels beside it a known surface to be
        // compared with.
        screen->view()->setBackgroundColor(ui::Color::whiteColor());
        const QImage picture = ui::OffscreenHost(window).render();
        // The picture may have more pixels than the window has points, so positions in points are
        // scaled before a pixel is read.
        const double scale = picture.width() / window->bounds().width();
        const ui::Rect panel = screen->visualEffectView->convertRect(screen->visualEffectView->bounds(), window.get());
        const auto pixel = [&](double x, double y) { return QColor(picture.pixel(int(x * scale), int(y * scale))); };
        // Half a point inside the panel's corner must match a point two points outside it, which
        // holds only where the rounding has cut the corner away.
        EXPECT_EQ(pixel(panel.minX() + 0.5, panel.minY() + 0.5), pixel(panel.minX() - 2, panel.minY() - 2));
        // The same half point inside, but at mid-height, must differ from the outside. Without
        // this check a panel that drew nothing would pass the corner check too.
        EXPECT_NE(pixel(panel.minX() + 0.5, panel.midY()), pixel(panel.minX() - 2, panel.midY()));
    }
}

TEST_F(AudioPlayerLockScreenTest, FromOs26OnTheKeyIsNotThisScreen) {
    PreparedScene scene({nowPlaying("A", "10")}, Appearance::os26);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    EXPECT_FALSE(shown(scene));
}

TEST_F(AudioPlayerLockScreenTest, OnlyFaceIdPhonesShowTheBarAtTheTopRight) {
    for (const auto& [model, bar] : {std::pair{"iPhone14,2", true}, std::pair{"iPhone12,8", false}}) {
        // The device is in place before the scene is built, and as a local of the loop body
        // declared first it outlives that scene and goes before the next model's turn.
        ui::ScopedDevice device(ui::Device::profileFor(QString::fromLatin1(model)));
        PreparedScene scene({nowPlaying("A", "10")}, Appearance::os16);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        ASSERT_TRUE(shown(scene)) << model;
        EXPECT_EQ(shown(scene)->topRightBar != nullptr, bar) << model;
    }
}

TEST_F(AudioPlayerLockScreenTest, PodcastsOverFiveMinutesJumpWithTheirOwnButtons) {
    // The limit itself is still music: 300 > 300 is false, 301 > 300 is true.
    for (const auto& [duration, podcast] : {std::pair{"300", false}, std::pair{"301", true}}) {
        PreparedScene scene({nowPlaying("A", duration)}, Appearance::os16);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        const auto screen = shown(scene);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->backwardButton->image(ui::ControlStateNormal).assetName(),
                  podcast ? "audio_player_backward_podcast" : "audio_player_backward");
        EXPECT_EQ(screen->forwardButton->image(ui::ControlStateNormal).assetName(),
                  podcast ? "audio_player_forward_podcast" : "audio_player_forward");
    }
}

TEST_F(AudioPlayerLockScreenTest, PlayRunsTheImitationAndItsEndPlaysTheNextCue) {
    PreparedScene scene({nowPlaying("A", "2"), makeCue("Instructions", "B")}, Appearance::os16);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->restTimeLabel->text(), "-0:02");
    // With no sound in the cue the set-up puts the volume slider at full.
    EXPECT_EQ(screen->volumeSlider->value(), 1.0);
    ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
    const ui::Rect bounds = screen->playButton->bounds();
    // The button's centre is in its own coordinates and has to be converted to the window's, where
    // the touches are dispatched.
    fingers.tap(screen->playButton->convertPoint({bounds.midX(), bounds.midY()}, window.get()));
    scene.pump(0.1);
    EXPECT_TRUE(screen->playButton->isSelected());
    // About 1.1 s of the 2 s have run by now, so the first cue must still be current.
    scene.pump(1.0);
    EXPECT_EQ(scene.current(), "A");
    // That makes about 2.6 s, past the end: a tick has found the duration reached and ended the
    // step, which brings the next cue.
    scene.pump(1.5);
    EXPECT_EQ(scene.current(), "B");
}

TEST_F(AudioPlayerLockScreenTest, WithoutSettingsTheTextsStayAndThePreviousDurationHolds) {
    // The second cue has the same key but no settings, so whatever it shows must come from the
    // first.
    PreparedScene scene({nowPlaying("A", "75"), makeCue("AudioPlayerLockScreen", "B")}, Appearance::os16);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    scene.root->goToNextStep();
    scene.pump(1);
    const auto screen = shown(scene);
    ASSERT_TRUE(screen);
    ASSERT_EQ(scene.current(), "B");
    EXPECT_EQ(screen->songLabel->text(), "Lullaby");
    // 75 s reads as 1:15. A set-up without a duration text leaves the stored duration as it was.
    EXPECT_EQ(screen->restTimeLabel->text(), "-1:15");
    EXPECT_FALSE(screen->playback.useAudioFile());
}

}  // namespace
}  // namespace velkaro
