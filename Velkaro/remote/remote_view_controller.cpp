/*
 * Builds the keyboard and keypad remotes and turns taps on them into short texts. The base class
 * holds the shared actions and button builders, while each subclass lays out its controls in
 * viewDidLoad, after the base version has run, and names its own menu images. A key tap runs from
 * the button's action to keyPressed, which reads the label next to the button and passes the text
 * to sendText and on to the send function. The device menu button works in two steps, with its
 * state kept in isUnlocked and a timer that locks it again.
 */
#include "Velkaro/remote/remote_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/remote/keyboard_sender.h"
#include "Velkaro/remote/remote_control_server.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro {

const QString KeyboardRemoteViewController::storyboardIdentifier = QStringLiteral("Keyboard");
const QString KeypadRemoteViewController::storyboardIdentifier = QStringLiteral("Keypad");

namespace {

// Equal to what the keypad's "1" key sends, so the text alone does not tell the two apart.
const QString resetText = QStringLiteral("1");
const QString keyboardRows[] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
// The keypad loop takes exactly three characters from each of these four rows, whereas the
// keyboard loop follows the length of its row.
const QString keypadRows[] = {QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789"), QStringLiteral("*0#")};
constexpr double keyGap = 6;

}  // namespace

// The caption is not kept in the button: it is the text of the first label sharing the button's
// container, in lower case, so "Q" is sent as "q". A button with no parent, or with no label
// beside it, gives nullopt and keyPressed sends nothing.
std::optional<QString> RemoteViewController::keyCaption(const ui::View& button) {
    const auto container = button.superview();
    if (!container) return std::nullopt;
    for (const auto& sibling : container->subviews())
        if (const auto label = std::dynamic_pointer_cast<ui::Label>(sibling)) return label->text().toLower();
    return std::nullopt;
}

void RemoteViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::black());
    // Filled in only when empty, so a function assigned before the view loads stays in use and the
    // shared sender is not touched.
    if (!send) send = [](const QString& text) { KeyboardSender::shared()->send(text, false); };
}

void RemoteViewController::sendText(const QString& text) {
    // Until the view has loaded there may be no function here, and the text is then dropped.
    if (send) send(text);
}

void RemoteViewController::keyPressed(const ui::View& button) {
    if (const auto caption = keyCaption(button)) sendText(*caption);
}

void RemoteViewController::advancePressed() { sendText(ui::keyInputRightArrow); }

void RemoteViewController::resetPressed() { sendText(resetText); }

// The first tap only unlocks the button and changes its image; a further tap while unlocked sends
// the scene menu text. Each tap restarts the countdown, so a second tap at half the delay moves
// the locking to one and a half delays after the first.
void RemoteViewController::didTapDeviceMenu() {
    restartDeviceButtonTimer();
    if (isUnlocked) {
        sendText(RemoteKey::sceneMenuText);
        return;
    }
    isUnlocked = true;
    updateDeviceMenuButton();
}

// Serves both as the timer's expiry and as the initial setup at the end of each subclass's
// viewDidLoad, when no timer exists yet.
void RemoteViewController::resetDeviceButton() {
    if (deviceButtonTimer) deviceButtonTimer->invalidate();
    deviceButtonTimer.reset();
    isUnlocked = false;
    updateDeviceMenuButton();
}

void RemoteViewController::restartDeviceButtonTimer() {
    // Without this, the timer of an earlier tap would still fire and lock the button too soon.
    if (deviceButtonTimer) deviceButtonTimer->invalidate();
    deviceButtonTimer = foundation::Clock::shared().schedule(
        deviceButtonDisarmDelay,
        [weak = std::weak_ptr<ViewController>(shared_from_this())] {
            if (const auto self = std::static_pointer_cast<RemoteViewController>(weak.lock())) self->resetDeviceButton();
        },
        lifetime());
}

void RemoteViewController::updateDeviceMenuButton() {
    // Null until a subclass has created the button; the state is kept all the same and shown at
    // the next update.
    if (!deviceMenuButton) return;
    deviceMenuButton->setImage(ui::Image(PlayerAssets::image(isUnlocked ? armedImageName() : disarmedImageName())),
                               ui::ControlStateNormal);
}

