/*
 * Draws the off and on pictures of a call button from an icon and keeps recent results for reuse.
 * An icon is first fitted onto a square canvas; from that come, as a rule, a white silhouette for
 * off and the icon on a white or translucent plate for on, each passed through the calibration.
 * keptCallSceneButtonCache looks for an equal earlier drawing before making a new one. The kept
 * list and the counter are process-wide and have no lock, so they rely on calls from one thread.
 */
#include "Velkaro/uikit/call_scene_button_cache.h"

#include "Velkaro/uikit/image_recoloring.h"

#include "platform/ui/values/device.h"

#include <QPainter>

#include <algorithm>
#include <deque>

namespace velkaro {
namespace {

constexpr double canvasSide = 117;
constexpr double smallIconSide = 55;
constexpr double bluePlateAlpha = 0.33;
// The icons of every call screen in a look or two; the oldest goes first past that.
constexpr std::size_t keptDrawings = 48;

// The icon at its own size in the middle of a box.
ui::Rect centred(ui::Size inner, ui::Size box) {
    return {(box.width - inner.width) / 2, (box.height - inner.height) / 2, inner.width, inner.height};
}

// Calibration comes after the drawing, so the colours painted by draw are plain ones.
ui::Image drawnOver(const KitCalibration& calibration, ui::Size size, double scale, const std::function<void(QPainter&)>& draw) {
    return calibration.image(ui::Image::drawn(size, scale, false, draw));
}

// What a pair of pictures is drawn from.
struct CallButtonDrawing {
    ui::Image icon;
    ui::Image alternateIcon;
    std::optional<ui::Color> tint;
    bool keepsOriginalColors = false;
    bool bluePlate = false;
    double scale = 1;
    KitCalibration calibration;
    // The factors at drawing time: the same player may return another filter later, and pictures
    // made with the old one must not match then.
    std::optional<imaging::RgbaColor> calibrationFactors;

