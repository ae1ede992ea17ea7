#pragma once

#include "platform/ui/scrolling/flow_layout.h"

namespace velkaro {

// The emoji grid's layout: a section's title stays at the visible leading edge while its section
// scrolls past, held between the section's first and last column, above the keys.
class EmojiFlowLayout : public ui::CollectionViewFlowLayout {
public:
    static constexpr int headerZIndex = 1024;

    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const QString& kind,
                                                                                          const ui::IndexPath& path) const override;

private:
    ui::CollectionViewLayoutAttributes pinned(const ui::CollectionViewLayoutAttributes& header) const;
};

}  // namespace velkaro