// The action receives the controller as an argument, so callers need not capture it. A strong
// capture would tie the controller to a button inside its own view; with the weak one, a tap after
// the controller is gone does nothing.
std::shared_ptr<ui::Button> RemoteViewController::addButton(const std::shared_ptr<ui::View>& parent, const QString& title,
                                                            const ui::Rect& frame,
                                                            std::function<void(RemoteViewController&)> action) {
    auto button = ui::make<ui::Button>(frame, ui::ButtonType::System);
    button->setTitle(title, ui::ControlStateNormal);
    button->addAction(lifetime(),
                      [weak = std::weak_ptr<ViewController>(shared_from_this()), action = std::move(action)](ui::Control&) {
                          if (const auto self = std::static_pointer_cast<RemoteViewController>(weak.lock())) action(*self);
                      },
                      ui::ControlEventTouchUpInside);
    parent->addSubview(button);
    return button;
}

// Each key is a container holding a label and, added after it and so above it, an untitled button
// of the same size that takes the taps. keyCaption depends on the two being siblings, so putting
// the label anywhere else would silence the key.
std::shared_ptr<ui::Button> RemoteViewController::addKey(const std::shared_ptr<ui::View>& parent, const QString& caption,
                                                         const ui::Rect& frame) {
    auto container = ui::make<ui::View>(frame);
    auto label = ui::make<ui::Label>();
    label->setText(caption);
    label->setTextColor(ui::Color::whiteColor());
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFrame({{0, 0}, frame.size});
    container->addSubview(label);
    parent->addSubview(container);
    // Weak because the container holds the button and the button holds this action; a strong
    // pointer would close the ring and none of them would be freed.
    const std::weak_ptr<ui::View> weakContainer = container;
    return addButton(container, {}, {{0, 0}, frame.size}, [weakContainer](RemoteViewController& self) {
        const auto keyContainer = weakContainer.lock();
        if (!keyContainer) return;
        // The button does not exist yet when its action is written, so it is looked up at tap
        // time. The container has just one.
        for (const auto& sibling : keyContainer->subviews())
            if (std::dynamic_pointer_cast<ui::Button>(sibling)) return self.keyPressed(*sibling);
    });
}

// Keyboard remote.

void KeyboardRemoteViewController::viewDidLoad() {
    RemoteViewController::viewDidLoad();
    const auto& root = view();
    const ui::Size size = root->bounds().size;
    // Ten keys need nine gaps between them and one at each end, hence 11. A width of 666 gives
    // (666 - 66) / 10 = 60.
    const double keyWidth = (size.width - keyGap * 11) / 10;
    const double keyHeight = std::min(keyWidth, (size.height - 120) / 3);
    for (int row = 0; row < 3; ++row) {
        const QString& keys = keyboardRows[row];
        // Centres each row; the added keyGap takes back the gap counted after the last key. At
        // width 666 the rows of 10, 9 and 7 keys start at 6, 39 and 105.
        const double indent = (size.width - keys.size() * (keyWidth + keyGap) + keyGap) / 2;
        for (int column = 0; column < keys.size(); ++column) {
            addKey(root, keys.mid(column, 1),
                   {{indent + column * (keyWidth + keyGap), 70 + row * (keyHeight + keyGap)}, {keyWidth, keyHeight}});
        }
    }
    const double bottom = size.height - 50;
    addButton(root, QStringLiteral("Back"), {{keyGap, bottom}, {80, 44}}, [](RemoteViewController& self) {
        // The cast holds because the controller passed in is the one that added this button.
        static_cast<KeyboardRemoteViewController&>(self).backPressed();
    });
    addButton(root, QStringLiteral("Reset"), {{size.width / 2 - 40, bottom}, {80, 44}},
              [](RemoteViewController& self) { self.resetPressed(); });
    addButton(root, QStringLiteral("Next"), {{size.width - 80 - keyGap, bottom}, {80, 44}},
              [](RemoteViewController& self) { self.advancePressed(); });
    // Must be assigned before resetDeviceButton below, which otherwise finds no button and leaves
    // it without an image.
    deviceMenuButton = addButton(root, {}, {{size.width / 2 - 22, 10}, {44, 44}},
                                 [](RemoteViewController& self) { self.didTapDeviceMenu(); });
    addButton(root, QStringLiteral("Exit"), {{size.width - 80 - keyGap, 10}, {80, 44}}, [](RemoteViewController& self) {
        self.dismiss(true);
    });
    resetDeviceButton();
    root->setUserInteractionEnabled(true);
    auto corners = std::make_shared<ui::TapGestureRecognizer>();
    corners->setCancelsTouchesInView(false);  // the keys under it still take their taps
    corners->addAction(lifetime(), [weak = std::weak_ptr<ViewController>(shared_from_this())](ui::GestureRecognizer& tap) {
        const auto self = std::static_pointer_cast<KeyboardRemoteViewController>(weak.lock());
        // Acts once, when the tap has ended, and measures the point in the controller's own view,
        // as closeIfInCorner expects.
        if (self && tap.state() == ui::GestureRecognizerState::Ended) self->closeIfInCorner(tap.location(self->view().get()));
    });
    root->addGestureRecognizer(corners);
}

