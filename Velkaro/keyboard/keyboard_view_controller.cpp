/*
 * Runs the on-screen keyboard: it picks a key model for the device, look and language, lays it out
 * and drives it from touches or from scripted character presses. setUp makes the parts, but the
 * KeyboardLayout is created in the first layout pass with a size, and rebuildModel discards it so
 * that the next pass makes another. currentMode, shiftState_ and emojiMode are shared by both ways
 * of input and decide what is shown. Code that changes emojiMode or micMode sets the flag first
 * and then calls the matching apply method, which reads it.
 */
#include "Velkaro/keyboard/keyboard_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/keyboard/default_settings.h"
#include "Velkaro/keyboard/key_sets.h"
#include "Velkaro/keyboard/keyboard_glyphs.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/preferences.h"

#include <QMutexLocker>

#include <algorithm>

namespace velkaro {

namespace {

using KeyType = Key::KeyType;

const QString emojiName = QStringLiteral("emoji");
const QString backspaceName = QStringLiteral("backspace");
const QString enterName = QStringLiteral("enter");
const QString space = QStringLiteral(" ");
const QString period = QStringLiteral(".");
// U+2219 falls inside the ranges of hasEmoji, so pressKeyForCharacter names it as an exception and
// handles it as an ordinary key.
const QChar bulletOperator(0x2219);

// The curly quotes are pressed on the straight quote keys.
QString quoteSubstituted(const QString& character) {
    if (character == QStringLiteral("‘") || character == QStringLiteral("’")) return QStringLiteral("'");
    if (character == QStringLiteral("“") || character == QStringLiteral("”")) return QStringLiteral("\"");
    return character;
}

// Whether some scalar of the text lies in the emoji ranges the scripts use.
bool hasEmoji(const QString& text) {
    // Goes by whole scalars because many emoji take two UTF-16 units: U+1F600 is a surrogate pair
    // in the string but one value here, matched by the range 0x1D000 to 0x1F77F. One match is
    // enough, so mixed text counts as emoji, and empty text does not.
    for (const char32_t scalar : text.toUcs4()) {
        if (scalar == 0x00A9 || scalar == 0x00AE || scalar == 0x3030 || (scalar >= 0x2100 && scalar <= 0x27BF) ||
            (scalar >= 0xFE00 && scalar <= 0xFE0F) || (scalar >= 0x1D000 && scalar <= 0x1F77F) ||
            (scalar >= 0x1F900 && scalar <= 0x1F9FF) || (scalar >= 0x1FA00 && scalar <= 0x1FAFF))
            return true;
    }
    return false;
}

// Empty text counts as being in any set. The test goes by UTF-16 units, so a character outside the
// basic plane is looked up as two halves.
bool inSet(const QString& text, const QSet<QChar>& set) {
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return set.contains(c); });
}

bool isPortrait(ui::InterfaceOrientation orientation) {
    return orientation == ui::InterfaceOrientation::Portrait || orientation == ui::InterfaceOrientation::PortraitUpsideDown;
}

ui::InterfaceOrientation currentInterfaceOrientation() {
    switch (ui::Device::current().orientation()) {
    case ui::DeviceOrientation::Portrait: return ui::InterfaceOrientation::Portrait;
    case ui::DeviceOrientation::PortraitUpsideDown: return ui::InterfaceOrientation::PortraitUpsideDown;
    // The two enums name opposite sides: a device turned to its left shows an interface whose
    // orientation is called right.
    case ui::DeviceOrientation::LandscapeLeft: return ui::InterfaceOrientation::LandscapeRight;
    case ui::DeviceOrientation::LandscapeRight: return ui::InterfaceOrientation::LandscapeLeft;
    }
    return ui::InterfaceOrientation::Portrait;
}

// No value means that the scene forces nothing and the caller keeps its own orientation.
std::optional<ui::InterfaceOrientation> forcedOrientation(ForceOrientation force) {
    switch (force) {
    case ForceOrientation::none: return std::nullopt;
    case ForceOrientation::portrait: return ui::InterfaceOrientation::Portrait;
    case ForceOrientation::portraitUpsideDown: return ui::InterfaceOrientation::PortraitUpsideDown;
    case ForceOrientation::landscapeLeft: return ui::InterfaceOrientation::LandscapeLeft;
    case ForceOrientation::landscapeRight: return ui::InterfaceOrientation::LandscapeRight;
    }
    return std::nullopt;
}

// The heights other keyboard parts read by name; the top banner takes no room.
double keyboardMetric(const QString& name) {
    static const QHash<QString, double> keyboardMetrics{{QStringLiteral("topBanner"), 0}};
    // A name missing from the table also reads as 0.
    return keyboardMetrics.value(name, 0);
}

bool preference(const QString& key) { return foundation::Preferences::standard().boolValue(key); }

std::weak_ptr<CuePlayer> playerOrShared(std::weak_ptr<CuePlayer> player) {
    // An empty weak pointer counts as expired too, so a keyboard made without a player falls back
    // to the shared one.
    if (!player.expired()) return player;
    return ScenePlayer::sharedPlayer();
}

constexpr double barIconMinimum = 33.3;

// Transparent margins around a picture smaller than the minimum in either direction.
ui::Image paddedToMinimum(const ui::Image& image, double minimum) {
    // The picture is centred and not scaled: with a minimum of 33.3, a picture of 24 by 40 is
    // drawn on 33.3 by 40, 4.65 points from the left. A null picture comes back as it is.
    const ui::Size size = image.size();
    if (image.isNull() || (size.width >= minimum && size.height >= minimum)) return image;
    const ui::Size padded{std::max(size.width, minimum), std::max(size.height, minimum)};
    return ui::Image::drawn(padded, image.scale(), false, [&](QPainter& painter) {
        image.draw(painter, ui::Rect{(padded.width - size.width) / 2, (padded.height - size.height) / 2, size.width, size.height});
    });
}

}  // namespace

KeyboardViewController::KeyboardViewController(std::weak_ptr<CuePlayer> player)
    : environment_(playerOrShared(std::move(player))) {}

// The timers and the observer capture weak references, so they do not hold the keyboard back from
// being destroyed; they are cancelled here instead of being left to fire for nothing.
KeyboardViewController::~KeyboardViewController() {
    stopBackspaceTimers();
    if (defaultsObserver_) foundation::NotificationCenter::defaultCenter().removeObserver(defaultsObserver_);
}

// Works only while a shared pointer owns the object, so neither the constructor nor the destructor
// may call it. That is why the closures are wired in setUp.
std::shared_ptr<KeyboardViewController> KeyboardViewController::self() {
    return std::static_pointer_cast<KeyboardViewController>(shared_from_this());
}

std::shared_ptr<GlobalColors> KeyboardViewController::globalColors() const { return std::make_shared<GlobalColors>(environment_); }

