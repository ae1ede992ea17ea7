/*
 * Builds a black table row with two white labels, one at each side, centred on the row's height.
 * setUp does all the work once; the texts are left for the owner of the row to fill in.
 */
#include "Velkaro/scenes/system/lap_cell.h"

#include "Velkaro/scenes/system/stopwatch_look.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

LapCell::LapCell(const QString& identifier) : ui::TableViewCell(ui::TableViewCellStyle::Default, identifier) {}

void LapCell::setUp() {
    ui::TableViewCell::setUp();
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    setBackgroundColor(ui::Color::black());
    // The content view lies over the cell's own background, so both are painted black.
    contentView()->setBackgroundColor(ui::Color::black());
    setSeparatorColor(StopwatchLook::lapSeparator);
    setSeparatorInset({0, StopwatchLook::lapInset, 0, StopwatchLook::lapInset});
    leftLabel = ui::make<ui::Label>();
    leftLabel->setTextColor(ui::Color::whiteColor());
    leftLabel->setFont(StopwatchLook::lapNameFont());
    rightLabel = ui::make<ui::Label>();
    rightLabel->setTextColor(ui::Color::whiteColor());
    rightLabel->setFont(StopwatchLook::lapTimeFont());
    rightLabel->setTextAlignment(ui::TextAlignment::Right);
    const auto& content = contentView();
    for (const auto& label : {leftLabel, rightLabel}) {
        // Each label joins the content view before the constraints below are activated, since
        // these need a common ancestor.
        content->addSubview(label);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const auto edges = ui::anchors(content), left = ui::anchors(leftLabel), right = ui::anchors(rightLabel);
    // Offsets count towards the trailing side, hence the minus on the right. The last constraint
    // sets only a least gap, so the labels keep their own widths while there is room.
    ui::LayoutConstraint::activate({left.leading.constraintEqualTo(edges.leading, StopwatchLook::lapInset),
                                    left.centerY.constraintEqualTo(edges.centerY),
                                    right.trailing.constraintEqualTo(edges.trailing, -StopwatchLook::lapInset),
                                    right.centerY.constraintEqualTo(edges.centerY),
                                    right.leading.constraintGreaterThanOrEqualTo(left.trailing, StopwatchLook::lapGap)});
}

}  // namespace velkaro
