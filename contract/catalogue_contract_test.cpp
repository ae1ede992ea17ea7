#include "contract/scene_comparison.h"

#include "Orbisk/cues/catalogue_scene.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/model/test_scene_fixture.h"

#include <gtest/gtest.h>

namespace contract {
namespace {

// The catalogue scene as the command line writes it, reopened, exported and installed: the player
// holds every cue record of it and every declared setting with the TypeID and value written.
TEST(CatalogueContractTest, PlayerHoldsEveryDeclaredSettingAsAuthored) {
    orbisk::registerAllCueClasses();
    testsupport::TempFolder work;
    const QString project = work.filePath("catalogue.vkosceneproj");
    ASSERT_TRUE(orbisk::writeCatalogueScene(project));
    const auto scene = orbisk::readProjectFile(project);
    ASSERT_TRUE(scene) << scene.error().message.toStdString();
    ASSERT_EQ((*scene)->root()->cues().size(), orbisk::CueData::catalog().size());

    AuthoringExport exporter;
    const QString file = work.filePath("catalogue.vkoscene");
    ASSERT_TRUE(exporter.write(file, **scene, false));
    EXPECT_TRUE(exporter.errors->messages.isEmpty());

    velkaro::testing::TestLibrary library;
    velkaro::SceneInstaller installer(library.coordinator);
    const auto installed = installer.installScene(file, library.coordinator.scenesDirectory + "/catalogue");
    ASSERT_TRUE(installed) << installed.error().message.toStdString();
    const velkaro::Scene loaded(*installed);
    EXPECT_FALSE(loaded.isExpired);
    // The one catalogue cue the player has no type for: its records are dropped on reading.
    const QStringList dropped = {"SignalMessages"};
    expectSameScene(**scene, loaded, dropped);

    // The player's own write-back reads back to the same values.
    ASSERT_TRUE(loaded.save());
    expectSameScene(**scene, velkaro::Scene(*installed), dropped);
}

}  // namespace
}  // namespace contract
