#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <QImage>

#include <memory>
#include <optional>

namespace velkaro {

// One page of the paged pictures: its place in the folder.
class PagedImagesBaseViewController : public ui::ViewController {
public:
    int index = 0;
};

// A picture page, zoomed by a pinch or a double tap and centred while smaller than the screen.
class PagedImagesImageViewController : public PagedImagesBaseViewController, public ui::ScrollViewDelegate {
public:
    static constexpr double minimumZoomScale = 1.0;
    static constexpr double maximumZoomScale = 7.0;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> imageView;
    std::optional<QImage> image;

    // The picture shown, or an empty page for none.
    void show(const std::optional<QImage>& picture);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void didDoubleTap(ui::GestureRecognizer& recognizer);

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return imageView; }
    void scrollViewDidZoom(ui::ScrollView&) override { centerContent(); }

protected:
    void setUp() override;

private:
    void centerContent();
};

}  // namespace velkaro
