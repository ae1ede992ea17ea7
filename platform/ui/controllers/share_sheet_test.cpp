/*
 * Checks sharing into a temporary folder, with a fake dialog that answers from a queue the tests
 * fill. The tests and the sheet hold the same dialog, so the tests can also count and inspect what
 * was asked.
 */
#include "platform/ui/controllers/share_sheet.h"

#include "platform/foundation/file_io.h"
#include "platform/ui/controllers/document_picker_fake_dialog.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ui {
namespace {

class ShareSheetTest : public ::testing::Test {
protected:
    testsupport::TempFolder source;
    testsupport::TempFolder target;
    std::shared_ptr<FakeFileDialog> dialog = std::make_shared<FakeFileDialog>();
    ShareSheet sheet{dialog};
    // Written through source, so it has to be declared after it; the content "new" tells the copy
    // from the "old" file in the target.
    QUrl scene = QUrl::fromLocalFile(source.write(QStringLiteral("Call.vkoscene"), "new"));

    QStringList targetNames() const { return QDir(target.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ShareSheetTest, SavesCopiesIntoTheChosenFolderWithoutOverwriting) {
    target.write(QStringLiteral("Call.vkoscene"), "old");
    dialog->folderAnswers.push_back(target.path());
    auto saved = sheet.share({scene});
    ASSERT_TRUE(saved) << saved.error().message.toStdString();
    EXPECT_EQ(*saved, QStringList{target.filePath(QStringLiteral("Call 2.vkoscene"))});
    EXPECT_EQ(foundation::readFile(target.filePath(QStringLiteral("Call.vkoscene"))).value(), "old");
    EXPECT_EQ(foundation::readFile(saved->front()).value(), "new");
    ASSERT_EQ(dialog->requests.size(), 1u);
    EXPECT_EQ(dialog->requests[0].kind, FakeFileDialog::Kind::ExistingFolder);
    EXPECT_EQ(dialog->requests[0].caption, ShareSheet::caption);
}

TEST_F(ShareSheetTest, FreeNamesNumberBeforeTheLastSuffix) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Call.v2.vkoscene"), QStringLiteral("Call.v2 2.vkoscene")},
        {QStringLiteral("README"), QStringLiteral("README 2")},
        {QStringLiteral(".profile"), QStringLiteral(".profile 2")},
    };
    for (const auto& [name, free] : cases) {
        EXPECT_EQ(ShareSheet::freePath(target.path(), name), target.filePath(name));
        // Creates the file under that name, so the second lookup has to move on to number 2.
        target.write(name, "x");
        EXPECT_EQ(ShareSheet::freePath(target.path(), name), target.filePath(free));
    }
}

TEST_F(ShareSheetTest, CancelAndBadItemsLeaveNothingBehind) {
    // No folder answer is queued, which the sheet sees as a cancel.
    auto cancelled = sheet.share({scene});
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(cancelled.error().kind, ShareError::Kind::Cancelled);

    // The good file comes first, so this also shows that no item is copied before all are checked.
    auto remote = sheet.share({scene, QUrl(QStringLiteral("https://example.org/a.vkoscene"))});
    ASSERT_FALSE(remote);
    EXPECT_EQ(remote.error().kind, ShareError::Kind::Failed);
    EXPECT_FALSE(remote.error().message.contains(QLatin1Char('\n')));
    // Refused before the folder was asked for.
    EXPECT_EQ(dialog->requests.size(), 1u);

    // Nothing was created under this name, so the answer is a path that is no folder.
    dialog->folderAnswers.push_back(target.filePath(QStringLiteral("missing")));
    auto noFolder = sheet.share({scene});
    ASSERT_FALSE(noFolder);
    EXPECT_EQ(noFolder.error().kind, ShareError::Kind::Failed);
    EXPECT_TRUE(targetNames().isEmpty());
}

}  // namespace
}  // namespace ui
