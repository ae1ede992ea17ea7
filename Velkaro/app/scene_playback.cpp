#include "Velkaro/app/scene_playback.h"

#include "Velkaro/app/listed_cue_rows.h"
#include "Velkaro/app/picture_fingerprint.h"
#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/preparation_line.h"
#include "Velkaro/app/render_folder.h"
#include "Velkaro/app/screen_motion.h"
#include "Velkaro/app/status_bar_report.h"
#include "Velkaro/app/termination_watch.h"
#include "Velkaro/app/temporary_library.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/video_file_cache.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/file_io.h"
#include "platform/foundation/dispatch_queues_idle.h"
#include "platform/imaging/ordered_png_writer.h"
#include "platform/media/clocked_video_system.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/interface_rotation.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/views/window.h"
#include "platform/ui/hosts/window_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <unistd.h>

namespace velkaro {

namespace {

const QString renderPhotoLibraryName = QStringLiteral("PhotoLibrary");

struct LoadedScene {
    std::unique_ptr<TemporaryLibrary> library;
    PlayableScene playable;
};

// Tells the first few lines one by one and the rest in one line of how many more.
void tellFirstFew(const QStringList& lines, const std::function<QString(qsizetype more)>& more) {
    constexpr qsizetype toldOneByOne = 10;
    for (qsizetype i = 0; i < std::min(lines.size(), toldOneByOne); ++i) writeFailureLine(lines[i]);
    if (lines.size() > toldOneByOne) writeFailureLine(more(lines.size() - toldOneByOne));
}

// What the scene plays without, said once each before it plays: a cue of a type this player does not
// know is left out, and a file a setting names that the scene lacks shows as if none were given. A scene of
// thousands of them is told in a few lines.
void tellWhatPlaysWithout(const QString& sceneFile, const Scene& scene) {
    QStringList declined;
    for (const auto& cue : scene.declinedCues()) {
        declined << QStringLiteral("%1: cue %2 is of the type \"%3\", which this player does not know: it is left out")
                        .arg(sceneFile)
                        .arg(cue.position)
                        .arg(cue.typeTag);
    }
    tellFirstFew(declined, [&sceneFile](qsizetype more) {
        return QStringLiteral("%1: %2 more cues of types this player does not know are left out").arg(sceneFile).arg(more);
    });
    QStringList missing;
    QSet<QString> seen;
    for (const auto& file : scene.missingFiles()) {
        const QString line = QStringLiteral("%1: \"%2\" names %3, which the scene does not hold: it plays without it")
                                 .arg(sceneFile, file.settingName, file.fileName);
        if (!seen.contains(line)) {
            seen.insert(line);
            missing << line;
        }
    }
    tellFirstFew(missing, [&sceneFile](qsizetype more) {
        return QStringLiteral("%1: %2 more files its settings name are not in the scene: it plays without them").arg(sceneFile).arg(more);
    });
}

std::expected<LoadedScene, QString> loadScene(const QString& sceneFile) {
    LoadedScene loaded{TemporaryLibrary::create(QDir::tempPath()), {}};
    if (!loaded.library->isValid()) return std::unexpected(QStringLiteral("cannot make a temporary library"));
    auto& coordinator = SceneFileCoordinator::shared();
    coordinator.setCueMaker(CueRegistry::makeRecord);
    if (!coordinator.useDocumentsDirectory(loaded.library->path())) {
        return std::unexpected(QStringLiteral("cannot make the temporary library's folders"));
    }
    // A scene folder (a scene of a library) plays where it is; a scene file is installed first.
    if (QFileInfo(sceneFile).isDir()) {
        if (!QFileInfo::exists(QDir(sceneFile).filePath(Scene::descriptionFileName))) {
            return std::unexpected(sceneFile + QStringLiteral(" is a folder that holds no scene"));
        }
        loaded.playable = readPlayableScene(QFileInfo(sceneFile).absoluteFilePath());
        // Refused as the app refuses to start it.
        if (loaded.playable.scene->isExpired) return std::unexpected(sceneFile + QStringLiteral(": ") + SceneInstaller::expiredSceneText);
    } else {
        SceneInstaller installer(coordinator);
        const auto installed = installer.installScene(
            sceneFile, QDir(coordinator.scenesDirectory).filePath(SceneInstaller::sceneNameForFile(sceneFile)));
        if (!installed) return std::unexpected(installed.error().untoldReason());
        loaded.playable = readPlayableScene(*installed);
    }
    tellWhatPlaysWithout(sceneFile, *loaded.playable.scene);
    return loaded;
}

// A render makes and drops whole frames all the time (each picture, each transition's snapshot). The
// allocator would hand blocks that large straight back to the system, so that every frame faults its
// pages in afresh; kept in the heap, they are reused.
constexpr int frameSizedAllocations = 64 << 20;
constexpr int heapKeptFree = 256 << 20;

void keepFramesInTheHeap() {
    mallopt(M_MMAP_THRESHOLD, frameSizedAllocations);
    mallopt(M_TRIM_THRESHOLD, heapKeptFree);
}

// Frames are reused within a screen's step and from one step to the next. What a step freed beyond that
// (a recording's pictures, a screen's layers) goes back to the system before the next step, instead of
// holding the heap at its highest for the rest of the render; pages given back fault in again when used.
constexpr std::size_t heapKeptFreeBetweenSteps = 128 << 20;

void returnFreedPages() {
    if (mallinfo2().fordblks > heapKeptFreeBetweenSteps) malloc_trim(0);
}

void useDevice(const QString& device) {
    if (!device.isEmpty()) ui::Device::current().setProfile(ui::Device::profileFor(device));
}

// The root screen in a window of the device's screen size.
std::shared_ptr<ui::Window> showRoot(const std::shared_ptr<ScenePlayerRootViewController>& root) {
    const ui::Size screen = ui::Device::current().screenSize();
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
    root->showAsRoot(window);
    root->becomeFirstResponder();
    return window;
}

// The queued events, then what falls due now, the clock standing still. A turn ends with the timers, so
// what an event (a worker's answer) scheduled for now has run before the clock may move on.
void turnAtNow(foundation::VirtualClock& clock) {
    QCoreApplication::processEvents();
    clock.runPending();
}

// A turn of the main loop that first lets the queues finish what they were given (a camera frame on its
// way to the preview, a blur) and takes what they send back, so it lands at the same time on the clock in
// every run however long the queue took.
void turnWithQueues(foundation::VirtualClock& clock) {
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (!foundation::dispatchQueuesIdle() && waited.elapsed() < ScenePlayback::queueWaitMilliseconds) {
        QThread::yieldCurrentThread();
        QCoreApplication::processEvents();
    }
    turnAtNow(clock);
}

// A stretch of time in steps of a screen refresh, a turn after each, so a camera delivers its frames
// one by one through its queue to the preview as on the phone, and the preview's cover clears after the
// frames it waits for. Each turn ends with a layout pass, as a refresh does: a list scrolling between
// pictures brings in its rows, and starts their arrival, while it moves rather than in the picture.
void pumpFrames(foundation::VirtualClock& clock, ui::View& window, double seconds) {
    const auto steps = std::llround(seconds / ScenePlayback::frameInterval);
    for (long long step = 0; step < steps; ++step) {
        turnWithQueues(clock);
        window.layoutIfNeeded();
        clock.advance(ScenePlayback::frameInterval);
    }
    turnWithQueues(clock);
    window.layoutIfNeeded();
    QCoreApplication::processEvents();
}

// A screen setting up may wait for a worker (a glass clock's digits). The clock stands still meanwhile,
// so what the worker brings lands at the same time on it in every run, however long the worker took;
// past the limit the set-up meets its own timeouts on the clock.
void awaitSetUp(foundation::VirtualClock& clock, const ScenePlayerRootViewController& root) {
    QElapsedTimer waited;
    waited.start();
    while (root.isSettingUpScene() && waited.elapsed() < ScenePlayback::setUpWaitMilliseconds) {
        turnAtNow(clock);
        QThread::msleep(1);
    }
}

// For its lifetime a later cue is prepared when the scene reaches it, the clock standing still meanwhile.
class PreparedWhenReached {
public:
    explicit PreparedWhenReached(ScenePlayer& player) : player_(player) {
        player_.holdUntilPrepared = [](const std::function<bool()>& prepared) {
            while (!prepared()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        };
    }
    ~PreparedWhenReached() { player_.holdUntilPrepared = nullptr; }
    PreparedWhenReached(const PreparedWhenReached&) = delete;
    PreparedWhenReached& operator=(const PreparedWhenReached&) = delete;

private:
    ScenePlayer& player_;
};

// A scene played headless on the virtual clock: the root in a window, the cues that ran, and one
// picture per cue run plus one per key pressed or touch given on a screen's behalf.
class HeadlessRun {
public:
    HeadlessRun(foundation::ScopedVirtualClock& clock, media::ClockedVideoSystem& videos, std::shared_ptr<ScenePlayerRootViewController> root,
                QString outputFolder, ScenePlayback::FrameObserver observer)
        : clock_(clock),
          videos_(videos),
          root_(std::move(root)),
          window_(showRoot(root_)),
          rotation_(window_, root_),
          keys_(ui::EventDispatcher::create(window_)),
          fingers_(keys_, clock_.clock()),
          host_(std::make_unique<ui::OffscreenHost>(window_)),
          folder_(std::move(outputFolder)),
          observer_(std::move(observer)) {}

