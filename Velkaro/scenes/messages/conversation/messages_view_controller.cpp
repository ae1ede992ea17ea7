#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/scenes/messages/conversation/messages_audio_bubble26.h"

#include "Velkaro/scenes/messages/conversation/messages_font_tags.h"
#include "Velkaro/scenes/messages/conversation/reaction_stack_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {
// The marks go on after the list has taken in the change.
constexpr double reactionMarkDelay = 0.1;
}  // namespace

MessagesViewController::MessagesViewController(velkaro::Appearance look)
    : KvtMessagesViewController(look),
      usesOS27MessagesLayout(LookTests{look}.os27AndLater() && ui::Device::current().idiom() != ui::UserInterfaceIdiom::Pad) {
    if (LookTests{look}.os26AndLater() && !LookTests{look}.isMouseOS()) {
        outgoingCellIdentifier = kvt_nibs::outgoing26;
        incomingCellIdentifier = kvt_nibs::incoming26;
    }
}

ui::Font MessagesViewController::messageFont() const { return collectionViewLayout()->messageBubbleFont(); }
void MessagesViewController::setMessageFont(const ui::Font& font) {
    collectionViewLayout()->setMessageBubbleFont(font);
    resetBubbleSizes();
}

void MessagesViewController::resetBubbleSizes() {
    auto context = KvtMessagesCollectionViewFlowLayoutInvalidationContext::context();
    context.invalidateFlowLayoutMessagesCache = true;
    collectionViewLayout()->invalidateLayoutWithContext(context);
}

void MessagesViewController::viewDidLayoutSubviews() {
    KvtMessagesViewController::viewDidLayoutSubviews();
    const double width = collectionView()->bounds().size.width;
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    resetBubbleSizes();
    collectionView()->reloadData();
}

ui::AttributedString MessagesViewController::styledText(const QString& text, bool outgoing) const {
    ui::TextAttributes attributes;
    attributes.font = messageFont();
    attributes.foregroundColor = outgoing ? outgoingTextColor : incomingTextColor;
    return ui::AttributedString(text, attributes);
}

void MessagesViewController::appendMessage(std::shared_ptr<KvtMessage> message, bool animated) {
    const bool outgoing = isOutgoingMessage(*message);
    rows_.push_back({std::move(message), std::exchange(pendingDateHeader_, QString())});
    if (outgoing) {
        finishSendingMessage(animated);
    } else {
        finishReceivingMessage(animated);
    }
}

void MessagesViewController::clearMessages() {
    rows_.clear();
    reactions.clear();
    if (reactionMarksTimer_) reactionMarksTimer_->invalidate();
    pendingDateHeader_.clear();
    resetBubbleSizes();
    removeOutgoingStatus();
    collectionView()->reloadData();
}

void MessagesViewController::replaceMessage(int row, std::shared_ptr<KvtMessage> message) {
    if (row < 0 || row >= int(rows_.size())) return;
    rows_[row].message = std::move(message);
    collectionViewLayout()->invalidateLayout();
    collectionView()->reloadData();
}

void MessagesViewController::reloadMessages(bool showTypingIndicator) {
    setShowTypingIndicator(showTypingIndicator);
    collectionView()->reloadData();
}

std::optional<int> MessagesViewController::lastOutgoingRow() const {
    for (int row = int(rows_.size()) - 1; row >= 0; --row)
        if (isOutgoingMessage(*rows_[row].message)) return row;
    return std::nullopt;
}

void MessagesViewController::moveOutgoingStatus() {
    collectionViewLayout()->invalidateLayout();
    collectionView()->reloadData();
}

void MessagesViewController::removeOutgoingStatus() {
    outgoingStatus.clear();
    outgoingStatusIndex.reset();
}

bool MessagesViewController::isTailless(int row) const {
    if (row + 1 >= int(rows_.size())) return false;
    const auto& next = rows_[row + 1];
    return next.dateHeader.isEmpty() && next.message->senderId() == rows_[row].message->senderId();
}

bool MessagesViewController::isFailedOutgoing(const ui::IndexPath& path) const {
    return inRange(path) && rows_[path.item].message->isFailed() && isOutgoingMessage(*rows_[path.item].message);
}

