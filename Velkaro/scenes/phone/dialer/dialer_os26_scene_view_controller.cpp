/*
 * Plays a dialing trick on a keypad where a touch anywhere presses the next key of a number set in
 * advance. setUp makes the views, viewDidLoad arranges them with constraints whose sizes start at
 * zero, and applyLayoutMetrics fills in the sizes for the current width at load and after each
 * layout pass. play loads a step's number into run_.sequence; touches then type it key by key, and
 * once it is complete a further touch works the call key and ends the step. The number label and
 * the fading controls are redrawn from that sequence after each change.
 */
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar.h"
#include "Velkaro/scenes/phone/dialer/dialer_pictures.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

struct PadKey {
    const char* character;
    const char* letters;
};

// Reading order matters: buildKeypad numbers the keys by it, so it must match the order of the key
// pictures and the string in buttonForCharacter.
const PadKey padKeys[4][3] = {
    {{"1", ""}, {"2", "A B C"}, {"3", "D E F"}},
    {{"4", "G H I"}, {"5", "J K L"}, {"6", "M N O"}},
    {{"7", "P Q R S"}, {"8", "T U V"}, {"9", "W X Y Z"}},
    {{"*", ""}, {"0", "+"}, {"#", ""}},
};

}  // namespace

void DialerOS26SceneViewController::registerScreen() {
    registerPhonePictures();
    // The factory ignores the look, since this one screen serves all the looks it is used for.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<DialerOS26SceneViewController>(); });
}

// Makes the pieces that need neither the view nor a look; viewDidLoad relies on them being there
// already.
void DialerOS26SceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    touchGesture = OCTouchGestureRecognizer::create();
    numberLabel = ui::make<ui::Label>();
    numberLabel->setText(QStringLiteral(" "));
    numberLabel->setTextAlignment(ui::TextAlignment::Center);
    numberLabel->setTextColor(ui::Color::black());
    numberLabel->setFont(ui::Font::systemFont(DialerOS26Look::defaultNumberFontSize));
    numberLabel->setAdjustsFontSizeToFitWidth(true);
    // A long number shrinks to 0.6 of its font size at most, from 40 to 24 points at the reference
    // width.
    numberLabel->setMinimumScaleFactor(0.6);
    addNumberLabel = ui::make<ui::Label>();
    addNumberLabel->setAlpha(0);
    addNumberLabel->setTextAlignment(ui::TextAlignment::Center);
    addNumberLabel->setFont(ui::Font::systemFont(20));
    addNumberLabel->setTextColor(ui::Color::systemBlue());
    addButtonImageView = ui::make<ui::ImageView>();
    addContactButton = ui::make<ui::ImageView>();
    // Both start hidden; updateControls later shows the add-contact picture once a key is typed
    // and keeps the other hidden.
    for (const auto& picture : {addButtonImageView, addContactButton}) {
        picture->setAlpha(0);
        picture->setContentMode(ui::ContentMode::ScaleAspectFit);
    }
    addContactButton->setTintColor(ui::Color::black());
    keypadContainer = ui::make<ui::StackView>();
    keypadContainer->setAxis(ui::LayoutAxis::Vertical);
    keypadContainer->setAlignment(ui::StackViewAlignment::Center);
    keypadContainer->setDistribution(ui::StackViewDistribution::Fill);
    callButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    // The call key has a pressed picture of its own, so the automatic highlight effect is turned
    // off.
    callButton->setAdjustsImageWhenHighlighted(false);
    deleteButton = ui::make<ExtendedButton>(ui::ButtonType::Custom);
    deleteButton->setAlpha(0);
    deleteButton->setAdjustsImageWhenHighlighted(true);
}

// Uses viewIfLoaded so that asking for the width never loads the view. Before the view has a size
// the screen's width stands in, which keeps the scale factor from becoming zero.
double DialerOS26SceneViewController::layoutWidth() const {
    const auto loaded = viewIfLoaded();
    const double width = loaded ? loaded->bounds().size.width : 0;
    return width > 0 ? width : currentMetrics<ScreenMetrics>().screenSize.width;
}

