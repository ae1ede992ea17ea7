/*
 * Checks the tab bar together with its buttons and items, from state to pixels. The fixture lays
 * out four tagged tabs in a 400 point bar; the tests then tap, change items or bar settings, and
 * read back frames, colours and the delegate's log. Changes to text, colour or selection are read
 * at once, while frames need a layoutIfNeeded() first. The drawing tests build a stage of their
 * own or render the fixture's, and compare single pixels.
 */
#include "platform/ui/bars/tab_bar.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ui {
namespace {

constexpr double barWidth = 400;

// Records the tags in call order, so a test sees both how often and for which tab the bar
// reported.
struct SelectionLog : TabBarDelegate {
    std::vector<int> tags;
    void tabBarDidSelectItem(TabBar&, TabBarItem& item) override { tags.push_back(item.tag()); }
};

class TabBarTest : public ::testing::Test {
protected:
    // Layout comes last: the buttons exist after setItems(), but need their frames before
    // centerOf() can aim a tap.
    TabBarTest() {
        root->addSubview(tabBar);
        const char* symbols[] = {"clock.fill", "star.fill", "heart.fill", "person.fill"};
        for (int tag = 0; tag < 4; ++tag)
            items.push_back(std::make_shared<TabBarItem>(QString("Tab %1").arg(tag), Symbol::image(symbols[tag]), tag));
        tabBar->setItems(items);
        tabBar->setDelegate(log);
        root->layoutIfNeeded();
    }
    // The frame is in the bar's coordinates, which match the root's because the bar sits at the
    // root's origin.
    Point centerOf(int index) const { return tabBar->buttons()[index]->frame().center(); }

