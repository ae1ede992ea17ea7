#pragma once

#include <QString>

namespace ui {
class ViewController;
}

namespace velkaro {

class Scene;

struct SceneSaving {
    static const QString alertTitle;      // "Error"
    static const QString failureMessage;  // what the performer reads when the scene could not be written
    static const QString okTitle;         // "OK"

    // Writes the scene's description; a failure is shown in an alert on the screen that stays (the
    // navigation controller of near, else near itself), since a disappearing screen cannot present.
    static bool save(const Scene& scene, ui::ViewController& near);
};

}  // namespace velkaro
