// Writes the lock-screen projects (testdata/lock-screens): one per look (os9, os13, os15, os16, os17,
// os18), each with a lock and a home wallpaper and the "LockScreen" cues of every way a lock screen
// opens: by itself after a delay, by a passcode typed with touches, by Face ID failing into the
// keypad, by a swipe, and with the slide-up transition.
//
//   make_lock_screens_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// The title selects the theme's "Appearance"; the file part goes into the project's name and its
// file name, so it has to differ between rows or one project would overwrite another.
struct Look {
    const char* title;
    const char* file;
};

// One row of the cue table. The switch names are looked up as setting names, so they must match
// those of the cue exactly; a switch left out keeps the state makeCue gave it.
struct LockCue {
    const char* label;
    std::vector<std::pair<const char*, bool>> switches;
    double delay;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_lock_screens_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString lockPath = out.filePath("media/lock.png"), homePath = out.filePath("media/home.png");
    // The folder is made before the pictures that go into it, and the first failure skips the
    // rest. Both wallpapers are drawn once and shared by all the looks.
    if (!QDir().mkpath(out.filePath("media")) ||
        !writeGradientPicture(lockPath, {390, 844}, QColor(40, 70, 130), QColor(150, 60, 110)) ||
        !writeGradientPicture(homePath, {390, 844}, QColor(30, 120, 110), QColor(20, 40, 70))) {
        std::printf("make_lock_screens_project: cannot write the wallpapers below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    // Rows are inserted in this order. Each one states both "Swipe to Unlock" and "Use
    // Transition", even when off, so these two never depend on the cue's defaults; a new row
    // should do the same.
    const LockCue cues[] = {
        {"automatic", {{"Swipe to Unlock", false}, {"Use Transition", false}}, 0.5},
        {"passcode",
         {{"Use Passcode", true}, {"Use 4 Digits Passcode", true}, {"Any Passcode", false}, {"Swipe to Unlock", false}, {"Use Transition", false}},
         1},
        {"face id", {{"Failed Unlock", true}, {"Use FaceID", true}, {"Use Passcode", true}, {"Swipe to Unlock", false}, {"Use Transition", false}}, 1},
        {"swipe", {{"Swipe to Unlock", true}, {"Disable Unlock", true}, {"Use Transition", false}}, 1},
        {"transition", {{"Swipe to Unlock", false}, {"Use Transition", true}}, 1},
    };
    // Six looks with five lock cues each: every scene holds seven cues, counting the theme in
    // front and the solid colour at the end.
    const Look looks[] = {{"iOS 9", "os9"}, {"iOS 13", "os13"}, {"iOS 15", "os15"}, {"iOS 16", "os16"}, {"iOS 17", "os17"}, {"iOS 18", "os18"}};
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText(QStringLiteral("Lock screens %1").arg(look.file));
        valueOf<TextSetting>(*data, "Scene name")->setText("Every way a lock screen opens");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        auto theme = makeCue<ThemeCue>();
        // Inserted before its settings are reached, because groupOf below is given the scene as
        // well as the cue.
        scene->insertCues(theme);
        // Without a group this whole block is skipped, and the project is still written, with
        // neither look nor wallpapers set.
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look.title);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
            // Fixed texts rather than the clock's time, so each run writes the same values.
            valueOf<TextSetting>(*group, "Date")->setText("Tuesday, January 9");
            valueOf<ImageFileSetting>(*group, "Lock Screen Wallpaper")->setAuthoringPath(fileUrl(lockPath));
            valueOf<ImageFileSetting>(*group, "Home Screen Wallpaper")->setAuthoringPath(fileUrl(homePath));
        }
        for (const LockCue& each : cues) {
            auto lock = makeCue<LockScreenCue>();
            lock->setLabelTag(QString::fromLatin1(each.label));
            for (const auto& [name, on] : each.switches) valueOf<SwitchSetting>(*lock, name)->setIsOn(on);
            // Set on every cue, also where "Use Passcode" is not switched on; its four digits fit
            // the row that asks for a 4-digit passcode.
            valueOf<NumberSetting>(*lock, "Passcode")->setDefaultValue(1234);
            // The table holds doubles and the setting takes a float; 0.5 and 1 are exact in both.
            valueOf<FloatSetting>(*lock, "Delay before unlock")->setDefaultValue(float(each.delay));
            scene->insertCues(lock);
        }
        // Follows the last lock screen, so the cue with the transition is not the end of the
        // scene.
        auto after = makeCue<SolidColorCue>();
        scene->insertCues(after);
        const QString projectPath = out.filePath(QStringLiteral("lock_screens_%1.vkosceneproj").arg(look.file));
        // A failed save ends the run at once with 1, leaving the projects of the earlier looks in
        // place.
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_lock_screens_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_lock_screens_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
