#include "Velkaro/scenes/system/switcher/app_switcher_scene_view_controller.h"

#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/scrolling/scroll_indicators.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = AppSwitcherSceneViewController;

class AppSwitcherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        for (int app = 0; app < 5; ++app) {
            folder.write(QStringLiteral("assets/shot%1.png").arg(app), testsupport::solidPng(39, 84, qRgb(50 * app, 80, 160)));
            folder.write(QStringLiteral("assets/icon%1.png").arg(app), testsupport::solidPng(20, qRgb(200, 50 * app, 60)));
        }
    }

    std::shared_ptr<Cue> switcher(const QString& label, const QString& apps, const QString& dock, bool home = false) const {
        folder.write(QStringLiteral("apps_%1.txt").arg(label), apps.toUtf8());
        folder.write(QStringLiteral("dock_%1.txt").arg(label), dock.toUtf8());
        auto cue = makeCue("AppSwitcher", label,
                           {setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
                            setting("App Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "apps_%1.txt"})").arg(label)),
                            setting("Dock Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "dock_%1.txt"})").arg(label)),
                            setting("Use Home Animation", toggle(home))});
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        }
        return cue;
    }

    static std::shared_ptr<AppSwitcherCollectionViewCell> card(Screen& screen, int row) {
        return std::dynamic_pointer_cast<AppSwitcherCollectionViewCell>(screen.listVC->collectionView->cellForItem({0, row}));
    }

    ui::ScopedDevice device{ui::Device::profileFor(QStringLiteral("iPhone16,1"))};
    testsupport::TempFolder folder;
};

const QString fiveApps = QStringLiteral(
    "Mail\tInbox\ticon0.png\tshot0.png\nMaps\t\ticon1\tshot1\nNotes\tToday\ticon2.png\tshot2.png\n"
    "Music\tNow playing\ticon3.png\tshot3.png\nClock\t\ticon4.png\tshot4.png\n");

// Each arrival lists the file's cards (a subtitle-less card's title stands alone, a short line's
// missing fields are empty), both docks with an empty slot where a picture is missing, and a fresh list
// over the one initial screen.
TEST_F(AppSwitcherTest, EachArrivalShowsTheCardsAndDocksOfItsFiles) {
    const std::map<QString, QString> files{{"A1", fiveApps}, {"A2", "Short\nPhotos\tAlbums\ticon1.png\n"}, {"A3", fiveApps}};
    std::shared_ptr<AppSwitcherInitialViewController> initial;
    forEachArrival([&](const QString& label) { return switcher(label, files.at(label), "icon0.png\nmissing.png\nicon2.png\textra"); },
                   [&](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       if (!initial) initial = screen->initialVC;
                       EXPECT_EQ(screen->initialVC, initial);
                       ASSERT_EQ(screen->navi->viewControllers().size(), 2u);
                       EXPECT_EQ(screen->navi->topViewController(), screen->listVC);
                       const QString& file = files.at(stage.current());
                       EXPECT_EQ(screen->apps.size(), std::size_t(file.count(u'\n')));
                       const auto first = card(*screen, 0);
                       ASSERT_TRUE(first);
                       if (stage.current() == QStringLiteral("A2")) {
                           EXPECT_EQ(first->centralTitleView->text(), QStringLiteral("Short"));
                           EXPECT_TRUE(first->subtitleView->text().isEmpty());
                           EXPECT_TRUE(first->iconView->image().isNull());
                       } else {
                           EXPECT_EQ(first->titleView->text(), QStringLiteral("Mail"));
                           EXPECT_EQ(first->subtitleView->text(), QStringLiteral("Inbox"));
                           EXPECT_TRUE(first->centralTitleView->text().isEmpty());
                           EXPECT_FALSE(card(*screen, 1)->imageView->image().isNull());
                       }
                       for (const auto& dock : {screen->listVC->dockView, screen->initialVC->dockView}) {
                           const auto& row = dock->arrangedSubviews();
                           ASSERT_EQ(row.size(), 3u);
                           EXPECT_FALSE(dynamic_cast<HomeDockView::DockIconView*>(row[1].get()));
                           EXPECT_TRUE(dynamic_cast<HomeDockView::DockIconView*>(row[2].get()));
                           // The slot takes an icon's room, in the system's grey.
                           dock->layoutIfNeeded();
                           EXPECT_EQ(row[1]->frame().size, row[0]->frame().size);
                           EXPECT_EQ(row[1]->backgroundColor(), ui::Color(0.5, 0.5, 0.5));
                       }
                   });
}

