#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <functional>
#include <vector>

// Pixel operations on QImage. Everything works in pixels, keeps the source's device pixel ratio,
// returns a null image for a null input, and is safe on any thread (no shared state).
namespace imaging {

// Where a pixel operation runs: on the calling thread (small pictures, live backdrops, where
// hand-offs cost more than the work) or split over worker threads (one large picture).
enum class Threads { Calling, Workers };

// Runs body over [0, count) in chunks of rows, at once on threads of the caller's choosing.
using RowSplitter = std::function<void(int count, const std::function<void(int begin, int end)>& body)>;

// Runs body(begin, end) over [0, count) in small pieces of rows taken by the calling thread and by
// helpers on Qt's pool; runs inline for small counts. Returns when every piece is done, waiting only
// for pieces a helper took: never for a helper the pool has not started.
void parallelForRows(int count, const std::function<void(int begin, int end)>& body);
// Runs on each helper of parallelForRows as it starts, before it takes any piece: tests hold helpers
// there. Set while no split runs.
void setRowHelperStartHook(std::function<void()> hook);

// True when the pixel format carries alpha (not whether any pixel is transparent).
bool hasAlpha(const QImage& image);

// The source's alpha with every pixel coloured `color` (a template picture drawn in a tint colour).
QImage tinted(const QImage& image, const QColor& color);

// Colour channels scaled towards black by `amount` in 0...1 (0 = unchanged); alpha kept.
QImage darkened(const QImage& image, double amount);

// The largest centred square; circular additionally clears everything outside the inscribed circle.
QImage croppedToSquare(const QImage& image);
QImage croppedToCircle(const QImage& image);

// Exactly `size` pixels, stretched, smoothly filtered. A non-positive size gives a null image.
QImage resized(const QImage& image, const QSize& size);
// Each `factor` x `factor` block averaged into one pixel, premultiplied ARGB32, in one pass (on
// the calling thread unless asked otherwise): for reducing backdrops before a blur.
// Blocks cut by the right or bottom edge average the pixels they cover, so the result is
// ceil(size / factor). A factor of 1 or less gives the source unchanged.
QImage boxDownscaled(const QImage& image, int factor, Threads threads = Threads::Calling);
// The same with its output rows handed out by split (none: on the calling thread).
QImage boxDownscaled(const QImage& image, int factor, const RowSplitter& split);
// A small picture stretched to `size` by bilinear interpolation between pixel centres, edges
// clamped, premultiplied ARGB32 (on the calling thread unless asked otherwise): for bringing
// reduced backdrops back up.
QImage bilinearStretched(const QImage& image, const QSize& size, Threads threads = Threads::Calling);
// The same for a region of the picture (in its pixels; pixels beyond it still blend in at its
// edges, pixels beyond the picture repeat its border).
QImage bilinearStretched(const QImage& image, const QRectF& region, const QSize& size, Threads threads = Threads::Calling);
// The same stretch with its rows handed out by split, for callers with threads of their own.
QImage bilinearStretched(const QImage& image, const QRectF& region, const QSize& size, const RowSplitter& split);
// The source stretched as bilinearStretched stretches it over `placed` (in target pixels, at any
// fraction), laid over target at `opacity` out of 255 (source over, premultiplied ARGB32), only within
// clip: the pixels whose centres placed covers, as a painter fills a scaled picture; with smoothEdges, every
// pixel it touches, those on its edges by how much of them it covers, as an antialiasing painter fills it.
// A band paints its rows of a reduced or moving picture straight into the frame, with no full-size copy.
// Other formats are left alone.
void stretchedOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity = 255,
                   bool smoothEdges = false);
// How much of each pixel of a target a shape covers: a level a pixel (Format_Alpha8), the levels' (0, 0) at
// target pixel `at`. Beyond them the shape covers nothing.
struct Cover {
    const QImage& levels;
    QPoint at;
};
// The same through a shape's cover: each pixel's opacity is also the cover's level there, which gives the
// shape's edges, so the placed picture's own are hard. Nothing for levels of another format.
void stretchedOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, const Cover& cover);
// A premultiplied colour laid over target (premultiplied ARGB32, source over) within clip, each pixel through
// the cover's level there: a band fills its rows of a rounded shape with no outline to walk. Other formats are
// left alone.
void colourOver(QImage& target, const QRect& clip, QRgb premultiplied, const Cover& cover);
// stretchedOver through the cover and then colourOver, with the same pixels as the two one after the other, in one
// pass: each pixel of a tinted glass shape is read and written once.
void stretchedAndColourOver(QImage& target, const QRect& clip, const QImage& source, const QRectF& placed, int opacity, QRgb premultiplied,
                            const Cover& cover);
// Two pictures of one size mixed, the second's weight in 1/256ths, and laid over target with their
// top left at `at` (source over, premultiplied ARGB32), only within clip: a band paints its rows of a
// cross-fade straight into the frame. False, having done nothing, for other formats or sizes.
bool mixedOver(QImage& target, const QRect& clip, const QImage& from, const QImage& to, QPoint at, quint32 weight);
// The pixels of `area` (in the picture's pixels), those beyond the picture repeating its nearest
// border pixel, as a filter with clamped edges sees them; premultiplied ARGB32. An empty area or
// picture gives a null image.
QImage clampExtended(const QImage& image, const QRect& area);
// The source scaled with its aspect ratio kept to fit inside `bounds`; never enlarged unless asked.
QImage scaledToFit(const QImage& image, const QSize& bounds, bool allowEnlarging = false);
// `size` pixels covered by the source scaled with its aspect ratio kept, centred, overflow cut equally.
QImage scaledToFill(const QImage& image, const QSize& size);
// `size` pixels: the source fitted inside (enlarging allowed) and centred on `background`.
QImage paddedToSize(const QImage& image, const QSize& size, const QColor& background = Qt::transparent);

enum class MirrorAxis { horizontal, vertical };
QImage mirrored(const QImage& image, MirrorAxis axis = MirrorAxis::horizontal);

// Every frame scaled down to fit `bounds` (frames already inside stay as they are).
std::vector<QImage> scaledDownFrames(const std::vector<QImage>& frames, const QSize& bounds);

// The pixels of rect in a premultiplied ARGB32 picture multiplied in place by an opaque colour laid over them
// at an opacity of 0...255, as a multiply blend of that colour gives them to the same byte: on opaque pixels
// each channel is scaled by the colour's. White at any opacity leaves opaque pixels as they are.
void multiplyByOpaqueColor(QImage& image, const QRect& rect, QRgb color, int opacity);

// Every pixel of a premultiplied ARGB32 picture multiplied in place by the alpha of the mask's pixel at the
// same place, to the byte a destination-in draw of the mask gives. False, having done nothing, when either
// is of another format or the two differ in size.
bool multiplyByAlphaOf(QImage& image, const QImage& mask);

}  // namespace imaging
