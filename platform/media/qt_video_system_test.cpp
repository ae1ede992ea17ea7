#include "platform/media/qt_video_system.h"

#include "platform/media/declared_picture_size.h"
#include "platform/media/movie_writer.h"

#include "platform/media/test_h264_fixture.h"
#include "platform/media/test_h265_fixture.h"
#include "platform/media/test_stress_rounds.h"
#include "platform/media/test_video_fixture.h"
#include "platform/media/video_picture_bound.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <expected>
#include <future>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace media {
namespace {

int rounds() { return testing::stressRounds(5); }

QUrl clip(const char* path) { return QUrl::fromLocalFile(testsupport::testdataPath(QString::fromLatin1(path))); }

// A software decoder in any pipeline of the process starts a few threads, not one per core: each keeps
// pictures of its own in memory.
TEST(QtVideoSystemTest, DecodersInAnyPipelineStartOnlyAFewThreads) {
    QtVideoSystem system;
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    GstElement* bin = gst_bin_new(nullptr);
    GstElement* decoder = gst_element_factory_make("avdec_h264", nullptr);
    if (!decoder) {
        gst_object_unref(bin);
        GTEST_SKIP() << "no H.264 decoder";
    }
    gst_bin_add(GST_BIN(bin), decoder);
    int threads = 0;
    g_object_get(decoder, "max-threads", &threads, nullptr);
    gst_object_unref(bin);
    EXPECT_GT(threads, 0) << "0 starts a thread per core";
    EXPECT_LE(threads, 4);
}

// The software decoders added to any bin while the watch lives, kept for their settings to be read after.
class AddedDecoders {
public:
    AddedDecoders()
        : signal_(g_signal_lookup("element-added", GST_TYPE_BIN)),
          hook_(g_signal_add_emission_hook(signal_, 0, &AddedDecoders::added, this, nullptr)) {}
    ~AddedDecoders() {
        stop();
        for (GstElement* decoder : decoders_) gst_object_unref(decoder);
    }
    void stop() {
        if (hook_) g_signal_remove_emission_hook(signal_, std::exchange(hook_, 0));
    }
    // Pictures the decoders handed on whose times start within [from, to) seconds.
    int picturesHandedOnBetween(double from, double to) {
        std::lock_guard lock(handedOn_->mutex);
        return int(std::count_if(handedOn_->starts.begin(), handedOn_->starts.end(),
                                 [&](GstClockTime start) { return start >= from * GST_SECOND && start < to * GST_SECOND; }));
    }
    std::vector<int> threads() {
        std::lock_guard lock(mutex_);
        std::vector<int> counts;
        for (GstElement* decoder : decoders_) {
            int count = 0;
            g_object_get(decoder, "max-threads", &count, nullptr);
            counts.push_back(count);
        }
        return counts;
    }

private:
    static gboolean added(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
        auto& self = *static_cast<AddedDecoders*>(data);
        auto* element = count >= 2 ? GST_ELEMENT(g_value_get_object(&values[1])) : nullptr;
        GstElementFactory* factory = element ? gst_element_get_factory(element) : nullptr;
        if (factory && g_str_has_prefix(GST_OBJECT_NAME(factory), "avdec_")) {
            if (GstPad* output = gst_element_get_static_pad(element, "src")) {
                // The count outlives the watch while the decoder's pipeline winds down.
                gst_pad_add_probe(output, GST_PAD_PROBE_TYPE_BUFFER, &AddedDecoders::handedOn,
                                  new std::shared_ptr<HandedOn>(self.handedOn_),
                                  [](gpointer data) { delete static_cast<std::shared_ptr<HandedOn>*>(data); });
                gst_object_unref(output);
            }
            std::lock_guard lock(self.mutex_);
            self.decoders_.push_back(GST_ELEMENT(gst_object_ref(element)));
        }
        return TRUE;
    }

