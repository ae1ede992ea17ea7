#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/uikit/call_scene_button.h"
#include "platform/ui/controllers/view_controller.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The numeric keypad of the imitated passcode page: twelve round keys (0 to 9, star, pound) that
// report a press of a digit key through one callback. It knows nothing of passcodes; its owner, a lock
// screen, collects the digits. The key layout is the classic one unless a look asks for another before
// the view loads.
class KeypadViewController : public ui::ViewController {
public:
    static inline const QString classicInterface = QStringLiteral("KeypadViewController");
    static inline const QString os26Interface = QStringLiteral("Keypad26ViewController");

    // Where the keys sit in the keypad's view.
    struct Layout {
        double keyDiameter;
        double columnGap;
        double rowGap;
        double width() const { return 3 * keyDiameter + 2 * columnGap; }
        double height() const { return 4 * keyDiameter + 3 * rowGap; }
    };
    static Layout layoutFor(const QString& interface);

    const QString& interfaceName() const { return interface_; }
    // The key layout of a look and the keys' look; a keypad whose view has loaded keeps what it was built with.
    void useLook(velkaro::Appearance look, KitLook keyLook);

    std::vector<std::shared_ptr<CallSceneButton>> allVibrancyButtons;
    std::shared_ptr<CallSceneButton> key1Button, key2Button, key3Button, key4Button, key5Button, key6Button, key7Button,
        key8Button, key9Button, key0Button;
    std::shared_ptr<CallSceneButton> starKeyButton, poundKeyButton;
    std::function<void(int digit)> didPressCallback;
    // The owner's own flag (it mirrors "Any Passcode"); the keypad never reads it.
    bool useForNormalButton = false;

    // The digit keys in the order 1 to 9, then 0; empty before the view loads.
    std::vector<std::shared_ptr<CallSceneButton>> keyButtons() const;
    std::shared_ptr<CallSceneButton> keyButton(int digit) const;
    // The imitated typing: a digit's key lights while the finger is down and goes back when it lifts,
    // on keys that can select.
    void lightKey(int digit);
    void releaseKey(int digit);

    void loadView() override;
    void viewDidLoad() override;
    void didTapKey(ui::Control& sender);

private:
    QString interface_ = classicInterface;
    KitLook keyLook_;
};

}  // namespace velkaro
