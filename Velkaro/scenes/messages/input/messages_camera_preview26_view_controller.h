#pragma once

#include "Velkaro/camera/screen/messages_captured_media_preview.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <QImage>

#include <functional>
#include <optional>

namespace velkaro {

class Language;

// The picture just taken, full screen between a black top bar ("Retake", done) and a black bottom bar
// (edit and markup icons, a glass send button), in the os26 looks of a Messages camera. Send reports
// the redrawn picture and dismisses the camera's navigation stack.
class MessagesCameraPreview26ViewController : public ui::ViewController, public MessagesCapturedPicturePreview {
public:
    static constexpr double topBarHeight = 116;
    static constexpr double bottomBarHeight = 205;

    // The tools' pictures are found through the look of the conversation that opens the camera.
    explicit MessagesCameraPreview26ViewController(const ScreenLook& shown);

    void showCapturedPicture(const std::shared_ptr<const Language>& language, std::optional<QImage> original, std::optional<QImage> sent,
                             EndAction action) override;

    EndAction didEndAction;
    // As decoded from the capture (shown), and redrawn (sent).
    std::optional<QImage> originalImage;
    std::optional<QImage> image;
    void setOriginalImage(std::optional<QImage> picture);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool prefersStatusBarHidden() const override { return true; }
    void done();

    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }
    // The two tools left of the send button.
    const std::shared_ptr<ui::ImageView>& editIcon() const { return editIcon_; }
    const std::shared_ptr<ui::ImageView>& markupIcon() const { return markupIcon_; }

private:
    const Language& language() const;
    std::shared_ptr<const Language> language_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<ui::View> topBar_, bottomBar_;
    std::shared_ptr<ui::Button> retakeButton_, doneButton_, sendButton_;
    ui::Image editPicture_, markupPicture_;
    std::shared_ptr<ui::ImageView> editIcon_, markupIcon_;
    std::shared_ptr<ui::Label> editLabel_, markupLabel_;
};

}  // namespace velkaro
