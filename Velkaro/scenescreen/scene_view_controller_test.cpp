/*
 * Drives a SceneViewController with taps, buttons, alert answers and remote keys, then checks the
 * screen, the player and the scene file as written to disk. Each test goes through the fixture's
 * open, which builds the scene, the screen and the navigation stack and hands the screen the
 * fixture's player and font answer. Work that the screen puts off runs while the stack settles or
 * pumps, so steps that finish later are followed by settle or waitForStart before their effect is
 * checked. The permission and photo library tests run a table of cases, with fresh device services
 * for each case.
 */
#include "Velkaro/scenescreen/scene_view_controller.h"

#include "Velkaro/library/permission_alert_texts.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/scenescreen/cue_list_table_view_cell.h"
#include "Velkaro/scenescreen/scene_screen_segues.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/editor_test_support.h"
#include "Velkaro/settingeditors/enum_setting_view_controller.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "Velkaro/remote/remote_control_server.h"
#include "platform/devices/device_services.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/progress_hud.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using devices::AuthorizationStatus;
using devices::Permission;
using testing::cueRecord;
using testing::settingRecord;

// The choice takes the place of %1 as the selected value, so indicator("Camera") gives a cue that
// makes the start ask for the camera. The permission cases show that such a cue leads to the
// microphone check as well.
QString indicator(const char* choice) {
    return settingRecord("Camera Mic Indicator", QStringLiteral(R"({"TypeID": "EnumSetting", "SelectedValue": "%1", "List": ["None", "Camera", "Microphone"]})").arg(choice));
}

// The scene screen of a scene on disk in its own navigation stack, played by a player of its own, with the
// device's permissions scripted.
class SceneScreenTest : public ::testing::Test {
protected:
    // Builds the scene, the screen and the stack anew and replaces whatever an earlier call left
    // in the fixture. The segues are registered first, before any screen is made. The player must
    // be in its final place in the fixture by now, since the screen is given the pointer held at
    // this moment.
    void open(const QStringList& cues, bool expired = false, const QStringList& groups = {}) {
        registerSceneScreenSegues();
        QByteArray description = testing::sceneDescription(cues, groups);
        // The replacement matches the exact text, blank after the colon included. If the
        // description were written differently it would change nothing and the scene would stay
        // current, so a test of expiry has to assert isExpired before relying on it.
        if (expired) description.replace("\"ExportAppVersion\": \"1016\"", "\"ExportAppVersion\": \"1000\"");
        scene = testing::openScene(folder, "Show", description);
        auto navigation = makeSceneNavigation(scene);
        // The cast is unchecked: makeSceneNavigation has to put a scene screen on top.
        screen = std::static_pointer_cast<SceneViewController>(navigation->topViewController());
        screen->player = player;
        // The flag is read when the screen asks, not when the scene is opened, so a test may
        // change fontsPresent before or after open.
        screen->customFontsAvailable = [this] { return fontsPresent; };
        stack = std::make_unique<testing::ScreenStack>(navigation);
    }
    void openFiveCues() {
        open({cueRecord("Sleep", "a"), cueRecord("Sleep", "b"), cueRecord("Sleep", "c"), cueRecord("Sleep", "d"), cueRecord("Sleep", "e")});
    }
    // The row is not range checked, and the result is null when the listed entry is not a Cue.
    std::shared_ptr<Cue> cueAt(int row) const { return std::dynamic_pointer_cast<Cue>(scene->listedCues()[row]); }
    // Reads the marks back from the written description and not from the cues in memory, which
    // lets a test tell a changed mark from a saved one.
    QList<bool> writtenSelection() const {
        QList<bool> marks;
        const auto description = testing::writtenDescription(*scene);
        // A cue without a "Selected" entry counts as ticked.
        for (const auto& cue : description.value("Cues").toArray()) marks << cue.toObject().boolean("Selected").value_or(true);
        return marks;
    }
    // Lays the table out before each use, so that row frames and cells match the present data and
    // mode.
    ui::TableView& table() const {
        screen->cueListTableView()->layoutIfNeeded();
        return *screen->cueListTableView();
    }
    // Taps the middle of the row through the table's own hit handling, so selecting and
    // deselecting reach the screen as its delegate calls do. Only section 0 is addressed.
    void tapRow(int row) {
        const auto frame = table().rectForRow(ui::IndexPath::forRow(row, 0));
        table().tapAt({frame.midX(), frame.midY()});
    }
    // Null both when nothing is presented and when the presented controller is not an alert.
    std::shared_ptr<ui::AlertController> alert() const { return std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController()); }
    // A failed assertion here leaves only this function, and the calling test runs on. A title
    // that matches no action selects nothing and leaves the alert up, which shows in the caller's
    // next check.
    void answer(const QString& title) {
        // Holding the alert in a local pointer keeps it and its action list alive while the
        // selection may dismiss it.
        const auto shown = alert();
        ASSERT_TRUE(shown);
        for (const auto& action : shown->actions()) {
            if (action->title() == title) shown->select(action);
        }
        stack->settle();
    }
    // Pumps until the prepared scene plays (or the start stops somewhere).
    void waitForStart() {
        // Ends on the first alert or as soon as another controller is on top. It therefore has to
        // be called with the scene screen on top and no alert showing, or it returns at once; the
        // caller then finds out which of the two ended the wait.
        stack->pumpUntil([this] { return alert() || stack->navigation->topViewController() != screen; });
        stack->settle();
    }

    // A test that runs the program as another system puts the version back however it ends.
    ui::ScopedDevice device{ui::Device::current().profile()};
    // Members are destroyed in reverse order, so the stack, the screen and the scene are gone
    // before the folder that holds the scene file.
    testsupport::TempFolder folder;
    std::shared_ptr<devices::FakeDeviceServices> services = std::make_shared<devices::FakeDeviceServices>();
    // Built from services, which must therefore be declared above it.
    devices::ScopedDeviceServices scopedServices{services};
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    bool fontsPresent = true;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<SceneViewController> screen;
    std::unique_ptr<testing::ScreenStack> stack;
};