// Thousands of lines naming one shot and one icon make one decode of each, the scene's shared one,
// under its bound: every card shows the very picture every other reader of the file gets.
TEST_F(AppSwitcherTest, LinesNamingOneShotShareTheScenesOneDecode) {
    const DecodedImageCache::Scope preparing;
    QString lines;
    for (int app = 0; app < 2000; ++app) lines += QStringLiteral("App %1\t\ticon0.png\tshot0.png\n").arg(app);
    ScreenStage stage({switcher("A", lines, "icon0.png"), makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->apps.size(), 2000u);
    const qint64 shot = DecodedImageCache::decode(folder.filePath("assets/shot0.png")).cacheKey();
    const qint64 icon = DecodedImageCache::decode(folder.filePath("assets/icon0.png")).cacheKey();
    for (const auto& app : screen->apps) {
        ASSERT_EQ(app->screenshot.pixels().cacheKey(), shot);
        ASSERT_EQ(app->icon.pixels().cacheKey(), icon);
    }
    const auto first = card(*screen, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->imageView->image().pixels().cacheKey(), shot);
}

// Outside home mode too the cards lie over a blur of the wallpaper and the dock: the dock's icons show
// softened around the cards.
TEST_F(AppSwitcherTest, TheCardsLieOverABlurOfTheWallpaperAndTheDock) {
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home);
        ScreenStage stage({switcher("A", fiveApps, "icon0.png\nicon1.png", home), makeCue("Instructions", "after")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        auto& list = *screen->listVC;
        const auto& layers = list.view()->subviews();
        const auto at = [&](const std::shared_ptr<ui::View>& view) { return std::find(layers.begin(), layers.end(), view) - layers.begin(); };
        EXPECT_LT(at(list.dockView), at(list.backgroundBlurView));
        EXPECT_LT(at(list.backgroundBlurView), at(list.collectionView));
        EXPECT_EQ(list.backgroundBlurView->frame(), list.view()->bounds());
        EXPECT_GT(list.backgroundBlurView->visualEffectView()->intensity(), 0);
        const QImage rendered = stage.render();
        const double scale = rendered.width() / stage.window()->bounds().width();
        // An icon's edge inside the dock: sharp, it would step from the icon's colour to the dock's in a pixel.
        const auto& icon = *list.dockView->arrangedSubviews().front();
        const ui::Rect shown = icon.convertRect(icon.bounds(), stage.window().get());
        const int y = int(shown.midY() * scale), edge = int(shown.minX() * scale);
        const QColor inside = rendered.pixelColor(edge + 2, y), outside = rendered.pixelColor(edge - 2, y);
        const QColor farInside = rendered.pixelColor(edge + int(8 * scale), y), farOutside = rendered.pixelColor(edge - int(8 * scale), y);
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        EXPECT_LT(distance(inside, outside), distance(farInside, farOutside) / 2);
    }
}

// The carousel dragged across shows no scroll bar along its bottom edge: the strip there looks the same while
// the cards move as once everything has come to rest.
TEST_F(AppSwitcherTest, DraggingTheCarouselShowsNoScrollBar) {
    ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")});
    stage.start();
    ASSERT_TRUE(stage.shown<Screen>());
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().pan({bounds.maxX() - 40, bounds.midY()}, {40, bounds.midY()}, 0.3);
    const QImage moving = stage.render();
    stage.pump(3);
    const QImage still = stage.render();
    const double scale = double(moving.width()) / bounds.width();
    const int bottom = int(std::round((bounds.maxY() - ui::ScrollIndicators::edgeMargin - ui::ScrollIndicators::thickness) * scale));
    const QRect strip(0, bottom, moving.width(), int(std::ceil(ui::ScrollIndicators::thickness * scale)));
    EXPECT_EQ(testsupport::largestChannelDifference(moving.copy(strip), still.copy(strip)), 0);
}

// The list's dock takes the player's blur as the home screens' dock does: darker in dark mode.
TEST_F(AppSwitcherTest, TheDockDarkensInDarkMode) {
    QColor shown[2];
    for (const bool dark : {false, true}) {
        ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")}, Appearance::os18);
        stage.scene().player->setDarkMode(dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage rendered = stage.render();
        const ui::Rect dock = screen->listVC->dockView->frame();
        const double scale = double(rendered.width()) / stage.window()->bounds().width();
        // Beside the one icon, on the dock's own ground.
        shown[dark] = rendered.pixelColor(int((dock.maxX() - 12) * scale), int(dock.midY() * scale));
    }
    EXPECT_LT(shown[true].lightness() + 20, shown[false].lightness()) << shown[false].name().toStdString() << " " << shown[true].name().toStdString();
}

// The part of a card's picture on the screen, in the window.
ui::Rect shownPicture(ScreenStage& stage, const AppSwitcherCollectionViewCell& card) {
    const ui::Rect shown = card.imageView->convertRect(card.imageView->bounds(), stage.window().get());
    return shown.intersected(stage.window()->bounds());
}

// A finger choosing the card in row 3 sends its neighbours two screens aside, stacked by row, grows it to full
// screen and ends the step once the final screen shows.
TEST_F(AppSwitcherTest, ChoosingACardSendsTheOthersAsideAndEndsTheStep) {
    ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    auto& cards = *screen->listVC->collectionView;
    cards.scrollToItem({0, 3}, ui::CollectionViewScrollPosition::CenteredHorizontally, false);
    cards.layoutIfNeeded();
    ASSERT_TRUE(card(*screen, 2) && card(*screen, 3) && card(*screen, 4));
    // A finger on the part of the card's picture left of the cards before it, which lie over it.
    const ui::Rect picture = shownPicture(stage, *card(*screen, 3)), before = shownPicture(stage, *card(*screen, 2));
    stage.fingers().tap({(picture.minX() + before.minX()) / 2, picture.midY()});
    const double width = ui::Device::current().screenSize().width;
    const std::pair<int, double> expected[] = {{2, 2 * width}, {3, 0}, {4, -2 * width}};
    for (const auto& [row, x] : expected) {
        const auto* modifiers = ui::SharedElementTransition::modifiers(*card(*screen, row));
        ASSERT_TRUE(modifiers && modifiers->position && modifiers->zPosition);
        EXPECT_NEAR(modifiers->position->x, x, 1e-9);
        EXPECT_EQ(*modifiers->zPosition, 1000 - row);
    }
    EXPECT_EQ(ui::SharedElementTransition::identifier(*card(*screen, 3)->imageView), QStringLiteral("SelectedImage"));
    stage.pump(2);
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
}

// The box of the pixels that show a colour (within a few steps a channel), in points of the window.
ui::Rect shownArea(const QImage& rendered, QRgb colour, double scale) {
    QRect box;
    for (int y = 0; y < rendered.height(); y += 2)
        for (int x = 0; x < rendered.width(); x += 2) {
            const QRgb pixel = rendered.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) + std::abs(qBlue(pixel) - qBlue(colour)) <= 12)
                box |= QRect(x, y, 2, 2);
        }
    return {box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale};
}

