/*
 * Shows a table of posts under a top bar that collapses between two heights. The chrome object
 * holds the views: viewDidLoad() builds it once, play() dresses it for each step, and the table's
 * callbacks read the posts from dataList. The list, the repeat choice and the tap choice outlive a
 * step, so one that leaves them out goes on with the previous values. endScene() detaches the
 * chrome and play() attaches it again.
 */
#include "Velkaro/scenes/social/twitter/blue_sky_feed_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/social/twitter/blue_sky_tweet_table_view_cell.h"
#include "Velkaro/scenes/social/twitter/social_pictures.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void BlueSkyFeedSceneViewController::registerScreen() {
    registerSocialFeedPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<BlueSkyFeedSceneViewController>(); });
}

void BlueSkyFeedSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const Metrics& device = metrics();
    const ScreenLook shown = screenLook();
    // These two pictures only stand until the first step, when play() replaces them with the ones
    // its look names.
    chrome.topCenterImageView->setImage(shown.rawPicture(QStringLiteral("icon_twitter_top_center")));
    chrome.topRightImageView->setImage(shown.rawPicture(QStringLiteral("icon_twitter_feed_top_favorite")));
    // The cell has to be registered before the table first asks for one under this identifier.
    chrome.tableView->registerCell(mainCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<BlueSkyTweetTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    chrome.topToolBar->setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
    // Built without the row of top tabs; play() sets the full height, which is 40 points more.
    chrome.build(view(), device.barHeight);
    chrome.measure.minimumSize = device.minimumHeight;
    chrome.attach(self<BlueSkyFeedSceneViewController>());
}

void BlueSkyFeedSceneViewController::play(const Step& step) {
    // Needed although viewDidLoad() attaches too: a screen kept for another step was detached by
    // endScene() and does not load again.
    chrome.attach(self<BlueSkyFeedSceneViewController>());
    const ScreenLook& pictures = step.screenLook;
    chrome.topToolBar->setBackgroundColor(pictures.color(ui::Color::whiteColor()));
    // An unset switch differs from one set to off: unset keeps the earlier choice, off replaces
    // it.
    if (const auto repeat = step.settings.repeat.onIfSet()) useRepeat = *repeat;
    if (const auto tap = step.settings.tapToContinue.onIfSet()) tapToContinue = *tap;
    if (const auto logo = step.settings.useLogo.onIfSet()) chrome.topCenterImageView->setHidden(!*logo);
    if (const BlueSkyFeedCue* feed = step.cue) {
        dataList = feed->preparedData;
        // The row count depends on both the posts and useRepeat, so the reload comes after both
        // are up to date.
        chrome.tableView->reloadData();
    }
    chrome.bottomView->setBackgroundColor(pictures.color(ui::Color::whiteColor()));
    chrome.iconView->setImage(pictures.picture(step.look.menuIcon));
    chrome.tweetIconView->setImage(pictures.picture(step.look.compose));
    chrome.topCenterImageView->setImage(pictures.picture(step.look.logo));
    chrome.topRightImageView->setImage(pictures.picture(step.look.rightIcon));
    std::vector<ui::Image> bottomTabs, topTabs;
    for (const QString& name : step.look.bottomTabs) bottomTabs.push_back(pictures.picture(name));
    for (const QString& name : step.look.topTabs) topTabs.push_back(pictures.rawPicture(name));
    chrome.setBottomTabs(bottomTabs);
    chrome.showTopTabs(view(), topTabs);
    chrome.liftIconRow(true);
    // The minimum leaves out the top tab row, so only the full height includes its 40 points.
    chrome.setHeights(step.look.barHeight(step.metrics), step.look.minimumHeight(step.metrics));
    chrome.scrollToTop();
    view()->layoutIfNeeded();
}

void BlueSkyFeedSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    chrome.detach();
}

int BlueSkyFeedSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    return SocialFeedChrome::rowCount(dataList.size(), useRepeat);
}

std::shared_ptr<ui::TableViewCell> BlueSkyFeedSceneViewController::makeTweetCell(ui::TableView& tableView,
                                                                                  const ui::IndexPath& indexPath) {
    // A repeating table has more rows than posts, so the row wraps: with three posts, row 7 shows
    // post 1. This relies on an empty list giving no rows, as the remainder needs a divisor above
    // zero.
    const BlueSkyData& post = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    const auto dequeued = tableView.dequeueReusableCell(mainCell, indexPath);
    const auto cell = std::dynamic_pointer_cast<BlueSkyTweetTableViewCell>(dequeued);
    if (!cell) return dequeued;
    cell->post().showActionPictures(screenLook());
    // The flag is kept in the cell itself, so it stays with the cell when the table reuses it for
    // another row.
    SocialFeedChrome::dressRow(*cell, cell->isCalibrated, screenLook(), [this](ui::View& part) { calibrateView(part); });
    cell->configure(post, postPictures);
    return cell;
}

void BlueSkyFeedSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    // Set at each display and not when the cell is made, so a reused cell takes the colour of the
    // current look.
    cell.setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
}

void BlueSkyFeedSceneViewController::handleRowSelection(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    // The row is deselected either way, so a tap leaves no lasting highlight even when it does not
    // end the step.
    if (tapToContinue) callDidEndAction();
}

}  // namespace velkaro
