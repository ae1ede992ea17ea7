#include "Velkaro/app/temporary_library.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFileInfo>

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
    const QString living = QDir(temp.path()).filePath(TemporaryLibrary::prefix + QString::number(::getppid()) + "-xyz789");
    ASSERT_TRUE(QDir().mkpath(living));
    const QString unrelated = QDir(temp.path()).filePath("velkaro-library-notes");
    ASSERT_TRUE(QDir().mkpath(unrelated));

    const auto library = TemporaryLibrary::create(temp.path());
    ASSERT_TRUE(library->isValid());
    EXPECT_TRUE(QFileInfo(library->path()).fileName().startsWith(TemporaryLibrary::prefix + QString::number(::getpid()) + "-"));
    EXPECT_FALSE(QFileInfo::exists(crashed));
    EXPECT_TRUE(QFileInfo::exists(living));
    EXPECT_TRUE(QFileInfo::exists(unrelated));
}

}  // namespace
}  // namespace velkaro
