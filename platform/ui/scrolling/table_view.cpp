/*
 * Shows the rows, headers and footers of a data source inside a scroll view, with cells made for
 * the rows the bounds reach. Reloading just sets a flag; loadCountsIfNeeded later asks for the
 * counts and rebuilds the section geometry. Layout runs tile, which finds the rows in view, parks
 * cells that left, asks for new ones, measures them and corrects the geometry. Inserts, deletes
 * and moves are gathered in a batch, and applyBatch carries the state over to the new paths.
 * rowCounts_, sections_, visible_, selected_ and measuredHeights_ all speak of the same paths, so
 * they have to change together.
 */
#include "platform/ui/scrolling/table_view.h"

#include "platform/ui/values/font.h"
#include "platform/ui/scrolling/reusable_views.h"
#include "platform/ui/text/text_measurement.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

constexpr double insetGroupedMargin = 16;
constexpr double insetGroupedCornerRadius = 10;
constexpr double plainTitleHeight = 28;
constexpr double groupedTitleHeight = 38;
constexpr double groupedSpacing = 18;
// The constructor registers this identifier, so a cell can still be had when the data source gives
// none or asks for an unregistered one.
const QString defaultCellIdentifier = QStringLiteral("TableViewDefaultCell");

Color plainBackground() { return Color::dynamic(Color::whiteColor(), Color::black()); }
Color groupedBackground() { return Color::dynamic(Color(0.949, 0.949, 0.969), Color::black()); }

// The built-in header or footer for a section title.
class SectionTitleView : public View {
public:
    // A plain header stays pinned while rows scroll under it, so plain titles get a background of
    // their own; grouped ones move with their section and are given none here.
    SectionTitleView(bool grouped, bool header) : grouped_(grouped), header_(header) {
        if (!grouped) setBackgroundColor(Color::dynamic(Color(0.97, 0.97, 0.97), Color(0.11, 0.11, 0.118)));
    }
    void setTitle(const QString& title) { title_ = title; }

    void draw(QPainter& painter, const Rect& rect) override {
        auto traits = traitCollection();
        Rect b = bounds().insetBy(EdgeInsets{0, grouped_ ? 20.0 : 16.0, 0, 16});
        bool plainHeader = !grouped_ && header_;
        const Font font = Font::systemFont(plainHeader ? 17 : 13, plainHeader ? FontWeight::Semibold : FontWeight::Regular);
        const Color colour = (plainHeader ? Color::dynamic(Color::black(), Color::whiteColor())
                                          : Color::dynamic(Color(0.235, 0.235, 0.263, 0.6), Color(0.922, 0.922, 0.961, 0.6)))
                                 .resolved(traits);
        Qt::Alignment vertical = plainHeader ? Qt::AlignVCenter : header_ ? Qt::AlignBottom : Qt::AlignTop;
        // The 6 units go between the title and the rows: a grouped header 38 high draws its text
        // in 0 to 32, its footer in 6 to 38.
        const Rect area(b.x(), b.y() + (header_ ? 0 : 6), b.width(), b.height() - 6);
        drawTextLine(painter, grouped_ && header_ ? title_.toUpper() : title_, font, colour, area, Qt::AlignLeft | vertical);
    }

private:
    bool grouped_, header_;
    QString title_;
};

// The section titles stacked along the right edge, in the tint colour.
class SectionIndexView : public View {
public:
    static constexpr double width = 16;
    static constexpr double rowHeight = 14;
    QStringList titles;

    void draw(QPainter& painter, const Rect& rect) override {
        const Font font = Font::systemFont(11, FontWeight::Semibold);
        const Color tint = tintColor().resolved(traitCollection());
        // The titles are centred as one block: three of them take 42 units and start 21 above the
        // middle. Too many for the height run over equally at both ends.
        double top = bounds().midY() - titles.size() * rowHeight / 2;
        for (int i = 0; i < titles.size(); ++i)
            drawTextLine(painter, titles[i], font, tint, Rect(0, top + i * rowHeight, width, rowHeight), Qt::AlignCenter);
    }
};

}  // namespace

TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame), style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Plain ? plainTitleHeight : groupedTitleHeight),
      sectionFooterHeight_(style == TableViewStyle::Plain ? plainTitleHeight : groupedTitleHeight) {
    setBackgroundColor(style == TableViewStyle::Plain ? plainBackground() : groupedBackground());
    setAlwaysBounceVertical(true);
    registerCell(defaultCellIdentifier);
}

TableView::~TableView() = default;

void TableView::problem(const QString& message) const { logIndexPathProblem(QStringLiteral("TableView"), message); }

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setTableDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
    tableDelegate_ = delegate;
    // The same object also serves as the scroll view's delegate, so both roles are set here
    // together.
    setDelegate(delegate);
    reloadData();
}

void TableView::setRowHeight(double height) {
    // Negative heights become 0, but automaticDimension is let through as the mark for rows sized
    // by their cells.
    rowHeight_ = height == automaticDimension || height >= 0 ? height : 0;
    reloadData();
}

