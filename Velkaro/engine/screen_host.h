#pragma once

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/shared_screen_state.h"
#include "Velkaro/engine/status_bar_host.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class ImageView;
class View;
}  // namespace ui

namespace velkaro {

class Cue;
class LockScreenCharging;

// What a scene screen may ask of the root it plays under: the chrome around it (status bar, island,
// home bar), the wallpapers, the rotation and proximity rules, and the next step. A screen reaches it
// through ScenePlayerViewController::host(), which is never null: without a root the answers are empty
// and the changes go nowhere.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The one host of a screen that has no root.
    static std::shared_ptr<ScreenHost> detached();

    // Status bar: the state it draws, a change to it (the bar redraws once), and the bar itself.
    virtual const StatusBarState& statusBarState() const = 0;
    virtual void changeStatusBar(const std::function<void(StatusBarState&)>& change) = 0;
    virtual std::shared_ptr<StatusBarHost> statusBar() const = 0;
    // A screen's own view shown inside the status bar, above what it draws, until it is removed; without
    // a bar it shows nowhere. Removing a view the bar does not hold changes nothing.
    virtual void addStatusBarAccessory(const std::shared_ptr<ui::View>& view) = 0;
    virtual void removeStatusBarAccessory(const std::shared_ptr<ui::View>& view) = 0;
    // "Black", "White" or "None" of a "StatusBar" choice.
    virtual void applyStatusBarChoice(StatusBarChoice choice) = 0;

    // Dynamic Island.
    virtual void updateDynamicIslandPosition() = 0;
    virtual void applyDynamicIslandStyle(std::optional<DynamicIslandStyle> style) = 0;
    virtual std::optional<DynamicIslandStyle> currentDynamicIslandType() const = 0;
    virtual double dynamicIslandCenterY() const = 0;
    virtual std::shared_ptr<ui::ImageView> dynamicIslandImageView() const = 0;
    virtual std::shared_ptr<ui::View> dynamicIslandChargingView() const = 0;

    // Home bar.
    virtual std::shared_ptr<ui::View> fakeHomeBar() const = 0;
    virtual void showFakeHomeBar(bool autoHide) = 0;
    virtual void hideFakeHomeBar() = 0;
    virtual void setHomeBarHidden(bool hidden) = 0;

    // Wallpapers and their blurred copies.
    virtual QImage lockImage() const = 0;
    virtual QImage homeImage() const = 0;
    virtual QImage lockBlurImage() const = 0;
    virtual QImage homeBlurImage() const = 0;
    // What the root shows now, as a picture at the screen's scale; empty without a root.
    virtual QImage shownPicture() const = 0;
    // The still picture the root lays over its scene screens goes: a screen whose page loads late clears
    // it once the page stands.
    virtual void clearCoverPicture() = 0;

    // Rotation: whether the screen turns with the device, and the orientation it is held in.
    virtual void setRotation(bool enabled, ForceOrientation orientation) = 0;
    // Whether covering the proximity sensor darkens the screen during this cue.
    virtual bool isProximityEnabled() const = 0;
    virtual void setProximityEnabled(bool enabled) = 0;

    // The player's calibration: whether it calibrates what the screens show, and the colour it
    // calibrates to. Without a root nothing is calibrated.
    virtual bool calibrates() const = 0;
    virtual ui::Color calibrationColor() const = 0;
    // A colour or picture as the calibration shows it; given back unchanged while nothing is calibrated.
    virtual ui::Color calibratedColor(const ui::Color& color) const = 0;
    virtual QImage calibratedImage(const QImage& image) const = 0;
    // The colour the theme gives the texts over the lock-screen wallpaper, before calibration.
    virtual ui::Color lockScreenTextColor() const = 0;
    // Whether the player shows its screens without their texts, and whether it hides them now, while
    // it runs.
    virtual bool isTextLess() const = 0;
    virtual bool hidesTexts() const = 0;

    // The moment of being plugged in that a lock screen plays in this root's island and status bar, hiding
    // the screen's topRightSlideView with the bar's sides and starting its unlock through scheduleUnlock;
    // none without a root or without the chrome's sequence.
    virtual std::shared_ptr<LockScreenCharging> makeLockScreenCharging(std::weak_ptr<ui::View> topRightSlideView,
                                                                       std::function<void(double delay)> scheduleUnlock) = 0;

    // The cue that plays now, and the one that follows it; none without a root.
    virtual std::shared_ptr<Cue> currentCue() const = 0;
    virtual std::shared_ptr<Cue> nextCue() const = 0;
    // Plays the next step of the scene, as the end of the screen's step does.
    virtual void runNextStep() = 0;

    // A running tap-to-advance overlay lets touches on a list marked "ScrollsUnderTapOverlay" through: the
    // point in the root's view of the last one it let through, taken once; and the overlay's tap, none
    // while no such overlay runs.
    virtual std::optional<ui::Point> takeTouchLeftToList() = 0;
    virtual std::function<void()> overlayTapCallback() const = 0;
    // A tap area over the root's whole view: hit answers, for a point given as fractions (0 to 1) of the
    // root view's width and height, whether the root takes the touch; tap runs for each tap it took. Empty
    // functions remove both.
    virtual void setOverlayTapArea(std::function<bool(double fx, double fy)> hit, std::function<void()> tap) = 0;
    // The reset gesture's corner mode, and whether a point of the root's view lies in a mode's corner.
    virtual const QString& resetMode() const = 0;
    virtual bool isInResetCorner(const QString& mode, ui::Point point) const = 0;

    // Whether the player runs the scene unseen to prepare it (taking its pictures ahead), and whether it
    // builds the scene's screens ahead of playing; neither without a root.
    virtual bool isPreparing() const = 0;
    virtual bool isPreloading() const = 0;
    // What screens leave for later cues of the running scene; empty without a root.
    virtual SharedScreenState sharedState() const = 0;
};

}  // namespace velkaro