    // Declared first, so the virtual clock is in place before the views are made and goes away
    // after them.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, barWidth, TabBar::barHeight));
    std::shared_ptr<TabBar> tabBar = ui::make<TabBar>(Rect(0, 0, barWidth, TabBar::barHeight));
    std::vector<std::shared_ptr<TabBarItem>> items;
    // The bar holds its delegate weakly, so the fixture has to keep the log alive.
    std::shared_ptr<SelectionLog> log = std::make_shared<SelectionLog>();
};

TEST_F(TabBarTest, TabsShareTheWidthAndATapSelectsAndTellsTheDelegate) {
    // An ASSERT, because the lines below index into the buttons and must not run with fewer.
    ASSERT_EQ(tabBar->buttons().size(), 4u);
    // Four tabs share 400 points, 100 each, so the third starts at 200.
    EXPECT_EQ(tabBar->buttons()[2]->frame(), Rect(200, 0, 100, TabBar::barHeight));
    tabBar->setSelectedItem(items[0]);  // in code: no delegate call
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    fingers.tap(centerOf(2));
    fingers.wait(1);
    // Tapping the tab already selected is reported again, hence the second 2 in the log.
    fingers.tap(centerOf(2));
    EXPECT_EQ(tabBar->selectedItem(), items[2]);
    EXPECT_TRUE(tabBar->buttons()[2]->isSelected());
    EXPECT_FALSE(tabBar->buttons()[0]->isSelected());
    // Reaches the button through the item's change handler; the tap on it below must neither
    // select nor report.
    items[3]->setEnabled(false);
    fingers.wait(1);
    fingers.tap(centerOf(3));
    // Tag 0, selected in code, and tag 3, disabled, are both absent.
    EXPECT_EQ(log->tags, (std::vector{2, 2}));
    EXPECT_EQ(tabBar->selectedItem(), items[2]);
}

TEST_F(TabBarTest, SelectedTabTakesTheTintAndOthersTheUnselectedTint) {
    tabBar->setTintColor(Color(1, 0.5, 0));
    tabBar->setUnselectedItemTintColor(Color::white(1, 0.75));
    tabBar->setSelectedItem(items[1]);
    EXPECT_EQ(tabBar->buttons()[1]->titleLabel()->textColor(), Color(1, 0.5, 0));
    EXPECT_EQ(tabBar->buttons()[1]->imageView()->tintColor(), Color(1, 0.5, 0));
    EXPECT_EQ(tabBar->buttons()[0]->titleLabel()->textColor(), Color::white(1, 0.75));
    // Without a colour of its own the bar goes back to the default unselected tint.
    tabBar->setUnselectedItemTintColor(std::nullopt);
    EXPECT_EQ(tabBar->buttons()[0]->titleLabel()->textColor(), TabBar::defaultUnselectedTint());

    Image selected = Symbol::image("star");
    items[1]->setSelectedImage(selected);
    // The cache key identifies the pixel data, so it still matches although the button shows a
    // copy of the image, possibly with another rendering mode.
    EXPECT_EQ(tabBar->buttons()[1]->imageView()->image().pixels().cacheKey(), selected.pixels().cacheKey());
    // Clearing the selection must bring back the plain image as well as the colours.
    tabBar->setSelectedItem(nullptr);
    EXPECT_EQ(tabBar->buttons()[1]->imageView()->image().pixels().cacheKey(), items[1]->image().pixels().cacheKey());
}

// The shared appearance colours only the selected tab's title; its picture keeps the tint.
TEST_F(TabBarTest, TheSelectedTitleAppearanceColoursOnlyTheSelectedTitle) {
    TabBarItem::setSelectedTitleColorAppearance(Color::white(1));
    tabBar->setTintColor(Color(1, 0.5, 0));
    tabBar->setSelectedItem(items[2]);
    EXPECT_EQ(tabBar->buttons()[2]->titleLabel()->textColor(), Color::white(1));
    EXPECT_EQ(tabBar->buttons()[2]->imageView()->tintColor(), Color(1, 0.5, 0));
    EXPECT_EQ(tabBar->buttons()[0]->titleLabel()->textColor(), TabBar::defaultUnselectedTint());
    // The appearance is shared by the whole process, so it is reset here or later tests would see
    // white titles. The checks above are EXPECTs, so a failure does not skip this.
    TabBarItem::setSelectedTitleColorAppearance(std::nullopt);
    // Changing the selection makes the bar update its buttons, which is when they read the
    // appearance again.
    tabBar->setSelectedItem(items[1]);
    EXPECT_EQ(tabBar->buttons()[1]->titleLabel()->textColor(), Color(1, 0.5, 0));
}

TEST_F(TabBarTest, BadgesShowTheirValueInTheirColourAtTheImagesTopRight) {
    auto badge = tabBar->buttons()[1]->badgeLabel();
    EXPECT_TRUE(badge->isHidden());
    items[1]->setBadgeValue("12");
    // Setting the value only requests layout; the badge's frame is valid after this call. Its
    // text, colour and visibility need no layout.
    root->layoutIfNeeded();
    EXPECT_FALSE(badge->isHidden());
    EXPECT_EQ(badge->text(), "12");
    EXPECT_EQ(badge->backgroundColor(), TabBarButton::defaultBadgeColor());
    EXPECT_EQ(badge->frame().height(), TabBarButton::badgeHeight);
    auto image = tabBar->buttons()[1]->imageView()->frame();
    EXPECT_GT(badge->frame().minX(), image.midX());
    // The badge starts 2 points above the image box, and the image never starts above that box.
    EXPECT_LT(badge->frame().minY(), image.minY());
    items[1]->setBadgeColor(Color(0, 0, 1));
    EXPECT_EQ(badge->backgroundColor(), Color(0, 0, 1));
    items[1]->setBadgeValue("");
    root->layoutIfNeeded();
    EXPECT_FALSE(badge->isHidden());
    // The minimum width equals the height, which makes the badge a circle.
    EXPECT_EQ(badge->frame().width(), TabBarButton::badgeHeight);
    items[1]->setBadgeValue(std::nullopt);
    EXPECT_TRUE(badge->isHidden());
}

TEST_F(TabBarTest, SelectionSurvivesNewItemsOnlyWhenItsItemStays) {
    tabBar->setSelectedItem(items[1]);
    tabBar->setItems({items[1], items[2]});
    EXPECT_EQ(tabBar->selectedItem(), items[1]);
    // Buttons follow the new order, so the item that was second is now shown by the first button.
    EXPECT_TRUE(tabBar->buttons()[0]->isSelected());
    tabBar->setItems({items[2]});
    // The selected item is gone from the list, and no neighbour takes its place.
    EXPECT_EQ(tabBar->selectedItem(), nullptr);
    tabBar->setSelectedItem(items[0]);  // not in the bar
    EXPECT_EQ(tabBar->selectedItem(), nullptr);
}

TEST_F(TabBarTest, RailStacksTabsFromTheTopAndCompactBarsFitTheirTabs) {
    tabBar->setAxis(TabBar::Axis::Vertical);
    // 80 wide and 8 + 4 * 64 = 264 high.
    EXPECT_EQ(tabBar->sizeThatFits({0, 0}), Size(TabBar::railWidth, TabBar::railTopMargin + 4 * TabBar::railItemHeight));
    tabBar->setFrame({0, 0, TabBar::railWidth, 400});
    root->layoutIfNeeded();
    // The second tab lies below the margin and one tab: 8 + 64 = 72.
    EXPECT_EQ(tabBar->buttons()[1]->frame(), Rect(0, TabBar::railTopMargin + TabBar::railItemHeight, TabBar::railWidth,
                                                  TabBar::railItemHeight));
    tabBar->setAxis(TabBar::Axis::Horizontal);
    tabBar->setFrame({0, 0, barWidth, TabBar::barHeight});
    // A zero width asks for the narrowest row. It must exceed 4 * 28 = 112, the image boxes alone,
    // yet stay under the 400 the bar has now.
    Size compact = tabBar->sizeThatFits({0, 0});
    EXPECT_GT(compact.width, 4 * TabBarButton::maximumImageSide);
    EXPECT_LT(compact.width, barWidth);
    EXPECT_EQ(compact.height, TabBar::barHeight);
}

TEST_F(TabBarTest, ItemPicturesShrinkIntoTheImageBoxUnlessTheBarKeepsTheirSize) {
    // In turn: a wide picture scaled by 28 / 60, a small one that must not grow, and a wide and a
    // tall one kept at their own size.
    const struct {
        bool fits;
        Size picture;
        Size shown;
    } cases[] = {{true, {60, 17}, {TabBarButton::maximumImageSide, 17 * TabBarButton::maximumImageSide / 60}},
                 {true, {20, 14}, {20, 14}},
                 {false, {60, 17}, {60, 17}},
                 {false, {20, 40}, {20, 40}}};
    for (const auto& c : cases) {
        // Names the case in a failure: ten times the width, plus one when fitting, so 601 is the
        // first.
        SCOPED_TRACE(c.picture.width * 10 + c.fits);
        // The filled square is larger than each picture, so the whole picture is painted.
        const Image picture = Image::drawn(c.picture, 2, false, [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 100, 100), Qt::black); });
        items[1]->setImage(picture);
        tabBar->setFitsItemImages(c.fits);
        root->layoutIfNeeded();
        const auto& button = tabBar->buttons()[1];
        const Rect image = button->imageView()->frame();
        EXPECT_DOUBLE_EQ(image.width(), c.shown.width);
        EXPECT_DOUBLE_EQ(image.height(), c.shown.height);
        EXPECT_DOUBLE_EQ(image.midX(), button->bounds().midX());
        // A picture taller than the box pushes the title down rather than covering it.
        EXPECT_LE(image.maxY(), button->titleLabel()->frame().minY());
        // For the 20 by 40 picture the image box grows from 28 to 40, and the wanted height must
        // grow with it.
        EXPECT_GE(button->sizeThatFits({0, 0}).height, c.shown.height);
    }
    // The other items stay as they were.
    EXPECT_NEAR(tabBar->buttons()[0]->imageView()->frame().width(), items[0]->image().size().width, 1e-9);
}

