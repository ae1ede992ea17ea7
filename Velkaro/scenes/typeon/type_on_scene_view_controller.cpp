/*
 * Runs the type-on scene: a scrolling page with a background, a text and a caret, and a keyboard
 * that slides in over it. Each step enters through play, which sets up the keyboard, fills the
 * flow's text list, lays out the page and asks for the first text. Keys typed then travel from the
 * keyboard's typing object to the flow, which writes to the text view through callbacks of its
 * own. The screen is reused between steps, so settings a cue leaves out often keep the value of an
 * earlier one. Whether the keyboard is shown decides its position, the caret's blinking and what
 * the Down key does.
 */
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/keyboard/keyboard_emoji_page.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/frequent_emoji.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <QFile>
#include <QStringDecoder>

namespace velkaro {

namespace {

constexpr double keyboardSlideDuration = 0.2;
// A text list larger than this is not a list of texts to type.
constexpr qint64 textListByteLimit = 1 << 20;
// The constraints the view holds itself: those on its own size, not those placing it.
std::vector<ui::LayoutConstraintPtr> ownSizeConstraints(const ui::View& view) {
    std::vector<ui::LayoutConstraintPtr> held;
    for (const auto& constraint : ui::constraintsInvolving(view)) {
        // System constraints are passed over, so the caller does not deactivate them together with
        // its own.
        if (constraint->isSystemConstraint()) continue;
        const auto first = constraint->firstItem().view.lock(), second = constraint->secondItem().view.lock();
        // A fixed width has no second item and an aspect ratio names the view twice, so both are
        // kept. A constraint to the parent's edge has another view on one side and is left out.
        if (first.get() == &view && (!second || second.get() == &view)) held.push_back(constraint);
    }
    return held;
}

// The setting must not be null. A picture that fails to load gives an empty image, which replaces
// the one on show when it is set.
ui::Image imageOf(const std::shared_ptr<ImageFileSetting>& setting) {
    const QImage picture = setting->loadImage();
    return picture.isNull() ? ui::Image() : ui::Image(picture);
}

}  // namespace

void TypeOnSceneViewController::registerScreen() {
    // The look is ignored here because one screen serves them all; play applies the look of each
    // step.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<TypeOnSceneViewController>(); });
}

void TypeOnSceneViewController::setUp() {
    SceneScreen::setUp();
    keyboardViewController = ui::make<VirtualKeyboardViewController>();
    // The flow works on the keyboard's own typing object, so the keyboard has to exist first.
    // viewDidLoad relies on both.
    flow = std::make_shared<TypeOnTextFlow>(keyboardViewController->typing);
}

std::shared_ptr<TypeOnTextView> TypeOnSceneViewController::makeTextView() const { return ui::make<TypeOnTextView>(); }

void TypeOnSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    scrollView = ui::make<ui::ScrollView>();
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    const auto edges = ui::anchors(root);

    overlayImageView = ui::make<ui::ImageView>();
    lastPhotoOverlayImageView = ui::make<ui::ImageView>();
    for (const auto& overlay : {overlayImageView, lastPhotoOverlayImageView}) {
        // Both overlays lie above the scroll view, so they must let touches through or the tap
        // recognizer below would not get them.
        overlay->setUserInteractionEnabled(false);
        root->addSubview(overlay);
    }
    lastPhotoOverlayImageView->setBackgroundColor(ui::Color::clear());
    overlayImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    overlayImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto overlay = ui::anchors(overlayImageView);
    // Only the left and top are fixed and the right is a limit. The height comes from the aspect
    // ratio that play adds for each picture.
    ui::LayoutConstraint::activate({overlay.left.constraintEqualTo(edges.left), overlay.top.constraintEqualTo(edges.top),
                                    overlay.right.constraintLessThanOrEqualTo(edges.right)});

    backgroundImageView2 = ui::make<ui::ImageView>();
    backgroundImageView2->setContentMode(ui::ContentMode::ScaleAspectFill);
    scrollView->addSubview(backgroundImageView2);
    textView = makeTextView();
    scrollView->addSubview(textView);

    parkTypingKeyboardBelow(*this, keyboardViewController);

    const auto& caret = keyboardViewController->caretView;
    caret->setBackgroundColor(screenLook().color(caretColor));
    // The caret is a sibling of the text view inside the scroll view, so it scrolls with the page
    // and its frame is in the page's coordinates.
    scrollView->addSubview(caret);
    scrollView->setBackgroundColor(ui::Color::whiteColor());

