#include "Velkaro/engine/scene_player.h"

#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/delay_cue.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/imaging/color_calibration.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velkaro {

namespace {

// Raised once on the main thread, waited for on the preparation thread, which wakes as soon as it is.
class DoneSignal {
public:
    void raise() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        raised_.notify_all();
    }
    // False when limit seconds of real time pass first.
    bool waitFor(double limit) {
        std::unique_lock lock(mutex_);
        return raised_.wait_for(lock, std::chrono::duration<double>(limit), [this] { return done_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable raised_;
    bool done_ = false;
};

}  // namespace

const std::shared_ptr<ScenePlayer>& ScenePlayer::sharedPlayer() {
    static const std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    return player;
}

ScenePlayer::~ScenePlayer() = default;

CueStage* ScenePlayer::stage() { return root_.get(); }

void ScenePlayer::makeRootViewController() {
    root_ = ScenePlayerRootViewController::create(weak_from_this());
}

void ScenePlayer::applyLeadingCues(qsizetype count) {
    for (qsizetype index = 0; index < count && index < qsizetype(allCues.size()); ++index) {
        allCues[std::size_t(index)]->applyToPlayer(*this);
    }
    if (root_) root_->loadViewIfNeeded();
}

void ScenePlayer::loadRootAndPreload() {
    if (!root_) return;
    root_->loadViewIfNeeded();
    root_->clearSceneViewControllers();
    root_->preloadScenes(allCues);
}

void ScenePlayer::preparePass(const QString& messagePrefix, bool screenshotPass) {
    SetupProgress::postBegin(qsizetype(allCues.size()));
    for (std::size_t index = 0; index < allCues.size(); ++index) {
        const auto& cue = allCues[index];
        cue->isRunning = true;
        const QString message = messagePrefix + cue->displayName();
        screenshotPass ? SetupProgress::postScreenshotStep(message) : SetupProgress::postStep(message);
        cue->prepare(*this, index + 1 < allCues.size() ? allCues[index + 1] : nullptr);
    }
    SetupProgress::postEnd();
    SetupProgress::postStep(QString());
}

bool ScenePlayer::presentAndWait(const std::shared_ptr<Cue>& cue, bool hideStatusBar) {
    const auto done = std::make_shared<DoneSignal>();
    bool hasRoot = false;
    foundation::DispatchQueue::main().sync([&] {
        if (!root_) return;
        hasRoot = true;
        presentingForScreenshot_ = true;
        root_->presentForScreenshot(cue, hideStatusBar, [weak = weak_from_this(), done] {
            if (const auto player = weak.lock()) player->presentingForScreenshot_ = false;
            done->raise();
        });
    });
    if (!hasRoot) return false;
    if (done->waitFor(presentationWaitLimit)) return true;
    QTextStream(stdout) << "preparation: the screen of " << cue->displayName() << " did not come up in time\n";
    return false;
}

QImage ScenePlayer::takeScreenshot(const std::shared_ptr<Cue>& cue, bool forOwnScreen) {
    if (!cue || !presentAndWait(cue, forOwnScreen)) return {};
    QImage picture;
    foundation::DispatchQueue::main().sync([&] {
        if (root_) picture = root_->renderForScreenshot(forOwnScreen);
    });
    if (forOwnScreen && cue->screenshot.isNull()) cue->screenshot = imaging::PackedPicture(picture);
    return picture;
}

void ScenePlayer::captureScreenshots() {
    preparingNextCue = nullptr;
    for (std::size_t index = 0; index < allCues.size(); ++index) {
        const auto& cue = allCues[index];
        preparingNextCue = index + 1 < allCues.size() ? allCues[index + 1] : nullptr;
        if (cue->keepsOwnScreenshot()) takeScreenshot(cue, true);
        bool wantsNext = false;
        for (const auto& setting : cue->settings) {
            const auto capture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(setting->settingType);
            if (capture && capture->useNextScreen) wantsNext = true;
        }
        if (!wantsNext) continue;
        const imaging::PackedPicture packedNext(takeScreenshot(preparingNextCue, false));
        for (const auto& setting : cue->settings) {
            const auto capture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(setting->settingType);
            if (!capture || !capture->useNextScreen) continue;
            capture->capturedImage = packedNext;
            capture->calibratedImagePath.reset();
        }
    }
}

void ScenePlayer::prepare(const CueList& cues) {
    // Both passes, and every cue showing the same picture, share one decode of each file.
    const DecodedImageCache::Scope decodedOnce;
    auto& main = foundation::DispatchQueue::main();
    // The reaction frames of the look the last scene played in.
    ReactionFrames::clear();
    globalCallStartTimer.reset();
    enableTypingAllKeys = false;
    lastAudioInputIndex.reset();
    isRunning = true;
    if (std::any_of(cues.begin(), cues.end(), [](const auto& cue) { return cue->needsMicrophone(); })) {
        MicrophoneRecorder::shared();
    }
    currentCallTime = 0;
    calibrated = false;
    allCues = cues;
    const auto cameraCue = std::find_if(cues.begin(), cues.end(), [](const auto& cue) { return cue->needsCamera(); });
    if (cameraCue != cues.end()) {
        const bool front = (*cameraCue)->usesFrontCameraByDefault();
        main.sync([front] { CameraFrontEnd::shared().selectCameraForScene(front); });
        // Capture starts once now, so the system asks for the camera before the scene and not on stage.
        main.sync([this] { CameraFrontEnd::shared().warmUp(isPreparing); });
    }
    // A scene after another starts with nothing current, so its first step keeps no cue of the old one.
    currentCue = nullptr;
    pastCues.clear();
    restCues.clear();
    main.sync([this] { makeRootViewController(); });
    enableCalibrate = false;

    // The microphone starts once for the cues that need it, as far as the first that needs screenshots,
    // so the system asks for it now and not on stage; then it stops again.
    bool needsScreenshots = false;
    bool warmsMicrophone = false;
    for (const auto& cue : allCues) {
        if (cue->needsMicrophone()) {
            warmsMicrophone = true;
            main.async([] {
                if (const auto recorder = MicrophoneRecorder::shared()) recorder->start();
            });
        }
        if (cue->needsNextScreenCapture()) {
            needsScreenshots = true;
            break;
        }
    }
    if (warmsMicrophone) {
        main.async([] {
            if (const auto recorder = MicrophoneRecorder::shared(); recorder && recorder->isRunning()) recorder->stop();
        });
    }
    SetupProgress::postBegin(needsScreenshots ? 4 : 2);
    if (needsScreenshots) {
        main.sync([this] {
            if (root_) root_->setStatusBarAnimationDisabled(true);
        });
        isPreparing = true;
        preparePass(QStringLiteral("Screen Shot For "), true);
        main.sync([this] { applyLeadingCues(qsizetype(allCues.size())); });
        main.sync([this] { loadRootAndPreload(); });
        captureScreenshots();
        isPreparing = false;
        SetupProgress::postStep(QString());
    }
    calibrated = false;
    enableCalibrate = false;
    main.sync([this] {
        if (root_) root_->setStatusBarAnimationDisabled(false);
    });
    preparePass(QStringLiteral("Setup For "), false);
    main.sync([this] { loadRootAndPreload(); });

    isPreloading = true;
    for (const auto& cue : allCues) {
        if (std::dynamic_pointer_cast<ColorCue>(cue)) {
            main.sync([this, cue] { cue->run(*this, true, nullptr); });
        } else if (cue->reusesSceneViewController()) {
            presentAndWait(cue, false);
        }
    }
    isPreloading = false;
    calibrated = false;
    enableCalibrate = false;
    SetupProgress::postStep(QString());

    preparingNextCue = nullptr;
    pastCues.clear();
    currentCue = nullptr;
    restCues = allCues;
    lastPhotoImage = QImage();
    main.sync([this] {
        if (!root_) return;
        std::weak_ptr<ScenePlayer> weak = weak_from_this();
        root_->resetAction = [weak] {
            if (const auto player = weak.lock()) player->endScene();
        };
    });
}

void ScenePlayer::playNextCue(bool advance) {
    if (!root_) return;
    if (const auto screenOff = std::dynamic_pointer_cast<ScreenOffCue>(currentCue); screenOff && !screenOff->canSkip()) {
        screenOff->turnScreenBackOn();
        return;
    }
    const auto screen = root_->currentViewController();
    const bool animated = screen ? screen->animatesNextScene() : true;
    if (!restCues.empty() && advance) {
        if (currentCue) pastCues.push_back(currentCue);
        currentCue = restCues.front();
        restCues.erase(restCues.begin());
    } else if (restCues.empty() && advance) {
        return;
    }
    if (!currentCue) return;
    const auto cue = currentCue;
    const auto run = ++runNumber_;
    if (onCueRun) onCueRun(cue);
    std::weak_ptr<ScenePlayer> weak = weak_from_this();
    // Only the completion of the run still in force moves the scene on, and only once.
    cue->run(*this, animated, Cue::once([weak, run](bool success) {
        const auto player = weak.lock();
        if (!player || !success || player->runNumber_ != run) return;
        player->cueDidComplete(true);
    }));
}

void ScenePlayer::cueDidComplete(bool advance) {
    if (advance) playNextCue(true);
}

void ScenePlayer::goToCue(const std::shared_ptr<Cue>& target) {
    const auto found = std::find(allCues.begin(), allCues.end(), target);
    if (found == allCues.end()) return;
    if (currentCue) currentCue->cancelWaiting();
    pastCues.assign(allCues.begin(), found);
    restCues.assign(found + 1, allCues.end());
    currentCue = target;
    playNextCue(false);
}

void ScenePlayer::goBack() {
    const auto newestScreen = [](auto from, auto to) {
        return std::find_if(from, to, [](const std::shared_ptr<Cue>& cue) { return !cue->isControlCue(); });
    };
    const bool holdsScreen = std::dynamic_pointer_cast<DelayCue>(currentCue) ||
                             std::dynamic_pointer_cast<TapToAdvanceOverlayCue>(currentCue);
    auto shown = newestScreen(pastCues.rbegin(), pastCues.rend());
    if (holdsScreen) {
        if (shown == pastCues.rend()) return;
        const auto before = newestScreen(std::next(shown), pastCues.rend());
        if (before == pastCues.rend()) return;
        goToCue(*before);
        return;
    }
    if (shown != pastCues.rend()) {
        goToCue(*shown);
        return;
    }
    currentCallTime = 0;
    if (!allCues.empty()) goToCue(allCues.front());
}

void ScenePlayer::endScene() {
    // Keeps this player and its root alive until the end is done, whoever called it.
    const auto self = shared_from_this();
    const auto root = root_;
    isRunning = false;
    if (const auto recorder = MicrophoneRecorder::shared()) recorder->stop();
    if (std::any_of(allCues.begin(), allCues.end(), [](const auto& cue) { return cue->needsCamera(); })) {
        CameraFrontEnd::shared().stopIfRunning();
    }
    if (didEndAction) didEndAction();
    if (root) root->resetSceneControllers();
    ScreenBrightness::shared().changedBrightness = false;
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    for (const auto& cue : allCues) {
        cue->clearCaches();
        cue->cancelWaiting();
        cue->isRunning = false;
    }
    allCues.clear();
    didEndAction = nullptr;
    if (root) root->tearDown();
    root_.reset();
}

std::shared_ptr<ScenePlayerRootViewController> ScenePlayer::rootViewControllerWithEndAction(std::function<void()> action) {
    if (root_) root_->loadViewIfNeeded();
    didEndAction = std::move(action);
    return root_;
}

void ScenePlayer::setScreenOffAction(bool enabled, std::function<void()> action) {
    if (root_) root_->setScreenOffEndAction(enabled, std::move(action));
}

void ScenePlayer::setAppearance(Appearance look) {
    CuePlayer::setAppearance(look);
    if (root_) root_->statusValuesDidChange();
}

void ScenePlayer::setTime(const QString& time) {
    CuePlayer::setTime(time);
    if (root_) root_->statusValuesDidChange();
}

void ScenePlayer::setWifiLevel(int level) {
    const bool changed = level != wifiLevel();
    CuePlayer::setWifiLevel(level);
    if (changed && root_) root_->statusValuesDidChange();
}

void ScenePlayer::setDarkMode(bool dark) {
    CuePlayer::setDarkMode(dark);
    if (root_) root_->setOverrideUserInterfaceStyle(dark ? ui::UserInterfaceStyle::Dark : ui::UserInterfaceStyle::Light);
}

void ScenePlayer::setIgnoreTaps(bool ignore) {
    CuePlayer::setIgnoreTaps(ignore);
    if (root_) root_->applyIgnoreTaps(ignore);
}

void ScenePlayer::setCalibrateColor(const ui::Color& color) {
    CuePlayer::setCalibrateColor(color);
    if (root_) root_->showCalibrationColor(color);
}

QImage ScenePlayer::namedPicture(const QString& name) const { return PlayerAssets::image(name); }

QString ScenePlayer::shortTime() const {
    const QString lower = time().toLower();
    if (lower == QStringLiteral(" ")) return lower;
    if (lower.endsWith(QStringLiteral(" am")) || lower.endsWith(QStringLiteral(" pm"))) return lower.chopped(3);
    return lower;
}

QImage ScenePlayer::colorMatrixImage(const QImage& image, const ui::Color& color) {
    const imaging::RgbaColor factors{float(color.red()), float(color.green()), float(color.blue()), float(color.alpha())};
    return imaging::ColorMatrixFilter(factors).apply(image);
}

}  // namespace velkaro
