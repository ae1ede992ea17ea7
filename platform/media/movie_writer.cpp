#include "platform/media/movie_writer.h"

#include "platform/foundation/dispatch_queues_idle.h"
#include "platform/foundation/painting_stays_on_this_thread.h"

#include <QPainter>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace media {

namespace {

// The fixed part of the pipeline; the file name is set as a property, never parsed. Pictures come in already
// in the encoder's own format: the caller's thread converts each one while the source's thread encodes the
// one before, so a capture that runs ahead of real time waits on the slower of the two.
const char pipelineDescription[] = "appsrc name=source format=time ! "
                                   "avenc_mpeg4 name=encoder bitrate=8000000 ! queue ! qtmux name=mux ! filesink name=sink";
const char audioBranchDescription[] = " appsrc name=audio format=time ! audioconvert ! audioresample ! avenc_aac ! "
                                      "queue ! mux.";
// How long a finishing pipeline may take before the file counts as incomplete.
constexpr GstClockTime finishTimeout = 20 * GST_SECOND;
// Converted pictures alive at once, from the one being fitted to the one the encoder still reads: a
// capture running ahead of the encoder (a render's clock runs faster than real time) waits for room
// before it fits the next, instead of queueing every picture in memory, and a pipeline that stopped
// taking pictures loses them after a while instead of holding the caller. Two keep the fitting of one
// beside the encoding of the other.
constexpr int heldPicturesBound = 2;
constexpr auto roomPatience = std::chrono::seconds(2);
// Threads the fitting and the conversion of one picture may take: at a movie's size more gain little.
constexpr unsigned maximumConversionThreads = 4;

unsigned conversionThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, maximumConversionThreads); }

// The pictures of one writer alive anywhere: fitted, queued or read by the pipeline. Shared with each
// picture's buffer, which may be let go of after the writer.
struct HeldPictures {
    std::atomic<int> count = 0;
    std::atomic<int> most = 0;

    // Takes a place for one more picture, waiting for one to be let go of while all are taken.
    bool reserve() {
        const auto deadline = std::chrono::steady_clock::now() + roomPatience;
        for (int held = count.load();;) {
            if (held < heldPicturesBound) {
                if (!count.compare_exchange_weak(held, held + 1)) continue;
                for (int seen = most.load(); seen < held + 1 && !most.compare_exchange_weak(seen, held + 1);) {}
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            held = count.load();
        }
    }
    void release() { --count; }
};

// Pixels of a movie picture, mapped from the system and unmapped when let go of. A few of these tens of
// megabytes come and go every frame; from the heap they would stay in the process's pages long after.
class MappedPixels {
public:
    explicit MappedPixels(std::size_t bytes) : bytes_(bytes) {
        void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) pixels_ = static_cast<guint8*>(mapped);
    }
    ~MappedPixels() {
        if (pixels_) munmap(pixels_, bytes_);
    }
    MappedPixels(const MappedPixels&) = delete;
    MappedPixels& operator=(const MappedPixels&) = delete;
    guint8* pixels() const { return pixels_; }

private:
    std::size_t bytes_;
    guint8* pixels_ = nullptr;
};

// A converted picture handed to the pipeline, with the place it takes.
struct HeldPicture {
    HeldPicture(std::size_t bytes, std::shared_ptr<HeldPictures> places) : pixels(bytes), places(std::move(places)) {}
    MappedPixels pixels;
    std::shared_ptr<HeldPictures> places;
};

// Some builds of the MPEG-4 encoder stamp every picture it puts out with the same invalid time, which
// leaves the movie's tables a frame long (and with a sound track, unplayable). It neither drops nor
// reorders pictures, so each output takes the time of the input it came from, moved by as much as the
// encoder moves its output segment.
struct EncoderTimes {
    std::mutex mutex;
    std::deque<GstClockTime> pending;
    GstClockTime inputStart = 0, outputStart = 0;

