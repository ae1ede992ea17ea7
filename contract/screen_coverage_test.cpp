#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Velkaro/app/player_screens.h"
#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/theme_cue.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/scene.h"
#include "platform/foundation/file_io.h"
#include "platform/foundation/json.h"
#include "platform/ui/values/device.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

// Every screen the player registers, in every look it is drawn in by a class of its own, is played by some
// cue of the test data on each of the three phones the render tests take. The check plays no scene: it
// walks each project's cues as the player orders them, takes the look each theme sets, asks each screen cue
// for its scene key in that look and asks the registry which class it builds for that key and look. It
// reads the 80-odd projects once, without their media: a few seconds in all.

namespace contract {
namespace {

using velkaro::Appearance;

const QStringList phones = {"iPhone16,1", "iPhone14,2", "iPhone12,8"};

std::vector<Appearance> everyLook() {
    std::vector<Appearance> looks;
    for (int raw = int(Appearance::os9); raw <= int(Appearance::quillon1); ++raw) looks.push_back(Appearance(raw));
    return looks;
}

QString lookName(Appearance look) {
    static const char* const names[] = {"os9",  "os10", "os11", "os12", "os13", "os14",  "os15",
                                        "os16", "os17", "os18", "os26", "os27", "mouse", "quillon1"};
    return QString::fromLatin1(names[int(look)]);
}

QString className(const velkaro::ScenePlayerViewController& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    std::free(plain);
    return name;
}

// The phone's profile for the time of a scope, then the one before.
class PhoneScope {
public:
    explicit PhoneScope(const QString& model) : before_(ui::Device::current().profile()) {
        ui::Device::current().setProfile(ui::Device::profileFor(model));
    }
    ~PhoneScope() { ui::Device::current().setProfile(before_); }

private:
    ui::DeviceProfile before_;
};

// A screen made for a key, and where it shows: its key and class, and the looks it is made for.
struct LookGroup {
    QString key;
    QString screenClass;
    std::vector<Appearance> looks;

    QString described() const {
        QStringList names;
        for (const Appearance look : looks) names << lookName(look);
        return key + QStringLiteral(" [") + names.join(u' ') + QStringLiteral("] ") + screenClass;
    }
};

// Each registered key's looks, grouped by the class the registry builds for them on the current phone.
std::vector<LookGroup> lookGroups() {
    std::vector<LookGroup> groups;
    for (const QString& key : velkaro::SceneScreenRegistry::registeredKeys()) {
        QMap<QString, qsizetype> groupOfClass;
        for (const Appearance look : everyLook()) {
            const auto screen = velkaro::SceneScreenRegistry::make(key, look);
            if (!screen) continue;
            const QString screenClass = className(*screen);
            if (!groupOfClass.contains(screenClass)) {
                groupOfClass.insert(screenClass, qsizetype(groups.size()));
                groups.push_back({key, screenClass, {}});
            }
            groups[std::size_t(groupOfClass.value(screenClass))].looks.push_back(look);
        }
    }
    return groups;
}

// Where a cue of the test data asks for a screen: the key and the look at that point.
struct ReachedScreen {
    QString key;
    Appearance look;
};

// The player's side of a scene, without a root screen: enough for the theme and settings cues to set the look.
using LookKeeper = velkaro::testing::RecordingPlayer;

// An unpacked scene as the player reads it, its screen cues calibrated once: some choose their screen from
// their settings while they are prepared.
std::shared_ptr<velkaro::Scene> loadedScene(const QString& folder) {
    auto scene = std::make_shared<velkaro::Scene>(folder, velkaro::CueRegistry::makeRecord);
    EXPECT_FALSE(scene->loadError()) << scene->loadError()->toStdString();
    LookKeeper player;
    for (const auto& record : scene->cues) {
        const auto cue = std::dynamic_pointer_cast<velkaro::Cue>(record);
        if (cue && cue->typeRow().flags.showsScreen) cue->calibrateSettings(player);
    }
    return scene;
}

// A project of the test data as its export describes it, without the media.
std::shared_ptr<velkaro::Scene> loadedProject(const QString& project) {
    const auto authored = orbisk::readProjectFile(project);
    if (!authored) {
        ADD_FAILURE() << authored.error().message.toStdString();
        return nullptr;
    }
    testsupport::TempFolder work;
    foundation::JsonObject description;
    {
        orbisk::ExportScope scope(work.path());
        scope.nameEntries((*authored)->fileSettings());
        description = (*authored)->exportDictionary();
    }
    const QString file = QDir(work.path()).filePath(velkaro::Scene::descriptionFileName);
    if (!foundation::writeFileAtomically(file, foundation::writeJson(description))) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return nullptr;
    }
    return loadedScene(work.path());
}

// A scene file of the test data, unpacked.
std::shared_ptr<velkaro::Scene> loadedSceneFile(const QString& sceneFile) {
    testsupport::TempFolder work;
    if (!scenefile::extractSceneFile(sceneFile, work.path(), false, scenefile::archivePassword())) {
        ADD_FAILURE() << "cannot unpack " << sceneFile.toStdString();
        return nullptr;
    }
    return loadedScene(work.path());
}

// Every project and scene file of the test data, read once.
const std::vector<std::shared_ptr<velkaro::Scene>>& testDataScenes() {
    static const std::vector<std::shared_ptr<velkaro::Scene>> scenes = [] {
        orbisk::registerAllCueClasses();
        const QString root = testsupport::testdataPath(QString());
        QStringList files;
        for (QDirIterator walk(root, {"*.vkosceneproj", "*.vkoscene"}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            const QString file = walk.next();
            // The hostile and malformed inputs of the fuzzers are no scenes a performer plays.
            if (!QDir(root).relativeFilePath(file).startsWith(QStringLiteral("fuzz/"))) files << file;
        }
        files.sort();
        std::vector<std::shared_ptr<velkaro::Scene>> loaded;
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            if (auto scene = file.endsWith(QStringLiteral(".vkoscene")) ? loadedSceneFile(file) : loadedProject(file)) {
                loaded.push_back(std::move(scene));
            }
        }
        return loaded;
    }();
    return scenes;
}

// The screens the test data's cues ask for on the current phone, in scene order, each in the look its scene
// has set by then.
std::vector<ReachedScreen> screensOfTheTestData() {
    std::vector<ReachedScreen> reached;
    for (const auto& scene : testDataScenes()) {
        LookKeeper player;
        for (const auto& record : scene->cues) {
            const auto cue = std::dynamic_pointer_cast<velkaro::Cue>(record);
            if (!cue) continue;
            if (std::dynamic_pointer_cast<velkaro::ThemeCue>(cue) || std::dynamic_pointer_cast<velkaro::SceneSettingsCue>(cue)) {
                cue->run(player, false, {});
            } else if (cue->typeRow().flags.showsScreen) {
                reached.push_back({cue->sceneKey(player.appearance()), player.appearance()});
            }
        }
    }
    return reached;
}

// The look groups no reached screen falls into.
QStringList uncoveredGroups(const std::vector<LookGroup>& groups, const std::vector<ReachedScreen>& reached) {
    QStringList uncovered;
    for (const LookGroup& group : groups) {
        const bool shown = std::ranges::any_of(reached, [&group](const ReachedScreen& screen) {
            return screen.key == group.key && std::ranges::find(group.looks, screen.look) != group.looks.end();
        });
        if (!shown) uncovered << group.described();
    }
    return uncovered;
}

class ScreenCoverageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { velkaro::installPlayerScreens(); }

