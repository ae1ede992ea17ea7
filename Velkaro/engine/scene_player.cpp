/*
 * Prepares a scene's cues, plays them in order and takes the scene down. Preparation runs either
 * through prepare for the whole scene, or through prepareFirstScreen and then prepareRestBehind,
 * which leaves the later cues to a queue; both hand work on the root to the main thread. During
 * play, cues move between pastCues, currentCue and restCues, and runNumber_ tells the run in force
 * from older ones. endScene cancels the queue, clears the cues and lets the root go.
 */
#include "Velkaro/engine/scene_player.h"

#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/delay_cue.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/preparation_cancellation.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/cues/theme_cue.h"
#include "Velkaro/engine/cue_preparation_queue.h"
#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/video_file_cache.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/imaging/color_calibration.h"

#include <QCoreApplication>

#include <mutex>

namespace velkaro {

const std::shared_ptr<ScenePlayer>& ScenePlayer::sharedPlayer() {
    static const std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    return player;
}

ScenePlayer::~ScenePlayer() = default;

CueStage* ScenePlayer::stage() { return root_.get(); }

// The player owns the root and hands it a weak pointer back. That pointer is empty unless a
// shared_ptr owns the player.
void ScenePlayer::makeRootViewController() {
    root_ = ScenePlayerRootViewController::create(weak_from_this());
}

// The whole scene's cues apply themselves to the player, selected or not; the selection limits
// just the screens that are made.
void ScenePlayer::applyLeadingCues(const CueSelection& selected) {
    for (const auto& cue : allCues) cue->applyToPlayer(*this);
    loadRootView(selected);
}

ScenePlayer::CueSelection ScenePlayer::firstCues(std::size_t count) const {
    CueSelection selected(allCues.size(), false);
    // The count is capped at the number of cues: asking for five of three selects the three.
    std::fill_n(selected.begin(), std::min(count, selected.size()), true);
    return selected;
}

CueList ScenePlayer::selectedCues(const CueSelection& selected) const {
    CueList cues;
    // A selection shorter than the cue list leaves the cues past its end unselected.
    for (std::size_t index = 0; index < allCues.size() && index < selected.size(); ++index) {
        if (selected[index]) cues.push_back(allCues[index]);
    }
    return cues;
}

void ScenePlayer::loadRootView(const CueSelection& selected) {
    if (!root_ || root_->isViewLoaded()) return;
    // Loading, the root makes the screens of the cues the player holds: only the selected ones' here.
    const CueList every = std::exchange(allCues, selectedCues(selected));
    root_->loadViewIfNeeded();
    // The full list has to be back before other code reads allCues, since indexes and next cues
    // are taken from it.
    allCues = every;
}

void ScenePlayer::loadRootAndPreload(const CueSelection& selected) {
    if (!root_) return;
    loadRootView(selected);
    // The view loads once per root, so after a screenshot pass loadRootView returns at once.
    // Clearing first lets the screens be made again from the settings prepared since then.
    root_->clearSceneViewControllers();
    root_->preloadScenes(selectedCues(selected));
}

void ScenePlayer::preparePass(const QString& messagePrefix, bool screenshotPass, const CueSelection& selected) {
    // The total counts the selected cues, which matches the one step posted for each of them
    // below.
    SetupProgress::postBegin(qsizetype(std::count(selected.begin(), selected.end(), true)));
    for (std::size_t index = 0; index < allCues.size() && index < selected.size(); ++index) {
        if (!selected[index]) continue;
        const auto& cue = allCues[index];
        cue->isRunning = true;
        const QString message = messagePrefix + cue->displayName();
        screenshotPass ? SetupProgress::postScreenshotStep(message) : SetupProgress::postStep(message);
        // The neighbour comes from the full list, so a cue learns its true successor even when
        // that one is not selected. The last cue gets null.
        cue->prepare(*this, index + 1 < allCues.size() ? allCues[index + 1] : nullptr);
    }
    SetupProgress::postEnd();
    SetupProgress::postStep(QString());
}

// Shows the cue's screen from the main thread and blocks the calling thread until it is up, the
// limit has passed or the preparation is cancelled. True means that the screen came up.
bool ScenePlayer::presentAndWait(const std::shared_ptr<Cue>& cue, bool hideStatusBar) {
    const auto cancellation = PreparationCancellation::current();
    // Raised on the main thread, read under the cancellation's lock.
    struct Presentation {
        bool done = false;
        bool outOfTime = false;
        foundation::TimerPtr limit;
    };
    const auto presentation = std::make_shared<Presentation>();
    bool hasRoot = false;
    const bool asked = cancellation->runOnMainThread([&] {
        if (!root_) return;
        hasRoot = true;
        presentingForScreenshot_ = true;
        // The limit runs on the clock the screen comes up on, so a loaded machine never cuts a screen short
        // and a headless run's verdict is the same in every run.
        presentation->limit = foundation::Clock::shared().schedule(
            presentationWaitLimit, [cancellation, weak = std::weak_ptr(presentation)] {
                // The presentation owns this timer, so the timer holds it weakly; a strong pointer
                // would tie the two into a cycle.
                if (const auto waiting = weak.lock()) cancellation->tell([&] { waiting->outOfTime = true; });
            });
        root_->presentForScreenshot(cue, hideStatusBar, [weak = weak_from_this(), cancellation, presentation] {
            if (const auto player = weak.lock()) player->presentingForScreenshot_ = false;
            presentation->limit->invalidate();
            cancellation->tell([&] { presentation->done = true; });
        });
    });
    // Without a root neither flag would be raised, so the wait below must not start.
    if (!asked || !hasRoot) return false;
    bool cameUp = false;
    cancellation->waitUntil([&] {
        // done is read before outOfTime is considered, so a screen that came up just as the limit
        // ran out still counts as up.
        cameUp = presentation->done;
        return cameUp || presentation->outOfTime;
    });
    if (cameUp) return true;
    // A cancelled preparation ends quietly; the line below is for a screen that was too slow.
    if (cancellation->isCancelled()) return false;
    QTextStream(stdout) << "preparation: the screen of " << cue->displayName() << " did not come up in time\n";
    return false;
}

// Shows the cue's screen, then renders the root on the main thread. The result is a null image if
// there is no cue or its screen did not come up. forOwnScreen also hides the status bar and keeps
// the picture as the cue's screenshot, unless it already has one.
QImage ScenePlayer::takeScreenshot(const std::shared_ptr<Cue>& cue, bool forOwnScreen) {
    if (!cue || !presentAndWait(cue, forOwnScreen)) return {};
    QImage picture;
    PreparationCancellation::current()->runOnMainThread([&] {
        if (root_) picture = root_->renderForScreenshot(forOwnScreen);
    });
    if (forOwnScreen && cue->screenshot.isNull()) cue->screenshot = imaging::PackedPicture(picture);
    return picture;
}

void ScenePlayer::captureScreenshots(const CueSelection& selected) {
    preparingNextCue = nullptr;
    for (std::size_t index = 0; index < allCues.size() && index < selected.size(); ++index) {
        if (!selected[index]) continue;
        const auto& cue = allCues[index];
        // Set before either picture is taken, so the player knows the cue's successor while the
        // screens come up.
        preparingNextCue = index + 1 < allCues.size() ? allCues[index + 1] : nullptr;
        if (cue->keepsOwnScreenshot()) takeScreenshot(cue, true);
        if (!capturesNextScreen(*cue)) continue;
        // One picture of the next screen serves all the cue's settings that ask for it. After the
        // last cue there is no next one, so takeScreenshot returns a null image and that is what
        // gets stored.
        const imaging::PackedPicture packedNext(takeScreenshot(preparingNextCue, false));
        for (const auto& setting : cue->settings) {
            const auto capture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(setting->settingType);
            if (!capture || !capture->useNextScreen) continue;
            capture->capturedImage = packedNext;
            // A calibrated image path from before belongs to the earlier picture, so it is dropped
            // with it.
            capture->calibratedImagePath.reset();
        }
    }
}

bool ScenePlayer::capturesNextScreen(const Cue& cue) {
    return std::any_of(cue.settings.begin(), cue.settings.end(), [](const auto& setting) {
        // The cast gives null for other kinds of setting, which then count as no capture.
        const auto capture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(setting->settingType);
        return capture && capture->useNextScreen;
    });
}

// Resets the player for a new scene, makes its root, warms up the camera and microphone where cues
// need them and, if a cue uses its next screen's picture, runs the screenshot pass. It has to come
// before the setup pass, which works on the cue list and root put in place here.
void ScenePlayer::beginPreparation(const CueList& cues, const CueSelection& screenshots) {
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
        // The first cue that needs a camera picks the side for the whole scene.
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
    for (std::size_t index = 0; index < allCues.size(); ++index) {
        if (allCues[index]->needsMicrophone()) {
            warmsMicrophone = true;
            main.async([] {
                if (const auto recorder = MicrophoneRecorder::shared()) recorder->start();
            });
        }
        if (allCues[index]->needsNextScreenCapture()) {
            // Wanting a next screen is not enough: with nothing selected for screenshots the pass
            // is skipped.
            needsScreenshots = std::find(screenshots.begin(), screenshots.end(), true) != screenshots.end();
            break;
        }
    }
    if (warmsMicrophone) {
        // Queued behind the starts posted in the loop, and it checks isRunning because a start may
        // have had no effect.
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
        // The order carries the pass: settings are prepared, then applied to the player and built
        // into screens, and then those screens are photographed. The captured pictures are in
        // place when the setup pass runs afterwards.
        preparePass(QStringLiteral("Screen Shot For "), true, screenshots);
        main.sync([this, &screenshots] { applyLeadingCues(screenshots); });
        main.sync([this, &screenshots] { loadRootAndPreload(screenshots); });
        captureScreenshots(screenshots);
        isPreparing = false;
        SetupProgress::postStep(QString());
    }
    // Reset a second time because the screenshot pass applies and shows cues after the first
    // reset.
    calibrated = false;
    enableCalibrate = false;
    main.sync([this] {
        if (root_) root_->setStatusBarAnimationDisabled(false);
    });
}

// Goes once through what can be shown ahead: colour cues run on the main thread, and cues that
// reuse their screen's controller are presented and waited for. Other cues are passed over.
// isPreloading is up for the whole walk.
void ScenePlayer::preloadPresentations(const CueList& cues) {
    isPreloading = true;
    for (const auto& cue : cues) {
        if (std::dynamic_pointer_cast<ColorCue>(cue)) {
            // The completion is null, so running the cue here cannot step the scene.
            foundation::DispatchQueue::main().sync([this, cue] { cue->run(*this, true, nullptr); });
        } else if (cue->reusesSceneViewController()) {
            presentAndWait(cue, false);
        }
    }
    isPreloading = false;
    calibrated = false;
    enableCalibrate = false;
    SetupProgress::postStep(QString());
}

void ScenePlayer::finishPreparation() {
    preparingNextCue = nullptr;
    pastCues.clear();
    currentCue = nullptr;
    // Nothing is current and the whole list is still to come, so the first playNextCue(true) takes
    // the first cue.
    restCues = allCues;
    lastPhotoImage = QImage();
    foundation::DispatchQueue::main().sync([this] {
        if (!root_) return;
        std::weak_ptr<ScenePlayer> weak = weak_from_this();
        // The player owns the root, so an action that held the player strongly would keep both
        // alive.
        root_->resetAction = [weak] {
            if (const auto player = weak.lock()) player->endScene();
        };
    });
}

void ScenePlayer::prepare(const CueList& cues) {
    // Locals are destroyed in reverse order, so the two cache scopes below close before this lock
    // is released.
    const std::lock_guard serial(CuePreparationQueue::settingsMutex());
    // Both passes, and every cue showing the same picture, share one decode of each file.
    const DecodedImageCache::Scope decodedOnce;
    const VideoFileCache::Scope videosOnce;
    const CueSelection every(cues.size(), true);
    openVideosAhead(cues, every);
    beginPreparation(cues, every);
    preparePass(QStringLiteral("Setup For "), false, every);
    foundation::DispatchQueue::main().sync([this, &every] { loadRootAndPreload(every); });
    preloadPresentations(allCues);
    finishPreparation();
}

// Prepares the cues up to and including the first screen, along with the next-screen pictures the
// scene needs, and makes a queue for the rest. The queue does not start here; prepareRestBehind
// does that.
void ScenePlayer::prepareFirstScreen(const CueList& cues) {
    // A scene still prepared behind stops here, before this one changes the player.
    foundation::DispatchQueue::main().sync([this] {
        if (const auto behind = std::exchange(behind_, nullptr)) behind->cancel();
    });
    const std::lock_guard serial(CuePreparationQueue::settingsMutex());
    const DecodedImageCache::Scope decodedOnce;
    const VideoFileCache::Scope videosOnce;
    const auto firstScreen = std::find_if(cues.begin(), cues.end(), [](const auto& cue) { return !cue->isControlCue(); });
    // Two control cues followed by a screen give 3. A scene of control cues alone is taken whole.
    const std::size_t leading = firstScreen == cues.end() ? cues.size() : std::size_t(firstScreen - cues.begin()) + 1;
    CueSelection prepared = nextScreenCaptures(cues);
    // This union of the captures' cues and the leading ones decides which videos to open. The
    // screenshot pass and the setup pass below get their own, narrower selections.
    std::fill_n(prepared.begin(), std::min(leading, prepared.size()), true);
    openVideosAhead(cues, prepared);
    beginPreparation(cues, nextScreenCaptures(cues));
    const CueSelection first = firstCues(leading);
    preparePass(QStringLiteral("Setup For "), false, first);
    foundation::DispatchQueue::main().sync([this, &first] { loadRootAndPreload(first); });
    preloadPresentations(selectedCues(first));
    finishPreparation();
    auto behind = makeQueueBehind(leading);
    // Stored on the main thread, where the previous queue was taken out above.
    foundation::DispatchQueue::main().sync([this, &behind] { behind_ = std::move(behind); });
}

ScenePlayer::CueSelection ScenePlayer::nextScreenCaptures(const CueList& cues) {
    // A picture of a next screen is part of what shows, so every one is taken first, of its cue's next
    // screen prepared as the whole scene's preparation would have it: after the themes and colour
    // corrections before it. The pictures a screen shows of itself while it comes up are left out: the
    // first screen is up before it shows, and the others are prepared with the scene on show.
    CueSelection selected(cues.size(), false);
    std::optional<std::size_t> last;
    for (std::size_t index = 0; index < cues.size(); ++index) {
        if (!capturesNextScreen(*cues[index])) continue;
        selected[index] = true;
        if (index + 1 < cues.size()) selected[index + 1] = true;
        last = std::min(index + 1, cues.size() - 1);
    }
    // Theme and colour cues count up to the last screen captured. With themes at 0 and 5 and a
    // capture at 2, cues 2 and 3 are selected and last is 3; this loop adds 0 and leaves 5 out.
    for (std::size_t index = 0; last && index <= *last; ++index) {
        if (changesWholePlayer(*cues[index])) selected[index] = true;
    }
    return selected;
}

void ScenePlayer::openVideosAhead(const CueList& cues, const CueSelection& selected) {
    QStringList videos;
    for (std::size_t index = 0; index < cues.size() && index < selected.size(); ++index) {
        if (selected[index]) videos += cues[index]->videoFilesToOpen();
    }
    VideoFileCache::openAhead(videos);
}

bool ScenePlayer::changesWholePlayer(const Cue& cue) {
    return dynamic_cast<const ThemeCue*>(&cue) || dynamic_cast<const ColorCue*>(&cue);
}

void ScenePlayer::prepareRestBehind() {
    if (!behind_) return;
    // Once the main thread turns no more, a preparation waiting for it would hold the exit for ever.
    if (const auto* application = QCoreApplication::instance(); application && !std::exchange(cancelsBehindAtQuit_, true)) {
        // Connected once per player, as the flag turns true on the first call with an application.
        // The slot looks behind_ up when the application quits, so the one connection also covers
        // queues of later scenes.
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [weak = weak_from_this()] {
            if (const auto player = weak.lock(); player && player->behind_) player->behind_->cancel();
        });
    }
    behind_->start();
}

