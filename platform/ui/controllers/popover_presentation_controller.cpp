/*
 * Places a popover beside its source and closes it on a tap outside. prepare ties a popover and a
 * transitioning delegate to a controller ahead of time, and when the controller is presented the
 * delegate hands that same popover over. Working out the frame also records the arrow's side and
 * anchor point, so those are current only after the frame has been asked for. A view behind the
 * content catches outside taps from the start of the presentation until a dismissal completes.
 */
#include "platform/ui/controllers/popover_presentation_controller.h"

#include "platform/ui/controllers/view_controller.h"

#include <algorithm>

namespace ui {

namespace {

const QString popoverKey = QStringLiteral("popover.presentationController");
const QString delegateKey = QStringLiteral("popover.transitioningDelegate");

// The presentation's controller is made ahead of time; the delegate only hands it over.
class PopoverTransitioningDelegate : public ViewControllerTransitioningDelegate {
public:
    explicit PopoverTransitioningDelegate(std::weak_ptr<PopoverPresentationController> popover)
        : popover_(std::move(popover)) {}
    std::shared_ptr<PresentationController> presentationController(const std::shared_ptr<ViewController>&,
                                                                   const std::shared_ptr<ViewController>&) override {
        // Gives null once the popover is gone, as the delegate does not keep it alive.
        return popover_.lock();
    }

private:
    std::weak_ptr<PopoverPresentationController> popover_;
};

// Room on each side of the source inside the usable area, in the order directions are tried.
struct Placement {
    PopoverArrowDirection arrow;
    double room;
};

}  // namespace

std::shared_ptr<PopoverPresentationController> PopoverPresentationController::prepare(
    const std::shared_ptr<ViewController>& controller) {
    auto popover = std::static_pointer_cast<PopoverPresentationController>(controller->associatedObject(popoverKey));
    // A later call finds the stored popover and returns it with its source and permitted
    // directions intact; only the two styles below are set again each time.
    if (!popover) {
        popover = std::make_shared<PopoverPresentationController>(controller, nullptr);
        auto delegate = std::make_shared<PopoverTransitioningDelegate>(popover);
        controller->setAssociatedObject(popoverKey, popover);
        controller->setAssociatedObject(delegateKey, delegate);
        controller->setTransitioningDelegate(delegate);
    }
    controller->setModalPresentationStyle(ModalPresentationStyle::Custom);
    controller->setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
    return popover;
}

void PopoverPresentationController::setPermittedArrowDirections(unsigned directions) {
    directions &= PopoverArrowDirectionAny;
    // A mask with no known direction left counts as any: 0x10 becomes 0 and then 0xf. So
    // permitted_ is never zero, and the frame calculation can rely on finding at least one side.
    permitted_ = directions ? directions : PopoverArrowDirectionAny;
}

Rect PopoverPresentationController::frameOfPresentedViewInContainerView() const {
    const auto& container = containerView();
    // Without a container the arrow and anchor keep their earlier values.
    if (!container) return {};
    Rect area = container->bounds().insetBy({screenMargin, screenMargin, screenMargin, screenMargin});
    auto source = sourceView();
    // Without a source the anchor is an empty rectangle in the middle of the container, so the
    // popover is placed beside that point.
    Rect anchor = source ? source->convertRect(sourceRect_.isEmpty() ? source->bounds() : sourceRect_, container.get())
                         : Rect{container->bounds().center(), Size()};
    auto presented = presentedViewController();
    Size wanted = presented ? presented->preferredContentSize() : Size();
    if (wanted.isEmpty()) wanted = Size{defaultContentWidth, defaultContentHeight};

    const Placement placements[] = {
        {PopoverArrowDirectionUp, area.maxY() - anchor.maxY() - arrowHeight},
        {PopoverArrowDirectionDown, anchor.minY() - area.minY() - arrowHeight},
        {PopoverArrowDirectionLeft, area.maxX() - anchor.maxX() - arrowHeight},
        {PopoverArrowDirectionRight, anchor.minX() - area.minX() - arrowHeight},
    };
    // The first permitted side where the content fits, else the permitted side with most room.
    const Placement* chosen = nullptr;
    // In a 390 by 844 container the area runs from 10 to 380 and from 10 to 834. A source from y =
    // 100 to 140 leaves 834 - 140 - 13 = 681 below it, enough for the default height of 480, so Up
    // wins without trying the others.
    for (const auto& placement : placements) {
        if (!(permitted_ & placement.arrow)) continue;
        bool vertical = placement.arrow == PopoverArrowDirectionUp || placement.arrow == PopoverArrowDirectionDown;
        double needed = vertical ? wanted.height : wanted.width;
        if (placement.room >= needed) {
            chosen = &placement;
            break;
        }
        // Remembers the roomiest side so far in case none fits; on a tie the earlier one stays. A
        // later side that does fit still replaces it.
        if (!chosen || placement.room > chosen->room) chosen = &placement;
    }
    arrow_ = chosen->arrow;
    bool vertical = arrow_ == PopoverArrowDirectionUp || arrow_ == PopoverArrowDirectionDown;
    // Room is negative when the source reaches too close to the edge or beyond it; a size must not
    // be.
    double room = std::max(0.0, chosen->room);
    Size size{std::min(wanted.width, vertical ? area.width() : room),
              std::min(wanted.height, vertical ? room : area.height())};
    // Centres on the source but stays inside the area: a width of 320 centred on x = 125 would
    // start at -35 and is moved to 10. The inner max keeps the upper limit from falling below the
    // lower one, which std::clamp does not allow.
    auto centredAlong = [](double centre, double length, double low, double high) {
        return std::clamp(centre - length / 2, low, std::max(low, high - length));
    };
    Point origin;
    switch (arrow_) {
    case PopoverArrowDirectionUp: origin = {centredAlong(anchor.midX(), size.width, area.minX(), area.maxX()), anchor.maxY() + arrowHeight}; break;
    case PopoverArrowDirectionDown: origin = {centredAlong(anchor.midX(), size.width, area.minX(), area.maxX()), anchor.minY() - arrowHeight - size.height}; break;
    case PopoverArrowDirectionLeft: origin = {anchor.maxX() + arrowHeight, centredAlong(anchor.midY(), size.height, area.minY(), area.maxY())}; break;
    default: origin = {anchor.minX() - arrowHeight - size.width, centredAlong(anchor.midY(), size.height, area.minY(), area.maxY())}; break;
    }
    Rect frame{origin, size};
    // Turns a position into a fraction of the popover's length, so the arrow still points at the
    // source after the frame was shifted: (125 - 10) / 320 is about 0.36. A zero length gives the
    // middle instead of dividing by zero.
    auto unit = [](double value, double low, double length) {
        return length > 0 ? std::clamp((value - low) / length, 0.0, 1.0) : 0.5;
    };
    switch (arrow_) {
    case PopoverArrowDirectionUp: anchor_ = {unit(anchor.midX(), frame.minX(), size.width), 0}; break;
    case PopoverArrowDirectionDown: anchor_ = {unit(anchor.midX(), frame.minX(), size.width), 1}; break;
    case PopoverArrowDirectionLeft: anchor_ = {0, unit(anchor.midY(), frame.minY(), size.height)}; break;
    default: anchor_ = {1, unit(anchor.midY(), frame.minY(), size.height)}; break;
    }
    return frame;
}

void PopoverPresentationController::presentationTransitionWillBegin() {
    const auto& container = containerView();
    if (!container) return;
    outside_ = ui::make<DimmingView>(container->bounds());
    outside_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    // Held weakly in the tap handler: the controller is given the popover to keep, the popover
    // owns this view and the view owns the handler, so a strong reference would close a cycle.
    std::weak_ptr<ViewController> presented = presentedViewController();
    outside_->onTap = [presented] {
        auto controller = presented.lock();
        // Taps during either transition are ignored, so a second tap cannot start another
        // dismissal.
        if (!controller || controller->isBeingDismissed() || controller->isBeingPresented()) return;
        auto popover = std::dynamic_pointer_cast<PopoverPresentationController>(controller->presentationController());
        // The setting is read at the time of the tap, so changing it while the popover shows takes
        // effect.
        if (popover && popover->dismissesOnOutsideTap()) controller->dismiss(true);
    };
    // Index 0 puts it behind the container's other subviews, so it does not cover the content.
    container->insertSubview(outside_, 0);
}

void PopoverPresentationController::dismissalTransitionDidEnd(bool completed) {
    // After a dismissal that did not complete, the view stays and goes on catching taps. It can
    // also be missing, when the presentation began without a container.
    if (completed && outside_) {
        outside_->onTap = nullptr;
        outside_->removeFromSuperview();
        outside_.reset();
    }
}

}  // namespace ui
