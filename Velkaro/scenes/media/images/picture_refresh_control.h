#pragma once

#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// Pull to refresh over a scrolling picture: pulled far enough down while the finger is on it, it spins
// above the picture, holds it down by its own height and sends its value-changed event until
// endRefreshing.
class PictureRefreshControl : public ui::Control {
public:
    static constexpr double height = 60;
    static constexpr double triggerDistance = 80;

    bool isRefreshing() const { return refreshing_; }
    bool isAttached() const { return superview() != nullptr; }
    void setSpinnerColor(const ui::Color& color) { spinner_->setColor(color); }
    const std::shared_ptr<ui::ActivityIndicatorView>& spinner() const { return spinner_; }

    // Puts the control above the scroll view's top; detaching ends a refresh that runs.
    void attach(const std::shared_ptr<ui::ScrollView>& scrollView);
    void detach();
    // The scroll view's delegate passes each scroll on.
    void scrollViewDidScroll(ui::ScrollView& scrollView);
    void endRefreshing();

protected:
    void setUp() override;

private:
    void beginRefreshing(ui::ScrollView& scrollView);
    // The scroll view the control is attached to.
    std::shared_ptr<ui::ScrollView> scrollView() const;

    std::shared_ptr<ui::ActivityIndicatorView> spinner_;
    bool refreshing_ = false;
};

}  // namespace velkaro
