/*
 * Lays out the reply composer and lets its own imitated keyboard drive the text. viewDidLoad
 * builds the views, fills them from data through configure, hooks up the keyboard's callbacks and
 * raises the keyboard. Key presses then come back through those callbacks: text changes are queued
 * on the main queue and end in updateCaret, while finishing goes straight to send. The reply
 * button reaches the same send, whose sent_ flag lets the record out a single time. What is handed
 * over is data as it was set, not the text on screen.
 */
#include "Velkaro/scenes/social/twitter/twitter_scene_reply_view_controller.h"

#include "Velkaro/keyboard/typing/typing_characters.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/social/twitter/twitter_profile_look.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

using Look = TwitterProfileLook;

constexpr double avatarSide = 40;
constexpr double textLeft = 64;
constexpr double buttonHeight = 32;
constexpr double buttonWidth = 72;
constexpr double barHeight = 44;
const ui::Color replyButtonColor{29 / 255.0, 161 / 255.0, 242 / 255.0, 1};

// Autoresizing translation has to be off, because the views made here are placed by constraints
// alone; left on, their starting frames would turn into constraints that clash with those of
// buildViews.
template <class View>
std::shared_ptr<View> placed(const std::shared_ptr<ui::View>& parent) {
    auto view = ui::make<View>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

}  // namespace

// The keyboard controller has to exist before the view loads: viewDidLoad, configure and
// updateCaret use it without a null check.
void TwitterSceneReplyViewController::setUp() {
    ui::ViewController::setUp();
    keyboardViewController = ui::make<VirtualKeyboardViewController>();
}

// Callbacks stored in the button, the recognizer and the keyboard hold this weak pointer, since
// the composer owns those objects and a strong one would form a cycle. It relies on
// shared_from_this, so a shared_ptr must already own the composer.
std::weak_ptr<TwitterSceneReplyViewController> TwitterSceneReplyViewController::weakComposer() {
    return std::static_pointer_cast<TwitterSceneReplyViewController>(shared_from_this());
}

void TwitterSceneReplyViewController::buildViews() {
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    replyLabel = placed<ui::Label>(root);
    iconImageView = placed<ui::ImageView>(root);
    iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    textView = placed<ui::Label>(root);
    textView->setNumberOfLines(0);
    textView->setFont(ui::Font::systemFont(17));
    placeholder = placed<ui::Label>(root);
    placeholder->setFont(ui::Font::systemFont(17));
    placeholder->setTextColor(Look::grey);
    placeholder->setText(Look::placeholder);
    replyButton = placed<ui::Button>(root);
    replyButton->setBackgroundColor(replyButtonColor);
    replyButton->setTitle(Look::replyButtonTitle, ui::ControlStateNormal);
    replyButton->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    replyButton->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Bold));
    replyButton->addAction(foundation::guard(weakComposer(), [](TwitterSceneReplyViewController& composer, ui::Control&) {
                               composer.reply();
                           }),
                           ui::ControlEventTouchUpInside);

    topBar = placed<ui::View>(root);
    const auto cancel = placed<ui::Label>(topBar);
    cancel->setText(Look::cancelTitle);
    cancel->setFont(ui::Font::systemFont(17));
    cancel->setTextColor(color_(Look::replyBlue));
    const auto line = placed<ui::View>(topBar);
    line->setBackgroundColor(color_(Look::hairline));

    const auto edges = ui::anchors(root), label = ui::anchors(replyLabel), icon = ui::anchors(iconImageView);
    const auto text = ui::anchors(textView), hint = ui::anchors(placeholder), button = ui::anchors(replyButton);
    const auto bar = ui::anchors(topBar), cancelText = ui::anchors(cancel), rule = ui::anchors(line);
    // The bar keeps its spacing from the top, and comes down below a taller status bar or the island.
    topSpaceConstraint = bar.top.constraintEqualTo(edges.top, topSpace_);
    // Below the required priority, so this equality gives way to the safe area rule when the two
    // disagree. With a top space of 20 and a safe area of 47 the bar starts at 47; with a safe
    // area of 0 it starts at 20.
    topSpaceConstraint->setPriority(ui::layout_priority::defaultHigh);
    // Kept as a member because showKeyboard changes its constant to lift the button together with
    // the keyboard.
    buttonBottomConstraint = button.bottom.constraintEqualTo(edges.bottom, 0);
    ui::LayoutConstraint::activate({
        topSpaceConstraint, bar.top.constraintGreaterThanOrEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).top),
        bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right), bar.height.constraintEqualToConstant(barHeight),
        cancelText.left.constraintEqualTo(bar.left, 16), cancelText.centerY.constraintEqualTo(bar.centerY),
        rule.left.constraintEqualTo(bar.left), rule.right.constraintEqualTo(bar.right), rule.bottom.constraintEqualTo(bar.bottom),
        rule.height.constraintEqualToConstant(0.5),
        label.top.constraintEqualTo(bar.bottom, 12), label.left.constraintEqualTo(edges.left, textLeft), label.right.constraintEqualTo(edges.right, -12),
        icon.left.constraintEqualTo(edges.left, 12), icon.top.constraintEqualTo(label.top),
        icon.width.constraintEqualToConstant(avatarSide), icon.height.constraintEqualToConstant(avatarSide),
        text.top.constraintEqualTo(label.bottom, 8), text.left.constraintEqualTo(edges.left, textLeft),
        text.right.constraintEqualTo(edges.right, -12),
        hint.top.constraintEqualTo(text.top), hint.left.constraintEqualTo(text.left),
        buttonBottomConstraint, button.right.constraintEqualTo(edges.right, -12),
        button.height.constraintEqualToConstant(buttonHeight), button.width.constraintEqualToConstant(buttonWidth),
    });
    // Lays out at once so that viewDidLoad can read real frame heights for the corner radii.
    root->layoutIfNeeded();
}

void TwitterSceneReplyViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    buildViews();
    // Half the laid-out height makes round ends: 16 for the button of height 32, 20 for the avatar
    // of side 40. The casts give both elements the one type that the braced list needs.
    for (const auto& round : {std::static_pointer_cast<ui::View>(replyButton), std::static_pointer_cast<ui::View>(iconImageView)}) {
        round->setClipsToBounds(true);
        round->layer()->setCornerRadius(round->frame().size.height / 2);
    }
    configure();
    keyboardViewController->forwardingView->setBackgroundColor(Look::keyboardForwarding);
    parkTypingKeyboardBelow(*this, keyboardViewController);
    // The caret goes into the composer's own view rather than the keyboard's, because updateCaret
    // computes its frame in this view's coordinates.
    const auto& caret = keyboardViewController->caretView;
    caret->setBackgroundColor(color_(Look::caretColor));
    view()->addSubview(caret);
    wireKeyboard();
    const auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // While the keyboard is up a tap changes nothing, as showKeyboard returns at once.
    tap->addAction(foundation::guard(weakComposer(), [](TwitterSceneReplyViewController& composer, ui::GestureRecognizer&) {
        composer.showKeyboard(true);
    }));
    ui::GestureRecognizer::add(view(), tap);
    showKeyboard(true);
}

void TwitterSceneReplyViewController::wireKeyboard() {
    const auto weak = weakComposer();
    // Queues work for the main queue, which runs it in the order of the key presses. The guard is
    // checked when the work runs, so work still waiting after the composer is gone is dropped.
    const auto onMain = [weak](std::function<void(TwitterSceneReplyViewController&)> work) {
        foundation::DispatchQueue::main().async(foundation::guard(weak, std::move(work)));
    };
    const auto& typing = keyboardViewController->typing;
    // The callback brings the whole text typed so far, not just the new character, so the label is
    // replaced rather than appended to.
    typing->inputCallback = [onMain](const QString& text) {
        onMain([text](TwitterSceneReplyViewController& composer) {
            composer.textView->setText(text);
            composer.updateCaret();
        });
    };
    typing->backspaceCallback = [onMain] {
        onMain([](TwitterSceneReplyViewController& composer) {
            const QString shown = composer.textView->text();
            // chopped(1) needs at least one character to cut, so a backspace on an empty label
            // stops here. "hey" becomes "he".
            if (shown.isEmpty()) return;
            composer.textView->setText(shown.chopped(1));
            composer.updateCaret();
        });
    };
    // Runs inside the keyboard's own call, not through the queue. Text updates may still be
    // waiting then, which does no harm to the reply because send passes data and not the label's
    // text.
    typing->finishCallback = foundation::guard(weak, [](TwitterSceneReplyViewController& composer) { composer.send(); });
}

