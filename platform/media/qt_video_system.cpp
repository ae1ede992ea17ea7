#include "platform/media/qt_video_system.h"

#include "platform/media/declared_picture_size.h"
#include "platform/media/decoder_settling.h"
#include "platform/media/threaded_media_player.h"
#include "platform/media/video_picture_bound.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace media {

namespace {

// Pictures a read plays at their own pace before the time it skips ahead to: the picture standing at the
// time then arrives with its own start, not one cut at the point sought.
constexpr double picturesPlayedBeforeTime = 2;
// Where a read for the last picture seeks, in pictures before the container's end: into the last one,
// which then arrives alone, without playing up to it.
constexpr double lastPictureSoughtBeforeEnd = 0.5;
// Frame times are rounded by the container: a picture this close before the requested time counts as at it.
constexpr qint64 frameTimeToleranceMicroseconds = 1000;
// How much faster than real time a clip plays through to find its last picture, where no seek finds it.
constexpr double lastPictureRate = 16;
// How long one picture stands when the stream does not say, for stepping.
constexpr double defaultPictureSeconds = 1.0 / 30;

// How long a read's player may take to take its source before the read counts it caught and starts over:
// the backend seeks as it sets a source, just after it has started the decoder, and a decoder adding its
// pad meanwhile waits for a lock the seek holds while the seek waits for it, both for good. A source is
// otherwise taken in milliseconds.
constexpr std::chrono::seconds sourcePatience{3};
// Reads begun before one is given up.
constexpr int readAttempts = 3;

// What a read tells the caller waiting for it.
struct ReadProgress {
    // The player has taken its source.
    std::function<void()> sourceGiven;
    // The result is final.
    std::function<void()> deliver;
};

// How long the application, as it goes, waits for the reads still letting their players go.
constexpr std::chrono::seconds endPatience{2};
// Reads under way at once, those letting their players go included; one more waits for room.
constexpr int readsAtOnce = 8;

// The reads' threads, counted from their start until they have let their players go. A caller takes its
// result as soon as it arrives: letting the player go takes most of a read's time (its decoder's pipeline
// winding down), and nobody waits for that but the next read when too many are under way, and the
// application as it goes.
class ReadThreads {
public:
    static ReadThreads& shared() {
        // Never destroyed: its threads are waited for while the application goes, not among the static objects.
        static auto* const threads = new ReadThreads;
        return *threads;
    }

    void begin() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, endPatience, [this] { return running_ < readsAtOnce; });
        ++running_;
        if (QCoreApplication::instance() && !std::exchange(waitedForAtExit_, true)) {
            qAddPostRoutine([] { shared().awaitAll(); });
        }
    }

    void end() {
        const std::lock_guard lock(mutex_);
        --running_;
        changed_.notify_all();
    }

private:
    void awaitAll() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, endPatience, [this] { return running_ == 0; });
        // Post routines run once: a later application registers again.
        waitedForAtExit_ = false;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    bool waitedForAtExit_ = false;
};

// Runs a read on a fresh thread with an event loop of its own and waits for its result: the read hands
// over what it found and then lets its player go on its own. A read whose player is caught taking its
// source is left behind and begun again; the first result to arrive counts. The read bounds itself, and
// the wait for it is bounded besides.
template <class Result>
Result readOnOwnThread(const std::function<void(Result&, const ReadProgress&)>& read) {
    struct Exchange {
        std::mutex mutex;
        std::condition_variable changed;
        int given = 0;
        int deliveredBy = -1;
        Result result{};
    };
    const auto exchange = std::make_shared<Exchange>();
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        ReadThreads::shared().begin();
        std::thread([exchange, read, attempt] {
            Result result{};
            const auto tell = [&](auto change) {
                const std::lock_guard lock(exchange->mutex);
                change();
                exchange->changed.notify_all();
            };
            read(result, ReadProgress{[&] { tell([&] { ++exchange->given; }); },
                                      [&] {
                                          tell([&] {
                                              if (exchange->deliveredBy >= 0) return;
                                              exchange->result = result;
                                              exchange->deliveredBy = attempt;
                                          });
                                      }});
            ReadThreads::shared().end();
        }).detach();
        std::unique_lock lock(exchange->mutex);
        const int givenBefore = exchange->given;
        exchange->changed.wait_for(lock, sourcePatience, [&] { return exchange->deliveredBy >= 0 || exchange->given > givenBefore; });
        if (exchange->deliveredBy >= 0) return exchange->result;
        if (exchange->given == givenBefore) continue;
        exchange->changed.wait_for(lock, 2 * QtVideoSystem::decodeTimeout, [&] { return exchange->deliveredBy >= 0; });
        return exchange->deliveredBy >= 0 ? exchange->result : Result{};
    }
    return Result{};
}

