#include "Velkaro/app/temporary_library.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The number of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(TemporaryLibraryTest, ARunSweepsTheLibrariesOfRunsThatAreGone) {
    testsupport::TempFolder temp;
    const QString crashedName = TemporaryLibrary::prefix + QString::number(endedProcess()) + "-abc123";
    temp.write(crashedName + "/scenes/Show/output.json", "{}");
    const QString crashed = QDir(temp.path()).filePath(crashedName);
    // Its number taken by a process that lives now: no run holds the folder, so it goes all the same.
    const QString reused = QDir(temp.path()).filePath(TemporaryLibrary::prefix + QString::number(::getppid()) + "-xyz789");
    ASSERT_TRUE(QDir().mkpath(reused));
    const QString unrelated = QDir(temp.path()).filePath("velkaro-library-notes");
    ASSERT_TRUE(QDir().mkpath(unrelated));
    const auto living = TemporaryLibrary::create(temp.path());
    ASSERT_TRUE(living->isValid());

    const auto library = TemporaryLibrary::create(temp.path());
    ASSERT_TRUE(library->isValid());
    EXPECT_TRUE(QFileInfo(library->path()).fileName().startsWith(TemporaryLibrary::prefix + QString::number(::getpid()) + "-"));
    EXPECT_FALSE(QFileInfo::exists(crashed));
    EXPECT_FALSE(QFileInfo::exists(reused));
    EXPECT_TRUE(QFileInfo::exists(living->path())) << "a living run keeps its library";
    EXPECT_TRUE(QFileInfo::exists(unrelated));
}

// Kills a process once, at the latest when it goes.
struct KilledAtEnd {
    pid_t process;
    void kill() {
        if (process <= 0) return;
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        process = -1;
    }
    ~KilledAtEnd() { kill(); }
};

// A run killed outright leaves its library locked no more: the next run removes it; one that ends
// removes its own.
TEST(TemporaryLibraryTest, AKilledRunsLibraryGoesAtTheNextRunAndAnEndedOnesAtItsEnd) {
    testsupport::TempFolder temp;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t run = ::fork();
    if (run == 0) {
        const auto library = TemporaryLibrary::create(temp.path());
        const QByteArray path = library->isValid() ? QFile::encodeName(library->path()) + '\n' : QByteArray("\n");
        (void)!::write(report[1], path.constData(), std::size_t(path.size()));
        ::pause();
        ::_exit(0);
    }
    ::close(report[1]);
    // Whatever fails below, the run does not outlive the test.
    KilledAtEnd killedAtEnd{run};
    QByteArray path;
    char c = 0;
    while (::read(report[0], &c, 1) == 1 && c != '\n') path += c;
    ::close(report[0]);
    ASSERT_FALSE(path.isEmpty());
    const QString killed = QFile::decodeName(path);
    TemporaryLibrary::sweepAbandoned(temp.path());
    EXPECT_TRUE(QFileInfo::exists(killed)) << "held while its run lives";
    killedAtEnd.kill();

    QString ended;
    {
        const auto library = TemporaryLibrary::create(temp.path());
        ASSERT_TRUE(library->isValid());
        ended = library->path();
        EXPECT_FALSE(QFileInfo::exists(killed));
    }
    EXPECT_FALSE(QFileInfo::exists(ended));
}

}  // namespace
}  // namespace velkaro
