/*
 * Hands a taken shot on in one of four ways: to a preview from the storyboard registry, to the
 * navigation stack's finish callback, to a preview the camera makes itself, or to the camera's
 * shot action. The last three first save the framed picture as a JPEG in the shared photo library
 * and go on in its completion, holding the camera or stack weakly so that a closed screen is not
 * kept alive. The two push functions answer false when their way does not apply, leaving the
 * caller free to take another.
 */
#include "Velkaro/camera/screen/camera_shot_handoff.h"

#include "Velkaro/camera/photo_library.h"
#include "Velkaro/camera/screen/messages_camera_navigation_controller.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/camera/screen/messages_captured_media_preview.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"

#include <QBuffer>

#include <memory>

namespace velkaro {

namespace {

constexpr int savedPhotoQuality = 90;
constexpr double previewFade = 0.1;

// A null image gives empty bytes, which the callers that do not check framed pass on to the
// library as they are.
QByteArray jpegOf(const QImage& image, int quality) {
    QByteArray data;
    if (image.isNull()) return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return data;
}

// Requires the camera to be owned by a shared_ptr already; a camera on the stack would fail here.
std::shared_ptr<MessagesCameraViewController> shownCamera(MessagesCameraViewController& camera) {
    return std::static_pointer_cast<MessagesCameraViewController>(camera.shared_from_this());
}

}  // namespace

bool pushRegisteredPreview(MessagesCameraViewController& camera, const QByteArray& photo, const std::optional<QString>& moviePath) {
    const auto navigation = camera.navigationController();
    auto& registry = ui::StoryboardRegistry::shared();
    // Checked before anything is created, so a false answer leaves the screen untouched.
    if (!camera.isMessagesMode || !navigation || !registry.contains(MessagesCapturedMediaPreview::storyboardName, MessagesCapturedMediaPreview::identifier))
        return false;
    const auto controller = registry.instantiate(MessagesCapturedMediaPreview::storyboardName, MessagesCapturedMediaPreview::identifier);
    // The registry may build another class under this name; that counts as no preview, and nothing
    // is pushed.
    const auto preview = std::dynamic_pointer_cast<MessagesCapturedMediaPreview>(controller);
    if (!preview) return false;
    preview->showCapturedMedia(camera.context().language, photo, moviePath);
    navigation->pushViewController(controller, true);
    return true;
}

void reportSavedPhoto(MessagesCameraViewController& camera, const QImage& framed) {
    const auto stack = std::dynamic_pointer_cast<MessagesCameraNavigationController>(camera.navigationController());
    // Without a finish callback there is no one to tell, so the function returns before saving.
    if (!camera.isMessagesMode || framed.isNull() || !stack || !stack->didFinishCallback) return;
    const std::weak_ptr<MessagesCameraNavigationController> weak = stack;
    // The stack closes once the saved file is reported; a photo the library could not keep reports nothing.
    PhotoLibrary::shared()->savePhoto(jpegOf(framed, savedPhotoQuality), [weak](const PhotoLibrary::Outcome& outcome) {
        // Moves to the main queue before touching the controllers, and locks the weak pointer only
        // there, as the stack may have gone in between.
        foundation::DispatchQueue::main().async([weak, outcome] {
            const auto shown = weak.lock();
            if (!shown || !outcome.success || outcome.path.isEmpty()) return;
            // Tested again because the callback may have been cleared while the photo was being
            // saved.
            if (shown->didFinishCallback) shown->didFinishCallback(outcome.path);
            // The callback may already have started closing the stack, so a dismissal under way is
            // not repeated.
            if (shown->presentingViewController() && !shown->isBeingDismissed()) shown->dismiss(true);
        });
    });
}

bool pushNewerPreview(MessagesCameraViewController& camera, const QImage& decoded, const QImage& framed) {
    // makeNewerPreview is optional; an unset one ends in the false answer below.
    const auto controller = camera.makeNewerPreview ? camera.makeNewerPreview() : nullptr;
    const auto preview = std::dynamic_pointer_cast<MessagesCapturedPicturePreview>(controller);
    if (!preview) return false;
    const std::weak_ptr<MessagesCameraViewController> weak = shownCamera(camera);
    // Pushed once the library has answered, whatever it answered; with no picture when none decoded.
    PhotoLibrary::shared()->savePhoto(jpegOf(framed, savedPhotoQuality), [weak, controller, preview, decoded, framed](const PhotoLibrary::Outcome&) {
        const auto self = weak.lock();
        if (!self) return;
        // The preview gets its pictures before it is pushed, with the language and action as they
        // stand when the library answers.
        preview->showCapturedPicture(self->context().language, decoded.isNull() ? std::nullopt : std::optional<QImage>(decoded),
                                     framed.isNull() ? std::nullopt : std::optional<QImage>(framed), self->didTakeShotAction);
        const auto navigation = self->navigationController();
        if (!navigation) return;
        auto fade = std::make_shared<ui::Transition>();
        fade->type = ui::TransitionType::Fade;
        fade->duration = previewFade;
        fade->timingFunction = ui::MediaTimingFunction::easeInEaseOut();
        // The fade is put on the navigation's layer before the push, and the push itself is not
        // animated, so the two do not run together.
        navigation->view()->layer()->addAnimation(fade);
        navigation->pushViewController(controller, false);
    });
    // True means the save was started; the push is still dropped if the camera or its navigation
    // is gone by the time of the answer.
    return true;
}

void saveShotForAction(MessagesCameraViewController& camera, const QImage& framed) {
    const std::weak_ptr<MessagesCameraViewController> weak = shownCamera(camera);
    // The action runs once the library has answered, whatever it answered.
    PhotoLibrary::shared()->savePhoto(jpegOf(framed, savedPhotoQuality), [weak, framed](const PhotoLibrary::Outcome&) {
        const auto self = weak.lock();
        if (!self || !self->didTakeShotAction) return;
        // The action gets the picture with the calibration applied, while the saved file holds it
        // without; a null picture becomes nullopt.
        self->didTakeShotAction(framed.isNull() ? std::nullopt : std::optional<QImage>(self->context().look.calibration.image(framed)));
    });
}

}  // namespace velkaro