// The pipeline the element works in, with a reference the caller drops.
GstObject* pipelineOf(GstElement* element) {
    GstObject* top = GST_OBJECT(gst_object_ref(element));
    while (GstObject* parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    return top;
}

// The stream's URI, read from the source of the pipeline the element works in; empty when none tells it.
QUrl sourceOf(GstElement* element) {
    GstObject* top = pipelineOf(element);
    QUrl url;
    if (GST_IS_BIN(top)) {
        GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(top));
        GValue item = G_VALUE_INIT;
        bool done = false;
        while (!done) {
            switch (gst_iterator_next(elements, &item)) {
            case GST_ITERATOR_OK: {
                auto* candidate = GST_ELEMENT(g_value_get_object(&item));
                if (GST_IS_URI_HANDLER(candidate) && gst_uri_handler_get_uri_type(GST_URI_HANDLER(candidate)) == GST_URI_SRC) {
                    if (gchar* uri = gst_uri_handler_get_uri(GST_URI_HANDLER(candidate))) {
                        url = QUrl(QString::fromUtf8(uri));
                        g_free(uri);
                        done = true;
                    }
                }
                g_value_reset(&item);
                break;
            }
            case GST_ITERATOR_RESYNC:
                gst_iterator_resync(elements);
                break;
            default:
                done = true;
            }
        }
        g_value_unset(&item);
        gst_iterator_free(elements);
    }
    gst_object_unref(top);
    return url;
}

// Marks a decoder's input that refused a picture: what follows is dropped without a word, but for the
// stream's start and segment, which the input must have before any picture reaches it, dropped or not.
constexpr const char* refusedKey = "velkaro-picture-refused";

// The readers of a stream that declares its size only in its sequence parameter sets, carried in its
// caps' codec data or among its pictures.
struct SequenceSetReaders {
    const char* media;
    std::optional<QSize> (*configuration)(QByteArrayView);
    int (*unitLengthSize)(QByteArrayView);
    std::optional<QSize> (*stream)(QByteArrayView, int);
};
constexpr SequenceSetReaders sequenceSetStreams[] = {
    {"video/x-h264", h264ConfigurationDeclaredSize, h264UnitLengthSize, h264StreamDeclaredSize},
    {"video/x-h265", h265ConfigurationDeclaredSize, h265UnitLengthSize, h265StreamDeclaredSize},
};

const SequenceSetReaders* sequenceSetReadersOf(const GstStructure* structure) {
    for (const SequenceSetReaders& readers : sequenceSetStreams)
        if (gst_structure_has_name(structure, readers.media)) return &readers;
    return nullptr;
}