TEST_F(SceneScreenTest, SkipModeTicksCuesKeepsTheMarksAndSavesWhenItEnds) {
    openFiveCues();
    ASSERT_EQ(table().numberOfRowsInSection(0), 5);
    screen->toggleCueSkipping();
    EXPECT_TRUE(screen->isSelectingCue);
    EXPECT_EQ(screen->editButton()->title(), "Cancel");
    EXPECT_EQ(screen->startWithCueButton()->currentTitle(), "Cancel");
    EXPECT_EQ(screen->cueListTableView()->indexPathsForSelectedRows().size(), 5u) << "every cue starts ticked";
    // Rows 1 and 3 are b and d. Tapping a ticked row takes its tick away, which leaves a, c and e.
    tapRow(1);
    tapRow(3);
    EXPECT_FALSE(cueAt(1)->selected);
    EXPECT_FALSE(cueAt(3)->selected);
    EXPECT_EQ(writtenSelection(), (QList<bool>{true, true, true, true, true})) << "marks reach the file only when the mode ends";

    const auto plays = screen->cuesToPlay();
    ASSERT_EQ(plays.size(), 3u) << "a start plays the ticked cues, in list order";
    EXPECT_EQ(plays[0]->labelTag, "a");
    EXPECT_EQ(plays[2]->labelTag, "e");

    // The same button ends the edit mode and the skip mode; here it must leave the skip mode and
    // write the marks.
    screen->editButton()->performAction();  // "Cancel" on the edit button
    EXPECT_FALSE(screen->isSelectingCue);
    EXPECT_EQ(screen->editButton()->title(), "Edit");
    EXPECT_EQ(screen->startWithCueButton()->currentTitle(), "Skip Cues");
    EXPECT_FALSE(screen->cueListTableView()->isEditing());
    EXPECT_EQ(writtenSelection(), (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(screen->cuesToPlay().size(), 5u) << "outside the skip mode every cue plays";

    // Entering the mode again ticks rows from the saved marks: five cues less b and d gives three
    // rows.
    screen->toggleCueSkipping();
    EXPECT_EQ(screen->cueListTableView()->indexPathsForSelectedRows().size(), 3u) << "the marks are shown again";
    // The key goes in through the shared server, so this also covers the screen's link to it. The
    // handling may be put off to the main queue, hence the settle before the checks.
    RemoteControlServer::shared()->deliver("SceneMenu");
    stack->settle();
    EXPECT_FALSE(screen->isSelectingCue) << "the remote's menu key ends the skip mode and starts nothing";
    EXPECT_FALSE(screen->progressHUD());
}

TEST_F(SceneScreenTest, EditModeMovesAndDeletesAndWritesTheSceneWhenItEnds) {
    openFiveCues();
    screen->toggleEditing();
    EXPECT_TRUE(screen->cueListTableView()->isEditing());
    // Moving row 4 to row 0 turns a b c d e into e a b c d. Row 2 is then b, so the deletion below
    // leaves e a c d. The deletion's index counts from the order after the move.
    table().userMovedRow(ui::IndexPath::forRow(4, 0), ui::IndexPath::forRow(0, 0));
    table().userDeletedRow(ui::IndexPath::forRow(2, 0));
    stack->settle();
    EXPECT_EQ(testing::writtenDescription(*scene).value("Cues").toArray().size(), 5u) << "nothing written while editing";
    screen->toggleEditing();
    EXPECT_FALSE(table().isEditing());
    QStringList tags;
    const auto description = testing::writtenDescription(*scene);
    for (const auto& cue : description.value("Cues").toArray()) tags << cue.toObject().string("LabelTag").value_or("");
    EXPECT_EQ(tags, (QStringList{"e", "a", "c", "d"}));
}

TEST_F(SceneScreenTest, ChoosingACueOpensItsSettingsAndSavesTheScene) {
    open({cueRecord("Sleep", "a", {settingRecord("Name", R"({"TypeID": "TextSetting", "Text": "Anna"})")})});
    // Changes the cue in memory alone; the file still holds "a". Finding "renamed" there later
    // proves that choosing the row wrote the scene.
    cueAt(0)->labelTag = QStringLiteral("renamed");
    tapRow(0);
    stack->settle();
    const auto cueList = std::dynamic_pointer_cast<CueViewController>(stack->navigation->topViewController());
    ASSERT_TRUE(cueList);
    EXPECT_EQ(cueList->cue, cueAt(0));
    const auto description = testing::writtenDescription(*scene);
    EXPECT_EQ(description.value("Cues").toArray()[0].toObject().string("LabelTag"), "renamed")
        << "the scene screen wrote the scene as it went";
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), CueViewController::subtitleText);
}

