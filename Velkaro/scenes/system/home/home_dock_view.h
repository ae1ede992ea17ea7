#pragma once

#include "Velkaro/scenes/system/home/home_icon_entry.h"
#include "Velkaro/scenes/system/home/home_screen_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The dock at the bottom of a home screen: a blurred bar holding a row of icons, 1-point dividers and
// icon-sized empty slots, shaped per device. A target icon darkens at touch-down and, on release, the dock reports its
// position in the row, dividers counted.
class HomeDockView : public ui::View {
public:
    // One icon of the row.
    class DockIconView : public ui::View {
    public:
        std::shared_ptr<ui::ImageView> imageView;
        int index = 0;
        std::function<void(int)> callback;
        bool isTarget = false;
        ui::Image originalImage, darkImage;
        std::shared_ptr<ui::Label> badge;

        void layoutSubviews() override;

    protected:
        void setUp() override;

    private:
        void pressed(ui::GestureRecognizer& press);
    };

    std::shared_ptr<ui::View> stackView;
    std::shared_ptr<ui::View> stackParentView;
    std::shared_ptr<ui::VisualEffectView> effectView;
    double itemSize = 80;
    std::function<void(int position)> didSelect;

    // Empties the row and takes the icon side of the device.
    void removeAllIcons(double side);
    void addIcon(const ui::Image& image, const std::optional<QString>& badge, bool isTarget, const ui::Color& badgeColor);
    void addSpacer();
    // A plain grey placeholder in an icon's place.
    void addEmptySlot();
    // Empties the row, then adds each line's icon, divider or slot; the records of the icons, in row order.
    std::vector<HomeIconEntry> fill(const std::vector<HomeDockLine>& lines, double side, const ui::Color& badgeColor);
    // Shapes the dock; it hides itself while its row is empty.
    void setupLayout(const HomeDockShape& shape);
    // The icons and dividers in row order.
    const std::vector<std::shared_ptr<ui::View>>& arrangedSubviews() const { return arranged_; }
    const HomeDockShape& shape() const { return shape_; }
    // The icon at a row position as the how-many-th icon, dividers left out; none for a divider or a
    // position outside the row.
    std::optional<std::size_t> iconNumberAt(int position) const;

    // Lays the dock out at the bottom of its superview.
    void placeInSuperview();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    double rowWidth() const;
    double iconSide() const;
    // Icons and empty slots take an icon's room; dividers a point.
    static bool takesIconRoom(const ui::View& view);

    std::vector<std::shared_ptr<ui::View>> arranged_;
    HomeDockShape shape_;
};

// A copy of the picture with its opaque pixels darkened by black at the given alpha.
ui::Image darkenedImage(const ui::Image& image, double alpha);

}  // namespace velkaro
