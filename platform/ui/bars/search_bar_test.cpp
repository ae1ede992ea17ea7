/*
 * Drives a real search bar with injected touches and keys on a virtual clock, then checks what
 * reached its delegate, where its views sit and which pixels it paints. The fixture puts a
 * 390-point-wide bar in a root view and listens through SearchLog, which keeps calls as strings so
 * that a test can compare their order in one go. Taps are given in the root view's coordinates and
 * go through the dispatcher. The rendering tests paint the same root offscreen and multiply points
 * by the host's scale to find pixels.
 */
#include "platform/ui/bars/search_bar.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ui {
namespace {

using Log = std::vector<std::string>;

struct SearchLog : SearchBarDelegate {
    Log calls;
    // When false, the delegate only records the tap, which shows that the bar doesn't end editing
    // by itself.
    bool resignOnCancel = true;
    void searchBarTextDidBeginEditing(SearchBar&) override { calls.push_back("didBegin"); }
    void searchBarTextDidEndEditing(SearchBar&) override { calls.push_back("didEnd"); }
    void searchBarTextDidChange(SearchBar&, const QString& text) override {
        calls.push_back("changed " + text.toStdString());
    }
    void searchBarSearchButtonClicked(SearchBar&) override { calls.push_back("search"); }
    void searchBarCancelButtonClicked(SearchBar& bar) override {
        // Logged before resigning, so "cancel" comes ahead of the "didEnd" that resigning sets
        // off.
        calls.push_back("cancel");
        if (resignOnCancel) bar.searchTextField()->resignFirstResponder();
    }
};

class SearchBarTest : public ::testing::Test {
protected:
    SearchBarTest() {
        root->addSubview(bar);
        bar->setDelegate(log);
        root->layoutIfNeeded();
    }
    // Runs while the bar, the log and the clock still exist, so editing ends before the members
    // go.
    ~SearchBarTest() override { bar->searchTextField()->resignFirstResponder(); }
    void tap(const std::shared_ptr<View>& view) {
        fingers.wait(1);
        fingers.tap(view->convertPoint(view->bounds().center(), root.get()));
    }

