/*
 * Puts arriving notifications into a list on the lock screen and keeps the clock and the bottom
 * buttons clear of it. A step only leaves an arrival in the list's flow; the end of set-up, a
 * timed wait or the screen's appearance then runs it. Running it appends records, and the table
 * builds their cells from those records and reveals them when they are about to display. Scrolling
 * and layout both lead to one pass that measures the visible cells against the clock and the
 * buttons. The table is flipped vertically, so its top is the display's bottom throughout.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_springs.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_rows.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <initializer_list>

namespace velkaro {

namespace {

using Screen = NotificationScreenOS16SceneViewController;
using Cell = NotificationScreenSceneCell;
using OS11Cell = NotificationScreenSceneOS11Cell;

// The tests compare this exact string with the layer's animation keys.
const QString heightSpringKey = QStringLiteral("scaleBounceY");

}  // namespace

void Screen::registerScreen() {
    // The factory ignores the look it is handed: play() asks screenLook() for it at each step.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(); });
}

// View build.

void Screen::viewDidLoad() {
    // The base goes first, so the list added further down lies over the views it has put into the
    // root by then.
    LockScreenOS16SceneViewController::viewDidLoad();
    const auto& root = view();
    tableView->setEstimatedRowHeight(estimatedRowHeight);
    tableView->setRowHeight(ui::TableView::automaticDimension);
    const auto self = this->self<Screen>();
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setClipsToBounds(true);
    tableView->setBackgroundColor(ui::Color::clear());
    // The insets set in play() are then the whole inset, with nothing added for the safe area.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // Left on, the autoresizing mask would bring constraints of its own that clash with the four
    // below.
    tableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(tableView);
    const auto list = ui::anchors(std::static_pointer_cast<ui::View>(tableView)), screen = ui::anchors(root);
    ui::LayoutConstraint::activate({list.left.constraintEqualTo(screen.left), list.right.constraintEqualTo(screen.right),
                                    list.top.constraintEqualTo(screen.top), list.bottom.constraintEqualTo(screen.bottom)});
    // cellForRow() chooses among these three identifiers and the two mouse ones below, so a new
    // choice there needs its registration here.
    for (const QString& identifier : {Cell::basicOS15Cell, Cell::basicOS15DarkCell, Cell::basicOS15ExtraTitleCell}) {
        tableView->registerCell(identifier, [](const QString& reuse) -> std::shared_ptr<ui::TableViewCell> {
            return ui::make<OS11Cell>(ui::TableViewCellStyle::Default, reuse);
        });
    }
    for (const QString& identifier : {Cell::basicMouseOSCell, Cell::basicMouseOSWithSenderCell}) {
        tableView->registerCell(identifier, [](const QString& reuse) -> std::shared_ptr<ui::TableViewCell> {
            return ui::make<Cell>(ui::TableViewCellStyle::Default, reuse);
        });
    }
    // Upside down: row 0 rests at the bottom and each newer row sits above it.
    tableView->setTransform(ui::AffineTransform::scale(1, -1));
}

// Set-up.

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    // The caller's completion runs before the arrival is scheduled. The weak reference keeps a
    // waiting set-up from holding the screen alive.
    LockScreenOS16SceneViewController::endSetUpWhenReady([completion = std::move(completion), weak = weakSelf<Screen>()] {
        if (completion) completion();
        foundation::guard(weak, [](Screen& screen) { screen.scheduleArrival(); })();
    });
}

void Screen::play(const Step& step) {
    const NotificationScreenStepSettings& read = step.settings;
    // Worked out anew at each step, since the screen can outlive a cue; the insets below and the
    // cells built later read it.
    look_ = NotificationScreenOS16Look::forLook(screenLook().look(), NotificationScreenOS16Look::Metrics::forDevice());
    // A step that leaves the setting out keeps the value from before.
    if (const auto transition = read.useTransition.onIfSet()) useTransition = *transition;
    LockScreenOS16SceneViewController::play(step.base);
    // Read once the base has played the step. didScrollContent() may shrink the clock area below
    // this height but never raises it above; with no height constraint, 200 stands in.
    initialTopOffset = topViewHeight ? topViewHeight->constant() : defaultClockArea;

    // This only notes the wish, and showNotifications() acts on it when rows come. A step that
    // clears but makes nothing new therefore leaves the rows on show standing.
    list.clearBeforeNextRow(read.clearPreviousNotifications.on());
    if (read.clearPreviousNotifications.on()) {
        backgroundOverlay->setAlpha(0);
        // On show the old rows stay until the first row of the new arrival comes.
        if (!isAppeared) clearList();
    }
    bool makeNew = true;
    if (const auto make = read.makeNewNotification.onIfSet()) makeNew = *make;
    readListSwitches(read);
    // The flip swaps the ends: a top inset of 120 holds row 0 that far above the display's lower
    // edge, and clockBand leaves 200 at the upper end.
    tableView->setContentInset({.top = look_.bottomBand, .left = 0, .bottom = clockBand, .right = 0});
    list.expect(NotificationListFlow::arrivalOf(read, step.cue<NotificationScreenCue>(), nullptr, makeNew,
                                                host()->isPreparing() || host()->isPreloading()));

    if (const auto system = read.alwaysUseSystemFont.onIfSet()) useOldFont = *system;
    hideShortcutsWhenAsked(read);
    // Zero lifts the limit on lines, so a long text wraps instead of being cut.
    pressHomeLabel->setNumberOfLines(0);
    pressHomeLabel->setTextAlignment(ui::TextAlignment::Right);
}

void Screen::clearList() {
    // The table counts its rows from the list, so it must reload whenever the list is emptied; a
    // stale count would not add up at the next insertion.
    list.clear();
    tableView->reloadData();
}

void Screen::endScene(bool sameScreenFollows) {
    LockScreenOS16SceneViewController::endScene(sameScreenFollows);
    // An arrival that has not run belongs to the step that ends; its wait ended with the step.
    list.dropArrival();
}

// Arrivals.

void Screen::scheduleArrival() {
    // viewDidAppear() may have run the arrival before set-up ended; then there is nothing left to
    // wait for.
    if (!list.expectsArrival()) return;
    if (didAppeared && view()->window()) {
        runPendingArrival();
        return;
    }
    after<Screen>(arrivalWait, [](Screen& screen) { screen.runPendingArrival(); });
}

void Screen::viewDidAppear(bool animated) {
    LockScreenOS16SceneViewController::viewDidAppear(animated);
    runPendingArrival();
}

void Screen::runPendingArrival() {
    if (!list.expectsArrival()) return;
    // Taking the arrival uses it up, so a second caller stops at the check above and the cue
    // vibrates and sounds once.
    const NotificationListFlow::Arrival arrival = *list.takeArrival();
    const NotificationScreenStepSettings& read = arrival.settings;
    startVibration(read.vibrate.choice<VibratePattern>());
    playNotificationAudio(read);
    // Vibration and sound come before this check, so a cue that makes no new notification still
    // vibrates.
    if (!arrival.willAdd || arrival.duringPreparation) return;
    const bool enable = read.enableAnimation.on();
    const std::span<const std::shared_ptr<NotificationData>> records = arrival.records;
    // The records before the start index are there already; the others come in.
    const std::size_t firstAnimated = NotificationListFlow::standingCount(records.size(), arrival.startIndex, enable);
    showNotifications(records.first(firstAnimated), false);
    showNotifications(records.subspan(firstAnimated), true);
}

void Screen::showNotifications(std::span<const std::shared_ptr<NotificationData>> records, bool animated) {
    // Without this stop an empty batch would use up a requested clearing and bring no row in its
    // place.
    if (records.empty()) return;
    // The reload brings the table down to no rows before the insertion below, whose row count has
    // to match the list's.
    if (list.clearIfAsked()) tableView->reloadData();
    const int first = int(list.rows().size());
    if (animated) {
        std::vector<ui::IndexPath> rows;
        rows.reserve(records.size());
        bool grouped = false;
        for (const auto& record : records) {
            // Marks the row as still to be revealed: cellForRow() builds it transparent and
            // willDisplayCell() animates it.
            record->didDisplay = false;
            rows.push_back(ui::IndexPath::forRow(list.append(record), 0));
            grouped = grouped || record->groupCount > 0;
        }
        // The list has grown already, as the table needs: on insertion it expects the old count
        // plus the new rows.
        tableView->insertRows(rows, ui::TableViewRowAnimation::Fade);
        if (grouped) tableView->reloadData();
        // The rows are laid out, and so revealed, in this turn rather than whenever the next frame comes.
        tableView->layoutIfNeeded();
    } else {
        ui::View::performWithoutAnimation([&] {
            for (const auto& record : records) {
                // Set before the reload, so the cell is built opaque and willDisplayCell() passes
                // it over.
                record->didDisplay = true;
                list.append(record);
            }
            tableView->reloadData();
        });
    }
    // With two rows standing and three arriving, first is 2 and last is 4.
    const int last = first + int(records.size()) - 1;
    after<Screen>(0, [last, animated](Screen& screen) { screen.scrollToNotification(last, animated); });
    if (look_.springArrival) {
        // The fade starts after 0.1 seconds and lasts 0.3. An arrival with both still and animated
        // records starts it twice, with the same end.
        after<Screen>(overlayFadeDelay, [](Screen& screen) {
            const auto overlay = screen.backgroundOverlay;
            ui::View::animate(overlayFade, [overlay] { overlay->setAlpha(1); });
        });
    }
}

void Screen::scrollToNotification(int row, bool animated) {
    // The call comes later than the insertion, so the screen may have left its window or the row
    // may have been removed meanwhile.
    if (!tableView->window() || row >= tableView->numberOfRowsInSection(0)) return;
    // In the flipped table, Bottom means the upper end on the display.
    tableView->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Bottom, animated);
}

// The list.

int Screen::numberOfRowsInSection(ui::TableView&, int) { return int(list.rows().size()); }

std::shared_ptr<ui::TableViewCell> Screen::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto& record = list.rows().at(std::size_t(indexPath.row()));
    const ScreenLook shown = screenLook();
    // The order settles overlaps: the mouse look goes before dark, and dark before an extra title,
    // so a dark record with an extra title still takes the dark cell.
    const QString& identifier = look_.mouseCells ? (record->senderName.isEmpty() ? Cell::basicMouseOSCell : Cell::basicMouseOSWithSenderCell)
                                : shown.isDark() ? Cell::basicOS15DarkCell
                                : record->extraTitle.isEmpty() ? Cell::basicOS15Cell
                                                               : Cell::basicOS15ExtraTitleCell;
    const auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(identifier, indexPath));
    // Null for the mouse cells, which are registered as the plain class; they get no swipe buttons
    // and no group cards.
    const auto buttons = std::dynamic_pointer_cast<OS11Cell>(cell);
    if (buttons) buttons->applyLook(shown);
    else cell->applyStyle(shown);
    // Turns the cell back over; in the flipped table its content would stand on its head.
    cell->setTransform(ui::AffineTransform::scale(1, -1));
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // This condition has to agree with the one in willDisplayCell(): a row made transparent here
    // but skipped there would stay invisible. A record with a group count of 5 is opaque from the
    // start.
    cell->contentView()->setAlpha(!record->didDisplay && record->groupCount == 0 ? 0 : 1);
    // The table keeps its cells and the screen keeps the table, so a strong reference here would
    // form a cycle. didEndAction is looked up at the tap, not when the cell is built.
    const auto endStep = foundation::guard(weakSelf<Screen>(), [](Screen& screen) {
        if (screen.didEndAction) screen.didEndAction();
    });
    if (buttons) {
        // A reused cell may still be slid open from the record it showed before.
        buttons->resetState();
        buttons->slideDescriptionLabel->setHidden(true);
        buttons->openAction = endStep;
        buttons->viewAction = endStep;
        // The cell holds this action, so it is captured weakly too; otherwise it would keep itself
        // alive.
        buttons->clearAction = foundation::guard(weakSelf<Screen>(), [weakCell = std::weak_ptr<Cell>(cell)](Screen& screen) {
            foundation::guard(weakCell, [&screen](Cell& shownCell) { screen.removeNotificationRow(shownCell); })();
        });
        buttons->groupCount = record->groupCount;
        buttons->updateGroupViews();
    }
    cell->didEndAction = endStep;
    cell->titleLabel->setText(record->senderName);
    // The mouse look's rows keep their own faces, only at the record's size.
    for (const auto& line : {cell->titleLabel, cell->senderLabel}) {
        line->setFont(look_.mouseCells ? line->font().withSize(record->senderFontSize)
                                       : ui::Font::systemFont(record->senderFontSize, ui::FontWeight::Semibold));
    }
    cell->contentLabel->setAttributedText(record->attributedMessage);
    cell->contentLabel->setFont(ui::Font::systemFont(record->messageFontSize));
    // The dark prototype has no extra title line.
    cell->extraTitleLabel->setText(identifier == Cell::basicOS15ExtraTitleCell ? record->extraTitle : QString());
    cell->extraTitleLabel->setFont(ui::Font::systemFont(record->senderFontSize));
    cell->timeLabel->setText(record->when);
    cell->timeLabel->setFont(ui::Font::systemFont(record->whenFontSize, ui::FontWeight::Regular));
    cell->iconImageView->setClipsToBounds(true);
    notification_rows::showIcons(*cell, *record, shown);
    // Both lines also run without an attachment: the empty image and zero height remove what a
    // reused cell showed before.
    cell->attachmentImageView->setImage(record->attachment.value_or(ui::Image{}));
    cell->attachmentHeight->setConstant(record->attachment ? record->attachmentSize : 0);
    cell->attachmentImageView->layer()->setCornerRadius(look_.attachmentCornerRadius);
    cell->attachmentImageView->setClipsToBounds(true);
    cell->attachmentImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // A cell without a height yet gets the table's width and the estimated 88, so the layout pass
    // below has room to work in.
    if (cell->bounds().height() <= 0) cell->setFrame({{0, 0}, {table.bounds().width(), table.estimatedRowHeight()}});
    cell->layoutIfNeeded();
    return cell;
}

// Goes by the cell, not an index path: rows shift when others leave, so an index kept since
// cellForRow() could name another record.
void Screen::removeNotificationRow(const ui::TableViewCell& cell) { notification_rows::removeRowOfCell(*tableView, list, cell); }

void Screen::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) {
    if (indexPath.row() >= int(list.rows().size())) return;
    const auto& record = list.rows()[std::size_t(indexPath.row())];
    if (record->didDisplay || record->groupCount > 0) return;
    // Set before the animation starts, so a row scrolled away and back doesn't arrive a second
    // time.
    record->didDisplay = true;
    animateArrival(cell);
}

void Screen::animateArrival(ui::TableViewCell& cell) {
    notification_rows::KeyedAnimations animations = notification_rows::scaleAndFade();
    if (look_.springArrival) {
        // The springs replace scale and fade instead of joining them.
        animations = {{makeArrivalWidthSpring(tableView->bounds().width(), Cell::sideMargin), QStringLiteral("scaleBounceX")},
                      {makeArrivalHeightSpring(), heightSpringKey}};
    }
    // hideForArrival() itself runs at once, while the arguments are evaluated; only the function
    // it returns waits the 0.01 seconds.
    afterDelay(revealDelay, notification_rows::hideForArrival(cell, std::move(animations)));
}

void Screen::scrollViewDidScroll(ui::ScrollView&) { didScrollContent(didAppeared); }

void Screen::viewWillLayoutSubviews() {
    // The base's pass places the bar differently; this screen places both bars and the list's reach itself.
    const double width = view()->frame().width(), height = view()->frame().height();
    // Centred by width: at 390 the top bar starts at 145 and the bottom one at 177.
    topBar->setFrame({{(width - 100) / 2, 6}, {100, 16}});
    bottomBarImageView->setFrame({{(width - 36) / 2, height - 17}, {36, 7}});
    didScrollContent(false);
}

void Screen::didScrollContent(bool animated) {
    const double y = tableView->contentSize().height - tableView->contentOffset().y + tableView->frame().origin.y;
    // Repeated passes with the same content height, offset and origin stop here. The first one
    // always goes on, as lastY_ is still empty.
    if (lastY_ == y) return;
    lastY_ = y;
    // With no cell visible these values leave the clock at its full height and the buttons
    // showing.
    double top = 10000, bottom = 0;
    for (const auto& cell : tableView->visibleCells()) {
        // Converting to the root's coordinates undoes the flip, so minY is the edge nearer the
        // display's top.
        const ui::Rect frame = cell->convertRect(cell->bounds(), view().get());
        top = std::min(top, frame.minY() - clockGap);
        bottom = std::max(bottom, frame.maxY());
    }
    // A highest card at 180 gives 160 after the gap of 20, which wins over a clock height of 200.
    if (topViewHeight) topViewHeight->setConstant(std::min(initialTopOffset, top));
    setBottomButtonsAlpha(bottom, animated);
}

void Screen::setBottomButtonsAlpha(double cardsBottom, bool animated) {
    // The left button's top edge speaks for all four. A card that ends exactly on it leaves them
    // visible.
    const double alpha = leftBlurSlideView->frame().minY() < cardsBottom ? 0 : 1;
    const std::vector<std::shared_ptr<ui::View>> buttons{cameraSlideImageView, lightSlideImageView, leftBlurSlideView, rightBlurSlideView};
    const auto apply = [buttons, alpha] {
        for (const auto& button : buttons) button->setAlpha(alpha);
    };
    if (animated) ui::View::animate(bottomButtonsFade, apply);
    else apply();
}

}  // namespace velkaro
