#pragma once

#include "Velkaro/camera/screen/messages_captured_media_preview.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <memory>
#include <optional>

namespace velkaro {

class Language;

// The shot just taken in the older looks of a Messages camera: the picture between a top bar (Cancel)
// and a bottom bar (Retake, the send arrow). It keeps the photo in a temporary file; done saves it to the
// photo library and reports that file through the camera's stack, which then closes. A file not handed
// on that way is removed when the preview ends.
class MessagesCameraPreviewViewController : public ui::ViewController, public MessagesCapturedMediaPreview {
public:
    ~MessagesCameraPreviewViewController() override;

    static constexpr double topBarHeight = 88;
    static constexpr double bottomBarHeight = 120;
    static constexpr double sendSide = 44;

    // Under the camera's storyboard, so a camera made in code finds it.
    static void registerScreen();

    std::shared_ptr<ui::ImageView> sendImageView;
    std::shared_ptr<ui::View> photoAreaView;
    std::shared_ptr<ui::ImageView> imageView;
    // The live photo's still in its place; the player draws no moving live photo.
    std::shared_ptr<ui::ImageView> livePhotoView;
    std::optional<QString> imageURL;
    std::optional<QString> liveURL;

    void showCapturedMedia(const std::shared_ptr<const Language>& language, const QByteArray& photo, const std::optional<QString>& moviePath) override;
    void done();
    // Done was tapped: the photo is on its way to the library and the stack closes once it is saved.
    bool isSending() const { return sending_; }
    void retake();
    void cancel();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool prefersStatusBarHidden() const override { return true; }

    const std::shared_ptr<ui::Button>& retakeButton() const { return retakeButton_; }
    const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }

private:
    void finish();
    void removeWrittenPhoto();
    std::weak_ptr<MessagesCameraPreviewViewController> weakPreview();

    std::shared_ptr<const Language> language_;
    // The photo file this preview wrote and still owns.
    std::optional<QString> writtenPhoto_;
    bool sending_ = false;
    std::shared_ptr<ui::View> topBar_, bottomBar_;
    std::shared_ptr<ui::Button> retakeButton_, cancelButton_;
};

}  // namespace velkaro
