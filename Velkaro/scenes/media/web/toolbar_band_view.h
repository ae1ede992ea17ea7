#pragma once

#include "platform/ui/bars/toolbar_appearance.h"
#include "platform/ui/views/view.h"

namespace velkaro {

// The strip under a toolbar that stands on the safe area's bottom, painted as the toolbar is but without
// its hairline, so that the bar reads as reaching the screen's bottom edge.
class ToolbarBandView : public ui::View {
public:
    void setAppearance(const ui::ToolbarAppearance& appearance);

    void draw(QPainter& painter, const ui::Rect& rect) override;
    void traitCollectionDidChange(const ui::TraitCollection& previous) override;

private:
    ui::ToolbarAppearance appearance_;
};

}  // namespace velkaro
