#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace media {

// Gives a player a new source only once the last one has loaded. A source set while the backend's
// decoder is still linking the last one's outputs can deadlock the backend (its streaming thread
// waits on ours while ours waits on it); so a newer source waits, replacing any that waited before
// it, and is given as soon as the loading ends. The owner holds play, pause and seeks while one
// waits, and applies them in whenGiven; beforeGiving runs just before the player takes a source, so
// what the player tells while it takes it can be told apart from what it told of the last.
class MediaSourceGate {
public:
    MediaSourceGate(QMediaPlayer& player, std::function<void()> whenGiven, std::function<void()> beforeGiving = {});
    MediaSourceGate(const MediaSourceGate&) = delete;
    MediaSourceGate& operator=(const MediaSourceGate&) = delete;

    // Gives the player url (which stops it), now or once the loading ends.
    void setSource(const QUrl& url);
    bool sourceWaits() const { return waiting_.has_value(); }

private:
    void giveWaitingSource();

    QMediaPlayer& player_;
    std::function<void()> whenGiven_;
    std::function<void()> beforeGiving_;
    std::optional<QUrl> waiting_;
    // What the gate hears of the player, and its queued hand-overs, end with the gate.
    QObject context_;
};

}  // namespace media
