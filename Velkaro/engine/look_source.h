#pragma once

#include <memory>

namespace velkaro {

class ScenePlayer;
class ScenePlayerViewController;

// The player whose look, mode, words and calibration a screen draws in, to read only: the root's, or
// the shared player's while the screen has no root. The scene kit makes a step's look context of it;
// a screen itself never asks.
std::shared_ptr<const ScenePlayer> lookSourceOf(const ScenePlayerViewController& screen);

}  // namespace velkaro
