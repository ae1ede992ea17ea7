/*
 * Builds one message row and keeps its geometry in constraint constants that its own layout pass
 * turns into frames. Setup creates the views, then the constraints on them, then the styling. From
 * then on layout attributes arrive, are turned into message attributes by the list's layout, and
 * are written into the constants; a changed constant requests layout, and layoutSubviews computes
 * the frames from the constants alone. Taps and menu actions travel the other way, to a weakly
 * held delegate. Reuse forgets the last applied attributes, so the next row's are applied in full.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"

#include "platform/foundation/dispatch.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {
// The drawn geometry before any attributes arrive.
constexpr double defaultBubbleWidth = 320;
// Starting value of reactionImageHeight; layout uses that constant for width and height alike, so
// the mark stays square.
constexpr double reactionSide = 32;
// How far the mark rises above the bubble's top: a side of 32 leaves 14 over the bubble.
constexpr double reactionOverlap = 18;
// Negative, so the mark sticks out 18 beyond the bubble's side edge instead of sitting inside it.
constexpr double reactionOffset = -18;
constexpr double labelFontSize = 12;
constexpr double availableDotSide = 12;
const ui::Color labelGray(0.56, 0.56, 0.58, 1);

// One set shared by all cells. As a function-local static it is built on first use, so
// registration does not depend on the initialisation order of other files.
QSet<QString>& menuActions() {
    static QSet<QString> actions;
    return actions;
}

// Returns the base type, so callers cast back down; the static cast holds because each passes in a
// view it has just made of that very type.
std::shared_ptr<ui::View> placed(const std::shared_ptr<ui::View>& parent, std::shared_ptr<ui::View> view) {
    parent->addSubview(view);
    return view;
}
}  // namespace

// The views wait for setUp, because wiring the tap recogniser calls shared_from_this, which cannot
// work while the constructor is still running.
KvtMessagesCollectionViewCell::KvtMessagesCollectionViewCell(KvtCellDirection direction, KvtCellFamily family)
    : direction_(direction), family_(family) {}

// The order matters: the constraints take anchors from the views, and the styling below
// dereferences the labels.
void KvtMessagesCollectionViewCell::setUp() {
    ui::CollectionViewCell::setUp();
    buildViews();
    buildConstraints();
    // The text view is not among the views coloured here, so it keeps the clear background given
    // in buildViews and the bubble picture shows through.
    setCellBackgroundColor(ui::Color::whiteColor());
    cellTopLabel->setTextAlignment(ui::TextAlignment::Center);
    cellTopLabel->setFont(ui::Font::boldSystemFont(labelFontSize));
    cellTopLabel->setTextColor(labelGray);
    messageBubbleTopLabel->setFont(ui::Font::systemFont(labelFontSize));
    messageBubbleTopLabel->setTextColor(labelGray);
    cellBottomLabel->setFont(ui::Font::systemFont(labelFontSize));
    cellBottomLabel->setTextColor(labelGray);
    // The side labels align with the bubble's side of the row: left for incoming, right for
    // outgoing.
    const auto side = direction_ == KvtCellDirection::incoming ? ui::TextAlignment::Left : ui::TextAlignment::Right;
    messageBubbleTopLabel->setTextAlignment(side);
    cellBottomLabel->setTextAlignment(side);
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    tapGestureRecognizer->addTarget(std::static_pointer_cast<KvtMessagesCollectionViewCell>(shared_from_this()),
                                    &KvtMessagesCollectionViewCell::handleTap);
    addGestureRecognizer(tapGestureRecognizer);
    // Exists only in incoming onlyFan cells. Its frame was already set in buildViews, so the
    // radius comes out as 12 / 2 = 6, a full circle.
    if (availableImageView) {
        availableImageView->layer()->setCornerRadius(availableImageView->frame().width() / 2);
        availableImageView->layer()->setBorderWidth(1.5);
        availableImageView->layer()->setBorderColor(ui::Color::whiteColor());
    }
}

void KvtMessagesCollectionViewCell::buildViews() {
    const auto& content = contentView();
    // Only this family wraps the top label, which lets prepare hide the whole strip. In the other
    // families topLabelContainer stays null, and layout and prepare test for that.
    if (family_ == KvtCellFamily::onlyFan) {
        topLabelContainer = placed(content, ui::make<ui::View>());
        cellTopLabel = std::static_pointer_cast<ui::Label>(placed(topLabelContainer, ui::make<ui::Label>()));
    } else {
        cellTopLabel = std::static_pointer_cast<ui::Label>(placed(content, ui::make<ui::Label>()));
    }
    messageBubbleTopLabel = std::static_pointer_cast<ui::Label>(placed(content, ui::make<ui::Label>()));
    avatarContainerView = placed(content, ui::make<ui::View>());
    avatarImageView = std::static_pointer_cast<ui::ImageView>(placed(avatarContainerView, ui::make<ui::ImageView>()));
    messageBubbleContainerView = placed(content, ui::make<ui::View>());
    messageBubbleImageView = std::static_pointer_cast<ui::ImageView>(placed(messageBubbleContainerView, ui::make<ui::ImageView>()));
    textView = std::static_pointer_cast<KvtMessagesCellTextView>(placed(messageBubbleContainerView, ui::make<KvtMessagesCellTextView>()));
    textView->setTextColor(ui::Color::whiteColor());
    textView->setBackgroundColor(ui::Color::clear());
    cellBottomLabel = std::static_pointer_cast<ui::Label>(placed(content, ui::make<ui::Label>()));
    reactionImageView = std::static_pointer_cast<ui::ImageView>(placed(content, ui::make<ui::ImageView>()));
    // Nothing in this class shows the mark again; whoever sets its picture also has to unhide it.
    reactionImageView->setHidden(true);
    if (family_ == KvtCellFamily::onlyFan && direction_ == KvtCellDirection::incoming) {
        availableImageView = std::static_pointer_cast<ui::ImageView>(placed(content, ui::make<ui::ImageView>()));
        availableImageView->setFrame(ui::Rect(0, 0, availableDotSide, availableDotSide));
    }
}

// Label heights, avatar size and text insets start at zero and hold until attributes arrive or
// someone writes the constants.
void KvtMessagesCollectionViewCell::buildConstraints() {
    const auto top = ui::anchors(cellTopLabel), bubbleTop = ui::anchors(messageBubbleTopLabel);
    const auto bottom = ui::anchors(cellBottomLabel), avatar = ui::anchors(avatarContainerView);
    const auto bubble = ui::anchors(messageBubbleContainerView), text = ui::anchors(textView);
    const auto reaction = ui::anchors(reactionImageView);
    const bool incoming = direction_ == KvtCellDirection::incoming;
    cellTopLabelHeightConstraint = top.height.constraintEqualToConstant(0);
    messageBubbleTopLabelHeightConstraint = bubbleTop.height.constraintEqualToConstant(0);
    cellBottomLabelHeightConstraint = bottom.height.constraintEqualToConstant(0);
    avatarContainerViewWidthConstraint = avatar.width.constraintEqualToConstant(0);
    avatarContainerViewHeightConstraint = avatar.height.constraintEqualToConstant(0);
    messageBubbleContainerWidthConstraint = bubble.width.constraintEqualToConstant(defaultBubbleWidth);
    // The vertical pair is written in opposite directions (text from bubble at the top, bubble
    // from text at the bottom), so a positive constant is an inset at both ends.
    textViewTopVerticalSpaceConstraint = text.top.constraintEqualTo(bubble.top);
    textViewBottomVerticalSpaceConstraint = bubble.bottom.constraintEqualTo(text.bottom);
    // The avatar column is left of an incoming bubble and right of an outgoing one, so the
    // constraints named for the avatar and margin sides swap edges. The terms are ordered so that
    // a positive constant means a gap or an inset in both directions.
    if (incoming) {
        userIconSpaceConstraint = bubble.leading.constraintEqualTo(avatar.trailing);
        textViewAvatarHorizontalSpaceConstraint = text.leading.constraintEqualTo(bubble.leading);
        textViewMarginHorizontalSpaceConstraint = bubble.trailing.constraintEqualTo(text.trailing);
    } else {
        userIconSpaceConstraint = avatar.leading.constraintEqualTo(bubble.trailing);
        textViewMarginHorizontalSpaceConstraint = text.leading.constraintEqualTo(bubble.leading);
        textViewAvatarHorizontalSpaceConstraint = bubble.trailing.constraintEqualTo(text.trailing);
    }
    reactionImageHeight = reaction.height.constraintEqualToConstant(reactionSide);
    // Both offsets push outwards: the left one puts the mark's leading edge 18 before the
    // bubble's, the right one its trailing edge 18 past the bubble's. Layout uses the right one
    // for incoming cells and the left one for outgoing.
    reactionImageViewLeftConstraint = reaction.leading.constraintEqualTo(bubble.leading, reactionOffset);
    reactionImageViewRightConstraint = bubble.trailing.constraintEqualTo(reaction.trailing, reactionOffset);
}

// Works from top to bottom: the top label, the bubble's label, the bubble, then the bottom label.
// For a height of 80 with labels of 20, 0 and 16, the bubble starts at y 20 and is 44 high.
void KvtMessagesCollectionViewCell::layoutSubviews() {
    ui::CollectionViewCell::layoutSubviews();
    const double width = bounds().width(), height = bounds().height();
    const double topHeight = cellTopLabelHeightConstraint->constant();
    const double bubbleTopHeight = messageBubbleTopLabelHeightConstraint->constant();
    const double bottomHeight = cellBottomLabelHeightConstraint->constant();
    const ui::Size avatar = avatarViewSize();
    const double bubbleWidth = messageBubbleContainerWidthConstraint->constant();
    const double bubbleY = topHeight + bubbleTopHeight;
    // The bubble gets what the labels leave; the clamp keeps its height from going negative when
    // they need more than the row has.
    const double bubbleHeight = std::max(0.0, height - bubbleY - bottomHeight);
    const double space = userIconSpaceConstraint->constant();
    const bool incoming = direction_ == KvtCellDirection::incoming;

    (topLabelContainer ? topLabelContainer : std::static_pointer_cast<ui::View>(cellTopLabel))->setFrame(ui::Rect(0, 0, width, topHeight));
    if (topLabelContainer) cellTopLabel->setFrame(topLabelContainer->bounds());
    messageBubbleTopLabel->setFrame(ui::Rect(0, topHeight, width, bubbleTopHeight));
    const double avatarX = incoming ? 0 : width - avatar.width;
    // With a bubble at y 20, 44 high, and an avatar 30 high, centring gives y 27 and the default
    // bottom alignment y 34.
    const double avatarY = centresAvatarOnBubble ? bubbleY + (bubbleHeight - avatar.height) / 2 : bubbleY + bubbleHeight - avatar.height;
    avatarContainerView->setFrame(ui::Rect(avatarX, avatarY, avatar.width, avatar.height));
    avatarImageView->setFrame(avatarContainerView->bounds());
    // An outgoing bubble is placed from the right edge: a width of 359, an avatar of 30, a space
    // of 4 and a bubble of 200 give x 125. The incoming counterpart starts at 34.
    const double bubbleX = incoming ? avatar.width + space : avatarX - space - bubbleWidth;
    messageBubbleContainerView->setFrame(ui::Rect(bubbleX, bubbleY, bubbleWidth, bubbleHeight));
    cellBottomLabel->setFrame(ui::Rect(0, bubbleY + bubbleHeight, width, bottomHeight));

    // The picture, media and text are children of the bubble container, so their frames are in its
    // coordinates, not the cell's.
    const ui::Rect inside = messageBubbleContainerView->bounds();
    messageBubbleImageView->setFrame(inside);
    if (mediaView) mediaView->setFrame(inside);
    const double avatarSide = textViewAvatarHorizontalSpaceConstraint->constant();
    const double marginSide = textViewMarginHorizontalSpaceConstraint->constant();
    const double textTop = textViewTopVerticalSpaceConstraint->constant();
    const double textBottom = textViewBottomVerticalSpaceConstraint->constant();
    // The left inset is the avatar side for incoming and the margin side for outgoing; the width
    // loses both either way. The clamps cover insets larger than the bubble.
    textView->setFrame(ui::Rect(incoming ? avatarSide : marginSide, textTop, std::max(0.0, bubbleWidth - avatarSide - marginSide),
                                std::max(0.0, bubbleHeight - textTop - textBottom)));

    // The tapback mark sits over the bubble's upper corner away from the tail.
    const double side = reactionImageHeight->constant();
    // For an incoming bubble at x 34, 200 wide, the mark starts at 34 + 200 + 18 - 32 = 220 and
    // ends at 252, 18 past the bubble's edge at 234.
    const double reactionX = incoming ? bubbleX + bubbleWidth - reactionImageViewRightConstraint->constant() - side
                                      : bubbleX + reactionImageViewLeftConstraint->constant();
    reactionImageView->setFrame(ui::Rect(reactionX, bubbleY - reactionOverlap, side, side));
    // The underlay is held weakly and skipped once it is gone. The frame is in the content view's
    // coordinates, so the underlay has to be a child of that view to line up with the mark.
    foundation::guard(reactionUnderlay, [frame = reactionImageView->frame()](ui::View& underlay) { underlay.setFrame(frame); })();
    // The dot sits inside the lower right corner of the avatar column: a column at (0, 34)
    // measuring 30 by 30 puts it at (18, 52).
    if (availableImageView) {
        const ui::Rect frame = avatarContainerView->frame();
        availableImageView->setFrame(ui::Rect(frame.maxX() - availableDotSide, frame.maxY() - availableDotSide, availableDotSide,
                                              availableDotSide));
    }
}

// Registering an action twice has no further effect, and there is no way to take one back.
void KvtMessagesCollectionViewCell::registerMenuAction(const QString& action) { menuActions().insert(action); }

bool KvtMessagesCollectionViewCell::respondsToMenuAction(const QString& action) { return menuActions().contains(action); }

// The result tells whether the action is registered, not whether anyone received it: with the
// delegate gone it is still true.
bool KvtMessagesCollectionViewCell::performMenuAction(const QString& action) {
    if (!respondsToMenuAction(action)) return false;
    tellDelegate([&](KvtMessagesCollectionViewCellDelegate& target) { target.messagesCollectionViewCellDidPerformAction(*this, action); });
    return true;
}

// A null or unchanged constraint is skipped, so applying the same values again does not cost
// another layout pass.
void KvtMessagesCollectionViewCell::kvt_updateConstraint(const ui::LayoutConstraintPtr& constraint, double constant) {
    if (!constraint || constraint->constant() == constant) return;
    constraint->setConstant(constant);
    setNeedsLayout();
}

// Left stands for the margin side and right for the avatar side, whatever the direction. With left
// 2 and right 6, an incoming text starts at x 6 and an outgoing one at x 2.
ui::EdgeInsets KvtMessagesCollectionViewCell::textViewFrameInsets() const {
    return {textViewTopVerticalSpaceConstraint->constant(), textViewMarginHorizontalSpaceConstraint->constant(),
            textViewBottomVerticalSpaceConstraint->constant(), textViewAvatarHorizontalSpaceConstraint->constant()};
}

void KvtMessagesCollectionViewCell::setTextViewFrameInsets(const ui::EdgeInsets& insets) {
    if (keepsDrawnSpacing() || insets == textViewFrameInsets()) return;
    kvt_updateConstraint(textViewTopVerticalSpaceConstraint, insets.top);
    kvt_updateConstraint(textViewBottomVerticalSpaceConstraint, insets.bottom);
    kvt_updateConstraint(textViewAvatarHorizontalSpaceConstraint, insets.right);
    kvt_updateConstraint(textViewMarginHorizontalSpaceConstraint, insets.left);
}

ui::Size KvtMessagesCollectionViewCell::avatarViewSize() const {
    return {avatarContainerViewWidthConstraint->constant(), avatarContainerViewHeightConstraint->constant()};
}

// Takes the size before widening. Asking for 30 by 30 under a layout that widens by 16 stores 46
// by 30; asking again computes 46 once more and changes nothing, so the widening does not add up.
void KvtMessagesCollectionViewCell::setAvatarViewSize(ui::Size size) {
    if (size == avatarViewSize()) return;
    // A column of zero width is not widened, so rows without an avatar keep their bubble at the
    // edge.
    const auto layout = size.width > 0 ? currentLayout() : nullptr;
    kvt_updateConstraint(avatarContainerViewWidthConstraint, size.width + (layout ? layout->avatarColumnWidening() : 0));
    kvt_updateConstraint(avatarContainerViewHeightConstraint, size.height);
}

// Without a layout to translate the attributes, or for an element that is not a cell, only the
// base class takes them.
void KvtMessagesCollectionViewCell::applyLayoutAttributes(const ui::CollectionViewLayoutAttributes& attributes) {
    ui::CollectionViewCell::applyLayoutAttributes(attributes);
    const auto layout = currentLayout();
    if (!layout || attributes.category != ui::CollectionElementCategory::Cell) return;
    auto messageAttributes = layout->messageCellLayoutAttributes(attributes);
    if (appliedAttributes_ == messageAttributes) return;
    // Applied before being stored, since the move below empties the local copy.
    applyMessagesLayoutAttributes(messageAttributes);
    appliedAttributes_ = std::move(messageAttributes);
}

// A layout that was set but has since been destroyed counts as not set. The result is null when
// the superview is not a collection view or its layout is of another kind, and callers check for
// that.
std::shared_ptr<KvtMessagesCollectionViewFlowLayout> KvtMessagesCollectionViewCell::currentLayout() const {
    if (!messagesLayout.expired()) return messagesLayout.lock();
    const auto view = std::dynamic_pointer_cast<ui::CollectionView>(superview());
    return view ? std::dynamic_pointer_cast<KvtMessagesCollectionViewFlowLayout>(view->collectionViewLayout()) : nullptr;
}

// Does not compare with or record the last attributes; that is left to applyLayoutAttributes, so a
// direct call always writes through.
void KvtMessagesCollectionViewCell::applyMessagesLayoutAttributes(const KvtMessagesCollectionViewLayoutAttributes& attributes) {
    textView->setFont(attributes.messageBubbleFont);
    textView->setTextContainerInset(attributes.textViewTextContainerInsets);
    setTextViewFrameInsets(attributes.textViewFrameInsets);
    kvt_updateConstraint(messageBubbleContainerWidthConstraint, attributes.messageBubbleContainerViewWidth());
    kvt_updateConstraint(cellTopLabelHeightConstraint, attributes.cellTopLabelHeight());
    kvt_updateConstraint(messageBubbleTopLabelHeightConstraint, attributes.messageBubbleTopLabelHeight());
    kvt_updateConstraint(cellBottomLabelHeightConstraint, attributes.cellBottomLabelHeight());
    // Mouse and audio cells keep the avatar column they were given.
    if (!keepsAvatarViewSize && (family_ == KvtCellFamily::standard || family_ == KvtCellFamily::onlyFan)) {
        setAvatarViewSize(direction_ == KvtCellDirection::incoming ? attributes.incomingAvatarViewSize()
                                                                   : attributes.outgoingAvatarViewSize());
    }
}

void KvtMessagesCollectionViewCell::setMediaView(const std::shared_ptr<ui::View>& view) {
    // The superview is checked too: if another cell has taken the view in the meantime, it has to
    // be added here again although mediaView still points to it.
    if (view && view == mediaView && view->superview() == messageBubbleContainerView) return;
    dropMediaView();
    messageBubbleImageView->removeFromSuperview();
    textView->removeFromSuperview();
    // Null therefore leaves the bubble with no media, picture or text.
    if (!view) return;
    view->setFrame(messageBubbleContainerView->bounds());
    messageBubbleContainerView->addSubview(view);
    mediaView = view;
    setNeedsLayout();
    // Weak, so that the queued clean-up does not keep a discarded cell alive.
    std::weak_ptr<KvtMessagesCollectionViewCell> weak = std::static_pointer_cast<KvtMessagesCollectionViewCell>(shared_from_this());
    foundation::DispatchQueue::main().async(foundation::guard(weak, [](KvtMessagesCollectionViewCell& cell) {
        // A copy of the list, because removing a subview changes the original during the loop.
        // Each one is compared with mediaView as it is when the block runs, so several calls in
        // one turn all keep the last view.
        const auto subviews = cell.messageBubbleContainerView->subviews();
        for (const auto& subview : subviews)
            if (subview != cell.mediaView) subview->removeFromSuperview();
    }));
}

// Reads the top label, so it has to run after the text is set and again whenever the text changes.
void KvtMessagesCollectionViewCell::prepare() {
    if (topLabelContainer) topLabelContainer->setHidden(cellTopLabel->attributedText().length() == 0);
}

void KvtMessagesCollectionViewCell::handleTap(ui::GestureRecognizer& recognizer) { handleTapAt(recognizer.location(this)); }

void KvtMessagesCollectionViewCell::handleTapAt(ui::Point point) {
    tellDelegate([&](KvtMessagesCollectionViewCellDelegate& target) {
        // The containers lie inside the content view, so their bounds are converted to the cell's
        // coordinates, in which the point is given.
        const auto frameInCell = [&](const std::shared_ptr<ui::View>& view) { return view->convertRect(view->bounds(), this); };
        if (frameInCell(avatarContainerView).contains(point)) target.messagesCollectionViewCellDidTapAvatar(*this);
        else if (frameInCell(messageBubbleContainerView).contains(point)) target.messagesCollectionViewCellDidTapMessageBubble(*this);
        else target.messagesCollectionViewCellDidTapCell(*this, point);
    });
}

void KvtMessagesCollectionViewCell::setHighlighted(bool highlighted) {
    ui::CollectionViewCell::setHighlighted(highlighted);
    avatarImageView->setHighlighted(highlighted);
    messageBubbleImageView->setHighlighted(highlighted);
}

void KvtMessagesCollectionViewCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    // Selection uses the pictures' highlighted state as well, so one highlighted image serves for
    // both a press and a selection.
    avatarImageView->setHighlighted(selected);
    messageBubbleImageView->setHighlighted(selected);
}

void KvtMessagesCollectionViewCell::setCellBackgroundColor(const ui::Color& color, std::optional<ui::Color> own) {
    // Only the cell's own background can differ; the parts listed below take the common colour.
    setBackgroundColor(own.value_or(color));
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{cellTopLabel, messageBubbleTopLabel, cellBottomLabel,
                                                                             messageBubbleImageView, avatarImageView,
                                                                             messageBubbleContainerView, avatarContainerView})
        view->setBackgroundColor(color);
}

void KvtMessagesCollectionViewCell::dropMediaView() {
    // A media view moves with its message: leave it alone once another cell shows it.
    if (mediaView && mediaView->superview() == messageBubbleContainerView) mediaView->removeFromSuperview();
    // Forgotten even when another cell shows it, or this cell's next layout would still resize it.
    mediaView.reset();
}

void KvtMessagesCollectionViewCell::prepareForReuseInPlace() {
    // The base version is named explicitly: this class's prepareForReuse calls this method, so
    // calling that one here would recurse without end.
    ui::CollectionViewCell::prepareForReuse();
    // Makes the next attributes apply even if they equal the last ones. That is needed because a
    // kept avatar column may have a size the attributes never gave it.
    appliedAttributes_.reset();
    keepsAvatarViewSize = false;
    centresAvatarOnBubble = false;
}

// The bottom label, the bubble picture and the reaction mark are not cleared, so whoever fills the
// cell has to set them for each row.
void KvtMessagesCollectionViewCell::prepareForReuse() {
    prepareForReuseInPlace();
    dropMediaView();
    cellTopLabel->setText(QString());
    messageBubbleTopLabel->setText(QString());
    textView->setAttributedText({});
    avatarImageView->setImage({});
    avatarImageView->setHighlightedImage({});
}

}  // namespace velkaro
