/*
 * Makes the tabs of the phone app's bar from a language, a look and a style. Titles and pictures
 * are found separately and joined by position, so the title list, the PhoneTab values and the
 * count of five must agree in order and number. A finished bar can later be given another language
 * through its titles alone, leaving pictures, tags and selection as they are.
 */
#include "Velkaro/scenes/phone/common/phone_tab_bar.h"

#include "Velkaro/model/language.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr int tabCount = 5;
const ui::SymbolConfiguration tabSymbolSize{.pointSize = 24};

ui::Image tabImage(PhoneTab tab, const ScreenLook& look, const PhoneTabBarStyle& style) {
    const auto symbol = [](const char* name) { return ui::Symbol::image(QString::fromLatin1(name), tabSymbolSize); };
    const auto asset = [&look](const char* name) { return look.rawPicture(QString::fromLatin1(name)); };
    switch (tab) {
    case PhoneTab::favorites: return symbol("star.fill");
    case PhoneTab::recents: return symbol("clock.fill");
    case PhoneTab::contacts: return symbol("person.crop.circle.fill");
    case PhoneTab::keypad: return style.os26Dialer ? symbol("circle.grid.3x3.fill") : asset("recents_keypad");
    case PhoneTab::voicemail: return asset("recents_voicemail");
    }
    // Reached only by a value outside the enum, which gets an empty picture.
    return {};
}

}  // namespace

QStringList phoneTabTitles(const Language& language, const PhoneTabBarStyle& style) {
    return {language.favorites(), language.recents(), language.contactsTitle(), language.keypadTitle(),
            style.voicemailPageTitle ? language.voicemailTitle() : language.voicemail()};
}

std::vector<std::shared_ptr<ui::TabBarItem>> makePhoneTabItems(const ScreenLook& look, const Language& language, const PhoneTabBarStyle& style) {
    const QStringList titles = phoneTabTitles(language, style);
    std::vector<std::shared_ptr<ui::TabBarItem>> items;
    for (int position = 0; position < tabCount; ++position) {
        const auto tab = static_cast<PhoneTab>(position);
        // Tags run from 0 to 4 in the classic style but are all 0 in the newer one, so a tab there
        // can't be told by its tag.
        items.push_back(std::make_shared<ui::TabBarItem>(titles[position], tabImage(tab, look, style), style.os26Dialer ? 0 : position));
    }
    return items;
}

std::shared_ptr<ui::TabBar> makeStandalonePhoneTabBar(const ScreenLook& look, const Language& language, const PhoneTabBarStyle& style) {
    auto bar = ui::make<ui::TabBar>();
    bar->setItems(makePhoneTabItems(look, language, style));
    bar->setSelectedItem(bar->items()[static_cast<int>(PhoneTab::keypad)]);
    bar->setUserInteractionEnabled(false);
    return bar;
}

void retitlePhoneTabs(ui::TabBar& bar, const Language& language, const PhoneTabBarStyle& style) {
    // The count is the only test of whose bar this is, and it keeps the indexes below in range.
    if (bar.items().size() != tabCount) return;
    const QStringList titles = phoneTabTitles(language, style);
    for (int position = 0; position < tabCount; ++position) bar.items()[position]->setTitle(titles[position]);
}

void setPhoneSelectedTitleColor(const ui::Color& calibrated) { ui::TabBarItem::setSelectedTitleColorAppearance(calibrated); }

}  // namespace velkaro
