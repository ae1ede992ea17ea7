#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// One page of the photo viewer: the picture fitted in a scroll view that a double tap zooms to three
// times about the tapped point and back, kept centred while smaller than the page.
class MessagesImageViewController : public ui::ViewController, public ui::ScrollViewDelegate {
public:
    MessagesImageViewController();

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::ScrollView> scrollView;
    int page = 0;
    // A single tap, and the end of a double tap.
    std::function<void()> toggleController;
    std::function<void()> hideController;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void doubleTap(ui::GestureRecognizer& recognizer);
    void centerImage();

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return imageView; }
    void scrollViewDidZoom(ui::ScrollView&) override { centerImage(); }

private:
    void zoomIn(ui::Point pointInImage);
};

}  // namespace velkaro