    struct HandedOn {
        std::mutex mutex;
        std::vector<GstClockTime> starts;
    };
    static GstPadProbeReturn handedOn(GstPad*, GstPadProbeInfo* info, gpointer data) {
        auto& handed = **static_cast<std::shared_ptr<HandedOn>*>(data);
        std::lock_guard lock(handed.mutex);
        handed.starts.push_back(GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
        return GST_PAD_PROBE_OK;
    }

    std::shared_ptr<HandedOn> handedOn_ = std::make_shared<HandedOn>();
    guint signal_;
    gulong hook_;
    std::mutex mutex_;
    std::vector<GstElement*> decoders_;
};

// A read of one picture decodes on one thread: a second would only hold more pictures. A pipeline of the
// same file outside such a read decodes on more.
// An MPEG-4 movie of a second, which the software decoders read (the fixtures' motion JPEG is not).
std::expected<QUrl, QString> mpeg4Movie(const QString& path) {
    auto writer = MovieWriter::create({path, {64, 48}, 10});
    if (!writer) return std::unexpected(writer.error());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int index = 0; index < 10; ++index) (*writer)->appendFrame(picture, index / 10.0);
    std::promise<std::expected<void, QString>> finished;
    (*writer)->finish([&finished](std::expected<void, QString> outcome) { finished.set_value(outcome); });
    if (const auto outcome = finished.get_future().get(); !outcome) return std::unexpected(outcome.error());
    return QUrl::fromLocalFile(path);
}

TEST(QtVideoSystemTest, AOnePictureReadDecodesOnOneThreadAndOthersOnMore) {
    const testsupport::TempFolder folder;
    const auto movie = mpeg4Movie(folder.filePath("movie.mov"));
    if (!movie) GTEST_SKIP() << movie.error().toStdString();
    const QUrl url = *movie;
    const QtVideoSystem system;
    AddedDecoders read;
    ASSERT_TRUE(system.pictureAt(url, 0.5).has_value());
    read.stop();
    const auto readThreads = read.threads();
    ASSERT_FALSE(readThreads.empty()) << "the read used no software decoder";
    for (const int threads : readThreads) EXPECT_EQ(threads, 1);

    AddedDecoders played;
    GstElement* bin = gst_bin_new(nullptr);
    GstElement* source = gst_element_factory_make("filesrc", nullptr);
    GstElement* decoder = gst_element_factory_make("avdec_mpeg4", nullptr);
    ASSERT_TRUE(source && decoder);
    g_object_set(source, "location", url.toLocalFile().toLocal8Bit().constData(), nullptr);
    gst_bin_add_many(GST_BIN(bin), source, decoder, nullptr);
    played.stop();
    const auto playedThreads = played.threads();
    gst_object_unref(bin);
    ASSERT_EQ(playedThreads.size(), 1u);
    EXPECT_GT(playedThreads.front(), 1);
}

// Many reads at once, each of a player given its source on a thread of its own while others decode:
// every one comes back, and every one finds the clip's picture.
TEST(QtVideoSystemTest, ReadsOnManyThreadsAtOnceEachFindThePicture) {
    const QtVideoSystem system;
    const QUrl clips[] = {clip("media/media_files/Clips/sea.mov"), clip("instagram/media/waves.mov"), clip("social/media/tiktok_1.mov")};
    const VideoTracks first = system.readTracks(clips[0]);
    if (!first.playable) GTEST_SKIP() << "no decoder for the clips' video on this machine";
    constexpr int threadCount = 4;
    std::atomic<int> found = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds(); ++round) {
                const VideoTracks tracks = system.readTracks(clips[(round + t) % 3]);
                if (tracks.playable && !tracks.naturalSize.isEmpty()) ++found;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(found, threadCount * rounds());
}

// Live players loaded, played, sought and reloaded over and over, each clip given to the decoder before
// the next: the main thread is never held up for good, every clip shows its pictures unless its player
// was caught and left behind, and after the last round a clip still shows.
TEST(QtVideoSystemTest, LivePlayersReloadedManyTimesKeepTheMainThreadFree) {
    QtVideoSystem system;
    const QUrl clips[] = {clip("media/media_files/Clips/sea.mov"), clip("instagram/media/waves.mov"), clip("social/media/tiktok_1.mov")};
    if (!system.readTracks(clips[0]).playable) GTEST_SKIP() << "no decoder for the clips' video on this machine";
    const testing::LeftBehindPlayers leftBehind;
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    playback->setVolume(0);
    int pictures = 0;
    playback->pictureHandler = [&](const QImage& picture) { pictures += !picture.isNull(); };
    const auto shows = [&] { return testsupport::runMainLoopUntil([&] { return pictures > 0; }); };
    int shown = 0;
    const int count = 4 * rounds();
    for (int round = 0; round <= count; ++round) {
        pictures = 0;
        playback->load(clips[round % 3]);
        if (round % 2) playback->play();
        if (round == count) break;
        shown += shows();
        if (round % 3 == 1) playback->seek(0.5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, round % 3);
    }
    EXPECT_TRUE(shows());
    EXPECT_EQ(shown + leftBehind.count(), count);
}

// A video replaced while it still loads shows none of its pictures: the first picture to arrive, and every
// one after it, is the replacement's.
TEST(QtVideoSystemTest, AVideoReplacedWhileItLoadsShowsNoneOfItsPictures) {
    testsupport::TempFolder folder;
    const auto first = testing::makePlayableVideoFixture(folder.filePath("first.mov"));
    if (!first) GTEST_SKIP() << first.error().toStdString();
    testing::VideoFixture small;
    small.size = {32, 24};
    const auto second = testing::makePlayableVideoFixture(folder.filePath("second.mov"), small);
    ASSERT_TRUE(second.has_value()) << second.error().toStdString();
    QtVideoSystem system;
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    playback->setVolume(0);
    std::vector<QSize> sizes;
    playback->pictureHandler = [&](const QImage& picture) { sizes.push_back(picture.size()); };
    for (int round = 0; round < rounds(); ++round) {
        sizes.clear();
        playback->load(*first);
        playback->play();
        playback->load(*second);
        playback->play();
        ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return sizes.size() >= 3; }));
        EXPECT_EQ(std::ranges::count(sizes, small.size), std::ssize(sizes)) << round;
    }
}

