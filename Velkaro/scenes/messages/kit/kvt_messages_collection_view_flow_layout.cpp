/*
 * Sizes and places the rows of a conversation, and optionally lets them sway on springs while the
 * list scrolls. A row's size starts from the data source's message, takes the bubble size from the
 * calculator and adds the delegate's label heights. Font, inset and avatar setters invalidate the
 * layout through a fresh context, which drops the springs but does not reset the calculator. With
 * springiness on, prepare and each bounds change keep the animator and visibleIndexPaths_ in step,
 * and layoutAttributesForElementsInRect swaps in the sprung positions. A display link keeps asking
 * for layout until the springs rest.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"

#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_flow_layout_look.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/layers/display_link.h"

#include <cmath>

namespace velkaro {

namespace {
constexpr double itemSideInset = 4;
constexpr double inlineMediaExtraWidth = 8;
constexpr double os26OutgoingBottomLabelReduction = 4;
constexpr double os26RoundCropAddition = 6;
constexpr double os26Addition = 12;

QString flag(bool value) { return QString::number(value ? 1 : 0); }
}  // namespace

// The cast to float comes before the rounding so that tiny errors in a double do not cost a point:
// 20.000000001 becomes 20, not 21, while 20.2 still becomes 21.
double KvtMessagesCollectionViewLayoutAttributes::whole(double value) {
    if (!std::isfinite(value) || value <= 0) return 0;
    return std::ceil(static_cast<float>(value));
}

bool operator==(const KvtMessagesCollectionViewLayoutAttributes& a, const KvtMessagesCollectionViewLayoutAttributes& b) {
    if (a.base.category != ui::CollectionElementCategory::Cell) return a.base == b.base;
    // The setters have already rounded these values up, so dropping the fraction loses nothing: 20
    // and 21 still differ.
    const auto same = [](double x, double y) { return std::trunc(x) == std::trunc(y); };
    return a.messageBubbleFont == b.messageBubbleFont && a.textViewFrameInsets == b.textViewFrameInsets &&
           a.textViewTextContainerInsets == b.textViewTextContainerInsets && a.incomingAvatarViewSize_ == b.incomingAvatarViewSize_ &&
           a.outgoingAvatarViewSize_ == b.outgoingAvatarViewSize_ &&
           same(a.messageBubbleContainerViewWidth_, b.messageBubbleContainerViewWidth_) &&
           same(a.cellTopLabelHeight_, b.cellTopLabelHeight_) && same(a.messageBubbleTopLabelHeight_, b.messageBubbleTopLabelHeight_) &&
           same(a.cellBottomLabelHeight_, b.cellBottomLabelHeight_) && a.base == b.base;
}

// A context with the default flags prints 1, 1, 0, 0.
QString KvtMessagesCollectionViewFlowLayoutInvalidationContext::description() const {
    return QStringLiteral("<KvtMessagesCollectionViewFlowLayoutInvalidationContext: invalidateFlowLayoutDelegateMetrics=%1, "
                          "invalidateFlowLayoutAttributes=%2, invalidateDataSourceCounts=%3, invalidateFlowLayoutMessagesCache=%4>")
        .arg(flag(invalidateFlowLayoutDelegateMetrics), flag(invalidateFlowLayoutAttributes), flag(invalidateDataSourceCounts),
             flag(invalidateFlowLayoutMessagesCache));
}

// Writes the insets and the margin straight to the fields, since their setters would each
// invalidate a layout that is still being built. A look without a bubble margin leaves the field's
// 0.
KvtMessagesCollectionViewFlowLayout::KvtMessagesCollectionViewFlowLayout(Appearance look, const KvtMessagesPictures& pictures)
    : bubbleSizeCalculator_(std::make_shared<KvtMessagesBubblesSizeCalculator>(pictures)) {
    const auto style = KvtMessagesFlowLayoutLook::forLook(look, currentMetrics<KvtMessagesFlowLayoutLook::Metrics>());
    roomierRows_ = style.roomierRows;
    avatarColumnWidening_ = style.avatarColumnWidening;
    setScrollDirection(ui::CollectionViewScrollDirection::Vertical);
    setSectionInset(style.sectionInset);
    setMinimumLineSpacing(2);
    if (style.bubbleMargin) messageBubbleLeftRightMargin_ = *style.bubbleMargin;
    incomingInsets_ = style.incomingInsets;
    outgoingInsets_ = style.outgoingInsets;
    // Applies to the calculator made above; one handed in later through setBubbleSizeCalculator
    // keeps its own inset.
    if (roomierRows_) bubbleSizeCalculator().setAdditionalInset(0);
    auto& center = foundation::NotificationCenter::defaultCenter();
    // Both handlers capture this, so they are registered with the token of lifetime_, which ends
    // with the layout. A memory warning only drops what can be measured again; a change of
    // orientation also asks for a new layout.
    center.addObserver(memoryWarningNotification, lifetime_.token(), [this](const foundation::Notification&) { kvt_resetLayout(); });
    center.addObserver(orientationDidChangeNotification, lifetime_.token(), [this](const foundation::Notification&) {
        kvt_resetLayout();
        invalidateWithFreshContext();
    });
}

void KvtMessagesCollectionViewFlowLayout::setSpringinessEnabled(bool enabled) {
    if (enabled == springinessEnabled_) return;
    // Clearing has to happen here, because kvt_resetDynamicAnimator does nothing once the flag is
    // off. The pointer is tested directly so that switching off does not create an animator.
    if (!enabled) {
        if (dynamicAnimator_) dynamicAnimator_->removeAllBehaviors();
        visibleIndexPaths_.clear();
    }
    springinessEnabled_ = enabled;
    // Without former bounds the next change counts as a distance of 0, not as everything scrolled
    // while the springs were off.
    springBounds_.reset();
    invalidateWithFreshContext();
}

void KvtMessagesCollectionViewFlowLayout::setMessageBubbleFont(const ui::Font& font) {
    if (font == messageBubbleFont_) return;
    messageBubbleFont_ = font;
    invalidateWithFreshContext();
}

// Rounds up, 49.5 to 50, and invalidates even when the margin stays the same.
void KvtMessagesCollectionViewFlowLayout::setMessageBubbleLeftRightMargin(double margin) {
    messageBubbleLeftRightMargin_ = std::ceil(static_cast<float>(margin));
    invalidateWithFreshContext();
}

void KvtMessagesCollectionViewFlowLayout::setIncomingAvatarViewSize(ui::Size size) {
    if (size == incomingAvatarViewSize_) return;
    incomingAvatarViewSize_ = size;
    invalidateWithFreshContext();
}

void KvtMessagesCollectionViewFlowLayout::setOutgoingAvatarViewSize(ui::Size size) {
    if (size == outgoingAvatarViewSize_) return;
    outgoingAvatarViewSize_ = size;
    invalidateWithFreshContext();
}

void KvtMessagesCollectionViewFlowLayout::setMessageBubbleTextViewIncomingTextContainerInsets(const ui::EdgeInsets& insets) {
    if (insets == incomingInsets_) return;
    incomingInsets_ = insets;
    invalidateWithFreshContext();
}

void KvtMessagesCollectionViewFlowLayout::setMessageBubbleTextViewOutgoingTextContainerInsets(const ui::EdgeInsets& insets) {
    if (insets == outgoingInsets_) return;
    outgoingInsets_ = insets;
    invalidateWithFreshContext();
}

KvtMessagesBubbleSizeCalculating& KvtMessagesCollectionViewFlowLayout::bubbleSizeCalculator() const {
    return *bubbleSizeCalculator_;
}

// The calculator must not be null, since bubbleSizeCalculator() dereferences it unchecked. Nothing
// is invalidated here, so a caller that wants the rows measured again has to ask for it.
void KvtMessagesCollectionViewFlowLayout::setBubbleSizeCalculator(std::shared_ptr<KvtMessagesBubbleSizeCalculating> calculator) {
    bubbleSizeCalculator_ = std::move(calculator);
}

// Null without a collection view and also when the view is of another class, so callers check
// before use.
std::shared_ptr<KvtMessagesCollectionView> KvtMessagesCollectionViewFlowLayout::messagesCollectionView() const {
    return std::dynamic_pointer_cast<KvtMessagesCollectionView>(collectionView());
}

// A list 320 points wide gives 312. Section insets are not taken off here but in
// sizeForItemAtIndexPath.
double KvtMessagesCollectionViewFlowLayout::itemWidth() const {
    const auto view = collectionView();
    return (view ? view->frame().width() : 0) - 2 * itemSideInset;
}

ui::Rect KvtMessagesCollectionViewFlowLayout::collectionViewBounds() const {
    const auto view = collectionView();
    return view ? view->bounds() : ui::Rect{};
}

// Rows are not judged by this id: isOutgoing compares with senderId_, which has its own setter.
QString KvtMessagesCollectionViewFlowLayout::dataSourceSenderId() const {
    const auto view = messagesCollectionView();
    const auto source = view ? view->messagesDataSource() : nullptr;
    return source ? source->senderId() : QString();
}

std::shared_ptr<KvtMessageData> KvtMessagesCollectionViewFlowLayout::messageData(const ui::IndexPath& path) const {
    const auto view = messagesCollectionView();
    const auto source = view ? view->messagesDataSource() : nullptr;
    return source ? source->messageDataForItem(*view, path) : nullptr;
}

// The map is keyed by item number alone, so an entry for 3 applies to item 3 of every section.
// Nothing here shifts the entries when rows are inserted or removed.
ui::Font KvtMessagesCollectionViewFlowLayout::fontForIndexPath(const ui::IndexPath& path) const {
    const auto found = exceptionalFontForIndex_.find(path.item);
    return found != exceptionalFontForIndex_.end() ? found->second : messageBubbleFont_;
}

// A row with an exceptional font gets no insets at all; a row whose message is missing gets the
// incoming ones.
ui::EdgeInsets KvtMessagesCollectionViewFlowLayout::textContainerInsetsForIndexPath(const ui::IndexPath& path) const {
    if (exceptionalFontForIndex_.contains(path.item)) return {};
    const auto message = messageData(path);
    return message && isOutgoing(*message) ? outgoingInsets_ : incomingInsets_;
}

ui::Size KvtMessagesCollectionViewFlowLayout::messageBubbleSizeForItemAtIndexPath(const ui::IndexPath& path) const {
    const auto message = messageData(path);
    if (!message) return {};
    return bubbleSizeCalculator().messageBubbleSizeForMessageData(*message, path, *this, maxBubbleWidth_);
}

// Adds up the row's height, then rounds it up. With roomier rows, an outgoing bubble of 40 with a
// bottom label of 15 and no round crop gives 40 + 15 - 4 + 12 = 63.
ui::Size KvtMessagesCollectionViewFlowLayout::sizeForItemAtIndexPath(const ui::IndexPath& path) const {
    const auto message = messageData(path);
    if (!message) return {};
    // Label heights are read from the attributes, not from the delegate, so the row makes room for
    // the same rounded heights that the cell applies.
    const auto attributes = messageCellLayoutAttributes(ui::CollectionViewLayoutAttributes::forCell(path));
    double height = messageBubbleSizeForItemAtIndexPath(path).height + attributes.cellTopLabelHeight() +
                    attributes.messageBubbleTopLabelHeight() + attributes.cellBottomLabelHeight();
    if (exceptionalFontForIndex_.contains(path.item)) height -= exceptionalFontHeightReduction;
    if (roomierRows_) {
        if (isOutgoing(*message) && attributes.cellBottomLabelHeight() > 0) height -= os26OutgoingBottomLabelReduction;
        height += message->useRoundCrop() ? os26RoundCropAddition : os26Addition;
    }
    // The floor comes after all reductions, and the incoming avatar's height serves outgoing rows
    // too. With the default of 30, a row that adds up to 24 becomes 30.
    height = std::max(height, incomingAvatarViewSize_.height);
    double width = itemWidth() - sectionInset().left - sectionInset().right;
    // Media without a sender gets back the 4 points that itemWidth takes off each side: with no
    // section insets, a list of 320 gives 320 instead of 312.
    if (message->isMediaMessage() && message->senderId().isEmpty()) width += inlineMediaExtraWidth;
    return {width, std::ceil(static_cast<float>(height))};
}

KvtMessagesCollectionViewLayoutAttributes KvtMessagesCollectionViewFlowLayout::messageCellLayoutAttributes(
    const ui::CollectionViewLayoutAttributes& base) const {
    KvtMessagesCollectionViewLayoutAttributes attributes;
    attributes.base = base;
    const ui::IndexPath& path = base.indexPath;
    attributes.setMessageBubbleContainerViewWidth(messageBubbleSizeForItemAtIndexPath(path).width);
    attributes.textViewFrameInsets = frameInsets_;
    attributes.messageBubbleFont = fontForIndexPath(path);
    attributes.textViewTextContainerInsets = textContainerInsetsForIndexPath(path);
    attributes.setIncomingAvatarViewSize(incomingAvatarViewSize_);
    attributes.setOutgoingAvatarViewSize(outgoingAvatarViewSize_);
    const auto view = messagesCollectionView();
    const auto delegate = view ? view->messagesDelegate() : nullptr;
    if (delegate) {
        // Measuring is const but the delegate's interface takes a mutable layout, hence the cast.
        // A delegate that calls an invalidating setter from here would disturb the measuring under
        // way.
        auto& layout = const_cast<KvtMessagesCollectionViewFlowLayout&>(*this);
        attributes.setCellTopLabelHeight(delegate->heightForCellTopLabel(*view, layout, path));
        attributes.setMessageBubbleTopLabelHeight(delegate->heightForMessageBubbleTopLabel(*view, layout, path));
        attributes.setCellBottomLabelHeight(delegate->heightForCellBottomLabel(*view, layout, path));
    }
    return attributes;
}

// Works on a copy, since a change of counts switches on two more flags. Only the messages flag
// reaches the calculator, and the layout is invalidated whatever the flags say. Springs go first
// because they hold attributes from the former layout.
void KvtMessagesCollectionViewFlowLayout::invalidateLayoutWithContext(const KvtMessagesCollectionViewFlowLayoutInvalidationContext& given) {
    auto context = given;
    if (context.invalidateDataSourceCounts) {
        context.invalidateFlowLayoutAttributes = true;
        context.invalidateFlowLayoutDelegateMetrics = true;
    }
    if (context.invalidateFlowLayoutAttributes || context.invalidateFlowLayoutDelegateMetrics) kvt_resetDynamicAnimator();
    if (context.invalidateFlowLayoutMessagesCache) kvt_resetLayout();
    invalidateLayout();
}

KvtMessagesDynamicAnimator& KvtMessagesCollectionViewFlowLayout::dynamicAnimator() const {
    if (!dynamicAnimator_) dynamicAnimator_ = std::make_unique<KvtMessagesDynamicAnimator>();
    return *dynamicAnimator_;
}

void KvtMessagesCollectionViewFlowLayout::prepare() {
    // The base class has to prepare first, because trackItemsNear reads the resting places from
    // it.
    CollectionViewFlowLayout::prepare();
    if (!springinessEnabled_) return;
    springBounds_ = collectionViewBounds();
    trackItemsNear(*springBounds_);
}

std::vector<ui::CollectionViewLayoutAttributes> KvtMessagesCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const ui::Rect& rect) const {
    auto attributes = CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    if (springinessEnabled_) {
        std::map<ui::IndexPath, ui::CollectionViewLayoutAttributes> held;
        for (auto& item : dynamicAnimator().itemsInRect(rect, foundation::Clock::shared().now())) held.emplace(item.indexPath, item);
        // Springs only replace the attributes of cells that the flow layout already found in rect;
        // they never add an element. A cell without a spring there keeps its resting place.
        for (auto& element : attributes) {
            if (element.category != ui::CollectionElementCategory::Cell) continue;
            if (auto found = held.find(element.indexPath); found != held.end()) element = found->second;
        }
    }
    for (auto& element : attributes) {
        if (element.category != ui::CollectionElementCategory::Cell) element.zIndex = -1;
    }
    return attributes;
}

bool KvtMessagesCollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const ui::Rect& newBounds) const {
    if (springinessEnabled_) {
        // The toolkit asks with the bounds already changed, so the layout keeps the former ones.
        latestDelta_ = springBounds_ ? newBounds.origin.y - springBounds_->origin.y : 0;
        springBounds_ = newBounds;
        const auto touch = touchLocation();
        // The springs already held are pushed before new ones are tracked. trackItemsNear pushes
        // each spring it adds by the same distance, so the other order would push the new ones
        // twice.
        for (auto& [path, behavior] : dynamicAnimator().behaviors()) kvt_adjustSpringBehavior(behavior, touch);
        trackItemsNear(newBounds);
    }
    return CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(newBounds);
}

// Bounds of 320 by 480 at y 200 are widened to 520 by 680 at y 100. Cells already tracked keep
// their spring and its motion.
void KvtMessagesCollectionViewFlowLayout::trackItemsNear(const ui::Rect& bounds) const {
    const ui::Rect near(bounds.origin.x - springTrackingMargin, bounds.origin.y - springTrackingMargin,
                        bounds.width() + 2 * springTrackingMargin, bounds.height() + 2 * springTrackingMargin);
    std::map<ui::IndexPath, ui::CollectionViewLayoutAttributes> items;
    // Names the base class on purpose: the override of this class would return positions already
    // moved by the springs, and new springs would be anchored there.
    for (auto& item : CollectionViewFlowLayout::layoutAttributesForElementsInRect(near))
        if (item.category == ui::CollectionElementCategory::Cell) items.emplace(item.indexPath, std::move(item));
    auto& animator = dynamicAnimator();
    for (auto it = visibleIndexPaths_.begin(); it != visibleIndexPaths_.end();) {
        if (items.contains(*it)) {
            ++it;
            continue;
        }
        animator.removeBehavior(*it);
        it = visibleIndexPaths_.erase(it);
    }
    const auto touch = touchLocation();
    for (const auto& [path, item] : items) {
        if (visibleIndexPaths_.contains(path)) continue;
        auto behavior = kvt_springBehaviorWithLayoutAttributesItem(item);
        // A cell without a spring stays out of visibleIndexPaths_, so it is tried again on the
        // next call, when it may have a size.
        if (!behavior) continue;
        kvt_adjustSpringBehavior(*behavior, touch);
        animator.addBehavior(*behavior);
        visibleIndexPaths_.insert(path);
    }
}

std::optional<KvtMessagesSpringBehavior> KvtMessagesCollectionViewFlowLayout::kvt_springBehaviorWithLayoutAttributesItem(
    const ui::CollectionViewLayoutAttributes& item) const {
    // An item with no size at all, such as a row whose message is missing, gets no spring.
    if (item.frame.size.width == 0 && item.frame.size.height == 0) return std::nullopt;
    return KvtMessagesSpringBehavior(item, foundation::Clock::shared().now());
}

// Pushes a spring by a share of the last scroll distance that grows with the gap between the touch
// and its anchor. With the default factor of 1000, a scroll of 30 and a gap of 200 push by 30 *
// 0.2 = 6; from a gap of 1000 on, the push stays at the full 30. Negative scrolls mirror this.
void KvtMessagesCollectionViewFlowLayout::kvt_adjustSpringBehavior(KvtMessagesSpringBehavior& behavior, ui::Point touch) const {
    // The point 0, 0 stands for no touch; touchLocation also returns it without a collection view.
    if (touch.x == 0 && touch.y == 0) return;
    // A factor of 0 counts as 1, which avoids a division by zero.
    const double resistance = std::abs(touch.y - behavior.anchorPoint().y) / double(std::max<std::uint64_t>(springResistanceFactor_, 1));
    const double d = latestDelta_;
    const double distance = d < 0 ? std::max(d, d * resistance) : std::min(d, d * resistance);
    if (distance == 0) return;
    behavior.push(distance, foundation::Clock::shared().now());
    keepSpringsMoving();
}

ui::Point KvtMessagesCollectionViewFlowLayout::touchLocation() const {
    const auto view = collectionView();
    return view ? view->panGestureRecognizer()->location(view.get()) : ui::Point{};
}

void KvtMessagesCollectionViewFlowLayout::keepSpringsMoving() const {
    // One link serves all springs; a new one is made only after the last has been invalidated.
    if (springLink_ && springLink_->isValid()) return;
    springLink_ = ui::DisplayLink::create(lifetime_.token(), [this](ui::DisplayLink& link) {
        const auto view = collectionView();
        if (view) view->setNeedsLayout();
        // Checked after layout has been requested, so the frame in which the springs come to rest
        // is still laid out. The flag is tested before dynamicAnimator(), which would otherwise
        // create an animator just to ask it.
        if (!view || !springinessEnabled_ || !dynamicAnimator().isRunningAt(link.timestamp())) link.invalidate();
    });
    springLink_->start();
}

// Resets the calculator whether or not springiness is on, but does not invalidate; callers do that
// when the rows have to be laid out again.
void KvtMessagesCollectionViewFlowLayout::kvt_resetLayout() {
    bubbleSizeCalculator().prepareForResettingLayout(*this);
    kvt_resetDynamicAnimator();
}

void KvtMessagesCollectionViewFlowLayout::kvt_resetDynamicAnimator() const {
    if (!springinessEnabled_) return;
    // The behaviors and the paths have to go together. A path left behind would make
    // trackItemsNear take its cell for tracked, and the cell would get no spring while it stays
    // near.
    dynamicAnimator().removeAllBehaviors();
    visibleIndexPaths_.clear();
}

}  // namespace velkaro
