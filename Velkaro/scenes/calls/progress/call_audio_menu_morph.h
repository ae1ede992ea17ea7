#pragma once

#include "platform/ui/values/geometry.h"

#include <QPainterPath>

#include <array>
#include <utility>

namespace velkaro {

// One keyframe of the audio menu's morph between the audio button's disc and the open panel.
struct CollapseKey {
    double time = 0;
    double widthToButton = 0;   // 0 the panel's x and width, 1 the button's; beyond overshoots
    double heightToButton = 0;  // the same for y and height
    double driftX = 0;
    double driftY = 0;  // negative is upwards
    double radius = 0;  // upper bound of the corner radius
    double buttonDisc = 0;  // 1 the whole button's disc drawn as well, 0 none
};

// The morph's shapes for one panel and button, both in the menu's coordinates: every outline and row
// squeeze is computed here once per keyframe, so nothing runs per frame.
class CallAudioMenuMorph {
public:
    static const std::array<CollapseKey, 6> openKeys;
    static const std::array<CollapseKey, 6> closeKeys;
    static constexpr CollapseKey restKey{0, 0, 0, 0, 0, 32, 0};
    // (time, level) of the white flash after a choice.
    static const std::array<std::pair<double, double>, 6> whiteCurve;
    static constexpr double openDuration = 0.41;
    static constexpr double closeDuration = 0.24;

    CallAudioMenuMorph(const ui::Rect& panelFrame, const ui::Rect& anchorFrame) : panel_(panelFrame), anchor_(anchorFrame) {}

    // The outline's rectangle in panel coordinates.
    ui::Rect morphRect(const CollapseKey& key) const;
    // The outline with the button's disc, non-zero filled, moved by offset (from panel coordinates into a view's).
    QPainterPath morphPath(const CollapseKey& key, ui::Point offset = {}) const;
    // Where every outline of both morphs lies, in panel coordinates, rounded out to whole points with one
    // to spare for the antialiased edge: the views around the outline need reach only as far past it as
    // their blur or shadow spreads, so each frame's buffers and masks stay small.
    ui::Rect reach() const;
    // The rows squeezed into the outline's rectangle, about the rows' centre.
    ui::Transform3D rowTransform(const CollapseKey& key) const;
    // The white flash's opacities: the darkest level of the curve always maps to 0.5.
    static std::array<double, 6> whiteFlashOpacities(const std::array<std::pair<double, double>, 6>& curve = whiteCurve);

    bool canRun() const { return panel_.width() > 0 && anchor_.width() > 0; }

private:
    ui::Rect panel_, anchor_;
};

}  // namespace velkaro
