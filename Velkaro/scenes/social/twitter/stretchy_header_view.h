#pragma once

#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>

namespace velkaro {

// A header laid over the top of a scroll view's content: it stays pinned to the visible top, is as
// high as the content pulled below it (never below its minimum), and reserves its maximum height as
// the scroll view's top content inset. Its stretch factor is 1 at the maximum height, above 1 while
// pulled beyond it and below 1 while collapsing.
class StretchyHeaderView : public ui::View {
public:
    // c + (v − a)·(d − c)/(b − a); an empty range [a, a] gives c below a and d from a on.
    static double map(double v, double a, double b, double c, double d);
    static double clamp01(double v);

    // Where the header's subviews go; it reports each layout of its subviews.
    class ContentView : public ui::View {
    public:
        std::function<void()> didLayoutSubviews;
        void layoutSubviews() override;
    };

    const std::shared_ptr<ContentView>& contentView() const { return contentView_; }
    double minimumContentHeight() const { return minimumContentHeight_; }
    void setMinimumContentHeight(double height);
    double maximumContentHeight() const { return maximumContentHeight_; }
    void setMaximumContentHeight(double height);
    double stretchFactor() const { return stretchFactor_; }

    // Adds the header over the scroll view's content and reserves its height there.
    void attachTo(const std::shared_ptr<ui::ScrollView>& scrollView);
    // Follows the scroll view's position; the owner calls it whenever the view scrolls.
    void followScroll();
    // Lays the content out now, and once more for what its layout hook changed.
    void settleLayout();

    virtual void didChangeStretchFactor(double stretchFactor);
    virtual void contentViewDidLayoutSubviews() {}

protected:
    void setUp() override;

private:
    void reserveInset();
    // The scroll view the header is laid over, none while it is in none.
    std::shared_ptr<ui::ScrollView> scrollView() const;

    std::shared_ptr<ContentView> contentView_;
    double minimumContentHeight_ = 0;
    double maximumContentHeight_ = 0;
    double stretchFactor_ = 1;
};

}  // namespace velkaro
