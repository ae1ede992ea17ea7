/*
 * Lays out a voice message cell by hand: the player row and caption inside the bubble, the hint
 * labels below it. The row is either the cell's own or one hosted from outside, and the stored
 * placement decides which branch a layout pass takes. Hosting and clearing just change that state
 * and ask for a new pass. The base class must go first in setup, attribute and layout calls, since
 * the code here builds on the views, constraint and frames it provides.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {
const QString keepNote = QStringLiteral("Keep");
const ui::Color hintGray(0.56, 0.56, 0.58, 1);
constexpr double captionBottomInset = 4;
}  // namespace

KvtMessagesCollectionViewRecordCell::KvtMessagesCollectionViewRecordCell(KvtCellDirection direction)
    : KvtMessagesCollectionViewCell(direction, KvtCellFamily::audio) {}

void KvtMessagesCollectionViewRecordCell::setUp() {
    KvtMessagesCollectionViewCell::setUp();
    // The voice row and the caption label take the place of the base cell's text.
    textView->setHidden(true);
    timeLabel = ui::make<ui::Label>();
    timeLabel->setFont(ui::Font::systemFont(13));
    timeLabel->setTextAlignment(ui::TextAlignment::Right);
    expandLabel = ui::make<NantesLabel>();
    expandLabel->setNumberOfLines(2);
    messageBubbleContainerView->addSubview(timeLabel);
    messageBubbleContainerView->addSubview(expandLabel);
    keepLabel = ui::make<ui::Label>();
    keepLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Semibold));
    keepLabel->setTextColor(hintGray);
    keepLabel->setText(keepNote);
    // Goes into the content view, not the bubble, because it is placed below the bubble's bottom
    // edge.
    contentView()->addSubview(keepLabel);
    messageBubbleTopLabel->setTextAlignment(ui::TextAlignment::Right);
    cellBottomLabel->setTextAlignment(ui::TextAlignment::Right);
}

// Stores the placement and nothing more: the row is not added to the bubble here, nor are the
// cell's own row views hidden. That is up to the caller, while clearHostedRow undoes both.
void KvtMessagesCollectionViewRecordCell::hostRow(KvtRecordRowPlacement placement) {
    hostedRow_ = std::move(placement);
    setNeedsLayout();
}

void KvtMessagesCollectionViewRecordCell::clearHostedRow() {
    if (!hostedRow_) return;
    // The placement holds the row weakly, so a row that is already gone is skipped and the cell
    // still returns to its own views.
    foundation::guard(hostedRow_->row, [](ui::View& row) { row.removeFromSuperview(); })();
    hostedRow_.reset();
    for (const auto& view : ownRowViews())
        if (view) view->setHidden(false);
    setNeedsLayout();
}

void KvtMessagesCollectionViewRecordCell::applyLayoutAttributes(const ui::CollectionViewLayoutAttributes& attributes) {
    KvtMessagesCollectionViewCell::applyLayoutAttributes(attributes);
    // Has to follow the base call, so that the exact width has the last word over the one in the
    // layout's attributes.
    if (bubbleWidth_) kvt_updateConstraint(messageBubbleContainerWidthConstraint, *bubbleWidth_);
}

void KvtMessagesCollectionViewRecordCell::setBubbleWidth(double width) {
    bubbleWidth_ = width;
    kvt_updateConstraint(messageBubbleContainerWidthConstraint, width);
}

void KvtMessagesCollectionViewRecordCell::layoutSubviews() {
    KvtMessagesCollectionViewCell::layoutSubviews();
    const ui::Rect inside = messageBubbleContainerView->bounds();
    const double width = inside.width(), height = inside.height();
    const KvtRecordRowPlacement* hosted = hostedRow_ ? &*hostedRow_ : nullptr;
    if (hosted) {
        foundation::guard(hosted->row, [frame = ui::Rect(0, 0, width, hosted->rowHeight)](ui::View& row) { row.setFrame(frame); })();
        expandLabel->setFrame(ui::Rect(hosted->captionInset, hosted->captionTop, std::max(0.0, width - 2 * hosted->captionInset),
                                       std::max(0.0, height - hosted->captionTop)));
    } else {
        const std::vector<std::shared_ptr<ui::View>> own = ownRowViews();
        const double midY = ownRowHeight / 2;
        // Play symbol, wave and time from left to right. In a 200 point bubble the wave starts at
        // 12 + 24 + 6 = 42, the time at 200 - 12 - 44 = 144, and the wave gets 144 - 6 - 42 = 96
        // points. A bubble too narrow for that gives it width 0.
        const double waveX = ownInset + ownPlayEdge + ownInset / 2;
        const double timeX = width - ownInset - ownTimeWidth;
        // The order must match ownRowViews: play, wave, time. A shorter list or a null entry is
        // tolerated by the loop below.
        const ui::Rect frames[] = {ui::Rect(ownInset, midY - ownPlayEdge / 2, ownPlayEdge, ownPlayEdge),
                                   ui::Rect(waveX, midY - ownWaveHeight / 2, std::max(0.0, timeX - ownInset / 2 - waveX), ownWaveHeight),
                                   ui::Rect(timeX, 0, ownTimeWidth, ownRowHeight)};
        for (std::size_t i = 0; i < own.size() && i < std::size(frames); ++i)
            if (own[i]) own[i]->setFrame(frames[i]);
        expandLabel->setFrame(ui::Rect(ownInset, ownRowHeight, std::max(0.0, width - 2 * ownInset),
                                       std::max(0.0, height - ownRowHeight - captionBottomInset)));
    }
    // Uses the bubble's frame rather than its bounds, as the hints lie outside it.
    layoutHints(messageBubbleContainerView->frame(), hosted);
}

void KvtMessagesCollectionViewRecordCell::layoutHints(const ui::Rect& bubble, const KvtRecordRowPlacement* hosted) {
    // Under the bubble, the first baselines a fixed distance below its bottom edge.
    const auto place = [&bubble](ui::Label& label, double baseline, std::optional<double> leading, std::optional<double> trailing) {
        const ui::Size size = label.sizeThatFits({bubble.width(), bubble.height()});
        const double y = bubble.maxY() + baseline - label.font().ascender();
        const double x = leading ? bubble.minX() + *leading : bubble.maxX() - *trailing - size.width;
        label.setFrame(ui::Rect(x, y, size.width, size.height));
    };
    const auto constant = [](const ui::LayoutConstraintPtr& constraint) { return constraint ? constraint->constant() : ownHintBaseline; };
    const auto raise = hintLabel();
    // The keep note is placed before the status line, which is measured from the note's left edge.
    place(*keepLabel, hosted ? constant(hosted->keepBaseline) : ownHintBaseline, std::nullopt, hosted ? hosted->keepTrailing : ownHintInset);
    if (raise) place(*raise, hosted ? constant(hosted->raiseBaseline) : ownHintBaseline, hosted ? hosted->raiseLeading : ownHintInset, std::nullopt);
    if (hosted && hosted->bottomLabelGap && !keepLabel->isHidden()) {
        // The status line ends just before the keep note.
        const ui::Rect status = cellBottomLabel->frame();
        const double fit = cellBottomLabel->sizeThatFits({status.width(), status.height()}).width;
        // With the note at 200 and a gap of 4, the status line ends at 196. A text 80 wide starts
        // at 116; one 250 wide starts at 0 and is cut to 196.
        const double right = keepLabel->frame().minX() - *hosted->bottomLabelGap;
        cellBottomLabel->setFrame(ui::Rect(std::max(0.0, right - fit), status.minY(), std::min(fit, right), status.height()));
    }
}

}  // namespace velkaro
