#include "platform/ui/layout/stack_view.h"

#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class SizedView : public View {
public:
    explicit SizedView(Size size) : size_(size) {}
    Size intrinsicContentSize() const override { return size_; }

private:
    Size size_;
};

class StackViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = ui::make<View>(Rect(0, 0, 400, 400));
        stack = ui::make<StackView>();
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(stack);
        for (Size size : {Size{40, 20}, Size{60, 30}, Size{20, 10}}) {
            items.push_back(ui::make<SizedView>(size));
            stack->addArrangedSubview(items.back());
        }
        stack->setSpacing(10);
        const auto s = anchors(stack), r = anchors(root);
        pins = {s.leading.constraintEqualTo(r.leading), s.top.constraintEqualTo(r.top)};
        LayoutConstraint::activate(pins);
    }
    void TearDown() override {
        LayoutConstraint::deactivate(pins);
        for (const auto& item : items) removeAllConstraints(*item);
        removeAllConstraints(*stack);
    }
    void pinWidth(double width) {
        pins.push_back(anchors(stack).width.constraintEqualToConstant(width));
        pins.back()->setActive(true);
    }
    std::vector<double> xs() const {
        std::vector<double> result;
        for (const auto& item : items) result.push_back(item->frame().x());
        return result;
    }

    std::shared_ptr<View> root;
    std::shared_ptr<StackView> stack;
    std::vector<std::shared_ptr<View>> items;
    std::vector<LayoutConstraintPtr> pins;
};

TEST_F(StackViewTest, FillRowHugsItsItemsAndCentresThem) {
    stack->setAlignment(StackViewAlignment::Center);
    root->layoutIfNeeded();
    EXPECT_EQ(xs(), (std::vector<double>{0, 50, 120}));
    EXPECT_EQ(stack->frame(), Rect(0, 0, 140, 30));
    EXPECT_EQ(items[0]->frame(), Rect(0, 5, 40, 20));
    EXPECT_EQ(items[2]->frame(), Rect(120, 10, 20, 10));
}

// A row in a centring column beside a wider item: an equal-spacing row keeps its items the spacing apart,
// as a filling one does, rather than spreading them over whatever width the column leaves it.
TEST_F(StackViewTest, SpreadingRowsHugTheirItemsWhenNothingStretchesThem) {
    for (const auto distribution : {StackViewDistribution::Fill, StackViewDistribution::EqualSpacing}) {
        SCOPED_TRACE(int(distribution));
        auto column = ui::make<StackView>();
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        column->setAxis(LayoutAxis::Vertical);
        column->setAlignment(StackViewAlignment::Center);
        root->addSubview(column);
        const auto at = anchors(column), r = anchors(root);
        LayoutConstraint::activate({at.leading.constraintEqualTo(r.leading), at.top.constraintEqualTo(r.top, 100)});
        LayoutConstraint::deactivate(pins);
        stack->setDistribution(distribution);
        column->addArrangedSubview(stack);
        column->addArrangedSubview(ui::make<SizedView>(Size{300, 40}));
        root->layoutIfNeeded();
        EXPECT_EQ(stack->frame().width(), 140);
        EXPECT_EQ(items[2]->frame().x() - items[1]->frame().maxX(), 10);
        column->removeFromSuperview();
        removeAllConstraints(*column);
        root->addSubview(stack);
        LayoutConstraint::activate(pins);
    }
}

TEST_F(StackViewTest, DistributionsShareAFixedWidth) {
    pinWidth(300);
    stack->setDistribution(StackViewDistribution::FillEqually);
    root->layoutIfNeeded();
    for (const auto& item : items) EXPECT_NEAR(item->frame().width(), 280.0 / 3, 1e-9);
    EXPECT_EQ(items[0]->frame().height(), 30);  // fill alignment: the row's height

    stack->setDistribution(StackViewDistribution::EqualSpacing);
    root->layoutIfNeeded();
    EXPECT_EQ(xs(), (std::vector<double>{0, 130, 280}));

    stack->setDistribution(StackViewDistribution::FillProportionally);
    root->layoutIfNeeded();
    EXPECT_NEAR(items[1]->frame().width(), 280.0 * 60 / 120, 1e-9);
}

