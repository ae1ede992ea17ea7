#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

#include <expected>
#include <functional>
#include <memory>

typedef struct _GstBuffer GstBuffer;

namespace media {

// Encodes pictures handed to it into a QuickTime movie through a GStreamer pipeline fed by appsrc
// (MPEG-4 video, and AAC sound when asked for). Pictures may come from any one thread at a time; each is
// scaled to fill the movie size and cropped to it.
class MovieWriter {
public:
    struct Settings {
        QString path;
        QSize size;
        int framesPerSecond = 30;
        // Both above zero: the movie has a sound track of interleaved float samples in this layout.
        int audioChannels = 0;
        int audioSampleRate = 0;
    };

    // Fails when the pipeline cannot be made (a missing GStreamer element) or the size is empty.
    static std::expected<std::shared_ptr<MovieWriter>, QString> create(const Settings& settings);
    ~MovieWriter();
    MovieWriter(const MovieWriter&) = delete;
    MovieWriter& operator=(const MovieWriter&) = delete;

    // time: seconds on any steady scale; the first picture starts the movie. Ignored once finishing.
    void appendFrame(const QImage& frame, double time);
    // Interleaved float samples (-1 to 1) of the sound track, one block after another from any one thread.
    // The sound starts with the first picture: samples before it, and without a sound track, are dropped.
    void appendAudio(const float* interleaved, std::size_t frames);
    // Ends the file and waits for it off the calling thread; done runs once, on a background thread,
    // with the outcome (an error text when the file is not complete).
    void finish(std::function<void(std::expected<void, QString>)> done);

    const QString& path() const { return settings_.path; }
    const QSize& size() const { return settings_.size; }
    int framesWritten() const;
    // The most pictures alive at once so far, from the one being fitted to the one the encoder still
    // reads: at most two.
    int mostPicturesHeld() const;
    // The most bytes of pixels the writer held at once so far: its pictures and the strips it fits them in.
    std::size_t mostPixelBytesHeld() const;
    bool hasAudio() const;

    // The picture as it goes into the movie, before its conversion to the encoder's format.
    static QImage fitted(const QImage& frame, QSize size);

private:
    struct Pipeline;
    explicit MovieWriter(const Settings& settings);
    // The frame fitted and converted to the encoder's format, in a buffer that holds its place; null
    // without memory for it.
    GstBuffer* converted(const QImage& frame);

    Settings settings_;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace media
