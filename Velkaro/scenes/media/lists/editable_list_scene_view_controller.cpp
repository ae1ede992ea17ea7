/*
 * Shows the pictures of a folder as table rows, once through or repeated as a loop, each row with
 * two swipe buttons. For each step play gathers the colours, pictures and loop setting, then
 * reloads the table, whose callbacks read that state to count, size and fill the rows.
 */
#include "Velkaro/scenes/media/lists/editable_list_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/media/lists/editable_list_cell.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const ui::Color red(1, 0, 0), yellow(1, 1, 0);

}  // namespace

void EditableListSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<EditableListSceneViewController>(); });
}

void EditableListSceneViewController::viewDidLoad() {
    SeriesSceneScreen::viewDidLoad();
    tableView->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    // Rows under this identifier must be of this class, because cellForRow sets its title colour.
    tableView->registerCell(mainCell, [](const QString& identifier) {
        return ui::make<EditableListCell>(ui::TableViewCellStyle::Default, identifier);
    });
}

void EditableListSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    const ScreenLook& look = step.screenLook;
    // The colours are kept because rows are filled later, when the step is no longer at hand.
    swipeTitleColor_ = look.color(ui::Color::whiteColor());
    redColor_ = look.color(red);
    yellowColor_ = look.color(yellow);
    resetList();
    // White holds unless the step brings a background colour, which replaces it further down.
    tableView->setBackgroundColor(look.color(ui::Color::whiteColor()));
    images.clear();
    if (const auto folder = settings.contents.as<AssetFolderSetting>()) {
        for (const QString& file : folder->fileURLs()) {
            QImage picture(file);
            // Files that do not read as pictures are left out, so they take up no row.
            if (!picture.isNull()) images.push_back(std::move(picture));
        }
    }
    if (settings.staticBackgroundImage.as<ImageFileSetting>()) {
        if (const auto& background = backgroundImageView()) background->setHidden(false);
        setBackgroundImage(pictureOf(settings.staticBackgroundImage));
    }
    applyOverlay(step);
    if (const auto color = settings.backgroundColor.as<ColorSetting>()) {
        tableView->setBackgroundColor(look.color(ui::Color(color->red, color->green, color->blue, color->alpha)));
    }
    applyRefreshAndTapAction(step);
    enableLoop = settings.loop.on();
    applyTapType(step);
    // The reload comes last, once the pictures and the loop flag that decide the row count are
    // set.
    tableView->reloadData();
}

// Rows wrap round the pictures: with 3 of them, row 7 shows the one at index 1. The pointer leads
// into the list itself, so it must not be kept past the next play, which empties the list.
const QImage* EditableListSceneViewController::imageForRow(int row) const {
    if (images.empty() || row < 0) return nullptr;
    return &images[static_cast<std::size_t>(row) % images.size()];
}

int EditableListSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    // Without pictures even a loop has no rows.
    if (images.empty()) return 0;
    return enableLoop ? loopLength : static_cast<int>(images.size());
}

std::optional<double> EditableListSceneViewController::heightForRow(ui::TableView&, const ui::IndexPath& path) {
    const QImage* picture = imageForRow(path.item);
    // The ratio is height over width, so 200 by 100 gives 0.5; without the cast, integer division
    // would make it 0. A row with no picture passes 0.
    return rowHeightFor(picture && picture->width() > 0 ? double(picture->height()) / picture->width() : 0);
}

std::shared_ptr<ui::TableViewCell> EditableListSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(mainCell, path);
    const auto row = std::dynamic_pointer_cast<EditableListCell>(cell);
    if (!row) return cell;
    if (const QImage* picture = imageForRow(path.item)) row->fullImageView->setImage(ui::Image(*picture));
    // Cells are reused, so the colour and the swipe buttons are set again each time a row is
    // filled.
    row->swipeTitleColor = swipeTitleColor_;
    const auto actions = swipeActions();
    // The provider holds its own copy of the actions and does not reach back to this screen.
    row->swipeActionsProvider = [actions](std::vector<SwipeAction>& offered) { offered = actions; };
    return cell;
}

void EditableListSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    // A clear row lets the table's background show through.
    cell.setBackgroundColor(ui::Color::clear());
}

std::vector<SwipeAction> EditableListSceneViewController::swipeActions() const {
    // Both only close the swipe again; the rows are never removed.
    const auto closes = [](const SwipeAction::Completion& done) {
        // The completion may be empty, so it is checked before the call.
        if (done) done(true);
    };
    return {{.title = swipeTitle, .backgroundColor = redColor_, .handler = closes},
            {.title = swipeTitle, .backgroundColor = yellowColor_, .handler = closes}};
}

}  // namespace velkaro