// setupLayout and toggleSettings ask for their colours through this method, so the override
// recolours both the keys and the settings panel.
std::shared_ptr<GlobalColors> KeyboardViewController2::globalColors() const {
    return std::make_shared<KeyboardColors>(environment());
}

// With no banner, bannerView stays null, and the methods here that use it test it first.
std::shared_ptr<ExtraView> KeyboardViewController::createBanner() { return nullptr; }

std::shared_ptr<KeyboardEmojiPage> KeyboardViewController::makeEmojiPage() {
    // The size is a placeholder; applyEmojiMode sets the real frame when the page is shown.
    return ui::make<LinkedEmojiPage>(ui::Rect{0, 0, 100, 100}, environment_);
}

void KeyboardViewController::setUp() {
    ui::ViewController::setUp();
    foundation::Preferences::standard().registerDefaults({{autoCapitalizationKey, true},
                                                          {periodShortcutKey, true},
                                                          {keyboardClicksKey, false},
                                                          {smallLowercaseKey, false}});
    isDarkMode = environment_.isPlayerDark();
    micView = ui::make<KeyboardMicrophoneView>(ui::Rect{0, 0, 100, 100}, environment_,
                                               [weak = std::weak_ptr<KeyboardViewController>(self())] {
                                                   // dictationFrames is looked up at each call, so it
                                                   // may be set after this view is made; the pictures
                                                   // then appear with the next refreshSiriAnimation.
                                                   // With no source, or once the keyboard is gone, the
                                                   // list is empty.
                                                   const auto keyboard = weak.lock();
                                                   return keyboard && keyboard->dictationFrames ? keyboard->dictationFrames()
                                                                                                : std::vector<ui::Image>{};
                                               });
    emojiView = makeEmojiPage();
    // Picks the model only. The key views need a sized view and come later, from setupLayout.
    loadKeyboardModel();
    forwardingView = ui::make<ForwardingView>(ui::Rect{});
    emojiXImageView = ui::make<ui::ImageView>();
    micXImageView = ui::make<ui::ImageView>();

    std::weak_ptr<KeyboardViewController> weak = self();
    defaultsObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
        userDefaultsDidChangeNotification, lifetime(), [weak](const foundation::Notification&) {
            if (const auto keyboard = weak.lock()) keyboard->defaultsChanged();
        });
    emojiView->keyboardViewController = weak;
    emojiView->normalKeyButtonAction = [weak] {
        if (const auto keyboard = weak.lock()) {
            // The flag changes before the call because applyEmojiMode reads it to decide whether
            // to show or remove the page.
            keyboard->emojiMode = false;
            keyboard->applyEmojiMode();
        }
    };
    // Last, so that a subclass's view loading finds the keyboard complete.
    loadViewIfNeeded();
}

void KeyboardViewController::loadView() {
    ui::ViewController::loadView();
    const auto& keyboardView = view();
    if (auto banner = createBanner()) {
        banner->setHidden(true);
        keyboardView->addSubview(banner);  // below the key container
        bannerView = std::move(banner);
    }
    keyboardView->addSubview(forwardingView);
    // On other devices the two icon views exist but stay out of the view tree, and
    // positionBarIcons and updateBarIcons return early there.
    if (KeyboardEnvironment::isNotchedPhone()) {
        for (const auto& icon : {emojiXImageView, micXImageView}) {
            icon->setContentMode(ui::ContentMode::ScaleAspectFit);
            keyboardView->addSubview(icon);
        }
        emojiXImageView->setImage(barImage(QStringLiteral("keyboard_emoji_iPhoneX")));
        micXImageView->setImage(barImage(QStringLiteral("keyboard_mic_iPhoneX")));
    }
}

// The tablet layout depends on neither the language nor the international flag. The flag has an
// effect on notched phones alone; other phones take the language's letter layout in both cases.
std::shared_ptr<Keyboard> KeyboardViewController::modelForDevice(bool international) const {
    if (KeyboardEnvironment::isTablet()) return iPadKeyboard();
    const auto language = environment_.language();
    if (KeyboardEnvironment::isNotchedPhone()) {
        return keyboardForChoice(international ? language->keyboardLayoutWithReturnAndExtraKey() : language->keyboardLayoutWithReturn(),
                                 environment_);
    }
    return keyboardForChoice(language->letterKeyboardLayout(), environment_);
}

void KeyboardViewController::loadKeyboardModel() {
    // Remembers what the model was made for, so that followLookAndLanguage can tell whether it is
    // out of date.
    modelLook_ = environment_.look();
    modelLanguage_ = environment_.language();
    keyboard = modelForDevice(useInternationalMode);
}

void KeyboardViewController::followLookAndLanguage() {
    // The language is compared by identity, so a new object of the same class also causes a
    // rebuild. If the old language is gone, lock gives null, which differs from any current one.
    if (modelLook_ == environment_.look() && modelLanguage_.lock() == environment_.language()) return;
    rebuildModel();
}

void KeyboardViewController::setInternationalMode(bool on) {
    // Passed on before the early return, so the emoji page gets the flag even when the keyboard's
    // own value is unchanged.
    if (emojiView) emojiView->useInternationalMode = on;
    if (useInternationalMode == on) return;
    useInternationalMode = on;
    rebuildModel();
    updateBarIcons();
}

