#pragma once

#include <memory>

namespace ui {

class ScrollView;
class View;

// Ties a scroll view's bottom edge effect to a view of elements laid over its lower part, such as a bar
// of glass buttons: while the interaction is added to that view, content scrolled under the elements
// fades into the scroll view's background; removed, the content shows plainly again.
class ScrollEdgeElementContainerInteraction {
public:
    explicit ScrollEdgeElementContainerInteraction(std::weak_ptr<ScrollView> scrollView);
    ~ScrollEdgeElementContainerInteraction();
    ScrollEdgeElementContainerInteraction(const ScrollEdgeElementContainerInteraction&) = delete;
    ScrollEdgeElementContainerInteraction& operator=(const ScrollEdgeElementContainerInteraction&) = delete;

    // Added to one view at a time: adding it to another moves it there.
    void addTo(const std::shared_ptr<View>& container);
    void remove();
    // The view it is added to; none while removed.
    std::shared_ptr<View> view() const { return container_.lock(); }

private:
    std::weak_ptr<ScrollView> scrollView_;
    std::weak_ptr<View> container_;
};

}  // namespace ui
