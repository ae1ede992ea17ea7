#include "platform/media/movie_writer.h"

#include <QPainter>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace media {

namespace {

// The fixed part of the pipeline; the file name is set as a property, never parsed.
const char pipelineDescription[] = "appsrc name=source format=time ! videoconvert ! avenc_mpeg4 bitrate=8000000 ! "
                                   "qtmux ! filesink name=sink";
// How long a finishing pipeline may take before the file counts as incomplete.
constexpr GstClockTime finishTimeout = 20 * GST_SECOND;

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

}  // namespace

struct MovieWriter::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    std::mutex mutex;
    bool finishing = false;
    std::optional<double> firstTime;
    GstClockTime lastTimestamp = 0;
    std::atomic<int> frames = 0;

    ~Pipeline() {
        if (source) gst_object_unref(source);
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
    GstElement* pipeline = gst_parse_launch(pipelineDescription, &error);
    if (error) {
        const QString message = QString::fromUtf8(error->message);
        g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        return std::unexpected(message);
    }
    writer->pipeline_->pipeline = pipeline;
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    writer->pipeline_->source = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    if (!sink || !writer->pipeline_->source) {
        if (sink) gst_object_unref(sink);
        return std::unexpected(QStringLiteral("The movie pipeline lacks its ends."));
    }
    g_object_set(sink, "location", settings.path.toLocal8Bit().constData(), nullptr);
    gst_object_unref(sink);
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", G_TYPE_INT,
                                        settings.size.width(), "height", G_TYPE_INT, settings.size.height(), "framerate",
                                        GST_TYPE_FRACTION, settings.framesPerSecond, 1, nullptr);
    g_object_set(writer->pipeline_->source, "caps", caps, "is-live", TRUE, nullptr);
    gst_caps_unref(caps);
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return std::unexpected(QStringLiteral("The movie pipeline does not start."));
    return writer;
}

QImage MovieWriter::fitted(const QImage& frame, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (frame.isNull()) return picture;
    const QSize scaled = frame.size().scaled(size, Qt::KeepAspectRatioByExpanding);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled), frame);
    return picture;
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
    const QImage picture = fitted(frame, settings_.size);
    const gsize bytes = gsize(picture.sizeInBytes());
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
    gst_buffer_fill(buffer, 0, picture.constBits(), bytes);
    GST_BUFFER_PTS(buffer) = timestamp;
    GST_BUFFER_DURATION(buffer) = GST_SECOND / GstClockTime(settings_.framesPerSecond);
    if (gst_app_src_push_buffer(GST_APP_SRC(state.source), buffer) == GST_FLOW_OK) ++state.frames;
}

void MovieWriter::finish(std::function<void(std::expected<void, QString>)> done) {
    {
        std::lock_guard lock(pipeline_->mutex);
        if (pipeline_->finishing) return;
        pipeline_->finishing = true;
    }
    gst_app_src_end_of_stream(GST_APP_SRC(pipeline_->source));
    GstElement* pipeline = GST_ELEMENT(gst_object_ref(pipeline_->pipeline));
    std::thread([pipeline, done = std::move(done)] {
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

}  // namespace media
