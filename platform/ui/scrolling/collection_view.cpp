/*
 * Shows the items and supplementary views a layout places within the bounds, and reuses the views
 * of those that leave. The work meets in tile: it loads the counts if a reload is due, prepares
 * the layout if it is stale, then brings the visible maps in line with the attributes the layout
 * gives. Reloads and layout changes mostly just set needsReload_ or clear prepared_ and leave the
 * rest to the next pass. A batch of updates instead carries the visible cells, the selection and
 * the counts over to their new paths before tiling. Taps go from the touch handlers through
 * selectByTap, which also tells the delegate, to selectItem and deselectItem, which do not.
 */
#include "platform/ui/scrolling/collection_view.h"

#include "platform/ui/scrolling/reusable_views.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// The constructor registers this identifier, so there is a plain cell to dequeue when an
// identifier is unknown or the data source gives no cell.
const QString fallbackIdentifier = QStringLiteral("CollectionViewFallback");

// One pool serves every kind, so its key joins both parts. The line break keeps them apart: kind
// "a" with identifier "bc" and kind "ab" with identifier "c" would otherwise both give "abc".
QString supplementaryKey(const QString& kind, const QString& identifier) { return kind + QLatin1Char('\n') + identifier; }

}  // namespace

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
    registerCell(fallbackIdentifier);
}

CollectionView::~CollectionView() = default;

void CollectionView::problem(const QString& message) const { logIndexPathProblem(QStringLiteral("CollectionView"), message); }

// A null layout or the one already in use changes nothing. The old layout loses its link to this
// view, and the new one is marked unprepared so that it is prepared for this view's items and
// bounds even if it was prepared before.
void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated) {
    if (!layout || layout == layout_) return;
    if (layout_) layout_->collectionView_.reset();
    layout_ = std::move(layout);
    layout_->prepared_ = false;
    if (!animated) {
        setNeedsLayout();
        return;
    }
    // The closure holds the view weakly, so a waiting animation does not keep it alive.
    std::weak_ptr<View> weakSelf = weak_from_this();
    View::animate(batchAnimationDuration, [weakSelf] {
        // Tiling happens inside the animation block, so cells that stay visible glide to their new
        // frames. Asking for a later layout pass would move them outside the block.
        if (auto self = std::static_pointer_cast<CollectionView>(weakSelf.lock())) self->tile({});
    });
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void CollectionView::setCollectionDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
    collectionDelegate_ = delegate;
    // The same object also becomes the scroll view's delegate, so it hears of scrolling as well.
    setDelegate(delegate);
    reloadData();
}

void CollectionView::registerCell(const QString& identifier, CellFactory factory) {
    if (!factory) factory = [](const QString&) { return ui::make<CollectionViewCell>(); };
    // The factory is wrapped so that each cell it makes carries the identifier it was made for. A
    // null cell passes through untouched.
    cells_.registerFactory(identifier, [factory = std::move(factory)](const QString& id) {
        auto cell = factory(id);
        if (cell) cell->setReuseIdentifier(id);
        return cell;
    });
}

void CollectionView::registerSupplementaryView(const QString& kind, const QString& identifier, SupplementaryFactory factory) {
    if (!factory) factory = [](const QString&) { return ui::make<CollectionReusableView>(); };
    // The view is stamped with the bare identifier, not the joined key: parking builds the key
    // again from the kind and the view's reuse identifier, and a joined one would put the kind in
    // twice.
    supplementaries_.registerFactory(supplementaryKey(kind, identifier), [factory = std::move(factory), identifier](const QString&) {
        auto view = factory(identifier);
        if (view) view->setReuseIdentifier(identifier);
        return view;
    });
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const QString& identifier, const IndexPath& path) {
    if (!cells_.isRegistered(identifier)) {
        problem(QStringLiteral("no cell registered for identifier \"%1\"").arg(identifier));
        return cells_.dequeue(fallbackIdentifier);
    }
    // After a reload the cell last shown at this path is preferred. It is held weakly, so it may
    // be gone, and then no cell is preferred.
    const auto before = reloadedCells_.find(path);
    auto cell = cells_.dequeueForReusePreferring(identifier, before == reloadedCells_.end() ? nullptr : before->second.lock());
    // The attributes are applied before the data source gets the cell, so it can be filled in at
    // its real size. tile applies them again once the data source has returned it.
    if (auto attributes = layoutAttributesForItem(path)) View::performWithoutAnimation([&] { cell->applyLayoutAttributes(*attributes); });
    return cell;
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                                                        const IndexPath& path) {
    QString key = supplementaryKey(kind, identifier);
    if (!supplementaries_.isRegistered(key)) {
        problem(QStringLiteral("no %1 view registered for identifier \"%2\"").arg(kind, identifier));
        return ui::make<CollectionReusableView>();
    }
    return supplementaries_.dequeueForReuse(key);
}

