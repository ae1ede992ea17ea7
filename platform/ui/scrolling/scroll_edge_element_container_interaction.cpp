/*
 * Passes a container to the scroll view and takes it back on removal or destruction, holding both
 * through weak pointers.
 */
#include "platform/ui/scrolling/scroll_edge_element_container_interaction.h"

#include "platform/ui/scrolling/scroll_view.h"

namespace ui {

ScrollEdgeElementContainerInteraction::ScrollEdgeElementContainerInteraction(std::weak_ptr<ScrollView> scrollView)
    : scrollView_(std::move(scrollView)) {}

ScrollEdgeElementContainerInteraction::~ScrollEdgeElementContainerInteraction() { remove(); }

void ScrollEdgeElementContainerInteraction::addTo(const std::shared_ptr<View>& container) {
    container_ = container;
    if (const auto scroll = scrollView_.lock()) scroll->setBottomEdgeElements(container);
}

void ScrollEdgeElementContainerInteraction::remove() {
    // Covers a second remove and a container already destroyed; the scroll view's own weak pointer
    // has then expired too.
    if (container_.expired()) return;
    container_.reset();
    if (const auto scroll = scrollView_.lock()) scroll->setBottomEdgeElements({});
}

}  // namespace ui
