#pragma once

#include "platform/ui/values/index_path.h"
#include "platform/ui/values/index_path_update.h"
#include "platform/ui/scrolling/reusable_views.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/scrolling/scroll_view_reuse_queue.h"
#include "platform/ui/scrolling/table_section_geometry.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace ui {

class TableView;

enum class TableViewStyle { Plain, Grouped, InsetGrouped };
enum class TableViewScrollPosition { None, Top, Middle, Bottom };
enum class TableViewCellSeparatorStyle { None, SingleLine };
enum class TableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRowsInSection(TableView&, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, const IndexPath& indexPath) = 0;
    virtual QString titleForHeaderInSection(TableView&, int section) { return {}; }
    virtual QString titleForFooterInSection(TableView&, int section) { return {}; }
    // The strip of titles along the right edge that jumps to sections, and the section a title names.
    virtual QStringList sectionIndexTitles(TableView&) { return {}; }
    virtual int sectionForSectionIndexTitle(TableView&, const QString& title, int index) { return index; }
    // Edit mode. A delete is committed here: update the model, then call deleteRows.
    virtual bool canEditRow(TableView&, const IndexPath&) { return true; }
    virtual void commitEditingStyle(TableView&, TableViewCellEditingStyle style, const IndexPath&) {}
    // A row the user moved: update the model; the table has already moved the row.
    virtual bool canMoveRow(TableView&, const IndexPath&) { return false; }
    virtual void moveRowAt(TableView&, const IndexPath& from, const IndexPath& to) {}
};

// Sizes, supplementary views, display and selection callbacks; also the table's scroll delegate.
// Height answers of none fall back to the table's own settings.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<double> heightForHeaderInSection(TableView&, int section) { return std::nullopt; }
    virtual std::optional<double> heightForFooterInSection(TableView&, int section) { return std::nullopt; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView&, int section) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView&, int section) { return nullptr; }
    virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) {}
    virtual void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) {}
    // A section's header or footer view joins or leaves the table, by scrolling or a reload.
    virtual void willDisplayHeaderView(TableView&, View&, int section) {}
    virtual void willDisplayFooterView(TableView&, View&, int section) {}
    virtual void didEndDisplayingHeaderView(TableView&, View&, int section) {}
    virtual void didEndDisplayingFooterView(TableView&, View&, int section) {}
    // The row to select instead, or none to select nothing.
    virtual std::optional<IndexPath> willSelectRow(TableView&, const IndexPath& indexPath) { return indexPath; }
    virtual void didSelectRow(TableView&, const IndexPath&) {}
    virtual void didDeselectRow(TableView&, const IndexPath&) {}
};

// Rows in sections, built on demand by the data source and reused as they scroll out of view.
class TableView : public ScrollView {
public:
    static constexpr double automaticDimension = -1;

