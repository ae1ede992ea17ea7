#include "Velkaro/scenes/messages/conversation/reaction_popup_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ReactionPopupLookTest, TheTailFromTheOs18LookOn) {
    using enum Appearance;
    for (const auto& [look, tailed] : {std::pair{os9, false}, {os17, false}, {os18, true}, {os27, true}, {quillon1, true}}) {
        SCOPED_TRACE(int(look));
        EXPECT_EQ(ReactionPopupLook::forLook(look).tailed, tailed);
    }
}

}  // namespace
}  // namespace velkaro
