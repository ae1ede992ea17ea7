// Writes the control-cue project (testdata/control-cues): theme cues of four looks, a wait, a go-to and a
// go-to-step, a tap-to-advance overlay with its mask, a multiple-area overlay with its masks and list,
// solid colours, a screen-off and a colour correction, with the media beside the project.
//
//   make_control_cues_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <cstdio>

#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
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

// A mask: opaque over rect (in a 390 x 844 frame), transparent elsewhere.
bool writeMask(const QString& path, const QRect& rect) {
    QImage image(390, 844, QImage::Format_ARGB32);
    // QImage does not initialise its pixels, so without this fill the part outside the rectangle
    // would hold arbitrary values instead of transparency.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(rect, QColor(255, 80, 0));
    // Painting has to finish before save reads the pixels; the painter would otherwise stay active
    // on the image until the function returns.
    painter.end();
    return image.save(path, "PNG");
}

// Builds a colour cue that belongs to no scene yet; the caller inserts it. The label is what the
// go-to's tag name and the area list in main refer to.
CuePtr solidColor(int red, int green, int blue, const QString& label) {
    auto cue = makeCue<SolidColorCue>();
    valueOf<NumberSetting>(*cue, "Red")->setDefaultValue(red);
    valueOf<NumberSetting>(*cue, "Green")->setDefaultValue(green);
    valueOf<NumberSetting>(*cue, "Blue")->setDefaultValue(blue);
    cue->setLabelTag(label);
    return cue;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the media or the project cannot be written, and 0
// on success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_control_cues_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString areasPath = out.filePath("media/areas");
    const QString tapMaskPath = out.filePath("media/tap_area.png");
    // The folder is made first, as that also creates the media folder tap_area.png goes into, and
    // the first failure skips the rest. The tap rectangle is centred: 95 + 200 + 95 = 390 across,
    // 322 + 200 + 322 = 844 down. The area masks meet at y = 422 and cover the frame without gap
    // or overlap.
    if (!QDir().mkpath(areasPath) || !writeMask(tapMaskPath, QRect(95, 322, 200, 200)) ||
        !writeMask(QDir(areasPath).filePath("top.png"), QRect(0, 0, 390, 422)) ||
        !writeMask(QDir(areasPath).filePath("bottom.png"), QRect(0, 422, 390, 422))) {
        std::printf("make_control_cues_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerCoreCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Control cues");
    valueOf<TextSetting>(*data, "Scene name")->setText("Every control cue once");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    const QStringList looks = {"iOS 16", "iOS 17", "iOS 26", "iOS 27"};
    for (const auto& look : looks) {
        auto theme = makeCue<ThemeCue>();
        // The theme joins the scene before its group is looked up, because the group is held by
        // the scene's manager and found through the name in the cue's reference.
        scene->insertCues(theme);
        const auto reference = valueOf<GroupSettingReference>(*theme, "Theme");
        // Without a reference or a group the texts and the look are skipped, but the colour cue
        // below is still added.
        const auto group = reference ? scene->groupSettingManager()->groupSettingNamed(reference->groupName()) : nullptr;
        if (group) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
            valueOf<TextSetting>(*group, "CarrierName")->setText("Velkaro");
        }
        // The status bar shows, so each look's bar can be seen over the colour.
        auto shown = solidColor(30, 90, 200, look == looks.first() ? "A" : QString());
        valueOf<EnumSetting>(*shown, "StatusBar")->setSelectedTitle("Black");
        scene->insertCues(shown);
    }

    auto wait = makeCue<DelayCue>();
    valueOf<FloatSetting>(*wait, "Delay seconds")->setDefaultValue(1.5f);
    scene->insertCues(wait);

    auto jump = makeCue<GotoCue>();
    // B lies between the jump and its target C, so a working jump passes over B, while a plain
    // advance would land on it.
    valueOf<TextSetting>(*jump, "Tag name")->setText("C");
    scene->insertCues(jump);
    scene->insertCues(solidColor(200, 40, 60, "B"));
    scene->insertCues(solidColor(40, 180, 90, "C"));

    auto tap = makeCue<TapToAdvanceOverlayCue>();
    valueOf<ImageFileSetting>(*tap, "Tap Area Image")->setAuthoringPath(fileUrl(tapMaskPath));
    valueOf<SwitchSetting>(*tap, "Debug Mode")->setIsOn(true);
    scene->insertCues(tap);

    auto areas = makeCue<TapToAdvanceMultipleOverlayCue>();
    valueOf<AssetFolderSetting>(*areas, "Area Image Folder")->setAuthoringPath(fileUrl(areasPath));
    // Each row pairs the base name of a mask in media/areas with the label of a colour cue
    // inserted below, so a renamed mask or label has to change here too.
    valueOf<TableDataSetting>(*areas, "Area Image List")->setDataList({{"top", "D"}, {"bottom", "E"}});
    valueOf<SwitchSetting>(*areas, "Debug Mode")->setIsOn(true);
    scene->insertCues(areas);
    scene->insertCues(solidColor(250, 200, 40, "D"));
    scene->insertCues(solidColor(120, 60, 200, "E"));

    auto screenOff = makeCue<ScreenOffCue>();
    scene->insertCues(screenOff);

    auto color = makeCue<ColorCue>();
    valueOf<SwitchSetting>(*color, "On")->setIsOn(true);
    scene->insertCues(color);
    // The only colour cue placed after the correction.
    scene->insertCues(solidColor(255, 255, 255, "F"));

    auto step = makeCue<GotoStepCue>();
    valueOf<NumberSetting>(*step, "Step")->setDefaultValue(0);
    scene->insertCues(step);

    const QString projectPath = out.filePath("control_cues.vkosceneproj");
    // The output folder exists by now, since making media/areas created its parents.
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_control_cues_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_control_cues_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
