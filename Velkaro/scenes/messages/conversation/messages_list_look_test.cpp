#include "Velkaro/scenes/messages/conversation/messages_list_look.h"

#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(MessagesListLook, EachRowChangesAtItsLookAndAPadKeepsTheOlderLayout) {
    struct Case {
        Appearance look;
        bool os27, glassCells, audioRows, centred;
        double failedSize;
    };
    const Case cases[] = {
        {os9, false, false, false, false, 14},   {os18, false, false, false, true, 12}, {os26, false, true, true, true, 12},
        {os27, true, true, true, true, 12},      {mouse, true, false, true, true, 12},  {quillon1, true, true, true, true, 12},
    };
    const ui::ScopedDevice phone(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto look = MessagesListLook::forLook(c.look, ui::Device::current());
        EXPECT_EQ(look.os27Layout, c.os27);
        EXPECT_EQ(look.glassCells, c.glassCells);
        EXPECT_EQ(look.os26AudioRows, c.audioRows);
        EXPECT_EQ(look.centresFailedMark, c.centred);
        EXPECT_EQ(look.failedFont.pointSize(), c.failedSize);
    }
    const ui::ScopedDevice pad(*ui::Device::preset(QStringLiteral("iPad13,4")));
    EXPECT_FALSE(MessagesListLook::forLook(os27, ui::Device::current()).os27Layout);
}

}  // namespace
}  // namespace velkaro