TEST_F(SceneScreenTest, ALongPressAsksForTheCueActionsOncePerPress) {
    openFiveCues();
    const auto cell = std::dynamic_pointer_cast<CueListTableViewCell>(table().cellForRow(ui::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell);
    int asked = 0;
    // Replaces the cell's callback, so the press is counted and opens no alert. That is why
    // showCueActions is called directly further down.
    cell->didLongTap = [&asked] { ++asked; };
    const auto press = std::make_shared<ui::LongPressGestureRecognizer>();
    // One press reports several states, here with two changes. Acting on more than one of them
    // would raise the count above 1 and ask for the actions repeatedly.
    for (auto state : {ui::GestureRecognizerState::Began, ui::GestureRecognizerState::Changed, ui::GestureRecognizerState::Changed,
                       ui::GestureRecognizerState::Ended}) {
        press->setState(state);
        cell->handleLongPress(*press);
    }
    EXPECT_EQ(asked, 1);

    screen->showCueActions(cueAt(0));
    stack->settle();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "Please select action for Sleep");
    answer("Edit Tag");
    stack->settle();
    ASSERT_TRUE(alert());
    // The tag editor's message adds the cue's tag, "a", in brackets, which tells it from the
    // action alert that came before.
    EXPECT_EQ(alert()->message(), "Please select action for Sleep (a)");
}

