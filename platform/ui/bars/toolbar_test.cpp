/*
 * Checks a toolbar from layout to pixels: where items and spaces land, whether taps reach the
 * right item, how glass plates group items, and what the background looks like when rendered. The
 * fixture puts one toolbar in a root view of the same size under a virtual clock. Layout tests set
 * the items, force a layout and then read frames, since frames mean nothing before that pass.
 * Rendering tests draw through an offscreen host and judge pixels by ranges.
 */
#include "platform/ui/bars/toolbar.h"

#include "platform/foundation/clock.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

constexpr double barWidth = 390;

class ToolbarTest : public ::testing::Test {
protected:
    // Root and toolbar share origin and size, so an item's frame in the toolbar can be used
    // unchanged as a point in the root, as the tap test does.
    ToolbarTest() { root->addSubview(toolbar); }

    // Declared first, so virtual time is in place before the views are made and lasts until they
    // are destroyed.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, barWidth, Toolbar::barHeight));
    std::shared_ptr<Toolbar> toolbar = ui::make<Toolbar>(Rect(0, 0, barWidth, Toolbar::barHeight));
};

TEST_F(ToolbarTest, FlexibleSpacesShareWhatFixedItemsLeave) {
    auto back = BarButtonItem::withTitle("Back");
    auto gap = BarButtonItem::fixedSpace(30);
    auto share = BarButtonItem::withSystemItem(BarButtonSystemItem::Action);
    auto trash = BarButtonItem::withSystemItem(BarButtonSystemItem::Trash);
    toolbar->setItems({back, gap, BarButtonItem::flexibleSpace(), share, BarButtonItem::flexibleSpace(), trash});
    root->layoutIfNeeded();
    EXPECT_EQ(back->view()->frame().minX(), Toolbar::edgeMargin);
    EXPECT_NEAR(trash->view()->frame().maxX(), barWidth - Toolbar::edgeMargin, 1e-9);
    // The fixed space holds its width between the first item and the first flexible space.
    double flexible = (share->view()->frame().minX() - Toolbar::interitemSpacing) -
                      (back->view()->frame().maxX() + 2 * Toolbar::interitemSpacing + 30);
    // Only a flexible space lies between these two items, so one spacing comes off at each end.
    // The first gap also gives up the fixed 30 and one more spacing, for the fixed space beside
    // it.
    double second = (trash->view()->frame().minX() - Toolbar::interitemSpacing) -
                    (share->view()->frame().maxX() + Toolbar::interitemSpacing);
    // Two gaps of zero would also be equal, so the width has to be shown to be positive first.
    EXPECT_GT(flexible, 0);
    EXPECT_NEAR(flexible, second, 1e-9);
    EXPECT_NEAR(share->view()->frame().midY(), Toolbar::barHeight / 2, 1e-9);
    // A fixed space takes up room in the layout but has no view of its own.
    EXPECT_EQ(gap->view(), nullptr);
}

TEST_F(ToolbarTest, WithoutFlexibleSpaceItemsStartAtTheLeftAndTapsReachTheirActions) {
    std::vector<int> tags;
    auto record = [&](BarButtonItem& item) { tags.push_back(item.tag()); };
    auto first = BarButtonItem::withTitle("One", BarButtonItemStyle::Plain, record);
    auto second = BarButtonItem::withTitle("Two", BarButtonItemStyle::Plain, record);
    first->setTag(1);
    second->setTag(2);
    toolbar->setItems({first, second});
    root->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(second->view()->frame().minX(), first->view()->frame().maxX() + Toolbar::interitemSpacing);
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    // The second item is tapped first, so the expected tags 2, 1 follow the touches and cannot
    // come from the order of the items.
    fingers.tap(second->view()->frame().center());
    fingers.wait(1);
    fingers.tap(first->view()->frame().center());
    EXPECT_EQ(tags, (std::vector{2, 1}));

    toolbar->setItems({second});
    // Setting a new list must also take the view of a dropped item out of the toolbar.
    EXPECT_EQ(first->view()->superview(), nullptr);
}

// With glass each run of items between spaces sits on one capsule, under the items, and the bar itself
// draws nothing; without it the bar is as before.
TEST_F(ToolbarTest, GlassPutsEachRunOfItemsOnOneCapsule) {
    auto trash = BarButtonItem::withSystemItem(BarButtonSystemItem::Trash);
    auto share = BarButtonItem::withSystemItem(BarButtonSystemItem::Action);
    auto compose = BarButtonItem::withSystemItem(BarButtonSystemItem::Compose);
    toolbar->setItems({trash, share, BarButtonItem::flexibleSpace(), compose});
    toolbar->setGlassItems(true);
    root->layoutIfNeeded();
    ASSERT_TRUE(toolbar->showsGlassItems());
    const auto plates = toolbar->glassPlates();
    // The flexible space splits the items into two runs, trash with share and compose alone. The
    // check is fatal because both plates are indexed below.
    ASSERT_EQ(plates.size(), 2u);
    // A plate sits inside another view, so its bounds are converted to the toolbar's coordinates,
    // the ones the item frames use.
    const auto inBar = [&](const std::shared_ptr<View>& view) { return view->convertRect(view->bounds(), toolbar.get()); };
    const Rect pair = inBar(plates[0]), single = inBar(plates[1]);
    EXPECT_LT(pair.minX(), trash->view()->frame().minX());
    EXPECT_GT(pair.maxX(), share->view()->frame().maxX());
    EXPECT_LT(single.minX(), compose->view()->frame().minX());
    EXPECT_EQ(pair.height(), Toolbar::barHeight);
    EXPECT_NEAR(plates[0]->layer()->cornerRadius(), Toolbar::barHeight / 2, 1e-9) << "a capsule";
    const auto& order = toolbar->subviews();
    // Subviews earlier in the list are drawn beneath later ones. The plate's superview is looked
    // up because that is the view placed beside the items.
    EXPECT_LT(std::ranges::find(order, plates[0]->superview()) - order.begin(),
              std::ranges::find(order, trash->view()) - order.begin()) << "under its items";
    toolbar->setGlassItems(false);
    root->layoutIfNeeded();
    EXPECT_TRUE(toolbar->glassPlates().empty());
}

