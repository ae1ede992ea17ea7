/*
 * Runs the classic keypad, where touches type a number fixed by the cue. Loading builds the views
 * once and connects the touch recognizer; each step then goes through play, which dresses the
 * views for its look and starts the sequence over. A finger going down lights the pending key
 * without using it up, and lifting types it, redraws the number and fades in the controls. The
 * run's sequence is the one record of progress: typing, deleting, the text and the end of the step
 * all read it.
 */
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "Velkaro/scenes/phone/common/phone_tab_bar.h"
#include "Velkaro/scenes/phone/dialer/dialer_pictures.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

const QString storyboardScene = QStringLiteral("Dialer");
constexpr double numberLabelSideSpace = 20;

}  // namespace

// The scene registry doesn't create the controller itself but asks the storyboard registry for it,
// so both need their entry. The appearance is ignored: one class serves whichever is asked for.
// The cast gives null if a controller of another type is registered under that storyboard scene.
void DialerSceneViewController::registerScreen() {
    registerPhonePictures();
    ui::StoryboardRegistry::shared().registerController(storyboardName, storyboardScene,
                                                        [] { return ui::make<DialerSceneViewController>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::dynamic_pointer_cast<DialerSceneViewController>(
            ui::StoryboardRegistry::shared().instantiate(storyboardName, storyboardScene));
    });
}

void DialerSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    touchGesture = OCTouchGestureRecognizer::create();
}

void DialerSceneViewController::buildInterface() {
    // Views added later lie on top, so the effect view goes in first, behind everything else.
    const auto& root = view();
    visualEffectView = ui::make<ui::VisualEffectView>();
    root->addSubview(visualEffectView);
    numberLabel = ui::make<ui::Label>();
    numberLabel->setTextAlignment(ui::TextAlignment::Center);
    numberLabel->setAdjustsFontSizeToFitWidth(true);
    // A long number shrinks to fit its line, down to half the font size at most.
    numberLabel->setMinimumScaleFactor(0.5);
    addNumberLabel = ui::make<ui::Label>();
    addNumberLabel->setTextAlignment(ui::TextAlignment::Center);
    addNumberLabel->setFont(ui::Font::systemFont(17));
    addNumberLabel->setTextColor(ui::Color(0, 0.478, 1.0));
    addButtonImageVIew = ui::make<ui::ImageView>();
    addContactButton = ui::make<ui::ImageView>();
    addContactButton->setContentMode(ui::ContentMode::ScaleAspectFit);
    for (const std::shared_ptr<ui::View>& piece : {std::static_pointer_cast<ui::View>(numberLabel), std::static_pointer_cast<ui::View>(addNumberLabel),
                                                  std::static_pointer_cast<ui::View>(addButtonImageVIew), std::static_pointer_cast<ui::View>(addContactButton)})
        root->addSubview(piece);
    // Tags run from 0 to 11, the same range as the picture arrays that play indexes with them.
    for (int tag = 0; tag <= hashTag; ++tag) {
        auto key = ui::make<DialerButton>();
        key->setTag(tag);
        auto host = ui::make<ui::View>();
        host->setUserInteractionEnabled(false);
        key->addSubview(host);
        // The host view is assigned before the key is woken, in the order an interface file would
        // connect outlets and then wake its objects.
        key->normalView = host;
        key->awakeFromInterface();
        root->addSubview(key);
        buttons.push_back(std::move(key));
    }
    callButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    deleteButton = ui::make<ui::Button>(ui::ButtonType::Custom);
    deleteButton2 = ui::make<ExtendedButton>(ui::ButtonType::Custom);
    for (const std::shared_ptr<ui::View>& control : {std::static_pointer_cast<ui::View>(callButton), std::static_pointer_cast<ui::View>(deleteButton),
                                                    std::static_pointer_cast<ui::View>(deleteButton2)})
        root->addSubview(control);
    tabBar = makeStandalonePhoneTabBar(screenLook(), screenLook().language(), {});
    root->addSubview(tabBar);
}

void DialerSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    // Everything below uses the views made here, so this has to come first.
    buildInterface();
    numberLabel->setText(QStringLiteral(" "));
    // The keypad's bar lies on the page itself: no fill and no edge line.
    tabBar->setBarTintColor(ui::Color::clear());
    tabBar->setShowsHairline(false);
    // With interaction off, a touch on the bar falls through to the page and dials like any other.
    tabBar->setUserInteractionEnabled(false);
    // The controls stay hidden until a key is typed; typeNextNumber looks at the delete key's
    // alpha to decide whether to fade them in.
    for (const std::shared_ptr<ui::View>& hidden : {std::static_pointer_cast<ui::View>(deleteButton), std::static_pointer_cast<ui::View>(addButtonImageVIew),
                                                   std::static_pointer_cast<ui::View>(addNumberLabel), std::static_pointer_cast<ui::View>(deleteButton2),
                                                   std::static_pointer_cast<ui::View>(addContactButton)})
        hidden->setAlpha(0);
    const auto screen = self<DialerSceneViewController>();
    for (const auto& key : buttons) {
        // Keys let touches through to the page, so a finger on the "9" still types whatever the
        // cue's number has next.
        key->setUserInteractionEnabled(false);
        key->addTarget(screen, &DialerSceneViewController::willTapNumber, ui::ControlEventTouchDown, QStringLiteral("willTapNumberWithSender:"));
        key->addTarget(screen, &DialerSceneViewController::didTapNumber, ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside,
                       QStringLiteral("didTapNumberWithSender:"));
    }
    // The cast picks the overload that takes a control; without it the name would be ambiguous.
    // That overload forwards to the virtual one.
    deleteButton2->addTarget(screen, static_cast<void (DialerSceneViewController::*)(ui::Control&)>(&DialerSceneViewController::deleteNumber),
                             ui::ControlEventTouchUpInside, QStringLiteral("deleteNumber:"));
    callButton->addTarget(screen, &DialerSceneViewController::didTapCall, ui::ControlEventTouchUpInside, QStringLiteral("didTapCall:"));
    dialerCallButtonWidth = metrics().callButtonWidth;

    // The controller owns the recognizer and the recognizer holds these blocks, so a strong
    // reference in them would keep both alive for good.
    const auto weak = weakSelf<DialerSceneViewController>();
    touchGesture->touchesBeganBlock = foundation::guard(weak, [](DialerSceneViewController& dialer, const ui::Touches&, const ui::Event&) {
        dialer.highlightNextKey();
    });
    const auto typeNext = foundation::guard(weak, [](DialerSceneViewController& dialer, const ui::Touches&, const ui::Event&) {
        dialer.typeNextNumber();
    });
    touchGesture->touchesEndedBlock = typeNext;
    // A cancelled touch types its key as a lifted one does, so a key lit by the finger going down
    // is also let go and the sequence moves on.
    touchGesture->touchesCancelledBlock = typeNext;
    ui::GestureRecognizer::add(view(), touchGesture);
}

