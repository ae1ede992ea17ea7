/*
 * Checks the recent-files list through the real QSettings store, with a second shell standing for
 * a restart. The store outlives each test, so the tests clear the key or the list around their
 * work.
 */
#include "Orbisk/app/application_shell.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace orbisk {
namespace {

TEST(ApplicationShellTest, RecentFilesKeepTheEightNewestAndSurviveARestart) {
    QSettings().remove(QString(ApplicationShell::recentFilesKey));
    {
        auto shell = ApplicationShell::make();
        EXPECT_TRUE(shell->recentFiles().isEmpty());
        // Nine paths go into eight places: 9 ends up in front, 2 at the back, and 1 has dropped
        // out.
        for (int i = 1; i <= 9; ++i) shell->addRecentFile(QStringLiteral("/shows/%1.vkosceneproj").arg(i));
        ASSERT_EQ(shell->recentFiles().size(), 8);
        EXPECT_EQ(shell->recentFiles().front(), QStringLiteral("/shows/9.vkosceneproj"));
        EXPECT_EQ(shell->recentFiles().back(), QStringLiteral("/shows/2.vkosceneproj"));
        shell->addRecentFile(QStringLiteral("/shows/5.vkosceneproj"));
        EXPECT_EQ(shell->recentFiles().size(), 8) << "an entry already listed moves to the front";
        EXPECT_EQ(shell->recentFiles().front(), QStringLiteral("/shows/5.vkosceneproj"));
    }
    // The first shell was destroyed at the end of the block, so what is read now can come only
    // from the settings.
    auto restarted = ApplicationShell::make();
    EXPECT_EQ(restarted->recentFiles().size(), 8);
    EXPECT_EQ(restarted->recentFiles().front(), QStringLiteral("/shows/5.vkosceneproj"));
    restarted->clearRecentMenu();
    EXPECT_TRUE(restarted->recentFiles().isEmpty());
}

TEST(ApplicationShellTest, StoredRecentFilesThatAreNoArchivedListGiveAnEmptyList) {
    for (const QVariant& stored : {QVariant(QByteArrayLiteral("junk")), QVariant(42), QVariant(QStringLiteral("text"))}) {
        // Set anew in each round, because the shell made below writes its own empty list over the
        // value when it is destroyed.
        QSettings().setValue(QString(ApplicationShell::recentFilesKey), stored);
        EXPECT_TRUE(ApplicationShell::make()->recentFiles().isEmpty());
    }
    QSettings().remove(QString(ApplicationShell::recentFilesKey));
}

}  // namespace
}  // namespace orbisk
