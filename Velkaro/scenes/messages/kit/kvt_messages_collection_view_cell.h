#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <QSet>

#include <memory>

namespace ui {
class TapGestureRecognizer;
class GestureRecognizer;
}

namespace velkaro {

class KvtMessagesCollectionViewCell;

// Where a cell reports its taps and menu actions: the message collection view.
class KvtMessagesCollectionViewCellDelegate {
public:
    virtual ~KvtMessagesCollectionViewCellDelegate() = default;
    virtual void messagesCollectionViewCellDidTapAvatar(KvtMessagesCollectionViewCell& cell) = 0;
    virtual void messagesCollectionViewCellDidTapMessageBubble(KvtMessagesCollectionViewCell& cell) = 0;
    virtual void messagesCollectionViewCellDidTapCell(KvtMessagesCollectionViewCell& cell, ui::Point position) = 0;
    virtual void messagesCollectionViewCellDidPerformAction(KvtMessagesCollectionViewCell& cell, const QString& action) = 0;
};

// Which side a cell draws, what it takes from the layout, and whether its nib spacing is fixed.
enum class KvtCellDirection { incoming, outgoing };
enum class KvtCellFamily { standard, mouse, onlyFan, audio };

// One row: a centred label above the row, a label over the bubble, the bubble (picture and text, or a
// media view) beside the avatar column, and a label below. The geometry is the constants of the
// cell's constraints, which the layout attributes adjust (a constant is written only when it changes)
// and the cell's own layout pass places from: a list lays out hundreds of rows, and one solver for
// all of them would cost more than the rows themselves.
class KvtMessagesCollectionViewCell : public ui::CollectionViewCell {
public:
    static inline const QString mediaSuffix = QStringLiteral("_KvtMedia");

    KvtMessagesCollectionViewCell(KvtCellDirection direction, KvtCellFamily family);

    KvtCellDirection direction() const { return direction_; }
    KvtCellFamily family() const { return family_; }

    std::weak_ptr<KvtMessagesCollectionViewCellDelegate> delegate;
    // The layout whose attributes the cell takes, and whose look widens its avatar column: set by the
    // list that hands the cell out, since a new or parked cell takes its first attributes before it has
    // a superview.
    std::weak_ptr<KvtMessagesCollectionViewFlowLayout> messagesLayout;
    std::shared_ptr<ui::Label> cellTopLabel;
    std::shared_ptr<ui::Label> messageBubbleTopLabel;
    std::shared_ptr<ui::Label> cellBottomLabel;
    std::shared_ptr<KvtMessagesCellTextView> textView;
    std::shared_ptr<ui::ImageView> messageBubbleImageView;
    std::shared_ptr<ui::View> messageBubbleContainerView;
    std::shared_ptr<ui::ImageView> avatarImageView;
    std::shared_ptr<ui::View> avatarContainerView;
    std::shared_ptr<ui::View> mediaView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::shared_ptr<ui::ImageView> reactionImageView;
    // A view lying right under the mark takes the mark's frame at each layout.
    std::weak_ptr<ui::View> reactionUnderlay;
    ui::LayoutConstraintPtr reactionImageViewLeftConstraint;
    ui::LayoutConstraintPtr reactionImageViewRightConstraint;
    ui::LayoutConstraintPtr reactionImageHeight;
    ui::LayoutConstraintPtr userIconSpaceConstraint;
    ui::LayoutConstraintPtr messageBubbleContainerWidthConstraint;
    ui::LayoutConstraintPtr textViewTopVerticalSpaceConstraint;
    ui::LayoutConstraintPtr textViewBottomVerticalSpaceConstraint;
    ui::LayoutConstraintPtr textViewAvatarHorizontalSpaceConstraint;
    ui::LayoutConstraintPtr textViewMarginHorizontalSpaceConstraint;
    ui::LayoutConstraintPtr cellTopLabelHeightConstraint;
    ui::LayoutConstraintPtr messageBubbleTopLabelHeightConstraint;
    ui::LayoutConstraintPtr cellBottomLabelHeightConstraint;
    ui::LayoutConstraintPtr avatarContainerViewWidthConstraint;
    ui::LayoutConstraintPtr avatarContainerViewHeightConstraint;
    // OnlyFan cells: the container around the top label, and the incoming availability dot.
    std::shared_ptr<ui::View> topLabelContainer;
    std::shared_ptr<ui::ImageView> availableImageView;

    // Menu actions every cell answers and hands to its delegate.
    static void registerMenuAction(const QString& action);
    static bool respondsToMenuAction(const QString& action);
    bool performMenuAction(const QString& action);

    ui::EdgeInsets textViewFrameInsets() const;
    // Mouse and OnlyFan cells keep their drawn spacing.
    void setTextViewFrameInsets(const ui::EdgeInsets& insets);
    ui::Size avatarViewSize() const;
    void setAvatarViewSize(ui::Size size);
    // Set while the list holds the avatar column (the failure mark): layout attributes leave its size alone.
    bool keepsAvatarViewSize = false;
    // The avatar column's view sits level with the bubble's middle instead of its bottom (a failure badge).
    bool centresAvatarOnBubble = false;
    void applyMessagesLayoutAttributes(const KvtMessagesCollectionViewLayoutAttributes& attributes);
    // Replaces bubble and text by the media view; the container's other views go on the next turn.
    void setMediaView(const std::shared_ptr<ui::View>& view);
    // After the list controller filled the cell.
    virtual void prepare();
    // The tap as the recogniser reports it, in the cell's coordinates: avatar first, then bubble.
    void handleTapAt(ui::Point point);

    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    // The cell and its labels, pictures and containers; own, when given, for the cell itself.
    void setCellBackgroundColor(const ui::Color& color, std::optional<ui::Color> own = std::nullopt);
    void prepareForReuse() override;
    // Back to its own row, the cell keeps its texts, pictures and media view: its data source sets them again.
    void prepareForReuseInPlace() override;
    void applyLayoutAttributes(const ui::CollectionViewLayoutAttributes& attributes) override;
    void layoutSubviews() override;

    void kvt_updateConstraint(const ui::LayoutConstraintPtr& constraint, double constant);

protected:
    void setUp() override;

private:
    void buildViews();
    void buildConstraints();
    void handleTap(ui::GestureRecognizer& recognizer);
    void dropMediaView();
    // The layout the list set, else the one of the collection view the cell sits in.
    std::shared_ptr<KvtMessagesCollectionViewFlowLayout> currentLayout() const;
    // Calls fn with the delegate while it lives.
    template <class F>
    void tellDelegate(F fn) {
        foundation::guard(delegate, std::move(fn))();
    }
    bool keepsDrawnSpacing() const { return family_ == KvtCellFamily::mouse || family_ == KvtCellFamily::onlyFan; }

    KvtCellDirection direction_;
    KvtCellFamily family_;
    // Attributes equal to the last ones are not applied again, as the platform does.
    std::optional<KvtMessagesCollectionViewLayoutAttributes> appliedAttributes_;
};

}  // namespace velkaro
