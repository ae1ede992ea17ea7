#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/engine/awaited_touch.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/vibration.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/view_controller.h"

#include <QImage>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>

namespace ui {
class ImageView;
class View;
}  // namespace ui

namespace velkaro {

class CallPopupOverlay;
struct NotificationSettings;
class ScenePlayer;
class ScenePlayerRootViewController;

// Base of every imitated phone screen: set-up from a cue's common settings, the end of its step, the
// background, and the hooks the keys reach. A subclass builds its views in viewDidLoad (calling the
// base), extends setupScene and endScene (calling the base) and overrides the hooks it needs.
//
// The root builds a screen once per scene and shows it again for every cue with its key: what
// viewDidLoad builds (views, recognizers, control actions, work bound to lifetime()) lives until the
// root ends the scene. Work of one cue binds to the step (afterDelay, after, stepLifetime()): it
// goes when the step ends and when the next set-up begins.
class ScenePlayerViewController : public ui::ViewController {
public:
    using TransitionKind = ui::NavigationController::TransitionKind;

    ScenePlayerViewController();

    // How a screen of that transition comes in.
    static TransitionKind transitionKindOf(ScreenTransition transition);

    virtual bool animatesNextScene() const { return true; }
    // The root's status bar; without a root the shared player's, or none.
    std::shared_ptr<StatusBarHost> statusBar() const;
    void setRootViewController(const std::shared_ptr<ScenePlayerRootViewController>& root) { rootViewController_ = root; }
    // The chrome and rules of the root this screen plays under; never null.
    std::shared_ptr<ScreenHost> host() const;

