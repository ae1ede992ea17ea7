/*
 * Dresses a conversation from a skin's settings in two steps. willSetUpConversation loads the
 * bubble picture into bubble_, and didSetUpConversation puts it to use along with the background,
 * input bar, typing pieces and overlay, so the first must run before the second.
 */
#include "Velkaro/scenes/messages/apps/custom_messages_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void CustomMessagesSceneViewController::registerScreen() {
    registerMessagingAppsPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<CustomMessagesSceneViewController>(); });
}

void CustomMessagesSceneViewController::willSetUpConversation(const MessagingSkinSettings& skin) {
    applyTaillessBubble(skin);
    if (skin.bubbleImage) {
        // The bubble keeps its own colours: only re-made at the phone's scale.
        const auto file = skin.bubbleImage.as<ImageFileSetting>();
        // A setting of another kind, or a file that doesn't load, ends as null pixels; bubble_ is
        // then emptied and no picture is applied later.
        const QImage pixels = file ? file->loadImage() : QImage();
        // At scale 3, a picture of 120 by 90 pixels measures 40 by 30 points.
        bubble_ = pixels.isNull() ? std::nullopt : std::optional(ui::Image(pixels, 3));
    }
}

void CustomMessagesSceneViewController::didSetUpConversation(const SkinStep& step) {
    applyTaillessBubble(step.skin);
    if (bubble_) useBubble(bubble_, halfCaps(bubble_->size()));
    showBackground(step);
    if (inputView) inputView->setSkinLayout(customInputGeometry(step.look.look(), step.skin));
    showTypingBox(step);
    showTypingPicture(step);
    if (step.skin.sendButtonImage && inputView) {
        const auto file = step.skin.sendButtonImage.as<ImageFileSetting>();
        const QImage pixels = file ? file->loadImage() : QImage();
        const ui::Image send = pixels.isNull() ? ui::Image() : ui::Image(pixels, 3);
        inputView->sendButton()->setImage(send, ui::ControlStateNormal);
        // The disabled state gets the same picture, so the button keeps it whether or not it can
        // be pressed.
        inputView->sendButton()->setImage(send, ui::ControlStateDisabled);
    }
    showCameraPicture(step);
    showOverlay(step);
}

}  // namespace velkaro