std::shared_ptr<ui::CollectionViewCell> MessagesViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto cell = KvtMessagesViewController::cellForItem(view, path);
    if (const auto message = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(cell)) {
        message->setCellBackgroundColor(pageColor);
        message->centresAvatarOnBubble = LookTests{look()}.os18AndLater() && isFailedOutgoing(path);
        if (message->centresAvatarOnBubble) message->setAvatarViewSize({failedBadgeSide, failedBadgeSide});
        if (inRange(path)) {
            applyReactionMark(*message, path.item);
            configureAudioStatusLabel(*message, path.item);
        }
    }
    return cell;
}

ui::AttributedString MessagesViewController::statusAttributedText(double fontSize) const {
    return fontTaggedText(outgoingStatus, messagesStatusFonts(fontSize, chosenMessageFont), ui::Font::systemFont(fontSize, ui::FontWeight::Semibold),
                          labelColor);
}

void MessagesViewController::configureAudioStatusLabel(KvtMessagesCollectionViewCell& cell, int row) {
    const auto& label = cell.cellBottomLabel;
    if (!label) return;
    // A reused cell keeps no insets from an earlier voice row.
    label->setTextInsets({});
    const auto& message = *rows_[row].message;
    if (!std::dynamic_pointer_cast<MessagesAudioBubble26Item>(message.media())) return;
    if (outgoingStatusIndex != row || outgoingStatus.isEmpty() || label->attributedText().length() == 0) return;
    label->setAttributedText(statusAttributedText(dateFontSize * 11 / 12));
    applyAudioBottomLabelInsets(*label, message, row, isOutgoingMessage(message));
}

void MessagesViewController::applyAudioBottomLabelInsets(ui::Label& label, const KvtMessageData& message, int row, bool outgoing) const {
    const ui::AttributedString& text = label.attributedText();
    const std::optional<ui::Font> own = text.length() > 0 ? text.attributesAt(0).font : std::nullopt;
    const ui::Font font = own ? *own : ui::Font::systemFont(dateFontSize * 11 / 12, ui::FontWeight::Semibold);
    const bool round = message.useRoundCrop();
    const double box = round ? 23 : 16;
    const double top = (outgoing ? 16.73 : 16.33) - (round ? 0 : 7) - ((box - font.lineHeight()) / 2 + font.ascender());
    const bool lastStatusRow = outgoingStatusIndex == row && row == int(rows_.size()) - 1;
    label.setTextInsets({.top = top, .bottom = usesOS27MessagesLayout && lastStatusRow ? 4.0 : 0.0});
}

void MessagesViewController::applyReactionMark(KvtMessagesCollectionViewCell& cell, int row) {
    auto& message = *rows_[row].message;
    const ui::Image* icon = reactions.icon(row);
    velkaro::applyReactionMark(cell, icon, message.isAppeared(), look());
    applyReactionStack(cell, row, icon);
    message.setIsAppeared(true);
}

void MessagesViewController::applyReactionStack(KvtMessagesCollectionViewCell& cell, int row, const ui::Image* icon) {
    std::vector<ui::Image> earlier = reactions.stackedImages(row);
    if (earlier.empty() || !icon || icon->frames().empty()) {
        if (const auto stack = cell.reactionImageView ? ReactionStackView::findSibling(*cell.reactionImageView) : nullptr) stack->clear();
        return;
    }
    const auto stack = ReactionStackView::attach(cell.reactionImageView);
    if (!stack) return;
    cell.reactionUnderlay = stack;
    const auto& message = *rows_[row].message;
    stack->setFrame(cell.reactionImageView->frame());
    // The performer's marks point their tail right, at the bubble; the other side's are drawn upright
    // with the tail on the left.
    stack->setReactions(std::move(earlier), lastFrameOf(*icon), isOutgoingMessage(message), row,
                        darkMode ? ui::Color::black() : ui::Color::whiteColor(), !message.isAppeared());
}

void MessagesViewController::addReaction(const std::optional<ui::Image>& picture, const QString& sender, int row) {
    if (reactions.add(picture, sender, row)) reloadReactions();
}

