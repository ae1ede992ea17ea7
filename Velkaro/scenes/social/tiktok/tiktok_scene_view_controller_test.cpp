/*
 * Plays the feed screen on a test stage with fake clips, moving time on with pump(). Each poster
 * has a clip of its own colour, so a test can check both the name on the page and a pixel of the
 * rendered frame. The fixture writes the rows as tab-separated files into a temporary folder and
 * points the cue's file settings there. Most tests start a stage with one or more feeds and an
 * "after" cue, whose arrival shows that the feed has ended its step.
 */
#include "Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.h"

#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/media/fake_video_system.h"
#include "platform/ui/video/video_player_view.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = TiktokSceneViewController;

// The colours must differ from each other, since a single pixel has to tell which clip is on
// display.
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
constexpr double clipSeconds = 2;
// Long enough for a page to slide in, short of its video's end.
constexpr double settle = 0.5;

// A pop-up that only lies over the screen; the test ends its call.
class QuietPopup : public CallPopupOverlay {
public:
    // A real view, so the screen has something to lay over the page while the other methods do
    // nothing.
    std::shared_ptr<ui::View> view() override { return view_; }
    void attachToSuperview() override {}
    void configure(const std::shared_ptr<Cue>&, const OverlaySettings&) override {}
    void show() override {}
    void hide() override {}
    void stopTimers() override {}

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
};

// Three rows, anna, ben and carla, each a clip of its own colour, in a temporary asset folder.
class TiktokFeedTest : public ::testing::Test {
protected:
    // Runs once before the first test, so the stage can find the screen by its key.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // The files hold no real video: the fake system knows each clip by its file address and takes
    // the length and colour from here. They must still exist on disk, because a row whose video is
    // absent is left out of the feed.
    void SetUp() override {
        const QColor colours[] = {red, green, blue};
        const char* clips[] = {"a.mov", "b.mov", "c.mov"};
        for (int clip = 0; clip < 3; ++clip) {
            writeFile(QString::fromLatin1(clips[clip]), "clip");
            video.system().addClip(QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(clips[clip]))),
                                   {.duration = clipSeconds, .colors = {colours[clip]}});
        }
        writeFile(QStringLiteral("face.png"), testsupport::solidPng(20, qRgb(255, 255, 255)));
    }

    // Returns void because ASSERT_TRUE can only be used in such a function. A failed open leaves
    // this helper, not the test that called it.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // video, avatar, likes, replies, name, caption, song, artwork, shares, bookmarks
    static QString row(const QString& video, const QString& name, const QString& song = QStringLiteral("a song")) {
        // All ten fields are always written, as a row with fewer is dropped. The long caption is
        // there for the layout test, which needs it to wrap.
        return QStringList{video, QStringLiteral("face.png"), QStringLiteral("1.2K"), QStringLiteral("34"), name,
                           QStringLiteral("a caption long enough to wrap onto more than one line"), song, QStringLiteral("face.png"), QStringLiteral("56"), QStringLiteral("7")}
            .join(u'\t');
    }
    static QStringList threeRows() { return {row("a.mov", "anna"), row("b.mov", "ben"), row("c.mov", "carla")}; }

    // The label also names the rows file, so two feeds on one stage need different labels; with
    // the same one, the second would overwrite the first one's rows.
    std::shared_ptr<Cue> feed(const QString& label, bool loop, QStringList settings = {}, const QStringList& rows = threeRows()) const {
        const QString contents = label + QStringLiteral(".tsv");
        writeFile(contents, rows.join(u'\n').toUtf8());
        settings << setting("Contents", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(contents))
                 << setting("Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "."})") << setting("Loop", toggle(loop));
        auto cue = makeCue(QStringLiteral("Tiktok"), label, settings);
        // The settings carry only a name, so each file setting gets its full path inside the
        // temporary folder here. For the asset folder the name is ".", which cleanPath reduces to
        // the folder itself.
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
                file->path = QDir::cleanPath(QDir(folder.path()).filePath(file->fileName));
            }
        }
        return cue;
    }

    // The poster's name on the page on display, and the colour its video shows.
    static QString shownName(ScreenStage& stage) {
        // Gives an empty string when another screen is up, when no page is shown yet or when the
        // page is not in a window, so a comparison with a name fails instead of crashing.
        const auto screen = stage.shown<Screen>();
        const auto page = screen ? screen->shownPage() : nullptr;
        if (!page || !page->view()->window()) return {};
        return page->usernameLabel->text();
    }
    static QColor shownColour(ScreenStage& stage) {
        // Samples one point, a quarter across and a third down, where the tests expect plain video
        // and no caption or picture.
        const QImage frame = stage.render();
        return frame.pixelColor(frame.width() / 4, frame.height() / 3);
    }
    static void tapPage(ScreenStage& stage) {
        stage.tap(*stage.shown<Screen>()->shownPage()->view());
        // Lets the slide finish before the next check. The new page's video has then run for at
        // most half a second of its two.
        stage.pump(settle);
    }

    media::ScopedFakeVideoSystem video;
    testsupport::TempFolder folder;
};