    std::vector<std::shared_ptr<Cue>> runs;
    // Each cue's row on the app's scene screen, for its line.
    ListedCueRows rows;

    void pump(double seconds) { pumpFrames(clock_.clock(), *window_, seconds); }

    // Every picture on disk, and the status bar's line for each beside them.
    std::expected<void, QString> finishPictures() {
        if (auto written = pictures_.finish(); !written) return written;
        return statusBars_.writeInto(folder_);
    }

    // Until the screen and the chrome around it have done what the cue started, and at least long enough
    // for them to come up; a running camera a while after its first frame, and a screen that moves for ever
    // at the limit.
    void settle() {
        double passed = 0;
        motion_.restart();
        do {
            awaitSetUp(clock_.clock(), *root_);
            pump(ScenePlayback::settleStep);
            passed += ScenePlayback::settleStep;
        } while (passed < ScenePlayback::settleLimit && ScenePlayback::stillComingUp(passed, *root_, motion_));
    }

    // One line per cue run up to count: its number (that of its picture), type tag and label, its row on
    // the app's scene screen, whether a placeholder showed it, and the last one's note.
    void printRuns(std::size_t count, const QString& lastNote = {}) {
        const auto player = root_->player();
        QTextStream out(stdout);
        for (; printed_ < count; ++printed_) {
            const auto& cue = runs[printed_];
            const auto screen = root_->sceneViewControllers().find(cue->sceneKey(player->appearance()));
            const bool placeholder = screen != root_->sceneViewControllers().end() &&
                                     std::dynamic_pointer_cast<PlaceholderSceneViewController>(screen->second);
            out << QString::asprintf("%03zu ", printed_) << cue->typeTag() << ' ' << cue->labelTag << rows.note(*cue)
                << (placeholder ? " placeholder" : "") << (printed_ + 1 == count ? lastNote : QString()) << Qt::endl;
        }
    }

