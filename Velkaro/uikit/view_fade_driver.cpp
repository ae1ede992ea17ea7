/*
 * Moves a view's opacity from its current value to a target, computing each frame from elapsed
 * clock time rather than counting frames. The driver is stored on the view and refers back to it
 * weakly, so neither keeps the other alive in a cycle. A display link exists just while a fade
 * runs, and every way of ending one invalidates it.
 */
#include "Velkaro/uikit/view_fade_driver.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/views/view.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString driverKey = QStringLiteral("velkaro.fadeDriver");

}  // namespace

std::shared_ptr<UIViewFadeDriver> UIViewFadeDriver::fadeDriver(const std::shared_ptr<ui::View>& view) {
    // The static cast relies on nothing but a fade driver being stored under this key.
    if (auto existing = std::static_pointer_cast<UIViewFadeDriver>(view->associatedObject(driverKey))) {
        existing->view_ = view;
        return existing;
    }
    auto driver = std::make_shared<UIViewFadeDriver>(view);
    view->setAssociatedObject(driverKey, driver);
    return driver;
}

UIViewFadeDriver::~UIViewFadeDriver() {
    if (link_) link_->invalidate();
}

void UIViewFadeDriver::start(FadeCurve curve, std::function<void()> completion, double toAlpha, double duration) {
    if (link_) link_->invalidate();
    link_.reset();
    if (view_.expired()) return;
    // Reading the opacity as it is now lets a new fade continue from the middle of an old one
    // without a jump.
    foundation::ifLive(view_, [this](const ui::View& view) { fromAlpha_ = view.alpha(); });
    toAlpha_ = std::clamp(toAlpha, 0.0, 1.0);
    // The lower bound keeps step() from dividing by zero.
    duration_ = std::max(duration, minimumDuration);
    curve_ = curve;
    completion_ = std::move(completion);
    startTime_ = foundation::Clock::shared().now();
    // The link's callback holds the driver weakly, so a running link does not prolong its life.
    link_ = ui::DisplayLink::create(weak_from_this(),
                                    foundation::guard(weak_from_this(), [](UIViewFadeDriver& driver, ui::DisplayLink&) { driver.step(); }));
    link_->start();
}

void UIViewFadeDriver::step() {
    if (view_.expired()) {
        cancel();
        return;
    }
    const double t = std::min((foundation::Clock::shared().now() - startTime_) / duration_, 1.0);
    // The eased curve is flat at both ends: t = 0.25 gives 0.15625, t = 0.5 gives 0.5, and t = 1
    // gives exactly 1.
    const double p = curve_ == FadeCurve::Linear ? t : t * t * (3 - 2 * t);
    foundation::ifLive(view_, [&](ui::View& view) {
        ui::View::performWithoutAnimation([&] { view.setAlpha(fromAlpha_ + (toAlpha_ - fromAlpha_) * p); });
    });
    // A first frame at the very start (progress 0) is part of the fade, not its end.
    if (t >= 1) stop();
}

void UIViewFadeDriver::stop() {
    if (link_) link_->invalidate();
    link_.reset();
    // The completion is moved out before it is called, so it may start another fade on this driver
    // without its new completion being wiped. The opacity stays where the last step left it.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion();
}

void UIViewFadeDriver::cancel() {
    if (link_) link_->invalidate();
    link_.reset();
    completion_ = nullptr;
}

void fadeAlpha(const std::shared_ptr<ui::View>& view, double toAlpha, double duration, FadeCurve curve,
               std::function<void()> completion) {
    UIViewFadeDriver::fadeDriver(view)->start(curve, std::move(completion), toAlpha, duration);
}

}  // namespace velkaro
