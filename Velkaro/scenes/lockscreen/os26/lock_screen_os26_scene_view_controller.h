#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_scene_base.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_look.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_numeral_label.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class LockScreenCharging;

// What one step of the os26 lock screen has done so far.
struct LockScreenOS26Run {
    // The imitated unlock has played.
    bool unlocked = false;
    // An unlock the charging moment holds back still counts until an input or the end drops it.
    bool keepsDeferredUnlock = false;
    // "Dynamic Island Charging" of the step's cue.
    bool dynamicIslandCharging = false;
};

// The lock screen of the os26 look and later: the clock in glass digits over the wallpaper, the padlock
// (or the island's frames) under the date, the flashlight and camera in glass circles, a fake home bar,
// Face ID played in the island, and a keypad whose keys spring out of its "5". The notification and
// alarm screens of those looks build on it.
class LockScreenOS26SceneViewController
    : public SceneScreen<LockScreenStepSettings, LockScreenOS26Look, LockScreenOS26Run, LockScreenSceneBase, LockScreenCue> {
public:
    static inline const QString& sceneKey = scene_keys::lockScreenOS26;
    static void registerScreen();
    using Run = LockScreenOS26Run;
    // The tablet and 1170-phone layouts are measured for the lock screen itself; the screens built on it
    // keep the common one.
    enum class FaceLayouts { common, own };

    // The island's frames play at 60 a second; delays taken from a run use the frames that loaded.
    static constexpr double islandFramesPerSecond = 60;
    static constexpr double unlockEndDelay = 0.5;
    static constexpr double failedSwipeContinuation = 0.5;
    static constexpr double islandUnlockEndDelay = 0.2;
    static constexpr double faceIDUnlockEndDelay = 1.0;
    static constexpr double faceIDHoldFrames = 15;
    static constexpr double faceIDGapWidth = 250;
    // Each fade of the keypad's labels as it comes: in, then the title out and back with the hint.
    static constexpr double keypadFadeDuration = 0.3;

    explicit LockScreenOS26SceneViewController(FaceLayouts layouts = FaceLayouts::common);

    const std::shared_ptr<GlassNumeralLabel> glassTimeLabel;
    const std::shared_ptr<ui::StackView> dateStackView = ui::make<ui::StackView>();
    const std::shared_ptr<ui::View> fakeHomeBar = ui::make<ui::View>();
    const std::shared_ptr<ui::View> swipeView = ui::make<ui::View>();
    const std::shared_ptr<ui::ImageView> leftSlideEdgeView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::ImageView> rightSlideEdgeView = ui::make<ui::ImageView>();
    const std::shared_ptr<ui::ImageView> backgroundOverlay = ui::make<ui::ImageView>();
    ui::LayoutConstraintPtr topViewHeight, pressHomeBottomConstraint, timeHeightConstraint;
    bool useOldFont = false, holdStack = false, hideTimeOnLockScreen = false, swipeToUnlock = false;
    double unlockDelay = 1.0;

    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;
    unsigned supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskPortrait; }

    std::vector<std::shared_ptr<ui::View>> keypadViews() const override;
    void handleTap(ui::GestureRecognizer& sender) override;
    void didSwipe(ui::GestureRecognizer& sender) override { handleTap(sender); }
    void showPasscodeKeypad(long long) override { layoutPasscodeKeypad(true); }
    // The imitated unlock of the padlock or the island; once a step.
    void showUnlocked(bool animated) override;

    virtual bool usesNewIPadLayout() const;
    virtual bool usesPhone1170Layout() const;
    virtual double shortcutIconAlpha() const;
    virtual QString cameraShortcutImageName() const;
    virtual QString swipeUpHintText() const;
    virtual void styleShortcutButtons();
    virtual void updateGlassClock(GlassClock::Completion completion);
    virtual void placeGlassClockView(const QRectF& frame);
    virtual void applyTimeDigitImages();
    virtual void applyClockFonts();
    virtual void layoutTopRightIndicator();
    virtual void layoutPasscodeKeypad(bool animated);
    // What follows the lock face: the keypad, Face ID, the unlock or the end.
    virtual void proceedToUnlock(bool animated);
    virtual void playFaceIDAnimation();
    // The island's unlock frames after a failed Face ID, then the end of the step.
    virtual void playDynamicIslandUnlock();

    bool usesDynamicIslandCharging() const;
    bool shouldShowDynamicIslandCharging() const;
    void showDynamicIslandCharging();
    void hideDynamicIslandCharging(bool restoreIsland);

    const std::shared_ptr<GlassClock>& glassClock() const { return glassClock_; }
    const Run& run() const { return run_; }

protected:
    // The step's look; before the first step the views' own, with no settings read yet.
    const LockScreenOS26Look& lockLook() const { return hasStep() ? look() : viewLook_; }
    void play(const Step& step) override;
    void endSetUpWhenReady(std::function<void()> completion) override;
    // Whether the bottom circles keep what a list over them made of them; the lock screen itself shows them.
    virtual bool bottomButtonsFollowAList() const { return false; }
    KeypadPlacement keypadPlacement() const override { return {nullptr, 160, 32}; }
    void playKeypadIslandUnlock() override;
    void unlockWithTimer() override;
    // A failed Face ID that swipes brings no keypad.
    bool tapOpensKeypad() const override { return LockScreenSceneBase::tapOpensKeypad() && usePasscode && !(failedFaceID && swipeToUnlock); }
    // With Face ID, the keypad comes halfway through the island's frames.
    double keypadArrivalTime() const override;

private:
    // The island's Face ID frames: the attempt, and after a failed one the failure and the retry.
    std::vector<ui::Image> faceIDFrames() const;
    void buildFaceIDBranch();
    void placeKeypadViews();
    void animateKeypadIn(double lockFaceFade);
    void applyFakeHomeBar(const ScreenSettings& own);
    double topSpaceFor(const LockScreenSettings& read);
    void hideClock();
    void playFailedUnlockSwipe();
    void playIslandUnlockFrames();
    // The frames play once in the island, which then keeps showing `rest`.
    void playInIsland(const std::vector<ui::Image>& frames, bool restOnFirst = false);
    std::vector<ui::Image> islandFrames(const char* format, int first, int last) const;
    // The end straight through the end action, without the cue's own end hook.
    void runDidEndAction();
    void startAutomaticUnlock(const LockScreenSettings& read);

    const FaceLayouts faceLayouts_;
    std::shared_ptr<GlassClock> glassClock_;
    std::shared_ptr<LockScreenCharging> charging_;
    LockScreenOS26Look viewLook_;
};

}  // namespace velkaro
