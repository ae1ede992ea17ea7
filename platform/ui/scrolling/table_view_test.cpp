/*
 * Drives a table view through scrolling, batch updates, editing, section headers and self-sizing
 * rows, and checks what it shows against worked-out geometry. The fixture lays out a 320 by 440
 * table over 100 rows, and each test changes the source's model or the table's settings from
 * there. Changes reach the cells through a layout pass, so tests call layoutIfNeeded() before they
 * look. Time moves only through the fixture's virtual clock, which lets a test stop an animation
 * halfway. Bad input is checked through the message the table prints to standard output.
 */
#include "platform/ui/scrolling/table_view.h"

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <gtest/gtest.h>

namespace {

using ui::IndexPath;
using ui::Rect;

// Rows named by their contents; sections are lists of names.
class ListSource : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // Starts with one empty section, so sections[0] can be filled straight away.
    std::vector<std::vector<QString>> sections{{}};
    std::vector<IndexPath> selections;
    QStringList headerTitles;
    ui::AffineTransform cellTransform = ui::AffineTransform::identity();

    int numberOfSections(ui::TableView&) override { return int(sections.size()); }
    int numberOfRowsInSection(ui::TableView&, int section) override { return int(sections[section].size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        // Text and transform are set on every hand-out, because a reused cell still carries those
        // of its previous row.
        cell->setText(sections[path.section][path.row()]);
        cell->setTransform(cellTransform);
        return cell;
    }
    // value() gives an empty string past the end of the list, so sections without a title need no
    // entry; the geometry below shows that such a section takes no header height.
    QString titleForHeaderInSection(ui::TableView&, int section) override { return headerTitles.value(section); }
    void didSelectRow(ui::TableView&, const IndexPath& path) override { selections.push_back(path); }
};

class TableViewTest : public ::testing::Test {
protected:
    // Declared before the table, so the virtual clock is in place when the table is built and is
    // destroyed after it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ListSource> source = std::make_shared<ListSource>();
    // 440 points hold exactly ten rows of 44, which many of the expected offsets below rely on.
    std::shared_ptr<ui::TableView> table = ui::make<ui::TableView>(Rect(0, 0, 320, 440));

    void fill(int rows) {
        source->sections = {{}};
        for (int i = 0; i < rows; ++i) source->sections[0].push_back(QString("Row %1").arg(i));
    }
    void SetUp() override {
        fill(100);
        table->registerCell("row");
        table->setDataSource(source);
        table->setTableDelegate(source);
        // Cells exist only after a layout pass; with this one, each test starts with rows 0 to 9
        // on screen.
        table->layoutIfNeeded();
    }
    QStringList visibleTexts() const {
        QStringList texts;
        for (const auto& cell : table->visibleCells()) texts << cell->text();
        return texts;
    }
};

TEST_F(TableViewTest, ShowsOnlyVisibleRowsAndReusesCellsWhileScrolling) {
    EXPECT_EQ(table->contentSize(), ui::Size(320, 100 * 44));
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 10u);  // 440 / 44
    // The step of 37 is no divisor of 44, so rows enter and leave at changing offsets. The last
    // offset reached is 81 * 37 = 2997, not 3000.
    for (double y = 0; y <= 3000; y += 37) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    // A view that cuts through rows at both edges shows 11 of them, as at 2997 with rows 68 to 78.
    // The bound leaves one spare, while a table that did not reuse cells would have made dozens.
    EXPECT_LE(table->createdCellCount(), 12);
    auto first = table->indexPathsForVisibleRows().front();
    // forRow() takes the row first and the section second, whereas the braced form {0, 5} is
    // section, then row. 2997 / 44 is 68 in whole numbers.
    EXPECT_EQ(first, IndexPath::forRow(int(2997 / 44), 0));
    EXPECT_EQ(table->cellForRow(first)->text(), QString("Row %1").arg(first.row()));
    EXPECT_EQ(table->cellForRow(first)->frame(), table->rectForRow(first));
    // A row that has scrolled away has no cell, and asking for it gives null rather than making
    // one.
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
}

