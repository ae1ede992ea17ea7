/*
 * Dresses a conversation screen in its skin at each step and lets the header follow the scrolling
 * of the message list. didSetUpConversation applies colours, pictures and measures, adds the row
 * under the typing field and connects the list's callbacks. Those callbacks feed pullDown_, which
 * decides on a header position, and moveHeader puts it into the toolbar's frame. Parts that may be
 * absent, such as the list, the input view and the keyboard controller, are tested before use.
 */
#include "Velkaro/scenes/messages/apps/only_fan_messages_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

namespace velkaro {

namespace {

const QString outgoingBubble = QStringLiteral("bg_only_fan_bubble_outgoing");
const QString sendOn = QStringLiteral("button_only_fan_send_on");
const QString sendOff = QStringLiteral("button_only_fan_send_off");
const QString divider = QStringLiteral("icon_only_fan_topbar_divider");
const ui::Color coverColour(0.31, 0.67, 0.92, 1);
const ui::Color bottomBarColour(0.21, 0.35, 0.46, 1);
const ui::Color hairline = ui::Color::white(2.0 / 3);
constexpr double hairlineHeight = 0.5;
constexpr double toolbarLineHeight = 1;

// Scroll position measured from the list's resting top: with a top inset of 88 the raw offset
// there is -88, and this gives 0. Pulling down past the top makes it negative.
double adjustedOffset(const ui::ScrollView& list) { return list.contentOffset().y + list.contentInset().top; }

}  // namespace

// The factory ignores the appearance it is given; the look reaches the screen later, with the
// step.
void OnlyFanMessagesSceneViewController::registerScreen() {
    registerMessagingAppsPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<OnlyFanMessagesSceneViewController>(); });
}

// The row under the field belongs to the input row of this step's keyboard controller, made anew with it.
void OnlyFanMessagesSceneViewController::installInputFooter(const ScreenLook& look) {
    const auto& keyboard = keyboardController();
    if (!keyboard) return;
    const auto& ground = keyboard->textFieldBackgroundView();
    // The background view tells whether the keyboard controller is still the same one. If the row
    // already sits in it, nothing is rebuilt; otherwise the old row and line are taken out of
    // their former parent first.
    if (inputFooter_ && inputFooter_->superview() == ground) return;
    if (inputFooter_) inputFooter_->removeFromSuperview();
    if (inputTopLine_) inputTopLine_->removeFromSuperview();
    inputFooter_ = ui::make<OnlyFanInputFooter>();
    std::vector<ui::Image> icons;
    for (const char* name : {"icon_only_fan_input_image", "icon_only_fan_input_money", "icon_only_fan_input_gif", "icon_only_fan_input_font"})
        icons.push_back(appPicture(look, QString::fromLatin1(name)));
    inputFooter_->setIcons(icons);
    ground->addSubview(inputFooter_);
    // Without this the view's frame would be turned into constraints of its own, which would
    // compete with those activated below.
    inputFooter_->setTranslatesAutoresizingMaskIntoConstraints(false);
    inputTopLine_ = ui::make<ui::View>();
    inputTopLine_->setBackgroundColor(look.color(hairline));
    ground->addSubview(inputTopLine_);
    inputTopLine_->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto row = ui::anchors(ground), footer = ui::anchors(inputFooter_), line = ui::anchors(inputTopLine_);
    // The views are already in the ground at this point, as constraints between views need a
    // common ancestor. The footer is pinned to the bottom edge and the line to the top edge, both
    // across the full width.
    ui::LayoutConstraint::activate({footer.left.constraintEqualTo(row.left), footer.right.constraintEqualTo(row.right),
                                    footer.bottom.constraintEqualTo(row.bottom), footer.height.constraintEqualToConstant(OnlyFanInputFooter::height),
                                    line.left.constraintEqualTo(row.left), line.right.constraintEqualTo(row.right), line.top.constraintEqualTo(row.top),
                                    line.height.constraintEqualToConstant(hairlineHeight)});
}

