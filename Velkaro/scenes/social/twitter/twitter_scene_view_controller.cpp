/*
 * Runs the profile scene: a table of posts under a header, with a container parked below the
 * bottom edge that slides up carrying the reply composer. play copies the cue's posts and replies
 * into dataList and replyList, and the table reads its rows from dataList. A tap or the down key
 * calls showReply, which gives the first waiting reply to a new composer; its didReplyAction leads
 * to completeReply, which moves that reply onto the top of the posts and slides the container
 * away. replyViewController stays set until putComposerAway, and this is what keeps a second
 * composer from opening meanwhile.
 */
#include "Velkaro/scenes/social/twitter/twitter_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/social/twitter/social_feed_chrome.h"
#include "Velkaro/scenes/social/twitter/social_pictures.h"
#include "Velkaro/scenes/social/twitter/twitter_tweet_image_table_view_cell.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

namespace velkaro {

namespace {

using Look = TwitterProfileLook;

// Gives nothing both when the setting holds no image file and when the file yields no picture, so
// applySettings keeps the header's present picture in either case.
std::optional<ui::Image> pictureOf(const SettingRead& setting) {
    const auto file = setting.as<ImageFileSetting>();
    if (!file) return std::nullopt;
    const QImage picture = file->loadImage();
    if (picture.isNull()) return std::nullopt;
    return ui::Image(picture);
}

}  // namespace

void TwitterSceneViewController::registerScreen() {
    registerSocialFeedPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<TwitterSceneViewController>(); });
}

void TwitterSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    tableView = ui::make<ui::TableView>();
    root->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    // Automatic adjustment would add to the insets; play computes its start offset from
    // contentInset alone.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // Both identifiers must be registered before rows are asked for, as makeTweetCell dequeues by
    // them.
    tableView->registerCell(textCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<TwitterTweetTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    tableView->registerCell(imageCell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<TwitterTweetImageTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    selectRowsOnTap(tableView);
    attachTable();

    headerView = ui::make<TwitterProfileHeaderView>(metrics());
    headerView->setFrame(root->bounds());
    headerView->attachTo(tableView);

    replyRootView = ui::make<ui::View>();
    replyRootView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(replyRootView);
    const auto container = ui::anchors(replyRootView), edges = ui::anchors(root);
    // The container is as large as the root, and this one constant moves it: the root's height
    // hides it just below the bottom edge, 0 covers the screen. Its subviews travel with it.
    replyRootTopLayout = container.top.constraintEqualTo(edges.top);
    ui::LayoutConstraint::activate({container.width.constraintEqualTo(edges.width), container.height.constraintEqualTo(edges.height),
                                    replyRootTopLayout, container.left.constraintEqualTo(edges.left)});
    replyRootTopLayout->setConstant(root->frame().size.height);
    replyRootView->setBackgroundColor(ui::Color::clear());
    replyRootView->setUserInteractionEnabled(false);

    // Starts from the insets the table has by now and raises only the bottom, so the top inset
    // that play scrolls to is kept.
    ui::EdgeInsets insets = tableView->contentInset();
    insets.bottom += Look::bottomInsetExtra;
    tableView->setContentInset(insets);
    tableView->setScrollIndicatorInsets(insets);
}

// Called on loading and again by each play, because endScene takes both roles away from the table.
void TwitterSceneViewController::attachTable() {
    const auto screen = self<TwitterSceneViewController>();
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(screen));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(screen));
}

// A setting that is left out keeps the value of the step before when the same screen plays on. The
// verified badge is the exception: it falls back to shown.
void TwitterSceneViewController::applySettings(const Step& step) {
    const auto& values = step.settings;
    auto& header = *headerView;
    if (const auto icon = pictureOf(values.userIcon)) header.icon = *icon;
    if (const auto banner = pictureOf(values.headerImage)) header.headerImage = *banner;
    if (const auto name = values.userName.textIfSet()) header.userName = *name;
    if (const auto handle = values.screenName.textIfSet()) header.screenName = *handle;
    if (const auto place = values.location.textIfSet()) header.location = *place;
    if (const auto following = values.following.textIfSet()) header.followingCount = *following;
    if (const auto followers = values.followers.textIfSet()) header.followersCount = *followers;
    if (const auto repeat = values.repeat.onIfSet()) useRepeat = *repeat;
    header.isVerified = values.verifiedUser.onIfSet().value_or(true);
    if (const auto bio = values.bio.textIfSet()) header.bio = *bio;
}

