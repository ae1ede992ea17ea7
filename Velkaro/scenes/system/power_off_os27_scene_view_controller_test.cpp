/*
 * Tests the power-off screen of the os27 look by playing short cue lists on a stage and pressing,
 * dragging and lifting simulated fingers on its knobs. Time passes as the stage is pumped, so
 * springs and fades are checked after a pump long enough for them to end. The tests read slider
 * state and view values straight from the screen, and take the label of the current cue as the
 * sign that a step ended. A last test checks the gleaming label by itself, without a stage.
 */
#include "Velkaro/scenes/system/power_off_os27_scene_view_controller.h"

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/power_off_scene_view_controller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = PowerOffSceneOS27ViewController;
using L = PowerOffOS27Look;

// The key of a different screen, used to show that a step moved on, or to leave the power-off
// screen and come back to it.
const QString otherScreen = QStringLiteral("SolidColor");

std::shared_ptr<Cue> powerOff(const QString& label, const QStringList& settings = {}) { return makeCue("PowerOff", label, settings); }

class PowerOffOS27Test : public ::testing::Test {
protected:
    // The older screen registers one factory for the power-off key, which picks the screen by
    // look, so the stage gets the os27 screen from here.
    static void SetUpTestSuite() { PowerOffSceneViewController::registerScreen(); }

    // The result is in window coordinates, in which the fingers are placed. It is read afresh
    // before a lift, since the knob has moved by then.
    static ui::Point centreOf(ScreenStage& stage, const ui::View& view) {
        const ui::Rect bounds = view.bounds();
        return view.convertPoint({bounds.midX(), bounds.midY()}, stage.window().get());
    }
    // A finger pressed on the knob and moved right by travel in ten steps; its identifier.
    static int drag(ScreenStage& stage, const Screen::Slider& slider, double travel) {
        // Taken once, before the press, so the path stays evenly spaced though the knob swells and
        // moves under the finger. With a travel of -40 the finger goes 4 points left at each step.
        const ui::Point from = centreOf(stage, *slider.knob);
        const int finger = stage.fingers().down(from);
        stage.pump(0.01);
        for (int step = 1; step <= 10; ++step) {
            stage.fingers().move(finger, {from.x + travel * step / 10, from.y});
            stage.pump(0.01);
        }
        // The finger is still down here; the caller has to lift it.
        return finger;
    }
};

