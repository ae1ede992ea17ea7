/*
 * Turns the call's audio output setting into a list of routes and shapes that list for two
 * displays: plain rows for a menu, or a popover anchored near the audio button. The call screen
 * stores the routes read here in its list controller's items, and later calls work on that stored
 * list. The popover takes its height from those items, so they have to be set before it is
 * presented.
 */
#include "Velkaro/scenes/calls/progress/call_audio_routes.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/uikit/popover.h"
#include "Velkaro/uikit/popover_configuration.h"
#include "Velkaro/uikit/popover_presentation_controller.h"

namespace velkaro {

namespace {

constexpr double listWidth = 250;
constexpr double listOffsetX = 100;

}  // namespace

std::optional<std::vector<AudioOutputItem>> readCallAudioRoutes(const CallGroup::Settings& values) {
    const auto list = values.audioOutputList.as<TextFileSetting>();
    if (!list) return std::nullopt;
    const CueAssetFolder folder(values.assetFiles.as<AssetFolderSetting>());
    const auto lookup = folder.lookup();
    // A picture name that the folder cannot resolve gives the parser a null image.
    return audioOutputItemsFromText(readDataFileText(list->path), list->path, [&lookup](const QString& name) {
        const auto path = lookup(name);
        return path ? ui::Image::fromFile(*path) : ui::Image();
    });
}

// The first selected item wins, and an item whose flag is unset counts as unselected: flags
// {unset, true, true} give 1.
int chosenRouteIndex(const std::vector<AudioOutputItem>& routes) {
    for (std::size_t i = 0; i < routes.size(); ++i) {
        if (routes[i].selected.value_or(false)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<CallAudioMenuView::Row> routeMenuRows(const std::vector<AudioOutputItem>& routes) {
    std::vector<CallAudioMenuView::Row> rows;
    for (const AudioOutputItem& item : routes) {
        rows.push_back({item.title.value_or(QString()), item.image.value_or(ui::Image()), item.selected.value_or(false)});
    }
    return rows;
}

void presentRouteListPopover(ui::ViewController& screen, const std::shared_ptr<AudioOutputTableViewController>& list,
                             const ui::View& audioButton, const ui::Color& background) {
    const auto& configuration = PopoverConfiguration::shared();
    // The configuration object is shared, so these values stay in it after this popover has
    // closed.
    configuration->dimmingViewColor = ui::Color::clear();
    configuration->backgroundColor = background;
    configuration->arrowSize = {0, 0};
    configuration->cornerRadius = 10;
    configuration->animationDuration = 0.5;
    // The call screen adds the list as its child in viewDidLoad, so it is detached before being
    // presented on its own.
    if (list->parent()) list->removeFromParent();
    const Popover popover(list);
    popover.setIsNeedPopover(true);
    const auto presentation = popover.popoverPresentationController();
    const ui::Rect frame = audioButton.frame();
    const auto& root = screen.view();
    // The button's frame is in its superview's coordinates, so the conversion starts there. A
    // button 80 wide at x 40 has midX 80, which puts the anchor at x 180 before conversion.
    const ui::Point anchor = audioButton.superview()->convertPoint({frame.midX() + listOffsetX, frame.minY()}, root.get());
    presentation->setSourceView(root);
    presentation->setSourceRect({anchor, {1, 1}});
    presentation->setArrowDirection(PopoverArrowDirection::Down);
    list->view()->setClipsToBounds(true);
    list->view()->setBackgroundColor(ui::Color::clear());
    // The height is one row height per route with no upper limit, so an empty list asks for height
    // 0.
    list->setPreferredContentSize({listWidth, AudioOutputTableViewController::rowHeight * static_cast<double>(list->items.size())});
    screen.present(list, true);
}

}  // namespace velkaro
