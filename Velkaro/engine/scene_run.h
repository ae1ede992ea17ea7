#pragma once

#include "Velkaro/cues/cue_player.h"

#include <functional>
#include <memory>

namespace velkaro {

class Scene;
class ScenePlayer;

// A scene folder read for playing. Its cues link their groups weakly, so the scene that owns the groups
// stays with the cues for as long as they play.
struct PlayableScene {
    std::shared_ptr<const Scene> scene;
    CueList cues;
};

// The scene in folder with the player's cues; records that make no player cue are left out.
PlayableScene readPlayableScene(const QString& folder);

// Prepares cues on a background thread while the calling thread, the main one, keeps turning the main
// queue with pump; returns when preparation is done. A pump may sleep until an event comes: the end of
// preparation posts one.
void prepareScene(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump);
// The same for what the first screen needs; the player prepares the rest once told to go on behind it.
void prepareFirstScreen(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump);

}  // namespace velkaro