    // The screen owns the keyboard controller, so the callback holds the screen weakly to keep the
    // two from owning each other.
    keyboardViewController->didUpdateKeyboardFrame = foundation::guard(weakSelf<TypeOnSceneViewController>(), [](TypeOnSceneViewController& screen) {
        screen.keyboardFrameDidChange();
    });
    wireKeyboardCallbacks();

    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<TypeOnSceneViewController>(), &TypeOnSceneViewController::didTap);
    ui::GestureRecognizer::add(scrollView, tapGesture);
}

void TypeOnSceneViewController::wireKeyboardCallbacks() {
    const auto weak = weakSelf<TypeOnSceneViewController>();
    // Work passed through here runs in a later turn of the main queue, after the call that posted
    // it has returned.
    const auto onMain = [weak, token = lifetime()](std::function<void(TypeOnSceneViewController&)> work) {
        foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weak, std::move(work)), token);
    };
    const auto& typing = keyboardViewController->typing;
    typing->inputCallback = [onMain](const QString& text) {
        onMain([text](TypeOnSceneViewController& screen) { screen.flow->showTypedText(text); });
    };
    typing->backspaceCallback = [onMain] {
        onMain([](TypeOnSceneViewController& screen) { screen.flow->eraseLastShownCharacter(); });
    };
    // Unlike typing and erasing, these two act on the flow at once, within the keyboard's call.
    typing->enterCallback = foundation::guard(weak, [](TypeOnSceneViewController& screen) { screen.flow->skipToNextText(); });
    typing->finishCallback = foundation::guard(weak, [](TypeOnSceneViewController& screen) { screen.flow->loadNextText(); });

    flow->showText = foundation::guard(weak, [](TypeOnSceneViewController& screen, const QString& text) {
        screen.textView->setText(text);
    });
    flow->updateCaret = foundation::guard(weak, [](TypeOnSceneViewController& screen) { screen.updateCaret(); });
    flow->setShiftEnabled = foundation::guard(weak, [](TypeOnSceneViewController& screen, bool enabled) {
        const auto& keyboard = screen.keyboardViewController;
        keyboard->setShiftState(enabled ? ShiftState::enabled : ShiftState::disabled);
        keyboard->updateKeyCaps(enabled);
    });
    // The flow may report the end while play is still running, so the report is posted and the
    // step ends only after play has returned.
    flow->endStep = [onMain](void) {
        onMain([](TypeOnSceneViewController& screen) { screen.callDidEndAction(); });
    };
}

// Keeps the keyboard attached to the bottom edge when its height changes. In a view 844 high, a
// keyboard of 300 has its top at 544 when shown and at 844, just out of sight, when not.
void TypeOnSceneViewController::keyboardFrameDidChange() {
    const auto& keyboard = keyboardViewController->view();
    const double height = typingKeyboardHeight(*keyboardViewController), bottom = view()->bounds().size.height;
    const ui::Rect frame = keyboard->frame();
    keyboard->setFrame({frame.origin.x, isShownKeyboard ? bottom - height : bottom, frame.size.width, height});
}

