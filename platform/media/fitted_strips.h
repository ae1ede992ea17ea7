#pragma once

#include "platform/media/mapped_pixels.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <gst/video/video.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace media {

// Camera frames fitted to a movie picture (scaled to fill it and cropped, black where they leave room) and
// converted to the encoder's planes a strip of rows at a time, on a few threads: no whole fitted picture is
// held, only a strip of it per thread, and the planes come out as a conversion of the whole picture would
// make them.
class FittedStrips {
public:
    // encoded: a planar layout of the movie's size (I420). The strips are counted in the tally. Null when
    // a converter or a strip cannot be made.
    static std::unique_ptr<FittedStrips> create(const GstVideoInfo& encoded, std::shared_ptr<PixelTally> tally = nullptr);
    ~FittedStrips();
    FittedStrips(const FittedStrips&) = delete;
    FittedStrips& operator=(const FittedStrips&) = delete;

    // Fills planes, laid out as the encoded picture, with the frame fitted. Calls come one at a time.
    void convert(const QImage& frame, std::uint8_t* planes);

    // Paints rows of the fitted picture of the movie size into pixels, which hold just those rows: black,
    // and the frame scaled over them. Each pixel comes from its own place in the frame, so strips paint what
    // one painter over the whole picture would.
    static void paintRows(std::uint8_t* pixels, qsizetype bytesPerLine, const QImage& frame, QSize size, const QRect& rows);
    // Threads a conversion may take: at a movie's size more gain little.
    static unsigned threads();

private:
    struct Band;
    explicit FittedStrips(const GstVideoInfo& encoded);

    GstVideoInfo encoded_;
    std::vector<std::unique_ptr<Band>> bands_;
};

}  // namespace media