TEST_F(TiktokFeedTest, TapsAndVideoEndsWalkTheRowsAndThePassAfterTheLastEndsOrLoops) {
    // Both passes walk the same three rows and part only at the last tap, where the feed either
    // ends or wraps.
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        ScreenStage stage({feed("a", loop), makeCue("Instructions", "after")});
        stage.start();
        EXPECT_EQ(shownName(stage), "@anna");
        EXPECT_EQ(shownColour(stage), red);
        tapPage(stage);
        EXPECT_EQ(shownName(stage), "@ben");
        EXPECT_EQ(shownColour(stage), green);
        // Ben's video plays to its end.
        stage.pump(clipSeconds);
        // Half a second passed in tapPage() and two more in the pump, so Ben's clip is over, while
        // Carla's has had only about half a second and cannot have ended too.
        EXPECT_EQ(shownName(stage), "@carla");
        EXPECT_EQ(shownColour(stage), blue);
        EXPECT_EQ(stage.current(), "a");
        tapPage(stage);
        if (!loop) {
            // No page was prepared after Carla's, so this tap ended the step and the stage moved
            // on.
            EXPECT_EQ(stage.current(), "after");
            continue;
        }
        EXPECT_EQ(stage.current(), "a");
        EXPECT_EQ(shownName(stage), "@anna");
        EXPECT_EQ(shownColour(stage), red);
        // One more tap shows that the index really wrapped: the row after the second Anna is Ben
        // again.
        tapPage(stage);
        EXPECT_EQ(shownName(stage), "@ben");
    }
}

TEST_F(TiktokFeedTest, ARowWithoutItsVideoOrWithTooFewFieldsIsLeftOut) {
    // The second row names a file that was never written. The third names one that exists but has
    // three fields of ten, so only the field count can keep it out. One tap must therefore lead
    // from Anna straight to Carla, and the next must end the step.
    const QStringList rows = {row("a.mov", "anna"), row("gone.mov", "nobody"), QStringLiteral("b.mov\tface.png\t1"),
                              row("c.mov", "carla")};
    ScreenStage stage({feed("a", false, {}, rows), makeCue("Instructions", "after")});
    stage.start();
    EXPECT_EQ(shownName(stage), "@anna");
    tapPage(stage);
    EXPECT_EQ(shownName(stage), "@carla");
    tapPage(stage);
    EXPECT_EQ(stage.current(), "after");
}

// Without a usable row there is no page to show, looping or not: the step ends at once.
TEST_F(TiktokFeedTest, AFeedWithoutAUsableRowEndsItsStepAtOnce) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        // The looping pass matters as much as the other, since wrapping to row 0 would find
        // nothing there.
        ScreenStage stage({feed("a", loop, {}, {row("gone.mov", "nobody")}), makeCue("Instructions", "after")});
        stage.start();
        EXPECT_EQ(stage.current(), "after");
    }
}