// The codec data a stream's caps carry, empty when none.
QByteArrayView codecData(const GstStructure* structure, GstMapInfo& map, GstBuffer*& record) {
    const GValue* value = gst_structure_get_value(structure, "codec_data");
    record = value && G_VALUE_HOLDS(value, GST_TYPE_BUFFER) ? gst_value_get_buffer(value) : nullptr;
    if (!record || !gst_buffer_map(record, &map, GST_MAP_READ)) {
        record = nullptr;
        return {};
    }
    return QByteArrayView(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
}

// The size a decoder's input declares: its caps' for any stream, and the largest of those and its
// sequence parameter sets' for H.264 and H.265, which declare their size only there; each motion-JPEG
// picture's frame header, and the sets such a stream carries among its pictures.
std::optional<QSize> declaredSize(GstPad* pad, GstPadProbeInfo* info) {
    const auto withCodecData = [](const GstStructure* structure, const auto& read) {
        GstMapInfo map;
        GstBuffer* record = nullptr;
        const QByteArrayView bytes = codecData(structure, map, record);
        auto size = read(bytes);
        if (record) gst_buffer_unmap(record, &map);
        return size;
    };
    if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return std::nullopt;
        GstCaps* caps = nullptr;
        gst_event_parse_caps(event, &caps);
        const GstStructure* structure = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
        if (!structure) return std::nullopt;
        std::optional<QSize> size;
        int width = 0;
        int height = 0;
        if (gst_structure_get_int(structure, "width", &width) && gst_structure_get_int(structure, "height", &height))
            size = QSize(width, height);
        const SequenceSetReaders* readers = sequenceSetReadersOf(structure);
        if (!readers) return size;
        const auto sets = withCodecData(structure, readers->configuration);
        return size && sets ? size->expandedTo(*sets) : size ? size : sets;
    }
    GstCaps* caps = gst_pad_get_current_caps(pad);
    const GstStructure* structure = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstMapInfo map;
    std::optional<QSize> size;
    if (structure && buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        const QByteArrayView bytes(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        if (gst_structure_has_name(structure, "image/jpeg")) {
            size = jpegDeclaredSize(bytes);
        } else if (const SequenceSetReaders* readers = sequenceSetReadersOf(structure)) {
            // A stream given with a configuration record prefixes each unit with its length.
            const int lengthSize = withCodecData(
                structure, [&](QByteArrayView record) { return record.isEmpty() ? 0 : readers->unitLengthSize(record); });
            size = readers->stream(bytes, lengthSize);
        }
        gst_buffer_unmap(buffer, &map);
    }
    if (caps) gst_caps_unref(caps);
    return size;
}

// A picture larger than the bound takes gigabytes to decode, before anything could look at the result:
// its stream fails at the decoder's input instead, and its file is named once.
GstPadProbeReturn refuseLargePictures(GstPad* pad, GstPadProbeInfo* info, gpointer) {
    if (g_object_get_data(G_OBJECT(pad), refusedKey)) {
        const GstEventType event = info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM ? GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info))
                                                                                 : GST_EVENT_UNKNOWN;
        return event == GST_EVENT_STREAM_START || event == GST_EVENT_SEGMENT ? GST_PAD_PROBE_OK : GST_PAD_PROBE_DROP;
    }
    const auto size = declaredSize(pad, info);
    if (!size || videoPictureFits(*size)) return GST_PAD_PROBE_OK;
    g_object_set_data(G_OBJECT(pad), refusedKey, GINT_TO_POINTER(1));
    if (GstElement* decoder = gst_pad_get_parent_element(pad)) {
        tellVideoPictureRefused(sourceOf(decoder), *size);
        // Straight to the pipeline's bus: a decoding bin still trying the decoder keeps its errors to
        // itself, and the stream would stand stalled until the reader gave up on it.
        GstObject* top = pipelineOf(decoder);
        GError* error = g_error_new(GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, "picture of %dx%d past the bound",
                                    size->width(), size->height());
        if (GstBus* bus = GST_IS_ELEMENT(top) ? gst_element_get_bus(GST_ELEMENT(top)) : nullptr) {
            gst_bus_post(bus, gst_message_new_error(GST_OBJECT(decoder), error, nullptr));
            gst_object_unref(bus);
        }
        g_error_free(error);
        gst_object_unref(top);
        gst_object_unref(decoder);
    }
    return GST_PAD_PROBE_DROP;
}

bool decodesPictures(GstElementFactory* factory) {
    const gchar* kind = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    return kind && strstr(kind, "Decoder") && (strstr(kind, "Video") || strstr(kind, "Image"));
}

