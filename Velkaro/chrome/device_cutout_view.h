#pragma once

#include "Velkaro/chrome/status_bar_environment.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// The black shape the phone's hardware cuts out of the screen's top: the Dynamic Island's capsule or the
// notch with its curved shoulders; nothing on phones and tablets without either. It spans the screen's
// width and the cut-out's height, so a screen rendered without the hardware shows where the bar must
// leave room.
class DeviceCutoutView : public ui::View {
public:
    explicit DeviceCutoutView(const StatusBarDevice& device);

    // The capsule's frame in the screen (empty without an island); the status bar centres on it.
    static ui::Rect islandFrame(const StatusBarDevice& device);
    // The notch's width and depth in points (zero without a notch).
    static ui::Size notchSize(const StatusBarDevice& device);

    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    StatusBarDevice device_;
};

}  // namespace velkaro
