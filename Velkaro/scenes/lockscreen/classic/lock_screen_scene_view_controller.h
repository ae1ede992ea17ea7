#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_classic_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_scene_base.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <vector>

namespace velkaro {

// The lock screen of the os9 to os15 looks, from the storyboard "LockScreen": a thin clock over the
// date in a sliding container, the padlock above it (Face ID phones) or in the top bar (home-button
// phones), and the passcode keypad. The os9 look draws translucent bars instead of the top and bottom
// icons and no hint line.
class LockScreenSceneViewController
    : public SceneScreen<LockScreenStepSettings, LockScreenClassicLook, NoRun, LockScreenSceneBase, LockScreenCue> {
public:
    static inline const QString& sceneKey = scene_keys::lockScreen;
    static inline const QString storyboard = QStringLiteral("LockScreen");
    static void registerScreen();

    LockScreenSceneViewController() : SceneScreen(lockScreenStepSettingsTable(), PasscodeEntryRules::classic()) {}

    // The storyboard's outlets.
    std::shared_ptr<ui::View> slidingView;
    ui::LayoutConstraintPtr topViewHeight, dateLabelTopConstraint, pressHomeBottomConstraint;
    ui::Point panOrigin;

    void endScene(bool sameScreenFollows) override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillLayoutSubviews() override;
    // Spans the short bar under the status bar's right-hand icons, from the middle of the signal bars
    // (the Wi-Fi icon on an iPad) to just past the battery's left edge; hidden with the bar or in
    // airplane mode.
    virtual void layoutTopRightIndicator();

protected:
    void play(const Step& step) override;
    KeypadPlacement keypadPlacement() const override;

private:
    LockScreenClassicLook classicLook() const;
    void buildFaceIDBranch();
    void loadUnlockFrames();

    // The os9 look's bottom bar has no picture to size it.
    std::vector<ui::LayoutConstraintPtr> os9BarSize_;
    std::optional<FramesMade> faceIDFramesMade_;
};

}  // namespace velkaro
