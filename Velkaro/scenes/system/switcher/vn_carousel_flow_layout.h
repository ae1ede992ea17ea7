#pragma once

#include "platform/ui/scrolling/flow_layout.h"

#include <variant>

namespace velkaro {

// The app switcher's carousel: the current card centred, its neighbours overlapping, each card shifted,
// scaled and faded by its distance from the centre, each covering the next, and scrolling coming to
// rest on the nearest card. Laid out right to left, so the first card is at the right-hand end. It
// also fades the icon and the centred title of the switcher's cards by the same distance.
class VnCarouselFlowLayout : public ui::CollectionViewFlowLayout {
public:
    struct Fixed {
        double spacing = 0;
    };
    struct Overlap {
        double visibleOffset = 200;
    };
    using SpacingMode = std::variant<Fixed, Overlap>;

    // The geometry the spacing was last worked out for.
    struct LayoutState {
        ui::Size size;
        ui::CollectionViewScrollDirection direction = ui::CollectionViewScrollDirection::Horizontal;
        friend bool operator==(const LayoutState&, const LayoutState&) = default;
    };

    // What the carousel does to one card at a signed distance d from the centre.
    struct CardPlacement {
        double translationX = 0, scale = 1, alpha = 1;
        // The card's labels, for cards after the centre only.
        std::optional<double> centralTitleAlpha, iconAlpha;
    };

    double sideItemScale = 0.9;
    double sideItemAlpha = 0.95;
    SpacingMode spacingMode = Overlap{};
    LayoutState state;
    // Off: the transforms are folded into the frames; on: the cards carry them as transforms.
    bool didAppear = false;

    // A card's shift, scale and alpha; step is the item width plus the line spacing.
    static CardPlacement placementAt(double d, double step, double sideAlpha, bool onlyItem);

    void prepare() override;
    void updateLayout();
    bool shouldInvalidateLayoutForBoundsChange(const ui::Rect&) const override { return true; }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(const ui::IndexPath& path) const override;
    ui::Point targetContentOffset(ui::Point proposed, ui::Point velocity) const override;

private:
    // Right to left: the flow's frames mirrored across the content.
    ui::Rect flipped(const ui::Rect& rect) const;
    void transformLayoutAttributes(ui::CollectionViewLayoutAttributes& attributes) const;
};

}  // namespace velkaro
