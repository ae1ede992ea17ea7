#pragma once

#include "Velkaro/cues/cue_player.h"

#include <functional>

namespace velkaro {

class ScenePlayer;

// Prepares cues on a background thread while the calling thread, the main one, keeps turning the main
// queue with pump; returns when preparation is done.
void prepareScene(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump);

}  // namespace velkaro