// Replaces the model and its key views in one call. The pending popup is ended first because it
// refers to a key view that is about to be removed. The layout pass at the end is synchronous, so
// when the view has a size the new layout exists on return.
void KeyboardViewController::rebuildModel() {
    if (popupDelayTimer) popupDelayTimer->invalidate();
    hidePopupCallback();
    if (layout)
        for (const auto& view : layout->keyPool()) view->removeFromSuperview();
    layout.reset();
    loadKeyboardModel();
    // Both resets are needed: the first lets setupLayout build a layout again, the second makes
    // viewDidLayoutSubviews lay out the keys even though the key area may have the same size as
    // before.
    constraintsAdded = false;
    lastLayoutBounds.reset();
    currentMode = Keyboard::lettersPage;
    // The bar's icons stand where the new look puts them, also while the keyboard stays up.
    positionBarIcons();
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// landscapeOnly wins when both flags are set. countsAsLandscape tests the flags in the same order
// and has to stay in step, or the key area would not match the height.
ui::InterfaceOrientation KeyboardViewController::sizingOrientation() const {
    if (landscapeOnly) return ui::InterfaceOrientation::LandscapeLeft;
    if (portraitOnly) return ui::InterfaceOrientation::Portrait;
    return currentInterfaceOrientation();
}

bool KeyboardViewController::countsAsLandscape() const {
    if (landscapeOnly) return true;
    if (portraitOnly) return false;
    return !isPortrait(currentInterfaceOrientation());
}

KeyboardViewController::Heights KeyboardViewController::heightForOrientation(ui::InterfaceOrientation orientation,
                                                                             bool withBanner) const {
    // Two orientations are in play: the one passed in chooses between the portrait and landscape
    // base heights, while the effective one, which the current scene may force, decides the bar,
    // the emoji extra and the portrait variants. A player that is not a ScenePlayer forces
    // nothing.
    ui::InterfaceOrientation effective = orientation;
    if (const auto player = std::dynamic_pointer_cast<ScenePlayer>(environment_.player())) {
        if (const auto& root = player->rootViewController())
            if (const auto current = root->currentViewController())
                if (const auto forced = forcedOrientation(current->forceOrientation)) effective = *forced;
    }
    const bool tablet = KeyboardEnvironment::isTablet();
    const bool portraitEffective = isPortrait(effective);
    // On phones with older looks, a portrait screen 390 points wide gives 216 and one 430 wide
    // gives 226. If the scene forces landscape, the value is 216 at any width.
    double portraitHeight = tablet ? 264 : !portraitEffective ? 216 : KeyboardEnvironment::portraitScreenWidth() >= 400 ? 226 : 216;
    // From os27 on, this replaces both phone values, so the screen width no longer matters.
    if (!tablet && lookAtLeast(environment_.look(), velkaro::Appearance::os27) && portraitEffective) portraitHeight = 257;
    const double landscapeHeight = tablet ? 352 : 162;
    double height = isPortrait(orientation) ? portraitHeight : landscapeHeight;
    if (withBanner) height += keyboardMetric(QStringLiteral("topBanner"));
    if (emojiMode) height += keyboardExtraForEmoji(portraitEffective);
    // A notched phone 390 points wide in portrait with the os16 look gets 216 + 64 = 280, and 320
    // in emoji mode, which adds 40. In landscape the bar adds nothing, so the height stays 162.
    // Phones without a notch get the height without the bar as their keyboard height, with the
    // other value beside it.
    const double withBar = height + (portraitEffective ? 64 : 0);
    return {KeyboardEnvironment::isNotchedPhone() ? withBar : height, withBar};
}

double KeyboardViewController::keyboardExtraForEmoji(bool portraitEffective) const {
    // Looks before os26 add 40 and os26 adds 90 on every device. From os27 on, a phone in portrait
    // adds 68, while tablets and landscape stay at 90.
    if (!lookAtLeast(environment_.look(), velkaro::Appearance::os27)) return environment_.look() == velkaro::Appearance::os26 ? 90 : 40;
    return KeyboardEnvironment::isTablet() || !portraitEffective ? 90 : 68;
}

// setHeight and viewDidLayoutSubviews both rely on this answer: the first makes the view taller
// and the second moves the keys inward, so the two must agree.
bool KeyboardViewController::addsLookInset() const {
    if (environment_.look() == velkaro::Appearance::os26) return true;
    if (lookAtLeast(environment_.look(), velkaro::Appearance::os27)) return KeyboardEnvironment::isTablet() || countsAsLandscape();
    return false;
}

// Of the 16 extra points, 12 end up above the key area and 4 below the keyboard's own height,
// since the keys start at y = 12.
double KeyboardViewController::heightWithLookInset(double height) const { return addsLookInset() ? height + 16 : height; }

void KeyboardViewController::setHeight(double height) {
    // A custom height is compared with what the caller asked for, before the look adds its inset.
    if (customHeight && *customHeight != height) return;
    ui::Rect frame = view()->frame();
    frame.size.height = heightWithLookInset(height);
    view()->setFrame(frame);
}

void KeyboardViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    if (bannerView) bannerView->setHidden(false);
    positionBarIcons();
    // The frame height is set before the first layout pass, which derives the icon positions from
    // the bounds.
    setHeight(heightForOrientation(sizingOrientation(), true).keyboard);
}

void KeyboardViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    // Before the view has a size there is nothing to lay out, and setupLayout is put off to a
    // later pass.
    if (bounds.size.width == 0 && bounds.size.height == 0) return;
    setupLayout();
    double width = bounds.size.width;
    // Taken from the orientation and not from the bounds, so a custom height does not stretch the
    // keys. In emoji mode it includes the emoji extra, so switching that mode changes the key area
    // and lays the keys out again.
    const double keyboardHeight = heightForOrientation(sizingOrientation(), false).keyboard;
    keyAreaOrigin_ = {0, 0};
    if (addsLookInset()) {
        // With a view 390 points wide the keys get 374, starting 8 points from the left.
        width -= 16;
        keyAreaOrigin_ = {8, 12};
    }
    double keysHeight = keyboardHeight;
    // Takes off the 64-point bar that the portrait height included. The landscape height has no
    // bar, so 20 points come out of the keys' own room: 162 becomes 142 before the bottom padding.
    if (KeyboardEnvironment::isNotchedPhone()) keysHeight -= countsAsLandscape() ? 20 : 64;
    keysHeight -= keysBottomPadding;
    // The origin stays at zero for the comparison and the key layout; the inset is applied to the
    // frame further down, in every pass.
    const ui::Rect keyArea{0, 0, width, keysHeight};
    if (!lastLayoutBounds || *lastLayoutBounds != keyArea) {
        forwardingView->setFrame(keyArea);
        layout->darkMode = isDarkMode;
        // The third argument of layoutKeys is false in one case only: shift is off and the
        // smallLowercaseKey preference is on.
        const bool uppercase = isUppercase(shiftState_);
        layout->layoutKeys(currentMode, uppercase, uppercase || !preference(smallLowercaseKey), shiftState_);
        // Recorded before the hook runs, so a layout pass started by the hook finds the area
        // unchanged and neither repeats the work nor calls the hook again.
        lastLayoutBounds = keyArea;
        setupKeys();
        if (didUpdateKeyboardFrame) didUpdateKeyboardFrame();
    }
    if (bannerView) bannerView->setFrame({0, 0, bounds.size.width, keyboardMetric(QStringLiteral("topBanner"))});
    ui::Rect keys = forwardingView->frame();
    keys.origin = keyAreaOrigin_;
    forwardingView->setFrame(keys);
    if (KeyboardEnvironment::isNotchedPhone()) {
        // The offsets count from the view's edges, so a negative bottom or right value moves an
        // icon inward from that edge.
        emojiXImageView->setFrame({barIcons_.emojiLeft, bounds.size.height + barIcons_.emojiBottom - 30, 30, 30});
        micXImageView->setFrame({bounds.size.width + barIcons_.micRight - 48, bounds.size.height + barIcons_.micBottom - 48, 48, 48});
    }
}

