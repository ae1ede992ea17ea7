// Writes the FaceTime projects (testdata/facetime): one per look, since FaceTime's form is fixed when its
// screen loads. Each rings in, rings out and runs from every "Where to Start", with the end screen,
// tracking marks, a solid colour, a still, the other side's video and "Save to Device", then a Signal
// call ringing in, ringing out and running, a failed call, and last the two-call screens: Ada's call with
// Ben's held, and Ben waiting while Ada's call runs.
//
//   make_facetime_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <functional>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/facetime_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/media/test_video_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// title is selected as the theme's "Appearance" and also appears in the scene name, so it must
// match an option there. file becomes the suffix of the project's file name.
struct Look {
    const char* title;
    const char* file;
};

// Paths of the media shared by every project. The Dress lambdas that need them capture the one
// instance in main by reference.
struct Media {
    QString still, overlay, video;
};

using Dress = std::function<void(Cue&)>;

// Serves both the FaceTime and the Signal cues, so start has to be a title that the given cue's
// "Where to Start" offers.
void setStart(Cue& cue, const char* start) { valueOf<EnumSetting>(cue, "Where to Start")->setSelectedTitle(start); }

// Points the cue's call reference of that name at the caller's group, which rings silently and ends by the
// next step, not the remote.
std::shared_ptr<GroupSetting> callGroup(Scene& scene, const Cue& cue, const QString& reference, const QString& caller) {
    // A missing reference gives a null result before anything is changed, which lets addTwoCalls
    // report the failure.
    const auto setting = valueOf<GroupSettingReference>(cue, reference);
    if (!setting) return nullptr;
    // The reference is pointed at the caller's name first, and the group of that name is looked up
    // afterwards.
    setting->setGroupName(caller);
    const auto group = scene.groupSettingManager()->groupSettingNamed(caller);
    // Calling this again for the same caller writes the same values, so Ben's group can be set up
    // from two cues. If there is no group, null goes back to the caller.
    if (group) {
        valueOf<TextSetting>(*group, "Caller name")->setText(caller);
        valueOf<SwitchSetting>(*group, "Hang up with Remote")->setIsOn(false);
        valueOf<EnumSetting>(*group, "Vibrate")->setSelectedTitle("Off");
    }
    return group;
}

// The two-call screens beside the video calls: the call in progress with another on hold, then a second
// call waiting while the first runs.
bool addTwoCalls(Scene& scene) {
    const auto both = CueData::makeCueForTypeTag("MultipleCallInProgress");
    const auto waiting = CueData::makeCueForTypeTag("CallWaiting");
    // Both cues are checked before either is inserted, so a missing type leaves the scene as it
    // was.
    if (!both || !waiting) return false;
    scene.insertCues(both);
    scene.insertCues(waiting);
    // Ben's group is used twice: as the held call of the first cue and as the waiting call of the
    // second. The chain stops at the first null group, and the result is true only when all three
    // were found.
    return callGroup(scene, *both, "Call data", "Ada Lovelace") && callGroup(scene, *both, "Hold Call data", "Ben") &&
           callGroup(scene, *waiting, "Call data", "Ben");
}

}  // namespace

