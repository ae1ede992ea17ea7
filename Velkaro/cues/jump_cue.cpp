/*
 * Carries out a jump by replacing the player's past, current and remaining cues and playing on
 * from the target. Two lists on the player, jumps in progress and jumps already made, decide
 * whether it takes place.
 */
#include "Velkaro/cues/jump_cue.h"

#include <QTextStream>

#include <algorithm>

namespace velkaro {

void JumpCue::jumpTo(CuePlayer& player, CueList past, const std::shared_ptr<Cue>& target, CueList rest,
                     const Completion& completion) {
    auto& running = player.jumpsInProgress;
    if (std::find(running.begin(), running.end(), this) != running.end()) {
        QTextStream(stdout) << "jump loop at " << displayName() << (labelTag.isEmpty() ? "" : " ") << labelTag
                            << ": stepping stopped\n";
        if (completion) completion(false);
        return;
    }
    // In this mode a repeated visit completes with true and leaves the lists untouched.
    if (player.jumpOnlyOnce) {
        if (std::find(player.jumpedCues.begin(), player.jumpedCues.end(), this) != player.jumpedCues.end()) {
            if (completion) completion(true);
            return;
        }
        player.jumpedCues.push_back(this);
    }
    // Entered before playing, since playNextCue can reach this cue again before it returns, and
    // erased afterwards so that a later visit can jump.
    running.push_back(this);
    player.pastCues = std::move(past);
    player.restCues = std::move(rest);
    player.currentCue = target;
    player.playNextCue(false);
    std::erase(running, this);
    if (completion) completion(false);
}

}  // namespace velkaro
