/*
 * Tests a collection view against a data source of tagged integers and a layout of 100-point rows,
 * both simple enough to work out offsets and frames by hand. The fixture lays the view out once
 * before each test body. A test then changes the data, the offset or the bounds, runs another
 * layout pass or moves the virtual clock on, and checks which cell shows which item. The data has
 * to change before the view is told of it, since the view compares the source's counts with the
 * announced changes.
 */
#include "platform/ui/scrolling/collection_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/scrolling/flow_layout.h"
#include "platform/ui/views/touch_injector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using ui::IndexPath;
using ui::Rect;

// Cells that remember which item they show.
class TaggedSource : public ui::CollectionViewDataSource {
public:
    // Starts as one empty section, so sections[0] exists before SetUp fills it.
    std::vector<std::vector<int>> sections{{}};
    double contentAlpha = 1;
    int numberOfSections(ui::CollectionView&) override { return int(sections.size()); }
    int numberOfItemsInSection(ui::CollectionView&, int section) override { return int(sections[section].size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("cell", path);
        // The tag is the stored value, not the index, so a test can still tell which item a cell
        // shows after rows have shifted.
        cell->setTag(sections[path.section][path.item]);
        cell->contentView()->setAlpha(contentAlpha);
        return cell;
    }
};

// A single column of 100-point rows, counting its preparations.
class ColumnLayout : public ui::CollectionViewLayout {
public:
    int prepared = 0;
    std::vector<ui::CollectionViewLayoutAttributes> all;
    void prepare() override {
        ++prepared;
        // prepare() runs again after an invalidation, so rows kept from the last run must go first
        // or they would be doubled.
        all.clear();
        auto view = collectionView();
        for (int item = 0; item < view->numberOfItemsInSection(0); ++item) {
            auto attributes = ui::CollectionViewLayoutAttributes::forCell({0, item});
            attributes.frame = Rect(0, item * 100, view->bounds().width(), 100);
            all.push_back(attributes);
        }
    }
    // The height follows the prepared rows: 50 items give 5000 points.
    ui::Size collectionViewContentSize() const override { return {collectionView()->bounds().width(), all.size() * 100.0}; }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override {
        std::vector<ui::CollectionViewLayoutAttributes> found;
        for (const auto& a : all)
            if (a.frame.intersects(rect)) found.push_back(a);
        return found;
    }
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& path) const override {
        // A path outside the prepared rows gives no attributes instead of reading past the vector.
        if (path.section != 0 || path.item < 0 || path.item >= int(all.size())) return std::nullopt;
        return all[path.item];
    }
    // Compares widths only: a scroll step moves the origin and keeps the prepared rows, while a
    // resize from 300 to 200 wide prepares them again.
    bool shouldInvalidateLayoutForBoundsChange(const Rect& bounds) const override { return bounds.width() != all.front().frame.width(); }
    // Momentum ends on a row boundary.
    ui::Point targetContentOffset(ui::Point proposed, ui::Point) const override { return {proposed.x, std::round(proposed.y / 100) * 100}; }
};

class CollectionViewTest : public ::testing::Test {
protected:
    // Declared first, so virtual time is in place before the view is built. Animations and
    // momentum then move on only through clock.advance().
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ColumnLayout> layout = std::make_shared<ColumnLayout>();
    std::shared_ptr<ui::CollectionView> view = ui::make<ui::CollectionView>(Rect(0, 0, 300, 450), layout);
    // The view holds its data source weakly, so the fixture has to own it.
    std::shared_ptr<TaggedSource> source = std::make_shared<TaggedSource>();

    void SetUp() override {
        // Values equal indexes at the start, so an untouched item 42 has tag 42.
        for (int i = 0; i < 50; ++i) source->sections[0].push_back(i);
        view->registerCell("cell");
        view->setDataSource(source);
        view->layoutIfNeeded();
    }
};