    // Ends the screen's step: the current cue's scene-end hook, then the end action.
    virtual void callDidEndAction();
    virtual void setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue,
                                          std::function<void()> completion);
    virtual void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue);
    virtual bool shouldAdvanceOnNextCommand() const { return true; }
    // Where a screen that arranges the status bar itself for this cue says so (ignoreStatusBar, a hiding
    // for the step), once the cue's orientation is known and before the common settings read the cue's
    // "StatusBar": the set-up then applies what this cue asks, whatever the cue before did.
    virtual void arrangeStatusBar() {}
    virtual void endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next);
    virtual void endScene(bool sameScreenFollows);
    virtual TransitionKind transitionAnimationType(const std::shared_ptr<Cue>& cue) const { return transitionType; }
    virtual void resetForNextRun() {}
    virtual void handleEnterKey() {}
    virtual void handleDownKey() {}
    virtual void handleUpKey() {}
    virtual void handlePeriodKey() {}
    // The key a performer presses (on a hardware keyboard or the remote) to move this screen on within
    // its step, such as the next character of a text to type; none while it waits only for the next step.
    virtual std::optional<Qt::Key> awaitedKey() const { return std::nullopt; }
    // The touch a performer gives to move this screen on within its step, and where (a tap on a menu's
    // item, on the next key of a passcode); none while a touch would only end the step.
    virtual std::optional<AwaitedTouch> awaitedTouch() const { return std::nullopt; }
    virtual void screenDidTurnBackOn() {}
    virtual void togglePlayback() {}
    // The incoming-call pop-up of a pop-up cue over this screen, with the cue's merged call settings.
    virtual void installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue);
    // Slides an installed pop-up away and removes it a little later.
    void removeCallOverlay();
    const std::shared_ptr<CallPopupOverlay>& callOverlayView() const { return callOverlayView_; }

    void setBackgroundImage(const QImage& image);
    void applyLockWallpaper();
    void applyHomeWallpaper();
    virtual void setBackgroundBlurred(bool blurred);
    void applyStatusBarStyle();

    // "Once": one vibration; "Continuous" or "Continuously": one now and one a second until the screen
    // disappears or its step ends.
    void startVibration(std::optional<VibratePattern> pattern);
    // Plays one vibration (system sound 4095); the device layer installs it, tests count it.
    static std::function<void()>& vibrate();
    // From the os18 look on: plays the "Notification Audio" file of the settings once, when it exists.
    void playNotificationAudio(const NotificationSettings& notification);
    // Plays a sound file once on the screens' shared sound player; the app installs it.
    static std::function<void(const QUrl& file)>& playSoundOnce();
    // Calibrates a view tree the screen shows; a screen whose views need a narrower walk overrides it.
    virtual void calibrateView(ui::View& view);

    // The current step's lifetime: it ends with the step (endScene) and when the next set-up begins.
    foundation::LifetimeToken stepLifetime() const { return step_->token(); }
    // Work for later that is dropped when the screen's step ends.
    void afterDelay(double seconds, std::function<void()> work);
    // The root's cover picture goes that many seconds from now, while the screen lasts, whatever its step.
    void clearCoverPictureAfter(double seconds);
    // fn(screen) after a delay while the step lasts; the screen is held weakly.
    template <class Screen, class F>
    void after(double seconds, F fn) {
        afterDelay(seconds, foundation::guard(weakSelf<Screen>(), std::move(fn)));
    }
    // This screen as its own class, for closures and targets.
    template <class Screen>
    std::shared_ptr<Screen> self() {
        static_assert(std::is_base_of_v<ScenePlayerViewController, Screen>);
        return std::static_pointer_cast<Screen>(shared_from_this());
    }
    template <class Screen>
    std::weak_ptr<Screen> weakSelf() {
        return self<Screen>();
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }

    // How the root marks the screen's whole view for a transition's shared elements: as the screen the
    // next one grows out of, as the one the screen before zooms into, or not at all.
    enum class TransitionMark { none, previousScreen, nextScreen };
    void setTransitionMark(TransitionMark mark);
    TransitionMark transitionMark() const { return transitionMark_; }

    bool useCacheImage = false;
    double cacheImageDuration = 0.2;
    std::shared_ptr<Cue> cue;
    TransitionKind transitionType = TransitionKind::Fade;
    bool isRunning = false;
    bool didSetupStatusBar = false;
    bool isAppeared = false;
    bool didAppeared = false;
    bool ignoreOrientation = false;
    bool enableRotation = false;
    ForceOrientation forceOrientation = ForceOrientation::none;
    bool ignoreStatusBar = false;
    bool hasNextTransition = false;
    bool usePreviousScreenTransition = false;
    bool useNextScreenTransition = false;
    bool usingSameCueInRow = false;
    std::function<void()> didEndAction;
    QImage normalBackgroundImage;
    QImage blurBackgroundImage;
    bool enableBackgroundBlur = false;
    // The last "StatusBar" choice a set-up applied, kept while cues without one follow.
    std::optional<StatusBarChoice> currentStatusBar;
    // The cue's own "StatusBar" choice as this set-up read it; none when the cue gives none.
    std::optional<StatusBarChoice> cueStatusBar;
    ui::Color fakeHomeBarColor = ui::Color::white(0.5);

protected:
    const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
    // The screen and the root under it take this style, until the next set-up gives them the player's.
    void forceInterfaceStyle(ui::UserInterfaceStyle style);

private:
    // The engine's own ways to the player and the root; a screen goes through host() and its step.
    friend class ScenePlayerRootViewController;
    friend class PlaceholderSceneViewController;
    friend std::shared_ptr<const ScenePlayer> lookSourceOf(const ScenePlayerViewController& screen);
    std::shared_ptr<ScenePlayer> player() const;
    std::shared_ptr<ScenePlayerRootViewController> rootViewController() const { return rootViewController_.lock(); }

    void showBackground(const QImage& image, const QImage& blurred);

    std::weak_ptr<ScenePlayerRootViewController> rootViewController_;
    TransitionMark transitionMark_ = TransitionMark::none;
    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::View> backgroundBlurView_;
    std::shared_ptr<ui::ImageView> cacheImageOverlayView_;
    std::shared_ptr<CallPopupOverlay> callOverlayView_;
    Vibration vibration_;
    std::unique_ptr<foundation::Lifetime> step_ = std::make_unique<foundation::Lifetime>();

    void endStep();
};

}  // namespace velkaro
