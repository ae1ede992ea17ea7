#include "Velkaro/app/termination_watch.h"

#include "testsupport/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <optional>

namespace velkaro {
namespace {

using namespace std::chrono_literals;

// A main thread that never turns again, as one caught in a deadlock.
[[noreturn]] void hangForGood() {
    std::promise<void> never;
    never.get_future().wait();
    std::abort();
}

class TerminationWatchTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Caught where it never notices the request, the program still ends, with the signal's code: the
// unfinished work's folder goes and the failure is told.
TEST_P(TerminationWatchTest, EndsAProcessWhoseMainThreadHangs) {
    // The death test's child runs the test again from its start: the parent makes the folder and names
    // it to the child.
    constexpr const char* folderVariable = "VK_TERMINATION_TEST_FOLDER";
    std::optional<testsupport::TempFolder> work;
    if (!qEnvironmentVariableIsSet(folderVariable)) {
        work.emplace();
        qputenv(folderVariable, work->write(QStringLiteral("render/.rendering/001-Text.png"), "half").toUtf8());
    }
    const QString folder = QFileInfo(qEnvironmentVariable(folderVariable)).absolutePath();
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            TerminationWatch watch(0ms);
            watch.setForcedEnd(folder, QStringLiteral("interrupted"));
            std::raise(signal);
            hangForGood();
        },
        ::testing::ExitedWithCode(128 + signal), "interrupted\n$");
    qunsetenv(folderVariable);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(work->filePath(QStringLiteral("render"))));
}

// A program that answers the request ends in its own way within the grace; before any request it is
// not asked to end.
TEST_P(TerminationWatchTest, AProgramThatNoticesEndsInItsOwnWay) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            TerminationWatch watch(1h);
            if (watch.requested()) std::_Exit(3);
            std::raise(signal);
            std::_Exit(watch.requested() ? 7 : 4);
        },
        ::testing::ExitedWithCode(7), "");
}

// Held off, a signal neither asks for an end nor forces one.
TEST_P(TerminationWatchTest, HeldOffSignalsAreIgnored) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            TerminationWatch watch(0ms);
            watch.holdOff();
            std::raise(signal);
            std::_Exit(watch.requested() ? 4 : 7);
        },
        ::testing::ExitedWithCode(7), "");
}

// A loop told to quit on a request quits as at its own end.
TEST_P(TerminationWatchTest, QuitsTheLoopOnRequest) {
    const int signal = GetParam();
    EXPECT_EXIT(
        {
            TerminationWatch watch(1h);
            watch.quitLoopOnRequest();
            std::raise(signal);
            std::_Exit(QCoreApplication::exec() == 0 && watch.requested() ? 7 : 4);
        },
        ::testing::ExitedWithCode(7), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationWatchTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
}  // namespace velkaro
