#include "Velkaro/scenes/media/images/draw_view.h"

#include "platform/foundation/lifetime.h"
#include "platform/imaging/colour_levels.h"
#include "platform/imaging/round_pen_fill.h"
#include "platform/ui/images/row_bands.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/views/event.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

namespace {

QPainterPath strokePath(const DrawView::Draw& stroke, ui::Size size) {
    QPainterPath path;
    for (const DrawView::Line& line : stroke.lines) {
        path.moveTo(line.startPoint.x * size.width, line.startPoint.y * size.height);
        path.lineTo(line.endPoint.x * size.width, line.endPoint.y * size.height);
    }
    return path;
}

QPen strokePen(const DrawView::Brush& brush) { return QPen(brush.color, brush.width, Qt::SolidLine, Qt::RoundCap); }

void strokePaths(QPainter& painter, const DrawView::Brush& brush, const std::vector<QPainterPath>& paths) {
    painter.setPen(strokePen(brush));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QPainterPath& path : paths) painter.drawPath(path);
}

// Whether pixels drawn under `made` serve a painter under `now`: the same upright scale and the same place
// within a pixel, so they differ only by whole pixels.
bool sameRasterPlacement(const QTransform& made, const QTransform& now) {
    const auto wholePixels = [](double moved) { return std::abs(moved - std::round(moved)) <= 1e-6; };
    return made.m11() == now.m11() && made.m22() == now.m22() && wholePixels(now.dx() - made.dx()) && wholePixels(now.dy() - made.dy());
}

// How far a stroke's ink reaches beyond its points, in points: half the pen and its round caps, and a pixel
// of antialiasing at any scale down to a half.
double inkReach(double penWidth) { return penWidth / 2 + 2; }

// Rows of the kept pixels painted as one band; bands are painted side by side. The round pen's bands are
// small, so that threads that wake late still find some and all end near the same time; the painter's
// strokes come out the same moved by whole bands of 128 rows, not of every height.
constexpr int rowsPerPenBand = 32;
constexpr int rowsPerPainterBand = 128;

// A path of its own, element by element: painting a shared one fills its lazily made caches from whichever
// thread reads it first.
QPainterPath separateCopy(const QPainterPath& path) {
    QPainterPath copy;
    copy.reserve(path.elementCount());
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo())
            copy.moveTo(element);
        else
            copy.lineTo(element);
    }
    return copy;
}

// The pen's width in a device's pixels under `transform`, when our own round-pen filler draws the strokes
// there: the same scale both ways, and a pen over a pixel wide (the painter draws a thinner one as a hairline
// of another kind, and keeps its own drawing).
std::optional<double> filledPenWidth(const DrawView::Brush& brush, const QTransform& transform) {
    const double scale = transform.m11(), width = brush.width * scale;
    if (std::abs(transform.m22() - scale) > 1e-9 * scale || !std::isfinite(width) || width <= 1) return std::nullopt;
    return width;
}

// Fills a finished stroke in a pen `penWidth` pixels wide by its segments among the pixels `placed` puts it
// on, upright; `segments` is room that serves one stroke after another.
void fillStroke(imaging::RoundPenFill& fill, const DrawView::DrawnStroke& drawn, const DrawView::Brush& brush, double penWidth,
                const QTransform& placed, std::vector<QLineF>& segments) {
    // As the transform maps a point when it only scales and moves.
    const auto pixel = [&](ui::Point point) {
        return QPointF(placed.m11() * (point.x * brush.size.width) + placed.dx(), placed.m22() * (point.y * brush.size.height) + placed.dy());
    };
    segments.clear();
    const std::size_t lines = std::min(drawn.lineCount, drawn.stroke->lines.size());
    for (std::size_t line = 0; line < lines; ++line)
        segments.emplace_back(pixel(drawn.stroke->lines[line].startPoint), pixel(drawn.stroke->lines[line].endPoint));
    fill.fill(segments, penWidth, brush.color.alpha());
}

}  // namespace

// The stroke a finger draws now, over the finished ones, in the same brush.
class DrawView::StrokeInProgressView : public ui::View {
public:
    DrawnStroke shown;
    Brush brush;

    void draw(QPainter& painter, const ui::Rect&) override {
        if (shown.stroke) strokePaths(painter, brush, {strokePath(*shown.stroke, brush.size)});
    }
};

void DrawView::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    inProgress_ = ui::make<StrokeInProgressView>();
    inProgress_->setBackgroundColor(ui::Color::clear());
    inProgress_->setUserInteractionEnabled(false);
    addSubview(inProgress_);
    touchGesture = OCTouchGestureRecognizer::create();
    const std::weak_ptr<DrawView> weak = std::static_pointer_cast<DrawView>(shared_from_this());
    touchGesture->touchesBeganBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches& touches, const ui::Event& event) {
        view.touchesBegan(touches, event);
    });
    touchGesture->touchesMovedBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches& touches, const ui::Event& event) {
        view.touchesMoved(touches, event);
    });
    touchGesture->touchesEndedBlock = foundation::guard(weak, [](DrawView& view, const ui::Touches&, const ui::Event&) {
        view.currentDraw.reset();
        view.strokesChanged();
    });
    addGestureRecognizer(touchGesture);
}

