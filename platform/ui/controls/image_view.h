#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/views/view.h"

#include <optional>
#include <vector>

namespace ui {

// Shows an image in its bounds by the view's content mode; template images take the tint colour.
// Animation images (or an animated image's frames) play on the shared clock while animating.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Image& image);

    const Image& image() const { return image_; }
    void setImage(const Image& image);
    const Image& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(const Image& image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) {
        if (highlighted == highlighted_) return;
        highlighted_ = highlighted;
        setNeedsDisplay();
    }

    const std::vector<Image>& animationImages() const { return animationImages_; }
    // Without an image the view takes its size from the first frame, as the frames are what it shows.
    void setAnimationImages(std::vector<Image> images);
    // 0: one thirtieth of a second per frame.
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { setNeedsDisplay(); animationDuration_ = std::max(0.0, seconds); }
    int animationRepeatCount() const { return animationRepeatCount_; }  // 0: forever
    void setAnimationRepeatCount(int count) { setNeedsDisplay(); animationRepeatCount_ = std::max(0, count); }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;

    // What is shown now: the highlighted image when highlighted and set, an animation frame while
    // animating, else the image.
    Image displayedImage() const;
    // Where the displayed image goes in bounds coordinates for the content mode.
    Rect imageRect() const;

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size size) const override;
    // Final, with what it covers: a view showing its picture some other way says so in showsImage.
    void draw(QPainter& painter, const Rect& rect) final;
    Rect opaqueDrawingRect(const Layer& presentation) const final;
    std::uint64_t drawnPicture(const Layer& presentation) const final;

    void layerWillDisplay(const Layer& layer) override;

protected:
    // False for a view that shows its picture only through other layers, never by drawing it.
    virtual bool showsImage() const { return true; }

private:
    double playingDuration() const;
    // The picture the view's own size follows: the image, else the first animation frame.
    const Image& sizedBy() const;
    qint64 shownPixels_ = 0;
    // All that draw paints from, and the name given to it. The picture is referred to, not held: a view that
    // let go of a photo does not keep it alive.
    struct DrawnPicture {
        Image::Reference image;
        Rect bounds;
        ContentMode mode = ContentMode::ScaleToFill;
        Color tint;
        bool shown = false;
    };
    // The pictures drawn lately, newest first, with their names.
    mutable std::vector<std::pair<DrawnPicture, std::uint64_t>> drawnPictures_;

    Image image_;
    Image highlightedImage_;
    bool highlighted_ = false;
    std::vector<Image> animationImages_;
    double animationDuration_ = 0;
    int animationRepeatCount_ = 0;
    std::optional<double> animationStart_;
    double imageSetTime_ = 0;
};

}  // namespace ui
