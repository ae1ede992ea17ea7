/*
 * Builds the failed call's two captioned buttons in viewDidLoad and fills in the wording in play,
 * when a step brings its language. The layout hangs from the buttons: each is placed by the root's
 * side edge and the safe area's bottom, and its caption follows it. Both buttons lead to the same
 * handler, which ends the step.
 */
#include "Velkaro/scenes/calls/failed/call_failed_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/calls/failed/call_failed_look.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

void CallFailedSceneViewController::registerScreen() {
    // Comes before the screen's own registration because viewDidLoad looks its two pictures up by
    // name.
    registerCallPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CallFailedSceneViewController>(); });
}

CallFailedSceneViewController::CallFailedSceneViewController()
    : SceneScreen(CallGroup::groupTable()),
      cancelButton(ui::make<ui::Button>()),
      cancelLabel(ui::make<ui::Label>()),
      callBackButton(ui::make<ui::Button>()),
      callBackLabel(ui::make<ui::Label>()) {}

void CallFailedSceneViewController::viewDidLoad() {
    const auto& root = view();
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{cancelButton, callBackButton, cancelLabel, callBackLabel}) {
        // Left on, the autoresizing mask would add constraints of its own that conflict with the
        // ones activated below.
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The parts must be in the root's tree before the constraints that tie them to it are
        // activated.
        root->addSubview(part);
    }
    const ScreenLook look = screenLook();
    cancelButton->setImage(look.picture(cancelImageName), ui::ControlStateNormal);
    callBackButton->setImage(look.picture(callBackImageName), ui::ControlStateNormal);

    const double side = buildLook().buttonSide;
    const auto edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    std::vector<ui::LayoutConstraintPtr> constraints{
        ui::anchors(cancelButton).left.constraintEqualTo(edges.left, buttonSideInset),
        ui::anchors(callBackButton).right.constraintEqualTo(edges.right, -buttonSideInset)};
    // The button's bottom stands 50 points above the safe area's bottom and the caption starts 8
    // below the button, so the caption's top lies 42 points above the safe area's bottom.
    for (const auto& [button, label] : {std::pair{cancelButton, cancelLabel}, std::pair{callBackButton, callBackLabel}}) {
        const auto round = ui::anchors(button), caption = ui::anchors(label);
        constraints.insert(constraints.end(), {caption.centerX.constraintEqualTo(round.centerX),
                                               round.bottom.constraintEqualTo(safe.bottom, -buttonBottomInset),
                                               round.bottom.constraintEqualTo(caption.top, -captionGap),
                                               round.width.constraintEqualToConstant(side), round.height.constraintEqualToConstant(side)});
        label->setTextColor(ui::Color::whiteColor());
        label->setFont(ui::Font::systemFont(captionFontSize));
    }
    ui::LayoutConstraint::activate(constraints);

    // The name, call type and pictures lie above the buttons.
    CallSceneViewController::viewDidLoad();
    const auto self = this->self<CallFailedSceneViewController>();
    // Touch up inside lets a finger that slides off before lifting leave the step running.
    for (const auto& button : {cancelButton, callBackButton}) {
        button->addTarget(self, &CallFailedSceneViewController::end, ui::ControlEventTouchUpInside, "callDidEndAction:");
    }
}

void CallFailedSceneViewController::play(const Step& step) {
    const Language& language = step.screenLook.language();
    // The call-type label may be absent, so it is checked; the two captions belong to this screen
    // and exist from its construction.
    if (const auto type = callerTypeLabel()) type->setText(language.callFailed());
    cancelLabel->setText(language.cancel());
    callBackLabel->setText(language.callBack());
}

}  // namespace velkaro
