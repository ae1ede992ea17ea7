#pragma once

#include "Velkaro/cues/lock_screen_settings.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "Velkaro/scenes/lockscreen/common/lock_shortcuts_look.h"
#include "Velkaro/scenes/lockscreen/common/keypad_view_controller.h"
#include "Velkaro/scenes/lockscreen/common/passcode_entry.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "Velkaro/uikit/rounded_visual_effect_view.h"
#include "platform/ui/gestures/swipe_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class ScenePlayerStatusBarView;

// What the classic (os9 to os15) and the OS16 (os16 to os18) lock screens share: the views both
// show, the modes a "LockScreen" cue sets (automatic unlock, Face ID, passcode on the touch or the key
// path, tap to continue, swipe, transition), the keypad's show and its entry, the unlocked state, the
// hint loop and the end of the step. Each class builds its own tree and look around it.
class LockScreenSceneBase : public ScenePlayerViewController,
                            public ui::GestureRecognizerDelegate,
                            public ui::AnimationDelegate {
public:
    static constexpr double tapRegion = 0.75;  // taps below this share of the height end the step
    static constexpr double faceIDContinuation = 1.3;
    static inline const QString hintKey = QStringLiteral("pos");
    static inline const QString bounceKey = QStringLiteral("swipe");

    explicit LockScreenSceneBase(PasscodeEntryRules rules);

    // Views.
    std::shared_ptr<ui::ImageView> topBar, bottomBarImageView, bgImageView, unlockBackgroundImageView, topLockImageView;
    std::shared_ptr<ui::ImageView> lightSlideImageView, cameraSlideImageView, pressHomeAnimationImageView, pageImageView;
    std::shared_ptr<RoundedVisualEffectView> leftBlurSlideView, rightBlurSlideView;
    std::shared_ptr<ui::Label> pressHomeLabel, timeLabel, dateLabel, faceIDLabel;
    std::shared_ptr<ui::View> topRightSlideView, passcodeTopView, passcodeTopCenterView;
    std::shared_ptr<KeypadViewController> keypadView;
    std::shared_ptr<ui::Label> keypadEmergencyLabel, keypadCancelLabel, keypadEnterLabel, keypadRequiredLabel;
    std::shared_ptr<ui::StackView> keypadDotsStackView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::shared_ptr<TouchGestureRecognizer> touchGesture;
    std::shared_ptr<ui::SwipeGestureRecognizer> swipeGesture;

    // State a cue sets; what a missing setting keeps is the class's own rule.
    bool failedFaceID = false, alwaysFailPasscode = false, useFaceID = false, faceIDMode = false, enableAnyTap = true;
    bool usePasscode = false, passcodeMode = false, enableTapToContinue = false, useTransition = false;
    bool forceAdvance = false, isVisible = false, useSwipe = false;
    long long passcode = fallbackPasscode;
    int keyDigits = 6;
    QString currentHomeText;
    ui::Image keypadImage, keypadOnImage;
    std::vector<ui::Image> pressHomeToUnlockImages, pressHomeToOpenImages, bigUnlockImages, unlockImages;
    std::shared_ptr<PasscodeEntry> entry;

    // The six views of the passcode keypad.
    // The operations the screens built on a lock screen (notifications, alarms) may take over.
    virtual std::vector<std::shared_ptr<ui::View>> keypadViews() const;
    virtual void hidePasscodeKeypad();
    virtual void showPasscodeKeypad(long long code);
    virtual void enterPasscodeDigit(int digit) { entry->pressKey(digit); }
    virtual void shakeFailedPasscode();
    virtual void handleTap(ui::GestureRecognizer& sender);
    virtual void keypadTouchBegan(TouchGestureRecognizer& sender);
    virtual void keypadTouchEnded() { entry->touchEnded(); }
    virtual void showUnlocked(bool animated);
    virtual void animateUnlockHint();
    // A hook at the end of every set-up and layout pass; the lock screen itself does nothing there.
    virtual void didScrollContent(bool animated) {}
    void playFaceIDAttempt();
    // An attempt whose step ended before its keypad came leaves neither its label nor its mode behind:
    // the keypad's continuation ends with the step, and the mode would swallow every later tap.
    void endFaceIDAttempt();
    virtual void didSwipe(ui::GestureRecognizer& sender);

    bool shouldAdvanceOnNextCommand() const override;
    // With the passcode asked for: the tap that brings the keypad up, then a tap on each key of the code.
    std::optional<AwaitedTouch> awaitedTouch() const override;
    TransitionKind transitionAnimationType(const std::shared_ptr<Cue>& cue) const override;
    void handleEnterKey() override;
    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
    void animationDidStop(const ui::Animation&, bool finished) override;

protected:
    // The start every step shares, before the common settings are read and the screen plays: keypad
    // away, the status bar in lock-screen mode, nothing typed.
    void startBaseStep(const SettingsByName&);
    // Puts the keypad's views into the screen afresh, free of earlier placement; the required-passcode label
    // only where the look shows one.
    void mountKeypadViews(bool withRequiredLabel);
    // Pictures, colours, language and clock of the scene's look.
    ScreenLook screenLook() const;
    // The hint under the clock for this look and phone.
    QString unlockHintText() const;
    // Where the keypad sits: the view whose bottom the title group starts under (none: the screen's top),
    // and the keypad's and the corner labels' distances from the safe area's bottom.
    struct KeypadPlacement {
        std::shared_ptr<ui::View> titleBelow;
        double keypadBottom;
        double cornerBottom;
    };
    virtual KeypadPlacement keypadPlacement() const = 0;
    // Whether a tap on the screen now brings the keypad up (directly or through a Face ID attempt), as
    // this class's handleTap takes it.
    virtual bool tapOpensKeypad() const;
    // How long after that tap the keypad is up.
    virtual double keypadArrivalTime() const;
    // The island's unlock frames as a complete code typed on the keys plays them (OS16 only).
    virtual void playKeypadIslandUnlock() {}

    // Pieces both view builds place the same way: the two wallpapers at the back, the Face ID label
    // hidden in the middle.
    void placeWallpapers();
    void placeFaceIDLabel();
    // The page dots 4 pt and the unlock hint 30 pt above the holder's bottom, the hint's animation over the
    // hint, the hint showing the player's text; gives the hint's bottom constraint for the screen to move.
    ui::LayoutConstraintPtr placePageDotsAndHint(const std::shared_ptr<ui::View>& holder);
    // The OS16 and OS26 view builds. The date and clock stacked in the holder, centred, their bottom
    // 196 pt above the screen's top until set-up moves it: gives that bottom and the clock's height.
    struct DateStackConstraints {
        ui::LayoutConstraintPtr bottom, timeHeight;
    };
    DateStackConstraints placeDateStack(const std::shared_ptr<ui::StackView>& stack, const std::shared_ptr<ui::View>& holder);
    // The top bar over the screen and the bottom bar under everything, 10 pt above the bottom.
    void placeTopAndBottomBars();
    // The home-button phone's padlock above the clock, and the hint raised to 32 pt above the bottom.
    void placeHomeButtonPadlock(ui::LayoutConstraint& hintBottom);
    // The two shortcut circles in the holder's lower corners, inset from its sides, and their icons centred
    // on them.
    void placeShortcutCircles(const std::shared_ptr<ui::View>& holder, const ui::LayoutAnchor& bottom, double bottomSpace, double inset,
                              double side);
    void placeShortcutIcons(double lightSide, double cameraSide);
    // The circles and icons moved and sized as a look has them: one view serves the looks of every step.
    void placeShortcutsAsIn(const LockShortcutsLook& look);
    // The short bar at the top right, under the status bar.
    void placeTopRightSlideView();
    // That bar pinned to the status bar as notched phones show it: 2.5 pt tall, 8 pt below the signal, from
    // the signal's middle to the battery's (from edge to edge without service).
    void pinTopRightSlideViewUnder(const ScenePlayerStatusBarView& bar);
    // The same under the host's own status bar; nothing without one.
    void pinTopRightSlideViewUnderStatusBar();
    // The notification overlay just above the wallpaper, filling the screen, transparent until shown.
    void placeBackgroundOverlay(const std::shared_ptr<ui::ImageView>& overlay);

    // Steps the set-ups run the same way.
    // The start of every lock screen's step: the keypad's look, the wallpaper over the whole screen,
    // blurred or not.
    void prepareLockStep(bool blurredBackground);
    // The keypad's texts and dots in the look.
    void applyKeypadLook();
    // The padlock's unlock frames. On Face ID phones the swipe frames when asked and there is no island,
    // else the plain ones; on home-button phones those of loadHomeButtonUnlockFrames.
    void loadPadlockFrames(bool swipeFrames);
    // The big unlock and the top bar's frames, the bar showing the first; made again only when the
    // calibration or the tint changed since they were made.
    void loadHomeButtonUnlockFrames(const std::optional<ui::Color>& tint);
    // What a frame list was made for: the player's calibration and the tint over it. Returns whether key
    // holds another and so the list must be made again; key then holds the present one.
    struct FramesMade {
        ui::Color calibration;
        std::optional<ui::Color> tint;
        friend bool operator==(const FramesMade&, const FramesMade&) = default;
    };
    bool framesOutOfDate(std::optional<FramesMade>& key, const std::optional<ui::Color>& tint) const;
    void readEntrySwitches(const LockScreenSettings& read);
    // The hint: the looping text on Face ID phones and new iPads, the press-home frames elsewhere.
    void startUnlockHint(const LockScreenSettings& read, bool showsHintLine);
    // "Use Passcode": true when the cue asks for the passcode; before os15 the keypad is up at once
    // (unless the unlock fails first) and the clock goes.
    bool readPasscode(const LockScreenSettings& read);
    // The texts of a step: clock, date, the keypad's titles; the mouse look hides the lock-screen parts.
    void showStepTexts();
    // The clock filled and outlined in its text colour, a little heavier than the plain face.
    void showStrokedClock();
    // The space above the clock: a share of the height, 40 more on Face ID phones, fixed on small and
    // tablet screens, 20 with "Remove space on top" over a blank clock and date.
    double topSpace(const LockScreenSettings& read, double newIPadTop);
    // "Use Transition" of a lock-screen cue's own settings; nothing for a cue of another type.
    void readUseTransition(const LockScreenCue* lockCue);
    // What the screens with a notification list read alike: the transition, tap to continue and the taps
    // and fingers it takes; a cue without a switch keeps the last one's.
    void readListSwitches(const NotificationScreenSettings& read);
    // "Hide Bottom Icons": the shortcut circles and their icons, when the cue says.
    void hideShortcutsWhenAsked(const NotificationScreenSettings& read);
    // The press-home frames, some 600 calibrated pictures: made again only on a calibration change.
    void loadHintFrames();
    void startHintFrames(double delay);
    void applyWallpapers(const LockScreenSettings& read);
    void installSwipe(bool enabled);
    void scheduleUnlock(double delay);
    // What the automatic unlock's timer does when it fires.
    virtual void unlockWithTimer() { showUnlocked(true); }
    // The pending automatic unlock goes: the padlock stays closed.
    void cancelScheduledUnlock();
    void applyTransitionModifiers();
    // The phone's parts, read when the screen is made and again at each set-up.
    const LockScreenDevice& lockDevice() const { return lockDevice_; }
    bool isBlackText() const;
    void showFilledDots(int filled);
    void setStatusBarMiddleSpace(double width);
    // The gap opens or closes over the duration, after the delay.
    void animateStatusBarGap(double width, double duration, double delay);
    void setStatusBarLockMode(bool locked);

private:
    void placeKeypad();
    PasscodeEntry::Host entryHost();
    PasscodeEntryRules rules_;
    LockScreenDevice lockDevice_;
    foundation::TimerPtr unlockTimer_, textAnimationDelay_;
    std::optional<FramesMade> hintFramesMade_, homeButtonFramesMade_;
    // The constants the shortcuts' look sets, as placed.
    std::vector<ui::LayoutConstraintPtr> shortcutBottoms_, shortcutInsets_, circleSides_, lightSides_, cameraSides_;
};

}  // namespace velkaro
