#pragma once

#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/dynamic_island_controller.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/reset_gestures.h"
#include "Velkaro/engine/scene_key_table.h"
#include "Velkaro/engine/scene_screen_cache.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/status_bar_host.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/key_command.h"
#include "platform/ui/controllers/view_controller.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class GestureRecognizer;
class ImageView;
class Label;
class NavigationController;
class TapGestureRecognizer;
class View;
class Window;
}  // namespace ui

namespace velkaro {

class OverlayGestureView;
class ScenePlayer;
class TapThroughView;

// The one screen under which a running scene plays: a navigation stack with the scene screen on show,
// the chrome around it, the keys and the reset gestures.
class ScenePlayerRootViewController : public ui::ViewController, public CueStage, public ScreenHost {
public:
    using Command = SceneKeyTable::Command;

    static std::shared_ptr<ScenePlayerRootViewController> create(std::weak_ptr<ScenePlayer> player);
    explicit ScenePlayerRootViewController(std::weak_ptr<ScenePlayer> player);
    ~ScenePlayerRootViewController() override;

    std::shared_ptr<ScenePlayer> player() const { return player_.lock(); }

    // Screens.
    void preloadScenes(const CueList& cues);
    // Loads the cue's screens not made yet, leaving the others, the one on show among them, as they are.
    void preloadMissingScenes(const Cue& cue);
    void clearSceneViewControllers();
    void resetSceneControllers();
    const SceneScreenCache::Screens& sceneViewControllers() const { return screens_.screens(); }
    const SceneScreenCache::Screens& sceneViewControllers2() const { return screens_.secondScreens(); }
    std::shared_ptr<ScenePlayerViewController> currentViewController() const { return current_; }
    void presentScene(const std::shared_ptr<ScenePlayerViewController>& screen, const SettingsByName& settings,
                      const std::shared_ptr<Cue>& cue, bool animated, std::function<void()> completion);
    // The end action every presented screen receives: overlays away, then the next step.
    void advanceOverlays();
    // Presents the cue's screen with animations off; done runs after the cue's presentation delay.
    void presentForScreenshot(const std::shared_ptr<Cue>& cue, bool hideStatusBar, std::function<void()> done);
    QImage renderForScreenshot(bool hideStatusBar);
    // Ends the scene's chrome for good: timers stopped, actions and caches dropped.
    void tearDown();

    // Keys.
    std::vector<Command> commands() const;
    std::vector<std::shared_ptr<ui::KeyCommand>> keyCommands() const override;
    void handleRemoteKey(const RemoteKey& key);
    void goToNextStep();
    void goToFirstCue();
    void stepCalibration(int step);
    void selectCalibrationChannel(int mode);
    int calibrationMode() const { return calibrationMode_; }
    QString calibrationText() const;
    void pressesBegan(const std::vector<ui::Press>& presses, const ui::Event& event) override;
    void pressesEnded(const std::vector<ui::Press>& presses, const ui::Event& event) override;
    void pressesCancelled(const std::vector<ui::Press>& presses, const ui::Event& event) override;
    // Shows the chroma-key panel over everything, or takes it away.
    void toggleChromaPanel();
    // Takes the chroma-key panel down, if it is up.
    void hideChromaPanel();
    const std::shared_ptr<ui::ViewController>& chromaMainView() const { return chromaMainView_; }

    // Banners: the older ones slide away without completing their cues; only the newest, ending by
    // itself, runs its end closure.
    void showNotificationOverlay(const std::shared_ptr<NotificationOverlay>& banner, const SettingsByName& settings,
                                 std::function<void()> endClosure);

    // Alerts by dictionary: the alert of a cue's settings, presented from this root.
    void showAlert(const SettingsByName& settings) override;
    std::function<void()> didEndAlertAction;

    // Reset.
    bool isInResetCorner(const QString& mode, ui::Point point) const override;
    bool gestureLayerTakesTouch(ui::Point point);
    void resetPlayer();
    const QString& resetMode() const override { return reset_->mode; }
    // Widens the reset corners by this much.
    void setExtraResetSize(ui::Size size) { reset_->extraSize = size; }
    std::function<void()> resetAction;

    // Orientation and proximity.
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return true; }
    void setForceOrientation(ForceOrientation orientation);
    void setRotation(bool enabled, ForceOrientation orientation) override;
    bool isProximityEnabled() const override { return enableProximity; }
    void setProximityEnabled(bool enabled) override { enableProximity = enabled; }
    ForceOrientation forceOrientation() const { return forceOrientation_; }
    void trackDeviceOrientation(double x, double y);
    ui::DeviceOrientation currentOrientation() const { return currentOrientation_; }
    void updateProximityState(bool covered);
    bool enableRotation = false;
    bool enableProximity = false;

