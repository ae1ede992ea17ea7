/*
 * Checks the plain and the ordered asset folder against real files in a temporary folder: what the
 * walk takes, when the order is kept or reset, and which location wins when a project is read
 * back. Several tests build a setting with the fixture's helpers and then export it or send it
 * through roundTrip. The tests on moved projects write the archive by hand instead, so that the
 * stored and the relative path can disagree, and read it inside a ReadingProjectFolderScope.
 */
#include "Orbisk/model/asset_folder_setting.h"

#include "Orbisk/model/setting_test_support.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::readHandWritten;
using orbisk::testing::roundTrip;

namespace {
class AssetFolderSettingTest : public ::testing::Test {
protected:
    // A folder F below the temporary folder holding the given files.
    QUrl folderWith(const QStringList& files) {
        QDir().mkpath(temp.filePath("F"));
        for (const auto& file : files) temp.write("F/" + file, "x");
        return QUrl::fromLocalFile(temp.filePath("F"));
    }

    // setOrder stores the list unchecked, so a test can start with an order that does not match
    // the files.
    std::shared_ptr<OrderedAssetFolderSetting> orderedFolder(const QStringList& files, const QStringList& order) {
        auto setting = std::make_shared<OrderedAssetFolderSetting>();
        setting->setAuthoringPath(folderWith(files));
        setting->setOrder(order);
        return setting;
    }

    testsupport::TempFolder temp;
};
}  // namespace

TEST_F(AssetFolderSettingTest, WalkSkipsOnlyTheTopLevelFinderFileAndFolders) {
    AssetFolderSetting setting;
    // Of these four files the top-level .DS_Store is dropped; the one in sub stays, and the
    // folders sub, more and more/deeper are passed over, which leaves 3.
    setting.setAuthoringPath(folderWith({".DS_Store", "a.png", "sub/.DS_Store", "more/deeper/b.png"}));
    const scenefile::EntryMap expected{
        {"Assets/F/a.png", temp.filePath("F/a.png")},
        {"Assets/F/sub/.DS_Store", temp.filePath("F/sub/.DS_Store")},
        {"Assets/F/more/deeper/b.png", temp.filePath("F/more/deeper/b.png")},
    };
    EXPECT_EQ(setting.assetFiles(), expected);
    EXPECT_EQ(setting.fileNames().size(), 3);
}

TEST_F(AssetFolderSettingTest, NoFolderRootOrMissingFolderGivesNothing) {
    AssetFolderSetting setting;
    EXPECT_TRUE(setting.fileNames().isEmpty());
    // The root has to be refused before the walk starts; without that rule this case would list
    // the whole disk.
    setting.setAuthoringPath(QUrl::fromLocalFile("/"));
    EXPECT_TRUE(setting.assetFiles().empty());
    setting.setAuthoringPath(QUrl::fromLocalFile(temp.filePath("gone")));
    EXPECT_TRUE(setting.fileNames().isEmpty());
    // The file name comes from the path, not from the disk, so the record still names a folder
    // that is gone.
    EXPECT_EQ(setting.exportDictionary().string("FileName"), QStringLiteral("gone"));
}

