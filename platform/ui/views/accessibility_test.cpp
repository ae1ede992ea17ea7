#include "platform/ui/views/accessibility.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/views/view.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(AccessibilityTest, PropertiesStayWithTheirViewAndActionsRunByName) {
    auto view = make<View>();
    auto other = make<View>();
    accessibility(*view).label = "Call";
    EXPECT_EQ(accessibility(*view).label, "Call");
    EXPECT_TRUE(accessibility(*other).label.isEmpty());

    QStringList ran;
    accessibility(*view).customActions = {{"first", [&](const AccessibilityCustomAction& a) { ran << a.name; }},
                                          {"second", [&](const AccessibilityCustomAction& a) { ran << a.name; }}};
    EXPECT_TRUE(performAccessibilityAction(*view, "second"));
    EXPECT_FALSE(performAccessibilityAction(*view, "third"));
    EXPECT_EQ(ran, QStringList{"second"});
}

}  // namespace
}  // namespace ui
