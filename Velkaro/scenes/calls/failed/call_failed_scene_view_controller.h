#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/calls/common/call_scene_view_controller.h"
#include "Velkaro/scenes/calls/failed/call_failed_look.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"

#include <memory>

namespace velkaro {

// An outgoing call that did not connect: the caller as on every call screen, "Call Failed" in the
// call-type line, and Cancel and Call Back below. Either button ends the step; neither calls.
class CallFailedSceneViewController : public SceneScreen<CallGroup::Settings, CallFailedLook, NoRun, CallSceneViewController> {
public:
    static inline const QString& sceneKey = scene_keys::callFailed;
    static inline const QString cancelImageName = QStringLiteral("button_call_failed_cancel");
    static inline const QString callBackImageName = QStringLiteral("button_call_accept_os15");
    static constexpr double buttonSideInset = 36;
    static constexpr double buttonBottomInset = 50;
    static constexpr double captionGap = 8;
    static constexpr double captionFontSize = 15;

    static void registerScreen();

    CallFailedSceneViewController();

    const std::shared_ptr<ui::Button> cancelButton;
    const std::shared_ptr<ui::Label> cancelLabel;
    const std::shared_ptr<ui::Button> callBackButton;
    const std::shared_ptr<ui::Label> callBackLabel;

    void viewDidLoad() override;

private:
    void play(const Step& step) override;
    void end(ui::Control&) { callDidEndAction(); }
};

}  // namespace velkaro
