#pragma once

#include "Velkaro/cues/overlay_cues.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

class Cue;
class FrameRangeLooper;

// The one overlay picture of a scene: a still image that slides or fades in, or a full-screen frame
// animation (intro once, then a loop). The overlay cue configures and shows it; the root hides it and
// stops its animation when the scene moves on.
class ScenePlayerOverlayImageView : public ui::ImageView, public OverlayImage {
public:
    static constexpr double transitionDuration = 0.3;

    void setUp() override;

    void didMoveToSuperview() override;
    void attachToSuperview();
    void fillSuperview();
    void setOverlayImage(const ui::Image& image);
    void hide(std::function<void()> completion);

    // OverlayImage.
    std::shared_ptr<ui::View> view() override { return shared_from_this(); }
    void configure(const OverlaySettings& settings, const std::shared_ptr<Cue>& cue) override;
    void show() override;
    bool isVisible() const override { return isVisible_; }
    bool hideWhenMoveCue() const override { return hideWhenMoveCue_; }
    void hide() override { hide({}); }
    void stopAnimation() override;

    const std::shared_ptr<FrameRangeLooper>& animationImageManager() const { return animationImageManager_; }
    bool enableAnimation = true;
    bool enableAppearAnimation = true;
    bool enableDisappearAnimation = true;

private:
    using Transition = std::function<void()>;
    void setTransitionPair(std::optional<ScreenTransition> type);
    void layoutSuperview();
    ui::Size superviewSize() const;
    // Frame files of the named asset folder setting read into memory; unreadable files are left out, and a
    // folder that brings none counts as unresolved.
    static std::vector<QByteArray> frameFiles(const SettingRead& setting, const QString& name);

    ui::LayoutConstraintPtr heightConstraint_, widthConstraint_, topSpaceConstraint_, leftSpaceConstraint_;
    bool isVisible_ = false;
    bool hideWhenMoveCue_ = true;
    Transition appearAnimation_, disappearAnimation_;
    std::shared_ptr<FrameRangeLooper> animationImageManager_;
};

}  // namespace velkaro
