/*
 * Checks the menu's layout, monograms, icons, opening and closing, rim pixels and the order in
 * which blurs arrive. The fixture places a menu and a button in a 393 by 852 root and drives
 * animations with a virtual clock, so no test waits for real time. Expected numbers follow from
 * the menu's constants and that root size. The blur test swaps in a queue that holds its work,
 * which lets it choose the order of completion.
 */
#include "Velkaro/scenes/calls/progress/call_more_menu_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velkaro {
namespace {

using Row = CallMoreMenuView::Row;

// Frames are sums of decimal fractions, so they are compared with a small tolerance rather than
// exactly.
void expectRect(const ui::Rect& actual, const ui::Rect& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6);
}

// Members are built in the order they are declared, and fingers needs both root and clock, so it
// must stay below them.
class CallMoreMenuViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        root->addSubview(menu);
        root->addSubview(button);
        menu->setFrame(root->bounds());
        menu->didDismiss = [this] { ++dismissals; };
    }
    // Passes colours through unchanged, so that tests can compare pixels with the colours they put
    // in.
    void configure(const std::vector<Row>& rows) { menu->configure(rows, ui::Image(), [](const ui::Color& c) { return c; }); }
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds, 0.01); }
    std::vector<std::shared_ptr<ui::View>> separators() const {
        std::vector<std::shared_ptr<ui::View>> found;
        for (const auto& view : menu->sheet->subviews()) {
            // Finds separators by height alone: they are 1 / scale high, which is below 1 when the
            // screen scale is above 1, while the rows and backing layers are taller.
            if (view->frame().height() < 1) found.push_back(view);
        }
        return found;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 393, 852));
    std::shared_ptr<CallMoreMenuView> menu = ui::make<CallMoreMenuView>();
    std::shared_ptr<ui::View> button = ui::make<ui::View>(ui::Rect(40, 700, 80, 80));
    ui::TouchInjector fingers{ui::EventDispatcher::create(root), clock.clock()};
    int dismissals = 0;
};

TEST_F(CallMoreMenuViewTest, SevenDefaultRowsMakeTheTallSheetWithOneSeparator) {
    configure(CallMoreMenuView::defaultRows("Anna Maria"));
    // Seven rows of 65.33, two paddings of 17.67 and one gap of 23.33.
    EXPECT_NEAR(menu->sheetFrame().height(), 515.98, 1e-9);
    EXPECT_NEAR(menu->sheetFrame().y(), 852 - 8.33 - 515.98, 1e-9);
    EXPECT_EQ(menu->sheetFrame().x(), 8);
    EXPECT_EQ(menu->sheetFrame().width(), 377);
    const auto lines = separators();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->frame().y(), 160);
    EXPECT_NEAR(lines[0]->frame().width(), 377 - 86.33 - 52.67, 1e-9);
    expectRect(menu->sheetEdge->frame(), menu->sheetFrame().insetBy(-1, -1));
    // The screen picture stays put on screen: it covers the menu's bounds from the sheet's corner.
    expectRect(menu->sheetBackdrop->frame(), ui::Rect(-8, -menu->sheetFrame().y(), 393, 852));
    EXPECT_EQ(menu->sheet->subviews().front(), menu->sheetBackdrop);

    // Two rows do not reach the third place, so there is neither line nor gap: 35.34 + 130.66 =
    // 166. With no rows, only the two paddings remain.
    configure({CallMoreMenuView::defaultRows("Anna").front(), CallMoreMenuView::defaultRows("Anna").back()});
    EXPECT_NEAR(menu->sheetFrame().height(), 166, 1e-9);
    EXPECT_TRUE(separators().empty());
    configure({});
    EXPECT_NEAR(menu->sheetFrame().height(), 35.34, 1e-9);
}

TEST_F(CallMoreMenuViewTest, MonogramsTakeTheFirstLettersOfTwoWords) {
    // Covers two words, lower case, extra spaces with a third word, words without letters, an
    // empty name, and a second word that starts with a digit.
    const std::pair<QString, QString> cases[] = {{"Anna Maria", "AM"}, {"anna", "A"}, {"  john   smith doe", "JS"},
                                                 {"+1 555 0100", ""}, {"", ""}, {"Ana 2nd", "A"}};
    for (const auto& [name, initials] : cases) EXPECT_EQ(CallMoreMenuView::monogram(name), initials) << name.toStdString();
}

