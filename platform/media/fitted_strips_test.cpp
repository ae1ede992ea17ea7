#include "platform/media/fitted_strips.h"

#include "platform/media/movie_writer.h"
#include "platform/media/pattern_camera.h"

#include <QThreadPool>

#include <chrono>
#include <future>
#include <vector>

#include <gtest/gtest.h>

namespace media {
namespace {

GstVideoInfo planarInfo(QSize size) {
    gst_init(nullptr, nullptr);
    GstVideoInfo info;
    gst_video_info_set_format(&info, GST_VIDEO_FORMAT_I420, size.width(), size.height());
    return info;
}

// The whole fitted picture converted at once, as the encoder's planes.
std::vector<std::uint8_t> wholeConversion(const QImage& frame, const GstVideoInfo& encoded) {
    const QSize size(GST_VIDEO_INFO_WIDTH(&encoded), GST_VIDEO_INFO_HEIGHT(&encoded));
    QImage fitted = MovieWriter::fitted(frame, size);
    GstVideoInfo in;
    gst_video_info_set_format(&in, GST_VIDEO_FORMAT_BGRx, size.width(), size.height());
    std::vector<std::uint8_t> planes(GST_VIDEO_INFO_SIZE(&encoded));
    GstVideoConverter* converter = gst_video_converter_new(&in, const_cast<GstVideoInfo*>(&encoded), nullptr);
    GstBuffer* source = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, fitted.bits(), gsize(fitted.sizeInBytes()), 0,
                                                    gsize(fitted.sizeInBytes()), nullptr, nullptr);
    GstBuffer* target = gst_buffer_new_wrapped_full(GstMemoryFlags(0), planes.data(), planes.size(), 0, planes.size(), nullptr, nullptr);
    GstVideoFrame from{}, to{};
    if (gst_video_frame_map(&from, &in, source, GST_MAP_READ)) {
        if (gst_video_frame_map(&to, const_cast<GstVideoInfo*>(&encoded), target, GST_MAP_WRITE)) {
            gst_video_converter_frame(converter, &from, &to);
            gst_video_frame_unmap(&to);
        }
        gst_video_frame_unmap(&from);
    }
    gst_buffer_unref(source);
    gst_buffer_unref(target);
    gst_video_converter_free(converter);
    return planes;
}

// A frame fitted and converted strip by strip on a few threads gives the planes of the whole fitted picture
// converted at once, to the byte: sizes whose bands and strips end on odd rows, small movies whose colours
// differ from a large one's, and frames wider, taller and larger than the movie.
TEST(FittedStripsTest, StripsGiveThePlanesOfTheWholePictureConvertedAtOnce) {
    struct Case {
        QSize frame, movie;
    };
    const Case cases[] = {{{1920, 1080}, {2160, 3840}}, {{1080, 1920}, {3840, 2160}}, {{1280, 720}, {720, 1280}},
                          {{641, 479}, {1081, 1919}},   {{4032, 3024}, {1080, 1920}}, {{320, 240}, {160, 120}},
                          {{64, 48}, {64, 47}}};
    for (const auto& [frameSize, movieSize] : cases) {
        const GstVideoInfo encoded = planarInfo(movieSize);
        const auto strips = FittedStrips::create(encoded);
        ASSERT_TRUE(strips);
        const QImage frame = PatternCameraSystem::frame(frameSize.width(), frameSize.height(), 7, 0.3);
        // Zero, as the reference and a fresh mapping: the rows that pad an odd picture's planes are nobody's.
        std::vector<std::uint8_t> planes(GST_VIDEO_INFO_SIZE(&encoded));
        strips->convert(frame, planes.data());
        EXPECT_TRUE(planes == wholeConversion(frame, encoded)) << frameSize.width() << "x" << frameSize.height() << " into "
                                                               << movieSize.width() << "x" << movieSize.height();
    }
}

// A recording's pictures may come from a thread of Qt's global pool, and on one core that pool has one
// thread: fitting the picture in bands then may not wait for the pool. Raising the pool's room afterwards
// frees a conversion caught waiting, so that a failure ends.
TEST(FittedStripsTest, APictureConvertedOnTheOnlyPoolThreadIsFinished) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    const GstVideoInfo encoded = planarInfo({2160, 3840});
    const auto strips = FittedStrips::create(encoded);
    ASSERT_TRUE(strips);
    const QImage frame = PatternCameraSystem::frame(1920, 1080, 7, 0.3);
    std::vector<std::uint8_t> planes(GST_VIDEO_INFO_SIZE(&encoded));
    std::promise<void> converted;
    auto finished = converted.get_future();
    pool.start([&] {
        strips->convert(frame, planes.data());
        converted.set_value();
    });
    const bool done = finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    pool.setMaxThreadCount(std::max(threads, 2));
    EXPECT_TRUE(done) << "the conversion waits for the pool it runs on";
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    EXPECT_TRUE(planes == wholeConversion(frame, encoded));
}

}  // namespace
}  // namespace media