// A finger taps a card: that card's picture grows from where it lay to the whole screen, and the step ends
// once it fills it. The front card and the one half hidden behind it, each tapped where it shows.
TEST_F(AppSwitcherTest, ATappedCardGrowsToTheWholeScreenAndTheStepEnds) {
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")});
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto tapped = card(*screen, row);
        ASSERT_TRUE(tapped);
        // The picture beside the front card where no other card lies over it.
        const ui::Rect picture = shownPicture(stage, *tapped);
        const ui::Rect front = shownPicture(stage, *card(*screen, 0));
        const double x = row == 0 ? picture.midX() : (picture.minX() + std::min(picture.maxX(), front.minX())) / 2;
        stage.fingers().tap({x, picture.midY()});
        // The tapped app's picture in frames a tenth of a second apart, until the step ends.
        const QRgb shot = qRgb(50 * row, 80, 160);
        const ui::Rect bounds = stage.window()->bounds();
        std::vector<ui::Rect> areas;
        while (stage.current() == QStringLiteral("cards") && areas.size() < 20) {
            const QImage rendered = stage.render();
            areas.push_back(shownArea(rendered, shot, rendered.width() / bounds.width()));
            stage.pump(0.1);
        }
        EXPECT_EQ(stage.current(), QStringLiteral("next"));
        ASSERT_GE(areas.size(), 3u);
        EXPECT_NEAR(areas.front().width(), picture.width(), 4);
        EXPECT_NEAR(areas.front().height(), picture.height(), 4);
        for (std::size_t frame = 1; frame < areas.size(); ++frame) {
            EXPECT_GE(areas[frame].width(), areas[frame - 1].width() - 1) << frame;
            EXPECT_GE(areas[frame].height(), areas[frame - 1].height() - 1) << frame;
        }
        EXPECT_NEAR(areas.back().width(), bounds.width(), 4);
        EXPECT_NEAR(areas.back().height(), bounds.height(), 4);
    }
}

