/*
 * Runs short scenes through PreparedScene and checks what the scene's root, its screens and its
 * reset gestures do. Each test builds its cues, starts the scene, sends it a key, a touch or a
 * direct call, lets time pass with pump(), and reads the state back from the root, the player or a
 * recording double. The doubles stand in for screens, banners, pop-ups, panels and status bars,
 * and count or hold back the calls they get. They get in through makers and hooks that outlive a
 * single test, so a maker or hook must be in place before the scene that uses it, and one that
 * refers to a test's locals must be replaced before that test returns.
 */
#include "Velkaro/engine/engine_test_support.h"

#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/interface_rotation.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/host_input.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"
#include "testsupport/temp_folder.h"
#include "Velkaro/model/file_settings.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A screen that counts what the root asks of it.
class CountingScreen : public ScenePlayerViewController {
public:
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override {
        ScenePlayerViewController::setupScene(settings, cue);
        ++setups;
    }
    void endScene(bool same) override {
        ScenePlayerViewController::endScene(same);
        ++ends;
    }
    // Does not pass the key on to the base, so a key typed at this screen is counted and has no
    // other effect.
    void handleDownKey() override { ++downKeys; }
    int setups = 0;
    int ends = 0;
    int downKeys = 0;
};

// Reports its end as a banner does when it hides.
class Banner : public NotificationOverlay {
public:
    std::shared_ptr<ui::View> view() override { return view_; }
    void show(const SettingsByName&) override { shown = true; }
    // The action is moved out of the member before it runs, so a second hide() finds nothing to
    // call and the end is reported at most once. The skip flag goes on to the root, which uses it
    // to tell a banner pushed away (true) from one that ended by itself (false).
    void hide(bool skip) override {
        hiddenSkipping += skip ? 1 : 0;
        if (const auto action = std::exchange(didEndAction, nullptr)) action(skip);
    }
    // Counts just the hides asked for with skip set; hide(false) leaves it unchanged.
    int hiddenSkipping = 0;
    bool shown = false;

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
};

// All three cues are of one kind, so the root has two instances to swap between: A shows one, B
// the other, C the first again.
TEST(ScenePlayerRootViewControllerTest, PresentationAlternatesSecondScreensAndKeepsTheChromeOrder) {
    // The maker must be registered before the scene is prepared: both caches are read below before
    // start(), and by then they already hold the instances made from it.
    SceneScreenRegistry::registerScreen("ScrollingImage", [](Appearance) { return ui::make<CountingScreen>(); });
    PreparedScene scene({makeCue("ScrollingImage", "A"), makeCue("ScrollingImage", "B"),
                         makeCue("ScrollingImage", "C", {setting("Transition Type", choice("Cut"))})});
    // The casts prove that both caches were filled by the maker above; a screen of another class
    // would give null and stop the test at the assertion.
    const auto first = std::dynamic_pointer_cast<CountingScreen>(scene.root->sceneViewControllers().at("ScrollingImage"));
    const auto second = std::dynamic_pointer_cast<CountingScreen>(scene.root->sceneViewControllers2().at("ScrollingImage"));
    ASSERT_TRUE(first && second);
    scene.start();
    const auto shownFirst = scene.root->currentViewController();
    scene.root->goToNextStep();
    scene.pump(1);
    // Animated and a second screen cached: the other instance comes in and the outgoing one is not ended.
    EXPECT_NE(scene.root->currentViewController(), shownFirst);
    // The test does not care which of the two instances came on show first, so it looks at the
    // sum: zero means neither was ended.
    EXPECT_EQ(first->ends + second->ends, 0);
    scene.root->goToNextStep();
    scene.pump(1);
    EXPECT_EQ(scene.root->currentViewController(), shownFirst);
    // C asks for "Cut", so the instance that came in for it must carry no transition. The instance
    // is reused from A, which means the kind has to be set anew at each presentation.
    EXPECT_EQ(scene.root->currentViewController()->transitionType, ui::NavigationController::TransitionKind::None);

    const auto root = scene.root->view();
    const auto order = scene.root->chromeOrder();
    std::vector<std::size_t> positions;
    for (const auto& view : order) {
        // Turns each chrome view into its index among the root's subviews, where a higher index
        // lies further in front. Ascending positions therefore mean that the root stacks the views
        // in just the order chromeOrder() lists them. A view that is not a child gets the subview
        // count, which is larger than any real index.
        positions.push_back(std::size_t(std::find(root->subviews().begin(), root->subviews().end(), view) - root->subviews().begin()));
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(root->subviews().back(), scene.root->blackView());
}

// Ending the screen while a banner is up has two effects in one call: the banner is hidden with
// skip set, and the scene moves from A to B. The banner's own end closure is empty here, so the
// step can only come from the screen's end action.
TEST(ScenePlayerRootViewControllerTest, EndActionHidesBannersThenTakesTheNextStep) {
    SceneScreenRegistry::registerScreen("Instructions", [](Appearance) { return ui::make<CountingScreen>(); });
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "B")});
    scene.start();
    const auto banner = std::make_shared<Banner>();
    scene.root->showNotificationOverlay(banner, {}, [] {});
    scene.pump();
    ASSERT_TRUE(banner->shown);
    // Kept across the step, so that the second callDidEndAction() reaches the screen that played A
    // whatever the root shows by then.
    const auto screen = scene.root->currentViewController();
    screen->callDidEndAction();
    scene.pump();
    EXPECT_EQ(banner->hiddenSkipping, 1);
    EXPECT_EQ(scene.current(), "B");
    // The ended screen's action is gone: calling it again moves nothing.
    screen->callDidEndAction();
    scene.pump();
    EXPECT_EQ(scene.current(), "B");
}

// Showing the second banner hides the first with skip set. That still runs the first one's
// didEndAction, but the root must not pass it on to the closure, hence firstEnds stays 0 although
// the hide was reported.
TEST(ScenePlayerRootViewControllerTest, OnlyTheNewestBannerEndingByItselfCompletes) {
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    scene.start();
    int firstEnds = 0, secondEnds = 0;
    const auto first = std::make_shared<Banner>();
    const auto second = std::make_shared<Banner>();
    scene.root->showNotificationOverlay(first, {}, [&firstEnds] { ++firstEnds; });
    scene.pump();
    scene.root->showNotificationOverlay(second, {}, [&secondEnds] { ++secondEnds; });
    scene.pump();
    EXPECT_EQ(first->hiddenSkipping, 1);
    ASSERT_EQ(scene.root->notificationOverlayViews.size(), 1u);
    // Plays a banner that times out by itself: skip is false, so the root runs the closure given
    // with it and also takes the banner out of its list.
    second->hide(false);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_TRUE(scene.root->notificationOverlayViews.empty());
}