    // Per phone, the look groups the test data leaves unshown, each line led by the phone.
    static QStringList uncoveredOnEveryPhone() {
        QStringList uncovered;
        for (const QString& phone : phones) {
            const PhoneScope scope(phone);
            for (const QString& line : uncoveredGroups(lookGroups(), screensOfTheTestData())) uncovered << phone + u' ' + line;
        }
        return uncovered;
    }
};

TEST_F(ScreenCoverageTest, EveryRegisteredScreenInEveryLookGroupIsShownByTheTestData) {
    const QStringList uncovered = uncoveredOnEveryPhone();
    EXPECT_TRUE(uncovered.isEmpty()) << "no test data cue shows:\n  " << uncovered.join(QStringLiteral("\n  ")).toStdString();
}

// Two screens no cue reaches: a key of its own, and a real key that some look builds with another class.
TEST_F(ScreenCoverageTest, AScreenOrLookGroupNoCueReachesIsListed) {
    class ProbeScreen : public velkaro::ScenePlayerViewController {};
    const QString probeKey = QStringLiteral("CoverageProbe");
    const QString stopwatch = QStringLiteral("Stopwatch");
    ASSERT_TRUE(velkaro::SceneScreenRegistry::registeredKeys().contains(stopwatch));
    const auto probe = [](Appearance) -> std::shared_ptr<velkaro::ScenePlayerViewController> { return ui::make<ProbeScreen>(); };
    velkaro::SceneScreenRegistry::registerScreen(probeKey, probe);
    auto stopwatchMaker = velkaro::SceneScreenRegistry::replaceMaker(stopwatch, {});
    velkaro::SceneScreenRegistry::registerScreen(stopwatch, [stopwatchMaker, probe](Appearance look) {
        return look == Appearance::quillon1 ? probe(look) : stopwatchMaker(look);
    });

    const PhoneScope scope(phones.first());
    const QStringList uncovered = uncoveredGroups(lookGroups(), screensOfTheTestData());
    velkaro::SceneScreenRegistry::replaceMaker(probeKey, {});
    velkaro::SceneScreenRegistry::replaceMaker(stopwatch, stopwatchMaker);

    const auto listed = [&uncovered](const QString& start) {
        return std::ranges::count_if(uncovered, [&start](const QString& line) { return line.startsWith(start); });
    };
    EXPECT_EQ(listed(probeKey + QStringLiteral(" [os9 os10 ")), 1) << uncovered.join(u'\n').toStdString();
    EXPECT_EQ(listed(stopwatch + QStringLiteral(" [quillon1] ")), 1) << uncovered.join(u'\n').toStdString();
}

}  // namespace
}  // namespace contract
