/*
 * Checks that ui::make runs setUp() once an object has a shared owner, and that objects made in
 * another way are caught. Card and BadgedCard build subviews, constraints and a gesture in
 * setUp(), each calling its base first, and record the order of the calls. The death tests cover
 * views, layers and controllers made with std::make_shared, and a view whose setUp() leaves out
 * its base.
 */
#include "platform/ui/layers/make.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Builds its insides the way a screen author would: subviews, constraints and a gesture in setUp().
class Card : public View {
public:
    using View::View;
    std::shared_ptr<View> content = ui::make<View>();
    // Filled in the order the overrides run, base before derived.
    std::vector<QString> setUps;
    std::vector<LayoutConstraintPtr> pins;

protected:
    void setUp() override {
        View::setUp();
        setUps.push_back("card");
        // content is to be placed by the pins alone, not by constraints drawn from its
        // autoresizing mask.
        content->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(content);
        // shared_from_this() needs a shared owner, which no object has during its own constructor;
        // hence this work stands in setUp().
        const auto self = anchors(shared_from_this()), inner = anchors(content);
        // Trailing and bottom take negative constants because they pull inwards. In a card of 100
        // by 50 this leaves a width of 100 - 8 - 8 = 84 and a height of 50 - 8 - 8 = 34, starting
        // at 8, 8.
        pins = {inner.leading.constraintEqualTo(self.leading, 8),
                                    inner.trailing.constraintEqualTo(self.trailing, -8),
                                    inner.top.constraintEqualTo(self.top, 8),
                                    inner.bottom.constraintEqualTo(self.bottom, -8)};
        LayoutConstraint::activate(pins);
        auto tap = std::make_shared<TapGestureRecognizer>();
        // The cast gives the target the type that the member function Card::tapped belongs to.
        tap->addTarget(std::static_pointer_cast<Card>(shared_from_this()), &Card::tapped);
        GestureRecognizer::add(shared_from_this(), tap);
    }

private:
    void tapped(GestureRecognizer&) {}
};

class BadgedCard : public Card {
public:
    using Card::Card;
    std::shared_ptr<View> badge = ui::make<View>();

protected:
    void setUp() override {
        // Runs first so that the base's set-up is complete before the badge goes into content.
        Card::setUp();
        setUps.push_back("badged");
        content->addSubview(badge);
    }
};

TEST(MakeTest, SetUpBuildsSubviewsConstraintsAndGesturesOnceTheViewIsShared) {
    auto card = ui::make<BadgedCard>(Rect(0, 0, 100, 50));
    EXPECT_TRUE(card->isMade());
    EXPECT_EQ(card->setUps, (std::vector<QString>{"card", "badged"}));
    EXPECT_EQ(card->content->superview(), card);
    EXPECT_EQ(card->badge->superview(), card->content);
    EXPECT_EQ(card->gestureRecognizers().size(), 1u);
    card->layoutIfNeeded();
    EXPECT_EQ(card->content->frame(), Rect(8, 8, 84, 34));
    LayoutConstraint::deactivate(card->pins);
}

// Forgets its base's set-up, so a base that builds subviews would stay empty.
class CarelessCard : public Card {
protected:
    void setUp() override {}
};

TEST(MakeTest, AnythingMadeAnotherWayFailsLoudlyWhenUsed) {
    // In this style each death check starts the test program afresh in a child process instead of
    // only forking, which suits a program that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto root = ui::make<View>();
    // The statement runs and dies in the child process, so root is still usable in the checks that
    // follow.
    EXPECT_DEATH(root->addSubview(std::make_shared<View>()), "ui::make");
    EXPECT_DEATH(std::make_shared<View>()->addSubview(ui::make<View>()), "ui::make");
    EXPECT_DEATH(root->layer()->addSublayer(std::make_shared<Layer>()), "ui::make");
    EXPECT_DEATH(std::make_shared<ViewController>()->view(), "ui::make");
    // Here the check is made within ui::make itself; the card need not be used for it to fail.
    EXPECT_DEATH(ui::make<CarelessCard>(), "base's setUp");
}

}  // namespace
}  // namespace ui
