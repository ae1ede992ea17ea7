/*
 * Lays a table of notifications over a lock screen and plays one cue at a time into it. play()
 * picks the look's numbers, which the row identifiers, insets, clock and fading all read, then
 * schedules the cue's records. They come in through arrive(), which puts them on top of list and
 * of the table together, or parks them in setupNotifications until viewDidAppear(). A record's
 * didDisplay flag links the two halves of a pop-in: cellForRow() builds an undisplayed record's
 * row transparent, and willDisplayCell() sets the flag and starts the animation. The clock's room
 * is an empty table header sized by placeClock(), while scrolling and layout recheck through
 * updateBottomFading() what the rows cover at the bottom.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_rows.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os10_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <initializer_list>

namespace velkaro {

namespace {

using Screen = NotificationScreenOS13SceneViewController;
using Cell = NotificationScreenSceneCell;
using OS10Cell = NotificationScreenSceneOS10Cell;
using OS11Cell = NotificationScreenSceneOS11Cell;

// One row class serves several identifiers. The class chosen here is what fill() later finds with
// its dynamic cast, so it also decides whether a row gets the button set-up.
template <class Row>
void registerRows(ui::TableView& table, std::initializer_list<QString> identifiers) {
    for (const QString& identifier : identifiers) {
        table.registerCell(identifier, [](const QString& reuse) -> std::shared_ptr<ui::TableViewCell> {
            return ui::make<Row>(ui::TableViewCellStyle::Default, reuse);
        });
    }
}

}  // namespace

// Needed before a cue can open this screen. The scene registry's maker ignores the look it is
// given, because one class serves them all and picks its numbers in play(). Its static cast relies
// on the storyboard entry registered just before it.
void Screen::registerScreen() {
    LockScreenAssets::registerFolder();
    ui::StoryboardRegistry::shared().registerController(storyboard, sceneKey, [] { return ui::make<Screen>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::static_pointer_cast<ScenePlayerViewController>(ui::StoryboardRegistry::shared().instantiate(storyboard, sceneKey));
    });
}

// View build: the list over the lock screen, the clock's room as its header.

void Screen::viewDidLoad() {
    LockScreenSceneViewController::viewDidLoad();
    const auto& root = view();
    const auto self = this->self<Screen>();
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setEstimatedRowHeight(estimatedRowHeight);
    // Rows take their height from their own constraints. The estimate is also the height
    // cellForRow() gives a row that has none yet.
    tableView->setRowHeight(ui::TableView::automaticDimension);
    tableView->setBackgroundColor(ui::Color::clear());
    // The table adds no safe-area inset of its own, so the header's height alone places the first
    // row under the clock.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    tableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(tableView);
    const auto list = ui::anchors(std::static_pointer_cast<ui::View>(tableView)), screen = ui::anchors(root);
    // The screen's bottom equals the list's bottom plus the constant, so a positive constant
    // shortens the list: 90 ends it 90 points above the screen's bottom. play() sets it for each
    // look.
    tableViewBottomSpace = screen.bottom.constraintEqualTo(list.bottom);
    ui::LayoutConstraint::activate({list.left.constraintEqualTo(screen.left), list.right.constraintEqualTo(screen.right),
                                    list.top.constraintEqualTo(screen.top), tableViewBottomSpace});
    // The header starts without height; placeClock() gives it one when the look and the clock are
    // known.
    tableHeaderView->setFrame({{0, 0}, {root->frame().width(), 0}});
    tableView->setTableHeaderView(tableHeaderView);
    registerRows<Cell>(*tableView, {Cell::basicCell, Cell::basicMouseOSCell, Cell::basicMouseOSWithSenderCell});
    registerRows<OS10Cell>(*tableView, {OS10Cell::reuseIdentifier, OS10Cell::withSenderIdentifier});
    // The os15 identifiers share the os11 row class, so fill() gives those rows buttons and group
    // counts as well.
    registerRows<OS11Cell>(*tableView, {OS11Cell::basicOS11Cell, OS11Cell::basicOS11WithSenderCell, OS11Cell::basicOS11DarkCell,
                                        OS11Cell::basicOS11DarkWithSenderCell, Cell::basicOS15Cell, Cell::basicOS15DarkCell});
}

// Set-up.

void Screen::play(const Step& step) {
    // The lock screen's set-up decides these its own way; here a cue without the switch keeps the last one's.
    const bool tapBefore = enableTapToContinue, transitionBefore = useTransition, nextTransitionBefore = hasNextTransition;
    look_ = lookFor(screenLook().look());
    LockScreenSceneViewController::play(step.base);
    enableTapToContinue = tapBefore;
    useTransition = transitionBefore;
    hasNextTransition = nextTransitionBefore;
    const NotificationScreenStepSettings& read = step.settings;

    scrollToTop();
    tableViewBottomSpace->setConstant(look_.listBottomSpace);
    ui::EdgeInsets inset = tableView->contentInset();
    inset.bottom = look_.listBottomInset;
    tableView->setContentInset(inset);
    // The list and the table are emptied together, so that their row counts agree when the
    // arrivals are inserted later.
    if (read.clearPreviousNotifications.on()) {
        list.clear();
        tableView->reloadData();
    }
    // An unset switch counts as on; only an explicit off suppresses both the vibration and the
    // arrivals.
    const bool makeNew = read.makeNewNotification.onIfSet().value_or(true);
    readListSwitches(read);
    // A set-up while the player prepares or preloads the scene is not the cue playing: nothing arrives.
    const bool rehearsal = host()->isPreparing() || host()->isPreloading();
    if (makeNew && !rehearsal) {
        startVibration(read.vibrate.choice<VibratePattern>());
        scheduleArrivals(step, read.enableAnimation.on());
    }
    hideShortcutsWhenAsked(read);
    const QString blank = QStringLiteral(" ");
    // Blank means a single space in both labels. A blank time with a visible date keeps the normal
    // room.
    const bool blankClock = timeLabel->text() == blank && dateLabel->text() == blank;
    // Set before placeClock(), which derives the clock's top and the header's height from it.
    clockRoom_ = look_.headerHeight(view()->frame().height(), read.removeSpaceOnTop.on() && blankClock);
    placeClock();
    scrollToTop();
    const auto visible = tableView->visibleCells();
    updateBottomFading(visible.empty() ? emptyListExtra : visible.back()->frame().height());
    if (useTransition) {
        // Modifiers go on at once only if the screen is already showing. Otherwise they are
        // cleared here, and viewDidAppear() applies them.
        if (isAppeared) applyTransitionModifiers();
        else ui::SharedElementTransition::clearModifiers(*view());
    }
}

NotificationScreenOS13Look Screen::lookFor(velkaro::Appearance shown) const {
    return NotificationScreenOS13Look::forLook(shown, NotificationScreenOS13Look::Metrics::forDevice());
}

void Screen::scheduleArrivals(const Step& step, bool enableAnimation) {
    // A step without a notification cue simply brings no records.
    const auto* notificationCue = step.cue<NotificationScreenCue>();
    if (!notificationCue) return;
    const auto& records = notificationCue->notifications;
    // Only the records up to the start index pop in; the later ones are there already.
    const std::int64_t start = notificationCue->startAnimationIndex;
    // With three records, start index 0 and the animation on, the count is 1: the first record
    // pops in and the other two are there at once.
    const std::size_t animatedCount = NotificationListFlow::classicPoppingCount(records.size(), start, enableAnimation);
    // The closure holds its own copy of the records, and the span is taken from that copy when it
    // runs. The count must not exceed the number of records, since first() and subspan() do not
    // check it. The popping records go in first, so the later ones land above them.
    after<Screen>(arrivalDelay, [records, animatedCount](Screen& screen) {
        const std::span<const std::shared_ptr<NotificationData>> arriving = records;
        screen.arrive(arriving.first(animatedCount), true);
        screen.arrive(arriving.subspan(animatedCount), false);
    });
}

void Screen::endScene(bool sameScreenFollows) {
    LockScreenSceneViewController::endScene(sameScreenFollows);
    // Arrivals waiting for the screen to show belong to the step that ends.
    setupNotifications.clear();
}

void Screen::viewWillAppear(bool animated) {
    LockScreenSceneViewController::viewWillAppear(animated);
    // The clock's face is set only now.
    placeClock();
}

void Screen::viewDidAppear(bool animated) {
    LockScreenSceneViewController::viewDidAppear(animated);
    scrollToTop();
    if (useTransition) applyTransitionModifiers();
    if (!setupNotifications.empty()) {
        // The exchange empties the waiting list as the closure is made, so a second appearance
        // does not insert the same records again.
        after<Screen>(0, [records = std::exchange(setupNotifications, {})](Screen& screen) { screen.insertAnimated(records); });
    }
}

void Screen::callDidEndAction() {
    // Set before the base method ends the step, so that the flag is in place when the next screen
    // is set up. Without a host nothing is changed.
    if (const auto shown = host(); useTransition && shown) shown->changeStatusBar([](StatusBarState& bar) { bar.disableAnimation = true; });
    LockScreenSceneViewController::callDidEndAction();
}

void Screen::handleTap(ui::GestureRecognizer&) {
    if (enableTapToContinue) callDidEndAction();
}

void Screen::screenDidTurnBackOn() { scrollToTop(); }

// The resting position is minus the top inset, not zero: an inset of 20 gives an offset of -20.
void Screen::scrollToTop() { tableView->setContentOffset({0, -tableView->adjustedContentInset().top}, false); }

// Arrivals.

void Screen::arrive(std::span<const std::shared_ptr<NotificationData>> records, bool animated) {
    if (records.empty()) return;
    if (!animated) {
        // Marked before the insertion, because inserting asks cellForRow() for cells. An unmarked
        // record would come out transparent and pop in.
        for (const auto& record : records) record->didDisplay = true;
        // Inserted rather than reloaded, so that a row popping in keeps its cell.
        ui::View::performWithoutAnimation([&] { insertOnTop(records, ui::TableViewRowAnimation::None); });
        tableView->layoutIfNeeded();
    } else if (isAppeared) {
        insertAnimated(records);
    } else {
        // Added behind the records already waiting, so they keep their order of arrival.
        setupNotifications.insert(setupNotifications.end(), records.begin(), records.end());
    }
}

// didDisplay stays false here, so the new rows start transparent and willDisplayCell() pops them
// in. The surrounding animation moves the older rows down over half a second.
void Screen::insertAnimated(std::span<const std::shared_ptr<NotificationData>> records) {
    ui::View::animate(insertDuration, [this, records] { insertOnTop(records, ui::TableViewRowAnimation::Fade); });
    // Laid out, and so popping in, in this turn rather than whenever the next frame comes.
    tableView->layoutIfNeeded();
}

void Screen::insertOnTop(std::span<const std::shared_ptr<NotificationData>> records, ui::TableViewRowAnimation animation) {
    // The list changes before the table is told, since the table asks the data source for its rows
    // during the insertion. Three records give the paths 0, 1 and 2, and the former row 0 becomes
    // row 3.
    list.prepend(records);
    std::vector<ui::IndexPath> rows;
    rows.reserve(records.size());
    for (std::size_t row = 0; row < records.size(); ++row) rows.push_back(ui::IndexPath::forRow(int(row), 0));
    tableView->insertRows(rows, animation);
}

// The list.

int Screen::numberOfRowsInSection(ui::TableView&, int) { return int(list.rows().size()); }

std::shared_ptr<ui::TableViewCell> Screen::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto& record = list.rows().at(std::size_t(indexPath.row()));
    const bool hasSender = !record->senderName.isEmpty();
    // The cast needs each identifier the look can return to be registered in viewDidLoad() with a
    // class derived from the shared cell. A new identifier has to be added there too.
    const auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(look_.reuseIdentifier(hasSender, screenLook().isDark()), indexPath));
    fill(*cell, *record, hasSender);
    // Set for both cases, because a reused cell may still carry the other value.
    cell->contentView()->setAlpha(record->didDisplay ? 1 : 0);
    // A new cell has no size yet. Giving it the table's width lets the layout below wrap its text
    // at the right place.
    if (cell->bounds().height() <= 0) cell->setFrame({{0, 0}, {table.bounds().width(), table.estimatedRowHeight()}});
    cell->layoutIfNeeded();
    return cell;
}

// A dequeued cell may have shown another record before, so its texts, pictures and actions are
// written anew, with empty values where this record has none.
void Screen::fill(Cell& cell, const NotificationData& record, bool hasSender) {
    const ScreenLook shown = screenLook();
    const auto buttons = std::dynamic_pointer_cast<OS11Cell>(cell.shared_from_this());
    if (buttons) buttons->applyLook(shown);
    else cell.applyStyle(shown);
    cell.setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    using Title = NotificationScreenOS13Look::Title;
    // For the app name MESSAGES and the sender A, a look with the app name over the sender shows
    // MESSAGES above A. Other looks show A as the title and leave the sender line empty.
    cell.titleLabel->setText(look_.title == Title::appNameOverSender ? record.appName : record.senderName);
    // The rows showing the sender as their title have no sender line of their own.
    cell.senderLabel->setText(look_.title == Title::appNameOverSender && hasSender ? record.senderName : QString());
    // Semibold titles and rows with their own faces take the sender's size, the rest the app
    // name's. In the weight below, semibold wins over light.
    const double titleSize = look_.titleSemibold || look_.keepsOwnFaces ? record.senderFontSize : record.appNameFontSize;
    const ui::FontWeight titleWeight = look_.titleSemibold ? ui::FontWeight::Semibold : look_.titleLight ? ui::FontWeight::Light : ui::FontWeight::Regular;
    if (look_.keepsOwnFaces) {
        // The mouse look's rows keep their own faces, only at the record's size.
        cell.titleLabel->setFont(cell.titleLabel->font().withSize(titleSize));
        cell.senderLabel->setFont(cell.senderLabel->font().withSize(record.senderFontSize));
    } else {
        cell.titleLabel->setFont(ui::Font::systemFont(titleSize, titleWeight));
        cell.senderLabel->setFont(ui::Font::systemFont(record.senderFontSize, look_.senderSemibold ? ui::FontWeight::Semibold : ui::FontWeight::Regular));
    }
    // The screen holds the table and its rows hold this action, so a strong reference to the
    // screen would keep them all alive in a ring.
    const auto endStep = foundation::guard(weakSelf<Screen>(), [](Screen& screen) {
        if (screen.didEndAction) screen.didEndAction();
    });
    cell.slideDescriptionLabel->setHidden(!look_.showsTitleStrip && !look_.plainBars);
    if (buttons) {
        // A reused row may have been left slid over its buttons by its last record.
        buttons->resetState();
        buttons->openAction = endStep;
        buttons->viewAction = endStep;
        // Clearing removes the row and leaves the step running, unlike the other two buttons. The
        // cell is held weakly because the action is stored in the cell itself.
        buttons->clearAction = foundation::guard(weakSelf<Screen>(), [weakCell = std::weak_ptr<Cell>(std::static_pointer_cast<Cell>(cell.shared_from_this()))](Screen& screen) {
            foundation::guard(weakCell, [&screen](Cell& shownCell) { screen.removeRow(shownCell); })();
        });
        buttons->groupCount = record.groupCount;
        buttons->updateGroupViews();
    }
    cell.didEndAction = endStep;
    cell.contentLabel->setAttributedText(record.attributedMessage);
    cell.contentLabel->setFont(ui::Font::systemFont(record.messageFontSize));
    cell.extraTitleLabel->setText(QString());
    cell.timeLabel->setText(record.when);
    cell.timeLabel->setFont(ui::Font::systemFont(record.whenFontSize, ui::FontWeight::Light));
    cell.slideDescriptionLabel->setText(record.replyText);
    cell.iconImageView->layer()->setCornerRadius(2);
    cell.iconImageView->setClipsToBounds(true);
    // Without an attachment the picture is emptied and its height below becomes 0, so a reused row
    // keeps neither the old picture nor its room.
    cell.attachmentImageView->setImage(record.attachment.value_or(ui::Image{}));
    cell.updateBottomConstraint();
    cell.attachmentHeight->setConstant(record.attachment ? record.attachmentSize : 0);
    notification_rows::showIcons(cell, record, shown);
    cell.attachmentImageView->layer()->setCornerRadius(look_.attachmentCornerRadius);
    cell.attachmentImageView->setClipsToBounds(true);
    cell.attachmentImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Called last, so that a subclass can change anything set above.
    finishFilling(cell, record);
}

void Screen::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) {
    if (indexPath.row() >= int(list.rows().size())) return;
    const auto& record = list.rows()[std::size_t(indexPath.row())];
    if (record->didDisplay) return;
    // Set before the animation starts, so a row scrolled out and back in does not pop in twice.
    // hideForArrival() runs right now, and what it returns runs after the short delay.
    record->didDisplay = true;
    afterDelay(arrivalDelay, notification_rows::hideForArrival(cell, notification_rows::scaleAndFade()));
}

// Works from the cell rather than from an index remembered when it was filled, because records
// arriving on top shift the rows.
void Screen::removeRow(const ui::TableViewCell& cell) { notification_rows::removeRowOfCell(*tableView, list, cell); }

// The lock screen under the list.

void Screen::viewWillLayoutSubviews() {
    LockScreenSceneViewController::viewWillLayoutSubviews();
    const double width = view()->frame().width(), height = view()->frame().height();
    topBar->setFrame({{(width - 100) / 2, 6}, {100, 16}});
    bottomBarImageView->setFrame({{(width - 36) / 2, height - 17}, {36, 7}});
    updateBottomFading(0);
}

void Screen::placeClock() {
    // Either the clock and date fill the header's room just above the first row, or the room lies above
    // the clock and the list starts under the date.
    const double dateGap = dateLabelTopConstraint ? dateLabelTopConstraint->constant() : 0;
    // Uses the labels' natural heights, which depend on their fonts, so the result can differ
    // between play() and viewWillAppear().
    const double stack = timeLabel->intrinsicContentSize().height + dateGap + dateLabel->intrinsicContentSize().height;
    // With a room of 200, a stack of 120 and a minimum of 60, the top is max(60, 200 - 120 - 8) =
    // 72 and the header stays 200. A minimum of 100 puts the top at 100 and the header at 228.
    // With the room above the clock, the top is 200 and the header 328.
    const double top = look_.clockAboveRoom ? clockRoom_ : std::max(look_.clockTopMinimum, clockRoom_ - stack - clockGap);
    // A clock held low under the island pushes the first row down with it.
    const double header = look_.clockAboveRoom ? clockRoom_ + stack + clockGap : std::max(clockRoom_, top + stack + clockGap);
    if (topViewHeight && topViewHeight->constant() != top) topViewHeight->setConstant(top);
    if (tableHeaderView->frame().height() != header) {
        tableHeaderView->setFrame({{0, 0}, {view()->frame().width(), header}});
        // The table takes the header's height when the header is handed over, so the same view is
        // set again after a resize.
        tableView->setTableHeaderView(tableHeaderView);
    }
}

void Screen::scrollViewDidScroll(ui::ScrollView&) { updateBottomFading(0); }

void Screen::updateBottomFading(double extra) {
    // The bottom edge of the content in screen coordinates: 600 points of content scrolled by 100,
    // in a table at the top of the screen, end at 500.
    const double y = tableView->contentSize().height - tableView->contentOffset().y + tableView->frame().origin.y;
    // Scrolling and layout call this often; an unchanged edge returns before any animation is
    // started again. lastY_ is empty at first, so the first call goes through.
    if (lastY_ == y) return;
    lastY_ = y;
    if (!look_.fadesHintUnderList) return;
    if (look_.fadesButtonsUnderList) {
        double reach = 0;
        // The lowest edge among the visible rows, converted to screen coordinates, with extra
        // added to each.
        for (const auto& cell : tableView->visibleCells()) reach = std::max(reach, cell->convertRect(cell->bounds(), view().get()).maxY() + extra);
        // Only the left button's top is measured, and the result goes to all four views. With that
        // top at 750, a reach of 760 hides them and a reach of 750 does not.
        const double alpha = leftBlurSlideView->frame().minY() < reach ? 0 : 1;
        const std::vector<std::shared_ptr<ui::View>> buttons{leftBlurSlideView, rightBlurSlideView, lightSlideImageView, cameraSlideImageView};
        ui::View::animate(buttonsFade, [buttons, alpha] {
            for (const auto& button : buttons) button->setAlpha(alpha);
        });
    }
    // The hint's animation stops once the content passes its top edge, and runs while the hint is
    // clear.
    if (y > pressHomeLabel->frame().minY()) pressHomeLabel->layer()->removeAllAnimations();
    else animateUnlockHint();
    // On a screen 852 points high the bar's top is at 835, so content ending at 840 hides it and
    // content ending at 835 leaves it.
    const double barAlpha = bottomBarImageView->frame().minY() < y ? 0 : 1;
    // Compared first, so that no fade starts towards a value the bar already has.
    if (bottomBarImageView->alpha() != barAlpha) {
        const auto bar = bottomBarImageView;
        ui::View::animate(bottomFade, [bar, barAlpha] { bar->setAlpha(barAlpha); });
    }
}

}  // namespace velkaro