// The permission steps against the device's answers: what the performer is told and whether the scene
// goes on to be prepared.
TEST_F(SceneScreenTest, PermissionStepsStopOrGoOnAsTheDeviceAnswers) {
    struct Case {
        const char* name;
        QString cue;
        std::vector<std::pair<Permission, AuthorizationStatus>> statuses;
        // Empty leaves the fake's requests without a scripted answer.
        std::optional<bool> promptAnswer;
        QString message;  // empty: no alert
        bool prepares;
    };
    const QString camera = cueRecord("Sleep", "cam", {indicator("Camera")});
    const QString microphone = cueRecord("Sleep", "mic", {indicator("Microphone")});
    const QString plain = cueRecord("Sleep", "plain");
    // Denied and restricted differ: a denial is told and stops the start, while a restriction
    // passes without a word. A refused prompt also stops the start, but with no alert, since the
    // performer has just answered. For the indicator set to the camera both permissions count, so
    // an authorized camera with a denied microphone still stops.
    const std::vector<Case> cases{
        {"needs nothing", plain, {}, {}, {}, true},
        {"camera denied", camera, {{Permission::Camera, AuthorizationStatus::Denied}}, {}, PermissionAlertTexts::cameraDenied, false},
        {"camera restricted", camera, {{Permission::Camera, AuthorizationStatus::Restricted}}, {}, {}, true},
        {"microphone denied under the camera", camera,
         {{Permission::Camera, AuthorizationStatus::Authorized}, {Permission::Microphone, AuthorizationStatus::Denied}}, {},
         PermissionAlertTexts::microphoneForCameraDenied, false},
        {"microphone restricted under the camera", camera,
         {{Permission::Camera, AuthorizationStatus::Authorized}, {Permission::Microphone, AuthorizationStatus::Restricted}}, {},
         {}, true},
        {"camera prompt granted", camera, {}, true, {}, true},
        {"camera prompt refused", camera, {}, false, {}, false},
        {"microphone prompt refused", microphone, {}, false, {}, false},
        {"microphone denied", microphone, {{Permission::Microphone, AuthorizationStatus::Denied}}, {},
         PermissionAlertTexts::microphoneDenied, false},
        // A machine without a microphone.
        {"microphone restricted", microphone, {{Permission::Microphone, AuthorizationStatus::Restricted}}, {}, {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        services = std::make_shared<devices::FakeDeviceServices>();
        // Lies over the fixture's own scoped services and ends with the iteration, so no status or
        // answer reaches the next case.
        devices::ScopedDeviceServices scope(services);
        for (const auto& [permission, status] : test.statuses) services->setStatus(permission, status);
        // The same answer is scripted for all three permissions, so in "camera prompt granted" a
        // microphone question that follows the camera's is granted too.
        for (auto permission : {Permission::Camera, Permission::Microphone, Permission::PhotoLibrary}) {
            if (test.promptAnswer) services->answerRequests(permission, *test.promptAnswer);
        }
        // A new player makes currentCue start out null, which the check below depends on. It has
        // to be replaced before open passes it to the screen.
        player = std::make_shared<ScenePlayer>();
        player->setAppearance(Appearance::os26);  // the device's generation: no theme alert
        open({test.cue});
        screen->startScene();
        stack->settle();
        if (!test.message.isEmpty()) {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->message(), test.message);
            answer("OK");
        }
        // A stopped start brings neither an alert nor a new top controller, so there would be
        // nothing for the wait to end on.
        if (test.prepares) waitForStart();
        EXPECT_EQ(player->currentCue != nullptr, test.prepares);
        EXPECT_FALSE(alert());
        if (test.prepares) player->endScene();
        // Takes the screens down while this case's services are still in place.
        stack.reset();
    }
}

// A cue that saves what it takes to the photo library.
class PhotoSavingCue : public Cue {
public:
    // The row is built on the first call and lives until the program ends, so each cue made from
    // it refers to the same one.
    static const CueTypeRow& row() {
        static const CueTypeRow typeRow{QStringLiteral("Photo"), QStringLiteral("PhotoSavingCue"), QStringLiteral("Photo"), {}, {}, {}, {}};
        return typeRow;
    }
    PhotoSavingCue() : Cue(row(), {}) {}
    bool needsPhotoLibrary() const override { return true; }
};

// The photo library only matters for saving pictures: a denial is told, and the start goes on either way.
TEST_F(SceneScreenTest, PhotoLibraryStepTellsADenialAndGoesOn) {
    struct Case {
        const char* name;
        // Empty leaves the permission undecided, which is what brings up the prompt that
        // promptAnswer replies to.
        std::optional<AuthorizationStatus> status;
        std::optional<bool> promptAnswer;
        bool told;
    };
    const Case cases[] = {{"denied", AuthorizationStatus::Denied, {}, true},
                          {"restricted", AuthorizationStatus::Restricted, {}, false},
                          {"prompt refused", {}, false, false},
                          {"prompt granted", {}, true, false},
                          {"limited", AuthorizationStatus::Limited, {}, false}};
    openFiveCues();
    // These cues are handed straight to the step and are not part of the open scene, which merely
    // supplies a screen to present alerts on.
    const CueList cues{std::make_shared<PhotoSavingCue>()};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        services = std::make_shared<devices::FakeDeviceServices>();
        devices::ScopedDeviceServices scope(services);
        if (test.status) services->setStatus(Permission::PhotoLibrary, *test.status);
        if (test.promptAnswer) services->answerRequests(Permission::PhotoLibrary, *test.promptAnswer);
        bool wentOn = false;
        // The continuation holds a reference to a local of this iteration, so it has to have run
        // by the time the iteration ends. The check after the alert's answer confirms that it did.
        screen->checkPhotoLibraryAccess(cues, [&wentOn] { wentOn = true; });
        stack->settle();
        EXPECT_EQ(bool(alert()), test.told);
        if (test.told) {
            EXPECT_EQ(alert()->message(), PermissionAlertTexts::photoLibraryDenied);
            EXPECT_FALSE(wentOn) << "the start waits for the performer";
            answer("OK");
        }
        EXPECT_TRUE(wentOn);
    }
}

