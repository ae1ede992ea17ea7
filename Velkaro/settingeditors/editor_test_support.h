#pragma once
// Helpers of the scene screen's and the setting editors' tests: scene folders on disk, opened as the
// library opens them, and a navigation stack with the scene bar on a virtual clock.

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/foundation/json.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/views/window.h"
#include "testsupport/temp_folder.h"

#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

namespace velkaro::testing {

// A scene description of the given cue and group records (JSON objects as text).
inline QByteArray sceneDescription(const QStringList& cues, const QStringList& groups = {}) {
    return (QStringLiteral(R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01", "GroupSettings": [)") +
            groups.join(u',') + QStringLiteral(R"(], "Cues": [)") + cues.join(u',') + QStringLiteral("]}"))
        .toUtf8();
}

inline QString cueRecord(const QString& tag, const QString& label, const QStringList& settings = {}) {
    return QStringLiteral(R"({"TypeTag": "%1", "LabelTag": "%2", "Selected": true, "Settings": [%3]})").arg(tag, label, settings.join(u','));
}

inline QString settingRecord(const QString& name, const QString& value, bool canEdit = true) {
    return QStringLiteral(R"({"SettingName": "%1", "SettingType": %2, "CanEdit": %3})").arg(name, value, canEdit ? "true" : "false");
}

// The scene folder "name" below folder, written and opened as the library opens a scene.
inline std::shared_ptr<Scene> openScene(const testsupport::TempFolder& folder, const QString& name, const QByteArray& description,
                                        std::initializer_list<std::pair<QString, QByteArray>> media = {}) {
    folder.write(name + QStringLiteral("/output.json"), description);
    for (const auto& [file, bytes] : media) folder.write(name + u'/' + file, bytes);
    auto scene = std::make_shared<Scene>(folder.filePath(name), CueRegistry::makeRecord);
    SceneFileCoordinator::shared().openingScene = scene;
    return scene;
}

// The scene's description as it is on disk now.
inline foundation::JsonObject writtenDescription(const Scene& scene) {
    QFile file(scene.path() + QStringLiteral("/output.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto parsed = foundation::parseJson(file.readAll());
    return parsed ? parsed->toObject() : foundation::JsonObject{};
}

// A navigation stack with the scene bar, shown in a phone-sized window, and a clock the test moves.
class ScreenStack {
public:
    explicit ScreenStack(std::shared_ptr<ui::ViewController> root) : ScreenStack(ui::make<ui::NavigationController>(std::move(root))) {}
    // A stack made elsewhere; it gets the scene bar unless it has one.
    explicit ScreenStack(std::shared_ptr<ui::NavigationController> stack) : navigation(std::move(stack)) {
        bar = SceneNavigationBar::install(*navigation);
        navigation->showAsRoot(window);
        settle();
    }
    ~ScreenStack() { SceneFileCoordinator::shared().openingScene.reset(); }

    void pump(double seconds = 0) { foundation::pumpMainLoop(clock.clock(), seconds); }
    // Long enough for pushes, pops, alerts and cross-fades to finish.
    void settle() {
        for (int step = 0; step < 12; ++step) pump(0.1);
    }
    // Pumps until done answers true, for work that runs on a background thread (at most ten seconds).
    void pumpUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000) {
            pump(0.02);
            QThread::msleep(1);
        }
    }
    void push(const std::shared_ptr<ui::ViewController>& controller) {
        navigation->pushViewController(controller, true);
        settle();
    }
    void pop() {
        navigation->popViewController(true);
        settle();
    }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::Window> window = ui::make<ui::Window>(ui::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<SceneNavigationBar> bar;
};

}  // namespace velkaro::testing
