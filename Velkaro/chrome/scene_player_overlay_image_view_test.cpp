/*
 * Drives the overlay on a 393 by 852 parent with real PNG files in a temporary folder and a
 * virtual clock that the tests step by hand. Settings maps start from cue records, then get file
 * settings added by key before configure() reads them. Pictures are told apart by their red
 * channel and positions by the view's frame, so the checks look at what is shown as well as at the
 * flags. Names of unresolved assets live outside the stage and have to be cleared by the test that
 * reads them.
 */
#include "Velkaro/chrome/scene_player_overlay_image_view.h"

#include "Velkaro/chrome/frame_range_looper.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/json.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Holds one overlay attached to its parent. The clock is declared first, so it exists before the
// views are made and is destroyed after them.
struct OverlayStage {
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> parent = ui::make<ui::View>();
    std::shared_ptr<ScenePlayerOverlayImageView> overlay = ui::make<ScenePlayerOverlayImageView>();
    QTemporaryDir files;

    OverlayStage() {
        parent->setFrame({{0, 0}, {393, 852}});
        parent->addSubview(overlay);
        // The explicit call is harmless if addSubview() has already attached the view, because
        // existing constraints make it return early. The hide() after it does nothing either, as a
        // new overlay is not visible.
        overlay->attachToSuperview();
        overlay->hide();
    }
    OverlaySettings settings(const QStringList& records) { return makeCue("OverlayImage", "overlay", records)->settingsByName(); }

    // A picture file of one colour; its red channel names it.
    QString picture(const QString& name, int red, QSize size = {30, 10}) {
        // PNG is lossless, so the red value written here is read back exactly. The name may
        // include a subfolder, as in "intro/f0.png", but that folder must already exist.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(red, 0, 0));
        const QString path = QDir(files.path()).filePath(name);
        image.save(path, "PNG");
        return path;
    }
    // Stores the path without looking at the file, which lets a test point the setting at a
    // picture that does not exist.
    std::shared_ptr<ImageFileSetting> imageSetting(const QString& path) {
        auto setting = std::make_shared<ImageFileSetting>(foundation::parseJson(R"({"TypeID": "ImageFileSetting"})")->toObject());
        setting->path = path;
        return setting;
    }
    // Writes one 4 by 4 picture per red value, named f0.png, f1.png and so on. An empty list gives
    // a folder that exists but holds no frames. fileName is not assigned here; a test that needs
    // the folder to count as named sets it.
    std::shared_ptr<AssetFolderSetting> folderOf(const QString& name, const std::vector<int>& reds) {
        QDir(files.path()).mkdir(name);
        for (std::size_t i = 0; i < reds.size(); ++i) picture(name + QStringLiteral("/f%1.png").arg(i), reds[i], {4, 4});
        auto setting = std::make_shared<AssetFolderSetting>(foundation::parseJson(R"({"TypeID": "AssetFolderSetting"})")->toObject());
        setting->path = QDir(files.path()).filePath(name);
        return setting;
    }
    // -1 means no image, a value no red channel can have since those run from 0 to 255.
    int shownRed() const { return overlay->image().isNull() ? -1 : qRed(overlay->image().pixels().pixel(0, 0)); }
};

// The frame a looper would show: the red channel of each folder's files in the order the folder lists them.
std::vector<int> redsInFolderOrder(const AssetFolderSetting& folder) {
    std::vector<int> reds;
    for (const QString& url : folder.fileURLs()) reds.push_back(qRed(QImage(url).pixel(0, 0)));
    return reds;
}

