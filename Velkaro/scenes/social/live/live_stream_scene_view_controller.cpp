/*
 * Builds and runs what the live-stream screens share: a media area, a header with name and close
 * button, a column of comments rising from the bottom, a viewer badge and floating hearts.
 * viewDidLoad lays out the views once; for a step, readViewerSettings, readVersion and setUpStream
 * then copy the cue's settings into fields that outlive it, so a setting the cue leaves out keeps
 * its last value. Two repeating timers move the comments and the viewer count on, and
 * startHeartEmitter fills the emitter layer. endScene puts out the torch, clears the hearts and
 * stops the comments.
 */
#include "Velkaro/scenes/social/live/live_stream_scene_view_controller.h"

#include "Velkaro/cues/device_services.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/social/instagram/instagram_pictures.h"
#include "Velkaro/scenes/social/live/live_comment_cell.h"
#include "Velkaro/scenes/social/live/live_viewer_count.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/clock_seed.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

namespace {

constexpr double headerInset = 20, pictureSide = 32, nameGap = 8, iconColumnGap = 8;
// Offsets from the right edge are negative to point inwards: on a root 390 wide the column gets
// 390 - 24 - 100 = 266 points.
constexpr double commentLeft = 24, commentRight = -100;
constexpr double pillRadius = 21, pillAlpha = 0.3;
constexpr double badgeHeight = 28, badgeIconSide = 12, badgeInset = 8, badgeIconGap = 4, badgeGap = -8, badgeFontSize = 12;
constexpr double emitterRight = 30, emitterAbove = 10, emitterLayerRate = 5;
// Hearts: lifetime and spread, speed, rise and the quarter second before the first.
constexpr double heartLifetime = 3, heartLifetimeRange = 3, heartAlphaSpeed = -0.5, heartRange = 0.17453292519943295;
constexpr double heartVelocity = 100, heartVelocityRange = 50, heartRise = -10, heartScaleRange = 0.9, heartDelay = 0.25;

// Adds a view that is to be laid out by constraints. Call it before activating any constraint on
// the view: both ends of a constraint need a common ancestor by then.
template <class View>
std::shared_ptr<View> placed(const std::shared_ptr<ui::View>& parent, std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

}  // namespace

// The views are made here and not in viewDidLoad, so the members are never null, even those a
// style leaves out of the hierarchy. The badge views join it only through buildViewerBadge.
LiveStreamSceneViewController::LiveStreamSceneViewController(const LiveStreamStyle& style,
                                                             const SettingsTable<LiveStreamCue::Settings>& table)
    : SceneScreen(table),
      style(style),
      tableRootView(ui::make<ui::View>()),
      mediaRootView(ui::make<ui::View>()),
      userBackgroundView(ui::make<ui::View>()),
      tableView(ui::make<ui::TableView>()),
      emitterLayer(ui::make<ui::EmitterLayer>()),
      userIconView(ui::make<CircleImageView>()),
      userNameView(ui::make<ui::Label>()),
      closeButton(ui::make<ui::Button>()),
      chevronView(ui::make<ui::ImageView>()),
      verticalIconsView(ui::make<ui::ImageView>()),
      bottomView(ui::make<ui::StackView>()),
      countRootView(ui::make<ui::View>()),
      countLabelView(ui::make<ui::Label>()),
      countIconView(ui::make<ui::ImageView>()) {}

ui::Image LiveStreamSceneViewController::picture(const QString& name) const { return screenLook().picture(name); }

void LiveStreamSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    // Comes before buildHeader, which asks for its pictures by name.
    registerInstagramPictures();
    const auto& root = view();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The media area goes in first, so the header, the comments and the hearts added later lie
    // above it.
    placed(root, mediaRootView);
    const auto media = ui::anchors(mediaRootView);
    ui::LayoutConstraint::activate({media.top.constraintEqualTo(safe.top), media.left.constraintEqualTo(edges.left),
                                    media.right.constraintEqualTo(edges.right)});
    if (style.placesBottomBar) {
        mediaRootView->setClipsToBounds(true);
        mediaRootView->layer()->setCornerRadius(style.mediaCornerRadius);
        placed(root, bottomView);
        const auto bar = ui::anchors(bottomView);
        // The bar stands on the safe area's bottom and the media area ends at its top. That is the
        // same media height as in the other branch, which only keeps the room for a bar free.
        ui::LayoutConstraint::activate({bar.bottom.constraintEqualTo(safe.bottom), bar.left.constraintEqualTo(edges.left),
                                        bar.right.constraintEqualTo(edges.right, -8),
                                        bar.height.constraintEqualToConstant(LiveStreamStyle::bottomBarHeight),
                                        media.bottom.constraintEqualTo(bar.top)});
    } else {
        ui::LayoutConstraint::activate({media.bottom.constraintEqualTo(safe.bottom, -LiveStreamStyle::bottomBarHeight)});
    }
    buildHeader(root);
    buildCommentColumn(root);
    // Seeded from the clock, so the hearts do not take the same paths on each visit.
    emitterLayer->setSeed(foundation::clockSeed());
    root->layer()->addSublayer(emitterLayer);
}