// Prepares the media once, then builds and writes one project per look. Exit code 2 means wrong
// arguments and 1 any later failure.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_facetime_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Media media{out.filePath("media/still.png"), out.filePath("media/overlay.png"), out.filePath("media/other_side.mov")};
    // A short portrait clip for the other side's picture, with ten frames in each of its colours.
    media::testing::VideoFixture clip;
    clip.size = {180, 320};
    clip.firstColor = QColor(200, 120, 60);
    clip.lastColor = QColor(60, 90, 200);
    clip.framesPerColour = 10;
    // The folder has to exist before the pictures and the video are written, so mkpath comes first
    // in the chain. The overlay starts from a colour with alpha 0 and goes to one with alpha 200,
    // so what lies below it shows through.
    if (!QDir().mkpath(out.filePath("media")) || !writeGradientPicture(media.still, {390, 844}, QColor(90, 150, 210), QColor(20, 40, 80)) ||
        !writeGradientPicture(media.overlay, {390, 844}, QColor(0, 0, 0, 0), QColor(200, 30, 60, 200), 3)) {
        std::printf("make_facetime_project: cannot write the pictures below %s\n", qPrintable(out.path()));
        return 1;
    }
    if (const auto video = media::testing::makeVideoFixture(media.video, clip); !video) {
        std::printf("make_facetime_project: cannot make the video: %s\n", qPrintable(video.error()));
        return 1;
    }

    registerCoreCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    const auto registersCallData = makeCue<IncomingCallCue>();
    const Look looks[] = {{"iOS 12", "os12"}, {"iOS 15", "os15"}, {"iOS 16", "os16"}, {"iOS 17", "os17"},
                          {"iOS 18", "os18"}, {"iOS 26", "os26"}, {"iOS 27", "os27"}};
    // Each entry pairs a title with the changes that set its call apart from the common settings
    // in the loop below. To add a variant, add an entry here; every look then gets it.
    const std::pair<const char*, Dress> calls[] = {
        {"incoming", [](Cue& cue) { setStart(cue, "Incoming"); }},
        {"outgoing", [](Cue& cue) { setStart(cue, "Outgoing"); }},
        {"in progress", [](Cue& cue) { setStart(cue, "In progress"); }},
        {"incoming only", [](Cue& cue) { setStart(cue, "Incoming Only"); }},
        {"outgoing only", [](Cue& cue) { setStart(cue, "Outgoing Only"); }},
        {"end screen",
         [&](Cue& cue) {
             setStart(cue, "In progress");
             valueOf<SwitchSetting>(cue, "Use End Screen")->setIsOn(true);
             valueOf<ImageFileSetting>(cue, "End Screen Overlay")->setAuthoringPath(fileUrl(media.overlay));
         }},
        {"tracking marks",
         [](Cue& cue) {
             setStart(cue, "In progress");
             // The live camera is switched off and the marks stay on, unlike in the solid colour
             // entry, which turns both off.
             valueOf<SwitchSetting>(cue, "Show Live Camera")->setIsOn(false);
             valueOf<ColorSetting>(cue, "Tracking Mark Color")->setColor(ColorValue::rgb(0.1, 0.9, 0.3, 1));
             // Just the top left mark is given a position; the other marks keep their defaults.
             valueOf<NumberSetting>(cue, "Tracking Top Left X")->setDefaultValue(10);
             valueOf<NumberSetting>(cue, "Tracking Top Left Y")->setDefaultValue(10);
         }},
        {"solid colour",
         [](Cue& cue) {
             setStart(cue, "Incoming");
             valueOf<SwitchSetting>(cue, "Show Live Camera")->setIsOn(false);
             valueOf<SwitchSetting>(cue, "Corner Tracking Marks")->setIsOn(false);
             valueOf<SwitchSetting>(cue, "Center Tracking Mark")->setIsOn(false);
             // With the camera and the marks off, each of the two pictures gets its own colour, so
             // they can be told apart.
             valueOf<ColorSetting>(cue, "Solid Color")->setColor(ColorValue::rgb(0.2, 0.3, 0.6, 1));
             valueOf<ColorSetting>(cue, "Selfie Solid Color")->setColor(ColorValue::rgb(0.8, 0.5, 0.3, 1));
         }},
        {"still",
         [&](Cue& cue) {
             setStart(cue, "In progress");
             valueOf<SwitchSetting>(cue, "Corner Tracking Marks")->setIsOn(false);
             valueOf<SwitchSetting>(cue, "Center Tracking Mark")->setIsOn(false);
             valueOf<ImageFileSetting>(cue, "In Progress Image File")->setAuthoringPath(fileUrl(media.still));
             valueOf<EnumSetting>(cue, "Camera View Location")->setSelectedTitle("Bottom Left");
         }},
        {"video",
         [&](Cue& cue) {
             setStart(cue, "In progress");
             valueOf<SwitchSetting>(cue, "Corner Tracking Marks")->setIsOn(false);
             valueOf<SwitchSetting>(cue, "Center Tracking Mark")->setIsOn(false);
             valueOf<VideoFileSetting>(cue, "In Progress Video File")->setAuthoringPath(fileUrl(media.video));
         }},
        {"save to device",
         [](Cue& cue) {
             setStart(cue, "In progress");
             // The loop switches this off for every call, so the entry depends on being applied
             // after the common settings.
             valueOf<SwitchSetting>(cue, "Save to Device")->setIsOn(true);
         }},
    };

    // Each look gets a fresh scene with 18 cues: the theme, eleven FaceTime calls, three Signal
    // calls, the failed call and the two-call pair. Projects written before a failure stay on
    // disk.
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("FaceTime");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("Video calls and a failed call in %1").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        auto theme = makeCue<ThemeCue>();
        // The theme goes in first, ahead of the calls, and its group is fetched once the cue is in
        // the scene.
        scene->insertCues(theme);
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look.title);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
        }
        for (const auto& [label, dress] : calls) {
            auto call = makeCue<FaceTimeCue>();
            scene->insertCues(call);
            call->setTitle(QStringLiteral("FaceTime %1").arg(label));
            valueOf<TextSetting>(*call, "Caller name")->setText("Ada Lovelace");
            // The next-step command moves on instead of answering.
            valueOf<SwitchSetting>(*call, "Hang up with Remote")->setIsOn(false);
            valueOf<EnumSetting>(*call, "Vibrate")->setSelectedTitle("Off");
            valueOf<NumberSetting>(*call, "Outgoing Duration")->setDefaultValue(1);
            valueOf<SwitchSetting>(*call, "Save to Device")->setIsOn(false);
            // The variant comes last so that it can override the settings above, as "save to
            // device" does.
            dress(*call);
        }
        // The start title also makes the cue's title: "In progress" gives "Signal in progress".
        for (const char* start : {"Incoming", "Outgoing", "In progress"}) {
            auto call = makeCue<SignalCue>();
            scene->insertCues(call);
            call->setTitle(QStringLiteral("Signal %1").arg(QString::fromLatin1(start).toLower()));
            valueOf<TextSetting>(*call, "Caller name")->setText("Ada Lovelace");
            valueOf<SwitchSetting>(*call, "Hang up with Remote")->setIsOn(false);
            valueOf<EnumSetting>(*call, "Vibrate")->setSelectedTitle("Off");
            valueOf<SwitchSetting>(*call, "Show Live Camera")->setIsOn(true);
            valueOf<SwitchSetting>(*call, "Enable darker camera view")->setIsOn(true);
            valueOf<TextSetting>(*call, "Call Source")->setText("Signal");
            // Unlike the FaceTime calls, where one variant has the video, all three Signal calls
            // get it.
            valueOf<VideoFileSetting>(*call, "In Progress Video File")->setAuthoringPath(fileUrl(media.video));
            setStart(*call, start);
        }
        // The failed call keeps its caller in a "Call data" group, so the name is set there and
        // not on the cue itself.
        auto failed = makeCue<CallFailedCue>();
        scene->insertCues(failed);
        if (const auto group = groupOf(*scene, *failed, "Call data")) {
            valueOf<TextSetting>(*group, "Caller name")->setText("Ada Lovelace");
        }
        // This comes before the write, so a look whose two-call cues can't be set up leaves no new
        // project file.
        if (!addTwoCalls(*scene)) {
            std::printf("make_facetime_project: the catalogue lacks a two-call cue or setting\n");
            return 1;
        }
        // The suffix keeps the looks apart, as in facetime_os12.vkosceneproj for "iOS 12".
        const QString projectPath = out.filePath(QStringLiteral("facetime_%1.vkosceneproj").arg(look.file));
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_facetime_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_facetime_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
