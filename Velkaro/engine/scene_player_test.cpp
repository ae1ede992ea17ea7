/*
 * Tests how a scene of cues is prepared, stepped through and ended, with fakes in place of the
 * status bar, microphone and camera. Constructing a PreparedScene already runs the preparation, so
 * observers, makers and fakes have to be installed before it; start() then runs the first cue.
 * Tests act through the root view controller or the player, pump to let queued work and timers
 * run, and compare the current cue with the past and remaining lists. The notification center, the
 * status bar maker, the capture providers and the reaction frames are shared by the whole process,
 * so a test that installs a maker or a fake takes it out again.
 */
#include "Velkaro/engine/engine_test_support.h"

#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/engine/microphone_recorder.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/engine/setup_progress.h"
#include "platform/foundation/notification_center.h"

#include "platform/foundation/dispatch.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

struct Step {
    QString command;  // "next", "back", "first", "key:X", "wait:S"
};

// One row of the stepping table. The scene is a function, so its cues are built only when the row
// runs. Past and rest list cue tags in scene order and leave out the current cue: A, B, C standing
// at B gives past A and rest C.
struct SteppingCase {
    const char* name;
    std::function<CueList()> scene;
    QStringList commands;
    QString current;
    QStringList past;
    QStringList rest;
};

// Runs one table command and then pumps once, so the row's next command meets a settled scene.
// Stepping, keys and the tap enter through the root, while going back is asked of the player. A
// word that matches no branch does nothing but pump, so a new command needs its own branch here.
void perform(PreparedScene& scene, const QString& command) {
    if (command == QStringLiteral("next")) {
        scene.root->goToNextStep();
    } else if (command == QStringLiteral("back")) {
        scene.player->goBack();
    } else if (command.startsWith(QStringLiteral("key:"))) {
        // Drops the four characters of "key:", so "key:SHIFT,B" hands "SHIFT,B" to the parser,
        // modifier included.
        scene.root->handleRemoteKey(RemoteKey::parse(command.mid(4)));
    } else if (command.startsWith(QStringLiteral("wait:"))) {
        const double seconds = command.mid(5).toDouble();
        // Waiting is cut into pumps of a tenth of a second: "wait:1.5" makes about fifteen, and
        // the pump that closes each command adds a little more. Rows that wait therefore keep some
        // distance between their wait and the timer they test.
        for (double passed = 0; passed < seconds; passed += 0.1) scene.pump(0.1);
    } else if (command == QStringLiteral("tap-black")) {
        scene.root->runScreenOffEndAction();
    }
    scene.pump();
}

// Builds a scene of plain screens, one Sleep cue for each tag in the given order; the tag is also
// what the expectations compare.
CueList screens(const QStringList& tags) {
    CueList cues;
    for (const auto& tag : tags) cues.push_back(makeCue("Sleep", tag));
    return cues;
}

