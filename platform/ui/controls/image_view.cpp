/*
 * Picks the picture to show for the current time, places it by content mode and paints it. No
 * timer runs here: displayedImage works out the frame from the clock and a stored start time
 * whenever it is asked, and layerWillDisplay requests a redraw once that frame differs from the
 * last one shown. Drawing, the opaque area and the drawing's name all start from displayedImage
 * and the same placement, so they must change together. The view's own size follows the image, or
 * the first animation frame when there is none.
 */
#include "platform/ui/controls/image_view.h"

#include "platform/foundation/clock.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

namespace {

constexpr double defaultFrameDuration = 1.0 / 30;

// The rectangle of an image of `size` in `bounds` for a content mode.
Rect placed(Size size, const Rect& bounds, ContentMode mode) {
    const double w = size.width, h = size.height;
    switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw: return bounds;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        // Written as a negation so that NaN is caught as well as zero and negative sizes, before
        // the divisions below.
        if (!(w > 0) || !(h > 0)) return bounds;
        const double fx = bounds.width() / w, fy = bounds.height() / h;
        // The smaller factor keeps the whole image visible, the larger leaves no gap. A 40 x 20
        // image in 100 x 100 has factors 2.5 and 5, so fitting gives 100 x 50 with 25 points free
        // above and below.
        const double f = mode == ContentMode::ScaleAspectFit ? std::min(fx, fy) : std::max(fx, fy);
        return Rect(bounds.x() + (bounds.width() - w * f) / 2, bounds.y() + (bounds.height() - h * f) / 2, w * f, h * f);
    }
    default: break;
    }
    // The remaining modes keep the image's size. Both axes start centred and a mode overrides only
    // those it names, so Left moves x and leaves y centred.
    double x = bounds.x() + (bounds.width() - w) / 2, y = bounds.y() + (bounds.height() - h) / 2;
    if (mode == ContentMode::Left || mode == ContentMode::TopLeft || mode == ContentMode::BottomLeft) x = bounds.x();
    if (mode == ContentMode::Right || mode == ContentMode::TopRight || mode == ContentMode::BottomRight) x = bounds.maxX() - w;
    if (mode == ContentMode::Top || mode == ContentMode::TopLeft || mode == ContentMode::TopRight) y = bounds.y();
    if (mode == ContentMode::Bottom || mode == ContentMode::BottomLeft || mode == ContentMode::BottomRight) y = bounds.maxY() - h;
    return Rect(x, y, w, h);
}

}  // namespace

ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(const Image& image) : ImageView() {
    setImage(image);
    setFrame(Rect(0, 0, image.size().width, image.size().height));
}