    static GstClockTime segmentStart(GstPadProbeInfo* info) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) != GST_EVENT_SEGMENT) return GST_CLOCK_TIME_NONE;
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        return segment && segment->format == GST_FORMAT_TIME ? segment->start : GST_CLOCK_TIME_NONE;
    }
    static GstPadProbeReturn remember(GstPad*, GstPadProbeInfo* info, gpointer data) {
        auto& self = *static_cast<EncoderTimes*>(data);
        std::lock_guard lock(self.mutex);
        if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER) {
            self.pending.push_back(GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)));
        } else if (const GstClockTime start = segmentStart(info); GST_CLOCK_TIME_IS_VALID(start)) {
            self.inputStart = start;
        }
        return GST_PAD_PROBE_OK;
    }
    static GstPadProbeReturn restore(GstPad*, GstPadProbeInfo* info, gpointer data) {
        auto& self = *static_cast<EncoderTimes*>(data);
        if (!(GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER)) {
            std::lock_guard lock(self.mutex);
            if (const GstClockTime start = segmentStart(info); GST_CLOCK_TIME_IS_VALID(start)) self.outputStart = start;
            return GST_PAD_PROBE_OK;
        }
        GstClockTime time = GST_CLOCK_TIME_NONE;
        {
            std::lock_guard lock(self.mutex);
            if (self.pending.empty()) return GST_PAD_PROBE_OK;
            time = self.pending.front();
            self.pending.pop_front();
            if (GST_CLOCK_TIME_IS_VALID(time)) time = time - self.inputStart + self.outputStart;
        }
        GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        const GstClockTime stamped = GST_BUFFER_PTS(buffer);
        if ((GST_CLOCK_TIME_IS_VALID(stamped) && stamped <= GstClockTime(G_MAXINT64)) || !GST_CLOCK_TIME_IS_VALID(time))
            return GST_PAD_PROBE_OK;
        buffer = gst_buffer_make_writable(buffer);
        GST_BUFFER_PTS(buffer) = time;
        GST_BUFFER_DTS(buffer) = time;
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        return GST_PAD_PROBE_OK;
    }
    void attach(GstElement* encoder) {
        const auto mask = GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM);
        GstPad* sink = gst_element_get_static_pad(encoder, "sink");
        GstPad* source = gst_element_get_static_pad(encoder, "src");
        gst_pad_add_probe(sink, mask, &EncoderTimes::remember, this, nullptr);
        gst_pad_add_probe(source, mask, &EncoderTimes::restore, this, nullptr);
        gst_object_unref(sink);
        gst_object_unref(source);
    }
};

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        gst_init(nullptr, nullptr);
    });
}

}  // namespace

struct MovieWriter::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    GstElement* audio = nullptr;
    std::mutex mutex;
    bool finishing = false;
    std::optional<double> firstTime;
    GstClockTime lastTimestamp = 0;
    std::atomic<int> frames = 0;
    std::uint64_t audioFrames = 0;
    std::shared_ptr<HeldPictures> held = std::make_shared<HeldPictures>();
    // Outlives the pipeline: its probes point here.
    std::shared_ptr<EncoderTimes> encoderTimes = std::make_shared<EncoderTimes>();
    // From a fitted picture to the encoder's format; used by one caller at a time.
    GstVideoInfo fittedInfo{}, encodedInfo{};
    GstVideoConverter* converter = nullptr;

    ~Pipeline() {
        if (converter) gst_video_converter_free(converter);
        if (source) gst_object_unref(source);
        if (audio) gst_object_unref(audio);
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
    }
};

MovieWriter::MovieWriter(const Settings& settings) : settings_(settings), pipeline_(std::make_unique<Pipeline>()) {}

MovieWriter::~MovieWriter() = default;

std::expected<std::shared_ptr<MovieWriter>, QString> MovieWriter::create(const Settings& settings) {
    if (settings.size.isEmpty() || settings.framesPerSecond <= 0 || settings.path.isEmpty())
        return std::unexpected(QStringLiteral("The movie has no size, rate or file."));
    initialiseOnce();
    std::shared_ptr<MovieWriter> writer(new MovieWriter(settings));
    GError* error = nullptr;
    const bool withAudio = settings.audioChannels > 0 && settings.audioSampleRate > 0;
    const QByteArray description = QByteArray(pipelineDescription) + (withAudio ? audioBranchDescription : "");
    GstElement* pipeline = gst_parse_launch(description.constData(), &error);
    if (error) {
        const QString message = QString::fromUtf8(error->message);
        g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        return std::unexpected(message);
    }
    writer->pipeline_->pipeline = pipeline;
    Pipeline& state = *writer->pipeline_;
    const int width = settings.size.width(), height = settings.size.height();
    gst_video_info_set_format(&state.fittedInfo, GST_VIDEO_FORMAT_BGRx, width, height);
    gst_video_info_set_format(&state.encodedInfo, GST_VIDEO_FORMAT_I420, width, height);
    for (GstVideoInfo* info : {&state.fittedInfo, &state.encodedInfo}) {
        GST_VIDEO_INFO_FPS_N(info) = settings.framesPerSecond;
        GST_VIDEO_INFO_FPS_D(info) = 1;
    }
    state.converter = gst_video_converter_new(
        &state.fittedInfo, &state.encodedInfo,
        gst_structure_new("options", GST_VIDEO_CONVERTER_OPT_THREADS, G_TYPE_UINT, guint(conversionThreads()), nullptr));
    if (!state.converter) return std::unexpected(QStringLiteral("The movie's pictures cannot be converted."));
    if (GstElement* encoder = gst_bin_get_by_name(GST_BIN(pipeline), "encoder")) {
        writer->pipeline_->encoderTimes->attach(encoder);
        gst_object_unref(encoder);
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    writer->pipeline_->source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    if (!sink || !writer->pipeline_->source) {
        if (sink) gst_object_unref(sink);
        return std::unexpected(QStringLiteral("The movie pipeline lacks its ends."));
    }
    g_object_set(sink, "location", settings.path.toLocal8Bit().constData(), nullptr);
    gst_object_unref(sink);
    GstCaps* caps = gst_video_info_to_caps(&state.encodedInfo);
    g_object_set(writer->pipeline_->source, "caps", caps, "is-live", TRUE, nullptr);
    gst_caps_unref(caps);
    if (withAudio) {
        writer->pipeline_->audio = gst_bin_get_by_name(GST_BIN(pipeline), "audio");
        if (!writer->pipeline_->audio) return std::unexpected(QStringLiteral("The movie pipeline lacks its sound source."));
        GstCaps* sound = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F32LE", "layout", G_TYPE_STRING, "interleaved",
                                             "rate", G_TYPE_INT, settings.audioSampleRate, "channels", G_TYPE_INT,
                                             settings.audioChannels, nullptr);
        g_object_set(writer->pipeline_->audio, "caps", sound, "is-live", TRUE, nullptr);
        gst_caps_unref(sound);
    }
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return std::unexpected(QStringLiteral("The movie pipeline does not start."));
    return writer;
}

