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

void ScrollingSeriesScreen::setUp() {
    SeriesSceneScreen::setUp();
    collectionView = ui::make<ui::CollectionView>(ui::Rect{}, std::make_shared<ui::CollectionViewFlowLayout>());
}

void ScrollingSeriesScreen::viewDidLoad() {
    // The strip lies under the list.
    const auto screen = self<ScrollingSeriesScreen>();
    collectionView->setDataSource(screen);
    collectionView->setCollectionDelegate(screen);
    collectionView->setAllowsSelection(false);
    SeriesSceneScreen::viewDidLoad();
    view()->insertSubviewBelow(collectionView, tableView);
    pinEdgesToSuperview(collectionView);
}

void ScrollingSeriesScreen::beginSetup(const Step&) {
    positions.reset();
    resetList();
    tableView->setBackgroundColor(ui::Color::clear());
}

void ScrollingSeriesScreen::finishSetup(const Step& step) {
    const auto& settings = step.settings;
    applyBackground(step);
    applyOverlay(step);
    collectionView->setBackgroundColor(ui::Color::clear());
    if (const auto paging = settings.paging.onIfSet()) {
        tableView->setPagingEnabled(*paging);
        collectionView->setPagingEnabled(*paging);
    }
    if (const auto bars = settings.useScrollBar.onIfSet()) {
        for (ui::ScrollView* scroll : {static_cast<ui::ScrollView*>(tableView.get()), static_cast<ui::ScrollView*>(collectionView.get())}) {
            scroll->setShowsVerticalScrollIndicator(*bars);
            scroll->setShowsHorizontalScrollIndicator(*bars);
        }
    }
    applyRefreshAndTapAction(step);
    applyDirection(step);
    enableLoop = settings.loop.on();
    if (const auto loop = settings.loopScroll.onIfSet()) enableLoop = *loop;
    applyTapType(step);
    applyActionList(step);
    auto strip = std::make_shared<ui::CollectionViewFlowLayout>();
    strip->setItemSize(view()->frame().size);
    strip->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
    collectionView->setCollectionViewLayout(strip);
    tableView->reloadData();
    collectionView->reloadData();
}

void ScrollingSeriesScreen::applyBackground(const Step& step) {
    const auto& background = backgroundImageView();
    if (step.settings.staticBackgroundImage.as<ImageFileSetting>()) {
        if (background) background->setHidden(false);
        const QImage picture = pictureOf(step.settings.staticBackgroundImage);
        setBackgroundImage(picture.isNull() ? picture : step.screenLook.picture(ui::Image(picture)).pixels());
    }
    // A background picture once shown keeps the colour out for good.
    const auto color = step.settings.backgroundColor.as<ColorSetting>();
    if (color && (!background || background->isHidden())) {
        tableView->setBackgroundColor(step.screenLook.color(ui::Color(color->red, color->green, color->blue, color->alpha)));
    }
}

void ScrollingSeriesScreen::applyDirection(const Step& step) {
    horizontalScroll = step.settings.scrollDirection.choice<SeriesDirection>() == SeriesDirection::horizontal;
    collectionView->setHidden(!horizontalScroll);
    tableView->setHidden(horizontalScroll);
}

void ScrollingSeriesScreen::applyActionList(const Step& step) {
    actionList.clear();
    const auto assets = step.settings.actionAssets.as<AssetFolderSetting>();
    const auto list = step.settings.actionList.as<TextFileSetting>();
    if (!assets || !list) return;
    const ScreenLook& look = step.screenLook;
    // Actions naming one picture share it, decoded at its shown size and calibrated once.
    PictureMemo pictures([&](const QString& file) -> std::optional<ui::Image> {
        const auto picture = pictureAt(file);
        return picture ? std::optional(look.picture(*picture)) : std::nullopt;
    });
    actionList = parseSwipeButtonList(list->lines(), [&](const QString& name) {
        const auto file = assets->fileURLNamed(name);
        const auto picture = file ? pictures.named(*file) : std::nullopt;
        return picture ? picture->pixels() : QImage();
    });
}

int ScrollingSeriesScreen::numberOfRowsInSection(ui::TableView&, int) {
    return horizontalScroll ? 0 : positions.rowCount(entryCount(), enableLoop, loopLength);
}

int ScrollingSeriesScreen::numberOfItemsInSection(ui::CollectionView&, int) {
    return horizontalScroll ? positions.rowCount(entryCount(), enableLoop, loopLength) : 0;
}

std::optional<double> ScrollingSeriesScreen::heightForRow(ui::TableView&, const ui::IndexPath& path) {
    const auto entry = entryAt(path);
    const auto aspect = entry ? entryAspect(*entry) : std::nullopt;
    return aspect ? rowHeightFor(*aspect) : emptyRowHeight;
}

std::vector<SwipeAction> ScrollingSeriesScreen::swipeActions(const ui::IndexPath& path) {
    std::vector<SwipeAction> actions;
    // The row's position, not its number: a delete waiting for the main queue finds its own row.
    const long long position = positions.positionOfRow(path.item);
    const auto weak = weakSelf<ScrollingSeriesScreen>();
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

void ScrollingSeriesScreen::performSwipeAction(const QString& action, long long position, const SwipeAction::Completion& completion) {
    if (action == deleteAction) {
        after<ScrollingSeriesScreen>(0, [position](ScrollingSeriesScreen& self) {
            const auto row = self.positions.rowOfPosition(position);
            if (!row || *row >= self.tableView->numberOfRowsInSection(0)) return;
            self.positions.removePosition(position);
            self.tableView->deleteRows({ui::IndexPath::forRow(*row, 0)}, ui::TableViewRowAnimation::Automatic);
        });
        return;
    }
    if (action == nextCueAction) after<ScrollingSeriesScreen>(0, [](ScrollingSeriesScreen& self) { self.callDidEndAction(); });
    if (completion) completion(true);
}

void ScrollingSeriesScreen::offerSwipeActions(SwipeRowCell& cell) {
    const std::weak_ptr row = std::static_pointer_cast<SwipeRowCell>(cell.shared_from_this());
    cell.swipeActionsProvider = foundation::guard(weakSelf<ScrollingSeriesScreen>(), [row](ScrollingSeriesScreen& self, std::vector<SwipeAction>& actions) {
        foundation::guard(row, [&](SwipeRowCell& shown) {
            if (const auto path = self.tableView->indexPathForCell(shown)) actions = self.swipeActions(*path);
        })();
    });
}

void ScrollingSeriesScreen::removeRow(int row) { positions.removePosition(positions.positionOfRow(row)); }

}  // namespace velkaro
