#pragma once

#include "platform/foundation/clock.h"
#include "platform/ui/controllers/view_controller.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class View;
}  // namespace ui

namespace velkaro {

// What the keyboard and keypad remotes share: keys that send their caption, the advance and reset
// buttons, and the device-menu button that sends "SceneMenu" only on a second tap within 3.0 s.
class RemoteViewController : public ui::ViewController {
public:
    static constexpr double deviceButtonDisarmDelay = 3.0;

    // Where the texts go; by default to the enabled receivers of the shared sender.
    std::function<void(const QString& text)> send;

    std::shared_ptr<ui::Button> deviceMenuButton;
    foundation::TimerPtr deviceButtonTimer;
    bool isUnlocked = false;

    // A key's caption: the text of the first label beside the button, lower-cased; none without one.
    static std::optional<QString> keyCaption(const ui::View& button);

    void keyPressed(const ui::View& button);
    void advancePressed();
    void resetPressed();
    void didTapDeviceMenu();
    void resetDeviceButton();

    void viewDidLoad() override;

protected:
    virtual QString armedImageName() const = 0;
    virtual QString disarmedImageName() const = 0;

    // A key: a button sharing a container with its caption label.
    std::shared_ptr<ui::Button> addKey(const std::shared_ptr<ui::View>& parent, const QString& caption, const ui::Rect& frame);
    // A button whose tap runs action on this screen while it lives.
    std::shared_ptr<ui::Button> addButton(const std::shared_ptr<ui::View>& parent, const QString& title, const ui::Rect& frame,
                                          std::function<void(RemoteViewController&)> action);
    void sendText(const QString& text);

private:
    void restartDeviceButtonTimer();
    void updateDeviceMenuButton();
};

// The landscape remote laid out like a keyboard.
class KeyboardRemoteViewController : public RemoteViewController {
public:
    static const QString storyboardIdentifier;  // "Keyboard"
    static constexpr double closeCornerSize = 60;

    void viewDidLoad() override;
    unsigned supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskLandscape; }
    bool prefersStatusBarHidden() const override { return true; }
    void backPressed();
    // Dismisses the screen for a tap in one of its top corners.
    void closeIfInCorner(ui::Point point);

protected:
    QString armedImageName() const override;
    QString disarmedImageName() const override;
};

// The portrait remote laid out like a numeric keypad.
class KeypadRemoteViewController : public RemoteViewController {
public:
    static const QString storyboardIdentifier;  // "Keypad"

    void viewDidLoad() override;
    unsigned supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMaskPortrait | ui::InterfaceOrientationMaskPortraitUpsideDown;
    }

protected:
    QString armedImageName() const override;
    QString disarmedImageName() const override;
};

}  // namespace velkaro