TEST(ScenePlayerRootViewControllerTest, ResetCorners) {
    ui::DeviceProfile profile = ui::Device::defaultProfile();
    // In points this is 1170/3 = 390 by 2532/3 = 844. The samples follow from that: x 330 is 60
    // points from the right edge, and y 800 is 44 points from the bottom.
    profile.nativeSize = {1170, 2532};
    profile.scale = 3;
    // Declared before the scene and so destroyed after it: the root is built, used and taken down
    // with this one screen size.
    const ui::ScopedDevice device(profile);
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    const auto& root = *scene.root;
    // With the next line this pins the corner's side edge: x 64 is still inside and x 66 is out,
    // even though its y of 10 is well within the height that 84 shows to be covered.
    EXPECT_TRUE(root.isInResetCorner("UpperLeft", {64, 84}));
    EXPECT_FALSE(root.isInResetCorner("UpperLeft", {66, 10}));
    EXPECT_TRUE(root.isInResetCorner("UpperRight", {330, 10}));
    EXPECT_FALSE(root.isInResetCorner("UpperRight", {64, 84}));
    EXPECT_TRUE(root.isInResetCorner("LowerRight", {330, 800}));
    EXPECT_TRUE(root.isInResetCorner("LowerLeft", {10, 800}));
    // The corner test looks at one point at a time, so either top corner passes here. That both
    // must be touched together is decided by the gesture itself, which ResetGesturesTest covers.
    EXPECT_TRUE(root.isInResetCorner("BothTopCorners", {330, 10}));
    EXPECT_FALSE(root.isInResetCorner("KeyboardOnly", {10, 10}));
    EXPECT_FALSE(root.isInResetCorner("Nowhere", {10, 10}));
    // Outside a tap overlay the gesture layer takes touches in the reset corner only.
    EXPECT_TRUE(scene.root->gestureLayerTakesTouch({10, 10}));
    EXPECT_FALSE(scene.root->gestureLayerTakesTouch({200, 400}));
    // This mode has no corner, so the point that was taken a moment ago now goes through to the
    // screen below. The three-finger gesture needs no help from the gesture layer's corner.
    scene.root->setResetMode("ThreeFingerDoubleTap");
    EXPECT_FALSE(scene.root->gestureLayerTakesTouch({10, 10}));
}

// Cues are reached by typing their label. The labels mix a capital, a small letter and a digit, to
// show that "A" and "SHIFT,A" both find the cue A while "b" finds the small one.
TEST(ScenePlayerRootViewControllerTest, KeyTextsMatchTheCommandTable) {
    SceneScreenRegistry::registerScreen("Instructions", [](Appearance) { return ui::make<CountingScreen>(); });
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "b"), makeCue("Instructions", "1")});
    scene.start();
    ::testing::internal::CaptureStdout();
    // A is already the current cue, so this press shows only that its key leaves the scene there;
    // the later "SHIFT,A", sent from b, is the one that has to move it.
    scene.root->handleRemoteKey(RemoteKey::parse("A"));
    scene.pump();
    EXPECT_EQ(scene.current(), "A");
    scene.root->handleRemoteKey(RemoteKey::parse("b"));
    scene.pump();
    EXPECT_EQ(scene.current(), "b");
    scene.root->handleRemoteKey(RemoteKey::parse("SHIFT,A"));
    scene.pump();
    EXPECT_EQ(scene.current(), "A");
    // This key text holds a line break followed by the marker. Written to the log as it is, it
    // would make an output line of its own that starts with VK_INLINE_.
    scene.root->handleRemoteKey(RemoteKey::parse("\nVK_INLINE_FRAME 1"));
    scene.pump();
    // Ends the capture begun above and returns all that was printed meanwhile. It is split at line
    // breaks because only the start of a line matters: the marker may appear inside a line.
    const QString log = QString::fromStdString(::testing::internal::GetCapturedStdout());
    for (const auto& line : log.split(u'\n')) EXPECT_FALSE(line.startsWith("VK_INLINE_")) << line.toStdString();
    EXPECT_TRUE(log.contains("key: SHIFT,A"));

    // Typing mode: every listed key reaches the screen's typing hook, Control-q does nothing.
    scene.player->enableTypingAllKeys = true;
    const auto screen = std::dynamic_pointer_cast<CountingScreen>(scene.root->currentViewController());
    ASSERT_TRUE(screen);
    // Five keys are sent and four are counted: the space, 1, Shift-r and ] reach the typing hook,
    // and Control-q does not. The "1" is also the label of a cue, so typing mode has to win over
    // jumping to it.
    for (const char* text : {" ", "1", "SHIFT,r", "]", "CTRL,q"}) scene.root->handleRemoteKey(RemoteKey::parse(text));
    scene.pump();
    EXPECT_EQ(screen->downKeys, 4);
    EXPECT_TRUE(scene.player->isRunning);
    scene.player->enableTypingAllKeys = false;
    // The same key that did nothing a moment ago now ends the scene, which shows that typing mode
    // alone held it back. The end action must run exactly once.
    scene.root->handleRemoteKey(RemoteKey::parse("CTRL,q"));
    scene.pump();
    EXPECT_FALSE(scene.player->isRunning);
    EXPECT_EQ(scene.endActions, 1);
}

// Channel 1 is red. The channels are kept as fractions of 255, so repeated steps could gather
// rounding error; twenty steps down must still land on a whole 255th.
TEST(ScenePlayerRootViewControllerTest, CalibrationKeysStepOneChannelWithoutDrift) {
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    scene.start();
    auto& root = *scene.root;
    root.selectCalibrationChannel(1);
    scene.player->setCalibrateColorR(254 / 255.0f);
    scene.player->setCalibrateColorG(200 / 255.0f);
    // Starting from 254, the first step gives 255 and the second has to stop there, as the text
    // "255/255" shows.
    root.stepCalibration(1);
    root.stepCalibration(1);
    EXPECT_EQ(root.calibrationText(), "Calibration R\n255/255");
    // Twenty steps from the limit give 255 - 20 = 235. Had the step past the limit been
    // remembered, the result would be 236. Green keeps its 200, since it was not the selected
    // channel.
    for (int press = 0; press < 20; ++press) root.stepCalibration(-1);
    EXPECT_EQ(std::lround(scene.player->calibrateColorR() * 255), 235);
    EXPECT_EQ(std::lround(scene.player->calibrateColorG() * 255), 200);
    // Selecting the channel that is already selected turns calibration off, and its text goes with
    // it.
    root.selectCalibrationChannel(1);
    EXPECT_EQ(root.calibrationText(), "");
}

