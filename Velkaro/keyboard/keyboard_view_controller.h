#pragma once

#include "Velkaro/keyboard/extra_view.h"
#include "Velkaro/keyboard/forwarding_view.h"
#include "Velkaro/keyboard/global_colors.h"
#include "Velkaro/keyboard/key.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"
#include "Velkaro/keyboard/keyboard_environment.h"
#include "Velkaro/keyboard/keyboard_key.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "Velkaro/keyboard/keyboard_microphone_view.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/display_link.h"

#include <QRecursiveMutex>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The imitated phone keyboard. It never edits text: given one scripted character at a time it shows
// the press of that character's key (switching page, shift or the emoji page first when needed), and
// it passes real touches to its keys. Scenes embed KeyboardViewController2; the typing keyboard
// subclasses that and replaces what a touch does through the virtual hooks below.
class KeyboardViewController : public ui::ViewController {
public:
    struct Heights {
        double keyboard;  // what the keyboard takes
        double withBar;   // with the bar of notched phones
    };

    // Preference keys the keyboard registers and reads.
    static inline const QString autoCapitalizationKey = QStringLiteral("kAutoCapitalization");
    static inline const QString periodShortcutKey = QStringLiteral("kPeriodShortcut");
    static inline const QString keyboardClicksKey = QStringLiteral("kKeyboardClicks");
    static inline const QString smallLowercaseKey = QStringLiteral("kSmallLowercase");
    static constexpr double popupHideDelay = 0.05;
    static constexpr double backspaceFlashDuration = 0.1;
    static constexpr double backspaceRepeatDelay = 0.43;
    static constexpr double backspaceRepeatInterval = 0.07;
    static constexpr double emojiKeyReleaseDelay = 0.1;
    static constexpr int keyClickSoundID = 1104;

    // player: the running scene (look, dark appearance, language, calibration); the shared player
    // when none is given.
    explicit KeyboardViewController(std::weak_ptr<CuePlayer> player = {});
    ~KeyboardViewController() override;

    const KeyboardEnvironment& environment() const { return environment_; }
    // The colour class handed to the layout.
    virtual std::shared_ptr<GlobalColors> globalColors() const;
    // The banner above the keys; none in this class.
    virtual std::shared_ptr<ExtraView> createBanner();
    // The emoji page.
    virtual std::shared_ptr<KeyboardEmojiPage> makeEmojiPage();
    // Called for every touched key with an output; nothing here.
    virtual void didPressKey(const KeyPtr& key) {}

    // Model and sizing.
    void loadKeyboardModel();
    // A keyboard kept across cues: when the look or the language changed since the model was built,
    // the model and its key views are built anew for the ones in effect (captions, pictures, fonts and
    // shapes all follow them).
    void followLookAndLanguage();
    // The international key set on the keys and the emoji page; the keys are built anew when it changes.
    void setInternationalMode(bool on);
    Heights heightForOrientation(ui::InterfaceOrientation orientation, bool withBanner) const;
    void setHeight(double height);
    ui::InterfaceOrientation sizingOrientation() const;
    bool countsAsLandscape() const;
    void positionBarIcons();
    void updateBarIcons();
    void applyDarkModeToKeys(bool dark);
    void setupLayout();
    void setupKludge();
    void willRotate(ui::InterfaceOrientation orientation);
    void didRotate();

    // Scripted presses.
    virtual bool pressKeyForCharacter(const QString& character, bool releaseAtOnce);
    virtual void releaseKeyForCharacter(const QString& character, const std::optional<QString>& nextCharacter);
    // Key views (controls) for a key name ("emoji", "backspace", "enter") or a character.
    std::vector<std::shared_ptr<ui::Control>> keyViewsForText(const QString& text) const;
    KeyPtr keyAtTouch(const ui::Touch& touch) const;
    std::shared_ptr<KeyboardKey> keyForAccentedCharacter(const QString& text) const;
    void showPopup(KeyboardKey& view);
    void hidePopupDelay(KeyboardKey& view, double delay = popupHideDelay);
    void hidePopupCallback();
    void flashBackspace();
    // The language's sets of the letters, numbers and symbols pages, by page.
    std::array<QSet<QChar>, 3> modeSets() const;