TEST_F(CollectionViewTest, CustomLayoutPlacesVisibleCellsAndReusesThem) {
    EXPECT_EQ(layout->prepared, 1);
    EXPECT_EQ(view->contentSize(), ui::Size(300, 5000));
    // 450 points show four whole rows and half of a fifth.
    EXPECT_EQ(view->indexPathsForVisibleItems().size(), 5u);
    // The last step is 3990, not 4000, and shows 3990 to 4440: rows 39 to 44, which include the
    // row 42 checked below.
    for (double y = 0; y <= 4000; y += 70) {
        view->setContentOffset({0, y});
        view->layoutIfNeeded();
    }
    EXPECT_EQ(layout->prepared, 1);  // scrolling alone does not invalidate this layout
    // The window touches at most six rows, as at offset 70 (rows 0 to 5). A limit of seven
    // therefore fails if cells are built anew for the 45 rows passed.
    EXPECT_LE(view->createdCellCount(), 7);
    EXPECT_EQ(view->cellForItem({0, 42})->tag(), 42);
    EXPECT_EQ(view->cellForItem({0, 42})->frame(), Rect(0, 4200, 300, 100));
    // The point is in content coordinates, so 4250 falls in the row that starts at 4200 whatever
    // the offset.
    EXPECT_EQ(view->indexPathForItemAtPoint({10, 4250}), IndexPath::forItem(42, 0));
}

TEST_F(CollectionViewTest, AReloadHandsEveryRowStillShownTheCellItHad) {
    // Rows 0-4 show before each reload; each case changes the data or the place first.
    struct Case {
        const char* name;
        double offset;     // content offset set with the reload
        int appended;      // items added at the end
        int firstKept, lastKept;
    };
    // At offset 50 the window ends at 500, just where row 5 begins, so the same five rows show. At
    // 100 it spans 100 to 550: row 0 leaves, row 5 enters, and only rows 1 to 4 can keep their
    // cells.
    const Case cases[] = {
        {"nothing changed", 0, 0, 0, 4},
        {"a row appended off screen", 0, 1, 0, 4},
        {"scrolled within the shown rows", 50, 0, 0, 4},
        {"scrolled a row on", 100, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to the top, because the case before may have left another offset. Items
        // appended by an earlier case stay.
        view->setContentOffset({0, 0});
        view->reloadData();
        view->layoutIfNeeded();
        std::map<int, std::shared_ptr<ui::CollectionViewCell>> before;
        // Holding the cells keeps them alive, so a newly built cell cannot have the address of an
        // old one and pass the comparison.
        for (int item = 0; item <= 4; ++item) before[item] = view->cellForItem({0, item});
        // The size before the append is the new item's index, which keeps value and index equal.
        for (int i = 0; i < c.appended; ++i) source->sections[0].push_back(int(source->sections[0].size()));
        view->setContentOffset({0, c.offset});
        view->reloadData();
        view->layoutIfNeeded();
        for (int item = c.firstKept; item <= c.lastKept; ++item) {
            const auto cell = view->cellForItem({0, item});
            ASSERT_NE(cell, nullptr) << item;
            EXPECT_EQ(cell, before[item]) << item;
            EXPECT_EQ(cell->tag(), item);
        }
    }
}

// Counts how it was told to prepare for another use.
class CountingCell : public ui::CollectionViewCell {
public:
    int reused = 0, inPlace = 0;
    void prepareForReuse() override { ++reused; }
    // Does not go on to prepareForReuse() as the base does, so one call raises one count only.
    void prepareForReuseInPlace() override { ++inPlace; }
};

TEST_F(CollectionViewTest, AReloadTellsACellGivenBackToItsRowThatItStaysInPlace) {
    view->registerCell("cell", [](const QString&) { return ui::make<CountingCell>(); });
    view->reloadData();
    view->layoutIfNeeded();
    std::map<int, std::shared_ptr<CountingCell>> before;
    // The cast gives null for a cell that the new factory did not make, which ASSERT_TRUE below
    // reports for rows 1 to 4.
    for (int item = 0; item <= 4; ++item) before[item] = std::dynamic_pointer_cast<CountingCell>(view->cellForItem({0, item}));
    // A row on: rows 1-4 keep their cells, row 5 takes row 0's.
    view->setContentOffset({0, 100});
    view->reloadData();
    view->layoutIfNeeded();
    for (int item = 1; item <= 4; ++item) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(before[item]);
        EXPECT_EQ(before[item]->inPlace, 1);
        EXPECT_EQ(before[item]->reused, 0);
    }
    const auto moved = std::dynamic_pointer_cast<CountingCell>(view->cellForItem({0, 5}));
    ASSERT_EQ(moved, before[0]);
    EXPECT_EQ(moved->reused, 1);
    EXPECT_EQ(moved->inPlace, 0);
}

