#pragma once

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/notification_list_flow.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"
#include "Velkaro/scenes/lockscreen/classic/lock_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_look.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <span>
#include <vector>

namespace velkaro {

class NotificationScreenSceneCell;

// The lock screen of os9 to os15 with the notifications over it, newest on top: the list starts under the
// clock and each cue's records arrive on top of what is shown, until a cue clears it. A record pops in
// when it arrives with animation; rows of os10 swipe away, rows from os11 slide over their buttons.
class NotificationScreenOS13SceneViewController
    : public SceneScreenOn<LockScreenSceneViewController, NotificationScreenStepSettings, NotificationScreenCue>,
      public ui::TableViewDataSource,
      public ui::TableViewDelegate {
public:
    NotificationScreenOS13SceneViewController() : SceneScreenOn(notificationScreenStepSettingsTable()) {}
    static inline const QString& sceneKey = scene_keys::notificationScreenOS13;
    static inline const QString storyboard = QStringLiteral("ScenePlayer");
    static void registerScreen();

    static constexpr double estimatedRowHeight = 20;
    static constexpr double arrivalDelay = 0.01, insertDuration = 0.5, bottomFade = 0.2, buttonsFade = 0.1;
    // The room under the last row when no row shows yet.
    static constexpr double emptyListExtra = 72;
    static constexpr double clockGap = 8;

    // The rows, newest on top.
    NotificationListFlow list;
    // Records that were to arrive with animation before the screen showed: they arrive as it appears.
    std::vector<std::shared_ptr<NotificationData>> setupNotifications;
    const std::shared_ptr<ui::TableView> tableView = ui::make<ui::TableView>();
    const std::shared_ptr<ui::View> tableHeaderView = ui::make<ui::View>();
    ui::LayoutConstraintPtr tableViewBottomSpace;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void play(const Step& step) override;
    void endScene(bool sameScreenFollows) override;
    void handleTap(ui::GestureRecognizer& sender) override;
    // With the transition on, the bar follows the next screen's set-up at once rather than fading.
    void callDidEndAction() override;
    void screenDidTurnBackOn() override;
    void viewWillLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override;

protected:
    // A tap here ends the step; it never brings the keypad.
    bool tapOpensKeypad() const override { return false; }
    // The screen's numbers for the look; the classic screen has its own.
    virtual NotificationScreenOS13Look lookFor(velkaro::Appearance look) const;
    // The cue's arrivals: each of its records, the records up to its start index popping in.
    virtual void scheduleArrivals(const Step& step, bool enableAnimation);
    // Records arriving together join the top of the list in one insertion, the last on top: inserted one
    // by one, each insertion would walk every row below it.
    void arrive(std::span<const std::shared_ptr<NotificationData>> records, bool animated);
    const NotificationScreenOS13Look& shownLook() const { return look_; }
    // What a screen sets in a row beyond the shared filling; nothing here.
    virtual void finishFilling(NotificationScreenSceneCell&, const NotificationData&) {}

private:
    void insertAnimated(std::span<const std::shared_ptr<NotificationData>> records);
    void insertOnTop(std::span<const std::shared_ptr<NotificationData>> records, ui::TableViewRowAnimation animation);
    void removeRow(const ui::TableViewCell& cell);
    void scrollToTop();
    void placeClock();
    void updateBottomFading(double extra);
    void fill(NotificationScreenSceneCell& cell, const NotificationData& record, bool hasSender);

    NotificationScreenOS13Look look_;
    std::optional<double> lastY_;
    double clockRoom_ = 0;
};

}  // namespace velkaro
