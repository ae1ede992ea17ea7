#pragma once

namespace velkaro {

class SceneFileCoordinator;

// The library the program works on: $VELKARO_HOME when set (its preferences then live there too, beside
// the library), else the user's data folder.
struct PlayerLibrary {
    static SceneFileCoordinator& open();
};

}  // namespace velkaro