TEST_F(SceneScreenTest, AStartShowsTheFirstScreenAndTheScenesEndBringsTheScreenBack) {
    ui::Device::current().setSystemVersion(QVersionNumber(18, 0));
    fontsPresent = false;
    open({cueRecord("Sleep", "first"), cueRecord("Sleep", "second")});
    screen->startScene();
    stack->settle();
    ASSERT_TRUE(alert()) << "missing fonts are told first";
    EXPECT_EQ(alert()->message(), SceneViewController::Texts::fontsMessage);
    answer("OK");
    waitForStart();
    // The wait may have ended at the theme alert or at the player's screen. Both are accepted
    // here, and the alert is answered if it came.
    if (const auto theme = alert()) {
        EXPECT_EQ(theme->title(), SceneViewController::Texts::themeTitle);
        answer("Proceed Anyway");
    }
    stack->settle();
    const auto root = std::dynamic_pointer_cast<ScenePlayerRootViewController>(stack->navigation->topViewController());
    ASSERT_TRUE(root) << "the player's root screen is pushed over the scene screen";
    EXPECT_TRUE(stack->navigation->isNavigationBarHidden());
    ASSERT_TRUE(player->currentCue);
    EXPECT_EQ(player->currentCue->labelTag, "first");
    EXPECT_FALSE(screen->isPreparingScene);
    // The overlay may still exist while it fades, so one that is already hiding passes.
    EXPECT_FALSE(screen->progressHUD() && !screen->progressHUD()->isHiding());

    player->endScene();
    stack->settle();
    EXPECT_EQ(stack->navigation->topViewController(), screen);
    EXPECT_FALSE(stack->navigation->isNavigationBarHidden());
}