void TableView::setEstimatedRowHeight(double height) {
    // An estimate has to be above zero: a row without height is not listed as in view, so its cell
    // would not be made and measured.
    estimatedRowHeight_ = height > 0 ? height : 44;
    reloadData();
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = std::max(0.0, height);
    reloadData();
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = std::max(0.0, height);
    reloadData();
}

void TableView::registerCell(const QString& identifier, CellFactory factory) {
    reuse_.registerFactory(identifier, std::move(factory));
}

void TableView::registerCell(const QString& identifier, TableViewCellStyle style) {
    reuse_.registerFactory(identifier, [style](const QString& id) { return ui::make<TableViewCell>(style, id); });
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString& identifier) {
    if (!reuse_.isRegistered(identifier)) {
        problem(QStringLiteral("no cell registered for identifier \"%1\"").arg(identifier));
        // The caller still gets a cell, of the default kind, after the problem is logged.
        return reuse_.dequeue(defaultCellIdentifier);
    }
    return reuse_.dequeueForReuse(identifier);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const QString& identifier, const IndexPath& indexPath) {
    auto cell = dequeueReusableCell(identifier);
    // The validity check has to come first, as rowFrame indexes the sections unchecked. The frame
    // lets the data source set up the cell at its row's present size.
    if (cell && isValid(indexPath)) cell->setFrame(rowFrame(indexPath));
    return cell;
}

// Nothing is asked or removed yet. Several setters in a row thus cost one reload, and until it
// runs the old counts, cells and geometry stay in use.
void TableView::reloadData() {
    needsReload_ = true;
    setNeedsLayout();
}

void TableView::loadCountsIfNeeded() {
    if (!needsReload_) return;
    // Cleared before the data source or delegate is called, so that a call back into the table
    // from there does not start the same load again, and a reloadData made meanwhile is not lost.
    needsReload_ = false;
    // The cells leave while the old paths still hold, as the delegate is told the path of each one
    // that goes.
    for (auto& [path, cell] : visible_) removeCell(path, cell, false);
    visible_.clear();
    removeAllSupplementaries();
    measuredHeights_.clear();
    // Emptied before the data source is asked: until the new counts are in, numberOfRowsInSection
    // gives 0 and isValid refuses any path.
    rowCounts_.clear();
    rowCounts_ = askCounts();
    auto source = dataSource();
    // Selection survives a reload by position, not by content: with row 4 selected, a section cut
    // to 4 rows loses the selection, while a reordered one keeps row 4 selected.
    std::erase_if(selected_, [&](const IndexPath& path) { return !isValid(path); });
    sectionIndexTitles_ = source ? source->sectionIndexTitles(*this) : QStringList();
    if (sectionIndexTitles_.isEmpty() && sectionIndexView_) {
        sectionIndexView_->removeFromSuperview();
        sectionIndexView_.reset();
    } else if (!sectionIndexTitles_.isEmpty()) {
        if (!sectionIndexView_) {
            sectionIndexView_ = ui::make<SectionIndexView>();
            addSubview(sectionIndexView_);
        }
        // The view was made as a SectionIndexView just above, which is what makes this cast hold.
        std::static_pointer_cast<SectionIndexView>(sectionIndexView_)->titles = sectionIndexTitles_;
    }
    rebuildGeometry();
}

// Asks without storing, so that applyBatch can have the new counts compared with the old ones
// still in rowCounts_. Without a data source there are no sections.
std::vector<int> TableView::askCounts() {
    auto source = dataSource();
    if (!source) return {};
    return sectionItemCounts(source->numberOfSections(*this),
                             [&](int section) { return source->numberOfRowsInSection(*this, section); });
}

void TableView::placeSectionIndex() {
    if (!sectionIndexView_) return;
    EdgeInsets inset = adjustedContentInset();
    Rect b = bounds();
    // The bounds move over the content as it scrolls, so the frame is set again from them at each
    // tiling to keep the index at the right edge, between the insets.
    sectionIndexView_->setFrame(Rect(b.maxX() - SectionIndexView::width, b.y() + inset.top, SectionIndexView::width,
                                     std::max(0.0, b.height() - inset.top - inset.bottom)));
    bringSubviewToFront(sectionIndexView_);
}

void TableView::selectSectionIndexTitle(int index) {
    loadCountsIfNeeded();
    auto source = dataSource();
    if (!source || index < 0 || index >= sectionIndexTitles_.size()) {
        problem(QStringLiteral("no section index title %1").arg(index));
        return;
    }
    int section = source->sectionForSectionIndexTitle(*this, sectionIndexTitles_[index], index);
    // The section comes from the data source and is used as an index below, so it is checked like
    // a caller's argument.
    if (section < 0 || section >= numberOfSections()) {
        problem(QStringLiteral("section index title %1 names no section %2").arg(index).arg(section));
        return;
    }
    // The section's top goes just under the top inset: a section at 1000 with an inset of 50 asks
    // for offset 950. If the content allows no more than 900, the clamp below stops it there.
    double y = sections_[section].top - adjustedContentInset().top;
    setContentOffset({contentOffset().x, std::clamp(y, minimumContentOffset().y, maximumContentOffset().y)}, false);
}