// Works from the bottom up: tab bar, call key, the four key rows, and then the number in the space
// left above them. The order matters, since each part is placed from the one before.
void DialerSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    // This local hides the metrics() method that viewDidLoad uses, and is worked out from the
    // current width at every layout.
    const DialerGrid metrics = DialerGrid::forWidth(bounds.size.width);
    const double tabHeight = ui::TabBar::barHeight + safe.bottom;
    tabBar->setFrame({0, bounds.size.height - tabHeight, bounds.size.width, tabHeight});
    // With 75 pt keys and 25 pt gaps on a 375 pt page, the grid is 275 pt wide and starts at 50.
    const double k = metrics.key, gridWidth = 3 * k + 2 * metrics.columnGap;
    const double left = (bounds.size.width - gridWidth) / 2;
    // Until a width has been set, the call key is as wide as the other keys.
    const double callWidth = dialerCallButtonWidth > 0 ? dialerCallButtonWidth : k;
    // A screen with a bottom inset gets a wider space between the call key and the bar: 32 pt
    // instead of 14.
    const double callTop = tabBar->frame().origin.y - (safe.bottom > 0 ? 32 : 14) - k;
    // The call key is centred in a cell the size of a normal key: 65 pt wide in a 75 pt cell, it
    // moves in by 5 pt on each side, and the rows above don't shift.
    callButton->setFrame({bounds.midX() - callWidth / 2, callTop + (k - callWidth) / 2, callWidth, callWidth});
    // Four rows and three gaps, plus one gap above the call key. With 75 pt keys and 15 pt gaps
    // the grid starts 360 pt above it.
    const double gridTop = callTop - metrics.rowGap - (4 * k + 3 * metrics.rowGap);
    for (const auto& key : buttons) {
        // Rows 1 2 3, 4 5 6, 7 8 9, * 0 #.
        const int tag = key->tag();
        // Turns a tag into a position counted row by row. Tag 5 gives 4, which is row 1, column 1;
        // tag 0 gives 10, which is row 3, column 1, between "*" and "#".
        const int place = tag == 0 ? 10 : tag == starTag ? 9 : tag == hashTag ? 11 : tag - 1;
        key->setFrame({left + (place % 3) * (k + metrics.columnGap), gridTop + (place / 3) * (k + metrics.rowGap), k, k});
    }
    // The delete key is centred under the third column and level with the middle of the call key.
    // Both delete buttons get the same 44 by 32 frame.
    const double deleteCenterX = left + 2 * (k + metrics.columnGap) + k / 2;
    for (const auto& erase : {std::static_pointer_cast<ui::View>(deleteButton2), std::static_pointer_cast<ui::View>(deleteButton)})
        erase->setFrame({deleteCenterX - 22, callTop + k / 2 - 16, 44, 32});
    // Centres the number and 28 pt for the line below it between the safe area and the grid, at
    // least 8 pt down. With the grid at 200, a top inset of 20 and a 52 pt number, it starts at
    // 70; with the grid at 100 the minimum applies and it starts at 28.
    const double numberTop = safe.top + std::max(8.0, (gridTop - safe.top - metrics.numberHeight - 28) / 2);
    numberLabel->setFrame({numberLabelSideSpace, numberTop, bounds.size.width - 2 * numberLabelSideSpace, metrics.numberHeight});
    addNumberLabel->setFrame({0, numberTop + metrics.numberHeight, bounds.size.width, 24});
    addContactButton->setFrame({numberLabelSideSpace, numberTop + (metrics.numberHeight - 26) / 2, 30, 26});
    addButtonImageVIew->setFrame(addContactButton->frame());
    visualEffectView->setFrame(bounds);
}

// Runs for each step on views that may still show the previous one, so pictures, colours, status
// bar and number are all set again.
void DialerSceneViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    addNumberLabel->setText(look.language().addNumber());
    visualEffectView->setEffect(nullptr);
    view()->setBackgroundColor(look.color(look.isDark() ? ui::Color::black() : ui::Color::whiteColor()));
    visualEffectView->setHidden(true);
    const DialerPictures pictures = DialerPictures::classic(look);
    // Pictures are found by tag, so the order of the buttons doesn't matter here.
    for (const auto& key : buttons) {
        key->borderWhiteView()->setHidden(true);
        key->normalImageView()->setImage(pictures.keys[key->tag()]);
        key->normalImageView2()->setImage(pictures.pressedKeys[key->tag()]);
    }
    callButton->setImage(pictures.call, ui::ControlStateNormal);
    deleteButton2->setImage(pictures.erase, ui::ControlStateNormal);
    numberLabel->setTextColor(look.color(look.isDark() ? ui::Color::whiteColor() : ui::Color::black()));
    const ui::Color selected = look.color(phoneTabSelectedTitleColor);
    tabBar->setTintColor(selected);
    setPhoneSelectedTitleColor(selected);
    // The keypad's bar is dark and shown unless the cue chooses its own.
    step.host.changeStatusBar([](StatusBarState& bar) {
        bar.statusBarStyle = StatusBarState::Content::dark;
        bar.visible = true;
    });
    // The cue's own choice has to come after the defaults above, or they would overwrite it.
    if (cueStatusBar) step.host.applyStatusBarChoice(*cueStatusBar);

    // Starts the new number. Touches that follow read their keys from this sequence.
    run_.sequence.reset(step.settings.numberToDial.text());
    numberLabel->setText(QString());
    numberLabel->setFont(step.look.numberFont);
}