void KeyboardViewController::setupLayout() {
    // Runs once per model; rebuildModel clears constraintsAdded to allow another run.
    if (constraintsAdded || !keyboard || !forwardingView) return;
    // Set before the mode: the mode's change hook lays the screen out, which lays this view out again.
    constraintsAdded = true;
    layout = std::make_shared<KeyboardLayout>(keyboard, forwardingView, globalColors(), false, KeyboardEnvironment::reduceTransparency());
    layout->initialized = true;
    setMode(Keyboard::lettersPage);
    setupKludge();
    updateKeyCaps(isUppercase(shiftState_));
    // A single shift left from before does not carry over to the new layout, while a locked shift
    // does.
    releaseSingleShift();
    applyDarkModeToKeys(false);
}

void KeyboardViewController::setupKludge() {
    // Made once and kept when the model is rebuilt, as the view does not belong to the layout.
    if (kludge) return;
    kludge = ui::make<ui::View>();
    kludge->setHidden(true);
    view()->addSubview(kludge);
}

void KeyboardViewController::positionBarIcons() {
    if (!KeyboardEnvironment::isNotchedPhone()) return;
    if (lookAtLeast(environment_.look(), velkaro::Appearance::os27) && !KeyboardEnvironment::isTablet()) barIcons_ = {27.33, -24.67, -18.67, -17};
    else barIcons_ = {28, -20, -28, -12};
    // The offsets are stored here and take effect in the next viewDidLayoutSubviews.
    view()->setNeedsLayout();
}

ui::Image KeyboardViewController::barImage(const QString& name) const {
    return environment_.calibratedImage(keyboardImage(name));
}

void KeyboardViewController::updateBarIcons() {
    if (!KeyboardEnvironment::isNotchedPhone()) return;
    QString right;
    QString left;
    if (isDarkMode) {
        // International mode outranks emoji mode for the left icon in both dark and light. For
        // example, a light os16 look in emoji mode shows keyboard_abc, but keyboard_international
        // once international mode is on. micMode changes the right icon in light mode only.
        if (useInternationalMode) {
            right = QStringLiteral("keyboard_mic_iPhoneX_dark_os16");
            left = QStringLiteral("keyboard_international_dark_os16");
        } else {
            right = lookAtLeast(environment_.look(), velkaro::Appearance::os15) ? QStringLiteral("keyboard_mic_iPhoneX_dark_fill_os16") : QStringLiteral("keyboard_mic_iPhoneX_dark");
            left = emojiMode ? QStringLiteral("keyboard_abc_dark_os16")
                   : lookAtLeast(environment_.look(), velkaro::Appearance::os15) ? QStringLiteral("keyboard_emoji_iPhoneX_dark_os16")
                                          : QStringLiteral("keyboard_emoji_iPhoneX_dark");
        }
    } else {
        right = micMode ? QStringLiteral("keyboard_mic_on_os17")
                : lookAtLeast(environment_.look(), velkaro::Appearance::os15) ? QStringLiteral("keyboard_mic_os16")
                                       : QStringLiteral("keyboard_mic_os13");
        left = useInternationalMode ? QStringLiteral("keyboard_international")
               : emojiMode ? QStringLiteral("keyboard_abc")
                           : QStringLiteral("keyboard_emoji_iPhoneX");
    }
    ui::Image rightImage = barImage(right);
    ui::Image leftImage = barImage(left);
    if (!isDarkMode && lookAtLeast(environment_.look(), velkaro::Appearance::os26)) {
        rightImage = rightImage.withTintColor(ui::Color::black());
        leftImage = leftImage.withTintColor(ui::Color::black());
    }
    // The view is 48 points square and scales its picture to fit, so a small picture would be
    // blown up. Padding limits that: 24 by 24 becomes 33.3 by 33.3 and is scaled by about 1.44, so
    // the drawing measures about 35 points instead of 48.
    micXImageView->setImage(paddedToMinimum(rightImage, barIconMinimum));
    emojiXImageView->setImage(leftImage);
}

// Recolours what exists now without touching isDarkMode. The next full key layout takes its
// darkness from isDarkMode, so a lasting change needs that field set as well.
void KeyboardViewController::applyDarkModeToKeys(bool dark) {
    if (layout) {
        layout->solidColorMode = KeyboardEnvironment::reduceTransparency();
        layout->setDarkMode(dark);
        layout->layoutKeyPositions();
    }
    if (bannerView) bannerView->setDarkMode(dark);
    if (settingsView) settingsView->setDarkMode(dark);
}

void KeyboardViewController::willRotate(ui::InterfaceOrientation orientation) {
    // Touches and a half-finished shift tap do not survive the rotation; with shiftStartingState
    // cleared, a late shiftUp changes nothing.
    forwardingView->resetTrackedViews();
    shiftStartingState.reset();
    shiftWasMultitapped = false;
    if (layout)
        for (const auto& key : layout->keyPool()) key->setShouldRasterize(true);
    // Uses the orientation passed in, since the device's own value need not have changed yet.
    setHeight(heightForOrientation(orientation, true).keyboard);
}

void KeyboardViewController::didRotate() {
    if (layout)
        for (const auto& key : layout->keyPool()) key->setShouldRasterize(false);
}

std::array<QSet<QChar>, 3> KeyboardViewController::modeSets() const {
    const auto language = environment_.language();
    // The index is the page number that setMode takes. The letters entry holds lower case only, so
    // callers have to lower-case the text before testing it.
    return {language->lowerLetterSet(), language->numberSymbolRow(), language->moreSymbolRow()};
}

