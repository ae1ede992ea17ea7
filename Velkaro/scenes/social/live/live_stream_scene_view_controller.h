#pragma once

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/live/live_comments.h"
#include "Velkaro/scenes/social/live/live_stream_look.h"
#include "Velkaro/scenes/social/live/live_stream_style.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/clock_seed.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/emitter_layer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/scrolling/table_view.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace velkaro {

// The overlay of an imitated live stream, in the Instagram or the TikTok style: the media area the
// screens fill with the camera or a video, the broadcaster's header, the close button, the comment
// column that brings one row in at a time and fades them out at its top, the rising hearts, the
// viewer badge and, in the TikTok style, the torch.
class LiveStreamSceneViewController : public SceneScreen<LiveStreamCue::Settings, LiveStreamLook>,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
public:
    static inline const QString commentCell = QStringLiteral("Main");
    static constexpr int loopRowCount = 1000000;
    static constexpr double commentAreaHeight = 200;
    static constexpr double commentAreaBottom = -63;

    const LiveStreamStyle& style;
    std::vector<LiveComment> comments;
    bool loopComment = false;
    std::shared_ptr<ui::View> tableRootView, mediaRootView, userBackgroundView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::EmitterLayer> emitterLayer;
    std::shared_ptr<CircleImageView> userIconView;
    std::shared_ptr<ui::Label> userNameView;
    std::shared_ptr<ui::Button> closeButton;
    std::shared_ptr<ui::ImageView> chevronView, verticalIconsView;
    std::shared_ptr<ui::StackView> bottomView;
    ui::LayoutConstraintPtr tableViewBottomOffset, tableHeightConstraint;
    double commentSpeed = 1;
    double emitterRate = 1;
    bool isUnofficial = false;
    double tableScale = 1;
    double tableHeight = commentAreaHeight;
    int currentCommentCount = 0;
    bool flash = false;
    double updateViewerInterval = 1;
    bool enableRandomViewerNoise = false;
    std::int64_t randomNoiseRange = 10;

    // The viewer badge the screens place.
    std::shared_ptr<ui::View> countRootView;
    std::shared_ptr<ui::Label> countLabelView;
    std::shared_ptr<ui::ImageView> countIconView;
    std::int64_t viewerCount = 0;
    std::int64_t viewerIncrement = 1;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override;

    // Brings the next row into view; nothing once every row is in.
    void showNextComment();
    // Nothing while a comment timer runs, or for a rate that starts none.
    void startCommentTimer();
    void startHeartEmitter();
    // Comment count to 0, the comment timer stopped, a fresh heart layer.
    void resetCommentsAndEmitter();
    bool isCommentTimerRunning() const { return commentTimer_ && commentTimer_->isValid(); }
    bool isViewerTimerRunning() const { return viewerTimer_ && viewerTimer_->isValid(); }

    void showViewerCount();
    // One viewer tick, with the noise when it is on.
    void advanceViewerCount();
    void setTorch(bool on);
    // For tests: the noise from a known start.
    void seedViewerNoise(std::uint32_t seed) { noise_.seed(seed); }

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

protected:
    LiveStreamSceneViewController(const LiveStreamStyle& style, const SettingsTable<LiveStreamCue::Settings>& table);

    // The overlay's own set-up; the screens call it at their point of the set-up.
    void setUpStream(const Step& step);
    // The viewer settings shared by every live screen, then the badge.
    void readViewerSettings(const Step& step);
    // "Version": unofficial unless it reads "Official"; kept when missing.
    void readVersion(const Step& step);
    void buildViewerBadge(const ViewerBadgeStyle& badge);
    // Every interval seconds, bound to the step; none for an interval that starts no timer.
    void startViewerTimer(double interval);
    void stopViewerTimer();
    void stopCommentTimer();
    // Tells every picture by name through the step's look, counting misses.
    ui::Image picture(const QString& name) const;
    virtual void didTapClose(ui::Control&);

private:
    void buildHeader(const std::shared_ptr<ui::View>& root);
    void buildCommentColumn(const std::shared_ptr<ui::View>& root);
    void placeEmitter();
    void scrollCommentsToStart();

    foundation::TimerPtr commentTimer_, viewerTimer_;
    std::mt19937 noise_{foundation::clockSeed()};
};

}  // namespace velkaro
