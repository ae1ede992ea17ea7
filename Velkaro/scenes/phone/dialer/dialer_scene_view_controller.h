#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/phone/dialer/dial_tokens.h"
#include "Velkaro/scenes/phone/dialer/dialer_button.h"
#include "Velkaro/scenes/phone/dialer/dialer_look.h"
#include "Velkaro/uikit/small_controls.h"
#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <memory>
#include <vector>

namespace velkaro {

// The keys a step has typed and has left.
struct DialerRun {
    DialSequence sequence{true};
};

// The phone app's keypad in the classic looks: every touch anywhere types the next key of the cue's
// number, lighting its key while the finger is down; once the number is complete a touch (or the call
// key at any time) ends the step, and the delete key takes the last key back.
class DialerSceneViewController : public SceneScreen<DialerCue::Settings, DialerLook, DialerRun> {
public:
    static inline const QString& sceneKey = scene_keys::dialer;
    // The storyboard scene the root asks for.
    static inline const QString storyboardName = QStringLiteral("ScenePlayer");
    static void registerScreen();

    // Key tags 10 and 11 stand for "*" and "#".
    static constexpr int starTag = 10;
    static constexpr int hashTag = 11;
    static constexpr double controlsFadeDuration = 0.2;

    std::shared_ptr<ExtendedButton> deleteButton2;
    std::shared_ptr<ui::VisualEffectView> visualEffectView;
    std::shared_ptr<ui::Button> deleteButton;
    std::shared_ptr<ui::ImageView> addButtonImageVIew;
    std::shared_ptr<ui::Label> addNumberLabel;
    std::shared_ptr<ui::Button> callButton;
    std::shared_ptr<ui::ImageView> addContactButton;
    std::shared_ptr<OCTouchGestureRecognizer> touchGesture;
    std::shared_ptr<ui::TabBar> tabBar;
    std::shared_ptr<ui::Label> numberLabel;
    std::vector<std::shared_ptr<DialerButton>> buttons;
    // The call key's width; narrower on a screen 480 pt high.
    double dialerCallButtonWidth = 0;

    DialerSceneViewController() : SceneScreen(DialerCue::settingsTable()) {}

    const DialSequence& sequence() const { return run_.sequence; }
    // Touches anywhere dial the number key by key: the performer's finger rests on the middle.
    std::optional<AwaitedTouch> awaitedTouch() const override {
        const auto shown = viewIfLoaded();
        if (run_.sequence.isComplete() || !shown) return std::nullopt;
        return AwaitedTouch::tapOn(*shown);
    }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    virtual void deleteNumber();
    virtual std::shared_ptr<DialerButton> buttonForCharacter(const QString& token) const;
    virtual void formattedNumber();

    void highlightNextKey();
    void typeNextNumber();
    // The key, delete and call actions the interface connects.
    void willTapNumber(ui::Control&) { highlightNextKey(); }
    void didTapNumber(ui::Control&) { typeNextNumber(); }
    void deleteNumber(ui::Control&) { deleteNumber(); }
    void didTapCall(ui::Control&) { callDidEndAction(); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    // The storyboard scene, built in code.
    void buildInterface();
    void showNumberControls();
    void hideNumberControls();
};

}  // namespace velkaro
