#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/values/color.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velkaro {

class Language;

// The phone app's five pages, in the order of its tab bar.
enum class PhoneTab { favorites, recents, contacts, keypad, voicemail };

// The bar is scenery: the performer cannot change the page with it.
struct PhoneTabBarStyle {
    // The voicemail tab reads the short title ("Voicemail") or the page title.
    bool voicemailPageTitle = false;
    // The newer keypad's bar draws its keypad tab as a symbol and tags every tab 0.
    bool os26Dialer = false;
};

// The colour of a selected tab's title in every phone scene, before calibration.
inline const ui::Color phoneTabSelectedTitleColor{0, 0.478, 1.0, 1.0};

// The five titles in the player's language.
QStringList phoneTabTitles(const Language& language, const PhoneTabBarStyle& style);
// The five tabs with their titles and pictures, in order; the pictures as drawn, found through the look.
std::vector<std::shared_ptr<ui::TabBarItem>> makePhoneTabItems(const ScreenLook& look, const Language& language, const PhoneTabBarStyle& style);
// A stand-alone bar of the five tabs with the keypad selected, taking no touches.
std::shared_ptr<ui::TabBar> makeStandalonePhoneTabBar(const ScreenLook& look, const Language& language, const PhoneTabBarStyle& style);
// Puts the language's titles on a bar of the five tabs; a bar of other tabs is left alone.
void retitlePhoneTabs(ui::TabBar& bar, const Language& language, const PhoneTabBarStyle& style);
// Every tab bar from now on shows its selected title in this (calibrated) colour.
void setPhoneSelectedTitleColor(const ui::Color& calibrated);

}  // namespace velkaro