TEST(ScenePlayerTest, SteppingTable) {
    // Each row starts from a fresh scene, and an empty command list checks what start alone does.
    // Control cues such as SetTheme and Goto pass on by themselves, so a single command can move
    // over several cues. Cues that a jump leaps over count as past although they were not shown.
    const std::vector<SteppingCase> cases = {
        {"first cue runs on start", [] { return screens({"A", "B", "C"}); }, {}, "A", {}, {"B", "C"}},
        {"next steps on", [] { return screens({"A", "B", "C"}); }, {"next", "next"}, "C", {"A", "B"}, {}},
        {"next after the last cue stays", [] { return screens({"A", "B"}); }, {"next", "next", "next"}, "B", {"A"}, {}},
        {"back twice then restarts", [] { return screens({"A", "B", "C"}); },
         {"next", "next", "back", "back", "back"}, "A", {}, {"B", "C"}},
        {"back skips control cues",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("SetTheme", "T"), makeCue("Sleep", "B")}; },
         {"next", "next", "back"}, "A", {}, {"T", "B"}},
        {"back from a waiting delay goes before its screen",
         [] {
             // A delay behind a screen begins without a further step: "next" shows B and goes
             // straight on to W. Going back from W must therefore skip B, the screen still in
             // view, and land on A, which leaves B, W and C to come.
             return CueList{makeCue("Sleep", "A"), makeCue("Sleep", "B"),
                            makeCue("Wait", "W", {setting("Delay seconds", decimal(5))}), makeCue("Sleep", "C")};
         },
         {"next", "back"}, "A", {}, {"B", "W", "C"}},
        {"delay completes after its seconds",
         [] {
             // This row and the next one bracket the 2.5 second delay: after 2.4 seconds W is
             // still current, after 2.7 the scene has moved to C without a "next".
             return CueList{makeCue("Sleep", "A"), makeCue("Wait", "W", {setting("Delay seconds", decimal(2.5))}),
                            makeCue("Sleep", "C")};
         },
         {"wait:2.4"}, "W", {"A"}, {"C"}},
        {"delay after its seconds",
         [] {
             return CueList{makeCue("Sleep", "A"), makeCue("Wait", "W", {setting("Delay seconds", decimal(2.5))}),
                            makeCue("Sleep", "C")};
         },
         {"wait:2.7"}, "C", {"A", "W"}, {}},
        {"a jump cancels the delay",
         [] {
             // The key arrives while W is still counting its second. The jump to x puts W and the
             // skipped C into the past, and the two seconds of waiting afterwards must leave x
             // current.
             return CueList{makeCue("Sleep", "A"), makeCue("Wait", "W", {setting("Delay seconds", number(1))}),
                            makeCue("Sleep", "C"), makeCue("Sleep", "x")};
         },
         {"key:x", "wait:2"}, "x", {"A", "W", "C"}, {}},
        {"first-cue key", [] { return screens({"A", "B", "C"}); }, {"next", "next", "key:1"}, "A", {}, {"B", "C"}},
        {"upper-case tag needs shift", [] { return screens({"a", "B", "C"}); }, {"key:B"}, "a", {}, {"B", "C"}},
        {"shifted tag key jumps", [] { return screens({"a", "B", "C"}); }, {"key:SHIFT,B"}, "B", {"a"}, {"C"}},
        {"go-to jumps to its tag",
         [] { return CueList{makeCue("Goto", "G", {setting("Tag name", text("C"))}), makeCue("Sleep", "B"), makeCue("Sleep", "C")}; },
         {}, "C", {"G", "B"}, {}},
        {"go-to without a match goes on",
         [] { return CueList{makeCue("Goto", "G", {setting("Tag name", text("Z"))}), makeCue("Sleep", "B")}; }, {}, "B", {"G"}, {}},
        {"go-to-step counts screens only",
         [] {
             // T and S are not screens, so the count begins at A: step 1 is A and step 2 is B.
             // Counting all cues would make step 2 the go-to cue itself.
             return CueList{makeCue("SetTheme", "T"), makeCue("GotoStep", "S", {setting("Step", number(2))}),
                            makeCue("Sleep", "A"), makeCue("Sleep", "B")};
         },
         {}, "B", {"T", "S", "A"}, {}},
        {"screen-off: first next only wakes",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("ScreenOff", "O", {setting("Tap to continue", toggle(true))}), makeCue("Sleep", "B")}; },
         {"next", "next"}, "O", {"A"}, {"B"}},
        {"screen-off: the next after waking moves on",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("ScreenOff", "O", {setting("Tap to continue", toggle(true))}), makeCue("Sleep", "B")}; },
         {"next", "next", "next"}, "B", {"A", "O"}, {}},
        {"screen-off: a tap on the dark screen wakes it",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("ScreenOff", "O", {setting("Tap to continue", toggle(true))}), makeCue("Sleep", "B")}; },
         {"next", "tap-black", "next"}, "B", {"A", "O"}, {}},
        {"screen-off wakes by its timer",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("ScreenOff", "O", {setting("Timer seconds", number(1))}), makeCue("Sleep", "B")}; },
         {"next", "wait:1.5", "next"}, "B", {"A", "O"}, {}},
        {"go-to loop stops with a line",
         [] {
             // G leads to H and H leads back to G, with no screen between them to pause on. The
             // player has to break off the circle, or start would not return; it rests at G with
             // nothing in the past.
             return CueList{makeCue("Goto", "G", {setting("Tag name", text("H"))}), makeCue("Goto", "H", {setting("Tag name", text("G"))}),
                            makeCue("Sleep", "B")};
         },
         {}, "G", {}, {"H", "B"}},
        {"go-to to itself stops",
         [] { return CueList{makeCue("Sleep", "A"), makeCue("Goto", "G", {setting("Tag name", text("G"))}), makeCue("Sleep", "B")}; },
         {"next"}, "G", {"A"}, {"B"}},
    };
    // The trace puts the row's name into a failure message, since all rows share the same three
    // expectations.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PreparedScene scene(row.scene());
        scene.start();
        for (const auto& command : row.commands) perform(scene, command);
        EXPECT_EQ(scene.current(), row.current);
        EXPECT_EQ(scene.labels(scene.player->pastCues), row.past);
        EXPECT_EQ(scene.labels(scene.player->restCues), row.rest);
    }
}