// Only marks the reload. Several calls before the next pass therefore ask the data source for its
// counts once.
void CollectionView::reloadData() {
    needsReload_ = true;
    setNeedsLayout();
}

std::vector<int> CollectionView::askCounts() {
    auto source = dataSource();
    if (!source) return {};
    return sectionItemCounts(source->numberOfSections(*this),
                             [&](int section) { return source->numberOfItemsInSection(*this, section); });
}

void CollectionView::loadCountsIfNeeded() {
    if (!needsReload_) return;
    // The flag is cleared before the data source is asked, so a reloadData called from within its
    // answers stays marked for a later pass.
    needsReload_ = false;
    // A row shown again after the reload gets the cell it had, so what did not change keeps its layers.
    reloadedCells_.clear();
    for (auto& [path, cell] : visible_) {
        reloadedCells_.emplace(path, cell);
        // Parking leaves the map alone, so the loop can go on over it and the map is cleared
        // afterwards.
        park(cell, path, false);
    }
    visible_.clear();
    parkSupplementaries();
    itemCounts_ = askCounts();
    // Selection is kept by position: when a section shrinks to 3 items, a selected item 2 stays
    // selected and a selected item 3 is dropped.
    std::erase_if(selected_, [&](const IndexPath& path) { return !isValid(path); });
    if (layout_) layout_->prepared_ = false;
}

void CollectionView::parkSupplementaries() {
    for (auto& [key, view] : visibleSupplementaries_) {
        view->removeFromSuperview();
        supplementaries_.enqueue(supplementaryKey(key.first, view->reuseIdentifier()), view);
    }
    visibleSupplementaries_.clear();
}

// Answers from the counts last loaded, not from the data source, so after reloadData the old
// numbers hold until the next load. A section out of range has no items.
int CollectionView::numberOfItemsInSection(int section) const {
    return section >= 0 && section < int(itemCounts_.size()) ? itemCounts_[section] : 0;
}

// The section is checked first, since it indexes the counts.
bool CollectionView::isValid(const IndexPath& path) const {
    return path.section >= 0 && path.section < int(itemCounts_.size()) && path.item >= 0 && path.item < itemCounts_[path.section];
}

void CollectionView::prepareLayoutIfNeeded() {
    if (!layout_) return;
    // The link is set before the layout is asked anything, because its answers may depend on the
    // view. shared_from_this needs a view already owned by a shared pointer, so this cannot run
    // from the constructor.
    layout_->collectionView_ = std::static_pointer_cast<CollectionView>(shared_from_this());
    if (layout_->prepared_ && layout_->shouldInvalidateLayoutForBoundsChange(bounds())) layout_->prepared_ = false;
    if (layout_->prepared_) return;
    // Marked before prepare runs, so a call that comes back here from within it returns instead of
    // preparing again.
    layout_->prepared_ = true;
    layout_->prepare();
    setContentSize(layout_->collectionViewContentSize());
    // A batch that took items from the end under an offset resting within the content brings the offset back
    // to the new end, so the items left close up, moving with the batch's animation.
    const auto reachBefore = std::exchange(reachBeforeBatch_, std::nullopt);
    // The exchange above has already emptied the record, so a batch finished during a drag does
    // not pull the offset back later, at some unrelated prepare.
    if (!reachBefore || isDragging() || isDecelerating()) return;
    const Point offset = contentOffset(), minimum = minimumContentOffset(), reach = maximumContentOffset();
    // With the old end at 500 and the new one at 400, an offset of 500 comes back to 400, one of
    // 300 stays, and one of 520, already pulled past the old end, is left alone. The half point
    // allows for rounding at the end, and least keeps short content from going below the minimum
    // offset.
    const auto pulledBack = [](double at, double before, double now, double least) {
        return at <= before + 0.5 && at > now ? std::max(now, least) : at;
    };
    const Point within{pulledBack(offset.x, reachBefore->x, reach.x, minimum.x), pulledBack(offset.y, reachBefore->y, reach.y, minimum.y)};
    if (within != offset) setContentOffset(within);
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath& path) const {
    return layout_ ? layout_->layoutAttributesForItem(path) : std::nullopt;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& path) const {
    auto found = visible_.find(path);
    return found == visible_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> cells;
    for (const auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visible_) paths.push_back(path);
    return paths;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryView(const QString& kind, const IndexPath& path) const {
    auto found = visibleSupplementaries_.find({kind, path});
    return found == visibleSupplementaries_.end() ? nullptr : found->second;
}

// The map is keyed by path, so the way back from a cell is a search by address. A parked cell has
// no path.
std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
    for (const auto& [path, visible] : visible_)
        if (visible.get() == &cell) return path;
    return std::nullopt;
}