// False means that the character is not pressed yet and one step was taken towards it; the caller
// has to call again until the result is true. For "A" with the number page shown and shift off,
// the first call shows the letters, the second turns shift on and the third presses the key and
// returns true.
bool KeyboardViewController::pressKeyForCharacter(const QString& character, bool releaseAtOnce) {
    QString pressed = quoteSubstituted(character);
    if (useSpaceKeyForPeriod && pressed == period) pressed = space;
    const auto language = environment_.language();
    const QSet<QChar> upper = language->upperLetterSet();
    const QSet<QChar> lower = language->lowerLetterSet();
    const auto sets = modeSets();
    // Text that no page, letter set or emoji range covers is reported as done, so a caller that
    // repeats until true does not get stuck on it.
    if (!inSet(pressed, upper) && !inSet(pressed, lower) && !inSet(pressed, sets[1]) && !inSet(pressed, sets[2]) && !hasEmoji(character))
        return true;

    if (pressed != QString(bulletOperator) && hasEmoji(pressed)) {
        if (emojiMode) {
            emojiView->pressEmoji(pressed);
            return true;
        }
        std::shared_ptr<KeyboardKey> emojiKeyView;
        keyboard->forEachKey([&](const KeyPtr& key) {
            if (!emojiKeyView && key->type == KeyType::emoji && layout) emojiKeyView = layout->viewForKey(key);
        });
        if (emojiKeyView) {
            emojiKeyView->setHighlighted(true);
            std::weak_ptr<KeyboardViewController> weak = self();
            std::weak_ptr<KeyboardKey> weakKey = emojiKeyView;
            // The switch to the emoji page waits until releaseCallback is run, so the emoji key is
            // seen pressed first. Its highlight lasts for emojiKeyReleaseDelay after that.
            releaseCallback = [weak, weakKey] {
                const auto keyboard = weak.lock();
                if (!keyboard) return;
                foundation::DispatchQueue::main().asyncAfter(emojiKeyReleaseDelay, [weakKey] {
                    if (const auto key = weakKey.lock()) key->setHighlighted(false);
                }, keyboard->lifetime());
                keyboard->emojiMode = true;
                keyboard->applyEmojiMode();
            };
            return false;
        }
        // With no emoji key among the shown views there is nothing to highlight, so the page opens
        // straight away.
        emojiMode = true;
        applyEmojiMode();
        return false;
    }
    // An ordinary character needs the keys back, so this call just closes the emoji page and the
    // next one goes on.
    if (emojiMode) {
        emojiMode = false;
        applyEmojiMode();
        return false;
    }

    const QString lowered = pressed.toLower();
    // Keeps the index within the three sets even if a mode key has put another page number in
    // currentMode.
    const int shown = std::clamp(currentMode, 0, 2);
    if (!inSet(lowered, sets[shown])) {
        // The shown page is kept if it has the character; otherwise the lowest page number that
        // has it wins.
        for (int page = 0; page < 3; ++page) {
            if (!inSet(lowered, sets[page])) continue;
            const bool changed = page != currentMode;
            currentMode = page;
            if (changed) setMode(page);
            updateKeyCaps(isUppercase(shiftState_));
            return false;
        }
    }

    if (!inSet(pressed, isUppercase(shiftState_) ? upper : lower)) {
        // Text in neither letter set, such as a digit, leaves shift alone. A lower-case letter
        // turns shift off even when it is locked.
        const ShiftState needed = inSet(pressed, upper) ? ShiftState::enabled : inSet(pressed, lower) ? ShiftState::disabled : shiftState_;
        if (needed != shiftState_) {
            setShiftState(needed);
            return false;
        }
    }

    const auto pressView = [&](KeyboardKey& view) {
        showPopup(view);
        // Shows the text as asked for, not the cap: a curly quote is pressed on the straight quote
        // key but appears curly in the popup.
        if (const auto& label = view.popupLabel()) label->setText(character);
        // Without releaseAtOnce the popup stays until releaseKeyForCharacter is called for the
        // same character.
        if (releaseAtOnce) hidePopupDelay(view, popupHideDelay);
    };
    bool done = false;
    if (layout) {
        // Looks through all pages, but keys without a view in the current layout are skipped.
        for (const Page& page : keyboard->pages) {
            for (const KeyRow& row : page.rows) {
                for (const KeyPtr& key : row) {
                    const auto view = layout->viewForKey(key);
                    if (!view) continue;
                    // A space does not set done, so the scan runs on to the end. The accent lookup
                    // below then finds nothing, because folding leaves a space unchanged.
                    if (key->type == KeyType::space && lowered == space) {
                        view->setHighlighted(true);
                        if (releaseAtOnce) view->setHighlighted(false);
                        continue;
                    }
                    if (key->lowercaseKeyCap == lowered) {
                        pressView(*view);
                        done = true;
                        break;
                    }
                }
                if (done) break;
            }
            if (done) break;
        }
    }
    // No cap matched, so the base letter is tried: "é" is pressed on the "e" key with "é" in its
    // popup.
    if (!done)
        if (const auto accented = keyForAccentedCharacter(lowered)) pressView(*accented);
    return true;
}

void KeyboardViewController::releaseKeyForCharacter(const QString& character, const std::optional<QString>& nextCharacter) {
    // The same substitutions as in pressKeyForCharacter, so that the key released is the key that
    // was pressed.
    QString pressed = quoteSubstituted(character);
    if (useSpaceKeyForPeriod && pressed == period) pressed = space;
    const QString lowered = pressed.toLower();
    if (hasEmoji(pressed) && emojiMode) {
        emojiView->releaseEmoji(pressed);
        return;
    }
    const auto release = [&](KeyboardKey& view) {
        hidePopupDelay(view, popupHideDelay);
        // Drops a single shift once a lower-case letter follows: releasing "H" before "e" turns it
        // off. Before "E", a space or a digit it stays on, as it does when no next character is
        // given. A locked shift is left alone.
        if (nextCharacter && *nextCharacter != space && nextCharacter->toUpper() != *nextCharacter &&
            shiftState_ == ShiftState::enabled)
            setShiftState(ShiftState::disabled);
    };
    if (!layout) return;
    for (const Page& page : keyboard->pages)
        for (const KeyRow& row : page.rows)
            for (const KeyPtr& key : row) {
                const auto view = layout->viewForKey(key);
                if (!view) continue;
                if (key->type == KeyType::space && lowered == space) {
                    view->setHighlighted(false);
                    continue;
                }
                if (key->lowercaseKeyCap == lowered) {
                    release(*view);
                    return;
                }
            }
    if (const auto accented = keyForAccentedCharacter(lowered)) release(*accented);
}

std::vector<std::shared_ptr<ui::Control>> KeyboardViewController::keyViewsForText(const QString& text) const {
    std::vector<std::shared_ptr<ui::Control>> views;
    if (emojiMode) {
        // The emoji page covers the keys, so its delete button is the one control that can be
        // named here.
        if (text == backspaceName)
            if (const auto button = std::dynamic_pointer_cast<ui::Control>(emojiView->deleteButton())) views.push_back(button);
        return views;
    }
    if (!layout || !keyboard) return views;
    const QString lowered = text.toLower();
    keyboard->forEachKey([&](const KeyPtr& key) {
        const auto view = layout->viewForKey(key);
        if (!view) return;
        // Adds up the ways a key matches and lists its view that many times: a space key whose cap
        // is also a space appears twice. Callers must not take the entries for distinct views.
        const int matches = (text == emojiName && key->type == KeyType::emoji) + (text == backspaceName && key->type == KeyType::backspace) +
                            (text == enterName && key->type == KeyType::return_) + (key->type == KeyType::space && lowered == space) +
                            (key->lowercaseKeyCap == lowered);
        for (int i = 0; i < matches; ++i) views.push_back(view);
    });
    return views;
}