// Each cue of the feed starts at its own first row and walks its own rows, the same screen again or back
// after another, however far the cue before it went.
TEST_F(TiktokFeedTest, EveryCueStartsAtItsOwnFirstRow) {
    // The feed loops, so it cannot end its own step while an arrival is being checked.
    forEachArrival([&](const QString& label) { return feed(label, true); },
                   [&](ScreenStage& stage, Arrival) {
                       EXPECT_EQ(shownName(stage), "@anna");
                       EXPECT_EQ(stage.shown<Screen>()->tabImageView->image().assetName(), "tiktok_tab_official");
                       tapPage(stage);
                       EXPECT_EQ(shownName(stage), "@ben");
                   });

    // Neither feed loops, so the second one can be followed through its last row to the end of its
    // step.
    ScreenStage stage({feed("a1", false), feed("a2", false), makeCue("Instructions", "after")});
    stage.start();
    // Holding the page keeps it alive after it has left the stack, so its callbacks can still be
    // called below.
    const auto annaPage = stage.shown<Screen>()->shownPage();
    tapPage(stage);
    ASSERT_EQ(shownName(stage), "@ben");
    // A page no longer shown moves the feed on neither by its end nor by a tap, in its step or later.
    const auto stale = [&](const std::shared_ptr<TiktokSceneVideoViewController>& page) {
        // The callbacks are called directly because a page off the screen cannot be tapped. The
        // pump gives a mistaken advance time to show.
        page->playerView->didEndCallback();
        page->didTapCallback();
        stage.pump(settle);
    };
    stale(annaPage);
    EXPECT_EQ(shownName(stage), "@ben");
    const auto benPage = stage.shown<Screen>()->shownPage();
    stage.next();
    ASSERT_EQ(stage.current(), "a2");
    EXPECT_EQ(shownName(stage), "@anna");
    // Ben's page fails on two counts now: it is not the page on display, and its callbacks were
    // bound to the first cue's step, which is over.
    stale(benPage);
    EXPECT_EQ(shownName(stage), "@anna");
    // Walking on to Carla proves that the stale calls did not quietly use up a row of the second
    // feed.
    for (const char* name : {"@ben", "@carla"}) {
        tapPage(stage);
        EXPECT_EQ(shownName(stage), name);
    }
    EXPECT_EQ(stage.current(), "a2");
    tapPage(stage);
    EXPECT_EQ(stage.current(), "after");
}

// Before its video's first picture comes, the page shows the video's still, not a white page under its
// white captions.
TEST_F(TiktokFeedTest, APageShowsItsVideoBeforeTheFirstPictureComes) {
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "original" : "official");
        ScreenStage stage({feed("a", false, {setting("Use Original Images", toggle(original))})});
        // No time is pumped between the start and the colour check, so the red has to come from
        // the still.
        stage.scene().start();
        const auto page = stage.shown<Screen>()->shownPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(shownColour(stage), red);
    }
}

// The first page of a fresh screen fills the area above the tab bar, on every phone: its song line sits
// 20 points above the bar, its side column whole above it.
TEST_F(TiktokFeedTest, TheFirstPageOfAFreshScreenEndsAtTheTabBar) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(model);
        // Set before the stage is made, so that the screen is built and laid out for this phone.
        const ui::ScopedDevice device{*ui::Device::preset(QString::fromLatin1(model))};
        ScreenStage stage({feed("a", false)}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto page = screen->shownPage();
        ASSERT_TRUE(page);
        stage.window()->layoutIfNeeded();
        // The rectangles are converted to window coordinates because the views have different
        // parents, and their frames could not be compared directly.
        const ui::Rect tabs = screen->tabImageView->convertRect(screen->tabImageView->bounds(), nullptr);
        const ui::Rect shown = page->view()->convertRect(page->view()->bounds(), nullptr);
        EXPECT_DOUBLE_EQ(shown.maxY(), tabs.minY());
        const ui::Rect note = page->songIconView->convertRect(page->songIconView->bounds(), nullptr);
        EXPECT_DOUBLE_EQ(note.maxY(), tabs.minY() - 20);
        const ui::Rect column = page->sideStackView->convertRect(page->sideStackView->bounds(), nullptr);
        EXPECT_DOUBLE_EQ(column.maxY(), tabs.minY() - 32);
    }
}

