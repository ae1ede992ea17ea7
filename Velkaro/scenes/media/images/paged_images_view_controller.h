#pragma once

#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/images/paged_images_image_view_controller.h"
#include "Velkaro/scenes/media/images/paged_images_look.h"
#include "Velkaro/scenes/media/images/paged_images_pictures.h"
#include "Velkaro/scenes/media/images/paged_images_video_view_controller.h"
#include "platform/ui/controllers/page_view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"

#include <QImage>

#include <memory>
#include <variant>
#include <vector>

namespace velkaro {

// The pictures and videos of one folder full screen, a page each, turned by swipes sideways or up and down, looping
// when asked and backwards when asked; every page zooms. An overlay lies on the top left, a background
// colour behind, and a tap of a chosen kind ends the step; a video plays each time its page comes into
// view. Every set-up builds the pager afresh on the first file.
class PagedImagesViewController : public SceneScreen<PagedImagesCue::Settings, PagedImagesLook>,
                                  public ui::PageViewControllerDataSource,
                                  public ui::PageViewControllerDelegate,
                                  public ui::GestureRecognizerDelegate {
public:
    static inline const QString& sceneKey = scene_keys::pagedImages;
    static void registerScreen();

    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<ui::PageViewController> pageViewController;
    QStringList files;
    // A file as its page shows it: a picture (decoded by `pictures`), or a video with its first and last pictures.
    struct PictureFile {};
    using PageFile = std::variant<PictureFile, std::shared_ptr<const VideoFileCache>>;
    // The files that are pictures or videos, in their order.
    std::vector<PageFile> dataFiles;
    // Every file's picture, decoded off the main thread in their order, and at once for a page that comes first.
    std::unique_ptr<PagedImagesPictures> pictures;
    int startIndex = 0;
    bool canLoop = false;
    ui::ContentMode contentMode = ui::ContentMode::ScaleAspectFit;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    bool useReverseDirection = false;
    ui::LayoutConstraintPtr overlayRatioConstraint;

    PagedImagesViewController() : SceneScreen(PagedImagesCue::settingsTable()) {}

    void viewDidLoad() override;

    // The page of a file, wrapped round the ends when looping; none past an end or without files.
    std::shared_ptr<ui::ViewController> makePage(int index) const;
    void moveToNextCue(ui::GestureRecognizer&);

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, const std::shared_ptr<ui::ViewController>& page) override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void loadFiles(const Step& step);
    void applyOverlay(const Step& step);
    void replacePager(const Step& step);
    void applyTapType(const Step& step);
    // The page next to page, step files further on.
    std::shared_ptr<ui::ViewController> neighbour(const std::shared_ptr<ui::ViewController>& page, int step) const;
};

}  // namespace velkaro
