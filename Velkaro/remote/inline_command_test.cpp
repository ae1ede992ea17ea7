/*
 * Checks the line parser and the two key conversions with tables of literal lines and the results
 * expected of them. Each case is traced by its line, so a failure names the input that caused it.
 * Where a command's fields are read, its type is asserted first, since std::get on another
 * alternative would throw.
 */
#include "Velkaro/remote/inline_command.h"

#include "platform/ui/views/event.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace velkaro::inline_command {
namespace {

// Each line breaks one rule of the format. The number cases sit just outside their types or
// syntax: 70000 is over the 65535 of a 16-bit code, and 18446744073709551616 is 2 to the power of
// 64, one more than the flags can hold. "key down 36 0 0 -" has six fields where seven are needed.
TEST(InlineCommandTest, MalformedLinesAreIgnored) {
    const char* lines[] = {
        "",
        "   ",
        "scene",
        "scene QUJD QUJD",
        "scene QUJ",         // wrong padding
        "scene QU*D",        // outside the alphabet
        "scene QUJD\xc3\x84" "AAA",  // outside the alphabet, past ASCII
        "scene QUJD-_AA",    // the URL alphabet
        "scene Q===",        // too much padding
        "scene ====",
        "scene QQ=A",        // padding inside
        "scene QQ==QUJD",
        "scene QUJD=",
        "scene\tQUJD",       // a tab is no separator
        "mouse down 10",
        "mouse down ten 20",
        "mouse down 10 20x",
        "mouse down nan 1",
        "mouse down 1 inf",
        "mouse down +-1 2",
        "key down 70000 0 0 - -",
        "key down -1 0 0 - -",
        "key down 36 x 0 - -",
        "key down 36 0 0 -",
        "key up 36 0 0 - -",
        "key down 36 18446744073709551616 0 - -",
        "Scene QUJD",
        "hover 1 2 3",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<Ignored>(parse(line)));
    }
}

// Covers no, one and two padding characters, a padded quartet after a whole one, and spaces around
// the fields. The "+/+/" case uses the last two characters of the alphabet and gives bytes above
// 0x7f.
TEST(InlineCommandTest, SceneLinesDecodeStrictBase64) {
    const struct {
        const char* line;
        QByteArray bytes;
    } cases[] = {
        {"  scene   QUJD  ", "ABC"},
        {"scene QQ==", "A"},
        {"scene QUI=", "AB"},
        {"scene QUJDRA==", "ABCD"},
        {"scene +/+/", QByteArray("\xfb\xff\xbf", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto command = parse(c.line);
        ASSERT_TRUE(std::holds_alternative<SceneData>(command));
        EXPECT_EQ(std::get<SceneData>(command).bytes, c.bytes);
    }
}

TEST(InlineCommandTest, MultiMegabyteSceneLine) {
    QByteArray scene(6 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : scene) byte = char(generator.bounded(256));
    // 6291456 bytes are a multiple of three, so they encode to 8388608 characters without padding
    // and the decoder's main loop does all the work.
    const auto command = parse("scene " + scene.toBase64());
    ASSERT_TRUE(std::holds_alternative<SceneData>(command));
    EXPECT_EQ(std::get<SceneData>(command).bytes, scene);
}

// The third number of the first line is ignored, an exponent and a leading '+' are accepted, and
// the unknown word "hover" reads as a drag.
TEST(InlineCommandTest, MouseLines) {
    const struct {
        const char* line;
        MousePhase phase;
        double x;
        double y;
    } cases[] = {
        {"mouse down 10 20 30", MousePhase::Down, 10, 20},
        {"mouse up 338.5 736.0", MousePhase::Up, 338.5, 736},
        {"mouse drag -1.5e1 +2", MousePhase::Drag, -15, 2},
        {"mouse hover 5 5", MousePhase::Drag, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto command = parse(c.line);
        ASSERT_TRUE(std::holds_alternative<Mouse>(command));
        const auto& mouse = std::get<Mouse>(command);
        EXPECT_EQ(mouse.phase, c.phase);
        EXPECT_DOUBLE_EQ(mouse.x, c.x);
        EXPECT_DOUBLE_EQ(mouse.y, c.y);
    }
}

// The flags are sums of modifier bits: 1179648 is 1048576 for Command plus 131072 for Shift, and
// 786432 is 524288 for Option plus 262144 for Control. The plain text comes from the seventh
// field: in the line with IQ== ("!") and MQ== ("1") the result is "1".
TEST(InlineCommandTest, KeyLinesGiveRemoteKeyTexts) {
    const struct {
        const char* line;
        QString text;
    } cases[] = {
        {"key down 36 0 0 - -", QStringLiteral("\r")},
        {"key down 76 0 1 - - extra", QStringLiteral("\r")},
        {"key down 0 1179648 0 QQ== QQ==", QStringLiteral("CMD,SHIFT,a")},  // command + shift, plain "A"
        {"key down 124 0 0 - -", ui::keyInputRightArrow},
        {"key down 123 131072 0 - -", QStringLiteral("SHIFT,") + ui::keyInputLeftArrow},
        {"key down 53 786432 0 - -", QStringLiteral("CTRL,OPT,") + ui::keyInputEscape},
        {"key down 18 131072 0 IQ== MQ==", QStringLiteral("1")},  // shift only counts on letters
        {"key down 0 0 0 - -", QString()},
        {"key down 0 0 0 - /w==", QString()},  // not UTF-8
        {"key down 0 1048576 0 - w6k=", QStringLiteral("CMD,\u00e9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto command = parse(c.line);
        ASSERT_TRUE(std::holds_alternative<KeyDown>(command));
        const auto& key = std::get<KeyDown>(command);
        EXPECT_EQ(keyText(key.code, key.flags, key.plain), c.text);
        // The press handed to the screens stands for the same key.
        EXPECT_EQ(ui::keyInputForPress(keyInput(key)), keyText(key.code, 0, key.plain));
    }
}

}  // namespace
}  // namespace velkaro::inline_command