// The timer runs for two seconds. The first look comes after one second, while the screen is dark,
// and the second after two and a half, when it has woken. Waking lifts the black view but does not
// step on, so O stays current.
TEST(ScenePlayerTest, ScreenOffCoversTheScreenUntilItWakes) {
    PreparedScene scene({makeCue("Sleep", "A"), makeCue("ScreenOff", "O", {setting("Timer seconds", number(2))}), makeCue("Sleep", "B")});
    scene.start();
    scene.root->goToNextStep();
    scene.pump(1);
    const auto root = scene.root->view();
    EXPECT_FALSE(scene.root->blackView()->isHidden());
    // Being visible is not enough to cover the screen: the black view must also come last among
    // the root's subviews, in front of its siblings.
    EXPECT_EQ(root->subviews().back(), scene.root->blackView());
    scene.pump(1.5);
    EXPECT_TRUE(scene.root->blackView()->isHidden());
    EXPECT_EQ(scene.current(), "O");
}

TEST(ScenePlayerTest, ALateOrRepeatedCompletionDoesNothing) {
    PreparedScene scene(screens({"A", "B", "C"}));
    scene.start();
    // Keeps a copy of A's completion from before the step. Called later, it belongs to a cue that
    // has already been left, so it must not move the scene. C is still to come after B, so a
    // wrongly accepted call would show.
    const auto staleAction = scene.root->nextStepAction;
    scene.root->goToNextStep();
    scene.pump();
    ASSERT_EQ(scene.current(), "B");
    staleAction();
    staleAction();
    scene.pump();
    EXPECT_EQ(scene.current(), "B");
}