TEST_F(TableViewTest, ScrollingLeavesTheShownRowsUnchangedUntilEditingChangesThem) {
    table->setContentOffset({0, 100});
    table->layoutIfNeeded();
    const auto cell = table->cellForRow({0, 5});
    ASSERT_TRUE(cell);
    const auto stamp = cell->layer()->changeStamp();
    // From 100 to 112 the view cuts through rows 2 and 12 throughout, so no row joins or leaves
    // and nothing gives row 5 a reason to change. The last step returns to the starting offset.
    for (const double y : {106.0, 112.0, 100.0}) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    EXPECT_EQ(table->cellForRow({0, 5}), cell);
    EXPECT_EQ(cell->layer()->changeStamp(), stamp);
    // Taken afresh before editing, because setEditing() must make the cell repaint its contents
    // for the badge, not merely move it.
    const auto contents = cell->layer()->contentsStamp();
    table->setEditing(true, false);
    table->layoutIfNeeded();
    EXPECT_GT(cell->layer()->contentsStamp(), contents);
}

TEST_F(TableViewTest, RowGeometryAndHitTesting) {
    source->sections = {{"a", "b"}, {"c"}};
    source->headerTitles = {"First", "Second"};
    table->reloadData();
    table->layoutIfNeeded();
    // Each titled section is a 28-point header followed by its rows: section 0 is 28 + 2 * 44 =
    // 116 high, so the second header starts there and row c at 144.
    EXPECT_EQ(table->rectForHeaderInSection(1), Rect(0, 28 + 88, 320, 28));
    EXPECT_EQ(table->rectForRow({1, 0}), Rect(0, 28 + 88 + 28, 320, 44));
    // y = 78 is 50 points below the first header, which falls in the second row, 44 to 88.
    EXPECT_EQ(table->indexPathForRowAtPoint({10, 28 + 50}), IndexPath::forRow(1, 0));
    EXPECT_FALSE(table->indexPathForRowAtPoint({10, 5}).has_value());  // on a header
    ASSERT_NE(table->headerViewForSection(0), nullptr);
    testing::internal::CaptureStdout();
    // A path outside the model gives an empty rectangle and a printed message, not a crash.
    EXPECT_EQ(table->rectForRow({3, 0}), Rect());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no row at [3, 0]"), std::string::npos);
}

// A row comes in faded, at the look its data source gave it: the cell's own set-up is never animated.
TEST_F(TableViewTest, BatchDeleteAndInsertAnimateRowsIntoPlace) {
    auto movingCell = table->cellForRow({0, 3});
    // Set after the first layout, so the rows already on screen keep their plain look and only
    // cells fetched from now on are flipped.
    source->cellTransform = ui::AffineTransform::scale(1, -1);
    // The model is changed first, and the table is then told what happened. Deletions use
    // positions before the update and insertions positions after it: without Row 1 the list reads
    // 0, 2, 3, 4, 5, 6, and New goes in at index 5, ahead of Row 6.
    source->sections[0].erase(source->sections[0].begin() + 1);
    source->sections[0].insert(source->sections[0].begin() + 5, "New");
    bool finished = false;
    table->performBatchUpdates([&] {
        table->deleteRows({{0, 1}});
        table->insertRows({{0, 5}});
    }, [&](bool done) { finished = done; });
    EXPECT_EQ(table->cellForRow({0, 2}), movingCell);  // Row 3 moved up one
    clock.advance(0.15);
    // The frame property already holds the final place; the presentation layer shows what is on
    // screen at this moment, somewhere between the old top of 132 and the new one of 88.
    double midway = movingCell->layer()->presentationLayer()->frame().y();
    EXPECT_GT(midway, 2 * 44);
    EXPECT_LT(midway, 3 * 44);
    const auto inserted = table->cellForRow({0, 5})->layer()->presentationLayer();
    // Only the opacity may be in motion. A transform caught between identity and the flip would
    // mean the data source's own settings had been animated too.
    EXPECT_EQ(inserted->transform(), ui::Transform3D::scale(1, -1));
    EXPECT_GT(inserted->opacity(), 0);
    EXPECT_LT(inserted->opacity(), 1);
    clock.advance(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(movingCell->frame(), table->rectForRow({0, 2}));
    EXPECT_EQ(table->cellForRow({0, 5})->text(), "New");
    EXPECT_EQ(visibleTexts().mid(0, 6), QStringList({"Row 0", "Row 2", "Row 3", "Row 4", "Row 5", "New"}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 100);
}

TEST_F(TableViewTest, BatchWhoseCountsDoNotAddUpLogsAndReloads) {
    // The model now has 101 rows, but one deletion from the 100 the table knows of would leave 99.
    source->sections[0].push_back("extra");
    testing::internal::CaptureStdout();
    // Starts as true, so the later check also fails if the completion handler is never called.
    bool finished = true;
    table->performBatchUpdates([&] { table->deleteRows({{0, 0}}); }, [&](bool done) { finished = done; });
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("TableView: invalid batch update"), std::string::npos);
    EXPECT_FALSE(finished);
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfRowsInSection(0), 101);
    EXPECT_EQ(table->cellForRow({0, 0})->text(), "Row 0");
}

