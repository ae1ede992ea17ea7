/*
 * Works out where a popover, its background and its arrow go, and sets up the views around the
 * transition. The start of a presentation inserts and places the background and dimming views,
 * then derives the arrow tip and the anchor point for the animation. The frame calculation also
 * records the arrow point and background rectangle as members, so it has to run before those are
 * read. The animator applies the end states defined here, and a completed dismissal removes both
 * views and drops the stored controller.
 */
#include "Velkaro/uikit/popover_presentation_controller.h"

#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/layers/make.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

namespace {

using Animation = PopoverConfiguration::Animation;

// Pushes a popover back inside the container only once it would leave it; then it sits at the margin.
double fitted(double start, double length, double containerLength, double leadingMargin, double trailingMargin) {
    if (start < 0) return leadingMargin;
    // With container 320, length 100 and margins of 10, a start of 250 is past 220 and becomes
    // 210; a start of 215 stays, though it leaves less than the margin.
    if (start > containerLength - length) return containerLength - trailingMargin - length;
    return start;
}

}  // namespace

PopoverPresentationController::PopoverPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                                             const std::shared_ptr<ui::ViewController>& presenting)
    : PresentationController(presented, presenting), backgroundView_(ui::make<PopoverBackgroundView>()) {}

// The colour is taken from the configuration once, when the view is first made. With dimming
// turned off the view is clear rather than absent, and its tap handler is set all the same.
const std::shared_ptr<ui::DimmingView>& PopoverPresentationController::dimmingView() {
    if (!dimmingView_) {
        const auto& configuration = *PopoverConfiguration::shared();
        dimmingView_ = ui::make<ui::DimmingView>(ui::Rect{});
        dimmingView_->setBackgroundColor(configuration.showDimmingView ? configuration.dimmingViewColor : ui::Color::clear());
        dimmingView_->onTap = foundation::guard(weak_from_this(), [](auto& self) {
            if (auto presented = self.presentedViewController()) presented->dismiss(true);
        });
    }
    return dimmingView_;
}

void PopoverPresentationController::setArrowDirection(PopoverArrowDirection direction) {
    arrowDirection_ = direction;
    backgroundView_->setArrowDirection(direction);
}

// The parent size is used only when both preferred sides are 0; a preferred size of 200 by 0 is
// returned as it is.
ui::Size PopoverPresentationController::sizeForChildContentContainer(ui::Size parentSize) const {
    auto presented = presentedViewController();
    ui::Size preferred = presented ? presented->preferredContentSize() : ui::Size{};
    return preferred.width == 0 && preferred.height == 0 ? parentSize : preferred;
}

ui::Rect PopoverPresentationController::sourceInContainer() const {
    ui::Rect source;
    if (auto view = sourceView()) {
        source = {sourceRect_.x() + view->frame().x(), sourceRect_.y() + view->frame().y(), sourceRect_.width(),
                  sourceRect_.height()};
    } else {
        // Without a source the popover points at the middle of what presents it, rather than
        // stopping the program.
        const auto& container = containerView();
        auto presenting = presentingViewController();
        ui::Rect around = presenting && presenting->isViewLoaded()
                              ? presenting->view()->convertRect(presenting->view()->bounds(), container.get())
                              : container->bounds();
        source = {around.center(), ui::Size{}};
    }
    // A given arrow coordinate collapses the source on that axis, so its minimum, middle and
    // maximum all equal that value.
    if (arrowPointX) source = {*arrowPointX, source.y(), 0, source.height()};
    if (arrowPointY) source = {source.x(), *arrowPointY, source.width(), 0};
    return source;
}

// Besides returning the content's frame, this sets arrowPoint_ and backgroundViewRect_. For
// example, take source {100, 50, 40, 20}, content 120 by 80, arrow length 7 and Up in a container
// 320 wide: the content goes to {60, 77, 120, 80}, the arrow point to (120, 70) and the background
// to {60, 70, 120, 87}.
ui::Rect PopoverPresentationController::frameOfPresentedViewInContainerView() const {
    const auto& container = containerView();
    if (!container) return {};
    const auto& configuration = *PopoverConfiguration::shared();
    const double W = container->bounds().width(), H = container->bounds().height();
    const ui::Size content = sizeForChildContentContainer({W, H});
    const double Cw = content.width, Ch = content.height;
    const ui::Rect S = sourceInContainer();
    const double a = configuration.arrowSize.height, r = configuration.cornerRadius;
    const auto& M = popoverLayoutMargins;
    const double horizontal = fitted(S.midX() - Cw / 2, Cw, W, M.left, M.right);
    const double vertical = fitted(S.midY() - Ch / 2, Ch, H, M.top, M.bottom);

    double x = 0, y = 0;
    switch (arrowDirection_) {
    case PopoverArrowDirection::Up:
        x = horizontal, y = S.maxY() + a;
        arrowPoint_ = {S.midX(), S.maxY()};
        backgroundViewRect_ = {x, y - a, Cw, Ch + a};
        break;
    case PopoverArrowDirection::Down:
        x = horizontal, y = S.minY() - Ch - a + r;
        arrowPoint_ = {S.midX(), S.minY()};
        backgroundViewRect_ = {x, y, Cw, Ch + a};
        break;
    case PopoverArrowDirection::Left:
        x = S.maxX() + a + r, y = vertical;
        arrowPoint_ = {S.maxX(), S.midY()};
        // Here the background is wider than the content by the arrow length and a corner radius on
        // either side: 120 becomes 135 with length 7 and radius 4.
        backgroundViewRect_ = {x - a - r, y, Cw + a + 2 * r, Ch};
        break;
    case PopoverArrowDirection::Right:
        x = S.minX() - Cw - a - r, y = vertical;
        arrowPoint_ = {S.minX(), S.midY()};
        backgroundViewRect_ = {x - r, y, Cw + a + 2 * r, Ch};
        break;
    }
    return {x, y, Cw, Ch};
}