// A front end that notes the calibration colour it had when the preparation chose the camera.
class ColourNotingCamera : public CameraFrontEnd {
public:
    bool isRunning() const override { return false; }
    void start(bool) override {}
    void stop(bool) override {}
    std::optional<CameraPosition> currentCameraPosition() const override { return std::nullopt; }
    void switchCamera() override {}
    // Keeps the colour of the latest call; an earlier one is overwritten.
    void rebuildPipeline() override { colourWhilePreparing = color(); }
    // Stays empty until the pipeline is rebuilt, which separates a camera that was never chosen
    // from one chosen with the wrong colour.
    std::optional<ui::Color> colourWhilePreparing;
};

TEST_F(SceneScreenTest, TheCameraIsNeutralWhileTheSceneIsPrepared) {
    const auto camera = std::make_shared<ColourNotingCamera>();
    CameraFrontEnd::setShared(camera);
    // Starts from red, so that white seen during the preparation must have been set by the start
    // itself.
    camera->setColor(ui::Color(1, 0, 0));
    services->setStatus(devices::Permission::Camera, devices::AuthorizationStatus::Authorized);
    // A camera cue can need the microphone as well, so both are authorized to keep the permission
    // steps from stopping the start.
    services->setStatus(devices::Permission::Microphone, devices::AuthorizationStatus::Authorized);
    open({cueRecord("Photo", "shot")});
    screen->startScene();
    waitForStart();
    // The shared front end outlives this test, so it is cleared before the assertions, which could
    // leave the function early.
    CameraFrontEnd::setShared(nullptr);
    ASSERT_TRUE(camera->colourWhilePreparing) << "the scene's camera cue had the camera chosen";
    EXPECT_EQ(*camera->colourWhilePreparing, ui::Color::whiteColor());
}

// The performer's road: the library opens the scene, a cue's choice is changed on its page, the scene starts
// with the changed value and the scene file keeps it.
TEST_F(SceneScreenTest, AChoiceChangedOnItsPagePlaysAndIsSaved) {
    player->setAppearance(Appearance::os26);
    open({cueRecord("Sleep", "first", {settingRecord("Ring Tone", R"({"TypeID": "EnumSetting", "SelectedValue": "Bell", "List": ["Bell", "Horn"]})")})});
    // Checks the route from the library by itself; the rest of the test goes on with the screen
    // that open made.
    const auto opened = ui::StoryboardRegistry::shared().instantiate("Interface", "OpenScene");
    ASSERT_TRUE(std::dynamic_pointer_cast<ui::NavigationController>(opened)) << "the library's segue shows the scene screen";
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneViewController>(std::static_pointer_cast<ui::NavigationController>(opened)->topViewController()));

    tapRow(0);
    stack->settle();
    const auto cueList = std::dynamic_pointer_cast<CueViewController>(stack->navigation->topViewController());
    ASSERT_TRUE(cueList);
    cueList->tableView()->layoutIfNeeded();
    cueList->didSelectRow(*cueList->tableView(), ui::IndexPath::forRow(0, 0));
    stack->settle();
    const auto page = std::dynamic_pointer_cast<EnumSettingViewController>(stack->navigation->topViewController());
    ASSERT_TRUE(page);
    page->tableView()->layoutIfNeeded();
    // Row 1 of "Bell", "Horn" is "Horn", a value other than the one stored at first.
    page->didSelectRow(*page->tableView(), ui::IndexPath::forRow(1, 0));
    stack->settle();
    stack->pop();
    // The scene screen must be on top before the start, because waitForStart takes any other top
    // controller as a sign that the scene plays.
    ASSERT_EQ(stack->navigation->topViewController(), screen);

    screen->startScene();
    waitForStart();
    ASSERT_TRUE(player->currentCue);
    EXPECT_EQ(settingValue<EnumSetting>(player->currentCue->settings, "Ring Tone")->selectedValue, "Horn");
    const auto description = testing::writtenDescription(*scene);
    const auto settings = description.value("Cues").toArray()[0].toObject().value("Settings").toArray();
    EXPECT_EQ(settings[0].toObject().value("SettingType").toObject().string("SelectedValue"), "Horn");
    player->endScene();
    stack->settle();
}

