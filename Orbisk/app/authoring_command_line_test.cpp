/*
 * Runs the parser over tables of argument lists, one for accepted forms and one for errors, and
 * checks the usage text for each form's line. Every expected message is compared in full, so
 * rewording one in the parser means changing it here as well.
 */
#include "Orbisk/app/authoring_command_line.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using Mode = AuthoringCommandLine::Mode;

TEST(AuthoringCommandLineTest, FormsReadInAnyOrder) {
    struct Case {
        QStringList arguments;
        Mode mode;
        QString project;
        QString destination;
        bool legacy = false;
    };
    // Each row gives the arguments, then the mode, project, destination and legacy flag expected
    // from them. The last two rows show that help and version win over a form that lacks its files
    // and over an unknown option.
    const std::vector<Case> cases{
        {{}, Mode::Editor, {}, {}},
        {{"show.vkosceneproj"}, Mode::Editor, "show.vkosceneproj", {}},
        {{"--shots", "show.vkosceneproj", "pages"}, Mode::Shots, "show.vkosceneproj", "pages"},
        {{"--export", "show.vkosceneproj", "show.vkoscene"}, Mode::Export, "show.vkosceneproj", "show.vkoscene"},
        {{"--legacy", "show.vkosceneproj", "--export", "show.vkoscene"}, Mode::Export, "show.vkosceneproj", "show.vkoscene", true},
        {{"show.vkosceneproj", "--sheet"}, Mode::Sheet, "show.vkosceneproj", {}},
        {{"--catalogue-scene", "all.vkosceneproj"}, Mode::CatalogueScene, {}, "all.vkosceneproj"},
        {{"--catalogue"}, Mode::Catalogue, {}, {}},
        {{"--export", "--help"}, Mode::Help, {}, {}},
        {{"--version", "--bogus"}, Mode::Version, {}, {}},
    };
    for (const auto& test : cases) {
        // Adds the arguments to a failure message, as the rows share the same assertions.
        SCOPED_TRACE(test.arguments.join(' ').toStdString());
        const auto line = AuthoringCommandLine::parse(test.arguments);
        // Ends the whole test at the first refused row, because the checks below read a value that
        // would not be there.
        ASSERT_TRUE(line) << line.error().toStdString();
        EXPECT_EQ(line->mode, test.mode);
        EXPECT_EQ(line->project, test.project);
        EXPECT_EQ(line->destination, test.destination);
        EXPECT_EQ(line->legacy, test.legacy);
    }
}

TEST(AuthoringCommandLineTest, WrongFormsSayWhatIsWrong) {
    // The rows cover too few files, too many, two forms at once, a misplaced --legacy and an
    // unknown option. In the last row the option is reported before its file is looked at.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"--export", "show.vkosceneproj"}, "--export needs two files"},
        {{"--shots", "show.vkosceneproj"}, "--shots needs two files"},
        {{"--sheet"}, "--sheet needs one file"},
        {{"--catalogue", "extra"}, "--catalogue takes no file"},
        {{"--sheet", "a", "--export", "b"}, "--sheet and --export cannot go together"},
        {{"--sheet", "a", "--legacy"}, "--legacy belongs to --export"},
        {{"a.vkosceneproj", "b.vkosceneproj"}, "the editor opens one project, not a.vkosceneproj b.vkosceneproj"},
        {{"--open", "a"}, "unknown option --open"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto line = AuthoringCommandLine::parse(arguments);
        ASSERT_FALSE(line);
        EXPECT_EQ(line.error(), message);
    }
}

TEST(AuthoringCommandLineTest, UsageNamesEveryFormWithTheEditorAndShots) {
    // Looks for the start of each line only, so the descriptions beside the forms can change
    // freely.
    for (const char* form : {"Orbisk [PROJECT]", "Orbisk --shots PROJECT DIR", "Orbisk --export PROJECT OUT [--legacy]",
                             "Orbisk --sheet PROJECT", "Orbisk --catalogue-scene OUT", "Orbisk --catalogue", "--help | --version"}) {
        EXPECT_TRUE(AuthoringCommandLine::usage().contains(form)) << form;
    }
}

}  // namespace
}  // namespace orbisk
