/*
 * Builds the views around a feed's list and then moves them by changing the constants of a few
 * kept constraints. The constructor only makes the views; build places them and creates those
 * constraints, so liftIconRow, setHeights and updateTopBar need it to have run. On a scroll, the
 * list's offset goes through measure to give the bar's height, and that height gives the alpha.
 * The icon row and the top tabs hang from the bar's bottom edge, so one changed height moves both.
 */
#include "Velkaro/scenes/social/twitter/social_feed_chrome.h"

#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

// Stands in for a row's height until the row is measured.
constexpr double estimatedRowHeight = 100;
constexpr double iconInset = 20, iconBottomInset = 8, separatorHeight = 0.5;

// Equal shares without spacing: five tabs on a 375 point wide row get 75 points each.
std::shared_ptr<ui::StackView> makeTabRow() {
    auto row = ui::make<ui::StackView>();
    row->setAxis(ui::LayoutAxis::Horizontal);
    row->setAlignment(ui::StackViewAlignment::Fill);
    row->setDistribution(ui::StackViewDistribution::FillEqually);
    row->setSpacing(0);
    return row;
}

// Without this, constraints made from the view's autoresizing mask would compete with the ones set
// here.
void placed(const std::shared_ptr<ui::View>& view) { view->setTranslatesAutoresizingMaskIntoConstraints(false); }

}  // namespace

SocialFeedChrome::SocialFeedChrome(Options options)
    : bottomView(makeTabRow()),
      tableView(ui::make<ui::TableView>()),
      topToolBar(ui::make<ui::View>()),
      topToolBarOverlayView(ui::make<ui::View>()),
      iconView(ui::make<ui::ImageView>()),
      tweetIconView(ui::make<ui::ImageView>()),
      topCenterImageView(ui::make<ui::ImageView>()),
      topRightImageView(ui::make<ui::ImageView>()),
      topTabBarView(makeTabRow()),
      options_(options) {}