int TableView::numberOfRowsInSection(int section) const {
    return section >= 0 && section < int(rowCounts_.size()) ? rowCounts_[section] : 0;
}

// The guard to pass before rowFrame or changeRowHeight, which index the sections without checking.
bool TableView::isValid(const IndexPath& path) const {
    return path.section >= 0 && path.section < int(rowCounts_.size()) && path.item >= 0 && path.item < rowCounts_[path.section];
}

// The delegate's answer comes before the table's own row height, and either may be automatic. An
// automatic row takes its measured height once there is one and the estimate until then: with an
// estimate of 44 and a cell measured at 61, the row goes from 44 to 61.
double TableView::rowHeightAt(const IndexPath& path, TableViewDelegate* delegate) {
    std::optional<double> asked;
    if (delegate) asked = delegate->heightForRow(*this, path);
    double height = asked.value_or(rowHeight_);
    if (height != automaticDimension) return std::max(0.0, height);
    auto measured = measuredHeights_.find(path);
    return measured != measuredHeights_.end() ? measured->second.height : estimatedRowHeight_;
}

// The delegate's answer wins, even 0; next a title brings the table's header height; with neither,
// grouped styles still leave a gap. Two grouped sections without titles between them stand 18 + 18
// = 36 apart, the footer gap of one and the header gap of the next. A height of 0 also means
// tileSupplementaries does not ask for a view.
double TableView::headerHeight(int section) {
    if (auto d = tableDelegate())
        if (auto asked = d->heightForHeaderInSection(*this, section)) return std::max(0.0, *asked);
    auto source = dataSource();
    if (source && !source->titleForHeaderInSection(*this, section).isEmpty()) return sectionHeaderHeight_;
    return style_ == TableViewStyle::Plain ? 0 : groupedSpacing;
}

double TableView::footerHeight(int section) {
    if (auto d = tableDelegate())
        if (auto asked = d->heightForFooterInSection(*this, section)) return std::max(0.0, *asked);
    auto source = dataSource();
    if (source && !source->titleForFooterInSection(*this, section).isEmpty()) return sectionFooterHeight_;
    return style_ == TableViewStyle::Plain ? 0 : groupedSpacing;
}

void TableView::rebuildGeometry() {
    sections_.clear();
    sections_.reserve(rowCounts_.size());
    // Held for the whole loop, so the delegate is looked up once and stays alive while it is asked
    // about each row.
    const auto delegate = tableDelegate();
    // The geometry needs a real height, so the automatic mark is replaced by the estimate.
    // Unmeasured automatic rows then equal the usual height and take no entry.
    const double usual = rowHeight_ == automaticDimension ? estimatedRowHeight_ : rowHeight_;
    for (int section = 0; section < int(rowCounts_.size()); ++section) {
        auto& geometry = sections_.emplace_back(rowCounts_[section], usual);
        // Set before the rows, whose tops start below the header. Those tops are provisional until
        // stackSections gives the section its place.
        geometry.header = headerHeight(section);
        // Only the rows whose height differs are kept.
        for (int row = 0; row < rowCounts_[section]; ++row) geometry.setRowHeight(row, rowHeightAt({section, row}, delegate.get()));
        geometry.footer = footerHeight(section);
    }
    // tile compares this with the present width to tell when the geometry is out of date.
    geometryWidth_ = bounds().width();
    // The sections start below the table's header view, or at 0 without one.
    stackSections(0, tableHeaderView_ ? std::max(0.0, tableHeaderView_->frame().height()) : 0);
}

// Only what lies below a newly measured row moves, without asking the delegate again for a million rows.
void TableView::changeRowHeight(const IndexPath& path, double height) {
    auto& geometry = sections_[path.section];
    geometry.setRowHeight(path.item, height);
    // setRowHeight has already moved the rows below within this section, so the later sections
    // just follow its new bottom. A row growing from 44 to 60 puts them, the footer view and the
    // content's end 16 lower.
    stackSections(path.section + 1, geometry.bottom());
}

// Lays the sections from from down one under another, the first at y.
void TableView::stackSections(int from, double y) {
    // With from past the last section the loop does nothing, and y goes straight on to the footer
    // view. That is how a change in the last section still updates the content size.
    for (int section = from; section < int(sections_.size()); ++section) {
        auto& geometry = sections_[section];
        geometry.stack(y);
        y = geometry.bottom();
    }
    // Kept for tile, which places the footer view after the rows are measured.
    footerViewTop_ = y;
    if (tableFooterView_) y += std::max(0.0, tableFooterView_->frame().height());
    setContentSize({bounds().width(), y});
}

// The path must be valid. The height is the distance to the next row's top, so neighbouring frames
// meet exactly, and for the last row that next top is the rows' end. In an inset grouped table 400
// wide, rows start at x 16 and are 368 wide.
Rect TableView::rowFrame(const IndexPath& path) const {
    const auto& geometry = sections_[path.section];
    const double top = geometry.rowTop(path.item);
    double margin = style_ == TableViewStyle::InsetGrouped ? insetGroupedMargin : 0;
    return Rect(margin, top, std::max(0.0, bounds().width() - 2 * margin), geometry.rowTop(path.item + 1) - top);
}

