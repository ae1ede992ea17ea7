// Writes the lock-screen projects (testdata/lock-os26), one per look, since the root builds a scene's screens
// once: in os26, os27 and mouse "LockScreen" cues (automatic unlock, passcode with Face ID, "Failed Unlock",
// "Dynamic Island Charging", the fake home bar), and in os9, os16, os26 and os27 "AudioPlayerLockScreen" cues
// playing a WAV and imitating a playback; with a wallpaper, an artwork and the WAV beside them.
//
//   make_lock_os26_project OUT_FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/media/test_audio_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Paths of the shared pictures and the WAV. main fills this in once, and every project it writes
// refers to the same three files, so they are made before the first scene.
struct Media {
    QString wallpaper, artwork, sound;
};

// Has the name of the helper in project_building but takes the media as a third argument, and that
// argument is how main's call picks this one.
void addTheme(Scene& scene, const QString& look, const Media& media) {
    // The qualifier is needed: inside this namespace a plain addTheme finds only the
    // three-argument function above, and the call would not compile. When the helper gives back no
    // group, the wallpaper is skipped and the scene is still built and saved.
    if (const auto group = project_building::addTheme(scene, look))
        valueOf<ImageFileSetting>(*group, "Lock Screen Wallpaper")->setAuthoringPath(fileUrl(media.wallpaper));
}

// Each cue is made afresh and changes only the settings named here; whatever makeCue gave the
// others stays. A setting wanted on two cues must therefore be set on both.
void addLockScreens(Scene& scene) {
    auto automatic = makeCue<LockScreenCue>();
    valueOf<FloatSetting>(*automatic, "Delay before unlock")->setDefaultValue(1.0f);
    scene.insertCues(automatic);

    auto passcode = makeCue<LockScreenCue>();
    valueOf<SwitchSetting>(*passcode, "Use Passcode")->setIsOn(true);
    valueOf<NumberSetting>(*passcode, "Passcode")->setDefaultValue(2580);
    valueOf<SwitchSetting>(*passcode, "Use FaceID")->setIsOn(true);
    scene.insertCues(passcode);

    auto failed = makeCue<LockScreenCue>();
    valueOf<SwitchSetting>(*failed, "Failed Unlock")->setIsOn(true);
    scene.insertCues(failed);

    auto charging = makeCue<LockScreenCue>();
    valueOf<SwitchSetting>(*charging, "Dynamic Island Charging")->setIsOn(true);
    scene.insertCues(charging);

    auto homeBar = makeCue<LockScreenCue>();
    valueOf<SwitchSetting>(*homeBar, "Fake Home Bar")->setIsOn(true);
    valueOf<EnumSetting>(*homeBar, "Fake Home Bar Color")->setSelectedTitle("White");
    valueOf<SwitchSetting>(*homeBar, "Disable Unlock")->setIsOn(true);
    scene.insertCues(homeBar);
}

// Two cues that differ in where the playback comes from: the first names a sound file, the second
// names none and gives a length instead.
void addNowPlaying(Scene& scene, const Media& media) {
    auto sound = makeCue<AudioPlayerLockScreenCue>();
    valueOf<TextSetting>(*sound, "Song Name")->setText("Evening Tide, a song whose title runs on");
    valueOf<TextSetting>(*sound, "Album Name")->setText("Harbour Lights");
    valueOf<ImageFileSetting>(*sound, "Song Image")->setAuthoringPath(fileUrl(media.artwork));
    valueOf<AudioFileSetting>(*sound, "Playing Audio")->setAuthoringPath(fileUrl(media.sound));
    valueOf<EnumSetting>(*sound, "Audio Output")->setSelectedTitle("AirPods Pro");
    scene.insertCues(sound);

    auto imitated = makeCue<AudioPlayerLockScreenCue>();
    valueOf<TextSetting>(*imitated, "Song Name")->setText("Morning Call");
    valueOf<TextSetting>(*imitated, "Album Name")->setText("The Long Podcast");
    // The length is a text setting, so the seconds go in as a string: 754 is 12 minutes 34
    // seconds.
    valueOf<TextSetting>(*imitated, "Duration in seconds")->setText("754");
    scene.insertCues(imitated);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // argc counts the program's own name, so 2 means exactly one folder. Wrong usage exits with 2,
    // a failed write with 1.
    if (argc != 2) {
        std::printf("usage: make_lock_os26_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Media media{out.filePath("media/wallpaper.png"), out.filePath("media/artwork.png"), out.filePath("media/tone.wav")};
    // Only names the file; nothing is opened until the chain below has created the folder.
    QFile sound(media.sound);
    // The order matters: mkpath comes first because the files need their folder, and it also
    // succeeds when the folder exists, so a second run overwrites the media. The chain stops at
    // the first failure, and write must report more than 0 bytes, since it gives -1 on an error.
    const bool written = QDir().mkpath(out.filePath("media")) &&
                         writeGradientPicture(media.wallpaper, {390, 844}, QColor(40, 90, 200), QColor(230, 120, 60)) &&
                         writeGradientPicture(media.artwork, {120, 120}, QColor(250, 200, 40), QColor(200, 40, 90)) &&
                         sound.open(QIODevice::WriteOnly) &&
                         sound.write(media::testing::wavBytes(media::testing::tone(1.5), 44100)) > 0;
    // Hands the buffered bytes over before any project naming the WAV is saved. It is reached
    // after a failure too, where closing an unopened file does nothing.
    sound.close();
    if (!written) {
        std::printf("make_lock_os26_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();

    // The rows below and the structured binding of the loop both go by member order. The two flags
    // are of one type, so swapping them in one place would still compile and give each look the
    // other's cues.
    struct Project {
        const char* file;
        const char* look;
        bool lockScreens;
        bool nowPlaying;
    };
    // With both flags on, a scene gets five lock screens and then two players, as for iOS 26; iOS
    // 9 gets the two players alone and MouseOS the five lock screens alone.
    const Project projects[] = {{"lock_os9", "iOS 9", false, true}, {"lock_os16", "iOS 16", false, true},
                                {"lock_os26", "iOS 26", true, true}, {"lock_os27", "iOS 27", true, true},
                                {"lock_mouse", "MouseOS", true, false}};
    for (const auto& [file, look, lockScreens, nowPlaying] : projects) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Lock screens");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("Lock screens and now playing in %1").arg(look));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, QString::fromLatin1(look), media);
        if (lockScreens) addLockScreens(*scene);
        if (nowPlaying) addNowPlaying(*scene, media);
        // "lock_os9" becomes OUT_FOLDER/lock_os9.vkosceneproj, next to the media folder.
        const QString path = out.filePath(QString::fromLatin1(file) + ".vkosceneproj");
        // The first project that fails ends the run; those saved before it stay on disk, and the
        // later looks are not tried.
        if (auto saved = writeProjectFile(scene, path); !saved) {
            std::printf("make_lock_os26_project: %s\n", qPrintable(saved.error().message));
            return 1;
        }
        std::printf("make_lock_os26_project: wrote %s\n", qPrintable(path));
    }
    return 0;
}
