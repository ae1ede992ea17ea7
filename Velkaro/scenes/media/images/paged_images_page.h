#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>

namespace velkaro {

// One page of the paged pictures: its place in the folder, and a content view in a scroll view that a
// pinch or a double tap zooms, kept centred while it is smaller than the page.
class PagedImagesBaseViewController : public ui::ViewController, public ui::ScrollViewDelegate {
public:
    static constexpr double minimumZoomScale = 1.0;
    static constexpr double maximumZoomScale = 7.0;

    int index = 0;
    std::shared_ptr<ui::ScrollView> scrollView;

    // The view the scroll view holds and zooms.
    virtual std::shared_ptr<ui::View> contentView() const = 0;

    void viewDidLoad() override;
    void didDoubleTap(ui::GestureRecognizer& recognizer);

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return contentView(); }
    void scrollViewDidZoom(ui::ScrollView&) override { centerContent(); }

protected:
    void setUp() override;
    void centerContent();
};

}  // namespace velkaro
