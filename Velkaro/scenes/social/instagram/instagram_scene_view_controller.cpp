/*
 * Plays an imitated Instagram home feed as one step of a scene: a table of prepared posts between
 * a collapsing top bar and a row of tab pictures. viewDidLoad builds the views and constraints,
 * and play then fills them from the step's look, settings and cue, so it relies on those views
 * being in place. The posts live in dataList, which the table callbacks read by row. The drag
 * callbacks keep their state in run_ and move the bar through setTopBarHidden. A tap on the
 * configured row ends the step, and endScene detaches the table from the screen.
 */
#include "Velkaro/scenes/social/instagram/instagram_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/social/instagram/instagram26_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_home_movie_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_pictures.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_zoom_overlay.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

// Measured from the bar's bottom edge and middle: images sit 8 above the bottom, and the centre
// one stands 8 right of the middle.
constexpr double barImageBottom = -8, centerShift = 8;
constexpr double dimmedAlpha = 0.6;

QUrl fileUrl(const QString& file) {
    const QUrl url(file);
    return url.isLocalFile() ? url : QUrl::fromLocalFile(file);
}

// Without this the view's autoresizing mask would add constraints of its own that clash with the
// ones activated here. The view is returned so the call can sit inside addSubview.
std::shared_ptr<ui::View> pinned(const std::shared_ptr<ui::View>& view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

}  // namespace

void InstagramSceneViewController::registerScreen() {
    registerInstagramPictures();
    // The choice of screen is made when the factory runs, from the look it is handed, so one key
    // serves both screens.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance look) -> std::shared_ptr<ScenePlayerViewController> {
        if (InstagramFeedLook::usesNewestScreen(look)) return ui::make<Instagram26SceneViewController>();
        return ui::make<InstagramSceneViewController>();
    });
}

void InstagramSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    tableView = ui::make<ui::TableView>();
    tableView->setRowHeight(ui::TableView::automaticDimension);
    tableView->setEstimatedRowHeight(600);
    // The imitated status bar takes no safe area, so the bar's full height is the list's own inset.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // Virtual, so a subclass can supply other cells; they have to be registered before the first
    // row is dequeued.
    registerPostCells(*tableView);
    root->addSubview(pinned(tableView));
    // Later subviews lie on top: the bars cover the table, and the dark overlay, added last,
    // covers them all. The tab bar must also exist before the table's bottom is tied to it below.
    buildTabBar(root);
    buildTopBar(root);
    darkOverlayView = ui::make<ui::View>();
    darkOverlayView->setUserInteractionEnabled(false);
    darkOverlayView->setBackgroundColor(ui::Color(0, 0, 0, dimmedAlpha));
    darkOverlayView->setAlpha(0);
    root->addSubview(pinned(darkOverlayView));
    const auto edges = ui::anchors(root), table = ui::anchors(tableView), dark = ui::anchors(darkOverlayView),
               tabs = ui::anchors(tabBar);
    // The table starts at the screen's top edge, behind the top bar, so posts show through as the
    // bar shrinks; the content inset set in play keeps the first one clear of it.
    ui::LayoutConstraint::activate({table.top.constraintEqualTo(edges.top), table.left.constraintEqualTo(edges.left),
                                    table.right.constraintEqualTo(edges.right), table.bottom.constraintEqualTo(tabs.top),
                                    dark.top.constraintEqualTo(edges.top), dark.bottom.constraintEqualTo(edges.bottom),
                                    dark.left.constraintEqualTo(edges.left), dark.right.constraintEqualTo(edges.right)});
    // The overlay keeps the blocks of the screen that loaded last.
    const auto fade = [weak = weakSelf<InstagramSceneViewController>()](double alpha) {
        // fade returns a callable rather than fading at once. The zoom overlay is shared and can
        // outlive this screen, so the callable holds the screen weakly.
        return foundation::guard(weak, [alpha](InstagramSceneViewController& screen) {
            ui::View::animate(zoomFadeDuration, foundation::guard(std::weak_ptr<ui::View>(screen.darkOverlayView),
                                                                  [alpha](ui::View& dark) { dark.setAlpha(alpha); }));
        });
    };
    // This is the view's alpha, multiplied with the 0.6 in its background colour, so a full
    // fade-in darkens the page by 60 percent.
    ImageZoomOverlay::shared().beginZoom = fade(1);
    ImageZoomOverlay::shared().endZoom = fade(0);
}

