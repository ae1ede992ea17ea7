/*
 * Drives the full-screen photo screen through a simulated stage and checks what a user would see.
 * Cues made from a small album on disk start the screen, then synthetic taps, swipes and pans act
 * on it, and pumping the stage lets timers and animations run before the next check. The photo on
 * display is recognised by the colour in the middle of the rendered frame and the marked thumbnail
 * by its square cell, so pager, strip and labels are checked independently and have to agree. A
 * status bar maker shared by the whole suite must be in place before a stage starts.
 */
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/photos/photos_test_album.h"

#include "platform/ui/scrolling/scroll_view.h"

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <set>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The leading colons matter: inside velkaro, a plain "testing" finds velkaro::testing before
// GoogleTest's namespace.
class PhotosSceneTest : public ::testing::Test {
protected:
    // The maker is global state, installed once for the suite and emptied afterwards so that later
    // suites don't inherit this bar. Without it the status bar test would have no bar to watch
    // fade.
    static void SetUpTestSuite() { StatusBarHost::setMaker([] { return std::make_shared<PlainStatusBar>(); }); }
    static void TearDownTestSuite() { StatusBarHost::setMaker({}); }
    void SetUp() override { PhotosSceneViewController::registerScreen(); }

    // Gives null when the screen on display is of another type, which is why callers assert on the
    // result before using it.
    static std::shared_ptr<PhotosSceneViewController> screenOf(ScreenStage& stage) { return stage.shown<PhotosSceneViewController>(); }
    // The qualified call is needed because this member hides the free function of the same name;
    // unqualified, the name would find this one, which takes a screen and not a strip.
    static int expandedThumbnail(PhotosSceneViewController& screen) { return testing::expandedThumbnail(*screen.thumbs); }

    // GoogleTest builds a new fixture for each test, so tables and pictures that one test adds
    // never reach another. A stage is local to the test body and is gone before the album.
    PhotosTestAlbum album;
};

// The table has eight rows but only five photos. The three bad rows lie between photos 1 and 2, so
// the item count shows that they were dropped and not kept as empty places.
TEST_F(PhotosSceneTest, EveryArrivalShowsTheTablesPhotosFromTheFirstWithItsInfoAndStrip) {
    forEachArrival([&](const QString& label) { return album.cue(label); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = screenOf(stage);
                       ASSERT_TRUE(screen);
                       EXPECT_EQ(shownPhoto(stage), 0);
                       EXPECT_EQ(screen->dateLabel->text(), "Photo 0");
                       EXPECT_EQ(screen->timeLabel->text(), "0:00");
                       // The short row, the missing file and the file that is no picture give no photo.
                       EXPECT_EQ(screen->thumbs->collectionView->numberOfItemsInSection(0), PhotosTestAlbum::count);
                       EXPECT_EQ(expandedThumbnail(*screen), 0);
                       EXPECT_EQ(screen->typeIcon->image().assetName(), "button_photos_type_raw");
                       EXPECT_EQ(screen->buttons[PhotosButton::back]->button->image(ui::ControlStateNormal).assetName(), "button_photos_back");
                       swipe(stage, true);
                       EXPECT_EQ(shownPhoto(stage), 1);
                       EXPECT_EQ(screen->dateLabel->text(), "Photo 1");
                       // A lower-case type finds the same icon.
                       EXPECT_EQ(screen->typeIcon->image().assetName(), "button_photos_type_live");
                       EXPECT_EQ(expandedThumbnail(*screen), 1);
                   });
}