TEST(ScenePlayerTest, PreparationPostsItsRangesAndPreparesEachCueOnce) {
    struct Trace {
        QStringList events;
    };
    // The trace is shared with the observers, which are registered before the scene is built
    // because the notifications are posted during construction.
    auto trace = std::make_shared<Trace>();
    auto& center = foundation::NotificationCenter::defaultCenter();
    foundation::ScopedObserver begin(center, center.addObserver(SetupProgress::beginStack, [trace](const foundation::Notification& note) {
        trace->events << QStringLiteral("begin %1").arg(note.userInfo.value(SetupProgress::totalKey).toInt());
    }));
    foundation::ScopedObserver step(center, center.addObserver(SetupProgress::progress, [trace](const foundation::Notification& note) {
        trace->events << note.userInfo.value(SetupProgress::messageKey).toString();
    }));
    foundation::ScopedObserver end(center, center.addObserver(SetupProgress::endStack, [trace](const foundation::Notification&) {
        trace->events << QStringLiteral("end");
    }));
    PreparedScene scene({makeCue("SetTheme", "T"), makeCue("Sleep", "A"), makeCue("Sleep", "B")});
    // The outer range of 2 holds the set-up and the loading of views. Set-up opens a range of 3,
    // one for each cue, with the control cue T included; loading opens a range of 1 for each of
    // the two screens and none for T.
    const QStringList expected = {"begin 2", "begin 3", "Setup For Device Theme", "Setup For Sleep", "Setup For Sleep",
                                  "end", "", "begin 1", "Load View for Sleep", "end", "begin 1", "Load View for Sleep", "end", ""};
    EXPECT_EQ(trace->events, expected);
    EXPECT_TRUE(scene.player->isRunning);
    // Preparing uses up no cue: the player counts as running, yet all three cues are still to come
    // until start is called.
    EXPECT_EQ(scene.labels(scene.player->restCues), QStringList({"T", "A", "B"}));
    // The two Sleep cues share one view controller and the control cue adds none, so three cues
    // leave a single entry.
    ASSERT_EQ(scene.root->sceneViewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlaceholderSceneViewController>(scene.root->sceneViewControllers().begin()->second));
}

TEST(ScenePlayerTest, EndingTheSceneStopsWhatItScheduled) {
    auto scene = std::make_unique<PreparedScene>(
        CueList{makeCue("Sleep", "A"), makeCue("Wait", "W", {setting("Delay seconds", number(1))}), makeCue("Sleep", "B")});
    // A is followed by a delay, so start already ends at W with its one-second timer pending.
    scene->start();
    ASSERT_EQ(scene->current(), "W");
    // The weak pointer is taken before the test lets go of the root. That it can no longer be
    // locked afterwards shows that nothing, the pending delay included, still holds the root.
    std::weak_ptr<ScenePlayerRootViewController> root = scene->root;
    scene->root->resetPlayer();
    scene->root.reset();
    EXPECT_EQ(scene->endActions, 1);
    EXPECT_FALSE(scene->player->isRunning);
    EXPECT_FALSE(root.lock());
    // Two seconds are longer than the delay, so a timer that survived the end would have stepped
    // on to B by now.
    scene->pump(2);
    EXPECT_EQ(scene->current(), "W");
}

// A cue that keeps its own picture makes the scene take screenshots: four outer steps, each cue prepared
// twice, the picture taken from its own screen; a cue reusing its screen is presented once beforehand.
TEST(ScenePlayerTest, ScreenshotPassTakesOwnScreensAndPresentsReusedOnes) {
    // Both lists are declared ahead of the observers that capture them by reference. Locals are
    // destroyed in reverse order, so the lists outlive their observers.
    QStringList begins;
    auto& center = foundation::NotificationCenter::defaultCenter();
    foundation::ScopedObserver begin(center, center.addObserver(SetupProgress::beginStack, [&begins](const foundation::Notification& note) {
        begins << note.userInfo.value(SetupProgress::totalKey).toString();
    }));
    QStringList messages;
    foundation::ScopedObserver step(center, center.addObserver(SetupProgress::progress, [&messages](const foundation::Notification& note) {
        messages << note.userInfo.value(SetupProgress::messageKey).toString();
    }));
    // The main queue is busy for a while when preparation starts; preparation waits for it, never for itself.
    foundation::DispatchQueue::main().async([] { QThread::msleep(200); });
    PreparedScene scene({makeCue("Sleep", "A"), makeCue("Recents", "R"), makeCue("Sleep", "B")});
    // The first range posted is the outermost one. If none was posted, value(0) gives an empty
    // string, and the test fails without reading past the list.
    EXPECT_EQ(begins.value(0), "4");
    EXPECT_EQ(messages.filter(QRegularExpression("^Screen Shot For ")).size(), 3);
    EXPECT_EQ(messages.filter(QRegularExpression("^Setup For ")).size(), 3);
    EXPECT_EQ(messages.count(QString()), 4);
    // Index 1 is the Recents cue: allCues keeps the scene's order.
    const auto recents = scene.player->allCues[1];
    EXPECT_FALSE(recents->screenshot.isNull());
    EXPECT_TRUE(scene.player->allCues[0]->screenshot.isNull());
    EXPECT_FALSE(scene.player->isPreparing);
    EXPECT_FALSE(scene.player->isPreloading);
    // The pre-presentation showed the reused screen; the scene still starts at its first cue.
    scene.start();
    EXPECT_EQ(scene.current(), "A");
}