void InstagramSceneViewController::buildTopBar(const std::shared_ptr<ui::View>& root) {
    const Metrics& device = metrics();
    toolBar = ui::make<ui::View>();
    toolBar->setBackgroundColor(ui::Color::whiteColor());
    statusBarView = ui::make<ui::View>();
    statusBarView->setBackgroundColor(ui::Color::whiteColor());
    leftBarImageView = ui::make<ui::ImageView>();
    centerBarImageView = ui::make<ui::ImageView>();
    rightBarImageView = ui::make<ui::ImageView>();
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             toolBar, statusBarView, leftBarImageView, centerBarImageView, rightBarImageView}) {
        // The images are added to the root beside the bar, not inside it; tied to its bottom edge,
        // they ride up and down as its height changes.
        root->addSubview(pinned(part));
    }
    const auto edges = ui::anchors(root), bar = ui::anchors(toolBar), status = ui::anchors(statusBarView),
               left = ui::anchors(leftBarImageView),
               center = ui::anchors(centerBarImageView), right = ui::anchors(rightBarImageView);
    // Kept as a member because setTopBarHidden changes its constant while the feed is dragged.
    topBarHeightConstraint = bar.height.constraintEqualToConstant(device.maxHeaderHeight);
    // The -18 is a starting value; applyBarImages replaces it with the look's own offset.
    rightBarBottomOffset = right.bottom.constraintEqualTo(bar.bottom, -18);
    ui::LayoutConstraint::activate(
        {bar.top.constraintEqualTo(edges.top), bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
         topBarHeightConstraint, status.top.constraintEqualTo(edges.top), status.left.constraintEqualTo(edges.left),
         status.right.constraintEqualTo(edges.right), status.height.constraintEqualToConstant(device.statusBarHeight()),
         center.bottom.constraintEqualTo(bar.bottom, barImageBottom), center.centerX.constraintEqualTo(bar.centerX, centerShift),
         rightBarBottomOffset, right.right.constraintEqualTo(bar.right, -barImageInset)});
    ui::LayoutConstraint::activate(placeLeftImage(left, bar, right));
}

std::vector<ui::LayoutConstraintPtr> InstagramSceneViewController::placeLeftImage(const ui::LayoutAnchors& left,
                                                                                const ui::LayoutAnchors& bar,
                                                                                const ui::LayoutAnchors&) const {
    return {left.bottom.constraintEqualTo(bar.bottom, barImageBottom), left.left.constraintEqualTo(bar.left, barImageInset)};
}

void InstagramSceneViewController::buildTabBar(const std::shared_ptr<ui::View>& root) {
    tabBar = ui::make<ui::View>();
    root->addSubview(pinned(tabBar));
    const auto row = ui::make<ui::StackView>();
    row->setDistribution(ui::StackViewDistribution::FillEqually);
    for (int tab = 0; tab < 5; ++tab) {
        auto image = ui::make<ui::ImageView>();
        image->setContentMode(ui::ContentMode::Center);
        row->addArrangedSubview(image);
        // The order of adding is the tab's index: applyBarImages matches pictures to it, and play
        // takes the last one for the profile icon.
        tabImageViews.push_back(image);
    }
    tabBar->addSubview(pinned(row));
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), bar = ui::anchors(tabBar),
               tabs = ui::anchors(row);
    // The bar reaches from 49 above the safe area down to the screen edge, so its colour fills the
    // strip below. The row's height leaves the same inset above and below within the 49: an inset
    // of 4 would give 41.
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    bar.bottom.constraintEqualTo(edges.bottom), bar.top.constraintEqualTo(safe.bottom, -tabBarHeight),
                                    tabs.left.constraintEqualTo(bar.left), tabs.right.constraintEqualTo(bar.right),
                                    tabs.top.constraintEqualTo(bar.top, InstagramFeedLook::tabImageInset),
                                    tabs.height.constraintEqualToConstant(tabBarHeight - 2 * InstagramFeedLook::tabImageInset)});
}

void InstagramSceneViewController::applyBarImages(const Step& step) {
    const InstagramFeedLook& look = step.look;
    const ScreenLook& pictures = step.screenLook;
    // An empty name yields an empty image, which clears whatever an earlier step had put in that
    // place.
    const auto named = [&pictures](const QString& name) { return name.isEmpty() ? ui::Image() : pictures.picture(name); };
    leftBarImageView->setImage(named(look.leftImage));
    centerBarImageView->setImage(named(look.centerImage));
    rightBarImageView->setImage(named(look.rightImage));
    rightBarBottomOffset->setConstant(look.rightBarBottomOffset);
    // When the look does not colour the bars they keep the colours they have.
    if (look.colorsBars) {
        toolBar->setBackgroundColor(pictures.color(ui::Color::whiteColor()));
        tabBar->setBackgroundColor(pictures.color(ui::Color::whiteColor()));
    }
    for (std::size_t tab = 0; tab < tabImageViews.size(); ++tab) {
        // A list shorter than the tabs gives an empty name for the rest, and so an empty picture.
        tabImageViews[tab]->setImage(named(look.tabImages.value(static_cast<qsizetype>(tab))));
    }
}