TEST(ScenePlayerRootViewControllerTest, AlertWithSeveralCancelRowsShows) {
    testsupport::TempFolder folder;
    // Each row holds a title, y or n for enabled, and an optional style, with tabs between them.
    // The five rows give five actions: the blank line counts as a row, and the line break at the
    // very end does not start a sixth.
    const QString buttons = folder.write("buttons.txt", "Keep\ty\tcancel\nDrop\ty\tcancel\nGone\tn\n\nDelete\ty\tdestructive\n");
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    scene.start();
    auto file = std::make_shared<TextFileSetting>(foundation::JsonObject{});
    file->path = buttons;
    int ended = 0;
    scene.root->didEndAlertAction = [&ended] { ++ended; };
    scene.root->showAlert({{"Button Data File", file}});
    scene.pump(1);
    const auto alert = std::dynamic_pointer_cast<ui::AlertController>(scene.root->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 5u);
    // An alert can hold one cancel button only; a second one is an error in UIKit-style alerts. So
    // the first cancel row becomes the preferred action, and the next one is turned into a default
    // button, as the line below checks.
    EXPECT_EQ(alert->preferredAction(), alert->actions()[0]);
    EXPECT_EQ(alert->actions()[1]->style(), ui::AlertAction::Style::Default);
    EXPECT_FALSE(alert->actions()[2]->isEnabled());
    EXPECT_EQ(alert->actions()[3]->title(), "");
    // Index 4 is "Delete", the last row. Its selection must report the alert's end once, since
    // these settings name no "On Dismiss" choice and so take the default.
    alert->select(alert->actions()[4]);
    scene.pump(1);
    EXPECT_EQ(ended, 1);
}

// A missing "Type" or "On Dismiss" takes its default, "Alert" and "Next Cue"; another choice gives an
// action sheet, or buttons that leave the scene where it is.
TEST(ScenePlayerRootViewControllerTest, TheAlertsTypeAndOnDismissChoicesOrTheirDefaults) {
    using Style = ui::AlertController::Style;
    // The field ends is how often didEndAlertAction has to run after the button is chosen: once
    // when the scene should move on, not at all for "Nothing".
    struct Case {
        QStringList settings;
        Style style;
        int ends;
    };
    const Case cases[] = {
        {{}, Style::Alert, 1},
        {{setting("Type", choice("Alert")), setting("On Dismiss", choice("Next Cue"))}, Style::Alert, 1},
        {{setting("Type", choice("Action Sheet")), setting("On Dismiss", choice("Nothing"))}, Style::ActionSheet, 0},
    };
    testsupport::TempFolder folder;
    const QString buttons = folder.write("buttons.txt", "OK\ty\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.join(u',').toStdString());
        // A new scene for each case, so that no alert from the case before is still presented on
        // the root when showAlert() is called.
        PreparedScene scene(CueList{makeCue("Instructions", "A")});
        scene.start();
        SettingsByName settings = makeCue("Alert", "alert", c.settings)->settingsByName();
        auto file = std::make_shared<TextFileSetting>(foundation::JsonObject{});
        file->path = buttons;
        // The button file is put in by hand because it needs a real path in the temporary folder;
        // the other settings come from the cue as they would in a scene.
        settings[QStringLiteral("Button Data File")] = file;
        int ended = 0;
        scene.root->didEndAlertAction = [&ended] { ++ended; };
        scene.root->showAlert(settings);
        scene.pump(1);
        const auto alert = std::dynamic_pointer_cast<ui::AlertController>(scene.root->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->preferredStyle(), c.style);
        ASSERT_EQ(alert->actions().size(), 1u);
        alert->select(alert->actions()[0]);
        scene.pump(1);
        EXPECT_EQ(ended, c.ends);
    }
}

TEST(ScenePlayerRootViewControllerTest, TheStatusBarChoiceShowsTheBarWithItsContentOrHidesIt) {
    using Content = StatusBarState::Content;
    // "None" expects dark content although the bar is hidden: hiding changes visible alone, and
    // the style stays what the first cue's "Black" made it.
    struct Case {
        const char* choice;
        bool visible;
        Content content;
    };
    // An unknown choice leaves the bar as the cue before left it: shown, with dark content.
    for (const Case& c : {Case{"White", true, Content::light}, Case{"None", false, Content::dark},
                          Case{"Black", true, Content::dark}, Case{"Purple", true, Content::dark}}) {
        // Cue A puts the bar into a known state, shown with dark content, so that what B changes
        // can be told apart from what it leaves alone.
        PreparedScene scene(CueList{makeCue("Instructions", "A", {setting("StatusBar", choice("Black"))}),
                                    makeCue("Instructions", "B", {setting("StatusBar", choice(c.choice))})});
        scene.start();
        scene.player->playNextCue(true);
        scene.pump(0.5);
        EXPECT_EQ(scene.root->statusBarState().visible, c.visible) << c.choice;
        EXPECT_EQ(scene.root->statusBarState().statusBarStyle, c.content) << c.choice;
    }
}

// The style itself changes at once, while the status bar follows in timed steps. The gap for a
// call is 240 wide straight away, and the bar's island mode is on 0.3 s later.
TEST(ScenePlayerRootViewControllerTest, IslandStylesRunTheirTimers) {
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    scene.start();
    auto& root = *scene.root;
    root.applyDynamicIslandStyle(DynamicIslandStyle::call);
    EXPECT_EQ(root.currentDynamicIslandType(), DynamicIslandStyle::call);
    EXPECT_EQ(root.statusBarState().middleSpaceWidth, 240);
    scene.pump(0.3);
    EXPECT_TRUE(root.statusBarState().enableDynamicIslandMode);
    // None collapses the island: the disappear steps after 0.3 s and 0.5 s more.
    root.applyDynamicIslandStyle(std::nullopt);
    EXPECT_FALSE(root.currentDynamicIslandType());
    // Now 0.35 s have passed, just over the first step at 0.3 s: the gap is closed, but island
    // mode is still on. The next pump brings the total to 0.9 s, past the second step at 0.3 + 0.5
    // = 0.8 s, which turns the mode off.
    scene.pump(0.35);
    EXPECT_EQ(root.statusBarState().middleSpaceWidth, 0);
    EXPECT_TRUE(root.statusBarState().enableDynamicIslandMode);
    scene.pump(0.55);
    EXPECT_FALSE(root.statusBarState().enableDynamicIslandMode);
}

TEST(ScenePlayerRootViewControllerTest, StatusBarStyleChoicesGiveTheIslandItsStyle) {
    struct Case {
        const char* choice;
        std::optional<DynamicIslandStyle> style;
    };
    // The last two choices name no island style and must give nullopt. An unknown name is thus
    // treated like a plain bar and does not fall back on one of the styles.
    for (const auto& c : {Case{"Dynamic Island Call", DynamicIslandStyle::call}, Case{"Dynamic Island Lock", DynamicIslandStyle::lock},
                          Case{"Dynamic Island Blue", DynamicIslandStyle::blue}, Case{"Dynamic Island Green", DynamicIslandStyle::green},
                          Case{"Dynamic Island Gray", DynamicIslandStyle::gray}, Case{"Phone Time", std::nullopt},
                          Case{"Dynamic Island Purple", std::nullopt}}) {
        PreparedScene scene(CueList{makeCue("Instructions", "A", {setting("StatusBar Style", choice(c.choice))})});
        scene.start();
        scene.pump(0.1);
        EXPECT_EQ(scene.root->currentDynamicIslandType(), c.style) << c.choice;
    }
}

