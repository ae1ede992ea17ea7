/*
 * Checks RemoteKey::parse against a table of key texts and against texts that come close to the
 * scene-menu command. The looped cases run under SCOPED_TRACE, so a failure names the text that
 * caused it.
 */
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
    // Flags are compared whole, so an extra modifier fails just as a missing one does. The case
    // ending in a space shows that parts are not trimmed.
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
        EXPECT_FALSE(key.isSceneMenu);
        EXPECT_EQ(key.text, QString::fromUtf8(text));
    }
}

TEST(RemoteKeyTest, OnlyTheExactSceneMenuTextIsTheMenuCommand) {
    const RemoteKey menu = RemoteKey::parse(QStringLiteral("SceneMenu"));
    EXPECT_TRUE(menu.isSceneMenu);
    EXPECT_TRUE(menu.input.isEmpty());
    // Near misses by case, prefix and trailing space have to parse as ordinary keys, so their
    // input must not be empty.
    for (const char* text : {"scenemenu", "SHIFT,SceneMenu", "SceneMenu "}) {
        SCOPED_TRACE(text);
        const RemoteKey key = RemoteKey::parse(QString::fromUtf8(text));
        EXPECT_FALSE(key.isSceneMenu);
        EXPECT_FALSE(key.input.isEmpty());
    }
}

}  // namespace
}  // namespace velkaro