    // An alert over the screen is answered as a performer would, with its first button as shown that
    // can be pressed, once it has been pictured; one without such a button is dismissed. The note for
    // the cue's line: ' answered "Title"'.
    QString answerAlert() {
        const auto alert = std::dynamic_pointer_cast<ui::AlertController>(root_->presentedViewController());
        if (!alert) return {};
        const auto buttons = alert->displayedActions();
        const auto first = std::ranges::find_if(buttons, [](const auto& action) { return action->isEnabled(); });
        const QString note = first == buttons.end() ? QStringLiteral(" dismissed")
                                                    : QStringLiteral(" answered \"") + (*first)->title() + u'"';
        if (first == buttons.end()) alert->dismiss(false);
        else alert->select(*first);
        settle();
        return note;
    }

    // A command that ran no cue (the first one after a screen-off only wakes it) writes no picture.
    // When a screen cue and control cues ran in one command (a wait after a screen), the picture is the
    // screen cue's: a control cue shows nothing of its own.
    std::expected<void, QString> pictureNewRun() {
        if (runs.empty() || runs.size() == pictured_) return {};
        std::size_t shown = runs.size() - 1;
        for (std::size_t run = runs.size(); run-- > pictured_;) {
            if (!runs[run]->isControlCue()) {
                shown = run;
                break;
            }
        }
        pictured_ = runs.size();
        return picture(QString::asprintf("%03zu-", shown) + runs[shown]->typeTag() + QStringLiteral(".png"));
    }