std::shared_ptr<CuePreparationQueue> ScenePlayer::makeQueueBehind(std::size_t firstUnprepared) {
    const std::weak_ptr<ScenePlayer> weak = weak_from_this();
    // The callbacks share this copy of the list, so their indexes stay valid and the cues stay
    // alive after endScene has emptied allCues.
    const CueList cues = allCues;
    CuePreparationQueue::Work work;
    work.prepareSettings = [weak, cues](std::size_t index) {
        const auto player = weak.lock();
        if (!player) return;
        cues[index]->isRunning = true;
        cues[index]->prepare(*player, index + 1 < cues.size() ? cues[index + 1] : nullptr);
    };
    work.loadScreens = [weak, cues](std::size_t index) {
        const auto player = weak.lock();
        // Adds the screens still lacking instead of clearing first as loadRootAndPreload does,
        // because the scene may already be showing one of them.
        if (player && player->root_) player->root_->preloadMissingScenes(*cues[index]);
    };
    // Undoes what prepareSettings did to a cue. endScene skips the cue that is being prepared at
    // that moment and relies on this for it.
    work.discard = [cues](std::size_t index) {
        cues[index]->clearCaches();
        cues[index]->isRunning = false;
    };
    // The look and the colour correction are the whole player's: set ahead, they would change the screen on show.
    work.waitsToBeReached = [cues](std::size_t index) { return changesWholePlayer(*cues[index]); };
    // Opened while the first screen's scope is still open, so the cues behind share its pictures and the
    // calls' drawn buttons instead of each decoding and drawing its own.
    work.heldWhilePreparing = std::make_shared<DecodedImageCache::Scope>();
    return std::make_shared<CuePreparationQueue>(cues.size(), firstUnprepared, std::move(work));
}

