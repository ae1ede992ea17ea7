/*
 * Checks the arrival animations by their constants and, for the width spring, by sampling its
 * curve for the real peak. The damping ratio is recovered as damping / (2 * sqrt(stiffness)),
 * which holds because the springs have mass 1.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_springs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

TEST(NotificationArrivalSpringsTest, TheWidthSpringPeaksTwoPointsFromTheListsEdges) {
    struct Row {
        double width, inset, stiffness, damping;
    };
    // The larger inset leaves more room to overshoot, 24 / 362 against 12 / 374, which calls for a
    // softer, less damped spring.
    for (const Row& row : {Row{390, 8, 97.83, 14.61}, Row{390, 14, 70.24, 10.96}}) {
        SCOPED_TRACE(row.inset);
        const auto spring = makeArrivalWidthSpring(row.width, row.inset);
        EXPECT_EQ(spring->keyPath, QStringLiteral("transform.scale.x"));
        EXPECT_NEAR(spring->stiffness, row.stiffness, 0.01);
        EXPECT_NEAR(spring->damping, row.damping, 0.01);
        EXPECT_DOUBLE_EQ(spring->duration, spring->settlingDuration());
        // The card of width w - 2b peaks at w - 4.
        double peak = 0;
        // Both peaks come about half a second in, so one second sampled each millisecond covers
        // them.
        for (double t = 0; t < 1; t += 0.001) peak = std::max(peak, spring->fractionAt(t));
        // For inset 8 the 374 point card peaks near 386, which is 2 points from each edge of the
        // 390 point list.
        EXPECT_NEAR(peak * (row.width - 2 * row.inset), row.width - 4, 0.2);
    }
}

TEST(NotificationArrivalSpringsTest, SmallInsetsAndNarrowListsStayFinite) {
    // An inset equal to the edge gap asks for no overshoot, so the ratio comes from the floor of
    // 0.0001.
    const auto flat = makeArrivalWidthSpring(390, 2);
    EXPECT_NEAR(flat->damping / (2 * std::sqrt(flat->stiffness)), 0.947, 0.001);
    // These give card widths of 0, -16 and -66, which all count as 1 in the overshoot's divisor.
    for (const double width : {16.0, 0.0, -50.0}) {
        const auto narrow = makeArrivalWidthSpring(width, 8);
        EXPECT_TRUE(std::isfinite(narrow->stiffness) && std::isfinite(narrow->damping)) << width;
        EXPECT_GT(narrow->stiffness, 0);
    }
}

TEST(NotificationArrivalSpringsTest, TheHeightSpringAndTheEarlierPair) {
    const auto height = makeArrivalHeightSpring();
    EXPECT_EQ(height->keyPath, QStringLiteral("transform.scale.y"));
    EXPECT_NEAR(height->damping / (2 * std::sqrt(height->stiffness)), 0.639, 0.001);
    EXPECT_EQ(height->initialVelocity, 3);
    const auto pair = makeArrivalScaleAndFade();
    EXPECT_EQ(std::get<double>(pair.scale->fromValue), 0.25);
    EXPECT_EQ(std::get<double>(pair.opacity->fromValue), 0.0);
    EXPECT_EQ(pair.scale->duration, 0.5);
}

}  // namespace
}  // namespace velkaro