// Order matters here: the pill is added before the picture and the name so that it lies behind
// them, but its constraints wait until both are in the hierarchy, since it is sized from them.
void LiveStreamSceneViewController::buildHeader(const std::shared_ptr<ui::View>& root) {
    const auto edges = ui::anchors(root), media = ui::anchors(mediaRootView);
    if (style.hasNamePill) {
        placed(root, userBackgroundView);
        userBackgroundView->setBackgroundColor(ui::Color(0, 0, 0, pillAlpha));
        userBackgroundView->layer()->setCornerRadius(pillRadius);
        userBackgroundView->setClipsToBounds(true);
    }
    placed(root, userIconView);
    placed(root, userNameView);
    const auto icon = ui::anchors(userIconView), name = ui::anchors(userNameView);
    ui::LayoutConstraint::activate({icon.top.constraintEqualTo(media.top, headerInset), icon.left.constraintEqualTo(media.left, headerInset),
                                    icon.width.constraintEqualToConstant(pictureSide), icon.height.constraintEqualToConstant(pictureSide),
                                    name.centerY.constraintEqualTo(icon.centerY), name.left.constraintEqualTo(icon.right, nameGap)});
    if (style.hasNamePill) {
        const auto pill = ui::anchors(userBackgroundView);
        // The pill has no size of its own. It reaches 6 points above and 2 below the 32 point
        // picture, so it is 40 tall, and it widens with the name.
        ui::LayoutConstraint::activate({pill.top.constraintEqualTo(icon.top, -6), pill.bottom.constraintEqualTo(icon.bottom, 2),
                                        pill.left.constraintEqualTo(icon.left, -8), pill.right.constraintEqualTo(name.right, 8)});
    }
    // The style decides whether the chevron and the icon column exist at all; setUpStream hides or
    // shows them by look.
    if (style.hasHeaderExtras) {
        chevronView->setImage(picture(QStringLiteral("icon_instagram_live_down_chevron_os18")));
        placed(root, chevronView);
        const auto chevron = ui::anchors(chevronView);
        ui::LayoutConstraint::activate({chevron.centerY.constraintEqualTo(name.centerY), chevron.left.constraintEqualTo(name.right, nameGap)});
    }
    closeButton->setImage(picture(style.closePicture), ui::ControlStateNormal);
    closeButton->addTarget(self<LiveStreamSceneViewController>(), &LiveStreamSceneViewController::didTapClose,
                           ui::ControlEventTouchUpInside, "didTapClose:");
    placed(root, closeButton);
    const auto close = ui::anchors(closeButton);
    ui::LayoutConstraint::activate({close.centerY.constraintEqualTo(icon.centerY), close.right.constraintEqualTo(edges.right, -style.closeInset)});
    if (style.hasHeaderExtras) {
        verticalIconsView->setImage(picture(QStringLiteral("icon_instagram_live_vertical_os18")));
        placed(root, verticalIconsView);
        const auto column = ui::anchors(verticalIconsView);
        ui::LayoutConstraint::activate({column.centerX.constraintEqualTo(close.centerX), column.top.constraintEqualTo(close.bottom, iconColumnGap)});
    }
}

