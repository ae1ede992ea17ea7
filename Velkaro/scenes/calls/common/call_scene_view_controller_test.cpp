/*
 * Plays cues through a bare screen that has the shared call set-up and nothing of its own, then
 * checks what that set-up leaves in labels, constraints and images. The fixture registers the
 * screen under the in-progress key, and its play helper walks the cues one step at a time, handing
 * the screen to the test's check. One screen object serves a whole scene, so a test can also see
 * what carries over from one cue to the next.
 */
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/controls/image_view.h"

#include "testsupport/temp_folder.h"

#include <QFile>
#include <QImage>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// An empty look, there to fill the template's look parameter; the look under test is the base's
// own CallSceneLook.
struct BareCallLook {
    static BareCallLook forLook(Appearance, const ScreenMetrics&, const CallGroup::Settings&) { return {}; }
};

// The base alone under the in-progress key, as each call screen sets it up before its own part.
class BareCallScreen : public SceneScreen<CallGroup::Settings, BareCallLook, NoRun, CallSceneViewController> {
public:
    BareCallScreen() : SceneScreen(CallGroup::groupTable()) {}
    using CallSceneViewController::backgroundImageView;

protected:
    // Left empty so that nothing after the base set-up changes what the checks read.
    void play(const Step&) override {}
};

class CallSceneTest : public ::testing::Test {
protected:
    // The face is 8 by 8 pixels, since the tests measure the view's constraints and not the
    // picture. A failed save is fatal and keeps the test body from running.
    void SetUp() override {
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.filePath("face.png")));
    }

    // Plays the cues in look; check gets the screen of each in turn, the same object every time.
    void play(Appearance look, const std::vector<std::shared_ptr<Cue>>& cues,
              const std::function<void(BareCallScreen&, std::size_t)>& check) {
        PreparedScene scene(cues, look);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        std::shared_ptr<ui::ViewController> first;
        for (std::size_t i = 0; i < cues.size(); ++i) {
            const auto screen = std::dynamic_pointer_cast<BareCallScreen>(scene.root->currentViewController());
            // A fatal failure here returns from play only, so a test that loops over cases goes on
            // with the next one.
            ASSERT_TRUE(screen) << i;
            // Holding the first screen keeps it alive, so a later one cannot reuse its address and
            // pass for the same object.
            if (!first) first = screen;
            EXPECT_EQ(first, screen) << "one screen object for the scene";
            check(*screen, i);
            // Also runs after the last cue, when no check follows.
            scene.root->goToNextStep();
            scene.pump(1);
        }
    }

    // Declared before calls, which takes the folder's path when it is built; members are built in
    // this order.
    testsupport::TempFolder folder;
    CallTestCues calls{folder.path()};
    // Lives as long as the fixture, so the bare screen stands in for the key throughout each test.
    ScopedScreenMaker maker{scene_keys::callInProgress, [](Appearance) { return ui::make<BareCallScreen>(); }};
};

// The second cue sets neither text, and the same expectations run for both steps, so at step b
// they prove that the first cue's texts were kept.
TEST_F(CallSceneTest, NameAndTypeTradePlacesFromOs17AndKeepWhatTheNextCueLacks) {
    for (const Appearance look : {Appearance::os16, Appearance::os17, Appearance::os27}) {
        SCOPED_TRACE(static_cast<int>(look));
        // os16 lies below the change and os17 on it, so the two together pin where the labels
        // swap.
        const bool os17 = lookAtLeast(look, Appearance::os17);
        play(look,
             {calls.make("Progress", "a", {setting("Caller name", text("Mum")), setting("Call Source", text("mobile"))}),
              calls.make("Progress", "b", {})},
             [&](BareCallScreen& screen, std::size_t) {
                 EXPECT_EQ(screen.callerNameLabel(), os17 ? screen.sourceType : screen.sourceName);
                 EXPECT_EQ(screen.callerTypeLabel(), os17 ? screen.sourceName : screen.sourceType);
                 EXPECT_EQ(screen.callerNameLabel()->text(), "Mum");
                 EXPECT_EQ(screen.callerTypeLabel()->text(), "mobile");
                 EXPECT_EQ(screen.sourceNameText, "Mum");
             });
    }
}