// The software decoders start a thread per core, and each thread keeps frames of its own in the decoder's
// buffer pool (about 7 MB a 1080p picture): on a many-core machine a few short videos held hundreds of
// megabytes. Two threads decode a phone-sized video in time, and a scene holds a player per video
// screen for its whole length: each further thread kept several more pictures in every one of them.
constexpr int decoderThreads = 2;
// A read of one picture waits for that picture alone: a second thread only keeps more pictures, four
// of them (tens of megabytes) for a 4K movie's thumbnail.
constexpr int onePictureDecoderThreads = 1;

// The files read now for one picture each; a file may be read by several at once.
class OnePictureReads {
public:
    static OnePictureReads& shared() {
        static OnePictureReads reads;
        return reads;
    }
    void begin(const QUrl& url, QSize bound) {
        std::lock_guard lock(mutex_);
        reads_.push_back({url, bound});
    }
    void end(const QUrl& url, QSize bound) {
        std::lock_guard lock(mutex_);
        if (const auto found = std::ranges::find(reads_, Read{url, bound}); found != reads_.end()) reads_.erase(found);
    }
    bool reads(const QUrl& url) const {
        std::lock_guard lock(mutex_);
        return !url.isEmpty() && std::ranges::any_of(reads_, [&](const Read& read) { return read.url == url; });
    }
    // The longest side a thumbnail read of the file needs; none while any read of it needs the whole picture.
    std::optional<int> thumbnailSide(const QUrl& url) const {
        std::lock_guard lock(mutex_);
        std::optional<int> side;
        for (const Read& read : reads_) {
            if (url.isEmpty() || read.url != url) continue;
            if (read.bound.isEmpty()) return std::nullopt;
            side = std::max(side.value_or(0), std::max(read.bound.width(), read.bound.height()));
        }
        return side;
    }

private:
    struct Read {
        QUrl url;
        QSize bound;
        bool operator==(const Read&) const = default;
    };
    mutable std::mutex mutex_;
    std::vector<Read> reads_;
};

// The read of one picture of a file, from its start until it has its picture; a thumbnail's needs no more
// than its bound.
class OnePictureRead {
public:
    OnePictureRead(QUrl url, QSize bound) : url_(std::move(url)), bound_(bound) { OnePictureReads::shared().begin(url_, bound_); }
    ~OnePictureRead() { OnePictureReads::shared().end(url_, bound_); }
    OnePictureRead(const OnePictureRead&) = delete;
    OnePictureRead& operator=(const OnePictureRead&) = delete;

private:
    QUrl url_;
    QSize bound_;
};

// The most a software decoder shrinks what it decodes: a half per step.
constexpr int smallestDecodeStep = 2;

// Has a thumbnail's decoder decode at a half or a quarter of the stream's size, as long as each side stays
// at least the side asked for: its pictures, and the decoder's pool of them, shrink by four or sixteen. Set
// from the stream's caps, before the decoder opens on them.
GstPadProbeReturn decodeThumbnailSmaller(GstPad* pad, GstPadProbeInfo* info, gpointer side) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure* structure = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    int width = 0, height = 0;
    if (!structure || !gst_structure_get_int(structure, "width", &width) || !gst_structure_get_int(structure, "height", &height))
        return GST_PAD_PROBE_OK;
    int step = 0;
    while (step < smallestDecodeStep && (std::min(width, height) >> (step + 1)) >= GPOINTER_TO_INT(side)) ++step;
    if (GstElement* decoder = gst_pad_get_parent_element(pad)) {
        g_object_set(decoder, "lowres", step, nullptr);
        gst_object_unref(decoder);
    }
    return GST_PAD_PROBE_OK;
}