// Rows naming one file share one picture, and a picture larger than any screen is kept at the size it is
// shown: three hundred rows of one phone-sized picture held three hundred copies.
TEST_F(PhotosSceneTest, RowsNamingOneFileShareOnePictureKeptAtItsShownSize) {
    // Twice the expected size each way, so that keeping it at 1320 by 2640 means halving both
    // sides.
    album.pictures.write(QStringLiteral("photos/huge.png"), 2640, 5280, QColor(10, 120, 200));
    QStringList rows;
    // Even rows name the huge picture and odd rows the small one, 150 of each. The small one is
    // named without its extension, so the sharing has to work for that spelling too.
    for (int row = 0; row < 300; ++row) rows << QStringLiteral("%1\tPhoto\t1:00\tRAW").arg(row % 2 ? "0" : "huge.png");
    album.writeTable(QStringLiteral("many.txt"), rows);
    ScreenStage stage({album.cue("a", {}, QStringLiteral("many.txt"))});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const auto& photos = screen->album.dataFiles;
    ASSERT_EQ(photos.size(), 300u);
    // Qt gives copies that share the same pixel data one cache key, so the number of distinct keys
    // is the number of pictures really held in memory.
    std::set<qint64> pictures;
    for (const auto& photo : photos) pictures.insert(photo->image.pixels().cacheKey());
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_EQ(photos[0]->image.pixels().size(), QSize(1320, 2640));
    // A picture smaller than the screen keeps its own size; the limit only shrinks.
    EXPECT_EQ(photos[1]->image.pixels().size(), QSize(90, 160));
}

// Indices run from 0 to 4. Looping wraps them, so a start of -1 becomes 4 and a start of 5 becomes
// 0; without looping a swipe past an end stays where it is. Reverse swaps the directions: from 2 a
// forward swipe gives 1 and the swipe back gives 2.
TEST_F(PhotosSceneTest, TheStartIndexLoopAndReverseDecideTheFirstPhotoAndWhereSwipesGo) {
    struct Case {
        int start;
        bool loop, reverse;
        int first;
        int afterForward, afterBack;
    };
    // The last three numbers are the first photo, the one after a forward swipe, and the one after
    // a swipe back from there. For example 4, 4, 3: at the last photo without looping the forward
    // swipe does nothing, and the back swipe then reaches 3.
    const Case cases[] = {
        {4, false, false, 4, 4, 3}, {4, true, false, 4, 0, 4}, {0, false, true, 0, 0, 1},
        {2, false, true, 2, 1, 2},  {-1, true, false, 4, 0, 4}, {5, true, false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("start %1, loop %2, reverse %3").arg(c.start).arg(c.loop).arg(c.reverse).toStdString());
        ScreenStage stage({album.cue("one", {PhotosTestAlbum::startIndex(c.start), setting("Loop", toggle(c.loop)),
                                             setting("Reverse Direction", toggle(c.reverse))})});
        stage.start();
        const auto screen = screenOf(stage);
        ASSERT_TRUE(screen);
        EXPECT_EQ(shownPhoto(stage), c.first);
        EXPECT_EQ(expandedThumbnail(*screen), c.first);
        swipe(stage, true);
        EXPECT_EQ(shownPhoto(stage), c.afterForward);
        EXPECT_EQ(screen->dateLabel->text(), QStringLiteral("Photo %1").arg(c.afterForward));
        EXPECT_EQ(expandedThumbnail(*screen), c.afterForward);
        swipe(stage, false);
        EXPECT_EQ(shownPhoto(stage), c.afterBack);
    }
}

