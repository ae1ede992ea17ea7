#pragma once

#include "Velkaro/engine/status_bar_host.h"
#include "platform/foundation/clock.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class ImageView;
class Label;
class View;
}  // namespace ui

namespace velkaro {

class ScenePlayer;

// The root's imitated Dynamic Island: its picture, the call signal and time beside it, the charging
// banner over it, and the styles a cue's "StatusBar Style" gives it (a call that expands and counts,
// a lock, a coloured pill, none). The root places its views among the chrome and lends it the status
// bar, whose middle it widens for the island.
class DynamicIslandController : public std::enable_shared_from_this<DynamicIslandController> {
public:
    struct Chrome {
        std::function<std::shared_ptr<ScenePlayer>()> player;
        // The bar's state, changed in place; statusBarDidChange redraws it.
        std::function<StatusBarState&()> statusBar;
        std::function<void()> statusBarDidChange;
    };

    static std::shared_ptr<DynamicIslandController> make(Chrome chrome);
    explicit DynamicIslandController(Chrome chrome);
    ~DynamicIslandController();
    DynamicIslandController(const DynamicIslandController&) = delete;
    DynamicIslandController& operator=(const DynamicIslandController&) = delete;

    // Frames for a root view of these bounds, centred on the island line.
    void placeViews(const ui::Rect& bounds);
    // Follows the device's island line.
    void updatePosition();
    // A style, or none (the island collapses); the same style again changes nothing.
    void applyStyle(std::optional<DynamicIslandStyle> style);
    void cancelTimers();

    std::optional<DynamicIslandStyle> style() const { return style_; }
    double centerY() const { return centerY_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::ImageView>& signalView() const { return signalView_; }
    const std::shared_ptr<ui::Label>& callTextLabel() const { return callTextLabel_; }
    const std::shared_ptr<ui::View>& chargingView() const { return chargingView_; }

private:
    void appear();
    void disappear();
    void updateCallTimeText();
    void hideSignalWhenOff();
    QImage asset(const QString& name) const;

    Chrome chrome_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::ImageView> signalView_;
    std::shared_ptr<ui::Label> callTextLabel_;
    std::shared_ptr<ui::View> chargingView_;
    std::optional<DynamicIslandStyle> style_;
    double centerY_ = 28;
    foundation::TimerPtr appearTimer_, disappearTimer_, disappearTimer2_, callTimeTimer_;
};

}  // namespace velkaro
