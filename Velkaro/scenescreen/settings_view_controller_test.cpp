#include "Velkaro/scenescreen/settings_view_controller.h"

#include "Velkaro/remote/remote_control_server.h"

#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/settingeditors/editor_test_support.h"
#include "Velkaro/settingeditors/stepper.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controls/switch_control.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The form over a library of five recently imported scenes, with preferences of its own.
class PreferenceFormTest : public ::testing::Test {
protected:
    PreferenceFormTest() {
        previous = std::make_shared<foundation::Preferences>(folder.filePath("previous.ini"));
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("preferences.ini")));
        coordinator.recents().registerDefaults();
        coordinator.setCueMaker(CueRegistry::makeRecord);
        EXPECT_TRUE(coordinator.useDocumentsDirectory(folder.filePath("documents")));
        for (const char* name : {"E", "D", "C", "B", "A"}) {
            folder.write(QStringLiteral("documents/scenes/%1/output.json").arg(name), testing::sceneDescription({testing::cueRecord("Sleep", "x")}));
            coordinator.recents().recordImport(QString::fromLatin1(name));
        }
        form = ui::make<SettingsViewController>(coordinator);
        stack = std::make_unique<testing::ScreenStack>(form);
    }
    ~PreferenceFormTest() override { foundation::Preferences::setStandard(previous); }

    testsupport::TempFolder folder;
    std::shared_ptr<foundation::Preferences> previous;
    SceneFileCoordinator& coordinator = SceneFileCoordinator::shared();
    std::shared_ptr<SettingsViewController> form;
    std::unique_ptr<testing::ScreenStack> stack;
};

TEST_F(PreferenceFormTest, TheRecentAmountCutsTheRecentListFromItsEnd) {
    ASSERT_EQ(coordinator.recents().names(), (QStringList{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(form->recentAmountStepper()->value(), 5);
    for (int step = 0; step < 3; ++step) form->recentAmountStepper()->decrement();
    EXPECT_EQ(foundation::Preferences::standard().integerValue(RecentScenes::recentSceneAmountKey), 2);
    EXPECT_EQ(coordinator.recents().names(), (QStringList{"A", "B"}));
    EXPECT_EQ(coordinator.recentScenes().size(), 2u) << "the library's Recents shows the shortened list";
    form->recentAmountStepper()->increment();
    EXPECT_EQ(coordinator.recents().names(), (QStringList{"A", "B"})) << "raising the amount brings nothing back";
}

TEST_F(PreferenceFormTest, TheReceiverSwitchIsStoredAsThePreference) {
    EXPECT_FALSE(form->receiverSwitch()->isOn()) << "not registered: reads as off";
    form->receiverSwitch()->setOn(true);
    form->receiverSwitch()->sendActions(ui::ControlEventValueChanged);
    EXPECT_TRUE(foundation::Preferences::standard().boolValue(SettingsViewController::receiverKey));
    EXPECT_TRUE(RemoteControlServer::shared()->isStarted()) << "switched on, the Bluetooth receiver is asked for";
    form->receiverChanged(false);
    EXPECT_FALSE(foundation::Preferences::standard().boolValue(SettingsViewController::receiverKey));
    EXPECT_FALSE(RemoteControlServer::shared()->isStarted()) << "switched off, it stops";
    EXPECT_EQ(form->title(), "Settings");
}

}  // namespace
}  // namespace velkaro
