/*
 * Runs three sliders, a cancel button and two note lines over a dimmed wallpaper. viewDidLoad
 * builds the stack of views once, and each play sets pictures and texts and puts the knobs back. A
 * press on a knob goes through didPressKnob, which swells it, turns it to glass on the first move
 * to the right and passes the drag on as a progress from 0 to 1. setSliderProgress turns that into
 * the knob's place and, for the power slider, the fades. Letting go at the end finishes the step;
 * anywhere else the knob springs back.
 */
#include "Velkaro/scenes/system/power_off_os27_scene_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/clock.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_guide.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using L = PowerOffOS27Look;
using Slider = PowerOffSceneOS27ViewController::Slider;

// Knobs stay touchable during these animations, and a fade that interrupts another starts from the
// value on screen instead of jumping.
constexpr unsigned liveOptions = ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState;

void fill(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& parent, double inset = 0) {
    // The view needs its parent before its edges can be pinned to it.
    parent->addSubview(view);
    pinEdgesToSuperview(view, inset);
}

// A track picture stretched between round ends.
ui::Image trackPicture(const ui::Image& image) {
    // Half the height is kept unstretched at each end, so a picture 92 high keeps 46 points left
    // and right and its round ends stay round.
    const double end = image.size().height / 2;
    return image.resizable({0, end, 0, end}, ui::ImageResizingMode::Tile);
}

}  // namespace

Slider::Slider()
    : track(ui::make<ui::View>()), background(ui::make<ui::ImageView>()), label(ui::make<GleamLabel>()),
      knob(ui::make<ui::View>()), knobImageView(ui::make<ui::ImageView>()), glassView(ui::make<ui::VisualEffectView>()),
      glassRimView(ui::make<ui::ImageView>()), glassIconView(ui::make<ui::ImageView>()) {}

// Sets up everything the sliders have in common except the track's vertical place, which
// viewDidLoad adds for each one.
void Slider::installInView(const std::shared_ptr<ui::View>& container) {
    container->addSubview(track);
    track->setTranslatesAutoresizingMaskIntoConstraints(false);
    track->layer()->setMasksToBounds(false);
    const auto around = ui::anchors(container), own = ui::anchors(track);
    // 350 wide, or 70 narrower than a screen below 420.
    const auto preferred = own.width.constraintEqualToConstant(L::trackWidth);
    // Below required priority, so the two upper limits win on a narrow screen: in a container 390
    // wide the track becomes 320, not 350.
    preferred->setPriority(750);
    ui::LayoutConstraint::activate({own.height.constraintEqualToConstant(L::trackHeight),
                                    own.width.constraintLessThanOrEqualToConstant(L::trackWidth),
                                    own.width.constraintLessThanOrEqualTo(around.width, 1, -L::trackMargin), preferred,
                                    own.centerX.constraintEqualTo(around.centerX)});
    fill(background, track);
    label->setFont(ui::Font::systemFont(L::labelFontSize));
    track->addSubview(label);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto text = ui::anchors(label);
    ui::LayoutConstraint::activate({text.centerX.constraintEqualTo(own.centerX, L::labelOffsetX),
                                    text.centerY.constraintEqualTo(own.centerY, L::labelOffsetY)});
    track->addSubview(knob);
    knob->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto round = ui::anchors(knob);
    // These three constraints are kept because pressing, dragging and resetting work by changing
    // their constants.
    knobCenterX = round.centerX.constraintEqualTo(own.left, L::knobStart);
    knobWidth = round.width.constraintEqualToConstant(L::knobSize);
    knobHeight = round.height.constraintEqualToConstant(L::knobSize);
    ui::LayoutConstraint::activate({knobCenterX, round.centerY.constraintEqualTo(own.centerY), knobWidth, knobHeight});
    fill(knobImageView, knob);
    // From back to front: glass, rim, glyph, the knob's artwork.
    for (const std::shared_ptr<ui::View>& glass : {std::static_pointer_cast<ui::View>(glassView), std::static_pointer_cast<ui::View>(glassRimView)}) {
        // Both stay hidden until activateGlass.
        glass->setHidden(true);
        glass->setUserInteractionEnabled(false);
    }
    glassIconView->setUserInteractionEnabled(false);
    knob->insertSubviewBelow(glassView, knobImageView);
    pinEdgesToSuperview(glassView);
    knob->insertSubviewAbove(glassRimView, glassView);
    pinEdgesToSuperview(glassRimView, -L::glassRimOutset);
    knob->insertSubviewAbove(glassIconView, glassRimView);
    // The glyph gets no position here, as viewDidLoad lays it out differently for the power slider
    // than for the other two.
    glassIconView->setTranslatesAutoresizingMaskIntoConstraints(false);
}