KeyPtr KeyboardViewController::keyAtTouch(const ui::Touch& touch) const {
    if (emojiMode || !layout || !keyboard) return nullptr;
    KeyPtr found;
    keyboard->forEachKey([&](const KeyPtr& key) {
        if (found) return;
        const auto view = layout->viewForKey(key);
        if (!view || view->isHidden() || !view->window()) return;
        const auto parent = view->superview();
        // A frame is expressed in its parent's coordinates, so the touch is converted to those
        // before the test. Hidden views and views outside a window are passed over.
        if (parent && view->frame().contains(touch.location(parent.get()))) found = key;
    });
    return found;
}

std::shared_ptr<KeyboardKey> KeyboardViewController::keyForAccentedCharacter(const QString& text) const {
    QString folded;
    // Decomposing splits "é" into "e" and a combining accent, and dropping the non-spacing marks
    // leaves "e".
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) folded.append(c);
    folded = folded.toLower();
    // Gives up when folding changed nothing, or when the lengths differ. A "q" with a combining
    // acute has no composed form, so it stays two units long against one after folding and finds
    // no key.
    if (folded == text || folded.size() != text.normalized(QString::NormalizationForm_C).size() || !layout) return nullptr;
    std::shared_ptr<KeyboardKey> found;
    keyboard->forEachKey([&](const KeyPtr& key) {
        if (!found && key->lowercaseKeyCap == folded) found = layout->viewForKey(key);
    });
    return found;
}

void KeyboardViewController::showPopup(KeyboardKey& view) {
    if (!enablePopup) return;
    // Pressing the same key again cancels its pending hide, which would otherwise close the new
    // popup too early.
    if (keyWithDelayedPopup.get() == &view && popupDelayTimer) popupDelayTimer->invalidate();
    if (KeyboardEnvironment::isTablet()) view.setHighlighted(true);
    else view.showPopup();
}

void KeyboardViewController::hidePopupDelay(KeyboardKey& view, double delay) {
    if (popupDelayTimer) popupDelayTimer->invalidate();
    // One popup at a time waits to be hidden. When a second key is released before the delay ends,
    // the first key's popup closes at once instead of losing its timer and staying open.
    if (keyWithDelayedPopup && keyWithDelayedPopup.get() != &view) {
        keyWithDelayedPopup->setHighlighted(false);
        keyWithDelayedPopup->hidePopup();
    }
    // The shared pointer keeps the key view alive until hidePopupCallback lets go of it.
    keyWithDelayedPopup = std::static_pointer_cast<KeyboardKey>(view.shared_from_this());
    std::weak_ptr<KeyboardViewController> weak = self();
    popupDelayTimer = foundation::Clock::shared().schedule(delay, [weak] {
        if (const auto keyboard = weak.lock()) keyboard->hidePopupCallback();
    }, lifetime());
}

// Also called directly by rebuildModel; with no key waiting, it just lets go of the timer.
void KeyboardViewController::hidePopupCallback() {
    if (keyWithDelayedPopup) {
        keyWithDelayedPopup->setHighlighted(false);
        keyWithDelayedPopup->hidePopup();
    }
    keyWithDelayedPopup.reset();
    popupDelayTimer.reset();
}

void KeyboardViewController::flashBackspace() {
    if (!layout) return;
    keyboard->forEachKey([&](const KeyPtr& key) {
        if (key->type != KeyType::backspace) return;
        const auto view = layout->viewForKey(key);
        if (!view) return;
        view->setHighlighted(true);
        // A flash during an earlier one restarts the time, so the highlight lasts
        // backspaceFlashDuration from the latest call.
        if (backspaceHighlightTimer_) backspaceHighlightTimer_->invalidate();
        std::weak_ptr<KeyboardKey> weakView = view;
        backspaceHighlightTimer_ = foundation::Clock::shared().schedule(backspaceFlashDuration, [weakView] {
            if (const auto flashed = weakView.lock()) flashed->setHighlighted(false);
        }, lifetime());
    });
}

void KeyboardViewController::setShiftState(ShiftState state) {
    shiftState_ = state;
    updateKeyCaps(isUppercase(state));
}

// Lays out the given page but does not write currentMode; callers that change page set that field
// themselves. Touch and shift tracking are cleared because the keys under the fingers change. The
// didChangeMode hook runs with the lock still held.
void KeyboardViewController::setMode(int page) {
    QMutexLocker hold(&objectLock_);
    forwardingView->resetTrackedViews();
    shiftStartingState.reset();
    shiftWasMultitapped = false;
    if (layout) {
        const bool uppercase = isUppercase(shiftState_);
        layout->layoutKeys(page, uppercase, uppercase || !preference(smallLowercaseKey), shiftState_);
    }
    setupKeys();
    if (didChangeMode) didChangeMode();
}

void KeyboardViewController::updateKeyCaps(bool uppercase) {
    // The hook also fires on shift changes, and it runs before the caps are updated.
    if (didChangeMode) didChangeMode();
    if (layout) layout->updateKeyCaps(false, uppercase, uppercase, shiftState_);
}

void KeyboardViewController::releaseSingleShift() {
    // Sets the field directly because the caps are refreshed on the next line in any case;
    // setShiftState would refresh them twice. A locked shift stays.
    if (shiftState_ == ShiftState::enabled) shiftState_ = ShiftState::disabled;
    updateKeyCaps(shiftState_ == ShiftState::locked);
}

void KeyboardViewController::setupKeys() {
    if (!layout || !keyboard) return;
    keyboard->forEachKey([&](const KeyPtr& key) {
        if (const auto view = layout->viewForKey(key)) wireKey(key, *view);
    });
}