// In proportion, an item without a natural size keeps the size its own constraints give it (a fixed mark;
// an empty spacer gets none), and the items of a natural size share the rest in their proportions.
TEST_F(StackViewTest, FillProportionallyLeavesAnItemWithoutANaturalSizeItsOwn) {
    const auto mark = ui::make<View>();
    mark->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->insertArrangedSubview(mark, 0);
    const auto spacer = ui::make<View>();
    stack->addArrangedSubview(spacer);
    const auto markWidth = anchors(mark).width.constraintEqualToConstant(50);
    markWidth->setActive(true);
    stack->setDistribution(StackViewDistribution::FillProportionally);
    pinWidth(330);
    root->layoutIfNeeded();
    // 330 less four gaps and the mark leave 240 for 40 : 60 : 20.
    EXPECT_EQ(mark->frame().width(), 50);
    EXPECT_NEAR(items[0]->frame().width(), 80, 1e-6);
    EXPECT_NEAR(items[1]->frame().width(), 120, 1e-6);
    EXPECT_NEAR(items[2]->frame().width(), 40, 1e-6);
    EXPECT_NEAR(spacer->frame().width(), 0, 1e-6);
    EXPECT_NEAR(spacer->frame().maxX(), 330, 1e-6);
    markWidth->setActive(false);
    stack->removeArrangedSubview(mark);
    stack->removeArrangedSubview(spacer);
}

TEST_F(StackViewTest, HiddenViewsCollapseWithTheirSpacing) {
    root->layoutIfNeeded();
    items[1]->setHidden(true);
    stack->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(items[2]->frame().x(), 50);
    EXPECT_EQ(stack->frame().width(), 70);
    stack->setCustomSpacing(4, items[0]);
    root->layoutIfNeeded();
    EXPECT_EQ(items[2]->frame().x(), 44);
    // The default again follows the stack's spacing, also when that changes later.
    stack->setCustomSpacing(StackView::spacingUseDefault, items[0]);
    stack->setSpacing(6);
    root->layoutIfNeeded();
    EXPECT_EQ(items[2]->frame().x(), 46);
    EXPECT_EQ(stack->customSpacing(items[0]), 6);
}

TEST_F(StackViewTest, VerticalColumnsStackDownwards) {
    stack->setAxis(LayoutAxis::Vertical);
    pinWidth(100);
    root->layoutIfNeeded();
    EXPECT_EQ(items[0]->frame(), Rect(0, 0, 100, 20));
    EXPECT_EQ(items[1]->frame(), Rect(0, 30, 100, 30));
    EXPECT_EQ(items[2]->frame(), Rect(0, 70, 100, 10));
    stack->removeArrangedSubview(items[0]);
    root->layoutIfNeeded();
    EXPECT_EQ(items[1]->frame().y(), 0);
    EXPECT_EQ(items[0]->superview(), stack);  // still a subview
}

TEST_F(StackViewTest, ArrangementSetToWhatItIsKeepsTheBuiltConstraints) {
    root->layoutIfNeeded();
    ASSERT_FALSE(stack->needsUpdateConstraints());
    // A screen setting its metrics again at every layout pass must not rebuild the stack each time.
    stack->setSpacing(10);
    stack->setAxis(LayoutAxis::Horizontal);
    stack->setAlignment(StackViewAlignment::Fill);
    stack->setDistribution(StackViewDistribution::Fill);
    EXPECT_FALSE(stack->needsUpdateConstraints());
    EXPECT_FALSE(stack->needsLayout());
    const std::vector<std::function<void()>> changes{[&] { stack->setSpacing(12); }, [&] { stack->setAxis(LayoutAxis::Vertical); },
                                                     [&] { stack->setAlignment(StackViewAlignment::Center); },
                                                     [&] { stack->setDistribution(StackViewDistribution::FillEqually); }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(stack->needsUpdateConstraints()) << "change " << i;
        root->layoutIfNeeded();
    }
    EXPECT_EQ(items[1]->frame().y(), 42);  // the changes took: a column of equal rows as tall as the tallest, spaced by 12
}

TEST_F(StackViewTest, ANewSpacingBreaksNoConstraintOfSquareItemsOfOneWidth) {
    // Every item is as tall as the row, so with one width the last square follows from the others
    // and is held as a redundant equality; the rebuild for the new spacing removes what implied it.
    pins.push_back(anchors(items[0]).width.constraintEqualToConstant(80));
    for (const auto& item : items) {
        const auto own = anchors(item);
        if (item != items[0]) pins.push_back(own.width.constraintEqualTo(anchors(items[0]).width));
        pins.push_back(own.height.constraintEqualTo(own.width));
    }
    LayoutConstraint::activate(pins);
    root->layoutIfNeeded();
    ::testing::internal::CaptureStderr();
    stack->setSpacing(20);
    root->layoutIfNeeded();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(xs(), (std::vector<double>{0, 100, 200}));
    for (const auto& item : items) EXPECT_EQ(item->frame().size, Size(80, 80));
}

}  // namespace
}  // namespace ui