// Frames that declare a size past the bound are never made into pictures, whatever the decoder gives:
// the clip plays as no video, with no picture and no crash.
TEST(QtVideoSystemTest, PicturesDeclaredLargerThanTheBoundAreNeverMade) {
    testsupport::TempFolder folder;
    const auto clip = testing::makePlayableVideoFixture(folder.filePath("huge.mov"));
    if (!clip) GTEST_SKIP() << clip.error().toStdString();
    QtVideoSystem system;
    ASSERT_TRUE(system.readTracks(*clip).playable);
    ASSERT_TRUE(testing::declarePictureSize(clip->toLocalFile(), QSize(largestVideoPicture.width() + 8, 1000)));
    const VideoTracks tracks = system.readTracks(*clip);
    EXPECT_FALSE(tracks.playable);
    EXPECT_FALSE(system.pictureAt(*clip, 0).has_value());
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    playback->setVolume(0);
    int pictures = 0;
    playback->pictureHandler = [&](const QImage&) { ++pictures; };
    playback->load(*clip);
    playback->play();
    // The clip's whole length of real playback.
    testsupport::runMainLoopUntil([] { return false; }, 1200);
    EXPECT_EQ(pictures, 0);
}

// A decoder is never handed a picture whose frame header declares a size past the bound: its output is
// never sized for one, the stream fails at once, and one line names the file.
TEST(QtVideoSystemTest, ADecoderNeverStartsOnAPictureDeclaredLargerThanTheBound) {
    testsupport::TempFolder folder;
    const auto clip = testing::makePlayableVideoFixture(folder.filePath("declares.mov"));
    if (!clip) GTEST_SKIP() << clip.error().toStdString();
    // A size past the bound that is cheap to decode all the same, so the old way shows without gigabytes.
    const QSize declared(largestVideoPicture.width() + 8, 16);
    ASSERT_TRUE(testing::declarePictureSize(clip->toLocalFile(), declared));
    QtVideoSystem system;
    // The first player of the process prepares every pipeline's decoders.
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    ::testing::internal::CaptureStderr();
    GError* failure = nullptr;
    GstElement* pipeline = gst_parse_launch(
        qPrintable(QStringLiteral("filesrc location=\"%1\" ! qtdemux ! jpegdec name=decoder ! fakesink").arg(clip->toLocalFile())), &failure);
    if (!pipeline) {
        g_clear_error(&failure);
        GTEST_SKIP() << "no motion-JPEG pipeline on this machine";
    }
    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* end = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(GST_MESSAGE_TYPE(end), GST_MESSAGE_ERROR);
    GstElement* decoder = gst_bin_get_by_name(GST_BIN(pipeline), "decoder");
    GstPad* output = gst_element_get_static_pad(decoder, "src");
    GstCaps* outputCaps = gst_pad_get_current_caps(output);
    EXPECT_EQ(outputCaps, nullptr) << "the decoder sized its output for the picture";
    if (outputCaps) gst_caps_unref(outputCaps);
    gst_object_unref(output);
    gst_object_unref(decoder);
    gst_message_unref(end);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said.count(clip->toLocalFile()), 1) << said.toStdString();
}

