#pragma once

#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/scenes/media/photos/photos_album.h"
#include "Velkaro/scenes/media/photos/photos_image_view_controller.h"
#include "Velkaro/scenes/media/photos/thumbnails_view_controller.h"
#include "platform/ui/controllers/page_view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <functional>
#include <memory>

namespace velkaro {

// What both Photos screens do alike: the photos side by side in a pager, the thumbnail strip in step with
// it, a tap that hides or shows the controls, and a zoom that hides them and, a tenth of a second later,
// turns the controls dark (back to 1: shows them and turns them light again). Each screen draws its own
// controls and looks.
class PhotosViewer : public ui::PageViewControllerDataSource, public ui::PageViewControllerDelegate, public ui::GestureRecognizerDelegate {
public:
    static constexpr double interPageSpacing = 40, controlsFadeDuration = 0.3, lookChangeDelay = 0.1;

    // How a screen's set-up reads the switches a step does not carry: off, or as an earlier step left them.
    enum class UnsetSwitches { off, keep };

    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<ui::PageViewController> pageViewController;
    PhotosAlbum album;
    int startIndex = 0;
    ui::ContentMode contentMode = ui::ContentMode::ScaleAspectFit;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::shared_ptr<ThumbnailsViewController> thumbs;
    std::shared_ptr<ui::Button> cropButton;
    PhotoType currentDataType = PhotoType::other;
    bool isShowingControls = true;
    bool isDark = false;

    // A page for a photo index, or none: past an end without looping, or without photos.
    std::shared_ptr<PhotosImageViewController> makeImagePage(int index);
    void showPageForThumbnail(int index);
    void toggleControls();
    void zoomScaleDidChange(double scale);
    void moveToNextCue(ui::GestureRecognizer&);

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    void didFinishAnimating(ui::PageViewController& pager, bool finished, const ui::ViewControllers& previous, bool completed) override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    virtual ~PhotosViewer() = default;

    // The parts every set-up runs the same way, in this order: the photos, start index and switches, the
    // strip's visibility, a new pager on the first photo, the tap that ends the step, the strip marked.
    void playAlbum(const PhotosCue::Settings& settings, const std::shared_ptr<ui::View>& root, UnsetSwitches unset);
    // The overlay that marks the bottom of the controls, placed at the top left; the pager goes below it.
    void addOverlay(const std::shared_ptr<ui::View>& root);
    // The strip as a child of the screen at the bottom, hearing the strip's choices.
    void addThumbnails(ui::ViewController& screen, const std::shared_ptr<ui::View>& root);

    virtual std::weak_ptr<PhotosViewer> weakViewer() = 0;
    virtual void showPhotoInfo(const PhotosData& record) = 0;
    virtual void hideControls() = 0;
    virtual void showControls() = 0;
    virtual void enterZoomedLook() = 0;
    virtual void leaveZoomedLook() = 0;
    // Runs work later for as long as the step lasts.
    virtual void afterStepDelay(double seconds, std::function<void(PhotosViewer&)> work) = 0;
    virtual void endStep() = 0;

private:
    void replacePager(const std::shared_ptr<ui::View>& root);
    void applyTapType(const PhotosCue::Settings& settings);
    void showOnly(const std::shared_ptr<PhotosImageViewController>& page);
    std::shared_ptr<ui::ViewController> neighbour(const std::shared_ptr<ui::ViewController>& page, int step);
};

}  // namespace velkaro
