// Writes the type-on project (testdata/type-on): in the os16 and the os26 look, a type-on cue whose
// text is typed key by key on the imitated keyboard, in a text frame below the status bar; the second
// keeps the first one's text on the page, above its own, after a solid colour screen between them.
//
//   make_type_on_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <utility>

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

// Its text frame in percent of the screen: a band starting top percent down, with a margin at each side.
CuePtr typeOn(const QString& text, const QString& frameType, float top, bool clearPreviousTexts) {
    auto cue = CueData::makeCueForTypeTag("TypeOn");
    if (!cue) return nullptr;
    valueOf<TextSetting>(*cue, "Hero Text")->setText(text);
    // Dark glyphs over the white page.
    valueOf<EnumSetting>(*cue, "StatusBar")->setSelectedTitle("Black");
    valueOf<SwitchSetting>(*cue, "Show Keyboard at Start")->setIsOn(true);
    valueOf<SwitchSetting>(*cue, "Save Previous Text List")->setIsOn(true);
    valueOf<SwitchSetting>(*cue, "Clear Previous Texts")->setIsOn(clearPreviousTexts);
    valueOf<EnumSetting>(*cue, "Text Frame Type")->setSelectedTitle(frameType);
    const std::pair<const char*, float> frame[] = {{"Text Frame Origin X", 5}, {"Text Frame Origin Y", top},
                                                   {"Text Frame Size Width", 90}, {"Text Frame Size Height", 20}};
    for (const auto& [name, percent] : frame) valueOf<FloatSetting>(*cue, name)->setDefaultValue(percent);
    return cue;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_type_on_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::printf("make_type_on_project: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Type on");
    valueOf<TextSetting>(*data, "Scene name")->setText("A text typed key by key");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    struct Step {
        QString look, text;
        float top;
        bool clearPreviousTexts;
    };
    const Step steps[] = {{"iOS 16", "Hello there!", 10, true}, {"iOS 26", "See you at 9", 16, false}};
    bool first = true;
    for (const auto& [look, text, top, clearPreviousTexts] : steps) {
        addTheme(*scene, look);
        auto cue = typeOn(text, "Percentage", top, clearPreviousTexts);
        if (!cue) {
            std::printf("make_type_on_project: the catalogue has no type-on cue\n");
            return 1;
        }
        scene->insertCues(cue);
        // Another screen between the two: the type-on screen comes back to the second one.
        if (std::exchange(first, false)) {
            auto between = CueData::makeCueForTypeTag("SolidColor");
            if (!between) {
                std::printf("make_type_on_project: the catalogue has no solid colour cue\n");
                return 1;
            }
            scene->insertCues(between);
        }
    }

    const QString projectPath = out.filePath("type_on.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_type_on_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_type_on_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
