/*
 * Checks the corner, area and pinch rules with plain values, so no camera or screen is needed.
 */
#include "Velkaro/scenes/media/camera/video_record_taps.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(VideoRecordTapsTest, TheMirroredCornerSwapsLeftAndRightAndFallsBackToLowerLeft) {
    const std::pair<QString, QString> cases[] = {{"UpperLeft", "UpperRight"}, {"UpperRight", "UpperLeft"},
                                                 {"LowerRight", "LowerLeft"}, {"LowerLeft", "LowerRight"},
                                                 {"BothTopCorners", "LowerLeft"}, {"", "LowerLeft"}};
    for (const auto& [mode, mirrored] : cases) EXPECT_EQ(mirroredResetCorner(mode), mirrored) << mode.toStdString();
}

TEST(VideoRecordTapsTest, TheRecordAreaStartsAtSixTenthsAlongTheLongSide) {
    const ui::Size upright{100, 200}, onItsSide{200, 100};
    // The boundary lies at 120 on the 200-long side, so 122 is inside and 118 outside. The points
    // {99, 10} and {10, 99} are far along the short side and still outside, which shows that only
    // the long side counts.
    const struct {
        ui::Point point;
        ui::Size size;
        bool landscape, inside;
    } cases[] = {{{50, 122}, upright, false, true},   {{50, 118}, upright, false, false}, {{99, 10}, upright, false, false},
                 {{122, 50}, onItsSide, true, true},  {{118, 50}, onItsSide, true, false}, {{10, 99}, onItsSide, true, false}};
    for (const auto& row : cases) EXPECT_EQ(isInRecordArea(row.point, row.size, row.landscape), row.inside) << row.point.x << "," << row.point.y;
}

TEST(VideoRecordTapsTest, APinchIsClampedToFiveAndToTheCamerasOwnMaximum) {
    EXPECT_DOUBLE_EQ(pinchedZoomLevel(1, 3, 10), 5);
    // The level is not simply the previous one times the scale: 1.5 from level 1 gives 2.
    EXPECT_DOUBLE_EQ(pinchedZoomLevel(1, 1.5, 10), 2);
    EXPECT_DOUBLE_EQ(pinchedZoomLevel(2, 0.1, 10), 1);
    // Here the camera's 2.5 is the tighter limit; with a maximum of 10 the same pinch reaches 5.
    EXPECT_DOUBLE_EQ(pinchedZoomLevel(1, 3, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(pinchedZoomLevel(1, 3, 0), 1) << "a camera that cannot zoom stays at 1";
}

}  // namespace
}  // namespace velkaro