Rect TableView::rectForSection(int section) const {
    if (section < 0 || section >= int(sections_.size())) {
        problem(QStringLiteral("no section %1").arg(section));
        return {};
    }
    const auto& g = sections_[section];
    return Rect(0, g.top, bounds().width(), g.bottom() - g.top);
}

Rect TableView::rectForRow(const IndexPath& indexPath) const {
    if (!isValid(indexPath)) {
        problem(QStringLiteral("no row at %1").arg(indexPath.toString()));
        return {};
    }
    return rowFrame(indexPath);
}

// Where the header rests when not pinned; headerFrame works out where a plain one is shown.
Rect TableView::rectForHeaderInSection(int section) const {
    if (section < 0 || section >= int(sections_.size())) {
        problem(QStringLiteral("no section %1").arg(section));
        return {};
    }
    return Rect(0, sections_[section].top, bounds().width(), sections_[section].header);
}

Rect TableView::rectForFooterInSection(int section) const {
    if (section < 0 || section >= int(sections_.size())) {
        problem(QStringLiteral("no section %1").arg(section));
        return {};
    }
    const auto& g = sections_[section];
    return Rect(0, g.rowsEnd(), bounds().width(), g.footer);
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) const {
    std::vector<IndexPath> paths;
    for (int section = 0; section < int(sections_.size()); ++section) {
        const auto& g = sections_[section];
        // Edges that merely touch do not count, here or in the checks below.
        if (g.rowsEnd() <= rect.minY() || g.rowTop(0) >= rect.maxY()) continue;
        // The search goes straight to the first candidate, so rows above the rect cost nothing.
        // With rows of 44 from 0 and a rect from 44 to 132, it starts at row 1, takes rows 1 and
        // 2, and stops at row 3, whose top is 132. If the rect starts in the header, the search
        // gives row 0.
        for (int row = g.lastRowAtOrAbove(rect.minY()); row < rowCounts_[section]; ++row) {
            const double top = g.rowTop(row), next = g.rowTop(row + 1);
            if (top >= rect.maxY()) break;
            // Rows without height are left out, so tile makes no cells for them.
            if (next > rect.minY() && next > top) paths.push_back({section, row});
        }
    }
    return paths;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) const {
    // The probe is one unit square and may touch two rows, so the frame decides which one holds
    // the point. A point in the side margin of an inset grouped table is in no row.
    for (const auto& path : indexPathsForRowsInRect(Rect(point.x, point.y, 1, 1)))
        if (rowFrame(path).contains(point)) return path;
    return std::nullopt;
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& indexPath) const {
    auto found = visible_.find(indexPath);
    return found == visible_.end() ? nullptr : found->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    for (const auto& [path, visible] : visible_)
        if (visible.get() == &cell) return path;
    return std::nullopt;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
}

// Null also for a section whose header is not shown at the moment.
std::shared_ptr<View> TableView::headerViewForSection(int section) const {
    auto found = headers_.find(section);
    return found == headers_.end() ? nullptr : found->second;
}

void TableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    // With no predicate given, cells that come into view in an ordinary layout do not fade in.
    tile({});
}

void TableView::setSeparatorInset(const EdgeInsets& insets) {
    separatorInset_ = insets;
    // Cells that come into view later get the inset in placeCell.
    for (const auto& cell : visibleCells()) cell->takeTableSeparatorInset(insets);
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
    separatorStyle_ = style;
    // The next layout runs placeCell for the cells in view, which decides again whether their
    // separators are hidden.
    setNeedsLayout();
    for (const auto& cell : visibleCells()) cell->setNeedsLayout();
}

// Runs for cells already shown as well as new ones, because a row can become the first or last of
// its section, or change its frame, while it keeps its cell.
void TableView::placeCell(const IndexPath& path, const std::shared_ptr<TableViewCell>& cell) {
    cell->setFrame(rowFrame(path));
    if (separatorInset_) cell->takeTableSeparatorInset(*separatorInset_);
    bool rounded = style_ == TableViewStyle::InsetGrouped;
    bool first = path.item == 0, last = path.item == rowCounts_[path.section] - 1;
    // The first row takes the top corners and the last the bottom ones, so the row of a one-row
    // section gets all four.
    unsigned corners = (first ? MinXMinYCorner | MaxXMinYCorner : 0u) | (last ? MinXMaxYCorner | MaxXMaxYCorner : 0u);
    cell->layer()->setCornerRadius(rounded && corners ? insetGroupedCornerRadius : 0);
    // A middle row goes back to the full mask with radius 0, since a reused cell may still carry
    // the corners of its earlier row.
    cell->layer()->setMaskedCorners(corners ? corners : AllCorners);
    cell->setClipsToBounds(rounded);
    // Outside the plain style the last row has no separator, as its section ends there.
    cell->setSeparatorHidden(separatorStyle_ == TableViewCellSeparatorStyle::None || (last && style_ != TableViewStyle::Plain));
    auto source = dataSource();
    cell->setShowsReorderControl(source && source->canMoveRow(*this, path));
    cell->setEditing(editing_ && source && source->canEditRow(*this, path));
}