TEST_F(PowerOffOS27Test, HalfWayThePowerSlideFadesTheScreenAndShowsThePoweringOffArtwork) {
    ScreenStage stage({powerOff("a"), makeCue(otherScreen, "after")}, Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    Screen::Slider& power = screen->powerSlider;
    const int finger = drag(stage, power, power.travel() / 2);
    EXPECT_NEAR(power.progress, 0.5, 1e-9);
    // The fade is expected to be full at 0.95 of the way and the artwork at 0.87, so half way they
    // stand at about 0.526 and 0.575.
    EXPECT_NEAR(screen->fadeView->alpha(), 0.5 / 0.95, 1e-9);
    EXPECT_NEAR(screen->poweringOffBackground->alpha(), 0.5 / 0.87, 1e-9);
    EXPECT_TRUE(power.isGlass);
    EXPECT_NEAR(power.knobWidth->constant(), L::pressedKnobSize, 1e-9);
    // Let go short of the end: the knob springs back within 0.35 s, its artwork fading back in.
    stage.fingers().up(finger, centreOf(stage, *power.knob));
    stage.pump(0.4);
    EXPECT_EQ(stage.current(), "a");
    EXPECT_EQ(power.progress, 0);
    EXPECT_EQ(screen->fadeView->alpha(), 0);
    // The presentation layer holds the size on screen at this moment, so this checks that the
    // spring has settled, not just that its target was set.
    EXPECT_NEAR(power.knob->layer()->presentationLayer()->bounds().size.width, L::knobSize, 0.5);
    EXPECT_EQ(power.knobImageView->alpha(), 1);
    EXPECT_FALSE(power.isGlass);
    EXPECT_TRUE(power.glassRimView->isHidden());

    // At the end it ends the step and leaves the screen faded.
    const int again = drag(stage, power, power.travel() + 5);
    stage.fingers().up(again, centreOf(stage, *power.knob));
    stage.pump(0.1);
    EXPECT_EQ(stage.current(), "after");
    // The shared pointer keeps the screen readable after the stage has gone on to the next cue.
    EXPECT_EQ(screen->fadeView->alpha(), 1);
    EXPECT_EQ(screen->poweringOffBackground->alpha(), 1);
}

TEST_F(PowerOffOS27Test, APressOnlySwellsTheKnobAndMovingLeftStartsNoGlass) {
    ScreenStage stage({powerOff("a")}, Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (Screen::Slider* slider : {&screen->powerSlider, &screen->medicalSlider, &screen->sosSlider}) {
        const int finger = drag(stage, *slider, -40);
        stage.pump(1);
        EXPECT_TRUE(slider->isHeld);
        EXPECT_NEAR(slider->knob->bounds().size.width, L::pressedKnobSize, 0.5);
        EXPECT_EQ(slider->progress, 0);
        EXPECT_FALSE(slider->isGlass);
        stage.fingers().up(finger, centreOf(stage, *slider->knob));
        stage.pump(1);
        EXPECT_FALSE(slider->isHeld);
        EXPECT_NEAR(slider->knob->bounds().size.width, L::knobSize, 0.5);
    }
}

TEST_F(PowerOffOS27Test, TracksAre350WideOr70NarrowerThanANarrowScreen) {
    for (const char* model : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        // Declared before the stage, so it is in force while the stage is built and is undone
        // after the stage is gone.
        const ui::ScopedDevice device(*ui::Device::preset(model));
        ScreenStage stage({powerOff("a")}, Appearance::os27);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        const double width = screen->view()->bounds().size.width;
        // With the 350 and 70 of the test's name the two cases meet at the limit: 420 - 70 = 350.
        const double expected = width < 420 ? width - L::trackMargin : L::trackWidth;
        for (const Screen::Slider* slider : {&screen->powerSlider, &screen->medicalSlider, &screen->sosSlider}) {
            EXPECT_NEAR(slider->track->frame().size.width, expected, 1e-6) << model;
        }
    }
}

// One screen object serves all three arrivals, so anything a step left behind would show in the
// next one.
TEST_F(PowerOffOS27Test, EveryArrivalStartsAtRestWithTheSettingsAndTheCancelButtonEndsTheStep) {
    // Twice in a row, then back after another screen, each with settings of its own.
    ScreenStage stage({powerOff("A1", {setting("Use Medical ID", toggle(true))}), powerOff("A2", {setting("Use Medical ID", toggle(false))}),
                       makeCue(otherScreen, "other"), powerOff("A3", {setting("Hide Location", toggle(true))}), makeCue(otherScreen, "after")},
                      Appearance::os27);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    for (const QString label : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(label.toStdString());
        // Ending A2 led to the other screen, so one more step is needed to arrive at A3.
        if (label == "A3") stage.next();
        ASSERT_EQ(stage.current(), label);
        ASSERT_EQ(stage.shown<Screen>(), screen);
        // An absent "Use Medical ID" leaves the slider as the last cue set it.
        EXPECT_EQ(screen->medicalSlider.track->isHidden(), label != "A1");
        EXPECT_EQ(screen->findableLine->isHidden(), label == "A3");
        EXPECT_EQ(screen->sosSlider.label->text(), "emergency call");
        for (const Screen::Slider* slider : {&screen->powerSlider, &screen->medicalSlider, &screen->sosSlider}) {
            EXPECT_EQ(slider->progress, 0);
            EXPECT_NEAR(slider->knob->bounds().size.width, L::knobSize, 0.5);
            EXPECT_FALSE(slider->isGlass);
        }
        EXPECT_EQ(screen->fadeView->alpha(), 0);
        // The three gleams run in step.
        EXPECT_EQ(screen->medicalSlider.label->phaseOrigin(), screen->powerSlider.label->phaseOrigin());
        EXPECT_EQ(screen->sosSlider.label->phaseOrigin(), screen->powerSlider.label->phaseOrigin());
        if (label == "A1") {
            // Completed, so the next arrival shows the reset.
            const int finger = drag(stage, screen->sosSlider, screen->sosSlider.travel() + 5);
            stage.fingers().up(finger, centreOf(stage, *screen->sosSlider.knob));
        } else {
            stage.tap(*screen->cancelButton);
        }
        stage.pump(0.1);
        EXPECT_NE(stage.current(), label);
    }
}

TEST(GleamLabelTest, LabelsWithOnePhaseOriginSweepInStep) {
    const auto window = ui::make<ui::Window>(ui::Rect{0, 0, 400, 200});
    const auto first = ui::make<GleamLabel>(), second = ui::make<GleamLabel>();
    for (const auto& label : {first, second}) {
        label->setFrame({0, 0, 300, 30});
        window->addSubview(label);
        label->setText(QStringLiteral("slide to power off"));
        label->setPhaseOrigin(4);
        label->layoutIfNeeded();
    }
    // Moving and laying out the second label after its sweep was set up must not shift its phase
    // against the first.
    second->setFrame({0, 50, 300, 30});
    second->layoutIfNeeded();
    // A sweep takes 2 seconds from the origin at 4: at 5.25 the band has gone 1.25 / 2 = 0.625 of
    // the distance, and at 7.9 it is in its second sweep, at 1.9 / 2 = 0.95.
    for (const double at : {4.0, 4.5, 5.25, 7.9}) {
        const double x = first->bandLayer->presentationLayer(at)->position().x;
        EXPECT_NEAR(x, second->bandLayer->presentationLayer(at)->position().x, 1e-9) << at;
        EXPECT_NEAR(x, GleamLabel::bandStart + GleamLabel::bandWidth / 2 + std::fmod(at - 4, 2) / 2 * GleamLabel::sweepDistance, 1e-6)
            << at;
    }
    EXPECT_EQ(first->gleamLabel->text(), first->text());
    EXPECT_EQ(first->textColor(), ui::Color::white(1, 0.5));
    // A label given neither a frame nor a text gets no sweep animation.
    const auto narrow = ui::make<GleamLabel>();
    window->addSubview(narrow);
    narrow->layoutIfNeeded();
    EXPECT_FALSE(narrow->bandLayer->animation(GleamLabel::gleamKey));
}

}  // namespace
}  // namespace velkaro
