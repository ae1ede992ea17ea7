#pragma once

#include <QString>

#include <expected>

namespace velkaro {

// The player's scene tooling: a scene file installed into a temporary library, prepared and played.
struct ScenePlayback {
    // Plays headless on the virtual clock, writing one picture per cue into outputFolder and one line per
    // cue run to standard output; the device is the one named, else the default phone.
    static std::expected<void, QString> render(const QString& sceneFile, const QString& outputFolder, const QString& device);
    // Plays in a window of the device's screen; returns the event loop's exit code.
    static std::expected<int, QString> showWindow(const QString& sceneFile, const QString& device);

    static constexpr int maximumSteps = 500;
    static constexpr double settleLimit = 3;
};

}  // namespace velkaro
