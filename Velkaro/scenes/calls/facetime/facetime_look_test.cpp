/*
 * Checks the look table and the camera placement as plain calculations, with metrics and
 * placements written by hand, so no view or device is needed. The first tests pin where values
 * change between looks, and the others compare whole frames with sums worked out from the same
 * margins the code uses. A changed margin, scale or row therefore shows up here as a changed
 * number.
 */
#include "Velkaro/scenes/calls/facetime/facetime_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// Notched unless told otherwise, which puts an extra 20 points into the top inset of the frames
// expected below.
FaceTimeMetrics phone(bool glassSystem, bool notched = true) { return {.notched = notched, .glassSystem = glassSystem}; }

TEST(FaceTimeLookTest, TheFormFollowsTheLookAndTheRunningSystem) {
    struct Case {
        Appearance look;
        bool glassSystem;
        FaceTimeForm form;
    };
    // The pairs cross look and system: a glass system leaves os18 with round buttons, and an os27
    // look without glass falls back to them. quillon1 checks that a look outside the os names also
    // reaches the glass row.
    for (const Case& c : {Case{os9, true, FaceTimeForm::blurredPanel}, Case{os15, true, FaceTimeForm::blurredPanel},
                          Case{os16, true, FaceTimeForm::roundButtons}, Case{os18, true, FaceTimeForm::roundButtons},
                          Case{os26, false, FaceTimeForm::roundButtons}, Case{os27, false, FaceTimeForm::roundButtons},
                          Case{os26, true, FaceTimeForm::glass}, Case{quillon1, true, FaceTimeForm::glass}}) {
        // Names the failing look, since the expectation is shared by all cases.
        SCOPED_TRACE(appearanceOrder(c.look));
        EXPECT_EQ(FaceTimeLook::forLook(c.look, phone(c.glassSystem)).form, c.form);
    }
}

TEST(FaceTimeLookTest, RowsChangeWhereTheLooksDo) {
    const auto os15Look = FaceTimeLook::forLook(os15, phone(true));
    EXPECT_TRUE(os15Look.topBarControls);
    EXPECT_FALSE(os15Look.connectsOnAccept);
    EXPECT_EQ(os15Look.acceptImage, "button_call_accept_os15");
    // Together with the os15 check this brackets the switch: it happens after os12 and no later
    // than os15.
    EXPECT_FALSE(FaceTimeLook::forLook(os12, phone(true)).topBarControls);
    const auto os18Look = FaceTimeLook::forLook(os18, phone(true));
    EXPECT_EQ(os18Look.acceptImage, "button_accept_facetime_os16");
    EXPECT_EQ(os18Look.topBarStackInset, 12);
    EXPECT_EQ(os18Look.cornerButtonBottom, -20);
    const auto glass26 = FaceTimeLook::forLook(os26, phone(true)), glass27 = FaceTimeLook::forLook(os27, phone(true));
    EXPECT_EQ(glass26.inCallButtonSide, 64);
    EXPECT_EQ(glass27.inCallButtonSide, 54.67);
    EXPECT_EQ(glass26.cameraCornerRadius, 32);
    EXPECT_EQ(glass27.cameraCornerRadius, 14.67);
    EXPECT_TRUE(glass27.firstNameOnly);
    EXPECT_FALSE(FaceTimeLook::forLook(os27, phone(false)).os27Glass) << "no glass before system 26";
}

TEST(FaceTimeLookTest, TheCornerPictureSitsBelowTheBarOrSmallerWithoutIt) {
    const auto look = FaceTimeLook::forLook(os17, phone(false));
    // The bar is not shown, so the 0.8 scale applies: 390 * 0.33 * 0.8 = 102.96 wide, and 390 -
    // 102.96 - 20 = 267.04 for x. The y of 60 is the notch, the inset without the bar and the
    // margin, 20 each.
    CameraPlacement placement{.bounds = {390, 844}, .inProgress = true};
    const ui::Rect hiddenBar = look.cameraFrame(placement);
    EXPECT_NEAR(hiddenBar.width(), 102.96, 1e-9);
    EXPECT_NEAR(hiddenBar.height(), 222.816, 1e-9);
    EXPECT_NEAR(hiddenBar.minX(), 267.04, 1e-9);
    EXPECT_NEAR(hiddenBar.minY(), 60, 1e-9);
    placement.topBarShown = true;
    placement.topBarHeight = 140;
    // Notch, bar, gap under the bar and the corner margin, in that order.
    EXPECT_NEAR(look.cameraFrame(placement).minY(), 20 + 140 + 20 + 20, 1e-9);
    placement.location = CameraViewLocation::bottomLeft;
    const ui::Rect bottomLeft = look.cameraFrame(placement);
    EXPECT_NEAR(bottomLeft.minX(), 20, 1e-9);
    EXPECT_NEAR(bottomLeft.maxY(), 844 - 20, 1e-9) << "before os18 no lower extra";
    // The call is still in progress here, so this shows that the end screen takes precedence.
    placement.endScreen = true;
    EXPECT_EQ(look.cameraFrame(placement), ui::Rect(0, 0, 390, 844));
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// On a short phone the glass form's top corner picture shrinks, keeping its shape and its side, to stand
// the margin above the column of call buttons; with room to spare, at the bottom, or before the column is
// laid out it keeps its size.
TEST(FaceTimeLookTest, ATopCornerPictureKeepsClearOfTheButtonColumn) {
    // Without the notch the top is 72 + 20 + 20 = 112. An os26 look also brings the lower extra of
    // -20, which is the second 20 in the bottom right case.
    const auto look = FaceTimeLook::forLook(Appearance::os26, FaceTimeMetrics{.notched = false, .glassSystem = true});
    struct Case {
        std::optional<CameraViewLocation> location;
        std::optional<double> columnTop;
        ui::Rect expected;
    };
    // 375 x 667: 33 % is 123.75 x 220.11, at 112 below the 72-point bar.
    const double w = 0.33 * 375, h = 0.33 * 667;
    // A column at 700 leaves 568 points of room, more than the picture's height, so nothing
    // shrinks. At 331 only 199 remain: the right corner's x moves with the new width while the
    // left corner's x stays 20.
    const Case cases[] = {
        {CameraViewLocation::topRight, std::nullopt, {375 - w - 20, 112, w, h}},
        {CameraViewLocation::topRight, 700, {375 - w - 20, 112, w, h}},
        {CameraViewLocation::topRight, 331, {375 - 20 - w * 199 / h, 112, w * 199 / h, 199}},
        {CameraViewLocation::topLeft, 331, {20, 112, w * 199 / h, 199}},
        {CameraViewLocation::bottomRight, 331, {375 - w - 20, 667 - h - 20 - 20, w, h}},
    };
    for (const auto& c : cases) {
        // A case without a column shows as -1 in the trace.
        SCOPED_TRACE(c.columnTop.value_or(-1));
        const CameraPlacement placement{.bounds = {375, 667}, .location = c.location, .inProgress = true, .topBarShown = true,
                                        .topBarHeight = 72, .buttonColumnTop = c.columnTop};
        const ui::Rect frame = look.cameraFrame(placement);
        EXPECT_NEAR(frame.minX(), c.expected.minX(), 1e-6);
        EXPECT_NEAR(frame.minY(), c.expected.minY(), 1e-6);
        EXPECT_NEAR(frame.width(), c.expected.width(), 1e-6);
        EXPECT_NEAR(frame.height(), c.expected.height(), 1e-6);
    }
}

}  // namespace
}  // namespace velkaro