void InstagramSceneViewController::play(const Step& step) {
    // The feed is white under the bar whatever the cue said, also when it follows itself: dark glyphs, the
    // bar shown.
    step.host.changeStatusBar([](StatusBarState& bar) {
        bar.statusBarStyle = StatusBarState::Content::dark;
        bar.visible = true;
    });
    didSetupStatusBar = true;
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self<InstagramSceneViewController>()));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self<InstagramSceneViewController>()));
    const auto& values = step.settings;
    // The setting's presence is what counts here; the value itself comes from the look. When
    // unset, isV2_ stays as the previous step left it.
    if (values.legacyMode.onIfSet()) isV2_ = step.look.v2;
    // Has to come before the custom logo and profile icon, which overwrite two of these images; a
    // custom picture that fails to load leaves the look's own standing.
    applyBarImages(step);
    if (const auto logo = values.customLogo.as<ImageFileSetting>()) {
        const QImage picture = logo->loadImage();
        if (!picture.isNull()) centerBarImageView->setImage(ui::Image(picture));
    }
    if (const auto icon = values.customProfileIcon.as<ImageFileSetting>()) {
        const QImage picture = icon->loadImage();
        const double size = InstagramFeedLook::profileIconSize;
        if (!picture.isNull()) tabImageViews.back()->setImage(scaledDownToFit(ui::Image(picture), size, size));
    }
    if (const auto loop = values.loopImages.onIfSet()) {
        enableLoop_ = *loop;
        // An endless feed has no end for an indicator to measure.
        tableView->setShowsVerticalScrollIndicator(!enableLoop_);
    }
    if (const auto hide = values.hideLogo.onIfSet()) {
        // The logo is in one of two places depending on the look, so the image that is not the
        // logo is shown even when hiding is on.
        leftBarImageView->setHidden(step.look.logoOnLeft && *hide);
        centerBarImageView->setHidden(!step.look.logoOnLeft && *hide);
    }
    if (const auto hide = values.hideToolBar.onIfSet()) toolBar->setHidden(*hide);
    if (const auto index = values.tapIndex.numberIfSet()) {
        // The setting counts from 1 and rows from 0: 3 becomes row 2, 0 becomes -1 for none, and
        // 150 is held to 99 and becomes 98. Clamping comes before the cast because converting an
        // out-of-range double to int is undefined.
        tapToAdvanceIndex_ = std::isfinite(*index) ? static_cast<int>(std::clamp(*index, 0.0, 99.0)) - 1 : -1;
    }
    const double extra = values.extraFontSize.numberIfSet().value_or(0);
    // Posts are made anew for each step, so likes start off; a step without a cue leaves the list
    // empty and the table without rows.
    dataList.clear();
    if (const InstagramCue* feed = step.cue) {
        instagram_cells::ReadsBegun begun;
        for (const InstagramData& data : feed->preparedData) {
            auto post = std::make_shared<InstagramPost>(
                InstagramPost{.data = data, .isLiked = false, .extraSize = std::isfinite(extra) ? std::clamp(extra, -99.0, 99.0) : 0});
            if (data.asset) {
                post->video = media::VideoAsset::open(fileUrl(*data.asset));
                // Ready by the time a row loads it, the next turn waits on no decoder.
                post->video->readFirstPictureAhead();
            }
            instagram_cells::readPicturesAhead(*post, begun);
            dataList.push_back(std::move(post));
        }
    }
    // The tool bar also backs the status bar. When it is hidden this strip takes over, so posts do
    // not scroll behind the glyphs; hence it follows the hideToolBar setting above.
    statusBarView->setHidden(!toolBar->isHidden());
    ui::EdgeInsets inset = tableView->contentInset();
    // With a status bar of 44 and a bar row of 44 the inset is 88, or 44 when the tool bar is
    // hidden. The offset of -88 set below then rests the first post right under the bar.
    inset.top = step.metrics.statusBarHeight() + (toolBar->isHidden() ? 0 : Metrics::barRowHeight);
    tableView->setContentInset(inset);
    tableView->reloadData();
    tableView->setContentOffset({0, -inset.top});
    view()->layoutIfNeeded();
}

void InstagramSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    tableView->setDataSource(nullptr);
    tableView->setTableDelegate(nullptr);
}

void InstagramSceneViewController::setTopBarHidden(double distance, bool animated) {
    const Metrics& bar = metrics();
    // With limits 44 and 88 and a drag begun at 88, a distance of 30 gives 58, while -30 stays at
    // 88.
    const double height = std::clamp(run_.startOffset - distance, bar.minHeaderHeight, bar.maxHeaderHeight);
    const double fadeFloor = bar.minHeaderHeight + 20;
    // With the same limits the floor is 64: a height of 76 gives 0.5 and 64 gives 0, so the images
    // are gone 20 before the bar is fully closed.
    const double alpha = (height - fadeFloor) / (bar.maxHeaderHeight - fadeFloor);
    const auto apply = foundation::guard(weakSelf<InstagramSceneViewController>(), [height, alpha](InstagramSceneViewController& screen) {
        for (const auto& image : {screen.leftBarImageView, screen.centerBarImageView, screen.rightBarImageView}) image->setAlpha(alpha);
        screen.topBarHeightConstraint->setConstant(height);
        // Laying out inside the block is what makes the height change animate along with the
        // alpha.
        screen.view()->layoutIfNeeded();
    });
    if (!animated || topBarHeightConstraint->constant() == height) {
        apply();
        return;
    }
    ui::View::animate(snapDuration, apply);
}

int InstagramSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    // Must be tested before looping: a looped empty feed would have cellForRow divide by zero.
    if (dataList.empty()) return 0;
    return enableLoop_ ? loopRowCount : static_cast<int>(dataList.size());
}

void InstagramSceneViewController::registerPostCells(ui::TableView& table) const {
    table.registerCell(imageCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<InstagramHomeTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    table.registerCell(movieCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<InstagramHomeMovieTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
}

// Must name a cell that registerPostCells registers, so a subclass changing one has to keep the
// other in step.
QString InstagramSceneViewController::postCellIdentifier(const InstagramPost& post) const { return post.data.asset ? movieCell : imageCell; }

std::shared_ptr<ui::TableViewCell> InstagramSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Looping wraps the row: with 3 posts, row 7 shows post 1. Repeats share one InstagramPost
    // object, and so its state.
    const auto& post = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    // Every registered cell type has to derive from InstagramPostCell, since the cast result is
    // used directly.
    auto cell = std::dynamic_pointer_cast<InstagramPostCell>(table.dequeueReusableCell(postCellIdentifier(*post), indexPath));
    cell->isV2 = isV2_;
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->configure(post, screenLook());
    return cell;
}

void InstagramSceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, false);
    // Compares the raw row, not the wrapped one: in a loop of 3 posts with index 2, row 2 ends the
    // step but row 5 does not. The ended flag keeps a second tap from ending it twice.
    if (indexPath.row() != tapToAdvanceIndex_ || run_.ended) return;
    run_.ended = true;
    // Deferred so that the step ends after the table has finished handling this tap.
    foundation::DispatchQueue::main().async(
        foundation::guard(weakSelf<InstagramSceneViewController>(), [](InstagramSceneViewController& screen) { screen.callDidEndAction(); }));
}

void InstagramSceneViewController::didEndDisplayingCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    if (auto* post = dynamic_cast<InstagramPostCell*>(&cell)) post->pauseVideo();
}

void InstagramSceneViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    run_.dragStart = run_.lastDirection = scrollView.contentOffset().y;
    // Starts from the bar's present height, so a drag begun with the bar closed opens it from
    // there instead of jumping.
    run_.startOffset = topBarHeightConstraint->constant();
    run_.isDragging = true;
}

void InstagramSceneViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (!run_.isDragging) return;
    const double distance = scrollView.contentOffset().y - run_.dragStart;
    run_.lastDirection = distance - run_.lastDirection;
    setTopBarHidden(distance, false);
}

void InstagramSceneViewController::scrollViewWillEndDragging(ui::ScrollView&, ui::Point velocity, ui::Point&) {
    // Cleared first, so that scrolling which continues after release returns early in
    // scrollViewDidScroll and does not undo the snap.
    run_.isDragging = false;
    const double direction = velocity.y != 0 ? velocity.y : run_.lastDirection;
    // The clamp in setTopBarHidden turns 100 either way into fully closed or open, provided the
    // two header heights differ by no more than 100.
    setTopBarHidden(direction > 0 ? snapDistance : -snapDistance, true);
}

}  // namespace velkaro
