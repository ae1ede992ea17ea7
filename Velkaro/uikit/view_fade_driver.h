#pragma once

#include <functional>
#include <memory>

namespace ui {
class DisplayLink;
class View;
}  // namespace ui

namespace velkaro {

enum class FadeCurve { Linear = 0, EaseInOut = 1 };

// Fades one view's opacity frame by frame on a display link, outside the animation system, with
// a completion that runs once when the fade reaches its target. One driver per view, kept with it.
class UIViewFadeDriver : public std::enable_shared_from_this<UIViewFadeDriver> {
public:
    static constexpr double minimumDuration = 0.000001;

    // The view's driver, made and attached on first use.
    static std::shared_ptr<UIViewFadeDriver> fadeDriver(const std::shared_ptr<ui::View>& view);
    explicit UIViewFadeDriver(const std::shared_ptr<ui::View>& view) : view_(view) {}
    ~UIViewFadeDriver();

    // From the current opacity to `toAlpha` (clamped to 0...1). A fade still running is taken
    // over from where it is; its completion is dropped uncalled.
    void start(FadeCurve curve, std::function<void()> completion, double toAlpha, double duration);
    // Ends the fade now and runs the completion once.
    void stop();
    // Ends the fade, dropping the completion uncalled.
    void cancel();
    bool isRunning() const { return link_ != nullptr; }

private:
    void step();

    std::weak_ptr<ui::View> view_;
    std::shared_ptr<ui::DisplayLink> link_;
    double startTime_ = 0;
    double duration_ = 0.25;
    double fromAlpha_ = 1;
    double toAlpha_ = 0;
    FadeCurve curve_ = FadeCurve::Linear;
    std::function<void()> completion_;
};

// The view-level entry: the view's driver, started.
void fadeAlpha(const std::shared_ptr<ui::View>& view, double toAlpha, double duration, FadeCurve curve,
               std::function<void()> completion = {});

}  // namespace velkaro