// The autoHide argument is the same in both halves and only the look differs: after 2.5 s the bar
// is still fully visible under os18 and gone under os26.
TEST(ScenePlayerRootViewControllerTest, HomeBarFadesOnlyFromTheNewestLooks) {
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    auto& root = *scene.root;
    scene.player->setAppearance(Appearance::os18);
    root.showFakeHomeBar(true);
    scene.pump(2.5);
    EXPECT_EQ(root.fakeHomeBar()->alpha(), 1);
    scene.player->setAppearance(Appearance::os26);
    root.showFakeHomeBar(true);
    scene.pump(2.5);
    EXPECT_EQ(root.fakeHomeBar()->alpha(), 0);
    // Shows the bar again after it has faded, with a new hide pending. The call one second later
    // asks for no hiding and must cancel that pending hide: 1 + 2.5 = 3.5 s pass in all, longer
    // than the 2.5 s in which the bar vanished before, and it still has to be visible.
    root.showFakeHomeBar(true);
    scene.pump(1);
    root.showFakeHomeBar(false);
    scene.pump(2.5);
    EXPECT_EQ(root.fakeHomeBar()->alpha(), 1);
}

TEST(ScenePlayerRootViewControllerTest, ContinuousVibrationStopsWhenTheScreenLeaves) {
    int vibrations = 0;
    // vibrate() returns a reference to a hook that all screens share. The closure counts into a
    // local variable, so the hook is replaced at the end of the test; left in place, it would
    // write to a dead variable from a later one.
    ScenePlayerViewController::vibrate() = [&vibrations] { ++vibrations; };
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Sleep", "B")});
    scene.start();
    const auto screen = scene.root->currentViewController();
    screen->startVibration(VibratePattern::continuous);
    // The second start must replace the first and not run beside it. The count of 4 fits one
    // vibration at each start and then one a second: 2 at once, and one each after 1 s and 2 s.
    // Two running side by side would give 6.
    screen->startVibration(VibratePattern::continuous);
    scene.pump(2.5);
    EXPECT_EQ(vibrations, 4);
    // The step takes the screen off show with its vibration still running; three further seconds
    // must add nothing to the count.
    scene.root->goToNextStep();
    scene.pump(3);
    EXPECT_EQ(vibrations, 4);
    // A single vibration happens within the call, so no pump() is needed. It also shows that the
    // screen can still vibrate after its repeating one was stopped.
    screen->startVibration(VibratePattern::once);
    EXPECT_EQ(vibrations, 5);
    ScenePlayerViewController::vibrate() = [] {};
}

TEST(ScenePlayerRootViewControllerTest, SupportedOrientationsAndTracking) {
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    auto& root = *scene.root;
    EXPECT_EQ(root.supportedInterfaceOrientations(), unsigned(ui::InterfaceOrientationMaskPortrait));
    // Free rotation allows every orientation. It is switched off again before the forced
    // orientation is set, so that the landscape mask below can come only from the latter.
    root.enableRotation = true;
    EXPECT_EQ(root.supportedInterfaceOrientations(), unsigned(ui::InterfaceOrientationMaskAll));
    root.enableRotation = false;
    root.setForceOrientation(ForceOrientation::landscapeLeft);
    EXPECT_EQ(root.supportedInterfaceOrientations(), unsigned(ui::InterfaceOrientationMaskLandscapeLeft));
    // The reading is mostly along x, so the phone counts as lying on its side.
    root.trackDeviceOrientation(0.5, 0.05);
    EXPECT_EQ(root.currentOrientation(), ui::DeviceOrientation::LandscapeRight);
    // These two readings are small on both axes, as from a phone lying nearly flat, and give no
    // clear direction. The last orientation has to stay, or the picture would flip about on a
    // table.
    root.trackDeviceOrientation(0.05, 0.05);
    root.trackDeviceOrientation(0.08, 0.02);
    EXPECT_EQ(root.currentOrientation(), ui::DeviceOrientation::LandscapeRight);
    // Both axes are equally strong here; with y at -0.5 the upright position wins over the
    // sideways one.
    root.trackDeviceOrientation(0.5, -0.5);
    EXPECT_EQ(root.currentOrientation(), ui::DeviceOrientation::Portrait);
    root.setForceOrientation(ForceOrientation::none);
}

// A pop-up that records what the screen under it asks of it.
class RecordingPopup : public CallPopupOverlay {
public:
    std::shared_ptr<ui::View> view() override { return view_; }
    void attachToSuperview() override { attached = true; }
    // Keeps only the number of settings, which is enough for the test to see that the cue's
    // settings reached the pop-up.
    void configure(const std::shared_ptr<Cue>&, const OverlaySettings& settings) override { configuredWith = settings.size(); }
    void show() override { ++shows; }
    void hide() override { ++hides; }
    void stopTimers() override { ++timerStops; }
    bool attached = false;
    size_t configuredWith = 0;
    int shows = 0, hides = 0, timerStops = 0;

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
};

// Each screen asks for the shared element it wants: the incoming one for the outgoing screen, the
// outgoing one for the incoming screen. What it asked for is gone once it no longer asks.
TEST(ScenePlayerRootViewControllerTest, ScreensNameThePreviousAndNextScreenForTheirTransition) {
    // Two kinds of screen are used in turn, so the outgoing and the incoming one are different
    // objects and each can carry its own identifier.
    SceneScreenRegistry::registerScreen("Email", [](Appearance) { return ui::make<CountingScreen>(); });
    SceneScreenRegistry::registerScreen("ScrollingImage", [](Appearance) { return ui::make<CountingScreen>(); });
    PreparedScene scene({makeCue("Email", "A"), makeCue("ScrollingImage", "B"), makeCue("Email", "C"), makeCue("ScrollingImage", "D")});
    const auto email = scene.root->sceneViewControllers().at("Email");
    const auto image = scene.root->sceneViewControllers().at("ScrollingImage");
    const auto identifier = [](const std::shared_ptr<ScenePlayerViewController>& screen) {
        return ui::SharedElementTransition::identifier(*screen->view());
    };
    // Each flag puts a mark on the other screen. The e-mail screen's wish for the next screen
    // marks the image screen as the next one, and the image screen's wish for the previous screen
    // marks the e-mail screen as the previous one.
    email->useNextScreenTransition = true;
    image->usePreviousScreenTransition = true;
    scene.start();
    EXPECT_EQ(identifier(email), QString()) << "no screen came before the first";
    scene.root->goToNextStep();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    EXPECT_EQ(identifier(email), ui::previousScreenIdentifier);
    EXPECT_EQ(identifier(image), ui::nextScreenIdentifier);
    EXPECT_EQ(image->transitionMark(), ScenePlayerViewController::TransitionMark::nextScreen);

    email->useNextScreenTransition = false;
    image->usePreviousScreenTransition = false;
    // With both flags off, two more steps bring each kind on show again. A mark left over from the
    // step to B would still be found here, so each presentation has to clear what is no longer
    // asked for.
    scene.root->goToNextStep();
    scene.pump(1);
    scene.root->goToNextStep();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "D");
    EXPECT_EQ(identifier(email), QString());
    EXPECT_EQ(identifier(image), QString());
    EXPECT_EQ(image->transitionMark(), ScenePlayerViewController::TransitionMark::none);
}

