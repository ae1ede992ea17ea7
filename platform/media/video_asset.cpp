#include "platform/media/video_asset.h"

#include <QEventLoop>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <gst/gst.h>

#include <algorithm>
#include <functional>

namespace media {

namespace {

// How far before the end a grab of the last picture starts playing: enough to cross a key frame.
constexpr qint64 lastFrameLeadMilliseconds = 1000;
// Frame times are rounded by the container: a picture this close before the requested time counts as at it.
constexpr qint64 frameTimeToleranceMicroseconds = 1000;

// Runs work on a fresh thread with an event loop of its own and waits for it. The work bounds itself, so
// the wait ends even when decoding stalls; the calling thread's loop is not needed meanwhile.
void onOwnThread(const std::function<void()>& work) {
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

// Qt's media backend registers its video sink at primary rank, yet the sink works only when Qt makes it
// for a player of its own: once a pipeline of ours has run in the process, the player's decoder tries the
// sink as a candidate of its own and crashes. Qt names the sink wherever it uses it, so no rank is needed.
void keepQtVideoSinkOutOfAutoplugging() {
    GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), "qtvideosink");
    if (!feature) return;
    gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    gst_object_unref(feature);
}

// A player decoding into a sink on the current thread, its loop ended by the caller's handlers, by a
// failure or by the timeout.
class ThreadPlayer {
public:
    explicit ThreadPlayer(const QUrl& url) : url_(url) {
        player.setVideoOutput(&sink);
        keepQtVideoSinkOutOfAutoplugging();
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [this] { finish(); });
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) finish();
        });
        QTimer::singleShot(VideoAsset::decodeTimeout, &loop, [this] { finish(); });
    }

    // Handlers are not called once the grab has finished.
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
    void run() {
        if (url_.isEmpty()) return;
        player.setSource(url_);
        // A back end may fail while the source is set, before the loop runs.
        if (!finished_) loop.exec();
        player.stop();
    }
    void finish() {
        finished_ = true;
        loop.quit();
    }

private:
    QUrl url_;
    bool finished_ = false;
    QEventLoop loop;

public:
    // The player goes before the sink it decodes into.
    QVideoSink sink;
    QMediaPlayer player;
};

}  // namespace

std::shared_ptr<const VideoAsset> VideoAsset::open(const QUrl& url) {
    std::shared_ptr<VideoAsset> asset(new VideoAsset(url));
    onOwnThread([&] {
        ThreadPlayer reader(url);
        // Playable means a picture decodes; the first one also tells the stored size and the turn the track
        // asks for.
        reader.onStatus([&](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadedMedia) return;
            if (!reader.player.hasVideo()) {
                reader.finish();
                return;
            }
            asset->duration_ = std::max<qint64>(reader.player.duration(), 0) / 1000.0;
            reader.player.play();
        });
        reader.onFrame([&](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            asset->playable_ = true;
            asset->naturalSize_ = frame.size();
            asset->rotationDegrees_ = static_cast<int>(frame.rotationAngle());
            reader.finish();
        });
        reader.run();
    });
    return asset;
}

QTransform VideoAsset::preferredTransform() const { return QTransform().rotate(rotationDegrees_); }

std::optional<QImage> VideoAsset::frameAt(double seconds) const {
    if (!playable_) return std::nullopt;
    const bool wantsLast = seconds > 0 && seconds >= duration_;
    const auto targetMicroseconds = static_cast<qint64>(std::max(seconds, 0.0) * 1e6);
    QImage picture;
    onOwnThread([&] {
        ThreadPlayer grabber(url_);
        QVideoFrame chosen;
        QVideoFrame latest;
        grabber.onStatus([&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia) {
                const qint64 start = wantsLast ? grabber.player.duration() - lastFrameLeadMilliseconds
                                               : targetMicroseconds / 1000;
                if (start > 0) grabber.player.setPosition(start);
                grabber.player.play();
            } else if (status == QMediaPlayer::EndOfMedia) {
                chosen = latest;
                grabber.finish();
            }
        });
        grabber.onFrame([&](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            latest = frame;
            // Pictures before the requested time show up while a seek settles on a key frame.
            const bool reached = frame.startTime() < 0 ||
                                 frame.startTime() >= targetMicroseconds - frameTimeToleranceMicroseconds;
            if (!wantsLast && reached) {
                chosen = frame;
                grabber.finish();
            }
        });
        grabber.run();
        // The conversion applies the frame's turn, so the picture comes out upright.
        if (chosen.isValid()) picture = chosen.toImage();
    });
    if (picture.isNull()) return std::nullopt;
    return picture;
}

}  // namespace media
