// Writes the calls project (testdata/calls): in each look from os12 to os27 and the mouse look, calls
// in progress (outgoing with a calling phase, incoming, two on the shared clock, an emergency call, a
// contact poster, an audio route list with its pictures, AirPods Pro, Bluetooth, unknown FaceTime)
// and a waiting call on a locked and an unlocked phone.
//
//   make_calls_project OUT_FOLDER [LOOK ...]
//
// Given looks ("iOS 27", ...), the project keeps only those, in that order: a fault that shows only when a
// look builds the screens first is seen that way.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <cstdio>
#include <functional>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Paths of the pictures main writes before it adds a look. The avatar and poster are single files,
// routes is a folder.
struct Media {
    QString avatar, poster, routes;
};

// A route's icon as the phone draws it: a white glyph on a clear 48-pixel square, so the audio button and
// the route menu show its shape.
bool writeRouteGlyph(const QString& path, bool car) {
    QImage image(48, 48, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it has to be cleared before anything is drawn
    // on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (car) {
        QPainterPath body;
        body.addRoundedRect(QRectF(4, 20, 40, 14), 4, 4);
        QPainterPath roof;
        roof.moveTo(12, 21);
        roof.lineTo(17, 11);
        roof.lineTo(31, 11);
        roof.lineTo(36, 21);
        roof.closeSubpath();
        // The roof's foot at y 21 lies just below the body's top at 20, so the union is one
        // silhouette without a seam. The wheels, centred at 35 with radius 5, stand out below the
        // body's edge at 34.
        painter.drawPath(body.united(roof));
        for (const double x : {13.0, 35.0}) painter.drawEllipse(QPointF(x, 35), 5, 5);
    } else {
        // The phone is an outline, so the brush and pen set above for the filled car are swapped
        // over.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3.5));
        painter.drawRoundedRect(QRectF(14, 4, 20, 40), 4, 4);
        painter.drawLine(QPointF(21, 38), QPointF(27, 38));
    }
    // Ends the drawing before the save. The painter would otherwise stay active on the image until
    // the function returns.
    painter.end();
    return image.save(path, "PNG");
}

// A call cue of the tag on the caller's group; fill sets the group up the first time it is used.
CuePtr callCue(Scene& scene, const QString& tag, const QString& caller, const std::function<void(GroupSetting&)>& fill) {
    // A null result means that the tag is unknown, that the cue has no Call data reference, or
    // that no group of the caller's name exists once it is set. By the last two the cue is already
    // in the scene, so a caller should give up on the project, as main does.
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    // This has to be asked before the cue is given the caller's name. Afterwards the group is
    // there in either case, and a first use could not be told from a repeat.
    const bool known = scene.groupSettingManager()->groupSettingNamed(caller) != nullptr;
    scene.insertCues(cue);
    const auto reference = valueOf<GroupSettingReference>(*cue, "Call data");
    if (!reference) return nullptr;
    reference->setGroupName(caller);
    const auto group = scene.groupSettingManager()->groupSettingNamed(caller);
    if (!group) return nullptr;
    // A known group keeps its settings and the fill passed with it is ignored. As main adds the
    // looks to one scene, the first look sets the groups up and the later ones reuse them.
    if (!known) {
        valueOf<TextSetting>(*group, "Caller name")->setText(caller);
        valueOf<SwitchSetting>(*group, "Hang up with Remote")->setIsOn(false);
        fill(*group);
    }
    return cue;
}

