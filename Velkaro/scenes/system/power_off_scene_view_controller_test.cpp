/*
 * Drives the power-off screen with simulated fingers on a stage and checks it both by the state of
 * its views and by the pixels it renders. Small helpers turn a slider into its knob, its current
 * place and its place at rest, so one test body can serve all three sliders. A test starts the
 * stage before asking for the shown screen, because travel is measured from a laid-out track. A
 * drag leaves the finger down, which lets a test look at the held state before it lifts or
 * cancels. Each release is followed by a pump of the stage's time before results are read.
 */
#include "Velkaro/scenes/system/power_off_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/power_off_os27_scene_view_controller.h"

#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = PowerOffSceneViewController;
using L = PowerOffLook;

// The key of a second step placed after the power-off one, so that ending the step shows as a
// change of the stage's current label.
const QString otherScreen = QStringLiteral("SolidColor");

std::shared_ptr<Cue> powerOff(const QString& label, const QStringList& settings = {}) { return makeCue("PowerOff", label, settings); }

enum class Slider { power, medicalID, sos };

const char* sliderName(Slider slider) {
    switch (slider) {
    case Slider::power: return "power";
    case Slider::medicalID: return "Medical ID";
    case Slider::sos: return "SOS";
    }
    // Reached only by a value outside the enumerators; it gives every path a return value.
    return "";
}

std::shared_ptr<ui::View> knobOf(const Screen& screen, Slider slider) {
    switch (slider) {
    case Slider::power: return screen.powerOffView;
    case Slider::medicalID: return screen.medicalIDView;
    case Slider::sos: return screen.sosDragView;
    }
    return nullptr;
}

// Where the knob is: the left constraint of a moving knob, the width of the SOS knob.
double placeOf(const Screen& screen, Slider slider) {
    switch (slider) {
    case Slider::power: return screen.powerOffLeftConstraint->constant();
    case Slider::medicalID: return screen.medicalIDLeftConstraint->constant();
    case Slider::sos: return screen.sosWidthConstraint->constant();
    }
    return 0;
}

// The SOS slider is measured by a width, so it rests at one knob's size; the other two are
// measured by a left inset, so they rest at the side space plus the button's space.
double restPlace(Slider slider) { return slider == Slider::sos ? L::knobSize : L::sideSpace + L::buttonSpaceSize; }

// The finger's travel that brings the knob to its end.
double travelToEnd(const Screen& screen) { return screen.sosEffectView->frame().size.width - L::buttonHeight; }

class PowerOffTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the screen is registered before a stage
    // needs it.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // In window coordinates, which is what the fingers take. Callers ask again after a drag, since
    // the knob has moved by then.
    static ui::Point centreOf(ScreenStage& stage, const ui::View& view) {
        const ui::Rect bounds = view.bounds();
        return view.convertPoint({bounds.midX(), bounds.midY()}, stage.window().get());
    }
    // A finger on the knob, moved right by travel and held there; its identifier.
    static int drag(ScreenStage& stage, const ui::View& knob, double travel) {
        // The start is read once, before the touch. Each move is counted from it and not from the
        // moving knob, so the ten steps add up to exactly the travel: for 60 they land at 6, 12
        // and so on up to 60.
        const ui::Point from = centreOf(stage, knob);
        const int finger = stage.fingers().down(from);
        for (int step = 1; step <= 10; ++step) {
            stage.fingers().move(finger, {from.x + travel * step / 10, from.y});
            stage.pump(0.01);
        }
        // Still down: the caller has to lift or cancel it.
        return finger;
    }
};

