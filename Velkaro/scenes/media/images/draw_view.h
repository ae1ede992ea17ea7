#pragma once

#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// A finger's drawing over a picture: one stroke from finger down to finger up, made of straight
// segments, all drawn in one colour and width. Points are kept as fractions of the view's size, so the
// strokes stay on the picture when the view changes size. Nothing is drawn while two fingers are down.
// The finished strokes are kept as one picture, made again only when they, the size, the brush or the
// scale change; the stroke in progress is drawn over it by a view of its own, so a finger's move redraws
// that stroke alone.
class DrawView : public ui::View {
public:
    struct Line {
        ui::Point startPoint, endPoint;
    };
    struct Draw {
        std::vector<Line> lines;
    };

    std::vector<std::shared_ptr<Draw>> draws;
    ui::Color brushColor = ui::Color::black();
    double brushSize = 1.0;
    std::shared_ptr<Draw> currentDraw;
    ui::Point lastLocation;
    std::weak_ptr<ui::ScrollView> parentScrollView;
    std::shared_ptr<OCTouchGestureRecognizer> touchGesture;

    // Empties the drawing.
    void clear();
    // Paints the finished strokes.
    void draw(QPainter& painter, const ui::Rect& rect) override;
    // The strokes, the brush and the size may have been changed in place: the pictures that show them follow.
    void layerWillDisplay(const ui::Layer& layer) override;
    // The finished strokes' kept pixels, made anew only when they no longer serve the canvas asked for.
    QImage keptDrawing(const ui::Layer& presentation, const QTransform& device, const QRect& area) override;
    void layoutSubviews() override;

    // What strokes are drawn from, beside their points: the view's size and the brush.
    struct Brush {
        ui::Size size;
        QColor color;
        double width = 0;
        bool operator==(const Brush&) const = default;
    };
    // A stroke as its picture was drawn: the stroke, how many segments it had then, and the brush.
    struct DrawnStroke {
        std::shared_ptr<const Draw> stroke;
        std::size_t lineCount = 0;
        bool operator==(const DrawnStroke&) const = default;
    };

protected:
    void setUp() override;

private:
    // The finished strokes as drawn, as shapes in points, and as pixels drawn under `made`; `area` is
    // where those pixels lie in the painter's device under `made`.
    struct KeptStrokes {
        std::vector<DrawnStroke> strokes;
        Brush brush;
        std::vector<QPainterPath> paths;
        QRectF points;  // where the shapes' points lie, in points
        QRectF extent;  // where the shapes' ink can reach, in points
        QImage pixels;
        QTransform made;
        QRect area;
    };
    class StrokeInProgressView;

    Brush brush() const;
    // The stroke a finger draws now: the last one, while its finger is down.
    std::shared_ptr<const Draw> strokeInProgress() const;
    std::vector<DrawnStroke> finishedStrokes() const;
    // Asks for display of whatever no longer shows the strokes as they are.
    void strokesChanged();
    // Makes the kept strokes anew, without pixels, when the strokes or the brush changed; true when it did.
    bool refreshKeptStrokes();
    // Paints the kept pixels moved by whole pixels to the painter's placement; false when they cannot
    // serve it (another scale or sub-pixel placement, or part of the ink left outside them).
    bool paintKeptPixels(QPainter& painter);
    // Where the kept pixels lie for a device under `now`, when they hold all of `needed` there.
    std::optional<QPoint> keptPixelsPlace(const QTransform& now, const QRect& needed) const;
    // Pixels of `size` and `format` for the strokes drawn anew: a spare's that no frame shows any more, or
    // new ones.
    QImage reusedPixels(QSize size, QImage::Format format);
    // Draws the finished strokes anew as the pixels of `area` of a device under `now`.
    void makeKeptPixels(const QTransform& now, const QRect& area, QPainter::RenderHints hints);

    void touchesBegan(const ui::Touches& touches, const ui::Event& event);
    void touchesMoved(const ui::Touches& touches, const ui::Event& event);
    // The touch's place as fractions of the view's size.
    ui::Point normalised(const ui::Touch& touch) const;

    KeptStrokes kept_;
    // The pixels of drawings made before the kept one, newest last: drawing anew into memory that frames
    // showed lately spares the system a fault a page.
    std::vector<QImage> spares_;
    std::shared_ptr<StrokeInProgressView> inProgress_;
};

}  // namespace velkaro
