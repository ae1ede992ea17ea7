/*
 * Dresses the shared app-header conversation as an Instagram thread and swaps the field's icon row
 * with the send button. Loading sets the header's defaults and builds the icon row once; the
 * conversation set-up then fills in pictures, names and bubbles and puts the row into the input
 * bar. From there the send button's enabled state drives which icons show, while layout places the
 * row by hand against the send button's frame. The row must exist before the set-up or the enabled
 * callback runs, as both use it unchecked.
 */
#include "Velkaro/scenes/messages/apps/instagram_messages_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "Velkaro/scenes/messages/input/messages_input_bar.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString bubble = QStringLiteral("bg_instagram_messages_bubble_incoming");
const ui::Color fieldColour(0.98, 0.97, 0.98, 1);
constexpr double pictureSide = 32;
constexpr double nameSizeExtra = 4;
// Gap between the icon row's right end and the send button's right edge.
constexpr double iconRowRight = 16;

}  // namespace

// Registers the pictures before the screen, since viewDidLoad already looks up the icon row's
// pictures by name.
void InstagramMessagesSceneViewController::registerScreen() {
    registerMessagingAppsPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<InstagramMessagesSceneViewController>(); });
}

void InstagramMessagesSceneViewController::viewDidLoad() {
    AppHeaderMessagesSceneViewController::viewDidLoad();
    toolbar->pictureSide = pictureSide;
    toolbar->backInset = 16;
    toolbar->pictureView->setBackgroundColor(ui::Color(1, 0, 0, 1));
    // Both labels start with the default title and keep it for as long as no step sets a name or a
    // user name.
    toolbar->nameLabel->setText(defaultTitle);
    toolbar->nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    toolbar->subtitleLabel->setText(defaultTitle);
    toolbar->subtitleLabel->setHidden(false);
    toolbar->subtitleLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Semibold));
    toolbar->subtitleLabel->setTextColor(ui::Color::white(0.5));
    textFieldStackView = ui::make<ui::StackView>();
    textFieldStackView->setAxis(ui::LayoutAxis::Horizontal);
    textFieldStackView->setSpacing(16);
    // The row is only decoration over the field, so it takes no touches itself.
    textFieldStackView->setUserInteractionEnabled(false);
    // The row's pictures are shown as drawn.
    for (const char* name : {"icon_instagram_messages_field_mic", "icon_instagram_messages_field_photo",
                             "icon_instagram_messages_field_emoji", "icon_instagram_messages_field_add"}) {
        const ui::Image picture = screenLook().rawPicture(QString::fromLatin1(name));
        // A picture that can't be found is left out, so it adds neither an empty view nor spacing
        // to the row.
        if (!picture.isNull()) textFieldStackView->addArrangedSubview(ui::make<ui::ImageView>(picture));
    }
}

void InstagramMessagesSceneViewController::viewDidLayoutSubviews() {
    AppHeaderMessagesSceneViewController::viewDidLayoutSubviews();
    // The row joins the input bar only in didSetUpConversation; layout passes before that have
    // nothing to place.
    if (!inputView || textFieldStackView->superview() != inputView) return;
    ui::Size row{0, 0};
    for (const auto& icon : textFieldStackView->arrangedSubviews()) {
        // The cast is unchecked and relies on viewDidLoad putting nothing but image views in the
        // row.
        const ui::Size size = std::static_pointer_cast<ui::ImageView>(icon)->image().size();
        // Spacing is added before each icon but the first: three icons 24 points wide give 24 + 40
        // + 40 = 104. The height is that of the tallest icon.
        row.width += size.width + (row.width > 0 ? textFieldStackView->spacing() : 0);
        row.height = std::max(row.height, size.height);
    }
    const ui::Rect send = inputView->sendButton()->frame();
    // The send button's place counted from the field's corner, in the row the bar stands in (the row
    // reaching rowMargin above the bar): the icons were set against that place.
    const ui::Point centre = inputView->fieldView()->convertPoint({send.maxX(), send.midY()}, inputView.get());
    const double rowTop = MessagesInputBar::rowMargin;
    // With the converted right edge at 300 and a row 104 wide, the row starts at 300 - 16 - 104 =
    // 180 and ends at 284. Half its height is taken off to centre it on the send button's middle
    // line.
    textFieldStackView->setFrame({centre.x - iconRowRight - row.width, centre.y + rowTop - row.height / 2, row.width, row.height});
}

