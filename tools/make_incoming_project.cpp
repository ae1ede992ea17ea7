// Writes the incoming-call project (testdata/incoming): for each of eight looks a theme and two incoming
// calls, one on a locked phone (the slide track) and one unlocked (the buttons), answered by the next-step
// command ("Hang up with Remote"). Between them: a generated ringtone, the blinking torch, the Message
// shortcut switched off, a large caller picture and the French interface language.
//
//   make_incoming_project OUT_FOLDER

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "platform/media/wav_bytes.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// A second of a two-tone ring as 16-bit mono PCM in a WAV file.
bool writeRingtone(const QString& path) {
    constexpr int rate = 22050;
    QByteArray samples;
    QDataStream pcm(&samples, QIODevice::WriteOnly);
    pcm.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        const double tone = std::sin(2 * std::numbers::pi * 440 * t) + std::sin(2 * std::numbers::pi * 480 * t);
        pcm << qint16(tone * 0.25 * 32767);
    }
    const QByteArray wav = media::monoWavBytes(samples, rate, 16);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

struct Call {
    bool locked;
    QString caller;
};

struct Look {
    const char* title;
    const char* language;
    // What this look's calls show besides the caller.
    bool ringtone, torch, noMessageShortcut, largePicture;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_incoming_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString ringtonePath = out.filePath("media/ring.wav");
    const QString picturePath = out.filePath("media/caller.png");
    if (!QDir().mkpath(out.filePath("media")) || !writeRingtone(ringtonePath) ||
        !writeGradientPicture(picturePath, {390, 844}, QColor(240, 160, 90), QColor(90, 40, 120))) {
        std::printf("make_incoming_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerCoreCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    const auto registersCallData = makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Incoming");
    valueOf<TextSetting>(*data, "Scene name")->setText("The phone rings, locked and unlocked, in every look");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    const Look looks[] = {
        {"iOS 12", "English", true, false, false, false}, {"iOS 15", "English", false, true, false, false},
        {"iOS 16", "English", false, false, true, false}, {"iOS 17", "English", false, false, false, true},
        {"iOS 18", "French", false, false, false, false}, {"iOS 26", "English", true, false, false, false},
        {"iOS 27", "English", false, true, false, false}, {"MouseOS", "English", false, false, true, false},
    };
    int calls = 0;
    for (const Look& look : looks) {
        auto theme = makeCue<ThemeCue>();
        scene->insertCues(theme);
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look.title);
            valueOf<EnumSetting>(*group, "Language")->setSelectedTitle(look.language);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
        }
        for (const Call& call : {Call{true, "Anna Maria"}, Call{false, "Ben Ito"}}) {
            auto incoming = makeCue<IncomingCallCue>();
            scene->insertCues(incoming);
            // A group of its own: the calls differ.
            if (const auto reference = valueOf<GroupSettingReference>(*incoming, "Call data")) {
                reference->setGroupName(QStringLiteral("call %1").arg(++calls));
            }
            const auto group = groupOf(*scene, *incoming, "Call data");
            if (!group) {
                std::printf("make_incoming_project: an incoming call has no call group\n");
                return 1;
            }
            valueOf<TextSetting>(*group, "Caller name")->setText(call.caller);
            valueOf<SwitchSetting>(*group, "Was locked")->setIsOn(call.locked);
            valueOf<SwitchSetting>(*group, "Hang up with Remote")->setIsOn(true);
            valueOf<EnumSetting>(*group, "Vibrate")->setSelectedTitle("Off");
            if (look.ringtone) valueOf<AudioFileSetting>(*group, "Custom Ringtone")->setAuthoringPath(fileUrl(ringtonePath));
            valueOf<SwitchSetting>(*group, "Blink Flashlight")->setIsOn(look.torch);
            valueOf<SwitchSetting>(*group, "Show Message Icon")->setIsOn(!look.noMessageShortcut);
            if (look.largePicture && !call.locked) {
                valueOf<ImageFileSetting>(*group, "LargeProfilePic")->setAuthoringPath(fileUrl(picturePath));
            }
        }
    }

    const QString projectPath = out.filePath("incoming.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_incoming_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_incoming_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
