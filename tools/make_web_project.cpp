// Writes the web page projects, one per look (os18, os26): a web page cue showing a tall picture as a
// looping page with an address, then one showing it once.
//
//   make_web_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <utility>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Draws one picture, then builds and saves a scene for each entry in a table of looks. Each scene
// gets its names, then its theme, then two web page cues that share the picture. Settings are
// reached by their title through valueOf, so the quoted strings have to match the titles the cues
// carry. The first failure ends the run, and a project saved before it stays on disk.
void addTheme(Scene& scene, const QString& look) {
    auto theme = makeCue<ThemeCue>();
    scene.insertCues(theme);
    const auto reference = valueOf<GroupSettingReference>(*theme, "Theme");
    if (const auto group = reference ? scene.groupSettingManager()->groupSettingNamed(reference->groupName()) : nullptr) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
    }
}

CuePtr webPage(const QString& picture, const QString& url, bool loop) {
    // An unknown tag comes back as null and is passed on, so the caller has to test the result
    // before inserting it.
    auto cue = CueData::makeCueForTypeTag("ScrollingWebPage");
    if (!cue) return nullptr;
    valueOf<ImageFileSetting>(*cue, "Scrolling image file")->setAuthoringPath(fileUrl(picture));
    valueOf<TextSetting>(*cue, "URL")->setText(url);
    valueOf<SwitchSetting>(*cue, "Loop")->setIsOn(loop);
    valueOf<SwitchSetting>(*cue, "Encrypt Icon")->setIsOn(true);
    return cue;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Exit code 2 marks wrong usage; failures while working return 1.
    if (argc != 2) {
        std::printf("usage: make_web_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString picture = out.filePath("media/page.png");
    // mkpath also creates OUT_FOLDER itself when it is absent, and the picture is attempted only
    // once its folder exists.
    if (!QDir().mkpath(out.filePath("media")) ||
        !writeGradientPicture(picture, {1170, 2532}, QColor(250, 250, 245), QColor(70, 120, 200), 3)) {
        std::printf("make_web_project: cannot write into %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    // Each pair holds the theme title and the file stem: "iOS 18" is saved as
    // web_os18.vkosceneproj.
    const std::pair<QString, QString> looks[] = {{"iOS 18", "web_os18"}, {"iOS 26", "web_os26"}};
    for (const auto& [look, name] : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Web pages");
        valueOf<TextSetting>(*data, "Scene name")->setText("A long page in the browser");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look);
        // Both cues are made and tested before either goes into the scene.
        auto looped = webPage(picture, "example.com", true);
        auto once = webPage(picture, "news.example.org", false);
        if (!looped || !once) {
            std::printf("make_web_project: the catalogue has no web page cue\n");
            return 1;
        }
        scene->insertCues(looped);
        scene->insertCues(once);
        const QString projectPath = out.filePath(name + ".vkosceneproj");
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_web_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_web_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
