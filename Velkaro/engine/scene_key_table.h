#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

class ScenePlayerRootViewController;

// The keys a performer steps a running scene with, on a hardware keyboard or as a remote's key texts:
// the next step, back, the first cue, a cue by its one-letter label, typing keys for the screen, Enter,
// Control-Q, brightness and calibration. The table is made anew for each look-up, from the scene's cues.
class SceneKeyTable {
public:
    struct Command {
        QString input;
        unsigned flags = 0;
        std::function<void(const QString& input)> action;
    };

    // The root's commands; each holds the root weakly.
    static std::vector<Command> commandsFor(const std::shared_ptr<ScenePlayerRootViewController>& root);
    // A remote's key text as one diagnostic line: control characters escaped and a prefix of its own, so
    // it can never pose as a line of the inline protocol.
    static QString remoteKeyLine(const QString& text);
    // The brightness keys: a step from the target of the last key while they come quickly or the screen
    // is near it, else from the screen's brightness.
    static void stepScreenBrightness(double step);
};

}  // namespace velkaro
