/*
 * Builds RingingCallLook values through forLook and compares their fields with expected pictures,
 * flags and numbers; no view is created. Three tests walk tables of looks, and SCOPED_TRACE names
 * the row in a failure, while one test checks os26 and os27 directly because their numbers also
 * depend on whether the call buttons are shown. forLook gets a look and a set of device metrics
 * here, and its settings argument stays at the default throughout. Some looks appear twice with
 * different metrics, which separates what the look decides from what the phone or system decides.
 */
#include "Velkaro/scenes/calls/common/ringing_call_look.h"

#include <gtest/gtest.h>

#include <optional>

namespace velkaro {
namespace {

using Look = RingingCallLook;
using A = Appearance;

TEST(RingingCallLookTest, PicturesAndShortcutsFollowTheLookTheSystemAndTheLanguage) {
    const struct {
        // An empty {} here means metrics with every flag false: no glass system, no large phone,
        // no Dynamic Island and no padlock in the status bar.
        A look;
        Look::Metrics device;
        // Selects the picture messageImageIn is asked for, so a row checks one language. The os18
        // row expects the reminder picture in French, where the os17 row expects the voicemail one
        // without it.
        bool french;
        const char *accept, *decline, *remind, *message;
        // The two os26 rows differ in glassSystem alone and expect the same pictures and backdrop,
        // so glassButtons is the one column here that follows the running system.
        bool glass, infoMark;
        Look::ShortcutBackdrop backdrop;
        // Among these rows just os16 sets a size. The os17 row expects none again, so the 22 must
        // not be carried forward to later looks.
        std::optional<double> callTypeFont;
    } cases[] = {
        {A::os9, {}, false, "button_call_accept", "button_call_hang", "RemindMeButton", "MessageButton", false, false,
         Look::ShortcutBackdrop::none, std::nullopt},
        {A::os15, {}, false, "button_call_accept_os15", "button_call_hang_os15", "RemindMeButton", "MessageButton", false, false,
         Look::ShortcutBackdrop::none, std::nullopt},
        {A::os16, {}, false, "button_call_accept_os15", "button_call_hang_os15", "RemindMeButton", "MessageButton", false, false,
         Look::ShortcutBackdrop::none, 22},
        {A::os17, {}, false, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os17",
         "icon_incoming_voicemail_os17", false, true, Look::ShortcutBackdrop::regularBlur, std::nullopt},
        {A::os18, {}, true, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os17",
         "icon_incoming_reminder_os17", false, true, Look::ShortcutBackdrop::regularBlur, std::nullopt},
        {A::os26, {.glassSystem = false}, false, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os18", false, false, Look::ShortcutBackdrop::playerBlur, std::nullopt},
        {A::os26, {.glassSystem = true}, false, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os18", true, false, Look::ShortcutBackdrop::playerBlur, std::nullopt},
        {A::os27, {.glassSystem = true}, false, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os27", true, false, Look::ShortcutBackdrop::playerBlur, std::nullopt},
        {A::mouse, {}, false, "mouse_icon_call_accept", "mouse_icon_call_stop", "icon_incoming_messages_os26",
         "icon_incoming_voicemail_os27", false, false, Look::ShortcutBackdrop::playerBlur, std::nullopt},
        {A::quillon1, {.glassSystem = true}, true, "button_call_accept_os15", "button_call_hang_os15", "icon_incoming_messages_os26",
         "icon_incoming_reminder_os17", true, false, Look::ShortcutBackdrop::playerBlur, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        // The look's raw value is the same for both os26 rows; this second trace tells them apart
        // in a failure.
        SCOPED_TRACE(row.device.glassSystem ? "glass system" : "older system");
        const Look style = Look::forLook(row.look, row.device);
        EXPECT_EQ(style.acceptImage, row.accept);
        EXPECT_EQ(style.declineImage, row.decline);
        EXPECT_EQ(style.remindImage, row.remind);
        EXPECT_EQ(style.messageImageIn(row.french), row.message);
        EXPECT_EQ(style.glassButtons, row.glass);
        EXPECT_EQ(style.showsInfoMark, row.infoMark);
        EXPECT_EQ(style.backdrop, row.backdrop);
        EXPECT_EQ(style.callTypeFontSize, row.callTypeFont);
        // Has no column of its own: the expectation comes from lookAtLeast, so for mouse and
        // quillon1 it depends on where that function ranks them against os17.
        EXPECT_EQ(style.voicemailShortcuts, lookAtLeast(row.look, A::os17));
    }
}

// Compares the looks on either side of the change to the glass dial. The bool passed to the three
// methods says whether the call buttons are shown; false stands for the track.
TEST(RingingCallLookTest, TheGlassDialLooksLineTheShortcutsUpWithTheTrack) {
    // The metrics are empty, so these numbers must hold for os27 even where the running system has
    // no glass.
    const Look os27 = Look::forLook(A::os27, {});
    // With the track shown the shortcuts shift by 3.5 against their usual place; with the call
    // buttons there is no dial to line up with, and the offset is 0.
    EXPECT_DOUBLE_EQ(os27.shortcutButtonOffset(false), -3.5);
    EXPECT_DOUBLE_EQ(os27.shortcutButtonOffset(true), 0);
    EXPECT_DOUBLE_EQ(os27.callButtonCenterY(true), 1.33);
    EXPECT_DOUBLE_EQ(os27.callButtonCenterY(false), 0);
    // The caption sits 2.33 closer with the call buttons shown: 5.67 instead of 8.
    EXPECT_DOUBLE_EQ(os27.captionTopSpace(true), 5.67);
    EXPECT_DOUBLE_EQ(os27.captionTopSpace(false), 8);
    EXPECT_DOUBLE_EQ(os27.shortcutButtonSize, 44);
    // Comparing an optional with a number also fails when the optional is empty, so this checks
    // that a size is set as well as its value.
    EXPECT_EQ(os27.slideLabelFontSize, 24);

    // Here the system does have glass, yet the older numbers are expected: the look moves these
    // positions, not the glass.
    const Look os26 = Look::forLook(A::os26, {.glassSystem = true});
    EXPECT_DOUBLE_EQ(os26.shortcutButtonOffset(false), 0);
    EXPECT_DOUBLE_EQ(os26.callButtonCenterY(true), 0);
    EXPECT_DOUBLE_EQ(os26.captionTopSpace(true), 8);
    EXPECT_DOUBLE_EQ(os26.shortcutButtonSize, 48);
    EXPECT_EQ(os26.slideLabelFontSize, std::nullopt);
}

// In this table {} is an empty optional, meaning that forLook leaves the value unset, which is
// different from expecting 0.
TEST(RingingCallLookTest, TheLowerPartsSpacingAndTheAnswersTimelineByLook) {
    const struct {
        A look;
        // The two os16 rows show what the phone's size changes: the slide height goes from 82 to
        // 86, the bottom from 80 to 86, and the turned side from 76 to unset.
        bool largePhone;
        std::optional<double> top, bottom, height, slideBottom, sliderLeft;
        Look::ButtonAnswer button;
        Look::SlideAnswer slide;
        // Nonzero in the rows whose slide answer fades: 0.25 for fadeIntoHangUpAndTurn and 0.1 for
        // fadeOut. Rows with turnDial or endAfterRun expect 0.
        double fade;
        std::optional<double> turnedSide;
    } cases[] = {
        {A::os9, false, {}, {}, {}, {}, {}, Look::ButtonAnswer::turnIntoPlace, Look::SlideAnswer::turnDial, 0, {}},
        {A::os15, false, {}, {}, {}, {}, {}, Look::ButtonAnswer::turnIntoPlace, Look::SlideAnswer::fadeIntoHangUpAndTurn, 0.25, {}},
        {A::os16, false, 8, 56, 82, 80, {}, Look::ButtonAnswer::turnIntoPlace, Look::SlideAnswer::fadeIntoHangUpAndTurn, 0.25, 76},
        {A::os16, true, 8, 56, 86, 86, {}, Look::ButtonAnswer::turnIntoPlace, Look::SlideAnswer::fadeIntoHangUpAndTurn, 0.25, {}},
        {A::os18, false, 20, 32, 82, 46, 20, Look::ButtonAnswer::nextTurn, Look::SlideAnswer::fadeOut, 0.1, 76},
        {A::os26, true, 20, 32, 86, 46, 20, Look::ButtonAnswer::nextTurn, Look::SlideAnswer::fadeOut, 0.1, {}},
        {A::os27, false, 20, 32, 84, 44, 15, Look::ButtonAnswer::nextTurn, Look::SlideAnswer::endAfterRun, 0, 76},
        {A::mouse, true, 20, 32, 84, 44, 15, Look::ButtonAnswer::atOnce, Look::SlideAnswer::endAfterRun, 0, {}},
        {A::quillon1, false, 20, 32, 84, 44, 15, Look::ButtonAnswer::nextTurn, Look::SlideAnswer::endAfterRun, 0, 76},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        SCOPED_TRACE(row.largePhone ? "large phone" : "phone");
        const Look style = Look::forLook(row.look, {.largePhone = row.largePhone});
        EXPECT_EQ(style.remindMeTopSpace, row.top);
        EXPECT_EQ(style.remindMeBottomSpace, row.bottom);
        EXPECT_EQ(style.slideCallHeight, row.height);
        EXPECT_EQ(style.slideBottom, row.slideBottom);
        EXPECT_EQ(style.sliderLeft, row.sliderLeft);
        EXPECT_EQ(style.buttonAnswer, row.button);
        EXPECT_EQ(style.slideAnswer, row.slide);
        EXPECT_DOUBLE_EQ(style.slideFadeDuration, row.fade);
        EXPECT_EQ(style.slideTurnedSide, row.turnedSide);
    }
}

// Checks the switches that turn on at os18, os26 or os27, with a glass system first and then
// without one. The os26 row matters most: filledCallGlass holds there alone, and
// dropsGlassForPress is off there while the rows before and after it have it on.
TEST(RingingCallLookTest, TheTrackTheShortcutsAndThePlatesChangeAtTheirLooks) {
    const struct {
        A look;
        bool plainTrackText, shortcutsAnswer, glassDial, buttonPlates, dropsGlassForPress, platesWithoutEffect, filledCallGlass;
        // Both move together with glassDial: the inset goes from 4 to 6 and the label's centre
        // from 20 to 34.67.
        double dialInset, labelCenterX;
    } cases[] = {
        {A::os9, false, false, false, false, true, false, false, 4, 20},
        {A::os18, false, true, false, false, true, false, false, 4, 20},
        {A::os26, true, true, false, true, false, false, true, 4, 20},
        {A::os27, true, true, true, true, true, true, false, 6, 34.67},
        {A::quillon1, true, true, true, true, true, true, false, 6, 34.67},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(appearanceRawValue(row.look));
        const Look style = Look::forLook(row.look, {.glassSystem = true});
        EXPECT_EQ(style.plainTrackText, row.plainTrackText);
        EXPECT_EQ(style.shortcutsAnswer, row.shortcutsAnswer);
        EXPECT_EQ(style.glassDial, row.glassDial);
        EXPECT_EQ(style.buttonPlates, row.buttonPlates);
        // True even for os9, because these rows run on a glass system; the flag is not tied to the
        // glass looks.
        EXPECT_EQ(style.dropsGlassForPress, row.dropsGlassForPress);
        EXPECT_EQ(style.platesWithoutEffect, row.platesWithoutEffect);
        EXPECT_EQ(style.filledCallGlass, row.filledCallGlass);
        EXPECT_DOUBLE_EQ(style.slideDialInset, row.dialInset);
        EXPECT_DOUBLE_EQ(style.slideLabelCenterX, row.labelCenterX);
        // Without glass in the running system nothing of the glass shows.
        const Look plain = Look::forLook(row.look, {});
        // One expectation covers three flags, so a failure names the look but not which flag was
        // set. The dial and the plates are not part of it, since the checks above do not tie them
        // to the system.
        EXPECT_FALSE(plain.glassButtons || plain.dropsGlassForPress || plain.platesWithoutEffect);
    }
}

}  // namespace
}  // namespace velkaro
