/*
 * Runs a lock screen whose notification cards lie in an upside-down table, with the newest row on
 * top and the clock pushed up by the cards. play() sets the look, the insets and the expected
 * arrival; the arrival begins once, either after set-up or when the view appears, and its records
 * come in through deliverNotification, at once or timed by a display link. Raising
 * arrivalGeneration voids deliveries still under way. A new card that does not fit below the clock
 * stays hidden until a scroll makes room or a wait runs out. Scrolling and layout both lead to
 * didScrollContent, which moves the clock and hides the bottom icons.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_springs.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_card_stacking.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Screen = NotificationScreenOS26SceneViewController;
using Cell = NotificationScreenSceneOS26Cell;

const QString heightSpringKey = QStringLiteral("scaleBounceY");

double mediaTime() { return foundation::Clock::shared().now(); }

}  // namespace

void Screen::registerScreen() {
    // The choice is made when the closure runs, not at registration, so it follows the metrics
    // current at that time.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) -> std::shared_ptr<ScenePlayerViewController> {
        if (currentMetrics<NotificationScreenOS26Look::Metrics>().runsGlassSystem) return ui::make<Screen>();
        // An older system has no glass: the key gets the OS16 screen with its plain cells.
        return ui::make<NotificationScreenOS16SceneViewController>();
    });
}

// View build.

void Screen::viewDidLoad() {
    LockScreenOS26SceneViewController::viewDidLoad();
    const auto& root = view();
    tableView->setEstimatedRowHeight(80);
    tableView->setRowHeight(ui::TableView::automaticDimension);
    const auto self = this->self<Screen>();
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setClipsToBounds(true);
    tableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(tableView);
    tableView->registerCell(Cell::reuseIdentifier, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<Cell>(ui::TableViewCellStyle::Default, identifier);
    });
    tableView->registerCell(CustomNotificationOS26Cell::reuseIdentifier, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<CustomNotificationOS26Cell>(ui::TableViewCellStyle::Default, identifier);
    });
    // With no automatic adjustment the insets are just those play() sets, which the sums on
    // adjustedContentInset in this class rely on.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // Upside down: row 0 rests at the bottom and each newer row sits above it.
    tableView->setTransform(ui::AffineTransform::scale(1, -1));
    const auto list = ui::anchors(std::static_pointer_cast<ui::View>(tableView)), screen = ui::anchors(root);
    // The table clips to its bounds, so running it past the screen's bottom keeps that cut out of
    // sight.
    ui::LayoutConstraint::activate({list.left.constraintEqualTo(screen.left), list.right.constraintEqualTo(screen.right),
                                    list.top.constraintEqualTo(screen.top), list.bottom.constraintEqualTo(screen.bottom, listBelowScreen)});
    tableView->untouchedBottom = untouchedBand;
    // The table keeps this closure and the screen keeps the table, so a strong reference to the
    // screen here would hold both alive.
    tableView->didLayOutCells = foundation::guard(weakSelf<Screen>(), [](Screen& shown) { shown.applyCardStacking(); });
    tableView->setBackgroundColor(ui::Color::clear());
    cardSwipe = NotificationCardSwipe::install(tableView);
    // A tap on a card advances a running tap-to-advance cue; drags still scroll the list.
    tableView->setAssociatedObject(scrollsUnderTapOverlay, std::make_shared<bool>(true));
    overlayTap->addTarget(self, &Screen::passTapToOverlay);
    overlayTap->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
    tableView->addGestureRecognizer(overlayTap);
    // The screen's own tap waits for overlayTap to fail, which happens as soon as
    // gestureRecognizerShouldBegin refuses it, so an unarmed touch still reaches tapGesture.
    tapGesture->requireToFail(overlayTap);
    static const ui::Font enterFont = ui::Font::systemFont(22);
    keypadEnterLabel->setFont(enterFont);
}

// Set-up.

void Screen::endSetUpWhenReady(std::function<void()> completion) {
    // The flag is set before the completion runs and the arrival starts after it. From the flag
    // on, didScrollContent may take the rendered clock's position as an anchor.
    LockScreenOS26SceneViewController::endSetUpWhenReady([completion = std::move(completion), weak = weakSelf<Screen>()] {
        foundation::guard(weak, [](Screen& screen) { screen.clockRenderedForSetUp = true; })();
        if (completion) completion();
        foundation::guard(weak, [](Screen& screen) { screen.startPendingArrivalWhenVisible(); })();
    });
}

// The order matters: the look comes first because the band and cells read it, the base class's
// play() comes before the clock area is read from its constraint, and the insets are set before
// any row is scrolled into place.
void Screen::play(const Step& step) {
    const NotificationScreenStepSettings& read = step.settings;
    const ScreenLook shown = screenLook();
    look_ = NotificationScreenOS26Look::forLook(shown.look(), currentMetrics<NotificationScreenOS26Look::Metrics>());
    clockRenderedForSetUp = false;
    // layoutPasscodeKeypad may have faded the list out in an earlier step.
    tableView->setAlpha(1);
    if (const auto transition = read.useTransition.onIfSet()) useTransition = *transition;
    LockScreenOS26SceneViewController::play(step.base);
    clockArea_ = topViewHeight ? topViewHeight->constant() : defaultClockArea;
    // The kept picture stands where the set-up's clock area puts it, until the set-up renders its own.
    followClockArea();
    // The old anchor is dropped only after followClockArea has used it; until a new one is taken,
    // updateGlassClock renders afresh.
    glassClockAnchor.reset();
    initialTopOffset = clockArea_;

    // This only notes the wish. The rows go in clearList below, or in clearIfAsked when the next
    // record is delivered.
    list.clearBeforeNextRow(read.clearPreviousNotifications.on());
    bool makeNew = true;
    if (read.clearPreviousNotifications.on()) {
        backgroundOverlay->setAlpha(0);
        // On show the old cards stay until the first card of the new arrival comes.
        if (!isOnShow()) clearList();
    }
    if (const auto make = read.makeNewNotification.onIfSet()) makeNew = *make;
    const auto* notificationCue = step.cue<NotificationScreenCue>();
    const auto* multiple = step.cue<MultipleNotificationScreenCue>();
    // A single-notification cue whose first record carries a custom image is not played as an
    // arrival: makeNew is turned off and the whole list is put up at the end of this method.
    const bool showAll = !multiple && notificationCue && !notificationCue->notifications.empty() &&
                         notificationCue->notifications.front()->customImage.has_value();
    if (showAll) makeNew = false;
    readListSwitches(read);

    // Where several cards come in, the band under the clock grows with the clock's own area, so
    // the topmost card stops clockGap below it; otherwise the default area is enough.
    const double clockBand = multiple && makeNew ? std::max(initialTopOffset + clockGap, defaultClockArea) : defaultClockArea;
    // The flip swaps the insets: top is the band at the bottom of the screen, for example 520 for
    // os26 on an iPhone X, and bottom is the clock's band.
    tableView->setContentInset({.top = look_.restingBand, .left = 0, .bottom = clockBand, .right = 0});
    list.expect(NotificationListFlow::arrivalOf(read, notificationCue, multiple, makeNew, host()->isPreparing() || host()->isPreloading()));

    if (const auto system = read.alwaysUseSystemFont.onIfSet()) useOldFont = *system;
    hideShortcutsWhenAsked(read);
    currentHomeText = unlockHintText();
    pressHomeLabel->setNumberOfLines(0);
    pressHomeLabel->setTextAlignment(ui::TextAlignment::Center);
    pressHomeLabel->setText(currentHomeText);
    if (!swipeToUnlock && dateLabel->text() == shown.language().swipeUpToUnlock()) dateLabel->setText({});
    tableView->setUserInteractionEnabled(!swipeToUnlock);
    if (showAll) showAllNotifications(notificationCue->notifications);
}

bool Screen::isOnShow() const { return isAppeared; }

void Screen::clearList() {
    list.clear();
    tableView->reloadData();
}

void Screen::viewWillAppear(bool animated) {
    LockScreenOS26SceneViewController::viewWillAppear(animated);
    if (!swipeToUnlock && dateLabel->text() == screenLook().language().swipeUpToUnlock()) dateLabel->setText({});
}

void Screen::viewDidAppear(bool animated) {
    LockScreenOS26SceneViewController::viewDidAppear(animated);
    beginPendingArrival();
}

void Screen::endScene(bool sameScreenFollows) {
    LockScreenOS26SceneViewController::endScene(sameScreenFollows);
    // Deliveries and room waits that carry the old number now return without doing anything.
    ++arrivalGeneration;
    // An arrival that has not begun belongs to the step that ends: the wait for it ended with the step.
    list.dropArrival();
    // Cards still held back are shown by force, as their timed release has just been voided.
    releaseWaitingNotifications(true);
}

QString Screen::swipeUpHintText() const { return screenLook().language().swipeUpForFaceIDOrPasscode(); }

void Screen::layoutPasscodeKeypad(bool animated) {
    LockScreenOS26SceneViewController::layoutPasscodeKeypad(animated);
    // Cards still due must not come in behind the keypad, so their generation ends here.
    ++arrivalGeneration;
    tableView->setUserInteractionEnabled(false);
    if (!animated) {
        tableView->setAlpha(0);
        return;
    }
    // This local is the table, not the notification list of the same name. The animation holds it
    // directly and so does not depend on the screen.
    const auto list = tableView;
    ui::View::animate(faceIDMode ? 0.4 : 0.2, 0, ui::AnimationOptionAllowUserInteraction, [list] { list->setAlpha(0); });
}

// The list and the clock.

void Screen::viewWillLayoutSubviews() {
    LockScreenSceneBase::viewWillLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    topBar->setFrame({{(bounds.width() - 100) / 2, 6}, {100, 16}});
    // The bar is 7 high and starts 17 above the bottom edge, which leaves 10 below it.
    bottomBarImageView->setFrame({{(bounds.width() - 36) / 2, bounds.height() - 17}, {36, 7}});
    didScrollContent(false);
}

void Screen::didScrollContent(bool animated) {
    if (passcodeMode) return;
    // With the table's frame fixed, this changes just when the newest card's top edge moves on
    // screen. With a frame from 0 to 1244, content 300 high and an offset of -520, the key is 820
    // and that edge lies at 1244 - 820 = 424. An unchanged key means the work below can be
    // skipped.
    const double key = tableView->contentSize().height - tableView->contentOffset().y + tableView->frame().origin.y;
    if (lastY_ && key == *lastY_) return;
    lastY_ = key;
    // In the flipped table the top inset lies at the bottom, so this is the line on which row 0
    // rests: 1244 - 520 = 724 in the same example.
    const double listBottom = tableView->frame().maxY() - tableView->adjustedContentInset().top;
    // With no cards these values leave the clock at initialTopOffset and the bottom icons visible.
    double highest = 10000, lowest = 0;
    for (const auto& cell : tableView->visibleCells()) {
        const ui::Rect frame = cell->convertRect(cell->bounds(), view().get());
        highest = std::min(highest, frame.minY() - clockGap);
        // A card that has slid below the resting line counts no further down than the line.
        lowest = std::max(lowest, std::min(listBottom, frame.maxY()));
    }
    // While a sequence of cards comes in, clockHeld keeps the clock still; the drag handler lets
    // it go.
    if (!clockHeld && topViewHeight && clockArea_ != std::min(initialTopOffset, highest)) {
        // The rendered clock moves with its area: rendered again at a layout pass it would land wherever
        // the cards stood when that render was asked for.
        if (clockRenderedForSetUp) captureGlassClockAnchor();
        clockArea_ = std::min(initialTopOffset, highest);
        // Past the screen's top the date stack shows nothing wherever it lies: once the rendered clock
        // follows the area rather than the stack, the stack rests at the edge, so a list scrolled on edits
        // no layout.
        topViewHeight->setConstant(glassClockAnchor ? std::max(clockArea_, 0.0) : clockArea_);
        followClockArea();
    }
    if (!animated) {
        updateBottomIcons(lowest);
        return;
    }
    ui::View::animate(0.1, foundation::guard(weakSelf<Screen>(), [lowest](Screen& screen) { screen.updateBottomIcons(lowest); }));
}

void Screen::updateBottomIcons(double cardsBottom) {
    // The icons hide together as soon as the lowest card reaches below the top of the left one.
    const double alpha = leftBlurSlideView->frame().minY() < cardsBottom ? 0 : 1;
    for (const std::shared_ptr<ui::View>& part :
         std::initializer_list<std::shared_ptr<ui::View>>{cameraSlideImageView, lightSlideImageView, leftBlurSlideView, rightBlurSlideView}) {
        part->setAlpha(alpha);
    }
}

void Screen::scrollViewDidScroll(ui::ScrollView& scrolled) {
    if (&scrolled != tableView.get()) return;
    didScrollContent(didAppeared);
    // This comes after the clock has moved and asks again, at the new offset, whether waiting
    // cards now fit.
    releaseWaitingNotifications(false);
}

void Screen::scrollViewWillBeginDragging(ui::ScrollView& scrolled) {
    if (&scrolled != tableView.get()) return;
    // Timed cards that arrive after this are inserted without scrolling the list away from the
    // user's finger.
    listTakenDuringArrival = true;
    clockHeld = false;
    captureGlassClockAnchor();
    // Cards held for room are shown now, since the automatic scroll they waited for may no longer
    // come.
    releaseWaitingNotifications(true);
}

void Screen::scrollViewDidEndScrollingAnimation(ui::ScrollView& scrolled) {
    if (&scrolled != tableView.get()) return;
    after<Screen>(0, [](Screen& screen) { screen.releaseWaitingNotifications(false); });
}

void Screen::captureGlassClockAnchor() {
    // The first anchor stays until play() drops it; taking another in mid-scroll would pair
    // positions that followClockArea has already moved.
    if (glassClockAnchor || !topViewHeight || !glassClock()) return;
    const auto& glass = glassClock()->view();
    if (glass->image().isNull()) return;
    glassClockAnchor = GlassClockAnchor{topViewHeight->constant(), glass->frame().minY()};
}

void Screen::updateGlassClock(GlassClock::Completion completion) {
    if (!glassClockAnchor || !topViewHeight) {
        // Requests are numbered so that, when several renders overlap, only the latest may replace
        // the anchor.
        const int request = ++glassClockRequest;
        const double clock = topViewHeight ? topViewHeight->constant() : 0;
        LockScreenOS26SceneViewController::updateGlassClock(
            [completion = std::move(completion), request, clock, weak = weakSelf<Screen>()](bool shown) {
                foundation::guard(weak, [&](Screen& screen) { screen.anchorLandedClock(request, clock, shown); })();
                if (completion) completion(shown);
            });
        return;
    }
    // Once the clock area has moved the rendered clock follows it instead of being rendered again.
    followClockArea();
    // No render is started on this path, so the caller is answered at once.
    if (completion) completion(true);
}

// A render asked for before the clock area moved lands where the area stood then: it is the new anchor.
void Screen::anchorLandedClock(int request, double clock, bool shown) {
    // Without an anchor the area has not moved since the render was asked for, and the clock
    // already stands where it landed.
    if (!shown || request != glassClockRequest || !glassClockAnchor) return;
    glassClockAnchor = GlassClockAnchor{clock, glassClock()->view()->frame().minY()};
    followClockArea();
}

void Screen::followClockArea() {
    if (!glassClockAnchor || !topViewHeight || !glassClock()) return;
    const auto& glass = glassClock()->view();
    ui::Rect frame = glass->frame();
    // Wholly past the screen's top it rests just above it: moved on out of sight it would be drawn again at
    // every step of the list.
    frame.origin.y = std::max(glassClockAnchor->glass + clockArea_ - glassClockAnchor->clock, -frame.height());
    glass->setFrame(frame);
}

// Taps handed to the overlay.

bool Screen::shouldReceiveTouch(ui::GestureRecognizer& recognizer, const ui::Touch& touch) {
    if (&recognizer != overlayTap.get()) return LockScreenOS26SceneViewController::shouldReceiveTouch(recognizer, touch);
    const ui::Point at = touch.location(nullptr);
    const auto left = host()->takeTouchLeftToList();
    // The tap is armed only if the host left a touch to the list and this one lies within the
    // tolerance of it on both axes. An unmatched touch disarms it again, so an old match cannot
    // carry over.
    overlayTapArmed = left && std::abs(at.x - left->x) < tapMatchTolerance && std::abs(at.y - left->y) < tapMatchTolerance;
    return true;
}

bool Screen::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    if (&recognizer != overlayTap.get()) return LockScreenOS26SceneViewController::gestureRecognizerShouldBegin(recognizer);
    return overlayTapArmed && host()->overlayTapCallback() != nullptr;
}

void Screen::passTapToOverlay(ui::GestureRecognizer&) {
    // Disarmed before the callback runs, so one matched touch advances the cue at most once.
    overlayTapArmed = false;
    if (const auto tap = host()->overlayTapCallback()) tap();
}

// Rows.

int Screen::numberOfRowsInSection(ui::TableView&, int) { return int(list.rows().size()); }

std::shared_ptr<ui::TableViewCell> Screen::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto& record = list.rows().at(std::size_t(indexPath.row()));
    const ScreenLook shown = screenLook();
    if (record->customImage) {
        const auto cell = std::static_pointer_cast<CustomNotificationOS26Cell>(table.dequeueReusableCell(CustomNotificationOS26Cell::reuseIdentifier, indexPath));
        // A second flip undoes the table's own, so the card stands upright; the ordinary cells
        // below need the same.
        cell->setTransform(ui::AffineTransform::scale(1, -1));
        cell->contentView()->setAlpha(record->didDisplay ? 1 : 0);
        cell->setCardImage(record->customImage);
        return cell;
    }
    const auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCell(Cell::reuseIdentifier, indexPath));
    cell->setTransform(ui::AffineTransform::scale(1, -1));
    // The wallpaper's layers, which a card shows in its shapes over a card stacked under it.
    cell->setBackdropSources({unlockBackgroundImageView, bgImageView, backgroundOverlay});
    const bool waiting = list.waitsForRoom(record);
    // A record not yet displayed starts hidden so that its arrival can reveal it. Grouped records
    // do not play an arrival, so they are visible from the start unless they wait for room.
    cell->contentView()->setAlpha((!record->didDisplay && record->groupCount == 0) || waiting ? 0 : 1);
    cell->applyLook(look_.card);
    cell->setButtonTitles(shown.language().options(), shown.language().clear());
    cell->titleLabel->setNumberOfLines(0);
    cell->titleLabel->setText(record->senderName);
    const ui::Font title = look_.card.titleKeepsItsFace ? cell->titleLabel->font().withSize(record->senderFontSize)
                                                        : ui::Font::systemFont(record->senderFontSize, ui::FontWeight::Semibold);
    cell->titleLabel->setFont(title);
    const auto weak = weakSelf<Screen>();
    cell->viewAction = foundation::guard(weak, [](Screen& screen) {
        if (screen.didEndAction) screen.didEndAction();
    });
    // The cell owns this closure, so it holds the cell weakly; a strong reference would keep the
    // cell alive through itself.
    cell->clearAction = [weak, weakCell = std::weak_ptr<Cell>(cell)] {
        foundation::guard(weak, [&weakCell](Screen& screen) {
            foundation::guard(weakCell, [&screen](Cell& card) { screen.clearCard(card); })();
        })();
    };
    cell->setGroupCount(record->groupCount);
    cell->subIconView->setImage(record->subIcon ? shown.picture(*record->subIcon) : ui::Image{});
    cell->contentLabel->setAttributedText(record->attributedMessage);
    cell->extraTitleLabel->setText(record->extraTitle);
    cell->extraTitleLabel->setHidden(record->extraTitle.isEmpty());
    cell->contentLabel->setFont(ui::Font::systemFont(record->messageFontSize));
    cell->timeLabel->setText(record->when);
    cell->timeLabel->setFont(ui::Font::systemFont(record->whenFontSize));
    cell->iconImageView->layer()->setCornerRadius(2);
    cell->iconImageView->setClipsToBounds(true);
    cell->attachmentImageView->setImage(record->attachment.value_or(ui::Image{}));
    // Zero height closes the gap where an attachment would stand, which a reused cell may still
    // have open.
    cell->attachmentHeight->setConstant(record->attachment ? record->attachmentSize : 0);
    // A new cell has no size yet; it lays out at the list's width and the estimated height until placed.
    if (cell->bounds().height() <= 0) cell->setFrame({{0, 0}, {table.bounds().width(), table.estimatedRowHeight()}});
    cell->layoutIfNeeded();
    cell->iconImageView->setImage(record->icon ? shown.picture(*record->icon) : ui::Image{});
    cell->attachmentImageView->layer()->setCornerRadius(6);
    cell->attachmentImageView->setClipsToBounds(true);
    cell->attachmentImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    return cell;
}

void Screen::clearCard(ui::TableViewCell& cell) {
    // The row is looked up at the time of the tap, because rows removed since the cell was made
    // shift the numbers.
    const auto path = tableView->indexPathForCell(cell);
    if (!path || !list.removeRow(path->row())) return;
    // The record has to be gone before this call: the table checks its row count against
    // numberOfRowsInSection when rows are deleted.
    tableView->deleteRows({*path}, ui::TableViewRowAnimation::Left);
    const auto overlay = backgroundOverlay;
    // The overlay goes only with the last card.
    const double alpha = list.rows().empty() ? 0 : 1;
    ui::View::animate(0.3, [overlay, alpha] { overlay->setAlpha(alpha); });
}

void Screen::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) {
    if (indexPath.row() >= int(list.rows().size())) return;
    const auto& record = list.rows()[std::size_t(indexPath.row())];
    // Scrolling a card out and back in must not replay its arrival; one still waiting for room is
    // kept hidden.
    if (record->didDisplay || record->groupCount > 0) {
        if (list.waitsForRoom(record)) cell.contentView()->setAlpha(0);
        return;
    }
    cell.contentView()->setAlpha(0);
    cell.contentView()->layer()->removeAllAnimations();
    // Set even if the card has to wait. From here on the list's waiting state, not this flag,
    // decides whether it is hidden.
    record->didDisplay = true;
    if (!clockHeld || visibleFit(indexPath.row()).fits) playArrivalAnimation(cell);
    else waitForRoom(record);
}

// The card's motion.

void Screen::playArrivalAnimation(ui::TableViewCell& cell) {
    const auto shared = std::static_pointer_cast<ui::TableViewCell>(cell.shared_from_this());
    const auto* basic = dynamic_cast<const Cell*>(&cell);
    // Image cells are not of type Cell and carry no look, so they take the default rest of 8.
    const double inset = basic ? basic->cardLook().rest : NotificationOS26CardLook{}.rest;
    const auto width = makeArrivalWidthSpring(tableView->bounds().width(), inset);
    const auto height = makeArrivalHeightSpring();
    // The springs are added in the same turn as the alpha, so the card first appears already in
    // motion rather than at full size. The shared pointer keeps the cell alive through the delay.
    afterDelay(revealDelay, [shared, width, height] {
        const auto& content = shared->contentView();
        content->layer()->addAnimation(width, QStringLiteral("scaleBounceX"));
        content->layer()->addAnimation(height, heightSpringKey);
        content->setAlpha(1);
    });
}

Screen::Fit Screen::visibleFit(int row) const {
    // During an animated scroll the model's offset is already the final one; the presentation
    // layer tells what is on screen now.
    const auto presentation = tableView->layer()->presentationLayer();
    const double top = presentation ? presentation->bounds().origin.y : tableView->contentOffset().y;
    // The bottom inset is the clock's band. With an offset of -520, a height of 1244 and a band of
    // 150 the edge is 574: a row ending at 560 fits, while one ending at 640 needs the list to
    // scroll 66 further, less the tolerance.
    const double edge = top + tableView->bounds().height() - tableView->adjustedContentInset().bottom;
    const double rowMax = tableView->rectForRow(ui::IndexPath::forRow(row, 0)).maxY();
    return {rowMax, rowMax <= edge + fitTolerance};
}

void Screen::applyCardStacking() {
    const double line = tableView->frame().maxY() - tableView->adjustedContentInset().top;
    std::vector<ui::IndexPath> rows = tableView->indexPathsForVisibleRows();
    // Higher rows stand higher on screen, so this walks from the newest visible card down, and
    // each card's depth includes that of the cards above it.
    std::sort(rows.begin(), rows.end(), [](const ui::IndexPath& a, const ui::IndexPath& b) { return a.row() > b.row(); });
    double depth = 0;
    std::shared_ptr<Cell> above;
    for (const auto& path : rows) {
        const auto cell = std::dynamic_pointer_cast<Cell>(tableView->cellForRow(path));
        // Image cells are left out of the stack: they add no depth and get no transform.
        if (!cell) continue;
        const ui::Rect frame = cell->convertRect(cell->bounds(), view().get());
        depth += CardStacking::depthOf(frame.maxY(), frame.height(), line);
        // The newer card is drawn over the older one it slides across.
        cell->layer()->setZPosition(path.row());
        // Whether a card needs the backdrop depends on the depth reached by the card below it, so
        // it is set one step late; the lowest card has none below and is switched off after the
        // loop.
        if (above) above->setShowsBackdrop(depth > 0);
        const CardStacking stacking = CardStacking::at(depth, frame.height(), frame.maxY(), line);
        const ui::AffineTransform transform = stacking.isIdentity()
                                                  ? ui::AffineTransform::identity()
                                                  : ui::AffineTransform::scale(stacking.scale, stacking.scale)
                                                        .concatenating(ui::AffineTransform::translation(0, stacking.translationY));
        // The transform goes on the parts inside the cell. The cell's own transform holds the
        // flip, and leaving it alone keeps the frame measured above free of earlier stacking.
        for (const auto& part : {std::static_pointer_cast<ui::View>(cell->glassContainerVEV), cell->backdropView}) {
            part->setTransform(transform);
            part->setAlpha(stacking.alpha);
        }
        above = cell;
    }
    if (above) above->setShowsBackdrop(false);
}

// Arrivals.

void Screen::startPendingArrivalWhenVisible() {
    if (!list.expectsArrival()) return;
    if (didAppeared && view()->window()) {
        beginPendingArrival();
        return;
    }
    // The wait is a fallback for a view that is not on screen yet. If viewDidAppear comes first it
    // takes the arrival, and this call then finds none.
    after<Screen>(arrivalWait, [](Screen& screen) { screen.beginPendingArrival(); });
}

void Screen::beginPendingArrival() {
    if (!list.expectsArrival()) return;
    const NotificationListFlow::Arrival arrival = *list.takeArrival();
    // A new number makes late deliveries of the previous arrival return early.
    const std::int64_t generation = ++arrivalGeneration;
    releaseWaitingNotifications(true);
    const bool multiple = arrival.oneByOne;
    listTakenDuringArrival = false;
    clockHeld = arrival.willAdd && multiple;
    const NotificationScreenStepSettings& read = arrival.settings;
    startVibration(read.vibrate.choice<VibratePattern>());
    playNotificationAudio(read);
    // Vibration and sound have started by now, so a step that adds no card still plays them.
    if (!arrival.willAdd || arrival.duringPreparation) return;

    const bool enable = read.enableAnimation.on();
    const auto& records = arrival.records;
    // The records before the start index are there already; the others come in.
    const std::size_t standing = NotificationListFlow::standingCount(records.size(), arrival.startIndex, enable);
    double interval = defaultSpacing;
    if (arrival.secondsBetween && std::isfinite(*arrival.secondsBetween)) interval = *arrival.secondsBetween;
    // The first timed card waits at least defaultSpacing, even for an interval of 0. With an
    // interval of 2 and a smaller default the cards come at 2, 4 and 6 seconds.
    const double firstDelay = std::max(defaultSpacing, interval);
    const double start = mediaTime();
    const bool preparing = host()->isPreparing() || host()->isPreloading();
    int timed = 0;
    const auto weak = weakSelf<Screen>();
    for (std::size_t j = 0; j < records.size(); ++j) {
        auto delay = std::make_shared<Delay>();
        const bool animated = j >= standing;
        if (animated && multiple) {
            if (preparing) continue;
            // The counter runs over timed cards only, so records already standing do not push the
            // first one back.
            delay->seconds = timed++ * interval + firstDelay;
        }
        auto arrive = foundation::guard(weak, [generation, animated, record = records[j], delay, multiple,
                                               isLastStatic = j + 1 == standing](Screen& screen) {
            screen.deliverNotification(generation, animated, record, delay, multiple, isLastStatic);
        });
        // Due times are counted from one shared start, so the time spent in this loop does not add
        // up from card to card.
        if (delay->seconds > 0) queueTimedArrival(start + delay->seconds, generation, std::move(arrive));
        else afterDelay(0, std::move(arrive));
    }
}

void Screen::queueTimedArrival(double due, std::int64_t generation, std::function<void()> arrive) {
    dueArrivals.add(due, generation, std::move(arrive));
    // One display link serves the whole queue; a second would hand out the same arrivals twice per
    // frame.
    if (arrivalLink) return;
    arrivalLink = ui::DisplayLink::create(weakSelf<Screen>(), [weak = weakSelf<Screen>()](ui::DisplayLink& link) {
        foundation::guard(weak, [&link](Screen& screen) { screen.processDueArrivals(link); })();
    });
    arrivalLink->start();
}

void Screen::processDueArrivals(ui::DisplayLink& link) {
    const auto due = dueArrivals.takeDue(mediaTime(), link.targetTimestamp() - link.timestamp(), arrivalGeneration);
    // The link goes before the arrivals run: one that queues another card then finds arrivalLink
    // empty and starts a new link. The check is repeated afterwards in case the queue was emptied
    // meanwhile.
    if (dueArrivals.empty() && arrivalLink) {
        arrivalLink->invalidate();
        arrivalLink.reset();
    }
    for (const auto& arrive : due) arrive();
    if (dueArrivals.empty() && arrivalLink) {
        arrivalLink->invalidate();
        arrivalLink.reset();
    }
}

void Screen::deliverNotification(std::int64_t generation, bool animated, const std::shared_ptr<NotificationData>& record,
                                 const std::shared_ptr<Delay>& delay, bool multiple, bool isLastStatic) {
    if (generation != arrivalGeneration) return;
    // A postponed clear happens here, with the first new card, and before the row number is taken,
    // so that card becomes row 0.
    if (list.clearIfAsked()) tableView->reloadData();
    const int row = int(list.rows().size());
    if (animated) {
        // Marked as not displayed so that willDisplayCell plays the arrival once the row comes on
        // screen.
        record->didDisplay = false;
        list.append(record);
        tableView->insertRows({ui::IndexPath::forRow(row, 0)}, ui::TableViewRowAnimation::Fade);
        if (record->groupCount > 0) tableView->reloadData();
        // The card is laid out, and so revealed, in this turn rather than whenever the next frame comes.
        tableView->layoutIfNeeded();
        // A turn later the inserted row can be scrolled to. If the user has taken the list, or it
        // is not in a window, there is no scroll to wait for and hidden cards are shown by force.
        after<Screen>(0, [row, delay](Screen& screen) {
            const bool shown = screen.tableView->window() != nullptr;
            if (shown && delay->seconds > 0 && screen.listTakenDuringArrival) {
                screen.releaseWaitingNotifications(true);
            } else if (shown && row < screen.tableView->numberOfRowsInSection(0)) {
                // Bottom in the flipped table is the upper edge on screen, so the new card is
                // brought up to just below the clock's band, the same edge visibleFit checks.
                screen.tableView->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Bottom, true);
                screen.releaseWaitingNotifications(false);
            } else {
                screen.releaseWaitingNotifications(true);
            }
        });
    } else {
        ui::View::performWithoutAnimation([&] {
            // Marked as displayed beforehand, so the card stands there without an arrival.
            record->didDisplay = true;
            list.append(record);
            tableView->reloadData();
        });
        if (!multiple) {
            after<Screen>(0, [row](Screen& screen) {
                if (screen.tableView->window() && row < screen.tableView->numberOfRowsInSection(0))
                    screen.tableView->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Bottom, false);
            });
        } else if (isLastStatic && row < tableView->numberOfRowsInSection(0)) {
            tableView->scrollToRow(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Bottom, false);
        }
    }
    if (animated || !multiple) fadeBackgroundOverlay(1, 0.1);
    else backgroundOverlay->setAlpha(1);
}

void Screen::fadeBackgroundOverlay(double alpha, double delay) {
    after<Screen>(delay, [alpha](Screen& screen) {
        const auto overlay = screen.backgroundOverlay;
        ui::View::animate(0.3, [overlay, alpha] { overlay->setAlpha(alpha); });
    });
}

void Screen::showAllNotifications(const std::vector<std::shared_ptr<NotificationData>>& records) {
    if (list.clearIfAsked()) tableView->reloadData();
    for (const auto& record : records) {
        record->didDisplay = true;
        list.append(record);
    }
    ui::View::performWithoutAnimation([this] {
        tableView->reloadData();
        // Rows size themselves, so they are laid out first; otherwise the scroll would aim by
        // estimated heights.
        tableView->layoutIfNeeded();
        if (!list.rows().empty())
            tableView->scrollToRow(ui::IndexPath::forRow(int(list.rows().size()) - 1, 0), ui::TableViewScrollPosition::Bottom, false);
    });
    if (!records.empty()) backgroundOverlay->setAlpha(1);
}

void Screen::waitForRoom(const std::shared_ptr<NotificationData>& record) {
    list.waitForRoom(record);
    const std::int64_t generation = arrivalGeneration;
    // A card cannot stay hidden for good if no scroll makes room: after roomWait this one record
    // is released by force, unless a newer arrival or the end of the step has changed the
    // generation.
    after<Screen>(roomWait, [generation, weakRecord = std::weak_ptr<NotificationData>(record)](Screen& screen) {
        if (screen.arrivalGeneration != generation) return;
        foundation::guard(weakRecord, [&screen](NotificationData& waiting) { screen.releaseWaitingNotifications(true, &waiting); })();
    });
}

void Screen::releaseWaitingNotifications(bool force, const NotificationData* only) {
    list.releaseWaiting(
        force, only, [this](int row) { return visibleFit(row).fits; },
        [this](int row) {
            // A row that is off screen has no cell and so nothing to animate; its alpha is worked
            // out when cellForRow next builds it.
            if (const auto cell = tableView->cellForRow(ui::IndexPath::forRow(row, 0))) playArrivalAnimation(*cell);
        });
}

}  // namespace velkaro