TEST_F(SceneScreenTest, AnExpiredSceneOnlyAsksForReExport) {
    // The cue would need the camera, so the empty request list below shows that the expiry check
    // comes before the permission steps.
    open({cueRecord("Sleep", "cam", {indicator("Camera")})}, true);
    ASSERT_TRUE(scene->isExpired);
    screen->startScene();
    stack->settle();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), SceneViewController::Texts::expiredMessage);
    answer("OK");
    EXPECT_TRUE(services->requests().empty());
    EXPECT_FALSE(screen->progressHUD());
}

TEST_F(SceneScreenTest, TheThemeAlertNamesBothSystemsAndItsCancelLeavesTheSceneScreen) {
    ui::Device::current().setSystemVersion(QVersionNumber(18, 0));
    open({cueRecord("Sleep", "first")});
    player->setAppearance(Appearance::mouse);
    screen->isPreparingScene = false;
    // Called directly, without the steps that come before it in a start, so the theme alert is the
    // first one to appear.
    screen->checkThemeCompatibility();
    stack->settle();
    ASSERT_TRUE(alert());
    // Compares the end of the message alone. The first of the two lines follows the system version
    // set above, the second the player's appearance.
    EXPECT_TRUE(alert()->message().endsWith("System : iOS 18.0\nScene   : iOS 999")) << alert()->message().toStdString();
    answer("Cancel");
    EXPECT_FALSE(screen->isPreparingScene);
    EXPECT_EQ(stack->navigation->topViewController(), screen);
}

TEST_F(SceneScreenTest, ALongDescriptionKeepsInsideTheBarOnTheNewestSystem) {
    ui::Device::current().setSystemVersion(QVersionNumber(26, 0));
    const QString text = QStringLiteral("Opening act: the call from Mum, then the chat, then the long walk home in the rain");
    open({cueRecord("Sleep", "a")}, false,
         {QStringLiteral(R"({"TypeID": "GroupSetting", "GroupTypeID": "SceneData", "GroupName": "Scene", "Settings": [%1]})")
              .arg(settingRecord("Description", QStringLiteral(R"({"TypeID": "TextSetting", "Text": "%1"})").arg(text)))});
    stack->settle();
    const auto title = ui::navigationItem(*screen)->titleView();
    ASSERT_TRUE(title);
    std::shared_ptr<ui::Label> description;
    // The label is found by its text; if none carries the full description the pointer stays null
    // and the assertion below stops the test.
    for (const auto& subview : title->subviews())
        if (auto label = std::dynamic_pointer_cast<ui::Label>(subview); label && label->text() == text) description = label;
    ASSERT_TRUE(description);
    // Zero lines would make the height comparison two lines down hold for any frame.
    EXPECT_GE(description->numberOfLines(), 1);
    EXPECT_LE(description->frame().y() + description->frame().height(), title->bounds().height());
    // The lines allowed, times the height of one, have to fit the label's frame, or text would be
    // cut off; the 0.01 absorbs rounding.
    EXPECT_LE(description->numberOfLines() * description->font().lineHeight(), description->frame().height() + 0.01);
}

TEST_F(SceneScreenTest, RemoteKeysMatchTheEnterCommandExactly) {
    openFiveCues();
    // The same key as below with a modifier added. A match on the input alone would start the
    // scene here.
    screen->handleRemoteKey(RemoteKey::parse("SHIFT,\r"));
    stack->settle();
    EXPECT_FALSE(screen->progressHUD()) << "no command has the shift modifier";
    screen->handleRemoteKey(RemoteKey::parse("\r"));
    stack->settle();
    // Settling may leave the start at different stages, so the overlay, the preparing flag or a
    // playing cue each count as started.
    EXPECT_TRUE(screen->progressHUD() || screen->isPreparingScene || player->currentCue) << "Enter starts the scene";
    waitForStart();
    player->endScene();
    stack->settle();
}

}  // namespace
}  // namespace velkaro
