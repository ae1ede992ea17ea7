#include "Velkaro/keyboard/keyboard_emoji_page.h"

namespace velkaro {

namespace {

KeyboardEmojiPageMaker& installedMaker() {
    static KeyboardEmojiPageMaker maker;
    return maker;
}

}  // namespace

void setKeyboardEmojiPageMaker(KeyboardEmojiPageMaker maker) { installedMaker() = std::move(maker); }

std::shared_ptr<KeyboardEmojiPage> makeKeyboardEmojiPage(const KeyboardEnvironment& environment) {
    if (const auto& maker = installedMaker())
        if (auto page = maker(environment)) return page;
    return ui::make<EmptyKeyboardEmojiPage>(ui::Rect{0, 0, 100, 100});
}

}  // namespace velkaro