TEST_F(CallSceneTest, FontSizesFollowLookAndPoster) {
    // typePoints is the size on the label and sourceFontSize the stored value; they differ only
    // where a poster is drawn large.
    struct Case {
        Appearance look;
        bool poster;
        QString style;
        double namePoints;
        ui::FontWeight nameWeight;
        double typePoints, sourceFontSize;
        ui::FontWeight typeWeight;
    };
    using W = ui::FontWeight;
    // Every row asks for 40 and 16. The later looks add 1 to the name and 4 to the type, giving 41
    // and 20. The os17 poster row has fixed label sizes of 75 and 50 but stores 16 + 4 + 8 = 28.
    // On os16 the poster setting changes nothing, and on os17 "Regular" comes out semibold, as
    // that look's own regular weight.
    const Case cases[] = {
        {Appearance::os13, false, "Auto", 40, W::Regular, 16, 16, W::Regular},
        {Appearance::os15, false, "Auto", 40, W::Semibold, 16, 16, W::Regular},
        {Appearance::os15, false, "Regular", 40, W::Regular, 16, 16, W::Regular},
        {Appearance::os16, false, "Light", 41, W::Light, 20, 20, W::Regular},
        {Appearance::os17, false, "Regular", 41, W::Semibold, 20, 20, W::Semibold},
        {Appearance::os17, true, "Bold", 75, W::Bold, 50, 28, W::Semibold},
        {Appearance::os16, true, "Bold", 41, W::Bold, 20, 20, W::Regular},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as the rows share one set of expectations.
        SCOPED_TRACE(QStringLiteral("look %1 poster %2 %3").arg(static_cast<int>(c.look)).arg(c.poster).arg(c.style).toStdString());
        play(c.look,
             {calls.make("Progress", "a",
                         {setting("Name Font Size", number(40)), setting("Source Font Size", number(16)),
                          setting("Name Font Style", choice(c.style)), setting("Contact Poster", toggle(c.poster))})},
             [&](BareCallScreen& screen, std::size_t) {
                 const ui::Font name = screen.callerNameLabel()->label()->font();
                 EXPECT_EQ(name.pointSize(), c.namePoints);
                 EXPECT_EQ(name.weight(), c.nameWeight);
                 const ui::Font type = screen.callerTypeLabel()->label()->font();
                 EXPECT_EQ(type.pointSize(), c.typePoints);
                 EXPECT_EQ(type.weight(), c.typeWeight);
                 EXPECT_EQ(screen.sourceFontSize, c.sourceFontSize);
             });
    }
}