// Steps the scene. With advance, the next of restCues becomes current; without it, the current cue
// runs as it stands, which is how goToCue starts its target.
void ScenePlayer::playNextCue(bool advance) {
    if (!root_) return;
    if (const auto screenOff = std::dynamic_pointer_cast<ScreenOffCue>(currentCue); screenOff && !screenOff->canSkip()) {
        // A dark screen that may not be skipped uses the step up: the screen comes back on and the
        // scene stays where it is.
        screenOff->turnScreenBackOn();
        return;
    }
    const auto screen = root_->currentViewController();
    // Asked of the screen being left, before the next cue can replace it.
    const bool animated = screen ? screen->animatesNextScene() : true;
    if (!restCues.empty() && advance) {
        if (currentCue) pastCues.push_back(currentCue);
        currentCue = restCues.front();
        restCues.erase(restCues.begin());
    } else if (restCues.empty() && advance) {
        // At the end of the scene a further step changes nothing, and the last cue stays current.
        return;
    }
    if (!currentCue) return;
    if (behind_) {
        const auto index = std::size_t(std::find(allCues.begin(), allCues.end(), currentCue) - allCues.begin());
        if (!behind_->isPrepared(index)) {
            // The step waits for its own cue only; a newer step or the scene's end drops it.
            const auto asked = ++runNumber_;
            // Taking a new run number also voids the completion of the cue that ran before, so it
            // cannot push the scene on during the wait.
            behind_->whenPrepared(index, [weak = weak_from_this(), asked, animated] {
                const auto player = weak.lock();
                if (player && player->runNumber_ == asked) player->runCurrentCue(animated);
            });
            if (holdUntilPrepared) {
                // The hold ends when the cue is prepared, and also when a newer step, the end of
                // the scene or the loss of the player makes waiting pointless.
                holdUntilPrepared([weak = weak_from_this(), asked, index] {
                    const auto player = weak.lock();
                    return !player || !player->behind_ || player->runNumber_ != asked || player->behind_->isPrepared(index);
                });
            }
            return;
        }
    }
    runCurrentCue(animated);
}

