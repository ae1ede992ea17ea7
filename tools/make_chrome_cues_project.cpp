// Writes the chrome project (testdata/chrome-cues): for each of four looks a theme, a screen with the
// status bar, a notification banner, an incoming-call pop-up, an overlay picture (a still one and a frame
// animation), a lock screen that plays the island's charging banner and a screen without a status bar, with
// the media beside it.
//
//   make_chrome_cues_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_chrome_cues_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString stillPath = out.filePath("media/overlay.png");
    const QString avatarPath = out.filePath("media/anna.png");
    const QString attachmentPath = out.filePath("media/attachment.png");
    const QString introPath = out.filePath("media/intro"), loopPath = out.filePath("media/loop");
    bool written = QDir().mkpath(introPath) && QDir().mkpath(loopPath) &&
                   // Dark enough at its top for the bar's white glyphs over it.
                   writeGradientPicture(stillPath, {390, 160}, QColor(190, 40, 30), QColor(230, 90, 30)) &&
                   writeGradientPicture(avatarPath, {96, 96}, QColor(120, 170, 250), QColor(40, 70, 200)) &&
                   writeGradientPicture(attachmentPath, {120, 80}, QColor(90, 200, 120), QColor(20, 110, 60));
    for (int i = 0; i < 3 && written; ++i) {
        written = writeGradientPicture(QDir(introPath).filePath(QString::asprintf("intro_%02d.png", i)), {130, 280}, QColor(40, 40, 60),
                               QColor(20, 20, 30), i);
    }
    for (int i = 0; i < 4 && written; ++i) {
        written = writeGradientPicture(QDir(loopPath).filePath(QString::asprintf("loop_%02d.png", i)), {130, 280}, QColor(200, 60, 120),
                               QColor(80, 20, 60), i + 3);
    }
    if (!written) {
        std::printf("make_chrome_cues_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerCoreCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    const auto registersCallData = makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Chrome cues");
    valueOf<TextSetting>(*data, "Scene name")->setText("Banners, call pop-ups, overlays and island charging per look");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    for (const QString look : {"iOS 16", "iOS 17", "iOS 26", "iOS 27"}) {
        auto theme = makeCue<ThemeCue>();
        scene->insertCues(theme);
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
            valueOf<TextSetting>(*group, "CarrierName")->setText("Velkaro");
        }
        // A dark blue under the white glyphs; the channels are percentages.
        auto screen = makeCue<SolidColorCue>();
        valueOf<NumberSetting>(*screen, "Red")->setDefaultValue(20);
        valueOf<NumberSetting>(*screen, "Green")->setDefaultValue(38);
        valueOf<NumberSetting>(*screen, "Blue")->setDefaultValue(62);
        valueOf<EnumSetting>(*screen, "StatusBar")->setSelectedTitle("White");
        scene->insertCues(screen);

        addBannerAndCallPopup(*scene, "Are you on your way?\\nThe doors open at eight.", avatarPath, attachmentPath);

        auto still = makeCue<OverlayImageCue>();
        valueOf<ImageFileSetting>(*still, "Image")->setAuthoringPath(fileUrl(stillPath));
        scene->insertCues(still);

        auto frames = makeCue<OverlayImageCue>();
        valueOf<AssetFolderSetting>(*frames, "Intro Animation Images")->setAuthoringPath(fileUrl(introPath));
        valueOf<AssetFolderSetting>(*frames, "Loop Animation Images")->setAuthoringPath(fileUrl(loopPath));
        valueOf<FloatSetting>(*frames, "Animation Image Frame Rate")->setDefaultValue(10.0f);
        scene->insertCues(frames);

        auto lock = makeCue<LockScreenCue>();
        valueOf<SwitchSetting>(*lock, "Dynamic Island Charging")->setIsOn(true);
        scene->insertCues(lock);

        // A screen without a status bar: the hardware's island or notch still shows.
        auto bare = makeCue<SolidColorCue>();
        valueOf<EnumSetting>(*bare, "StatusBar")->setSelectedTitle("None");
        scene->insertCues(bare);
    }

    const QString projectPath = out.filePath("chrome_cues.vkosceneproj");
    if (auto result = writeProjectFile(scene, projectPath); !result) {
        std::printf("make_chrome_cues_project: %s\n", qPrintable(result.error().message));
        return 1;
    }
    std::printf("make_chrome_cues_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