namespace {

// Rows of a movie picture one thread fits at least: fewer cost more to hand over than they take to fit.
constexpr int rowsPerBand = 360;

// Paints the picture's rows black and the frame scaled onto target over them; a painter of its own on the
// shared pixels, so that bands of other rows can be painted at the same time. Each pixel comes from its
// own place in the frame, so a band paints what one painter over the whole picture would. The band is
// already one of the picture's threads: handing its scale on to Qt's pool would make it wait for that
// pool, whose threads may be the very callers waiting for the bands (one pool thread on one core).
void paintBand(uchar* pixels, const QImage& picture, const QImage& frame, const QRect& target, const QRect& rows) {
    const foundation::PaintingStaysOnThisThread ownPainting;
    std::fill_n(reinterpret_cast<QRgb*>(pixels + qsizetype(rows.top()) * picture.bytesPerLine()),
                qsizetype(rows.height()) * picture.bytesPerLine() / qsizetype(sizeof(QRgb)), qRgb(0, 0, 0));
    if (frame.isNull()) return;
    QImage band(pixels, picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    QPainter painter(&band);
    if (rows != picture.rect()) painter.setClipRect(rows);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}

}  // namespace

QImage MovieWriter::fitted(const QImage& frame, QSize size) {
    if (size.isEmpty()) return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * qsizetype(sizeof(QRgb));
    auto mapped = std::make_unique<MappedPixels>(std::size_t(bytesPerLine) * std::size_t(size.height()));
    if (!mapped->pixels()) return {};
    QImage picture(mapped->pixels(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                   [](void* data) { delete static_cast<MappedPixels*>(data); }, mapped.get());
    mapped.release();
    const QSize scaled = frame.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    const QRect target(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled);
    // Taken once here: the bands' threads must not detach the picture.
    uchar* const pixels = picture.bits();
    const int bands = std::clamp(size.height() / rowsPerBand, 1, int(conversionThreads()));
    const auto rowsOf = [&](int band) {
        const int top = size.height() * band / bands;
        return QRect(0, top, size.width(), size.height() * (band + 1) / bands - top);
    };
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) {
        const auto paint = [&, band] { paintBand(pixels, picture, frame, target, rowsOf(band)); };
        try {
            helpers.emplace_back(paint);
        } catch (const std::system_error&) {
            paint();  // no thread to be had: this one paints the band
        }
    }
    paintBand(pixels, picture, frame, target, rowsOf(0));
    helpers.clear();
    return picture;
}

GstBuffer* MovieWriter::converted(const QImage& frame) {
    Pipeline& state = *pipeline_;
    const gsize bytes = GST_VIDEO_INFO_SIZE(&state.encodedInfo);
    auto held = std::make_unique<HeldPicture>(bytes, state.held);
    if (!held->pixels.pixels()) return nullptr;
    // The fitted picture lives only while it is converted: the pipeline holds the smaller encoder picture.
    const QImage picture = fitted(frame, settings_.size);
    if (picture.isNull() || picture.bytesPerLine() != GST_VIDEO_INFO_PLANE_STRIDE(&state.fittedInfo, 0)) return nullptr;
    guint8* const pixels = held->pixels.pixels();
    // The buffer owns the converted pixels, and releases their place once the encoder lets go of them.
    GstBuffer* buffer = gst_buffer_new_wrapped_full(GstMemoryFlags(0), pixels, bytes, 0, bytes, held.release(), [](gpointer data) {
        const std::unique_ptr<HeldPicture> letGo(static_cast<HeldPicture*>(data));
        letGo->places->release();
    });
    GstVideoFrame in{}, out{};
    GstBuffer* fittedBuffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, const_cast<uchar*>(picture.constBits()),
                                                          gsize(picture.sizeInBytes()), 0, gsize(picture.sizeInBytes()), nullptr,
                                                          nullptr);
    const bool mapped = gst_video_frame_map(&in, &state.fittedInfo, fittedBuffer, GST_MAP_READ);
    if (mapped && gst_video_frame_map(&out, &state.encodedInfo, buffer, GST_MAP_WRITE)) {
        gst_video_converter_frame(state.converter, &in, &out);
        gst_video_frame_unmap(&out);
    } else {
        gst_buffer_unref(buffer);
        buffer = nullptr;
    }
    if (mapped) gst_video_frame_unmap(&in);
    gst_buffer_unref(fittedBuffer);
    return buffer;
}

