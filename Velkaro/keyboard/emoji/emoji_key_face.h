#pragma once

#include "Velkaro/keyboard/emoji/emoji_page_style.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <memory>

namespace ui {
class View;
}

namespace velkaro {

// What an emoji key needs of the keyboard's key view: the keyboard hands the page key views that
// draw, light and pop up like every other key.
class EmojiKeyFace {
public:
    virtual ~EmojiKeyFace() = default;
    virtual std::shared_ptr<ui::View> view() const = 0;
    virtual QString text() const = 0;
    // The key's text and its label's text; the label is laid out again.
    virtual void setText(const QString& emoji) = 0;
    // The emoji key's settings: full shadow, label inset, pop-up font size and label offset, no
    // drawing over, the border, under and body colours and the 38 pt label font.
    virtual void applyEmojiStyle(const EmojiPageMetrics& metrics) = 0;
    // Takes the colour and applies the key's colours again.
    virtual void setPopupColor(const ui::Color& color) = 0;
    // The pressed key's shadow; running shadow animations stop.
    virtual void setPressedShadow(double opacity, double radius) = 0;
    virtual void showPopup() = 0;
    virtual void hidePopup() = 0;
};

// The keyboard controller as the emoji page sees it.
class EmojiPageHost {
public:
    virtual ~EmojiPageHost() = default;
    // A key view whose delegate is the keyboard's layout.
    virtual std::shared_ptr<EmojiKeyFace> makeEmojiKeyFace() = 0;
    // Before an emoji's press is shown: the layout's pop-up offset and emoji flag.
    virtual void willPressEmoji() = 0;
};

}  // namespace velkaro