TEST_F(CollectionViewTest, BoundsChangeAndInvalidationPrepareAgain) {
    // The new width differs from that of the prepared rows, so the layout asks to be invalidated.
    view->setFrame(Rect(0, 0, 200, 450));
    view->layoutIfNeeded();
    EXPECT_EQ(layout->prepared, 2);
    EXPECT_EQ(view->cellForItem({0, 0})->frame().width(), 200);
    // The bounds stay the same here, so the third preparation comes from the explicit call alone.
    layout->invalidateLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(layout->prepared, 3);
}

// An insertion fades in at the look its data source gave it: the cell's own set-up is never animated.
TEST_F(CollectionViewTest, BatchUpdatesMoveSurvivorsAndFadeInInsertions) {
    auto survivor = view->cellForItem({0, 2});
    // Applies to cells configured from now on; those already shown keep a content alpha of 1.
    source->contentAlpha = 0.5;
    source->sections[0].erase(source->sections[0].begin());
    // The items now read 1, 2, 3, 99, 4 and so on. The deletion below names the old index 0 and
    // the insertion the final index 3, so old item 2 becomes item 1.
    source->sections[0].insert(source->sections[0].begin() + 3, 99);
    view->performBatchUpdates([&] {
        view->deleteItems({{0, 0}});
        view->insertItems({{0, 3}});
    });
    EXPECT_EQ(view->cellForItem({0, 1}), survivor);
    auto inserted = view->cellForItem({0, 3});
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->tag(), 99);
    // Stops partway through the fade, where the cell's opacity lies strictly between 0 and 1 but
    // its content view already shows the full 0.5.
    clock.advance(0.15);
    EXPECT_GT(inserted->layer()->presentationLayer()->opacity(), 0);
    EXPECT_LT(inserted->layer()->presentationLayer()->opacity(), 1);
    EXPECT_EQ(inserted->contentView()->layer()->presentationLayer()->opacity(), 0.5);
    clock.advance(1);
    EXPECT_EQ(survivor->frame(), Rect(0, 100, 300, 100));
    EXPECT_EQ(view->numberOfItemsInSection(0), 50);
}

TEST_F(CollectionViewTest, StalePathsAreLoggedNotFatal) {
    testing::internal::CaptureStdout();
    view->scrollToItem({0, 500}, ui::CollectionViewScrollPosition::Top, false);
    view->selectItem({3, 0}, false);
    // Leaves 49 items while the batch announces one insertion into 50. As 51 is not 49, the view
    // logs and reloads, and takes the source's count.
    source->sections[0].pop_back();
    view->performBatchUpdates([&] { view->insertItems({{0, 0}}); });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CollectionView: cannot scroll to item [0, 500]"), std::string::npos);
    EXPECT_NE(out.find("CollectionView: cannot select item [3, 0]"), std::string::npos);
    EXPECT_NE(out.find("CollectionView: invalid batch update"), std::string::npos);
    view->layoutIfNeeded();
    EXPECT_EQ(view->numberOfItemsInSection(0), 49);
    EXPECT_EQ(view->contentOffset(), ui::Point(0, 0));
}

