/*
 * Checks how a 300 by 44 strip places its items, and how a tap is either left to the item's
 * callback or opens the item. Each case builds its own Strip, adds blank pictures whose size the
 * item frames are expected to take, and reads frames, alpha and superviews back. Positions are
 * read straight after a tap, while the removal of sub-buttons is read only after the virtual clock
 * has moved on.
 */
#include "Velkaro/camera/screen/camera_header_settings_view.h"

#include "platform/foundation/clock.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ui::Image pictureOf(double width, double height) {
    QImage pixels(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::white);
    return ui::Image(pixels);
}

struct Strip {
    Strip() { strip = ui::make<CameraHeaderSettingsView>(ui::Rect(0, 0, 300, 44)); }
    std::shared_ptr<CameraHeaderItem> add(double width, double height = 20) { return strip->addItem(pictureOf(width, height)); }
    void tap(const std::shared_ptr<CameraHeaderItem>& item) { item->sendActions(ui::ControlEventTouchUpInside); }

    // Declared before the strip, so the virtual clock is in place when the constructor body builds
    // the view, and is destroyed only after the fixture has let go of it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<CameraHeaderSettingsView> strip;
};

TEST(CameraHeaderSettingsViewTest, ItemsSpreadFromMarginToMarginWithEqualGaps) {
    const struct {
        std::vector<double> widths;
        std::vector<double> lefts;  // empty: nothing shown
    } cases[] = {
        {{30}, {}},
        {{30, 40}, {8, 252}},
        // 300 - (30 + 40 + 20 + 16) = 194 over two gaps of 97.
        {{30, 40, 20}, {8, 135, 272}},
    };
    for (const auto& row : cases) {
        Strip stage;
        for (const double width : row.widths) stage.add(width, 24);
        std::vector<double> lefts;
        for (const auto& item : stage.strip->items()) {
            // A lone item stays in items() but is not put in the strip, so the row with one width
            // expects no lefts at all.
            if (item->superview() != stage.strip) continue;
            lefts.push_back(item->frame().x());
            // (44 - 24) / 2 = 10.
            EXPECT_DOUBLE_EQ(item->frame().y(), 10) << "centred vertically";
        }
        EXPECT_EQ(lefts, row.lefts) << row.widths.size() << " items";
    }
}

TEST(CameraHeaderSettingsViewTest, ACallbackAnsweringTrueKeepsTheStripAsItIs) {
    Strip stage;
    const auto live = stage.add(30);
    stage.add(30);
    int taps = 0;
    // The callback flips the selection itself and answers true, so the item reads as selected
    // while the strip has no selected item and nothing slides.
    live->callback = [&taps](CameraHeaderItem& item) {
        ++taps;
        item.setSelected(!item.isSelected());
        return true;
    };
    stage.tap(live);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(live->isSelected());
    EXPECT_EQ(stage.strip->selectedItem(), nullptr);
    EXPECT_DOUBLE_EQ(live->frame().x(), 8);
}

TEST(CameraHeaderSettingsViewTest, AnItemWithoutCallbackExpandsAndCollapses) {
    Strip stage;
    const auto first = stage.add(30);
    const auto timer = stage.add(30);
    auto sub = ui::make<ui::Button>(ui::Rect(0, 0, 40, 20), ui::ButtonType::Custom);
    timer->subItems.push_back(sub);
    int subTaps = 0;
    // The action is keyed by the button's address, so the entry is found only for this very
    // button.
    timer->callbacks[sub.get()] = [&subTaps] { ++subTaps; };
    // 262 here: the second of two 30-wide items ends 8 before the right edge at 300.
    const double placed = timer->frame().x();

    stage.tap(timer);
    EXPECT_EQ(stage.strip->selectedItem(), timer);
    EXPECT_DOUBLE_EQ(timer->frame().x(), 8) << "slid to the left edge";
    EXPECT_EQ(first->alpha(), 0);
    EXPECT_EQ(sub->superview(), stage.strip);
    // The sub-button sits in the middle of what is left: gap (300 - (30 + 40 + 16)) / 2 = 107 after the item.
    EXPECT_DOUBLE_EQ(sub->frame().x(), 8 + 107 + 30);
    EXPECT_EQ(sub->alpha(), 1);
    timer->didTapSubButton(*sub);
    EXPECT_EQ(subTaps, 1);

    stage.tap(timer);
    EXPECT_EQ(stage.strip->selectedItem(), nullptr);
    EXPECT_DOUBLE_EQ(timer->frame().x(), placed) << "back where it stood";
    EXPECT_EQ(first->alpha(), 1);
    stage.clock.advance(0.3);
    EXPECT_EQ(sub->superview(), nullptr) << "sub-buttons leave once the fade is done";
}

TEST(CameraHeaderSettingsViewTest, EmptyingTheStripLetsTheOwnerFillItAnew) {
    Strip stage;
    const auto old = stage.add(30);
    stage.add(30);
    stage.strip->removeAllItems();
    EXPECT_TRUE(stage.strip->items().empty());
    EXPECT_EQ(old->superview(), nullptr);
    stage.add(50);
    stage.add(50);
    EXPECT_DOUBLE_EQ(stage.strip->items().back()->frame().x(), 300 - 8 - 50);
}

}  // namespace
}  // namespace velkaro
