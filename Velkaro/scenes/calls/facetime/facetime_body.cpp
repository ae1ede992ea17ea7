/*
 * Picks the body for a form and holds the flip button layout that forms share unless they override
 * it.
 */
#include "Velkaro/scenes/calls/facetime/facetime_body.h"

#include "Velkaro/scenes/calls/facetime/facetime_blurred_panel_body.h"
#include "Velkaro/scenes/calls/facetime/facetime_glass_body.h"
#include "Velkaro/scenes/calls/facetime/facetime_round_buttons_body.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"

namespace velkaro {

std::unique_ptr<FaceTimeBody> FaceTimeBody::make(FaceTimeForm form, FaceTimeSceneViewController& screen) {
    switch (form) {
    case FaceTimeForm::glass: return std::make_unique<FaceTimeGlassBody>(screen);
    case FaceTimeForm::roundButtons: return std::make_unique<FaceTimeRoundButtonsBody>(screen);
    case FaceTimeForm::blurredPanel: break;
    }
    // Reached for the blurred panel and for a value outside the enum, so make does not return
    // null.
    return std::make_unique<FaceTimeBlurredPanelBody>(screen);
}

void FaceTimeBody::layoutFlipButton(bool, const ui::Rect&) {
    // The pill height is switched off before the ratio goes on, so the two are not active
    // together. Either may be null in a form that did not create it.
    if (screen_.bottomLeftEffectButtonPillHeight) screen_.bottomLeftEffectButtonPillHeight->setActive(false);
    if (screen_.bottomLeftEffectButtonRatio) screen_.bottomLeftEffectButtonRatio->setActive(true);
}

}  // namespace velkaro
