/*
 * Runs the photo viewer in a real window with injected fingers and checks what a person would see:
 * zoom, title, bars, page turns and the picture handed back on closing. A ViewerStage per case
 * builds the player, viewer, window and touch injector on one virtual clock. Touches only have
 * their full effect once the clock is pumped, so a test acts, pumps for longer than the animation
 * takes, then reads frames or state. The viewer starts with its bars hidden, so tests about the
 * title or the close button bring them up first.
 */
#include "Velkaro/scenes/messages/input/messages_image_list_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/screen_host.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;
using Metrics = MessagesImageViewerLook::Metrics;

ui::Image picture(int width, int height, QColor colour) {
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(colour);
    return ui::Image(pixels);
}

// The viewer full screen in a window on the virtual clock, as the conversation shows it.
struct ViewerStage {
    // The defaulted metrics stand in for Metrics::forDevice(), so the pad, phone and system flags
    // come from the test and not from the device it runs on. The screen size is still the current
    // device's.
    explicit ViewerStage(Appearance look, Metrics metrics = {}, int pictureCount = 3)
        : player(std::make_shared<ScenePlayer>()) {
        // The viewer's pictures are drawn with the conversation's.
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
        // The appearance goes on the player before ScreenLook::of(player) is handed to the viewer,
        // so the bars are built for the look under test.
        player->setAppearance(look);
        viewer = ui::make<MessagesImageListViewController>(ScreenLook::of(player), ScreenHost::detached(), metrics);
        window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
        window->makeKeyAndVisible();
        window->addSubview(viewer->view());
        // The view gets its full-screen frame before setImages, so the first page is laid out
        // against the real screen size.
        viewer->view()->setFrame(window->bounds());
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // The widths grow by 10, so pictures stay distinct even when the five colours repeat:
        // picture 0 is red and 400 wide, picture 5 is red and 450 wide.
        for (int i = 0; i < pictureCount; ++i) pictures.push_back(picture(400 + 10 * i, 300, colours[i % 5]));
        viewer->setImages(pictures, 0);
        events = ui::EventDispatcher::create(window);
        fingers = std::make_unique<ui::TouchInjector>(events, clock.clock());
        pump(0.1);
    }
    // Layout is forced after the clock has moved, so frames read right after a pump reflect what
    // the animations and callbacks changed.
    void pump(double seconds) {
        foundation::pumpMainLoop(clock.clock(), seconds);
        window->layoutIfNeeded();
    }
    ui::Point middle() const { return window->bounds().center(); }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // touch injector is built on this clock and must not outlive it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<MessagesImageListViewController> viewer;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::EventDispatcher> events;
    std::unique_ptr<ui::TouchInjector> fingers;
    std::vector<ui::Image> pictures;
};

TEST(MessagesImageListViewControllerTest, ADoubleTapZoomsToThreeAboutThePointAndASecondBackToOne) {
    ViewerStage stage(os18);
    const auto page = stage.viewer->currentPage();
    ASSERT_TRUE(page);
    // Read before the zoom, as the baseline for both the enlarged width and the return to it.
    const double fittedWidth = page->imageView->frame().size.width;
    stage.fingers->tap(stage.middle() + ui::Point{40, 0}, 2);
    // Half a second outlasts the page's 0.3 second zoom, so the final scale and offset are read,
    // not values on the way.
    stage.pump(0.5);
    EXPECT_DOUBLE_EQ(page->scrollView->zoomScale(), 3);
    EXPECT_NEAR(page->imageView->frame().size.width, 3 * fittedWidth, 0.5);
    // The tapped point, 40 points right of the middle, is brought to the middle: the offset moved by 3 x.
    const ui::Point offset = page->scrollView->contentOffset();
    // The tap lands at fittedWidth / 2 + 40 in the picture; scaled by 3 and less half the window,
    // that is the offset which centres it. With a picture and window both 400 wide: (200 + 40) * 3
    // - 200 = 520.
    EXPECT_NEAR(offset.x, (fittedWidth / 2 + 40) * 3 - stage.window->bounds().size.width / 2, 1);
    EXPECT_FALSE(stage.viewer->barsShown());

    // Where this tap lands does not matter: on a zoomed page doubleTap goes back to the minimum
    // scale without reading the location.
    stage.fingers->tap(stage.middle(), 2);
    stage.pump(0.5);
    EXPECT_DOUBLE_EQ(page->scrollView->zoomScale(), 1);
    EXPECT_NEAR(page->imageView->frame().size.width, fittedWidth, 0.5);
}

