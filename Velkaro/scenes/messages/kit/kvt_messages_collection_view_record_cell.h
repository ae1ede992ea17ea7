#pragma once

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/uikit/nantes_label.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// Where a row hosted in a record cell's bubble (the newest looks' voice row) puts itself and the cell's
// labels. The baselines are distances of the labels' first baselines below the bubble's bottom edge; whoever
// installs the row sets their constants.
struct KvtRecordRowPlacement {
    std::weak_ptr<ui::View> row;
    double rowHeight = 0;
    double captionInset = 0;
    double captionTop = 0;
    ui::LayoutConstraintPtr keepBaseline;
    // Only with a raise label.
    ui::LayoutConstraintPtr raiseBaseline;
    double raiseLeading = 0;
    double keepTrailing = 0;
    // The status line ends this far before the keep note.
    std::optional<double> bottomLabelGap;
};

// A voice message cell: the bubble holds the player row (play symbol, waveform, length) and under it the
// caption; under the bubble the keep note. The cell draws its own row until a row is hosted in its bubble.
class KvtMessagesCollectionViewRecordCell : public KvtMessagesCollectionViewCell {
public:
    // The cell's own row and caption band.
    static constexpr double ownRowHeight = 40;
    static constexpr double ownPlayEdge = 24;
    static constexpr double ownInset = 12;
    static constexpr double ownTimeWidth = 44;
    static constexpr double ownWaveHeight = 24;
    static constexpr double ownHintBaseline = 14;
    static constexpr double ownHintInset = 12;

    std::shared_ptr<ui::Label> timeLabel;
    std::shared_ptr<NantesLabel> expandLabel;
    std::shared_ptr<ui::Label> keepLabel;

    // The views of the cell's own row (play, waveform, time), those that exist.
    virtual std::vector<std::shared_ptr<ui::View>> ownRowViews() const = 0;
    virtual std::shared_ptr<ui::Label> hintLabel() const { return nullptr; }

    const std::optional<KvtRecordRowPlacement>& hostedRow() const { return hostedRow_; }
    void hostRow(KvtRecordRowPlacement placement);
    // Back to the cell's own row: the hosted one leaves the bubble.
    void clearHostedRow();
    // The bubble's width as the row's item gives it, which the layout's rounded width would miss by a
    // fraction; kept through every layout pass. Until it is given the layout's width stands.
    void setBubbleWidth(double width);

    void applyLayoutAttributes(const ui::CollectionViewLayoutAttributes& attributes) override;
    void layoutSubviews() override;

protected:
    explicit KvtMessagesCollectionViewRecordCell(KvtCellDirection direction);
    void setUp() override;

private:
    void layoutHints(const ui::Rect& bubble, const KvtRecordRowPlacement* hosted);

    std::optional<KvtRecordRowPlacement> hostedRow_;
    std::optional<double> bubbleWidth_;
};

}  // namespace velkaro
