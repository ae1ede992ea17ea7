/*
 * Reads a scene folder into the cues that can play, and runs a player's preparation on a second
 * thread while the caller keeps pumping. Both prepare functions pass their player call to one
 * helper, which returns only after that thread is joined, so the references the lambdas capture
 * stay valid throughout.
 */
#include "Velkaro/engine/scene_run.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/scene.h"
#include "platform/foundation/dispatch.h"

#include <atomic>
#include <thread>

namespace velkaro {

PlayableScene readPlayableScene(const QString& folder) {
    PlayableScene playable{std::make_shared<const Scene>(folder, CueRegistry::makeRecord), {}};
    for (const auto& record : playable.scene->cues) {
        if (auto cue = std::dynamic_pointer_cast<Cue>(record)) playable.cues.push_back(std::move(cue));
    }
    return playable;
}

namespace {

void runWhilePumping(const std::function<void()>& work, const std::function<void()>& pump) {
    std::atomic<bool> done = false;
    std::thread preparation([&] {
        work();
        // Set before the post: a pump woken by the posted block must find done true, or it could
        // sleep again with nothing left to wake it.
        done = true;
        // A pump that sleeps until an event comes wakes now.
        foundation::DispatchQueue::main().async([] {});
    });
    while (!done) pump();
    preparation.join();
}

}  // namespace

void prepareScene(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump) {
    runWhilePumping([&] { player.prepare(cues); }, pump);
}

void prepareFirstScreen(ScenePlayer& player, const CueList& cues, const std::function<void()>& pump) {
    runWhilePumping([&] { player.prepareFirstScreen(cues); }, pump);
}

}  // namespace velkaro
