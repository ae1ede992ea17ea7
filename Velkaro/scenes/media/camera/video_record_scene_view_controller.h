#pragma once

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/cues/camera_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/camera/video_record_look.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <QImage>

#include <functional>
#include <memory>

namespace velkaro {

// A video-recording app: the live camera under the scene's idle or recording overlay, a running
// timecode, an optional cover with an idle or recording text. A tap on the record area, Enter or the
// remote starts and stops; a pinch zooms; another tap focuses, or in the reset corner's mirror ends the
// step. The recording is real (into "temp.mov", maybe the library) when it is saved or played later.
class VideoRecordSceneViewController : public SceneScreen<VideoRecordCue::Settings, VideoRecordLook> {
public:
    static inline const QString& sceneKey = scene_keys::videoRecord;
    static void registerScreen();

    VideoRecordSceneViewController() : SceneScreen(VideoRecordCue::settingsTable()) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void handleEnterKey() override { toggleRecording(); }
    void endScene(bool sameScreenFollows) override;

    virtual void startTimecode();
    virtual void stopTimecode();
    virtual void updateTimecodeText();
    virtual void layoutTimecodeLabel();
    // A tap at a point of the screen's view.
    virtual void handleTap(ui::Point point);
    virtual void handleZoom(double scale, bool ended);
    virtual void showIdleLook();
    virtual void startRecording();
    virtual void stopRecording();

    bool isRecording() const { return isRecording_; }
    bool isSaving() const { return isSaving_; }
    double currentZoomLevel() const { return currentZoomLevel_; }
    const std::shared_ptr<ui::View>& cameraRootView() const { return cameraRootView_; }
    const std::shared_ptr<ui::ImageView>& overlayImageView() const { return overlayImageView_; }
    const std::shared_ptr<ui::Label>& timecodeLabel() const { return timecodeLabel_; }
    const std::shared_ptr<ui::View>& solidColorView() const { return solidColorView_; }
    const std::shared_ptr<ui::Label>& solidColorLabel() const { return solidColorLabel_; }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void buildViews();
    void readLook(const Step& step);
    void readTimecodeFrame(const Step& step);
    void toggleRecording();
    // The overlay and the cover's text follow the recording state on the next turn; the last asked wins.
    void showLookLater(bool recording);
    bool keepsRecording() const;
    bool isLandscape() const;

    bool ignoreTaps_ = false;
    QImage idleImage_;
    QImage recordImage_;
    std::shared_ptr<ui::View> cameraRootView_;
    std::shared_ptr<ui::ImageView> overlayImageView_;
    CaptureManager::RecordResolution recordResolution_ = CaptureManager::RecordResolution::r720;
    bool isRecording_ = false;
    bool recordingLookAsked_ = false;
    double previousZoomLevel_ = 1;
    double currentZoomLevel_ = 1;
    bool saveToDevice_ = false;
    bool isSaving_ = false;
    bool afterRecordEndsStep_ = false;
    bool enableTimecode_ = false;
    int currentTimecode_ = 0;
    foundation::TimerPtr timecodeTimer_;
    std::shared_ptr<ui::Label> timecodeLabel_;
    bool hideTimeCodeAtIdle_ = true;
    bool enableRecordFilter_ = true;
    std::shared_ptr<ui::View> solidColorView_;
    std::shared_ptr<ui::Label> solidColorLabel_;
    ui::Rect timecodePercentageFrame_;
    QString idleLabelText_ = QStringLiteral("Idle");
    QString recordLabelText_ = QStringLiteral("Record");
};

}  // namespace velkaro