void TypeOnSceneViewController::play(const Step& step) {
    // Stays set until the last line of this method, so an early return added in between would
    // leave the flow in its setup state.
    flow->isSettingUp = true;
    const TypeOnCue::Settings& read = step.settings;
    const TypeOnLook& look = step.look;
    const ScreenLook& colors = step.screenLook;
    // Kept beyond this call, because viewDidAppear lays the page out again from the same values.
    params = readTypeOnLayoutSettings(read);
    const auto& keyboard = keyboardViewController;
    // The screen is made once per scene; a cue in another look or language than the one before gets
    // that look's keys.
    keyboard->followLookAndLanguage();

    TypingKeyboardConfiguration keys;
    keys.darkMode = look.isDarkMode;
    const ui::Color keyboardBackground = colors.color(look.keyboardBackground);
    keys.backgroundBehindKeys = look.clearBehindKeys ? ui::Color::clear() : keyboardBackground;

    // A text already typed stays on the page in its old view, and the new one goes above it. This
    // comes before the font and colour are set, so those reach only the new view. A view that is
    // still empty is used again.
    if (!textView->text().isEmpty()) {
        pastTextViews.push_back(textView);
        auto next = makeTextView();
        scrollView->insertSubviewAbove(next, textView);
        textView = next;
    }

    // A cue without a background leaves the picture of an earlier step in place.
    if (const auto background = read.backgroundImage.as<ImageFileSetting>()) backgroundImageView2->setImage(imageOf(background));
    if (read.useAllBluetoothKeysForTyping) step.host.sharedState().setTypingAllKeys(read.useAllBluetoothKeysForTyping.on());
    keys.voiceInput = read.voiceToText.onIfSet();
    keys.dictationInterval = read.siriDictationSpeed.numberIfSet();
    if (look.backgroundContentMode) backgroundImageView2->setContentMode(*look.backgroundContentMode);
    if (const auto overlay = read.overlayImage.as<ImageFileSetting>()) {
        overlayImageView->setImage(imageOf(overlay));
        // The ratio of the previous picture has to go first, or two different ratios would compete
        // for the same view.
        ui::LayoutConstraint::deactivate(ownSizeConstraints(*overlayImageView));
        const ui::Size size = overlayImageView->image().size();
        // An empty image has no ratio, and a zero width would be divided by. A picture of 1200 by
        // 600 gets a height of 0.5 times its width.
        if (size.width > 0 && size.height > 0) {
            const auto own = ui::anchors(overlayImageView);
            own.height.constraintEqualTo(own.width, size.height / size.width, 0)->setActive(true);
        }
    }

    keys.freeInput = read.enableFreeInput.on();
    keys.background = keyboardBackground;
    keys.topCornerRadius = look.keyboardTopCornerRadius;
    keys.pad = look.pad;

    if (look.textFont) textView->setFont(*look.textFont);
    if (look.textColor) textView->setTextColor(colors.color(*look.textColor));
    if (look.caretColor) {
        caretColor = colors.color(*look.caretColor);
        keys.caretColor = caretColor;
    }
    keys.keysBottomPadding = look.keysBottomPadding;

    flow->reset();
    if (const QString hero = read.heroText.text(); !hero.isEmpty()) {
        flow->textList.append(hero);
        recordFrequentEmoji(hero);
    }
    flow->saveTextForLineBreak = read.savePreviousTextList.on();
    keys.invisible = read.invisibleKeyboard.onIfSet();
    // Lines from the list file replace the hero text added above. The hero text is typed only when
    // the file yields none.
    if (const QStringList lines = textListLines(read); !lines.isEmpty()) flow->textList = lines;

    // Comes after the hero text and the list have been recorded, so their emoji are already
    // counted.
    showFrequentEmoji(*keyboard);

    // Remembered across steps: a cue that does not mention it keeps the last choice.
    if (read.hideKeyboard) hideKeyboard = read.hideKeyboard.on();
    if (hideKeyboard) dismissKeyboard(false);
    if (read.disableLocalControl) keys.touchesType = !read.disableLocalControl.on();
    keys.hidden = hideKeyboard;
    keys.password = params->usePassword;
    keys.charactersPerTouch = params->typeAmount;
    // layoutFromSettings stores this step's choice only later, so the fallback here is the value
    // left by an earlier step.
    keys.spaceTypesPeriod = params->useSpaceKeyForPeriod.value_or(useSpaceKeyForPeriod);
    applyTypingKeyboardConfiguration(*keyboard, keys, step.host);

    // This also removes the view that was moved to the past texts at the start of this call, so
    // the page begins empty.
    if (read.clearPreviousTexts.on()) {
        for (const auto& past : pastTextViews) past->removeFromSuperview();
        pastTextViews.clear();
        dismissKeyboard(false);
    }

    // Needs the background picture set above, since its size drives the scale. The caret follows,
    // because its place depends on the text view's frame.
    layoutFromSettings();
    updateCaret();
    flow->upperLetters = colors.language().upperLetterSet();
    flow->lowerLetters = colors.language().lowerLetterSet();
    flow->loadNextText();
    // A screen on show already (reused for the next cue, or shown while the scene was prepared)
    // gets no appear event.
    if (run_.startupKeyboard && (usingSameCueInRow || ui::ViewController::isAppeared())) {
        after<TypeOnSceneViewController>(0, [](TypeOnSceneViewController& screen) { screen.presentKeyboard(false); });
    }
    flow->isSettingUp = false;
}