TEST_F(CallSceneTest, BubblePictureSitsLeftFromOs14AtItsPercentage) {
    struct Case {
        Appearance look;
        QString file;
        double left, right;
        ui::TextAlignment alignment;
    };
    // Half of the 61-point side is 30.5. It goes to the left view on os15 and to the right one on
    // os13, and the other width must be 0. A file that is not there gives a null picture, so both
    // collapse and the labels are centred.
    const Case cases[] = {
        {Appearance::os15, "face.png", 30.5, 0, ui::TextAlignment::Left},
        {Appearance::os13, "face.png", 0, 30.5, ui::TextAlignment::Left},
        {Appearance::os15, "missing.png", 0, 0, ui::TextAlignment::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        play(c.look,
             {calls.make("Progress", "a", {setting("BubbleProfilePic", imageFile(c.file)), setting("BubbleProfilePic Size (%)", number(50))})},
             [&](BareCallScreen& screen, std::size_t) {
                 EXPECT_EQ(screen.leftProfileImageWidth->constant(), c.left);
                 EXPECT_EQ(screen.profilePictureWidth->constant(), c.right);
                 EXPECT_EQ(screen.sourceName->label()->textAlignment(), c.alignment);
                 // The side with a width is the one whose view must hold the image; the last row
                 // has neither and skips the check.
                 const auto& shownIn = c.left > 0 ? screen.leftProfileImageView : screen.profileImageView;
                 if (c.left + c.right > 0) {
                     EXPECT_FALSE(shownIn->image().isNull());
                 }
             });
    }
}

// A picture file past the data-file bound is not read into memory.
TEST_F(CallSceneTest, BubblePictureLargerThanADataFileIsNotShown) {
    QFile huge(folder.filePath("huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Sets the length to one byte past the limit without writing any content.
    ASSERT_TRUE(huge.resize(maximumDataFileBytes + 1));
    huge.close();
    play(Appearance::os15, {calls.make("Progress", "a", {setting("BubbleProfilePic", imageFile("huge.png"))})},
         [](BareCallScreen& screen, std::size_t) {
             EXPECT_EQ(screen.leftProfileImageWidth->constant(), 0);
             // The view is new in this scene, so an empty image shows that none was ever set.
             EXPECT_TRUE(screen.leftProfileImageView->image().isNull());
         });
}

TEST_F(CallSceneTest, Os27BlursTheWallpaperOnceForTheSameImage) {
    // Red on the left, blue on the right: a blur mixes them at the seam.
    QImage large(600, 600, QImage::Format_ARGB32);
    // Blue fills everything and red then covers columns 0 to 299, which puts the seam in the
    // middle. The painter is a temporary that ends with its statement, so painting is finished
    // before the save.
    large.fill(Qt::blue);
    QPainter(&large).fillRect(0, 0, 300, 600, Qt::red);
    ASSERT_TRUE(large.save(folder.filePath("large.png")));
    // For a width of 600 this reads column 300, the first blue one, right beside the red.
    const auto seam = [](const QImage& shown) { return shown.pixelColor(shown.width() / 2, shown.height() / 2); };
    play(Appearance::os27,
         {calls.make("Progress", "a", {setting("LargeProfilePic", imageFile("large.png"))}),
          calls.make("Progress", "b", {setting("LargeProfilePic", imageFile("large.png")), setting("Disable Wallpaper Blur", toggle(true))})},
         [&](BareCallScreen& screen, std::size_t i) {
             // Reads the key afresh at each call, so it can be compared again after the second
             // blur request.
             const auto shown = [&] { return screen.backgroundImageView()->image().pixels().cacheKey(); };
             const QColor middle = seam(screen.backgroundImageView()->image().pixels());
             if (i == 1) {
                 // The second cue turns the blur off, so the pixel is nearly pure; either colour
                 // may win at the seam.
                 EXPECT_TRUE(middle.red() < 40 || middle.blue() < 40) << "unblurred: one colour at the seam";
                 return;
             }
             // An even mix of pure red and pure blue lies near 127 in each channel, so 60 leaves
             // room for rounding and scaling.
             EXPECT_GT(middle.red(), 60) << "mixed at the seam";
             EXPECT_GT(middle.blue(), 60) << "mixed at the seam";
             ASSERT_FALSE(screen.os27BlurredImage.isNull());
             EXPECT_EQ(shown(), screen.os27BlurredImage.cacheKey());
             const qint64 blurred = screen.os27BlurredImage.cacheKey();
             // The view already shows the blurred copy, so this call must return early; a second
             // blur would give the image a new key.
             screen.setBackgroundBlurred(true);
             EXPECT_EQ(screen.os27BlurredImage.cacheKey(), blurred) << "blurred once";
             EXPECT_EQ(shown(), blurred);
         });
}

TEST_F(CallSceneTest, ApplyNameFontStyleBoldsTheNameFromOs27UnlessAnotherWeightIsAsked) {
    struct Case {
        Appearance look;
        QString style;
        ui::FontWeight weight;
    };
    // On os27 "Auto" turns bold while "Light" stands. os26 lacks the bold rule, so the call
    // returns at once and the set-up's semibold remains.
    const Case cases[] = {{Appearance::os27, "Auto", ui::FontWeight::Bold},
                          {Appearance::os27, "Light", ui::FontWeight::Light},
                          {Appearance::os26, "Auto", ui::FontWeight::Semibold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.toStdString());
        const auto cue = calls.make("Progress", "a", {setting("Name Font Size", number(30)), setting("Name Font Style", choice(c.style))});
        play(c.look, {cue}, [&](BareCallScreen& screen, std::size_t) {
            // startBaseStep does not make this call itself, so the test makes it after the set-up,
            // when the size is already in place.
            screen.applyNameFontStyle(*CallGroup::mergedSettings(*cue));
            EXPECT_EQ(screen.callerNameLabel()->label()->font().weight(), c.weight);
            // 30 plus the look's extra of 1; bolding must keep the size it finds.
            EXPECT_EQ(screen.callerNameLabel()->label()->font().pointSize(), 31);
        });
    }
}

}  // namespace
}  // namespace velkaro
