/*
 * Checks the voice row's values look by look, including os18, which falls between two listed
 * entries and keeps the earlier values, and quillon1, which takes the same ones as os27.
 */
#include "Velkaro/scenes/messages/conversation/audio_message_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(AudioMessageLookTest, RowsByLook) {
    using enum Appearance;
    const struct {
        Appearance look;
        bool captioned;
        double width;
        bool speed;
    } cases[] = {{os9, false, 280, false}, {os18, false, 280, false}, {os26, true, 268.67, false},
                 {os27, true, 268.67, true}, {quillon1, true, 268.67, true}};
    for (const auto& c : cases) {
        // The look's number tells which case failed.
        SCOPED_TRACE(int(c.look));
        const auto look = AudioMessageLook::forLook(c.look);
        EXPECT_EQ(look.captioned, c.captioned);
        EXPECT_DOUBLE_EQ(look.bubbleWidth, c.width);
        EXPECT_EQ(look.incomingPlaybackSpeed, c.speed);
    }
}

}  // namespace
}  // namespace velkaro
