#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/typeon/type_on_look.h"
#include "Velkaro/scenes/typeon/type_on_settings.h"
#include "Velkaro/scenes/typeon/type_on_text_flow.h"
#include "Velkaro/scenes/typeon/type_on_text_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// What one step of the page starts afresh.
struct TypeOnRun {
    // Slide the keyboard in when the screen comes up ("Show Keyboard at Start").
    bool startupKeyboard = false;
};

// A phone page on which a prepared text is typed on the imitated keyboard: any touch on the keyboard
// (or a hardware or remote key) types the next character; at the end of each text the return key or
// the space bar moves on, and after the last text the step ends.
class TypeOnSceneViewController : public SceneScreen<TypeOnCue::Settings, TypeOnLook, TypeOnRun> {
public:
    static inline const QString& sceneKey = scene_keys::typeOn;
    // Makes the scene key's screens from now on.
    static void registerScreen();

    TypeOnSceneViewController() : SceneScreen(TypeOnCue::settingsTable()) {}

    std::shared_ptr<ui::ImageView> backgroundImageView2;
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<ui::ImageView> lastPhotoOverlayImageView;
    std::shared_ptr<TypeOnTextView> textView;
    std::vector<std::shared_ptr<TypeOnTextView>> pastTextViews;
    bool isShownKeyboard = false;
    bool hideKeyboard = false;
    bool useSpaceKeyForPeriod = false;
    std::shared_ptr<VirtualKeyboardViewController> keyboardViewController;
    ui::Color caretColor = TypeOnLook::defaultCaretColor;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    // The dark keyboard of the running cue.
    bool isDarkMode() const { return look().isDarkMode; }
    // What the page layout reads of the running cue; none before the first set-up.
    std::optional<TypeOnLayoutSettings> params;
    // The texts and where typing is.
    std::shared_ptr<TypeOnTextFlow> flow;

    void dismissKeyboard(bool animated);
    void presentKeyboard(bool animated);
    void updateCaret();
    void loadNextText() { flow->loadNextText(); }
    void layoutFromSettings();

    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override {}
    void handleDownKey() override;
    void handleUpKey() override;
    // The down-arrow key while anything is left to type: it slides the keyboard in, types the next
    // character and, after a text that is not the last, loads the next one.
    std::optional<Qt::Key> awaitedKey() const override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didTap(ui::GestureRecognizer&);

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void keyboardFrameDidChange();
    QStringList textListLines(const TypeOnCue::Settings& settings) const;
    void wireKeyboardCallbacks();
    std::shared_ptr<TypeOnTextView> makeTextView() const;
};

}  // namespace velkaro