void DialerOS26SceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::white(1.0, 1.0));
    // The tab titles are English only until play retitles them in the step's language.
    tabBar = makeStandalonePhoneTabBar(screenLook(), EnglishLanguage(), {.os26Dialer = true});
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(numberLabel), std::static_pointer_cast<ui::View>(addNumberLabel),
          std::static_pointer_cast<ui::View>(addButtonImageView), std::static_pointer_cast<ui::View>(addContactButton),
          std::static_pointer_cast<ui::View>(keypadContainer), std::static_pointer_cast<ui::View>(callButton),
          std::static_pointer_cast<ui::View>(deleteButton), std::static_pointer_cast<ui::View>(tabBar)}) {
        root->addSubview(piece);
        // Otherwise the platform would turn each piece's frame into constraints that conflict with
        // the ones built below.
        piece->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const DialerOS26Pictures pictures = DialerOS26Pictures::forLook(screenLook());
    // The keypad comes before the constraints, which use its last key and its width and height
    // constraints.
    buildKeypad(pictures);
    buildConstraints();
    applyPictures(pictures);

    const auto screen = self<DialerOS26SceneViewController>();
    // The keys take no touches themselves, because the key that reacts is the next one of the
    // number and not the one under the finger.
    for (const auto& key : buttons) key->setUserInteractionEnabled(false);
    deleteButton->addTarget(screen, &DialerOS26SceneViewController::deleteNumber, ui::ControlEventTouchUpInside, QStringLiteral("deleteNumber:"));
    callButton->addTarget(screen, &DialerOS26SceneViewController::didTapCall, ui::ControlEventTouchUpInside, QStringLiteral("didTapCall:"));
    // The controller owns the gesture and the gesture owns these blocks, so a strong reference
    // here would keep the controller alive for good.
    const auto weak = weakSelf<DialerOS26SceneViewController>();
    touchGesture->touchesBeganBlock = foundation::guard(weak, [](DialerOS26SceneViewController& dialer, const ui::Touches&, const ui::Event&) {
        dialer.touchBegan();
    });
    // A cancelled touch is handled like a finished one, so a pressed key is always let go and its
    // digit typed.
    const auto ended = foundation::guard(weak, [](DialerOS26SceneViewController& dialer, const ui::Touches&, const ui::Event&) {
        dialer.touchEnded();
    });
    touchGesture->touchesEndedBlock = ended;
    touchGesture->touchesCancelledBlock = ended;
    ui::GestureRecognizer::add(root, touchGesture);
    updateNumberText();
    // No step may have been played yet, so a look is built just for its layout; until this call
    // the size constraints are all zero.
    applyLayoutMetrics(buildLook().layout);
}

// Builds one horizontal stack per row inside the vertical container. Row heights are active at
// once, while the container's width and height are only stored here and are activated in
// buildConstraints.
void DialerOS26SceneViewController::buildKeypad(const DialerOS26Pictures& pictures) {
    for (const auto& row : padKeys) {
        auto stack = ui::make<ui::StackView>();
        stack->setAxis(ui::LayoutAxis::Horizontal);
        stack->setAlignment(ui::StackViewAlignment::Fill);
        stack->setDistribution(ui::StackViewDistribution::FillEqually);
        keypadContainer->addArrangedSubview(stack);
        keypadRows.push_back(stack);
        auto height = ui::anchors(stack).height.constraintEqualToConstant(0);
        height->setActive(true);
        keypadRowHeightConstraints.push_back(height);
        for (const PadKey& padKey : row) {
            // The count of keys made so far is the picture's index, so the key must be created
            // before it is added to buttons: 5 is made when four keys exist and takes picture 4.
            auto key = ui::make<DialerPadButton>(QString::fromLatin1(padKey.character), QString::fromLatin1(padKey.letters),
                                                 pictures.keys[buttons.size()]);
            stack->addArrangedSubview(key);
            buttons.push_back(std::move(key));
        }
    }
    const auto pad = ui::anchors(keypadContainer);
    constraints_.keypadWidth = pad.width.constraintEqualToConstant(0);
    constraints_.keypadHeight = pad.height.constraintEqualToConstant(0);
}

