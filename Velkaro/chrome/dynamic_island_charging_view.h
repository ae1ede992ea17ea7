#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ImageView;
class Label;
class Layer;
}  // namespace ui

namespace velkaro {

class CuePlayer;

// Blurs a layer from one radius to another (the end radius stays; an end radius of 0 clears the blur
// when the animation ends, unless another blur replaced it).
void addChargingBlurAnimation(const std::shared_ptr<ui::Layer>& layer, double fromRadius, double toRadius, double duration,
                              double delay);

// The rectangle of a picture's opaque shape in points, measured along its middle row and the middle
// column of that row's extent; none without a bitmap or a shape on those lines.
std::optional<ui::Rect> opaqueContentRect(const ui::Image& image);

// The island's charging banner: caption left, level, percent sign and battery right; collapses into
// the island with pre-drawn frames. Every pending completion is tied to a generation, so a reset or a
// new banner abandons the collapse and fade of the one before.
class DynamicIslandChargingView : public ui::View {
public:
    static constexpr double bannerWidth = 1075.0 / 3;
    static constexpr double bannerHeight = 37;
    static constexpr int minimizeFrameCount = 32;
    static inline const ui::Color chargingGreenColor{84 / 255.0, 254 / 255.0, 171 / 255.0, 1};
    static inline const ui::Color lowBatteryRedColor{251 / 255.0, 37 / 255.0, 59 / 255.0, 1};
    static const std::vector<double>& minimizeWidthCurve();
    // "dynamic_island_charging_battery_" and the level's bucket; the green 20 from a level of 21.
    static QString batteryAssetName(int level);
    static QString minimizeFrameName(int index);
    static constexpr double minimizeDuration = 35.0 / 60;

    DynamicIslandChargingView();
    void setUp() override;
    ui::Size intrinsicContentSize() const override { return {bannerWidth, bannerHeight}; }

    void showCharging(int level, const QString& caption, const CuePlayer& player);
    void reset();
    // Collapses toward target (the island's shape in this view's coordinates), then runs completion;
    // runs it at once, leaving the banner expanded, when the frames are not all there.
    void minimize(const CuePlayer& player, const ui::Rect& target, std::function<void()> completion);
    void fadeOut();

    int generation() const { return generation_; }
    const std::shared_ptr<ui::Layer>& islandLayer() const { return islandLayer_; }
    const std::shared_ptr<ui::Layer>& minimizingLayer() const { return minimizingLayer_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<ui::Label>& chargingLabel() const { return chargingLabel_; }
    const std::shared_ptr<ui::Label>& percentageLabel() const { return percentageLabel_; }
    const std::shared_ptr<ui::ImageView>& percentSignView() const { return percentSignView_; }
    const std::shared_ptr<ui::ImageView>& batteryView() const { return batteryView_; }

private:
    std::shared_ptr<ui::Layer> islandLayer_;
    std::shared_ptr<ui::Layer> minimizingLayer_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::Label> chargingLabel_;
    std::shared_ptr<ui::Label> percentageLabel_;
    std::shared_ptr<ui::ImageView> percentSignView_;
    std::shared_ptr<ui::ImageView> batteryView_;
    int generation_ = 0;
};

}  // namespace velkaro
