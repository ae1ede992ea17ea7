/*
 * Checks when the picture store reads a file and when it answers from memory, using real files in
 * a temporary folder. Equal cache keys mean that two images share the same pixel data, so the
 * tests use them to tell a kept picture from a fresh read.
 */
#include "Velkaro/scenes/social/twitter/post_pictures.h"

#include "testsupport/temp_folder.h"

#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

QString savedPicture(const testsupport::TempFolder& folder, const QString& name, int side, QRgb colour) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(folder.filePath(name));
    return folder.filePath(name);
}

TEST(PostPicturesTest, AFileShownAgainGivesThePictureReadBeforeUntilTheFileChanges) {
    const testsupport::TempFolder folder;
    PostPictures pictures;
    const QString path = savedPicture(folder, "a.png", 4, qRgb(255, 0, 0));
    const ui::Image first = pictures.at(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixels().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pictures.at(path).pixels().cacheKey(), first.pixels().cacheKey());
    // A file URL is turned into its local path before the lookup, so both spellings share one
    // entry.
    EXPECT_EQ(pictures.at(QUrl::fromLocalFile(path).toString()).pixels().cacheKey(), first.pixels().cacheKey());

    // Same path, other size and colour, so a stale picture would fail both checks below.
    savedPicture(folder, "a.png", 6, qRgb(0, 0, 255));
    const ui::Image changed = pictures.at(path);
    EXPECT_EQ(changed.pixels().size(), QSize(6, 6));
    EXPECT_EQ(changed.pixels().pixel(0, 0), qRgb(0, 0, 255));
}

TEST(PostPicturesTest, OnlyTheLastFewFilesAreKept) {
    const testsupport::TempFolder folder;
    PostPictures pictures;
    const qint64 firstKey = pictures.at(savedPicture(folder, "0.png", 2, qRgb(1, 2, 3))).pixels().cacheKey();
    // Reads 16 more files after the first, one more than fits, which pushes out 0.png.
    for (std::size_t file = 1; file <= PostPictures::keptCount; ++file)
        EXPECT_FALSE(pictures.at(savedPicture(folder, QString("%1.png").arg(file), 2, qRgb(1, 2, 3))).isNull());
    EXPECT_NE(pictures.at(folder.filePath("0.png")).pixels().cacheKey(), firstKey);
}

TEST(PostPicturesTest, NoFileOrOneThatIsMissingGivesNoPicture) {
    const testsupport::TempFolder folder;
    PostPictures pictures;
    EXPECT_TRUE(pictures.at(std::nullopt).isNull());
    EXPECT_TRUE(pictures.at(QString()).isNull());
    EXPECT_TRUE(pictures.at(folder.filePath("missing.png")).isNull());
    // A folder exists but is not a file, so it is turned away before any read.
    EXPECT_TRUE(pictures.at(folder.path()).isNull());
    // This one is a file, so it is the read itself that gives no picture.
    EXPECT_TRUE(pictures.at(folder.write("bad.png", "not a picture")).isNull());
}

}  // namespace
}  // namespace velkaro