// Creates the constraints and keeps those whose constants depend on the width, so that
// applyLayoutMetrics can change them without building them again.
void DialerOS26SceneViewController::buildConstraints() {
    const auto& root = view();
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto number = ui::anchors(numberLabel), addContact = ui::anchors(addContactButton), add = ui::anchors(addButtonImageView);
    const auto addNumber = ui::anchors(addNumberLabel), pad = ui::anchors(keypadContainer), call = ui::anchors(callButton);
    // The last key is #, and the delete key is centred under it, level with the call key. The list
    // must not be empty here.
    const auto erase = ui::anchors(deleteButton), tabs = ui::anchors(tabBar), hash = ui::anchors(buttons.back());
    auto& c = constraints_;
    c.numberTop = number.top.constraintEqualTo(safe.top);
    c.numberLeading = number.leading.constraintEqualTo(edges.leading);
    c.numberTrailing = number.trailing.constraintEqualTo(edges.trailing);
    c.numberHeight = number.height.constraintEqualToConstant(0);
    c.addContactTop = addContact.top.constraintEqualTo(safe.top);
    c.addContactTrailing = addContact.trailing.constraintEqualTo(edges.trailing);
    c.addContactWidth = addContact.width.constraintEqualToConstant(0);
    c.addContactHeight = addContact.height.constraintEqualToConstant(0);
    c.addButtonLeading = add.leading.constraintEqualTo(edges.leading);
    c.addButtonWidth = add.width.constraintEqualToConstant(0);
    c.addButtonHeight = add.height.constraintEqualToConstant(0);
    c.addNumberTop = addNumber.top.constraintEqualTo(number.bottom);
    // The tab bar is fixed to the bottom edge and the call key and keypad are chained above it, so
    // the spare height of a tall screen has to go into this gap. An equality would pin the chain
    // at both ends.
    c.keypadTop = pad.top.constraintGreaterThanOrEqualTo(number.bottom);
    c.callTop = call.top.constraintEqualTo(pad.bottom);
    c.callButtonWidth = call.width.constraintEqualToConstant(0);
    c.deleteWidth = erase.width.constraintEqualToConstant(0);
    c.deleteHeight = erase.height.constraintEqualToConstant(0);
    c.tabTop = tabs.top.constraintEqualTo(call.bottom);
    // The call key's height is tied to its width, which lets half its height serve as the radius
    // of a circle.
    ui::LayoutConstraint::activate({c.numberTop, c.numberLeading, c.numberTrailing, c.numberHeight, c.addContactTop,
                                    c.addContactTrailing, c.addContactWidth, c.addContactHeight,
                                    add.centerY.constraintEqualTo(number.centerY), c.addButtonLeading, c.addButtonWidth,
                                    c.addButtonHeight, c.addNumberTop, addNumber.centerX.constraintEqualTo(edges.centerX),
                                    c.keypadTop, pad.centerX.constraintEqualTo(edges.centerX), c.keypadWidth, c.keypadHeight,
                                    c.callTop, call.centerX.constraintEqualTo(edges.centerX), c.callButtonWidth,
                                    call.height.constraintEqualTo(call.width, 1, 0), erase.centerY.constraintEqualTo(call.centerY),
                                    erase.centerX.constraintEqualTo(hash.centerX), c.deleteWidth, c.deleteHeight, c.tabTop,
                                    tabs.leading.constraintEqualTo(edges.leading), tabs.trailing.constraintEqualTo(edges.trailing),
                                    tabs.bottom.constraintEqualTo(edges.bottom)});
}

