// Writes the demo project (testdata/demo), the scene `make run` shows: what the player plays today, in
// the newest look: a text typed key by key, then a message banner and an incoming-call pop-up over it.
// Every cue has its screen and every picture it asks for; a screen joins the demo once it plays.
//
//   make_demo_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_demo_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString avatarPath = out.filePath("media/anna.png");
    const QString attachmentPath = out.filePath("media/attachment.png");
    if (!QDir().mkpath(out.filePath("media")) || !writeGradientPicture(avatarPath, {96, 96}, QColor(120, 170, 250), QColor(40, 70, 200)) ||
        !writeGradientPicture(attachmentPath, {120, 80}, QColor(90, 200, 120), QColor(20, 110, 60))) {
        std::printf("make_demo_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerAllCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    const auto registersCallData = makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Demo");
    valueOf<TextSetting>(*data, "Scene name")->setText("What the player plays");
    valueOf<TextSetting>(*data, "Description")
        ->setText("A text typed key by key, then a message banner and an incoming call over it, in the newest look. "
                  "Space or the right arrow steps on; Control-Q ends the scene.");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    auto theme = makeCue<ThemeCue>();
    scene->insertCues(theme);
    if (const auto group = groupOf(*scene, *theme, "Theme")) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle("iOS 26");
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
        valueOf<TextSetting>(*group, "CarrierName")->setText("Velkaro");
    }

    auto typing = CueData::makeCueForTypeTag("TypeOn");
    if (!typing) {
        std::printf("make_demo_project: the catalogue has no type-on cue\n");
        return 1;
    }
    valueOf<TextSetting>(*typing, "Hero Text")->setText("See you at 9");
    valueOf<SwitchSetting>(*typing, "Show Keyboard at Start")->setIsOn(true);
    valueOf<EnumSetting>(*typing, "Text Frame Type")->setSelectedTitle("Percentage");
    const std::pair<const char*, float> frame[] = {{"Text Frame Origin X", 5}, {"Text Frame Origin Y", 16},
                                                   {"Text Frame Size Width", 90}, {"Text Frame Size Height", 20}};
    for (const auto& [name, percent] : frame) valueOf<FloatSetting>(*typing, name)->setDefaultValue(percent);
    scene->insertCues(typing);

    // The banner and the call come in over the typed text.
    addBannerAndCallPopup(*scene, "Are you on your way?\nThe doors open at eight.", avatarPath, attachmentPath);

    const QString projectPath = out.filePath("demo.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_demo_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_demo_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