// The conversation shows a picture of itself while its live screen comes up.
TEST(ScenePlayerTest, AMessagesCueKeepsAScreenshotOfItsOwnScreen) {
    PreparedScene scene({makeCue("Sleep", "A"), makeCue("Messages", "M")});
    // The Sleep cue is the counterexample: in the same scene it gets no picture, so a screenshot
    // pass does not hand one to each cue.
    EXPECT_TRUE(scene.player->allCues[0]->screenshot.isNull());
    EXPECT_FALSE(scene.player->allCues[1]->screenshot.isNull());
}

// The status bar comes from above through its maker; the root holds it in its slot and keeps it told.
TEST(ScenePlayerTest, StatusBarSlotTakesTheRegisteredBar) {
    // Records what the root last told it. Visible starts as true, so finding it false later proves
    // that an update delivered the cue's "None".
    struct Bar : StatusBarHost {
        std::shared_ptr<ui::View> view() override { return bar; }
        void update(const StatusBarState& state, const ScenePlayer& player) override {
            ++updates;
            visible = state.visible;
            time = player.time();
        }
        std::shared_ptr<ui::View> bar = ui::make<ui::View>();
        int updates = 0;
        bool visible = true;
        QString time;
    };
    auto made = std::make_shared<Bar>();
    // The maker must be set before the scene is built and is cleared directly afterwards, so no
    // later test receives this bar. The root keeps the bar it was given.
    StatusBarHost::setMaker([made] { return made; });
    PreparedScene scene({makeCue("Sleep", "A", {setting("StatusBar", choice("None"))})});
    StatusBarHost::setMaker(nullptr);
    EXPECT_EQ(scene.root->statusBar(), made);
    EXPECT_TRUE(made->bar->isDescendant(*scene.root->view()));
    scene.start();
    EXPECT_FALSE(made->visible);
    // "None" hides the bar's values, not its slot: the slot also shows the hardware's island or notch.
    for (auto holder = made->bar->superview(); holder; holder = holder->superview()) EXPECT_FALSE(holder->isHidden());
    scene.player->setTime("9:41 AM");
    // Read without pumping: setting the time has to update the bar within the call itself.
    EXPECT_EQ(made->time, "9:41 AM");
    EXPECT_EQ(scene.player->shortTime(), "9:41");
    EXPECT_GT(made->updates, 2);
}

// A screen's accessory goes into the bar through the root and out again; without a bar, or for a view the
// bar does not hold, nothing moves.
TEST(ScenePlayerTest, StatusBarAccessoriesGoIntoTheBarAndOutAgain) {
    struct Bar : StatusBarHost {
        std::shared_ptr<ui::View> view() override { return bar; }
        void update(const StatusBarState&, const ScenePlayer&) override {}
        std::shared_ptr<ui::View> bar = ui::make<ui::View>();
    };
    auto made = std::make_shared<Bar>();
    StatusBarHost::setMaker([made] { return made; });
    PreparedScene scene({makeCue("Sleep", "A")});
    StatusBarHost::setMaker(nullptr);
    const auto line = ui::make<ui::View>();
    scene.root->addStatusBarAccessory(line);
    EXPECT_EQ(line->superview(), made->bar);
    scene.root->removeStatusBarAccessory(line);
    EXPECT_FALSE(line->superview());

    const auto elsewhere = ui::make<ui::View>();
    const auto holder = ui::make<ui::View>();
    holder->addSubview(elsewhere);
    // The view sits in another holder, so the removal must leave it there and not pull it out of a
    // parent the bar does not own.
    scene.root->removeStatusBarAccessory(elsewhere);
    EXPECT_EQ(elsewhere->superview(), holder);
    // The detached host has no bar to offer. The line was taken out above, so it must still be
    // without a parent after this call.
    ScreenHost::detached()->addStatusBarAccessory(line);
    EXPECT_FALSE(line->superview());
}

