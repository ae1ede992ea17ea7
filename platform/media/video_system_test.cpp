#include "platform/media/video_system.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace media {
namespace {

// A back end that hands over pictures as one filtering on its decoding side would.
class HandingPlayback : public VideoPlayback {
public:
    void load(const QUrl&) override {}
    void play() override {}
    void pause() override {}
    bool isPlaying() const override { return false; }
    void seek(double) override {}
    void step(int) override {}
    double currentTime() const override { return 0; }
    double duration() const override { return 0; }
    void setVolume(float) override {}

    using VideoPlayback::show;
};

QImage filled(QRgb colour) {
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

std::shared_ptr<const PictureFilter> fillingWith(QRgb colour) {
    return std::make_shared<const PictureFilter>([colour](const QImage&) { return filled(colour); });
}

// Which picture shows: the decoded one without a filter; the back end's own while the filter that made it is
// still the current one; otherwise the decoded picture through the current filter, so a picture filtered as
// the filter changed never shows the old one's colours.
TEST(VideoPlaybackTest, APictureShowsThroughTheFilterCurrentWhenItArrives) {
    const QRgb decoded = qRgb(200, 0, 0), backEnds = qRgb(0, 200, 0), current = qRgb(0, 0, 200);
    const auto old = fillingWith(qRgb(9, 9, 9));
    struct Case {
        const char* name;
        bool filtered;
        bool filteredByCurrent;
        bool backEndFiltered;
        QRgb shows;
    };
    const Case cases[] = {
        {"no filter", false, false, false, decoded},
        {"no filter, a back end's picture of an old one", false, false, true, decoded},
        {"made by the current filter", true, true, true, backEnds},
        {"made by an old filter", true, false, true, current},
        {"filtered by nobody", true, false, false, current},
    };
    for (const Case& test : cases) {
        HandingPlayback playback;
        const auto filter = fillingWith(current);
        playback.setPictureFilter(test.filtered ? filter : nullptr);
        QImage shown;
        playback.pictureHandler = [&](const QImage& picture) { shown = picture; };
        const PictureFilter* madeBy = test.filteredByCurrent ? filter.get() : old.get();
        if (test.backEndFiltered) playback.show(filled(decoded), filled(backEnds), madeBy);
        else playback.show(filled(decoded));
        ASSERT_FALSE(shown.isNull()) << test.name;
        EXPECT_EQ(shown.pixel(1, 1), test.shows) << test.name;
    }
}

}  // namespace
}  // namespace media