void KeyboardRemoteViewController::backPressed() { sendText(ui::keyInputLeftArrow); }

// Only the two top corners close the screen. The comparisons are strict, so a point exactly
// closeCornerSize from an edge does not count.
void KeyboardRemoteViewController::closeIfInCorner(ui::Point point) {
    const double width = view()->frame().size.width;
    if (point.y < closeCornerSize && (point.x < closeCornerSize || point.x > width - closeCornerSize)) dismiss(true);
}

QString KeyboardRemoteViewController::armedImageName() const { return QStringLiteral("icon_remote_keyboard_scene"); }
QString KeyboardRemoteViewController::disarmedImageName() const { return QStringLiteral("icon_remote_keyboard_device"); }

// Keypad remote.

void KeypadRemoteViewController::viewDidLoad() {
    RemoteViewController::viewDidLoad();
    const auto& root = view();
    const ui::Size size = root->bounds().size;
    // The tighter direction decides, so the keys stay square and fit both ways. For 320 by 568 the
    // width allows about 98.7 and the height 92, so 92 is used; the indent is 16 and the last row
    // ends at 486, just above the bottom buttons at 488.
    const double keySize = std::min((size.width - keyGap * 4) / 3, (size.height - 200) / 4);
    const double indent = (size.width - 3 * (keySize + keyGap) + keyGap) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Digits, "*" and "#" have no lower case, so they are sent just as shown.
            addKey(root, keypadRows[row].mid(column, 1),
                   {{indent + column * (keySize + keyGap), 100 + row * (keySize + keyGap)}, {keySize, keySize}});
        }
    }
    const double bottom = size.height - 80;
    addButton(root, QStringLiteral("Reset"), {{keyGap, bottom}, {100, 44}}, [](RemoteViewController& self) { self.resetPressed(); });
    addButton(root, QStringLiteral("Next"), {{size.width - 100 - keyGap, bottom}, {100, 44}},
              [](RemoteViewController& self) { self.advancePressed(); });
    deviceMenuButton = addButton(root, {}, {{size.width / 2 - 22, 40}, {44, 44}},
                                 [](RemoteViewController& self) { self.didTapDeviceMenu(); });
    // This layout adds no corner gesture, which leaves this button as its one control for closing.
    addButton(root, QStringLiteral("Close"), {{keyGap, 40}, {80, 44}}, [](RemoteViewController& self) { self.dismiss(true); });
    // Comes after the menu button is assigned, so the screen opens locked and with the disarmed
    // image showing.
    resetDeviceButton();
}

QString KeypadRemoteViewController::armedImageName() const { return QStringLiteral("icon_remote_keypad_scene"); }
QString KeypadRemoteViewController::disarmedImageName() const { return QStringLiteral("icon_remote_keypad_device"); }

}  // namespace velkaro
