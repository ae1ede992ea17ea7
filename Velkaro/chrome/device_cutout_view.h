#pragma once

#include "Velkaro/chrome/status_bar_environment.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// The black shape the phone's hardware cuts out of the screen's top: the Dynamic Island's capsule or the
// notch with its curved shoulders; nothing on phones and tablets without either. It spans the screen's
// width and the cut-out's height, so a screen rendered without the hardware shows where the bar must
// leave room. Turned, it lies along the edge where the phone's top is.
class DeviceCutoutView : public ui::View {
public:
    explicit DeviceCutoutView(const StatusBarDevice& device);

    // The capsule's frame in the screen (empty without an island); the status bar centres on it.
    static ui::Rect islandFrame(const StatusBarDevice& device);
    // The notch's width and depth in points (zero without a notch).
    static ui::Size notchSize(const StatusBarDevice& device);

    // Lies along the phone's top edge as the phone is held, on a screen of its size in that orientation.
    void turn(ui::DeviceOrientation orientation);
    ui::DeviceOrientation orientation() const { return orientation_; }

    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    double depth() const;

    StatusBarDevice device_;
    ui::DeviceOrientation orientation_ = ui::DeviceOrientation::Portrait;
};

}  // namespace velkaro
