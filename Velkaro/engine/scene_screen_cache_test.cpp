#include "Velkaro/engine/scene_screen_cache.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/scene_player_view_controller.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A screen the cache replaces or clears ends there; one it keeps lives on while it is shown and hidden.
TEST(SceneScreenCacheTest, ScreensItDropsEndAndScreensItKeepsLive) {
    SceneScreenCache cache;
    const auto cue = makeCue("Instructions", "A");
    const QString key = cue->sceneKey(Appearance::os16);
    ASSERT_FALSE(cue->reusesSceneViewController());
    cache.build({cue}, Appearance::os16);
    EXPECT_EQ(cache.count(), 1);
    const auto first = cache.screen(key);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isLifetimeEndedByOwner());
    // Ending a lifetime starts the next one: hold the token of the one that must end.
    const auto firstLifetime = first->lifetime();

    cache.build({cue}, Appearance::os16);
    const auto second = cache.screen(key);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(firstLifetime.hasEnded());
    const auto secondLifetime = second->lifetime();
    EXPECT_FALSE(secondLifetime.hasEnded());

    cache.clear();
    EXPECT_EQ(cache.count(), 0);
    EXPECT_FALSE(cache.screen(key));
    EXPECT_TRUE(secondLifetime.hasEnded());
}

}  // namespace
}  // namespace velkaro