// Plays 3 intro and 4 loop frames at 10 per second and expects the intro once, then the loop
// twice: 3 + 4 + 4 = 11 pictures. The same overlay is then configured with a zero rate and with
// none, to show that each call drops the earlier looper.
TEST(ScenePlayerOverlayImageView, FrameAnimationPlaysIntroThenLoopsAndFallsBackWithoutARate) {
    OverlayStage stage;
    auto settings = stage.settings({setting("Animation Image Frame Rate", decimal(10))});
    const auto intro = stage.folderOf("intro", {10, 11, 12});
    const auto loop = stage.folderOf("loop", {20, 21, 22, 23});
    settings["Intro Animation Images"] = intro;
    settings["Loop Animation Images"] = loop;
    std::vector<int> expected = redsInFolderOrder(*intro);
    const std::vector<int> loopReds = redsInFolderOrder(*loop);
    expected.insert(expected.end(), loopReds.begin(), loopReds.end());
    expected.insert(expected.end(), loopReds.begin(), loopReds.end());

    stage.overlay->configure(settings, nullptr);
    ASSERT_TRUE(stage.overlay->animationImageManager());
    EXPECT_EQ(stage.overlay->frame(), (ui::Rect{{0, 0}, {393, 852}}));
    // The list opens with the picture seen before the clock moves, so start() has to put up the
    // first frame at once.
    std::vector<int> shown = {stage.shownRed()};
    // 70 steps of 1/60 second make about 1.17 seconds, while the eleventh frame begins at 1.0. A
    // frame lasts about six steps, so a value is added only when it changes; this works because
    // neighbouring frames, including 23 back to 20, differ in red.
    for (int refresh = 0; refresh < 70; ++refresh) {
        stage.clock.advance(1.0 / 60);
        if (stage.shownRed() != shown.back()) shown.push_back(stage.shownRed());
    }
    // A twelfth frame may have begun by the end of the run, so the comparison stops at eleven.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 11), expected);

    // A loop-only folder at a zero rate shows its first frame still, with no looper to spin.
    auto still = stage.settings({setting("Animation Image Frame Rate", decimal(0))});
    still["Loop Animation Images"] = loop;
    stage.overlay->configure(still, nullptr);
    EXPECT_FALSE(stage.overlay->animationImageManager());
    // With no intro, index 0 of the joined list is the first loop frame.
    EXPECT_EQ(stage.shownRed(), loopReds.front());

    // Frames without a rate setting start nothing and keep the picture.
    auto rateless = stage.settings({});
    rateless["Loop Animation Images"] = loop;
    stage.overlay->configure(rateless, nullptr);
    EXPECT_FALSE(stage.overlay->animationImageManager());
    EXPECT_EQ(stage.shownRed(), loopReds.front());
}

// A frame folder the scene names but that holds nothing is a missing asset; an unset folder is not.
TEST(ScenePlayerOverlayImageView, NamedFrameFoldersWithoutFramesCountAsUnresolved) {
    OverlayStage stage;
    // The list is reached through static calls and could still hold names recorded by an earlier
    // test.
    PlayerAssets::clearUnresolvedNames();
    auto settings = stage.settings({setting("Animation Image Frame Rate", decimal(10))});
    auto empty = stage.folderOf("intro", {});
    empty->fileName = QStringLiteral("intro");
    // This folder has a name but no path, while the one above exists and is empty; both must be
    // reported.
    auto gone = std::make_shared<AssetFolderSetting>(foundation::parseJson(R"({"TypeID": "AssetFolderSetting"})")->toObject());
    gone->fileName = QStringLiteral("loop");
    settings["Intro Animation Images"] = empty;
    settings["Loop Animation Images"] = gone;
    stage.overlay->configure(settings, nullptr);
    EXPECT_FALSE(stage.overlay->animationImageManager());
    // The order is fixed by configure(), which reads the intro folder before the loop folder.
    EXPECT_EQ(PlayerAssets::unresolvedNames(),
              (QStringList{"Intro Animation Images: intro", "Loop Animation Images: loop"}));

    PlayerAssets::clearUnresolvedNames();
    // The opposite pair: a folder without a name that brings nothing, and a named one that brings
    // two frames. Neither may be recorded.
    auto unset = stage.settings({setting("Animation Image Frame Rate", decimal(10))});
    unset["Loop Animation Images"] =
        std::make_shared<AssetFolderSetting>(foundation::parseJson(R"({"TypeID": "AssetFolderSetting"})")->toObject());
    const auto frames = stage.folderOf("frames", {30, 31});
    frames->fileName = QStringLiteral("frames");
    unset["Intro Animation Images"] = frames;
    stage.overlay->configure(unset, nullptr);
    EXPECT_TRUE(PlayerAssets::unresolvedNames().isEmpty());
}