void PopoverPresentationController::placeViews() {
    dimmingView()->setFrame(containerView()->bounds());
    // The calculation runs even without a presented view, because the background's frame below
    // depends on the rectangle it records.
    if (auto presented = presentedView()) presented->setFrame(frameOfPresentedViewInContainerView());
    else frameOfPresentedViewInContainerView();
    backgroundView_->setFrame(backgroundViewRect_);
}

void PopoverPresentationController::presentationTransitionWillBegin() {
    const auto& container = containerView();
    if (!container) return;
    const auto& configuration = *PopoverConfiguration::shared();
    ui::View::performWithoutAnimation([&] {
        container->insertSubview(backgroundView_, 0);
        // Inserted at index 0 after the background, the dimming view ends up beneath it.
        container->insertSubview(dimmingView(), 0);
        placeViews();
        dimmingView_->setAlpha(0);
        if (auto presented = presentedView()) presented->layer()->setCornerRadius(configuration.cornerRadius);

        // The tip can be converted only now that the background has its frame. With Up, a
        // background 120 wide and a tip at x 60 give the anchor (0.5, 0), so scaling starts from
        // the tip; a width of 0 falls back to the middle.
        const ui::Point tip = backgroundView_->convertPointFrom(arrowPoint_, container.get());
        backgroundView_->setArrawPoint(tip);
        const ui::Size size = backgroundViewRect_.size;
        switch (arrowDirection_) {
        case PopoverArrowDirection::Up: anchorPoint_ = {size.width > 0 ? tip.x / size.width : 0.5, 0}; break;
        case PopoverArrowDirection::Left: anchorPoint_ = {0, size.height > 0 ? tip.y / size.height : 0.5}; break;
        case PopoverArrowDirection::Right: anchorPoint_ = {1, size.height > 0 ? tip.y / size.height : 0.5}; break;
        case PopoverArrowDirection::Down: anchorPoint_ = {0, 1}; break;
        }
        const ui::Rect frame = backgroundView_->frame();
        backgroundView_->layer()->setAnchorPoint(anchorPoint_);
        backgroundView_->setFrame(frame);

        for (Animation kind : configuration.animation) {
            if (kind == Animation::Alpha) backgroundView_->setAlpha(0);
            else backgroundView_->layer()->setTransform(ui::Transform3D::scale(0, 0));
        }
    });
}

// Resets both scale and alpha whatever kinds are configured, so no start value is left behind.
void PopoverPresentationController::applyPresentedState() {
    if (dimmingView_) dimmingView_->setAlpha(1);
    backgroundView_->layer()->setTransform(ui::Transform3D::identity());
    backgroundView_->setAlpha(1);
}

// Dimming fades in any case, but the background changes only by the configured kinds: with Scale
// alone it keeps its alpha until it is removed.
void PopoverPresentationController::applyDismissedState() {
    if (dimmingView_) dimmingView_->setAlpha(0);
    for (Animation kind : PopoverConfiguration::shared()->animation) {
        if (kind == Animation::Alpha) backgroundView_->setAlpha(0);
        else backgroundView_->layer()->setTransform(ui::Transform3D::scale(0.1, 0.1));
    }
}

void PopoverPresentationController::presentationTransitionDidEnd(bool completed) {
    // A presentation without an animator still ends with the popover showing.
    if (completed) ui::View::performWithoutAnimation([&] { applyPresentedState(); });
}

void PopoverPresentationController::dismissalTransitionDidEnd(bool completed) {
    if (!completed) return;
    backgroundView_->removeFromSuperview();
    if (dimmingView_) dimmingView_->removeFromSuperview();
    // The next presentation starts from a fresh controller with its defaults.
    if (auto presented = presentedViewController()) Popover(presented).setPopoverPresentationController(nullptr);
}

// placeViews reads the container's bounds without a check of its own, so a layout without a
// container has to stop here.
void PopoverPresentationController::containerViewWillLayoutSubviews() {
    if (containerView()) placeViews();
}

}  // namespace velkaro