void MovieWriter::appendFrame(const QImage& frame, double time) {
    Pipeline& state = *pipeline_;
    GstClockTime timestamp = 0;
    {
        std::lock_guard lock(state.mutex);
        if (state.finishing) return;
        if (!state.firstTime) state.firstTime = time;
        timestamp = GstClockTime(std::llround(std::max(0.0, time - *state.firstTime) * GST_SECOND));
        // Timestamps only grow, whatever the clock did.
        if (state.frames > 0 && timestamp <= state.lastTimestamp) timestamp = state.lastTimestamp + 1;
        state.lastTimestamp = timestamp;
    }
    if (!state.held->reserve()) return;
    GstBuffer* buffer = converted(frame);
    // No memory for the picture: it is lost, as one the encoder never took.
    if (!buffer) {
        state.held->release();
        return;
    }
    GST_BUFFER_PTS(buffer) = timestamp;
    GST_BUFFER_DURATION(buffer) = GST_SECOND / GstClockTime(settings_.framesPerSecond);
    if (gst_app_src_push_buffer(GST_APP_SRC(state.source), buffer) == GST_FLOW_OK) ++state.frames;
}

void MovieWriter::appendAudio(const float* interleaved, std::size_t frames) {
    Pipeline& state = *pipeline_;
    if (!state.audio || !interleaved || frames == 0) return;
    const auto rate = GstClockTime(settings_.audioSampleRate);
    GstClockTime timestamp = 0, end = 0;
    {
        std::lock_guard lock(state.mutex);
        if (state.finishing || !state.firstTime) return;
        // Stamped by the samples counted, so the sound keeps its own pace from the first picture on.
        timestamp = gst_util_uint64_scale(state.audioFrames, GST_SECOND, rate);
        state.audioFrames += frames;
        end = gst_util_uint64_scale(state.audioFrames, GST_SECOND, rate);
    }
    const gsize bytes = gsize(frames) * gsize(settings_.audioChannels) * sizeof(float);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
    gst_buffer_fill(buffer, 0, interleaved, bytes);
    GST_BUFFER_PTS(buffer) = timestamp;
    GST_BUFFER_DURATION(buffer) = end - timestamp;
    gst_app_src_push_buffer(GST_APP_SRC(state.audio), buffer);
}

void MovieWriter::finish(std::function<void(std::expected<void, QString>)> done) {
    {
        std::lock_guard lock(pipeline_->mutex);
        if (pipeline_->finishing) return;
        pipeline_->finishing = true;
    }
    gst_app_src_end_of_stream(GST_APP_SRC(pipeline_->source));
    if (pipeline_->audio) gst_app_src_end_of_stream(GST_APP_SRC(pipeline_->audio));
    GstElement* pipeline = GST_ELEMENT(gst_object_ref(pipeline_->pipeline));
    std::thread([pipeline, times = pipeline_->encoderTimes, done = std::move(done),
                 unfinished = std::make_unique<foundation::UnfinishedWork>()] {
        GstBus* bus = gst_element_get_bus(pipeline);
        GstMessage* message =
            gst_bus_timed_pop_filtered(bus, finishTimeout, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        std::expected<void, QString> outcome;
        if (!message) {
            outcome = std::unexpected(QStringLiteral("The movie did not finish in time."));
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            outcome = std::unexpected(QString::fromUtf8(error ? error->message : "encoding failed"));
            if (error) g_error_free(error);
        }
        if (message) gst_message_unref(message);
        gst_object_unref(bus);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        if (done) done(outcome);
    }).detach();
}

int MovieWriter::framesWritten() const { return pipeline_->frames; }

int MovieWriter::mostPicturesHeld() const { return pipeline_->held->most; }

bool MovieWriter::hasAudio() const { return pipeline_->audio != nullptr; }

}  // namespace media