gboolean prepareDecoder(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 2) return TRUE;
    auto* element = GST_ELEMENT(g_value_get_object(&values[1]));
    GstElementFactory* factory = element ? gst_element_get_factory(element) : nullptr;
    if (!factory) return TRUE;
    if (g_str_has_prefix(GST_OBJECT_NAME(factory), "avdec_") && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) {
        const QUrl source = sourceOf(element);
        const bool onePicture = OnePictureReads::shared().reads(source);
        g_object_set(element, "max-threads", onePicture ? onePictureDecoderThreads : decoderThreads, nullptr);
        const auto side = onePicture ? OnePictureReads::shared().thumbnailSide(source) : std::nullopt;
        GstPad* input = side && g_object_class_find_property(G_OBJECT_GET_CLASS(element), "lowres")
                            ? gst_element_get_static_pad(element, "sink")
                            : nullptr;
        if (input) {
            gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, decodeThumbnailSmaller, GINT_TO_POINTER(*side), nullptr);
            gst_object_unref(input);
        }
    }
    if (decodesPictures(factory)) {
        if (GstPad* input = gst_element_get_static_pad(element, "sink")) {
            gst_pad_add_probe(input, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                              refuseLargePictures, nullptr, nullptr);
            gst_object_unref(input);
        }
    }
    return TRUE;
}

// Once for the process: every bin's added elements pass through the hook, the players' decoders among them.
void prepareDecodersInEveryPipeline() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gst_is_initialized()) gst_init(nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("element-added", GST_TYPE_BIN), 0, prepareDecoder, nullptr, nullptr);
    });
}

// Qt's media backend registers its video sink at primary rank, yet the sink works only when Qt makes it
// for a player of its own: once a pipeline of ours has run in the process, the player's decoder tries the
// sink as a candidate of its own and crashes. Qt names the sink wherever it uses it, so no rank is needed.
void keepQtVideoSinkOutOfAutoplugging() {
    prepareDecodersInEveryPipeline();
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), "qtvideosink");
    if (!feature) return;
    gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    gst_object_unref(feature);
}

double seconds(qint64 microseconds) { return double(microseconds) / 1e6; }

// A player decoding into a sink on the current thread, its loop ended by the caller's handlers, by a
// failure or by the timeout. It goes only once its decoder has settled: never stopped (a stop seeks, and
// a seek can set the decoder linking again), and left undestroyed when it never settles.
class ThreadPlayer {
public:
    explicit ThreadPlayer(const QUrl& url) : url_(url) {
        player.setVideoOutput(&sink);
        keepQtVideoSinkOutOfAutoplugging();
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [this] { finish(); });
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) finish();
        });
        QTimer::singleShot(QtVideoSystem::decodeTimeout, &loop, [this] { finish(); });
    }

    // Handlers are not called once the read has finished.
    void onStatus(std::function<void(QMediaPlayer::MediaStatus)> handler) {
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                         [this, handler = std::move(handler)](QMediaPlayer::MediaStatus status) {
                             if (!finished_) handler(status);
                         });
    }
    void onFrame(std::function<void(const QVideoFrame&)> handler) {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop,
                         [this, handler = std::move(handler)](const QVideoFrame& frame) {
                             if (!finished_) handler(frame);
                         });
    }
    void seek(qint64 milliseconds) {
        settling_.requested();
        player.setPosition(milliseconds);
    }
    // The player takes no seek until it shows its first picture: from there, a read skips to a number of
    // pictures (as long as the first one) before the time, rather than playing up to it in real time.
    // The seek is made once the picture's handler has returned, and not once the read has finished.
    // Answers the time skipped to, in microseconds; none when the read plays on instead.
    std::optional<qint64> skipAhead(const QVideoFrame& first, qint64 targetMicroseconds, double picturesBefore) {
        const qint64 pictureLength = first.endTime() - first.startTime();
        if (first.startTime() < 0 || pictureLength <= 0) return std::nullopt;
        const qint64 skipTo = targetMicroseconds - qint64(std::llround(picturesBefore * double(pictureLength)));
        if (skipTo <= first.endTime()) return std::nullopt;
        QTimer::singleShot(0, &loop, [this, milliseconds = skipTo / 1000] {
            if (!finished_) seek(milliseconds);
        });
        return skipTo;
    }
    // Plays again from the start, without skipping.
    void playFromStart() {
        player.pause();
        seek(0);
        player.play();
    }
    // Runs the read; afterwards, until the decoder settles or the timeout.
    void run() {
        if (url_.isEmpty()) {
            if (finishedHandler_) finishedHandler_();
            return;
        }
        settling_.requested();
        player.setSource(url_);
        if (sourceGivenHandler_) sourceGivenHandler_();
        // A back end may fail while the source is set, before the loop runs.
        if (!finished_) loop.exec();
        if (finishedHandler_) finishedHandler_();
        if (settling_.isSettled()) return;
        QEventLoop settle;
        settling_.onSettled([&settle] { settle.quit(); });
        QTimer::singleShot(QtVideoSystem::decodeTimeout, &settle, [&settle] { settle.quit(); });
        settle.exec();
        settling_.onSettled(nullptr);
    }
    void finish() {
        finished_ = true;
        loop.quit();
    }
    // Called once the read has finished, before the wait for the decoder.
    void onFinished(std::function<void()> handler) { finishedHandler_ = std::move(handler); }
    // Called once the player has taken its source.
    void onSourceGiven(std::function<void()> handler) { sourceGivenHandler_ = std::move(handler); }
    bool isSettled() const { return settling_.isSettled(); }

