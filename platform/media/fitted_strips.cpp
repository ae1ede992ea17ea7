#include "platform/media/fitted_strips.h"

#include "platform/foundation/painting_stays_on_this_thread.h"

#include <QPainter>

#include <algorithm>
#include <system_error>
#include <thread>

namespace media {

namespace {

// Rows of a movie picture one thread fits at least: fewer cost more to hand over than they take to fit.
constexpr int rowsPerBand = 360;
// Rows painted and converted at once: a whole number of the encoder's chroma rows, and few enough that a
// thread's strip stays in its cache.
constexpr int rowsPerStrip = 32;
constexpr unsigned maximumThreads = 4;

// The layout of `rows` rows of the encoded picture with the colours of the whole: a short strip would
// otherwise be given a small picture's colour matrix.
GstVideoInfo planesOfRows(const GstVideoInfo& whole, int rows) {
    GstVideoInfo info;
    gst_video_info_set_format(&info, GST_VIDEO_INFO_FORMAT(&whole), GST_VIDEO_INFO_WIDTH(&whole), rows);
    info.colorimetry = whole.colorimetry;
    info.chroma_site = whole.chroma_site;
    return info;
}

GstVideoConverter* stripConverter(const GstVideoInfo& encoded, int rows) {
    GstVideoInfo fitted;
    gst_video_info_set_format(&fitted, GST_VIDEO_FORMAT_BGRx, GST_VIDEO_INFO_WIDTH(&encoded), rows);
    GstVideoInfo planes = planesOfRows(encoded, rows);
    // The strips' threads are the conversion's own; a converter of one strip needs no more.
    return gst_video_converter_new(&fitted, &planes,
                                   gst_structure_new("options", GST_VIDEO_CONVERTER_OPT_THREADS, G_TYPE_UINT, 1u, nullptr));
}

}  // namespace

// Rows one thread fits, a strip at a time, with the strip's pixels and converters for a whole strip and for
// the shorter one that ends the band.
struct FittedStrips::Band {
    int top = 0, bottom = 0;
    std::unique_ptr<MappedPixels> strip;
    GstVideoConverter* whole = nullptr;
    GstVideoConverter* last = nullptr;

    ~Band() {
        if (whole) gst_video_converter_free(whole);
        if (last) gst_video_converter_free(last);
    }

    void convert(const QImage& frame, const GstVideoInfo& encoded, std::uint8_t* planes) const {
        const foundation::PaintingStaysOnThisThread ownPainting;
        const QSize size(GST_VIDEO_INFO_WIDTH(&encoded), GST_VIDEO_INFO_HEIGHT(&encoded));
        const qsizetype bytesPerLine = qsizetype(size.width()) * qsizetype(sizeof(QRgb));
        for (int row = top; row < bottom; row += rowsPerStrip) {
            const int rows = std::min(rowsPerStrip, bottom - row);
            paintRows(strip->pixels(), bytesPerLine, frame, size, QRect(0, row, size.width(), rows));
            GstVideoConverter* converter = rows == rowsPerStrip ? whole : last;
            GstVideoFrame in{}, out{};
            in.info = *gst_video_converter_get_in_info(converter);
            in.data[0] = strip->pixels();
            out.info = *gst_video_converter_get_out_info(converter);
            // Each plane's rows of the strip, in the whole picture's planes; planar, a component to a plane.
            for (guint plane = 0; plane < GST_VIDEO_INFO_N_PLANES(&encoded); ++plane) {
                const int planeRow = GST_VIDEO_FORMAT_INFO_SCALE_HEIGHT(encoded.finfo, plane, row);
                out.info.stride[plane] = GST_VIDEO_INFO_PLANE_STRIDE(&encoded, plane);
                out.data[plane] = planes + GST_VIDEO_INFO_PLANE_OFFSET(&encoded, plane) +
                                  gsize(planeRow) * gsize(GST_VIDEO_INFO_PLANE_STRIDE(&encoded, plane));
            }
            gst_video_converter_frame(converter, &in, &out);
        }
    }
};

FittedStrips::FittedStrips(const GstVideoInfo& encoded) : encoded_(encoded) {}

FittedStrips::~FittedStrips() = default;

unsigned FittedStrips::threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, maximumThreads); }

std::unique_ptr<FittedStrips> FittedStrips::create(const GstVideoInfo& encoded, std::shared_ptr<PixelTally> tally) {
    const int width = GST_VIDEO_INFO_WIDTH(&encoded), height = GST_VIDEO_INFO_HEIGHT(&encoded);
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<FittedStrips> strips(new FittedStrips(encoded));
    const int bands = std::clamp(height / rowsPerBand, 1, int(threads()));
    // Bands start on even rows, where the encoder's chroma rows start.
    const auto bandTop = [&](int band) { return band == bands ? height : (height * band / bands) & ~1; };
    const std::size_t stripBytes = std::size_t(width) * sizeof(QRgb) * std::size_t(rowsPerStrip);
    for (int index = 0; index < bands; ++index) {
        auto band = std::make_unique<Band>();
        band->top = bandTop(index);
        band->bottom = bandTop(index + 1);
        band->strip = std::make_unique<MappedPixels>(stripBytes, tally);
        band->whole = stripConverter(encoded, rowsPerStrip);
        if (const int rest = (band->bottom - band->top) % rowsPerStrip) band->last = stripConverter(encoded, rest);
        const bool lastNeeded = (band->bottom - band->top) % rowsPerStrip != 0;
        if (!band->strip->pixels() || !band->whole || (lastNeeded && !band->last)) return nullptr;
        strips->bands_.push_back(std::move(band));
    }
    return strips;
}

void FittedStrips::convert(const QImage& frame, std::uint8_t* planes) {
    // Each band is already one of the conversion's threads: handing its scale on to Qt's pool would make it
    // wait for that pool, whose threads may be the very callers waiting for the bands (one pool thread on
    // one core).
    std::vector<std::jthread> helpers;
    for (std::size_t index = 1; index < bands_.size(); ++index) {
        const auto fit = [&, band = bands_[index].get()] { band->convert(frame, encoded_, planes); };
        try {
            helpers.emplace_back(fit);
        } catch (const std::system_error&) {
            fit();  // no thread to be had: this one fits the band
        }
    }
    bands_.front()->convert(frame, encoded_, planes);
}

void FittedStrips::paintRows(std::uint8_t* pixels, qsizetype bytesPerLine, const QImage& frame, QSize size, const QRect& rows) {
    std::fill_n(reinterpret_cast<QRgb*>(pixels), qsizetype(rows.height()) * bytesPerLine / qsizetype(sizeof(QRgb)), qRgb(0, 0, 0));
    if (frame.isNull() || size.isEmpty()) return;
    const QSize scaled = frame.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    QImage strip(pixels, size.width(), rows.height(), bytesPerLine, QImage::Format_RGB32);
    QPainter painter(&strip);
    painter.translate(0, -rows.top());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}

}  // namespace media