// Lays out the comment column, a table that only the code scrolls. Its height constraint is kept
// in a field because setUpStream changes it with the scale.
void LiveStreamSceneViewController::buildCommentColumn(const std::shared_ptr<ui::View>& root) {
    const auto edges = ui::anchors(root), media = ui::anchors(mediaRootView);
    placed(root, tableRootView);
    tableRootView->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    const auto area = ui::anchors(tableRootView);
    tableViewBottomOffset = area.bottom.constraintEqualTo(media.bottom, commentAreaBottom);
    tableHeightConstraint = area.height.constraintEqualToConstant(commentAreaHeight);
    ui::LayoutConstraint::activate({tableViewBottomOffset, area.left.constraintEqualTo(edges.left, commentLeft),
                                    area.right.constraintEqualTo(edges.right, commentRight), tableHeightConstraint});
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setRowHeight(LiveCommentCell::rowHeight);
    // This is the only class registered under the identifier, which is what makes the static cast
    // in cellForRow valid.
    tableView->registerCell(commentCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<LiveCommentCell>(ui::TableViewCellStyle::Default, identifier);
    });
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self<LiveStreamSceneViewController>()));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self<LiveStreamSceneViewController>()));
    // An automatic adjustment would add to the inset set by hand below, and the start offset would
    // no longer match it.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // A top inset as tall as the column puts the first row just below the visible part when the
    // offset is minus that height. Scrolling then brings rows in from the bottom.
    tableView->setContentInset({commentAreaHeight, 0, 0, 0});
    tableView->setUserInteractionEnabled(false);
}

// Builds the viewer badge. Call it after buildHeader, since the badge is pinned to the user
// picture and the close button, which must already be under the root view.
void LiveStreamSceneViewController::buildViewerBadge(const ViewerBadgeStyle& badge) {
    const auto& root = view();
    countRootView->setBackgroundColor(ui::Color(0, 0, 0, badge.alpha));
    countRootView->layer()->setCornerRadius(badge.cornerRadius);
    countRootView->setClipsToBounds(true);
    placed(root, countRootView);
    countIconView->setImage(picture(badge.icon));
    countIconView->setContentMode(ui::ContentMode::ScaleAspectFit);
    placed(countRootView, countIconView);
    // Stands in until showViewerCount writes the first real number.
    countLabelView->setText(QStringLiteral("1.000"));
    countLabelView->setTextAlignment(ui::TextAlignment::Right);
    countLabelView->setFont(ui::Font::systemFont(badgeFontSize));
    placed(countRootView, countLabelView);
    const auto box = ui::anchors(countRootView), icon = ui::anchors(countIconView), label = ui::anchors(countLabelView),
               user = ui::anchors(userIconView), close = ui::anchors(closeButton);
    // The right edge hangs on the close button and the width is only a minimum, so a long number
    // pushes the left edge outwards. Insets, icon and gap take 8 + 12 + 4 + 8 = 32 points: a label
    // 40 wide makes the badge 72, if the minimum is not larger.
    ui::LayoutConstraint::activate(
        {box.height.constraintEqualToConstant(badgeHeight),
         box.width.constraintGreaterThanOrEqualToConstant(badge.width),
         box.centerY.constraintEqualTo(user.centerY), box.right.constraintEqualTo(close.left, badgeGap),
         icon.centerY.constraintEqualTo(box.centerY), icon.left.constraintEqualTo(box.left, badgeInset),
         icon.width.constraintEqualToConstant(badgeIconSide), icon.height.constraintEqualToConstant(badgeIconSide),
         label.centerY.constraintEqualTo(box.centerY), label.left.constraintEqualTo(icon.right, badgeIconGap),
         label.right.constraintEqualTo(box.right, -badgeInset)});
    // A style with 0 leaves the label at the width of its text.
    if (badge.labelMinimumWidth > 0) {
        ui::LayoutConstraint::activate({label.width.constraintGreaterThanOrEqualToConstant(badge.labelMinimumWidth)});
    }
}

// The column fades out over its top tenth; the mask follows every layout.
void LiveStreamSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    // A mask layer takes no part in the constraints, so it is made anew at the current bounds.
    // With an old frame, a column that has grown would be cut off at its former height.
    const auto mask = ui::make<ui::GradientLayer>();
    mask->setFrame(tableRootView->bounds());
    // Only the alpha counts in a mask: clear hides, black shows. The last three stops are all
    // black, so nothing fades at the bottom.
    mask->setColors({ui::Color::clear(), ui::Color::black(), ui::Color::black(), ui::Color::black()});
    mask->setLocations({0, 0.1, 0.9, 1.0});
    tableRootView->layer()->setMask(mask);
    emitterLayer->setFrame(view()->bounds());
}

// Hides the home bar while the stream is on screen; endScene brings it back.
void LiveStreamSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    host()->setHomeBarHidden(true);
}

