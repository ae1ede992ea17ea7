// Writes the camera project (testdata/camera): the Photo cue's camera app screen in the os14, os16, os17,
// os18, os26 and os27 looks, varying its zoom buttons, flash, last photo, selfie camera and whether it
// stays in its cue.
//
//   make_camera_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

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

// One row of the table in main: look goes to addTheme, the rest to photo(). Rows are filled by
// position, so reordering the four bools would still compile and silently swap their meanings.
struct Shot {
    QString look;
    QString zoomMode;
    bool flash, useLastPhoto, selfie, stay;
};

// Builds the cue without inserting it, which is left to the caller. Settings are looked up by
// their title strings, so these must match the cue's own titles exactly. Returns null when no cue
// can be made for the tag.
CuePtr photo(const Shot& shot) {
    auto cue = CueData::makeCueForTypeTag("Photo");
    if (!cue) return nullptr;
    valueOf<EnumSetting>(*cue, "Zoom Mode")->setSelectedTitle(shot.zoomMode);
    valueOf<SwitchSetting>(*cue, "Flash On")->setIsOn(shot.flash);
    valueOf<SwitchSetting>(*cue, "Use Last Photo")->setIsOn(shot.useLastPhoto);
    valueOf<SwitchSetting>(*cue, "Default Selfie Camera")->setIsOn(shot.selfie);
    valueOf<SwitchSetting>(*cue, "Stay in cue")->setIsOn(shot.stay);
    // The camera app draws no status bar over its viewfinder.
    valueOf<EnumSetting>(*cue, "StatusBar")->setSelectedTitle("None");
    return cue;
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 when a step fails and 0 once the project is written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_camera_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so the tool can be run again on the
    // same folder.
    if (!QDir().mkpath(out.path())) {
        std::printf("make_camera_project: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    // Has to come before the loop, where photo() asks for a cue by its type tag.
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Camera");
    valueOf<TextSetting>(*data, "Scene name")->setText("The camera app in every look");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    // The third row, for example, gives iOS 17 with Pro Max zoom buttons, flash on, no last photo,
    // no selfie camera, and staying in the cue. Only the iOS 26 row does not stay.
    const Shot shots[] = {
        {"iOS 14", "Default", false, false, false, true},  {"iOS 16", "Pro", false, true, false, true},
        {"iOS 17", "Pro Max", true, false, false, true},   {"iOS 18", "Default", false, true, true, true},
        {"iOS 26", "Air", false, false, false, false},     {"iOS 27", "Pro", false, true, false, true},
        {"iOS 27", "Default", false, false, true, true},
    };
    for (const auto& shot : shots) {
        // The theme is added ahead of its photo cue. iOS 27 has two rows, so addTheme runs for it
        // twice.
        addTheme(*scene, shot.look);
        auto cue = photo(shot);
        // Stops before writeProjectFile, so no partial project is written.
        if (!cue) {
            std::printf("make_camera_project: the catalogue has no Photo cue\n");
            return 1;
        }
        scene->insertCues(cue);
    }

    const QString projectPath = out.filePath("camera.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_camera_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_camera_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
