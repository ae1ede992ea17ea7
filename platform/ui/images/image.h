#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

enum class ImageOrientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };
enum class ImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };
enum class ImageResizingMode { Tile, Stretch };

// An immutable picture: pixels at a scale (pixels per point) and an orientation, optionally with
// cap insets that keep the corners while the middle stretches or tiles, a rendering mode, or a list
// of animation frames. Copies share their pixels. An empty image draws nothing and has size zero.
class Image {
public:
    Image() = default;
    explicit Image(const QImage& pixels, double scale = 1, ImageOrientation orientation = ImageOrientation::Up);

    // Decoded bytes or file (PNG, JPEG, GIF's first frame, TIFF, BMP, SVG rasterised at its own
    // size); an empty image when they cannot be read.
    static Image fromData(const QByteArray& bytes, double scale = 1);
    static Image fromFile(const QString& path, double scale = 1);
    // Frames shown one after another over `duration` seconds; size and scale are the first frame's.
    static Image animated(const std::vector<Image>& frames, double duration);
    // A new picture of `size` points drawn by `draw` into a painter whose units are points.
    static Image drawn(Size size, double scale, bool opaque, const std::function<void(QPainter&)>& draw);

    bool isNull() const { return !data_ || data_->pixels.isNull(); }
    // Size in points, with the axes swapped for the left/right orientations.
    Size size() const;
    double scale() const { return data_ ? data_->scale : 1; }
    ImageOrientation orientation() const { return data_ ? data_->orientation : ImageOrientation::Up; }
    // Pixels as stored, and upright (orientation applied, device pixel ratio = scale).
    QImage pixels() const { return data_ ? data_->pixels : QImage(); }
    QImage uprightPixels() const;

    EdgeInsets capInsets() const { return data_ ? data_->capInsets : EdgeInsets{}; }
    ImageResizingMode resizingMode() const { return data_ ? data_->resizingMode : ImageResizingMode::Tile; }
    Image resizable(const EdgeInsets& capInsets, ImageResizingMode mode = ImageResizingMode::Tile) const;

    EdgeInsets alignmentRectInsets() const { return data_ ? data_->alignmentInsets : EdgeInsets{}; }
    Image withAlignmentRectInsets(const EdgeInsets& insets) const;

    ImageRenderingMode renderingMode() const { return data_ ? data_->renderingMode : ImageRenderingMode::Automatic; }
    Image withRenderingMode(ImageRenderingMode mode) const;
    // Template pictures take their colour from the tint of whoever draws them (symbols by default).
    bool isTemplate() const;
    bool isSymbol() const { return data_ && data_->symbol; }
    Image markedAsSymbol() const;
    // The picture's shape filled with a colour, as an original-mode image.
    Image withTintColor(const Color& color) const;

    const std::vector<Image>& frames() const;
    double duration() const { return data_ ? data_->duration : 0; }

    // The catalogue or symbol name it came from, kept through every transformation (tests read it).
    QString assetName() const { return data_ ? data_->assetName : QString(); }
    Image withAssetName(const QString& name) const;

    Image withOrientation(ImageOrientation orientation) const;
    Image withScale(double scale) const;
    // The same picture under a pixel identity of its own, its pixels shared, not copied: to whatever keeps
    // drawings by identity it is a new picture.
    Image asNewPicture() const;

    // Draws the upright picture into rect (points), honouring cap insets; template pictures are
    // filled with tint (black when none is given).
    void draw(QPainter& painter, const Rect& rect, const std::optional<Color>& tint = std::nullopt) const;
    // Whether draw leaves every pixel it covers wholly opaque: pixels without alpha, drawn untinted in one
    // piece.
    bool drawsOpaque() const;

    // Same pixels (by QImage::cacheKey) and the same properties.
    friend bool operator==(const Image& a, const Image& b);
    // Draws exactly as other does: equal pixel values, even when stored apart, and the same properties
    // but for the asset name.
    bool drawsLike(const Image& other) const;

    // An image named without holding its pixels.
    class Reference;

private:
    struct Data {
        QImage pixels;
        double scale = 1;
        ImageOrientation orientation = ImageOrientation::Up;
        EdgeInsets capInsets;
        ImageResizingMode resizingMode = ImageResizingMode::Tile;
        bool resizable = false;  // only a resizable image tiles; a plain one scales to the rect
        EdgeInsets alignmentInsets;
        ImageRenderingMode renderingMode = ImageRenderingMode::Automatic;
        bool symbol = false;
        std::vector<Image> frames;
        double duration = 0;
        QString assetName;
    };
    template <typename Change>
    Image changed(Change change) const;

    std::shared_ptr<const Data> data_;
};

// The same as any image equal to the one it was made from, while someone still holds that one.
class Image::Reference {
public:
    Reference() = default;
    explicit Reference(const Image& image) : data_(image.data_), null_(image.isNull()) {}
    bool isSameAs(const Image& image) const;

private:
    std::weak_ptr<const Data> data_;
    bool null_ = true;
};

}  // namespace ui