TEST_F(TabBarTest, TheHairlineCanBeLeftOff) {
    const struct {
        TabBar::Axis axis;
        bool shows;
    } cases[] = {{TabBar::Axis::Horizontal, true}, {TabBar::Axis::Horizontal, false}, {TabBar::Axis::Vertical, true}, {TabBar::Axis::Vertical, false}};
    constexpr double scale = 3;
    for (const auto& c : cases) {
        // Gives 0 or 1 for a row and 10 or 11 for a rail, the odd ones with a hairline.
        SCOPED_TRACE(int(c.axis) * 10 + c.shows);
        const bool rail = c.axis == TabBar::Axis::Vertical;
        const Size size = rail ? Size(TabBar::railWidth, 200) : Size(barWidth, TabBar::barHeight);
        auto stage = ui::make<View>(Rect({0, 0}, size));
        auto bar = ui::make<TabBar>(Rect({0, 0}, size));
        stage->addSubview(bar);
        bar->setAxis(c.axis);
        // With a clear fill the white page shows through, so only the hairline can darken a pixel.
        bar->setBarTintColor(Color::clear());
        bar->setShowsHairline(c.shows);
        EXPECT_EQ(bar->showsHairline(), c.shows);
        OffscreenHost host(stage, size, scale);
        const QImage image = host.render(Color::whiteColor());
        // The hairline's one device pixel: the top row of a bar, the rightmost column of a rail.
        const QColor edge = rail ? image.pixelColor(int(size.width * scale) - 1, 100) : image.pixelColor(10, 0);
        // The neighbouring pixel must be pure white in each case, which proves the line is no
        // thicker than one pixel.
        const QColor inside = rail ? image.pixelColor(int(size.width * scale) - 2, 100) : image.pixelColor(10, 1);
        EXPECT_EQ(inside.red(), 255);
        if (c.shows)
            EXPECT_LT(edge.red(), 200);
        else
            EXPECT_EQ(edge.red(), 255);
    }
}