void TableView::replaceTableView(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot) slot->removeFromSuperview();
    // The slot is the header or footer member itself. It has to be filled before the geometry is
    // rebuilt, which reads the heights of both views.
    slot = std::move(view);
    if (slot) addSubview(slot);
    rebuildGeometry();
    setNeedsLayout();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) { replaceTableView(tableHeaderView_, std::move(view)); }
void TableView::setTableFooterView(std::shared_ptr<View> view) { replaceTableView(tableFooterView_, std::move(view)); }

void TableView::setEditing(bool editing, bool animated) {
    if (editing == editing_) return;
    editing_ = editing;
    auto source = dataSource();
    // The cells in view change now, with animation if asked; others take the state from editing_
    // when placeCell sets them up.
    for (auto& [path, cell] : visible_) cell->setEditing(editing && source && source->canEditRow(*this, path), animated);
}

void TableView::userDeletedRow(const IndexPath& indexPath) {
    auto source = dataSource();
    if (!isValid(indexPath)) {
        problem(QStringLiteral("cannot delete row %1").arg(indexPath.toString()));
        return;
    }
    // The table removes nothing itself: the row stays until the data source changes its data and
    // reports it, for instance through deleteRows.
    if (source && source->canEditRow(*this, indexPath)) source->commitEditingStyle(*this, TableViewCellEditingStyle::Delete, indexPath);
}

// Within a section of 5 rows the destination may be 0 to 4, as the count stays the same; in
// another section of 5 it may be 0 to 5, as the row is added there.
void TableView::userMovedRow(const IndexPath& from, const IndexPath& to) {
    auto source = dataSource();
    // A row may also go to the end of another section.
    bool destinationFits = to.section >= 0 && to.section < numberOfSections() && to.item >= 0 &&
                           to.item < numberOfRowsInSection(to.section) + (to.section == from.section ? 0 : 1);
    if (!isValid(from) || !destinationFits) {
        problem(QStringLiteral("cannot move row %1 to %2").arg(from.toString(), to.toString()));
        return;
    }
    if (!source || !source->canMoveRow(*this, from) || from == to) return;
    // The data moves before the table does, because the batch behind moveRow asks the data source
    // for its counts again.
    source->moveRowAt(*this, from, to);
    moveRow(from, to);
}

// Brings cells, headers, footers and the index in line with the bounds. fadesIn picks the new rows
// that start transparent; it may be empty. Cells go first, as measuring them can move all the
// rest.
void TableView::tile(const std::function<bool(const IndexPath&)>& fadesIn) {
    loadCountsIfNeeded();
    // Row frames follow the width, and the delegate may answer with other heights for it, so a new
    // width asks for all of them again.
    if (geometryWidth_ != bounds().width()) rebuildGeometry();
    auto source = dataSource();
    auto d = tableDelegate();
    std::vector<std::shared_ptr<TableViewCell>> fading;
    // Measuring a cell can move everything below it; a few rounds settle the visible set.
    for (int round = 0; round < 4; ++round) {
        auto wanted = indexPathsForRowsInRect(bounds());
        std::set<IndexPath> wantedSet(wanted.begin(), wanted.end());
        // Rows that left the view are parked before new cells are asked for, so the data source
        // can dequeue those same cells for the rows coming in.
        for (auto it = visible_.begin(); it != visible_.end();) {
            if (wantedSet.contains(it->first)) {
                ++it;
                continue;
            }
            removeCell(it->first, it->second, false);
            it = visible_.erase(it);
        }
        bool moved = false;
        for (const auto& path : wanted) {
            auto found = visible_.find(path);
            if (found != visible_.end()) {
                // The cell stays, but a row measured above it may have moved its frame.
                placeCell(path, found->second);
                continue;
            }
            // The data source sets up the cell's starting look: inside a batch's animation that is no change to animate.
            std::shared_ptr<TableViewCell> cell;
            if (source) View::performWithoutAnimation([&] { cell = source->cellForRow(*this, path); });
            // The steps below need a cell, so a missing one is logged and replaced by a default
            // cell.
            if (!cell) {
                problem(QStringLiteral("data source gave no cell for %1").arg(path.toString()));
                cell = reuse_.dequeue(defaultCellIdentifier);
            }
            // Asks in the same order as rowHeightAt, the delegate first and then the table's
            // height, so that rows with a fixed height are not measured.
            bool measures = (d ? d->heightForRow(*this, path) : std::nullopt).value_or(rowHeight_) == automaticDimension;
            const double width = rowFrame(path).width();
            // A height measured at this same width still holds; one from another width does not,
            // and the row is measured again.
            if (const auto measured = measuredHeights_.find(path); measured != measuredHeights_.end() && measured->second.width == width)
                measures = false;
            if (measures) {
                double height = std::max(0.0, cell->sizeThatFits({width, 0}).height);
                // Recorded by path, so that a later rebuildGeometry finds it through rowHeightAt
                // instead of falling back to the estimate.
                measuredHeights_[path] = {height, width};
                // A row estimated at 44 and measured at 60 pushes all below it down by 16. The
                // wanted rows came from the old heights, so another round has to list them again.
                // Rows pushed out of view still get their cells in this round and are dropped by a
                // later round or layout.
                if (height != rowFrame(path).height()) {
                    View::performWithoutAnimation([&] { changeRowHeight(path, height); });
                    moved = true;
                }
            }
            bool fades = fadesIn && fadesIn(path);
            // Inside a batch's animation a new cell would otherwise travel from its old frame to
            // the row. Here it takes its place, selection and transparency at once, leaving just
            // the fade to animate.
            View::performWithoutAnimation([&] {
                placeCell(path, cell);
                cell->setSelected(selected_.contains(path));
                if (fades) cell->setAlpha(0);
                cell->layoutIfNeeded();
            });
            if (fades) fading.push_back(cell);
            // At the bottom of the stack, so that headers and the section index stay above the
            // cells.
            insertSubview(cell, 0);
            // Entered before the delegate is told, so that cellForRow already finds the cell if
            // the delegate asks for it.
            visible_[path] = cell;
            if (d) d->willDisplayCell(*this, *cell, path);
        }
        if (!moved) break;
    }
    // Left outside performWithoutAnimation, so that the change from 0 to 1 animates when the
    // caller runs tile in an animation.
    for (auto& cell : fading) cell->setAlpha(1);
    if (tableHeaderView_) tableHeaderView_->setFrame(Rect(0, 0, bounds().width(), tableHeaderView_->frame().height()));
    // footerViewTop_ is read after the rounds, since measured rows may have moved it.
    if (tableFooterView_) tableFooterView_->setFrame(Rect(0, footerViewTop_, bounds().width(), tableFooterView_->frame().height()));
    tileSupplementaries(true);
    tileSupplementaries(false);
    // Placed after the headers, so that bringing it to the front puts it above them as well.
    placeSectionIndex();
    // Comes last because it needs the row frames and content size as this tiling leaves them.
    reaimAtRow();
}

