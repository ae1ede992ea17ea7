#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_main_scene_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"

#include <memory>

namespace velkaro {

// The phone app opened on its Voicemail tab: the list of the cue's messages over the app's tab bar.
// Enter starts or pauses the open message of the list or of the os17/os18 player.
class VoicemailSceneViewController : public SceneScreen<VoicemailCue::Settings, VoicemailLook, NoRun, ScenePlayerViewController, VoicemailCue>,
                                     public ScreenLookSource {
public:
    VoicemailSceneViewController() : SceneScreen(VoicemailCue::settingsTable()) {}

    static inline const QString& sceneKey = scene_keys::voicemail;
    static void registerScreen();

    std::shared_ptr<PhoneTabBarController> fakeTabBarController;
    std::shared_ptr<ui::ViewController> recents, favorite, fakeContacts, fakeKeypad;
    std::shared_ptr<ui::NavigationController> voicemail;
    std::shared_ptr<ui::View> fakeStatusBarBackgroundView;

    std::shared_ptr<VoicemailMainSceneViewController> list() const;
    ScreenLook currentLook() const override { return screenLook(); }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override;

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void applyExpandedColors(bool expanded);
};

}  // namespace velkaro