    // Members are built in this order and destroyed in reverse: the dispatcher needs root, and the
    // injector needs both the dispatcher and the clock.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, SearchBar::barHeight));
    std::shared_ptr<SearchBar> bar = ui::make<SearchBar>(Rect(0, 0, 390, SearchBar::barHeight));
    std::shared_ptr<EventDispatcher> dispatcher = EventDispatcher::create(root);
    TouchInjector fingers{dispatcher, clock.clock()};
    // The bar holds its delegate weakly, so the fixture keeps it alive.
    std::shared_ptr<SearchLog> log = std::make_shared<SearchLog>();
};

TEST_F(SearchBarTest, TypingReportsChangesAndReturnSearchesWithoutEndingEditing) {
    EXPECT_EQ(bar->placeholder(), SearchBar::defaultPlaceholder);
    tap(bar->searchTextField());
    dispatcher->handleKey({Qt::Key_C, Qt::NoModifier, "c"});
    dispatcher->handleKey({Qt::Key_A, Qt::NoModifier, "a"});
    dispatcher->handleKey({Qt::Key_Return, Qt::NoModifier, "\r"});
    // Text set in code must add no entry, which the comparison after it confirms.
    bar->setText("set in code");
    EXPECT_EQ(log->calls, (Log{"didBegin", "changed c", "changed ca", "search"}));
    EXPECT_TRUE(bar->searchTextField()->isEditing());
}

TEST_F(SearchBarTest, CancelButtonSlidesInAndItsTapGoesToTheDelegate) {
    double fullWidth = bar->searchTextField()->frame().width();
    EXPECT_EQ(fullWidth, 390 - 2 * SearchBar::edgeMargin);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    bar->setShowsCancelButton(true, true);
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    // The extra hundredth takes the clock past the end of the 0.25 animation.
    clock.advance(SearchBar::cancelAnimationDuration + 0.01);
    root->layoutIfNeeded();
    EXPECT_EQ(bar->cancelButton()->frame().maxX(), 390 - SearchBar::edgeMargin);
    EXPECT_EQ(bar->searchTextField()->frame().maxX(), bar->cancelButton()->frame().minX() - SearchBar::cancelSpacing);

    tap(bar->searchTextField());
    tap(bar->cancelButton());
    EXPECT_EQ(log->calls, (Log{"didBegin", "cancel", "didEnd"}));
    EXPECT_FALSE(bar->searchTextField()->isEditing());
    log->resignOnCancel = false;
    tap(bar->searchTextField());
    tap(bar->cancelButton());
    // Without the delegate's say the field stays as it is.
    EXPECT_TRUE(bar->searchTextField()->isEditing());

    // Without animation both the hiding and the layout are done when the call returns, so no clock
    // step or layout call follows.
    bar->setShowsCancelButton(false, false);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    EXPECT_EQ(bar->searchTextField()->frame().width(), fullWidth);
}

TEST_F(SearchBarTest, ShouldBeginRefusalKeepsTheFieldIdle) {
    struct Refusing : SearchBarDelegate {
        bool searchBarShouldBeginEditing(SearchBar&) override { return false; }
    };
    // This pointer must live to the end of the test: once expired, the delegate would count as
    // absent and editing would be allowed.
    auto refusing = std::make_shared<Refusing>();
    bar->setDelegate(refusing);
    tap(bar->searchTextField());
    EXPECT_FALSE(bar->searchTextField()->isEditing());
}

TEST_F(SearchBarTest, TheBookmarkButtonSitsAtTheFieldsEndAndMakesWayForEditing) {
    const auto& button = bar->bookmarkButton();
    // The holder is what the field shows and hides; the button only shifts within it.
    const auto place = button->superview();
    ASSERT_TRUE(place);
    const auto field = bar->searchTextField();
    field->layoutIfNeeded();
    EXPECT_TRUE(place->isHidden());
    const Image microphone = Symbol::image("mic.fill");
    bar->setBookmarkImage(microphone);
    bar->setShowsBookmarkButton(true);
    EXPECT_TRUE(bar->showsBookmarkButton());
    // Equal cache keys mean that both images share the same pixel data, so no pixels need
    // comparing.
    EXPECT_EQ(bar->bookmarkImage().pixels().cacheKey(), microphone.pixels().cacheKey());
    field->setNeedsLayout();
    field->layoutIfNeeded();
    EXPECT_FALSE(place->isHidden());
    EXPECT_EQ(place->superview(), field);
    EXPECT_LE(place->frame().maxX(), field->bounds().maxX());
    EXPECT_GT(place->frame().minX(), field->bounds().midX());
    EXPECT_GT(place->frame().width(), 0);
    const Rect resting = button->frame();
    // Thirds have no exact binary form, so the resulting frame is compared with a tolerance.
    bar->setBookmarkPositionAdjustment({-7.0 / 3, 1.0 / 3});
    EXPECT_EQ(bar->bookmarkPositionAdjustment(), Point(-7.0 / 3, 1.0 / 3));
    EXPECT_NEAR(button->frame().minX(), resting.minX() - 7.0 / 3, 1e-9);
    EXPECT_NEAR(button->frame().minY(), resting.minY() + 1.0 / 3, 1e-9);
    EXPECT_EQ(button->frame().size, resting.size);
    tap(field);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(place->isHidden());
    field->layoutIfNeeded();
    field->resignFirstResponder();
    field->layoutIfNeeded();
    EXPECT_FALSE(place->isHidden());
    EXPECT_GT(place->frame().width(), 0);
    bar->setShowsBookmarkButton(false);
    EXPECT_TRUE(place->isHidden());
}

TEST_F(SearchBarTest, ATemplateBookmarkTakesTheGlassGreyAndAnOriginalKeepsItsColours) {
    const Image square = Image::drawn({14, 14}, 3, false, [](QPainter& painter) { painter.fillRect(QRectF(0, 0, 100, 100), Qt::black); });
    const struct {
        Image picture;
        QColor expected;
    } cases[] = {{square.withRenderingMode(ImageRenderingMode::AlwaysTemplate), QColor(142, 142, 147)},
                 {square.withTintColor(Color(1, 0, 0)), QColor(255, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.name().toStdString());
        bar->setBookmarkImage(c.picture);
        bar->setShowsBookmarkButton(true);
        OffscreenHost host(root, {390, SearchBar::barHeight}, 3);
        const QImage image = host.render(Color::whiteColor());
        const Point centre = bar->bookmarkButton()->convertPoint(bar->bookmarkButton()->bounds().center(), root.get());
        // The host renders three pixels to a point, so a centre at 20 points falls on pixel 60.
        const QColor pixel = image.pixelColor(int(centre.x * 3), int(centre.y * 3));
        EXPECT_NEAR(pixel.red(), c.expected.red(), 3);
        EXPECT_NEAR(pixel.green(), c.expected.green(), 3);
        EXPECT_NEAR(pixel.blue(), c.expected.blue(), 3);
    }
}

// The first pixel column at or right of fromX (points) holding a mark darker than the field's fill.
int firstMarkedColumn(const QImage& image, const Rect& field, double fromX) {
    // Samples the bare fill two points in from the right end, at mid height; the clear button
    // shows only during editing, so it doesn't cover this spot.
    const int fill = qGray(image.pixel(int(field.maxX() * 2 - 4), int(field.midY() * 2)));
    // The first and last four rows are skipped so that the field's edges aren't taken for marks.
    // For a field from 10 to 46 points, rows 24 to 87 are searched.
    for (int x = int(fromX * 2); x < int(field.maxX() * 2); ++x)
        for (int y = int(field.minY() * 2) + 4; y < int(field.maxY() * 2) - 4; ++y)
            if (qGray(image.pixel(x, y)) < fill - 40) return x;
    return -1;
}

TEST_F(SearchBarTest, TheSearchTextAdjustmentMovesThePlaceholderAndTextButNotTheGlass) {
    auto columns = [&](Point adjustment, const QString& text) {
        bar->setText(text);
        bar->setSearchTextPositionAdjustment(adjustment);
        root->layoutIfNeeded();
        const QImage image = OffscreenHost(root, {390, SearchBar::barHeight}, 2).render(Color::whiteColor());
        const Rect field = bar->searchTextField()->frame();
        // The glass's frame is in the field's coordinates; adding the field's origin brings it
        // into the bar's.
        const Rect glass = bar->searchTextField()->leftView()->frame().offsetBy(field.minX(), field.minY());
        return std::pair{firstMarkedColumn(image, field, field.minX()), firstMarkedColumn(image, field, glass.maxX())};
    };
    for (const QString& text : {QString(), QStringLiteral("Hi")}) {
        const auto [plainGlass, plainText] = columns({}, text);
        const auto [movedGlass, movedText] = columns({4, 0}, text);
        // Rules out -1, the answer when no mark is found, before the columns are subtracted.
        ASSERT_GT(plainText, 0) << text.toStdString();
        EXPECT_EQ(movedGlass, plainGlass) << text.toStdString();
        // Four points at two pixels each make eight.
        EXPECT_EQ(movedText - plainText, 8) << text.toStdString();
    }
    EXPECT_EQ(bar->searchTextPositionAdjustment(), Point(4, 0));
}

TEST_F(SearchBarTest, RendersTheFieldWithGlassPlaceholderAndCancel) {
    bar->setShowsCancelButton(true, false);
    OffscreenHost host(root, {390, SearchBar::barHeight}, 2);
    QImage image = host.render(Color::whiteColor());
    Rect field = bar->searchTextField()->frame();
    // Over plain white the light fill gives 255 * 0.88 + 118 * 0.12, about 239, which the limit of
    // 245 tells apart from bare white.
    QColor fill = image.pixelColor(int(field.maxX() * 2 - 10), int(field.midY() * 2));
    EXPECT_LT(fill.red(), 245);  // the grey field over the bar
    testsupport::TempFolder folder;
    EXPECT_TRUE(host.renderPng(folder.filePath("search_bar.png"), Color::whiteColor()));
}

}  // namespace
}  // namespace ui