// Checks where each transition leaves the picture after showing and after hiding, and that two
// quick taps end the cue once. Each case gets its own stage, so no position or alpha carries over
// from the previous one.
TEST(ScenePlayerOverlayImageView, TransitionsPlaceTheStillImageAndTapsEndTheCueOnce) {
    struct Case {
        QString transition;
        ui::Point hidden, shown;
    };
    // A 300 × 100 picture over a 393-point-wide screen is 131 points high.
    const Case cases[] = {
        {"", {0, -131}, {0, 0}},
        {"Slide Up", {0, 131}, {0, 852 - 131}},
        {"Slide Right", {-393, 0}, {0, 0}},
        {"Slide Left", {393, 0}, {0, 0}},
        {"Fade", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition.toStdString());
        OverlayStage stage;
        QStringList records = {setting("Tap Action", choice("Goto Next Cue"))};
        if (!c.transition.isEmpty()) records << setting("Transition Type", choice(c.transition));
        auto settings = stage.settings(records);
        settings["Image"] = stage.imageSetting(stage.picture("still.png", 40, {300, 100}));
        int ended = 0;
        stage.overlay->didEndAction = [&ended] { ++ended; };
        stage.overlay->configure(settings, nullptr);
        // The size is set by configure() alone, before anything is shown.
        EXPECT_EQ(stage.overlay->frame().size, (ui::Size{393, 131}));
        stage.overlay->show();
        EXPECT_TRUE(stage.overlay->isVisible());
        // Longer than the 0.3 second transition, so the picture has come to rest.
        stage.clock.advance(0.5);
        EXPECT_EQ(stage.overlay->frame().origin, c.shown);
        // Already visible, so this must not restart the transition.
        stage.overlay->show();
        stage.overlay->tapAction();
        // The first tap has cleared isVisible_, so this one returns early and its completion is
        // dropped. The count is still 0 because the first hide is waiting for its animation.
        stage.overlay->tapAction();
        EXPECT_EQ(ended, 0);
        // Just past the 0.3 seconds of the hide, when its completion calls didEndAction.
        stage.clock.advance(0.31);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(stage.overlay->isVisible());
        // A fade has the same origin shown and hidden, so alpha is what proves that it went away.
        if (c.transition == "Fade") {
            EXPECT_EQ(stage.overlay->alpha(), 0);
        }
        EXPECT_EQ(stage.overlay->frame().origin, c.hidden);
    }
}

// Configures one overlay twice to show which values survive a cue that leaves them out, then shows
// and hides it without moving the clock, since with animation off both must finish before they
// return.
TEST(ScenePlayerOverlayImageView, SwitchesCarryOverAndAnimationOffEndsAtOnce) {
    OverlayStage stage;
    auto first = stage.settings({setting("Enable Animation", toggle(false)), setting("Hide When Goto Next Cue", toggle(false)),
                                 setting("Tap Action", choice("None"))});
    first["Image"] = stage.imageSetting(stage.picture("a.png", 50));
    stage.overlay->configure(first, nullptr);
    EXPECT_FALSE(stage.overlay->isUserInteractionEnabled());
    EXPECT_FALSE(stage.overlay->tapAction);

    // The next cue names no switch: the earlier values hold.
    auto second = stage.settings({setting("Tap Action", choice("Dismiss Overlay"))});
    // The file does not exist, so loading gives a null picture and the first one, with red 50,
    // must stay.
    second["Image"] = stage.imageSetting(stage.files.filePath("missing.png"));
    stage.overlay->configure(second, nullptr);
    EXPECT_FALSE(stage.overlay->enableAnimation);
    EXPECT_FALSE(stage.overlay->hideWhenMoveCue());
    EXPECT_EQ(stage.shownRed(), 50);
    // Touches were turned off by the first cue's "None" and have to come back with the new tap
    // choice.
    EXPECT_TRUE(stage.overlay->isUserInteractionEnabled());

    stage.overlay->show();
    EXPECT_EQ(stage.overlay->frame().origin.y, 0);
    int completions = 0;
    stage.overlay->hide([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    // The overlay is already hidden, so this completion is discarded and the count stays at 1.
    stage.overlay->hide([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace velkaro
