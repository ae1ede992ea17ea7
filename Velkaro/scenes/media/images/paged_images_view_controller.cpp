/*
 * Turns a step's settings into a pager over the files of a folder. Each set-up sorts the files
 * into pictures and others, starts decoding the pictures, builds a new pager and gives it the
 * first page. From then on the pager asks for the page before or after the one it shows, and each
 * page is made on demand from its file index. Picture paths, decoded pictures and file list share
 * that index, so they must be rebuilt together. A recognised tap calls the end action, if there is
 * one.
 */
#include "Velkaro/scenes/media/images/paged_images_view_controller.h"

#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QImageReader>

#include <utility>

namespace velkaro {

void PagedImagesViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<PagedImagesViewController>(); });
}

void PagedImagesViewController::setUp() {
    ScenePlayerViewController::setUp();
    overlayImageView = ui::make<ui::ImageView>();
}

void PagedImagesViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    overlayImageView->setBackgroundColor(ui::Color::clear());
    // The overlay lies above the pager, so it must let swipes and taps through to the pages.
    overlayImageView->setUserInteractionEnabled(false);
    overlayImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(overlayImageView);
    const auto edges = ui::anchors(root), overlay = ui::anchors(overlayImageView);
    // Left and top are fixed while the right edge is only a limit, so a narrow overlay keeps its
    // width and a wide one stops at the screen's edge. The height follows from the ratio set with
    // the image.
    ui::LayoutConstraint::activate({overlay.left.constraintEqualTo(edges.left), overlay.top.constraintEqualTo(edges.top),
                                    overlay.right.constraintLessThanOrEqualTo(edges.right)});
    root->layoutIfNeeded();
}

// The order matters: the files, the looping flag and the content mode are read when the first page
// is made, and the background colour and the tap recogniser go on the pager's view, so the new
// pager must exist before them.
void PagedImagesViewController::play(const Step& step) {
    const auto& settings = step.settings;
    startIndex = 0;
    loadFiles(step);
    // A setting that yields no value leaves the field as it was, here and in the next two lines.
    if (const auto loop = settings.loop.onIfSet()) canLoop = *loop;
    if (const auto reverse = settings.reverseDirection.onIfSet()) useReverseDirection = *reverse;
    if (const auto mode = settings.imageScaling.choice<ui::ContentMode>()) contentMode = *mode;
    if (const auto background = settings.staticBackgroundImage.as<ImageFileSetting>()) {
        if (const auto& view = backgroundImageView()) view->setHidden(false);
        // Through the calibration, as the screen's other pictures.
        setBackgroundImage(step.screenLook.picture(ui::Image(background->loadImage())).pixels());
    }
    applyOverlay(step);
    replacePager(step);
    if (const auto color = settings.backgroundColor.as<ColorSetting>()) {
        pageViewController->view()->setBackgroundColor(step.screenLook.color(ui::Color(color->red, color->green, color->blue, color->alpha)));
    }
    // Without files there is no first page, and the pager stays empty.
    if (const auto first = makePage(startIndex)) {
        pageViewController->setViewControllers({first}, ui::PageViewController::NavigationDirection::Forward, false);
    }
    applyTapType(step);
}

void PagedImagesViewController::loadFiles(const Step& step) {
    files.clear();
    dataFiles.clear();
    // The last set-up's decoding stops before this one's begins.
    pictures.reset();
    const auto folder = step.settings.imageAssets.as<AssetFolderSetting>();
    if (folder) files = folder->fileURLs();
    // Which files are pictures needs only their first bytes; the pictures themselves are decoded later.
    QStringList picturePaths, otherPaths;
    for (const QString& file : files) {
        const bool picture = QImageReader(file).canRead();
        // An empty path holds the place of a file that is no picture, so that an index means the
        // same file in every list.
        picturePaths << (picture ? file : QString());
        if (!picture) otherPaths << file;
    }
    auto videos = VideoFileCache::openEach(otherPaths, CalibrationContext{});
    // The second counter walks the opened videos and moves on for every non-picture, even one that
    // did not open. For a.png, b.txt and c.mp4, where b.txt does not open, the entries are a
    // picture and the video of c.mp4: two for three files, a difference that making a page checks
    // for.
    for (std::size_t index = 0, other = 0; index < static_cast<std::size_t>(files.size()); ++index) {
        if (!picturePaths[static_cast<qsizetype>(index)].isEmpty()) {
            dataFiles.emplace_back(PictureFile{});
        } else if (auto& video = videos[other++]) {
            dataFiles.emplace_back(std::move(video));
        }
    }
    // Decoding starts here, on the worker thread.
    pictures = std::make_unique<PagedImagesPictures>(std::move(picturePaths));
}

