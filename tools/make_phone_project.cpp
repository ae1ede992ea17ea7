// Writes the phone app projects (testdata/phone), one per look: for each a light and a dark theme, and
// under each the dialer typing a plain local number, a country-code number written with punctuation,
// and "*#" codes.
//
//   make_phone_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

struct Look {
    const char* title;
    const char* file;
};

struct Dialed {
    const char* number;
    bool bold;
};

void addTheme(Scene& scene, const Look& look, bool dark) {
    auto theme = makeCue<ThemeCue>();
    scene.insertCues(theme);
    if (const auto group = groupOf(scene, *theme, "Theme")) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look.title);
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
        valueOf<SwitchSetting>(*group, "Dark Mode")->setIsOn(dark);
    }
}

// Black status texts on a light page, white ones on a dark page.
void setStatusBar(Cue& cue, bool dark) { valueOf<EnumSetting>(cue, "StatusBar")->setSelectedTitle(dark ? "White" : "Black"); }

void addDialers(Scene& scene, bool dark) {
    for (const Dialed dialed : {Dialed{"5551234567", false}, Dialed{"+1 (555) 123-4567", true}, Dialed{"*#25#", false}}) {
        auto dialer = makeCue<DialerCue>();
        scene.insertCues(dialer);
        valueOf<TextSetting>(*dialer, "Number to Dial")->setText(dialed.number);
        valueOf<SwitchSetting>(*dialer, "Bold Font")->setIsOn(dialed.bold);
        setStatusBar(*dialer, dark);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_phone_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::printf("make_phone_project: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    registerCoreCueClasses();
    const Look looks[] = {{"iOS 15", "os15"}, {"iOS 17", "os17"}, {"iOS 18", "os18"}, {"iOS 26", "os26"}, {"iOS 27", "os27"}};
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Phone");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("The phone app in %1, light and dark").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        for (const bool dark : {false, true}) {
            addTheme(*scene, look, dark);
            addDialers(*scene, dark);
        }
        const QString projectPath = out.filePath(QStringLiteral("phone_%1.vkosceneproj").arg(look.file));
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_phone_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_phone_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