// Returns the non-empty lines of the cue's text file and records the emoji of each. A missing
// path, a file that cannot be opened or is too large, and invalid UTF-8 all give an empty list,
// which leaves the hero text standing. Lines are not trimmed otherwise, so one made of spaces is
// kept.
QStringList TypeOnSceneViewController::textListLines(const TypeOnCue::Settings& read) const {
    const auto setting = read.textList.as<TextFileSetting>();
    if (!setting || setting->path.isEmpty()) return {};
    QFile file(setting->path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > textListByteLimit) return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.read(textListByteLimit));
    // Bad bytes reject the whole file instead of typing replacement characters.
    if (decoder.hasError()) return {};
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        // Handles Windows line ends: "Hi\r\n\r\nBye" gives "Hi" and "Bye", as the line in the
        // middle is empty once its carriage return is gone.
        const QString kept = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (kept.isEmpty()) continue;
        lines.append(kept);
        recordFrequentEmoji(kept);
    }
    return lines;
}

// Applies the kept layout values to the views. It runs from play and again when the screen
// appears, so it must bear being repeated, and it does nothing before the first play. Values that
// are not set, or frames that could not be computed, leave the views as they are.
void TypeOnSceneViewController::layoutFromSettings() {
    if (!params) return;
    const TypeOnLayoutSettings& settings = *params;
    const auto& keyboard = keyboardViewController;

    flow->useAutoAdvance = settings.autoAdvance;
    if (settings.disableScroll) scrollView->setScrollEnabled(!*settings.disableScroll);
    // Only ever switched on here, so a later cue without the setting does not turn it off.
    if (settings.showKeyboardAtStart) run_.startupKeyboard = true;
    if (settings.useSpaceKeyForPeriod) useSpaceKeyForPeriod = *settings.useSpaceKeyForPeriod;

    lastPhotoOverlayImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Three cases: unset keeps the current image, off clears it, and on shows the last photo or
    // clears the image when there is none.
    if (settings.overlayLastPhoto) {
        const QImage last = host()->sharedState().lastPhoto();
        lastPhotoOverlayImageView->setImage(*settings.overlayLastPhoto && !last.isNull() ? ui::Image(last) : ui::Image());
    }
    const PhotoFrame photo = photoFrame({settings.photoFrameInPercent, settings.photoFrame, settings.photoCornerRadius,
                                         view()->bounds().size, metrics().scale});
    if (photo.cornerRadius) lastPhotoOverlayImageView->layer()->setCornerRadius(*photo.cornerRadius);
    // Without clipping, the rounded corners would not cut the picture, and an aspect fill could
    // spill over the frame.
    lastPhotoOverlayImageView->setClipsToBounds(true);
    if (photo.frame) lastPhotoOverlayImageView->setFrame(*photo.frame);

    flow->useSpaceKeyForPeriod = useSpaceKeyForPeriod;

    const ui::Image background = backgroundImageView2->image();
    // The image's size is in points, so it is multiplied by its scale: 390 by 844 at scale 3 is
    // 1170 by 2532 pixels. Without a picture the size is zero and the text frame alone sets the
    // page's scale.
    const ui::Size pixels = background.isNull() ? ui::Size{}
                                                : ui::Size{background.size().width * background.scale(),
                                                           background.size().height * background.scale()};
    const TypeOnPageFrames frames = typeOnPageFrames(
        {settings.placing, settings.textFrame, settings.referenceResolution, pixels, metrics().screenSize});
    if (frames.background) backgroundImageView2->setFrame(*frames.background);
    if (frames.text) textView->setFrame(*frames.text);
    if (frames.contentSize) scrollView->setContentSize(*frames.contentSize);
    // The only inset is then the one set while the keyboard is shown.
    scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    if (keyboard->emojiView) keyboard->emojiView->setUserInteractionEnabled(false);
}

// The end of the text is given in the text view's coordinates, so the view's origin is added: a
// caret at (50, 10) in a text view at (39, 422) goes to (89, 432). It blinks only while the
// keyboard is shown.
void TypeOnSceneViewController::updateCaret() {
    const auto& caret = keyboardViewController->caretView;
    const ui::Rect end = textView->caretRectAtEnd();
    const ui::Point origin = textView->frame().origin;
    caret->setFrame({end.origin.x + origin.x, end.origin.y + origin.y, end.size.width, end.size.height});
    if (isShownKeyboard) {
        caret->startTimer();
    } else {
        caret->stopBlinking();
    }
}

