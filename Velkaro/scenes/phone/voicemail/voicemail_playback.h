#pragma once

#include "platform/foundation/clock.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// One message's playback, shared by the playback row and the players: the played and stated time,
// play and pause, seeking, and either the message's sound on the shared audio player or, without a
// sound, a simulated run that moves the time on every tenth of a second until it passes the stated
// length. The run stops with its owner, and pausing touches the shared player only while its sound
// is this message's.
class VoicemailPlayback : public std::enable_shared_from_this<VoicemailPlayback> {
public:
    static constexpr double tickInterval = 0.1;

    static std::shared_ptr<VoicemailPlayback> create();
    ~VoicemailPlayback();
    VoicemailPlayback(const VoicemailPlayback&) = delete;
    VoicemailPlayback& operator=(const VoicemailPlayback&) = delete;

    // Told after every change of the time, the stated length or the playing flag.
    std::function<void()> changed;
    bool isSeeking = false;

    // The message's sound: none plays simulated. Loads it into the shared player, or stops that.
    void load(std::optional<QString> file);
    const std::optional<QString>& file() const { return file_; }

    bool isPlaying() const { return isPlaying_; }
    void setPlaying(bool playing);
    void togglePlaying() { setPlaying(!isPlaying_); }

    double currentTime() const { return currentTime_; }
    void setCurrentTime(double seconds);
    std::int64_t duration() const { return duration_; }
    void setDuration(std::int64_t seconds);
    // The slider's far end: a little past the stated length, so the thumb rests there at the end.
    float sliderMaximum() const { return static_cast<float>(duration_) + 0.9f; }
    bool isSimulating() const { return timer_ != nullptr; }

    // The slider was let go at value of maximum: the time moves there, and so does the sound.
    void seekTo(float value, float maximum);
    // Back to a paused start, as a row shows a message anew.
    void reset();

private:
    VoicemailPlayback() = default;
    void start();
    void pause();
    void tick();
    void handleReportedTime(double seconds);
    void handleEnd();
    bool ownsSharedSound() const;
    void notify() const;

    std::optional<QString> file_;
    bool isPlaying_ = false;
    double currentTime_ = 0;
    std::int64_t duration_ = 0;
    foundation::TimerPtr timer_;
};

}  // namespace velkaro