    // The && chain compares plain values first and the pictures last, so icons are compared only
    // when all else agrees.
    bool matches(const CallButtonDrawing& other) const {
        return keepsOriginalColors == other.keepsOriginalColors && bluePlate == other.bluePlate && scale == other.scale &&
               tint == other.tint && calibrationFactors == other.calibrationFactors &&
               calibration.sharesPlayerWith(other.calibration) && icon.drawsLike(other.icon) &&
               alternateIcon.drawsLike(other.alternateIcon);
    }
};

struct KeptDrawing {
    CallButtonDrawing drawing;
    CallSceneButtonCache pictures;
};

std::size_t drawingsMade = 0;

std::deque<KeptDrawing>& keptDrawingList() {
    static std::deque<KeptDrawing> kept;
    return kept;
}

}  // namespace

// A 200 × 100 icon gets factor 0.585 and becomes 117 × 58.5 at (0, 29.25). A 20 × 10 icon is under
// 55 both ways, so it grows by 2.75 to 55 × 27.5 at (31, 44.75). A 60 × 20 icon keeps its size,
// since one side reaches 55.
ui::Rect callButtonIconRect(ui::Size iconSize) {
    // Written with ! so that NaN is caught too; the result is an empty rectangle at the centre.
    if (!(iconSize.width > 0) || !(iconSize.height > 0)) return {canvasSide / 2, canvasSide / 2, 0, 0};
    double factor = std::min({canvasSide / iconSize.width, canvasSide / iconSize.height, 1.0});
    if (iconSize.width * factor < smallIconSide && iconSize.height * factor < smallIconSide)
        factor = std::min(smallIconSide / iconSize.width, smallIconSide / iconSize.height);
    // The cap keeps rounding in the product from reaching past the canvas.
    const ui::Size drawn{std::min(iconSize.width * factor, canvasSide), std::min(iconSize.height * factor, canvasSide)};
    return centred(drawn, {canvasSide, canvasSide});
}

ui::Image callButtonCanvas(const ui::Image& source, double scale) {
    if (source.isNull()) return {};
    return ui::Image::drawn({canvasSide, canvasSide}, scale, false,
                            [&](QPainter& painter) { source.draw(painter, callButtonIconRect(source.size())); });
}

CallSceneButtonCache makeCallSceneButtonCache(const ui::Image& icon, const std::optional<ui::Color>& tint,
                                              bool keepsOriginalColors, const ui::Image& alternateIcon, bool bluePlate,
                                              const KitCalibration& calibration) {
    const ui::Image& source = icon.isNull() ? alternateIcon : icon;
    if (source.isNull()) return {};
    const double scale = ui::Device::current().scale();
    const ui::Image canvas = callButtonCanvas(source, scale);
    if (canvas.isNull()) return {};

    CallSceneButtonCache cache;
    // The white disc takes the size of the canvas's faded inverted mask; only that size is needed.
    if (const auto plate = pointRecolouringSize(canvas); plate && !bluePlate) {
        const ui::Size size = *plate;
        cache.selectedImage = drawnOver(calibration, size, scale, [&](QPainter& painter) {
            painter.fillRect(QRectF(0, 0, size.width, size.height), Qt::white);
            // A missing tint means black. With original colours kept and only an alternate icon
            // given, the plate stays bare.
            if (!keepsOriginalColors) tintedImage(canvas, tint.value_or(ui::Color::black())).draw(painter, {{0, 0}, size});
            else if (!icon.isNull()) icon.draw(painter, centred(icon.size(), size));
        });
    }
    const ui::Image silhouette = whiteSilhouetteImage(canvas);
    if (silhouette.isNull()) return cache;
    const ui::Size size = silhouette.size();
    cache.normalImage = drawnOver(calibration, size, scale, [&](QPainter& painter) {
        if (!keepsOriginalColors) silhouette.draw(painter, {{0, 0}, size});
        else if (!alternateIcon.isNull()) alternateIcon.draw(painter, centred(alternateIcon.size(), size));
        else canvas.draw(painter, {{0, 0}, size});
    });
    if (bluePlate) {
        // This branch ignores tint: white at 0.33 lies under the silhouette, or under the coloured
        // canvas when original colours are kept.
        cache.selectedImage = drawnOver(calibration, size, scale, [&](QPainter& painter) {
            painter.fillRect(QRectF(0, 0, size.width, size.height), QColor::fromRgbF(1, 1, 1, bluePlateAlpha));
            (keepsOriginalColors ? canvas : silhouette).draw(painter, {{0, 0}, size});
        });
    }
    return cache;
}

CallSceneButtonCache keptCallSceneButtonCache(const ui::Image& icon, const std::optional<ui::Color>& tint,
                                              bool keepsOriginalColors, const ui::Image& alternateIcon, bool bluePlate,
                                              const KitCalibration& calibration) {
    const auto filter = calibration.videoFilter();
    CallButtonDrawing drawing{.icon = icon,
                              .alternateIcon = alternateIcon,
                              .tint = tint,
                              .keepsOriginalColors = keepsOriginalColors,
                              .bluePlate = bluePlate,
                              .scale = ui::Device::current().scale(),
                              .calibration = calibration,
                              .calibrationFactors = filter ? std::optional(filter->factors()) : std::nullopt};
    auto& kept = keptDrawingList();
    const auto found = std::ranges::find_if(kept, [&](const KeptDrawing& entry) { return entry.drawing.matches(drawing); });
    // A button given the very picture it showed before is painted from the renderer's kept placement, which
    // may round an edge otherwise than a fresh picture is drawn: each screen gets them as new pictures.
    if (found != kept.end()) return {found->pictures.selectedImage.asNewPicture(), found->pictures.normalImage.asNewPicture()};
    CallSceneButtonCache pictures = makeCallSceneButtonCache(icon, tint, keepsOriginalColors, alternateIcon, bluePlate, calibration);
    // Counts real drawings only; a hit has already returned.
    ++drawingsMade;
    // Dropping before adding keeps the list at 48 at most. A hit does not move its entry, so the
    // one dropped is the one drawn longest ago, not the one longest unused.
    if (kept.size() >= keptDrawings) kept.pop_front();
    kept.push_back({std::move(drawing), pictures});
    return pictures;
}

std::size_t callSceneButtonDrawingsMade() { return drawingsMade; }

}  // namespace velkaro