// Does nothing when the keyboard is already up, so the several places that ask for it at the start
// may overlap.
void TypeOnSceneViewController::presentKeyboard(bool animated) {
    if (isShownKeyboard) return;
    const auto& keyboard = keyboardViewController->view();
    const std::weak_ptr<ui::View> weak = keyboard;
    const double top = view()->bounds().size.height - keyboard->frame().size.height;
    const auto slideIn = foundation::guard(weak, [top](ui::View& moving) {
        const ui::Rect frame = moving.frame();
        moving.setFrame({frame.origin.x, top, frame.size.width, frame.size.height});
    });
    animated ? ui::View::animate(keyboardSlideDuration, slideIn) : slideIn();
    // Set before updateCaret, which reads it to decide whether the caret blinks.
    isShownKeyboard = true;
    updateCaret();
    // Lets the end of the page scroll clear of the keyboard that now covers the bottom.
    const ui::EdgeInsets insets{0, 0, keyboard->frame().size.height, 0};
    scrollView->setContentInset(insets);
}

// The reverse of presentKeyboard. The keyboard view is only moved below the bottom edge, not
// removed, and the page's inset is dropped with it.
void TypeOnSceneViewController::dismissKeyboard(bool animated) {
    if (!isShownKeyboard) return;
    const auto& keyboard = keyboardViewController->view();
    const std::weak_ptr<ui::View> weak = keyboard;
    const double bottom = view()->bounds().size.height;
    const auto slideOut = foundation::guard(weak, [bottom](ui::View& moving) {
        const ui::Rect frame = moving.frame();
        moving.setFrame({frame.origin.x, bottom, frame.size.width, frame.size.height});
    });
    animated ? ui::View::animate(keyboardSlideDuration, slideOut) : slideOut();
    keyboardViewController->caretView->stopBlinking();
    scrollView->setContentInset({});
    isShownKeyboard = false;
}

void TypeOnSceneViewController::didTap(ui::GestureRecognizer&) {
    // When the cue hides the keyboard a tap types the next character itself. Otherwise it only
    // raises the keyboard, and has no effect if that is already up.
    if (hideKeyboard) {
        keyboardViewController->typeNextCharacter();
    } else {
        presentKeyboard(true);
    }
}

// The first press raises the keyboard without typing; the presses after it type one step each.
void TypeOnSceneViewController::handleDownKey() {
    if (!isShownKeyboard) {
        presentKeyboard(true);
    } else {
        keyboardViewController->typeNextCharacter();
    }
}

void TypeOnSceneViewController::handleUpKey() { keyboardViewController->deleteLastCharacter(); }

// Down is awaited while the current text has characters left or another text follows it. After
// that no key is.
std::optional<Qt::Key> TypeOnSceneViewController::awaitedKey() const {
    const bool textLeft = !keyboardViewController->typing->inputCharacters.isEmpty() || flow->hasTextAfterCurrent();
    if (!textLeft) return std::nullopt;
    return Qt::Key_Down;
}

void TypeOnSceneViewController::viewWillAppear(bool animated) {
    ScenePlayerViewController::viewWillAppear(animated);
    if (!run_.startupKeyboard) return;
    // Posted, so the keyboard is placed after the appearance call has returned. It is not
    // animated, so it is simply there at the start.
    after<TypeOnSceneViewController>(0, [](TypeOnSceneViewController& screen) { screen.presentKeyboard(false); });
}

void TypeOnSceneViewController::viewDidAppear(bool animated) {
    ScenePlayerViewController::viewDidAppear(animated);
    layoutFromSettings();
    // Laid out once now and once more in a later turn of the main queue, so a change of the view's
    // bounds in between is still picked up.
    after<TypeOnSceneViewController>(0, [](TypeOnSceneViewController& screen) { screen.layoutFromSettings(); });
}

void TypeOnSceneViewController::viewWillDisappear(bool animated) {
    ScenePlayerViewController::viewWillDisappear(animated);
    // play may have switched this on in state shared through the host, where it would stay on
    // after this screen has gone.
    host()->sharedState().setTypingAllKeys(false);
}

void TypeOnSceneViewController::endScene(bool sameScreenFollows) {
    ScenePlayerViewController::endScene(sameScreenFollows);
    // A key press or dictation still under way is stopped, so it does not go on typing after the
    // scene has ended.
    keyboardViewController->typing->abandonPress();
    keyboardViewController->typing->stopDictation();
    // Switching the recognizer off and on again drops a touch it is still following.
    tapGesture->setEnabled(false);
    tapGesture->setEnabled(true);
    // The keyboard stays up when the same screen carries on, so it does not drop and rise between
    // two cues.
    if (!sameScreenFollows) dismissKeyboard(false);
}

}  // namespace velkaro