TEST_F(CallMoreMenuViewTest, ASymbolRowWithoutAKnownNameShowsOnlyItsCircle) {
    // Teal has no red in it, so a high red value in a pixel can come only from the white glyph.
    const ui::Color teal{0, 0.5, 0.5, 1};
    configure({{"Unknown", std::nullopt, std::nullopt, Row::Symbol{{"no.such.symbol"}, teal, 0.5}},
               {"Known", std::nullopt, std::nullopt, Row::Symbol{{"no.such.symbol", "phone.fill"}, teal, 0.9}}});
    const auto whitePixels = [&](std::size_t row) {
        // The three backing layers come first in the sheet, so row 0 is subview 3.
        const auto rowView = menu->sheet->subviews()[3 + row];
        const auto icon = std::dynamic_pointer_cast<ui::ImageView>(rowView->subviews().front());
        const QImage pixels = icon->image().pixels();
        int white = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) white += QColor(pixels.pixel(x, y)).red() > 200 ? 1 : 0;
        }
        // Two pixels below the top, in the middle: inside the circle but above the glyph.
        EXPECT_EQ(QColor(pixels.pixel(pixels.width() / 2, 2)), QColor(0, 128, 128)) << "the circle";
        return white;
    };
    EXPECT_EQ(whitePixels(0), 0);
    EXPECT_GT(whitePixels(1), 100) << "the next name of the list is drawn in white";
}

TEST_F(CallMoreMenuViewTest, PresentsOnceGrowingFromTheButtonAndAnyTapCloses) {
    configure(CallMoreMenuView::defaultRows("Anna Maria"));
    menu->present(*button, true);
    // The centre of the button's frame, 40 + 40 and 700 + 40.
    EXPECT_EQ(menu->origin(), (ui::Point{80, 740}));
    EXPECT_TRUE(menu->isUserInteractionEnabled());
    // Longer than the half second of the opening animation, so the final state has been reached.
    pump(0.6);
    EXPECT_EQ(menu->sheet->alpha(), 1);
    EXPECT_TRUE(menu->sheet->layer()->transform().isIdentity());
    // The root's centre would be (196.5, 426), so an origin that stays put shows the call had no
    // effect.
    menu->present(*root, true);
    EXPECT_EQ(menu->origin(), (ui::Point{80, 740})) << "a second present is ignored";
    // This point lies above the sheet, whose top is near 328, and away from the button, so the tap
    // lands on the dimmed area.
    fingers.tap({200, 100});
    EXPECT_FALSE(menu->isPresented());
    EXPECT_EQ(dismissals, 1);
    pump(0.3);
    EXPECT_EQ(menu->sheet->alpha(), 0);
    EXPECT_FALSE(menu->isUserInteractionEnabled());
    menu->dismiss();
    EXPECT_EQ(dismissals, 2) << "closing a closed menu still tells";
}

