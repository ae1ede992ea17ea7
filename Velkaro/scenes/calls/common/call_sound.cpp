/*
 * Plays call sounds on the one shared player and keeps the URLs loaded here in started_, so that
 * stop can tell them from a sound another owner has loaded since.
 */
#include "Velkaro/scenes/calls/common/call_sound.h"

#include "Velkaro/uikit/audio_player.h"

#include <algorithm>

namespace velkaro {

void CallSound::ring(const std::weak_ptr<const void>& owner, const QUrl& file) {
    const auto& sound = AudioPlayer::shared();
    sound->claim(owner);
    sound->playURL(file);
    // Recorded only if the player really took the file.
    if (sound->playerItem() == file) started_.push_back(file);
}

void CallSound::play(const std::weak_ptr<const void>& owner, const std::optional<QUrl>& file, std::optional<bool> repeat) {
    const auto& sound = AudioPlayer::shared();
    sound->claim(owner);
    if (repeat) sound->enableRepeat = *repeat;
    if (file) {
        sound->loadURL(*file);
        started_.push_back(*file);
    }
    // Without a file this resumes what the player holds, which is not recorded, so stop leaves it
    // alone unless it was started here before.
    sound->setIsPlaying(true);
    if (sound->playStatusChangeCallback) sound->playStatusChangeCallback(true);
    sound->play();
}

void CallSound::stop() {
    const auto& sound = AudioPlayer::shared();
    const QUrl current = sound->playerItem();
    if (!current.isEmpty() && std::ranges::find(started_, current) != started_.end()) sound->stop();
    started_.clear();
}

}  // namespace velkaro
