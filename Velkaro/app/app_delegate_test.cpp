/*
 * Runs real launches of AppDelegate against temporary folders and checks what they leave in the
 * preferences, the library and the screen services. The Launch fixture keeps its folders,
 * preferences and coordinator while each start makes a new delegate, so calling start twice plays
 * an app that is closed and opened again. Tests that need a setting at launch store it before
 * start, because startUp reads it only then. The brightness test replaces the clock and the screen
 * services before it creates a delegate.
 */
#include "Velkaro/app/app_delegate.h"

#include "Velkaro/library/library_test_support.h"
#include "Velkaro/model/library_names.h"
#include "Velkaro/remote/remote_control_server.h"
#include "platform/devices/screen_services.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/values/device.h"

#include "testsupport/main_loop.h"

#include <QFileInfo>

namespace velkaro {
namespace {

using testing::writeTestSceneFile;

// A fresh library, its preferences and a resource folder with presets for both system generations and a
// loose one that is never imported.
struct Launch {
    Launch() {
        for (const char* preset : {"PresetScenes/OS26/New Look.vkoscene", "PresetScenes/OS18/Old Look.vkoscene",
                                   "PresetScenes/Loose.vkoscene"}) {
            writeTestSceneFile(resources, preset);
        }
    }
    // The delegate comes from make_shared because startUp calls shared_from_this. Its fileReceiver
    // stays null, so no launch here starts the local-network receiver.
    std::shared_ptr<AppDelegate> start(const QString& resourceFolder, AppDelegate::LaunchOptions options = {}) {
        auto delegate = std::make_shared<AppDelegate>(coordinator, preferences, documents.filePath("Documents"), resourceFolder);
        delegate->startUp(options);
        // Installs end on later turns of the main loop.
        EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return delegate->importer()->installsUnderWay() == 0; }));
        return delegate;
    }
    QStringList scenes() const { return directoryEntries(coordinator.scenesDirectory); }

    // The order of these members matters: the preferences file lies inside documents, and the
    // coordinator is built from the preferences. Destruction runs the other way, so the folder
    // outlives both.
    testsupport::TempFolder documents;
    testsupport::TempFolder resources;
    foundation::Preferences preferences{documents.filePath("preferences.ini")};
    SceneFileCoordinator coordinator{RecentScenes(preferences)};
};

TEST(PlayerStartUpTest, RegistersItsDefaultsMakesTheFoldersAndCopiesThePresetsOfTheSystemOnce) {
    struct Case {
        int systemVersion;
        const char* preset;
    };
    for (const auto& [systemVersion, preset] : {Case{26, "New Look"}, Case{18, "Old Look"}}) {
        SCOPED_TRACE(systemVersion);
        ui::ScopedDevice device(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(systemVersion, 0));
        // Made anew for each version; with shared preferences the second round would find
        // copiedPresetKey set and import nothing.
        Launch launch;
        const auto delegate = launch.start(launch.resources.path());
        EXPECT_EQ(launch.preferences.integerValue(RecentScenes::recentSceneAmountKey), 5);
        EXPECT_TRUE(launch.preferences.boolValue(AppDelegate::enableUpdateAlertKey));
        EXPECT_FALSE(launch.preferences.contains(AppDelegate::enableUpdateAlertKey));  // registered, never stored
        EXPECT_TRUE(QFileInfo(launch.documents.filePath("Documents/scenes")).isDir());
        EXPECT_TRUE(QFileInfo(launch.documents.filePath("Documents/folders")).isDir());
        // One exact name shows two things at once: the other generation's folder was skipped, and
        // so was the loose file, whose name is not that of the wanted subfolder.
        EXPECT_EQ(launch.scenes(), QStringList{preset});
        EXPECT_TRUE(launch.preferences.boolValue(AppDelegate::copiedPresetKey));
        ASSERT_TRUE(ui::TabBarItem::selectedTitleColorAppearance());
        EXPECT_EQ(*ui::TabBarItem::selectedTitleColorAppearance(), ui::Color::white(1)) << "selected tab titles are white";

        // A later launch copies nothing, even after the performer deleted the presets.
        ASSERT_TRUE(removeFolderTree(QDir(launch.coordinator.scenesDirectory).filePath(preset)));
        launch.start(launch.resources.path());
        EXPECT_TRUE(launch.scenes().isEmpty());
    }
}

// The Bluetooth remote receiver is asked for at launch only when the performer switched it on.
TEST(PlayerStartUpTest, TheRemoteReceiverIsAskedForAtLaunchWhenItsSwitchIsOn) {
    const auto receiver = RemoteControlServer::shared();
    for (const bool switchedOn : {false, true}) {
        SCOPED_TRACE(switchedOn);
        // The receiver is shared by the whole process, so it is stopped first; otherwise isStarted
        // could report an earlier round's start.
        receiver->stop();
        Launch launch;
        launch.preferences.setValue(AppDelegate::enableKeyboardReceiverKey, switchedOn);
        launch.start(launch.resources.path());
        EXPECT_EQ(receiver->isStarted(), switchedOn);
    }
    receiver->stop();
}

