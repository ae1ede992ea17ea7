#include "Velkaro/engine/engine_test_support.h"

#include "Velkaro/engine/cue_preparation_queue.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "platform/ui/images/asset_catalog.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <semaphore>
#include <set>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A player that shows its scene's first screen as the preview does, the rest prepared behind it. The
// workers' results reach the main thread only when it turns, so a test sees each stage in between.
class FirstScreenScene {
public:
    FirstScreenScene() : player(std::make_shared<ScenePlayer>()) {}
    ~FirstScreenScene() { player->endScene(); }

    void start(const CueList& cues) {
        prepareFirstScreen(*player, cues, [this] { foundation::pumpMainLoop(clock.clock(), 0.02); });
        root = player->rootViewControllerWithEndAction({});
        player->playNextCue(true);
        player->prepareRestBehind();
    }
    // One worker's slice done and handed to the main thread. The main queue turns meanwhile, for work
    // that waits for it.
    void turn() {
        while (!QThreadPool::globalInstance()->waitForDone(0)) QCoreApplication::processEvents();
        foundation::pumpMainLoop(clock.clock());
    }

    void turnUntilIdle() {
        for (int slice = 0; slice < 20; ++slice) turn();
    }
    QString shown() const {
        const auto screen = std::dynamic_pointer_cast<PlaceholderSceneViewController>(root->currentViewController());
        return screen ? screen->sceneKey() : QStringLiteral("-");
    }
    QStringList loadedScreens() const {
        QStringList keys;
        for (const auto& [key, screen] : root->sceneViewControllers()) keys << key;
        return keys;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<ScenePlayerRootViewController> root;
};

CueList fourScreens() {
    return {makeCue("Sleep", "A"), makeCue("Instructions", "B"), makeCue("Email", "C"), makeCue("ScrollingImage", "D")};
}

TEST(FirstScreenPreparationTest, TheFirstScreenShowsBeforeTheLastCueIsPrepared) {
    FirstScreenScene scene;
    scene.start(fourScreens());
    EXPECT_EQ(scene.shown(), "Sleep");
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Sleep"}));

    scene.turnUntilIdle();
    EXPECT_EQ(scene.shown(), "Sleep");
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Email", "Instructions", "ScrollingImage", "Sleep"}));
    scene.root->goToNextStep();
    EXPECT_EQ(scene.shown(), "Instructions");
}

TEST(FirstScreenPreparationTest, AStepWaitsOnlyForItsOwnCue) {
    FirstScreenScene scene;
    const CueList cues = fourScreens();
    scene.start(cues);
    QStringList loadedWhenRun;
    scene.player->onCueRun = [&](const std::shared_ptr<Cue>& cue) {
        if (cue == cues[3]) loadedWhenRun = scene.loadedScreens();
    };
    scene.player->goToCue(cues[3]);
    EXPECT_EQ(scene.shown(), "Sleep");
    scene.turn();
    scene.turn();
    EXPECT_EQ(scene.shown(), "ScrollingImage");
    EXPECT_EQ(scene.player->currentCue, cues[3]);
    // The cue being prepared when the step came was let finish; the one after it was left for later.
    EXPECT_EQ(loadedWhenRun, QStringList({"Instructions", "ScrollingImage", "Sleep"}));
    scene.turnUntilIdle();
    EXPECT_TRUE(scene.loadedScreens().contains("Email"));
    EXPECT_EQ(scene.shown(), "ScrollingImage");
}

// The second scene arrives while the first still prepares behind its screen, and with a step of the
// first waiting for a cue.
TEST(FirstScreenPreparationTest, ASceneReplacedMidPreparationShowsNothingOfTheOldOne) {
    FirstScreenScene scene;
    const CueList old = fourScreens();
    scene.start(old);
    scene.player->goToCue(old[3]);
    scene.player->endScene();

    scene.start({makeCue("Photo", "P"), makeCue("Sleep", "S")});
    scene.turnUntilIdle();
    EXPECT_EQ(scene.shown(), "Photo");
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Photo", "Sleep"}));
    EXPECT_EQ(scene.player->currentCue->labelTag, "P");
    for (const auto& cue : old) EXPECT_FALSE(cue->isRunning) << cue->labelTag.toStdString();
}

// The mute buttons' pictures the calls hold, by their pixels: one for the whole scene when the calls
// behind the first screen share its drawn buttons.
std::set<qint64> mutePictures(const CueList& calls) {
    std::set<qint64> pictures;
    for (const auto& cue : calls) {
        const auto call = std::dynamic_pointer_cast<CallInProgressCue>(cue);
        if (call && call->muteButtonCache) pictures.insert(call->muteButtonCache->image.pixels().cacheKey());
    }
    return pictures;
}

TEST(FirstScreenPreparationTest, CallsPreparedBehindShareTheFirstScreensButtons) {
    testsupport::TempFolder folder;
    QImage icon(6, 6, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    ASSERT_TRUE(icon.save(folder.filePath(QStringLiteral("MuteButton_off13@3x.png"))));
    ui::AssetCatalog::shared().addFolder(folder.path());
    const CueList calls = {makeCue("Progress", "A"), makeCue("Progress", "B"), makeCue("Progress", "C")};
    FirstScreenScene scene;
    scene.start(calls);
    EXPECT_TRUE(DecodedImageCache::preparation()) << "the cues behind share the pictures while they are prepared";

    scene.turnUntilIdle();
    for (const auto& cue : calls) {
        const auto call = std::static_pointer_cast<CallInProgressCue>(cue);
        ASSERT_TRUE(call->muteButtonCache && !call->muteButtonCache->image.isNull()) << cue->labelTag.toStdString();
    }
    EXPECT_EQ(mutePictures(calls).size(), 1u);
    EXPECT_FALSE(DecodedImageCache::preparation()) << "the pictures go once the last cue is prepared";
}

// Ended with cues left to prepare, or replaced by another scene, the scene lets its pictures go.
TEST(FirstScreenPreparationTest, AnEndedOrReplacedSceneLetsItsPicturesGo) {
    for (const bool replaced : {false, true}) {
        FirstScreenScene scene;
        scene.start(fourScreens());
        ASSERT_TRUE(DecodedImageCache::preparation());
        const auto first = DecodedImageCache::preparation();
        scene.player->endScene();
        EXPECT_FALSE(DecodedImageCache::preparation());
        if (!replaced) continue;
        scene.start({makeCue("Photo", "P"), makeCue("Sleep", "S")});
        EXPECT_NE(DecodedImageCache::preparation(), first) << "the new scene's pictures are its own";
        scene.turnUntilIdle();
        EXPECT_FALSE(DecodedImageCache::preparation());
    }
}

TEST(FirstScreenPreparationTest, PicturesOfNextScreensAreTakenBeforeTheFirstScreenShows) {
    const QString capture = setting("Picture", R"({"TypeID": "ScreenCaptureImageFileSetting", "UseNextScreen": true})");
    const CueList cues = {makeCue("Sleep", "A"), makeCue("Instructions", "B"), makeCue("Email", "C", {capture}),
                          makeCue("ScrollingImage", "D")};
    FirstScreenScene scene;
    scene.start(cues);
    EXPECT_EQ(scene.shown(), "Sleep");
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Sleep"}));
    const auto picture = std::dynamic_pointer_cast<ScreenCaptureImageFileSetting>(cues[2]->settings.front()->settingType);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->capturedImage.isNull());
}

// A headless run prepares each later cue only when a step reaches it, and the step does not return before
// that cue shows, so the clock never moves while a cue waits for its preparation.
TEST(FirstScreenPreparationTest, AHeldStepShowsItsCueBeforeItReturnsTheClockStandingStill) {
    FirstScreenScene scene;
    prepareFirstScreen(*scene.player, fourScreens(), [&scene] { foundation::pumpMainLoop(scene.clock.clock(), 0.02); });
    scene.root = scene.player->rootViewControllerWithEndAction({});
    scene.player->holdUntilPrepared = [](const std::function<bool()>& prepared) {
        while (!prepared()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    };
    scene.player->playNextCue(true);
    EXPECT_EQ(scene.shown(), "Sleep");
    const double started = scene.clock.clock().now();

    scene.root->goToNextStep();
    EXPECT_EQ(scene.shown(), "Instructions");
    EXPECT_EQ(scene.clock.clock().now(), started);
    scene.turnUntilIdle();
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Instructions", "Sleep"})) << "nothing prepared ahead of the steps";
    scene.root->goToNextStep();
    EXPECT_EQ(scene.shown(), "Email");
}

// Two looks as groups; the second theme comes after two screens.
const QByteArray twoThemes = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
    "GroupSettings": [
      {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "early", "Settings": [
        {"SettingName": "Time", "SettingType": {"TypeID": "TextSetting", "Text": "9:41"}}]},
      {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "late", "Settings": [
        {"SettingName": "Time", "SettingType": {"TypeID": "TextSetting", "Text": "10:09"}}]}],
    "Cues": [
      {"TypeTag": "SetTheme", "LabelTag": "T1", "Settings": [{"SettingName": "Theme", "SettingType":
        {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "early"}}]},
      {"TypeTag": "Sleep", "LabelTag": "A", "Settings": []},
      {"TypeTag": "Instructions", "LabelTag": "B", "Settings": []},
      {"TypeTag": "SetTheme", "LabelTag": "T2", "Settings": [{"SettingName": "Theme", "SettingType":
        {"TypeID": "GroupSetting", "GroupTypeID": "Theme", "GroupName": "late"}}]},
      {"TypeTag": "Email", "LabelTag": "C", "Settings": []}]})";

