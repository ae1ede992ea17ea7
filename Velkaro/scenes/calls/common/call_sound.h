#pragma once

#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// A call screen's sounds on the screens' shared sound player: the ringtone, the sound before the call
// and the call's own. Stopping stops only a sound this part started, since the next screen may have
// taken the player over.
class CallSound {
public:
    // Rings the local file for owner at once.
    void ring(const std::weak_ptr<const void>& owner, const QUrl& file);
    // Plays file for owner (with none, what the player holds), repeating or not when repeat says.
    void play(const std::weak_ptr<const void>& owner, const std::optional<QUrl>& file, std::optional<bool> repeat = std::nullopt);
    // Stops the player when it holds a sound this part started, and forgets them.
    void stop();

private:
    std::vector<QUrl> started_;
};

}  // namespace velkaro
