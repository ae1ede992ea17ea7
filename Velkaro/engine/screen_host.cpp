/*
 * Supplies the host for screens that have no root: questions get fixed empty or neutral answers
 * and requests for a change are dropped. One instance is shared by all callers, which works
 * because no call can alter what it holds, so one screen's requests cannot show up in another's
 * answers.
 */
#include "Velkaro/engine/screen_host.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

// Answers like a root with nothing on show and keeps no change.
class DetachedScreenHost final : public ScreenHost {
public:
    const StatusBarState& statusBarState() const override { return state_; }
    // The change function is not called at all, so a caller cannot count on side effects inside
    // it.
    void changeStatusBar(const std::function<void(StatusBarState&)>&) override {}
    // Null, unlike the view getters below, so a caller has to check before using the bar.
    std::shared_ptr<StatusBarHost> statusBar() const override { return nullptr; }
    void applyStatusBarChoice(StatusBarChoice) override {}
    void addStatusBarAccessory(const std::shared_ptr<ui::View>&) override {}
    void removeStatusBarAccessory(const std::shared_ptr<ui::View>&) override {}
    void updateDynamicIslandPosition() override {}
    void applyDynamicIslandStyle(std::optional<DynamicIslandStyle>) override {}
    std::optional<DynamicIslandStyle> currentDynamicIslandType() const override { return std::nullopt; }
    double dynamicIslandCenterY() const override { return 0; }
    // Fresh views each time: whatever a screen does to them shows nowhere and lasts nowhere.
    std::shared_ptr<ui::ImageView> dynamicIslandImageView() const override { return ui::make<ui::ImageView>(); }
    std::shared_ptr<ui::View> dynamicIslandChargingView() const override { return ui::make<ui::View>(); }
    std::shared_ptr<ui::View> fakeHomeBar() const override { return ui::make<ui::View>(); }
    void showFakeHomeBar(bool) override {}
    void hideFakeHomeBar() override {}
    void setHomeBarHidden(bool) override {}
    QImage lockImage() const override { return {}; }
    QImage homeImage() const override { return {}; }
    QImage lockBlurImage() const override { return {}; }
    QImage homeBlurImage() const override { return {}; }
    QImage shownPicture() const override { return {}; }
    void clearCoverPicture() override {}
    void setRotation(bool, ForceOrientation) override {}
    bool isProximityEnabled() const override { return false; }
    void setProximityEnabled(bool) override {}
    bool calibrates() const override { return false; }
    ui::Color calibrationColor() const override { return ui::Color::whiteColor(); }
    // Input comes back as it is, in line with calibrates() being false; the white of
    // calibrationColor is not applied.
    ui::Color calibratedColor(const ui::Color& color) const override { return color; }
    QImage calibratedImage(const QImage& image) const override { return image; }
    ui::Color lockScreenTextColor() const override { return ui::Color::whiteColor(); }
    bool isTextLess() const override { return false; }
    bool hidesTexts() const override { return false; }
    // scheduleUnlock is dropped without being called, so a screen that gets null here has to start
    // its unlock itself.
    std::shared_ptr<LockScreenCharging> makeLockScreenCharging(std::weak_ptr<ui::View>, std::function<void(double)>) override {
        return nullptr;
    }
    std::shared_ptr<Cue> currentCue() const override { return nullptr; }
    std::shared_ptr<Cue> nextCue() const override { return nullptr; }
    void runNextStep() override {}
    // No value rather than a point at (0, 0), which would read as a real touch in the corner.
    std::optional<ui::Point> takeTouchLeftToList() override { return std::nullopt; }
    // An empty function: calling it would throw std::bad_function_call, so test it first.
    std::function<void()> overlayTapCallback() const override { return {}; }
    void setOverlayTapArea(std::function<bool(double, double)>, std::function<void()>) override {}
    const QString& resetMode() const override { return noMode_; }
    bool isInResetCorner(const QString&, ui::Point) const override { return false; }
    bool isPreparing() const override { return false; }
    bool isPreloading() const override { return false; }
    SharedScreenState sharedState() const override { return {}; }

private:
    // Members, because statusBarState() and resetMode() return references that must outlive the
    // call; const, because all callers share them.
    const StatusBarState state_;
    const QString noMode_;
};

}  // namespace

std::shared_ptr<ScreenHost> ScreenHost::detached() {
    // Created once, on the first call, and held by the static until the process exits, so repeated
    // calls return the same pointer.
    static const auto host = std::make_shared<DetachedScreenHost>();
    return host;
}

}  // namespace velkaro