Rect TableView::headerFrame(int section) const {
    Rect frame = rectForHeaderInSection(section);
    if (style_ != TableViewStyle::Plain) return frame;
    // Plain headers stay pinned at the top while their section is on screen.
    double pinned = contentOffset().y + adjustedContentInset().top;
    const auto& g = sections_[section];
    // Take a header 28 high in a section from 100 to 500. With the pin line at 50 it rests at 100;
    // at 300 it is pinned at 300; at 490 it stops at 500 - 28 = 472, and the next section pushes
    // it out.
    double y = std::max(frame.y(), std::min(pinned, g.bottom() - frame.height()));
    return Rect(frame.x(), y, frame.width(), frame.height());
}

// A view from the delegate wins over a title from the data source. With neither the result is
// null: the space stays empty, and as nothing is remembered, tileSupplementaries asks again at the
// next tiling.
std::shared_ptr<View> TableView::makeSupplementary(int section, bool header) {
    if (auto d = tableDelegate())
        if (auto view = header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section))
            return view;
    auto source = dataSource();
    QString title = source ? (header ? source->titleForHeaderInSection(*this, section)
                                     : source->titleForFooterInSection(*this, section))
                           : QString();
    if (title.isEmpty()) return nullptr;
    auto view = ui::make<SectionTitleView>(style_ != TableViewStyle::Plain, header);
    view->setTitle(title);
    return view;
}

// Does not touch headers_ or footers_: the caller takes the entry out first and keeps the view
// alive during the call.
void TableView::removeSupplementary(int section, View& view, bool header) {
    view.removeFromSuperview();
    if (auto d = tableDelegate()) header ? d->didEndDisplayingHeaderView(*this, view, section) : d->didEndDisplayingFooterView(*this, view, section);
}

void TableView::removeAllSupplementaries() {
    for (const bool header : {true, false}) {
        // Taken out first: a delegate told of one view may ask the table for its others.
        auto shown = std::exchange(header ? headers_ : footers_, {});
        for (auto& [section, view] : shown) removeSupplementary(section, *view, header);
    }
}

void TableView::tileSupplementaries(bool header) {
    auto& shown = header ? headers_ : footers_;
    Rect visible = bounds();
    std::set<int> wanted;
    for (int section = 0; section < int(sections_.size()); ++section) {
        const auto& g = sections_[section];
        double height = header ? g.header : g.footer;
        // No view is asked for where there is no room for it.
        if (height <= 0) continue;
        Rect frame = header ? headerFrame(section) : rectForFooterInSection(section);
        if (frame.intersects(visible)) wanted.insert(section);
    }
    for (auto it = shown.begin(); it != shown.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        // A copy, not a reference into the map: the entry is erased before the delegate is told,
        // and the copy keeps the view alive until then.
        const auto [section, view] = *it;
        it = shown.erase(it);
        removeSupplementary(section, *view, header);
    }
    for (int section : wanted) {
        Rect frame = header ? headerFrame(section) : rectForFooterInSection(section);
        auto found = shown.find(section);
        if (found == shown.end()) {
            auto view = makeSupplementary(section, header);
            if (!view) continue;
            // A new view appears in its place rather than gliding there from its earlier frame.
            View::performWithoutAnimation([&] { view->setFrame(frame); });
            addSubview(view);
            shown[section] = view;
            if (auto d = tableDelegate()) header ? d->willDisplayHeaderView(*this, *view, section) : d->willDisplayFooterView(*this, *view, section);
        } else {
            found->second->setFrame(frame);
            // A pinned header can slide down over its own section's footer, so it has to stay
            // above it.
            if (header) bringSubviewToFront(found->second);
        }
    }
}

