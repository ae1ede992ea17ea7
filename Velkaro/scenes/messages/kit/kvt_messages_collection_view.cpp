/*
 * Registers the cells, headers and footers of a messages list, hands them out set up for use, and
 * passes their taps on. Each dequeued message cell or load-earlier header gets this view as its
 * delegate; when it reports a tap, the view adds itself and, for cells, the index path, and calls
 * messagesDelegate(). setUp must have run before anything is dequeued, since that is where the
 * identifiers are registered. The view must be owned by a shared_ptr, as dequeuing uses
 * shared_from_this.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/ui/controllers/storyboard_registry.h"

namespace velkaro {

// The ellipsis colour is the bubble's light gray darkened by 0.3, so the dots stand out from the
// bubble. These are starting values: the dequeue methods read the members each time, so a later
// change reaches headers and footers when they are next dequeued.
KvtMessagesCollectionView::KvtMessagesCollectionView(const ui::Rect& frame, std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout)
    : ui::CollectionView(frame, std::move(layout)),
      typingIndicatorMessageBubbleColor(kvt_messageBubbleLightGrayColor()),
      typingIndicatorEllipsisColor(kvt_colorByDarkeningColorWithValue(kvt_messageBubbleLightGrayColor(), 0.3)),
      loadEarlierMessagesHeaderTextColor(kvt_messageBubbleBlueColor()) {}

void KvtMessagesCollectionView::setUp() {
    ui::CollectionView::setUp();
    setBackgroundColor(ui::Color::whiteColor());
    const auto registerNib = [this](const QString& nibName, const QString& identifier) {
        // nibName is captured by value because the loader is kept and called later, after setUp
        // and its arguments are gone.
        registerCell(identifier, [nibName](const QString& reuseIdentifier) -> std::shared_ptr<ui::CollectionViewCell> {
            return loadMessageCell(nibName, reuseIdentifier);
        });
    };
    registerNib(kvt_nibs::incoming, kvt_nibs::incoming);
    registerNib(kvt_nibs::outgoing, kvt_nibs::outgoing);
    // The outgoing nib is registered a second time under its media identifier. Cells are reused by
    // identifier, so media cells and text cells of the same nib stay apart.
    registerNib(kvt_nibs::outgoing, kvt_nibs::mediaCellReuseIdentifier(kvt_nibs::outgoing));
    for (const QString& own : {kvt_nibs::outgoing26, kvt_nibs::incoming26, kvt_nibs::incomingInline, kvt_nibs::mouseIncoming,
                               kvt_nibs::mouseOutgoing})
        registerNib(own, own);
    // The loader receives only the reuse identifier and uses it as the nib's name, so the two must
    // be the same string. A nib whose root is not a reusable view gives null through the cast.
    for (const QString& footer : {KvtMessagesTypingIndicatorFooterView::footerReuseIdentifier, KvtMessagesTypingIndicatorFooterView::secondNibName}) {
        registerSupplementaryView(ui::CollectionViewFlowLayout::elementKindSectionFooter, footer,
                                  [](const QString& identifier) -> std::shared_ptr<ui::CollectionReusableView> {
                                      return std::dynamic_pointer_cast<ui::CollectionReusableView>(
                                          ui::StoryboardRegistry::shared().loadNib(identifier));
                                  });
    }
    registerSupplementaryView(ui::CollectionViewFlowLayout::elementKindSectionHeader, KvtMessagesLoadEarlierHeaderView::headerReuseIdentifier,
                              [](const QString& identifier) -> std::shared_ptr<ui::CollectionReusableView> {
                                  return std::dynamic_pointer_cast<ui::CollectionReusableView>(ui::StoryboardRegistry::shared().loadNib(identifier));
                              });
}

std::shared_ptr<KvtMessagesLoadEarlierHeaderView> KvtMessagesCollectionView::dequeueLoadEarlierMessagesViewHeader(const ui::IndexPath& path) {
    auto header = std::dynamic_pointer_cast<KvtMessagesLoadEarlierHeaderView>(dequeueReusableSupplementaryView(
        ui::CollectionViewFlowLayout::elementKindSectionHeader, KvtMessagesLoadEarlierHeaderView::headerReuseIdentifier, path));
    // Null means the dequeued view was of another type, so callers have to check the result before
    // using it.
    if (!header) return nullptr;
    header->loadButton->setTintColor(loadEarlierMessagesHeaderTextColor);
    header->loadButton->setTitleColor(loadEarlierMessagesHeaderTextColor, ui::ControlStateNormal);
    // Set on each dequeue, which is what brings the button press back to
    // headerViewDidPressLoadButton below.
    header->delegate = std::static_pointer_cast<KvtMessagesCollectionView>(shared_from_this());
    return header;
}

void KvtMessagesCollectionView::headerViewDidPressLoadButton(KvtMessagesLoadEarlierHeaderView& header, ui::Button&) {
    if (const auto target = messagesDelegate()) target->didTapLoadEarlierMessagesButton(*this, header);
}

std::shared_ptr<KvtMessagesTypingIndicatorFooterView> KvtMessagesCollectionView::dequeueTypingIndicatorFooterView(const ui::IndexPath& path) {
    auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(dequeueReusableSupplementaryView(
        ui::CollectionViewFlowLayout::elementKindSectionFooter, KvtMessagesTypingIndicatorFooterView::footerReuseIdentifier, path));
    // The whole look is applied on each dequeue, so a reused footer does not keep the colours or
    // the side it was shown with before. A failed cast skips this and null is returned.
    if (footer) footer->configure(typingIndicatorEllipsisColor, typingIndicatorMessageBubbleColor, typingBubbleTemplate, true, typingIndicatorDisplaysOnLeft, *this,
                                  typingBubblePicture);
    return footer;
}

std::shared_ptr<KvtMessagesCollectionViewFlowLayout> KvtMessagesCollectionView::messagesLayout() const {
    return std::dynamic_pointer_cast<KvtMessagesCollectionViewFlowLayout>(collectionViewLayout());
}

// Gives the cell its delegate and, when needed, its layout. A reused cell that already points to
// the present layout skips the second step, so its attributes are not applied twice.
std::shared_ptr<KvtMessagesCollectionViewCell> KvtMessagesCollectionView::dequeueMessageCell(const QString& identifier,
                                                                                           const ui::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(dequeueReusableCell(identifier, path));
    if (!cell) return cell;
    cell->delegate = std::static_pointer_cast<KvtMessagesCollectionView>(shared_from_this());
    const auto layout = std::dynamic_pointer_cast<KvtMessagesCollectionViewFlowLayout>(collectionViewLayout());
    if (cell->messagesLayout.lock() != layout) {
        // The first attributes came before the cell knew its layout: a new cell would keep the drawn width.
        cell->messagesLayout = layout;
        // Attributes are applied again now that the cell can reach its layout. Animation is off so
        // that a cell coming into view does not visibly change its size; if the layout has no
        // attributes for the path, the cell stays as it was.
        if (const auto attributes = layoutAttributesForItem(path))
            ui::View::performWithoutAnimation([&] { cell->applyLayoutAttributes(*attributes); });
    }
    return cell;
}

// The path is looked up at the time of the tap, not stored in the cell, so it stays right after
// rows move. Without a path or a delegate the tap is dropped; the three handlers below follow the
// same rule.
void KvtMessagesCollectionView::messagesCollectionViewCellDidTapAvatar(KvtMessagesCollectionViewCell& cell) {
    const auto path = indexPathForCell(cell);
    const auto target = messagesDelegate();
    if (path && target) target->didTapAvatarImageView(*this, *cell.avatarImageView, *path);
}

void KvtMessagesCollectionView::messagesCollectionViewCellDidTapMessageBubble(KvtMessagesCollectionViewCell& cell) {
    const auto path = indexPathForCell(cell);
    const auto target = messagesDelegate();
    if (path && target) target->didTapMessageBubble(*this, *path);
}

// The position is passed on just as the cell reported it, with no conversion to this view's
// coordinates.
void KvtMessagesCollectionView::messagesCollectionViewCellDidTapCell(KvtMessagesCollectionViewCell& cell, ui::Point position) {
    const auto path = indexPathForCell(cell);
    const auto target = messagesDelegate();
    if (path && target) target->didTapCell(*this, *path, position);
}

void KvtMessagesCollectionView::messagesCollectionViewCellDidPerformAction(KvtMessagesCollectionViewCell& cell, const QString& action) {
    const auto path = indexPathForCell(cell);
    const auto target = messagesDelegate();
    if (path && target) target->performAction(*this, action, *path);
}

}  // namespace velkaro