// Goes by the layout's attributes, not by the cells on screen, so it also finds items that have no
// cell yet. The layout may return elements merely near the one-point rect, hence the test against
// each frame. On equal zIndex the later one wins.
std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) const {
    if (!layout_) return std::nullopt;
    std::optional<CollectionViewLayoutAttributes> best;
    for (const auto& attributes : layout_->layoutAttributesForElementsInRect(Rect(point.x, point.y, 1, 1)))
        if (attributes.category == CollectionElementCategory::Cell && !attributes.hidden && attributes.frame.contains(point) &&
            (!best || attributes.zIndex >= best->zIndex))
            best = attributes;
    return best ? std::optional<IndexPath>(best->indexPath) : std::nullopt;
}

Point CollectionView::targetContentOffset(Point natural, Point velocity) const {
    return layout_ ? layout_->targetContentOffset(natural, velocity) : natural;
}

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    // The empty function means no new cell fades in during an ordinary layout pass.
    tile({});
}

// The delegate hears of the cell before it is taken away. The entry in visible_ is left for the
// caller to remove.
void CollectionView::park(const std::shared_ptr<CollectionViewCell>& cell, const IndexPath& path, bool fade) {
    if (auto d = collectionDelegate()) d->didEndDisplayingCell(*this, *cell, path);
    parkCell(*this, &CollectionView::cells_, cell, fade);
}

// The counts come first, since loading them can mark the layout unprepared, and the layout must be
// prepared before it is asked for attributes. fadesIn may be empty; otherwise it picks which newly
// shown cells fade in.
void CollectionView::tile(const std::function<bool(const IndexPath&)>& fadesIn) {
    loadCountsIfNeeded();
    prepareLayoutIfNeeded();
    if (!layout_) return;
    auto source = dataSource();
    auto d = collectionDelegate();
    std::map<IndexPath, CollectionViewLayoutAttributes> wantedCells;
    std::map<SupplementaryKey, CollectionViewLayoutAttributes> wantedSupplementaries;
    for (const auto& attributes : layout_->layoutAttributesForElementsInRect(bounds())) {
        if (attributes.category == CollectionElementCategory::Cell) {
            // A layout may still name items beyond the loaded counts. They are skipped, so the
            // data source is not asked for them.
            if (isValid(attributes.indexPath)) wantedCells.emplace(attributes.indexPath, attributes);
        } else if (attributes.category == CollectionElementCategory::SupplementaryView) {
            wantedSupplementaries.emplace(SupplementaryKey{attributes.elementKind, attributes.indexPath}, attributes);
        }
    }
    // Cells that leave are parked before new ones are asked for, so a cell scrolled off one edge
    // can serve the item coming in at the other.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (wantedCells.contains(it->first)) {
            ++it;
            continue;
        }
        // The entry is erased only after parking, which still reads its path and cell by
        // reference.
        park(it->second, it->first, false);
        it = visible_.erase(it);
    }
    std::vector<std::shared_ptr<CollectionViewCell>> fading;
    for (const auto& [path, attributes] : wantedCells) {
        if (auto found = visible_.find(path); found != visible_.end()) {
            // Not wrapped against animation: inside a batch or an animated layout change, this is
            // what moves the cell to its new place.
            found->second->applyLayoutAttributes(attributes);
            continue;
        }
        // The data source sets up the cell's starting look: inside a batch's animation that is no change to animate.
        std::shared_ptr<CollectionViewCell> cell;
        if (source) View::performWithoutAnimation([&] { cell = source->cellForItem(*this, path); });
        // Reached when the data source returns null and also when there is none. The plain cell
        // keeps the item's place filled.
        if (!cell) {
            problem(QStringLiteral("data source gave no cell for %1").arg(path.toString()));
            cell = cells_.dequeue(fallbackIdentifier);
        }
        bool fades = fadesIn && fadesIn(path);
        // The starting state is set at once, even inside a batch's animation. Laying out here puts
        // the cell's subviews in place too, so they do not fly in from zero frames.
        View::performWithoutAnimation([&] {
            cell->applyLayoutAttributes(attributes);
            cell->setSelected(selected_.contains(path));
            if (fades) cell->setAlpha(0);
            cell->layoutIfNeeded();
        });
        if (fades) fading.push_back(cell);
        addSubview(cell);
        // Recorded before the delegate is told, so cellForItem already finds the cell from within
        // willDisplayCell.
        visible_[path] = cell;
        if (d) d->willDisplayCell(*this, *cell, path);
    }
    // Outside performWithoutAnimation, so within a batch's animation the change from 0 to 1 is
    // seen as a fade.
    for (auto& cell : fading) cell->setAlpha(1);
    for (auto it = visibleSupplementaries_.begin(); it != visibleSupplementaries_.end();) {
        if (wantedSupplementaries.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->removeFromSuperview();
        supplementaries_.enqueue(supplementaryKey(it->first.first, it->second->reuseIdentifier()), it->second);
        it = visibleSupplementaries_.erase(it);
    }
    for (const auto& [key, attributes] : wantedSupplementaries) {
        if (auto found = visibleSupplementaries_.find(key); found != visibleSupplementaries_.end()) {
            found->second->applyLayoutAttributes(attributes);
            continue;
        }
        auto view = source ? source->viewForSupplementaryElement(*this, key.first, key.second) : nullptr;
        // A missing supplementary view is allowed and nothing is logged. As it is not recorded,
        // the data source is asked for it again at the next pass.
        if (!view) continue;
        View::performWithoutAnimation([&] {
            view->applyLayoutAttributes(attributes);
            view->layoutIfNeeded();
        });
        addSubview(view);
        visibleSupplementaries_[key] = view;
    }
}

