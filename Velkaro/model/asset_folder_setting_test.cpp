/*
 * Checks the listing and lookup of asset folders against real files in a temporary folder, and
 * AssetFileNames against plain path strings that need no disk. Most rules stand in tables of cases
 * run in a loop, where a failure prints the name or record at fault. The tables fix where case
 * matters, which of several matches wins and what a malformed order gives.
 */
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/test_scene_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::record;

// Leaves only file names, so that expectations do not depend on where the temporary folder lies.
QStringList names(const QStringList& urls) {
    QStringList result;
    for (const QString& url : urls) result.append(QFileInfo(url).fileName());
    return result;
}

TEST(AssetFolderSettingTest, UnresolvedFolderListsNothing) {
    // The record names a folder but path is never set, which leaves the setting unresolved.
    const AssetFolderSetting folder(record(R"({"FileName": "F"})"));
    EXPECT_TRUE(folder.fileURLs().isEmpty());
    EXPECT_FALSE(folder.fileURLNamed("a"));
}

TEST(AssetFolderSettingTest, FindsFilesByNameWithOrWithoutExtension) {
    testsupport::TempFolder temp;
    temp.write("F/photo.png", "p");
    temp.write("F/.hidden", "h");
    temp.write("F/more/b.png", "b");
    AssetFolderSetting folder(record(R"({"FileName": "F"})"));
    folder.path = temp.filePath("F");
    QStringList listed = names(folder.fileURLs());
    // The listing comes unsorted from the file system, so it is sorted before it is compared.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{".hidden", "more", "photo.png"}));
    struct Case {
        const char* name;
        const char* found;  // nullptr: nothing
    };
    // "Photo" fails because case counts, "b.png" because subfolders are not searched, and names
    // with a slash because only an entry's last component is compared.
    const Case cases[] = {
        {"photo", "photo.png"}, {"photo.png", "photo.png"},  {"Photo", nullptr},      {".hidden", ".hidden"},
        {"b.png", nullptr},     {"../F/photo.png", nullptr}, {"more/b.png", nullptr},
    };
    for (const auto& c : cases) {
        const auto found = folder.fileURLNamed(c.name);
        if (c.found) {
            // ASSERT leaves the test here, before the next line would dereference an empty
            // optional.
            ASSERT_TRUE(found) << c.name;
            EXPECT_EQ(QFileInfo(*found).fileName(), c.found);
        } else {
            EXPECT_FALSE(found) << c.name;
        }
    }
}

TEST(OrderedAssetFolderSettingTest, ListsInOrderWithoutExcludedFiles) {
    testsupport::TempFolder temp;
    temp.write("F/a.png", "a");
    temp.write("F/b.png", "b");
    struct Case {
        const char* json;
        QStringList expected;
    };
    // "B.PNG" finds b.png, yet excluding "A.png" leaves a.png in. The number 3 voids its whole
    // order, while the same list without it drops only the missing file and keeps the duplicate.
    const Case cases[] = {
        {R"({"Order": ["a.png", "B.PNG"]})", {"a.png", "b.png"}},
        {R"({"Order": ["a.png", "B.PNG"], "Excluded": ["a.png"]})", {"b.png"}},
        {R"({"Order": ["a.png", "B.PNG"], "Excluded": ["A.png"]})", {"a.png", "b.png"}},
        {R"({"Order": []})", {}},
        {R"({"Order": ["a.png", "a.png", "gone.png", 3]})", {}},
        {R"({"Order": ["a.png", "a.png", "gone.png"]})", {"a.png", "a.png"}},
    };
    for (const auto& c : cases) {
        OrderedAssetFolderSetting folder(record(c.json));
        // Setting path by hand is enough to resolve the folder, even for these records without a
        // "FileName".
        folder.path = temp.filePath("F");
        EXPECT_EQ(names(folder.fileURLs()), c.expected) << c.json;
    }
    OrderedAssetFolderSetting onlyA(record(R"({"FileName": "F", "Order": ["a.png"]})"));
    onlyA.path = temp.filePath("F");
    EXPECT_TRUE(onlyA.fileURLNamed("a"));
    // b.png is on disk but not in the order, so lookup must not find it.
    EXPECT_FALSE(onlyA.fileURLNamed("b"));
    const auto written = onlyA.toDictionary();
    EXPECT_EQ(written.value("Order").toStringList(), QStringList{"a.png"});
    EXPECT_EQ(written.value("Excluded").toStringList(), QStringList{});
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// Listed once, a folder finds each name as the setting's own lookup does: the first file in the
// folder's order whose name, or name without extension, is the one asked for.
TEST(AssetFileNamesTest, FindsTheFirstFileWhoseNameOrStemMatches) {
    // The first two cases hold the same files in opposite order: position decides, not whether the
    // full name or the stem matched. "a.b.c" answers to "a.b" but not to "a", as only the last
    // extension is dropped.
    const struct {
        QStringList urls;
        QString name;
        std::optional<QString> found;
    } cases[] = {
        {{"/f/x.png", "/f/x"}, "x", "/f/x.png"},
        {{"/f/x", "/f/x.png"}, "x", "/f/x"},
        {{"/f/a.b.c"}, "a.b", "/f/a.b.c"},
        {{"/f/a.b.c"}, "a", std::nullopt},
        {{"/f/.hidden"}, ".hidden", "/f/.hidden"},
        {{"/f/X.png"}, "x", std::nullopt},
        {{}, "x", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetFileNames(c.urls).find(c.name), c.found) << c.name.toStdString();
}

}  // namespace
}  // namespace velkaro