// Reads the starting count and the step per tick. Without a starting count neither the number nor
// the badge text is touched, so the stream goes on from where it stood.
void LiveStreamSceneViewController::readViewerSettings(const Step& step) {
    const auto& values = step.settings;
    countLabelView->setTextColor(step.screenLook.color(ui::Color::whiteColor()));
    if (const auto start = values.startingViewers.numberIfSet(); start && std::isfinite(*start)) {
        // The largest 64-bit integer is about 9.22e18. Casting a larger double would be undefined,
        // so the value is cut to 9e18 first; NaN and infinity are turned away above.
        viewerCount = static_cast<std::int64_t>(std::clamp(*start, -9e18, 9e18));
        showViewerCount();
    }
    // The choice goes by whether the first setting is set, not by its value: an explicit 0 there
    // still wins over viewersPerSecond.
    const auto increase = values.viewersIncreasing.numberIfSet() ? values.viewersIncreasing.numberIfSet()
                                                                 : values.viewersPerSecond.numberIfSet();
    if (increase && std::isfinite(*increase)) viewerIncrement = static_cast<std::int64_t>(std::clamp(*increase, -9e18, 9e18));
}

void LiveStreamSceneViewController::readVersion(const Step& step) {
    // Any choice other than official counts as unofficial. startHeartEmitter picks its pictures by
    // this flag, so read the version before starting the hearts.
    if (step.settings.version) isUnofficial = step.settings.version.choice<LiveStreamCue::Version>() != LiveStreamCue::Version::official;
}

// Brings the screen to the start of a step without starting a timer or the hearts. The comment
// timer is stopped in both branches, because startCommentTimer leaves a running one alone and a
// new rate would not take hold.
void LiveStreamSceneViewController::setUpStream(const Step& step) {
    if (style.replacesEmitter) {
        resetCommentsAndEmitter();
    } else {
        currentCommentCount = 0;
        stopCommentTimer();
    }
    view()->setBackgroundColor(ui::Color::black());
    step.host.setProximityEnabled(false);
    // Phones get no scale from the look and keep the one the screen already has.
    const double scale = step.look.commentTableScale.value_or(tableScale);
    tableScale = scale;
    // Height, inset and start offset have to change together, or the first row would peek in or
    // start too far down. The layout is forced at once so that the table is reloaded at its new
    // size.
    if (const double height = commentAreaHeight * tableScale; height != tableHeight) {
        tableHeight = height;
        tableHeightConstraint->setConstant(tableHeight);
        tableView->setContentInset({tableHeight, 0, 0, 0});
        view()->layoutIfNeeded();
    }
    if (style.hasHeaderExtras) {
        chevronView->setHidden(!step.look.showsHeaderExtras);
        verticalIconsView->setHidden(!step.look.showsHeaderExtras);
    }
    const ui::Color white = step.screenLook.color(ui::Color::whiteColor());
    userNameView->setFont(ui::Font::boldSystemFont(14));
    userNameView->setTextColor(white);
    const auto& values = step.settings;
    if (const auto name = values.profileName.textIfSet()) userNameView->setText(*name);
    // Taken as it is, even when zero or negative; liveTimerInterval sorts out unusable intervals
    // when a timer is started.
    if (const auto interval = values.secondsBetweenViewerIncrease.numberIfSet()) updateViewerInterval = *interval;
    if (const auto noisy = values.randomizeViewerNumbers.onIfSet()) enableRandomViewerNoise = *noisy;
    if (const auto range = values.randomRange.numberIfSet(); range && std::isfinite(*range)) {
        randomNoiseRange = static_cast<std::int64_t>(std::clamp(*range, -9e18, 9e18));
    }
    if (const auto picture = values.profilePicture.as<ImageFileSetting>()) {
        const QImage image = picture->loadImage();
        // A picture that cannot be loaded clears the view, so the one from an earlier step does
        // not stay.
        userIconView->setImage(image.isNull() ? ui::Image() : ui::Image(image));
    }
    if (const auto loop = values.loopComments.onIfSet()) loopComment = *loop;
    if (const auto rate = values.commentRate.numberIfSet()) commentSpeed = *rate;
    if (const auto rate = values.heartEmitterRate.numberIfSet()) emitterRate = *rate;
    if (style.hasTorch) {
        // Presence decides here too: Flashlight set to off wins over Flashright set to on. With
        // neither set, the torch is not touched.
        const auto torch = values.flashlight.onIfSet() ? values.flashlight.onIfSet() : values.flashright.onIfSet();
        if (torch) {
            flash = *torch;
            setTorch(flash);
        }
    }
    if (const auto data = values.data.as<TextFileSetting>()) {
        const auto folder = values.assets.as<AssetFolderSetting>();
        // The folder is optional; without one, liveComments is handed a null pointer.
        comments = liveComments(data->lines(), folder.get());
    }
    tableView->reloadData();
    // The looping column's million rows are counted and stacked within the set-up, not in the frame of the
    // first comment.
    tableView->layoutIfNeeded();
    // Has to follow the reload and the layout, so that the offset is set against the new rows.
    scrollCommentsToStart();
}