// A finger swipes the card up quickly from the middle of the part of its picture on the screen.
void swipeUp(ScreenStage& stage, const AppSwitcherCollectionViewCell& card) {
    const ui::Rect shown = card.imageView->convertRect(card.imageView->bounds(), stage.window().get());
    const double x = (std::max(shown.minX(), 0.0) + std::min(shown.maxX(), stage.window()->bounds().maxX())) / 2;
    stage.fingers().pan({x, shown.midY()}, {x, shown.midY() - 300}, 0.1);
    stage.pump(1);
}

// A card swiped up by a finger leaves off the top and the list holds one card less, the next first.
TEST_F(AppSwitcherTest, ACardSwipedUpByAFingerLeaves) {
    ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto thrown = card(*screen, 0);
    ASSERT_TRUE(thrown);
    swipeUp(stage, *thrown);
    EXPECT_TRUE(thrown->isHidden());
    EXPECT_LE(thrown->convertRect(thrown->bounds(), stage.window().get()).maxY(), 0);
    ASSERT_EQ(screen->listVC->apps.size(), 4u);
    const auto next = card(*screen, 0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->centralTitleView->text(), QStringLiteral("Maps"));
    EXPECT_EQ(stage.current(), QStringLiteral("cards"));
}

// Once a card has been swiped away the cards after it close up: each comes to where the one before it lay.
TEST_F(AppSwitcherTest, TheRowClosesUpAfterASwipe) {
    ScreenStage stage({switcher("cards", fiveApps, "icon0.png"), makeCue("Instructions", "next")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const ui::Rect bounds = stage.window()->bounds();
    const auto pictureOf = [&](int app) {
        const QImage rendered = stage.render();
        return shownArea(rendered, qRgb(50 * app, 80, 160), rendered.width() / bounds.width());
    };
    const ui::Rect front = pictureOf(0), behind = pictureOf(1);
    ASSERT_GT(front.width(), 100);
    swipeUp(stage, *card(*screen, 0));
    stage.pump(1);
    for (const auto& [app, place] : {std::pair{1, front}, std::pair{2, behind}}) {
        SCOPED_TRACE(app);
        const ui::Rect shown = pictureOf(app);
        EXPECT_NEAR(shown.minX(), place.minX(), 4);
        EXPECT_NEAR(shown.maxX(), place.maxX(), 4);
        EXPECT_NEAR(shown.midY(), place.midY(), 4);
    }
}

// A finger's tap on the initial picture, down as it shows and lifted while the list is on its way, changes
// nothing: the frames of the push and the list at rest are those without the finger.
TEST_F(AppSwitcherTest, ATapDuringThePushPushesOnce) {
    std::vector<QImage> frames[2];
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        ScreenStage stage({switcher("cards", fiveApps, "icon0.png", true), makeCue("Instructions", "next")});
        stage.scene().player->playNextCue(true);
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const ui::Rect bounds = stage.window()->bounds();
        const ui::Point middle{bounds.midX(), bounds.midY()};
        ASSERT_EQ(stage.window()->hitTest(middle), screen->initialVC->imageView);
        const int finger = tapped ? stage.fingers().down(middle) : 0;
        stage.pump(0.05);
        if (tapped) stage.fingers().up(finger, middle);
        for (int frame = 0; frame < 2; ++frame) {
            stage.pump(0.2);
            frames[tapped].push_back(stage.render());
        }
        stage.pump(2);
        frames[tapped].push_back(stage.render());
        EXPECT_EQ(screen->navi->viewControllers().size(), 2u);
        EXPECT_EQ(screen->navi->topViewController(), screen->listVC);
    }
    for (std::size_t frame = 0; frame < frames[0].size(); ++frame) {
        EXPECT_EQ(testsupport::largestChannelDifference(frames[0][frame], frames[1][frame]), 0) << frame;
    }
}

// A finger throwing every card away ends the step once, without the final screen.
TEST_F(AppSwitcherTest, EveryCardThrownAwayEndsTheStepOnce) {
    ScreenStage stage({switcher("cards", "Mail\t\ticon0.png\tshot0.png\nMaps\t\ticon1.png\tshot1.png\n", ""), makeCue("Instructions", "next"),
                       makeCue("Instructions", "after")});
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (int thrown = 0; thrown < 2; ++thrown) {
        const auto top = card(*screen, 0);
        ASSERT_TRUE(top);
        swipeUp(stage, *top);
        stage.pump(1);
    }
    EXPECT_EQ(stage.current(), QStringLiteral("next"));
    EXPECT_EQ(screen->navi->topViewController(), screen->listVC);
}

// A sharp upright edge from black to white at edgeX pixels, blurred with a sigma of 25 pixels, becomes the
// Gaussian's mix: Φ(d / 25) of white d pixels into the white (0.841 one sigma in, half at the edge).
void expectEdgeBlurredWithSigma25(const QImage& shown, double edgeX) {
    const int y = shown.height() / 2;
    // (pixels from the edge, the mix of white there)
    const std::pair<double, double> mixes[] = {{-50, 0.023}, {-25, 0.159}, {0, 0.5}, {25, 0.841}, {50, 0.977}};
    for (const auto& [distance, mix] : mixes) {
        SCOPED_TRACE(distance);
        const int x = int(std::lround(edgeX + distance - 0.5));
        EXPECT_NEAR(shown.pixelColor(x, y).green(), 255 * mix, 6);
    }
}

// In home mode the list's background shows the screen as it was, blurred with a sigma of 25 of its pixels.
TEST_F(AppSwitcherTest, HomeModeShowsTheScreenBeforeBlurredWithASigmaOf25Pixels) {
    ScreenStage stage({makeCue("Instructions", "before"), switcher("cards", fiveApps, "icon0.png", true), makeCue("Instructions", "next")});
    stage.start();
    // The screen before the switcher: black left of a line at 100 points, white right of it.
    const ui::Rect bounds = stage.window()->bounds();
    const auto black = ui::make<ui::View>(ui::Rect{0, 0, 100, bounds.height()});
    const auto white = ui::make<ui::View>(ui::Rect{100, 0, bounds.width() - 100, bounds.height()});
    black->setBackgroundColor(ui::Color::black());
    white->setBackgroundColor(ui::Color::whiteColor());
    const auto& root = stage.scene().root->view();
    root->addSubview(black);
    root->addSubview(white);
    stage.next();
    black->removeFromSuperview();
    white->removeFromSuperview();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto& background = *screen->listVC->backgroundImageView;
    ASSERT_TRUE(stage.turnUntil([&] { return !background.image().isNull(); }));
    const QImage shown = background.image().pixels();
    const double scale = shown.width() / bounds.width();
    EXPECT_DOUBLE_EQ(background.image().scale(), scale);
    expectEdgeBlurredWithSigma25(shown, 100 * scale);
}

// Home mode's background is the snapshot blurred with a sigma of 25 of its own pixels, whatever its ratio,
// and keeps that ratio; an empty snapshot gives an empty background.
TEST(AppSwitcherHomeModeBackground, IsTheSnapshotBlurredWithASigmaOf25OfItsPixels) {
    QImage snapshot(390, 200, QImage::Format_ARGB32_Premultiplied);
    snapshot.fill(Qt::white);
    for (int y = 0; y < snapshot.height(); ++y)
        for (int x = 0; x < 150; ++x) snapshot.setPixel(x, y, qRgb(0, 0, 0));
    snapshot.setDevicePixelRatio(3);

    const QImage background = Screen::homeModeBackground(snapshot);
    ASSERT_EQ(background.size(), snapshot.size());
    EXPECT_DOUBLE_EQ(background.devicePixelRatio(), 3);
    expectEdgeBlurredWithSigma25(background, 150);
    // The clamped borders stay their own colours.
    EXPECT_EQ(background.pixelColor(0, 100).green(), 0);
    EXPECT_EQ(background.pixelColor(389, 100).green(), 255);

    EXPECT_TRUE(Screen::homeModeBackground(QImage()).isNull());
}

}  // namespace
}  // namespace velkaro