TEST_F(AssetFolderSettingTest, OrderReconciliationTable) {
    struct Case {
        const char* name;
        QStringList files;
        QStringList order;
        QStringList expected;
    };
    // Rows with an empty order ask for name order; the rows with an order tell a missing name,
    // which resets, from a surplus one, which does not. In the case-sensitive row, "a.png" in the
    // order does not cover the file A.png, so that file counts as new.
    const Case cases[] = {
        {"empty order gets name order", {"b.png", "A.png", "c.png"}, {}, {"A.png", "b.png", "c.png"}},
        {"character codes", {"2.png", "10.png", "a.png", "B.png"}, {}, {"10.png", "2.png", "B.png", "a.png"}},
        {"author's order kept", {"a.png", "b.png", "c.png"}, {"c.png", "a.png", "b.png"}, {"c.png", "a.png", "b.png"}},
        {"new file resets", {"a.png", "b.png", "c.png", "d.png"}, {"c.png", "a.png", "b.png"},
         {"a.png", "b.png", "c.png", "d.png"}},
        {"removed file kept", {"b.png", "c.png"}, {"c.png", "a.png", "b.png"}, {"c.png", "a.png", "b.png"}},
        {"case-sensitive names", {"A.png"}, {"a.png"}, {"A.png"}},
        {"equal names in sub-folders", {"x.png", "sub/x.png"}, {}, {"x.png", "x.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one F, so it is emptied first. A d.png left by the new-file case would
        // count as new in the removed-file case and reset the order that should be kept.
        QDir(temp.filePath("F")).removeRecursively();
        auto setting = orderedFolder(c.files, c.order);
        setting->reconcileOrder();
        EXPECT_EQ(setting->order(), c.expected);
    }
}

TEST_F(AssetFolderSettingTest, FolderRemovedFromDiskKeepsItsOrderInRecordAndArchive) {
    auto setting = orderedFolder({}, {"c.png", "a.png"});
    // Removed after the setting was built, so the path and the order outlive the folder, as with a
    // disk that is not connected.
    QDir(temp.filePath("F")).removeRecursively();
    const foundation::JsonObject record{
        {"TypeID", "OrderedAssetFolderSetting"}, {"FileName", "F"}, {"Order", QStringList{"c.png", "a.png"}}};
    EXPECT_EQ(setting->exportDictionary(), record);

    // Saving and reading both reconcile; the empty walk must leave the order alone each time.
    auto read = roundTrip<OrderedAssetFolderSetting>(setting);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->authoringPath(), setting->authoringPath());
    EXPECT_EQ(read->order(), (QStringList{"c.png", "a.png"}));

    AssetFolderSetting plain;
    plain.setAuthoringPath(setting->authoringPath());
    const foundation::JsonObject plainRecord{{"TypeID", "AssetFolderSetting"}, {"FileName", "F"}};
    EXPECT_EQ(plain.exportDictionary(), plainRecord);
    auto readPlain = roundTrip<AssetFolderSetting>(std::make_shared<AssetFolderSetting>());
    ASSERT_TRUE(readPlain);
    EXPECT_FALSE(readPlain->authoringPath());
}

// A project moved with its folders: the stored location is gone or names another tree's folder.
TEST_F(AssetFolderSettingTest, AnOrderedFolderIsFoundAsFilesAre) {
    const QString project = temp.filePath("moved/show");
    const QString beside = QFileInfo(temp.write("moved/show/Assets/intro/1.png", "1")).path();
    const QString otherTree = QFileInfo(temp.write("other/show/Assets/intro/9.png", "9")).path();
    struct Case {
        const char* name;
        QString stored, relative;
        QString expected;
    };
    // In the second row both folders exist and the stored one wins; in the third, Assets/outro
    // exists in neither place, so the stored path is kept though it leads nowhere.
    const Case cases[] = {
        {"stored folder gone", temp.filePath("gone/show/Assets/intro"), "Assets/intro", beside},
        {"stored folder there", otherTree, "Assets/intro", otherTree},
        {"neither there", temp.filePath("gone/show/Assets/outro"), "Assets/outro", temp.filePath("gone/show/Assets/outro")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the folder that relative paths are resolved against, so it has to be alive while
        // the setting is read.
        ReadingProjectFolderScope reading(project);
        auto read = orbisk::testing::readHandWritten<OrderedAssetFolderSetting>("OrderedAssetFolderSetting", [&](foundation::KeyedArchiver& coder) {
            coder.encodeUrl("AuthoringPath", QUrl::fromLocalFile(c.stored));
            coder.encodeString("AuthoringRelativePath", c.relative);
        });
        ASSERT_TRUE(read);
        EXPECT_EQ(read->authoringPath(), QUrl::fromLocalFile(c.expected));
    }
}

TEST_F(AssetFolderSettingTest, SavingAndExportingReconcileTheOrder) {
    auto setting = orderedFolder({"b.png", "a.png"}, {"b.png"});
    auto read = roundTrip<OrderedAssetFolderSetting>(setting);
    // Saving reorders the live setting as well, not just the written copy: a.png was missing from
    // the order, so it became name order.
    EXPECT_EQ(setting->order(), (QStringList{"a.png", "b.png"}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->order(), (QStringList{"a.png", "b.png"}));

    temp.write("F/0.png", "x");
    EXPECT_EQ(setting->exportDictionary().value("Order"), foundation::JsonValue(QStringList{"0.png", "a.png", "b.png"}));
}

TEST_F(AssetFolderSettingTest, CopyIsAPlainFolderAndTakeValueCarriesTheOrder) {
    auto setting = orderedFolder({"a.png"}, {"a.png"});
    auto copy = setting->copyValue();
    EXPECT_EQ(copy->typeID(), QStringLiteral("AssetFolderSetting"));
    EXPECT_EQ(std::dynamic_pointer_cast<AssetFolderSetting>(copy)->authoringPath(), setting->authoringPath());

    OrderedAssetFolderSetting target;
    target.takeValue(*setting);
    EXPECT_EQ(target.order(), QStringList{"a.png"});
    EXPECT_EQ(target.authoringPath(), setting->authoringPath());
    EXPECT_EQ(target.cellIdentifier(), QStringLiteral("OrderedAssetFolderSetting"));
    EXPECT_EQ(copy->cellIdentifier(), QStringLiteral("FileSetting"));
    EXPECT_EQ(target.selectionKind(), QStringLiteral("Folder"));
}

// A project moved with its media: the frames are found beside the project, not at the old absolute place.
TEST_F(AssetFolderSettingTest, OrderedFolderOfAMovedProjectIsFoundBesideIt) {
    const QString project = temp.filePath("show");
    temp.write("show/media/intro/intro_00.png", "x");
    temp.write("show/media/intro/intro_01.png", "x");
    ReadingProjectFolderScope reading(project);
    auto read = readHandWritten<OrderedAssetFolderSetting>("OrderedAssetFolderSetting", [](foundation::KeyedArchiver& coder) {
        // This folder is expected not to exist on the machine; if it did, the stored location
        // would win and the check on the path would fail.
        coder.encodeUrl("AuthoringPath", QUrl::fromLocalFile("/elsewhere/show/media/intro"));
        coder.encodeString("AuthoringRelativePath", "media/intro");
        coder.encodeStringList("Order", {"intro_00.png", "intro_01.png"});
    });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->authoringPath(), QUrl::fromLocalFile(temp.filePath("show/media/intro")));
    EXPECT_EQ(read->assetFiles().size(), 2u);
    EXPECT_EQ(read->order(), (QStringList{"intro_00.png", "intro_01.png"}));
}
