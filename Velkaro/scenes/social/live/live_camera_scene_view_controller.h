#pragma once

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/scenes/social/live/live_stream_scene_view_controller.h"

namespace velkaro {

// Going live over the shared camera: preview mode shows the app's screen before the stream (the record
// button and the pre-live controls), live mode runs viewers, comments and hearts. With "Record Video"
// the camera picture is recorded while live and saved to the photo library when the screen closes.
class LiveCameraSceneViewController : public LiveStreamSceneViewController {
public:
    static void registerScreens();

    bool recordingMode = true;
    std::shared_ptr<ui::ImageView> liveIconImageView;
    std::shared_ptr<ui::Button> recordButton;
    bool saveToFile = false;
    bool isRecordingToFile = false;
    bool isSaving = false;
    CaptureManager::RecordResolution recordResolution = CaptureManager::RecordResolution::r720;
    bool recordWithFilter = true;
    bool disableXIcon = false;
    std::int64_t startViewerCount = 0;

    void viewDidLoad() override;
    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override;

    void didTapRecord(ui::Control&);
    void startLiveMode();
    void startSavingRecording();
    void stopSavingRecording();

protected:
    LiveCameraSceneViewController(const LiveStreamStyle& style, const SettingsTable<LiveStreamCue::Settings>& table);
    void play(const Step& step) override;
    void didTapClose(ui::Control&) override;

    // The screen's own views, placed after the overlay's.
    virtual void buildControls() = 0;
    virtual void updateModeVisibility() = 0;
    // The bottom bar, or "Version" alone where there is none.
    virtual void applyVersion(const Step& step) = 0;
    // Enter in live mode.
    virtual void liveEnterKey() {}
    virtual double viewerInterval() const = 0;
    // After the overlay's set-up.
    virtual void finishSetUp(const Step&) {}

private:
    void startCamera(const Step& step);
    void showPreview();
};

}  // namespace velkaro