TEST_F(CollectionViewTest, LayoutSnapsWhereMomentumEnds) {
    view->beginDragging();
    // The finger goes up 30 points, so going past 300 takes momentum and not the drag alone.
    view->dragTo({0, -30});
    view->endDragging({0, -1234});
    clock.advance(5);
    double y = view->contentOffset().y;
    EXPECT_GT(y, 300);
    EXPECT_EQ(std::fmod(y, 100), 0) << y;
}

TEST_F(CollectionViewTest, ScrollToItemAndTapToSelect) {
    view->scrollToItem({0, 20}, ui::CollectionViewScrollPosition::CenteredVertically, false);
    // Row 20 spans 2000 to 2100, so its middle, 2050, less half the height of 450 gives 1825.
    EXPECT_EQ(view->contentOffset().y, 2050 - 225);
    // Cells for the new offset exist only after a layout pass, and cellForItem() below needs one.
    view->layoutIfNeeded();
    view->tapAt({10, 2050});
    EXPECT_EQ(view->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath::forItem(20, 0)});
    EXPECT_TRUE(view->cellForItem({0, 20})->isSelected());
}

// Records the items a user's touch selects.
class SelectionLog : public ui::CollectionViewDelegate {
public:
    std::vector<int> selected;
    void didSelectItem(ui::CollectionView&, const IndexPath& path) override { selected.push_back(path.item); }
};

// A finger lifted where it went down selects the item drawn there: the topmost cell as moved by its transform.
// A finger that scrolls selects nothing.
TEST_F(CollectionViewTest, AFingerSelectsTheItemDrawnUnderIt) {
    auto root = ui::make<ui::View>(Rect(0, 0, 300, 450));
    root->addSubview(view);
    // The view keeps its delegate weakly; this local pointer keeps the log alive through the
    // cases.
    auto log = std::make_shared<SelectionLog>();
    view->setCollectionDelegate(log);
    view->layoutIfNeeded();
    ui::TouchInjector fingers(ui::EventDispatcher::create(root), clock.clock());
    const struct {
        const char* name;
        std::function<void()> touch;
        std::vector<int> selected;
    } cases[] = {
        {"tap", [&] { fingers.tap({150, 250}); }, {2}},
        // Row 0 drawn 150 points lower and above row 1 there.
        {"tap on a moved cell",
         [&] {
             const auto moved = view->cellForItem({0, 0});
             // Row 0 is now drawn from 150 to 250 and overlaps row 1, which spans 100 to 200. The
             // tap at 160 hits both, and the higher z position decides for row 0.
             moved->setTransform3D(ui::Transform3D::translation(0, 150));
             moved->layer()->setZPosition(1);
             fingers.tap({150, 160});
         },
         {0}},
        {"scroll", [&] { fingers.pan({150, 350}, {150, 150}, 0.2); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->selected.clear();
        c.touch();
        // Lets the momentum of the scroll case run out before the log is read, so a late selection
        // would show too.
        clock.advance(1);
        EXPECT_EQ(log->selected, c.selected);
        view->setContentOffset({0, 0});
        view->layoutIfNeeded();
    }
}

// Items deleted at the end under a resting offset: the offset comes back within the content, so the last
// item left rests on the bottom edge.
TEST_F(CollectionViewTest, DeletingAtTheEndBringsTheOffsetBackWithinTheContent) {
    // The furthest offset for 50 rows: the window covers 4550 to 5000.
    view->setContentOffset({0, 5000 - 450});
    view->layoutIfNeeded();
    source->sections[0].resize(47);
    // Paths name the rows as they were before the deletion. The 47 left are 4700 points high, so
    // the furthest offset falls from 4550 to 4250.
    view->deleteItems({{0, 47}, {0, 48}, {0, 49}});
    clock.advance(1);
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentOffset().y, 4700 - 450);
    const auto last = view->cellForItem({0, 46});
    ASSERT_TRUE(last);
    // Row 46 ends at 4700, and 4700 less 4250 is the view's full height.
    EXPECT_EQ(last->frame().maxY() - view->contentOffset().y, 450);
}

}  // namespace