// Adds the theme and then fifteen cues: ten single calls, three pairs of calls and two waiting
// calls. It stops with false at the first one that fails. The single calls must come first,
// because the pairs reuse their groups without filling them.
bool addLook(Scene& scene, const QString& look, const Media& media) {
    addTheme(scene, look);
    const auto none = [](GroupSetting&) {};
    // A list rather than a map, as the order counts and Shared clock appears twice. Its second
    // entry finds the group known, so none is not run and both cues share one group.
    const std::vector<std::pair<QString, std::function<void(GroupSetting&)>>> calls = {
        {"Anna Maria",
         [&media](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(false);
             valueOf<NumberSetting>(group, "Pre-Calling Duration")->setDefaultValue(2);
             valueOf<ImageFileSetting>(group, "BubbleProfilePic")->setAuthoringPath(fileUrl(media.avatar));
         }},
        {"Jonas",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<SwitchSetting>(group, "Mute State")->setIsOn(true);
         }},
        {"Shared clock",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<SwitchSetting>(group, "Use Global Timer")->setIsOn(true);
         }},
        {"Shared clock", none},
        {"Emergency",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(false);
             valueOf<SwitchSetting>(group, "Emergency Call")->setIsOn(true);
         }},
        {"Poster",
         [&media](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<SwitchSetting>(group, "Contact Poster")->setIsOn(true);
             valueOf<ImageFileSetting>(group, "LargeProfilePic")->setAuthoringPath(fileUrl(media.poster));
         }},
        {"Car routes",
         [&media](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<AssetFolderSetting>(group, "Asset Files")->setAuthoringPath(fileUrl(media.routes));
             // The picture names phone and car match the phone.png and car.png that main writes
             // into the routes folder. The Speaker row has a name only.
             valueOf<TableDataSetting>(group, "Audio Output List")
                 ->setDataList({{"iPhone", "phone"}, {"Car Kit", "car", "car", "car", "Car"}, {"Speaker"}});
             valueOf<NumberSetting>(group, "Default Audio Output Index")->setDefaultValue(1);
         }},
        {"AirPods Pro",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<EnumSetting>(group, "Audio source")->setSelectedTitle("AirPods Pro");
         }},
        {"Bluetooth",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<EnumSetting>(group, "Audio source")->setSelectedTitle("Bluetooth");
         }},
        {"Unknown FaceTime",
         [](GroupSetting& group) {
             valueOf<SwitchSetting>(group, "Is incoming call")->setIsOn(true);
             valueOf<SwitchSetting>(group, "Hide FaceTime Button")->setIsOn(true);
             valueOf<SwitchSetting>(group, "Unknown FaceTime Status")->setIsOn(true);
         }},
    };
    for (const auto& [caller, fill] : calls) {
        if (!callCue(scene, "Progress", caller, fill)) return false;
    }
    // Two calls: one held call to hand over to, one with the held call already ended, and one whose
    // running call offers a route list.
    struct TwoCalls {
        QString caller;
        bool secondCallOnly;
    };
    // These callers already have groups from the loop above, so none is passed as the fill. A
    // caller new to this list would get only the name and hang-up setting from callCue.
    for (const TwoCalls& two : {TwoCalls{"Anna Maria", false}, TwoCalls{"Jonas", true}, TwoCalls{"Car routes", false}}) {
        const auto cue = callCue(scene, "MultipleCallInProgress", two.caller, none);
        // A missing cue turns into two null pointers here, so the single check below covers the
        // cue and both of its settings.
        const auto hold = cue ? valueOf<GroupSettingReference>(*cue, "Hold Call data") : nullptr;
        const auto only = cue ? valueOf<SwitchSetting>(*cue, "Second Call Only") : nullptr;
        if (!hold || !only) return false;
        const QString held = QStringLiteral("Held call");
        // The same test as in callCue: three cues share the Held call group, and it is given its
        // shown name, Ben, only when it is new.
        const bool known = scene.groupSettingManager()->groupSettingNamed(held) != nullptr;
        hold->setGroupName(held);
        const auto group = scene.groupSettingManager()->groupSettingNamed(held);
        if (!group) return false;
        if (!known) valueOf<TextSetting>(*group, "Caller name")->setText("Ben");
        only->setIsOn(two.secondCallOnly);
    }
    // The two states need a group each. The lock state is stored in the group and fill runs only
    // on its first use, so a shared group would keep the first value for both cues.
    for (const bool locked : {true, false}) {
        const QString caller = locked ? QStringLiteral("Waiting locked") : QStringLiteral("Waiting");
        if (!callCue(scene, "CallWaiting", caller, [locked](GroupSetting& group) {
                valueOf<SwitchSetting>(group, "Was locked")->setIsOn(locked);
                valueOf<EnumSetting>(group, "Vibrate")->setSelectedTitle("Off");
            })) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Exits with 2 when the output folder is not given, 1 when the media, a cue or the project file
// fails, and 0 once the project is written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::printf("usage: make_calls_project OUT_FOLDER [LOOK ...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Media media{out.filePath("media/avatar.png"), out.filePath("media/poster.png"), out.filePath("media/routes")};
    // Making the routes folder also makes the media folder above it, which the avatar and poster
    // need. It must stay first in this chain, which runs from left to right and stops at the first
    // failure.
    if (!QDir().mkpath(media.routes) || !writeGradientPicture(media.avatar, {120, 120}, QColor(250, 170, 90), QColor(200, 80, 60)) ||
        !writeGradientPicture(media.poster, {390, 844}, QColor(60, 90, 160), QColor(20, 20, 50)) ||
        !writeRouteGlyph(QDir(media.routes).filePath("car.png"), true) || !writeRouteGlyph(QDir(media.routes).filePath("phone.png"), false)) {
        std::printf("make_calls_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    // callCue makes its cues by type tag, so the classes are registered before the first look is
    // added.
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Calls");
    valueOf<TextSetting>(*data, "Scene name")->setText("Calls in progress and waiting in every look");
    valueOf<TextSetting>(*data, "Version")->setText("1");
    QStringList looks = {"iOS 12", "iOS 15", "iOS 16", "iOS 17", "iOS 18", "iOS 26", "iOS 27", "MouseOS"};
    // One look on the command line is enough to replace the whole list. The names are passed on as
    // typed, with their order and any repeats kept.
    if (argc > 2) {
        looks.clear();
        for (int index = 2; index < argc; ++index) looks << QString::fromLocal8Bit(argv[index]);
    }
    for (const QString& look : looks) {
        // Each look goes into the same scene, one after another. A failure ends the program before
        // the project file is written, so no partly filled project is saved.
        if (!addLook(*scene, look, media)) {
            std::printf("make_calls_project: the catalogue lacks a call cue or setting\n");
            return 1;
        }
    }
    const QString projectPath = out.filePath("calls.vkosceneproj");
    // The result tests true on success and otherwise carries the message printed below.
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_calls_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_calls_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
