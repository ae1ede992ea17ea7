#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class View;
}

namespace velkaro {

// The corner modes of the reset gesture, as a theme names them.
namespace reset_modes {
inline const QString upperLeft = QStringLiteral("UpperLeft");
inline const QString upperRight = QStringLiteral("UpperRight");
inline const QString lowerLeft = QStringLiteral("LowerLeft");
inline const QString lowerRight = QStringLiteral("LowerRight");
inline const QString bothTopCorners = QStringLiteral("BothTopCorners");
}  // namespace reset_modes

// The performer's way out of a scene: a tap in the corner the theme names ("UpperLeft", "UpperRight",
// "LowerLeft", "LowerRight"), two fingers in both top corners ("BothTopCorners"), a three-finger double
// tap ("ThreeFingerDoubleTap") or the keyboard alone ("KeyboardOnly"). While the overlay picture shows,
// a tap elsewhere is the picture's own. The root owns it and lends it its view and what a reset does.
class ResetGestures : public ui::GestureRecognizerDelegate, public std::enable_shared_from_this<ResetGestures> {
public:
    struct Root {
        // The root's view: touch locations and the corners' frame are taken in it.
        std::function<std::shared_ptr<ui::View>()> view;
        std::function<bool()> overlayImageVisible;
        // A tap outside the reset corner while the overlay picture shows.
        std::function<void()> overlayImageTapped;
        std::function<void()> reset;
    };

    static std::shared_ptr<ResetGestures> make(Root root);
    explicit ResetGestures(Root root) : root_(std::move(root)) {}

    // One- and two-finger taps on the overlay layer, the three-finger double tap on the root's view.
    void install(ui::View& overlayLayer, ui::View& rootView);
    // Whether the point lies in the mode's corner (corners are a sixth of the screen's width and a tenth
    // of its height in portrait, plus extraSize).
    bool isInCorner(const QString& mode, ui::Point point) const;

    QString mode = QStringLiteral("UpperLeft");
    ui::Size extraSize;

    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

private:
    void oneFingerTap(ui::Point point);
    void twoFingerTap(ui::Point first, ui::Point second);

    Root root_;
};

}  // namespace velkaro