// Without a photo to start on the pager stays empty and the strip marks nothing that is not there.
TEST_F(PhotosSceneTest, AStartOutsideThePhotosOrNoPhotosShowNoPageAndMarkNoThumbnail) {
    album.writeTable(QStringLiteral("empty.txt"), {});
    struct Case {
        const char* name;
        std::shared_ptr<Cue> cue;
        int thumbnails;
    };
    // The third start is written out as JSON because it exceeds a 32-bit int, which the startIndex
    // helper takes, and also that helper's maximum of 999. It must count as outside the photos and
    // not wrap round to some valid index.
    const Case cases[] = {{"past the end", album.cue("one", {PhotosTestAlbum::startIndex(7)}), 5},
                          {"before the start", album.cue("one", {PhotosTestAlbum::startIndex(-1)}), 5},
                          {"far past any index", album.cue("one", {setting("Start Index", R"({"TypeID": "NumberSetting", "Minimum": 0, "Maximum": 99999999999, "DefaultValue": 99999999999})")}), 5},
                          {"no photos", album.cue("one", {}, QStringLiteral("empty.txt")), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenStage stage({c.cue});
        stage.start();
        const auto screen = screenOf(stage);
        ASSERT_TRUE(screen);
        EXPECT_EQ(shownPhoto(stage), -1);
        EXPECT_TRUE(screen->pageViewController->viewControllers().empty());
        // This text is no title from the album, which shows that no photo's info was put into the
        // label.
        EXPECT_EQ(screen->dateLabel->text(), "June 13, 2020");
        EXPECT_EQ(screen->thumbs->collectionView->numberOfItemsInSection(0), c.thumbnails);
        // With thumbnails present the first is drawn expanded even though no page is open; with an
        // empty strip there is none to expand, hence -1.
        EXPECT_EQ(expandedThumbnail(*screen), c.thumbnails == 0 ? -1 : 0);
        // An empty pager has no current page to move from, so a swipe must not bring in a photo
        // either.
        swipe(stage, true);
        EXPECT_EQ(shownPhoto(stage), -1);
    }
}

TEST_F(PhotosSceneTest, ZoomingHidesTheChromeAndATenthLaterTurnsItDarkAndBackToOneLight) {
    ScreenStage stage({album.cue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const auto& back = screen->buttons[PhotosButton::back];
    doubleTapMiddle(stage);
    // The photo grows into the zoom rather than jumping to it.
    std::shared_ptr<ui::View> zoomed;
    // Walks the view tree for a scroll view zoomed beyond 1 and asks its delegate which view it
    // enlarges. It is a std::function and not a plain lambda because it calls itself for the
    // subviews.
    const std::function<void(const std::shared_ptr<ui::View>&)> find = [&](const std::shared_ptr<ui::View>& view) {
        if (const auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(view); scroll && scroll->zoomScale() > 1 && scroll->delegate())
            zoomed = scroll->delegate()->viewForZooming(*scroll);
        for (const auto& child : view->subviews()) find(child);
    };
    find(stage.window());
    ASSERT_TRUE(zoomed);
    EXPECT_TRUE(zoomed->layer()->hasAnimations());
    // Stops halfway to the tenth of a second. The controls already count as hidden, but the button
    // still has its light picture: a change to dark at this point would be seen while the chrome
    // fades.
    stage.pump(0.05);
    EXPECT_EQ(screen->cropButton->alpha(), 1);
    EXPECT_FALSE(screen->isShowingControls);
    EXPECT_EQ(back->button->image(ui::ControlStateNormal).assetName(), "button_photos_back");
    stage.pump(1);
    // Three times as large, the photo still fits the screen and stays in its middle.
    EXPECT_EQ(shownPhoto(stage), 0);
    EXPECT_EQ(back->alpha(), 0);
    EXPECT_EQ(screen->thumbs->view()->alpha(), 0);
    EXPECT_EQ(back->button->image(ui::ControlStateNormal).assetName(), "button_photos_back_dark");
    EXPECT_EQ(screen->typeIcon->image().assetName(), "button_photos_type_raw_dark");
    EXPECT_FALSE(screen->topBlurView->isHidden());
    // A tap while zoomed shows the dark chrome without the strip and hides "Crop".
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()});
    stage.pump(1);
    EXPECT_EQ(back->alpha(), 1);
    EXPECT_EQ(screen->thumbs->view()->alpha(), 0);
    EXPECT_EQ(screen->cropButton->alpha(), 0);
    // The second double tap undoes the zoom. The chrome is already visible here, so this also
    // covers going from dark to light without hiding it first, and the strip comes back with it.
    doubleTapMiddle(stage);
    stage.pump(1);
    EXPECT_EQ(back->alpha(), 1);
    EXPECT_EQ(screen->thumbs->view()->alpha(), 1);
    EXPECT_EQ(back->button->image(ui::ControlStateNormal).assetName(), "button_photos_back");
    EXPECT_TRUE(screen->topBlurView->isHidden());
    // Five points from the left edge lies beside the photo, on the page background. No album
    // colour is nearly white, so a lightness close to 255 can only be the light background.
    EXPECT_NEAR(colorAt(stage.render(), 5, bounds.midY()).lightness(), 255, 8);
}

// With a double tap chosen to continue, a single tap must still toggle the chrome but leave the
// step running. The second cue is there so that the end of the step shows as a change of the
// current label.
TEST_F(PhotosSceneTest, ASingleTapTogglesTheChromeAndOnlyTheChosenTapEndsTheStep) {
    ScreenStage stage({album.cue("one", {setting("Tap Type to Continue", choice("Double Tap"))}), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()});
    stage.pump(1);
    EXPECT_EQ(stage.current(), "one");
    EXPECT_EQ(screen->buttons[PhotosButton::trash]->alpha(), 0);
    EXPECT_EQ(screen->thumbs->view()->alpha(), 0);
    // Hiding the chrome also turns the background beside the photo black.
    EXPECT_NEAR(colorAt(stage.render(), 5, bounds.midY()).lightness(), 0, 8);
    doubleTapMiddle(stage);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

TEST_F(PhotosSceneTest, LeavingWithTheChromeHiddenGivesTheNextScreenItsStatusBar) {
    ScreenStage stage({album.cue("one"), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    // Held by the test itself, so the same bar is looked at before and after the screen changes.
    const auto bar = screen->host()->statusBar();
    ASSERT_TRUE(bar);
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()});
    stage.pump(1);
    EXPECT_EQ(bar->view()->alpha(), 0);
    stage.next();
    EXPECT_EQ(stage.current(), "after");
    // The photo screen faded a bar that outlives it. Unless leaving restores the alpha, the next
    // screen would start with an invisible one.
    EXPECT_EQ(bar->view()->alpha(), 1);
}

TEST_F(PhotosSceneTest, HideThumbnailsKeepsTheStripHiddenAndTappingAThumbnailShowsItsPhoto) {
    {
        // The setting uses the hidden flag, whereas toggling the chrome only changes alpha, so
        // showing the controls can't bring this strip back. The inner scope ends this stage before
        // the next one is built.
        ScreenStage stage({album.cue("one", {setting("Hide Thumbnails", toggle(true))})});
        stage.start();
        EXPECT_TRUE(screenOf(stage)->thumbs->view()->isHidden());
    }
    ScreenStage stage({album.cue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    const auto cell = screen->thumbs->collectionView->cellForItem(ui::IndexPath::forItem(2, 0));
    ASSERT_TRUE(cell);
    stage.tap(*cell);
    stage.pump(1);
    EXPECT_EQ(shownPhoto(stage), 2);
    EXPECT_EQ(screen->dateLabel->text(), "Photo 2");
    EXPECT_EQ(expandedThumbnail(*screen), 2);
}

// Where a photo's colour shows on the frame's middle row and column, in pixels: left, right, top, bottom.
std::array<int, 4> photoExtent(const QImage& frame, const QColor& color) {
    // Starts inverted, with the left edge at the frame's width and the right at -1, so a colour
    // that is never found leaves right below left. On a row 10 pixels wide with the colour at 3 to
    // 6, the pair goes from 10 and -1 to 3 and 6.
    std::array<int, 4> extent{frame.width(), -1, frame.height(), -1};
    for (int x = 0; x < frame.width(); ++x)
        if (near(frame.pixelColor(x, frame.height() / 2), color)) extent[0] = std::min(extent[0], x), extent[1] = x;
    for (int y = 0; y < frame.height(); ++y)
        if (near(frame.pixelColor(frame.width() / 2, y), color)) extent[2] = std::min(extent[2], y), extent[3] = y;
    return extent;
}

// The page on display shows the chosen photo itself: laid out for that photo's shape, as a page made for it.
TEST_F(PhotosSceneTest, APhotoChosenOnTheStripLiesAsOnAPageOfItsOwn) {
    // Has the same colour as photo 1 but its sides swapped. The table made here doesn't list photo
    // 1, so this colour can only come from the wide picture.
    album.pictures.write(QStringLiteral("photos/wide.png"), 160, 90, PhotosTestAlbum::colors[1]);
    album.writeTable(QStringLiteral("shapes.txt"), {QStringLiteral("0.png\tTall\t0:00\t"), QStringLiteral("wide.png\tWide\t1:00\t"),
                                                     QStringLiteral("2.png\tTall again\t2:00\t")});
    ScreenStage fresh({album.cue("fresh", {PhotosTestAlbum::startIndex(1)}, QStringLiteral("shapes.txt"))});
    fresh.start();
    const auto alone = photoExtent(fresh.render(), PhotosTestAlbum::colors[1]);
    // Makes sure the colour was found at all. Otherwise two frames without the photo would give
    // equal extents and the comparison below would pass for nothing.
    ASSERT_GE(alone[1], alone[0]);
    ScreenStage stage({album.cue("chosen", {}, QStringLiteral("shapes.txt"))});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    // Goes from tall to wide, back to tall, and to wide again, so the page must take on a new
    // shape in both directions and not merely on the first change.
    for (const int item : {1, 2, 1}) {
        SCOPED_TRACE(item);
        const auto cell = screen->thumbs->collectionView->cellForItem(ui::IndexPath::forItem(item, 0));
        ASSERT_TRUE(cell);
        stage.tap(*cell);
        stage.pump(1);
        EXPECT_EQ(screen->dateLabel->text(), item == 1 ? "Wide" : "Tall again");
        if (item == 1) {
            EXPECT_EQ(photoExtent(stage.render(), PhotosTestAlbum::colors[1]), alone);
        }
    }
}

// Settling moves one thumbnail along the finger's last motion from the one in the middle, never past an end.
TEST_F(PhotosSceneTest, SettlingExpandsTheMiddleThumbnailShiftedByTheReleaseVelocitysSign) {
    struct Case {
        int middle;
        double velocity;
        int settled;
    };
    // A finger moving left has a negative velocity and leads to the next photo: middle 2 with -300
    // settles on 3, with 300 on 1, and with 0 stays on 2. At 4 and at 0 the shift would leave the
    // strip, so it is held at the end.
    const Case cases[] = {{2, -300, 3}, {2, 300, 1}, {2, 0, 2}, {4, -300, 4}, {0, 300, 0}};
    ScreenStage stage({album.cue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const auto& strip = *screen->thumbs;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("middle %1, velocity %2").arg(c.middle).arg(c.velocity).toStdString());
        screen->thumbs->selectIndex(c.middle, false);
        stage.pump(1);
        // Stands in for a real drag. It is set after the selection has come to rest and just
        // before settling, which takes its direction from this sign.
        screen->thumbs->lastVelocity = {c.velocity, 0};
        screen->thumbs->settleOnCenterItem();
        stage.pump(1);
        EXPECT_EQ(expandedThumbnail(*screen), c.settled);
        // The layout's own index and the cell sizes measured above are separate evidence; a layout
        // that changed its index without laying out the cells again would fail only one of them.
        EXPECT_EQ(strip.layout->expandedIndex, c.settled);
        EXPECT_EQ(shownPhoto(stage), c.settled);
        EXPECT_EQ(screen->dateLabel->text(), QStringLiteral("Photo %1").arg(c.settled));
        const ui::Rect middle = strip.collectionView->cellForItem(ui::IndexPath::forItem(c.settled, 0))->frame();
        // Cell frames are in content coordinates, so subtracting the offset gives the place within
        // the visible strip. In a strip 390 wide scrolled by 100, a centred cell has its middle at
        // 295, since 295 - 100 = 195.
        EXPECT_NEAR(middle.midX() - strip.collectionView->contentOffset().x, strip.collectionView->bounds().size.width / 2, 0.5);
    }
}

TEST_F(PhotosSceneTest, DraggingTheStripChangesThePhotoAsItGoesAndSettlesOneOnAlongTheFlick) {
    ScreenStage stage({album.cue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const auto& strip = screen->thumbs->collectionView;
    // Fingers work in window points, so the strip's bounds are converted first.
    const ui::Rect frame = strip->convertRect(strip->bounds(), stage.window().get());
    // About two thumbnails to the left, the finger still moving as it lifts.
    stage.fingers().pan({frame.midX() + 30, frame.midY()}, {frame.midX() - 30, frame.midY()}, 0.3, 20);
    // Read before any pumping, so it is the photo reached by the drag itself, without momentum.
    const int dragged = shownPhoto(stage);
    EXPECT_GE(dragged, 2);
    EXPECT_EQ(screen->dateLabel->text(), QStringLiteral("Photo %1").arg(dragged));
    // Long enough for both the momentum and the settling after it to finish.
    stage.pump(2);
    const int settled = expandedThumbnail(*screen);
    // Momentum carries it on, and settling takes one more along the flick.
    EXPECT_GT(settled, dragged);
    EXPECT_EQ(shownPhoto(stage), settled);
    // Swiping the photo moves the strip along without a report of its own.
    swipe(stage, false);
    EXPECT_EQ(shownPhoto(stage), settled - 1);
    EXPECT_EQ(expandedThumbnail(*screen), settled - 1);
}


// Each thumbnail's picture covers its whole cell, while a drag narrows them all and once the middle one
// has grown again.
TEST_F(PhotosSceneTest, EachThumbnailPictureFillsItsCellWhileDraggedAndAtRest) {
    ScreenStage stage({album.cue("one")});
    stage.start();
    const auto screen = screenOf(stage);
    ASSERT_TRUE(screen);
    const auto& strip = screen->thumbs->collectionView;
    // Returns the distinct widths of the visible cells. The null check uses EXPECT and continue
    // because GoogleTest's ASSERT macros can't be used in a function that returns a value.
    const auto expectFilled = [&](const char* when) {
        std::set<double> widths;
        for (const auto& path : strip->indexPathsForVisibleItems()) {
            const auto cell = std::dynamic_pointer_cast<ThumbnailCell>(strip->cellForItem(path));
            EXPECT_TRUE(cell) << when;
            if (!cell) continue;
            // Brings the image view up to date with the cell's present size; without it an old
            // frame from before the resize could be compared.
            cell->layoutIfNeeded();
            EXPECT_EQ(cell->imageView->convertRect(cell->imageView->bounds(), stage.window().get()),
                      cell->convertRect(cell->bounds(), stage.window().get()))
                << when << " " << path.item;
            widths.insert(cell->bounds().width());
        }
        return widths;
    };
    const auto atRest = expectFilled("at rest");
    // Two widths: the one expanded thumbnail, and the narrow size shared by the others.
    EXPECT_EQ(atRest.size(), 2u);
    // The strip is dragged directly instead of with fingers, so it can be held in the middle of a
    // drag while the cells are measured.
    strip->beginDragging();
    strip->dragTo({-30, 0});
    stage.pump(0.5);
    const auto dragged = expectFilled("dragged");
    EXPECT_EQ(dragged.size(), 1u);
    // The set is sorted, so this compares the single dragged width with the widest at rest. It
    // shows that the expanded cell shrank, and not that the others grew to match it.
    EXPECT_LT(*dragged.begin(), *atRest.rbegin());
    strip->endDragging({});
}

}  // namespace
}  // namespace velkaro