private:
    QUrl url_;
    bool finished_ = false;
    std::function<void()> finishedHandler_;
    std::function<void()> sourceGivenHandler_;
    QEventLoop loop;

public:
    // The player goes before the sink it decodes into.
    QVideoSink sink;
    QMediaPlayer player;

private:
    DecoderSettling settling_{player, sink};
};

// A read's player, destroyed with the read once its decoder has settled, and otherwise left for good:
// destroying it then could wait for ever.
class SettledReader {
public:
    explicit SettledReader(const QUrl& url) : player_(std::make_unique<ThreadPlayer>(url)) {}
    ~SettledReader() {
        if (!player_->isSettled()) static_cast<void>(player_.release());
    }
    ThreadPlayer* operator->() const { return player_.get(); }

private:
    std::unique_ptr<ThreadPlayer> player_;
};

// Plays through a player on a thread of its own, so a backend caught taking a source holds up only that
// thread. Pictures and the end reach the main thread through its event loop, so no handler runs inside a
// call of ours (a handler may destroy the playback); what an earlier video sent is dropped.
class QtVideoPlayback : public VideoPlayback {
public:
    explicit QtVideoPlayback(PlaybackHandover handover)
        : player_({.pictures = true, .whenGiven = startGivenSource, .waitsForWork = handover == PlaybackHandover::Waited}) {
        keepQtVideoSinkOutOfAutoplugging();
        player_.pictureHandler = [this](const ThreadedMediaPlayer::Picture& picture) {
            const VideoPicture& decoded = picture.decoded;
            if (decoded.endTime > decoded.startTime) pictureSeconds_ = decoded.endTime - decoded.startTime;
            show(decoded.image, picture.filtered, picture.madeBy.get());
        };
        player_.statusHandler = [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && endHandler) endHandler();
        };
    }

    void load(const QUrl& url) override {
        pictureSeconds_ = defaultPictureSeconds;
        player_.load(url);
        player_.expectedState().mediaStatus = QMediaPlayer::LoadingMedia;
    }

    // While a source waits for the last one to load, what is asked of it is kept for when it is given.
    void play() override {
        player_.expectedState().playbackState = QMediaPlayer::PlayingState;
        player_.run([](ThreadSidePlayer& side) {
            if (side.sourceWaits()) side.playsWhenGiven = true;
            else side.player.play();
        });
    }

    void pause() override {
        auto& state = player_.expectedState();
        if (state.mediaStatus != QMediaPlayer::EndOfMedia) state.playbackState = QMediaPlayer::PausedState;
        player_.run([](ThreadSidePlayer& side) {
            side.playsWhenGiven = false;
            // Pausing the stopped player at the end would take it back to the start.
            if (!side.sourceWaits() && !side.atEnd()) side.player.pause();
        });
    }

    bool isPlaying() const override { return player_.state().playbackState == QMediaPlayer::PlayingState; }

    void seek(double target) override {
        auto& state = player_.expectedState();
        state.position = milliseconds(std::clamp(target, 0.0, duration()));
        player_.run([target](ThreadSidePlayer& side) { seekOnThread(side, target); });
    }

    void step(int count) override {
        const double last = std::max(0.0, duration() - pictureSeconds_);
        const double target = std::clamp(currentTime() + count * pictureSeconds_, 0.0, last);
        pause();
        seek(target);
    }

    double currentTime() const override { return double(player_.state().position) / 1000; }
    double duration() const override { return double(player_.state().duration) / 1000; }
    void setVolume(float volume) override { player_.setVolume(volume); }

