#pragma once

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/engine/status_bar_host.h"
#include "platform/ui/values/device.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velkaro::testing {

// The root's status bar slot holding the chrome's bar, alone or in a view that also holds what it lays
// itself out on; of the root's state it follows the time alone.
class PreviewBarHost : public StatusBarHost {
public:
    explicit PreviewBarHost(std::shared_ptr<ScenePlayerStatusBarView> bar, std::shared_ptr<ui::View> holder = nullptr)
        : bar_(std::move(bar)), holder_(std::move(holder)) {}
    std::shared_ptr<ui::View> view() override { return holder_ ? holder_ : bar_; }
    void update(const StatusBarState& state, const ScenePlayer&) override {
        bar_->followCueTimeWish(state.hidesTimeForCue, !state.disableAnimation);
    }

private:
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
    std::shared_ptr<ui::View> holder_;
};

// Whether a picture of a view tree shows a label's text: pixels in the label's frame unlike its corner.
inline bool showsText(const QImage& frame, const ui::View& label, const ui::View& pictured, double scale) {
    const ui::Rect area = label.convertRect(label.bounds(), &pictured);
    const int left = static_cast<int>(area.minX() * scale), top = static_cast<int>(area.minY() * scale);
    const int right = std::min(static_cast<int>(area.maxX() * scale), frame.width());
    const int bottom = std::min(static_cast<int>(area.maxY() * scale), frame.height());
    if (right <= left || bottom <= top || !frame.rect().contains(left, top)) return false;
    const int ground = frame.pixelColor(left, top).lightness();
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ink += std::abs(frame.pixelColor(x, y).lightness() - ground) > 96;
    }
    return ink > 4;
}

// The chrome's bar, light text at "9:41", in the root's slot of each stage made while this lives.
class ScopedPreviewBar {
public:
    ScopedPreviewBar() : preview_(sampleStatusBarDevice(QStringLiteral("island")), ui::Color::black()) {
        preview_.apply({});
        // With the island it centres on, so the time lands on the screen.
        StatusBarHost::setMaker(
            [bar = preview_.bar(), holder = preview_.root()] { return std::make_shared<PreviewBarHost>(bar, holder); });
    }
    ~ScopedPreviewBar() { StatusBarHost::setMaker({}); }
    ScopedPreviewBar(const ScopedPreviewBar&) = delete;
    ScopedPreviewBar& operator=(const ScopedPreviewBar&) = delete;

    // Whether a picture of the window shows the time's text.
    bool showsTime(const QImage& frame, const ui::View& window) const {
        return showsText(frame, *preview_.bar()->timeLabel, window, ui::Device::current().scale());
    }

private:
    StatusBarPreview preview_;
};

}  // namespace velkaro::testing