TEST_F(TableViewTest, ScrollToRowPositions) {
    struct Case {
        ui::TableViewScrollPosition position;
        double offset;
    };
    // Row 50 spans 2200 to 2244. Top gives 2200, Middle puts its centre at 2222 - 220 = 2002, and
    // Bottom gives 2244 - 440 = 1804.
    const Case cases[] = {
        {ui::TableViewScrollPosition::Top, 50 * 44},
        {ui::TableViewScrollPosition::Middle, 50 * 44 + 22 - 220},
        {ui::TableViewScrollPosition::Bottom, 51 * 44 - 440},
        {ui::TableViewScrollPosition::None, 51 * 44 - 440},  // from above: just into view
    };
    for (const auto& c : cases) {
        // None moves no further than it must, so its result depends on where the scroll starts;
        // each case begins at the top.
        table->setContentOffset({0, 0});
        table->scrollToRow({0, 50}, c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.offset);
    }
    // Row 99 starts at 4356, but 4400 points of content under a 440-point view allow no offset
    // beyond 3960.
    table->scrollToRow({0, 99}, ui::TableViewScrollPosition::Top, true);
    clock.advance(2);
    EXPECT_EQ(table->contentOffset().y, table->maximumContentOffset().y);  // clamped to the end
    table->layoutIfNeeded();
    EXPECT_NE(table->cellForRow({0, 99}), nullptr);
}

// A self-sizing cell of one height for every row, away from the table's estimate.
class EvenCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    // Shared by every cell of the class, so a case can change it once; the reloadData() that
    // follows makes the table drop what it measured before.
    static inline double height = 44;
    ui::Size sizeThatFits(ui::Size size) const override { return {size.width, height}; }
};