// A chroma-key panel that counts how often it came on show.
class CountingPanel : public ui::ViewController {
public:
    void viewWillAppear(bool animated) override {
        ui::ViewController::viewWillAppear(animated);
        ++appearances;
    }
    int appearances = 0;
};

ui::KeyInput keyInput(int key, bool pressed) {
    ui::KeyInput input;
    input.key = key;
    input.pressed = pressed;
    return input;
}

// Shift, C and H held together toggle the panel over the whole root; a press the system cancels is no
// longer held, so it cannot complete the chord later.
TEST(ScenePlayerRootViewControllerTest, ShiftCAndHToggleTheChromaPanelAndCancelledKeysAreReleased) {
    std::vector<std::shared_ptr<CountingPanel>> made;
    // The maker records each panel in a local vector, so the number of panels made can be checked.
    // It is reset to null at the end, since it refers to that vector.
    ChromaPanelSlot::setMaker([&made](std::function<void()>) {
        made.push_back(ui::make<CountingPanel>());
        return made.back();
    });
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    const auto window = scene.showInWindow();
    // Key presses go to the first responder, so the root has to be it before the dispatcher sends
    // any.
    scene.root->becomeFirstResponder();
    const auto dispatcher = ui::EventDispatcher::create(window);
    scene.start();
    const auto press = [&](std::initializer_list<int> keys, bool pressed) {
        for (const int key : keys) dispatcher->handleKey(keyInput(key, pressed));
    };

    press({Qt::Key_Shift, Qt::Key_C}, true);
    EXPECT_FALSE(scene.root->chromaMainView()) << "H is not held yet";
    press({Qt::Key_H}, true);
    ASSERT_EQ(made.size(), 1u);
    const auto panel = made.front();
    EXPECT_EQ(scene.root->chromaMainView(), panel);
    EXPECT_EQ(panel->view()->superview(), scene.root->view());
    EXPECT_EQ(panel->view()->frame(), scene.root->view()->bounds());
    EXPECT_EQ(panel->parent(), scene.root);
    EXPECT_EQ(panel->appearances, 1);

    // Only H is let go and pressed again. Shift and C are still held, so this press completes the
    // chord a second time and takes the panel down.
    press({Qt::Key_H}, false);
    press({Qt::Key_H}, true);
    EXPECT_FALSE(scene.root->chromaMainView()) << "the chord again takes it away";
    EXPECT_FALSE(panel->view()->superview());
    EXPECT_FALSE(panel->parent());

    // Focus goes elsewhere while all three are held: the system cancels them, and H alone does nothing.
    std::vector<ui::Press> held;
    // The root is told of keys by their HID usage code, so the cancelled presses are built with
    // the same conversion that a normal key goes through; another code would not match the held
    // keys.
    for (const int key : {Qt::Key_Shift, Qt::Key_C, Qt::Key_H}) {
        ui::Key pressed;
        pressed.keyCode = ui::hidUsageForKeyInput(keyInput(key, true));
        held.push_back({ui::PressPhase::Cancelled, 0, pressed});
    }
    ui::Event cancel(ui::Event::Type::Presses, 0);
    cancel.setPresses(held);
    scene.root->pressesCancelled(held, cancel);
    // If the cancelled keys still counted as held, this H would complete the chord and a second
    // panel would be made. Both the missing panel and the count of 1 rule that out.
    press({Qt::Key_H}, true);
    EXPECT_FALSE(scene.root->chromaMainView());
    EXPECT_EQ(made.size(), 1u);
    ChromaPanelSlot::setMaker(nullptr);
}

// The next screen takes the panel away, as a second chord would.
TEST(ScenePlayerRootViewControllerTest, TheNextScreenTakesTheChromaPanelAway) {
    std::vector<std::shared_ptr<CountingPanel>> made;
    ChromaPanelSlot::setMaker([&made](std::function<void()>) {
        made.push_back(ui::make<CountingPanel>());
        return made.back();
    });
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "B")});
    const auto window = scene.showInWindow();
    scene.start();
    // Brought up by a direct call and not by keys, so no chord is held and only the step to B can
    // take the panel down.
    scene.root->toggleChromaPanel();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made.front()->view()->superview(), scene.root->view());
    scene.root->goToNextStep();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    EXPECT_FALSE(scene.root->chromaMainView());
    EXPECT_FALSE(made.front()->view()->superview());
    EXPECT_FALSE(made.front()->parent());
    ChromaPanelSlot::setMaker(nullptr);
}

// "Use proximity" switches the sensor at set-up and on show; the root blanks while the sensor is
// covered; the next screen without the setting, and the scene's end, switch it off.
TEST(ScenePlayerRootViewControllerTest, UseProximityBlanksTheRootWhileTheSensorIsCovered) {
    const auto sensor = std::make_shared<devices::FakeProximitySensor>();
    // Puts the fake sensor in place before the scene is made and takes it out after the scene is
    // gone, so the root deals with no other sensor in between.
    const devices::ScopedProximitySensor scoped(sensor);
    SceneScreenRegistry::registerScreen("Email", [](Appearance) { return ui::make<CountingScreen>(); });
    SceneScreenRegistry::registerScreen("ScrollingImage", [](Appearance) { return ui::make<CountingScreen>(); });
    PreparedScene scene({makeCue("Email", "A", {setting("Use proximity", toggle(true))}), makeCue("ScrollingImage", "B")});
    const auto window = scene.showInWindow();
    // Forgets the switches made while the scene was prepared and shown, so that switches().front()
    // further down is the first one after start().
    sensor->clearSwitches();
    scene.start();
    ASSERT_EQ(scene.current(), "A");
    EXPECT_TRUE(scene.root->enableProximity);
    EXPECT_TRUE(sensor->isMonitoringEnabled());
    sensor->setCovered(true);
    EXPECT_EQ(scene.root->view()->alpha(), 0);
    sensor->setCovered(false);
    EXPECT_EQ(scene.root->view()->alpha(), 1);
    // The sensor is left covered on purpose. The step to B then has to switch monitoring off and
    // also bring the root back to full alpha; otherwise the next screen would stay blank with
    // nothing left to uncover it.
    sensor->setCovered(true);

    scene.root->goToNextStep();
    scene.pump(1);
    ASSERT_EQ(scene.current(), "B");
    EXPECT_FALSE(scene.root->enableProximity);
    EXPECT_FALSE(sensor->isMonitoringEnabled());
    EXPECT_EQ(scene.root->view()->alpha(), 1) << "monitoring off uncovers";
    EXPECT_EQ(sensor->switches().front(), true);

    // Takes the root off show as its container would. The test never lifted the cover, so a root
    // that still listened could go blank once monitoring is switched on again.
    scene.root->beginAppearanceTransition(false, false);
    scene.root->endAppearanceTransition();
    sensor->setMonitoringEnabled(true);
    EXPECT_EQ(scene.root->view()->alpha(), 1) << "a root off show no longer listens";
    // Monitoring was just switched on by hand, so this shows that ending the scene turns the
    // sensor off whatever the last cue asked for.
    scene.player->endScene();
    EXPECT_FALSE(sensor->isMonitoringEnabled());
}