// Black and white stripes under a bar: a translucent bar blurs them into one grey under its fill,
// a clear bar (laid on its page) leaves them sharp.
TEST_F(TabBarTest, ATranslucentBarBlursWhatLiesBeneath) {
    // The spread is the brightest minus the darkest red value along a row: near 0 when blurred,
    // large when the stripes stay sharp, exactly 0 under an opaque bar.
    const struct {
        std::optional<Color> tint;
        bool translucent;
        int minSpread, maxSpread;
    } cases[] = {{std::nullopt, true, 0, 3}, {Color::clear(), true, 200, 255}, {std::nullopt, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minSpread * 10 + c.translucent);
        auto stage = ui::make<View>(Rect(0, 0, barWidth, TabBar::barHeight));
        // A hundred stripes, each 2 points of black followed by 2 points of bare page.
        for (int stripe = 0; stripe < int(barWidth / 4); ++stripe) {
            auto line = ui::make<View>(Rect(stripe * 4, 0, 2, TabBar::barHeight));
            line->setBackgroundColor(Color::black());
            stage->addSubview(line);
        }
        auto bar = ui::make<TabBar>(Rect(0, 0, barWidth, TabBar::barHeight));
        bar->setBarTintColor(c.tint);
        bar->setTranslucent(c.translucent);
        bar->setShowsHairline(false);
        stage->addSubview(bar);
        const QImage image = OffscreenHost(stage, {barWidth, TabBar::barHeight}, 1).render(Color::whiteColor());
        int low = 255, high = 0;
        // 200 pixels at scale 1 cover fifty full stripe periods and stay 100 away from either end
        // of the bar.
        for (int x = 100; x < 300; ++x) {
            const int red = image.pixelColor(x, 20).red();
            low = std::min(low, red);
            high = std::max(high, red);
        }
        EXPECT_GE(high - low, c.minSpread);
        EXPECT_LE(high - low, c.maxSpread);
    }
}

TEST_F(TabBarTest, RendersTabsWithABadge) {
    tabBar->setBarStyle(BarStyle::Black);
    tabBar->setTintColor(Color(1, 0.58, 0));
    tabBar->setUnselectedItemTintColor(Color::white(1, 0.75));
    tabBar->setSelectedItem(items[2]);
    items[0]->setBadgeValue("3");
    OffscreenHost host(root, {barWidth, TabBar::barHeight}, 2);
    QImage image = host.render(Color::black());
    // The frame is in the button's coordinates; the first button starts at the bar's origin, so it
    // serves for the bar too.
    Rect badge = tabBar->buttons()[0]->badgeLabel()->frame();
    // Four pixels at scale 2 are 2 points in from the left edge, inside the 5 points of padding,
    // so the sample meets the badge's fill and not its text.
    QColor red = image.pixelColor(int(badge.minX() * 2 + 4), int(badge.midY() * 2));
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 100);
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("tab_bar.png"), Color::black()));
}

}  // namespace
}  // namespace ui
