#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/values/device.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class ClassicLockScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LockScreenSceneViewController::registerScreen(); }
};

std::shared_ptr<Cue> lockCue(const QString& label, QStringList settings = {}) {
    settings << setting("Disable Unlock", toggle(true));
    return makeCue(QStringLiteral("LockScreen"), label, settings);
}

// The first look of the range, the looks where a row changes and the last, on a home-button phone.
TEST_F(ClassicLockScreenTest, EachLookShowsItsBarsIconAndDateFace) {
    struct Case {
        Appearance look;
        bool translucentBars;
        const char* bottomIcon;
        ui::FontWeight dateWeight;
    };
    const Case cases[] = {
        {Appearance::os9, true, "", ui::FontWeight::Light},
        {Appearance::os10, false, "LockBottomIcon", ui::FontWeight::Light},
        {Appearance::os14, false, "LockBottomIcon", ui::FontWeight::Light},
        {Appearance::os15, false, "LockBottomIcon_os16", ui::FontWeight::Regular},
    };
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone12,8")));
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.look));
        ScreenStage stage({lockCue("A"), makeCue("Instructions", "other")}, c.look);
        stage.start();
        const auto screen = stage.shown<LockScreenSceneViewController>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->bottomBarImageView->image().assetName(), QString::fromLatin1(c.bottomIcon));
        // The os9 bars are grey strips; the top one stays hidden until the padlock opens.
        EXPECT_EQ(screen->topBar->isHidden(), c.translucentBars);
        EXPECT_DOUBLE_EQ(screen->topBar->frame().minY(), c.translucentBars ? 10 : 6);
        if (c.translucentBars) {
            EXPECT_EQ(screen->bottomBarImageView->backgroundColor(), ui::Color::white(0.7, 0.5));
        }
        EXPECT_EQ(screen->dateLabel->font().weight(), c.dateWeight);
        if (c.translucentBars) continue;
        // The bottom icon is the row of page dots, the middle one lit; no home bar runs beside it.
        const QImage picture = stage.render();
        const ui::Rect icon = screen->bottomBarImageView->convertRect(screen->bottomBarImageView->bounds(), stage.window().get());
        const double scale = picture.width() / stage.window()->bounds().width();
        const auto lightness = [&](double x) { return QColor(picture.pixel(int(x * scale), int(icon.midY() * scale))).lightness(); };
        EXPECT_GT(lightness(icon.midX()), 200);
        EXPECT_LT(lightness(icon.midX() + 40), 60);
        EXPECT_LT(lightness(icon.midX() - 40), 60);
    }
}

// The classic screen has no swipe: with "Swipe to Unlock" a swipe leaves the step alone and a tap low
// on the screen still ends it.
TEST_F(ClassicLockScreenTest, SwipeToUnlockLeavesTheClassicScreenToItsTap) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    ScreenStage stage({lockCue("A", {setting("Swipe to Unlock", toggle(true))}), makeCue("Instructions", "other")}, Appearance::os15);
    stage.start();
    stage.fingers().pan({195, 700}, {195, 100}, 0.15);
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("A"));
    stage.tap({195, 800});
    stage.pump(1);
    EXPECT_EQ(stage.current(), QStringLiteral("other"));
}

// On a Face-ID phone (where the oldest themes come as os11) the hint line is unseen as the step begins and
// rises into view between the fourth and the seventh second of its eight-second loop.
TEST_F(ClassicLockScreenTest, OnAFaceIDPhoneTheHintLineRisesIntoViewLaterInItsLoop) {
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    ScreenStage stage({lockCue("A"), makeCue("Instructions", "other")}, Appearance::os11);
    stage.start();
    const auto screen = stage.shown<LockScreenSceneViewController>();
    ASSERT_TRUE(screen);
    const auto litRows = [&] {
        const QImage shot = stage.render();
        const double scale = shot.width() / stage.window()->bounds().width();
        const double height = stage.window()->bounds().height();
        int lit = 0;
        for (double y = height - 60; y < height - 40; y += 1)
            for (int x = shot.width() / 3; x < shot.width() * 2 / 3; x += 2) lit += QColor(shot.pixel(x, int(y * scale))).lightness() > 220;
        return lit;
    };
    EXPECT_EQ(litRows(), 0) << "unseen as the step begins";
    stage.pump(5);
    EXPECT_GT(litRows(), 20) << "risen into view";
}

}  // namespace
}  // namespace velkaro