// Counts each start and stop, even one that changes nothing, so a count of one means exactly one
// call.
class FakeRecorder : public MicrophoneRecorder {
public:
    bool isRunning() const override { return running; }
    void start() override {
        ++starts;
        running = true;
    }
    void stop() override {
        ++stops;
        running = false;
    }
    bool running = false;
    int starts = 0, stops = 0;
};

// Keeps the argument of each stop in order: true is a stop that waits, false one that does not.
// Starts are not counted, and the argument of start is ignored.
class FakeCamera : public CameraFrontEnd {
public:
    bool isRunning() const override { return running; }
    void start(bool) override { running = true; }
    void stop(bool synchronously) override {
        stops.push_back(synchronously);
        running = false;
    }
    std::optional<CameraPosition> currentCameraPosition() const override { return position; }
    void switchCamera() override {
        // An unset position does not equal front, so the first switch from it gives front and the
        // next one back.
        position = position == CameraPosition::front ? CameraPosition::back : CameraPosition::front;
    }
    void rebuildPipeline() override { ++rebuilds; }
    bool running = false;
    std::vector<bool> stops;
    std::optional<CameraPosition> position;
    int rebuilds = 0;
};

// Installs the fakes for one test; made counts how often the recorder was asked for.
struct Capture {
    // The provider holds this object's address, so the Capture must outlive its use. Tests declare
    // it before the scene, which is then destroyed first, with the fakes still installed.
    Capture() {
        MicrophoneRecorder::setProvider([this] {
            ++made;
            return recorder;
        });
        CameraFrontEnd::setShared(camera);
    }
    ~Capture() {
        MicrophoneRecorder::setProvider(nullptr);
        CameraFrontEnd::setShared(nullptr);
    }
    std::shared_ptr<FakeRecorder> recorder = std::make_shared<FakeRecorder>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    int made = 0;
};

TEST(ScenePlayerTest, PreparationWarmsTheMicrophoneOnceAndTheSceneEndStopsIt) {
    Capture capture;
    PreparedScene scene({makeCue("Sleep", "A"), makeCue("Progress", "P"), makeCue("Sleep", "B")});
    scene.pump();
    EXPECT_GT(capture.made, 0);
    // The recorder may be asked for more than once, but it is started and stopped only once.
    EXPECT_EQ(capture.recorder->starts, 1);
    EXPECT_EQ(capture.recorder->stops, 1);
    EXPECT_FALSE(capture.recorder->running) << "preparation never leaves the microphone on";
    scene.start();
    // Started by hand to stand for a microphone in use during the scene, which the reset then has
    // to turn off.
    capture.recorder->start();
    scene.root->resetPlayer();
    EXPECT_FALSE(capture.recorder->running);
}

TEST(ScenePlayerTest, ASceneWithoutMicrophoneCuesNeitherMakesNorStartsTheRecorder) {
    Capture capture;
    PreparedScene scene({makeCue("Sleep", "A"), makeCue("Sleep", "B")});
    scene.pump();
    EXPECT_EQ(capture.made, 0);
    EXPECT_EQ(capture.recorder->starts, 0);
}

