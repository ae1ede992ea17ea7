#pragma once

#include "Velkaro/camera/screen/messages_camera_navigation_controller.h"
#include "Velkaro/cues/message_record.h"
#include "Velkaro/engine/awaited_touch.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_recorder.h"
#include "Velkaro/scenes/messages/input/messages_attachment_strip.h"
#include "Velkaro/scenes/messages/input/messages_input_look.h"
#include "Velkaro/scenes/messages/input/messages_media_input_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/image_view.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class KvtMessage;
class KvtMessageMediaData;
class MessagesCue;
class MessagesCameraViewController;
class MessagesSceneViewController;

// The outgoing messages that are attached rather than typed: pictures picked into the input bar one
// press at a time, a shot taken with the imitated camera, a voice message recorded with the
// recorder; on the os17 and later looks the attachment menu is the gate before camera and recorder.
// And the sent voice message's row, which grows 4 s after it was sent and lets the flow go on 1 s
// later: always that row, within the step it was sent in.
class MessagesAttachmentSteps {
public:
    explicit MessagesAttachmentSteps(MessagesSceneViewController& screen);

    using Attachment = MessagesAttachmentStrip::Attachment;
    // The pictures in the input bar, in order.
    const std::vector<Attachment>& attachmentImages() const { return strip_->attachments(); }
    // One step of attaching: opens the photo panel first (after the plus icon's pop from os17), then
    // adds the picture and marks it there. False only when a picture of that name is in already.
    bool addAttachmentImage(const ui::Image& image, const QString& name, bool animated);
    void clearAttachments();
    // The strip's height over the input bar; 0 without pictures.
    double attachmentHeight() const { return attachmentImages().empty() ? 0 : stripHeight; }
    // Places the strip right above the input bar's top edge, and the open panel in the keyboard's place.
    void layoutAttachments(double barTop, double width, const ui::Rect& keyboardArea);

    // The photo panel, filled from the scene's pictures.
    const std::shared_ptr<MessagesMediaInputViewController>& mediaInputViewController() const { return panel_; }
    const std::shared_ptr<MessagesAttachmentStrip>& attachmentStrip() const { return strip_; }
    bool isAttachmentVisible() const { return attachmentVisible_; }
    // The panel is open and has come to rest in the keyboard's place: the keys are out of sight.
    bool coversKeyboard() const { return panelSettled_; }
    bool isRunningAttachmentAnimation() const { return runningPop_; }
    void showAttachmentPanel(bool animated);
    void hideAttachmentPanel(bool animated);
    // After a send: the panel and the strip out of sight, nothing moved back.
    void closeAttachmentPanel();
    void fillPanel(const MessagesCue& cue);

    // The first outgoing message at or after the cursor.
    std::shared_ptr<MessageRecord> target() const;
    static bool isPhotoTarget(const MessageRecord& message) { return !message.camera && message.hasImage(); }
    // A camera message can be sent once its shot is in.
    bool readyToSend() const;

    // Attaches the next picture of the target; true when all were in already.
    bool attachScriptImages(bool animated);
    // A scripted press: true when an attachment step took it, false when it types as usual.
    bool handlePress();
    // While an attachment step holds the message: whether a press has something to do (a picture to
    // attach, the menu to open before camera or recorder). None when the message types as usual.
    std::optional<bool> awaitsPress() const;
    // While the camera or voice message waits for the performer's finger: the camera's or the voice
    // item of the open menu, the shutter, the preview's send, the recorder's stop and then its send.
    std::optional<AwaitedTouch> awaitedTouch() const;
    void handleAttachmentButton();
    // A touch going down on the input bar's plus icon: the attachment step, only while the message under
    // the cursor is the performer's camera, voice or photo message.
    void handleSubIconTouch();
    // The os27 send button while nothing is typed stands for the audio button: a voice message opens
    // its recorder at once, a photo or camera message takes its attachment step, anything else brings
    // the keyboard up. Only on the os27 and later looks on a phone.
    void didTapAudioMessageButton();
    void handleAttachmentMenuTap();
    void showCameraForMessage();
    void openCamera();
    void showAudioRecorderForMessage(bool fromPress);
    // The shot of the camera: the target's only picture, in the input bar, and the player's last photo.
    void useCameraShot(const QImage& shot);
    void useCameraFile(const QString& path);
    bool isRecorderVisible() const;
    void hideRecorder();

    // A row of the thread was posted: voice rows posted quietly or by the other side are grown at
    // once; a sent one waits for the flow.
    void didPostRow(const std::shared_ptr<KvtMessage>& row, bool outgoing, bool quiet);
    // True when the flow waits for the sent voice row to grow first; it then goes on by itself.
    bool holdsFlowForSentAudio();
    void expandSentAudioRow(const std::weak_ptr<KvtMessageMediaData>& row);
    void finishSentAudioRow(const std::weak_ptr<KvtMessageMediaData>& row);
    void expandSentAudio(KvtMessageMediaData& audio, const std::weak_ptr<KvtMessageMediaData>& row);
    void finishSentAudio(KvtMessageMediaData& audio);

    // At set-up: the menu for the look, nothing attached, no recorder, no camera.
    void reset();
    void installViews();

    const std::shared_ptr<AttachmentPopupView>& attachmentPopupView() const { return attachmentPopupView_; }
    const std::shared_ptr<AudioRecordViewController>& audioRecordViewController() const { return recorder_; }
    const std::shared_ptr<MessagesCameraViewController>& cameraViewController() const { return camera_; }
    // The stack the camera is presented in; its preview is pushed onto it.
    const std::shared_ptr<MessagesCameraNavigationController>& cameraNavigationController() const { return cameraNavigation_; }

    bool skipPreviewForCamera = false;

    static constexpr double stripHeight = MessagesAttachmentStrip::itemHeight;
    static constexpr double panelSlideDuration = 0.3;
    static constexpr int fillerPictureCount = 8;
    static constexpr double sentAudioExpandDelay = 4;
    static constexpr double sentAudioScrollDelay = 0.01;
    static constexpr double sentAudioFinishDelay = 1;

private:
    std::optional<AwaitedTouch> menuItemTouch(const QString& key) const;
    std::optional<AwaitedTouch> cameraTouch() const;
    bool usesMenuGate() const;
    void setStatusBarVisible(bool visible);
    void attachShot(const ui::Image& picture);
    void refreshStrip();
    void didDeleteAttachment(const Attachment& removed);
    void popSubIcon(double duration, bool grows);
    // The panel's open flag; os16 to os18 show it in their pictures and keep the field's placeholder.
    void setAttachmentVisible(bool visible);
    MessagesInputLook inputLook() const;
    ScreenLook screenLook() const;
    void dismissCamera();

    MessagesSceneViewController& screen_;
    std::shared_ptr<AttachmentPopupView> attachmentPopupView_;
    std::shared_ptr<AudioRecordViewController> recorder_;
    std::shared_ptr<MessagesCameraViewController> camera_;
    std::shared_ptr<MessagesCameraNavigationController> cameraNavigation_;
    std::shared_ptr<MessagesAttachmentStrip> strip_;
    std::shared_ptr<MessagesMediaInputViewController> panel_;
    bool attachmentVisible_ = false;
    bool panelSettled_ = false;
    bool runningPop_ = false;
    QString storedPlaceholder_;
    std::optional<QString> panelPlaceholder_;
    ui::Color stripColor_ = ui::Color::whiteColor();
    std::weak_ptr<KvtMessageMediaData> sentAudio_;
};

}  // namespace velkaro