// An animated scroll to a row aims where the estimated heights put it; the rows it passes measure on the
// way, a layout pass each frame as on a phone, and it still comes to rest with the row in sight.
TEST_F(TableViewTest, AnAnimatedScrollToARowEndsOnTheRowWhateverTheRowsMeasure) {
    struct Case {
        int rows;
        double rowHeight;
        int row;
        ui::TableViewScrollPosition position;
    };
    // Heights lie on both sides of the 44-point estimate, so the content shrinks in some cases and
    // grows in others while the scroll is under way. By estimate 3000 rows take 132,000 points; at
    // 20 points each they take 60,000, which leaves the first target far beyond the real end.
    const Case cases[] = {
        {3000, 20, 2999, ui::TableViewScrollPosition::Bottom},
        {3000, 20, 1500, ui::TableViewScrollPosition::Top},
        {3000, 130, 2999, ui::TableViewScrollPosition::Bottom},
        {3000, 130, 1200, ui::TableViewScrollPosition::Middle},
        {300, 31, 250, ui::TableViewScrollPosition::None},
        {40, 90, 39, ui::TableViewScrollPosition::Bottom},
    };
    table->registerCell("row", [](const QString& id) { return ui::make<EvenCell>(ui::TableViewCellStyle::Default, id); });
    table->setRowHeight(ui::TableView::automaticDimension);
    table->setEstimatedRowHeight(44);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows of " << c.rowHeight << " to row " << c.row);
        EvenCell::height = c.rowHeight;
        fill(c.rows);
        table->reloadData();
        table->setContentOffset({0, 0});
        table->layoutIfNeeded();
        table->scrollToRow({0, c.row}, c.position, true);
        // 240 frames at 1/60 second are four seconds, with a layout in each so that passing rows
        // are measured while the animation still runs.
        for (int frame = 0; frame < 240; ++frame) {
            clock.advance(1.0 / 60);
            table->layoutIfNeeded();
        }
        EXPECT_FALSE(table->isDecelerating());
        const Rect shown = table->bounds();
        EXPECT_GE(shown.minY(), table->minimumContentOffset().y);
        EXPECT_LE(shown.minY(), table->maximumContentOffset().y) << "no further than the content's end";
        const auto cell = table->cellForRow({0, c.row});
        EXPECT_NE(cell, nullptr) << "the row shows";
        // The expectation has already recorded the failure; moving on avoids reading a null cell
        // and still runs the remaining cases.
        if (!cell) continue;
        EXPECT_NEAR(cell->frame().height(), c.rowHeight, 1e-9);
        // The whole row must lie inside the view, whichever position was asked for. The small
        // tolerance allows for rounding in long sums of heights.
        EXPECT_GE(cell->frame().minY(), shown.minY() - 1e-6);
        EXPECT_LE(cell->frame().maxY(), shown.maxY() + 1e-6);
    }
}

TEST_F(TableViewTest, TapSelectsThroughTheDelegateOneRowAtATime) {
    // The table is at offset 0, so y = 98 falls in row 2 and y = 186 in row 4.
    table->tapAt({100, 44 * 2 + 10});
    table->tapAt({100, 44 * 4 + 10});
    // The delegate hears of both taps, while the table keeps only the latest row selected and
    // clears the look of the earlier one.
    EXPECT_EQ(source->selections, (std::vector<IndexPath>{{0, 2}, {0, 4}}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), std::vector<IndexPath>{IndexPath::forRow(4, 0)});
    EXPECT_TRUE(table->cellForRow({0, 4})->isSelected());
    EXPECT_FALSE(table->cellForRow({0, 2})->isSelected());
}

// Deletes and moves rows of its model as the table's edit mode asks.
class EditableSource : public ListSource {
public:
    void commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle, const IndexPath& path) override {
        // The row leaves the model before the table is told, so that the counts agree when
        // deleteRows() compares them.
        sections[path.section].erase(sections[path.section].begin() + path.row());
        table.deleteRows({path});
    }
    bool canMoveRow(ui::TableView&, const IndexPath&) override { return true; }
    void moveRowAt(ui::TableView&, const IndexPath& from, const IndexPath& to) override {
        // Copied out before the erase, which would destroy it. As the removal comes first, the
        // target index counts positions without the moved row, which matters when both paths are
        // in one section.
        QString moved = sections[from.section][from.row()];
        sections[from.section].erase(sections[from.section].begin() + from.row());
        sections[to.section].insert(sections[to.section].begin() + to.row(), moved);
    }
};