    // While the screen on show waits for a performer's key or touch, it comes as a hardware key or a
    // finger gives it, a few a second, and each is pictured ("004-TypeOn_001.png" and on, after the cue's
    // own picture): a key while it is still lit, a touch once its result has come. Stops when the screen
    // moves to another cue.
    std::expected<void, QString> giveAwaitedInput() {
        const auto cueRuns = runs.size();
        const auto screen = root_->currentViewController();
        if (runs.empty() || !screen) return {};
        for (int press = 1; press <= ScenePlayback::maximumKeyPresses && screen == root_->currentViewController(); ++press) {
            double resultTime = 0;
            bool touched = false;
            if (const auto key = screen->awaitedKey()) {
                // A key no command takes would be asked for again and again.
                const bool taken = keys_->handleKey({.key = *key, .pressed = true});
                keys_->handleKey({.key = *key, .pressed = false});
                if (!taken) break;
            } else if (const auto touch = screen->awaitedTouch()) {
                touch->give(fingers_);
                resultTime = touch->resultTime;
                touched = true;
            } else {
                break;
            }
            pump(0);
            if (runs.size() != cueRuns) break;
            pump(resultTime);
            if (runs.size() != cueRuns) break;
            const QString name = QString::asprintf("%03zu-", cueRuns - 1) + runs.back()->typeTag() + QString::asprintf("_%03d.png", press);
            auto frame = currentFrame(name);
            if (!frame) return std::unexpected(frame.error());
            // A touch that moved nothing on would be asked for again and again.
            if (touched && PictureFingerprint(*frame) == lastPicture_) break;
            if (auto written = keep(name, std::move(*frame)); !written) return written;
            pump(ScenePlayback::keyPressInterval);
        }
        return {};
    }

private:
    // What the screen shows now, to be kept under the name given.
    std::expected<QImage, QString> currentFrame(const QString& name) {
        videos_.showCurrentPictures();
        // A screen that turned the window is pictured turned; the kept frame of the old shape is of no use.
        if (host_->size() != window_->bounds().size) host_ = std::make_unique<ui::OffscreenHost>(window_);
        QImage frame = host_->render();
        // The window always has a size: a frame not made is one its pixels found no memory for.
        if (frame.isNull()) return std::unexpected(QStringLiteral("out of memory: no room for the picture %1").arg(name));
        return frame;
    }

    // The frame written as the picture of that name.
    std::expected<void, QString> keep(const QString& name, QImage frame) {
        lastPicture_ = PictureFingerprint(frame);
        statusBars_.add(name, frame, *root_);
        if (auto queued = pictures_.write(QDir(folder_).filePath(name), std::move(frame)); !queued) return queued;
        if (observer_) observer_(name, *root_);
        return {};
    }

