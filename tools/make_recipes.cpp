// Writes the built-in recipes of the authoring program (Orbisk/resources/Recipes): small
// project files whose outline is dropped into a scene from the library.
//
//   make_recipes OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/messages_cues.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"

using namespace orbisk;

namespace {

bool write(const std::shared_ptr<Scene>& scene, const QDir& out, const QString& title) {
    const QString path = out.filePath(QStringLiteral("Recipe_") + title + QStringLiteral(".vkosceneproj"));
    if (auto written = writeProjectFile(scene, path); !written) {
        std::printf("make_recipes: %s\n", qPrintable(written.error().message));
        return false;
    }
    std::printf("make_recipes: wrote %s\n", qPrintable(path));
    return true;
}

// An incoming call that is answered: both cues show the caller of the group "call 1".
std::shared_ptr<Scene> answeredCall() {
    auto scene = Scene::make();
    scene->insertCues(makeCue<IncomingCallCue>());
    scene->insertCues(makeCue<CallInProgressCue>());
    return scene;
}

// A conversation that waits a moment before the reply screen.
std::shared_ptr<Scene> conversation() {
    auto scene = Scene::make();
    scene->insertCues(makeCue<DelayCue>());
    scene->insertCues(makeCue<MessagesCue>());
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_recipes OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::printf("make_recipes: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    return write(answeredCall(), out, QStringLiteral("Answered Call")) && write(conversation(), out, QStringLiteral("Conversation"))
               ? 0
               : 1;
}
