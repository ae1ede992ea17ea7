#pragma once

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/notification_list_flow.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_queue.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_card_swipe.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_list_table_view.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_look.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "platform/ui/layers/display_link.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The lock screen of the newest looks with glass notification cards: an upside-down list below the clock,
// newest card on top, that grows from above the bottom buttons; each cue's notifications arrive with
// vibration and sound, at once or spaced in time on the display link, and spring in as they show. The
// list outlives one cue: later cues add to it until one clears it.
class NotificationScreenOS26SceneViewController
    : public SceneScreenOn<LockScreenOS26SceneViewController, NotificationScreenStepSettings, NotificationScreenCue,
                           MultipleNotificationScreenCue>,
      public ui::TableViewDataSource,
      public ui::TableViewDelegate {
public:
    NotificationScreenOS26SceneViewController() : SceneScreenOn(notificationScreenStepSettingsTable()) {}
    static inline const QString& sceneKey = scene_keys::notificationScreenOS26;
    static void registerScreen();

    static constexpr double defaultClockArea = 200;
    static constexpr double clockGap = 20;
    static constexpr double listBelowScreen = 400;
    static constexpr double untouchedBand = 440;
    static constexpr double defaultSpacing = 0.3;
    static constexpr double arrivalWait = 1.0;
    static constexpr double roomWait = 1.0;
    static constexpr double fitTolerance = 0.5;
    static constexpr double revealDelay = 0.01;
    static constexpr double tapMatchTolerance = 0.5;
    static inline const QString scrollsUnderTapOverlay = QStringLiteral("ScrollsUnderTapOverlay");

    // The cards, the step's arrival, the clearing and the cards waiting for room.
    NotificationListFlow list;
    std::int64_t arrivalGeneration = 0;
    bool listTakenDuringArrival = false;
    bool clockHeld = false;
    const std::shared_ptr<NotificationListTableView> tableView = ui::make<NotificationListTableView>();
    double initialTopOffset = defaultClockArea;
    struct GlassClockAnchor {
        double clock = 0, glass = 0;
    };
    std::optional<GlassClockAnchor> glassClockAnchor;
    // The set-up's own clock render has landed: from then on the rendered clock may follow its area.
    bool clockRenderedForSetUp = false;
    // The last clock render asked for; only its landing moves the anchor.
    int glassClockRequest = 0;
    std::shared_ptr<NotificationCardSwipe> cardSwipe;
    // Hands taps on the list to a running tap-to-advance overlay that let them through.
    const std::shared_ptr<ui::TapGestureRecognizer> overlayTap = std::make_shared<ui::TapGestureRecognizer>();
    bool overlayTapArmed = false;
    NotificationArrivalQueue dueArrivals;
    std::shared_ptr<ui::DisplayLink> arrivalLink;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void play(const Step& step) override;
    void endSetUpWhenReady(std::function<void()> completion) override;
    void endScene(bool sameScreenFollows) override;
    void updateGlassClock(GlassClock::Completion completion) override;
    void didScrollContent(bool animated) override;
    QString swipeUpHintText() const override;
    void layoutPasscodeKeypad(bool animated) override;
    bool bottomButtonsFollowAList() const override { return true; }

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override;
    void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override;
    bool shouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) override;
    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
    void passTapToOverlay(ui::GestureRecognizer&);

    // Arrivals.
    void startPendingArrivalWhenVisible();
    void beginPendingArrival();
    void showAllNotifications(const std::vector<std::shared_ptr<NotificationData>>& records);
    void releaseWaitingNotifications(bool force, const NotificationData* only = nullptr);
    // One display-link frame of the timed arrivals.
    void processDueArrivals(ui::DisplayLink& link);

    // The list.
    void playArrivalAnimation(ui::TableViewCell& cell);
    struct Fit {
        double rowMax = 0;
        bool fits = false;
    };
    Fit visibleFit(int row) const;
    void applyCardStacking();
    void updateBottomIcons(double cardsBottom);

private:
    struct Delay {
        double seconds = 0;
    };
    void deliverNotification(std::int64_t generation, bool animated, const std::shared_ptr<NotificationData>& record,
                             const std::shared_ptr<Delay>& delay, bool oneByOne, bool isLastStatic);
    void clearList();
    void waitForRoom(const std::shared_ptr<NotificationData>& record);
    void captureGlassClockAnchor();
    // The rendered clock put where its area now stands, once it has an anchor.
    void followClockArea();
    void anchorLandedClock(int request, double clock, bool shown);
    void clearCard(ui::TableViewCell& cell);
    void fadeBackgroundOverlay(double alpha, double delay);
    void queueTimedArrival(double due, std::int64_t generation, std::function<void()> arrive);
    bool isOnShow() const;

    NotificationScreenOS26Look look_;
    // Where the clock area stands, followed by the rendered clock; the date stack's constraint keeps it
    // only while that lies on screen.
    double clockArea_ = defaultClockArea;
    // The list's position the last scroll pass saw; a pass that finds it unchanged does nothing.
    std::optional<double> lastY_;
};

}  // namespace velkaro