void KeyboardViewController::wireKey(const KeyPtr& key, KeyboardKey& view) {
    const std::shared_ptr<void> target = self();
    // Wiring is repeated after each key layout, so earlier handlers are removed first; otherwise
    // one tap would run them several times.
    view.removeTarget(target, ui::ControlEventAllEvents);
    std::weak_ptr<KeyboardViewController> weak = self();
    const auto on = [&](unsigned events, const QString& action, std::function<void(KeyboardViewController&, KeyboardKey&)> run) {
        // The control passes itself in, and the handler works on that sender. The weak reference
        // keeps the key views from owning the keyboard that owns them.
        view.addTarget(target, action, events, [weak, run](ui::Control& sender) {
            const auto keyboard = weak.lock();
            auto* key = dynamic_cast<KeyboardKey*>(&sender);
            if (keyboard && key) run(*keyboard, *key);
        });
    };
    using E = ui::ControlEvent;
    // Sliding a finger onto a key counts as pressing it, just like touching it directly.
    const unsigned pressEvents = E::ControlEventTouchDown | E::ControlEventTouchDragInside | E::ControlEventTouchDragEnter;
    const unsigned leaveEvents = E::ControlEventTouchDragOutside | E::ControlEventTouchDragExit | E::ControlEventTouchUpInside |
                                 E::ControlEventTouchUpOutside | E::ControlEventTouchCancel;
    switch (key->type) {
    case KeyType::shift:
        // Shift needs all three events: down turns it on at once, up handles turning it off, and
        // the repeat event locks it.
        on(E::ControlEventTouchDown, QStringLiteral("shiftDown:"), [](auto& k, auto& v) { k.shiftDown(v); });
        on(E::ControlEventTouchUpInside, QStringLiteral("shiftUp:"), [](auto& k, auto& v) { k.shiftUp(v); });
        on(E::ControlEventTouchDownRepeat, QStringLiteral("shiftDoubleTapped:"), [](auto& k, auto& v) { k.shiftDoubleTapped(v); });
        break;
    case KeyType::backspace:
        on(E::ControlEventTouchDown, QStringLiteral("backspaceDown:"), [](auto& k, auto&) { k.backspaceDown(); });
        on(leaveEvents, QStringLiteral("backspaceUp:"), [](auto& k, auto&) { k.backspaceUp(); });
        break;
    case KeyType::modeChange:
        on(E::ControlEventTouchDown, QStringLiteral("modeChangeTapped:"), [](auto& k, auto& v) { k.modeChangeTapped(v); });
        break;
    case KeyType::keyboardChange:
        on(E::ControlEventTouchUpInside, QStringLiteral("advanceTapped:"), [](auto& k, auto&) { k.advanceTapped(); });
        break;
    case KeyType::settings:
        on(E::ControlEventTouchUpInside, QStringLiteral("toggleSettings"), [](auto& k, auto&) { k.toggleSettings(); });
        break;
    case KeyType::emoji:
        on(E::ControlEventTouchUpInside, QStringLiteral("emojiChangeTapped:"), [](auto& k, auto&) { k.emojiChangeTapped(); });
        break;
    default: break;
    }
    if (key->isCharacterLike() && !KeyboardEnvironment::isTablet()) {
        on(pressEvents, QStringLiteral("showPopup:"), [](auto& k, auto& v) { k.showPopup(v); });
        // Leaving the key or a cancelled touch closes the popup immediately, while lifting the
        // finger goes through hidePopupDelay so that a quick tap can still be seen.
        on(E::ControlEventTouchDragExit | E::ControlEventTouchCancel, QStringLiteral("hidePopup"), [](auto&, auto& v) { v.hidePopup(); });
        on(E::ControlEventTouchDragOutside | E::ControlEventTouchUpInside | E::ControlEventTouchUpOutside, QStringLiteral("hidePopupDelay:"),
           [](auto& k, auto& v) { k.hidePopupDelay(v); });
    }
    // Keys that produce no text skip keyPressedHelper, so they neither report a press nor use up a
    // single shift through it.
    if (key->uppercaseOutput || key->lowercaseOutput)
        on(E::ControlEventTouchUpInside, QStringLiteral("keyPressedHelper:"), [](auto& k, auto& v) { k.keyPressedHelper(v); });
    if (key->type != KeyType::shift && key->type != KeyType::modeChange) {
        on(pressEvents, QStringLiteral("highlightKey:"), [](auto&, auto& v) { v.setHighlighted(true); });
        on(leaveEvents, QStringLiteral("unHighlightKey:"), [](auto&, auto& v) { v.setHighlighted(false); });
    }
    on(E::ControlEventTouchDown, QStringLiteral("playKeySound"), [](auto& k, auto&) { k.playKeySound(); });
}

void KeyboardViewController::refreshShiftShape(KeyboardKey& sender) {
    // A key with any other shape is left unchanged.
    if (const auto shift = std::dynamic_pointer_cast<ShiftShape>(sender.shape())) shift->setWithLock(false);
}

void KeyboardViewController::shiftDown(KeyboardKey& sender) {
    // The state before the touch is kept for shiftUp, which has to tell a tap that turned shift on
    // from one that should turn it off.
    shiftStartingState = shiftState_;
    if (shiftState_ == ShiftState::disabled) {
        setShiftState(ShiftState::enabled);
        refreshShiftShape(sender);
    }
}

void KeyboardViewController::shiftUp(KeyboardKey& sender) {
    // If shift was off when the touch began, shiftDown has already turned it on and nothing is
    // left to do. If it was on or locked, lifting the finger turns it off. After a double tap the
    // lock just set must stay, so the toggle is skipped.
    if (!shiftWasMultitapped && shiftStartingState && *shiftStartingState != ShiftState::disabled) {
        setShiftState(shiftState_ == ShiftState::disabled ? ShiftState::enabled : ShiftState::disabled);
        refreshShiftShape(sender);
    }
    shiftStartingState.reset();
    shiftWasMultitapped = false;
}

void KeyboardViewController::shiftDoubleTapped(KeyboardKey&) {
    // Traced from off: the first tap turns shift on, the second touch starts with it on, and this
    // call locks it. The flag then stops the closing shiftUp from turning it off again.
    shiftWasMultitapped = true;
    setShiftState(shiftState_ == ShiftState::locked ? ShiftState::disabled : ShiftState::locked);
}

void KeyboardViewController::modeChangeTapped(KeyboardKey& sender) {
    const KeyPtr key = layout ? layout->keyForView(sender) : nullptr;
    if (!key || !key->toMode) return;
    // Tapping the key of the page already shown skips the new layout.
    const bool changed = *key->toMode != currentMode;
    currentMode = *key->toMode;
    if (changed) setMode(currentMode);
}

void KeyboardViewController::advanceTapped() {
    forwardingView->resetTrackedViews();
    shiftStartingState.reset();
    shiftWasMultitapped = false;
}

void KeyboardViewController::emojiChangeTapped() {
    emojiMode = !emojiMode;
    applyEmojiMode();
}

void KeyboardViewController::keyPressedHelper(KeyboardKey& sender) {
    if (const KeyPtr key = layout ? layout->keyForView(sender) : nullptr) {
        // Runs before the page and shift change, so whoever handles the press still sees the state
        // in which the key was struck.
        didPressKey(key);
        // Space, return, character keys and the apostrophe lead back to the letters. Keys of other
        // types leave the number or symbol page open for more input.
        const bool backToLetters = key->type == KeyType::space || key->type == KeyType::return_ ||
                                   key->lowercaseOutput == QStringLiteral("'") || key->type == KeyType::character;
        if (backToLetters && currentMode != Keyboard::lettersPage) {
            currentMode = Keyboard::lettersPage;
            setMode(currentMode);
        }
    }
    releaseSingleShift();
}

