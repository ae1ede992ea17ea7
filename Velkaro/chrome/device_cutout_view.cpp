/*
 * Draws a phone's black island or notch along whichever screen edge its top currently lies on. The
 * view is a strip spanning the phone's short side and as deep as the cutout reaches; turn() moves
 * the strip to the right edge of the screen, and draw() rotates the painter to match, so the
 * shapes are described once, upright. Both take the depth from the same method and must agree on
 * the orientation. A device with neither cutout gets a strip of zero depth and no drawing.
 */
#include "Velkaro/chrome/device_cutout_view.h"

#include <QPainter>
#include <QPainterPath>

namespace velkaro {

namespace {

constexpr double islandWidth = 126;
constexpr double islandHeight = 37;
// The capsule as drawn: as tall as the island's charging banner, so the widened banner hides it whole.
constexpr double drawnIslandHeight = 110.0 / 3;
constexpr double notchShoulderRadius = 6;
constexpr double notchCornerRadius = 20;

// Where the island's centre sits below the screen's top, by model family.
double islandCenterY(const StatusBarDevice& device) {
    if (device.isIphoneAir) return 38.5;
    if (device.isIphone16Pro || device.isIphone17) return 32.5;
    return 29.5;
}

}  // namespace

DeviceCutoutView::DeviceCutoutView(const StatusBarDevice& device) : device_(device) {
    setUserInteractionEnabled(false);
    setFrame(ui::Rect(0, 0, device.screenSize.width, depth()));
}

double DeviceCutoutView::depth() const {
    // For an island this includes the gap above it: a centre at 29.5 gives 29.5 + 18.5 = 48.
    return device_.hasDynamicIsland ? islandFrame(device_).maxY() : notchSize(device_).height;
}

void DeviceCutoutView::turn(ui::DeviceOrientation orientation) {
    orientation_ = orientation;
    // The phone's top edge is its short side in every orientation.
    const double edge = device_.screenSize.width, across = device_.screenSize.height, cut = depth();
    switch (orientation) {
    // On a 393 by 852 screen with a cut of 48, the upside-down strip starts at y 804 and the
    // LandscapeRight one at x 804; both landscape strips are 48 wide and 393 high.
    case ui::DeviceOrientation::Portrait: setFrame(ui::Rect(0, 0, edge, cut)); break;
    case ui::DeviceOrientation::PortraitUpsideDown: setFrame(ui::Rect(0, across - cut, edge, cut)); break;
    // Turned to the right, the top is on the right.
    case ui::DeviceOrientation::LandscapeRight: setFrame(ui::Rect(across - cut, 0, cut, edge)); break;
    case ui::DeviceOrientation::LandscapeLeft: setFrame(ui::Rect(0, 0, cut, edge)); break;
    }
    // Portrait and upside down have the same size, so the changed rotation needs its own request
    // to redraw.
    setNeedsDisplay();
}

ui::Rect DeviceCutoutView::islandFrame(const StatusBarDevice& device) {
    if (!device.hasDynamicIsland) return {};
    // Centred across the width: on a 393 wide screen the island starts at 196.5 − 63 = 133.5.
    return ui::Rect(device.screenSize.width / 2 - islandWidth / 2, islandCenterY(device) - islandHeight / 2, islandWidth,
                    islandHeight);
}

ui::Size DeviceCutoutView::notchSize(const StatusBarDevice& device) {
    // The island takes precedence, so a device with both flags set has no notch.
    if (!device.isIphoneX || device.hasDynamicIsland) return {};
    // The 13 family has the narrower notch.
    if (device.isIphone13) return {162, 33};
    return {209, 30};
}

void DeviceCutoutView::draw(QPainter& painter, const ui::Rect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Drawn as upright, along the phone's top edge.
    const double edge = device_.screenSize.width, cut = depth();
    switch (orientation_) {
    case ui::DeviceOrientation::Portrait: break;
    case ui::DeviceOrientation::PortraitUpsideDown:
        // Maps (x, y) to (edge − x, cut − y), which puts the upright top on the strip's lower
        // side.
        painter.translate(edge, cut);
        painter.rotate(180);
        break;
    case ui::DeviceOrientation::LandscapeRight:
        // Maps (x, y) to (cut − y, x), so the upright top becomes the strip's right side.
        painter.translate(cut, 0);
        painter.rotate(90);
        break;
    case ui::DeviceOrientation::LandscapeLeft:
        // Maps (x, y) to (y, edge − x), so the upright top becomes the strip's left side.
        painter.translate(0, edge);
        painter.rotate(-90);
        break;
    }
    if (device_.hasDynamicIsland) {
        const ui::Rect island = islandFrame(device_);
        // Keeps the frame's top but ends a third of a point above its bottom. A radius of half the
        // height makes the ends full half circles.
        painter.drawRoundedRect(QRectF(island.x(), island.y(), island.width(), drawnIslandHeight), drawnIslandHeight / 2,
                                drawnIslandHeight / 2);
    } else if (const ui::Size notch = notchSize(device_); notch.width > 0) {
        const double left = (device_.screenSize.width - notch.width) / 2, right = left + notch.width;
        const double depth = notch.height, shoulder = notchShoulderRadius, corner = notchCornerRadius;
        QPainterPath path;
        // Starts beside the notch on the top edge, so the shoulders flare outward. On a 393 wide
        // screen the 209 notch runs from 92 to 301, and the path from 86 to 307.
        path.moveTo(left - shoulder, 0);
        path.quadTo(left, 0, left, shoulder);
        path.lineTo(left, depth - corner);
        path.quadTo(left, depth, left + corner, depth);
        path.lineTo(right - corner, depth);
        path.quadTo(right, depth, right, depth - corner);
        path.lineTo(right, shoulder);
        path.quadTo(right, 0, right + shoulder, 0);
        path.closeSubpath();
        painter.drawPath(path);
    }
    painter.restore();
}

}  // namespace velkaro
