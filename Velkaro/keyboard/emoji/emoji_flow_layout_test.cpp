#include "Velkaro/keyboard/emoji/emoji_flow_layout.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/collection_view.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

class TwoSections : public ui::CollectionViewDataSource {
public:
    int numberOfSections(ui::CollectionView&) override { return 2; }
    int numberOfItemsInSection(ui::CollectionView&, int) override { return 10; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        return view.dequeueReusableCell("cell", path);
    }
};

// Two sections of ten 40-point keys in columns of two: a section is five columns, 200 points, after
// a 20-point title column.
struct Grid {
    std::shared_ptr<EmojiFlowLayout> layout = std::make_shared<EmojiFlowLayout>();
    std::shared_ptr<TwoSections> source = std::make_shared<TwoSections>();
    std::shared_ptr<ui::CollectionView> view = ui::make<ui::CollectionView>(ui::Rect{0, 0, 300, 100}, layout);
    Grid() {
        layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
        layout->setItemSize({40, 40});
        layout->setHeaderReferenceSize({20, 40});
        layout->setSectionInset({20, 0, 0, 0});
        layout->setMinimumLineSpacing(0);
        layout->setMinimumInteritemSpacing(0);
        view->registerCell("cell");
        view->setDataSource(source);
        view->layoutIfNeeded();
    }
    double headerX(int section, double offset) {
        view->setContentOffset({offset, 0});
        view->layoutIfNeeded();
        const auto header = layout->layoutAttributesForSupplementaryView(ui::CollectionViewFlowLayout::elementKindSectionHeader, {section, 0});
        EXPECT_TRUE(header);
        if (!header) return -1;
        EXPECT_EQ(header->zIndex, EmojiFlowLayout::headerZIndex);
        return header->frame.x();
    }
};

TEST(EmojiFlowLayoutTest, TitlesFollowTheLeadingEdgeBetweenTheirSectionsFirstAndLastColumn) {
    Grid grid;
    const struct {
        int section;
        double offset;
        double x;
    } cases[] = {
        {0, 0, 20},      // before the first column: over it
        {0, 100, 100},   // mid-section: at the leading edge
        {0, 400, 180},   // past the section: held over its last column
        {1, 0, 240},     // the next section's title waits over its own first column
        {1, 300, 300},
    };
    for (const auto& c : cases) EXPECT_EQ(grid.headerX(c.section, c.offset), c.x) << c.section << " at " << c.offset;
    // Titles found by rectangle are the pinned ones.
    grid.view->setContentOffset({100, 0});
    bool sawPinned = false;
    for (const auto& element : grid.layout->layoutAttributesForElementsInRect({100, 0, 300, 100}))
        if (element.category == ui::CollectionElementCategory::SupplementaryView) sawPinned |= element.frame.x() == 100;
    EXPECT_TRUE(sawPinned);
}

}  // namespace
}  // namespace velkaro
