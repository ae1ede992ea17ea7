/*
 * Plays three steps on a test stage: a screen with a full-size wallpaper, a different screen, then
 * the first one again. It checks that the wallpaper is dropped by both the screen and the shared
 * catalogue while the screen is away, and that the same frame is drawn on its return. The fixture
 * adds the picture files to the catalogue before the stage starts, because the screen looks its
 * pictures up by name while its view loads.
 */
#include "Velkaro/scenes/kit/kept_screen_pictures.h"

#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/images/asset_catalog.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

namespace velkaro::testing {
namespace {

const QString key = QStringLiteral("SolidColor");
const QString wallpaperName = QStringLiteral("kept_probe_wallpaper");
const QString badgeName = QStringLiteral("kept_probe_badge");

struct NoSettings {};

const SettingsTable<NoSettings>& noSettings() {
    static const SettingsTable<NoSettings> table{};
    return table;
}

// Carries no values: the test needs only the pictures, not any per-look styling.
struct PlainLook {
    static PlainLook forLook(Appearance, const ScreenMetrics&, const NoSettings&) { return {}; }
};

// A wallpaper over the whole screen and a small badge, both found by name once, when the views are built,
// over a photo of the screen's size that no name finds.
class WallpaperScreen : public SceneScreen<NoSettings, PlainLook> {
public:
    WallpaperScreen() : SceneScreen(noSettings()) {}

    void viewDidLoad() override {
        SceneScreen::viewDidLoad();
        const ScreenMetrics screen = metrics();
        // Points times scale, so the photo has as many pixels as the wallpaper. It is therefore
        // spared for having no asset name, not for being small.
        QImage pixels(int(screen.screenSize.width * screen.scale), int(screen.screenSize.height * screen.scale), QImage::Format_RGB32);
        pixels.fill(qRgb(10, 200, 90));
        photo = ui::make<ui::ImageView>(ui::Image(pixels, screen.scale));
        // The pictures are set only here and play sets only frames, so after the break the
        // wallpaper can come back only by being asked for again.
        wallpaper = ui::make<ui::ImageView>(screenLook().picture(wallpaperName));
        badge = ui::make<ui::ImageView>(screenLook().picture(badgeName));
        view()->addSubview(photo);
        view()->addSubview(wallpaper);
        // The badge sits inside the wallpaper's view, so the search for large pictures has to
        // descend into an image view that gives up its own picture.
        wallpaper->addSubview(badge);
    }

    std::shared_ptr<ui::ImageView> photo;
    std::shared_ptr<ui::ImageView> wallpaper;
    std::shared_ptr<ui::ImageView> badge;

protected:
    void play(const Step&) override {
        photo->setFrame(view()->bounds());
        wallpaper->setFrame(view()->bounds());
        badge->setFrame({20, 60, 30, 30});
    }
};

// The largest named picture any image view under view shows, in pixels.
qint64 largestNamedPictureIn(const ui::View& view) {
    qint64 largest = 0;
    for (const auto& child : view.subviews()) {
        largest = std::max(largest, largestNamedPictureIn(*child));
        const auto imageView = std::dynamic_pointer_cast<ui::ImageView>(child);
        // Pictures without a name, such as the photo, do not count; otherwise the photo would hide
        // that the wallpaper is gone.
        if (!imageView || imageView->image().assetName().isEmpty()) continue;
        const QSize size = imageView->image().pixels().size();
        // Widened before multiplying, so the product is computed in 64 bits.
        largest = std::max(largest, qint64(size.width()) * size.height());
    }
    return largest;
}

class KeptScreenPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ScreenMetrics screen = ScreenMetrics::forDevice(ui::Device::current());
        // The wallpaper file matches the current device's screen in pixels, and its pixel count is
        // what the test expects to find on the shown screen.
        const QSize pixels(int(screen.screenSize.width * screen.scale), int(screen.screenSize.height * screen.scale));
        folder.write(wallpaperName + "@3x.png", testsupport::solidPng(pixels.width(), pixels.height(), qRgb(30, 90, 160)));
        // 90 pixels at 3x make the 30 points of the badge's frame.
        folder.write(badgeName + "@3x.png", testsupport::solidPng(90, qRgb(220, 40, 40)));
        ui::AssetCatalog::shared().addFolder(folder.path());
        wallpaperPixels = qint64(pixels.width()) * pixels.height();
    }
    // Held by the fixture so the files still exist when the wallpaper is loaded a second time.
    testsupport::TempFolder folder;
    qint64 wallpaperPixels = 0;
};

TEST_F(KeptScreenPicturesTest, AKeptScreenOffTheStageHoldsNoFullScreenPictureAndShowsTheSameFrameWhenBack) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<WallpaperScreen>(); });
    // The first and last cues share a key and so lead to the same kept screen; the one between has
    // another key and takes it off the stage.
    ScreenStage stage({makeCue(key, "A", {}), makeCue("Instructions", "other"), makeCue(key, "C", {})});
    stage.start();
    const auto screen = stage.shown<WallpaperScreen>();
    ASSERT_TRUE(screen);
    // Makes sure the wallpaper is really held at first, or the later check that it is gone would
    // prove nothing.
    ASSERT_EQ(largestNamedPictureIn(*screen->view()), wallpaperPixels);
    const QImage first = stage.render();
    // Measured now, because the view's image is empty once the screen has left.
    const qint64 pictureBytes = screen->wallpaper->image().pixels().sizeInBytes();
    const qint64 keptWhileShown = ui::AssetCatalog::shared().keptBytes();
    const ui::Image badge = screen->badge->image();
    const ui::Image photo = screen->photo->image();

    stage.next();
    ASSERT_EQ(stage.current(), "other");
    // Neither the screen nor the catalogue holds the wallpaper; the small badge and the photo, which no name
    // would find again, stay as they were.
    EXPECT_LT(largestNamedPictureIn(*screen->view()), wallpaperPixels / 2);
    // The catalogue must shrink by at least the wallpaper's own bytes: a copy still kept there
    // would hold the memory even though the view had let go.
    EXPECT_LE(ui::AssetCatalog::shared().keptBytes(), keptWhileShown - pictureBytes);
    EXPECT_EQ(screen->badge->image(), badge);
    EXPECT_EQ(screen->photo->image(), photo);

    stage.next();
    ASSERT_EQ(stage.current(), "C");
    // The same screen object returns, so its views were not built anew and the wallpaper had to be
    // put back into the old one.
    ASSERT_EQ(stage.shown<WallpaperScreen>(), screen);
    EXPECT_EQ(screen->wallpaper->image().assetName(), wallpaperName);
    // Compares the whole rendered frame, so a picture that came back with other colours or at
    // another size would fail.
    EXPECT_EQ(stage.render(), first);
}

}  // namespace
}  // namespace velkaro::testing