TEST_F(ToolbarTest, RendersItsBackgroundAndItems) {
    toolbar->setTintColor(Color(0, 0, 1));
    toolbar->setItems({BarButtonItem::withSystemItem(BarButtonSystemItem::Action), BarButtonItem::flexibleSpace(),
                       BarButtonItem::withSystemItem(BarButtonSystemItem::Done)});
    // At scale 2 the image is 780 pixels wide, so positions in points are doubled when pixels are
    // read below.
    OffscreenHost host(root, {barWidth, Toolbar::barHeight}, 2);
    QImage image = host.render(Color::black());
    // Translucent: the black beneath shows through a little.
    QColor background = image.pixelColor(int(barWidth), int(Toolbar::barHeight));
    // Pixel 390 of 780 is the middle of the bar. The light fill is 0.97 white, about 247 of 255,
    // and at alpha 0.94 over black it comes to about 233, between the two limits.
    EXPECT_LT(background.red(), 247);
    EXPECT_GT(background.red(), 200);
    // Items made before they joined still take the bar's tint.
    Rect done = toolbar->items().back()->view()->frame();
    int blue = 0;
    // Walks one pixel row through the middle of the Done button and counts clearly blue pixels. A
    // few are enough, since the edges of glyphs are blended with the background.
    for (int x = int(done.minX() * 2); x < int(done.maxX() * 2); ++x) {
        QColor pixel = image.pixelColor(x, int(done.midY() * 2));
        blue += pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60;
    }
    EXPECT_GT(blue, 3);
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("toolbar.png"), Color::black()));
}

// Red stripes under a half-filled bar: sharp through it unless the bar has a blur style, which
// blurs them under its material colour (near white for the extra-light style, near black for the
// dark one).
TEST_F(ToolbarTest, ABlurStyleBlursWhatLiesBeneathAndNoneLeavesItSharp) {
    // Spread is the gap between the lightest and darkest green along a row. A white tint at 0.5
    // gives a fill of 0.47, so sharp stripes would read about 120 against 255, a spread of 135,
    // while blurred ones come out nearly even. The last case has a clear tint, so only the blur
    // and its material colour are left to even out the stripes.
    const struct {
        std::optional<BlurEffectStyle> effect;
        Color tint;
        int minSpread, maxSpread, minGreen, maxGreen;
    } cases[] = {{std::nullopt, Color::white(1, 0.5), 100, 255, 0, 255},
                 {BlurEffectStyle::ExtraLight, Color::white(1, 0.5), 0, 10, 200, 255},
                 {BlurEffectStyle::Dark, Color(0, 0, 0, 0.5), 0, 10, 0, 40},
                 {BlurEffectStyle::ExtraLight, Color::clear(), 0, 20, 180, 255}};
    for (const auto& c : cases) {
        // Names the failing case by its style number, with -1 for no style.
        SCOPED_TRACE(c.effect ? int(*c.effect) : -1);
        auto stage = ui::make<View>(Rect(0, 0, barWidth, Toolbar::barHeight));
        // Makes 97 stripes, each 2 points wide with a gap of 2, so the white beneath shows between
        // them.
        for (int stripe = 0; stripe < int(barWidth / 4); ++stripe) {
            auto line = ui::make<View>(Rect(stripe * 4, 0, 2, Toolbar::barHeight));
            line->setBackgroundColor(Color(1, 0, 0));
            stage->addSubview(line);
        }
        auto bar = ui::make<Toolbar>(Rect(0, 0, barWidth, Toolbar::barHeight));
        bar->setBarTintColor(c.tint);
        bar->setBackgroundEffect(c.effect);
        stage->addSubview(bar);
        const QImage image = OffscreenHost(stage, {barWidth, Toolbar::barHeight}, 1).render(Color::whiteColor());
        int low = 255, high = 0;
        // Samples columns 100 to 299, well inside the bar, so a blur that mixes in what lies at
        // the ends does not disturb the result.
        for (int x = 100; x < 300; ++x) {
            // Green tells the two apart: it is 0 in a red stripe and 255 in the white, while red
            // is 255 in both.
            const int green = image.pixelColor(x, 20).green();
            low = std::min(low, green);
            high = std::max(high, green);
        }
        EXPECT_GE(high - low, c.minSpread);
        EXPECT_LE(high - low, c.maxSpread);
        EXPECT_GE(low, c.minGreen);
        EXPECT_LE(high, c.maxGreen);
    }
}

}  // namespace
}  // namespace ui
