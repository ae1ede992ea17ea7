/*
 * Adds a tap recogniser that hands each tap's place, in the table's own coordinates, to the table.
 */
#include "Velkaro/uikit/table_row_taps.h"

#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

void selectRowsOnTap(const std::shared_ptr<ui::TableView>& table) {
    // The table keeps the recogniser, so a strong pointer in its callback would form an ownership
    // cycle.
    std::weak_ptr<ui::TableView> weak = table;
    auto tap = std::make_shared<ui::TapGestureRecognizer>(foundation::guard(weak, [](ui::TableView& tapped, ui::GestureRecognizer& recognizer) {
        tapped.tapAt(recognizer.location(&tapped));
    }));
    // Touches still reach the rows' own views and controls.
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
}

}  // namespace velkaro
