#pragma once

#include <QString>

#include <cstddef>
#include <expected>
#include <functional>

namespace velkaro {

class ScenePlayerRootViewController;
class ScreenMotion;

// The player's scene tooling: a scene file installed into a temporary library, prepared and played. An
// empty error was told on standard error already.
struct ScenePlayback {
    // Told of every picture written (its file name in the output folder) with the root as it was pictured.
    using FrameObserver = std::function<void(const QString& picture, const ScenePlayerRootViewController& root)>;

    // Plays headless on the virtual clock, writing one picture per cue into outputFolder (after removing
    // the pictures and list of an earlier render there, and nothing else) and one line per cue run to
    // standard output; the device is the one named, else the default phone. A screen that waits
    // for a performer's key (text to type) gets it, a few a second, with a picture after each.
    static std::expected<void, QString> render(const QString& sceneFile, const QString& outputFolder, const QString& device,
                                               const FrameObserver& observer = {});
    // Plays in a window of the device's screen; returns the event loop's exit code.
    static std::expected<int, QString> showWindow(const QString& sceneFile, const QString& device);

    // Steps a run may take per cue of the scene: a cue steps once, a jump back replays a stretch once.
    static constexpr std::size_t stepsPerCue = 4;
    // Clock time a cue's picture waits at most for its screen to settle, and the step of that wait.
    static constexpr double settleLimit = 3;
    static constexpr double settleStep = 0.1;
    // A screen shown passed seconds ago is still coming up: within the time it and the chrome around it
    // take at least, in a transition, setting up, animating to an end, moving frame by frame, with a
    // video waiting for its first picture, or with a camera before its first frame or just after it.
    // Motion is what the root's window did since the last call.
    static bool stillComingUp(double passed, const ScenePlayerRootViewController& root, ScreenMotion& motion);
    // Real time a set-up that waits for a worker is given with the clock standing still.
    static constexpr qint64 setUpWaitMilliseconds = 10000;
    // The clock's step while preparation waits for a screen to come up.
    static constexpr double preparationStep = 0.02;
    // Presses and touches per step at most, so a huge text cannot make endless pictures.
    static constexpr int maximumKeyPresses = 500;
    static constexpr double keyPressInterval = 0.25;
    // The clock's step while a screen is on show: one refresh of the phone's screen.
    static constexpr double frameInterval = 1.0 / 60;
    // Real time a turn gives the dispatch queues to finish their work with the clock standing still.
    static constexpr qint64 queueWaitMilliseconds = 2000;
};

}  // namespace velkaro