// Can be called again at any time after the view has loaded; without data it leaves the views as
// they are. A record without an icon clears the avatar to an empty image.
void TwitterSceneReplyViewController::configure() {
    if (!data) return;
    iconImageView->setImage(data->iconImage.value_or(ui::Image()));
    ui::TextAttributes grey, blue;
    grey.font = blue.font = ui::Font::systemFont(15);
    grey.foregroundColor = color_(Look::grey);
    blue.foregroundColor = color_(Look::replyBlue);
    ui::AttributedString line;
    line.append(Look::replyingTo, grey);
    line.append(data->targetScreenName, blue);
    replyLabel->setAttributedText(line);
    keyboardViewController->typing->inputCharacters = splitIntoTypingCharacters(false, data->inputText);
}

// Raises the keyboard to the bottom edge and the button with it. In a view 844 high with a
// keyboard of 300, the keyboard's top goes to 844 - 300 = 544, and the constant of -300 puts the
// button's bottom at 544 too. Just the keyboard's y is changed; its x and size stay as they were.
void TwitterSceneReplyViewController::showKeyboard(bool animated) {
    if (isShownKeyboard) return;
    const auto& keyboard = keyboardViewController->view();
    const double height = typingKeyboardHeight(*keyboardViewController);
    ui::Rect target = keyboard->frame();
    target.origin.y = view()->bounds().size.height - height;
    buttonBottomConstraint->setConstant(-height);
    const auto rise = foundation::guard(std::weak_ptr<ui::View>(keyboard), [target](ui::View& shown) { shown.setFrame(target); });
    if (animated) {
        ui::View::animate(Look::keyboardRiseDuration, rise);
    } else {
        rise();
    }
    // Set before updateCaret, which reads it to choose between a blinking and a still caret.
    isShownKeyboard = true;
    updateCaret();
    keyboardViewController->caretView->startTimer();
}

// Puts the caret behind the last character and shows the placeholder only while the text is empty.
// To be called after each change of the text or of the layout.
void TwitterSceneReplyViewController::updateCaret() {
    // A text just set may still await layout; without this pass the label's frame below could be
    // out of date.
    view()->layoutIfNeeded();
    const auto layout = textView->currentLayout();
    const ui::Rect caret = layout.caretRect(textView->text().size());
    const ui::Rect box = textView->textRect();
    const ui::Point origin = textView->frame().origin;
    const auto& caretView = keyboardViewController->caretView;
    // Adds three nested origins: the label in the view, the text box in the label, the caret in
    // the text. With the label at x 64, the box at 0 and the caret at 30, the caret view lands at
    // x 94.
    caretView->setFrame({origin.x + box.origin.x + caret.origin.x, origin.y + box.origin.y + caret.origin.y, caret.size.width,
                         caret.size.height});
    if (isShownKeyboard) {
        caretView->startTimer();
    } else {
        caretView->stopBlinking();
    }
    placeholder->setHidden(!textView->text().isEmpty());
}

void TwitterSceneReplyViewController::reply() { send(); }

void TwitterSceneReplyViewController::send() {
    // Without a receiver the flag stays false, so a later press can still send. It is set before
    // the call, so a press or a finish that arrives during or after the hand-over ends here.
    if (sent_ || !didReplyAction) return;
    sent_ = true;
    didReplyAction(data);
}

}  // namespace velkaro
