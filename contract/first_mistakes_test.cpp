#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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
        // Scene folders: one with a cue of a newer version's type, one whose picture is not in the scene, and
        // one exported by a version the player no longer takes.
        work_.write(QStringLiteral("newer/output.json"), R"({"ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
            "Cues": [{"TypeTag": "HologramCall", "Settings": []}, {"TypeTag": "Wait", "Settings": []}]})");
        work_.write(QStringLiteral("no-poster/output.json"), R"({"ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
            "Cues": [{"TypeTag": "Wait", "Settings": [{"SettingName": "LargeProfilePic",
                "SettingType": {"TypeID": "ImageFileSetting", "FileName": "poster.png"}}]}]})");
        // The editor's fixture copied without its poster.
        const QDir fixture(testsupport::testdataPath(QStringLiteral("editor-fixture")));
        ASSERT_TRUE(QDir().mkpath(work_.filePath(QStringLiteral("fixture/media/icons"))));
        for (const QString& file : {QStringLiteral("editor_fixture.vkosceneproj"), QStringLiteral("media/icons/ada.png"),
                                    QStringLiteral("media/icons/bob.png")}) {
            ASSERT_TRUE(QFile::copy(fixture.filePath(file), work_.filePath(QStringLiteral("fixture/") + file)));
        }
        work_.write(QStringLiteral("expired/output.json"), R"({"ExportAppVersion": "1015", "ExportDate": "2021\/03\/02",
            "Cues": [{"TypeTag": "Wait", "Settings": []}]})");
    }

    QString filled(QString text) const {
        return text.replace(QStringLiteral("{work}"), work_.path())
            .replace(QStringLiteral("{demo}"), testsupport::testdataPath(QStringLiteral("demo/demo.vkosceneproj")));
    }

    testsupport::TempFolder work_;
};

// How a program run as a user runs it ended; an exit code of -1 when it did not end normally in time.
struct Outcome {
    int exitCode = -1;
    QString standardError;
};

Outcome run(const char* program, const QStringList& arguments, const testsupport::TempFolder& work,
            const std::map<QString, QString>& environmentChanges = {}) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VELKARO_HOME"), work.filePath(QStringLiteral("home")));
    for (const auto& [name, value] : environmentChanges) {
        if (value.isEmpty()) environment.remove(name);
        else environment.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work.path());
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST_P(FirstMistakesTest, SaysOneLineNamingTheFileAndTheReason) {
    const Mistake& mistake = GetParam();
    std::map<QString, QString> environment;
    for (const auto& [name, value] : mistake.environment) environment[name] = filled(value);
    QStringList arguments;
    for (const QString& argument : mistake.arguments) arguments << filled(argument);

    const Outcome outcome = run(mistake.program, arguments, work_, environment);
    EXPECT_EQ(outcome.exitCode, mistake.exitCode) << mistake.what;
    EXPECT_EQ(outcome.standardError, filled(mistake.line) + QLatin1Char('\n')) << mistake.what;
}

