#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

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

// Where the second of two cards stands on the window: its tab bar, then its list's offset.
struct SecondCardPlace {
    ui::Rect tabBar;
    double listOffset = 0;
    friend bool operator==(const SecondCardPlace&, const SecondCardPlace&) = default;
};

// The second card, shown right after the first or after another screen (a cue of the tag between).
template <class Card, class Screen>
SecondCardPlace secondCardPlace(Appearance look, const char* between) {
    CueList cues{makeCue("ContactCard", "a", {setting("Contact Name", text("Anna Maria"))})};
    if (between) cues.push_back(makeCue(between, "between"));
    cues.push_back(makeCue("ContactCard", "b"));
    ScreenStage stage(cues, look);
    stage.start();
    while (stage.current() != "b") stage.next();
    const auto screen = stage.shown<Screen>();
    const auto card = shownCard<Card, Screen>(stage);
    EXPECT_TRUE(card);
    if (!card) return {};
    stage.window()->layoutIfNeeded();
    const auto& bar = screen->fakeTabBarController->tabBar();
    return {bar->convertRect(bar->bounds(), stage.window().get()), card->tableView->contentOffset().y};
}

// A card that follows itself or comes back after another screen stands as it did the first time: its
// list at rest at the top, its tab bar at the foot of the screen, tall enough to keep its titles above
// the home indicator.
template <class Card, class Screen>
void expectTheSecondCardToStandAsTheFirstDid(Appearance look) {
    const SecondCardPlace afterAnother = secondCardPlace<Card, Screen>(look, "Instructions");
    EXPECT_DOUBLE_EQ(afterAnother.tabBar.size.height, ui::TabBar::barHeight + ui::Device::current().safeAreaInsets().bottom);
    EXPECT_DOUBLE_EQ(afterAnother.tabBar.maxY(), ui::Device::current().screenSize().height);
    EXPECT_EQ((secondCardPlace<Card, Screen>(look, nullptr)), afterAnother);
}

}  // namespace velkaro::testing
