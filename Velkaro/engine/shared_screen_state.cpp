/*
 * Reads and writes a few fields of the CuePlayer that the handle points to, so copies of the
 * handle, and whatever else holds that player, see one state. Each accessor checks the pointer
 * first: with no player a getter gives none, 0, a null image or false, and a setter does nothing.
 */
#include "Velkaro/engine/shared_screen_state.h"

#include "Velkaro/cues/cue_player.h"

namespace velkaro {

SharedScreenState::SharedScreenState(std::shared_ptr<CuePlayer> scene) : scene_(std::move(scene)) {}

std::optional<QDateTime> SharedScreenState::callStart() const { return scene_ ? scene_->globalCallStartTimer : std::nullopt; }

// Const because only the player behind the pointer changes, not the handle.
void SharedScreenState::setCallStart(const QDateTime& start) const {
    if (scene_) scene_->globalCallStartTimer = start;
}

qint64 SharedScreenState::handedOnCallSeconds() const { return scene_ ? scene_->currentCallTime : 0; }

QImage SharedScreenState::lastPhoto() const { return scene_ ? scene_->lastPhotoImage : QImage(); }

void SharedScreenState::setLastPhoto(const QImage& photo) const {
    if (scene_) scene_->lastPhotoImage = photo;
}

void SharedScreenState::setLastShot(const QImage& shot) const {
    if (scene_) scene_->lastPhotoImage2 = shot;
}

// Writes both image fields of the player; setLastPhoto() and setLastShot() alone let them differ.
void SharedScreenState::keepTakenPhoto(const QImage& photo) const {
    setLastPhoto(photo);
    setLastShot(photo);
}

std::optional<int> SharedScreenState::lastAudioInput() const { return scene_ ? scene_->lastAudioInputIndex : std::nullopt; }

void SharedScreenState::setLastAudioInput(int index) const {
    if (scene_) scene_->lastAudioInputIndex = index;
}

void SharedScreenState::setTypingAllKeys(bool on) const {
    if (scene_) scene_->enableTypingAllKeys = on;
}

bool SharedScreenState::savesVideo() const { return scene_ && scene_->requireVideoSave; }

}  // namespace velkaro
