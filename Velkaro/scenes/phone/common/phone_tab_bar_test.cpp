/*
 * Checks the titles, tags and selection of the phone tabs against two languages and both bar
 * styles. The tabs are built directly, with no controller or scene around them, and the look comes
 * from the shared player.
 */
#include "Velkaro/scenes/phone/common/phone_tab_bar.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/language.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ScreenLook look() { return ScreenLook::of(ScenePlayer::sharedPlayer()); }

TEST(PhoneTabBarTest, TitlesFollowTheLanguageAndTheVoicemailTitleOfTheScene) {
    GermanLanguage german;
    // An empty style leaves both flags off: the classic bar with the short voicemail title.
    const auto items = makePhoneTabItems(look(), german, {});
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->title(), german.favorites());
    EXPECT_EQ(items[1]->title(), german.recents());
    EXPECT_EQ(items[2]->title(), german.contactsTitle());
    EXPECT_EQ(items[3]->title(), german.keypadTitle());
    EXPECT_EQ(items[4]->title(), german.voicemail());
    EXPECT_EQ(phoneTabTitles(german, {.voicemailPageTitle = true})[4], german.voicemailTitle());
}

TEST(PhoneTabBarTest, TheClassicBarTagsItsTabsInOrderAndTheNewerTagsThemAllZero) {
    EnglishLanguage english;
    const auto classic = makePhoneTabItems(look(), english, {});
    const auto newer = makePhoneTabItems(look(), english, {.os26Dialer = true});
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(classic[position]->tag(), position);
        EXPECT_EQ(newer[position]->tag(), 0);
    }
}

TEST(PhoneTabBarTest, TheStandaloneBarSelectsTheKeypadAndTakesNoTouches) {
    EnglishLanguage english;
    const auto bar = makeStandalonePhoneTabBar(look(), english, {});
    // Index 3 is the keypad, the fourth value of PhoneTab.
    EXPECT_EQ(bar->selectedItem(), bar->items()[3]);
    EXPECT_FALSE(bar->isUserInteractionEnabled());
    GermanLanguage german;
    retitlePhoneTabs(*bar, german, {});
    EXPECT_EQ(bar->items()[2]->title(), german.contactsTitle());
    // A bar of other tabs keeps its titles.
    bar->setItems({bar->items()[0]});
    // With one tab instead of five the call returns early, so the German title from the step
    // before must still be there.
    retitlePhoneTabs(*bar, english, {});
    EXPECT_EQ(bar->items()[0]->title(), german.favorites());
}

}  // namespace
}  // namespace velkaro