    explicit TableView(const Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
    ~TableView() override;

    TableViewStyle style() const { return style_; }
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    std::shared_ptr<TableViewDelegate> tableDelegate() const { return tableDelegate_.lock(); }
    // Also becomes the scroll delegate.
    void setTableDelegate(const std::shared_ptr<TableViewDelegate>& delegate);

    // Fixed heights, or automaticDimension to measure each cell (sizeThatFits at the table's
    // width) when it first shows; estimatedRowHeight stands in until then.
    // The inset of the lines between rows, for every cell without one of its own; only its left and
    // right count. Cells keep their own default until a screen sets it.
    // None hides the line under every row.
    TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style);
    EdgeInsets separatorInset() const { return separatorInset_.value_or(EdgeInsets{0, 16, 0, 0}); }
    void setSeparatorInset(const EdgeInsets& insets);
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);

    // Reuse.
    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const QString& identifier)>;
    void registerCell(const QString& identifier, CellFactory factory);
    // Registers the default cell of a style.
    void registerCell(const QString& identifier, TableViewCellStyle style = TableViewCellStyle::Default);
    // A parked cell of the identifier or a new one; an unregistered identifier logs and gives a
    // default cell so the row still shows.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const QString& identifier);
    std::shared_ptr<TableViewCell> dequeueReusableCell(const QString& identifier, const IndexPath& indexPath);
    // Cells the factories made so far.
    int createdCellCount() const { return reuse_.createdCount(); }

    // Data.
    void reloadData();
    int numberOfSections() const { return int(rowCounts_.size()); }
    int numberOfRowsInSection(int section) const;

    // Geometry in the table's content coordinates; an invalid path logs and gives an empty rect.
    Rect rectForSection(int section) const;
    Rect rectForRow(const IndexPath& indexPath) const;
    Rect rectForHeaderInSection(int section) const;
    Rect rectForFooterInSection(int section) const;
    std::optional<IndexPath> indexPathForRowAtPoint(Point point) const;
    std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect) const;

    // Visible rows (after the latest layout pass).
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::shared_ptr<View> headerViewForSection(int section) const;

    void scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    // Views above the first section and below the last, as wide as the table, as tall as their frames.
    const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);

    // The section index strip (null without titles), and what touching its index-th title does:
    // scrolls the named section's top into view.
    const std::shared_ptr<View>& sectionIndexView() const { return sectionIndexView_; }
    void selectSectionIndexTitle(int index);

    // Edit mode: rows show delete badges (and reorder grips where the data source allows moves);
    // selection is off meanwhile.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing, bool animated);
    // What the delete button and the reorder grip do: ask the data source, then commit.
    void userDeletedRow(const IndexPath& indexPath);
    void userMovedRow(const IndexPath& from, const IndexPath& to);

    // Selection.
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }
    // In code: no delegate calls, as on the platform.
    void selectRow(const IndexPath& indexPath, bool animated, TableViewScrollPosition position = TableViewScrollPosition::None);
    void deselectRow(const IndexPath& indexPath, bool animated);
    // A tap at a point of the bounds, as the table's tap recogniser reports it: selects through
    // the delegate (willSelect, didDeselect of the old row, didSelect).
    void tapAt(Point point);

    // Changes. Inside performBatchUpdates they animate together; outside each is its own batch.
    // Counts that do not add up log one line and reload everything instead.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool finished)> completion = {});
    void insertSections(const std::set<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void deleteSections(const std::set<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void reloadSections(const std::set<int>& sections, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void insertRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void reloadRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation = TableViewRowAnimation::Automatic);
    void moveRow(const IndexPath& from, const IndexPath& to);

    void layoutSubviews() override;

private:
    void record(const std::function<void(IndexPathUpdates&)>& change, TableViewRowAnimation animation);
    void applyBatch(std::function<void(bool)> completion);
    void loadCountsIfNeeded();
    void rebuildGeometry();
    void changeRowHeight(const IndexPath& path, double height);
    void stackSections(int from, double y);
    double rowHeightAt(const IndexPath& path, TableViewDelegate* delegate);
    double headerHeight(int section);
    double footerHeight(int section);
    bool isValid(const IndexPath& path) const;
    Rect rowFrame(const IndexPath& path) const;
    // The vertical offset that shows the row at the position (None: where the content stands).
    double offsetShowing(const IndexPath& path, TableViewScrollPosition position) const;
    void reaimAtRow();
    void tile(const std::function<bool(const IndexPath&)>& fadesIn);
    void placeCell(const IndexPath& path, const std::shared_ptr<TableViewCell>& cell);
    void replaceTableView(std::shared_ptr<View>& slot, std::shared_ptr<View> view);
    void placeSectionIndex();
    void tileSupplementaries(bool headers);
    void removeSupplementary(int section, View& view, bool header);
    void removeAllSupplementaries();
    Rect headerFrame(int section) const;
    void removeCell(const IndexPath& path, const std::shared_ptr<TableViewCell>& cell, bool fade);
    std::shared_ptr<View> makeSupplementary(int section, bool header);
    void problem(const QString& message) const;
    std::vector<int> askCounts();

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> tableDelegate_;
    double rowHeight_ = 44;
    std::optional<EdgeInsets> separatorInset_;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
    double estimatedRowHeight_ = 44;
    double sectionHeaderHeight_;
    double sectionFooterHeight_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    bool editing_ = false;
    std::shared_ptr<View> tableHeaderView_, tableFooterView_;
    std::shared_ptr<View> sectionIndexView_;
    QStringList sectionIndexTitles_;
    double footerViewTop_ = 0;

    ReuseQueue<TableViewCell> reuse_;
    bool needsReload_ = true;
    std::vector<int> rowCounts_;
    std::vector<TableSectionGeometry> sections_;
    // A self-sizing row's height as measured, at the width it was measured at: shown again at that width, the
    // row keeps it until it is reloaded, as its contents are the same.
    struct MeasuredHeight {
        double height = 0;
        double width = 0;
    };
    std::map<IndexPath, MeasuredHeight> measuredHeights_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<int, std::shared_ptr<View>> headers_, footers_;
    std::set<IndexPath> selected_;

    IndexPathBatch batch_;
    bool pendingAnimated_ = false;
    double geometryWidth_ = -1;
    // An animated scroll to a row, aimed again at the row's place as the rows on its way are measured.
    struct RowAim {
        IndexPath path;
        TableViewScrollPosition position;
        Point target;
    };
    std::optional<RowAim> rowAim_;
};

}  // namespace ui
