/*
 * Checks the flow layout through a real collection view, comparing computed frames with numbers
 * worked out by hand. A fixture joins layout, view and one object that is both data source and
 * delegate; each test sets counts and sizes, forces a layout pass, then reads attributes back from
 * the layout.
 */
#include "platform/ui/scrolling/flow_layout.h"

#include <gtest/gtest.h>

namespace {

using ui::IndexPath;
using ui::Rect;

class Counts : public ui::CollectionViewDataSource, public ui::CollectionViewDelegateFlowLayout {
public:
    // One entry per section, holding its item count; by default a single section of five.
    std::vector<int> items{5};
    // Size for item 0 of every section; while empty, that item uses the layout's itemSize like the
    // others.
    std::optional<ui::Size> wideFirst;
    int numberOfSections(ui::CollectionView&) override { return int(items.size()); }
    int numberOfItemsInSection(ui::CollectionView&, int section) override { return items[section]; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const IndexPath& path) override {
        return view.dequeueReusableCell("cell", path);
    }
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const IndexPath& path) override {
        return path.item == 0 ? wideFirst : std::nullopt;
    }
};

struct FlowFixture {
    // Declared before the view, because members initialise in this order and the view's
    // constructor call takes the layout.
    std::shared_ptr<ui::CollectionViewFlowLayout> layout = std::make_shared<ui::CollectionViewFlowLayout>();
    std::shared_ptr<ui::CollectionView> view;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

    explicit FlowFixture(Rect frame = Rect(0, 0, 320, 480)) : view(ui::make<ui::CollectionView>(frame, layout)) {
        view->registerCell("cell");
        view->setDataSource(counts);
        view->setCollectionDelegate(counts);
    }
    Rect frameOf(IndexPath path) {
        // The layout has frames only after a pass, so one is forced before asking; value() throws
        // for a path the layout doesn't know, which fails the test.
        view->layoutIfNeeded();
        return layout->layoutAttributesForItem(path).value().frame;
    }
};

TEST(FlowLayoutTest, SmallGridWrapsAndSpreadsFullLines) {
    FlowFixture f;
    f.layout->setItemSize({90, 60});
    f.layout->setMinimumInteritemSpacing(10);
    f.layout->setMinimumLineSpacing(8);
    f.layout->setSectionInset({10, 10, 12, 10});
    // 300 points across hold three items of 90: the full line spreads them 15 apart;
    // the last line keeps 10 from the leading edge.
    const std::pair<int, Rect> expected[] = {
        {0, Rect(10, 10, 90, 60)}, {1, Rect(115, 10, 90, 60)}, {2, Rect(220, 10, 90, 60)},
        {3, Rect(10, 78, 90, 60)}, {4, Rect(110, 78, 90, 60)},
    };
    for (const auto& [item, frame] : expected) EXPECT_EQ(f.frameOf({0, item}), frame) << item;
    EXPECT_EQ(f.layout->collectionViewContentSize(), ui::Size(320, 10 + 60 + 8 + 60 + 12));
    EXPECT_EQ(f.view->contentSize(), f.layout->collectionViewContentSize());

    // A last line as full as the others is spread like them, so a grid of whole lines stays even.
    f.counts->items = {6};
    // Item counts are read while the layout prepares, so the new count shows only after another
    // pass.
    f.view->reloadData();
    f.layout->invalidateLayout();
    EXPECT_EQ(f.frameOf({0, 4}), Rect(115, 78, 90, 60));
    EXPECT_EQ(f.frameOf({0, 5}), Rect(220, 78, 90, 60));
}

TEST(FlowLayoutTest, PerItemSizesCentreOnTheirLine) {
    FlowFixture f;
    f.layout->setItemSize({100, 40});
    f.counts->wideFirst = ui::Size{100, 80};
    EXPECT_EQ(f.frameOf({0, 0}), Rect(0, 0, 100, 80));
    // The first line is 80 thick because of item 0, so an item 40 high sits (80 - 40) / 2 = 20
    // down.
    EXPECT_EQ(f.frameOf({0, 1}).y(), 20);
}

TEST(FlowLayoutTest, HeadersFootersAndSectionsStack) {
    FlowFixture f;
    f.counts->items = {2, 0, 1};
    f.layout->setItemSize({100, 50});
    f.layout->setHeaderReferenceSize({0, 30});
    f.layout->setFooterReferenceSize({0, 10});
    f.view->layoutIfNeeded();
    const QString header = ui::CollectionViewFlowLayout::elementKindSectionHeader;
    // Section 0 takes 30 + 50 + 10 = 90, its two items sharing one line. The empty section 1 still
    // has its header and footer, 40 together, which puts the header of section 2 at 130 and its
    // item at 160.
    EXPECT_EQ(f.layout->layoutAttributesForSupplementaryView(header, {1, 0})->frame, Rect(0, 90, 320, 30));
    EXPECT_EQ(f.frameOf({2, 0}), Rect(0, 90 + 40 + 30, 100, 50));
    EXPECT_EQ(f.layout->collectionViewContentSize().height, 3 * 40 + 2 * 50);
}

TEST(FlowLayoutTest, HorizontalScrollingFillsColumns) {
    FlowFixture f(Rect(0, 0, 300, 100));
    f.counts->items = {4};
    f.layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    f.layout->setItemSize({40, 45});
    f.layout->setMinimumInteritemSpacing(10);
    f.layout->setMinimumLineSpacing(5);
    // Two items of 45 with a gap of 10 fill the height of 100 exactly, so item 2 opens a second
    // column at 40 + 5 = 45.
    EXPECT_EQ(f.frameOf({0, 1}), Rect(0, 55, 40, 45));
    EXPECT_EQ(f.frameOf({0, 2}), Rect(45, 0, 40, 45));
    EXPECT_EQ(f.layout->collectionViewContentSize(), ui::Size(85, 100));
}

TEST(FlowLayoutTest, PinnedHeaderStaysAtTheTopUntilItsSectionLeaves) {
    FlowFixture f(Rect(0, 0, 320, 200));
    f.counts->items = {6, 6};
    f.layout->setItemSize({320, 50});
    f.layout->setMinimumLineSpacing(0);
    f.layout->setHeaderReferenceSize({0, 20});
    f.layout->setSectionHeadersPinToVisibleBounds(true);
    const QString header = ui::CollectionViewFlowLayout::elementKindSectionHeader;
    // Lays out at offset zero first; the offsets set below then move the header with no explicit
    // pass in between.
    f.view->layoutIfNeeded();
    f.view->setContentOffset({0, 100});
    EXPECT_EQ(f.layout->layoutAttributesForSupplementaryView(header, {0, 0})->frame.y(), 100);
    // Section 0 ends at 20 + 6 * 50 = 320, so its header of 20 stops at 300 although the visible
    // edge is already at 310.
    f.view->setContentOffset({0, 310});
    EXPECT_EQ(f.layout->layoutAttributesForSupplementaryView(header, {0, 0})->frame.y(), 320 - 20);
}

}  // namespace
