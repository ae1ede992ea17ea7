#pragma once

#include "Velkaro/cues/email_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/mail/email_look.h"
#include "Velkaro/scenes/media/mail/email_main_view_controller.h"
#include "platform/ui/bars/toolbar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/text/attributed_string.h"

#include <memory>

namespace velkaro {

// One e-mail in the mail app: the message view under a navigation controller, filled from the cue's
// settings. What a cue leaves unset keeps what an earlier one showed. The step ends by the next command.
class EmailSceneViewController : public SceneScreen<EmailCue::Settings, EmailLook> {
public:
    static inline const QString& sceneKey = scene_keys::email;
    static void registerScreen();

    static inline const QString htmlStart = QStringLiteral("<html>");

    std::shared_ptr<EmailMainViewController> mainViewController = ui::make<EmailMainViewController>();
    std::shared_ptr<ui::NavigationController> mainNavigationController = ui::make<ui::NavigationController>();

    EmailSceneViewController() : SceneScreen(EmailCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    void play(const Step& step) override;

private:
    void applyOrientation(const Step& step);
    void showSenderPicture(const Step& step);
    void showBody(const Step& step);
    static ui::AttributedString spacedParagraphs(ui::AttributedString text);
};

}  // namespace velkaro