// Digits match a tag written as a number, while "*" and "#" match tags 10 and 11. A token without
// a key, such as "+", gives null, which the callers check for.
std::shared_ptr<DialerButton> DialerSceneViewController::buttonForCharacter(const QString& token) const {
    for (const auto& key : buttons) {
        const int tag = key->tag();
        if (QString::number(tag) == token || (tag == starTag && token == u'*') || (tag == hashTag && token == u'#')) return key;
    }
    return nullptr;
}

void DialerSceneViewController::highlightNextKey() {
    // A complete number has no next key to light; the touch still counts, and lifting it ends the
    // step.
    if (run_.sequence.isComplete()) return;
    // The key lights at once, without a fade. The sequence isn't advanced, so typeNextNumber finds
    // the same key when the finger lifts.
    if (const auto key = buttonForCharacter(run_.sequence.next())) ui::View::performWithoutAnimation([&] { key->showPressed(); });
}

// Types one key per touch, and takes a further touch to end the step. For "12" the first two
// touches type the digits, and the third finds the sequence complete and calls callDidEndAction.
void DialerSceneViewController::typeNextNumber() {
    if (!run_.sequence.isComplete()) {
        // The key is looked up before typeNext, which moves on to the one after. A token without a
        // key is still typed, with nothing animated.
        if (const auto key = buttonForCharacter(run_.sequence.next())) key->animatePress();
        run_.sequence.typeNext();
    } else {
        callDidEndAction();
    }
    // Checking the alpha avoids starting another fade once the controls are shown.
    if (deleteButton2->alpha() != 1) {
        ui::View::animate(controlsFadeDuration, foundation::guard(weakSelf<DialerSceneViewController>(), [](DialerSceneViewController& dialer) {
                              dialer.showNumberControls();
                          }));
    }
    formattedNumber();
}

// The entered keys are checked after taking one back, so deleting the only key hides the controls,
// while going from two keys to one leaves them shown.
void DialerSceneViewController::deleteNumber() {
    run_.sequence.takeBack();
    if (run_.sequence.entered().isEmpty() && deleteButton2->alpha() != 0) {
        ui::View::animate(controlsFadeDuration, foundation::guard(weakSelf<DialerSceneViewController>(), [](DialerSceneViewController& dialer) {
                              dialer.hideNumberControls();
                          }));
    }
    formattedNumber();
}

void DialerSceneViewController::showNumberControls() {
    // The look decides whether the contact button or the text label appears beside the delete key;
    // the other isn't touched.
    deleteButton2->setAlpha(1);
    (look().showsAddContact ? std::static_pointer_cast<ui::View>(addContactButton) : std::static_pointer_cast<ui::View>(addNumberLabel))->setAlpha(1);
}

void DialerSceneViewController::hideNumberControls() {
    deleteButton2->setAlpha(0);
    // The label is cleared in either look, the contact button only where the look uses it.
    addNumberLabel->setAlpha(0);
    if (look().showsAddContact) addContactButton->setAlpha(0);
}

void DialerSceneViewController::formattedNumber() {
    // The text is built anew from the whole number and the keys entered so far, so typing and
    // deleting need no separate handling. Being virtual, this step can be replaced by a subclass
    // with its own format.
    numberLabel->setText(classicDialedNumberText(run_.sequence.numbers(), run_.sequence.entered()));
}

}  // namespace velkaro
