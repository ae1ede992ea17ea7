#pragma once

#include "platform/ui/scrolling/table_view.h"

#include <functional>

namespace velkaro {

// The card list of the newer notification screens: a table that lets the lowest `untouchedBottom` points of
// its frame pass touches to what lies behind it, and tells its screen after every layout pass.
class NotificationListTableView : public ui::TableView {
public:
    using ui::TableView::TableView;

    double untouchedBottom = 0;
    std::function<void()> didLayOutCells;

    void layoutSubviews() override;
    bool pointInside(ui::Point point, const ui::Event* event = nullptr) const override;
};

}  // namespace velkaro