// Applies one step's look and settings to the views made in viewDidLoad. Names, size and recipient
// picture are touched only when the step sets them; otherwise the views keep what they show.
void InstagramMessagesSceneViewController::didSetUpConversation(const SkinStep& step) {
    const ScreenLook& look = step.look;
    toolbar->setBackgroundColor(look.color(ui::Color::whiteColor()));
    cover->setBackgroundColor(ui::Color::whiteColor());
    toolbar->setBack(appPicture(look, QStringLiteral("icon_instagram_messages_back_button")));
    toolbar->setRightPictures({appPicture(look, QStringLiteral("icon_instagram_messages_call_button")),
                               appPicture(look, QStringLiteral("icon_instagram_messages_video_button"))});
    if (const auto name = step.conversation.recipientNameForTitle.textIfSet()) toolbar->nameLabel->setText(*name);
    if (const auto user = step.skin.incomingUserNameForTitle.textIfSet()) toolbar->subtitleLabel->setText(*user);
    // A set size of 10 gives a 14-point font, the same as the default; the result never drops
    // below 1 point.
    if (const auto size = skinNumber(step.conversation.recipientNameSizeForTitle))
        toolbar->nameLabel->setFont(ui::Font::systemFont(std::max(1.0, *size + nameSizeExtra), ui::FontWeight::Semibold));

    // The recipient's picture in the header; without one the red circle stays.
    if (const auto recipient = step.messages.recipientImage.as<ImageFileSetting>()) {
        const QImage picture = recipient->loadImage();
        if (!picture.isNull()) {
            toolbar->pictureView->setImage(look.picture(ui::Image(picture)));
            // Clears the red so it can't show through transparent parts of the picture.
            toolbar->pictureView->setBackgroundColor(ui::Color::clear());
        }
    }
    const ui::Image single = appPicture(look, bubble);
    // A run of three incoming messages takes top, middle and bottom in that order, and a lone
    // message takes single.
    if (messagesViewController)
        messagesViewController->setIncomingRunBubbles({.single = single,
                                                       .top = appPicture(look, QStringLiteral("bg_instagram_messages_bubble_incoming_top")),
                                                       .middle = appPicture(look, QStringLiteral("bg_instagram_messages_bubble_incoming_middle")),
                                                       .bottom = appPicture(look, QStringLiteral("bg_instagram_messages_bubble_incoming_bottom"))});
    // The single incoming picture also serves as the general bubble; if it is missing, no picture
    // is passed on.
    useBubble(single.isNull() ? std::nullopt : std::optional(single), halfCaps(single.size()));
    showBackground(step);
    showTypingBox(step);
    threadFlow().timing.useOpponentTyping = true;
    if (inputView) {
        inputView->setBackgroundColor(fieldColour);
        inputView->sendButton()->setImage(appPicture(look, QStringLiteral("icon_instagram_messages_send_button_on")), ui::ControlStateNormal);
        inputView->sendButton()->setImage(appPicture(look, QStringLiteral("icon_instagram_messages_send_button_off")), ui::ControlStateDisabled);
        // Unlike a button beside the field, this one sits inside it, 8 points from its right end,
        // and the drop of -1 lifts it a point above the field's middle.
        inputView->setSkinLayout(SkinInputGeometry{.heightPadding = fieldPadding(step.skin), .fieldLeft = 58, .fieldRight = 8,
                                                   .sendSize = 30.24, .sendRight = 8, .sendDrop = -1, .showsSubIcon = true});
        // The same row is handed over on every step; a view has one parent, so this makes no
        // second row.
        inputView->addSubview(textFieldStackView);
        // The button belongs to this screen's own input bar, so the callback holds the screen
        // weakly: a strong hold would form a cycle and keep both alive.
        inputView->sendButton()->onEnabledChanged =
            foundation::guard(weakSelf<InstagramMessagesSceneViewController>(),
                              [](InstagramMessagesSceneViewController& screen, bool enabled) { screen.sendButtonEnabledChanged(enabled); });
        // Applies the state the button has now, so the icons are right before its first change.
        sendButtonEnabledChanged(inputView->sendButton()->isEnabled());
    }
    showCameraPicture(step);
    showOverlay(step);
    view()->setBackgroundColor(ui::Color::whiteColor());
    placeHeader();
}

// Typing the first letter enables the send button, which hides the icon row and turns the attach
// button's camera into the search icon. Sending empties the field, disables the button and brings
// both back.
void InstagramMessagesSceneViewController::sendButtonEnabledChanged(bool enabled) {
    textFieldStackView->setHidden(enabled);
    if (!inputView) return;
    const QString sub = enabled ? QStringLiteral("icon_instagram_messages_sub_search") : QStringLiteral("icon_instagram_messages_sub_camera");
    inputView->attachButton()->setImage(screenLook().rawPicture(sub), ui::ControlStateNormal);
}

}  // namespace velkaro