// Counts and layout are brought up to date first, so scrolling works straight after reloadData,
// before any layout pass has run.
void CollectionView::scrollToItem(const IndexPath& path, CollectionViewScrollPosition position, bool animated) {
    loadCountsIfNeeded();
    prepareLayoutIfNeeded();
    auto attributes = isValid(path) ? layoutAttributesForItem(path) : std::nullopt;
    if (!attributes) {
        problem(QStringLiteral("cannot scroll to item %1").arg(path.toString()));
        return;
    }
    Rect item = attributes->frame;
    EdgeInsets inset = adjustedContentInset();
    Size visible = bounds().size;
    Point offset = contentOffset();
    // Moves only as far as needed. For an item from 500 to 560 in a view 400 high without insets,
    // start is 500 and end is 160: an offset of 0 becomes 160, one of 300 stays and one of 700
    // becomes 500.
    auto nearest = [](double current, double start, double end) { return current > start ? start : current < end ? end : current; };
    switch (position) {
    case CollectionViewScrollPosition::Top: offset.y = item.y() - inset.top; break;
    case CollectionViewScrollPosition::CenteredVertically:
        // Centres within the part the insets leave free. With a top inset of 50, a height of 400
        // and an item centred at 530, the offset is 530 - 50 - 175 = 305, which shows the item's
        // centre at 225, midway between 50 and 400.
        offset.y = item.midY() - inset.top - (visible.height - inset.top - inset.bottom) / 2;
        break;
    case CollectionViewScrollPosition::Bottom: offset.y = item.maxY() - visible.height + inset.bottom; break;
    case CollectionViewScrollPosition::Left: offset.x = item.x() - inset.left; break;
    case CollectionViewScrollPosition::CenteredHorizontally:
        offset.x = item.midX() - inset.left - (visible.width - inset.left - inset.right) / 2;
        break;
    case CollectionViewScrollPosition::Right: offset.x = item.maxX() - visible.width + inset.right; break;
    case CollectionViewScrollPosition::None:
        offset.x = nearest(offset.x, item.x() - inset.left, item.maxX() - visible.width + inset.right);
        offset.y = nearest(offset.y, item.y() - inset.top, item.maxY() - visible.height + inset.bottom);
        break;
    }
    Point minimum = minimumContentOffset(), maximum = maximumContentOffset();
    // An item near an end may not reach the asked position: if Top asks for 950 and the maximum is
    // 600, the view stops at 600.
    offset = {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
    setContentOffset(offset, animated);
}

// Selects from code: neither the delegate nor allowsSelection_ is asked, which selectByTap sees to
// for taps.
void CollectionView::selectItem(const IndexPath& path, bool animated, CollectionViewScrollPosition position) {
    loadCountsIfNeeded();
    if (!isValid(path)) {
        problem(QStringLiteral("cannot select item %1").arg(path.toString()));
        return;
    }
    // The loop runs over a copy, because deselectItem erases from selected_ and would invalidate
    // the iterator.
    if (!allowsMultipleSelection_)
        for (const auto& old : std::set<IndexPath>(selected_))
            if (old != path) deselectItem(old, animated);
    selected_.insert(path);
    // An item without a cell needs nothing more here: tile sets the selected state when its cell
    // is shown.
    if (auto cell = cellForItem(path)) cell->setSelected(true);
    if (position != CollectionViewScrollPosition::None) scrollToItem(path, position, animated);
}

void CollectionView::deselectItem(const IndexPath& path, bool animated) {
    if (!selected_.erase(path)) return;
    if (auto cell = cellForItem(path)) cell->setSelected(false);
}

std::optional<IndexPath> CollectionView::indexPathForItemShownAt(Point point) const {
    // Cells are drawn by their layers' z order, later siblings above earlier ones on a tie.
    const CollectionViewCell* top = nullptr;
    std::optional<IndexPath> found;
    double topZ = 0;
    std::size_t topOrder = 0;
    const auto& order = subviews();
    for (const auto& [path, cell] : visible_) {
        // The point is turned into the cell's own space, so the test follows where the cell really
        // is rather than its attributes.
        if (!takesTouches(*cell) || !cell->pointInside(cell->convertPointFrom(point, this))) continue;
        const double z = cell->layer()->zPosition();
        const std::size_t at = std::size_t(std::find(order.begin(), order.end(), cell) - order.begin());
        // A cell at z 1 beats any at z 0 whatever its order; of two at z 0, the one later among
        // the subviews wins.
        if (top && (z < topZ || (z == topZ && at < topOrder))) continue;
        top = cell.get(), topZ = z, topOrder = at, found = path;
    }
    // Where no shown cell takes the point, the layout's attributes decide.
    return found ? found : indexPathForItemAtPoint(point);
}

void CollectionView::tapAt(Point point) {
    if (auto path = indexPathForItemShownAt(point)) selectByTap(*path);
}

void CollectionView::selectByTap(const IndexPath& path) {
    if (!allowsSelection_ || !isValid(path)) return;
    auto d = collectionDelegate();
    if (selected_.contains(path)) {
        // With single selection, a tap on the selected item leaves it selected and tells the
        // delegate nothing.
        if (!allowsMultipleSelection_) return;
        deselectItem(path, false);
        if (d) d->didDeselectItem(*this, path);
        return;
    }
    // Asked before anything is deselected, so a refusal leaves the old selection as it was.
    if (d && !d->shouldSelectItem(*this, path)) return;
    // selectItem would clear the old selection too, but silently. Doing it here lets the delegate
    // hear of each item dropped before it hears of the new one.
    if (!allowsMultipleSelection_)
        for (const auto& old : std::set<IndexPath>(selected_)) {
            deselectItem(old, false);
            if (d) d->didDeselectItem(*this, old);
        }
    selectItem(path, false);
    if (d) d->didSelectItem(*this, path);
}

// The pointer leads into the given touches and is valid only as long as they are. It is null when
// the pressing touch is not among them.
const TouchPtr* CollectionView::pressingTouch(const Touches& touches) const {
    auto it = std::ranges::find_if(touches, [this](const auto& touch) { return touch->identifier() == pressingIdentifier_; });
    return it == touches.end() ? nullptr : &*it;
}

Touches CollectionView::othersThanPressing(const Touches& touches) const {
    Touches others;
    std::ranges::copy_if(touches, std::back_inserter(others), [this](const auto& touch) { return touch->identifier() != pressingIdentifier_; });
    return others;
}

void CollectionView::touchesBegan(const Touches& touches, const Event& event) {
    // One touch at a time is followed, and only the front one of a set, if it lands on an item. A
    // negative identifier means no press is going on.
    if (pressingIdentifier_ < 0 && !touches.empty()) {
        const auto& touch = touches.front();
        if (auto path = indexPathForItemShownAt(touch->location(this))) {
            pressingIdentifier_ = touch->identifier();
            pressed_ = path;
        }
    }
    // Filtered after the press is recorded, so the touch just taken is kept back here while the
    // rest go on to Responder.
    if (const Touches others = othersThanPressing(touches); !others.empty()) Responder::touchesBegan(others, event);
}

void CollectionView::touchesMoved(const Touches& touches, const Event& event) {
    if (const Touches others = othersThanPressing(touches); !others.empty()) Responder::touchesMoved(others, event);
}

void CollectionView::touchesEnded(const Touches& touches, const Event& event) {
    // The others are passed on while the pressing identifier is still set. Once it is reset, the
    // lifted touch would count as one of them.
    if (const Touches others = othersThanPressing(touches); !others.empty()) Responder::touchesEnded(others, event);
    const TouchPtr* touch = pressingTouch(touches);
    if (!touch) return;
    const auto lifted = indexPathForItemShownAt((*touch)->location(this));
    // The press is cleared before the selection runs, so a delegate called from there finds no
    // press left over.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    pressingIdentifier_ = -1;
    // A finger put down on one item and lifted over another, or over none, selects nothing.
    if (lifted && lifted == pressed) selectByTap(*lifted);
}

void CollectionView::touchesCancelled(const Touches& touches, const Event& event) {
    if (const Touches others = othersThanPressing(touches); !others.empty()) Responder::touchesCancelled(others, event);
    // When only other touches are cancelled, the press goes on.
    if (!pressingTouch(touches)) return;
    pressingIdentifier_ = -1;
    pressed_.reset();
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    // When run returns false, this call has nothing to apply itself, and its completion is told at
    // once.
    if (!batch_.run(updates)) {
        if (completion) completion(true);
        return;
    }
    applyBatch(std::move(completion));
}

// A change made outside a batch opens one of its own: performBatchUpdates calls back into record,
// which then finds the batch open and adds the change.
void CollectionView::record(const std::function<void(IndexPathUpdates&)>& change) {
    if (!batch_.isOpen()) {
        performBatchUpdates([&] { record(change); });
        return;
    }
    batch_.add(change);
}

void CollectionView::insertSections(const std::set<int>& s) { record([&](IndexPathUpdates& u) { u.insertSections(s); }); }
void CollectionView::deleteSections(const std::set<int>& s) { record([&](IndexPathUpdates& u) { u.deleteSections(s); }); }
void CollectionView::reloadSections(const std::set<int>& s) { record([&](IndexPathUpdates& u) { u.reloadSections(s); }); }
void CollectionView::insertItems(const std::vector<IndexPath>& p) { record([&](IndexPathUpdates& u) { u.insertItems(p); }); }
void CollectionView::deleteItems(const std::vector<IndexPath>& p) { record([&](IndexPathUpdates& u) { u.deleteItems(p); }); }
void CollectionView::reloadItems(const std::vector<IndexPath>& p) { record([&](IndexPathUpdates& u) { u.reloadItems(p); }); }
void CollectionView::moveItem(const IndexPath& from, const IndexPath& to) {
    record([&](IndexPathUpdates& u) { u.moveItem(from, to); });
}

void CollectionView::applyBatch(std::function<void(bool)> completion) {
    // The old counts go in with a way to ask for the new ones, so the data source must already
    // hold the changed items when the batch ends. Without a result there is nothing to carry over,
    // and the completion has been left to the helper.
    auto resolved = resolveBatchOrReload(*this, batch_.take(), needsReload_, itemCounts_, [this] { return askCounts(); },
                                         [this](const QString& message) { problem(message); }, completion);
    if (!resolved) return;
    const IndexPathMapping& mapping = resolved->mapping;
    // Read once, so the cells fading out and the tiling that follows agree on whether to animate.
    bool animated = View::areAnimationsEnabled();
    // Still needs the old counts, so itemCounts_ is replaced only afterwards. Cells and selection
    // follow their items: when item 0 is deleted, the cell of item 1 goes on as item 0.
    auto remap = remapThroughBatch<CollectionViewCell>(mapping, visible_, itemCounts_, selected_,
                                                       [&](const IndexPath& path, const std::shared_ptr<CollectionViewCell>& cell) {
                                                           park(cell, path, animated);
                                                       });
    visible_ = std::move(remap.visible);
    selected_ = std::move(remap.selected);
    itemCounts_ = std::move(resolved->newCounts);
    parkSupplementaries();
    // Taken before the layout is prepared again, since that sets the new content size.
    // prepareLayoutIfNeeded compares the two ends to decide whether the offset must come back.
    reachBeforeBatch_ = maximumContentOffset();
    if (layout_) layout_->prepared_ = false;
    tileAfterBatch(*this, &CollectionView::tile, animated, std::move(remap.kept), std::move(completion));
}

}  // namespace ui
