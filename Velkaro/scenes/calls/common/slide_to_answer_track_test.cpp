/*
 * Drives SlideToAnswerTrack with plain numbers instead of views. The first test sends lists of pan
 * events through play, which uses a fresh track each time, and compares the positions and the
 * release with a table. The other two call the methods directly to check the measuring and the
 * touch flags.
 */
#include "Velkaro/scenes/calls/common/slide_to_answer_track.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velkaro {
namespace {

using State = ui::GestureRecognizerState;
using Release = SlideToAnswerTrack::Release;

// The translation counts from where the pan began, not from the previous event. The velocity is
// read for events that end the pan, and a negative one points left.
struct PanEvent {
    State state;
    double translation = 0;
    double velocity = 0;
};

struct SlideCase {
    const char* name;
    std::vector<PanEvent> events;
    // One entry for each event that does not end the pan.
    std::vector<double> positions;
    // Empty when the events stop in the middle of a pan.
    std::optional<Release> release;
};

// Plays a pan over a 300 x 80 track whose dial rests at 4, as the screen's pan action does.
struct PlayedPan {
    std::vector<double> positions;
    std::optional<Release> release;
};

PlayedPan play(const std::vector<PanEvent>& events) {
    SlideToAnswerTrack track;
    PlayedPan played;
    for (const PanEvent& event : events) {
        // A Began event goes on to record a position too: a first translation of 12 gives 4 + 12 =
        // 16.
        if (event.state == State::Began) track.beginPan(4, {300, 80});
        if (SlideToAnswerTrack::endsPan(event.state)) {
            played.release = SlideToAnswerTrack::releaseFor(event.state, event.velocity);
        } else {
            played.positions.push_back(track.positionFor(event.translation));
        }
    }
    return played;
}

TEST(SlideToAnswerTrackTest, PansMoveTheDialWithinTheTrackAndTheReleaseDecides) {
    const SlideCase cases[] = {
        {"a still release answers", {{State::Began, 12}, {State::Changed, 60}, {State::Ended, 60, 0}}, {16, 64}, Release::answer},
        {"a leftward release snaps back even at the end",
         {{State::Began, 12}, {State::Changed, 400}, {State::Ended, 400, -0.5}}, {16, 224}, Release::snapBack},
        {"an early small flick answers", {{State::Began, 11}, {State::Ended, 11, 30}}, {15}, Release::answer},
        {"left of the start stays at the start", {{State::Began, 10}, {State::Changed, -50}}, {14, 4}, std::nullopt},
        // 300 + 4 - 80: the dial's far edge meets the track's end.
        {"past the end stays at the limit", {{State::Began, 10}, {State::Changed, 216}, {State::Changed, 900}}, {14, 220, 224},
         std::nullopt},
        {"a cancelled pan snaps back", {{State::Began, 10}, {State::Changed, 90}, {State::Cancelled, 90, 200}}, {14, 94},
         Release::snapBack},
        {"a failed pan snaps back", {{State::Began, 10}, {State::Failed, 10, 0}}, {14}, Release::snapBack},
    };
    for (const SlideCase& slide : cases) {
        SCOPED_TRACE(slide.name);
        const PlayedPan played = play(slide.events);
        // Exact comparison works because every expected position is a whole number.
        EXPECT_EQ(played.positions, slide.positions);
        EXPECT_EQ(played.release, slide.release);
    }
}

TEST(SlideToAnswerTrackTest, EachPanMeasuresTheTrackAgainAndAFinishWithoutPanMeasuresItFromTheDial) {
    SlideToAnswerTrack track;
    track.setStart(6);
    EXPECT_DOUBLE_EQ(track.limit(), 0);
    // 330 - 4 - 84 = 242. Measuring changes the limit and leaves the start at 6.
    track.measureLimit(-4, {330, 84});
    EXPECT_DOUBLE_EQ(track.limit(), 242);
    EXPECT_DOUBLE_EQ(track.start(), 6);
    // A new pan replaces both values: the start becomes 4 and the limit 200 + 4 - 60 = 144.
    track.beginPan(4, {200, 60});
    EXPECT_DOUBLE_EQ(track.start(), 4);
    EXPECT_DOUBLE_EQ(track.limit(), 144);
}

TEST(SlideToAnswerTrackTest, TheTouchUpShrinksTheGlassDialOnlyWhenNoPanTookOver) {
    SlideToAnswerTrack track;
    track.touchDown();
    EXPECT_TRUE(track.setDragging(true));
    EXPECT_FALSE(track.setDragging(true));
    EXPECT_TRUE(track.touchUpShrinks());
    track.beginPan(-4, {300, 84});
    EXPECT_FALSE(track.touchUpShrinks());
    // A new touch forgets the earlier pan, so its touch-up may shrink the dial again.
    track.touchDown();
    EXPECT_TRUE(track.touchUpShrinks());
    track.reset();
    EXPECT_FALSE(track.isDragging());
    // Returns true again because reset put the flag back to resting.
    EXPECT_TRUE(track.setDragging(true));
}

}  // namespace
}  // namespace velkaro