TEST(FirstScreenPreparationTest, ALaterThemeWaitsUntilTheSceneReachesIt) {
    testsupport::TempFolder folder;
    const PlayableScene playable = readPlayableScene(writeSceneFolder(folder, QStringLiteral("themes"), twoThemes));
    ASSERT_EQ(playable.cues.size(), 5u);
    FirstScreenScene scene;
    scene.start(playable.cues);
    scene.turnUntilIdle();
    EXPECT_EQ(scene.player->time(), "9:41");
    EXPECT_EQ(scene.loadedScreens(), QStringList({"Instructions", "Sleep"}));

    scene.root->goToNextStep();
    EXPECT_EQ(scene.shown(), "Instructions");
    EXPECT_EQ(scene.player->time(), "9:41");
    scene.root->goToNextStep();
    scene.turnUntilIdle();
    EXPECT_EQ(scene.player->time(), "10:09");
    EXPECT_EQ(scene.shown(), "Email");
}

// One cue left to prepare, whose preparation waits for the main thread to run a part of it.
class MainThreadWaitingQueue {
public:
    MainThreadWaitingQueue() {
        CuePreparationQueue::Work work;
        work.prepareSettings = [this](std::size_t) {
            inPreparation.release();
            answered = PreparationCancellation::current()->runOnMainThread([this] { mainPartRan = true; });
        };
        work.loadScreens = [this](std::size_t) { screensLoaded = true; };
        work.discard = [this](std::size_t index) { discarded = int(index); };
        queue = std::make_shared<CuePreparationQueue>(2, 1, std::move(work));
    }
    // Until every worker has ended and what they handed to the main thread has run.
    void drain() {
        while (!QThreadPool::globalInstance()->waitForDone(0)) QCoreApplication::processEvents();
        foundation::pumpMainLoop(clock.clock());
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<CuePreparationQueue> queue;
    std::binary_semaphore inPreparation{0};
    std::atomic<bool> answered = false;
    bool mainPartRan = false;
    bool screensLoaded = false;
    std::atomic<int> discarded = -1;
};

TEST(CuePreparationQueueTest, APreparationWaitingForTheMainThreadGetsItsPartRun) {
    MainThreadWaitingQueue scene;
    scene.queue->start();
    scene.drain();
    EXPECT_TRUE(scene.answered);
    EXPECT_TRUE(scene.mainPartRan);
    EXPECT_TRUE(scene.screensLoaded);
    EXPECT_TRUE(scene.queue->isPrepared(1));
}

// As at quit: the main thread turns no more while the worker waits for it, and the scene ends.
TEST(CuePreparationQueueTest, ACancelledQueueEndsWhileItsPreparationWaitsForTheMainThread) {
    MainThreadWaitingQueue scene;
    scene.queue->start();
    scene.inPreparation.acquire();
    EXPECT_EQ(scene.queue->cancel(), std::optional<std::size_t>(1));
    const std::weak_ptr<CuePreparationQueue> gone = scene.queue;
    scene.queue.reset();
    // A bound against a hang only: the worker ends without a turn of the main thread.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(120000));
    EXPECT_FALSE(scene.answered);
    EXPECT_EQ(scene.discarded, 1);

    scene.drain();
    EXPECT_FALSE(scene.mainPartRan);
    EXPECT_FALSE(scene.screensLoaded);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace velkaro
