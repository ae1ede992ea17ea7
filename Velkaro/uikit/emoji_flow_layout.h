#pragma once

#include "platform/ui/scrolling/flow_layout.h"

namespace velkaro {

// The emoji page's layout: a flow layout whose section headers stick to the leading (or top) edge of
// the visible area while any of their section's emoji show, and leave with the section's last cell.
class EmojiFlowLayout : public ui::CollectionViewFlowLayout {
public:
    static constexpr int headerZIndex = 1024;

    // What an interface archive sets: horizontal scrolling, 50 x 50 headers, no spacing or insets.
    static std::shared_ptr<EmojiFlowLayout> fromArchiveDefaults();

    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    bool shouldInvalidateLayoutForBoundsChange(const ui::Rect&) const override { return true; }
};

}  // namespace velkaro
