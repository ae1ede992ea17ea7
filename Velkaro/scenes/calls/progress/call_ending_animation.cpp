/*
 * Plays the visual ending of a call on views that the call screen owns, changing alphas, tints,
 * masks and transforms but no state of the call. playCallEnding picks one of three endings, and
 * the last of them reuses the press effect that the end button's own touch handler plays. Nothing
 * here is undone afterwards: the screen's next step has to reset alphas, masks and the transform
 * itself.
 */
#include "Velkaro/scenes/calls/progress/call_ending_animation.h"

#include "Velkaro/uikit/image_recoloring.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double fadeDuration = 0.2;
constexpr double os26IconFade = 0.75;
constexpr double endButtonPressScale = 295.0 / 252.0;

// The cut-out ending passes false, because its buttons change through their own transitions in
// cutOutIcons.
void fadeTexts(const CallEndingViews& views, bool withButtons) {
    if (withButtons) {
        for (const auto& button : views.buttons) button->setAlpha(0.5);
    }
    for (const auto& caption : views.captions) caption->setAlpha(0.5);
    views.name->setAlpha(0.5);
    views.status->setAlpha(0.5);
}

// A selected button's icon becomes a hole in a half-white disc; the others' icons fade to half.
void cutOutIcons(const CallEndingViews& views) {
    for (const auto& button : views.buttons) {
        // A null image doubles as the mark of an unselected button, which the transition block
        // tests below.
        const ui::Image hole =
            button->isButtonSelected ? invertedWhiteMaskImage(dimmedImage(button->image(ui::ControlStateNormal), os26IconFade)) : ui::Image();
        ui::View::transition(button, 0.1, ui::AnimationOptionTransitionCrossDissolve, [button, hole] {
            if (hole.isNull()) {
                button->setTintColor(ui::Color::white(1, 0.5));
                return;
            }
            // The mask gets its frame without animation, so it does not grow or slide into place
            // during the cross dissolve.
            ui::View::performWithoutAnimation([&] {
                auto mask = ui::make<ui::ImageView>(hole);
                mask->setContentMode(ui::ContentMode::ScaleAspectFit);
                mask->setFrame(button->bounds());
                button->setMaskView(mask);
            });
            button->setBackgroundColor(ui::Color::white(1, 0.5));
            button->setTintColor(ui::Color::whiteColor());
        });
    }
}

}  // namespace

void pressCallEndButton(ui::Button& endButton, ui::View& heldPlate) {
    ui::View::animate(callButtonPressDuration, 0, ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                      [&endButton, &heldPlate] {
                          endButton.setTransform(ui::AffineTransform::scale(endButtonPressScale, endButtonPressScale));
                          heldPlate.setAlpha(1);
                      });
}

void playCallEnding(CallEnding ending, const CallEndingViews& views) {
    if (ending == CallEnding::fade) {
        ui::View::animate(fadeDuration, [&views] { fadeTexts(views, true); });
        return;
    }
    if (ending == CallEnding::cutOutIcons) {
        cutOutIcons(views);
        views.endButton->setAlpha(0.9);
        ui::View::animate(fadeDuration, [&views] { fadeTexts(views, false); });
        return;
    }
    // What is left is dimmedPlates. The press is played from the current state, so a button
    // already held simply stays swollen; the screen's isOS27CallEnding flag keeps a late release
    // from shrinking it.
    pressCallEndButton(*views.endButton, *views.endButtonPress);
    for (const auto& button : views.buttons) {
        ui::View::transition(button, fadeDuration, ui::AnimationOptionTransitionCrossDissolve | ui::AnimationOptionAllowUserInteraction,
                             [button] {
                                 button->os27Dimmed = true;
                                 button->applyOS26SelectionColors(button->isButtonSelected);
                             });
    }
    // Here the name alone fades; the status label keeps its alpha.
    ui::View::animate(fadeDuration, [&views] { views.name->setAlpha(0.5); });
}

}  // namespace velkaro
