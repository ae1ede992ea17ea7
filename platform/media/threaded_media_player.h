#pragma once

#include "platform/media/video_system.h"

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QAudioOutput;

namespace media {

class MediaSourceGate;

// The player's side, on its own thread: used there only, by the work the main thread hands over.
struct ThreadSidePlayer {
    QMediaPlayer& player;
    QAudioOutput& output;
    MediaSourceGate& source;
    // What the main thread asked for while a source waited, for when it is given.
    bool playsWhenGiven = false;
    std::optional<double> seekWhenGiven;

    bool sourceWaits() const;
    bool atEnd() const { return !sourceWaits() && player.mediaStatus() == QMediaPlayer::EndOfMedia; }
};

// What the player told last, as the main thread keeps it. Milliseconds; 0 while a source waits.
struct MediaPlayerState {
    qint64 position = 0;
    qint64 duration = 0;
    QMediaPlayer::PlaybackState playbackState = QMediaPlayer::StoppedState;
    QMediaPlayer::MediaStatus mediaStatus = QMediaPlayer::NoMedia;
};

// A media player (with a sound output and, when asked, a video sink) made, given its sources, driven and
// destroyed on a thread of its own with its own event loop: the media backend can deadlock while it takes
// a source, and then only that thread stands. The main thread hands work over and waits for it to be done,
// but never past the patience; it keeps a copy of the player's state, and hears of pictures and of
// changes of the current source only. A thread found caught is left behind, its source reported once
// as invalid media, and the next source gets a new thread. Going, the player hands its thread to the
// shared ending threads and waits for nothing: the thread lets its player go on its own.
class ThreadedMediaPlayer {
public:
    using Work = std::function<void(ThreadSidePlayer&)>;

    // How long work handed over may stay unfinished before the thread counts as caught: a backend takes a
    // source in milliseconds otherwise.
    static constexpr std::chrono::milliseconds defaultPatience{3000};

    struct Options {
        // Decodes pictures into a video sink; otherwise plays sound only.
        bool pictures = false;
        // Called on the player's thread once a source is given, after a wait or at once.
        Work whenGiven;
        // What the player told while doing work handed over reaches the handlers before the call that
        // handed it returns, as a player on the caller's thread would tell it; otherwise a turn later.
        bool tellsWithinCalls = false;
        std::chrono::milliseconds patience = defaultPatience;
        // The caller waits for what it hands over to be done (never past the patience); otherwise it goes on
        // at once and the player does the work in order meanwhile.
        bool waitsForWork = true;
    };

    explicit ThreadedMediaPlayer(Options options);
    ~ThreadedMediaPlayer();
    ThreadedMediaPlayer(const ThreadedMediaPlayer&) = delete;
    ThreadedMediaPlayer& operator=(const ThreadedMediaPlayer&) = delete;

    // Gives the player url through its source gate; what arrives of the source before stops counting.
    void load(const QUrl& url);
    // Runs work on the player's thread after everything handed over before.
    void run(Work work);
    // 0...1, kept for the players that follow a caught one.
    void setVolume(float volume);
    // Pictures decoded from now on pass through it on the player's side, before they are handed over, so
    // the main thread only shows them; kept for the players that follow a caught one.
    void setPictureFilter(std::shared_ptr<const PictureFilter> filter);

    // A picture as handed over: upright, and as the filter made it while one was given.
    struct Picture {
        VideoPicture decoded;
        QImage filtered;
        // Held with the picture, so no later filter takes its address while the picture is about.
        std::shared_ptr<const PictureFilter> madeBy;
    };

    // The state as last told, or as just asked for until the player has done what it was given.
    const MediaPlayerState& state() const { return state_; }
    MediaPlayerState& expectedState() { return state_; }

    // On the main thread, for the current source only. Pictures come upright.
    std::function<void(const Picture&)> pictureHandler;
    std::function<void(QMediaPlayer::MediaStatus)> statusHandler;
    std::function<void(qint64 milliseconds)> durationHandler;

    class PlayerThread;
    class Mailbox;
    struct Report;

private:
    void hand(const QUrl* url, Work work);
    bool caught();
    void leaveCaughtThread();
    void receive(const Report& report);
    void tellDuration(qint64 milliseconds);

    Options options_;
    std::uint64_t generation_ = 0;
    std::uint64_t sent_ = 0;
    // The work handed over and not yet done, with the time each was handed over, oldest first.
    std::deque<std::pair<std::uint64_t, std::chrono::steady_clock::time_point>> pending_;
    MediaPlayerState state_;
    float volume_ = 1;
    std::shared_ptr<const PictureFilter> pictureFilter_;
    bool caughtReported_ = false;
    // The current source's length as last given to durationHandler.
    qint64 toldDuration_ = 0;
    // Reports of the player arrive through it, and end with it.
    QObject context_;
    const std::shared_ptr<const void> alive_ = std::make_shared<int>();
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<PlayerThread> thread_;
};

}  // namespace media