void ScenePlayer::runCurrentCue(bool animated) {
    if (!currentCue) return;
    // A local copy keeps the cue alive while it runs, since a completion during run can already
    // replace currentCue.
    const auto cue = currentCue;
    const auto run = ++runNumber_;
    if (onCueRun) onCueRun(cue);
    std::weak_ptr<ScenePlayer> weak = weak_from_this();
    // Only the completion of the run still in force moves the scene on, and only once.
    cue->run(*this, animated, Cue::once([weak, run](bool success) {
        const auto player = weak.lock();
        // If run 7 is waiting and a jump starts run 8, the late completion of 7 finds another
        // number and is dropped. The number is set before run is called, so a cue that completes
        // at once still matches.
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
    // The split follows scene order and not what was played: with cues A, B, C and D and C as the
    // target, A and B are past and D is the rest.
    pastCues.assign(allCues.begin(), found);
    restCues.assign(found + 1, allCues.end());
    currentCue = target;
    playNextCue(false);
}

void ScenePlayer::goBack() {
    const auto newestScreen = [](auto from, auto to) {
        return std::find_if(from, to, [](const std::shared_ptr<Cue>& cue) { return !cue->isControlCue(); });
    };
    // These cues leave the screen before them on show, so the newest screen in pastCues is the one
    // already visible. With A and B past and a delay current, the search goes on past B to A; with
    // a screen of its own current, it stops at B.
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
    // No earlier screen is left, so the scene starts over and the call time with it.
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
    // A cue whose settings a worker prepares right now is that worker's to undo.
    std::shared_ptr<Cue> preparing;
    // Taken out before anything else is cleared, so waits that test behind_ see that the scene has
    // ended.
    if (const auto behind = std::exchange(behind_, nullptr)) {
        if (const auto index = behind->cancel(); index && *index < allCues.size()) preparing = allCues[*index];
    }
    // Runs while the cues and the root are still in place; both are cleared afterwards.
    if (didEndAction) didEndAction();
    if (root) root->resetSceneControllers();
    ScreenBrightness::shared().changedBrightness = false;
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    for (const auto& cue : allCues) {
        if (cue == preparing) continue;
        cue->clearCaches();
        cue->cancelWaiting();
        cue->isRunning = false;
    }
    allCues.clear();
    didEndAction = nullptr;
    if (root) root->tearDown();
    // With no root playNextCue returns at its first check, so a late completion cannot step an
    // ended scene.
    root_.reset();
}

std::shared_ptr<ScenePlayerRootViewController> ScenePlayer::rootViewControllerWithEndAction(std::function<void()> action) {
    // The view is loaded before the root is handed out. Without a prepared scene the result is
    // null, though the action is still stored.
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
    // Stored before the root is told, so a root that reads the time back gets the new one.
    CuePlayer::setTime(time);
    if (root_) root_->statusValuesDidChange();
}

void ScenePlayer::setWifiLevel(int level) {
    // Compared before the base class overwrites the old level, so setting the same level again
    // does not notify the root.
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

// "9:41 AM" becomes "9:41 am" and loses its last three characters, giving "9:41"; "21:41" has no
// such ending and stays as it is. A single space is returned unchanged.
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
