/*
 * Checks the parsing of single feed lines against a made-up folder, then the whole way from files
 * on disk to prepared rows and back to none. The parsing tests need no files, because the lookup
 * only compares names.
 */
#include "Velkaro/cues/tiktok_cue.h"

#include "Velkaro/cues/cue_test_support.h"

#include "Velkaro/model/file_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Only the files of this folder are found.
std::optional<QString> inFolder(const QString& name) {
    if (name == "a.mov" || name == "face.png" || name == "disc.png") return QStringLiteral("/assets/") + name;
    return std::nullopt;
}

TEST(TiktokCueTest, RowsNeedEightFieldsAndAVideoInTheFolder) {
    struct Case {
        const char* line;
        bool kept;
        const char* share;
        const char* bookmark;
    };
    // The lines have eight, nine and eleven fields, then seven, then a video that is not in the
    // folder, then nothing. The eleventh field is ignored, and the empty line splits into one
    // empty field, which is too few.
    const Case cases[] = {
        {"a.mov\tface.png\t1.2K\t34\tanna\thi\tsong\tdisc.png", true, "", ""},
        {"a.mov\tface.png\t1.2K\t34\tanna\thi\tsong\tdisc.png\t56", true, "56", ""},
        {"a.mov\tface.png\t1.2K\t34\tanna\thi\tsong\tdisc.png\t56\t7\textra", true, "56", "7"},
        {"a.mov\tface.png\t1.2K\t34\tanna\thi\tsong", false, "", ""},
        {"gone.mov\tface.png\t1.2K\t34\tanna\thi\tsong\tdisc.png", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto row = parseTiktokLine(QString::fromUtf8(c.line), inFolder);
        ASSERT_EQ(row.has_value(), c.kept);
        // A dropped line has no row to look into, so only its absence is checked.
        if (!row) continue;
        EXPECT_EQ(row->video, "/assets/a.mov");
        EXPECT_EQ(row->userIcon, "/assets/face.png");
        EXPECT_EQ(row->songIcon, "/assets/disc.png");
        EXPECT_EQ(row->likeCount, "1.2K");
        EXPECT_EQ(row->replyCount, "34");
        EXPECT_EQ(row->username, "anna");
        EXPECT_EQ(row->comment, "hi");
        EXPECT_EQ(row->songName, "song");
        EXPECT_EQ(row->shareCount, c.share);
        EXPECT_EQ(row->bookmarkCount, c.bookmark);
    }
}

TEST(TiktokCueTest, PicturesNotInTheFolderAreNone) {
    // The video is found and both pictures are not, so the row must stay.
    const auto row = parseTiktokLine(QStringLiteral("a.mov\tnobody.png\t1\t2\tu\tc\ts\tnodisc.png"), inFolder);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->userIcon);
    EXPECT_FALSE(row->songIcon);
}

// The rows come from the files when the scene is prepared, and go with the scene.
TEST(TiktokCueTest, PreparedRowsComeFromTheFilesAndGoWithTheScene) {
    // The folder and its files are removed when the test ends.
    QTemporaryDir scene;
    QDir(scene.path()).mkpath("assets");
    for (const auto& [name, bytes] : {std::pair{"assets/a.mov", "not a video"},
                                      std::pair{"contents.txt", "a.mov\tface.png\t1\t2\tu\tc\ts\tdisc.png\nshort\n"}}) {
        // The movie holds plain text and the two pictures are not written at all. The row is still
        // expected, as it needs only the video's file to be found. The line "short" has one field
        // and must be dropped.
        QFile file(scene.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const auto cue = std::dynamic_pointer_cast<TiktokCue>(testing::makeCue(
        "Tiktok", {}, {testing::setting("Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
                       testing::setting("Contents", R"({"TypeID": "TextFileSetting", "FileName": "contents.txt"})")}));
    ASSERT_TRUE(cue);
    for (const auto& s : cue->settings) {
        // The settings carry only file names, so the full paths must be filled in before
        // calibrateSettings reads the files.
        if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
    }
    testing::RecordingPlayer player;
    cue->calibrateSettings(player);
    // Asserted, not just expected, because the next line reads the first row.
    ASSERT_EQ(cue->preparedData.size(), 1u);
    EXPECT_EQ(cue->preparedData[0].video, scene.filePath("assets/a.mov"));
    cue->clearCaches();
    EXPECT_TRUE(cue->preparedData.empty());
}

TEST(TiktokCueTest, TheCueIsItsOwnClassForItsTag) {
    // The cast gives null for a cue of another class, so this fails if the tag is not tied to
    // TiktokCue.
    EXPECT_TRUE(std::dynamic_pointer_cast<TiktokCue>(testing::makeCue("Tiktok")));
}

}  // namespace
}  // namespace velkaro