void DialerOS26SceneViewController::applyPictures(const DialerOS26Pictures& pictures) {
    addButtonImageView->setImage(pictures.add);
    addContactButton->setImage(pictures.addContact);
    // Both pictures are kept because touchBegan and finishCall swap them by hand in the button's
    // normal state.
    callButtonNormalImage = pictures.call;
    callButtonHighlightedImage = pictures.pressedCall;
    callButton->setImage(callButtonNormalImage, ui::ControlStateNormal);
    callButton->setImage(callButtonHighlightedImage, ui::ControlStateHighlighted);
    callButton->setTintColor(ui::Color::whiteColor());
    // Clips the picture to the corner radius that viewDidLayoutSubviews sets.
    callButton->layer()->setMasksToBounds(true);
    deleteButton->setImage(pictures.erase, ui::ControlStateNormal);
    didSetupStatusBar = true;
    host()->changeStatusBar([](StatusBarState& bar) {
        bar.statusBarStyle = StatusBarState::Content::light;
        bar.visible = true;
    });
}

// Expects the layout at its reference sizes and scales it here; passing one already scaled would
// apply the factor twice. Calling it again at the same width gives the same constants, so repeated
// layout passes settle.
void DialerOS26SceneViewController::applyLayoutMetrics(const DialerOS26Layout& layout) {
    const double width = layoutWidth();
    const DialerOS26Layout size = layout.scaledTo(width);
    auto& c = constraints_;
    c.numberTop->setConstant(size.numberTop);
    c.numberLeading->setConstant(size.numberInset);
    // Trailing insets are negative because they move the edge inwards, to the left of the view's
    // trailing edge.
    c.numberTrailing->setConstant(-size.numberInset);
    c.numberHeight->setConstant(size.numberHeight);
    c.addContactTop->setConstant(size.addContactTop);
    c.addContactTrailing->setConstant(-size.addContactTrailing);
    c.addContactWidth->setConstant(size.addContactWidth);
    c.addContactHeight->setConstant(size.addContactHeight);
    c.addButtonLeading->setConstant(size.addButtonLeading);
    c.addButtonWidth->setConstant(size.addButtonSize);
    c.addButtonHeight->setConstant(size.addButtonSize);
    c.addNumberTop->setConstant(size.addNumberTop);
    c.keypadWidth->setConstant(size.keypadWidth);
    c.keypadTop->setConstant(size.keypadTop);
    const double rows = static_cast<double>(keypadContainer->arrangedSubviews().size());
    // Four rows have three gaps between them: at the reference width 4 x 81.67 + 3 x 20 is about
    // 386.67. The max keeps an empty keypad at height 0 instead of minus one gap.
    c.keypadHeight->setConstant(size.key * rows + size.keySpacing * std::max(0.0, rows - 1));
    c.callTop->setConstant(size.callTop);
    c.callButtonWidth->setConstant(size.key);
    c.deleteWidth->setConstant(size.deleteWidth);
    c.deleteHeight->setConstant(size.deleteHeight);
    c.tabTop->setConstant(size.tabTop);
    // Only the size changes, so the weight chosen in play is kept.
    numberLabel->setFont(numberLabel->font().withSize(size.numberFontSize));
    addNumberLabel->setFont(addNumberLabel->font().withSize(size.addNumberFontSize));
    keypadContainer->setSpacing(size.keySpacing);
    for (const auto& row : keypadRows) row->setSpacing(size.keySpacing);
    for (const auto& height : keypadRowHeightConstraints) height->setConstant(size.key);
    for (const auto& padKey : buttons) padKey->applyScale(width, DialerOS26Layout::referenceWidth);
}

void DialerOS26SceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    // The radius needs the button's final bounds, so it is set after layout and not when the
    // button is made.
    callButton->layer()->setCornerRadius(callButton->bounds().size.height / 2);
    // Layout can run before the first step is played, when there is no look to ask for.
    applyLayoutMetrics(hasStep() ? look().layout : buildLook().layout);
}

// The sequence is reset first because the label and the controls are drawn from it. The controls
// change without a fade, so a new step does not start with the last one's buttons still fading.
void DialerOS26SceneViewController::play(const Step& step) {
    run_.sequence.reset(step.settings.numberToDial.text());
    numberLabel->setFont(step.look.numberFont);
    const Language& language = step.screenLook.language();
    addNumberLabel->setText(language.addNumber());
    retitlePhoneTabs(*tabBar, language, {.os26Dialer = true});
    updateNumberText();
    updateControls(false);
    // The next layout pass sizes the number by the width again, keeping the weight.
    view()->setNeedsLayout();
}