// How far the knob's centre can move: 350 - 46 - 35 = 269 on a full track. Before the first layout
// the width is 0, and the limit keeps the result from going negative.
double Slider::travel() const { return std::max(0.0, track->bounds().size.width - L::knobStart - L::knobEndInset); }

void PowerOffSceneOS27ViewController::setUp() {
    ScenePlayerViewController::setUp();
    cancelButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    findableLine = ui::make<NoteLine>();
    slideToCallLine = ui::make<NoteLine>();
    poweringOffBackground = ui::make<ui::ImageView>();
    backdropDimView = ui::make<ui::View>();
    fadeView = ui::make<ui::View>();
}

// Puts the anchor at a share of the screen's height with an invisible guide that starts at the top
// and is that share high, its bottom being the level wanted. A share of 120/912 gives 120 on a
// screen 912 high and about 105 on one of 800.
void PowerOffSceneOS27ViewController::placeAtShareOfHeight(const ui::LayoutAnchor& anchor, double share) {
    const auto& root = view();
    const auto level = std::make_shared<ui::LayoutGuide>();
    ui::addLayoutGuide(root, level);
    const auto edges = ui::anchors(root), guide = ui::anchors(level);
    ui::LayoutConstraint::activate({guide.top.constraintEqualTo(edges.top), guide.height.constraintEqualTo(edges.height, share, 0),
                                    anchor.constraintEqualTo(guide.bottom)});
}

void PowerOffSceneOS27ViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    const auto edges = ui::anchors(root);
    root->setBackgroundColor(L::background);
    backdropDimView->setBackgroundColor(ui::Color::black());
    backdropDimView->setAlpha(L::backdropDim);
    backdropDimView->setUserInteractionEnabled(false);
    // The sliders, notes and cancel button are added later and so lie in front of the dim.
    root->insertSubview(backdropDimView, 2);
    pinEdgesToSuperview(backdropDimView);

    medicalSlider.installInView(root);
    sosSlider.installInView(root);
    const auto sosTrack = ui::anchors(sosSlider.track);
    ui::LayoutConstraint::activate({sosTrack.centerY.constraintEqualTo(edges.centerY, L::sosTrackBelowCentre),
                                    ui::anchors(medicalSlider.track).centerY.constraintEqualTo(sosTrack.centerY, -L::medicalAboveSos)});
    medicalSlider.label->setText(L::medicalText);
    // The qualified call reaches the plain label's setter, leaving the gleam's colour to the next
    // line.
    sosSlider.label->ui::Label::setTextColor(L::sosText);
    sosSlider.label->setGleamColor(L::sosGleam);
    sosSlider.glassTint = L::sosGlassTint;
    addNoteLine(slideToCallLine, L::slideToCallText, sosSlider, L::slideToCallPlace);

    root->addSubview(cancelButton);
    cancelButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto cancel = ui::anchors(cancelButton);
    ui::LayoutConstraint::activate({cancel.width.constraintEqualToConstant(L::cancelSize), cancel.height.constraintEqualToConstant(L::cancelSize),
                                    cancel.centerX.constraintEqualTo(edges.centerX)});
    placeAtShareOfHeight(cancel.centerY, L::cancelCentre);
    cancelButton->addTarget(self<PowerOffSceneOS27ViewController>(), &PowerOffSceneOS27ViewController::didTapCancel,
                            ui::ControlEventTouchUpInside, QStringLiteral("didTapCancel:"));

    // Installed after the other sliders and the cancel button, so that a view placed right below
    // this track covers them all.
    powerSlider.installInView(root);
    placeAtShareOfHeight(ui::anchors(powerSlider.track).top, L::powerTrackTop);
    powerSlider.label->setText(L::powerText);
    addNoteLine(findableLine, L::findableText, powerSlider, L::findablePlace);

    fadeView->setBackgroundColor(ui::Color::black());
    fadeView->setAlpha(0);
    fadeView->setUserInteractionEnabled(false);
    // The black view goes just under the power track, so the rest of the screen darkens while the
    // power slider stays visible.
    root->insertSubviewBelow(fadeView, powerSlider.track);
    pinEdgesToSuperview(fadeView);
    // The note belongs to the power slider but has to fade with the rest, so it moves behind the
    // black view.
    root->insertSubviewBelow(findableLine, fadeView);

    poweringOffBackground->setAlpha(0);
    // Above the normal track picture but below the label and knob, so it can fade in over the one
    // without hiding the others.
    powerSlider.track->insertSubviewAbove(poweringOffBackground, powerSlider.background);
    pinEdgesToSuperview(poweringOffBackground);

    const auto icon = ui::anchors(powerSlider.glassIconView), knob = ui::anchors(powerSlider.knob);
    // The power glyph is only centred and keeps its size when the knob swells; the other two
    // glyphs fill their knobs and grow with them.
    ui::LayoutConstraint::activate({icon.centerX.constraintEqualTo(knob.centerX), icon.centerY.constraintEqualTo(knob.centerY)});
    for (Slider* slider : {&medicalSlider, &sosSlider}) pinEdgesToSuperview(slider->glassIconView);

    for (Slider* slider : {&powerSlider, &medicalSlider, &sosSlider}) {
        // The recognizer belongs to a view the screen owns, so it holds the screen weakly to avoid
        // a cycle.
        auto press = std::make_shared<ui::LongPressGestureRecognizer>(foundation::guard(
            weakSelf<PowerOffSceneOS27ViewController>(),
            [](PowerOffSceneOS27ViewController& screen, ui::GestureRecognizer& recognizer) { screen.didPressKnob(recognizer); }));
        // With no minimum time the press begins on touch down, and the same recognizer then
        // reports the drag.
        press->setMinimumPressDuration(0);
        slider->knob->addGestureRecognizer(press);
    }
}

