#pragma once

#include "Velkaro/cues/email_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/mail/email_list_look.h"
#include "Velkaro/scenes/media/mail/email_list_scene_main_view_controller.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/navigation_controller.h"

#include <memory>

namespace velkaro {

// The mail app's inbox under a navigation controller. Every cue reads its messages afresh; titles keep
// what an earlier cue set where a cue sets none. A tap on a selectable message ends the step.
class EmailListSceneViewController : public SceneScreen<EmailListCue::Settings, EmailListLook> {
public:
    static inline const QString& sceneKey = scene_keys::emailList;
    static void registerScreen();

    static inline const QString defaultBackTitle = QStringLiteral("iCloud");

    std::shared_ptr<EmailListSceneMainViewController> mainViewController = ui::make<EmailListSceneMainViewController>();
    std::shared_ptr<ui::NavigationController> mainNavigationController = ui::make<ui::NavigationController>();

    EmailListSceneViewController() : SceneScreen(EmailListCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    void play(const Step& step) override;
};

}  // namespace velkaro
