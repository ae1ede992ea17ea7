/*
 * Rings an alarm through the shared audio player: set-up claims it and loads the file, and playing
 * and stopping then depend on that claim.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_ringing.h"

#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/uikit/audio_player.h"

#include <QFileInfo>

namespace velkaro {

void AlarmRinging::setUp(const AlarmCue::Settings& settings) {
    screen_.startVibration(settings.vibrate.choice<VibratePattern>());
    const auto& sounds = AudioPlayer::shared();
    // An unset, unnamed or vanished file leaves both sound_ and the player as they were.
    if (const auto file = settings.audio.as<AudioFileSetting>(); file && !file->fileName.isEmpty() && QFileInfo(file->path).isFile()) {
        sound_ = QUrl::fromLocalFile(file->path);
        sounds->claim(screen_.weak_from_this());
        sounds->loadURL(sound_);
    }
    if (const auto loop = settings.loop.onIfSet()) sounds->enableRepeat = *loop;
}

void AlarmRinging::start() {
    if (!ownsPlayer()) return;
    AudioPlayer::shared()->play();
}

void AlarmRinging::stop() {
    if (ownsPlayer()) AudioPlayer::shared()->stop();
}

void AlarmRinging::endStep() {
    // The sound stops before the step ends, as the end may bring on a screen that claims the
    // player itself.
    stop();
    screen_.callDidEndAction();
}

bool AlarmRinging::ownsPlayer() const {
    const auto& sounds = AudioPlayer::shared();
    return !sound_.isEmpty() && sounds->isClaimedBy(screen_.weak_from_this()) && sounds->playerItem() == sound_;
}

}  // namespace velkaro
