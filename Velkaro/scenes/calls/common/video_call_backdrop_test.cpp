/*
 * Applies one step's settings to a fresh backdrop and state, then checks whether the backing shows
 * and in which colour, for both values of BackingDecidedBy. Each case writes just the settings it
 * names into a cue. installIn is not called, since apply works on the backdrop's own views without
 * a root.
 */
#include "Velkaro/scenes/calls/common/video_call_backdrop.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/scene_player.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using DecidedBy = VideoCallBackdrop::BackingDecidedBy;

const QString pink = QStringLiteral(R"({"TypeID": "ColorSetting", "Red": 1, "Green": 0.5, "Blue": 0.5, "Alpha": 1})");

// Reads through the real settings table, so the setting names used below must match the ones it
// knows.
VideoCallSettings settingsOf(const QStringList& settings) {
    return VideoCallSettings::table().read(makeCue(QStringLiteral("FaceTime"), QStringLiteral("call"), settings)->settingsByName());
}

// FaceTime lets "Enable darker camera view" decide last whether the backing shows, Signal a selfie colour.
TEST(VideoCallBackdropTest, TheBackingShowsAsItsScreenOrdersTheSelfieColourAndTheDarkerView) {
    struct Case {
        const char* name;
        DecidedBy decidedBy;
        bool liveCamera;
        // Empty leaves the setting out of the cue, which is not the same as false: false hides the
        // backing, a missing setting does not touch it.
        std::optional<bool> darker;
        bool selfie;
        bool backingShown;
        // Checked apart from visibility, because a hidden backing can still have taken the colour,
        // as in the first case.
        bool pinkBacking;
    };
    // The first two cases have the same settings and differ in the deciding order alone, which
    // flips the result.
    for (const Case& c : {Case{"darker off after the selfie colour", DecidedBy::darkerCameraView, false, false, true, false, true},
                          Case{"the selfie colour after darker off", DecidedBy::selfieColor, false, false, true, true, true},
                          Case{"darker on, no selfie colour", DecidedBy::darkerCameraView, false, true, false, true, false},
                          Case{"the live camera ignores the selfie colour", DecidedBy::selfieColor, true, false, true, false, false},
                          Case{"the live camera, darker on", DecidedBy::selfieColor, true, true, true, true, false},
                          Case{"nothing said keeps the backing", DecidedBy::darkerCameraView, true, std::nullopt, false, true, false}}) {
        SCOPED_TRACE(c.name);
        QStringList settings{setting("Show Live Camera", toggle(c.liveCamera))};
        if (c.darker) settings << setting("Enable darker camera view", toggle(*c.darker));
        if (c.selfie) settings << setting("Selfie Solid Color", pink);
        VideoCallBackdrop backdrop(c.decidedBy);
        VideoCallState state;
        backdrop.apply(settingsOf(settings), state, ScreenLook::of(std::make_shared<ScenePlayer>()));
        EXPECT_EQ(!backdrop.backing->isHidden(), c.backingShown);
        // Expects the exact colour from the cue, so the look of a new ScenePlayer must leave it
        // unchanged.
        EXPECT_EQ(backdrop.backing->backgroundColor() == ui::Color(1, 0.5, 0.5, 1), c.pinkBacking);
        EXPECT_TRUE(backdrop.otherSide->isHidden()) << "the other side shows once the call runs";
    }
}

}  // namespace
}  // namespace velkaro
