#pragma once

#include "Velkaro/cues/call_cues.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class ScenePlayerViewController;

// A call screen's sounds on the screens' shared sound player: the ringtone, the sound before the call
// and the call's own. Stopping stops only a sound this part started, since the next screen may have
// taken the player over.
class CallSound {
public:
    // Rings the local file for owner at once.
    void ring(const std::weak_ptr<const void>& owner, const QUrl& file);
    // Rings the call's own ringtone for screen from the next turn on, while its step lasts, when the
    // setting names a file that was found.
    void ringCustomRingtone(ScenePlayerViewController& screen, const CallGroup::Settings& call);
    // Plays file for owner (with none, what the player holds), repeating or not when repeat says.
    void play(const std::weak_ptr<const void>& owner, const std::optional<QUrl>& file, std::optional<bool> repeat = std::nullopt);
    // Stops the player when it holds a sound this part started, and forgets them.
    void stop();

private:
    std::vector<QUrl> started_;
};

}  // namespace velkaro