void PowerOffSceneOS27ViewController::addNoteLine(const std::shared_ptr<NoteLine>& shared, const QString& text, const Slider& under,
                                                  const PowerOffOS27Look::NotePlace& place) {
    const auto& root = view();
    NoteLine& line = *shared;
    shared->setUserInteractionEnabled(false);
    root->addSubview(shared);
    shared->setTranslatesAutoresizingMaskIntoConstraints(false);
    line.icon->setTintColor(L::note);
    line.label->setText(text);
    line.label->setFont(ui::Font::systemFont(L::noteFontSize));
    line.label->setTextColor(L::note);
    const auto own = ui::anchors(shared), icon = ui::anchors(line.icon), label = ui::anchors(line.label);
    // Left edge, icon, gap, label and right edge form a chain that gives the line its width, and
    // the label gives it its height. The line is thus centred as a whole, whatever the length of
    // its text.
    ui::LayoutConstraint::activate({
        own.centerX.constraintEqualTo(ui::anchors(root).centerX, place.offsetX),
        own.centerY.constraintEqualTo(ui::anchors(under.track).bottom, place.below),
        icon.left.constraintEqualTo(own.left), icon.centerY.constraintEqualTo(own.centerY),
        label.left.constraintEqualTo(icon.right, place.iconGap), label.right.constraintEqualTo(own.right),
        label.centerY.constraintEqualTo(own.centerY, place.labelOffsetY), own.height.constraintEqualTo(label.height, 1, 0),
    });
}

