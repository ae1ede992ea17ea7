#include "platform/media/media_source_gate.h"

#include <QMetaObject>

#include <utility>

namespace media {

MediaSourceGate::MediaSourceGate(QMediaPlayer& player, std::function<void()> whenGiven, std::function<void()> beforeGiving)
    : player_(player), whenGiven_(std::move(whenGiven)), beforeGiving_(std::move(beforeGiving)) {
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_, [this](QMediaPlayer::MediaStatus status) {
        if (!sourceWaits() || status == QMediaPlayer::LoadingMedia) return;
        // After the backend's own handling of this status, not inside it.
        QMetaObject::invokeMethod(&context_, [this] { giveWaitingSource(); }, Qt::QueuedConnection);
    });
}

void MediaSourceGate::setSource(const QUrl& url) {
    if (sourceWaits() || player_.mediaStatus() == QMediaPlayer::LoadingMedia) {
        waiting_ = url;
        return;
    }
    // No stop first: stopping seeks to the start, and a wave file's parser then adds its output again on
    // its own thread, which the new source would meet half way. Setting the source stops the player.
    if (beforeGiving_) beforeGiving_();
    player_.setSource(url);
}

void MediaSourceGate::giveWaitingSource() {
    if (!sourceWaits() || player_.mediaStatus() == QMediaPlayer::LoadingMedia) return;
    const QUrl url = *std::exchange(waiting_, std::nullopt);
    setSource(url);
    if (!sourceWaits() && whenGiven_) whenGiven_();
}

}  // namespace media
