/*
 * Dresses the shared app-header conversation in the Hinge look and hangs a tab strip under its
 * header. Loading makes the strip view, the conversation set-up fills it, the header, the bubbles
 * and the input bar from the step's look and settings, and layout sizes the strip from its
 * picture. The strip's height goes back to the base class as extra top room. Loading and layout
 * call the base first, because they build on the toolbar it provides.
 */
#include "Velkaro/scenes/messages/apps/hinge_messages_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString outgoingBubble = QStringLiteral("bg_hinge_bubble_outgoing");
const QString tabStrip = QStringLiteral("bg_hinge_tab");
constexpr double fieldBorderWidth = 1.5;
constexpr double sendSide = 36;
// The name's size setting counts 4 points below the font it gives.
constexpr double nameSizeExtra = 4;

}  // namespace

// The picture folder is registered first, so the names used here can be found once a screen is
// made. The appearance is ignored: one class serves them all.
void HingeMessagesSceneViewController::registerScreen() {
    registerMessagingAppsPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<HingeMessagesSceneViewController>(); });
}

void HingeMessagesSceneViewController::viewDidLoad() {
    AppHeaderMessagesSceneViewController::viewDidLoad();
    border = ui::make<ui::ImageView>();
    border->setBackgroundColor(ui::Color::white(0.9));
    border->setContentMode(ui::ContentMode::ScaleAspectFit);
    view()->addSubview(border);
    toolbar->nameLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    // The tab strip below takes the line's place.
    toolbar->hairline->setHidden(true);
}

// Zero until the strip exists, then the height from the last layout pass, so a new picture counts
// only once it has been laid out.
double HingeMessagesSceneViewController::extraTopRoom() const { return border ? border->frame().size.height : 0; }

void HingeMessagesSceneViewController::viewDidLayoutSubviews() {
    AppHeaderMessagesSceneViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().size.width;
    const ui::Image strip = border->image();
    // Full width in the picture's own proportions: a 390 by 39 strip on a 430-point view gets 430
    // * 39 / 390 = 43 points. A missing picture, or one without width, gives 0 instead of a
    // division by zero.
    const double height = strip.isNull() || strip.size().width <= 0 ? 0 : width * strip.size().height / strip.size().width;
    border->setFrame({0, toolbar->frame().maxY(), width, height});
    view()->bringSubviewToFront(border);
}

void HingeMessagesSceneViewController::didSetUpConversation(const SkinStep& step) {
    const ScreenLook& look = step.look;
    toolbar->setBackgroundColor(look.color(ui::Color::whiteColor()));
    cover->setBackgroundColor(ui::Color::whiteColor());
    toolbar->setBack(appPicture(look, QStringLiteral("icon_hinge_back_button")));
    toolbar->setRightPictures({appPicture(look, QStringLiteral("icon_hinge_more_button"))});
    toolbar->nameLabel->setTextColor(ui::Color::black());
    if (const auto name = step.conversation.recipientNameForTitle.textIfSet()) toolbar->nameLabel->setText(*name);
    // A size of 13 gives a 17-point font; -3 and below stay at 1 point.
    if (const auto size = skinNumber(step.conversation.recipientNameSizeForTitle))
        toolbar->nameLabel->setFont(ui::Font::systemFont(std::max(1.0, *size + nameSizeExtra), ui::FontWeight::Semibold));
    border->setImage(appPicture(look, tabStrip));

    const ui::Image bubble = appPicture(look, outgoingBubble);
    // The run's first and inner incoming bubbles have shapes of their own; the last and a lone one keep the
    // outgoing picture's.
    if (messagesViewController)
        messagesViewController->setIncomingRunBubbles({.top = appPicture(look, QStringLiteral("bg_hinge_bubble_incoming_top")),
                                                       .middle = appPicture(look, QStringLiteral("bg_hinge_bubble_incoming_middle"))});
    useBubble(bubble.isNull() ? std::nullopt : std::optional(bubble), tailCaps(bubble.size(), false));
    showBackground(step);
    showTypingBox(step);
    threadFlow().timing.useOpponentTyping = true;
    if (inputView) {
        inputView->setPlaceholder(placeholder);
        inputView->layer()->setBorderWidth(fieldBorderWidth);
        // Half-strength 231 grey comes out as 243 over white.
        inputView->layer()->setBorderColor(look.color(ui::Color::white(231 / 255.0, 0.5)));
        const ui::Image on = appPicture(look, QStringLiteral("icon_hinge_send_on"));
        // Both states change together or not at all, so a missing "on" picture leaves the button's
        // present pictures alone.
        if (!on.isNull()) {
            inputView->sendButton()->setImage(on, ui::ControlStateNormal);
            inputView->sendButton()->setImage(appPicture(look, QStringLiteral("icon_hinge_send_off")), ui::ControlStateDisabled);
        }
        // The 60 points right of the field hold a 12-point gap, the 36-point button and 12 points
        // to the edge; sendRight is -48 because the button stands outside the field.
        inputView->setSkinLayout(SkinInputGeometry{.heightPadding = fieldPadding(step.skin), .fieldLeft = 12, .fieldRight = 60,
                                                   .sendSize = sendSide, .sendRight = -sendSide - 12, .sendDrop = 0});
    }
    showCameraPicture(step);
    showOverlay(step);
    view()->setBackgroundColor(ui::Color::whiteColor());
    placeHeader();
}

}  // namespace velkaro
