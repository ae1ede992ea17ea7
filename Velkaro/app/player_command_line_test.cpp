/*
 * Feeds argument lists to PlayerCommandLine::parse and compares either the fields it filled or the
 * exact text of its refusal. Two tables carry most of the cases, so a new form or message usually
 * means a new row. The scene files and folders named in them are plain strings, since parse does
 * not look for them on disk.
 */
#include "Velkaro/app/player_command_line.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Mode = PlayerCommandLine::Mode;

// Every field is compared in every row, so one left as {} asserts that parse kept it empty, and a
// value landing in the wrong field fails.
TEST(PlayerCommandLineTest, FormsReadInAnyOrder) {
    struct Case {
        QStringList arguments;
        Mode mode;
        QString sceneFile;
        QString outputFolder;
        QString device;
        // The version as text, with empty standing for no version given.
        QString system;
        // The default lets rows without "--replace" leave the last field out.
        bool replace = false;
    };
    // Both spellings of a value appear, "--device X" and "--device=X". 9 and 27.1 sit at the two
    // ends of the accepted systems; only the major number is limited, so 27.1 passes as 27 does.
    const std::vector<Case> cases{
        {{}, Mode::App, {}, {}, {}, {}},
        {{"--device", "iPhone14,2"}, Mode::App, {}, {}, "iPhone14,2", {}},
        {{"--device=iPhone14,2", "--system", "17"}, Mode::App, {}, {}, "iPhone14,2", "17"},
        {{"show.vkoscene", "--system=18.2"}, Mode::Window, "show.vkoscene", {}, {}, "18.2"},
        {{"--system", "9"}, Mode::App, {}, {}, {}, "9"},
        {{"--system", "27.1"}, Mode::App, {}, {}, {}, "27.1"},
        {{"--device", "iPhone12,8", "show.vkoscene"}, Mode::Window, "show.vkoscene", {}, "iPhone12,8", {}},
        {{"--out", "pictures", "--device", "iPhone16,1", "--render", "show.vkoscene"}, Mode::Render, "show.vkoscene",
         "pictures", "iPhone16,1", {}},
        {{"--render", "show.vkoscene", "--out", "pictures", "--system", "16"}, Mode::Render, "show.vkoscene", "pictures", {}, "16"},
        {{"--shots", "pages", "--device", "iPhone14,2"}, Mode::Shots, {}, "pages", "iPhone14,2", {}},
        {{"--import", "show.vkoscene"}, Mode::Import, "show.vkoscene", {}, {}, {}},
        {{"--replace", "--import", "show.vkoscene"}, Mode::Import, "show.vkoscene", {}, {}, {}, true},
        {{"--list"}, Mode::List, {}, {}, {}, {}},
        // Help and version win over whatever else is there, even a wrong form.
        {{"--render", "show.vkoscene", "--help"}, Mode::Help, {}, {}, {}, {}},
        {{"-h"}, Mode::Help, {}, {}, {}, {}},
        {{"--list", "--import", "--version"}, Mode::Version, {}, {}, {}, {}},
    };
    for (const auto& test : cases) {
        // Names the row in a failure message, as the assertions below are the same for each.
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        const auto line = PlayerCommandLine::parse(test.arguments);
        // Has to stop the test, because the lines below read through line, which holds no value
        // after a refusal.
        ASSERT_TRUE(line) << line.error().toStdString();
        EXPECT_EQ(line->mode, test.mode);
        EXPECT_EQ(line->sceneFile, test.sceneFile);
        EXPECT_EQ(line->outputFolder, test.outputFolder);
        EXPECT_EQ(line->device, test.device);
        // A missing version becomes a null string, which compares equal to the row's empty one.
        EXPECT_EQ(line->system ? line->system->toString() : QString(), test.system);
        EXPECT_EQ(line->replace, test.replace);
    }
}

// Messages are compared whole, so a change of wording in parse has to be made here as well.
TEST(PlayerCommandLineTest, WrongFormsSayWhatIsWrongInOneLine) {
    // Some rows fail inside the loop, such as two modes at once, others only in the checks after
    // it, such as "--out" without "--render". "0" fails as a malformed version, whereas 99, 8.4
    // and 19 are well formed and fail as unknown: above, below and in the gap between the ranges.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"--render", "show.vkoscene"}, "--render needs --out DIR"},
        {{"--render"}, "--render needs a value"},
        {{"--render", "--out", "pictures"}, "--render needs a value"},
        {{"--out", "pictures"}, "--out belongs to --render"},
        {{"--shots", "pages", "--out", "pictures"}, "--out belongs to --render"},
        {{"--list", "--replace"}, "--replace belongs to --import"},
        {{"--list", "--import", "show.vkoscene"}, "--list and --import cannot go together"},
        {{"one.vkoscene", "two.vkoscene"}, "one.vkoscene and two.vkoscene cannot go together"},
        {{"--import", "show.vkoscene", "--device", "iPhone14,2"}, "--device does not go with --import"},
        {{"--list", "--system", "17"}, "--system does not go with --list"},
        {{"--device", "iPhone14,2", "--device", "iPhone16,1"}, "--device is given twice"},
        {{"--fast"}, "unknown option --fast"},
        {{"--list=yes"}, "--list takes no value"},
        {{"--system", "seventeen"}, "--system needs a version such as 17 or 18.2, not seventeen"},
        {{"--system", "17beta"}, "--system needs a version such as 17 or 18.2, not 17beta"},
        {{"--system", "0"}, "--system needs a version such as 17 or 18.2, not 0"},
        {{"--system", "99"}, "--system 99 is no system the player knows; known: 9 to 18, 26 and 27"},
        {{"--system", "8.4"}, "--system 8.4 is no system the player knows; known: 9 to 18, 26 and 27"},
        {{"--system", "19"}, "--system 19 is no system the player knows; known: 9 to 18, 26 and 27"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto line = PlayerCommandLine::parse(arguments);
        // Must come before error() is read, which is valid only when parse refused.
        ASSERT_FALSE(line);
        EXPECT_EQ(line.error(), message);
        EXPECT_FALSE(line.error().contains(u'\n'));
    }
}

// A model nobody knows would play on a made-up screen: it is refused with the ones there are.
TEST(PlayerCommandLineTest, AnUnknownDeviceIsRefusedWithTheKnownOnes) {
    // The rest of the line is a complete render form, which leaves the device as the only reason
    // to refuse.
    const auto line = PlayerCommandLine::parse({"--device", "iPhone99,9", "--render", "show.vkoscene", "--out", "pictures"});
    ASSERT_FALSE(line);
    // Only the start is fixed, since the list after it comes from the device presets and may grow.
    EXPECT_TRUE(line.error().startsWith("unknown device iPhone99,9; known: ")) << line.error().toStdString();
    for (const char* known : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) EXPECT_TRUE(line.error().contains(known)) << known;
}

// Looks for pieces of the usage lines, so the column of explanations can be reworded or realigned
// without breaking it.
TEST(PlayerCommandLineTest, UsageNamesEveryForm) {
    for (const char* form : {"Velkaro [--device MODEL] [--system VERSION]", "Velkaro SCENEFILE", "Velkaro --render SCENEFILE --out DIR",
                             "Velkaro --shots DIR", "Velkaro --import FILE [--replace]", "Velkaro --list", "--help | --version"}) {
        EXPECT_TRUE(PlayerCommandLine::usage().contains(form)) << form;
    }
}

}  // namespace
}  // namespace velkaro