TEST(MessagesImageListViewControllerTest, ASmallPictureIsEnlargedToFillTheScreenWidthAndCentred) {
    ViewerStage stage(os26);
    stage.viewer->setImages({picture(40, 30, Qt::red)}, 0);
    stage.pump(0.1);
    const auto page = stage.viewer->currentPage();
    const ui::Size screen = stage.window->bounds().size;
    const ui::Rect frame = page->imageView->frame();
    EXPECT_NEAR(frame.size.width, screen.width, 0.5);
    EXPECT_NEAR(frame.size.height, screen.width * 30 / 40, 0.5);
    EXPECT_NEAR(page->scrollView->contentInset().top, (screen.height - frame.size.height) / 2, 0.5);
    // What shows in the middle of the screen is the picture's red.
    const QImage shot = ui::OffscreenHost(stage.window).render();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::red));
}

TEST(MessagesImageListViewControllerTest, TheTitleAndCloseButtonFollowTheLookAndThePhone) {
    struct Case {
        Appearance look;
        bool pad;
        QString title;          // the plain text, or the words before the chevron
        bool chevron;
        QString closeTitle;     // empty for the cross
        bool crossOnLeft;
        bool separator;
    };
    // The last two rows differ only in pad: the newest look moves the cross to the left and adds
    // the separator on a phone, while a pad keeps the arrangement of os26.
    const Case cases[] = {
        {os15, false, "1 of 3", false, "Close", false, false},
        {os17, false, "Photo", true, "Done", false, false},
        {os26, false, "Photo", true, "", false, false},
        {os27, false, "Photo", true, "", true, true},
        {os27, true, "Photo", true, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 pad %2").arg(appearanceRawValue(c.look)).arg(c.pad).toStdString());
        ViewerStage stage(c.look, {.pad = c.pad});
        // As the conversation does once the viewer has grown to the full screen.
        stage.viewer->toggleBars();
        const auto& viewer = *stage.viewer;
        const QString shown = viewer.titleLabel->attributedText().string();
        EXPECT_TRUE(shown.startsWith(c.title));
        // The chevron is an image attachment inside the title's text, so it shows up in the string
        // as the attachment character.
        EXPECT_EQ(shown.contains(ui::AttributedString::attachmentCharacter), c.chevron);
        if (!c.closeTitle.isEmpty()) {
            EXPECT_EQ(viewer.closeItem->title(), c.closeTitle);
            EXPECT_EQ(viewer.activeTopBar(), viewer.topToolBar);
            // The toolbar reaches up under the status bar; its button stands below it, level with the title.
            const auto& root = stage.viewer->view();
            root->layoutIfNeeded();
            const auto button = viewer.closeItem->view();
            // A failed ASSERT leaves the whole test, not just this round of the loop, so the
            // remaining looks go unchecked.
            ASSERT_TRUE(button && button->superview());
            const ui::Rect close = button->superview()->convertRect(button->frame(), root.get());
            // topToolbarHeight less barHeight is where the bar's bottom row begins. Empty metrics
            // are enough here, because pad has no part in topToolbarHeight.
            EXPECT_GT(close.minY(), MessagesImageViewerLook::forLook(c.look, {}).topToolbarHeight - ui::Toolbar::barHeight + 4)
                << "in the row at the bar's bottom";
            EXPECT_NEAR(close.midY(), viewer.titleLabel->frame().midY(), 8);
            continue;
        }
        EXPECT_EQ(viewer.activeTopBar(), viewer.topNaviBar);
        EXPECT_EQ(viewer.closeItem->image().assetName(), "xmark");
        const auto item = viewer.topNaviBar->topItem();
        ASSERT_TRUE(item);
        // Both sides are compared with the expected flag, so a cross present on both sides, or on
        // neither, fails one of the two checks.
        EXPECT_EQ(item->leftBarButtonItem() == viewer.closeItem, c.crossOnLeft);
        EXPECT_EQ(item->rightBarButtonItem() == viewer.closeItem, !c.crossOnLeft);
        EXPECT_EQ(viewer.topBarSeparator->superview().get() == viewer.topNaviBar.get(), c.separator);
    }
}

// From os26 on a system of 26 the bottom bar holds four buttons, each with its picture; before, two.
TEST(MessagesImageListViewControllerTest, TheBottomBarsButtonsAllShowTheirPictures) {
    struct Case {
        Appearance look;
        bool glassSystem;
        int buttons;
    };
    // The two os26 rows show that the look alone is not enough for four buttons, and the os18 row
    // that a glass system alone is not either.
    for (const Case& c : {Case{os18, true, 2}, Case{os26, true, 4}, Case{os26, false, 2}}) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ViewerStage stage(c.look, {.glassSystem = c.glassSystem});
        int buttons = 0;
        for (const auto& item : stage.viewer->bottomToolBar->items()) {
            // Flexible spaces are items of the toolbar too, but they only push the buttons apart
            // and would spoil the count.
            if (item->systemItem() == ui::BarButtonSystemItem::FlexibleSpace) continue;
            ++buttons;
            EXPECT_TRUE(item->systemItem() || !item->image().isNull()) << buttons;
        }
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST(MessagesImageListViewControllerTest, BeforeOs16TheTitleCountsThePageTurnedTo) {
    ViewerStage stage(os15, {}, 5);
    stage.viewer->toggleBars();
    stage.pump(0.3);
    for (int turn = 0; turn < 2; ++turn) {
        // A drag of 300 points to the left turns one page forward. Two turns from index 0 end at
        // index 2, which the title counts from one as "3 of 5".
        stage.fingers->pan(stage.middle() + ui::Point{150, 0}, stage.middle() - ui::Point{150, 0}, 0.2);
        // The page turn must settle before the next drag starts, or the second turn could begin
        // from a pager still moving.
        stage.pump(1);
    }
    EXPECT_EQ(stage.viewer->currentIndex(), 2);
    EXPECT_EQ(stage.viewer->titleLabel->text(), "3 of 5");
}

TEST(MessagesImageListViewControllerTest, CloseHandsBackThePictureShownNotTheOneOpenedAt) {
    ViewerStage stage(os26, {}, 3);
    std::optional<ui::Image> closedOn;
    stage.viewer->closeCallback = [&closedOn](const ui::Image& shown) { closedOn = shown; };
    // The viewer opened at picture 0, so turning one page first makes the picture shown differ
    // from the one opened at.
    stage.fingers->pan(stage.middle() + ui::Point{150, 0}, stage.middle() - ui::Point{150, 0}, 0.2);
    stage.pump(1);
    stage.viewer->showBars();
    stage.pump(0.3);
    // The cross, as the performer taps it.
    const auto cross = stage.viewer->closeItem->view();
    ASSERT_TRUE(cross && cross->window());
    const ui::Rect b = cross->bounds();
    // The cross's centre is converted from the button's own coordinates to the window's, where the
    // fingers tap.
    stage.fingers->tap(cross->convertPoint(b.center(), stage.window.get()));
    stage.pump(0.1);
    // The optional stays empty if the callback never ran, and dereferencing it below would then be
    // undefined.
    ASSERT_TRUE(closedOn);
    EXPECT_EQ(*closedOn, stage.pictures[1]);
}

TEST(MessagesImageListViewControllerTest, OnlyThePagesShownOrTurnedToAreMade) {
    ViewerStage stage(os18, {}, 50);
    stage.viewer->setImages(stage.pictures, 20);
    EXPECT_EQ(stage.viewer->currentIndex(), 20);
    int made = 0;
    // isPageMade only asks; calling page(i) here would make every page and defeat the count.
    for (int i = 0; i < 50; ++i) made += stage.viewer->isPageMade(i);
    // The first page the pager starts on and the one opened at.
    EXPECT_EQ(made, 2);
    // An index outside the pictures shows the first page and keeps the index.
    stage.viewer->setImages(stage.pictures, 99);
    EXPECT_EQ(stage.viewer->currentIndex(), 20);
    const auto shown = stage.viewer->pageViewController->viewControllers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<MessagesImageViewController>(shown.front())->page, 0);
}

}  // namespace
}  // namespace velkaro