void DrawView::layoutSubviews() {
    ui::View::layoutSubviews();
    inProgress_->setFrame(bounds());
}

void DrawView::clear() {
    draws.clear();
    currentDraw.reset();
    strokesChanged();
    setNeedsDisplay();
}

ui::Point DrawView::normalised(const ui::Touch& touch) const {
    const ui::Point at = touch.location(this);
    const ui::Size size = frame().size;
    return {size.width > 0 ? at.x / size.width : 0, size.height > 0 ? at.y / size.height : 0};
}

void DrawView::touchesBegan(const ui::Touches& touches, const ui::Event& event) {
    if (event.allTouches().size() != 1 || touches.empty()) return;
    currentDraw = std::make_shared<Draw>();
    draws.push_back(currentDraw);
    lastLocation = normalised(*touches.front());
    strokesChanged();
}

void DrawView::touchesMoved(const ui::Touches& touches, const ui::Event& event) {
    if (event.allTouches().size() != 1 || touches.empty()) return;
    const ui::Point location = normalised(*touches.front());
    if (currentDraw) currentDraw->lines.push_back({lastLocation, location});
    lastLocation = location;
    strokesChanged();
}

DrawView::Brush DrawView::brush() const { return {frame().size, brushColor.toQt(), brushSize}; }

std::shared_ptr<const DrawView::Draw> DrawView::strokeInProgress() const {
    return currentDraw && !draws.empty() && draws.back() == currentDraw ? currentDraw : nullptr;
}

std::vector<DrawView::DrawnStroke> DrawView::finishedStrokes() const {
    const auto inProgress = strokeInProgress();
    std::vector<DrawnStroke> strokes;
    strokes.reserve(draws.size());
    for (const auto& stroke : draws) {
        if (stroke != inProgress) strokes.push_back({stroke, stroke->lines.size()});
    }
    return strokes;
}

void DrawView::layerWillDisplay(const ui::Layer&) { strokesChanged(); }

void DrawView::strokesChanged() {
    if (refreshKeptStrokes()) setNeedsDisplay();
    const auto stroke = strokeInProgress();
    const DrawnStroke progress{stroke, stroke ? stroke->lines.size() : 0};
    if (inProgress_->shown == progress && (!stroke || inProgress_->brush == kept_.brush)) return;
    inProgress_->shown = progress;
    inProgress_->brush = kept_.brush;
    inProgress_->setNeedsDisplay();
}

bool DrawView::refreshKeptStrokes() {
    std::vector<DrawnStroke> strokes = finishedStrokes();
    const Brush now = brush();
    if (strokes == kept_.strokes && now == kept_.brush) return false;
    // Another colour or width draws the same shapes.
    const bool sameShapes = strokes == kept_.strokes && now.size == kept_.brush.size;
    std::vector<QPainterPath> paths = sameShapes ? std::move(kept_.paths) : std::vector<QPainterPath>();
    QRectF points = sameShapes ? kept_.points : QRectF();
    if (!sameShapes) {
        for (const DrawnStroke& drawn : strokes) {
            QPainterPath path = strokePath(*drawn.stroke, now.size);
            points |= path.controlPointRect();
            paths.push_back(std::move(path));
        }
    }
    if (!kept_.pixels.isNull()) {
        spares_.push_back(std::move(kept_.pixels));
        if (spares_.size() > 2) spares_.erase(spares_.begin());
    }
    kept_ = {};
    kept_.paths = std::move(paths);
    kept_.points = points;
    const double reach = inkReach(now.width);
    kept_.extent = points.isNull() ? points : points.adjusted(-reach, -reach, reach, reach);
    kept_.strokes = std::move(strokes);
    kept_.brush = now;
    return true;
}

bool DrawView::paintKeptPixels(QPainter& painter) {
    const QTransform now = painter.transform();
    const bool intoPixels = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    // Pixels copied onto a clip, a see-through painter or another blend would not match the strokes drawn there.
    const bool plain = !painter.hasClipping() && painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!intoPixels || !plain || !ui::isUpright(now)) return false;
    if (kept_.extent.isNull()) return true;
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    const QRect needed = now.mapRect(kept_.extent).toAlignedRect() & device;
    if (needed.isEmpty()) return true;
    std::optional<QPoint> at = keptPixelsPlace(now, needed);
    if (!at) {
        makeKeptPixels(now, needed, painter.renderHints());
        at = needed.topLeft();
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(*at, kept_.pixels);
    painter.restore();
    return true;
}