// The pop-up cue lays the look's pop-up over the screen on show, with its flags, and finishing the
// pop-up's call moves the scene on; the same screen following takes it away.
TEST(ScenePlayerRootViewControllerTest, CallPopupLiesOverTheScreenOnShow) {
    SceneScreenRegistry::registerScreen("Email", [](Appearance) { return ui::make<ScenePlayerViewController>(); });
    std::vector<std::shared_ptr<RecordingPopup>> made;
    std::optional<Appearance> askedLook;
    CallPopupOverlay::setMaker([&](Appearance look) {
        askedLook = look;
        made.push_back(std::make_shared<RecordingPopup>());
        return made.back();
    });
    PreparedScene scene({makeCue("Email", "A"), makeCue("IncomingCallPopup", "P", {setting("End Action", choice("Next Cue"))}),
                         makeCue("Email", "B")});
    scene.start();
    // Taken before the pop-up cue: the pop-up is no screen of its own, and its view must end up
    // inside this screen's view while the screen stays on show.
    const auto screen = scene.root->currentViewController();
    ASSERT_TRUE(screen);
    scene.root->goToNextStep();
    scene.pump(0.05);
    EXPECT_EQ(scene.current(), "P");
    ASSERT_EQ(made.size(), 1u);
    const auto popup = made.front();
    EXPECT_EQ(askedLook, scene.player->appearance());
    EXPECT_TRUE(popup->attached);
    // Both flags come from the cue's "End Action" choice of "Next Cue".
    EXPECT_TRUE(popup->moveToNextCue);
    EXPECT_TRUE(popup->advanceOnAnswer);
    EXPECT_GT(popup->configuredWith, 0u);
    EXPECT_EQ(popup->shows, 1);
    EXPECT_EQ(popup->view()->superview().get(), screen->view().get());
    // Its background is the element the call screen grows out of.
    EXPECT_TRUE(ui::SharedElementTransition::isEnabled(*screen));
    EXPECT_EQ(ui::SharedElementTransition::identifier(*popup->view()), ui::callBackgroundIdentifier);

    // The pop-up's call ends: the scene moves on to the next screen, which is the same one.
    ASSERT_TRUE(popup->didEndAction);
    popup->didEndAction();
    scene.pump(2);
    EXPECT_EQ(scene.current(), "B");
    EXPECT_EQ(popup->hides, 1);
    // At least one stop is required and not an exact number, so stopping the timers again during
    // clean-up is allowed.
    EXPECT_GE(popup->timerStops, 1);
    EXPECT_FALSE(popup->view()->superview()) << "removed after its slide-out";
    CallPopupOverlay::setMaker(nullptr);
}

}  // namespace
}  // namespace velkaro

