#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class View;
}

namespace velkaro {

class RenderView;

// Watches whether what a window shows is still on its way somewhere.
class ScreenMotion {
public:
    // Clock time a running camera is pictured after its first frame shows: its preview never settles.
    static constexpr double cameraRunTime = 0.5;

    ScreenMotion();

    // Since the last call (or since made): something moved frame by frame; or now: an animation that
    // comes to an end by the clock time `horizon` has not reached it, a scroll view glides to rest in the
    // glide it was first seen in since restart() (after a fling, or to a row far down a long list), a video
    // waits for its first picture, or a camera on show has not shown its first frame yet. An animation that
    // repeats for ever or ends later does not count: it is the screen's own motion (a hint that rises and
    // fades over seconds, again and again), which no picture waits for; so is a list that glides again
    // while waited for (a live comment list scrolling to each new comment). Once a camera on show has shown
    // its first frame, what moves frame by frame is its preview, waited for only cameraRunTime more.
    bool stillMoving(const ui::View& window, double horizon);
    // A new picture is waited for: a camera on show counts from its next frame shown.
    void restart();

private:
    // A scroll view seen gliding since restart(), and the count of its motions then.
    struct Glide {
        std::weak_ptr<const ui::View> list;
        std::uint64_t motionsBegun;
    };
    // Whether a scroll view on show in the view or below it glides to rest in the glide it was first seen in:
    // its glide ticks on the clock rather than as an animation or a display link's frames.
    bool scrollsToRest(const ui::View& view);

    std::uint64_t framesSeen_;
    // The camera view that has shown its first frame, and the clock time it was first seen so.
    std::weak_ptr<const RenderView> camera_;
    double cameraShownAt_ = 0;
    std::vector<Glide> glides_;
};

}  // namespace velkaro
