#include "platform/media/movie_writer.h"

#include "platform/foundation/dispatch_queues_idle.h"
#include "platform/media/fitted_strips.h"
#include "platform/media/mapped_pixels.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace media {

namespace {

// The fixed part of the pipeline; the file name is set as a property, never parsed. Pictures come in already
// in the encoder's own format: the caller's thread converts each one while the source's thread encodes the
// one before, so a capture that runs ahead of real time waits on the slower of the two. The encoder keeps
// its default single thread: frame threads would hold a copy of its pictures each.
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

// The pictures of one writer alive anywhere: fitted, queued or read by the pipeline. Shared with each
// picture's buffer, which may be let go of after the writer.
struct HeldPictures {
    std::atomic<int> count = 0;
    std::atomic<int> most = 0;
    // Every pixel the writer maps: the pictures and the conversion's strips.
    std::shared_ptr<PixelTally> bytes = std::make_shared<PixelTally>();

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

// A converted picture handed to the pipeline, with the place it takes.
struct HeldPicture {
    HeldPicture(std::size_t bytes, std::shared_ptr<HeldPictures> places) : places(std::move(places)), pixels(bytes, this->places->bytes) {}
    std::shared_ptr<HeldPictures> places;
    MappedPixels pixels;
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
    GstVideoInfo encodedInfo{};
    // From a camera frame to the encoder's format; used by one caller at a time.
    std::unique_ptr<FittedStrips> strips;

    ~Pipeline() {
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
    gst_video_info_set_format(&state.encodedInfo, GST_VIDEO_FORMAT_I420, width, height);
    GST_VIDEO_INFO_FPS_N(&state.encodedInfo) = settings.framesPerSecond;
    GST_VIDEO_INFO_FPS_D(&state.encodedInfo) = 1;
    state.strips = FittedStrips::create(state.encodedInfo, state.held->bytes);
    if (!state.strips) return std::unexpected(QStringLiteral("The movie's pictures cannot be converted."));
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

QImage MovieWriter::fitted(const QImage& frame, QSize size) {
    if (size.isEmpty()) return {};
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    FittedStrips::paintRows(picture.bits(), picture.bytesPerLine(), frame, size, picture.rect());
    return picture;
}

GstBuffer* MovieWriter::converted(const QImage& frame) {
    Pipeline& state = *pipeline_;
    const gsize bytes = GST_VIDEO_INFO_SIZE(&state.encodedInfo);
    auto held = std::make_unique<HeldPicture>(bytes, state.held);
    guint8* const pixels = held->pixels.pixels();
    if (!pixels) return nullptr;
    // Fitted a strip at a time straight into the encoder's picture: the pipeline holds only that.
    state.strips->convert(frame, pixels);
    // The buffer owns the converted pixels, and releases their place once the encoder lets go of them: after
    // they are unmapped, so the next picture taking the place never lies beside them.
    return gst_buffer_new_wrapped_full(GstMemoryFlags(0), pixels, bytes, 0, bytes, held.release(), [](gpointer data) {
        std::unique_ptr<HeldPicture> letGo(static_cast<HeldPicture*>(data));
        const std::shared_ptr<HeldPictures> places = letGo->places;
        letGo.reset();
        places->release();
    });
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

std::size_t MovieWriter::mostPixelBytesHeld() const { return pipeline_->held->bytes->most; }

bool MovieWriter::hasAudio() const { return pipeline_->audio != nullptr; }

}  // namespace media