// The delegate hears of the cell before it is parked for reuse. The entry in visible_ is left to
// the caller, which may be walking through it.
void TableView::removeCell(const IndexPath& path, const std::shared_ptr<TableViewCell>& cell, bool fade) {
    if (auto d = tableDelegate()) d->didEndDisplayingCell(*this, *cell, path);
    parkCell(*this, &TableView::reuse_, cell, fade);
}

// For a row from 1000 to 1044 in bounds 600 high, with insets of 50 above and 30 below, Top gives
// 1000 - 50 = 950, Bottom 1044 - 600 + 30 = 474 and Middle 1022 - 50 - 520 / 2 = 712. None keeps
// the present offset. The clamp holds rows near either end within the scrollable range.
double TableView::offsetShowing(const IndexPath& path, TableViewScrollPosition position) const {
    const Rect row = rowFrame(path);
    const EdgeInsets inset = adjustedContentInset();
    const double height = bounds().height();
    double y = contentOffset().y;
    switch (position) {
    case TableViewScrollPosition::Top: y = row.y() - inset.top; break;
    case TableViewScrollPosition::Bottom: y = row.maxY() - height + inset.bottom; break;
    case TableViewScrollPosition::Middle: y = row.midY() - inset.top - (height - inset.top - inset.bottom) / 2; break;
    case TableViewScrollPosition::None: break;
    }
    return std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
}

void TableView::scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated) {
    loadCountsIfNeeded();
    // A new request ends the pursuit of an earlier row, even if this one turns out invalid.
    rowAim_.reset();
    if (!isValid(indexPath)) {
        problem(QStringLiteral("cannot scroll to row %1").arg(indexPath.toString()));
        return;
    }
    // Just into view, from the side the row lies on, and from that side still while the scroll re-aims.
    if (position == TableViewScrollPosition::None) {
        // With the row from 1000 to 1044 that gives 950 for Top and 474 for Bottom, an offset of
        // 2000 lies past the row and aims for Top, an offset of 0 lies before it and aims for
        // Bottom, and 700 already shows it and stays.
        const double y = contentOffset().y;
        if (y > offsetShowing(indexPath, TableViewScrollPosition::Top)) position = TableViewScrollPosition::Top;
        else if (y < offsetShowing(indexPath, TableViewScrollPosition::Bottom)) position = TableViewScrollPosition::Bottom;
    }
    const Point target{contentOffset().x, offsetShowing(indexPath, position)};
    setContentOffset(target, animated);
    // The aim is kept just while a scroll animation is under way; reaimAtRow follows the row from
    // there.
    if (scrollAnimationTarget()) rowAim_ = RowAim{indexPath, position, target};
}

// The rows passed on the way are measured as they show, which moves the row from where its estimated
// heights put it: the glide follows it, and lands on it where the last measured rows leave it.
void TableView::reaimAtRow() {
    if (!rowAim_) return;
    const auto gliding = scrollAnimationTarget();
    // While gliding, the animation must still head for our target; once it has ended, the offset
    // must stand on it. Anything else means another scroll took over, and the aim is dropped.
    const bool ours = gliding ? *gliding == rowAim_->target : contentOffset() == rowAim_->target;
    if (!ours || !isValid(rowAim_->path)) {
        rowAim_.reset();
        return;
    }
    const Point target{rowAim_->target.x, offsetShowing(rowAim_->path, rowAim_->position)};
    if (!gliding) {
        // Cleared before the last correction, so that a layout brought on by the new offset finds
        // no aim left.
        rowAim_.reset();
        setContentOffset(target, false);
    } else if (target != rowAim_->target) {
        retargetScrollAnimation(target);
        // Kept equal to the animation's target, or the check above would take our own glide for
        // someone else's at the next layout.
        rowAim_->target = target;
    }
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // With several rows selected this is the first in path order, not the latest one chosen.
    return *selected_.begin();
}