void KeyboardViewController::stopBackspaceTimers() {
    for (auto* timer : {&backspaceDelayTimer_, &backspaceRepeatTimer_}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
}

void KeyboardViewController::backspaceDown() {
    // Clears any earlier pair first, so two touches cannot leave two repeat timers running.
    stopBackspaceTimers();
    releaseSingleShift();
    std::weak_ptr<KeyboardViewController> weak = self();
    backspaceDelayTimer_ = foundation::Clock::shared().schedule(backspaceRepeatDelay, [weak] {
        const auto keyboard = weak.lock();
        if (!keyboard) return;
        keyboard->backspaceDelayTimer_.reset();
        // After backspaceRepeatDelay the one-shot timer hands over to a repeating one, whose
        // interval serves both as its first wait and as its period. It runs until backspaceUp.
        keyboard->backspaceRepeatTimer_ = foundation::Clock::shared().schedule(backspaceRepeatInterval, [weak] {
            if (const auto repeating = weak.lock()) {
                repeating->playKeySound();
                repeating->releaseSingleShift();
            }
        }, keyboard->lifetime(), backspaceRepeatInterval);
    }, lifetime());
}

void KeyboardViewController::backspaceUp() { stopBackspaceTimers(); }

void KeyboardViewController::playKeySound() {
    if (!preference(keyboardClicksKey) || !soundPlayer) return;
    // The player function is copied into the task, so it can run on the background queue without
    // reaching back to the keyboard.
    foundation::DispatchQueue::global().async([player = soundPlayer] { player(keyClickSoundID); });
}

void KeyboardViewController::defaultsChanged() {
    // The keys are covered in emoji mode. Otherwise the caps are refreshed in a later turn of the
    // main queue and not inside the notification.
    if (emojiMode) return;
    std::weak_ptr<KeyboardViewController> weak = self();
    foundation::DispatchQueue::main().async([weak] {
        if (const auto keyboard = weak.lock()) keyboard->updateKeyCaps(isUppercase(keyboard->shiftState()));
    });
}

// Call it once per change of emojiMode: a second call with the mode on would store the emoji
// background as the colour to go back to.
void KeyboardViewController::applyEmojiMode() {
    const bool os26 = lookAtLeast(environment_.look(), velkaro::Appearance::os26);
    const auto& keyboardView = view();
    if (emojiMode) {
        keyboardView->addSubview(emojiView);
        // heightForOrientation reads emojiMode too, so it already includes the emoji extra here
        // and leaves it out in the other branch.
        const double height = heightForOrientation(sizingOrientation(), true).keyboard;
        if (os26) forwardingView->setAlpha(0);
        setHeight(height);
        double pageHeight = keyboardView->frame().size.height;
        // Leaves the bar with its two icons uncovered. With the os16 look on a portrait notched
        // phone 390 points wide, the view is 320 high and the page 256.
        if (KeyboardEnvironment::isNotchedPhone() && lookAtLeast(environment_.look(), velkaro::Appearance::os15)) pageHeight -= 64;
        emojiView->setFrame({0, 0, keyboardView->bounds().size.width, pageHeight});
        const ui::Color background = environment_.calibratedColor(isDarkMode ? ui::Color::white(43.0 / 255) : ui::Color::white(0.93));
        emojiView->setBackgroundColor(background);
        // A view without a background colour is recorded as white, so white is what it gets back.
        backupBackgroundColor = keyboardView->backgroundColor().value_or(ui::Color::whiteColor());
        keyboardView->setBackgroundColor(background);
        emojiView->scrollToStart();
    } else {
        if (os26) forwardingView->setAlpha(1);
        emojiView->removeFromSuperview();
        if (backupBackgroundColor) keyboardView->setBackgroundColor(*backupBackgroundColor);
        setHeight(heightForOrientation(sizingOrientation(), true).keyboard);
    }
    keyboardView->setNeedsUpdateConstraints();
    keyboardView->setNeedsLayout();
    keyboardView->layoutIfNeeded();
    // Called after the layout pass, so the hook sees the final frame. That pass may have called it
    // already if the key area changed.
    if (didUpdateKeyboardFrame) didUpdateKeyboardFrame();
    if (emojiModeCallback) emojiModeCallback(emojiMode);
    // Comes after the switch because the left icon depends on emojiMode.
    updateBarIcons();
}

void KeyboardViewController::applyMicMode() {
    // From os17 on, no page replaces the keys and the hook alone reports the mode.
    if (!lookAtLeast(environment_.look(), velkaro::Appearance::os17)) {
        std::weak_ptr<KeyboardViewController> weak = self();
        micView->callback = [weak] {
            const auto keyboard = weak.lock();
            if (!keyboard) return;
            // The page is removed a moment later and not from within its own tap handler. The flag
            // is cleared before the call, which then takes the removing branch.
            foundation::DispatchQueue::main().asyncAfter(0.01, [weak] {
                if (const auto ending = weak.lock()) {
                    ending->micMode = false;
                    ending->applyMicMode();
                }
            }, keyboard->lifetime());
        };
        const auto& keyboardView = view();
        // Both branches use the portrait height, whatever the current orientation.
        const double portraitHeight = heightForOrientation(ui::InterfaceOrientation::Portrait, true).keyboard;
        if (micMode) {
            keyboardView->addSubview(micView);
            setHeight(portraitHeight);
            micView->setFrame({0, 0, keyboardView->bounds().size.width, keyboardView->frame().size.height});
        } else {
            micView->removeFromSuperview();
            setHeight(portraitHeight);
        }
        keyboardView->setNeedsUpdateConstraints();
        keyboardView->setNeedsLayout();
        keyboardView->layoutIfNeeded();
        if (didUpdateKeyboardFrame) didUpdateKeyboardFrame();
        micView->imageView()->startAnimating();
    }
    if (didChangeMicMode) didChangeMicMode(micMode);
}

void KeyboardViewController::toggleSettings() {
    const auto& keyboardView = view();
    // The panel is made on first use and kept afterwards. It starts hidden, so the toggle below
    // reads the first call as a request to show it.
    if (!settingsView) {
        auto panel = ui::make<DefaultSettings>(globalColors(), false, KeyboardEnvironment::reduceTransparency());
        std::weak_ptr<KeyboardViewController> weak = self();
        panel->backButton()->addAction(lifetime(), [weak](ui::Control&) {
            // The back button uses the same toggle, which closes the panel because it is visible
            // at that point.
            if (const auto keyboard = weak.lock()) keyboard->toggleSettings();
        }, ui::ControlEventTouchUpInside, QStringLiteral("toggleSettings"));
        panel->setHidden(true);
        keyboardView->addSubview(panel);
        panel->setFrame(keyboardView->bounds());
        panel->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
        settingsView = panel;
    }
    const bool show = settingsView->isHidden();
    settingsView->setHidden(!show);
    // Keys and banner show exactly when the panel does not.
    forwardingView->setHidden(show);
    forwardingView->setUserInteractionEnabled(!show);
    if (bannerView) bannerView->setHidden(show);
}

}  // namespace velkaro
