/*
 * A count of requests is compared with the count stamped by the newest valid picture: when they
 * are equal, or the player's status rules out waiting for a picture, the decoder has settled.
 * Pictures, status changes and audio changes all lead to check(), which tells the handler.
 * requested() has to come before the source or seek it announces, or that picture is stamped with
 * the old count.
 */
#include "platform/media/decoder_settling.h"

#include <QVideoFrame>

#include <utility>

namespace media {

DecoderSettling::DecoderSettling(QMediaPlayer& player, QVideoSink& sink) : player_(player) {
    // Read on the streaming thread as the picture arrives: a picture sent before a seek was asked for
    // carries the earlier request.
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &context_, [this](const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        pictured_ = request_.load();
        QMetaObject::invokeMethod(&context_, [this] { check(); }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_, [this] { check(); });
    QObject::connect(&player_, &QMediaPlayer::hasAudioChanged, &context_, [this] { check(); });
}

void DecoderSettling::requested() { ++request_; }

bool DecoderSettling::isSettled() const {
    if (pictured_ == request_) return true;
    switch (player_.mediaStatus()) {
    case QMediaPlayer::NoMedia:
        return player_.source().isEmpty();
    case QMediaPlayer::InvalidMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        // Sound has to be reported: a player that shows neither track yet does not count as
        // settled.
        return player_.hasAudio() && !player_.hasVideo();
    default:
        return false;
    }
}

void DecoderSettling::onSettled(std::function<void()> handler) {
    handler_ = std::move(handler);
    // Lets a new handler hear of a request already told, from within this call when it has
    // settled.
    told_ = 0;
    check();
}

void DecoderSettling::check() {
    if (!handler_ || told_ == request_ + 1 || !isSettled()) return;
    // One above the count, so 0 can mean nothing told while request_ is still 0. Stored before the
    // call, so a handler that leads back into check() is not run twice.
    told_ = request_ + 1;
    handler_();
}

}  // namespace media