TEST_F(TiktokFeedTest, TheTitleSitsByItsLook) {
    struct Case {
        Appearance look;
        bool original;
        const char* tab;
        // 0 centred, 1 at the right; 0 over the tab bar, 1 from the top.
        bool right, fromTop;
    };
    // Original images put the title over the tab bar in both looks tried. Official ones put it at
    // the top, centred in os17 and at the right from os18. In the os18 case, for example, the
    // title's right edge must lie 20 points inside the screen and its top at 64.
    const Case cases[] = {
        {Appearance::os17, true, "tiktok_tab_original", false, false},
        {Appearance::os26, true, "tiktok_tab_original", false, false},
        {Appearance::os17, false, "tiktok_tab_official", false, true},
        {Appearance::os18, false, "tiktok_tab_official_os18", true, true},
        {Appearance::os27, false, "tiktok_tab_official_os18", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.original ? " original" : " official") + std::to_string(int(c.look)));
        ScreenStage stage({feed("a", false, {setting("Use Original Images", toggle(c.original))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.window()->layoutIfNeeded();
        EXPECT_EQ(screen->tabImageView->image().assetName(), c.tab);
        // Both are direct subviews of the screen's view, so their frames share one coordinate
        // system and need no conversion.
        const ui::Rect title = screen->officialTitle->frame(), tabs = screen->tabImageView->frame();
        const double width = screen->view()->bounds().size.width;
        // A title without a picture would have no size, and the position checks after this could
        // still pass.
        ASSERT_GT(title.size.width, 0);
        EXPECT_DOUBLE_EQ(tabs.size.height, 44);
        if (c.right) EXPECT_DOUBLE_EQ(title.maxX(), width - 20);
        else EXPECT_DOUBLE_EQ(title.midX(), width / 2);
        if (c.fromTop) EXPECT_DOUBLE_EQ(title.minY(), 64);
        else EXPECT_DOUBLE_EQ(title.maxY(), tabs.minY() - 20);
    }
}

TEST_F(TiktokFeedTest, APageShowsItsRowInItsLook) {
    struct Case {
        Appearance look;
        bool original;
        const char* name;
        const char* share;
        bool bookmark, songLine;
    };
    // The same row is read four ways. The @ goes from os18, original images show the word Share in
    // place of the count 56 and leave out the song line, and the bookmark appears only with
    // official images from os18.
    const Case cases[] = {
        {Appearance::os17, true, "@anna", "Share", false, false},
        {Appearance::os18, true, "anna", "Share", false, false},
        {Appearance::os17, false, "@anna", "56", false, true},
        {Appearance::os18, false, "anna", "56", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.look)) + (c.original ? " original" : " official"));
        ScreenStage stage({feed("a", false, {setting("Use Original Images", toggle(c.original))})}, c.look);
        stage.start();
        const auto page = stage.shown<Screen>()->shownPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->usernameLabel->text(), c.name);
        EXPECT_EQ(page->favoriteLabel->text(), "1.2K");
        EXPECT_EQ(page->messageLabel->text(), "34");
        EXPECT_EQ(page->shareLabel->text(), c.share);
        // A label without a superview is not part of the page at all, which is a stronger check
        // than being hidden.
        EXPECT_EQ(page->bookmarkLabel->superview() != nullptr, c.bookmark);
        EXPECT_EQ(page->songLabel->text(), c.songLine ? "a song" : "");
        EXPECT_EQ(page->iconBG->isHidden(), !c.original);
        // The name sits on the caption, all its lines, and the caption on the song line; both in the left half.
        stage.window()->layoutIfNeeded();
        const ui::Rect name = page->usernameLabel->frame(), caption = page->commentLabel->frame();
        EXPECT_DOUBLE_EQ(name.maxY(), caption.minY() - 8);
        // One line of caption would not reach one and a half times the name's height, so this
        // shows that the text wrapped.
        EXPECT_GT(caption.size.height, 1.5 * name.size.height);
        if (c.songLine) {
            EXPECT_DOUBLE_EQ(caption.maxY(), page->songLabel->frame().minY() - 8);
        }
        EXPECT_DOUBLE_EQ(caption.minX(), 10);
        EXPECT_DOUBLE_EQ(caption.size.width, page->view()->bounds().size.width / 2);
        // The disc turns once in ten seconds.
        EXPECT_TRUE(page->songBG->layer()->animationKeys().contains(TiktokSceneVideoViewController::discRotationKey));
    }
}