    std::expected<void, QString> picture(const QString& name) {
        auto frame = currentFrame(name);
        if (!frame) return std::unexpected(frame.error());
        return keep(name, std::move(*frame));
    }

    foundation::ScopedVirtualClock& clock_;
    media::ClockedVideoSystem& videos_;
    ScreenMotion motion_;
    std::shared_ptr<ScenePlayerRootViewController> root_;
    std::shared_ptr<ui::Window> window_;
    ui::InterfaceRotation rotation_;
    std::shared_ptr<ui::EventDispatcher> keys_;
    ui::TouchInjector fingers_;
    // One host for every picture of one shape: each paints again only what changed since the one before.
    std::unique_ptr<ui::OffscreenHost> host_;
    QString folder_;
    ScenePlayback::FrameObserver observer_;
    imaging::OrderedPngWriter pictures_;
    StatusBarReport statusBars_;
    PictureFingerprint lastPicture_;
    std::size_t printed_ = 0;
    std::size_t pictured_ = 0;
};

}  // namespace

bool ScenePlayback::stillComingUp(double passed, const ScenePlayerRootViewController& root, ScreenMotion& motion) {
    // Clock time a screen and the chrome around it take to come up, at least: some start moving a moment
    // after they show.
    constexpr double comeUpTime = 0.6;
    const auto view = root.viewIfLoaded();
    const auto window = view ? view->window() : nullptr;
    // Asked at every step, so that it tells what moved during the last one. What ends past the limit is the
    // screen's own motion: the picture does not wait for it.
    const bool moving = window && motion.stillMoving(*window, foundation::Clock::shared().now() - passed + settleLimit);
    return passed < comeUpTime || root.navigationInTransition() || root.isSettingUpScene() || moving;
}

std::expected<void, QString> ScenePlayback::render(const QString& sceneFile, const QString& outputFolder, const QString& device,
                                                  const FrameObserver& observer) {
    keepFramesInTheHeap();
    useDevice(device);
    foundation::ScopedVirtualClock clock;
    // Video plays on the clock, each picture decoded as it is due, however long decoding takes.
    media::ScopedClockedVideoSystem videos;
    // SIGINT or SIGTERM stops the render at its next step, leaving the output folder as it was.
    TerminationWatch interruption;
    const QString interruptedReason = QStringLiteral("interrupted: the pictures in ") + outputFolder + QStringLiteral(" are as they were");
    const auto interrupted = [&interruptedReason] { return std::unexpected(interruptedReason); };
    interruption.setForcedEnd({}, interruptedReason);
    auto loaded = loadScene(sceneFile);
    if (!loaded) return std::unexpected(loaded.error());
    // What the scene records (a call's hidden recording, a photo taken) stays in the render's own library:
    // a render never writes into the user's library or photos.
    installPlayerScreens(loaded->library->path());
    PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(QDir(loaded->library->path()).filePath(renderPhotoLibraryName)));
    if (interruption.requested()) return interrupted();
    auto folder = RenderFolder::beside(outputFolder);
    if (!folder) return std::unexpected(folder.error());
    interruption.setForcedEnd(folder->path(), interruptedReason);
    PlayerAssets::clearUnresolvedNames();

