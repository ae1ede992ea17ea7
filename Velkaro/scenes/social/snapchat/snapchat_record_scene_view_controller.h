#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/snapchat/snapchat_record_button_view.h"
#include "Velkaro/scenes/social/snapchat/snapchat_record_look.h"

#include <memory>

namespace velkaro {

class OCTouchGestureRecognizer;

// Snapchat's camera over the front camera's live picture. Holding a finger on the record button fades
// the icons and turns the button into a recording ring; lifting it, or a cancelled touch, ends the
// step. Nothing is recorded.
class SnapchatRecordSceneViewController : public SceneScreen<SnapchatRecordCue::Settings, SnapchatRecordLook> {
public:
    static inline const QString& sceneKey = scene_keys::snapchatRecord;
    static void registerScreen();

    std::shared_ptr<SnapchatRecordButtonView> recordButtonView;
    std::shared_ptr<ui::View> cameraRootView;
    std::shared_ptr<ui::View> dummyIconRootView;

    SnapchatRecordSceneViewController() : SceneScreen(SnapchatRecordCue::settingsTable()) {}

    void viewDidLoad() override;
    void beginRecording();
    void endRecording();

protected:
    void play(const Step& step) override;

private:
    void buildIcons();
    void startCamera(const Step& step);
    void showPreview();

    std::shared_ptr<OCTouchGestureRecognizer> touches_;
};

}  // namespace velkaro