protected:
    void filterChanged(const std::shared_ptr<const PictureFilter>& filter) override { player_.setPictureFilter(filter); }

private:
    static qint64 milliseconds(double seconds) { return qint64(std::lround(seconds * 1000)); }

    static void seekOnThread(ThreadSidePlayer& side, double target) {
        if (side.sourceWaits()) {
            side.seekWhenGiven = target;
            return;
        }
        // Stopped at the end, the player decodes nothing at a new position until it is paused.
        if (side.atEnd()) side.player.pause();
        const double duration = double(std::max<qint64>(side.player.duration(), 0)) / 1000;
        side.player.setPosition(milliseconds(std::clamp(target, 0.0, duration)));
    }

    // A loaded video waits paused at its start, or where it was sought, playing if it was asked to.
    static void startGivenSource(ThreadSidePlayer& side) {
        side.player.setPosition(0);
        side.player.pause();
        if (const auto target = std::exchange(side.seekWhenGiven, std::nullopt)) seekOnThread(side, *target);
        if (std::exchange(side.playsWhenGiven, false)) side.player.play();
    }

    double pictureSeconds_ = defaultPictureSeconds;
    ThreadedMediaPlayer player_;
};

std::shared_ptr<VideoSystem>& sharedSystem() {
    static std::shared_ptr<VideoSystem> system;
    return system;
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

VideoTracks QtVideoSystem::readTracks(const QUrl& url) const {
    return readOnOwnThread<VideoTracks>([url](VideoTracks& tracks, const ReadProgress& progress) {
        const SettledReader reader(url);
        reader->onSourceGiven(progress.sourceGiven);
        // Playable means a picture decodes; the first one also tells the stored size and the turn the track
        // asks for.
        reader->onStatus([&](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadedMedia) return;
            if (!reader->player.hasVideo()) {
                reader->finish();
                return;
            }
            tracks.duration = double(std::max<qint64>(reader->player.duration(), 0)) / 1000;
            reader->player.play();
        });
        reader->onFrame([&](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            tracks.playable = videoPictureFits(frame.size());
            if (!tracks.playable) tellVideoPictureRefused(url, frame.size());
            tracks.naturalSize = frame.size();
            tracks.rotationDegrees = static_cast<int>(frame.rotationAngle());
            reader->finish();
        });
        reader->onFinished(progress.deliver);
        reader->run();
    });
}

std::optional<VideoPicture> QtVideoSystem::pictureAt(const QUrl& url, double time) const { return readPicture(url, time, {}); }

std::optional<VideoPicture> QtVideoSystem::thumbnailAt(const QUrl& url, double time, QSize bound) const {
    return readPicture(url, time, bound);
}