void MessagesViewController::reloadReactions() {
    std::vector<int> reacted;
    for (const auto& [row, picture] : reactions.icons()) {
        if (row < 0 || row >= int(rows_.size())) continue;
        rows_[row].message->setUseRoundCrop(false);
        rows_[row].message->setIsAppeared(disablingAnimation);
        reacted.push_back(row);
    }
    if (reacted.empty()) return;
    // The mark needs room over its bubble; a reaction posted with animation makes it in one batch.
    if (disablingAnimation) {
        collectionViewLayout()->invalidateLayout();
    } else {
        collectionView()->performBatchUpdates([this] { collectionViewLayout()->invalidateLayout(); });
    }
    if (reactionMarksTimer_) reactionMarksTimer_->invalidate();
    const std::weak_ptr<MessagesViewController> weak = std::static_pointer_cast<MessagesViewController>(shared_from_this());
    reactionMarksTimer_ = foundation::Clock::shared().schedule(reactionMarkDelay, [weak, reacted] {
        const auto list = weak.lock();
        if (!list) return;
        for (const int row : reacted) {
            if (row >= int(list->rows_.size())) continue;
            if (const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list->collectionView()->cellForItem({0, row})))
                list->applyReactionMark(*cell, row);
        }
    }, lifetime());
}

std::shared_ptr<KvtMessageData> MessagesViewController::messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) {
    return inRange(path) ? rows_[path.item].message : nullptr;
}

std::shared_ptr<KvtMessageBubbleImageDataSource> MessagesViewController::messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                                     const ui::IndexPath& path) {
    if (!inRange(path)) return nullptr;
    const bool outgoing = isOutgoingMessage(*rows_[path.item].message);
    return bubble(outgoing ? outgoingColor : incomingColor, !outgoing, isTailless(path.item));
}

std::shared_ptr<KvtMessagesBubbleImage> MessagesViewController::bubble(const ui::Color& color, bool incoming, bool tailless) {
    for (const auto& made : madeBubbles_)
        if (made.color == color && made.incoming == incoming && made.tailless == tailless) return made.bubble;
    // Colours change with the look only, so a handful of bubbles serve every row.
    if (madeBubbles_.size() >= madeBubbleLimit) madeBubbles_.clear();
    auto made = bubbles_.kvt_messagesBubbleImageWithColor(color, incoming, tailless);
    madeBubbles_.push_back({color, incoming, tailless, made});
    return made;
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForCellTopLabel(KvtMessagesCollectionView&,
                                                                                        const ui::IndexPath& path) {
    if (!inRange(path) || rows_[path.item].dateHeader.isEmpty()) return std::nullopt;
    return fontTaggedText(rows_[path.item].dateHeader, messagesStatusFonts(dateFontSize, chosenMessageFont),
                          ui::Font::systemFont(dateFontSize, ui::FontWeight::Semibold), labelColor);
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForCellBottomLabel(KvtMessagesCollectionView&,
                                                                                           const ui::IndexPath& path) {
    if (isFailedOutgoing(path)) {
        const ui::Font font = LookTests{look()}.os18AndLater() ? ui::Font::systemFont(12, ui::FontWeight::Medium) : ui::Font::boldSystemFont(14);
        return ui::AttributedString(notDeliveredText, {.font = font, .foregroundColor = failedColor});
    }
    if (!inRange(path) || outgoingStatusIndex != path.item || outgoingStatus.isEmpty()) return std::nullopt;
    return statusAttributedText(dateFontSize);
}

double MessagesViewController::heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    return inRange(path) && !rows_[path.item].dateHeader.isEmpty() ? dateHeaderHeight : 0;
}

double MessagesViewController::heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&,
                                                             const ui::IndexPath& path) {
    return inRange(path) && reactions.icon(path.item) ? reactionMarkRoom : 0;
}

double MessagesViewController::heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    if (isFailedOutgoing(path)) return failedLineHeight;
    return inRange(path) && outgoingStatusIndex == path.item && !outgoingStatus.isEmpty() ? statusLineHeight : 0;
}

}  // namespace velkaro
