#include "Velkaro/engine/scene_run.h"

#include "Velkaro/engine/scene_player.h"

#include <atomic>
#include <thread>

namespace velkaro {

void prepareScene(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump) {
    std::atomic<bool> done = false;
    std::thread preparation([&] {
        player.prepare(cues);
        done = true;
    });
    while (!done) pump();
    preparation.join();
}

}  // namespace velkaro
