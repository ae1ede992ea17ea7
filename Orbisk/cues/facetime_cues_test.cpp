/*
 * Pins the exact settings of both video-call cues: name, kind, range or options, default and
 * order. The FaceTime rows are written out in full, and the Signal rows are derived from them by
 * cutting the tail and overwriting the values that differ. Both lists are put behind the common
 * cue rows and compared with what a newly made cue declares. A change to the shared declaration
 * table therefore has to be repeated here once, and a change to a look in the list belonging to
 * that cue.
 */
#include "Orbisk/cues/facetime_cues.h"

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_golden_rows.h"

namespace orbisk {
namespace {

using namespace golden;

// The 56 rows that follow the common ones. A number reads "min..max=default", as in "0..99=34"; a
// choice lists its options and, after the semicolon, the one selected; a text shows its content in
// T[] and its placeholder in P[]. The eight "Tracking" rows are spelled out rather than looped, so
// a slip in the loop that declares them would show.
Rows faceTimeOwnRows() {
    return {
        {"Caller name", txt, "T[]P[Text]", "fixed hidden"},
        {"Name Font Size", num, "0..99=34"},
        {"Name Font Style", en, "Bold|Semibold|Regular|Light|Auto;Regular"},
        {"Call Source", txt, "T[FaceTime Video]P[]"},
        {"Source Font Size", num, "0..99=19"},
        {"Vibrate", en, "Off|Once|Continuously;Once"},
        {"Was locked", sw, "off"},
        {"Use proximity", sw, "on"},
        {"BubbleProfilePic", img, "img u0 s1 o1"},
        {"BubbleProfilePic Size (%)", num, "1..500=100"},
        {"Timer Visibility", sw, "on"},
        {"Starting Time for Timer in Second", num, "0..9999=0"},
        {"Custom Ringtone", aud, "none"},
        {"Pre-Calling Duration", num, "0..99=1"},
        {"Call Ended Duration", num, "0..99=1"},
        {"Hang up with Remote", sw, "on"},
        {"Number to Dial", txt, "T[]P[Text]"},
        {"Font Size", num, "5..100=40"},
        {"Bold Font", sw, "off"},
        {"Where to Start", en, "Incoming|Outgoing|In progress|Incoming Only|Outgoing Only;Incoming"},
        {"In Progress Video File", vid, "none"},
        {"Outgoing Duration", num, "0..99=5"},
        {"Use raw video", sw, "on"},
        {"Camera View Location", en, "Top Right|Top Left|Bottom Right|Bottom Left;Top Right"},
        {"Camera View Width (%)", num, "1..100=33"},
        {"Camera View Height (%)", num, "1..100=33"},
        {"Show Live Camera", sw, "on"},
        {"Show Message Icon", sw, "on"},
        {"Enable darker camera view", sw, "off"},
        {"FPS", num, "1..60=24"},
        {"Save to Device", sw, "on"},
        {"Display UI Controls", sw, "on"},
        {"Save Camera Resolution", en, "720p|1080p|4k;4k"},
        {"Record with Color Filter", sw, "off"},
        {"In Progress Image File", img, "img u0 s1 o1"},
        {"Solid Color", col, "0.5,0.5,0.5,1"},
        {"Selfie Solid Color", col, "1,1,1,1"},
        {"Corner Tracking Marks", sw, "on"},
        {"Center Tracking Mark", sw, "on"},
        {"Tracking Mark Color", col, "0,0,0,1"},
        {"Tracking Mark Transparency", num, "0..100=35"},
        {"Tracking Mark Size", num, "0..100=35"},
        {"Tracking Top Left X", num, "0..1000=0"},
        {"Tracking Top Left Y", num, "0..1000=0"},
        {"Tracking Top Right X", num, "0..1000=0"},
        {"Tracking Top Right Y", num, "0..1000=0"},
        {"Tracking Bottom Left X", num, "0..1000=0"},
        {"Tracking Bottom Left Y", num, "0..1000=0"},
        {"Tracking Bottom Right X", num, "0..1000=0"},
        {"Tracking Bottom Right Y", num, "0..1000=0"},
        {"Connecting Duration", flt, "0..10=0.1"},
        {"Move To InProgress Delay", flt, "0..10=1.5"},
        {"Use End Screen", sw, "off"},
        {"End Screen Overlay", img, "img u0 s1 o1"},
        {"Input Source", en, "Front|Back;Front"},
        {"Hide Bubble Profile Pic on Incoming Call", sw, "off"},
    };
}

// The first 52 rows with the other camera look.
Rows signalOwnRows() {
    Rows rows = faceTimeOwnRows();
    // Drops the last four rows, "Use End Screen" to "Hide Bubble Profile Pic on Incoming Call",
    // which the Signal cue does not declare. Rows added to the shared part raise this number.
    rows.resize(52);
    // Ten rows for nine look fields, since one tracking-mark flag drives both the corner and the
    // center toggle.
    const Rows differences = {
        {"Enable darker camera view", sw, "on"},
        {"FPS", num, "1..60=30"},
        {"Save to Device", sw, "off"},
        {"Save Camera Resolution", en, "720p|1080p|4k;720p"},
        {"Record with Color Filter", sw, "on"},
        {"Solid Color", col, "1,1,1,1"},
        {"Corner Tracking Marks", sw, "off"},
        {"Center Tracking Mark", sw, "off"},
        {"Tracking Mark Transparency", num, "0..100=50"},
        {"Tracking Mark Size", num, "0..100=50"},
    };
    // Each difference is looked up by name and only its value is replaced; position and kind stay
    // as they were. The match is written through directly, so every name listed above has to occur
    // among the 52 kept rows.
    for (const auto& difference : differences) {
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == difference.name; })->value =
            difference.value;
    }
    return rows;
}

// Both cues are expected to start with the unchanged common rows, which holds because their setup
// calls the base setup before declaring anything.
TEST(VideoCallCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<FaceTimeCue>(concat(commonRows({}), faceTimeOwnRows())),
        golden<SignalCue>(concat(commonRows({}), signalOwnRows())),
    };
    for (const auto& cue : table) expectGolden(cue);
}

// The export tag is defined through the title, so renaming a title also changes the tag. These
// literals make such a change visible.
TEST(VideoCallCues, AnswerOneNameAsTitleAndTag) {
    EXPECT_EQ(makeCue<FaceTimeCue>()->exportTypeTag(), "FaceTime");
    EXPECT_EQ(makeCue<SignalCue>()->defaultTitle(), "Signal");
    EXPECT_EQ(makeCue<SignalCue>()->exportTypeTag(), "Signal");
}

}  // namespace
}  // namespace orbisk