// The demo as make run shows it, exported and rendered on the island phone: neither program says a word on
// standard error, and the status bar's clock shows over the conversation's white page in dark content.
// Costs one export and one render of the demo (its five cues and the typed answer's presses): about 3 s in a
// release build.
TEST(DemoRenderTest, RendersWithoutAWordOnStandardErrorAndTheClockShowing) {
    testsupport::TempFolder work;
    const QString sceneFile = work.filePath(QStringLiteral("demo.vkoscene"));
    const Outcome exported =
        run(ORBISK_PROGRAM, {QStringLiteral("--export"), testsupport::testdataPath(QStringLiteral("demo/demo.vkosceneproj")), sceneFile}, work);
    ASSERT_EQ(exported.exitCode, 0) << exported.standardError.toStdString();
    EXPECT_EQ(exported.standardError, QString());
    const QString pictures = work.filePath(QStringLiteral("render"));
    const Outcome rendered = run(VELKARO_PROGRAM, {QStringLiteral("--render"), sceneFile, QStringLiteral("--out"), pictures,
                                                   QStringLiteral("--device"), QStringLiteral("iPhone16,1")}, work);
    ASSERT_EQ(rendered.exitCode, 0) << rendered.standardError.toStdString();
    EXPECT_EQ(rendered.standardError, QString());

    const QStringList conversation = QDir(pictures).entryList({QStringLiteral("*-Messages.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(conversation.isEmpty());
    const QImage picture(QDir(pictures).filePath(conversation.front()));
    ASSERT_FALSE(picture.isNull());
    // The clock's digits: dark pixels in the bar's left quarter (left of the island), where the page is white.
    const QRect clock(0, 0, picture.width() / 4, picture.height() * 6 / 100);
    int dark = 0;
    for (int y = clock.top(); y <= clock.bottom(); ++y) {
        for (int x = clock.left(); x <= clock.right(); ++x) dark += qGray(picture.pixel(x, y)) < 80 ? 1 : 0;
    }
    EXPECT_GT(dark, clock.width() * clock.height() / 200) << "no clock in " << conversation.front().toStdString();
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
        Mistake{"an export of a project whose picture is gone", ORBISK_PROGRAM,
                {QStringLiteral("--export"), QStringLiteral("{work}/fixture/editor_fixture.vkosceneproj"), QStringLiteral("{work}/fixture.vkoscene")},
                {},
                QStringLiteral("Orbisk: Please locate missing file: {work}/fixture/media/poster.png (ignored)"),
                0},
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
        Mistake{"a render of a scene with a cue of a newer version's type", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/newer"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: {work}/newer: cue 1 is of the type \"HologramCall\", which this player does not know: it is left out"),
                0},
        Mistake{"a render of a scene without its own picture", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/no-poster"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: {work}/no-poster: \"LargeProfilePic\" names poster.png, which the scene does not hold: it plays without it"),
                0},
        Mistake{"a render of an expired scene", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/expired"), QStringLiteral("--out"), QStringLiteral("{work}/render")},
                {},
                QStringLiteral("Velkaro: {work}/expired: This scene file must be re-exported with a current version of Orbisk to run."),
                1},
        Mistake{"a render on a system that never was", VELKARO_PROGRAM,
                {QStringLiteral("--render"), QStringLiteral("{work}/text.vkoscene"), QStringLiteral("--out"), QStringLiteral("{work}/render"),
                 QStringLiteral("--system"), QStringLiteral("99")},
                {},
                QStringLiteral("Velkaro: --system 99 is no system the player knows; known: 9 to 18, 26 and 27 (see Velkaro --help)"),
                2},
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

// A call that records the camera, rendered: the recording is made in the render's own library and goes
// with it, so nothing is said of it and neither the user's library nor their photos get a file. Costs a
// render of two cues: under a second in a release build.
TEST(QuietRenderTest, ARecordingCallLeavesNoWordAndNoFileOutsideTheRender) {
    testsupport::TempFolder work;
    const QString scene = work.write(QStringLiteral("recorded/output.json"), R"({"ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
        "Cues": [{"TypeTag": "FaceTime", "Settings": [
            {"SettingName": "Where to Start", "SettingType": {"TypeID": "EnumSetting", "SelectedValue": "In progress"}},
            {"SettingName": "Save to Device", "SettingType": {"TypeID": "SwitchSetting", "IsOn": true}}]},
          {"TypeTag": "Wait", "Settings": []}]})");
    const QString library = work.filePath(QStringLiteral("library"));
    const QString data = work.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(library) && QDir().mkpath(data));
    const Outcome rendered = run(VELKARO_PROGRAM, {QStringLiteral("--render"), QFileInfo(scene).path(), QStringLiteral("--out"),
                                                   work.filePath(QStringLiteral("render"))},
                                 work, {{QStringLiteral("VELKARO_HOME"), library}, {QStringLiteral("XDG_DATA_HOME"), data}});
    EXPECT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(rendered.standardError, QString());
    for (const QString& folder : {library, data}) {
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << folder.toStdString();
    }
}

}  // namespace
}  // namespace contract