TEST(PlayerStartUpTest, WithoutAResourceFolderNothingIsCopiedAndTheCopyIsTriedAgain) {
    Launch launch;
    // The path is not empty but names no folder, which makes copyPresetScenes return before it
    // sets its key.
    launch.start(launch.documents.filePath("no such folder"));
    EXPECT_TRUE(launch.scenes().isEmpty());
    EXPECT_FALSE(launch.preferences.contains(AppDelegate::copiedPresetKey));
    launch.start(launch.resources.path());
    // Only the number is checked, since which preset arrives depends on the system version of the
    // current device.
    EXPECT_EQ(launch.scenes().size(), 1);
}

TEST(PlayerStartUpTest, ASceneFileHandedOverAtLaunchIsImportedAndOpensWhenTheSwitchSaysSo) {
    Launch launch;
    int opened = 0;
    foundation::ScopedObserver observer(foundation::NotificationCenter::defaultCenter(),
                                        foundation::NotificationCenter::defaultCenter().addObserver(
                                            SceneImporter::openNewSceneFileNotification, [&](const foundation::Notification&) { ++opened; }));
    const QString file = writeTestSceneFile(launch.documents, "Inbox/Show.vkoscene");
    // Each of these two fails one condition: Notes.zip is local but has the wrong extension, the
    // web address has the right extension but is not local.
    launch.start({}, {QUrl::fromLocalFile(writeTestSceneFile(launch.documents, "Inbox/Notes.zip"))});
    launch.start({}, {QUrl("https://example.com/Show.vkoscene")});
    EXPECT_TRUE(launch.scenes().isEmpty());

    // The empty resource folder keeps presets out of the library, so scenes() lists only what the
    // launch file brought.
    launch.start({}, {QUrl::fromLocalFile(file)});
    EXPECT_EQ(launch.scenes(), QStringList{"Show"});
    EXPECT_EQ(opened, 0);
    // With the switch on, a same-named scene is replaced without asking and opened.
    launch.preferences.setValue(AppDelegate::openOnLaunchKey, true);
    // The name Show is already taken here. The list still holding a single Show means the scene
    // was replaced, not added beside the first.
    launch.start({}, {QUrl::fromLocalFile(file)});
    EXPECT_EQ(launch.scenes(), QStringList{"Show"});
    EXPECT_EQ(opened, 1);
}

TEST(PlayerStartUpTest, FrequentlyUsedEmojiMoveToTheFrontAndFillUpFromTheDefaultTable) {
    Launch launch;
    const auto delegate = launch.start({});
    const QStringList builtIn = AppDelegate::builtInFrequentlyUsedEmoji;
    ASSERT_EQ(builtIn.size(), 30);
    ASSERT_EQ(AppDelegate::defaultEmojiTable.size(), 70);

    delegate->addFrequentlyUsedEmoji(builtIn[4]);  // already fifth: to the front, same length
    EXPECT_EQ(delegate->frequentlyUsedEmoji().mid(0, 2), (QStringList{builtIn[4], builtIn[0]}));
    EXPECT_EQ(delegate->frequentlyUsedEmoji().size(), 30);
    delegate->addFrequentlyUsedEmoji(QStringLiteral("🎩"));  // new to a full list: the last one drops
    EXPECT_EQ(delegate->frequentlyUsedEmoji().front(), QStringLiteral("🎩"));
    // Moving the fifth emoji to the front left the end of the list alone, so builtIn[29] was still
    // last when the new one came in.
    EXPECT_FALSE(delegate->frequentlyUsedEmoji().contains(builtIn[29]));
    // Each addition is written to the preferences at once, without waiting for the app to leave
    // the front.
    EXPECT_EQ(launch.preferences.stringListValue(AppDelegate::frequentlyUsedEmojiKey), delegate->frequentlyUsedEmoji());

    // A stored list of three, read at launch: the new emoji, two old ones, then the table's first missing ones.
    launch.preferences.setValue(AppDelegate::frequentlyUsedEmojiKey, QStringList{"😬", "🙃", "💩"});
    const auto relaunched = launch.start({});
    relaunched->addFrequentlyUsedEmoji(QStringLiteral("🎩"));
    const QStringList list = relaunched->frequentlyUsedEmoji();
    ASSERT_EQ(list.size(), 30);
    // Adding to the three gives four, and the last, 💩, drops out. The table then supplies 😀, skips
    // 😬 because it is listed, and goes on with 😁 and 😂 until there are 30.
    EXPECT_EQ(list.mid(0, 6), (QStringList{"🎩", "😬", "🙃", "😀", "😁", "😂"}));

    // A stored list of 35 comes down to 30 at the next addition.
    QStringList long35 = AppDelegate::defaultEmojiTable.mid(0, 35);
    // Launch takes over all 35 as they are; only an addition trims. The chosen emoji is already
    // listed, so moving it keeps 35 and the trim removes five.
    launch.preferences.setValue(AppDelegate::frequentlyUsedEmojiKey, long35);
    const auto third = launch.start({});
    third->addFrequentlyUsedEmoji(long35[10]);
    EXPECT_EQ(third->frequentlyUsedEmoji().size(), 30);
    EXPECT_EQ(third->frequentlyUsedEmoji().front(), long35[10]);
}