void TwitterSceneViewController::play(const Step& step) {
    attachTable();
    // A composer left open by the step before would make showReply return early, so it is removed
    // without animation first.
    putComposerAway();
    applySettings(step);
    headerView->setPictures(step.screenLook);
    if (const TwitterCue* twitter = step.cue) {
        headerView->blurHeaderImage = twitter->blurHeaderImage.value_or(ui::Image());
        // Both lists are copies. completeReply adds to one and erases from the other, and the
        // cue's own lists stay whole for the next run.
        dataList = twitter->preparedData;
        replyList = twitter->replyData;
        // Replies are posted under the profile's own account, so its name, handle and icon are
        // stamped on each. This has to follow applySettings, which fills those header fields.
        for (TwitterData& reply : replyList) {
            reply.userName = headerView->userName.value_or(QString());
            reply.screenName = headerView->screenName.value_or(QString());
            reply.iconImage = headerView->icon;
        }
        tableView->reloadData();
    }
    headerView->reloadData();
    tableView->setRowHeight(ui::TableView::automaticDimension);
    tableView->setEstimatedRowHeight(Look::estimatedRowHeight);
    tableView->setShowsVerticalScrollIndicator(false);
    // Scrolls to the very top, where the header shows in full: with a top inset of 330 the offset
    // is -330.
    tableView->setContentOffset({0, -tableView->contentInset().top});
    headerView->followScroll();
    view()->layoutIfNeeded();
}

void TwitterSceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    headerView->reloadData();
}

void TwitterSceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    // From here until the next attachTable the table no longer asks this screen for rows or
    // reports taps to it.
    tableView->setDataSource(nullptr);
    tableView->setTableDelegate(nullptr);
}

void TwitterSceneViewController::resetForNextRun() { headerView->removeFromSuperview(); }

int TwitterSceneViewController::numberOfRowsInSection(ui::TableView&, int) {
    // An endless list of no posts has nothing to repeat.
    if (dataList.empty()) return 0;
    // With repeat on, the table is told of 1,048,576 rows however few posts there are;
    // makeTweetCell wraps the index.
    return useRepeat ? repeatRowCount : static_cast<int>(dataList.size());
}

std::shared_ptr<ui::TableViewCell> TwitterSceneViewController::makeTweetCell(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Row 4 of three posts shows post 4 % 3 = 1. The division is sound because an empty list
    // reports no rows.
    const TwitterData& post = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    const auto cell = std::dynamic_pointer_cast<TwitterTweetTableViewCell>(
        table.dequeueReusableCell(post.media ? imageCell : textCell, indexPath));
    // A cell of another class cannot take a post, so a bare text cell stands in and the table
    // still gets a row.
    if (!cell) return table.dequeueReusableCell(textCell, indexPath);
    cell->post().showActionPictures(screenLook());
    SocialFeedChrome::dressRow(*cell, cell->isCalibrated, screenLook(), [this](ui::View& part) { calibrateView(part); });
    cell->configure(post, postPictures);
    return cell;
}

void TwitterSceneViewController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
}

void TwitterSceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // The tap after the last reply has been posted finds the list empty and ends the step.
    if (!replyList.empty()) {
        showReply();
    } else {
        callDidEndAction();
    }
}