// The first cue that needs the camera picks its lens at 60 frames per second; the warm-up starts the
// capture once and leaves it stopped.
TEST(ScenePlayerTest, PreparationSelectsTheFirstCameraCuesLensAndWarmsTheCameraUp) {
    // In the first row the cue turns the camera from back to front. In the second, P asks for back
    // before Q asks for front, and P wins. The third has no camera cue: the lens stays as it was,
    // the rate is 30, and nothing is stopped.
    const struct {
        CueList cues;
        std::optional<CameraPosition> before;
        std::optional<CameraPosition> after;
        int frameRate;
        std::vector<bool> stops;
    } cases[] = {
        {{makeCue("Sleep", "A"), makeCue("Photo", "P", {setting("Default Selfie Camera", toggle(true))})},
         CameraPosition::back, CameraPosition::front, 60, {true}},
        {{makeCue("Photo", "P", {setting("Default Selfie Camera", toggle(false))}),
          makeCue("Photo", "Q", {setting("Default Selfie Camera", toggle(true))})},
         CameraPosition::front, CameraPosition::back, 60, {true}},
        {{makeCue("Sleep", "A")}, CameraPosition::front, CameraPosition::front, 30, {}},
    };
    for (const auto& c : cases) {
        Capture capture;
        // The lens has to be set before the scene is built, since preparation chooses from there.
        capture.camera->position = c.before;
        PreparedScene scene(c.cues);
        scene.pump();
        EXPECT_EQ(capture.camera->position, c.after);
        EXPECT_EQ(capture.camera->frameRate(), c.frameRate);
        EXPECT_EQ(capture.camera->stops, c.stops);
        EXPECT_FALSE(capture.camera->running) << "preparation never leaves the camera on";
        EXPECT_EQ(capture.camera->rebuilds, c.stops.empty() ? 0 : 1);
    }
}

// The scene's end stops a running camera only when one of its cues uses it; a screen's end stops it
// unless the same screen shows the next cue.
TEST(ScenePlayerTest, TheCameraStopsWithTheSceneThatUsesItAndWithTheScreenThatLeaves) {
    const struct {
        const char* tag;
        std::vector<bool> stops;
    } scenes[] = {{"VideoRecord", {true, false}}, {"Sleep", {}}};  // the preparation's warm-up stops it first, waiting
    for (const auto& c : scenes) {
        SCOPED_TRACE(c.tag);
        Capture capture;
        PreparedScene scene({makeCue(c.tag, "A")});
        // Preparation has left the camera off, so it is turned on by hand to give the scene's end
        // something to stop, or to leave alone in the Sleep scene.
        capture.camera->start(true);
        scene.player->endScene();
        EXPECT_EQ(capture.camera->stops, c.stops);
    }

    Capture capture;
    const auto screen = ui::make<ScenePlayerViewController>();
    capture.camera->start(true);
    screen->endScene(true);
    EXPECT_TRUE(capture.camera->running);
    screen->endScene(false);
    EXPECT_FALSE(capture.camera->running);
    EXPECT_EQ(capture.camera->stops, std::vector<bool>{false});
    screen->endScene(false);
    EXPECT_EQ(capture.camera->stops.size(), 1u) << "a stopped camera is not stopped again";
}

TEST(ScenePlayerTest, PreparationEmptiesTheReactionFramesOfTheLookBefore) {
    ReactionFrames::preload(false, [](const QString&) -> std::optional<ui::Image> { return ui::Image(QImage(2, 2, QImage::Format_ARGB32)); });
    // Must hold before the scene is built: had the frames never been filled, finding them empty
    // afterwards would prove nothing. The loader returns the same tiny picture for any name, since
    // only the number of frames matters here.
    ASSERT_EQ(ReactionFrames::menuBeginFrames(false).size(), 90u);
    PreparedScene scene({makeCue("Sleep", "A")});
    EXPECT_FALSE(ReactionFrames::isFilled());
    EXPECT_TRUE(ReactionFrames::menuBeginFrames(false).empty());
}

}  // namespace
}  // namespace velkaro
