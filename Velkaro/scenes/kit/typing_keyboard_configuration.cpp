/*
 * Brings a reused keyboard into the state one step asks for, and gives it its size and place on a
 * screen. The configuration is written in a fixed order: leftovers of the previous step are
 * cleared first, then plain fields are written as they are and optional ones only when they hold a
 * value. Later writes build on earlier ones, so the pad comes after the overlay reset and
 * invisibility after the background. Height has one source, which parking uses for both the
 * keyboard's view and its forwarding view.
 */
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/layers/layer.h"

namespace velkaro {

namespace {

void showBarIcons(VirtualKeyboardViewController& keyboard, bool shown) {
    for (const auto& icon : {keyboard.emojiXImageView, keyboard.micXImageView})
        if (icon) icon->setHidden(!shown);
}

// The number pad returns early and leaves the keyboard on its current page. The phone pad shows
// its picture and then goes on to the letters page, as the plain letters do.
void applyPad(VirtualKeyboardViewController& keyboard, TypingKeyboardConfiguration::Pad pad, const ScreenHost& host) {
    using Pad = TypingKeyboardConfiguration::Pad;
    if (pad != Pad::letters) {
        const QString name = pad == Pad::phone ? TypingKeyboardConfiguration::phonePadPicture : TypingKeyboardConfiguration::numberPadPicture;
        keyboard.enablePopup = false;
        const QImage picture = host.calibratedImage(PlayerAssets::image(name));
        // A null picture becomes an empty image, so the overlay then shows nothing.
        keyboard.overlayImageView->setImage(picture.isNull() ? ui::Image() : ui::Image(picture));
        keyboard.overlayImageView->setTintColor(ui::Color::whiteColor());
        showBarIcons(keyboard, false);
        if (pad == Pad::number) return;
    }
    const int previous = keyboard.currentMode;
    keyboard.currentMode = Keyboard::lettersPage;
    // Compared with the mode held before the assignment above; testing currentMode here would
    // never find a change.
    if (previous != Keyboard::lettersPage) keyboard.setMode(Keyboard::lettersPage);
}

}  // namespace

void applyTypingKeyboardConfiguration(VirtualKeyboardViewController& keyboard, const TypingKeyboardConfiguration& configuration,
                                      const ScreenHost& host) {
    const auto& typing = keyboard.typing;
    keyboard.forwardingView->setBackgroundColor(configuration.backgroundBehindKeys);
    keyboard.emojiMode = false;
    keyboard.applyEmojiMode();
    keyboard.customPopupView.clear();
    keyboard.customCurrentText.clear();

    typing->enableFreeInput = configuration.freeInput;
    if (configuration.voiceInput) typing->canUseMicrophone = *configuration.voiceInput;
    if (configuration.dictationInterval) typing->micInputInterval = *configuration.dictationInterval;
    if (configuration.password) typing->usePassword = *configuration.password;
    if (configuration.charactersPerTouch) typing->typeAmount = *configuration.charactersPerTouch;
    if (configuration.touchesType) typing->setEnableTap(*configuration.touchesType);
    keyboard.useSpaceKeyForPeriod = configuration.spaceTypesPeriod;

    // Picture and icons go back to the plain state before the pad is applied. A step without a pad
    // thus loses the last pad's picture, and applyPad can hide the icons again; the other way
    // round, this reset would undo the pad.
    keyboard.overlayImageView->setImage({});
    showBarIcons(keyboard, true);
    const auto& view = keyboard.view();
    view->setBackgroundColor(configuration.background);
    if (configuration.topCornerRadius) {
        view->layer()->setCornerRadius(*configuration.topCornerRadius);
        // The smallest y is the top edge, so these are the top-left and top-right corners; the
        // bottom ones stay square.
        view->layer()->setMaskedCorners(ui::MinXMinYCorner | ui::MaxXMinYCorner);
    }
    if (configuration.pad) applyPad(keyboard, *configuration.pad, host);
    if (configuration.caretColor) keyboard.caretView->setBackgroundColor(*configuration.caretColor);
    if (keyboard.keysBottomPadding != configuration.keysBottomPadding) {
        keyboard.keysBottomPadding = configuration.keysBottomPadding;
        // The key rows stand on the padding: laid out again though the keyboard's frame stays.
        view->setNeedsLayout();
    }
    if (configuration.invisible) {
        for (const auto& subview : view->subviews()) subview->setAlpha(*configuration.invisible ? 0 : 1);
        // Has to follow the background set above, since an invisible keyboard replaces that colour
        // with clear.
        view->setBackgroundColor(*configuration.invisible ? ui::Color::clear() : configuration.background);
    }
    view->setHidden(configuration.hidden);
    if (keyboard.layout) {
        // Set ahead of the call that applies the keys' appearance, so that call finds the new
        // mode.
        keyboard.layout->darkMode = configuration.darkMode;
        keyboard.layout->applyKeyAppearance();
    }
    keyboard.updateBarIcons();
}

double typingKeyboardHeight(const VirtualKeyboardViewController& keyboard) {
    // A custom height replaces the one for the orientation, but the look's inset is applied to
    // either.
    if (keyboard.customHeight) return keyboard.heightWithLookInset(*keyboard.customHeight);
    return keyboard.heightWithLookInset(keyboard.heightForOrientation(keyboard.sizingOrientation(), false).keyboard);
}

void parkTypingKeyboardBelow(ui::ViewController& screen, const std::shared_ptr<VirtualKeyboardViewController>& keyboard) {
    const auto& root = screen.view();
    screen.addChild(keyboard);
    const double width = root->bounds().size.width, height = typingKeyboardHeight(*keyboard);
    // The top edge starts where the screen ends: on a root 800 high, y is 800 and nothing of the
    // keyboard overlaps it yet.
    keyboard->view()->setFrame({0, root->bounds().size.height, width, height});
    root->addSubview(keyboard->view());
    keyboard->forwardingView->setFrame({0, 0, width, height});
}

}  // namespace velkaro