    // Modes and key handlers.
    virtual void setMode(int page);
    void updateKeyCaps(bool uppercase);
    void releaseSingleShift();
    void setupKeys();
    virtual void applyEmojiMode();
    virtual void applyMicMode();
    void toggleSettings();
    void shiftDown(KeyboardKey& sender);
    void shiftUp(KeyboardKey& sender);
    void shiftDoubleTapped(KeyboardKey& sender);
    void modeChangeTapped(KeyboardKey& sender);
    void advanceTapped();
    void emojiChangeTapped();
    void keyPressedHelper(KeyboardKey& sender);
    void backspaceDown();
    void backspaceUp();
    void playKeySound();
    void defaultsChanged();

    void setShiftState(ShiftState state);
    ShiftState shiftState() const { return shiftState_; }

    // Views.
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::function<void()> didUpdateKeyboardFrame;
    std::shared_ptr<KeyboardMicrophoneView> micView;
    std::shared_ptr<KeyboardEmojiPage> emojiView;
    std::shared_ptr<Keyboard> keyboard;
    std::shared_ptr<ForwardingView> forwardingView;
    std::shared_ptr<KeyboardLayout> layout;
    double keysBottomPadding = 0;
    std::shared_ptr<ui::ImageView> emojiXImageView;
    std::shared_ptr<ui::ImageView> micXImageView;
    bool useSpaceKeyForPeriod = false;
    std::function<void()> didChangeMode;
    std::function<void(bool)> didChangeMicMode;
    std::optional<double> customHeight;
    bool micMode = false;
    std::optional<ui::Color> backupBackgroundColor;
    std::function<void(bool)> emojiModeCallback;
    bool useInternationalMode = false;
    bool isDarkMode = false;
    bool emojiMode = false;
    std::shared_ptr<ExtraView> bannerView;
    std::shared_ptr<ExtraView> settingsView;
    int currentMode = Keyboard::lettersPage;
    bool shiftWasMultitapped = false;
    std::optional<ShiftState> shiftStartingState;
    std::function<void()> releaseCallback;
    std::shared_ptr<ui::View> kludge;
    bool constraintsAdded = false;
    std::optional<ui::Rect> lastLayoutBounds;
    bool landscapeOnly = false;
    bool portraitOnly = false;
    std::shared_ptr<KeyboardKey> keyWithDelayedPopup;
    foundation::TimerPtr popupDelayTimer;
    bool enablePopup = true;
    // Plays a system sound by number (the key click); installed by the app, none plays without it.
    std::function<void(int soundID)> soundPlayer;
    // The scene's prepared waveform frames for the dictation page.
    KeyboardMicrophoneView::FrameSource dictationFrames;
    // The key-area origin of the last layout pass (inset looks draw the keys 8 in and 12 down).
    ui::Point keyAreaOrigin() const { return keyAreaOrigin_; }
    // The height of the keyboard's view for a keyboard height: the inset looks add their margin.
    double heightWithLookInset(double height) const;

protected:
    void setUp() override;

private:
    std::shared_ptr<Keyboard> modelForDevice(bool international) const;
    void rebuildModel();
    bool addsLookInset() const;
    double keyboardExtraForEmoji(bool portraitEffective) const;
    ui::Image barImage(const QString& name) const;
    void wireKey(const KeyPtr& key, KeyboardKey& view);
    void stopBackspaceTimers();
    void refreshShiftShape(KeyboardKey& sender);
    std::shared_ptr<KeyboardViewController> self();

    KeyboardEnvironment environment_;
    // What the model was built for.
    velkaro::Appearance modelLook_ = velkaro::Appearance::os16;
    std::weak_ptr<Language> modelLanguage_;
    ShiftState shiftState_ = ShiftState::disabled;
    foundation::TimerPtr backspaceDelayTimer_;
    foundation::TimerPtr backspaceRepeatTimer_;
    foundation::TimerPtr backspaceHighlightTimer_;
    std::shared_ptr<ui::DisplayLink> traitPolling_;
    // The bar icons' distances from the view's edges (left/right and bottom).
    struct BarIconPlacement {
        double emojiLeft = 28, emojiBottom = -20, micRight = -28, micBottom = -12;
    } barIcons_;
    foundation::ObserverToken defaultsObserver_;
    ui::Point keyAreaOrigin_;
    QRecursiveMutex objectLock_;
};

// The variant the scenes embed: its colours pass through the player's colour calibration.
class KeyboardViewController2 : public KeyboardViewController {
public:
    using KeyboardViewController::KeyboardViewController;
    std::shared_ptr<GlobalColors> globalColors() const override;
};

}  // namespace velkaro
