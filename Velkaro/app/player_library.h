#pragma once

#include <QString>

#include <expected>

namespace velkaro {

class SceneFileCoordinator;

// The library the program works on: $VELKARO_HOME when set (its preferences then live there too, beside
// the library), else the user's data folder.
struct PlayerLibrary {
    static SceneFileCoordinator& open();

    // What a scene argument names: a file or folder that is there, else the library's one scene of that
    // name as --list shows it.
    static std::expected<QString, QString> resolveScene(const QString& argument);
};

}  // namespace velkaro