void LiveStreamSceneViewController::scrollCommentsToStart() {
    // Unanimated, since otherwise the old rows would be seen sliding back out of the column.
    ui::View::performWithoutAnimation([this] { tableView->setContentOffset({0, -tableHeight}); });
}

int LiveStreamSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    // Zero rows also keep cellForRow from being asked for a cell, where the remainder would divide
    // by an empty list's size.
    if (comments.empty()) return 0;
    return loopComment ? loopRowCount : static_cast<int>(comments.size());
}

std::shared_ptr<ui::TableViewCell> LiveStreamSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto cell = std::static_pointer_cast<LiveCommentCell>(table.dequeueReusableCell(commentCell, indexPath));
    // The remainder makes the comments repeat when looping: with three comments, row index 4 shows
    // index 1, the second. Without looping the index is always below the size.
    const LiveComment& comment = comments[static_cast<std::size_t>(indexPath.row()) % comments.size()];
    const ui::Color white = screenLook().color(ui::Color::whiteColor());
    cell->nameLabel->setTextColor(white);
    cell->commentLabel->setTextColor(white);
    cell->iconView->setImage(comment.image);
    cell->nameLabel->setText(comment.name);
    cell->commentLabel->setText(comment.comment);
    // Recycled cells keep their scale, so the work is done only for a cell last laid out at
    // another one.
    if (cell->scale != tableScale) {
        cell->scale = tableScale;
        cell->applyScale();
    }
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(ui::Color::clear());
    cell->contentView()->setBackgroundColor(ui::Color::clear());
    return cell;
}

// Brings in one comment by scrolling, as all rows are in the table from the start.
// currentCommentCount is the number of rows shown, so the row to scroll to has an index one lower.
void LiveStreamSceneViewController::showNextComment() {
    const int next = currentCommentCount + 1;
    // After the last comment the timer goes on ticking and each tick ends here: with five
    // comments, next is 6.
    if (next > numberOfRowsInSection(*tableView, 0)) return;
    currentCommentCount = next;
    tableView->scrollToRow(ui::IndexPath::forRow(next - 1, 0), ui::TableViewScrollPosition::Bottom, true);
}

// Starts the comments at commentSpeed rows a second, unless they are already running. To change
// the rate, stop the timer first.
void LiveStreamSceneViewController::startCommentTimer() {
    if (isCommentTimerRunning()) return;
    const auto interval = liveTimerInterval(1 / commentSpeed);
    // A speed of 2 gives 0.5 seconds. Zero gives an infinite interval and a negative speed a
    // negative one; written as a negated comparison, the test also catches NaN.
    if (!interval || !(commentSpeed > 0)) return;
    // The callback holds the screen weakly, so a waiting timer does not keep it alive. The first
    // comment comes one full interval after the start.
    commentTimer_ = foundation::Clock::shared().schedule(
        *interval, foundation::guard(weakSelf<LiveStreamSceneViewController>(), [](LiveStreamSceneViewController& screen) {
            screen.showNextComment();
        }),
        stepLifetime(), *interval);
    scrollCommentsToStart();
}

void LiveStreamSceneViewController::stopCommentTimer() {
    // The field is emptied before the timer is invalidated, so stopping twice, or with no timer,
    // does nothing.
    if (const auto timer = std::exchange(commentTimer_, nullptr)) timer->invalidate();
}

// Unlike startCommentTimer this replaces a running timer, so a new interval takes hold at once.
// The old one is stopped before the interval is checked: an unusable interval therefore leaves the
// badge standing still.
void LiveStreamSceneViewController::startViewerTimer(double seconds) {
    stopViewerTimer();
    const auto interval = liveTimerInterval(seconds);
    if (!interval) return;
    viewerTimer_ = foundation::Clock::shared().schedule(
        *interval, foundation::guard(weakSelf<LiveStreamSceneViewController>(), [](LiveStreamSceneViewController& screen) {
            screen.advanceViewerCount();
        }),
        stepLifetime(), *interval);
}

void LiveStreamSceneViewController::stopViewerTimer() {
    if (const auto timer = std::exchange(viewerTimer_, nullptr)) timer->invalidate();
}

