#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QVideoSink>

#include <atomic>
#include <cstdint>
#include <functional>

namespace media {

// Whether a player's decoder has linked its outputs since the last request that makes it link them
// (a source or a seek). Until then its streaming thread may be adding a pad, waiting for a state lock
// that any state change of ours (a new source, a stop, the player's end) takes before it waits for that
// thread: the two never part. The loaded status does not tell it: a decoder adds its pad only once its
// first picture is parsed, which may come after. A picture reaching the sink does, and so do a failure,
// the end, and a loaded stream with sound and no picture.
class DecoderSettling {
public:
    DecoderSettling(QMediaPlayer& player, QVideoSink& sink);
    DecoderSettling(const DecoderSettling&) = delete;
    DecoderSettling& operator=(const DecoderSettling&) = delete;

    // Just before the player is given a source or sought. The picture of a seek may come before the call
    // returns; one still on its way from before may count for it, which only lets the player go sooner.
    void requested();
    bool isSettled() const;
    // Called on the player's thread when the decoder settles, once per request.
    void onSettled(std::function<void()> handler);

private:
    void check();

    QMediaPlayer& player_;
    std::atomic<std::uint64_t> request_ = 0;
    // The request the sink last had a picture for; written on the streaming thread.
    std::atomic<std::uint64_t> pictured_ = 0;
    std::function<void()> handler_;
    std::uint64_t told_ = 0;
    // What the settling hears of the player and the sink ends with it.
    QObject context_;
};

}  // namespace media
