/*
 * Turns a pan over the slide track into a clamped dial position and a verdict at its end. beginPan
 * stores the start and limit that positionFor reads, so it has to come first in each pan.
 */
#include "Velkaro/scenes/calls/common/slide_to_answer_track.h"

#include <algorithm>

namespace velkaro {

void SlideToAnswerTrack::beginPan(double constant, ui::Size track) {
    panBegan_ = true;
    start_ = constant;
    measureLimit(constant, track);
}

void SlideToAnswerTrack::measureLimit(double constant, ui::Size track) { limit_ = track.width + constant - track.height; }

double SlideToAnswerTrack::positionFor(double translation) const {
    // Unlike std::clamp, this stays defined when the track is narrower than it is high and limit_
    // falls below start_; the limit then wins.
    return std::min(limit_, std::max(start_, start_ + translation));
}

SlideToAnswerTrack::Release SlideToAnswerTrack::releaseFor(ui::GestureRecognizerState state, double horizontalVelocity) {
    return state == ui::GestureRecognizerState::Ended && horizontalVelocity >= 0 ? Release::answer : Release::snapBack;
}

bool SlideToAnswerTrack::endsPan(ui::GestureRecognizerState state) {
    using State = ui::GestureRecognizerState;
    return state == State::Ended || state == State::Cancelled || state == State::Failed;
}

bool SlideToAnswerTrack::setDragging(bool dragging) {
    if (dragging_ == dragging) return false;
    dragging_ = dragging;
    return true;
}

void SlideToAnswerTrack::reset() {
    panBegan_ = false;
    dragging_ = false;
}

}  // namespace velkaro