std::optional<QPoint> DrawView::keptPixelsPlace(const QTransform& now, const QRect& needed) const {
    const QPoint moved(static_cast<int>(std::lround(now.dx() - kept_.made.dx())), static_cast<int>(std::lround(now.dy() - kept_.made.dy())));
    if (kept_.pixels.isNull() || !sameRasterPlacement(kept_.made, now) || !kept_.area.translated(moved).contains(needed)) return std::nullopt;
    return kept_.area.topLeft() + moved;
}

void DrawView::makeKeptPixels(const QTransform& now, const QRect& area, QPainter::RenderHints hints) {
    kept_.made = now;
    kept_.area = area;
    const QTransform placed = now * QTransform::fromTranslate(-area.x(), -area.y());
    // Each band is painted as the whole would be, moved up by whole pixels, so every row comes out the same.
    const std::optional<double> penWidth = hints.testFlag(QPainter::Antialiasing) ? filledPenWidth(kept_.brush, placed) : std::nullopt;
    // The round pen's strokes are all of one colour: kept as its levels, they take a quarter of the memory
    // to fill and to lay over the frame.
    kept_.pixels = reusedPixels(area.size(), penWidth ? imaging::levelsFormat : QImage::Format_ARGB32_Premultiplied);
    if (kept_.pixels.isNull()) return;
    if (penWidth) imaging::setLevelsColour(kept_.pixels, kept_.brush.color.rgba());
    const int rowsPerBand = penWidth ? rowsPerPenBand : rowsPerPainterBand;
    // The bands each stroke's ink can reach, first and last, so that a band paints only the strokes that touch it.
    const double reach = inkReach(kept_.brush.width);
    const QRect pixels(QPoint(0, 0), area.size());
    std::vector<std::pair<int, int>> reachedBands;
    reachedBands.reserve(kept_.paths.size());
    for (const QPainterPath& path : kept_.paths) {
        const QRect reached = placed.mapRect(path.controlPointRect().adjusted(-reach, -reach, reach, reach)).toAlignedRect() & pixels;
        reachedBands.push_back(reached.isEmpty() ? std::pair(1, 0) : std::pair(reached.top() / rowsPerBand, reached.bottom() / rowsPerBand));
    }
    ui::paintInRowBands(kept_.pixels, rowsPerBand, [&](QImage& band, int top) {
        // Clear: no level of ink, or a clear pixel.
        band.fill(0u);
        const int index = top / rowsPerBand;
        std::vector<std::size_t> strokes;
        for (std::size_t stroke = 0; stroke < reachedBands.size(); ++stroke) {
            if (reachedBands[stroke].first <= index && index <= reachedBands[stroke].second) strokes.push_back(stroke);
        }
        if (penWidth) {
            imaging::RoundPenFill fill(band, top);
            std::vector<QLineF> segments;
            for (const std::size_t stroke : strokes) fillStroke(fill, kept_.strokes[stroke], kept_.brush, *penWidth, placed, segments);
            return;
        }
        std::vector<QPainterPath> copies;
        copies.reserve(strokes.size());
        for (const std::size_t stroke : strokes) copies.push_back(separateCopy(kept_.paths[stroke]));
        QPainter painter(&band);
        painter.setRenderHints(hints);
        painter.setTransform(placed * QTransform::fromTranslate(0, -top));
        strokePaths(painter, kept_.brush, copies);
    });
}

QImage DrawView::reusedPixels(QSize size, QImage::Format format) {
    const auto reusable = std::find_if(spares_.begin(), spares_.end(),
                                       [&](const QImage& spare) { return spare.size() == size && spare.format() == format && spare.isDetached(); });
    QImage pixels = reusable == spares_.end() ? QImage(size, format) : std::move(*reusable);
    if (reusable != spares_.end()) spares_.erase(reusable);
    // The newest stays: the frames show it until the new pixels take its place.
    if (spares_.size() > 1) spares_.erase(spares_.begin());
    return pixels;
}

QImage DrawView::keptDrawing(const ui::Layer&, const QTransform& device, const QRect& area) {
    refreshKeptStrokes();
    // The canvas's own pixels, as a painter placed on it would draw them.
    const QTransform now = device * QTransform::fromTranslate(-area.x(), -area.y());
    const QRect canvas(QPoint(0, 0), area.size());
    if (!ui::isUpright(now) || canvas.isEmpty()) return {};
    if (keptPixelsPlace(now, canvas) != canvas.topLeft() || kept_.pixels.size() != canvas.size())
        makeKeptPixels(now, canvas, QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    return kept_.pixels;
}

void DrawView::draw(QPainter& painter, const ui::Rect&) {
    refreshKeptStrokes();
    // Elsewhere than into pixels (a measure of where the drawing lands), the finished strokes are their shapes.
    if (!paintKeptPixels(painter)) strokePaths(painter, kept_.brush, kept_.paths);
}

}  // namespace velkaro