namespace velkaro::testing {
namespace {

// A stand-in screen has no controls: a tap anywhere on it and Return each take the next step, as
// they reach it from a window (the inline host's mouse and key lines take this path).
// A screen that says it is ready only when told, as one waiting for a worker does.
class SlowSetUpScreen : public ScenePlayerViewController {
public:
    // Does the set-up at once but keeps the completion, so the root goes on waiting until the test
    // runs it.
    void setupSceneWithCompletion(const SettingsByName& settings, const std::shared_ptr<Cue>& cue, std::function<void()> completion) override {
        setupScene(settings, cue);
        pending = std::move(completion);
    }
    std::function<void()> pending;
};

// The root says it is setting up from asking the screen until the newest set-up completes, so a headless
// render knows to wait; only then does the screen come in.
TEST(ScenePlayerRootViewControllerTest, TheRootIsSettingUpUntilTheScreenSaysItIsReady) {
    std::vector<std::shared_ptr<SlowSetUpScreen>> made;
    // replaceMaker() hands back the maker it replaces. That one is put back at the end, both for
    // later tests and because this closure refers to a local vector.
    const auto before = SceneScreenRegistry::replaceMaker("ScrollingImage", [&made](Appearance) {
        made.push_back(ui::make<SlowSetUpScreen>());
        return made.back();
    });
    PreparedScene scene({makeCue("ScrollingImage", "A"), makeCue("Sleep", "B")});
    EXPECT_FALSE(scene.root->isSettingUpScene());
    scene.start();
    scene.pump(1);
    ASSERT_FALSE(made.empty());
    // More than one screen of the kind may have been made for the caches. The one holding a
    // completion is the one the root asked to set up.
    const auto asked = std::find_if(made.begin(), made.end(), [](const auto& screen) { return bool(screen->pending); });
    ASSERT_NE(asked, made.end());
    EXPECT_TRUE(scene.root->isSettingUpScene());
    EXPECT_NE(scene.root->currentViewController(), *asked);
    // Empties the member first and then calls what was in it, so the completion cannot run twice.
    // Up to here the screen must not be the current one, and after it the root must no longer say
    // it is setting up.
    std::exchange((*asked)->pending, {})();
    scene.pump(1);
    EXPECT_FALSE(scene.root->isSettingUpScene());
    EXPECT_EQ(scene.root->currentViewController(), *asked);
    SceneScreenRegistry::replaceMaker("ScrollingImage", before);
}

TEST(ScenePlayerRootViewControllerTest, PlaceholderStepsOnATapAndOnReturn) {
    PreparedScene scene(CueList{makeCue("Sleep", "A"), makeCue("Sleep", "B"), makeCue("Sleep", "C")});
    const ui::Size screen = ui::Device::current().screenSize();
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
    scene.root->showAsRoot(window);
    scene.root->becomeFirstResponder();
    const auto dispatcher = ui::EventDispatcher::create(window);
    scene.start();
    ASSERT_EQ(scene.current(), "A");
    ASSERT_TRUE(std::dynamic_pointer_cast<PlaceholderSceneViewController>(scene.root->currentViewController()));

    const ui::Point centre{screen.width / 2, screen.height / 2};
    for (const ui::TouchPhase phase : {ui::TouchPhase::Began, ui::TouchPhase::Ended})
        dispatcher->handleTouch({1, phase, centre, foundation::Clock::shared().now(), 1});
    scene.pump(1);
    EXPECT_EQ(scene.current(), "B");

    ui::KeyInput returnKey;
    returnKey.key = Qt::Key_Return;
    dispatcher->handleKey(returnKey);
    scene.pump(1);
    EXPECT_EQ(scene.current(), "C");
}

// The window turns with the screen on show: a screen that asks for landscape lies across the phone,
// clear of the notch on both sides, and the next screen that asks for nothing stands upright again.
TEST(ScenePlayerRootViewControllerTest, AScreenThatAsksForLandscapeIsLaidOutAcrossThePhoneAndTheNextOneUpright) {
    struct Case {
        const char* device;
        ui::Size portrait;
        ui::EdgeInsets portraitSafeArea;
        ui::EdgeInsets landscapeSafeArea;
    };
    // Turning the phone swaps the sides, so 390 by 844 becomes 844 by 390, and the top inset of 47
    // appears on both the left and the right. The bottom inset shrinks from 34 to 21. The last
    // phone has no notch, and its landscape insets are all zero.
    const Case cases[] = {
        {"iPhone14,2", {390, 844}, {47, 0, 34, 0}, {0, 47, 21, 47}},
        {"iPhone16,1", {393, 852}, {59, 0, 34, 0}, {0, 59, 21, 59}},
        {"iPhone12,8", {375, 667}, {20, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        ui::ScopedDevice device(*ui::Device::preset(c.device));
        PreparedScene scene(CueList{makeCue("Sleep", "L", {setting("Landscape Only", toggle(true))}), makeCue("Sleep", "P"),
                                    makeCue("Sleep", "R", {setting("Force Orientation", choice("90"))})});
        const auto window = scene.showInWindow();
        // Ties the window's rotation to the root for the whole case. As the last of these objects
        // made, it is also the first destroyed, while the window and the scene still exist.
        const ui::InterfaceRotation rotation(window, scene.root);
        const ui::Size landscape{c.portrait.height, c.portrait.width};
        // An ASSERT returns only from this lambda, so a failed label ends one check and the later
        // steps still run. The label is checked first because the sizes mean nothing on the wrong
        // cue.
        const auto expectShown = [&](const char* label, ui::Size size, ui::EdgeInsets safeArea, ui::DeviceOrientation held) {
            SCOPED_TRACE(label);
            ASSERT_EQ(scene.current(), label);
            const auto screen = scene.root->currentViewController();
            ASSERT_TRUE(screen);
            // As the next frame lays the window out.
            window->layoutIfNeeded();
            EXPECT_EQ(window->bounds().size, size);
            EXPECT_EQ(screen->view()->bounds().size, size);
            EXPECT_EQ(screen->view()->safeAreaInsets(), safeArea);
            EXPECT_EQ(ui::Device::current().orientation(), held);
        };
        scene.start();
        scene.pump(1);
        expectShown("L", landscape, c.landscapeSafeArea, ui::DeviceOrientation::LandscapeRight);
        scene.root->goToNextStep();
        scene.pump(1);
        expectShown("P", c.portrait, c.portraitSafeArea, ui::DeviceOrientation::Portrait);
        scene.root->goToNextStep();
        scene.pump(1);
        expectShown("R", landscape, c.landscapeSafeArea, ui::DeviceOrientation::LandscapeLeft);
        // The last cue left the phone lying across, so the upright size and orientation checked
        // next can only come from the scene's end.
        scene.player->endScene();
        EXPECT_EQ(window->bounds().size, c.portrait);
        EXPECT_EQ(ui::Device::current().orientation(), ui::DeviceOrientation::Portrait);
    }
}

}  // namespace
}  // namespace velkaro::testing

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Work of one cue goes with its step; what the screen scheduled for its own life stays.
TEST(ScenePlayerViewControllerSteps, WorkOfAStepEndsWithTheStepWhileTheScreensOwnWorkStays) {
    int vibrations = 0;
    ScenePlayerViewController::vibrate() = [&vibrations] { ++vibrations; };
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "B")});
    scene.start();
    const auto screen = scene.root->currentViewController();
    ASSERT_TRUE(screen);
    int stepWork = 0, screenWork = 0, guarded = 0;
    // Three pieces of work are all due at 2 s. The first two belong to the step, one plain and one
    // that is handed the screen; the third goes to the main queue with the screen's lifetime() and
    // so depends on the screen alone.
    screen->afterDelay(2, [&stepWork] { ++stepWork; });
    screen->after<ScenePlayerViewController>(2, [&guarded](ScenePlayerViewController&) { ++guarded; });
    foundation::DispatchQueue::main().asyncAfter(2, [&screenWork] { ++screenWork; }, screen->lifetime());
    screen->startVibration(VibratePattern::continuous);
    scene.pump(1.5);
    EXPECT_EQ(vibrations, 2);

    // The step ends at 1.5 s, before any of the three is due. After three more seconds only the
    // work tied to the screen's life has run, and the vibration count stays at 2: one at the start
    // and one after a second.
    screen->endScene(false);
    scene.pump(3);
    EXPECT_EQ(stepWork, 0);
    EXPECT_EQ(guarded, 0);
    EXPECT_EQ(screenWork, 1);
    EXPECT_EQ(vibrations, 2);

    // A new set-up starts a new step whose work runs.
    screen->setupScene({}, screen->cue);
    screen->after<ScenePlayerViewController>(1, [&guarded](ScenePlayerViewController&) { ++guarded; });
    scene.pump(1.5);
    EXPECT_EQ(guarded, 1);
    ScenePlayerViewController::vibrate() = [] {};
}

TEST(ScenePlayerViewControllerSteps, AScreenReachesItsRootThroughItsHostAndAnInertOneWithoutARoot) {
    PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "B")});
    scene.start();
    const auto screen = scene.root->currentViewController();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->host(), std::static_pointer_cast<ScreenHost>(scene.root));
    screen->host()->changeStatusBar([](StatusBarState& bar) { bar.enableAirplane = true; });
    EXPECT_TRUE(scene.root->statusBarState().enableAirplane);
    scene.root->player()->lockScreenTextColor = ui::Color(1, 0, 0, 1);
    EXPECT_EQ(screen->host()->lockScreenTextColor(), ui::Color(1, 0, 0, 1));
    scene.root->player()->isPreparing = true;
    EXPECT_TRUE(screen->host()->isPreparing());
    scene.root->player()->isPreparing = false;
    // sharedState() returns an object by value, yet what is set through it arrives in the player,
    // so it works as a handle on the scene's state and not as a copy of it.
    screen->host()->sharedState().setLastAudioInput(2);
    EXPECT_EQ(scene.root->player()->lastAudioInputIndex, 2) << "what one screen leaves, the scene keeps";
    EXPECT_EQ(screen->host()->currentCue(), screen->cue);
    ASSERT_TRUE(screen->host()->nextCue());
    EXPECT_EQ(screen->host()->nextCue()->labelTag, "B");
    screen->host()->runNextStep();
    scene.pump(1);
    EXPECT_EQ(scene.current(), "B");

    // Made straight from the registry, this screen has no root. Its host is still not null, so a
    // screen can call it without checking; changes made through it are dropped and questions get
    // plain default answers.
    const auto alone = SceneScreenRegistry::make(QStringLiteral("Instructions"), Appearance::os16);
    ASSERT_TRUE(alone);
    const auto host = alone->host();
    ASSERT_TRUE(host);
    host->changeStatusBar([](StatusBarState& bar) { bar.enableAirplane = true; });
    EXPECT_FALSE(host->statusBarState().enableAirplane);
    ASSERT_TRUE(host->fakeHomeBar());
    // The hiding does not last to the next call of fakeHomeBar(), so one screen without a root
    // cannot leave a trace for another through this view.
    host->fakeHomeBar()->setHidden(true);
    EXPECT_FALSE(host->fakeHomeBar()->isHidden());
    host->sharedState().setLastAudioInput(2);
    EXPECT_FALSE(host->sharedState().lastAudioInput());
    EXPECT_FALSE(host->currentCue());
    EXPECT_EQ(host->lockScreenTextColor(), ui::Color::whiteColor());
    host->runNextStep();
}

