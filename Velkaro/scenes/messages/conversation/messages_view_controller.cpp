#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"

namespace velkaro {

MessagesViewController::MessagesViewController(velkaro::Appearance look) : KvtMessagesViewController(look) {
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

std::shared_ptr<ui::CollectionViewCell> MessagesViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto cell = KvtMessagesViewController::cellForItem(view, path);
    if (const auto message = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(cell)) message->setCellBackgroundColor(pageColor);
    return cell;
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
    return ui::AttributedString(rows_[path.item].dateHeader,
                                {.font = ui::Font::systemFont(dateFontSize, ui::FontWeight::Medium), .foregroundColor = labelColor});
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForCellBottomLabel(KvtMessagesCollectionView&,
                                                                                           const ui::IndexPath& path) {
    if (!inRange(path) || outgoingStatusIndex != path.item || outgoingStatus.isEmpty()) return std::nullopt;
    return ui::AttributedString(outgoingStatus, {.font = ui::Font::systemFont(dateFontSize, ui::FontWeight::Medium), .foregroundColor = labelColor});
}

double MessagesViewController::heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    return inRange(path) && !rows_[path.item].dateHeader.isEmpty() ? dateHeaderHeight : 0;
}

double MessagesViewController::heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    return inRange(path) && outgoingStatusIndex == path.item && !outgoingStatus.isEmpty() ? statusLineHeight : 0;
}

}  // namespace velkaro