// "slide to power off" reads against its light track in every look the screen draws, not only where the
// shimmer passes: the text's darkest pixels lie well below the track's own colour beside it.
TEST_F(PowerOffTest, ThePowerTrackTextStandsOutFromItsTrack) {
    for (const Appearance look : {Appearance::os9, Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(static_cast<int>(look));
        ScreenStage stage({powerOff("a"), makeCue(otherScreen, "after")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage picture = stage.render();
        // Pixels of the picture per point of the window; view frames are in points, the picture is
        // read in pixels.
        const double scale = picture.width() / stage.window()->bounds().width();
        const auto inPixels = [&](const ui::View& view) {
            const ui::Rect shown = view.convertRect(view.bounds(), stage.window().get());
            return QRect(int(shown.minX() * scale), int(shown.minY() * scale), int(shown.width() * scale), int(shown.height() * scale));
        };
        const QRect text = inPixels(*screen->powerOffLabel), track = inPixels(*screen->powerOffEffectView);
        // Starts at the lightest grey, so the first darker pixel replaces it.
        int darkest = 255;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        // The reference colour is taken 10 points in from the track's right end at mid height; at
        // a scale of 2 that is 20 pixels.
        const int beside = qGray(picture.pixel(track.right() - int(10 * scale), track.center().y()));
        // Signed on purpose: the text has to be darker than the track, not merely different. With
        // 200 beside it, the darkest text pixel has to be 139 or less.
        EXPECT_GT(beside - darkest, 60);
    }
}

TEST_F(PowerOffTest, ASlideEndsTheStepOnlyWhenLetGoAtItsEndAndOtherwiseGoesBackToRest) {
    struct Case {
        Slider slider;
        // Points left to go at release: 0 is exactly the end, 1 a near miss.
        double shortOfEnd;
        bool cancelled;
        bool ends;
    };
    // In every row the outcome follows from the distance alone: a cancelled touch at the end still
    // ends the step, and a lifted one a point short does not.
    const Case cases[] = {
        {Slider::power, 0, false, true},     {Slider::power, 1, false, false},     {Slider::power, 0, true, true},
        {Slider::power, 1, true, false},     {Slider::medicalID, 0, false, true},  {Slider::medicalID, 1, false, false},
        {Slider::medicalID, 1, true, false}, {Slider::sos, 0, false, true},        {Slider::sos, 1, false, false},
        {Slider::sos, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << sliderName(c.slider) << " let go " << c.shortOfEnd << " short"
                                          << (c.cancelled ? ", cancelled" : ""));
        ScreenStage stage({powerOff("a"), makeCue(otherScreen, "after")}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto knob = knobOf(*screen, c.slider);
        // If the SOS track were 300 wide and the button 60 high, the full travel would be 240 and
        // a case one point short would drag 239.
        const double travel = travelToEnd(*screen) - c.shortOfEnd;
        const int finger = drag(stage, *knob, travel);
        // Checked with the finger still down: the knob follows the full travel, with nothing lost
        // to the start of the pan.
        EXPECT_NEAR(placeOf(*screen, c.slider), restPlace(c.slider) + travel, 1e-9);
        const ui::Point at = centreOf(stage, *knob);
        c.cancelled ? stage.fingers().cancel(finger, at) : stage.fingers().up(finger, at);
        stage.pump(0.1);
        if (c.ends) {
            EXPECT_EQ(stage.current(), "after");
            // The completed power slide leaves the screen black but for the dimmed knob.
            if (c.slider == Slider::power) {
                // The test's own pointer keeps the screen alive after the stage has moved on, so
                // its final look can still be read.
                EXPECT_EQ(screen->blackView->alpha(), 1);
                EXPECT_NEAR(screen->powerOffView->alpha(), 0.5, 1e-9);
            }
            // The checks below describe a slide that went back to rest, so a completed one skips
            // them.
            continue;
        }
        EXPECT_EQ(stage.current(), "a");
        // Together with the 0.1 above, the return to rest has 0.25 seconds of stage time to
        // finish.
        stage.pump(0.15);
        EXPECT_NEAR(placeOf(*screen, c.slider), restPlace(c.slider), 1e-9);
        EXPECT_FALSE(screen->powerOffLabel->isHidden());
        EXPECT_FALSE(screen->medicalIDLabel->isHidden());
        EXPECT_FALSE(screen->slideToUnlockView->isHidden());
        EXPECT_EQ(screen->sosLabel->alpha(), 1);
        EXPECT_EQ(screen->blackView->alpha(), 0);
    }
}

TEST_F(PowerOffTest, ThePowerSlideDarkensTheScreenAsItGoesAndNoKnobMovesLeftOfItsStart) {
    ScreenStage stage({powerOff("a")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // Half the travel gives half the cover: the alpha expected below is 0.5, while the knob itself
    // is not yet dimmed.
    const int finger = drag(stage, *screen->powerOffView, travelToEnd(*screen) / 2);
    EXPECT_NEAR(screen->blackView->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(screen->powerOffView->alpha(), 1, 1e-9);
    EXPECT_TRUE(screen->powerOffLabel->isHidden());
    EXPECT_TRUE(screen->slideToUnlockView->isHidden());
    stage.fingers().up(finger, centreOf(stage, *screen->powerOffView));
    stage.pump(1);
    for (const Slider slider : {Slider::power, Slider::medicalID, Slider::sos}) {
        // A drag to the left of the start is held at rest, so the place is compared exactly,
        // without a tolerance.
        const int left = drag(stage, *knobOf(*screen, slider), -60);
        EXPECT_EQ(placeOf(*screen, slider), restPlace(slider)) << sliderName(slider);
        stage.fingers().up(left, centreOf(stage, *knobOf(*screen, slider)));
        stage.pump(1);
    }
    EXPECT_EQ(screen->blackView->alpha(), 0);
}

// The largest difference of a colour channel between two pictures within rect (pixels).
int largestDifference(const QImage& a, const QImage& b, const QRect& rect) {
    // Both pictures are brought to one format, so their channels compare like for like. The
    // rectangle has to lie within both; an empty one gives 0.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = rect.top(); row <= rect.bottom(); ++row)
        for (int column = rect.left(); column <= rect.right(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // For example, (10, 20, 30) against (12, 15, 30) with equal alpha gives 5, from the
            // green channel.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

TEST_F(PowerOffTest, ASlidingPowerTrackShowsWhatTheLiveTrackWouldAndRestsAsBefore) {
    ScreenStage stage({powerOff("a")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    // The shimmer runs on the clock: left out of the pictures compared.
    screen->slideToUnlockView->setHidden(true);
    const QImage atRest = stage.render();
    const double scale = atRest.width() / stage.window()->bounds().size.width;
    const auto pixelsOf = [&](const ui::Rect& r) {
        // Rounded outwards so that partly covered edge pixels count, then cut to the picture so
        // that no pixel is read outside it.
        return QRectF(r.origin.x * scale, r.origin.y * scale, r.size.width * scale, r.size.height * scale).toAlignedRect() & atRest.rect();
    };
    // Near the start, in the middle and near the end. All stop short of the end, so each release
    // returns to rest and the same stage serves the next travel.
    for (const double travel : {20.0, travelToEnd(*screen) / 2, travelToEnd(*screen) - 10}) {
        const int finger = drag(stage, *screen->powerOffView, travel);
        const QImage sliding = stage.render();
        // The same frame with the track drawn live, shortened to the knob, as every frame drew it before.
        screen->powerTrackClip->setHidden(true);
        // The picture and the live track change places by hand, with no pump between the two
        // renders, so the knob and the cover stay where they were.
        screen->powerOffEffectView->setHidden(false);
        const QImage live = stage.render();
        // Put back before the finger lifts, so the screen goes on from the state it had set
        // itself.
        screen->powerTrackClip->setHidden(false);
        screen->powerOffEffectView->setHidden(true);
        const ui::Rect track = screen->powerOffEffectView->frame();
        // Past the rounded left end the track is the same within a level or two; the end's rim may blend differently.
        const ui::Rect pastTheEnd(track.origin.x + L::buttonHeight / 2, track.origin.y, track.size.width - L::buttonHeight / 2, track.size.height);
        EXPECT_LE(largestDifference(sliding, live, pixelsOf(pastTheEnd)), 2) << travel;
        // The whole frame gets a looser limit, since it includes the rounded end left out above.
        EXPECT_LE(largestDifference(sliding, live, atRest.rect()), 32) << travel;
        // Left of the track's end the wallpaper shows under the cover.
        const ui::Rect leftOfTrack(0, track.origin.y, track.origin.x - 1, track.size.height);
        EXPECT_EQ(largestDifference(sliding, live, pixelsOf(leftOfTrack)), 0) << travel;
        stage.fingers().up(finger, centreOf(stage, *screen->powerOffView));
        stage.pump(1);
        // Going back to rest shows the shimmer again, so it is hidden once more to match the
        // reference picture.
        screen->slideToUnlockView->setHidden(true);
        EXPECT_EQ(stage.render(), atRest) << travel;
    }
}

TEST_F(PowerOffTest, TheSettingsShowTheMedicalIDSliderAndTheFindableLine) {
    struct Case {
        QStringList settings;
        bool medicalID;
        bool findable;
    };
    // With no settings both parts show. The location toggle works in reverse: on hides the
    // findable line, off keeps it.
    const Case cases[] = {
        {{}, true, true},
        {{setting("Use Medical ID", toggle(false))}, false, true},
        {{setting("Use Medical ID", toggle(true)), setting("Hide Location", toggle(true))}, true, false},
        {{setting("Hide Location", toggle(false))}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.join(", ").toStdString());
        ScreenStage stage({powerOff("a", c.settings)}, Appearance::os16);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        // The casts give all three parts one pointer type, which the braced list needs.
        for (const auto& part : {std::static_pointer_cast<ui::View>(screen->medicalIDEffectView), screen->medicalIDView,
                                 std::static_pointer_cast<ui::View>(screen->medicalIDLabel)}) {
            EXPECT_EQ(part->isHidden(), !c.medicalID);
        }
        EXPECT_EQ(screen->powerOffDescriptionLabel->isHidden(), !c.findable);
        // The Findable words in the system's light grey, between their two pictures.
        const ui::AttributedString findable = screen->powerOffDescriptionLabel->attributedText();
        const qsizetype words = findable.string().indexOf(PowerOffLook::findableText);
        // Missing words would give -1 and words at the very start 0; a greater index means
        // something stands before them, and makes the lookup below valid.
        ASSERT_GT(words, 0);
        EXPECT_EQ(findable.attributesAt(words).foregroundColor, ui::Color::white(2.0 / 3));
        EXPECT_EQ(screen->sosLabel->text(), "Emergency Call");
        EXPECT_EQ(screen->cancelLabel->text(), "Cancel");
    }
}

// The check runs for each kind of arrival. Coming to the same screen again leaves by the cancel
// circle, the others by a full power slide, so both ways out are tried from a fresh start.
TEST_F(PowerOffTest, EveryArrivalStartsAtRestAndTheCancelCircleEndsTheStep) {
    forEachArrival([](const QString& label) { return powerOff(label); },
                   [](ScreenStage& stage, Arrival arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       for (const Slider slider : {Slider::power, Slider::medicalID, Slider::sos}) {
                           EXPECT_EQ(placeOf(*screen, slider), restPlace(slider)) << sliderName(slider);
                       }
                       EXPECT_EQ(screen->blackView->alpha(), 0);
                       EXPECT_FALSE(screen->powerOffLabel->isHidden());
                       // Read before the step ends, so the test needs only a changed label and not
                       // the name of the next one.
                       const QString label = stage.current();
                       if (arrival == Arrival::sameScreenAgain) {
                           stage.tap(*screen->cancelView);
                           EXPECT_NE(stage.current(), label);
                           return;
                       }
                       const int finger = drag(stage, *screen->powerOffView, travelToEnd(*screen));
                       stage.fingers().up(finger, centreOf(stage, *screen->powerOffView));
                       stage.pump(0.1);
                       EXPECT_NE(stage.current(), label);
                   },
                   otherScreen);
}

// One key gives different classes depending on the look; the cast yields null for any other class,
// which fails the expectation.
TEST_F(PowerOffTest, TheLooksAfterOs26HaveTheirOwnScreen) {
    EXPECT_TRUE(std::dynamic_pointer_cast<Screen>(SceneScreenRegistry::make(Screen::sceneKey, Appearance::os26)));
    EXPECT_TRUE(std::dynamic_pointer_cast<PowerOffSceneOS27ViewController>(SceneScreenRegistry::make(Screen::sceneKey, Appearance::os27)));
    EXPECT_TRUE(std::dynamic_pointer_cast<PowerOffSceneOS27ViewController>(SceneScreenRegistry::make(Screen::sceneKey, Appearance::quillon1)));
}

}  // namespace
}  // namespace velkaro