TEST_F(TiktokFeedTest, FromOS18AnEmptySongHidesTheNoteAndNoArtworkHidesTheDisc) {
    // Still ten fields, though most are empty: the row must pass the field count for the page to
    // be made at all.
    const QString bare = QStringList{"a.mov", "", "1", "2", "anna", "hi", "", "", "", ""}.join(u'\t');
    ScreenStage stage({feed("a", false, {}, {bare})}, Appearance::os18);
    stage.start();
    const auto page = stage.shown<Screen>()->shownPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->songIconView->isHidden());
    EXPECT_TRUE(page->discView->isHidden());
    EXPECT_EQ(page->shareLabel->text(), "");
}

TEST_F(TiktokFeedTest, ACallPausesTheVideoAndItPlaysOnWhereItStoppedWhenTheCallEnds) {
    std::shared_ptr<QuietPopup> popup;
    // The lambda both stores the pop-up and returns it, so the test holds the very object the
    // screen uses and can end its call.
    CallPopupOverlay::setMaker([&](Appearance) { return popup = std::make_shared<QuietPopup>(); });
    ScreenStage stage({feed("a", false), makeCue("IncomingCallPopup", "call"), makeCue("Instructions", "after")});
    stage.start();
    const auto page = stage.shown<Screen>()->shownPage();
    ASSERT_TRUE(page);
    // The player is taken before the call starts, so the checks below follow the same video
    // through pause and resumption.
    const auto& player = page->playerView->videoPlayer();
    EXPECT_TRUE(player->isPlaying());
    stage.scene().root->goToNextStep();
    stage.pump(0.1);
    ASSERT_EQ(stage.current(), "call");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(player->isPlaying());
    const double stoppedAt = player->currentTime();
    // A whole clip length goes by. Had the video kept running, it would have ended and moved the
    // feed to Ben, which the name check below would catch.
    stage.pump(clipSeconds);
    EXPECT_EQ(player->currentTime(), stoppedAt);
    EXPECT_EQ(shownName(stage), "@anna");
    ASSERT_TRUE(popup->didFinishCallback);
    // Stands in for the end of the call, which this pop-up never reports by itself.
    popup->didFinishCallback();
    EXPECT_TRUE(player->isPlaying());
    stage.pump(0.2);
    // The position continues from where it stopped; a video started afresh would be near 0.2
    // instead, unless it had been paused at the very start.
    EXPECT_NEAR(player->currentTime(), stoppedAt + 0.2, 0.11);
    // The maker refers to the local popup, so it must not outlive this test.
    CallPopupOverlay::setMaker(nullptr);
}

}  // namespace
}  // namespace velkaro
