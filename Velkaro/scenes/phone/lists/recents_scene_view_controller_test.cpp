/*
 * Plays cues through a test stage and checks what the phone's list screen shows for each page,
 * look and mode. The fixture writes three calls to a file and builds cues that read it; a test
 * makes a stage from such cues and a look, starts it, fetches the screen and lays it out before it
 * reads cells or frames. Most tests run a table of cases with a fresh stage for each and a trace
 * that tells which case failed. The custom segmented control is tested by itself, without a stage.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/lists/custom_segmented_control.h"
#include "Velkaro/scenes/phone/lists/recents_scene_contacts_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "Velkaro/scenes/phone/lists/recents_scene_recents_view_controller.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/segmented_control_glass.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"

#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QVersionNumber>

#include <cmath>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = RecentsSceneViewController;

class RecentsSceneTest : public ::testing::Test {
protected:
    // Runs once before the fixture's first test, so the screen is registered under its key when a
    // stage plays a cue.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        QFile data(folder.filePath("calls.tsv"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        // One call a line, with name, source, direction and date parted by tabs. The three
        // directions differ, so each kind of row has its record: row 0 is outgoing, row 1 missed,
        // row 2 incoming. The file is closed, and its content written out, when the local object
        // ends with this method.
        data.write("Anna Zeller\tmobile\toutgoing\tYesterday\n"
                   "Ben Adams\thome\tmissed\tMonday\n"
                   "Carla\tiPhone\tincoming\t9:41\n");
    }

    // Makes a cue on the three calls. The test's own settings come first, and the data file and
    // its folder are appended to them.
    std::shared_ptr<Cue> recents(const QString& label, QStringList settings = {}) const {
        settings << setting("Data", R"({"TypeID": "TextFileSetting", "FileName": "calls.tsv"})")
                 << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        auto cue = makeCue("Recents", label, settings);
        // Points each file setting at the temporary folder, so that "calls.tsv" is read from
        // there. Settings of another type fail the cast and are passed over.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        return cue;
    }

    testsupport::TempFolder folder;
};

TEST_F(RecentsSceneTest, TypeChoosesThePageWhichAloneGetsTheRecordsAndTabsChangeNothing) {
    // The last two cases hold the rule for other spellings: "contacts" in small letters and
    // "Voicemail", which is no page of this cue, both open the contacts.
    const std::pair<const char*, PhoneTab> cases[] = {{"Favorites", PhoneTab::favorites}, {"Recents", PhoneTab::recents},
                                                      {"Contacts", PhoneTab::contacts},   {"contacts", PhoneTab::contacts},
                                                      {"Voicemail", PhoneTab::contacts}};
    for (const auto& [type, tab] : cases) {
        SCOPED_TRACE(type);
        ScreenStage stage({recents("a", {setting("Type", choice(type))})}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->fakeTabBarController->selectedIndex(), static_cast<int>(tab));
        const auto list = screen->visibleList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->dataList().size(), 3u);
        // play hands the records to the visible list alone, so the other two must still be empty.
        // The casts bring the three lists to one type, which the braced list needs.
        for (const auto& other : {std::static_pointer_cast<RecentsRootSceneViewController>(screen->favoriteList()),
                                  std::static_pointer_cast<RecentsRootSceneViewController>(screen->recentsList()),
                                  std::static_pointer_cast<RecentsRootSceneViewController>(screen->contactsList())})
            if (other != list) { EXPECT_TRUE(other->dataList().empty()); }
        // Button 4 is the fifth page, voicemail, which no case has opened. The tap must move
        // neither the index nor the bar's selected item.
        stage.tap(static_cast<const ui::View&>(*screen->fakeTabBarController->tabBar()->buttons()[4]));
        EXPECT_EQ(screen->fakeTabBarController->selectedIndex(), static_cast<int>(tab));
        EXPECT_EQ(screen->fakeTabBarController->tabBar()->selectedItem(), screen->fakeTabBarController->item(tab));
    }
}

TEST_F(RecentsSceneTest, ATappedRowEndsTheStep) {
    for (const char* type : {"Recents", "Favorites", "Contacts"}) {
        SCOPED_TRACE(type);
        // The second cue is there to make the end of the step visible: once the tap has ended the
        // first, the current label is "after".
        ScreenStage stage({recents("a", {setting("Type", choice(type))}), makeCue("Instructions", "after")}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The table has cells to tap only after a layout.
        screen->view()->layoutIfNeeded();
        const auto cells = screen->visibleList()->tableView->visibleCells();
        ASSERT_FALSE(cells.empty());
        // The last row: the first lies under the bars.
        stage.tap(*cells.back());
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

TEST_F(RecentsSceneTest, TheBadgeStaysUntilACueClearsIt) {
    // The three cues play on one screen. The first sets "3", the second has no badge setting and
    // so keeps it, and the third gives an empty text, which play turns into no badge at all.
    ScreenStage stage({recents("a", {setting("Voicemail Badge", text("3"))}), recents("b"), recents("c", {setting("Voicemail Badge", text(""))})},
                      Appearance::os17);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Fetches the value anew at each call, because it is compared after every cue.
    const auto badge = [&] { return screen->fakeTabBarController->item(PhoneTab::voicemail)->badgeValue(); };
    EXPECT_EQ(badge(), std::optional<QString>("3"));
    stage.next();
    EXPECT_EQ(badge(), std::optional<QString>("3"));
    stage.next();
    EXPECT_EQ(badge(), std::nullopt);
}

TEST_F(RecentsSceneTest, CallRowsShowTheirDirectionByLookAndMissedCallsInRed) {
    // incomingIcon tells whether the look draws a picture for an incoming call: os15 and os18
    // leave it empty, os26 and os27 show one. The outgoing call in row 0 has a picture in all
    // four.
    const struct {
        Appearance look;
        bool incomingIcon;
        double rowHeight;
    } cases[] = {{Appearance::os15, false, 60}, {Appearance::os18, false, 64}, {Appearance::os26, true, 72}, {Appearance::os27, true, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({recents("a", {setting("Type", choice("Recents"))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto& table = *screen->recentsList()->tableView;
        // A row without a cell on screen, or with a cell of another class, gives null, so all
        // three are asserted before anything is read from them.
        const auto row = [&](int index) { return std::dynamic_pointer_cast<RecentsSceneRecentsCell>(table.cellForRow({0, index})); };
        ASSERT_TRUE(row(0) && row(1) && row(2));
        EXPECT_EQ(row(0)->nameLabel->text(), "Anna Zeller");
        EXPECT_EQ(row(0)->dateLabel->text(), "Yesterday");
        EXPECT_FALSE(row(0)->iconView->image().isNull());
        EXPECT_EQ(row(2)->iconView->image().isNull(), !c.incomingIcon);
        // Checked by range and not by exact value, as the colour passes through the screen's
        // calibration. The row sets red to 1 and green to 59 / 255, about 0.23, which lies under
        // the limit of 0.3.
        const ui::Color missed = row(1)->nameLabel->textColor();
        EXPECT_GT(missed.red(), 0.9);
        EXPECT_LT(missed.green(), 0.3);
        EXPECT_EQ(table.rectForRow({0, 0}).size.height, c.rowHeight);
    }
}

// A text drawn by itself in the system font of 14 points, semibold, at the screen's scale: a clear
// picture of the text's size whose fully covered pixels have the text's colour.
void expectTextPicture(const ui::Image& image, const QString& text, const ui::Color& colour) {
    SCOPED_TRACE(text.toStdString());
    const ui::Font font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
    const ui::Size size = ui::TextMeasurement(ui::AttributedString(text, {.font = font}), {.numberOfLines = 1}).size();
    const double scale = ui::Device::current().scale();
    const QImage pixels = image.pixels();
    EXPECT_EQ(image.scale(), scale);
    // The size in points times the scale, rounded up to whole pixels: a text 20.3 points wide at a
    // scale of 3 needs 60.9, so 61 pixels.
    EXPECT_EQ(pixels.size(), QSize(int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale))));
    const QColor expected = QColor::fromRgbF(colour.red(), colour.green(), colour.blue());
    int covered = 0, clear = 0, otherColour = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            // Pixels are sorted by their alpha. Clear ones are counted, partly covered ones at the
            // edges of the letters are skipped, and fully covered ones must match the colour to
            // within 1 step of 255 in each channel, which allows for rounding.
            const QColor shown = pixels.pixelColor(x, y);
            if (shown.alpha() == 0) ++clear;
            else if (shown.alpha() < 255) continue;
            else if (std::abs(shown.red() - expected.red()) <= 1 && std::abs(shown.green() - expected.green()) <= 1 &&
                     std::abs(shown.blue() - expected.blue()) <= 1) ++covered;
            else ++otherColour;
        }
    EXPECT_GT(covered, 0);
    // Letters cover less of their box than they leave free, so a picture with a filled ground
    // would fail here even if its colour were right.
    EXPECT_GT(clear, covered);
    EXPECT_EQ(otherColour, 0);
}

TEST_F(RecentsSceneTest, TheRecentsTitleSearchAndTopFadeFollowTheLook) {
    // The mode decides the title under os27, which has the toggle in light mode and the tab bar
    // title in dark mode, while os26 has the tab bar title in both. The search field starts with
    // os18, and only os27 ends the separators 16 points before the right edge.
    const struct {
        Appearance look;
        bool dark;
        RecentsTitleControl title;
        bool search;
        // The line under a row; os17 keeps the table's own.
        ui::EdgeInsets separator;
    } cases[] = {{Appearance::os16, false, RecentsTitleControl::segments, false, {0, 32, 0, 0}},
                 {Appearance::os17, false, RecentsTitleControl::segments, false, {0, 16, 0, 0}},
                 {Appearance::os18, true, RecentsTitleControl::segments, true, {0, 72, 0, 0}},
                 {Appearance::os26, false, RecentsTitleControl::tabBarTitle, true, {0, 72, 0, 0}},
                 {Appearance::os26, true, RecentsTitleControl::tabBarTitle, true, {0, 72, 0, 0}},
                 {Appearance::os27, true, RecentsTitleControl::tabBarTitle, true, {0, 72, 0, 16}},
                 {Appearance::os27, false, RecentsTitleControl::filterToggle, true, {0, 72, 0, 16}}};
    for (const auto& c : cases) {
        // Joins look and mode in one number: a raw value n shows as 10n in light mode and as 10n +
        // 1 in dark mode.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        ScreenStage stage({recents("a", {setting("Type", choice("Recents"))})}, c.look);
        // Set before the start, so that the first step is already played in this mode.
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto list = screen->recentsList();
        const auto& title = list->titleControl;
        ASSERT_TRUE(title);
        switch (c.title) {
        case RecentsTitleControl::segments:
            // The very control made when the view loaded must be in use, not a copy, so the
            // pointers are compared.
            ASSERT_EQ(title, list->segmentedControl);
            EXPECT_EQ(list->segmentedControl->selectedSegmentIndex(), 0);
            EXPECT_EQ(list->segmentedControl->titleForSegment(1), "Missed");
            break;
        case RecentsTitleControl::tabBarTitle: {
            ASSERT_EQ(title->subviews().size(), 1u);
            const auto bar = std::dynamic_pointer_cast<ui::TabBar>(title->subviews().front());
            ASSERT_TRUE(bar);
            // The bar begins at tabTitleTop, 20 points down, and has the title's full width of 180
            // and its height of 64.
            EXPECT_EQ(bar->frame(), ui::Rect(0, 20, 180, 64));
            ASSERT_EQ(bar->items().size(), 2u);
            EXPECT_EQ(bar->selectedItem(), bar->items().front());
            // Each item is its text drawn at 14 points in its own colours: black, or on the dark bar the
            // dark look's white.
            const ui::Color text = c.dark ? stage.scene().player->calibratedColor(ui::Color::whiteColor()) : ui::Color::black();
            expectTextPicture(bar->items()[0]->image(), QStringLiteral("All"), text);
            expectTextPicture(bar->items()[1]->image(), QStringLiteral("Missed"), text);
            EXPECT_EQ(bar->items()[1]->image().renderingMode(), ui::ImageRenderingMode::AlwaysOriginal);
            // Both texts show at the size they were drawn, under no hairline.
            EXPECT_FALSE(bar->showsHairline());
            bar->layoutIfNeeded();
            ASSERT_EQ(bar->buttons().size(), 2u);
            for (const auto& button : bar->buttons()) {
                EXPECT_NEAR(button->imageView()->frame().width(), button->item()->image().size().width, 1e-9);
                EXPECT_NEAR(button->imageView()->frame().height(), button->item()->image().size().height, 1e-9);
            }
            // Makes the size check above mean something: if "Missed" were no wider than the limit
            // for item images, it would keep its size even in a bar that fits them.
            EXPECT_GT(bar->buttons()[1]->imageView()->frame().width(), ui::TabBarButton::maximumImageSide);
            break;
        }
        case RecentsTitleControl::filterToggle: {
            // "All" and "Missed" are narrower than the minimum half width; the bar places the toggle by its centre.
            ASSERT_FALSE(title->subviews().empty());
            const ui::Rect capsule = title->subviews().front()->frame();
            // Twice 67.665 is 135.33. The minimum holds as long as the wider text stays within
            // 67.665 - 16 = 51.665 points.
            EXPECT_DOUBLE_EQ(capsule.width(), 2 * RecentsSceneRecentsViewController::toggleMinimumHalfWidth);
            EXPECT_DOUBLE_EQ(capsule.height(), RecentsSceneRecentsViewController::toggleHeight);
            break;
        }
        }
        // One comparison serves both kinds of look: the search bar must be the table's header
        // where the look has search, and must not be where it has none.
        EXPECT_EQ(list->tableView->tableHeaderView() == list->searchBar, c.search);
        list->tableView->layoutIfNeeded();
        const auto firstRow = list->tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        ASSERT_TRUE(firstRow);
        EXPECT_EQ(firstRow->separatorInset(), c.separator);
        if (c.search) {
            // The dictation microphone, a template in the glass's grey while the player does not calibrate.
            const bool drawn = c.look == Appearance::os27;
            EXPECT_TRUE(list->searchBar->showsBookmarkButton());
            const ui::Image icon = list->searchBar->bookmarkImage();
            EXPECT_TRUE(icon.isTemplate());
            const ui::Image expected = drawn ? ui::AssetCatalog::shared().image(QStringLiteral("recents_dictation_os27"))
                                             : ui::Symbol::image(c.look == Appearance::os26 ? QStringLiteral("microphone") : QStringLiteral("mic.fill"));
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(icon.pixels(), expected.pixels());
            EXPECT_EQ(list->searchBar->bookmarkPositionAdjustment(), ui::Point(drawn ? -2.3333333333333335 : 0, 0));
        }
        EXPECT_EQ(list->searchBar->placeholder(), "Search");
        const bool fades = c.look == Appearance::os27;
        ASSERT_EQ(list->topFade != nullptr, fades);
        if (fades) {
            EXPECT_EQ(list->topFade->superview(), list->view());
            // The strip's lower edge meets the bar's upper edge, as the list's
            // viewDidLayoutSubviews sets it.
            EXPECT_DOUBLE_EQ(list->topFade->frame().maxY(), screen->recents->navigationBar()->frame().minY());
            EXPECT_DOUBLE_EQ(list->topFade->blur->blurRadius(), 40);
            EXPECT_EQ(list->topFade->blur->layer()->mask(), list->topFade->fade);
            EXPECT_EQ(list->topFade->fade->locations(), (std::vector<double>{0, 0.6, 1}));
        }
    }
}

TEST_F(RecentsSceneTest, TheNewerSystemGlazesTheSegmentsInLightModeAndFadesRowsUnderTheBarBeforeOs27) {
    // Glass depends on the system and the mode and not on the look: system 26 in light mode has
    // it, dark mode and system 25 do not. The table's edge effect shows on system 26 except under
    // os27, whose style brings its own top fade.
    const struct {
        int system;
        Appearance look;
        bool dark, glass, edgeShown;
    } cases[] = {{26, Appearance::os18, false, true, true},   {26, Appearance::os18, true, false, true},
                 {26, Appearance::os26, false, true, true},   {26, Appearance::os27, false, true, false},
                 {25, Appearance::os18, false, false, false}, {25, Appearance::os26, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system * 1000 + appearanceRawValue(c.look) * 10 + c.dark);
        // The version is changed for this case only, and before the stage is made, so that the
        // whole scene plays under it.
        ui::ScopedDevice device(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({recents("a", {setting("Type", choice("Recents"))})}, c.look);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto list = screen->recentsList();
        const auto glass = ui::glassEffect(*list->segmentedControl);
        // Dark mode must have no glass at all, not just another style of it, since colourSegments
        // removes the effect there.
        ASSERT_EQ(glass != nullptr, c.glass);
        if (glass) {
            EXPECT_EQ(glass->style(), ui::GlassEffectStyle::Clear);
            EXPECT_TRUE(list->segmentedControl->isCapsuleShaped());
        }
        // The case says whether the effect is shown and the property whether it is hidden, hence
        // the negation.
        EXPECT_EQ(list->tableView->isTopEdgeEffectHidden(), !c.edgeShown);
    }
}

TEST_F(RecentsSceneTest, ContactsSectionLettersSitCentredOrFromOs27OnTheBaseline) {
    for (const Appearance look : {Appearance::os15, Appearance::os26, Appearance::os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({recents("a", {setting("Type", choice("Contacts"))})}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto contacts = screen->contactsList();
        screen->view()->layoutIfNeeded();
        // Section headers are there once the screen is laid out. A view of another class would
        // make the cast null and end the test at the assertion.
        const auto header = std::dynamic_pointer_cast<RecentsSceneContactsViewController::LabelHeaderView>(contacts->tableView->headerViewForSection(0));
        ASSERT_TRUE(header);
        header->layoutIfNeeded();
        const ui::Rect letter = header->titleLabel->frame();
        const double height = header->bounds().height();
        EXPECT_EQ(header->titleLabel->text(), contacts->sections()[0].title);
        if (look == Appearance::os27) {
            EXPECT_TRUE(header->isOnBaseline());
            // The letter's lower edge minus the distance from there up to the baseline is the
            // baseline's own y, which must lie 10 points above the header's bottom whatever the
            // header's height.
            EXPECT_NEAR(letter.maxY() - header->titleLabel->lastBaselineFromBottom(), height - 10, 1e-9);
        } else {
            EXPECT_FALSE(header->isOnBaseline());
            // The frame is the header's bounds less 16 at each side and 8 at top and bottom, so it
            // loses 32 in width and 16 in height.
            EXPECT_EQ(letter, ui::Rect(16, 8, header->bounds().width() - 32, height - 16));
        }
    }
}

TEST_F(RecentsSceneTest, LargeTitlesShowUnlessTheTopIsMinimisedAndNotOnNewerContacts) {
    // Without the setting the top counts as minimised, so the first case expects the same as the
    // third, which asks for it. With minimising off, os16 gives large titles to all three bars,
    // whereas os26 leaves the contacts with the small one.
    const struct {
        Appearance look;
        std::optional<bool> minimize;
        bool large, largeContacts;
    } cases[] = {{Appearance::os16, std::nullopt, false, false}, {Appearance::os16, false, true, true},
                 {Appearance::os16, true, false, false},         {Appearance::os26, false, true, false}};
    for (const auto& c : cases) {
        // The last digit is 0 for off, 1 for on and 2 for a cue without the setting.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.minimize.value_or(2));
        QStringList settings{setting("Type", choice("Recents"))};
        if (c.minimize) settings << setting("Minimize Top UI", toggle(*c.minimize));
        ScreenStage stage({recents("a", settings)}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(screen->recents->navigationBar()->prefersLargeTitles(), c.large);
        // The favourites are not on show here, yet play sets the titles on all three bars at each
        // step.
        EXPECT_EQ(screen->favorite->navigationBar()->prefersLargeTitles(), c.large);
        EXPECT_EQ(screen->fakeContacts->navigationBar()->prefersLargeTitles(), c.largeContacts);
        EXPECT_EQ(screen->recentsList()->isMinimizedTop, !c.large);
        // The shown list's bar is taller by the large title's row.
        EXPECT_EQ(screen->recents->navigationBar()->frame().height(), ui::NavigationBar::barHeight + (c.large ? ui::NavigationBar::largeTitleHeight : 0));
        // A list that is not minimised starts right under the bar.
        const auto& table = screen->recentsList()->tableView;
        if (c.large) {
            // A table at its top has an offset of minus its adjusted top inset: with an inset of
            // 140 the offset is -140, which puts the first row right below the bar.
            EXPECT_DOUBLE_EQ(table->contentOffset().y, -table->adjustedContentInset().top);
        }
    }
}

// The list is pictured while the scene is prepared, before the phone shows it, and that picture covers
// the list for a moment as it comes up: its bars must stand where the list's own do.
TEST_F(RecentsSceneTest, ThePictureCoveringTheListAsItComesUpHasItsBarsInPlace) {
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        // The list is the second cue, so it is prepared while the first one is on show and comes
        // up only with next().
        ScreenStage stage({makeCue("Instructions", "before"), recents("r", {setting("Type", choice("Recents"))})}, look);
        stage.start();
        stage.next();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage shown = stage.render();
        // Index 1 is the list's cue; the first cue has index 0.
        const QImage covering = stage.scene().player->allCues.at(1)->screenshot.unpacked();
        ASSERT_EQ(covering.size(), shown.size());
        // Pixels for each point of the window, used to turn the bars' frames into pixel
        // rectangles.
        const double scale = shown.width() / stage.window()->bounds().width();
        for (const std::shared_ptr<ui::View> bar : {std::static_pointer_cast<ui::View>(screen->recents->navigationBar()),
                                                    std::static_pointer_cast<ui::View>(screen->fakeTabBarController->tabBar())}) {
            const ui::Rect frame = bar->convertRect(bar->bounds(), stage.window().get());
            const QRect pixels(qRound(frame.minX() * scale), qRound(frame.minY() * scale), qRound(frame.width() * scale),
                               qRound(frame.height() * scale));
            // Only the two bars are compared, not the whole pictures. Both cuts are brought to the
            // same format without alpha, so that a difference in storage alone does not count.
            EXPECT_EQ(covering.copy(pixels).convertToFormat(QImage::Format_RGB32), shown.copy(pixels).convertToFormat(QImage::Format_RGB32))
                << "bar at y " << frame.minY();
        }
    }
}

TEST(CustomSegmentedControlTest, ItHidesOneImageViewPerSegmentAndKeepsTheRest) {
    auto control = ui::make<CustomSegmentedControl>(std::vector<ui::SegmentedControl::Item>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    control->setFrame({0, 0, 240, 32});
    EXPECT_EQ(control->backgroundColor(), ui::Color::clear());
    EXPECT_EQ(control->selectedSegmentTintColor(), CustomSegmentedControl::systemFill());
    control->layoutIfNeeded();
    int hidden = 0, shown = 0, seen = 0;
    // Views that are no image views are left out of the count. Three segments must give exactly
    // three hidden image views, the first three in subview order, and at least one after them must
    // still be shown.
    for (const auto& view : control->subviews()) {
        if (!std::dynamic_pointer_cast<ui::ImageView>(view)) continue;
        (view->isHidden() ? hidden : shown) += 1;
        // The hidden ones are the first three met.
        if (seen++ < 3) { EXPECT_TRUE(view->isHidden()); }
    }
    EXPECT_EQ(hidden, 3);
    EXPECT_GT(shown, 0);
}

TEST_F(RecentsSceneTest, ContactsShowMyCardFromOs16OnWithTheUserName) {
    // The card needs both a look from os16 on and a name: os15 lacks it although a name is given,
    // and os26 lacks it because the cue gives none.
    const struct {
        Appearance look;
        bool named, header;
    } cases[] = {{Appearance::os15, true, false}, {Appearance::os16, true, true}, {Appearance::os26, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.named);
        QStringList settings{setting("Type", choice("Contacts")), setting("Sort by First Name", toggle(true))};
        if (c.named) settings << setting("User Name", text("Dana Fox"));
        ScreenStage stage({recents("a", settings)}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto contacts = screen->contactsList();
        screen->view()->layoutIfNeeded();
        // By first name the records fall under A, B and C. By last name there would be three
        // sections as well, for Adams, Carla and Zeller, so it is Anna Zeller standing first under
        // "A" that proves the order.
        ASSERT_EQ(contacts->sections().size(), 3u);
        EXPECT_EQ(contacts->sections()[0].title, "A");
        EXPECT_EQ(contacts->sections()[0].data.front().name, "Anna Zeller");
        EXPECT_EQ(contacts->tableView->numberOfSections(), 3);
        EXPECT_EQ(contacts->tableView->tableHeaderView() != nullptr, c.header);
        if (c.header) { EXPECT_EQ(contacts->headerTitleLabel->text(), "Dana Fox"); }
        // The index has its 27 titles although only three sections exist, because it comes from
        // contactIndexTitles and not from the records.
        EXPECT_EQ(contacts->sectionIndexTitles(*contacts->tableView).size(), 27);
    }
}

// The favourites' separators start after the photo from os18 on and, in light mode from os26 on, stop
// short of the right edge.
TEST_F(RecentsSceneTest, FavouritesSeparatorsFollowTheLookAndMode) {
    const struct {
        Appearance look;
        bool dark;
        ui::EdgeInsets separator;
    } cases[] = {{Appearance::os17, false, {0, 16, 0, 0}},
                 {Appearance::os18, false, {0, 72, 0, 0}},
                 {Appearance::os26, false, {0, 72, 0, 16}},
                 {Appearance::os26, true, {0, 72, 0, 0}},
                 {Appearance::os27, false, {0, 72, 0, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        ScreenStage stage({recents("a", {setting("Type", choice("Favorites"))})}, c.look);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto list = screen->favoriteList();
        list->tableView->layoutIfNeeded();
        // The inset is read from the cell and not from the table, so the test sees what the row
        // really uses.
        const auto firstRow = list->tableView->cellForRow(ui::IndexPath::forRow(0, 0));
        ASSERT_TRUE(firstRow);
        EXPECT_EQ(firstRow->separatorInset(), c.separator);
    }
}

// The contacts' search bar sits in the bar under its titles in every look, above the first row, with the
// look's dictation microphone; from os26 on a back arrow stands on the bar's left.
TEST_F(RecentsSceneTest, ContactsSearchUnderTheBarsTitlesWithTheLooksMicrophoneAndBackArrow) {
    // An empty symbol means that the microphone is the asset "recents_dictation_os27" and not a
    // system symbol. The arrow is given by symbol or by picture in the same way, and a case with
    // neither expects no arrow.
    const struct {
        Appearance look;
        QString symbol;
        ui::Point shift;
        QString backSymbol, backPicture;
    } cases[] = {{Appearance::os16, "mic.fill", {0, 0}, {}, {}},
                 {Appearance::os26, "microphone", {0, 0}, "chevron.backward", {}},
                 {Appearance::os27, QString(), {-7.0 / 3, 1.0 / 3}, {}, "contacts_back_os27"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({recents("a", {setting("Type", choice("Contacts")), setting("User Name", text("Dana Fox")),
                                         setting("Minimize Top UI", toggle(false))})},
                          c.look);
        stage.start();
        stage.pump();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const auto contacts = screen->contactsList();
        const auto search = contacts->searchController->searchBar();
        const auto bar = screen->fakeContacts->navigationBar();
        ASSERT_EQ(search->superview(), bar);
        EXPECT_EQ(search->placeholder(), "Search");
        // The field and the bar are both converted to the coordinates of the screen's view before
        // they are compared. Their lower edges must agree, which puts the field at the bottom of
        // the bar.
        const ui::Rect field = search->convertRect(search->bounds(), screen->view().get());
        EXPECT_NEAR(field.maxY(), bar->convertRect(bar->bounds(), screen->view().get()).maxY(), 1e-9);
        // At rest "My Card" starts under the field.
        ASSERT_TRUE(contacts->tableView->tableHeaderView());
        const auto header = contacts->tableView->tableHeaderView();
        // The card may start lower than the field's edge but not above it; the small tolerance
        // takes up rounding.
        EXPECT_GE(header->convertRect(header->bounds(), screen->view().get()).minY(), field.maxY() - 1e-9);
        EXPECT_TRUE(search->showsBookmarkButton());
        const ui::Image expected = c.symbol.isEmpty() ? ui::AssetCatalog::shared().image(QStringLiteral("recents_dictation_os27")) : ui::Symbol::image(c.symbol);
        EXPECT_EQ(search->bookmarkImage().pixels(), expected.pixels());
        EXPECT_EQ(search->bookmarkPositionAdjustment(), c.shift);
        const auto back = ui::navigationItem(*contacts)->leftBarButtonItem();
        // For a look without an arrow the left item must be absent, and the checks on the arrow
        // are skipped.
        if (c.backSymbol.isEmpty() && c.backPicture.isEmpty()) {
            EXPECT_FALSE(back);
            continue;
        }
        ASSERT_TRUE(back);
        ASSERT_TRUE(back->view());
        EXPECT_EQ(back->view()->superview(), bar);
        const ui::Image arrow = c.backPicture.isEmpty() ? ui::Symbol::image(c.backSymbol) : ui::AssetCatalog::shared().image(c.backPicture);
        ASSERT_FALSE(arrow.isNull());
        EXPECT_EQ(back->image().pixels(), arrow.pixels());
        if (!c.backPicture.isEmpty()) {
            EXPECT_TRUE(back->image().isTemplate());
        }
    }
}

// The lists draw with their screen's look without holding it: a scene that ends frees its lists.
TEST_F(RecentsSceneTest, RepeatedScenesFreeEveryList) {
    // Weak pointers, so that the test itself keeps no list alive.
    std::vector<std::weak_ptr<RecentsRootSceneViewController>> lists;
    for (int run = 0; run < 3; ++run) {
        // The stage and the strong pointer to the screen both end with the loop body, so each
        // run's lists should be gone before the next run begins.
        ScreenStage stage({recents("a", {setting("Type", choice("Recents"))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        lists.push_back(screen->recentsList());
        lists.push_back(screen->contactsList());
    }
    // Three runs with two lists each leave six pointers, and all must have expired. A cycle of
    // strong references, such as a row callback that owns its screen, would keep lists alive and
    // show up here.
    for (const auto& list : lists) EXPECT_TRUE(list.expired());
}

}  // namespace
}  // namespace velkaro
