/*
 * Runs a message list with an input toolbar over its lower edge and acts as data source and
 * delegate for both. Changes to the rows or to the typing and load-earlier views invalidate the
 * layout first, then reload or update the list. Keyboard and layout changes move the toolbar, and
 * the list's bottom inset is then measured from the toolbar's frame. Scrolls to the bottom pass
 * through one method, which can put them off while a ScrollHold is alive. The views are made in
 * viewDidLoad, so methods that use them must wait for it.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_view_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controls/menu_controller.h"
#include "platform/ui/controls/pasteboard.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/accessibility.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaro {

namespace {
constexpr double contentEndTolerance = 2;

// Fills a "%@" format with the arguments in order.
QString filled(QString format, std::initializer_list<QString> arguments) {
    // Each argument takes the first placeholder still left: "%@: %@" with A and B becomes "A: %@",
    // then "A: B". Surplus arguments are dropped, and surplus placeholders stay in the text.
    for (const QString& argument : arguments) {
        const qsizetype at = format.indexOf(QStringLiteral("%@"));
        if (at < 0) break;
        format.replace(at, 2, argument);
    }
    return format;
}
}  // namespace

KvtMessagesViewController::KvtMessagesViewController(velkaro::Appearance look, KvtMessagesPictures pictures)
    : outgoingCellIdentifier(kvt_nibs::outgoing),
      outgoingMediaCellIdentifier(kvt_nibs::mediaCellReuseIdentifier(kvt_nibs::outgoing)),
      incomingCellIdentifier(kvt_nibs::incoming),
      incomingMediaCellIdentifier(kvt_nibs::mediaCellReuseIdentifier(kvt_nibs::incoming)),
      look_(look),
      pictures_(std::move(pictures)) {}

void KvtMessagesViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    registerMessageCellNibs();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    // The layout comes before the list, which takes it in its constructor.
    layout_ = std::make_shared<KvtMessagesCollectionViewFlowLayout>(look_, pictures_);
    collectionView_ = ui::make<KvtMessagesCollectionView>(root->bounds(), layout_);
    collectionView_->typingBubbleTemplate = pictures_.bubbleCompactTyping;
    collectionView_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    root->addSubview(collectionView_);
    // shared_from_this needs a controller already owned by a shared_ptr, so the view must not be
    // loaded from the constructor.
    const auto self = std::dynamic_pointer_cast<KvtMessagesViewController>(shared_from_this());
    collectionView_->setDataSource(std::static_pointer_cast<KvtMessagesCollectionViewDataSource>(self));
    collectionView_->setCollectionDelegate(std::static_pointer_cast<KvtMessagesCollectionViewDelegateFlowLayout>(self));
    inputToolbar_ = ui::make<KvtMessagesInputToolbar>(pictures_.accessory);
    inputToolbar_->delegate = std::static_pointer_cast<KvtMessagesInputToolbarDelegate>(self);
    root->addSubview(inputToolbar_);
    // Without a composer there is no keyboard controller, which is why the appear and disappear
    // methods test it for null.
    if (const auto& composer = inputToolbar_->contentView()->textView) {
        ui::accessibility(*composer).label = kvt_localizedStringForKey(kvt_assets::newMessageKey);
        keyboardController_ = std::make_shared<KvtMessagesKeyboardController>(
            composer, root, collectionView_->panGestureRecognizer(), std::static_pointer_cast<KvtMessagesKeyboardControllerDelegate>(self));
    }
    // Sets the first insets as a side effect. It has to follow the creation of both the list and
    // the toolbar, since the bottom inset is computed from their frames.
    setTopContentAdditionalInset(0);
    // The observers get a weak pointer, so the notification center does not keep the controller
    // alive.
    std::weak_ptr<KvtMessagesViewController> weak = self;
    foundation::NotificationCenter::defaultCenter().addObserver(ui::MenuController::willShowMenuNotification, lifetime(),
                                                               foundation::guard(weak, [](KvtMessagesViewController& list, const foundation::Notification&) {
                                                                   list.placeMenuOverSelectedBubble();
                                                               }));
    // Forgetting the path when the menu hides keeps a later menu, opened for something else, from
    // being placed over this row.
    foundation::NotificationCenter::defaultCenter().addObserver(ui::MenuController::willHideMenuNotification, lifetime(),
                                                               foundation::guard(weak, [](KvtMessagesViewController& list, const foundation::Notification&) {
                                                                   list.selectedIndexPathForMenu_.reset();
                                                               }));
}

// Last step of opening the menu: shouldShowMenuForItem stores the path, then the will-show
// notification leads here. Without a stored path, or when the list returns no message cell for it,
// the menu's target is left alone. The bubble's bounds are converted because the target rectangle
// is given in the controller's view.
void KvtMessagesViewController::placeMenuOverSelectedBubble() {
    if (!selectedIndexPathForMenu_) return;
    const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(collectionView_->cellForItem(*selectedIndexPathForMenu_));
    if (!cell) return;
    const auto& bubble = cell->messageBubbleContainerView;
    ui::MenuController::shared().setTargetRect(bubble->convertRect(bubble->bounds(), view().get()), view());
}

// A row without a message or with media gets no menu and leaves the stored path untouched. For a
// text row the path is stored before the menu shows, as the will-show handler reads it.
bool KvtMessagesViewController::shouldShowMenuForItem(const ui::IndexPath& path) {
    const auto message = messageDataForItem(*collectionView_, path);
    if (!message || message->isMediaMessage()) return false;
    selectedIndexPathForMenu_ = path;
    ui::MenuController::shared().setActions({ui::MenuController::copyAction, ui::MenuController::deleteAction});
    return true;
}

bool KvtMessagesViewController::canPerformAction(const QString& action, const ui::IndexPath&) const {
    return action == ui::MenuController::copyAction || action == ui::MenuController::deleteAction;
}

void KvtMessagesViewController::performAction(KvtMessagesCollectionView& list, const QString& action, const ui::IndexPath& path) {
    if (action == ui::MenuController::copyAction) {
        const auto message = messageDataForItem(list, path);
        // Only the plain characters are copied, without attributes; a message without text puts an
        // empty string on the pasteboard.
        if (message && !message->isMediaMessage()) ui::Pasteboard::general().setString(message->text().value_or(ui::AttributedString()).string());
    } else if (action == ui::MenuController::deleteAction) {
        // The deletion is reported before the row is removed, so the owner can drop the message
        // from its data before the list is told that the item is gone.
        didDeleteMessage(list, path);
        list.deleteItems({path});
        layout_->invalidateLayout();
    }
}

// The menu controller is shared, so a visible menu may belong to another view, such as the
// composer. It counts here only while a message row is stored for it.
bool KvtMessagesViewController::kvt_isMenuVisible() const {
    return selectedIndexPathForMenu_.has_value() && ui::MenuController::shared().isMenuVisible();
}

void KvtMessagesViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // With a height of 0 the forced layout puts the toolbar's top edge toolbarBottom_ above the
    // view's bottom, and the bottom inset becomes exactly that distance.
    toolbarHeight_ = 0;
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    layout_->invalidateLayout();
    if (!automaticallyScrollsToMostRecentMessage) return;
    std::weak_ptr<KvtMessagesViewController> weak = std::dynamic_pointer_cast<KvtMessagesViewController>(shared_from_this());
    // The scroll is queued rather than run here, so it starts after this call has returned. The
    // weak pointer lets the controller go away in the meantime.
    foundation::DispatchQueue::main().async(foundation::guard(weak, [](KvtMessagesViewController& list) {
        list.scrollToBottom(false);
        list.invalidateWithFreshContext();
    }));
}

void KvtMessagesViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    if (keyboardController_) keyboardController_->beginListeningForKeyboard();
}

void KvtMessagesViewController::viewDidDisappear(bool animated) {
    ui::ViewController::viewDidDisappear(animated);
    if (keyboardController_) keyboardController_->endListeningForKeyboard();
}

// The list fills the whole view and the toolbar lies over it; the bottom inset makes up for the
// overlap. In a view 600 high, with the toolbar 44 high and raised by 200, its top is at 356 and
// the inset is 600 - 356 = 244. The frames must be set before the insets, which are read from
// them.
void KvtMessagesViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    collectionView_->setFrame(bounds);
    inputToolbar_->setFrame(ui::Rect(0, bounds.height() - toolbarBottom_ - toolbarHeight_, bounds.width(), toolbarHeight_));
    kvt_updateCollectionViewInsets();
}

// Distance from the list's lower edge up to the toolbar's top, so it covers the toolbar and
// whatever lies below it. It is right only when both frames are up to date.
double KvtMessagesViewController::bottomValue() const {
    return collectionView_->frame().maxY() - inputToolbar_->frame().minY();
}

void KvtMessagesViewController::kvt_setToolbarBottomLayoutGuideConstant(double constant) {
    toolbarBottom_ = constant;
    // Layout is forced now rather than left for later, so the toolbar already has its new frame
    // when the insets are measured and when the caller scrolls.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
    kvt_updateCollectionViewInsets();
}

void KvtMessagesViewController::keyboardDidChangeFrame(KvtMessagesKeyboardController& controller, const ui::Rect& frame) {
    const auto& composer = inputToolbar_->contentView()->textView;
    // A keyboard opened for another field is ignored while the toolbar rests at 0. Once the
    // toolbar is raised, changes are followed even without focus, so it can come down again.
    if (!composer->isFirstResponder() && toolbarBottom_ == 0) return;
    // Decided before the toolbar moves, because the move changes the bottom inset that
    // contentEndIsOutOfSight reads. While the user drags the keyboard the list is not scrolled.
    const bool scrollAfterwards = !controller.isDragging() && contentEndIsOutOfSight();
    kvt_setToolbarBottomLayoutGuideConstant(toolbarBottomConstantForKeyboardFrame(frame));
    if (scrollAfterwards) scrollToBottom(true);
}

// The two handlers mirror each other: whichever side sendButtonOnRight names sends, and the other
// side opens the accessory action.
void KvtMessagesViewController::messagesInputToolbarDidPressLeftBarButton(KvtMessagesInputToolbar& toolbar, ui::Button&) {
    if (toolbar.sendButtonOnRight) didPressAccessoryButton();
    else pressSend();
}

void KvtMessagesViewController::messagesInputToolbarDidPressRightBarButton(KvtMessagesInputToolbar& toolbar, ui::Button&) {
    if (toolbar.sendButtonOnRight) pressSend();
    else didPressAccessoryButton();
}

// Passes on the trimmed text, which can be empty, with the time in UTC. The composer keeps its
// text until finishSendingMessage is called.
void KvtMessagesViewController::pressSend() {
    const QString text = kvt_stringByTrimingWhitespace(inputToolbar_->contentView()->textView->text());
    didPressSendButton(text, senderId(), senderDisplayName(), QDateTime::currentDateTimeUtc());
}

void KvtMessagesViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    // The layout is null if the view was never loaded.
    if (layout_) layout_->setSpringinessEnabled(false);
}

// An empty sender id never counts as mine. Without the first test, a message without a sender
// would match a controller whose own id is empty too.
bool KvtMessagesViewController::isOutgoingMessage(const KvtMessageData& message) const {
    return !message.senderId().isEmpty() && message.senderId() == senderId();
}

// Media is decided first, so the mouse look affects only text rows. Of all media, only my own that
// is not inline gets the outgoing media cell; my inline pictures share the incoming inline cell
// with everyone else's.
QString KvtMessagesViewController::cellIdentifierForMessage(const KvtMessageData& message) const {
    const bool outgoing = isOutgoingMessage(message);
    if (message.isMediaMessage()) {
        if (message.senderId().isEmpty() || message.isInlineImage() || !outgoing) return kvt_nibs::incomingInline;
        return outgoingMediaCellIdentifier;
    }
    if (KvtMessagesViewLook::forLook(look_).mouseCells) return outgoing ? kvt_nibs::mouseOutgoing : kvt_nibs::mouseIncoming;
    return outgoing ? outgoingCellIdentifier : incomingCellIdentifier;
}

// Fills a reused cell, so whatever an earlier row may have set has to be set again or cleared. The
// body and the failure mark come first, then the avatar, the labels, the background and the
// accessibility text.
std::shared_ptr<ui::CollectionViewCell> KvtMessagesViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto& list = static_cast<KvtMessagesCollectionView&>(view);
    const auto message = messageDataForItem(list, path);
    // The list still needs a cell for a path without a message, so an unfilled incoming one is
    // returned; the same happens when no message cell can be dequeued.
    if (!message) return list.dequeueReusableCell(incomingCellIdentifier, path);
    const bool outgoing = isOutgoingMessage(*message);
    const auto cell = list.dequeueMessageCell(cellIdentifierForMessage(*message), path);
    if (!cell) return list.dequeueReusableCell(incomingCellIdentifier, path);
    // A failed row of mine shows its mark in the avatar's place.
    cell->avatarContainerView->setHidden(outgoing && !message->isFailed());
    // Clears what a failed row may have left in the cell. It must come before showFailureMark,
    // which sets the flag to true again.
    cell->keepsAvatarViewSize = false;
    if (message->isMediaMessage()) {
        // A record cell draws its voice message itself.
        if (const auto media = cell->family() == KvtCellFamily::audio ? nullptr : message->media()) {
            const auto shown = media->mediaView();
            // The placeholder stands in while the media has no view of its own yet.
            cell->setMediaView(shown ? shown : media->mediaPlaceholderView());
        }
        // A sent media row has either the failure mark or an avatar of zero size; fillTextRow
        // makes the same choice for text.
        if (outgoing) message->isFailed() ? showFailureMark(*cell) : cell->setAvatarViewSize({});
    } else {
        fillTextRow(*cell, *message, path, outgoing);
    }
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatar;
    // A zero size in the layout means that this side shows no avatars, and the data source is then
    // not asked for one.
    const ui::Size layoutAvatar = outgoing ? layout_->outgoingAvatarViewSize() : layout_->incomingAvatarViewSize();
    // The failure mark holds the avatar column of a failed sent row.
    if (layoutAvatar != ui::Size{} && !(outgoing && message->isFailed())) avatar = avatarImageDataForItem(list, path);
    if (avatar) {
        const ui::Image picture = avatar->avatarImage();
        cell->avatarImageView->setImage(picture.isNull() ? avatar->avatarPlaceholderImage() : picture);
        // A placeholder gets no highlighted picture, so the highlight of an avatar that is not
        // there yet cannot appear over it.
        cell->avatarImageView->setHighlightedImage(picture.isNull() ? ui::Image() : avatar->avatarHighlightedImage());
        cell->avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    } else if (!(outgoing && message->isFailed())) {
        // Emptied here rather than on reuse, so a cell given back to its row keeps its drawing.
        cell->avatarImageView->setImage({});
        cell->avatarImageView->setHighlightedImage({});
    }
    // A label the data source does not answer is emptied: a reused cell would show another row's.
    cell->cellTopLabel->setAttributedText(attributedTextForCellTopLabel(list, path).value_or(ui::AttributedString()));
    cell->messageBubbleTopLabel->setAttributedText(attributedTextForMessageBubbleTopLabel(list, path).value_or(ui::AttributedString()));
    cell->cellBottomLabel->setAttributedText(attributedTextForCellBottomLabel(list, path).value_or(ui::AttributedString()));
    // Undoes any fading left from the cell's earlier use.
    cell->cellBottomLabel->setAlpha(1);
    const double inset = messageBubbleTopLabelInset(bool(avatar));
    // The inset goes on the side where the avatar stands: right for sent rows, left for received
    // ones.
    cell->messageBubbleTopLabel->setTextInsets(outgoing ? ui::EdgeInsets{0, 0, 0, inset} : ui::EdgeInsets{0, inset, 0, 0});
    paintCellBackground(*cell);
    cell->prepare();
    // A media row is announced with the sender's name alone, a text row with the name and the
    // text.
    auto& access = ui::accessibility(*cell);
    access.isElement = true;
    access.label = message->isMediaMessage()
                       ? filled(kvt_localizedStringForKey(kvt_assets::mediaMessageAccessibilityLabelKey), {message->senderDisplayName()})
                       : filled(kvt_localizedStringForKey(kvt_assets::textMessageAccessibilityLabelKey),
                                {message->senderDisplayName(), message->text().value_or(ui::AttributedString()).string()});
    return cell;
}

void KvtMessagesViewController::paintCellBackground(KvtMessagesCollectionViewCell& cell) { cell.setBackgroundColor(ui::Color::clear()); }

void KvtMessagesViewController::fillTextRow(KvtMessagesCollectionViewCell& cell, const KvtMessageData& message, const ui::IndexPath& path,
                                            bool outgoing) {
    // The cell's font replaces the message's own; colours and links stay.
    ui::AttributedString text = message.text().value_or(ui::AttributedString());
    // The range covers the whole text, so no run keeps a font of its own.
    text.setFont({0, text.length()}, cell.textView->font());
    cell.textView->setAttributedText(text);
    if (const auto bubble = messageBubbleImageDataForItem(*collectionView_, path)) {
        cell.messageBubbleImageView->setImage(bubble->messageBubbleImage());
        cell.messageBubbleImageView->setHighlightedImage(bubble->messageBubbleHighlightedImage());
    }
    // Received rows end here with their avatar size untouched. A sent row gives the avatar's space
    // to the text unless it failed, when that space holds the mark.
    if (!outgoing) return;
    if (!message.isFailed()) {
        cell.setAvatarViewSize({});
        return;
    }
    showFailureMark(cell);
}

// Turns the avatar view into the mark: gives it a size, shows its container and replaces picture,
// highlight and tint. cellForItem skips its avatar code for failed sent rows, so nothing there
// overwrites the mark.
void KvtMessagesViewController::showFailureMark(KvtMessagesCollectionViewCell& cell) const {
    cell.setAvatarViewSize({failureMarkSide, failureMarkSide});
    cell.keepsAvatarViewSize = true;
    cell.avatarContainerView->setHidden(false);
    // One picture for every mark of the list, so a row set up again shows the picture it drew.
    if (failureMark_.isNull()) failureMark_ = ui::Symbol::image(failureMarkSymbol, {.pointSize = failureMarkSide});
    cell.avatarImageView->setImage(failureMark_);
    cell.avatarImageView->setHighlightedImage({});
    cell.avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    cell.avatarImageView->setTintColor(failedColor);
}

std::shared_ptr<ui::CollectionReusableView> KvtMessagesViewController::viewForSupplementaryElement(ui::CollectionView& view,
                                                                                                 const QString& kind,
                                                                                                 const ui::IndexPath& path) {
    auto& list = static_cast<KvtMessagesCollectionView&>(view);
    // The flags tested here also decide the reference sizes below. Both must agree, or the layout
    // would reserve room for a view that is not supplied.
    if (showTypingIndicator_ && kind == ui::CollectionViewFlowLayout::elementKindSectionFooter) return list.dequeueTypingIndicatorFooterView(path);
    if (showLoadEarlierMessagesHeader_ && kind == ui::CollectionViewFlowLayout::elementKindSectionHeader)
        return list.dequeueLoadEarlierMessagesViewHeader(path);
    return nullptr;
}

std::optional<ui::Size> KvtMessagesViewController::sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    return layout_->sizeForItemAtIndexPath(path);
}

std::optional<ui::Size> KvtMessagesViewController::referenceSizeForHeaderInSection(ui::CollectionView&, ui::CollectionViewFlowLayout&, int) {
    // A zero size takes the header away. The section is ignored, so the answer is the same for all
    // of them.
    return showLoadEarlierMessagesHeader_ ? ui::Size{layout_->itemWidth(), loadEarlierHeaderHeight} : ui::Size{};
}

std::optional<ui::Size> KvtMessagesViewController::referenceSizeForFooterInSection(ui::CollectionView&, ui::CollectionViewFlowLayout&, int) {
    return showTypingIndicator_ ? ui::Size{layout_->itemWidth(), extraBubbleHeight} : ui::Size{};
}

void KvtMessagesViewController::invalidateWithFreshContext() {
    layout_->invalidateLayoutWithContext(KvtMessagesCollectionViewFlowLayoutInvalidationContext::context());
}

void KvtMessagesViewController::setShowTypingIndicator(bool show, bool animated) {
    // Repeated calls with the same value do nothing. The showings therefore count changes from
    // hidden to shown: true, true, false, true adds two.
    if (show == showTypingIndicator_) return;
    showTypingIndicator_ = show;
    if (show) ++typingIndicatorShowings_;
    if (!animated) {
        invalidateWithFreshContext();
        layout_->invalidateLayout();
        return;
    }
    // Setting the same layout again inside the batch lets the footer's coming or going animate
    // together with the rows.
    collectionView_->performBatchUpdates([this] {
        invalidateWithFreshContext();
        layout_->invalidateLayout();
        collectionView_->setCollectionViewLayout(layout_, true);
    });
}

void KvtMessagesViewController::setShowLoadEarlierMessagesHeader(bool show) {
    if (show == showLoadEarlierMessagesHeader_) return;
    // The flag changes before the invalidation and the reload, because both the header's size and
    // its view are answered from it.
    showLoadEarlierMessagesHeader_ = show;
    invalidateWithFreshContext();
    layout_->invalidateLayout();
    collectionView_->reloadData();
}

void KvtMessagesViewController::setTopContentAdditionalInset(double inset) {
    topContentAdditionalInset_ = inset;
    kvt_updateCollectionViewInsets();
}

void KvtMessagesViewController::kvt_updateCollectionViewInsets() {
    // While this is set, neither layout nor keyboard changes touch the insets, and a new
    // additional top inset is only stored.
    if (ignoreUpdateInsets) return;
    // A safe area of 44 with an additional 10 gives a top inset of 54.
    kvt_setCollectionViewInsets(view()->safeAreaInsets().top + topContentAdditionalInset_, bottomValue());
}

void KvtMessagesViewController::kvt_setCollectionViewInsets(double top, double bottom) {
    if (collectionView_) collectionView_->setContentInset({top, 0, bottom, 0});
}

void KvtMessagesViewController::finishSendingMessage(bool animated) {
    // The composer is emptied before the button is updated and the change is posted, so both work
    // from the empty text.
    inputToolbar_->contentView()->textView->setText(QString());
    inputToolbar_->toggleSendButtonEnabled();
    foundation::NotificationCenter::defaultCenter().post(ui::TextView::textDidChangeNotification, inputToolbar_->contentView()->textView.get());
    invalidateWithFreshContext();
    collectionView_->reloadData();
    if (automaticallyScrollsToMostRecentMessage) scrollToBottom(animated);
}

void KvtMessagesViewController::finishReceivingMessage(bool animated) {
    // The indicator goes before the reload, so the new message does not appear above a typing
    // bubble that is out of date.
    setShowTypingIndicator(false);
    invalidateWithFreshContext();
    collectionView_->reloadData();
    // With a menu open over a bubble the list stays put, as scrolling would move the bubble away
    // from under it.
    if (automaticallyScrollsToMostRecentMessage && !kvt_isMenuVisible()) scrollToBottom(animated);
    ui::accessibility(*collectionView_).value = kvt_localizedStringForKey(kvt_assets::newMessageReceivedAnnouncementKey);
}

void KvtMessagesViewController::scrollToContentEnd(bool animated) {
    // Pending layout runs first, otherwise the content size could still be that of the old rows.
    collectionView_->layoutIfNeeded();
    const ui::EdgeInsets inset = collectionView_->contentInset();
    const double visible = collectionView_->bounds().height() - inset.bottom;
    // With a height of 600, a bottom inset of 50 and content of 1000, the offset is 1000 - 550 =
    // 450. Content of 300 would give -250, so the lower limit of -inset.top keeps short content
    // resting below the top inset.
    const double top = std::max(-inset.top, collectionView_->contentSize().height - visible);
    collectionView_->setContentOffset({collectionView_->contentOffset().x, top}, animated);
}

KvtMessagesViewController::ScrollHold::ScrollHold(KvtMessagesViewController& list)
    : list_(std::static_pointer_cast<KvtMessagesViewController>(list.shared_from_this())) {
    // Holds are counted, so they may overlap; scrolling resumes only when the last one ends.
    ++list.scrollHolds_;
}

KvtMessagesViewController::ScrollHold::~ScrollHold() {
    foundation::guard(list_, [](KvtMessagesViewController& list) {
        if (--list.scrollHolds_ > 0) return;
        // The waiting request is cleared before it runs. Only the newest survives: calls with
        // false and then true during a hold end in one animated scroll.
        if (const auto animated = std::exchange(list.waitingScrollAnimated_, std::nullopt)) list.scrollToBottom(*animated);
    })();
}

void KvtMessagesViewController::scrollToBottom(bool animated) {
    // The reload happens even during a hold, so the rows are current while only the movement
    // waits.
    collectionView_->reloadData();
    if (scrollHolds_ > 0) {
        waitingScrollAnimated_ = animated;
        return;
    }
    collectionView_->layoutIfNeeded();
    const int sections = collectionView_->numberOfSections();
    if (sections == 0) return;
    const int items = collectionView_->numberOfItemsInSection(sections - 1);
    // Without rows the other side's bubble still comes out from under the header.
    if (items == 0 && !showTypingIndicator_) return;
    if (showTypingIndicator_) {
        // The typing bubble lies below the last row, so aligning that row would leave the bubble
        // out of view.
        scrollToContentEnd(animated);
        return;
    }
    collectionView_->scrollToItem({sections - 1, items - 1}, ui::CollectionViewScrollPosition::Bottom, animated);
}

void KvtMessagesViewController::scrollToIndexPath(const ui::IndexPath& path, bool animated) {
    collectionView_->layoutIfNeeded();
    if (path.section < 0 || path.section >= collectionView_->numberOfSections()) return;
    const int items = collectionView_->numberOfItemsInSection(path.section);
    if (items == 0) return;
    // Content shorter than the list has nowhere to bring the row to, so the list settles at its
    // resting position instead.
    if (layout_->collectionViewContentSize().height < collectionView_->bounds().height()) {
        scrollToContentEnd(animated);
        return;
    }
    // Items out of range go to the nearest row: with 10 rows, 12 becomes 9 and -1 becomes 0. The
    // early return on zero items keeps the upper bound from falling below the lower one.
    const ui::IndexPath target{0, std::clamp(path.item, 0, items - 1)};
    const ui::EdgeInsets inset = collectionView_->contentInset();
    const double room = collectionView_->bounds().height() - inset.top - inset.bottom;
    const auto attributes = layout_->layoutAttributesForItem(target);
    // With a height of 600 and insets of 64 and 50 the room is 486. A row 500 high does not fit
    // and is aligned by its lower end; a shorter row, or one without attributes, is aligned by its
    // top.
    const bool taller = attributes && attributes->frame.height() > room;
    collectionView_->scrollToItem(target, taller ? ui::CollectionViewScrollPosition::Bottom : ui::CollectionViewScrollPosition::Top, animated);
}

double KvtMessagesViewController::keyboardGap(velkaro::Appearance look) {
    return KvtMessagesViewLook::forLook(look).keyboardGap;
}

double KvtMessagesViewController::toolbarBottomConstantForKeyboardFrame(const ui::Rect& keyboardFrame) const {
    // With the list's lower edge at 600, a keyboard whose top is at 350 covers 250. One starting
    // at 700 would give -100, which is raised to 0, leaving only the gap. The frame must be in the
    // same coordinates as the list's.
    return std::max(collectionView_->frame().maxY() - keyboardFrame.minY(), 0.0) + keyboardGap(look_);
}

bool KvtMessagesViewController::contentEndIsOutOfSight() const {
    const ui::EdgeInsets inset = collectionView_->contentInset();
    const double gap = collectionView_->contentSize().height + inset.bottom - inset.top -
                       (collectionView_->contentOffset().y + collectionView_->frame().height());
    // The tolerance works both ways: a gap of 1.5 or -1.5 still counts as being at the end, 3 or
    // -3 does not.
    return std::abs(gap) > contentEndTolerance;
}

}  // namespace velkaro