// Setting what the view already shows keeps its drawing: a reused row is set up again with its own picture.
void ImageView::setImage(const Image& image) {
    // Returning here also leaves imageSetTime_ alone, so an animated image set again plays on
    // instead of restarting.
    if (image == image_) return;
    const Size before = sizedBy().size();
    image_ = image;
    imageSetTime_ = foundation::Clock::shared().now();
    // Swapping pictures of equal size redraws without asking for a new layout.
    if (sizedBy().size() != before) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(const Image& image) {
    if (image == highlightedImage_) return;
    highlightedImage_ = image;
    setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<Image> images) {
    if (images == animationImages_) return;
    const Size before = sizedBy().size();
    animationImages_ = std::move(images);
    // While an image is set it decides the size, so new frames change nothing here.
    if (sizedBy().size() != before) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

const Image& ImageView::sizedBy() const {
    // The reference points into a member and may not outlive a change to it; the setters therefore
    // copy the size before they assign.
    return image_.isNull() && !animationImages_.empty() ? animationImages_.front() : image_;
}

void ImageView::startAnimating() {
    if (animationImages_.empty()) return;
    // Calling this while playing starts again from the first frame. No redraw is requested here,
    // as layerWillDisplay notices the changed frame.
    animationStart_ = foundation::Clock::shared().now();
}

void ImageView::stopAnimating() { animationStart_.reset(); }

double ImageView::playingDuration() const {
    return animationDuration_ > 0 ? animationDuration_ : animationImages_.size() * defaultFrameDuration;
}

bool ImageView::isAnimating() const {
    if (!animationStart_ || animationImages_.empty()) return false;
    if (animationRepeatCount_ == 0) return true;
    // A finite run ends by time alone; animationStart_ stays set afterwards. Two rounds of 0.3
    // seconds play until 0.6 seconds have passed.
    return foundation::Clock::shared().now() - *animationStart_ < animationRepeatCount_ * playingDuration();
}

Image ImageView::displayedImage() const {
    if (highlighted_ && !highlightedImage_.isNull()) return highlightedImage_;
    // A highlighted view without a highlighted image falls back to the image, not to the animation
    // images.
    const bool playingAnimation = !highlighted_ && isAnimating();
    const auto& frames = playingAnimation ? animationImages_ : image_.frames();
    if (frames.empty()) return image_;
    const double start = playingAnimation ? *animationStart_ : imageSetTime_;
    const double duration = playingAnimation ? playingDuration()
                                             : (image_.duration() > 0 ? image_.duration() : frames.size() * defaultFrameDuration);
    // A start later than the clock's time would give a negative position, which cannot become an
    // index.
    const double elapsed = std::max(0.0, foundation::Clock::shared().now() - start);
    const double cycle = std::fmod(elapsed, duration);
    // Three frames over 0.3 seconds, 0.45 seconds in: the cycle is at 0.15, which gives 1.5 and so
    // frame 1. The minimum keeps rounding from stepping past the last frame.
    const auto index = std::min(frames.size() - 1, static_cast<std::size_t>(cycle / duration * frames.size()));
    return frames[index];
}

Rect ImageView::imageRect() const { return placed(displayedImage().size(), bounds(), contentMode()); }

Size ImageView::intrinsicContentSize() const {
    const Image& sizing = sizedBy();
    if (sizing.isNull()) return {noIntrinsicMetric, noIntrinsicMetric};
    return sizing.size();
}

Size ImageView::sizeThatFits(Size) const {
    const Image& sizing = sizedBy();
    return sizing.isNull() ? bounds().size : sizing.size();
}

void ImageView::layerWillDisplay(const Layer&) {
    // Frame animations and animated images show the frame of the clock's time.
    const qint64 shown = displayedImage().pixels().cacheKey();
    // Without this test every display pass would ask for another drawing, even for a still image.
    if (shown == shownPixels_) return;
    shownPixels_ = shown;
    setNeedsDisplay();
}

void ImageView::draw(QPainter& painter, const Rect&) {
    const Image shown = displayedImage();
    if (shown.isNull() || !showsImage()) return;
    shown.draw(painter, placed(shown.size(), bounds(), contentMode()), tintColor().resolved(traitCollection()));
}

// The same name for the same picture drawn alike: a view stepping back and forth between a few photos names each
// as it did before. Names are never given twice, in any view.
std::uint64_t ImageView::drawnPicture(const Layer&) const {
    constexpr std::size_t namedPictures = 3;
    // Shared by all views and atomic, so two views cannot draw the same number.
    static std::atomic<std::uint64_t> lastName = 0;
    const Image shown = displayedImage();
    const DrawnPicture now{Image::Reference(shown), bounds(), contentMode(), tintColor().resolved(traitCollection()), showsImage()};
    const auto named = std::find_if(drawnPictures_.begin(), drawnPictures_.end(), [&](const auto& picture) {
        const DrawnPicture& was = picture.first;
        return was.image.isSameAs(shown) && was.bounds == now.bounds && was.mode == now.mode && was.tint == now.tint && was.shown == now.shown;
    });
    // A hit does not move the entry forward. The list drops the picture named longest ago, even if
    // it was shown a moment ago, and that picture gets a new name next time.
    if (named != drawnPictures_.end()) return named->second;
    drawnPictures_.insert(drawnPictures_.begin(), {now, ++lastName});
    if (drawnPictures_.size() > namedPictures) drawnPictures_.pop_back();
    return drawnPictures_.front().second;
}

// A photo drawn without alpha covers its place; the canvas need not be cleared beneath it.
Rect ImageView::opaqueDrawingRect(const Layer&) const {
    const Image shown = displayedImage();
    // An empty rectangle claims no cover, so the canvas beneath is cleared as usual.
    return showsImage() && shown.drawsOpaque() ? placed(shown.size(), bounds(), contentMode()) : Rect();
}

}  // namespace ui
