/*
 * Shows one series through two views laid over each other: a table that scrolls vertically and a
 * strip of pages that scrolls horizontally. Just one is visible at a time, and the hidden one
 * reports zero rows. A derived screen calls beginSetup, fills its own entries, then calls
 * finishSetup, which applies the settings and reloads both views against the new entries. Row
 * counts, row heights and deletions all go through positions, so a row number means something only
 * until the next deletion. Swipe buttons are parsed once per set-up and turned into actions
 * whenever a row asks for them.
 */
#include "Velkaro/scenes/media/series/scrolling_series_screen.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/picture_memo.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/flow_layout.h"

namespace velkaro {

// Must run before viewDidLoad, which uses collectionView without a null check. The layout given
// here is a placeholder that finishSetup replaces with one sized to the view.
template <class CueType>
void ScrollingSeriesScreen<CueType>::setUp() {
    Series::setUp();
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
}

template <class CueType>
void ScrollingSeriesScreen<CueType>::viewDidLoad() {
    // The strip lies under the list.
    const auto screen = this->template self<ScrollingSeriesScreen>();
    collectionView->setDataSource(screen);
    collectionView->setCollectionDelegate(screen);
    collectionView->setAllowsSelection(false);
    Series::viewDidLoad();
    // The strip is placed relative to the table, so this comes after the base's viewDidLoad; the
    // pins on the next line in turn need the strip to have a superview.
    this->view()->insertSubviewBelow(collectionView, this->tableView);
    pinEdgesToSuperview(collectionView);
}

// Deleted positions belong to the previous entries, so they are forgotten before new ones arrive.
// Clearing the table's colour keeps an earlier step's colour from staying when the new step sets
// none.
template <class CueType>
void ScrollingSeriesScreen<CueType>::beginSetup(const Step&) {
    positions.reset();
    this->resetList();
    this->tableView->setBackgroundColor(ui::Color::clear());
}

// Call this after the entries are in place: the reloads at the end ask for counts and heights
// straight from them.
template <class CueType>
void ScrollingSeriesScreen<CueType>::finishSetup(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    applyBackground(step);
    this->applyOverlay(step);
    collectionView->setBackgroundColor(ui::Color::clear());
    // An unset switch leaves both views as they are, so a value from an earlier step on this
    // screen carries over. The scroll bars below work the same way.
    if (const auto paging = settings.paging.onIfSet()) {
        this->tableView->setPagingEnabled(*paging);
        collectionView->setPagingEnabled(*paging);
    }
    if (const auto bars = settings.useScrollBar.onIfSet()) {
        for (ui::ScrollView* scroll : {static_cast<ui::ScrollView*>(this->tableView.get()), static_cast<ui::ScrollView*>(collectionView.get())}) {
            scroll->setShowsVerticalScrollIndicator(*bars);
            scroll->setShowsHorizontalScrollIndicator(*bars);
        }
    }
    this->applyRefreshAndTapAction(step);
    applyDirection(step);
    // Loop Scroll, when set, overrides Loop in both directions: Loop on with Loop Scroll off does
    // not loop, while Loop on with Loop Scroll unset does.
    this->enableLoop = settings.loop.on();
    if (const auto loop = settings.loopScroll.onIfSet()) this->enableLoop = *loop;
    this->applyTapType(step);
    applyActionList(step);
    // The page size is the view's frame at this moment, so each set-up builds a fresh layout.
    auto strip = std::make_shared<ui::CollectionViewFlowLayout>();
    strip->setItemSize(this->view()->frame().size);
    strip->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    collectionView->setCollectionViewLayout(strip);
    // Both views reload, not just the visible one, so that the one going out of use drops to zero
    // rows. This stays last because the counts read horizontalScroll and enableLoop.
    this->tableView->reloadData();
    collectionView->reloadData();
}

template <class CueType>
void ScrollingSeriesScreen<CueType>::applyBackground(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    const auto& background = this->backgroundImageView();
    if (settings.staticBackgroundImage.as<ImageFileSetting>()) {
        // Showing the view again has to precede the colour check below, which reads isHidden.
        if (background) background->setHidden(false);
        const QImage picture = this->pictureOf(settings.staticBackgroundImage);
        // A picture that could not be read is passed on as null without going through the screen
        // look.
        this->setBackgroundImage(picture.isNull() ? picture : step.screenLook.picture(ui::Image(picture)).pixels());
    }
    // A background picture once shown keeps the colour out for good.
    const auto color = settings.backgroundColor.as<ColorSetting>();
    if (color && (!background || background->isHidden())) {
        this->tableView->setBackgroundColor(step.screenLook.color(ui::Color(color->red, color->green, color->blue, color->alpha)));
    }
}

template <class CueType>
void ScrollingSeriesScreen<CueType>::applyDirection(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    // Any choice other than horizontal selects the table. The flag also decides which view reports
    // rows, so it must change together with the two hidden states.
    horizontalScroll = settings.scrollDirection.choice<SeriesDirection>() == SeriesDirection::horizontal;
    collectionView->setHidden(!horizontalScroll);
    this->tableView->setHidden(horizontalScroll);
}

template <class CueType>
void ScrollingSeriesScreen<CueType>::applyActionList(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    // Cleared before the early return, so a step lacking either the folder or the list offers no
    // buttons left from the step before.
    actionList.clear();
    const auto assets = settings.actionAssets.as<AssetFolderSetting>();
    const auto list = settings.actionList.as<TextFileSetting>();
    if (!assets || !list) return;
    const ScreenLook& look = step.screenLook;
    // Actions naming one picture share it, decoded at its shown size and calibrated once.
    PictureMemo pictures([&](const QString& file) -> std::optional<ui::Image> {
        const auto picture = pictureAt(file);
        return picture ? std::optional(look.picture(*picture)) : std::nullopt;
    });
    actionList = parseSwipeButtonList(list->lines(), [&](const QString& name) {
        // A name missing from the folder and a file that gives no picture both end as a null
        // image; the button is still offered, without a picture.
        const auto file = assets->fileURLNamed(name);
        const auto picture = file ? pictures.named(*file) : std::nullopt;
        return picture ? picture->pixels() : QImage();
    });
}

template <class CueType>
int ScrollingSeriesScreen<CueType>::numberOfRowsInSection(ui::TableView&, int) {
    return horizontalScroll ? 0 : positions.rowCount(entryCount(), this->enableLoop, loopLength);
}

template <class CueType>
int ScrollingSeriesScreen<CueType>::numberOfItemsInSection(ui::CollectionView&, int) {
    return horizontalScroll ? positions.rowCount(entryCount(), this->enableLoop, loopLength) : 0;
}

// The aspect is height over width: a 64 by 48 entry gives 0.75, so a row 400 wide becomes 300
// high. A missing entry or unknown aspect falls back to emptyRowHeight.
template <class CueType>
std::optional<double> ScrollingSeriesScreen<CueType>::heightForRow(ui::TableView&, const ui::IndexPath& path) {
    const auto entry = entryAt(path);
    const auto aspect = entry ? entryAspect(*entry) : std::nullopt;
    return aspect ? this->rowHeightFor(*aspect) : this->emptyRowHeight;
}

template <class CueType>
std::vector<SwipeAction> ScrollingSeriesScreen<CueType>::swipeActions(const ui::IndexPath& path) {
    std::vector<SwipeAction> actions;
    // The row's position, not its number: a delete waiting for the main queue finds its own row.
    const long long position = positions.positionOfRow(path.item);
    const auto weak = this->template weakSelf<ScrollingSeriesScreen>();
    // Each handler copies the action's name, since actionList is cleared by the next set-up while
    // a row may still hold its actions.
    for (const SwipeButtonRecord& record : actionList) {
        actions.push_back({.style = record.action == deleteAction ? SwipeActionStyle::destructive : SwipeActionStyle::normal,
                           .title = record.title,
                           .backgroundColor = record.color,
                           .image = record.image.isNull() ? ui::Image() : ui::Image(record.image),
                           .handler = foundation::guard(weak, [action = record.action, position](ScrollingSeriesScreen& self,
                                                                                                 const SwipeAction::Completion& done) {
                               self.performSwipeAction(action, position, done);
                           })});
    }
    return actions;
}

template <class CueType>
void ScrollingSeriesScreen<CueType>::performSwipeAction(const QString& action, long long position, const SwipeAction::Completion& completion) {
    if (action == deleteAction) {
        this->template after<ScrollingSeriesScreen>(0, [position](ScrollingSeriesScreen& self) {
            // The row is looked up again when the deletion runs. If rows 0 and 2 are deleted in
            // quick succession, the second finds its entry at row 1 by then.
            const auto row = self.positions.rowOfPosition(position);
            // Nothing happens when the position has no row left, or when the table has fewer rows
            // now, such as none after a change to horizontal.
            if (!row || *row >= self.tableView->numberOfRowsInSection(0)) return;
            // Recorded before the table is told, so that counts and entries it asks for during the
            // deletion already leave this one out.
            self.positions.removePosition(position);
            self.tableView->deleteRows({ui::IndexPath::forRow(*row, 0)}, ui::TableViewRowAnimation::Automatic);
        });
        return;
    }
    // Ending the step waits for the main queue, so the completion below runs while the screen is
    // still in its step.
    if (action == nextCueAction) this->template after<ScrollingSeriesScreen>(0, [](ScrollingSeriesScreen& self) { self.callDidEndAction(); });
    if (completion) completion(true);
}

// The cell must be owned by a shared pointer. The provider is stored in the cell itself, so it
// holds the cell weakly; a strong pointer would form a cycle and the cell would never be freed.
// The path is looked up at each request because cells are reused and rows shift after deletions.
template <class CueType>
void ScrollingSeriesScreen<CueType>::offerSwipeActions(SwipeRowCell& cell) {
    const std::weak_ptr row = std::static_pointer_cast<SwipeRowCell>(cell.shared_from_this());
    cell.swipeActionsProvider = foundation::guard(this->template weakSelf<ScrollingSeriesScreen>(), [row](ScrollingSeriesScreen& self, std::vector<SwipeAction>& actions) {
        foundation::guard(row, [&](SwipeRowCell& shown) {
            if (const auto path = self.tableView->indexPathForCell(shown)) actions = self.swipeActions(*path);
        })();
    });
}

// Changes positions alone; the table keeps showing the row until the caller deletes it there or
// reloads.
template <class CueType>
void ScrollingSeriesScreen<CueType>::removeRow(int row) { positions.removePosition(positions.positionOfRow(row)); }

// The member bodies exist only in this source file and the header declares these two
// instantiations extern, so another cue type needs a line in both places.
template class ScrollingSeriesScreen<Cue>;
template class ScrollingSeriesScreen<ScrollingVideoSeriesCue>;

}  // namespace velkaro
