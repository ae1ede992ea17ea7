/*
 * Checks the pasteboard and the edit menu through their public calls. Both are process-wide and
 * keep their state between tests, so each test first records or sets its starting point.
 */
#include "platform/ui/controls/menu_controller.h"
#include "platform/ui/controls/pasteboard.h"

#include "platform/foundation/notification_center.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(PasteboardTest, HeadlessCopiesStayInTheProcess) {
    auto& pasteboard = Pasteboard::general();
    // Compared as a difference, since the count may already be above 0 here.
    const int before = pasteboard.changeCount();
    pasteboard.setString(QStringLiteral("see you at 7"));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("see you at 7"));
    EXPECT_EQ(pasteboard.changeCount(), before + 1);
}

TEST(MenuControllerTest, TellsBeforeShowingAndHidingOnlyOnChange) {
    auto& menu = MenuController::shared();
    // Hides the shared menu before the observers exist, so a hide posted here is not recorded.
    menu.setMenuVisible(false);
    std::vector<QString> told;
    foundation::Lifetime lifetime;
    for (const QString& name : {MenuController::willShowMenuNotification, MenuController::willHideMenuNotification}) {
        foundation::NotificationCenter::defaultCenter().addObserver(name, lifetime.token(), [&](const foundation::Notification& note) {
            // Reading the flag during the post shows whether the notification comes before the
            // change.
            told.push_back(note.name + (menu.isMenuVisible() ? QStringLiteral(" while shown") : QStringLiteral(" while hidden")));
        });
    }
    menu.setMenuVisible(true);
    // Already shown, so this must add no entry.
    menu.setMenuVisible(true);
    menu.setMenuVisible(false);
    EXPECT_EQ(told, (std::vector<QString>{MenuController::willShowMenuNotification + QStringLiteral(" while hidden"),
                                          MenuController::willHideMenuNotification + QStringLiteral(" while shown")}));
}

}  // namespace
}  // namespace ui