// Tells the delegate nothing about the selection; tapAt does that for the user's taps.
void TableView::selectRow(const IndexPath& indexPath, bool animated, TableViewScrollPosition position) {
    loadCountsIfNeeded();
    if (!isValid(indexPath)) {
        problem(QStringLiteral("cannot select row %1").arg(indexPath.toString()));
        return;
    }
    // Walks a copy, because deselectRow erases from selected_ during the loop.
    if (!allowsMultipleSelection_)
        for (const auto& path : std::set<IndexPath>(selected_))
            if (path != indexPath) deselectRow(path, animated);
    selected_.insert(indexPath);
    if (auto cell = cellForRow(indexPath)) cell->setSelected(true, animated);
    if (position != TableViewScrollPosition::None) scrollToRow(indexPath, position, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated) {
    // A row that was not selected needs no change to its cell.
    if (!selected_.erase(indexPath)) return;
    if (auto cell = cellForRow(indexPath)) cell->setSelected(false, animated);
}

void TableView::tapAt(Point point) {
    auto path = indexPathForRowAtPoint(point);
    if (!path || !allowsSelection_ || editing_) return;
    auto d = tableDelegate();
    // With multiple selection a tap on a selected row takes it out again and goes no further.
    if (allowsMultipleSelection_ && selected_.contains(*path)) {
        deselectRow(*path, false);
        if (d) d->didDeselectRow(*this, *path);
        return;
    }
    // The delegate may refuse the tap or send it to another row, so the target is checked again
    // below.
    auto target = d ? d->willSelectRow(*this, *path) : path;
    if (!target || !isValid(*target)) return;
    // The old rows are deselected here, each with word to the delegate, because selectRow would
    // drop them silently.
    if (!allowsMultipleSelection_)
        for (const auto& old : std::set<IndexPath>(selected_))
            if (old != *target) {
                deselectRow(old, false);
                if (d) d->didDeselectRow(*this, old);
            }
    selectRow(*target, false);
    if (d) d->didSelectRow(*this, *target);
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    // Reset when a new batch opens but not for a nested call, which would forget an animation
    // already asked for.
    if (!batch_.isOpen()) pendingAnimated_ = false;
    // When run returns false there is nothing to apply in this call, so the completion is answered
    // at once.
    if (!batch_.run(updates)) {
        if (completion) completion(true);
        return;
    }
    applyBatch(std::move(completion));
}

void TableView::record(const std::function<void(IndexPathUpdates&)>& change, TableViewRowAnimation animation) {
    // A change made on its own becomes a batch of one: the batch is opened and this method runs
    // again inside it, where it finds the batch open.
    if (!batch_.isOpen()) {
        performBatchUpdates([&] { record(change, animation); });
        return;
    }
    batch_.add(change);
    // One change that asks for animation animates the whole batch. Beyond None or not, the kind of
    // animation is not kept.
    pendingAnimated_ = pendingAnimated_ || animation != TableViewRowAnimation::None;
}

void TableView::insertSections(const std::set<int>& sections, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.insertSections(sections); }, animation);
}
void TableView::deleteSections(const std::set<int>& sections, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.deleteSections(sections); }, animation);
}
void TableView::reloadSections(const std::set<int>& sections, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.reloadSections(sections); }, animation);
}
void TableView::insertRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.insertItems(paths); }, animation);
}
void TableView::deleteRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.deleteItems(paths); }, animation);
}
void TableView::reloadRows(const std::vector<IndexPath>& paths, TableViewRowAnimation animation) {
    record([&](IndexPathUpdates& u) { u.reloadItems(paths); }, animation);
}
void TableView::moveRow(const IndexPath& from, const IndexPath& to) {
    record([&](IndexPathUpdates& u) { u.moveItem(from, to); }, TableViewRowAnimation::Automatic);
}

void TableView::applyBatch(std::function<void(bool)> completion) {
    // Works from the old counts in rowCounts_ and the new ones from askCounts, so the data source
    // must already hold its changed data when the batch ends.
    auto resolved = resolveBatchOrReload(*this, batch_.take(), needsReload_, rowCounts_, [this] { return askCounts(); },
                                         [this](const QString& message) { problem(message); }, completion);
    // With no result there is no mapping to carry the state over, so it is left as it is.
    if (!resolved) return;
    const IndexPathMapping& mapping = resolved->mapping;
    bool animated = pendingAnimated_ && View::areAnimationsEnabled();
    // Needs the old row counts, so it runs before rowCounts_ is replaced. Cells whose rows are
    // gone leave through removeCell, fading if the batch is animated.
    auto remap = remapThroughBatch<TableViewCell>(mapping, visible_, rowCounts_, selected_,
                                                  [&](const IndexPath& path, const std::shared_ptr<TableViewCell>& cell) {
                                                      removeCell(path, cell, animated);
                                                  });
    // Measured heights travel with their rows: after an insert at row 0, the height of row 3
    // belongs to row 4. Deleted rows have no new path and reloaded ones may look different, so
    // their heights are dropped and measured anew.
    std::map<IndexPath, MeasuredHeight> heights;
    for (const auto& [path, height] : measuredHeights_)
        if (auto moved = mapping.newPath(path); moved && !mapping.isReloaded(path)) heights[*moved] = height;
    visible_ = std::move(remap.visible);
    selected_ = std::move(remap.selected);
    measuredHeights_ = std::move(heights);
    rowCounts_ = std::move(resolved->newCounts);
    // Headers and footers are kept by section number, which the batch may have shifted, so they
    // are taken down and the next tiling makes them again.
    removeAllSupplementaries();
    // Comes after the new counts and measured heights are in place, since it reads both by their
    // new paths.
    rebuildGeometry();
    tileAfterBatch(*this, &TableView::tile, animated, std::move(remap.kept), std::move(completion));
}

}  // namespace ui
