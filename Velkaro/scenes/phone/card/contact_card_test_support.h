#pragma once

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>

namespace velkaro::testing {

// The card of the shown contact-card screen, laid out; none while another screen shows.
template <class Card, class Screen>
std::shared_ptr<Card> shownCard(ScreenStage& stage) {
    const auto screen = stage.shown<Screen>();
    if (!screen) return nullptr;
    screen->view()->layoutIfNeeded();
    return std::dynamic_pointer_cast<Card>(screen->fakeContacts);
}

// The cell of a section's row, brought on screen first.
template <class Card>
std::shared_ptr<ui::TableViewCell> cardCellAt(Card& card, int section, int row = 0) {
    card.tableView->scrollToRow({section, row}, ui::TableViewScrollPosition::Middle, false);
    card.view()->layoutIfNeeded();
    return card.tableView->cellForRow({section, row});
}

}  // namespace velkaro::testing