    const auto player = ScenePlayer::sharedPlayer();
    // One pass through the scene: a jump back would replay it until the step limit.
    player->jumpOnlyOnce = true;
    player->jumpedCues.clear();
    // The clock moves only while a screen comes up to be pictured: the preparation's own work takes no time
    // on it, so the scene starts at the same time however long the preparing thread took.
    // Each video is read once in the whole run; the first screen waits only for its own, and the later
    // cues' ones are read in the background while the first ones play.
    const VideoFileCache::Scope videosOnce;
    // Pictures are decoded, and the calls' buttons drawn, once for the whole run: the cues prepared as the
    // scene reaches them share them as the first screen's do.
    const DecodedImageCache::Scope decodedOnce;
    PreparationLine preparing(STDERR_FILENO);
    prepareFirstScreen(*player, loaded->playable.cues, [&clock, &player, &preparing] {
        preparing.update();
        turnWithQueues(clock.clock());
        if (const auto& root = player->rootViewController()) awaitSetUp(clock.clock(), *root);
        if (player->isPresentingForScreenshot()) clock.advance(preparationStep);
        else QThread::msleep(1);
    });
    preparing.finish();
    if (interruption.requested()) return interrupted();
    QStringList laterVideos;
    for (const auto& cue : loaded->playable.cues) laterVideos += cue->videoFilesToOpen();
    VideoFileCache::openAhead(laterVideos);
    const PreparedWhenReached preparedWhenReached(*player);
    bool ended = false;
    const auto root = player->rootViewControllerWithEndAction([&ended] { ended = true; });
    if (!root) return std::unexpected(QStringLiteral("the scene has no root screen"));
    HeadlessRun run(clock, videos.system(), root, folder->path(), observer);
    run.rows = ListedCueRows(*loaded->playable.scene);

    player->onCueRun = [&run](const std::shared_ptr<Cue>& cue) { run.runs.push_back(cue); };
    player->playNextCue(true);
    std::expected<void, QString> played;
    const std::size_t stepLimit = stepsPerCue * std::max<std::size_t>(loaded->playable.cues.size(), 1);
    for (std::size_t step = 0; step < stepLimit && !ended && played && !interruption.requested(); ++step) {
        run.settle();
        const auto before = run.runs.size();
        played = run.pictureNewRun();
        returnFreedPages();
        // The answer may run the next cue; its line comes with the next picture.
        run.printRuns(before, played ? run.answerAlert() : QString());
        if (played) played = run.giveAwaitedInput();
        // The presses or touches ended the screen's step: the next cue is pictured first.
        if (!played || run.runs.size() != before) continue;
        const auto current = player->currentCue;
        root->goToNextStep();
        run.pump(0);
        if (run.runs.size() == before && player->currentCue == current && player->restCues.empty()) break;
    }
    player->onCueRun = nullptr;
    if (!ended) player->endScene();
    if (played) played = run.finishPictures();
    if (!played) return played;
    interruption.holdOff();
    if (interruption.requested()) return interrupted();

    const QStringList unresolved = PlayerAssets::unresolvedNames();
    QTextStream(stdout) << "unresolved assets: " << unresolved.size() << Qt::endl;
    QFile list(QDir(folder->path()).filePath(RenderFolder::unresolvedListName));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::unexpected(QStringLiteral("cannot write ") + list.fileName());
    for (const auto& name : unresolved) list.write((name + u'\n').toUtf8());
    list.close();
    return folder->putInPlace();
}

std::expected<int, QString> ScenePlayback::showWindow(const QString& sceneFile, const QString& device) {
    useDevice(device);
    installPlayerScreens();
    auto loaded = loadScene(sceneFile);
    if (!loaded) return std::unexpected(loaded.error());
    const auto player = ScenePlayer::sharedPlayer();
    prepareScene(*player, loaded->playable.cues, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    const auto root = player->rootViewControllerWithEndAction([] { QCoreApplication::quit(); });
    if (!root) return std::unexpected(QStringLiteral("the scene has no root screen"));
    const auto window = showRoot(root);
    const ui::InterfaceRotation rotation(window, root);
    ui::WindowHost host(window);
    const auto dispatcher = ui::EventDispatcher::create(window);
    dispatcher->attachTo(host);
    host.show();
    player->playNextCue(true);
    const int code = QGuiApplication::exec();
    // Ended while the program's services live: at exit the shared player would outlive them.
    player->endScene();
    return code;
}

}  // namespace velkaro
