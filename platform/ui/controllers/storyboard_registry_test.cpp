/*
 * Registers a few builders in a local registry, so the shared one stays untouched, and checks both
 * hits and misses.
 */
#include "platform/ui/controllers/storyboard_registry.h"

#include "platform/ui/controllers/view_controller.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(StoryboardRegistryTest, IdentifiersBuildTheirControllersAndUnknownOnesGiveNone) {
    StoryboardRegistry registry;
    int built = 0;
    registry.registerController("Main", "Player", [&] {
        // Counts builder runs, so the test can tell two builds from one cached controller.
        ++built;
        auto controller = ui::make<ViewController>();
        controller->setTitle("Player");
        return controller;
    });
    registry.registerController("Main", {}, [] { return ui::make<ViewController>(); });
    registry.registerNib("Cell", [] { return ui::make<View>(Rect(0, 0, 10, 10)); });

    auto first = registry.instantiate("Main", "Player");
    auto second = registry.instantiate("Main", "Player");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), "Player");
    EXPECT_NE(first, second);  // a fresh one each time
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(registry.instantiateInitial("Main"));
    EXPECT_TRUE(registry.loadNib("Cell"));

    // Capture starts after the successful lookups, so the count of three newlines below covers
    // just the three misses.
    testing::internal::CaptureStdout();
    EXPECT_EQ(registry.instantiate("Main", "Missing"), nullptr);
    // "Player" is registered under "Main" alone, which shows that the storyboard name is part of
    // the key.
    EXPECT_EQ(registry.instantiate("Other", "Player"), nullptr);
    EXPECT_EQ(registry.loadNib("Nope"), nullptr);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 3);
    EXPECT_NE(output.find("'Missing'"), std::string::npos);
}

}  // namespace
}  // namespace ui
