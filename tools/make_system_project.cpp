// Writes the system screens' projects (testdata/system), one per look, since the alarm's screen follows the
// look and the root builds a scene's screens once: ringing alarms with a looping sound, a label and each
// vibration (os12, os15, os17, os26, os27), the power-off sliders (os18, os26, os27), and the stopwatch, a flat
// colour with its tracking marks, a page of instructions, a sleeping phone and the smart-home light panel
// (os17, os26), over a lock and a home wallpaper.
//
//   make_system_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/media/test_audio_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// One project to write. The flags are independent, so one look can take several groups: os26 sets
// all three, os12 only the alarms.
struct Look {
    const char* title;
    const char* file;
    bool alarms, powerOff, screens;
};

// Paths that writeMedia fills once before the loop in main; the projects share these same files
// rather than having a set each.
struct Media {
    QString lock, home, alarm;
};

// Each cue goes into the scene first and gets its settings afterwards through the pointer kept
// here, so this relies on the scene holding that very cue and not a copy.
void addAlarms(Scene& scene, const Media& media) {
    struct Ring {
        const char* label;
        const char* vibrate;
        bool sound;
    };
    // Three rings cover the three vibrations, and with them a silent alarm (Gym) and one with an
    // empty label.
    for (const Ring ring : {Ring{"Wake up", "Once", true}, Ring{"Gym", "Continuously", false}, Ring{"", "Off", true}}) {
        auto alarm = makeCue<AlarmCue>();
        scene.insertCues(alarm);
        valueOf<TextSetting>(*alarm, "Label")->setText(QString::fromUtf8(ring.label));
        valueOf<EnumSetting>(*alarm, "Vibrate")->setSelectedTitle(ring.vibrate);
        // One flag drives both the loop and the audio file: Gym has looping switched off and its
        // Audio setting left as the cue made it.
        valueOf<SwitchSetting>(*alarm, "Loop")->setIsOn(ring.sound);
        if (ring.sound) valueOf<AudioFileSetting>(*alarm, "Audio")->setAuthoringPath(fileUrl(media.alarm));
    }
}

// Adds five cues; the sleeping phone is the one that keeps all its initial settings.
void addScreens(Scene& scene) {
    auto stopwatch = makeCue<StopwatchCue>();
    scene.insertCues(stopwatch);
    valueOf<FloatSetting>(*stopwatch, "Start At")->setDefaultValue(125.5f);

    auto colour = makeCue<SolidColorCue>();
    scene.insertCues(colour);
    valueOf<SwitchSetting>(*colour, "Corner Tracking Marks")->setIsOn(true);
    valueOf<SwitchSetting>(*colour, "Center Tracking Mark")->setIsOn(true);

    auto instructions = makeCue<InstructionsCue>();
    scene.insertCues(instructions);
    valueOf<TextSetting>(*instructions, "Text")->setText("Hold the phone up to the audience.\nWait for the alarm.");

    auto sleep = makeCue<SleepCue>();
    scene.insertCues(sleep);

    auto lights = makeCue<SpecialCue>();
    scene.insertCues(lights);
    valueOf<EnumSetting>(*lights, "Type")->setSelectedTitle("Smart Home Light Control");
}

bool writeMedia(const QDir& out, Media& media) {
    // Filled by position in the order lock, home, alarm. All three are strings, so a swapped pair
    // would still compile.
    media = {out.filePath("media/lock.png"), out.filePath("media/home.png"), out.filePath("media/alarm.wav")};
    // Naming the file opens nothing yet. It is opened at the end of the chain below and closed
    // when this function returns, so the sound is complete before a project refers to it.
    QFile alarm(media.alarm);
    // The folder comes first, since opening a file does not create missing folders; mkpath also
    // succeeds when the folder exists. The chain stops at the first failure, and a failed write
    // gives -1, which the comparison turns into false.
    return QDir().mkpath(out.filePath("media")) &&
           writeGradientPicture(media.lock, {390, 844}, QColor(60, 80, 150), QColor(170, 80, 90)) &&
           writeGradientPicture(media.home, {390, 844}, QColor(30, 110, 120), QColor(20, 30, 70)) && alarm.open(QIODevice::WriteOnly) &&
           alarm.write(media::testing::wavBytes(media::testing::tone(2, 880), 44100)) > 0;
}

}  // namespace

// Exit codes: 2 for wrong usage, 1 when something cannot be written, 0 once every look has its
// project.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_system_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    Media media;
    if (!writeMedia(out, media)) {
        std::printf("make_system_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    // The flags stand in the order alarms, powerOff, screens. With its theme, os12 gets 1 + 3 = 4
    // cues, os18 gets 1 + 1 = 2 and os26 gets 1 + 3 + 1 + 5 = 10.
    const Look looks[] = {{"iOS 12", "os12", true, false, false}, {"iOS 15", "os15", true, false, false},
                          {"iOS 17", "os17", true, false, true},  {"iOS 18", "os18", false, true, false},
                          {"iOS 26", "os26", true, true, true},   {"iOS 27", "os27", true, true, false}};
    for (const Look& look : looks) {
        // A fresh scene for each look, so no cue carries over into the next project.
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText(QStringLiteral("System screens %1").arg(look.file));
        valueOf<TextSetting>(*data, "Scene name")->setText("The system screens between apps");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        auto theme = makeCue<ThemeCue>();
        // The theme goes in ahead of the other cues and before groupOf, which searches with the
        // scene as well as the cue.
        scene->insertCues(theme);
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look.title);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
            valueOf<TextSetting>(*group, "Date")->setText("Tuesday, January 9");
            valueOf<ImageFileSetting>(*group, "Lock Screen Wallpaper")->setAuthoringPath(fileUrl(media.lock));
            valueOf<ImageFileSetting>(*group, "Home Screen Wallpaper")->setAuthoringPath(fileUrl(media.home));
        }
        if (look.alarms) addAlarms(*scene, media);
        if (look.powerOff) scene->insertCues(makeCue<PowerOffCue>());
        if (look.screens) addScreens(*scene);
        // The look's file part gives the name, such as system_os12.vkosceneproj, beside the media
        // folder; its title only selects the appearance.
        const QString projectPath = out.filePath(QStringLiteral("system_%1.vkosceneproj").arg(look.file));
        // The first failure ends the run; projects written in earlier rounds stay on disk.
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_system_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_system_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
