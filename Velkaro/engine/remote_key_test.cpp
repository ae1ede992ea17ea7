#include "Velkaro/engine/remote_key.h"

#include "platform/ui/views/event.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(RemoteKeyTest, ModifiersBeforeTheKeyAreReadAndTheKeyIsLast) {
    struct Case {
        const char* text;
        const char* input;
        unsigned flags;
    };
    const Case cases[] = {
        {"a", "a", ui::KeyModifierNone},
        {"CMD,SHIFT,a", "a", ui::KeyModifierCommand | ui::KeyModifierShift},
        {"CTRL,OPT, ", " ", ui::KeyModifierControl | ui::KeyModifierAlternate},
        {"SHIFT,CMD,q", "q", ui::KeyModifierShift | ui::KeyModifierCommand},
        {"cmd,x", "x", ui::KeyModifierNone},  // names are upper case only
        {"", "", ui::KeyModifierNone},
    };
    for (const auto& [text, input, flags] : cases) {
        SCOPED_TRACE(text);
        const RemoteKey key = RemoteKey::parse(QString::fromUtf8(text));
        EXPECT_EQ(key.input, QString::fromUtf8(input));
        EXPECT_EQ(key.flags, flags);
    }
}

}  // namespace
}  // namespace velkaro
