// Writes the messaging apps project (testdata/messaging-apps): in the os17, os18 and os26 looks the
// Messages conversation list, then the custom, OnlyFans, Hinge and Instagram conversations, each with
// rows already shown and the next message left to type; the custom skin brings its own typing box,
// send button and overlay pictures.
//
//   make_messaging_apps_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/messaging_project_parts.h"

using namespace orbisk;
using namespace orbisk::project_building;

// Exits with 2 for a wrong argument count, 1 when the media, a cue or the project file fails, and
// 0 once the project is written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_messaging_apps_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media/assets");
    const QDir pictures(assets);
    // The order matters: the folder must exist before a picture can be saved in it, and || stops
    // at the first failure, so nothing later is tried.
    if (!QDir().mkpath(assets) || !writeFace(pictures.filePath("Anna.png"), QColor(230, 150, 120)) || !writeSkin(pictures)) {
        std::printf("make_messaging_apps_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    // Done before any cue is built, since the cues below are asked for by their type tag.
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Messaging apps");
    valueOf<TextSetting>(*data, "Scene name")->setText("The conversation list and the four skinned messaging apps");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    // Rows may differ in length: the first has five columns, the others stop after the time.
    const QList<QStringList> threads{{"Anna Lopez", "See you at 7:30", "9:41 AM", "Anna", "true"},
                                     {"Ben Adams", "Thanks!", "Yesterday"},
                                     {"Anna Maria Lopez", "Where are you?", "Monday"}};
    const QList<QStringList> conversation{{"Anna", "Are we still on for tonight?"},
                                          {"Me", "Yes! 7:30 at the little place"},
                                          {"Anna", "Perfect, see you there"},
                                          {"Me", "On my way"}};
    // Each look adds its theme first, then the list, then the skinned apps, so a cue comes after
    // the theme it is shown in. The same rows serve all three looks, which makes them easy to
    // compare.
    for (const QString look : {"iOS 17", "iOS 18", "iOS 26"}) {
        addTheme(*scene, look);
        auto list = tableCue("MessageThreads", assets, "Thread Data", threads);
        if (!list) {
            std::printf("make_messaging_apps_project: the catalogue has no MessageThreads cue\n");
            return 1;
        }
        scene->insertCues(list);
        // An empty result means success; otherwise it holds the tag of the cue that could not be
        // made, which goes into the message.
        if (const auto missing = addSkinnedApps(*scene, assets, pictures, conversation)) {
            std::printf("make_messaging_apps_project: the catalogue has no %s cue\n", qPrintable(*missing));
            return 1;
        }
    }

    // The project is written last, so a run that stops at a cue above leaves pictures in the media
    // folder but writes no project file.
    const QString projectPath = out.filePath("messaging_apps.vkosceneproj");
    // The result tests true on success; its error is read only in the failed case.
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_messaging_apps_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_messaging_apps_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
