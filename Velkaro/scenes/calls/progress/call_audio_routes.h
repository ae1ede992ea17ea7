#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/scenes/calls/progress/call_audio_menu_view.h"
#include "Velkaro/uikit/audio_output_list.h"
#include "Velkaro/uikit/audio_output_table_view_controller.h"
#include "platform/ui/controllers/view_controller.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The routes of "Audio Output List", their pictures found among the call's asset files; none without a
// list or when it cannot be read.
std::optional<std::vector<AudioOutputItem>> readCallAudioRoutes(const CallGroup::Settings& values);

// The chosen route's place; -1 with none chosen.
int chosenRouteIndex(const std::vector<AudioOutputItem>& routes);

// The os27 route menu's rows.
std::vector<CallAudioMenuView::Row> routeMenuRows(const std::vector<AudioOutputItem>& routes);

// The classic looks' route list in a popover just above the audio button, over the screen.
void presentRouteListPopover(ui::ViewController& screen, const std::shared_ptr<AudioOutputTableViewController>& list,
                             const ui::View& audioButton, const ui::Color& background);

}  // namespace velkaro