// The order of adding is the stacking order: the list comes first and lies under the bars, the
// compose button comes last and floats over everything. Call it once, before the top tabs are
// shown, as they are tied to the bar placed here.
void SocialFeedChrome::build(const std::shared_ptr<ui::View>& root, double barHeight) {
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    root->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    selectRowsOnTap(tableView);

    root->addSubview(bottomView);
    placed(bottomView);
    const auto bottom = ui::anchors(bottomView);
    ui::LayoutConstraint::activate({bottom.left.constraintEqualTo(safe.left), bottom.right.constraintEqualTo(safe.right),
                                    bottom.bottom.constraintEqualTo(safe.bottom),
                                    bottom.height.constraintEqualToConstant(bottomBarHeight)});

    // The bottom bar ends at the safe area, so this covers the strip from there to the screen's
    // edge, where the list would show through. Without a bottom safe area it has no height.
    const auto filler = ui::make<ui::View>();
    filler->setBackgroundColor(ui::Color::whiteColor());
    root->addSubview(filler);
    placed(filler);
    const auto fill = ui::anchors(filler);
    ui::LayoutConstraint::activate({fill.bottom.constraintEqualTo(edges.bottom), fill.top.constraintEqualTo(safe.bottom),
                                    fill.left.constraintEqualTo(edges.left), fill.right.constraintEqualTo(edges.right)});

    // The insets are set by hand. An automatic safe area adjustment would come on top of them and
    // shift the resting position that updateTopBar reckons with.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // The scroll bar keeps clear of the bottom bar; the content's own insets come below.
    ui::EdgeInsets insets = tableView->contentInset();
    insets.bottom += TwitterProfileLook::bottomInsetExtra;
    tableView->setContentInset(insets);
    tableView->setScrollIndicatorInsets(insets);

    root->addSubview(topToolBar);
    placed(topToolBar);
    const auto bar = ui::anchors(topToolBar);
    // Tied to the root's edge and not to the safe area, so the bar also covers the status bar.
    topBarTopLayout = bar.top.constraintEqualTo(edges.top);
    topBarHeightLayout = bar.height.constraintEqualToConstant(barHeight);
    ui::LayoutConstraint::activate({bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    topBarTopLayout, topBarHeightLayout});
    // Keeps measure in step with the constraint; otherwise the first scroll would make the bar
    // jump to another height.
    measure.startSize = barHeight;

    const auto separator = ui::make<ui::View>();
    separator->setBackgroundColor(ui::Color::white(0.8, 0.5));
    root->addSubview(separator);
    placed(separator);
    const auto line = ui::anchors(separator);
    ui::LayoutConstraint::activate({line.left.constraintEqualTo(edges.left), line.right.constraintEqualTo(edges.right),
                                    line.top.constraintEqualTo(bar.bottom), line.height.constraintEqualToConstant(separatorHeight)});

    topToolBarOverlayView->setBackgroundColor(ui::Color::clear());
    // Added to the root and not to the bar, so fading the row leaves the bar's own background
    // opaque.
    root->addSubview(topToolBarOverlayView);
    placed(topToolBarOverlayView);
    const auto row = ui::anchors(topToolBarOverlayView);
    // Kept because liftIconRow changes its constant to make room for the top tabs.
    topBarIconBottomLayout = row.bottom.constraintEqualTo(bar.bottom);
    ui::LayoutConstraint::activate({topBarIconBottomLayout, row.left.constraintEqualTo(edges.left),
                                    row.right.constraintEqualTo(edges.right), row.height.constraintEqualToConstant(iconRowHeight)});
    for (const auto& icon : {iconView, topCenterImageView, topRightImageView}) {
        topToolBarOverlayView->addSubview(icon);
        placed(icon);
    }
    const auto left = ui::anchors(iconView), centre = ui::anchors(topCenterImageView), right = ui::anchors(topRightImageView);
    // The other two icons have no size constraints and take their pictures' size, centred on the
    // left icon's height. A 28 point icon has its centre 8 + 14 = 22 points above the row's
    // bottom, the middle of the 44 point row; a 20 point icon has it at 18.
    ui::LayoutConstraint::activate({left.left.constraintEqualTo(row.left, iconInset), left.bottom.constraintEqualTo(row.bottom, -iconBottomInset),
                                    left.width.constraintEqualToConstant(options_.leftIconSize),
                                    left.height.constraintEqualToConstant(options_.leftIconSize),
                                    centre.centerY.constraintEqualTo(left.centerY), centre.centerX.constraintEqualTo(row.centerX),
                                    right.centerY.constraintEqualTo(left.centerY), right.right.constraintEqualTo(row.right, -iconInset)});
    if (options_.roundLeftIcon) {
        iconView->setContentMode(ui::ContentMode::ScaleAspectFill);
        iconView->setBackgroundColor(ui::Color::black());
        iconView->setClipsToBounds(true);
        // Half the side turns the square into a circle, and clipping to bounds is what cuts the
        // picture to it.
        iconView->layer()->setCornerRadius(options_.leftIconSize / 2);
    } else {
        iconView->setContentMode(ui::ContentMode::ScaleAspectFit);
    }

    // Replaces the content insets set earlier, while the scroll bar keeps its own. With a bar of
    // 104 points the first row starts at 144.
    tableView->setContentInset({barHeight + topTabRowHeight, 0, 0, 0});

    root->addSubview(tweetIconView);
    placed(tweetIconView);
    const auto compose = ui::anchors(tweetIconView);
    ui::LayoutConstraint::activate({compose.bottom.constraintEqualTo(bottom.top, -composeInset),
                                    compose.right.constraintEqualTo(ui::anchors(tableView).right, -composeInset)});
    // Lays out at once, so frames can be read as soon as build returns.
    root->layoutIfNeeded();
}

void SocialFeedChrome::detach() {
    tableView->setDataSource(nullptr);
    tableView->setTableDelegate(nullptr);
}

// Three posts give 3 rows, or 1000000 with repeat. The cap also holds for a longer list without
// repeat, so the cast to int cannot overflow.
int SocialFeedChrome::rowCount(std::size_t posts, bool repeat) {
    if (posts == 0) return 0;
    return repeat ? repeatRowCount : static_cast<int>(std::min<std::size_t>(posts, repeatRowCount));
}

void SocialFeedChrome::dressRow(ui::TableViewCell& cell, bool& isCalibrated, const ScreenLook& look,
                                const std::function<void(ui::View&)>& calibrate) {
    // The flag belongs to the caller and must live as long as the cell: a cell shown again with a
    // fresh flag would have its views calibrated twice. The loop runs over a copy, so calibrate
    // may change the cell's subviews.
    if (!isCalibrated) {
        for (const auto& subview : std::vector(cell.subviews())) calibrate(*subview);
        isCalibrated = true;
    }
    // Made anew each time the row shows, so it follows the look passed in.
    const auto selected = ui::make<ui::View>();
    selected->setBackgroundColor(look.color(ui::Color::white(0.9)));
    cell.setSelectedBackgroundView(selected);
}