    // Home bar and wallpapers.
    std::shared_ptr<ui::View> fakeHomeBar() const override { return fakeHomeBar_; }
    void showFakeHomeBar(bool autoHide) override;
    void hideFakeHomeBar() override;
    void setHomeBarHidden(bool hidden) override;
    bool isHomeBarHidden = false;
    bool prefersHomeIndicatorAutoHidden() const override { return isHomeBarHidden; }
    bool prefersStatusBarHidden() const override { return true; }
    QImage lockImage() const override { return lockImage_; }
    QImage homeImage() const override { return homeImage_; }
    QImage lockBlurImage() const override { return lockBlurImage_; }
    QImage homeBlurImage() const override { return homeBlurImage_; }
    QImage shownPicture() const override { return isViewLoaded() ? viewIfLoaded()->snapshot() : QImage(); }
    void clearCoverPicture() override;
    // The still picture over the scene screens.
    const std::shared_ptr<ui::ImageView>& coverView() const { return dummyScreenView_; }

    // Status bar and island.
    const StatusBarState& statusBarState() const override { return statusBarState_; }
    void changeStatusBar(const std::function<void(StatusBarState&)>& change) override;
    std::shared_ptr<StatusBarHost> statusBar() const override { return statusBar_; }
    void addStatusBarAccessory(const std::shared_ptr<ui::View>& view) override;
    void removeStatusBarAccessory(const std::shared_ptr<ui::View>& view) override;
    void setStatusBarAnimationDisabled(bool disabled);
    void applyStatusBarChoice(StatusBarChoice choice) override;
    void updateDynamicIslandPosition() override;
    void applyDynamicIslandStyle(std::optional<DynamicIslandStyle> style) override;
    std::optional<DynamicIslandStyle> currentDynamicIslandType() const override { return island_->style(); }
    double dynamicIslandCenterY() const override { return island_->centerY(); }
    // The island picture and the charging banner over it (the lock screen's charging sequence drives both).
    std::shared_ptr<ui::ImageView> dynamicIslandImageView() const override { return island_->imageView(); }
    std::shared_ptr<ui::View> dynamicIslandChargingView() const override { return island_->chargingView(); }
    bool calibrates() const override;
    ui::Color calibrationColor() const override;
    ui::Color lockScreenTextColor() const override;
    bool isTextLess() const override;
    bool hidesTexts() const override;
    void runNextStep() override;
    std::optional<ui::Point> takeTouchLeftToList() override { return std::exchange(touchLeftToList, std::nullopt); }
    std::function<void()> overlayTapCallback() const override;
    void setOverlayTapArea(std::function<bool(double fx, double fy)> hit, std::function<void()> tap) override;
    ui::Color calibratedColor(const ui::Color& color) const override;
    QImage calibratedImage(const QImage& image) const override;
    std::shared_ptr<Cue> currentCue() const override;
    std::shared_ptr<Cue> nextCue() const override;
    bool isPreparing() const override;
    bool isPreloading() const override;
    SharedScreenState sharedState() const override;
    std::shared_ptr<LockScreenCharging> makeLockScreenCharging(std::weak_ptr<ui::View> topRightSlideView,
                                                               std::function<void(double delay)> scheduleUnlock) override;

    // Chrome the player reaches.
    void applyIgnoreTaps(bool ignore);
    void showCalibrationColor(const ui::Color& color);
    void setScreenOffEndAction(bool enabled, std::function<void()> action);
    void runScreenOffEndAction();
    const std::shared_ptr<ui::View>& blackView() const { return blackView_; }
    const std::shared_ptr<ui::View>& calibrationView() const { return calibrationView_; }
    const std::shared_ptr<OverlayGestureView>& overlayGestureView() const { return overlayGestureView_; }
    // The chrome views in their front-to-back order after a presentation (for tests and the chrome).
    std::vector<std::shared_ptr<ui::View>> chromeOrder() const;
    std::vector<std::shared_ptr<NotificationOverlay>> notificationOverlayViews;
    std::shared_ptr<OverlayImage> overlayImage;
    std::optional<ui::Point> touchLeftToList;
    std::function<bool(ui::Point)> overlayHitTestCallback;
    std::function<void()> nextStepAction;