TEST(DeclaredPictureSizeTest, TheFrameHeaderTellsTheSizeBeforeThePictureData) {
    QByteArray plain;
    {
        QBuffer out(&plain);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(&out, "JPEG"));
    }
    const qsizetype frame = plain.indexOf("\xff\xc0");
    ASSERT_GT(frame, 0);
    QByteArray huge = plain;
    qToBigEndian(quint16(30000), huge.data() + frame + 5);
    qToBigEndian(quint16(29000), huge.data() + frame + 7);
    QByteArray filled = plain;
    filled.insert(2, QByteArray(3, '\xff'));
    QByteArray scanFirst = plain;
    scanFirst[frame + 1] = '\xda';
    const std::pair<QByteArray, std::optional<QSize>> cases[] = {
        {plain, QSize(64, 48)},
        {huge, QSize(29000, 30000)},
        {filled, QSize(64, 48)},
        {plain.left(frame + 6), std::nullopt},
        {scanFirst, std::nullopt},
        {plain.mid(2), std::nullopt},
        {QByteArray("\xff\xd8\xff\xe0\x00\x01", 6), std::nullopt},
        {QByteArray(), std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(jpegDeclaredSize(cases[i].first), cases[i].second) << i;
}

TEST(DeclaredPictureSizeTest, AnH264SequenceParameterSetTellsItsCodedSize) {
    using testing::SequenceFixture;
    const QByteArray huge = testing::h264SequenceUnit({.macroblocks = {1875, 1875}});
    // A width whose code holds two zero bytes and a small one, which the writer breaks with an emulation
    // prevention byte; read whole, it is held at a size far past any bound.
    const QByteArray escaped = testing::h264SequenceUnit({.macroblocks = {1 << 29, 2}});
    ASSERT_TRUE(escaped.contains(QByteArray("\0\0\3", 3)));
    QByteArray notASet = testing::h264SequenceUnit({});
    notASet[0] = '\x68';
    QByteArray tooLongACode = testing::h264SequenceUnit({});
    tooLongACode.replace(4, 1, QByteArray(5, '\0'));
    const struct {
        const char* name;
        QByteArray unit;
        std::optional<QSize> size;
    } cases[] = {
        {"baseline", testing::h264SequenceUnit({}), QSize(64, 48)},
        {"declaring 30000x30000", huge, QSize(30000, 30000)},
        {"high profile, scaling lists", testing::h264SequenceUnit({.macroblocks = {120, 68}, .profile = 100, .scalingLists = true}), QSize(1920, 1088)},
        {"fields", testing::h264SequenceUnit({.macroblocks = {45, 18}, .framesOnly = false}), QSize(720, 576)},
        {"order type 1", testing::h264SequenceUnit({.macroblocks = {8, 8}, .orderType = 1}), QSize(128, 128)},
        {"order type 2", testing::h264SequenceUnit({.macroblocks = {8, 8}, .orderType = 2}), QSize(128, 128)},
        {"emulation prevention", escaped, QSize(1 << 24, 32)},
        {"cut before the height", huge.left(huge.size() - 3), std::nullopt},
        {"a picture parameter set", notASet, std::nullopt},
        {"a code longer than 32 bits", tooLongACode, std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(h264SequenceDeclaredSize(c.unit), c.size) << c.name;

    // In a stream and in a configuration record, the largest of the sets counts, whichever comes first.
    const QByteArray small = testing::h264SequenceUnit({});
    const QByteArray wide = testing::h264SequenceUnit({.macroblocks = {520, 1}});
    const QByteArray slice = testing::h264SliceUnit();
    QByteArray prefixed;
    for (const QByteArray& unit : {small, wide, slice}) prefixed += QByteArray("\0\0\0", 3) + char(unit.size()) + unit;
    EXPECT_EQ(h264StreamDeclaredSize(testing::h264ByteStream({small, testing::h264PictureUnit(), slice})), QSize(64, 48));
    EXPECT_EQ(h264StreamDeclaredSize(testing::h264ByteStream({slice, wide, small})), QSize(8320, 48));
    EXPECT_EQ(h264StreamDeclaredSize(QByteArray("\0\0\1", 3) + huge.left(6)), std::nullopt);
    EXPECT_EQ(h264StreamDeclaredSize(testing::h264ByteStream({slice})), std::nullopt);
    EXPECT_EQ(h264StreamDeclaredSize(prefixed, 4), QSize(8320, 48));
    // A length running past the end is read as far as the bytes go.
    const QByteArray overlong = QByteArray("\0\0\0", 3) + char(small.size()) + small + QByteArray("\0\0\xff\xff", 4) + wide;
    EXPECT_EQ(h264StreamDeclaredSize(overlong, 4), QSize(8320, 48));
    const QByteArray record = testing::h264ConfigurationRecord(huge, testing::h264PictureUnit());
    EXPECT_EQ(h264ConfigurationDeclaredSize(record), QSize(30000, 30000));
    EXPECT_EQ(h264ConfigurationDeclaredSize(record.left(10)), std::nullopt);
    EXPECT_EQ(h264UnitLengthSize(record), 4);
    // A decoder reads a set in the picture sets' list too, and codec data of no version 1 as start codes.
    EXPECT_EQ(h264ConfigurationDeclaredSize(testing::h264ConfigurationRecord(small, huge)), QSize(30000, 30000));
    const QByteArray startCodes = testing::h264ByteStream({huge, testing::h264PictureUnit()});
    EXPECT_EQ(h264ConfigurationDeclaredSize(startCodes), QSize(30000, 30000));
    EXPECT_EQ(h264UnitLengthSize(startCodes), 0);
}

TEST(DeclaredPictureSizeTest, AnH265SequenceParameterSetTellsItsSize) {
    using testing::h265SequenceUnit;
    const QByteArray huge = h265SequenceUnit({.size = {30000, 30000}});
    // The profile's zero constraint flags are broken by emulation prevention bytes.
    ASSERT_TRUE(huge.contains(QByteArray("\0\0\3", 3)));
    QByteArray notASet = h265SequenceUnit({});
    notASet[0] = char(34 << 1);
    // The set's id written with 40 leading zeros.
    testing::UnitWriter longCode;
    longCode.bits(1, 8);
    testing::writeH265Profile(longCode, true);
    longCode.bits(0, 32);
    longCode.bits(0, 8);
    longCode.bits(1, 1);
    const QByteArray tooLongACode = longCode.unit(testing::h265Header(33));
    const struct {
        const char* name;
        QByteArray unit;
        std::optional<QSize> size;
    } cases[] = {
        {"plain", h265SequenceUnit({}), QSize(64, 48)},
        {"declaring 30000x30000", huge, QSize(30000, 30000)},
        {"sub-layers giving profiles", h265SequenceUnit({.size = {9000, 64}, .extraSubLayers = 2, .subLayerProfiles = true}), QSize(9000, 64)},
        {"sub-layers without profiles", h265SequenceUnit({.size = {1920, 1080}, .extraSubLayers = 6}), QSize(1920, 1080)},
        {"colour planes apart", h265SequenceUnit({.size = {3840, 2160}, .chromaFormat = 3}), QSize(3840, 2160)},
        {"a layer above the base", h265SequenceUnit({.size = {16000, 16000}, .layer = 1}), QSize(16000, 16000)},
        {"a layer sized by its video set", h265SequenceUnit({.extraSubLayers = 7, .layer = 1}), std::nullopt},
        {"held far past any bound", h265SequenceUnit({.size = {1 << 30, 8}}), QSize(1 << 24, 8)},
        {"no width", h265SequenceUnit({.size = {0, 48}}), std::nullopt},
        {"cut in the profile", huge.left(9), std::nullopt},
        {"cut in the height", huge.left(huge.size() - 6), std::nullopt},
        {"a picture parameter set", notASet, std::nullopt},
        {"a code longer than 32 bits", tooLongACode, std::nullopt},
        {"one header byte", huge.left(1), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(h265SequenceDeclaredSize(c.unit), c.size) << c.name;
}

// In a stream and in its codec data, the largest of the sets counts, whichever comes first; codec data
// that starts like a start code is units after start codes, as a decoder takes it.
TEST(DeclaredPictureSizeTest, AnH265StreamAndItsCodecDataTellTheLargestSet) {
    const QByteArray small = testing::h265SequenceUnit({});
    const QByteArray huge = testing::h265SequenceUnit({.size = {30000, 30000}});
    const QByteArray video = testing::h265VideoUnit();
    const QByteArray picture = testing::h265PictureUnit();
    const QByteArray slice = testing::h265SliceUnit();
    QByteArray prefixed;
    for (const QByteArray& unit : {small, huge, slice}) prefixed += QByteArray("\0\0\0", 3) + char(unit.size()) + unit;
    const QByteArray record = testing::h265ConfigurationRecord({video, small, huge, picture});
    // A record whose version byte says 0 is still a record to the decoder.
    QByteArray versionZero = record;
    versionZero[0] = '\0';
    // A set in an array typed as another kind is still read by the decoder.
    QByteArray mistyped = testing::h265ConfigurationRecord({video, huge});
    mistyped[23 + 5 + video.size()] = char(0x80 | 34);
    const struct {
        const char* name;
        std::optional<QSize> size;
        std::optional<QSize> expected;
    } cases[] = {
        {"start codes, small", h265StreamDeclaredSize(testing::h264ByteStream({video, small, picture, slice})), QSize(64, 48)},
        {"start codes, huge after small", h265StreamDeclaredSize(testing::h264ByteStream({slice, small, huge})), QSize(30000, 30000)},
        {"start codes, no set", h265StreamDeclaredSize(testing::h264ByteStream({video, slice})), std::nullopt},
        {"lengths", h265StreamDeclaredSize(prefixed, 4), QSize(30000, 30000)},
        {"record", h265ConfigurationDeclaredSize(record), QSize(30000, 30000)},
        {"record of version 0", h265ConfigurationDeclaredSize(versionZero), QSize(30000, 30000)},
        {"set in another kind's array", h265ConfigurationDeclaredSize(mistyped), QSize(30000, 30000)},
        {"record cut in the large set", h265ConfigurationDeclaredSize(record.left(record.size() - picture.size() - 10)), QSize(64, 48)},
        {"record cut in its header", h265ConfigurationDeclaredSize(record.left(20)), std::nullopt},
        {"codec data of start codes", h265ConfigurationDeclaredSize(testing::h264ByteStream({video, huge})), QSize(30000, 30000)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
    EXPECT_EQ(h265UnitLengthSize(record), 4);
    EXPECT_EQ(h265UnitLengthSize(testing::h264ByteStream({video, huge})), 0);
}

// H.264 and H.265 streams declare their size only in their sequence parameter sets, carried in their caps'
// codec data or among their pictures: a decoder is never handed one declaring a size past the bound, and
// one line names the file.
TEST(QtVideoSystemTest, ADecoderNeverStartsOnAStreamWhoseSetsDeclareMoreThanTheBound) {
    testsupport::TempFolder folder;
    const QByteArray huge = testing::h264SequenceUnit({.macroblocks = {1875, 1875}});
    const QByteArray slice = testing::h264SliceUnit();
    const QByteArray record = testing::h264ConfigurationRecord(huge, testing::h264PictureUnit());
    const QByteArray hugeH265 = testing::h265SequenceUnit({.size = {30000, 30000}});
    const QByteArray sliceH265 = testing::h265SliceUnit();
    const QByteArray recordH265 = testing::h265ConfigurationRecord({testing::h265VideoUnit(), hugeH265, testing::h265PictureUnit()});
    const QByteArray smallRecordH265 =
        testing::h265ConfigurationRecord({testing::h265VideoUnit(), testing::h265SequenceUnit({}), testing::h265PictureUnit()});
    QByteArray prefixedH265;
    for (const QByteArray& unit : {hugeH265, sliceH265}) prefixedH265 += QByteArray("\0\0\0", 3) + char(unit.size()) + unit;
    const struct {
        const char* name;
        QByteArray bytes;
        QString caps;
        const char* decoder;
    } cases[] = {
        {"h264 sets among the pictures", testing::h264ByteStream({huge, testing::h264PictureUnit(), slice}),
         QStringLiteral("video/x-h264,stream-format=byte-stream,alignment=au"), "avdec_h264"},
        {"h264 sets in the caps' record", QByteArray("\0\0\0", 3) + char(slice.size()) + slice,
         QStringLiteral("video/x-h264,stream-format=avc,alignment=au,codec_data=(buffer)") + QString::fromLatin1(record.toHex()), "avdec_h264"},
        {"h265 sets among the pictures",
         testing::h264ByteStream({testing::h265VideoUnit(), hugeH265, testing::h265PictureUnit(), sliceH265}),
         QStringLiteral("video/x-h265,stream-format=byte-stream,alignment=au"), "avdec_h265"},
        {"h265 sets in the caps' record", QByteArray("\0\0\0", 3) + char(sliceH265.size()) + sliceH265,
         QStringLiteral("video/x-h265,stream-format=hvc1,alignment=au,codec_data=(buffer)") + QString::fromLatin1(recordH265.toHex()),
         "avdec_h265"},
        {"h265 sets after lengths among the pictures", prefixedH265,
         QStringLiteral("video/x-h265,stream-format=hev1,alignment=au,codec_data=(buffer)") + QString::fromLatin1(smallRecordH265.toHex()),
         "avdec_h265"},
    };
    QtVideoSystem system;
    // The first player of the process prepares every pipeline's decoders.
    const auto playback = system.makePlayback(PlaybackHandover::Waited);
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name).replace(' ', '-').remove('\'') + ".stream");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        ::testing::internal::CaptureStderr();
        GError* failure = nullptr;
        GstElement* pipeline = gst_parse_launch(
            qPrintable(QStringLiteral("filesrc location=\"%1\" ! %2 ! %3 name=decoder ! fakesink").arg(path, c.caps, QLatin1String(c.decoder))),
            &failure);
        if (!pipeline) {
            ::testing::internal::GetCapturedStderr();
            g_clear_error(&failure);
            GTEST_SKIP() << "no " << c.decoder << " on this machine";
        }
        ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE) << c.name;
        GstBus* bus = gst_element_get_bus(pipeline);
        GstMessage* end = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
        ASSERT_NE(end, nullptr) << c.name;
        EXPECT_EQ(GST_MESSAGE_TYPE(end), GST_MESSAGE_ERROR) << c.name;
        gst_message_unref(end);
        gst_object_unref(bus);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
        EXPECT_EQ(said.count(path + QStringLiteral(" declares pictures of 30000×30000")), 1) << c.name << ": " << said.toStdString();
    }
}

// An MP4 clip of one picture whose track says 64×48, its stream of the given media and format carrying
// the given codec data and one slice after a 4-byte length; or why it could not be made.
std::expected<QUrl, QString> makeSetsClip(const QString& path, const QString& stream, const QByteArray& record, const QByteArray& slice) {
    const QString caps = stream + QStringLiteral(",alignment=au,width=64,height=48,framerate=10/1,codec_data=(buffer)") +
                         QString::fromLatin1(record.toHex());
    GError* failure = nullptr;
    GstElement* pipeline = gst_parse_launch(
        qPrintable(QStringLiteral("appsrc name=in format=time caps=\"%1\" ! mux.video_0 qtmux name=mux ! filesink location=\"%2\"").arg(caps, path)), &failure);
    if (!pipeline) {
        g_clear_error(&failure);
        return std::unexpected(QStringLiteral("no MP4 muxer on this machine"));
    }
    GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const QByteArray sample = QByteArray("\0\0\0", 3) + char(slice.size()) + slice;
    GstBuffer* buffer = gst_buffer_new_memdup(sample.constData(), sample.size());
    GST_BUFFER_PTS(buffer) = 0;
    GST_BUFFER_DTS(buffer) = 0;
    GST_BUFFER_DURATION(buffer) = GST_SECOND / 10;
    GstFlowReturn pushed = GST_FLOW_OK;
    g_signal_emit_by_name(source, "push-buffer", buffer, &pushed);
    gst_buffer_unref(buffer);
    g_signal_emit_by_name(source, "end-of-stream", &pushed);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* end = gst_bus_timed_pop_filtered(bus, 20 * GST_SECOND, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
    const bool written = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
    if (end) gst_message_unref(end);
    gst_object_unref(bus);
    gst_object_unref(source);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    if (!written) return std::unexpected(QStringLiteral("the MP4 muxer failed"));
    return QUrl::fromLocalFile(path);
}

// A clip whose track says a small size and whose stream's sequence parameter set declares a huge one is
// refused on the stream's size before its decoder starts: no tracks to play, no picture, one line naming
// the file.
TEST(QtVideoSystemTest, AClipIsRefusedOnItsStreamsSizeNotItsTracks) {
    testsupport::TempFolder folder;
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    const auto h265Record = [](QSize size) {
        return testing::h265ConfigurationRecord({testing::h265VideoUnit(), testing::h265SequenceUnit({.size = size}), testing::h265PictureUnit()});
    };
    const struct {
        const char* name;
        QString stream;
        QByteArray record;
        QByteArray slice;
        QSize declared;
    } cases[] = {
        {"h264", QStringLiteral("video/x-h264,stream-format=avc"),
         testing::h264ConfigurationRecord(testing::h264SequenceUnit({.macroblocks = {1875, 1875}}), testing::h264PictureUnit()),
         testing::h264SliceUnit(), QSize(30000, 30000)},
        {"h264-start-codes", QStringLiteral("video/x-h264,stream-format=avc"),
         testing::h264ByteStream({testing::h264SequenceUnit({.macroblocks = {1000, 1000}}), testing::h264PictureUnit()}),
         testing::h264SliceUnit(), QSize(16000, 16000)},
        {"h265", QStringLiteral("video/x-h265,stream-format=hvc1"), h265Record({30000, 30000}), testing::h265SliceUnit(), QSize(30000, 30000)},
        // Small enough that the decoder itself would take it on.
        {"h265-16000", QStringLiteral("video/x-h265,stream-format=hvc1"), h265Record({16000, 16000}), testing::h265SliceUnit(), QSize(16000, 16000)},
    };
    for (const auto& c : cases) {
        const auto clip = makeSetsClip(folder.filePath(QStringLiteral("declares-%1.mp4").arg(QLatin1String(c.name))), c.stream, c.record, c.slice);
        if (!clip) GTEST_SKIP() << clip.error().toStdString();
        ::testing::internal::CaptureStderr();
        const QtVideoSystem system;
        EXPECT_FALSE(system.readTracks(*clip).playable) << c.name;
        EXPECT_FALSE(system.pictureAt(*clip, 0).has_value()) << c.name;
        const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
        const QString line = clip->toLocalFile() + QStringLiteral(" declares pictures of %1×%2").arg(c.declared.width()).arg(c.declared.height());
        EXPECT_EQ(said.count(line), 1) << c.name << ": " << said.toStdString();
    }
}

// A clip red, then blue, whose sound runs on two seconds after the pictures end; or why it could not be made.
std::expected<QString, QString> makeClipWithLongerSound(const QString& path) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (launcher.isEmpty()) return std::unexpected(QStringLiteral("gst-launch-1.0 is not installed"));
    const QString caps = QStringLiteral("video/x-raw,width=64,height=48,framerate=10/1");
    QStringList arguments{"-q", "qtmux", "name=mux", "!", "filesink", "location=" + path, "concat", "name=parts", "!",
                          "videoconvert", "!", "jpegenc", "!", "mux."};
    for (const char* colour : {"0xffff0000", "0xff0000ff"})
        arguments << "videotestsrc" << "num-buffers=5" << "pattern=solid-color" << QStringLiteral("foreground-color=") + colour << "!"
                  << caps << "!" << "parts.";
    arguments << "audiotestsrc" << "num-buffers=300" << "samplesperbuffer=441" << "!"
              << "audio/x-raw,rate=44100,channels=1,format=S16LE" << "!" << "mux.";
    if (QProcess::execute(launcher, arguments) != 0) return std::unexpected(QStringLiteral("gst-launch-1.0 failed"));
    return path;
}

// The last picture of a clip is read by a seek into it: none of the pictures of the second before it is
// handed on by the decoder, as playing up to it, at any speed, would. (The read's first picture comes from
// the start, and the decoder fills the player's queue with the next few seconds before the seek.)
TEST(QtVideoSystemTest, TheLastPictureIsReadBySeekingIntoItNotByPlayingUpToIt) {
    const testsupport::TempFolder folder;
    constexpr int rate = 30, pictures = 300;
    const QString path = folder.filePath("movie.mov");
    auto writer = MovieWriter::create({path, {64, 48}, rate});
    ASSERT_TRUE(writer) << writer.error().toStdString();
    QImage green(64, 48, QImage::Format_RGB32), blue(64, 48, QImage::Format_RGB32);
    green.fill(Qt::green);
    blue.fill(Qt::blue);
    for (int index = 0; index < pictures; ++index) (*writer)->appendFrame(index + 1 < pictures ? green : blue, double(index) / rate);
    std::promise<std::expected<void, QString>> finished;
    (*writer)->finish([&finished](std::expected<void, QString> outcome) { finished.set_value(outcome); });
    if (const auto outcome = finished.get_future().get(); !outcome) GTEST_SKIP() << outcome.error().toStdString();
    const QUrl url = QUrl::fromLocalFile(path);
    const QtVideoSystem system;
    const VideoTracks tracks = system.readTracks(url);
    if (!tracks.playable) GTEST_SKIP() << "no decoder for the movie on this machine";

    AddedDecoders read;
    const auto last = system.pictureAt(url, tracks.duration);
    read.stop();
    ASSERT_TRUE(last.has_value());
    EXPECT_GT(last->image.pixelColor(32, 24).blue(), 200);
    EXPECT_LT(last->image.pixelColor(32, 24).green(), 100);
    const double lastStart = double(pictures - 1) / rate;
    EXPECT_NEAR(last->startTime, lastStart, 0.002) << "the picture's own start, not the point sought";
    EXPECT_NEAR(last->endTime, double(pictures) / rate, 0.002);
    EXPECT_EQ(read.picturesHandedOnBetween(lastStart - 1, lastStart - 0.001), 0) << "pictures played up to the last";
}

// A thumbnail is decoded at a half or a quarter of the stored size where each side stays at least the bound's
// longer side, and whole where it would not; a read of the whole picture beside it is not made smaller.
TEST(QtVideoSystemTest, AThumbnailIsDecodedNoLargerThanItsBoundNeeds) {
    const testsupport::TempFolder folder;
    const QString path = folder.filePath("movie.mov");
    auto writer = MovieWriter::create({path, {640, 480}, 10});
    ASSERT_TRUE(writer) << writer.error().toStdString();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int index = 0; index < 10; ++index) (*writer)->appendFrame(picture, index / 10.0);
    std::promise<std::expected<void, QString>> finished;
    (*writer)->finish([&finished](std::expected<void, QString> outcome) { finished.set_value(outcome); });
    if (const auto outcome = finished.get_future().get(); !outcome) GTEST_SKIP() << outcome.error().toStdString();
    const QUrl url = QUrl::fromLocalFile(path);
    const QtVideoSystem system;
    if (!system.readTracks(url).playable) GTEST_SKIP() << "no decoder for the movie on this machine";
    const struct {
        QSize bound, decoded;
    } cases[] = {{{100, 60}, {160, 120}}, {{120, 120}, {160, 120}}, {{200, 240}, {320, 240}}, {{241, 10}, {640, 480}}, {{}, {640, 480}}};
    for (const auto& [bound, decoded] : cases) {
        const auto thumbnail = system.thumbnailAt(url, 0.5, bound);
        ASSERT_TRUE(thumbnail.has_value()) << bound.width() << "x" << bound.height();
        EXPECT_EQ(thumbnail->image.size(), decoded) << bound.width() << "x" << bound.height();
        EXPECT_GT(thumbnail->image.pixelColor(thumbnail->image.width() / 2, thumbnail->image.height() / 2).blue(), 200);
        EXPECT_NEAR(thumbnail->startTime, 0.5, 0.01);
    }
    // Read side by side, the whole picture stays whole.
    auto beside = std::async(std::launch::async, [&] { return system.thumbnailAt(url, 0.5, {100, 100}); });
    const auto whole = system.pictureAt(url, 0.5);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->image.size(), QSize(640, 480));
    const auto small = beside.get();
    ASSERT_TRUE(small.has_value());
}

// The last picture is the video's last, read from near the end, and when the sound runs on past the
// pictures (nothing to see near the container's end), by playing the clip through.
TEST(QtVideoSystemTest, TheLastPictureIsTheVideosLastWhicheverTrackRunsLonger) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        std::expected<QString, QString> clip;
    } cases[] = {
        {"pictures only", testing::makeVideoFixture(folder.filePath("plain.mov"), {.framesPerColour = 10})},
        {"sound running on", makeClipWithLongerSound(folder.filePath("sound.mov"))},
    };
    const QtVideoSystem system;
    for (const auto& c : cases) {
        if (!c.clip) GTEST_SKIP() << c.clip.error().toStdString();
        const QUrl url = QUrl::fromLocalFile(*c.clip);
        const VideoTracks tracks = system.readTracks(url);
        if (!tracks.playable) GTEST_SKIP() << "no decoder for the clip on this machine";
        const auto last = system.pictureAt(url, tracks.duration);
        ASSERT_TRUE(last.has_value()) << c.name;
        const QColor centre = last->image.pixelColor(last->image.width() / 2, last->image.height() / 2);
        EXPECT_GT(centre.blue(), 200) << c.name;
        EXPECT_LT(centre.red(), 60) << c.name;
        EXPECT_GT(last->startTime, 0.3) << c.name;
    }
}

TEST(VideoPictureBoundTest, EitherWayUpUpToEightK) {
    const std::pair<QSize, bool> cases[] = {
        {{1920, 1080}, true}, {{7680, 4320}, true}, {{4320, 8192}, true}, {{8193, 100}, false},
        {{100, 8193}, false}, {{5000, 5000}, false}, {{30000, 30000}, false}, {{0, 0}, false},
    };
    for (const auto& [size, fits] : cases) EXPECT_EQ(videoPictureFits(size), fits) << size.width() << "x" << size.height();
}

}  // namespace
}  // namespace media