void SocialFeedChrome::setBottomTabs(const std::vector<ui::Image>& pictures) {
    // Walks a copy, because each removal changes the stack's own list. Leaving the arrangement
    // does not by itself take a view off the screen, hence the second call.
    for (const auto& tab : std::vector(bottomView->arrangedSubviews())) {
        bottomView->removeArrangedSubview(tab);
        tab->removeFromSuperview();
    }
    for (const auto& picture : pictures) {
        // The stack stretches this container to the tab's share, while the picture inside keeps
        // its own size.
        const auto container = ui::make<ui::View>();
        const auto tab = ui::make<ui::ImageView>(picture);
        container->addSubview(tab);
        placed(tab);
        const auto inner = ui::anchors(tab), outer = ui::anchors(container);
        ui::LayoutConstraint::activate({inner.centerX.constraintEqualTo(outer.centerX), inner.centerY.constraintEqualTo(outer.centerY)});
        bottomView->addArrangedSubview(container);
    }
}

void SocialFeedChrome::showTopTabs(const std::shared_ptr<ui::View>& root, const std::vector<ui::Image>& pictures) {
    // While the row is in place, other pictures passed in are ignored; removeTopTabs has to come
    // first for them to show.
    if (topTabBarView->superview()) return;
    root->addSubview(topTabBarView);
    placed(topTabBarView);
    const auto tabs = ui::anchors(topTabBarView), edges = ui::anchors(root);
    ui::LayoutConstraint::activate({tabs.bottom.constraintEqualTo(ui::anchors(topToolBar).bottom),
                                    tabs.height.constraintEqualToConstant(topTabRowHeight),
                                    tabs.left.constraintEqualTo(edges.left), tabs.right.constraintEqualTo(edges.right)});
    // removeTopTabs leaves the old tabs inside the row, so they are cleared here before the new
    // ones go in.
    for (const auto& old : std::vector(topTabBarView->arrangedSubviews())) {
        topTabBarView->removeArrangedSubview(old);
        old->removeFromSuperview();
    }
    for (const auto& picture : pictures) {
        const auto container = ui::make<ui::View>();
        const auto tab = ui::make<ui::ImageView>(picture);
        container->addSubview(tab);
        placed(tab);
        const auto inner = ui::anchors(tab), outer = ui::anchors(container);
        // Bottom aligned, unlike the bottom tabs, so the pictures stand on the bar's lower edge.
        ui::LayoutConstraint::activate({inner.centerX.constraintEqualTo(outer.centerX), inner.bottom.constraintEqualTo(outer.bottom)});
        topTabBarView->addArrangedSubview(container);
    }
}

void SocialFeedChrome::removeTopTabs() {
    // showTopTabs activates a new set of constraints each time it puts the row back, so the old
    // set goes first.
    removePlacementConstraints(*topTabBarView);
    topTabBarView->removeFromSuperview();
}

// Downward is positive, so -40 raises the row: under a 104 point bar its bottom edge moves from
// 104 to 64.
void SocialFeedChrome::liftIconRow(bool lifted) { topBarIconBottomLayout->setConstant(lifted ? -topTabRowHeight : 0); }

// Changes the constraint and measure together, so the next scroll starts from the same full
// height. The list's inset and the current alphas stay as they are.
void SocialFeedChrome::setHeights(double full, double minimum) {
    topBarHeightLayout->setConstant(full);
    measure.startSize = full;
    measure.minimumSize = minimum;
}

void SocialFeedChrome::scrollToTop() {
    // Minus the inset is the resting offset: with an inset of 144 it is -144, for which measure
    // gives the full height.
    tableView->setContentOffset({0, -tableView->contentInset().top});
    tableView->setRowHeight(ui::TableView::automaticDimension);
    tableView->setEstimatedRowHeight(estimatedRowHeight);
}

// The alpha comes from the clamped height, not from the offset, so it stays within 0 and 1 however
// far the list is pulled. For a bar of 104 to 44 points, an inset of 144 and an offset of -114
// give a height of 74 and an alpha of 30 / 60 = 0.5.
void SocialFeedChrome::updateTopBar(const ui::ScrollView& scrollView) {
    const double h = measure.height(scrollView.contentOffset().y, scrollView.contentInset().top);
    topBarHeightLayout->setConstant(h);
    const double alpha = measure.alpha(h);
    topToolBarOverlayView->setAlpha(alpha);
    if (options_.fadesTopTabs) topTabBarView->setAlpha(alpha);
    // Laid out from the root, because the hairline, icon row and tabs are the bar's siblings and
    // must move in the same pass.
    if (const auto root = topToolBar->superview()) root->layoutIfNeeded();
}

}  // namespace velkaro