TEST_F(TableViewTest, EditModeDeletesAndMovesRowsThroughTheDataSource) {
    auto editable = std::make_shared<EditableSource>();
    editable->sections = {{"a", "b", "c"}, {"d"}};
    table->setDataSource(editable);
    table->setTableDelegate(editable);
    table->layoutIfNeeded();
    table->setEditing(true, false);
    table->layoutIfNeeded();
    EXPECT_TRUE(table->cellForRow({0, 0})->isEditing());
    EXPECT_TRUE(table->cellForRow({0, 0})->showsReorderControl());
    // 38 is the edit-mode indent, which makes room for the delete badge.
    EXPECT_EQ(table->cellForRow({0, 0})->contentView()->frame().x(), 38);
    table->tapAt({100, 10});
    EXPECT_TRUE(table->indexPathsForSelectedRows().empty());  // no selection while editing
    // Held on to so that the next check can tell the same cell moved up from row 2 to row 1,
    // rather than a new one made in its place.
    auto cellC = table->cellForRow({0, 2});
    table->userDeletedRow({0, 1});
    EXPECT_EQ(table->cellForRow({0, 1}), cellC);
    // After the deletion section 0 holds a and c. Moving a to index 1 of section 1 leaves c alone
    // and puts a behind d.
    table->userMovedRow({0, 0}, {1, 1});
    EXPECT_EQ(editable->sections, (std::vector<std::vector<QString>>{{"c"}, {"d", "a"}}));
    clock.advance(1);
    EXPECT_EQ(table->cellForRow({1, 1})->text(), "a");
    EXPECT_EQ(table->numberOfRowsInSection(1), 2);
}

TEST_F(TableViewTest, HeaderAndFooterViewsFrameTheSections) {
    source->sections = {{"a", "b"}};
    // Both views come 10 points wide with heights of 100 and 30. The table keeps the heights, as
    // the offsets show, and stretches the footer to its own width of 320.
    table->setTableHeaderView(ui::make<ui::View>(Rect(0, 0, 10, 100)));
    table->setTableFooterView(ui::make<ui::View>(Rect(0, 0, 10, 30)));
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 100, 320, 44));
    // 100 for the header plus two rows of 44 gives 188, and the 30-point footer ends the content
    // at 218.
    EXPECT_EQ(table->tableFooterView()->frame(), Rect(0, 188, 320, 30));
    EXPECT_EQ(table->contentSize().height, 218);
}

// Records which section headers and footers the table shows, in the order it says so.
class SupplementarySource : public ListSource {
public:
    QStringList events;
    std::optional<double> heightForFooterInSection(ui::TableView&, int) override { return 10; }
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView&, int) override { return ui::make<ui::View>(); }
    void willDisplayHeaderView(ui::TableView&, ui::View& view, int section) override { record("+header", view, section); }
    void willDisplayFooterView(ui::TableView&, ui::View& view, int section) override { record("+footer", view, section); }
    void didEndDisplayingHeaderView(ui::TableView&, ui::View& view, int section) override { record("-header", view, section); }
    void didEndDisplayingFooterView(ui::TableView&, ui::View& view, int section) override { record("-footer", view, section); }

private:
    // A view joining must already be in the table; one leaving must be out of it.
    void record(const QString& what, const ui::View& view, int section) {
        // The text stays bare only when the view is where it should be at that moment. Otherwise a
        // note is added, and the plain comparison of lists in the test fails on it.
        const bool inTable = view.superview() != nullptr;
        events << QString("%1 %2%3").arg(what).arg(section).arg(inTable == what.startsWith('+') ? "" : " (wrong superview)");
    }
};