std::optional<VideoPicture> QtVideoSystem::readPicture(const QUrl& url, double time, QSize bound) const {
    if (!(time > 0)) time = 0;
    using Picture = std::optional<VideoPicture>;
    return readOnOwnThread<Picture>([url, time, bound](Picture& picture, const ReadProgress& progress) {
        // Ends with the picture, not with the player's shutdown after it: a playback of the file asked for
        // once the picture is back decodes on its usual threads.
        std::optional<OnePictureRead> reading(std::in_place, url, bound);
        const SettledReader grabber(url);
        grabber->onSourceGiven(progress.sourceGiven);
        QVideoFrame chosen;
        QVideoFrame latest;
        bool wantsLast = false;
        bool skipPending = false;
        // Where a read for the last picture skipped to, and whether a picture from there came.
        std::optional<qint64> skippedTo;
        bool pictureAfterSkip = false;
        // The first picture's length: the last one, sought into, arrives cut to the point sought.
        qint64 pictureLength = 0;
        qint64 targetMicroseconds = 0;
        // Nobody watches a clip played through for its last picture: a folder of clips need not wait their
        // lengths out.
        const auto playOnFast = [&] { grabber->player.setPlaybackRate(lastPictureRate); };
        grabber->onStatus([&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia) {
                // The last picture is found by a seek into it, half a picture before the container's end.
                // Another track may run longer than the video, and then no picture comes after the seek: the
                // read plays through from the start.
                wantsLast = time > 0 && time * 1000 >= grabber->player.duration();
                targetMicroseconds = wantsLast ? grabber->player.duration() * 1000 : qint64(time * 1e6);
                skipPending = targetMicroseconds > 0;
                grabber->player.play();
            } else if (status == QMediaPlayer::EndOfMedia) {
                if (skippedTo && !pictureAfterSkip) {
                    // The video ended before the point skipped to: another track runs longer. Played through.
                    skippedTo.reset();
                    latest = {};
                    playOnFast();
                    grabber->playFromStart();
                    return;
                }
                chosen = latest;
                grabber->finish();
            }
        });
        grabber->onFrame([&](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            latest = frame;
            if (skippedTo && frame.endTime() > *skippedTo) pictureAfterSkip = true;
            // Pictures before the requested time show up while a seek settles on a key frame; the one wanted
            // stands at the time (or, when the stream tells no end, starts at it).
            const bool reached = frame.startTime() < 0 ||
                                 (frame.endTime() > frame.startTime()
                                      ? frame.endTime() > targetMicroseconds + frameTimeToleranceMicroseconds
                                      : frame.startTime() >= targetMicroseconds - frameTimeToleranceMicroseconds);
            // The last picture is taken once the seek into it brought it; else at the end.
            if (reached && (!wantsLast || skippedTo)) {
                chosen = frame;
                // Played on, the decoder would fill a picture for each one decoded while this one converts.
                grabber->player.pause();
                grabber->finish();
            } else if (std::exchange(skipPending, false)) {
                pictureLength = frame.endTime() - frame.startTime();
                const double picturesBefore = wantsLast ? lastPictureSoughtBeforeEnd : picturesPlayedBeforeTime;
                const auto skipped = grabber->skipAhead(frame, targetMicroseconds, picturesBefore);
                if (!wantsLast) return;
                skippedTo = skipped;
                if (skipped) targetMicroseconds = *skipped;
                else playOnFast();
            }
        });
        grabber->onFinished([&] {
            if (chosen.isValid() && !videoPictureFits(chosen.size())) {
                tellVideoPictureRefused(url, chosen.size());
            } else if (chosen.isValid()) {
                // The conversion applies the frame's turn, so the picture comes out upright.
                QImage image = chosen.toImage();
                const qint64 ownStart = wantsLast && skippedTo ? std::min(chosen.startTime(), chosen.endTime() - pictureLength)
                                                               : chosen.startTime();
                const double start = ownStart < 0 ? time : seconds(ownStart);
                if (!image.isNull()) picture = VideoPicture{std::move(image), start, std::max(start, seconds(chosen.endTime()))};
            }
            // Held frames keep the decoder's buffers: they go before the wait for the decoder.
            chosen = {};
            latest = {};
            reading.reset();
            progress.deliver();
        });
        grabber->run();
    });
}

std::unique_ptr<VideoPlayback> QtVideoSystem::makePlayback(PlaybackHandover handover) { return std::make_unique<QtVideoPlayback>(handover); }

std::shared_ptr<VideoSystem> VideoSystem::shared() {
    std::lock_guard lock(sharedMutex());
    auto& system = sharedSystem();
    if (!system) system = std::make_shared<QtVideoSystem>();
    return system;
}

void VideoSystem::setShared(std::shared_ptr<VideoSystem> system) {
    std::lock_guard lock(sharedMutex());
    sharedSystem() = std::move(system);
}

}  // namespace media