TEST_F(CallMoreMenuViewTest, HidingAtOnceLeavesItClosedWithoutTelling) {
    configure(CallMoreMenuView::defaultRows("Anna Maria"));
    menu->present(*button, true);
    // Stops partway through the opening, so that hiding has a running animation to cut off.
    pump(0.1);
    menu->hideImmediately();
    EXPECT_FALSE(menu->isPresented());
    EXPECT_FALSE(menu->isUserInteractionEnabled());
    for (const auto& view : {menu->backdrop, menu->sheet, std::static_pointer_cast<ui::View>(menu->sheetEdge)}) EXPECT_EQ(view->alpha(), 0);
    EXPECT_NEAR(menu->sheet->layer()->transform().affine().a, 0.2, 1e-9);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(CallMoreMenuViewTest, TheSheetShrinksTowardsTheButtonKeepingItsCornerOnScreen) {
    configure(CallMoreMenuView::defaultRows("Anna Maria"));
    menu->present(*button, true);
    menu->applyPresentationTransform(0);
    const ui::AffineTransform t = menu->sheet->layer()->transform().affine();
    EXPECT_NEAR(t.a, 0.2, 1e-9);
    const ui::Point centre = menu->sheetFrame().center();
    // The sheet's centre is (196.5, 585.68), so the shift is -116.5 across and 154.32 down, not
    // multiplied by the scale of 0.2.
    EXPECT_NEAR(t.tx, 80 - centre.x, 1e-9);
    EXPECT_NEAR(t.ty, 740 - centre.y, 1e-9);
    EXPECT_NEAR(menu->sheet->layer()->cornerRadius(), 42.67 / 0.2, 1e-9);
    EXPECT_EQ(menu->sheetEdge->layer()->transform(), menu->sheet->layer()->transform());
}

TEST_F(CallMoreMenuViewTest, TheRimIsLightAboveAndBelowDarkOnTheSidesAndDrawnOnce) {
    const ui::Image rim = CallMoreMenuView::rimImage(200, 100, 42.67, 3);
    const QImage pixels = rim.pixels();
    // One point of margin on each side: (200 + 2) * 3 by (100 + 2) * 3.
    ASSERT_EQ(pixels.size(), QSize(606, 306));
    EXPECT_EQ(rim.scale(), 3);
    // One pixel inside the top edge in the middle: the highlight, light and half covered or more.
    const QColor top = pixels.pixelColor(303, 3 + 1);
    // This pixel is half a point inside the outline, where the highlight is 0.3 * 0.83, an alpha
    // of about 63.
    EXPECT_GT(top.alpha(), 40);
    EXPECT_GT(top.red(), 40);
    // The middle of the left side, just outside the outline: the dark line, opaque enough and black.
    const QColor side = pixels.pixelColor(2, 153);
    // The pixel's centre is about 0.17 points outside the outline, at the peak of the dark band,
    // where the alpha is about 0.76 * 255 = 193.
    EXPECT_GT(side.alpha(), 100);
    EXPECT_EQ(side.red(), 0);
    EXPECT_EQ(pixels.pixelColor(303, 153).alpha(), 0) << "the inside stays clear";
    // Equal cache keys mean both calls returned the same pixel data, not a second drawing. Another
    // scale has to give a picture of its own.
    EXPECT_EQ(CallMoreMenuView::rimImage(200, 100, 42.67, 3).pixels().cacheKey(), pixels.cacheKey());
    EXPECT_EQ(CallMoreMenuView::rimImage(200, 100, 42.67, 2).pixels().size(), QSize(404, 204));
}

// A blur queue that keeps its work until the test runs it, so the test decides which blur lands first.
class HeldQueue final : public foundation::DispatchQueue {
public:
    HeldQueue() : DispatchQueue(QStringLiteral("held")) {}
    void async(std::function<void()> work) override { held_.push_back(std::move(work)); }
    void sync(std::function<void()> work) override { work(); }
    size_t count() const { return held_.size(); }
    // Runs the blur queued at index, then hands what it queued on the main queue to the menu.
    void finish(size_t index) {
        // Takes the work out but leaves its slot, so later indexes stay valid and count() still
        // tells how many blurs were ever queued.
        std::exchange(held_.at(index), nullptr)();
        QCoreApplication::sendPostedEvents();
    }

private:
    std::vector<std::function<void()>> held_;
};

QImage filled(int width, int height, Qt::GlobalColor colour) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// The pictures differ in size and colour, so what the sheet shows tells which blur landed. All
// three queued blurs are run before the local queue goes away.
TEST_F(CallMoreMenuViewTest, TheBlurredBackdropArrivesUnlessALaterPictureCameFirst) {
    HeldQueue blurs;
    menu->setBlurQueue(blurs);
    configure({});
    const QImage screen = filled(60, 120, Qt::red);
    menu->blurBackdrop(screen);
    ASSERT_EQ(blurs.count(), 1u);
    blurs.finish(0);
    ASSERT_EQ(menu->sheetBackdrop->image().pixels().size(), screen.size());
    EXPECT_EQ(QColor(menu->sheetBackdrop->image().pixels().pixel(30, 60)), QColor(Qt::red));

    // The same picture again is not blurred again.
    menu->blurBackdrop(screen);
    EXPECT_EQ(blurs.count(), 1u);
    EXPECT_FALSE(menu->blurredBackdrop().isNull());

    // A blur overtaken by a newer picture never shows, even when it lands after the newer one.
    const QImage stale = filled(50, 50, Qt::blue), newer = filled(30, 40, Qt::green);
    menu->blurBackdrop(stale);
    EXPECT_TRUE(menu->blurredBackdrop().isNull());
    menu->blurBackdrop(newer);
    ASSERT_EQ(blurs.count(), 3u);
    // The newer blur lands first and the overtaken one after it; the second must leave the green
    // picture in place.
    blurs.finish(2);
    blurs.finish(1);
    ASSERT_EQ(menu->sheetBackdrop->image().pixels().size(), newer.size());
    EXPECT_EQ(QColor(menu->sheetBackdrop->image().pixels().pixel(15, 20)), QColor(Qt::green));
    EXPECT_EQ(menu->blurredBackdrop().pixels().size(), newer.size());
}

}  // namespace
}  // namespace velkaro