TEST_F(TableViewTest, HeaderAndFooterViewsReportJoiningAndLeavingTheTable) {
    auto supplementary = std::make_shared<SupplementarySource>();
    // Sections of 22 + 440 + 10 points: section 1 starts at 472, under a 440-point table.
    supplementary->sections.assign(4, std::vector<QString>(10, "row"));
    supplementary->headerTitles = {"A", "B", "C", "D"};
    table->setDataSource(supplementary);
    table->setTableDelegate(supplementary);
    table->reloadData();
    const struct {
        double offset;
        QStringList events;
    } steps[] = {
        {0, {"+header 0"}},
        {300, {"+header 1", "+footer 0"}},
        // Section 0's pinned header has left with its section's end.
        {482, {"-header 0", "-footer 0"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.offset);
        supplementary->events.clear();
        table->setContentOffset({0, step.offset});
        table->layoutIfNeeded();
        EXPECT_EQ(supplementary->events, step.events);
    }
    supplementary->events.clear();
    table->reloadData();
    table->layoutIfNeeded();
    // A reload replaces even a header that stays in sight, and the old one leaves before the new
    // one joins. Section 1's footer is absent because the view ends at 922, still short of it.
    EXPECT_EQ(supplementary->events, QStringList({"-header 1", "+header 1"}));
}

class IndexedSource : public ListSource {
public:
    QStringList sectionIndexTitles(ui::TableView&) override { return {"A", "B", "C"}; }
};

TEST_F(TableViewTest, SectionIndexJumpsToSections) {
    auto indexed = std::make_shared<IndexedSource>();
    indexed->sections.assign(3, std::vector<QString>(10, "row"));
    table->setDataSource(indexed);
    table->layoutIfNeeded();
    ASSERT_NE(table->sectionIndexView(), nullptr);
    table->selectSectionIndexTitle(2);
    // Title 2 leads to section 2, which has two sections of ten rows above it and no headers, so
    // it starts at 880. That is also the furthest offset 30 rows allow.
    EXPECT_EQ(table->contentOffset().y, 20 * 44);
    table->layoutIfNeeded();
    // The index view lies in the scrolled content, so its y has to follow the offset for it to
    // stay put on screen; 304 is 320 less its width of 16.
    EXPECT_EQ(table->sectionIndexView()->frame(), Rect(304, 20 * 44, 16, 440));
    testing::internal::CaptureStdout();
    table->selectSectionIndexTitle(7);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no section index title 7"), std::string::npos);
    // This source gives no index titles, so the index view must go away again.
    table->setDataSource(source);
    table->layoutIfNeeded();
    EXPECT_EQ(table->sectionIndexView(), nullptr);
}

class TallCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ui::Size sizeThatFits(ui::Size size) const override { return {size.width, text() == "tall" ? 120.0 : 50.0}; }
};

TEST_F(TableViewTest, AutomaticHeightsMeasureCellsAsTheyShow) {
    // Registering the same identifier again replaces the plain cell from the fixture, so the
    // source needs no change.
    table->registerCell("row", [](const QString& id) { return ui::make<TallCell>(ui::TableViewCellStyle::Default, id); });
    source->sections = {{"tall", "short", "short"}};
    table->setRowHeight(ui::TableView::automaticDimension);
    table->layoutIfNeeded();
    // All three rows fit on screen and are therefore measured: 120 for the tall one puts the next
    // at y = 120, and 120 + 50 + 50 makes 220.
    EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 120, 320, 50));
    EXPECT_EQ(table->contentSize().height, 220);
}

// A cell that wraps below 300 points of width and counts how often it is measured.
class WrappingCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    static inline int measured = 0;
    ui::Size sizeThatFits(ui::Size size) const override {
        ++measured;
        const double lines = size.width < 300 ? 2 : 1;
        return {size.width, (text() == "tall" ? 120.0 : 50.0) * lines};
    }
};

// A row measured once keeps its height when it shows again at the same width; reloaded, or at another width,
// it is measured again.
TEST_F(TableViewTest, AMeasuredRowIsMeasuredAgainOnlyWhenReloadedOrAtAnotherWidth) {
    table->registerCell("row", [](const QString& id) { return ui::make<WrappingCell>(ui::TableViewCellStyle::Default, id); });
    fill(30);
    table->setRowHeight(ui::TableView::automaticDimension);
    table->setEstimatedRowHeight(50);
    table->reloadData();
    table->layoutIfNeeded();
    // 1000 points take the first rows well off screen, so that going back has to show them anew.
    table->setContentOffset({0, 1000});
    table->layoutIfNeeded();
    // Reset only after the first showings, so the count covers nothing but the return to the top.
    WrappingCell::measured = 0;
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    EXPECT_EQ(WrappingCell::measured, 0) << "shown again";
    EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 50, 320, 50));

    source->sections[0][0] = "tall";
    table->reloadRows({{0, 0}}, ui::TableViewRowAnimation::None);
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 0, 320, 120));
    EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 120, 320, 50));

    // Rows on screen keep their heights through a new width; shown again, they are measured at it.
    table->setFrame(Rect(0, 0, 200, 440));
    table->layoutIfNeeded();
    // Scrolling away and back is what brings rows 0 and 1 up for measuring at 200 points. There
    // the text takes two lines, doubling 120 to 240 and 50 to 100.
    table->setContentOffset({0, 1000});
    table->layoutIfNeeded();
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), Rect(0, 0, 200, 240));
    EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 240, 200, 100));
}

