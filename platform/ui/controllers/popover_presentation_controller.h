#pragma once

#include "platform/ui/controllers/presentation_controller.h"

#include <memory>

namespace ui {

// The edge of the popover the arrow sits on; Up means the popover lies below its source.
enum PopoverArrowDirection : unsigned {
    PopoverArrowDirectionUp = 1u << 0,
    PopoverArrowDirectionDown = 1u << 1,
    PopoverArrowDirectionLeft = 1u << 2,
    PopoverArrowDirectionRight = 1u << 3,
    PopoverArrowDirectionAny = 0xfu,
    PopoverArrowDirectionUnknown = 0,
};

// Shows a controller as a popover next to a source rectangle, at its preferred content size. It is a
// popover on every device and size (no adaptation to a full-screen sheet); a tap outside closes it.
class PopoverPresentationController : public PresentationController {
public:
    static constexpr double arrowHeight = 13;
    static constexpr double screenMargin = 10;
    // Without a preferred content size.
    static constexpr double defaultContentWidth = 320;
    static constexpr double defaultContentHeight = 480;

    // The controller's popover presentation, made on first use: it gets the custom style and a
    // transitioning delegate that hands this controller to the presentation.
    static std::shared_ptr<PopoverPresentationController> prepare(const std::shared_ptr<ViewController>& controller);

    using PresentationController::PresentationController;

    std::shared_ptr<View> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::weak_ptr<View>& view) { sourceView_ = view; }
    // In the source view's bounds space; empty = the source view's bounds.
    Rect sourceRect() const { return sourceRect_; }
    void setSourceRect(const Rect& rect) { sourceRect_ = rect; }
    unsigned permittedArrowDirections() const { return permitted_; }
    void setPermittedArrowDirections(unsigned directions);
    // Known once the frame is worked out.
    PopoverArrowDirection arrowDirection() const { return arrow_; }
    // Where the arrow points, as a unit point of the presented view (for animations that grow out of it).
    Point arrowAnchorPoint() const { return anchor_; }
    bool dismissesOnOutsideTap() const { return dismissesOnOutsideTap_; }
    void setDismissesOnOutsideTap(bool dismisses) { dismissesOnOutsideTap_ = dismisses; }

    Rect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;

    const std::shared_ptr<DimmingView>& outsideView() const { return outside_; }

private:
    std::weak_ptr<View> sourceView_;
    Rect sourceRect_;
    unsigned permitted_ = PopoverArrowDirectionAny;
    bool dismissesOnOutsideTap_ = true;
    mutable PopoverArrowDirection arrow_ = PopoverArrowDirectionUnknown;
    mutable Point anchor_{0.5, 0.5};
    std::shared_ptr<DimmingView> outside_;
};

}  // namespace ui