void PagedImagesViewController::applyOverlay(const Step& step) {
    const auto overlay = step.settings.overlayImage.as<ImageFileSetting>();
    if (!overlay) return;
    const QImage image = overlay->loadImage();
    overlayImageView->setImage(image.isNull() ? ui::Image() : ui::Image(image));
    // The former ratio is switched off before it is dropped; left active, it would conflict with
    // the new image's ratio.
    if (overlayRatioConstraint) overlayRatioConstraint->setActive(false);
    overlayRatioConstraint.reset();
    // No ratio can be formed from an empty image, and a width of zero would be a division by zero.
    if (image.isNull() || image.width() <= 0) return;
    const auto anchors = ui::anchors(overlayImageView);
    // An image of 300 × 150 gives 0.5, so an overlay laid out 200 wide is 100 high.
    overlayRatioConstraint = anchors.height.constraintEqualTo(anchors.width, double(image.height()) / image.width(), 0);
    overlayRatioConstraint->setActive(true);
}

void PagedImagesViewController::replacePager(const Step& step) {
    if (pageViewController) {
        const auto old = pageViewController->view();
        // The recogniser belongs to the old pager's view and goes with it; a later step adds a new
        // one if the settings ask for a tap.
        if (tapGesture) old->removeGestureRecognizer(tapGesture);
        old->removeFromSuperview();
    }
    tapGesture.reset();
    // Anything but an explicit vertical choice, including none, turns the pages sideways.
    const auto axis = step.settings.scrollDirection.choice<PageAxis>() == PageAxis::vertical
                          ? ui::PageViewController::NavigationOrientation::Vertical
                          : ui::PageViewController::NavigationOrientation::Horizontal;
    const double spacing = step.settings.spacingBetweenPages.numberIfSet().value_or(0);
    pageViewController = ui::make<ui::PageViewController>(ui::PageViewController::TransitionStyle::Scroll, axis, spacing);
    const auto pager = pageViewController->view();
    // Below the overlay, which would otherwise be covered by each new pager. The pinning that
    // follows needs the superview set here.
    view()->insertSubviewBelow(pager, overlayImageView);
    pinEdgesToSuperview(pager);
    const auto screen = self<PagedImagesViewController>();
    pageViewController->setDataSource(screen);
    pageViewController->setDelegate(screen);
}

void PagedImagesViewController::applyTapType(const Step& step) {
    const std::optional<TapKind> kind = tapKindForSetting(step.settings.tapTypeToContinue);
    // Without a tap kind no recogniser is added, and taps do not end the step.
    if (!kind) return;
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<PagedImagesViewController>(), &PagedImagesViewController::moveToNextCue);
    tapGesture->setNumberOfTapsRequired(kind->taps);
    tapGesture->setNumberOfTouchesRequired(kind->touches);
    // As delegate, the screen allows simultaneous recognition, so this tap can work beside the
    // pager's swipes and a page's own double tap.
    tapGesture->setDelegate(weakSelf<PagedImagesViewController>());
    pageViewController->view()->addGestureRecognizer(tapGesture);
}

std::shared_ptr<ui::ViewController> PagedImagesViewController::makePage(int index) const {
    const int count = static_cast<int>(files.size());
    if (count == 0) return nullptr;
    // With five files and looping, -1 becomes 4 and 5 becomes 0; a single file is its own
    // neighbour. Any overshoot lands on the nearest wrap and not on a remainder, which suits
    // callers that move one file at a time.
    if (index < 0) {
        if (!canLoop) return nullptr;
        index = count - 1;
    } else if (index >= count) {
        if (!canLoop) return nullptr;
        index = 0;
    }
    // A video shows as one where every file is a picture that decodes or a video; else its page, as every
    // other, is a picture.
    const bool everyFileKnown = std::cmp_equal(dataFiles.size(), files.size());
    const auto* video = everyFileKnown ? std::get_if<std::shared_ptr<const VideoFileCache>>(&dataFiles[index]) : nullptr;
    // The second test waits until every picture has been decoded or left out, so it runs only when
    // the file is a video.
    if (video && pictures->everyPathDecodes()) {
        auto page = ui::make<PagedImagesVideoViewController>();
        page->index = index;
        page->setFile(*video);
        page->playFromStart();
        return page;
    }
    auto page = ui::make<PagedImagesImageViewController>();
    page->index = index;
    page->imageView->setContentMode(contentMode);
    // A file without a decodable picture gives none here and shows as an empty page.
    page->show(pictures->picture(static_cast<std::size_t>(index)));
    return page;
}

std::shared_ptr<ui::ViewController> PagedImagesViewController::neighbour(const std::shared_ptr<ui::ViewController>& page, int step) const {
    const auto placed = std::dynamic_pointer_cast<PagedImagesBaseViewController>(page);
    if (!placed) return nullptr;
    // The page carries its index after wrapping, so one step from it is enough. In reverse the
    // sign flips: after page 2 comes page 1.
    return makePage(placed->index + (useReverseDirection ? -step : step));
}

std::shared_ptr<ui::ViewController> PagedImagesViewController::viewControllerBefore(ui::PageViewController&,
                                                                                   const std::shared_ptr<ui::ViewController>& page) {
    return neighbour(page, -1);
}

std::shared_ptr<ui::ViewController> PagedImagesViewController::viewControllerAfter(ui::PageViewController&,
                                                                                  const std::shared_ptr<ui::ViewController>& page) {
    return neighbour(page, 1);
}

void PagedImagesViewController::moveToNextCue(ui::GestureRecognizer&) {
    if (didEndAction) didEndAction();
}

}  // namespace velkaro