// Heights that do not add up exactly, so a top reached by another sum would show.
class UnevenCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ui::Size sizeThatFits(ui::Size size) const override { return {size.width, text().endsWith(u'3') ? 120.3 : 50.1}; }
};

class CountingSource : public ListSource {
public:
    int heightAsks = 0;
    std::optional<double> heightForRow(ui::TableView&, const IndexPath&) override {
        // Counts the question and then leaves the answer to the table's own row height, which is
        // automatic here, so the cells still decide.
        ++heightAsks;
        return std::nullopt;
    }
};

TEST_F(TableViewTest, RowsMeasuredWhileScrollingStandWhereAFullRebuildPutsThemAndAskOnlyTheirOwnHeights) {
    auto counting = std::make_shared<CountingSource>();
    counting->headerTitles = {"A", "B", "C"};
    for (int section = 0; section < 3; ++section) {
        counting->sections.resize(3);
        for (int row = 0; row < 300; ++row) counting->sections[section].push_back(QString("Row %1").arg(row));
    }
    table->registerCell("row", [](const QString& id) { return ui::make<UnevenCell>(ui::TableViewCellStyle::Default, id); });
    table->setRowHeight(ui::TableView::automaticDimension);
    table->setEstimatedRowHeight(44);
    table->setDataSource(counting);
    table->setTableDelegate(counting);
    table->layoutIfNeeded();
    // Setting up may ask for every row; only asks made while scrolling count.
    counting->heightAsks = 0;
    int steps = 0;
    // The content size is read again at each step because it grows as rows turn out taller than
    // the 44-point estimate.
    for (double y = 0; y < table->contentSize().height - 440; y += 97, ++steps) {
        table->setContentOffset({0, y});
        table->layoutIfNeeded();
    }
    // A few asks for each row that shows, not the whole table's again at every measured row.
    EXPECT_LT(counting->heightAsks, 40 * steps);
    std::vector<Rect> measured;
    for (int section = 0; section < 3; ++section)
        for (int row = 0; row < 300; ++row) measured.push_back(table->rectForRow({section, row}));
    const double height = table->contentSize().height;
    // Compared exactly: the last row's end and the content height must come from the same sum, not
    // from two that differ by rounding.
    EXPECT_EQ(table->rectForRow({2, 299}).maxY(), height);
    EXPECT_NEAR(table->rectForRow({0, 3}).height(), 120.3, 1e-6);
    EXPECT_NEAR(table->rectForRow({1, 1}).height(), 50.1, 1e-6);

    // A new width lays every row out from the start again, with the heights measured so far.
    table->setFrame(Rect(0, 0, 321, 440));
    table->layoutIfNeeded();
    table->setFrame(Rect(0, 0, 320, 440));
    table->layoutIfNeeded();
    for (int section = 0, index = 0; section < 3; ++section)
        for (int row = 0; row < 300; ++row, ++index) EXPECT_EQ(table->rectForRow({section, row}), measured[index]) << section << " " << row;
    EXPECT_EQ(table->contentSize().height, height);
}

