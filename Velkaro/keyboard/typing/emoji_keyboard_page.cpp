/*
 * Fills the keyboard's emoji page with the emoji grid and lends the grid the keyboard's own key
 * views. install registers a maker, and a page made by it creates the grid in setUp, names itself
 * the grid's host and passes the grid's button action on to its own. makeEmojiKeyFace wraps a new
 * KeyboardKey in an adapter, and willPressEmoji sets the popup offset and the emoji flag on the
 * keyboard's layout.
 */
#include "Velkaro/keyboard/typing/emoji_keyboard_page.h"

#include "Velkaro/keyboard/keyboard_key.h"
#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double emojiPopupHeightOffset = -4.0;
constexpr double emojiLabelFontSize = 38;

// The keyboard's key view as an emoji key.
class KeyboardKeyEmojiFace : public EmojiKeyFace {
public:
    explicit KeyboardKeyEmojiFace(std::shared_ptr<KeyboardKey> key) : key_(std::move(key)) {}

    std::shared_ptr<ui::View> view() const override { return key_; }
    QString text() const override { return key_->text(); }
    void setText(const QString& emoji) override {
        key_->setText(emoji);
        key_->label()->setText(emoji);
        // Comes last, when the label already holds the new emoji.
        key_->updateLabelFrame();
    }
    void applyEmojiStyle(const EmojiPageMetrics& metrics) override {
        key_->useFullShadow = true;
        key_->setLabelInset(metrics.keyLabelInset);
        key_->popupFontSize = metrics.popupFontSize;
        key_->popupLabelOffsetY = metrics.popupLabelOffsetY;
        key_->drawOver = false;
        key_->updateColors();
        key_->borderColor = ui::Color::hsb(214 / 360.0, 0.04, 0.65);
        key_->underColor = ui::Color::clear();
        key_->color = ui::Color::clear();
        key_->label()->setFont(ui::Font::systemFont(emojiLabelFontSize));
    }
    void setPopupColor(const ui::Color& color) override {
        key_->popupColor = color;
        key_->updateColors();
    }
    void setPressedShadow(double opacity, double radius) override {
        const auto& shadow = key_->shadowView()->layer();
        shadow->setShadowOpacity(opacity);
        shadow->setShadowRadius(radius);
        // Drops the animations on the shadow layer, so the new opacity and radius show at once.
        shadow->removeAllAnimations();
    }
    void showPopup() override { key_->showPopup(); }
    void hidePopup() override { key_->hidePopup(); }

private:
    std::shared_ptr<KeyboardKey> key_;
};

}  // namespace

void EmojiKeyboardPage::install() {
    setKeyboardEmojiPageMaker([](const KeyboardEnvironment& environment) -> std::shared_ptr<KeyboardEmojiPage> {
        return ui::make<EmojiKeyboardPage>(environment);
    });
}

EmojiKeyboardPage::EmojiKeyboardPage(const KeyboardEnvironment& environment) : environment_(environment) {}

void EmojiKeyboardPage::setUp() {
    KeyboardEmojiPage::setUp();
    page = ui::make<KeyboardEmojiView>(bounds());
    addSubview(page);
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor;
    // this is why the wiring is done in setUp.
    const auto self = std::static_pointer_cast<EmojiKeyboardPage>(shared_from_this());
    page->keyboardViewController = std::static_pointer_cast<EmojiPageHost>(self);
    // The page owns the grid and the grid keeps this closure, so a strong capture would be a cycle
    // that frees neither.
    const std::weak_ptr<EmojiKeyboardPage> weak = self;
    page->normalKeyButtonAction = [weak] {
        // The page's action is looked up at the time of the call, so it may be set or replaced
        // after setUp.
        if (const auto owner = weak.lock(); owner && owner->normalKeyButtonAction) owner->normalKeyButtonAction();
    };
}

void EmojiKeyboardPage::layoutSubviews() {
    KeyboardEmojiPage::layoutSubviews();
    // A changed mode reaches the grid with the next layout pass, not when the field is set.
    page->useInternationalMode = useInternationalMode;
    page->setFrame(bounds());
}

std::shared_ptr<EmojiKeyFace> EmojiKeyboardPage::makeEmojiKeyFace() {
    auto key = ui::make<KeyboardKey>(std::nullopt, environment_);
    // Without a live keyboard or a layout the key is still returned, with no delegate set here.
    if (const auto keyboard = keyboardViewController.lock(); keyboard && keyboard->layout) key->delegate = keyboard->layout;
    return std::make_shared<KeyboardKeyEmojiFace>(std::move(key));
}

void EmojiKeyboardPage::willPressEmoji() {
    const auto keyboard = keyboardViewController.lock();
    if (!keyboard || !keyboard->layout) return;
    keyboard->layout->popupHeightOffset = emojiPopupHeightOffset;
    keyboard->layout->isEmojiKeyboard = true;
}

}  // namespace velkaro
