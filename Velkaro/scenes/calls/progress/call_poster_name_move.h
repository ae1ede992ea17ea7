#pragma once

#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/uikit/marquee_label.h"
#include "platform/ui/controls/label.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// A poster call's opening on the call in progress: copies of the name and call-type lines move into
// each other's places, the large name shrinking into the call-type line, while the real call-type
// line (which shows the name from os17 on) shrinks in; then the call starts.
class CallPosterNameMove {
public:
    static constexpr double duration = 0.5;

    CallPosterNameMove();

    // The moving copies: the call-type text growing into the name's place and the name's shrinking.
    const std::shared_ptr<ui::Label> movingName, movingType;
    // Set by a step whose move waits for the first layout.
    bool ready = false;

    // Plays the move over screen's view from the name stack's two labels and their texts, the name line
    // set to sourceFontSize; then runs once it is over, while the step lasts.
    void play(ScenePlayerViewController& screen, const std::shared_ptr<MarqueeLabel>& sourceName,
              const std::shared_ptr<MarqueeLabel>& sourceType, const QString& nameText, const QString& typeText,
              double sourceFontSize, std::function<void()> then);
    // Takes the copies away and gives the name stack back its plain look, for every later call.
    void clear(MarqueeLabel* sourceName, MarqueeLabel* sourceType);

private:
    // The call-type line's font before the move enlarged it, until the next set-up puts it back.
    std::optional<ui::Font> fontBefore_;
};

}  // namespace velkaro