// A row's title is set at 17 points, as labels are: its capitals stand about 0.7 of that high, whatever
// the resolution of the picture it is painted into.
TEST_F(TableViewTest, RowTitlesAreSetAtSeventeenPoints) {
    source->sections = {{"HHHH"}};
    table->reloadData();
    table->layoutIfNeeded();
    for (const double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage picture = ui::OffscreenHost(table, {320, 440}, scale).render();
        const int column = static_cast<int>(20 * scale);
        // Finds the first and last pixel rows with dark ink in a strip from 20 to 60 points
        // across, which the capitals cover as the title starts at 16. The limit of 100 keeps out
        // the separator, whose translucent grey comes to about 200 over white.
        int top = -1, bottom = -1;
        for (int row = 0; row < static_cast<int>(44 * scale); ++row) {
            for (int x = column; x < column + static_cast<int>(40 * scale); ++x) {
                if (qGray(picture.pixel(x, row)) < 100) {
                    if (top < 0) top = row;
                    bottom = row;
                }
            }
        }
        ASSERT_GE(top, 0);
        // Dividing by the scale turns pixels back into points, so both pictures must meet the same
        // limits, 10.2 to 13.6.
        const double capHeight = (bottom - top + 1) / scale;
        EXPECT_GT(capHeight, 17 * 0.6);
        EXPECT_LT(capHeight, 17 * 0.8);
    }
}

TEST_F(TableViewTest, TheSeparatorInsetKeepsTheLinesClearOfBothEdgesUnlessACellHasItsOwn) {
    // Tells whether the first row's line covers a given x. At scale 3 the hairline of a third of a
    // point is exactly one pixel high, and 44 * 3 - 1 is the last pixel row of that table row. The
    // lines are made black because the default colour is too pale for the limit of 128.
    auto lineAt = [&](double x) {
        table->layoutIfNeeded();
        for (const auto& cell : table->visibleCells()) cell->setSeparatorColor(ui::Color::black());
        table->layoutIfNeeded();
        const QImage image = ui::OffscreenHost(table, {320, 440}, 3).render(ui::Color::whiteColor());
        return qGray(image.pixel(int(x * 3), 44 * 3 - 1)) < 128;
    };
    EXPECT_EQ(table->separatorInset(), ui::EdgeInsets(0, 16, 0, 0));
    EXPECT_FALSE(lineAt(15));
    EXPECT_TRUE(lineAt(319.5));
    table->setSeparatorInset({0, 34, 0, 20});
    const struct {
        double x;
        bool line;
    } cases[] = {{33.5, false}, {34.5, true}, {299.5, true}, {300.5, false}};
    // The line should cover 34 to 300, which is pixels 102 to 899. The samples at 33.5, 34.5,
    // 299.5 and 300.5 fall on pixels 100, 103, 898 and 901, close to either side of each end.
    for (const auto& c : cases) EXPECT_EQ(lineAt(c.x), c.line) << c.x;
    // Rows made after the change take it too; a cell's own inset stands.
    table->setContentOffset({0, 44 * 50});
    table->layoutIfNeeded();
    for (const auto& cell : table->visibleCells()) EXPECT_EQ(cell->separatorInset(), ui::EdgeInsets(0, 34, 0, 20));
    const auto own = table->visibleCells().front();
    own->setSeparatorLeftInset(82);
    table->setSeparatorInset({0, 10, 0, 0});
    // Setting just the left inset makes the whole inset the cell's own, so the right side keeps
    // the 20 it had taken from the table earlier and ignores the new 0.
    EXPECT_EQ(own->separatorInset(), ui::EdgeInsets(0, 82, 0, 20));

    table->setContentOffset({0, 0});
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    // x = 200 lies within the line for the table's inset of 10 as well as the cell's own 82, so it
    // does not matter which reused cell now shows the first row.
    EXPECT_FALSE(lineAt(200)) << "no line under any row";
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
    EXPECT_TRUE(lineAt(200));
}

}  // namespace

namespace {

// A cell comes with the hairline between rows already coloured; a colour set on it holds.
TEST(TableViewCellTest, SeparatorHasItsDefaultColourUntilOneIsSet) {
    const auto cell = ui::make<ui::TableViewCell>();
    // separatorColor() falls back to clear when the separator has no background, so a colour that
    // is not clear shows that the constructor gave it one.
    EXPECT_FALSE(cell->separatorColor().isClear());
    cell->setSeparatorColor(ui::Color::black());
    EXPECT_EQ(cell->separatorColor(), ui::Color::black());
}

}  // namespace