// Finds a key by its place in the typing order, so * is 9 and 0 is 10. An empty or longer text, a
// character that is not on the pad, or a keypad not built yet gives null, which callers must
// check.
std::shared_ptr<DialerPadButton> DialerOS26SceneViewController::buttonForCharacter(const QString& character) const {
    static const QString order = QStringLiteral("123456789*0#");
    const qsizetype place = character.size() == 1 ? order.indexOf(character) : -1;
    return place >= 0 && place < static_cast<qsizetype>(buttons.size()) ? buttons[place] : nullptr;
}

void DialerOS26SceneViewController::touchBegan() {
    if (!run_.sequence.isComplete()) {
        // An entry of the sequence may hold more than one character; its last one names the key to
        // press.
        if (const auto key = buttonForCharacter(run_.sequence.next().right(1))) key->showPressed();
        return;
    }
    // The touch may be anywhere on the screen, so the button is not highlighted by itself; its
    // normal picture is replaced instead. Without a pressed picture the normal one stays.
    callButton->setImage(callButtonHighlightedImage.isNull() ? callButtonNormalImage : callButtonHighlightedImage, ui::ControlStateNormal);
}

void DialerOS26SceneViewController::touchEnded() {
    // Checked before typing, so the touch that types the last entry does not also place the call.
    // With two entries, the first two touches type them and the third ends the step.
    if (run_.sequence.isComplete()) {
        finishCall();
        return;
    }
    if (run_.sequence.next().isEmpty()) return;
    // The key is released before typeNext, because afterwards next() would name a different key
    // than the one touchBegan pressed.
    if (const auto key = buttonForCharacter(run_.sequence.next().right(1))) key->release();
    run_.sequence.typeNext();
    updateNumberText();
    updateControls(true);
}

void DialerOS26SceneViewController::finishCall() {
    const auto weak = weakSelf<DialerOS26SceneViewController>();
    // Puts the normal picture back, and ends the step only when the animation has finished. The
    // completion is bound to the step's lifetime so that a late one does not end a step that
    // follows.
    ui::View::animate(callReleaseDuration, 0, ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                      foundation::guard(weak, [](DialerOS26SceneViewController& dialer) {
                          dialer.callButton->setImage(dialer.callButtonNormalImage, ui::ControlStateNormal);
                      }),
                      foundation::bound(stepLifetime(), foundation::guard(weak, [](DialerOS26SceneViewController& dialer, bool) {
                                            dialer.callDidEndAction();
                                        })));
}

void DialerOS26SceneViewController::deleteNumber(ui::Control&) {
    run_.sequence.takeBack();
    updateNumberText();
    // Taking back the only typed key must also fade out the delete key and the add-contact
    // picture.
    updateControls(true);
}

void DialerOS26SceneViewController::updateNumberText() {
    // The grouping is worked out afresh from all the typed entries, since one more or one fewer
    // digit can move the separators.
    numberLabel->setText(groupedDialedNumberText(run_.sequence.entered().join(QString())));
}

void DialerOS26SceneViewController::updateControls(bool animated) {
    const auto apply = foundation::guard(weakSelf<DialerOS26SceneViewController>(), [](DialerOS26SceneViewController& dialer) {
        // Visibility depends only on whether something is typed, so calling this again after each
        // key is harmless: the alphas stay at 1.
        const double shown = dialer.run_.sequence.entered().isEmpty() ? 0 : 1;
        dialer.deleteButton->setAlpha(shown);
        dialer.addContactButton->setAlpha(shown);
        dialer.addNumberLabel->setAlpha(0);
        dialer.addButtonImageView->setAlpha(0);
    });
    // The same closure runs inside an animation or directly, so both ways end in the same state.
    animated ? ui::View::animate(controlsFadeDuration, apply) : apply();
}

}  // namespace velkaro