void PowerOffSceneOS27ViewController::play(const Step& step) {
    applyLockWallpaper();
    setBackgroundBlurred(true);
    const auto& wallpaper = backgroundImageView();
    // Read after the wallpaper has been applied above. Without a visible picture there is nothing
    // to dim, and the plain background shows.
    backdropDimView->setHidden(!wallpaper || wallpaper->isHidden() || wallpaper->image().isNull());
    // A cue that leaves this unset keeps the slider as the last step had it.
    if (const auto shown = step.settings.useMedicalID.onIfSet()) medicalSlider.track->setHidden(!*shown);
    findableLine->setHidden(step.settings.hideLocation.on());
    sosSlider.label->setText(step.screenLook.language().emergencyCall().toLower());

    const ScreenLook& look = step.screenLook;
    powerSlider.background->setImage(trackPicture(look.picture(L::power.track)));
    poweringOffBackground->setImage(trackPicture(look.picture(L::poweringOff)));
    const ui::Image rim = look.picture(L::glassRim);
    for (const auto& [slider, pictures] : {std::pair{&powerSlider, &L::power}, std::pair{&medicalSlider, &L::medical},
                                           std::pair{&sosSlider, &L::sos}}) {
        // The power track's picture is already set above, together with its powering-off twin.
        if (slider != &powerSlider) slider->background->setImage(trackPicture(look.picture(pictures->track)));
        slider->knobImageView->setImage(look.picture(pictures->knob));
        slider->glassRimView->setImage(rim);
        slider->glassIconView->setImage(look.picture(pictures->glassIcon));
    }
    cancelButton->setImage(look.picture(L::cancelButton), ui::ControlStateNormal);
    findableLine->icon->setImage(look.picture(L::findIcon).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    slideToCallLine->icon->setImage(look.picture(L::phoneIcon).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    resetSliders();
    // The three gleams run in step.
    const double now = foundation::Clock::shared().now();
    // The clock is read once, since separate readings would give the labels slightly different
    // origins.
    for (Slider* slider : {&powerSlider, &medicalSlider, &sosSlider}) slider->label->setPhaseOrigin(now);
}

// Puts the sliders back without animation, whatever a drag had done to them, so a new step does
// not start with a knob at the end or a black screen.
void PowerOffSceneOS27ViewController::resetSliders() {
    for (Slider* slider : {&powerSlider, &medicalSlider, &sosSlider}) {
        slider->isHeld = false;
        if (slider->isGlass) {
            slider->isGlass = false;
            slider->knobImageView->setAlpha(1);
            slider->glassView->setHidden(true);
            slider->glassRimView->setHidden(true);
        }
        slider->knobWidth->setConstant(L::knobSize);
        slider->knobHeight->setConstant(L::knobSize);
        // Progress 0 puts the knob's centre at 46 whatever the travel, so this works even before
        // the track has a width.
        setSliderProgress(*slider, 0);
    }
    view()->layoutIfNeeded();
}

// The one place that moves a knob. At 0.5 on a full track the centre is at 0.5 * 269 + 46 = 180.5,
// the fade at about 0.53 and the powering-off artwork at about 0.57. The artwork is complete at
// 0.87 and the black at 0.95, both before the knob arrives.
void PowerOffSceneOS27ViewController::setSliderProgress(Slider& slider, double value) {
    // A value that is not a number would pass through clamp unchanged, so it is turned into 0
    // first.
    slider.progress = std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0);
    slider.knobCenterX->setConstant(slider.progress * slider.travel() + L::knobStart);
    // Sliders are told apart by address, so callers must pass the member itself and not a copy.
    if (&slider != &powerSlider) return;
    fadeView->setAlpha(std::min(1.0, slider.progress / L::fadeSpan));
    poweringOffBackground->setAlpha(std::min(1.0, slider.progress / L::poweringOffSpan));
}

PowerOffSceneOS27ViewController::Slider* PowerOffSceneOS27ViewController::sliderOfKnob(const ui::View* knob) {
    for (Slider* slider : {&powerSlider, &medicalSlider, &sosSlider}) {
        if (slider->knob.get() == knob) return slider;
    }
    return nullptr;
}

void PowerOffSceneOS27ViewController::didPressKnob(ui::GestureRecognizer& press) {
    const auto pressed = press.view();
    Slider* found = sliderOfKnob(pressed.get());
    if (!found) return;
    Slider& slider = *found;
    // Measured in the screen's view, because the knob moves with the finger and a position inside
    // it would hardly change.
    const double x = press.location(view().get()).x;
    const auto weak = weakSelf<PowerOffSceneOS27ViewController>();
    switch (press.state()) {
    case ui::GestureRecognizerState::Began: {
        slider.dragStartX = x;
        slider.isHeld = true;
        const ui::SpringAnimation spring = [] {
            ui::SpringAnimation press;
            press.stiffness = L::pressStiffness;
            press.damping = L::pressDamping;
            return press;
        }();
        // The view animation takes a damping ratio instead of the spring's constants: with mass 1
        // it is 20 / (2 * 27), about 0.37, so the knob overshoots before it settles.
        const double ratio = L::pressDamping / (2 * std::sqrt(L::pressStiffness * spring.mass));
        // A property animator: the knob keeps taking touches while it swells.
        ui::View::animateWithSpring(spring.settlingDuration(), 0, ratio, 0, ui::AnimationOptionAllowUserInteraction, [&slider] {
            // The new sizes are laid out inside the block; outside it the knob would jump to them.
            slider.knobWidth->setConstant(L::pressedKnobSize);
            slider.knobHeight->setConstant(L::pressedKnobSize);
            slider.track->layoutIfNeeded();
        });
        return;
    }
    case ui::GestureRecognizerState::Changed: {
        const double moved = x - slider.dragStartX;
        // A press without movement, or a move to the left, keeps the artwork. Once glass, the knob
        // stays so until it is let go, even if dragged back.
        if (moved > 0 && !slider.isGlass) {
            slider.isGlass = true;
            // The glass is shown before the artwork starts to fade, so there is something behind
            // it from the first frame.
            activateGlass(slider);
            ui::View::animate(L::glassFadeDuration, 0, liveOptions, [&slider] { slider.knobImageView->setAlpha(0); },
                              foundation::guard(weak, [&slider](PowerOffSceneOS27ViewController&, bool) {
                                  // The state may have changed during the fade, so the glass is
                                  // hidden only if the knob has left it by now.
                                  if (slider.isGlass) return;
                                  slider.glassView->setHidden(true);
                                  slider.glassRimView->setHidden(true);
                              }));
        }
        const double travel = slider.travel();
        // On a full track a move of 134.5 gives 0.5. A move to the left gives a negative value,
        // which is clamped to 0, and a track without travel stays at 0 instead of dividing by it.
        setSliderProgress(slider, travel > 0 ? moved / travel : 0);
        if (slider.isGlass) slider.track->layoutIfNeeded();
        return;
    }
    case ui::GestureRecognizerState::Ended:
        // Clamping makes the end exactly 1, so this can be met. Any of the three sliders ends the
        // step, and its knob stays at the end until the next play resets it.
        if (slider.progress >= 1) {
            callDidEndAction();
            return;
        }
        break;
    // An interrupted touch sends the knob back even from the end of the track.
    case ui::GestureRecognizerState::Cancelled:
    case ui::GestureRecognizerState::Failed: break;
    default: return;
    }
    slider.isHeld = false;
    ui::View::animateWithSpring(L::returnDuration, 0, L::returnDampingRatio, 0, liveOptions,
                                foundation::guard(weak, [&slider](PowerOffSceneOS27ViewController& screen) {
                                    // Size, place and, for the power slider, both fades return in
                                    // the same spring, since setSliderProgress runs inside the
                                    // block and the layout follows it there.
                                    slider.knobWidth->setConstant(L::knobSize);
                                    slider.knobHeight->setConstant(L::knobSize);
                                    screen.setSliderProgress(slider, 0);
                                    screen.view()->layoutIfNeeded();
                                }));
    if (slider.isGlass) leaveGlass(slider);
}

void PowerOffSceneOS27ViewController::leaveGlass(Slider& slider) {
    // Cleared before the fade starts. If a new drag sets it again in the meantime, the completion
    // below sees that and leaves the new glass showing.
    slider.isGlass = false;
    ui::View::animate(L::glassFadeDuration, 0, liveOptions, [&slider] { slider.knobImageView->setAlpha(1); },
                      foundation::guard(weakSelf<PowerOffSceneOS27ViewController>(), [&slider](PowerOffSceneOS27ViewController&, bool) {
                          if (slider.isGlass) return;
                          slider.glassView->setHidden(true);
                          slider.glassRimView->setHidden(true);
                      }));
}

void PowerOffSceneOS27ViewController::activateGlass(Slider& slider) {
    // Where the glass effect is not supported, the rim picture alone stands in for it.
    if (!ui::GlassEffect::isSupported()) {
        slider.glassRimView->setHidden(false);
        return;
    }
    auto glass = ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular);
    glass->setTintColor(slider.glassTint);
    // The glass lenses what lies behind the knob without blurring it.
    glass->setBlurRadius(0);
    slider.glassView->setEffect(glass);
    slider.glassView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    slider.glassView->setHidden(false);
    // Gives the glass its size at once.
    slider.knob->layoutIfNeeded();
}

}  // namespace velkaro