    // CueStage.
    void setNextStepAction(Action action) override { nextStepAction = std::move(action); }
    void presentCueScreen(const std::shared_ptr<Cue>& cue, bool animated, Action completion) override;
    void presentCueScreen(const std::shared_ptr<Cue>& cue, const SettingsByName& settings, bool animated,
                          Action completion) override;
    void setDidEndAlertAction(Action action) override { didEndAlertAction = std::move(action); }
    void showOverlayImage(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void setOverlayImageEndAction(Action action) override;
    void showNotificationOverlay(const SettingsByName& settings, Action endAction) override;
    bool installCallOverlay(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    void setCurrentScreenDidEndAction(Action action) override;
    void setOverlayTapCallback(Action callback) override;
    void setOverlaySwipeCallback(Action callback) override;
    void setOverlayHitTestCallback(std::function<bool(ui::Point)> callback) override;
    std::shared_ptr<ui::View> rootView() override { return viewIfLoaded(); }
    void setBlackViewHidden(bool hidden) override;
    void setBlackViewTapRequirement(int taps, int touches) override;
    void currentScreenDidTurnBackOn() override;
    void setResetMode(const QString& mode) override { reset_->mode = mode; }
    void setLockImage(const QImage& image) override;
    void setHomeImage(const QImage& image) override;
    void statusValuesDidChange() override;

    void viewDidLoad() override;
    // While on show, covering the proximity sensor blanks the whole root, chrome included.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool canBecomeFirstResponder() const override { return true; }
    bool navigationInTransition() const;
    // True from asking the newest screen to set up until it says it is ready (a screen may wait for work
    // of its own, such as a picture drawn on a worker).
    bool isSettingUpScene() const { return settingUpScene_ != 0; }

private:
    // A made screen joins the root at the root's size, laid out once.
    void loadScreen(ScenePlayerViewController& screen);
    void finishPresentScene(const std::shared_ptr<ScenePlayerViewController>& incoming, const std::shared_ptr<Cue>& cue,
                            bool animate, const std::function<void()>& completion);
    void hideBanners();
    void releaseKeys(const std::vector<ui::Press>& presses);
    void dismissOverlayImage();
    void bringChromeToFront();
    bool passesUnderOverlay(ui::Point point);
    void applyTrackedOrientation();
    void setWallpaper(QImage& image, QImage& blurred, const QImage& value);

    // The player's common settings write the bar's state in the steps of one set-up; the key table
    // reaches the current screen and the banners.
    friend class ScenePlayer;
    friend class SceneKeyTable;

    std::weak_ptr<ScenePlayer> player_;
    StatusBarState statusBarState_;
    SceneScreenCache screens_;
    std::shared_ptr<ScenePlayerViewController> current_;
    std::shared_ptr<ui::NavigationController> navigation_;

    std::shared_ptr<ui::ImageView> backgroundImageView_;
    std::shared_ptr<ui::View> backgroundBlurView_;
    std::shared_ptr<ui::ImageView> dummyScreenView_;
    std::shared_ptr<DynamicIslandController> island_;
    std::shared_ptr<ui::View> statusBarContainer_;
    std::shared_ptr<StatusBarHost> statusBar_;
    std::shared_ptr<TapThroughView> notificationOverlayParentView_;
    std::shared_ptr<ui::View> overlayImageContainer_;
    std::shared_ptr<OverlayGestureView> overlayGestureView_;
    std::shared_ptr<ui::View> calibrationView_;
    std::shared_ptr<ui::Label> calibrationLabel_;
    std::shared_ptr<ui::View> fakeHomeBar_;
    std::shared_ptr<ui::View> blackView_;
    // Holds the root while screens are pictured before it is shown, so they are laid out within the
    // phone's safe area as they will show; showing the root takes it out.
    std::shared_ptr<ui::Window> preparationWindow_;
    std::shared_ptr<ResetGestures> reset_;
    std::shared_ptr<ui::TapGestureRecognizer> blackViewTapGesture_;
    std::function<void()> screenOffEndAction_;

    QImage lockImage_, homeImage_, lockBlurImage_, homeBlurImage_;
    ForceOrientation forceOrientation_ = ForceOrientation::none;
    ui::DeviceOrientation currentOrientation_ = ui::DeviceOrientation::Portrait;
    int calibrationMode_ = 0;
    QSet<quint32> pressedKeys_;
    std::shared_ptr<ui::ViewController> chromaMainView_;
    foundation::ObserverToken proximityObserver_;

    foundation::TimerPtr hideHomeBarTimer_;
    // The number of the set-up under way; 0 once the newest has completed.
    std::uint64_t settingUpScene_ = 0, setUpsAsked_ = 0;
};

}  // namespace velkaro
