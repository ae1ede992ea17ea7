#pragma once

#include "Velkaro/uikit/popover_background_view.h"

#include "platform/ui/controllers/presentation_controller.h"

#include <memory>
#include <optional>

namespace velkaro {

// Floats a presented controller beside a source rectangle over a tappable dimming view, on a drawn
// panel with an arrow. Every placement reads the shared configuration afresh.
class PopoverPresentationController : public ui::PresentationController,
                                      public std::enable_shared_from_this<PopoverPresentationController> {
public:
    PopoverPresentationController(const std::shared_ptr<ui::ViewController>& presented,
                                  const std::shared_ptr<ui::ViewController>& presenting);

    // Made on first use; behind everything in the container, it takes the outside tap.
    const std::shared_ptr<ui::DimmingView>& dimmingView();
    const std::shared_ptr<PopoverBackgroundView>& backgroundView() const { return backgroundView_; }
    // The last placement, in container coordinates.
    ui::Rect backgroundViewRect() const { return backgroundViewRect_; }
    ui::Point arrowPoint() const { return arrowPoint_; }

    std::shared_ptr<ui::View> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::weak_ptr<ui::View>& view) { sourceView_ = view; }
    // Offset by the source view's frame origin (its superview's coordinates, not converted).
    ui::Rect sourceRect() const { return sourceRect_; }
    void setSourceRect(const ui::Rect& rect) { sourceRect_ = rect; }
    // When set, replace the source's x (y) and make its width (height) zero.
    std::optional<double> arrowPointX;
    std::optional<double> arrowPointY;
    ui::EdgeInsets popoverLayoutMargins{10, 10, 10, 10};
    PopoverArrowDirection arrowDirection() const { return arrowDirection_; }
    void setArrowDirection(PopoverArrowDirection direction);
    // Unit point of the popover it grows from; the animator applies it to the presented view.
    ui::Point anchorPoint() const { return anchorPoint_; }

    // The child's preferred size, or the parent's when the preferred size is zero by zero.
    ui::Size sizeForChildContentContainer(ui::Size parentSize) const;

    ui::Rect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionDidEnd(bool completed) override;
    // Re-places the popover after the container changed size.
    void containerViewWillLayoutSubviews();

    // The end states of the dimming view and the background, set inside the animators' blocks.
    void applyPresentedState();
    void applyDismissedState();

private:
    ui::Rect sourceInContainer() const;
    void placeViews();

    std::shared_ptr<ui::DimmingView> dimmingView_;
    std::shared_ptr<PopoverBackgroundView> backgroundView_;
    mutable ui::Rect backgroundViewRect_;
    mutable ui::Point arrowPoint_;
    std::weak_ptr<ui::View> sourceView_;
    ui::Rect sourceRect_;
    PopoverArrowDirection arrowDirection_ = PopoverArrowDirection::Up;
    ui::Point anchorPoint_{0.5, 0.5};
};

}  // namespace velkaro
