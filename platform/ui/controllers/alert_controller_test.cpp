/*
 * Checks that a choice runs its handler once and only after the dismissal, and that actions are
 * ordered, preferred and cancelled by the rules. Actions made by the fixture append their title to
 * a shared list, which shows both which handlers ran and in what order. Presenting and dismissing
 * take time on the virtual clock, so tests advance it before they look at the result.
 */
#include "platform/ui/controllers/alert_controller.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class AlertControllerTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so root and presenter already exist here.
    AlertControllerTest() { presenter->showAsRoot(root); }

    std::shared_ptr<AlertAction> action(const QString& title, AlertAction::Style style) {
        return AlertAction::create(title, style, [this](AlertAction& a) { chosen << a.title(); });
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<View> root = ui::make<View>(Rect(0, 0, 390, 844));
    std::shared_ptr<ViewController> presenter = ui::make<ViewController>();
    QStringList chosen;
};

TEST_F(AlertControllerTest, TappingAButtonDismissesThenRunsTheHandler) {
    auto alert = ui::make<AlertController>("Delete?", "This cannot be undone.", AlertController::Style::Alert);
    auto remove = action("Delete", AlertAction::Style::Destructive);
    alert->addAction(action("Cancel", AlertAction::Style::Cancel));
    alert->addAction(remove);
    presenter->present(alert, true);
    // Lets the animated presentation finish, and the layout after it gives the button the frame
    // the tap relies on.
    clock.advance(1);
    root->layoutIfNeeded();
    auto button = alert->buttonForAction(remove);
    ASSERT_TRUE(button);
    // The dispatcher is built on the root, so the button's centre is converted from its own
    // coordinates to the root's.
    Point center = button->convertPoint({button->bounds().midX(), button->bounds().midY()}, root.get());
    TouchInjector fingers(EventDispatcher::create(root), clock.clock());
    fingers.tap(center);
    EXPECT_TRUE(chosen.isEmpty());  // not before the alert has gone
    clock.advance(1);
    EXPECT_EQ(chosen, QStringList{"Delete"});
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

TEST_F(AlertControllerTest, OrderPreferredActionAndSeveralCancels) {
    auto alert = ui::make<AlertController>("Title", QString(), AlertController::Style::Alert);
    auto ok = action("OK", AlertAction::Style::Default);
    auto cancel = action("Cancel", AlertAction::Style::Cancel);
    alert->addAction(ok);
    alert->addAction(cancel);
    EXPECT_EQ(alert->displayedActions(), (std::vector{cancel, ok}));
    // This action was never added to the alert, so the preference must stay empty.
    alert->setPreferredAction(AlertAction::create("Other", AlertAction::Style::Default));
    EXPECT_EQ(alert->preferredAction(), nullptr);
    alert->setPreferredAction(ok);
    EXPECT_EQ(alert->preferredAction(), ok);

    auto sheet = ui::make<AlertController>(QString(), QString(), AlertController::Style::ActionSheet);
    auto firstCancel = action("Close", AlertAction::Style::Cancel);
    auto secondCancel = action("Dismiss", AlertAction::Style::Cancel);
    sheet->addAction(firstCancel);
    sheet->addAction(ok);
    sheet->addAction(secondCancel);
    EXPECT_EQ(sheet->displayedActions(), (std::vector{ok, firstCancel, secondCancel}));
    EXPECT_EQ(sheet->cancelAction(), firstCancel);
    presenter->present(sheet, false);
    sheet->view()->layoutIfNeeded();
    EXPECT_TRUE(sheet->buttonForAction(secondCancel));
    // The dismissal is still pending when the next line runs, so the second select is ignored and
    // only "Dismiss" is recorded.
    sheet->select(secondCancel);
    sheet->select(firstCancel);  // the first choice wins
    clock.advance(1);
    EXPECT_EQ(chosen, QStringList{"Dismiss"});
}

}  // namespace
}  // namespace ui
