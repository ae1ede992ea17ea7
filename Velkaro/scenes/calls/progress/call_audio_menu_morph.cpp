#include "Velkaro/scenes/calls/progress/call_audio_menu_morph.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double vanishedDisc = 1e-4;
constexpr double kappa = 0.5522847498;  // a quarter circle's control-point distance, as a fraction of the radius

// A rounded rectangle of always the same elements (four sides, four corners), so that keyframe paths
// blend point by point. The path drops zero-length sides, so a capsule or an oval keeps a hair of each.
void addRoundedRect(QPainterPath& path, const ui::Rect& r, double wantedRadius) {
    const double radius = std::max(0.0, std::min(wantedRadius, std::min(r.width(), r.height()) * 0.5 - vanishedDisc));
    const double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    const double k = radius * (1 - kappa);
    path.moveTo(x0 + radius, y0);
    path.lineTo(x1 - radius, y0);
    path.cubicTo(x1 - k, y0, x1, y0 + k, x1, y0 + radius);
    path.lineTo(x1, y1 - radius);
    path.cubicTo(x1, y1 - k, x1 - k, y1, x1 - radius, y1);
    path.lineTo(x0 + radius, y1);
    path.cubicTo(x0 + k, y1, x0, y1 - k, x0, y1 - radius);
    path.lineTo(x0, y0 + radius);
    path.cubicTo(x0, y0 + k, x0 + k, y0, x0 + radius, y0);
    path.closeSubpath();
}

}  // namespace

const std::array<CollapseKey, 6> CallAudioMenuMorph::openKeys{{
    {0, 1, 1, 0, 0, 42, 1},
    {0.034, 0.793, 0.711, 14.67, -24.6, 52, 0},
    {0.237, 0.161, 0.1, 4, -29.3, 72, 0},
    {0.4, 0.002, -0.008, 1.67, -10.6, 58, 0},
    {0.541, -0.032, -0.024, 0.33, -2, 42, 0},
    {1, 0, 0, 0, 0, 32, 0},
}};

const std::array<CollapseKey, 6> CallAudioMenuMorph::closeKeys{{
    {0, 0, 0, 0, 0, 32, 0},
    {0.14, 0.215, 0.112, 4, -33.3, 48, 0.2},
    {0.31, 0.43, 0.169, 7.33, -21.3, 50, 0.46},
    {0.52, 0.759, 0.482, 13.33, -8.7, 52, 0.78},
    {0.72, 1, 1, 0, 0, 42, 1},
    {1, 1, 1, 0, 0, 42, 1},
}};

const std::array<std::pair<double, double>, 6> CallAudioMenuMorph::whiteCurve{{
    {0, 1}, {0.14, 0.79}, {0.31, 0.69}, {0.52, 0.76}, {0.72, 0.9}, {1, 1},
}};

ui::Rect CallAudioMenuMorph::morphRect(const CollapseKey& key) const {
    const double ax = anchor_.minX() - panel_.minX();
    const double ay = anchor_.minY() - panel_.minY();
    return {ax * key.widthToButton + key.driftX, ay * key.heightToButton + key.driftY,
            (anchor_.width() - panel_.width()) * key.widthToButton + panel_.width(),
            (anchor_.height() - panel_.height()) * key.heightToButton + panel_.height()};
}

QPainterPath CallAudioMenuMorph::morphPath(const CollapseKey& key, ui::Point offset) const {
    const ui::Rect r = morphRect(key).offsetBy(offset.x, offset.y);
    const double corner = std::min(std::min(r.width(), r.height()) * 0.5, key.radius);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    addRoundedRect(path, r, corner);
    const ui::Rect disc(anchor_.minX() - panel_.minX() + offset.x, anchor_.minY() - panel_.minY() + offset.y, anchor_.width(),
                        anchor_.height());
    if (disc.width() > 0) {
        // A vanished disc stays a point-sized oval, so every key's path has the same elements to blend.
        const double inset = std::min((1 - key.buttonDisc) * disc.width() * 0.5, disc.width() * 0.5 - 2 * vanishedDisc);
        const ui::Rect oval = disc.insetBy(inset, inset);
        addRoundedRect(path, oval, std::min(oval.width(), oval.height()) * 0.5);
    }
    return path;
}

ui::Transform3D CallAudioMenuMorph::rowTransform(const CollapseKey& key) const {
    const double width = panel_.width(), height = panel_.height();
    if (!(width > 0) || !(height > 0)) return ui::Transform3D::identity();
    const ui::Rect r = morphRect(key);
    return ui::Transform3D::fromAffine(ui::AffineTransform::scale(r.width() / width, r.height() / height)
                                           .concatenating(ui::AffineTransform::translation(r.midX() - width * 0.5, r.midY() - height * 0.5)));
}

ui::Rect CallAudioMenuMorph::reach() const {
    // Keyframes blend point by point with easings that never overshoot, so the outlines between keys
    // stay inside the keys' control points.
    QRectF covered = morphPath(restKey).controlPointRect();
    for (const auto* keys : {&openKeys, &closeKeys}) {
        for (const CollapseKey& key : *keys) covered |= morphPath(key).controlPointRect();
    }
    const double left = std::floor(covered.left()) - 1, top = std::floor(covered.top()) - 1;
    return {left, top, std::ceil(covered.right()) + 1 - left, std::ceil(covered.bottom()) + 1 - top};
}

std::array<double, 6> CallAudioMenuMorph::whiteFlashOpacities(const std::array<std::pair<double, double>, 6>& curve) {
    double darkest = 1;
    for (const auto& [time, level] : curve) darkest = std::min(darkest, level);
    const double gain = darkest < 1 ? 0.5 / (1 - darkest) : 1;
    std::array<double, 6> opacities{};
    for (std::size_t i = 0; i < curve.size(); ++i) opacities[i] = 1 - (1 - curve[i].second) * gain;
    return opacities;
}

}  // namespace velkaro
