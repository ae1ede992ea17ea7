#pragma once

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/notification_list_flow.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_list_table_view.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_look.h"
#include "Velkaro/scenes/lockscreen/os16/lock_screen_os16_scene_view_controller.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

// The lock screen of os16 to os18 with a list of notifications over the bottom buttons: the newest row on
// top, the list pushing the clock area smaller as it grows. Each cue's notifications arrive together, with
// vibration and sound, and pop in as they show. The list outlives one cue: later cues add to it until one
// clears it. Also the screen of the newest looks' notification key on a system older than 26.
class NotificationScreenOS16SceneViewController
    : public SceneScreenOn<LockScreenOS16SceneViewController, NotificationScreenStepSettings, NotificationScreenCue>,
      public ui::TableViewDataSource,
      public ui::TableViewDelegate {
public:
    NotificationScreenOS16SceneViewController() : SceneScreenOn(notificationScreenStepSettingsTable()) {}
    static inline const QString& sceneKey = scene_keys::notificationScreenOS16;
    static void registerScreen();

    static constexpr double defaultClockArea = 200;
    static constexpr double clockGap = 20;
    static constexpr double clockBand = 200;
    static constexpr double estimatedRowHeight = 88;
    static constexpr double arrivalWait = 1.0;
    static constexpr double revealDelay = 0.01;
    static constexpr double overlayFadeDelay = 0.1, overlayFade = 0.3;
    static constexpr double bottomButtonsFade = 0.1;

    // The rows, the step's arrival and the clearing.
    NotificationListFlow list;
    const std::shared_ptr<NotificationListTableView> tableView = ui::make<NotificationListTableView>();
    double initialTopOffset = defaultClockArea;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void play(const Step& step) override;
    void endSetUpWhenReady(std::function<void()> completion) override;
    void endScene(bool sameScreenFollows) override;
    void didScrollContent(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override;

    void scheduleArrival();
    void runPendingArrival();
    // The records that arrive together join the list in one insertion: inserted one by one, each
    // insertion would walk every row before it.
    void showNotifications(std::span<const std::shared_ptr<NotificationData>> records, bool animated);
    // A row's "Clear": its record leaves the list, the row fades out.
    void removeNotificationRow(const ui::TableViewCell& cell);

private:
    void clearList();
    void scrollToNotification(int row, bool animated);
    void animateArrival(ui::TableViewCell& cell);
    void setBottomButtonsAlpha(double cardsBottom, bool animated);

    NotificationScreenOS16Look look_;
    std::optional<double> lastY_;
};

}  // namespace velkaro
