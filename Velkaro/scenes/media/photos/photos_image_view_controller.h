#pragma once

#include "Velkaro/scenes/media/photos/photo_type.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// One photo of the Photos scenes: the picture, its title and time texts and its type.
struct PhotosData {
    ui::Image image;
    QString date;
    QString time;
    PhotoType type = PhotoType::other;
};

// A page of the Photos pager: its photo's place in the list.
class PhotosBaseViewController : public ui::ViewController {
public:
    int index = 0;
};

// One zoomable photo page: a photo smaller than the page keeps its size, a larger one is scaled down to
// fit, and it stays centred. A double tap zooms all the way in about the tapped point and back out; a
// single tap is told once the double-tap interval has passed.
class PhotosImageViewController : public PhotosBaseViewController,
                                  public ui::ScrollViewDelegate,
                                  public ui::GestureRecognizerDelegate {
public:
    static constexpr double minimumZoomScale = 1, maximumZoomScale = 3;
    // As long as the scroll view takes to zoom back out.
    static constexpr double doubleTapZoomDuration = 0.3;

    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<const PhotosData> data;
    std::function<void(double scale)> didZoomCallback;
    std::function<void()> didTapCallback;
    ui::Image image;

    // The photo of a record, or none.
    void show(std::shared_ptr<const PhotosData> record);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void didTap(ui::GestureRecognizer&);
    void didDoubleTap(ui::GestureRecognizer& recognizer);
    void handleDoubleTap(ui::GestureRecognizer& recognizer);
    void centerImage();

    std::shared_ptr<ui::View> viewForZooming(ui::ScrollView&) override { return imageView; }
    void scrollViewDidZoom(ui::ScrollView&) override;
    // A zoom come to rest is centred again, as the phone does for a photo smaller than the page.
    void scrollViewDidEndZooming(ui::ScrollView&, double) override { centerImage(); }
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;
};

}  // namespace velkaro