// A bar that draws in a view inside its own, as the chrome's does.
class InnerBarHost : public StatusBarHost {
public:
    // Members are made in the order they are declared, so both views exist by the time the
    // constructor's body puts one inside the other.
    InnerBarHost() { outer_->addSubview(inner); }
    std::shared_ptr<ui::View> view() override { return outer_; }
    // Differs from view() on purpose: an accessory found in the outer view would show that the
    // root ignored the bar's own choice of holder.
    std::shared_ptr<ui::View> accessoryHolder() override { return inner; }
    void update(const StatusBarState&, const ScenePlayer&) override {}
    const std::shared_ptr<ui::View> inner = ui::make<ui::View>();

private:
    std::shared_ptr<ui::View> outer_ = ui::make<ui::View>();
};

TEST(ScenePlayerViewControllerSteps, AScreensStatusBarAccessoryShowsInTheBarsDrawingUntilRemoved) {
    const auto bar = std::make_shared<InnerBarHost>();
    // The bar is taken up while the scene is prepared, so the maker is needed for that one line
    // and is cleared right after it.
    StatusBarHost::setMaker([bar] { return bar; });
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    StatusBarHost::setMaker(nullptr);
    scene.start();
    const auto host = scene.root->currentViewController()->host();
    const auto line = ui::make<ui::View>(), elsewhere = ui::make<ui::View>(), holder = ui::make<ui::View>();
    holder->addSubview(elsewhere);

    host->addStatusBarAccessory(line);
    EXPECT_EQ(line->superview(), bar->inner);
    // This view sits in another parent. Removing it as an accessory must leave it there, since
    // only views that the bar holds are its to remove.
    host->removeStatusBarAccessory(elsewhere);
    EXPECT_EQ(elsewhere->superview(), holder);
    host->removeStatusBarAccessory(line);
    EXPECT_FALSE(line->superview());
    host->addStatusBarAccessory(nullptr);
    EXPECT_TRUE(bar->inner->subviews().empty());

    const auto alone = SceneScreenRegistry::make(QStringLiteral("Instructions"), Appearance::os16);
    ASSERT_TRUE(alone);
    // Without a root there is no bar to add to, so the line stays without a parent.
    alone->host()->addStatusBarAccessory(line);
    EXPECT_FALSE(line->superview());
}

// The notification sound plays from the os18 look on, and only a file that is there.
TEST(ScenePlayerViewControllerSteps, NotificationAudioPlaysAFileThatExistsFromTheOS18LookOn) {
    testsupport::TempFolder folder;
    // The content need not be a sound: playing is replaced by a list of the files asked for, and
    // only the file's existence counts.
    const QString sound = folder.write("ding.m4a", "not really a sound");
    QList<QUrl> played;
    ScenePlayerViewController::playSoundOnce() = [&played](const QUrl& file) { played << file; };
    const auto audioSetting = [](const QString& fileName, const QString& path) {
        auto audio = std::make_shared<AudioFileSetting>(foundation::JsonObject{});
        audio->fileName = fileName;
        audio->path = path;
        return SettingsByName{{QStringLiteral("Notification Audio"), audio}};
    };
    PreparedScene scene(CueList{makeCue("Instructions", "A")});
    scene.start();
    const auto screen = scene.root->currentViewController();
    ASSERT_TRUE(screen);
    // The first three cases change only the look and show the change between os17 and os18. The
    // others keep os18 and spoil one part of the setting, such as gone.m4a, which is never written
    // to the folder.
    struct Case {
        Appearance look;
        QString fileName, path;
        bool plays;
    } cases[] = {
        {Appearance::os17, "ding.m4a", sound, false},
        {Appearance::os18, "ding.m4a", sound, true},
        {Appearance::os26, "ding.m4a", sound, true},
        {Appearance::os18, "", sound, false},
        {Appearance::os18, "gone.m4a", folder.filePath("gone.m4a"), false},
        {Appearance::os18, "ding.m4a", "", false},
    };
    for (const auto& c : cases) {
        played.clear();
        scene.player->setAppearance(c.look);
        screen->playNotificationAudio(notificationSettingsTable().read(audioSetting(c.fileName, c.path)));
        EXPECT_EQ(played.size(), c.plays ? 1 : 0) << c.fileName.toStdString() << " " << appearanceRawValue(c.look);
        // A failed EXPECT does not stop the test, so the list is checked again before front(),
        // which must not be called on an empty list.
        if (c.plays && !played.isEmpty()) {
            EXPECT_EQ(played.front(), QUrl::fromLocalFile(sound));
        }
    }
    ScenePlayerViewController::playSoundOnce() = [](const QUrl&) {};
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The way out of a scene is the theme's own: which touches on the phone's screen reset it.
TEST(ResetGesturesTest, OnlyTheThemesGestureInItsCornerResetsTheScene) {
    const ui::Size screen = ui::Device::current().screenSize();
    // The corner points lie 10 points inside the edges of the current device's screen, so the
    // cases hold for any screen size.
    const ui::Point upperLeft{10, 10}, upperRight{screen.width - 10, 10}, lowerRight{screen.width - 10, screen.height - 10},
        middle{screen.width / 2, screen.height / 2};
    // The two "BothTopCorners" rows differ only in the number of fingers: one corner alone must
    // not reset, both at once must. The three-finger taps are in the middle of the screen, which
    // shows that this mode does not depend on a corner.
    struct Case {
        const char* mode;
        std::vector<ui::Point> fingers;
        int taps;
        bool resets;
    } cases[] = {
        {"UpperLeft", {upperLeft}, 1, true},
        {"UpperLeft", {upperRight}, 1, false},
        {"UpperLeft", {middle}, 1, false},
        {"UpperRight", {upperRight}, 1, true},
        {"LowerRight", {lowerRight}, 1, true},
        {"BothTopCorners", {upperLeft}, 1, false},
        {"BothTopCorners", {upperLeft, upperRight}, 1, true},
        {"ThreeFingerDoubleTap", {middle, {middle.x + 30, middle.y}, {middle.x + 60, middle.y}}, 2, true},
        {"ThreeFingerDoubleTap", {upperLeft}, 1, false},
        {"KeyboardOnly", {upperLeft}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " with " + std::to_string(c.fingers.size()) + " fingers");
        PreparedScene scene(CueList{makeCue("Instructions", "A"), makeCue("Instructions", "B")});
        auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
        scene.root->showAsRoot(window);
        scene.start();
        int resets = 0;
        scene.root->resetAction = [&resets] { ++resets; };
        scene.root->setResetMode(c.mode);
        // The injector uses the scene's own clock, so the times of the taps and the time that
        // pump() lets pass belong together.
        ui::TouchInjector fingers(ui::EventDispatcher::create(window), scene.clock.clock());
        fingers.tap(c.fingers, c.taps);
        scene.pump(1);
        EXPECT_EQ(resets, c.resets ? 1 : 0);
    }
}

}  // namespace
}  // namespace velkaro
