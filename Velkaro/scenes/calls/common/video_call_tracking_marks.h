#pragma once

#include "Velkaro/cues/video_call_settings.h"
#include "Velkaro/scenes/kit/tracking_marks.h"

namespace velkaro {

// The video calls' tracking marks on the kit's marks: each step's settings, and per corner an offset
// added to the inset the marks' size gives, so a step set up again lands where the first one did.
class VideoCallTrackingMarks {
public:
    void installIn(const std::shared_ptr<ui::View>& view) { marks_ = TrackingMarks::installIn(view); }
    void apply(const VideoCallSettings& settings, const TrackingMarks::Calibration& calibrated);

    const TrackingMarks& marks() const { return marks_; }

private:
    TrackingMarks marks_;
    // The corner marks' inset of the last size given; 0 until one is.
    double baseInset_ = 0;
};

}  // namespace velkaro