void OnlyFanMessagesSceneViewController::didSetUpConversation(const SkinStep& step) {
    const ScreenLook& look = step.look;
    toolbar->setBackgroundColor(look.color(ui::Color::whiteColor()));
    toolbar->setHairline(hairline, toolbarLineHeight);
    cover->setBackgroundColor(look.color(coverColour));
    toolbar->setBack(appPicture(look, QStringLiteral("icon_only_fan_back_button")));
    toolbar->nameLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    toolbar->nameLabel->setTextColor(ui::Color::black());
    // A name set by the step wins. Without one the label keeps the text it has, and the fallback
    // is used only when it is empty.
    if (const auto name = step.conversation.recipientNameForTitle.textIfSet()) toolbar->nameLabel->setText(*name);
    else if (toolbar->nameLabel->text().isEmpty()) toolbar->nameLabel->setText(QStringLiteral("Pull-down Toolbar"));
    toolbar->subtitleLabel->setHidden(false);
    toolbar->subtitleLabel->setText(availableText);
    toolbar->subtitleLabel->setFont(ui::Font::systemFont(12));
    toolbar->subtitleLabel->setTextColor(ui::Color::white(0.5));
    std::vector<ui::Image> row;
    for (const char* icon : {"icon_only_fan_topbar_star", "icon_only_fan_topbar_notification", "icon_only_fan_topbar_pin",
                             "icon_only_fan_topbar_image", "icon_only_fan_topbar_search"}) {
        // Each icon is preceded by a divider. With the availability picture put in front
        // afterwards the row reads available, divider, star, divider, notification and so on, 11
        // pictures in all.
        row.push_back(appPicture(look, divider));
        row.push_back(appPicture(look, QString::fromLatin1(icon)));
    }
    row.insert(row.begin(), appPicture(look, QStringLiteral("icon_only_fan_topbar_available")));
    toolbar->setSubtitlePictures(row);
    toolbar->setRightPictures({appPicture(look, QStringLiteral("icon_only_fan_topbar_more"))});

    const ui::Image bubble = appPicture(look, outgoingBubble);
    // A missing picture is passed on as no bubble at all rather than as an empty image.
    useBubble(bubble.isNull() ? std::nullopt : std::optional(bubble), halfCaps(bubble.size()));
    showBackground(step);
    showTypingBox(step);
    threadFlow().timing.useOpponentTyping = false;
    if (const auto& list = messagesViewController) {
        applyTaillessBubble(step.skin);
        list->extraTimeHeight = extraTimeHeight;
        list->showsIncomingSenderName = false;
        list->collectionViewLayout()->setIncomingAvatarViewSize(incomingAvatarSize);
        list->collectionViewLayout()->setMaxBubbleWidth(maxBubbleWidth);
    }
    showTypingPicture(step);
    if (inputView) {
        const ui::Image on = appPicture(look, sendOn);
        inputView->sendButton()->setImage(on, ui::ControlStateNormal);
        inputView->sendButton()->setImage(appPicture(look, sendOff), ui::ControlStateDisabled);
        inputView->setPlaceholder(placeholder);
        // The height offset is the one number of the cue used for this bar; the left and right
        // distances below are fixed. They bypass customInputGeometry, whose floor of 0 would not
        // let the right distance be -20.
        const double padding = fieldPadding(step.skin);
        // The field reaches past the right edge; the send button stands in the row of icons below it.
        inputView->setSkinLayout(SkinInputGeometry{.heightPadding = padding, .fieldLeft = 8, .fieldRight = -20,
                                                   .sendSize = on.isNull() ? 0 : on.size().width, .sendBelowBar = sendBelowBar});
    }
    installInputFooter(look);
    showCameraPicture(step);
    showOverlay(step);
    // The pull-down state takes the current top inset before the header is placed, the same order
    // as in viewDidLayoutSubviews.
    pullDown_.place(topInset());
    bottomBar->setBackgroundColor(look.color(bottomBarColour));
    placeHeader();
    followList();
}

// An example of the test below: a header resting at its open position of 20 is placed again when
// the inset becomes 59. One that scrolling has moved to -10 no longer equals the open position and
// is left alone, as is one being dragged.
void OnlyFanMessagesSceneViewController::viewDidLayoutSubviews() {
    // The safe area arrives with the first layout; an open header moves to it, a moved one stays.
    if (!pullDown_.isDragging() && pullDown_.y() == pullDown_.openY() && topInset() != pullDown_.openY()) {
        pullDown_.place(topInset());
        placeHeader();
    }
    AppHeaderMessagesSceneViewController::viewDidLayoutSubviews();
}

// Runs at every step; assigning the callbacks replaces the earlier ones, so repeated calls do not
// stack up, and a list that has been replaced gets connected too.
void OnlyFanMessagesSceneViewController::followList() {
    if (!messagesViewController) return;
    // The list stores these callbacks and the screen holds the list, so a strong capture would
    // form a cycle that keeps both alive.
    const auto weak = weakSelf<OnlyFanMessagesSceneViewController>();
    messagesViewController->scrollBeganCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list) {
        // The start of the drag is given in the same inset-adjusted measure as the later scroll
        // and end calls, so that they can be compared.
        screen.pullDown_.beginDrag(adjustedOffset(list));
    });
    messagesViewController->scrollCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list, bool decelerating) {
        // The distance still to scroll before the end: content of 2000 in a list 800 high, at
        // offset 1000 with a bottom inset of 50, leaves 250. It is 0 at the very end and negative
        // while the list is pulled past it.
        const double remaining = list.contentSize().height - list.frame().size.height - list.contentOffset().y + list.contentInset().bottom;
        // No value means the header stays where it is. While scrolling it is moved without
        // animation, since the next scroll event brings a new position.
        if (const auto y = screen.pullDown_.scrolled(adjustedOffset(list), decelerating, remaining)) screen.moveHeader(*y, false);
    });
    messagesViewController->scrollEndCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list, ui::Point velocity) {
        // The list reports the velocity of the content; the finger moves the other way.
        if (const auto y = screen.pullDown_.ended(-velocity.y, adjustedOffset(list))) screen.moveHeader(*y, true);
    });
}

// Only the vertical origin changes; the toolbar keeps its size and horizontal place. The same
// closure serves both paths, so an animated move ends exactly where a direct one would.
void OnlyFanMessagesSceneViewController::moveHeader(double y, bool animated) {
    const auto place = [this, y] {
        ui::Rect frame = toolbar->frame();
        frame.origin.y = y;
        toolbar->setFrame(frame);
    };
    if (animated) ui::View::animate(PullDownToolbar::snapDuration, place);
    else place();
}

}  // namespace velkaro
