#pragma once

#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/engine/status_bar_host.h"

#include <memory>

namespace velkaro::testing {

// The root's status bar slot holding the chrome's bar.
class PreviewBarHost : public StatusBarHost {
public:
    explicit PreviewBarHost(std::shared_ptr<ScenePlayerStatusBarView> bar) : bar_(std::move(bar)) {}
    std::shared_ptr<ui::View> view() override { return bar_; }
    void update(const StatusBarState&, const ScenePlayer&) override {}

private:
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
};

}  // namespace velkaro::testing
