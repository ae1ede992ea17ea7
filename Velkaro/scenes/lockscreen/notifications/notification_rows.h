#pragma once

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/scenes/kit/notification_list_flow.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/scrolling/table_view.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velkaro {

class ScreenLook;
class NotificationScreenSceneCell;

// What the classic lists do with their rows the same way.
namespace notification_rows {

using KeyedAnimations = std::vector<std::pair<std::shared_ptr<ui::Animation>, QString>>;

// A row's "Clear": the record of the row the cell shows leaves the list and the row fades out. Nothing when
// the list no longer shows the cell.
void removeRowOfCell(ui::TableView& table, NotificationListFlow& list, const ui::TableViewCell& cell);

// Hides the row's content at once and gives the work that, run a moment later, adds the animations and
// shows the content again.
std::function<void()> hideForArrival(ui::TableViewCell& cell, KeyedAnimations animations);

// The os9 to os15 pop: scale up from a quarter and fade in.
KeyedAnimations scaleAndFade();

// The icon and its small badge through the look's calibration; with no icon the title moves to the
// icon's place.
void showIcons(NotificationScreenSceneCell& cell, const NotificationData& record, const ScreenLook& look);

}  // namespace notification_rows

}  // namespace velkaro
