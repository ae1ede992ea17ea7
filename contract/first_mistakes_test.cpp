#include "testsupport/temp_folder.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace contract {
namespace {

// Generous: the programs run under the sanitizers on a shared machine.
constexpr int patienceMs = 120000;

// A usual mistake of a new user, and the one line and exit code it earns. In the texts, {work} stands for
// the test's own folder and {demo} for the demo project.
struct Mistake {
    const char* what;
    const char* program;
    QStringList arguments;
    std::map<QString, QString> environment;  // an empty value unsets the variable
    QString line;
    int exitCode;
};

class FirstMistakesTest : public ::testing::TestWithParam<Mistake> {
protected:
    void SetUp() override {
        work_.write(QStringLiteral("text.vkoscene"), "hello, this is no scene\n");
        work_.write(QStringLiteral("empty.vkoscene"), "");
        work_.write(QStringLiteral("a-file"), "in the way of a folder");
        ASSERT_TRUE(QDir().mkpath(work_.filePath(QStringLiteral("no-scene-folder"))));
        // A folder where the first shot's picture belongs: that picture cannot be written.
        ASSERT_TRUE(QDir().mkpath(work_.filePath(QStringLiteral("shots/main-window.png"))));
    }

    QString filled(QString text) const {
        return text.replace(QStringLiteral("{work}"), work_.path())
            .replace(QStringLiteral("{demo}"), testsupport::testdataPath(QStringLiteral("demo/demo.vkosceneproj")));
    }

    testsupport::TempFolder work_;
};

TEST_P(FirstMistakesTest, SaysOneLineNamingTheFileAndTheReason) {
    const Mistake& mistake = GetParam();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELKARO_HOME"), work_.filePath(QStringLiteral("home")));
    for (const auto& [name, value] : mistake.environment) {
        if (value.isEmpty()) environment.remove(name);
        else environment.insert(name, filled(value));
    }
    QStringList arguments;
    for (const QString& argument : mistake.arguments) arguments << filled(argument);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work_.path());
    program.start(QString::fromUtf8(mistake.program), arguments);
    ASSERT_TRUE(program.waitForFinished(patienceMs)) << mistake.what;

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << mistake.what;
    EXPECT_EQ(program.exitCode(), mistake.exitCode) << mistake.what;
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), filled(mistake.line) + QLatin1Char('\n')) << mistake.what;
}

const std::map<QString, QString> noDisplay{{QStringLiteral("QT_QPA_PLATFORM"), {}},
                                           {QStringLiteral("WAYLAND_DISPLAY"), {}},
                                           {QStringLiteral("DISPLAY"), QStringLiteral(":87")}};

INSTANTIATE_TEST_SUITE_P(
    Table, FirstMistakesTest,
    ::testing::Values(
        Mistake{"an export into a missing folder", ORBISK_PROGRAM,
                {QStringLiteral("--export"), QStringLiteral("{demo}"), QStringLiteral("{work}/missing/demo.vkoscene")},
                {},
                QStringLiteral("Orbisk: Failed to zip file. Could not create {work}/missing/demo.vkoscene: No such file or directory"),
                1},
        Mistake{"shots where a picture cannot be written", ORBISK_PROGRAM,
                {QStringLiteral("--shots"), QStringLiteral("{demo}"), QStringLiteral("{work}/shots")},
                {},
                QStringLiteral("Orbisk: cannot write {work}/shots/main-window.png: Cannot open device for writing: Is a directory"),
                1},
        Mistake{"a render of a text file", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/text.vkoscene"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: {work}/text.vkoscene is not a scene file"),
                1},
        Mistake{"an import of an empty file", VELKARO_PROGRAM,
                {QStringLiteral("--import"), QStringLiteral("{work}/empty.vkoscene")},
                {},
                QStringLiteral("Velkaro: {work}/empty.vkoscene is not a scene file"),
                1},
        Mistake{"a render of a name the library does not hold", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("no-such-scene"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: no-such-scene: no such file, and no scene of that name in the library"),
                1},
        Mistake{"a render of a folder without a scene", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/no-scene-folder"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: {work}/no-scene-folder is a folder that holds no scene"),
                1},
        Mistake{"an import into a library below a file", VELKARO_PROGRAM,
                {QStringLiteral("--import"), QStringLiteral("{work}/text.vkoscene")},
                {{QStringLiteral("VELKARO_HOME"), QStringLiteral("{work}/a-file/home")}},
                QStringLiteral("Velkaro: could not lock the library at {work}/a-file/home: Not a directory"),
                1},
        Mistake{"a window with a display nobody answers", VELKARO_PROGRAM,
                {QStringLiteral("{work}/text.vkoscene")},
                noDisplay,
                QStringLiteral("Velkaro: no display: use --render to play headless"),
                1},
        Mistake{"the editor with a display nobody answers", ORBISK_PROGRAM,
                {},
                noDisplay,
                QStringLiteral("Orbisk: no display: use --export or --sheet to work without one"),
                1}));

}  // namespace
}  // namespace contract