void TwitterSceneViewController::showReply() {
    // The second test also covers a composer that has sent its reply and is still sliding out.
    if (replyList.empty() || replyViewController) return;
    // The look is copied into the colour function, so the composer does not reach back into this
    // screen for it.
    const ScreenLook look = screenLook();
    replyViewController = ui::make<TwitterSceneReplyViewController>(
        metrics().composerTopSpace, [look](const ui::Color& color) { return look.color(color); });
    // The record and the action must be set before view() is called below, since loading the view
    // runs the composer's viewDidLoad, which already fills the views from data.
    replyViewController->data = replyList.front();
    // Held weakly, because this screen owns the composer that stores the action.
    replyViewController->didReplyAction = foundation::guard(
        weakSelf<TwitterSceneViewController>(),
        [](TwitterSceneViewController& screen, const std::optional<TwitterData>& data) { screen.completeReply(data); });
    addChild(replyViewController);
    const auto& composer = replyViewController->view();
    replyRootView->addSubview(composer);
    replyViewController->didMoveToParent(self<TwitterSceneViewController>());
    pinEdgesToSuperview(composer);
    replyRootView->setUserInteractionEnabled(true);
    calibrateView(*composer);
    // Fills the composer a second time, now that calibrateView has gone over its views.
    replyViewController->configure();
    replyRootTopLayout->setConstant(0);
    // Serves both as a call inside the animation, without arguments, and as its completion, which
    // passes one; the open parameter pack accepts either. The caret is thus placed during the
    // slide and once more at its end.
    const auto composerCaret = foundation::guard(std::weak_ptr(replyViewController),
                                                 [](TwitterSceneReplyViewController& shown, auto&&...) { shown.updateCaret(); });
    ui::View::animate(
        Look::slideDuration,
        [root = view(), composerCaret] {
            root->layoutIfNeeded();
            composerCaret();
        },
        composerCaret);
    setStatusBar(StatusBarState::Content::dark);
}

// Moves the sent reply from the waiting list to the posts and closes the composer; without data it
// just closes. Three posts and two replies become four and one. The data refers to the composer's
// own copy, so erasing the front of replyList leaves it valid.
void TwitterSceneViewController::completeReply(const std::optional<TwitterData>& data) {
    if (data && !replyList.empty()) {
        replyList.erase(replyList.begin());
        dataList.insert(dataList.begin(), *data);
        // The endless list has a fixed number of rows: it starts again with the reply on top.
        if (useRepeat) {
            tableView->reloadData();
        } else {
            // The list has already grown by one at this point, which the table needs: its new row
            // count must match the inserted row.
            tableView->insertRows({ui::IndexPath::forRow(0, 0)});
        }
    }
    replyRootTopLayout->setConstant(view()->frame().size.height);
    ui::View::animate(
        Look::slideDuration, [root = view()] { root->layoutIfNeeded(); },
        foundation::guard(weakSelf<TwitterSceneViewController>(), [](TwitterSceneViewController& screen, bool) {
            screen.putComposerAway();
        }));
    setStatusBar(StatusBarState::Content::light);
}

// Works with or without a composer, so play can call it unconditionally and the end of the slide
// can use it too. The top constant is computed anew from the view's current height.
void TwitterSceneViewController::putComposerAway() {
    if (replyViewController) {
        const auto& composer = replyViewController->view();
        ui::removeAllConstraints(*composer);
        // Leaving a parent controller keeps this order: announce the move, take the view out, then
        // drop the child.
        replyViewController->willMoveToParent(nullptr);
        composer->removeFromSuperview();
        replyViewController->removeFromParent();
        replyViewController = nullptr;
    }
    replyRootTopLayout->setConstant(view()->frame().size.height);
    replyRootView->setUserInteractionEnabled(false);
}

void TwitterSceneViewController::setStatusBar(StatusBarState::Content content) {
    host()->changeStatusBar([content](StatusBarState& bar) {
        bar.statusBarStyle = content;
        bar.visible = true;
    });
}

// For the reply "hi" the first press opens the composer, the next two type and the fourth makes
// the keyboard finish, which sends. Presses after that are ignored while the composer slides out.
void TwitterSceneViewController::handleDownKey() {
    if (!replyViewController) {
        showReply();
    } else if (!replyViewController->hasSent()) {
        replyViewController->keyboardViewController->typeNextCharacter();
    }
}

// The down key is awaited as long as a composer is unsent or a reply is waiting. After the last
// reply is sent both are false, and the result is empty even though the composer is still on its
// way out.
std::optional<Qt::Key> TwitterSceneViewController::awaitedKey() const {
    const bool composing = replyViewController && !replyViewController->hasSent();
    if (composing || !replyList.empty()) return Qt::Key_Down;
    return std::nullopt;
}

}  // namespace velkaro
