#pragma once

#include <QDateTime>
#include <QImage>

#include <memory>
#include <optional>

namespace velkaro {

class CuePlayer;

// What a screen leaves for the screens of later cues in the running scene: the calls' shared clock and
// the seconds a call hands on, the last photo, the last audio output a call chose, typing on every key,
// and whether a later cue plays the recorded video. The scene keeps it from cue to cue; without a root
// the answers are empty and the changes go nowhere. A handle: copies change the same state.
class SharedScreenState {
public:
    SharedScreenState() = default;
    explicit SharedScreenState(std::shared_ptr<CuePlayer> scene);

    // The start of the clock the call screens share, none until a call starts it.
    std::optional<QDateTime> callStart() const;
    void setCallStart(const QDateTime& start) const;
    // The seconds a call hands on to the next call screen; 0 for none.
    qint64 handedOnCallSeconds() const;

    // The photo the camera screens show as their last one and the screens offer to send.
    QImage lastPhoto() const;
    void setLastPhoto(const QImage& photo) const;
    // The last still a camera took, which a later message sends.
    void setLastShot(const QImage& shot) const;
    // A photo the camera took: the last photo and the last still at once.
    void keepTakenPhoto(const QImage& photo) const;

    std::optional<int> lastAudioInput() const;
    void setLastAudioInput(int index) const;

    // Whether every key of a hardware keyboard types the next character.
    void setTypingAllKeys(bool on) const;
    // Whether a later cue plays the video this recording saves.
    bool savesVideo() const;

private:
    std::shared_ptr<CuePlayer> scene_;
};

}  // namespace velkaro