void LiveStreamSceneViewController::showViewerCount() { countLabelView->setText(liveViewerText(viewerCount)); }

void LiveStreamSceneViewController::advanceViewerCount() {
    // With noise switched off the range is passed as 0, and randomNoiseRange keeps its value for a
    // later step.
    viewerCount = advancedViewerCount(viewerCount, viewerIncrement, enableRandomViewerNoise ? randomNoiseRange : 0, noise_);
    showViewerCount();
}

// Fills the emitter layer with one cell per heart picture. The cells are set as a whole, so a
// second call replaces the hearts and does not double them.
void LiveStreamSceneViewController::startHeartEmitter() {
    std::vector<ui::EmitterCell> cells;
    for (const QString& name : isUnofficial ? style.unofficialHearts : style.officialHearts) {
        const ui::Image heart = picture(name);
        // A picture that is not found is left out, and the other hearts still rise.
        if (heart.isNull()) continue;
        // With y growing downwards, an angle of minus pi / 2 points straight up, and the spread of
        // 0.1745 is pi / 18, or ten degrees. The negative acceleration speeds the hearts up on
        // their way. Losing 0.5 alpha a second, a fully opaque heart is gone after two seconds.
        cells.push_back({.contents = heart.uprightPixels(),
                         .birthRate = emitterRate,
                         .lifetime = heartLifetime,
                         .lifetimeRange = heartLifetimeRange,
                         .alphaSpeed = heartAlphaSpeed,
                         .emissionLongitude = -std::numbers::pi / 2,
                         .emissionRange = heartRange,
                         .velocity = heartVelocity,
                         .velocityRange = heartVelocityRange,
                         .yAcceleration = heartRise,
                         .scaleRange = heartScaleRange,
                         .beginTime = heartDelay});
    }
    emitterLayer->setEmitterCells(std::move(cells));
    emitterLayer->setEmitterShape(ui::EmitterShape::Circle);
    placeEmitter();
    emitterLayer->setBirthRate(emitterLayerRate);
}

// Puts the source of the hearts beside the foot of the comment column. It reads laid-out bounds,
// so call it once the layout is done.
void LiveStreamSceneViewController::placeEmitter() {
    const auto& root = view();
    const ui::Rect column = tableRootView->bounds();
    const ui::Point corner = tableRootView->convertPoint({column.minX(), column.maxY()}, root.get());
    emitterLayer->setFrame(root->bounds());
    // The layer covers the whole root, so root coordinates can be used as they are. On a root 390
    // wide with the column ending at 700, the hearts start at 360, 690.
    emitterLayer->setEmitterPosition({root->bounds().width() - emitterRight, corner.y - emitterAbove});
}

// Starts over with a new emitter layer, which takes hearts still in flight off the screen at once.
// The new layer has no cells, so startHeartEmitter has to run again afterwards.
void LiveStreamSceneViewController::resetCommentsAndEmitter() {
    currentCommentCount = 0;
    stopCommentTimer();
    emitterLayer->setLifetime(0);
    emitterLayer->removeFromSuperlayer();
    const std::uint32_t seed = emitterLayer->seed();
    emitterLayer = ui::make<ui::EmitterLayer>();
    // One higher than before, so the new layer does not repeat the last run's hearts. The seed is
    // unsigned and simply wraps round at its maximum.
    emitterLayer->setSeed(seed + 1);
    view()->layer()->addSublayer(emitterLayer);
    emitterLayer->setFrame(view()->bounds());
}

void LiveStreamSceneViewController::setTorch(bool on) { Torch::shared().setOn(on); }

// Enter turns the torch over. flash is the state the next press starts from, so it has to change
// along with the lamp.
void LiveStreamSceneViewController::handleEnterKey() {
    if (!style.hasTorch) return;
    flash = !flash;
    setTorch(flash);
}

void LiveStreamSceneViewController::didTapClose(ui::Control&) { callDidEndAction(); }

// Clears up in the same way whether or not the same screen follows; the flag is only passed on to
// the base class.
void LiveStreamSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    if (style.hasTorch) {
        // Reset with the lamp, so that the first Enter of a later step turns it on.
        flash = false;
        setTorch(false);
    }
    // Without cells no new hearts come, while the layer itself stays in place for the next step.
    emitterLayer->setEmitterCells({});
    currentCommentCount = 0;
    stopCommentTimer();
    host()->setHomeBarHidden(false);
}

}  // namespace velkaro
