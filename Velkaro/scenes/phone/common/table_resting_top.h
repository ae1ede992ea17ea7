#pragma once

#include "platform/ui/scrolling/table_view.h"

#include <optional>

namespace velkaro {

// Puts a list at its top, right under what covers it, and keeps it there when the cover grows or
// shrinks later (a bar taking its large title, a safe area arriving with the window) as long as
// nothing else has scrolled it since.
class TableRestingTop {
public:
    void scrollToTop(ui::TableView& table);
    // From the owner's layout pass.
    void keep(ui::TableView& table);

private:
    std::optional<double> top_;
};

}  // namespace velkaro
