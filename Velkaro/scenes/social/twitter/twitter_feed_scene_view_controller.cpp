/*
 * Plays Twitter feed steps on a screen that keeps its state between them. viewDidLoad builds the
 * parts that stay; play then merges a step's settings into the kept flags, loads its posts and
 * dresses the chrome in the chosen look. The table asks back for rows, which are drawn from
 * dataList and wrap round under repeat. Scrolling goes to the chrome, which moves the bar, and a
 * tap on a row ends the step.
 */
#include "Velkaro/scenes/social/twitter/twitter_feed_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/social/twitter/social_pictures.h"
#include "Velkaro/scenes/social/twitter/twitter_tweet_image_table_view_cell.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double dotOffset = 4;

std::vector<ui::Image> calibratedPictures(const ScreenLook& look, const QStringList& names) {
    std::vector<ui::Image> pictures;
    for (const QString& name : names) pictures.push_back(look.picture(name));
    return pictures;
}

std::vector<ui::Image> rawPictures(const ScreenLook& look, const QStringList& names) {
    std::vector<ui::Image> pictures;
    for (const QString& name : names) pictures.push_back(look.rawPicture(name));
    return pictures;
}

}  // namespace

void TwitterFeedSceneViewController::registerScreen() {
    // The pictures are registered before any screen can be made, because viewDidLoad already looks
    // them up by name.
    registerSocialFeedPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<TwitterFeedSceneViewController>(); });
}

void TwitterFeedSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    const TwitterFeedLook feedLook = buildLook();
    const ScreenLook shown = screenLook();
    // These classic pictures stand only until the first play, which sets those of the step's look.
    chrome.topCenterImageView->setImage(shown.rawPicture(feedLook.classic.logo));
    chrome.topRightImageView->setImage(shown.rawPicture(feedLook.classic.rightIcon));
    chrome.tableView->registerCell(textCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<TwitterTweetTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    chrome.tableView->registerCell(imageCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<TwitterTweetImageTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    chrome.build(root, metrics().barHeight);
    chrome.measure.minimumSize = metrics().minimumHeight;
    chrome.topToolBar->setBackgroundColor(ui::Color::whiteColor());
    topLeftDotImageView = ui::make<ui::ImageView>(shown.rawPicture(TwitterFeedLook::avatarDot));
    // Inserted above the avatar so that the dot is drawn over its corner. The chrome has to be
    // built by now, as the constraints below tie the two views together.
    chrome.topToolBarOverlayView->insertSubviewAbove(topLeftDotImageView, chrome.iconView);
    topLeftDotImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto dot = ui::anchors(topLeftDotImageView), avatar = ui::anchors(chrome.iconView);
    // The dot's centre lies 4 points in from the avatar's top right corner: at (24, 4) within an
    // avatar 28 wide.
    ui::LayoutConstraint::activate({dot.centerX.constraintEqualTo(avatar.right, -dotOffset),
                                    dot.centerY.constraintEqualTo(avatar.top, dotOffset)});
    chrome.attach(self<TwitterFeedSceneViewController>());
}

// A setting the step leaves out gives no value and changes nothing, so useX, useRepeat and the
// views carry over from the step before. play calls this first, because both the row count and the
// artwork depend on the flags.
void TwitterFeedSceneViewController::applySettings(const Step& step) {
    const auto& values = step.settings;
    if (const auto repeat = values.repeat.onIfSet()) useRepeat = *repeat;
    if (const auto logo = values.useLogo.onIfSet()) chrome.topCenterImageView->setHidden(!*logo);
    if (const auto x = values.useX.onIfSet()) useX = *x;
    if (const auto icon = values.userIcon.as<ImageFileSetting>()) {
        const QImage picture = icon->loadImage();
        // A picture that can't be loaded leaves the avatar as it was.
        if (!picture.isNull()) chrome.iconView->setImage(ui::Image(picture));
    }
    if (const auto hide = values.hideUserIcon.onIfSet()) {
        chrome.iconView->setHidden(*hide);
        // The dot sits on the avatar's corner, so it hides and returns with it.
        topLeftDotImageView->setHidden(*hide);
    }
}

void TwitterFeedSceneViewController::play(const Step& step) {
    // endScene detaches the chrome, so a screen that goes on to another step has to attach it
    // again before the list reloads.
    chrome.attach(self<TwitterFeedSceneViewController>());
    applySettings(step);
    if (const TwitterFeedCue* feed = step.cue) {
        // Replaced before the reload, since the row count and the cells are read from dataList.
        // Without a cue the earlier posts stay.
        dataList = feed->preparedData;
        chrome.tableView->reloadData();
    }
    chrome.bottomView->setBackgroundColor(step.screenLook.color(ui::Color::whiteColor()));
    const TwitterFeedArtwork& artwork = step.look.artwork(useX);
    chrome.tweetIconView->setImage(step.screenLook.picture(artwork.compose));
    chrome.topCenterImageView->setImage(step.screenLook.picture(artwork.logo));
    chrome.topRightImageView->setImage(step.screenLook.picture(artwork.rightIcon));
    chrome.setBottomTabs(calibratedPictures(step.screenLook, artwork.bottomTabs));
    if (useX) {
        chrome.showTopTabs(view(), rawPictures(step.screenLook, artwork.topTabs));
    } else {
        // The screen may come from an X step, whose top tabs would otherwise stay under the
        // classic bar.
        chrome.removeTopTabs();
    }
    chrome.liftIconRow(useX);
    // Under X both heights grow by the row of top tabs: 104 and 64 on a Dynamic Island phone
    // become 144 and 104.
    chrome.setHeights(step.look.barHeight(step.metrics, useX), step.look.minimumHeight(step.metrics, useX));
    // Comes after the heights, because the list's resting offset is minus the bar's height, -104
    // for a bar of 104.
    chrome.scrollToTop();
    view()->layoutIfNeeded();
}

void TwitterFeedSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // Done whether or not the same screen follows; play attaches again.
    chrome.detach();
}

int TwitterFeedSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    // An empty list gives no rows even under repeat, and the modulo in makeTweetCell relies on
    // that, as it divides by the number of posts.
    return SocialFeedChrome::rowCount(dataList.size(), useRepeat);
}

std::shared_ptr<ui::TableViewCell> TwitterFeedSceneViewController::makeTweetCell(ui::TableView& tableView,
                                                                                 const ui::IndexPath& indexPath) {
    // Under repeat the row number runs past the list and wraps: with three posts, row 4 shows post
    // 1.
    const TwitterData& post = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    const auto cell = std::dynamic_pointer_cast<TwitterTweetTableViewCell>(
        tableView.dequeueReusableCell(post.media ? imageCell : textCell, indexPath));
    // A cell of another type can't be filled in, so a plain text cell goes back in its place.
    if (!cell) return tableView.dequeueReusableCell(textCell, indexPath);
    // Has to come before dressRow, so that the row's first calibration finds the icons' pictures
    // in place.
    cell->post().showActionPictures(screenLook());
    SocialFeedChrome::dressRow(*cell, cell->isCalibrated, screenLook(), [this](ui::View& part) { calibrateView(part); });
    // Runs for every request, new cell or reused, because a reused cell still holds the post it
    // showed last.
    cell->configure(post, postPictures);
    return cell;
}

void TwitterFeedSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
}

void TwitterFeedSceneViewController::didSelectRow(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    // Deselects before ending the step, since callDidEndAction can move the scene on at once.
    tableView.deselectRow(indexPath, true);
    callDidEndAction();
}

}  // namespace velkaro
