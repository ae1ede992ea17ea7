/*
 * Turns touches on the keyboard into typing. One recognizer on the whole view reports them: in
 * scripted mode they go to the typing machine together with the special key they hit, and in free
 * input they act on the real key under the finger and edit customCurrentText. Both ways report
 * through the machine's inputCallback. The machine in turn calls showDictation, which switches the
 * microphone mode, the bar icons, the caret and the picture above it.
 */
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"

#include "Velkaro/keyboard/emoji/keyboard_pictures.h"
#include "Velkaro/keyboard/emoji/touch_gesture_recognizer.h"
#include "Velkaro/engine/player_assets.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString micHoverPictureName = QStringLiteral("keyboard_mic_hover_os17");
constexpr double micHoverGapAboveCaret = 4;
// How much larger than its picture the microphone icon takes touches: left, up, right, down.
constexpr ui::EdgeInsets micTouchGrowth{4, 15, 4, 10};
// How much larger than its key a free-input touch counts.
constexpr double freeInputGrowX = 4;
constexpr double freeInputGrowY = 8;

// Positive insets grow the rectangle outwards: (10, 10) with 20 by 20, grown by 8 above and below
// and 4 at each side, becomes (6, 2) with 28 by 36.
ui::Rect grown(const ui::Rect& rect, const ui::EdgeInsets& by) {
    return {rect.origin.x - by.left, rect.origin.y - by.top, rect.size.width + by.left + by.right,
            rect.size.height + by.top + by.bottom};
}

// The point must be in the coordinates of the keys' parent, as frames are. No keys means false.
bool insideAny(const std::vector<std::shared_ptr<ui::Control>>& keys, ui::Point point) {
    for (const auto& key : keys)
        if (key->frame().contains(point)) return true;
    return false;
}

}  // namespace

void VirtualKeyboardViewController::setUp() {
    // The base loads the view while it sets up, so what viewDidLoad places must exist first.
    const std::weak_ptr<VirtualKeyboardViewController> weak =
        std::static_pointer_cast<VirtualKeyboardViewController>(shared_from_this());
    // The controller owns the machine, so the machine gets only a weak reference back.
    typing = std::make_shared<TypingMachine>(std::weak_ptr<TypingKeyboard>(weak.lock()));
    caretView = ui::make<MessagesKeyboardPositionView>();
    micHoverView = ui::make<ui::ImageView>();
    overlayImageView = ui::make<ui::ImageView>();
    KeyboardViewController2::setUp();
}

void VirtualKeyboardViewController::viewDidLoad() {
    KeyboardViewController2::viewDidLoad();
    customCurrentText.clear();
    customPopupView.clear();

    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    // Touches pass through the overlay to what lies under it.
    overlayImageView->setUserInteractionEnabled(false);
    view()->addSubview(overlayImageView);

    micHoverView->setHidden(true);
    KeyboardPictures::addToCatalog();
    micHoverView->setImage(environment().calibratedImage(ui::Image(PlayerAssets::image(micHoverPictureName))));
    micHoverView->setTintColor(ui::Color::whiteColor());

    touches_ = std::make_shared<TouchGestureRecognizer>();
    // The controller keeps the recognizer, so its callbacks must not hold the controller strongly.
    const std::weak_ptr<VirtualKeyboardViewController> weak =
        std::static_pointer_cast<VirtualKeyboardViewController>(shared_from_this());
    touches_->began = [weak](TouchGestureRecognizer& recognizer) {
        if (const auto keyboard = weak.lock()) keyboard->touchBegan(recognizer);
    };
    touches_->ended = [weak](TouchGestureRecognizer& recognizer) {
        if (const auto keyboard = weak.lock()) keyboard->touchEnded(recognizer);
    };
    touches_->cancelled = [weak](TouchGestureRecognizer& recognizer) {
        if (const auto keyboard = weak.lock()) keyboard->touchCancelled(recognizer);
    };
    // The key views take no touches of their own; the recognizer on the whole view handles them.
    forwardingView->setUserInteractionEnabled(false);
    ui::GestureRecognizer::add(view(), touches_);
}

void VirtualKeyboardViewController::viewDidLayoutSubviews() {
    KeyboardViewController2::viewDidLayoutSubviews();
    // Pinned to the top, left and right by frame, at its picture's aspect: constraints on the
    // keyboard's own view would lay the keys out again from inside their own layout.
    const double width = view()->bounds().size.width;
    const ui::Size picture = overlayImageView->image().size();
    // The height follows the picture: a view 400 wide and a picture of 200 by 50 give 100. Without
    // a picture it is 0, which also avoids dividing by zero.
    const double height = picture.width > 0 ? width * picture.height / picture.width : 0;
    overlayImageView->setFrame({0, 0, width, height});
}

TypingTouch VirtualKeyboardViewController::scriptedTouch(const TouchGestureRecognizer& recognizer) const {
    TypingTouch touch;
    const ui::Point onKeys = recognizer.location(forwardingView.get());
    touch.onReturnKey = insideAny(keyViewsForText(QStringLiteral("enter")), onKeys);
    touch.onSpaceBar = insideAny(keyViewsForText(QStringLiteral(" ")), onKeys);
    if (micXImageView && micXImageView->superview()) {
        // The icon lies in the bar, not among the keys, so the touch is located again in the
        // icon's own parent.
        const ui::Point onBar = recognizer.location(micXImageView->superview().get());
        touch.onMicIcon = !micXImageView->isHidden() && grown(micXImageView->frame(), micTouchGrowth).contains(onBar);
    }
    return touch;
}