TEST(PlayerStartUpTest, TheAppKeepsTheScreenAwakeWhileInFrontAndHandsTheBrightnessBack) {
    // Has to exist before the delegate, so that its timer and delayed steps run on virtual time
    // and move only with advance.
    foundation::ScopedVirtualClock clock;
    auto idle = std::make_shared<devices::FakeIdleTimer>();
    auto screen = std::make_shared<devices::FakeScreenBrightness>(0.6);
    devices::ScopedScreenServices services(idle, screen);
    Launch launch;
    const auto delegate = launch.start(QString());
    EXPECT_EQ(idle->changes(), std::vector<bool>{true}) << "the launch keeps the screen awake";
    EXPECT_DOUBLE_EQ(delegate->applicationBrightness, 0.6);
    EXPECT_DOUBLE_EQ(delegate->globalBrightness, 0.6);

    // In front without a scene's brightness: the settle step only learns the screen's brightness.
    idle->clearChanges();
    delegate->setActive(true);
    // The second call meets active_ already true, so it adds no further reset to the list below.
    delegate->setActive(true);
    EXPECT_EQ(idle->changes(), (std::vector<bool>{false, true})) << "once per activation";
    // Changes the brightness from the system's side, which the fake does not list in changes();
    // that list holds what the app set.
    screen->setSystemBrightness(0.7);
    clock.advance(AppDelegate::brightnessSettleDelay);
    EXPECT_DOUBLE_EQ(delegate->applicationBrightness, 0.7);
    EXPECT_TRUE(screen->changes().empty());
    idle->clearChanges();
    // 40 s pass on top of the 0.1 s already spent, so the timer fires at 20 s and 40 s after
    // activation, each time with a false and a true.
    clock.advance(AppDelegate::resetSleepInterval * 2);
    EXPECT_EQ(idle->changes(), (std::vector<bool>{false, true, false, true})) << "the timer resets every 20 s";

    // A scene dimmed the screen: leaving gives the system's back, coming back goes through half the app's.
    delegate->changedBrightness = true;
    // All values differ from each other and from the screen's 0.7, so a mix-up between the
    // system's and the app's brightness would show.
    delegate->globalBrightness = 0.9;
    delegate->applicationBrightness = 0.4;
    idle->clearChanges();
    delegate->setActive(false);
    EXPECT_FALSE(delegate->isKeepingAwake());
    EXPECT_EQ(idle->changes(), std::vector<bool>{false});
    EXPECT_EQ(screen->changes(), std::vector<double>{0.9});
    clock.advance(AppDelegate::resetSleepInterval * 2);
    EXPECT_EQ(idle->changes(), std::vector<bool>{false}) << "no keep-awake in the background";

    screen->setSystemBrightness(0.8);
    delegate->setActive(true);
    EXPECT_TRUE(delegate->isKeepingAwake());
    // 0.8 was on the screen before the app dimmed it; it replaces the 0.9 of the previous round
    // and is what the next departure gives back.
    EXPECT_DOUBLE_EQ(delegate->globalBrightness, 0.8);
    EXPECT_DOUBLE_EQ(screen->brightness(), 0.4 * 0.5 + 0.1);
    clock.advance(AppDelegate::brightnessSettleDelay);
    // The vectors are compared exactly, so the middle value repeats the code's calculation: in
    // doubles 0.4 * 0.5 + 0.1 is not the same number as the literal 0.3.
    EXPECT_EQ(screen->changes(), (std::vector<double>{0.9, 0.4 * 0.5 + 0.1, 0.4}));
}

TEST(PlayerStartUpTest, FontsAreLookedUpByFamilyAndWeightName) {
    const auto medium = AppDelegate::fontForFamilyWeight("SF Pro Rounded", 1, ui::FontWeight::Medium);
    ASSERT_TRUE(medium);
    EXPECT_EQ(medium->fontName(), "SF Pro Rounded Medium");
    // Heavy has no name of its own in weightName, so the Regular face is found instead of nothing.
    const auto heavy = AppDelegate::fontForFamilyWeight("SF Pro Text", 1, ui::FontWeight::Heavy);
    ASSERT_TRUE(heavy);
    EXPECT_EQ(heavy->weight(), ui::FontWeight::Regular);
    EXPECT_FALSE(AppDelegate::fontForFamilyWeight("No Such Family", 1, ui::FontWeight::Bold));
    // Holds only where all the required faces can be found. It also means that the launches above
    // schedule no font alert.
    EXPECT_TRUE(AppDelegate::missingFontFaces().isEmpty());
}

}  // namespace
}  // namespace velkaro
