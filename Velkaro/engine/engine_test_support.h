#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/json.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace velkaro::testing {

// A player with a prepared scene on a virtual clock; the main queue turns as the clock advances.
class PreparedScene {
public:
    explicit PreparedScene(CueList cues, std::optional<Appearance> look = std::nullopt)
        : player(std::make_shared<ScenePlayer>()) {
        if (look) player->setAppearance(*look);
        // The clock moves only while a screen is presented to be pictured: else the scene would start at a time
        // set by how long the preparing thread took, and a frame falling on an animation's very end would round
        // to before or after it by that time. It moves once the queues have answered, so a screen comes up at
        // the same time on it however loaded the machine is.
        prepareScene(*player, cues, [this] {
            if (player->isPresentingForScreenshot()) {
                foundation::turnUntilQueuesIdle(clock.clock());
                pump(presentationStep);
                return;
            }
            clock.clock().runPending();
            // Nothing moves until the preparing thread asks the main queue for something, or ends.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        root = player->rootViewControllerWithEndAction([this] { ++endActions; });
    }
    void pump(double seconds = 0) { foundation::pumpMainLoop(clock.clock(), seconds); }
    static constexpr double presentationStep = 0.02;
    // The root in a window of the phone's screen, as the program shows it; the window lives as long as
    // the caller holds it.
    std::shared_ptr<ui::Window> showInWindow() {
        auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
        root->showAsRoot(window);
        return window;
    }
    void start() {
        player->playNextCue(true);
        pump();
    }
    QStringList labels(const CueList& cues) const {
        QStringList tags;
        for (const auto& cue : cues) tags << cue->labelTag;
        return tags;
    }
    QString current() const { return player->currentCue ? player->currentCue->labelTag : QStringLiteral("-"); }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<ScenePlayerRootViewController> root;
    int endActions = 0;
};

}  // namespace velkaro::testing
