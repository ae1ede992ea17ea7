#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/phone/dialer/dial_tokens.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_look.h"
#include "Velkaro/scenes/phone/dialer/dialer_pictures.h"
#include "Velkaro/scenes/phone/dialer/dialer_pad_button.h"
#include "Velkaro/uikit/small_controls.h"
#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/stack_view.h"

#include <memory>
#include <vector>

namespace velkaro {

// The keys a step has typed and has left.
struct DialerOS26Run {
    DialSequence sequence{false};
};

// The phone app's keypad from the os26 look on: the classic keypad's trick on a white page of round keys
// that grow under the finger and spring back, every size scaled from a 413-pt wide screen. Only the
// digits of the typed keys show, always grouped.
class DialerOS26SceneViewController : public SceneScreen<DialerCue::Settings, DialerOS26Look, DialerOS26Run> {
public:
    static inline const QString& sceneKey = scene_keys::dialerOS26;
    static void registerScreen();

    static constexpr double controlsFadeDuration = 0.2;
    static constexpr double callReleaseDuration = 0.12;

    std::shared_ptr<OCTouchGestureRecognizer> touchGesture;
    std::shared_ptr<ui::Label> numberLabel;
    std::shared_ptr<ui::Label> addNumberLabel;
    std::shared_ptr<ui::ImageView> addButtonImageView;
    std::shared_ptr<ui::ImageView> addContactButton;
    std::shared_ptr<ui::StackView> keypadContainer;
    // In the order 1 2 3 4 5 6 7 8 9 * 0 #.
    std::vector<std::shared_ptr<DialerPadButton>> buttons;
    std::vector<std::shared_ptr<ui::StackView>> keypadRows;
    std::vector<ui::LayoutConstraintPtr> keypadRowHeightConstraints;
    std::shared_ptr<ui::Button> callButton;
    ui::Image callButtonNormalImage, callButtonHighlightedImage;
    std::shared_ptr<ExtendedButton> deleteButton;
    std::shared_ptr<ui::TabBar> tabBar;

    DialerOS26SceneViewController() : SceneScreen(DialerCue::settingsTable()) {}

    const DialSequence& sequence() const { return run_.sequence; }
    // Touches anywhere dial the number key by key: the performer's finger rests on the middle.
    std::optional<AwaitedTouch> awaitedTouch() const override {
        const auto shown = viewIfLoaded();
        if (run_.sequence.isComplete() || !shown) return std::nullopt;
        return AwaitedTouch::tapOn(*shown);
    }
    // The width the sizes follow: the view's, or the screen's while the view has none.
    double layoutWidth() const;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<DialerPadButton> buttonForCharacter(const QString& character) const;
    void touchBegan();
    void touchEnded();
    void deleteNumber(ui::Control&);
    void didTapCall(ui::Control&) { finishCall(); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void buildKeypad(const DialerOS26Pictures& pictures);
    void buildConstraints();
    void applyPictures(const DialerOS26Pictures& pictures);
    void applyLayoutMetrics(const DialerOS26Layout& layout);
    void updateNumberText();
    void updateControls(bool animated);
    // The call key's pressed picture goes back, then the step ends.
    void finishCall();

    struct Constraints {
        ui::LayoutConstraintPtr numberTop, numberHeight, numberLeading, numberTrailing, addContactTop, addContactTrailing,
            addContactWidth, addContactHeight, addButtonLeading, addButtonWidth, addButtonHeight, addNumberTop, keypadWidth,
            keypadTop, keypadHeight, callTop, callButtonWidth, deleteWidth, deleteHeight, tabTop;
    } constraints_;
};

}  // namespace velkaro