void VirtualKeyboardViewController::touchBegan(TouchGestureRecognizer& recognizer) {
    if (!typing->enableTap()) return;
    if (typing->enableFreeInput) {
        freeInputBegan(recognizer);
        return;
    }
    typing->touchBegan(scriptedTouch(recognizer));
}

void VirtualKeyboardViewController::touchEnded(TouchGestureRecognizer&) {
    if (!typing->enableTap()) return;
    typing->enableFreeInput ? freeInputEnded() : typing->touchEnded();
}

void VirtualKeyboardViewController::touchCancelled(TouchGestureRecognizer&) {
    if (!typing->enableTap()) return;
    // A cancelled scripted touch counts as a release, so the pressed character is revealed and
    // animations come back. In free input the touch types nothing.
    typing->enableFreeInput ? freeInputCancelled() : typing->touchEnded();
}

void VirtualKeyboardViewController::freeInputBegan(const TouchGestureRecognizer& recognizer) {
    if (!keyboard || !layout) return;
    const ui::Point point = recognizer.location(forwardingView.get());
    // The first key whose grown frame holds the point wins. Grown frames of neighbours can
    // overlap, so a touch between two keys may go to the one listed first. Keys without a view are
    // passed over.
    for (const Page& page : keyboard->pages)
        for (const KeyRow& row : page.rows)
            for (const KeyPtr& key : row) {
                const auto view = layout->viewForKey(key);
                if (!view || !grown(view->frame(), {freeInputGrowY, freeInputGrowX, freeInputGrowY, freeInputGrowX}).contains(point))
                    continue;
                if (key->isCharacterLike()) showPopup(*view);
                // Kept until the touch ends or is cancelled; the key takes effect on release.
                customPopupView.emplace_back(view, key);
                return;
            }
}

void VirtualKeyboardViewController::freeInputEnded() {
    // Empties the list before any callback runs, so a further release cannot type the same keys
    // again.
    const auto touched = std::exchange(customPopupView, {});
    for (const auto& [view, key] : touched) {
        hidePopupDelay(*view);
        switch (key->type) {
        case Key::KeyType::shift: {
            // Any state other than disabled goes to disabled.
            setShiftState(shiftState() == ShiftState::disabled ? ShiftState::enabled : ShiftState::disabled);
            if (didChangeMode) didChangeMode();
            const bool upper = shiftState() == ShiftState::enabled;
            layout->refreshKeyCaps(false, upper, upper, shiftState());
            break;
        }
        case Key::KeyType::backspace:
            if (!customCurrentText.isEmpty()) customCurrentText.chop(1);
            break;
        case Key::KeyType::modeChange:
            // A key without a target mode, or with the current one, changes nothing.
            if (const auto model = layout->keyForView(*view); model && model->toMode && *model->toMode != currentMode) {
                currentMode = *model->toMode;
                setMode(currentMode);
            }
            break;
        case Key::KeyType::space: customCurrentText += QStringLiteral(" "); break;
        case Key::KeyType::return_: customCurrentText += QStringLiteral("\n"); break;
        case Key::KeyType::character:
        case Key::KeyType::specialCharacter:
        case Key::KeyType::period:
            // The text is read before the shift goes off and the key caps are refreshed below.
            customCurrentText += view->text();
            // The enabled shift lasts for one character; any other state is left as it is.
            if (shiftState() == ShiftState::enabled) {
                setShiftState(ShiftState::disabled);
                if (didChangeMode) didChangeMode();
                layout->refreshKeyCaps(false, false, false, shiftState());
            }
            break;
        default: break;
        }
        // Runs for each released key, even for shift or a mode change, where the text is the same
        // as before.
        if (typing->inputCallback) typing->inputCallback(customCurrentText);
    }
}

void VirtualKeyboardViewController::freeInputCancelled() {
    // Hides the popups and forgets the keys without touching the text.
    const auto touched = std::exchange(customPopupView, {});
    for (const auto& [view, key] : touched) hidePopupDelay(*view);
}

void VirtualKeyboardViewController::showDictation(bool on) {
    micMode = on;
    applyMicMode();
    updateBarIcons();
    // Looks before os17 stop here, with neither a steady caret nor the picture above it.
    if (!lookAtLeast(environment().look(), velkaro::Appearance::os17)) return;
    caretView->keepOn = on;
    micHoverView->setHidden(!on);
    if (on) {
        placeMicHover();
    } else if (micHoverView->superview()) {
        micHoverView->removeFromSuperview();
    }
}

void VirtualKeyboardViewController::placeMicHover() {
    const auto host = caretView->superview();
    // The picture shares the caret's parent, so it can only be placed once the caret is in a view.
    if (!host) return;
    host->addSubview(micHoverView);
    const ui::Size size = micHoverView->intrinsicContentSize();
    // A negative size counts as 0, so the frame never turns inside out.
    const ui::Size picture{std::max(size.width, 0.0), std::max(size.height, 0.0)};
    const ui::Rect caret = caretView->frame();
    // Centred over the caret with the gap between them: a caret top at 100 and a picture 30 high
    // give a top of 100 - 4 - 30 = 66.
    micHoverView->setFrame({caret.midX() - picture.width / 2, caret.minY() - micHoverGapAboveCaret - picture.height,
                            picture.width, picture.height});
}

}  // namespace velkaro
