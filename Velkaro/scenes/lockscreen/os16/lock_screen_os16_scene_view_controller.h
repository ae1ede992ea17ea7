#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_scene_base.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_look.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <vector>

namespace velkaro {

// The lock screen of the os16 to os18 looks: the padlock (or the island's padlock frames) over the
// date and a large rounded clock, the flashlight and camera in blurred circles, the hint near the
// bottom, and the passcode keypad; the notification and alarm screens of those looks build on it.
class LockScreenOS16SceneViewController
    : public SceneScreen<LockScreenStepSettings, LockScreenOS16Look, NoRun, LockScreenSceneBase, LockScreenCue> {
public:
    static inline const QString& sceneKey = scene_keys::lockScreenOS16;
    static void registerScreen();
    LockScreenOS16SceneViewController() : SceneScreen(lockScreenStepSettingsTable(), PasscodeEntryRules::os16()) {}

    const std::shared_ptr<ui::StackView> dateStackView = ui::make<ui::StackView>();
    const std::shared_ptr<ui::ImageView> dynamicIslandImageView = ui::make<ui::ImageView>();
    // Over the wallpaper, clear here; the notification screens of the newest looks fade it in.
    const std::shared_ptr<ui::ImageView> backgroundOverlay = ui::make<ui::ImageView>();
    static constexpr ui::Size islandSize{126, 37};
    ui::LayoutConstraintPtr topViewHeight, pressHomeBottomConstraint, timeHeightConstraint, dynamicIslandTopSpace;
    bool useOldFont = false;

    void showUnlocked(bool animated) override;
    void viewDidLoad() override;
    // Places the short bar under the status bar's signal and battery, on Face ID phones only.
    virtual void layoutTopRightIndicator();

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;

protected:
    // The step's look; before the first step the views' own, with no settings read yet.
    const LockScreenOS16Look& lockLook() const { return hasStep() ? look() : viewLook_; }
    void play(const Step& step) override;
    KeypadPlacement keypadPlacement() const override;
    void playKeypadIslandUnlock() override;

private:
    void buildFaceIDBranch();
    void loadIslandFrames(int first);
    // The island's frames sit in the screen, centred, 126 × 37 below the top space set-up gives them.
    void placeIsland();
    // While the screen shows, the frames ride in the status bar's layer, over the cut-out the bar's host
    // draws above every screen; they come back into the screen as it goes.
    void liftIslandOverCutout();
    void returnIslandIntoScreen();
    void applyClockFonts();
    // The clock: digit pictures on the newest looks, the stroked face before them.
    void showClock();

    LockScreenOS16Look viewLook_;
};

}  // namespace velkaro
