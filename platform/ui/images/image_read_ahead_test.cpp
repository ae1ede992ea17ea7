/*
 * Runs the read-ahead on real files in a temporary folder: a solid PNG taken from several threads
 * at once, then paths and bytes that yield no picture. Matching cache keys show that takes share
 * one decode, since separate decodes give equal pixels under different keys.
 */
#include "platform/ui/images/image_read_ahead.h"

#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QFile>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class ImageReadAheadTest : public ::testing::Test {
protected:
    QString write(const QString& name, QRgb colour) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(testsupport::solidPng(12, 8, colour));
        return path;
    }
    testsupport::TempFolder folder;
};

// Whoever takes the picture, however early, gets the file's pixels, all of them the one picture read.
TEST_F(ImageReadAheadTest, EveryTakeGetsTheOnePictureRead) {
    const QString path = write(QStringLiteral("red.png"), qRgb(255, 0, 0));
    const auto ahead = ui::ImageReadAhead::start(path);
    std::vector<ui::Image> taken(4);
    std::vector<std::thread> takers;
    // Each thread writes only its own element of a vector sized beforehand, so the references stay
    // valid without a lock; the joins must precede the reads below.
    for (auto& picture : taken) takers.emplace_back([&] { picture = ahead->take(); });
    for (auto& taker : takers) taker.join();
    const QImage expected = ui::Image::fromFile(path).pixels();
    for (const auto& picture : taken) {
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixels(), expected);
        EXPECT_EQ(picture.pixels().cacheKey(), taken.front().pixels().cacheKey());
    }
    // Read once: the file going afterwards changes nothing.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(ahead->take().pixels().cacheKey(), taken.front().pixels().cacheKey());
}

TEST_F(ImageReadAheadTest, APathThatNamesNoPictureGivesAnEmptyOne) {
    // A missing file and a folder fail the isFile check, so no decode is tried.
    for (const QString& path : {folder.filePath("gone.png"), folder.path(), QString()}) {
        EXPECT_TRUE(ui::ImageReadAhead::start(path)->take().isNull()) << path.toStdString();
    }
    // This one passes isFile, so the empty picture comes from Image::fromFile being unable to
    // decode the text.
    QFile text(folder.filePath("note.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_TRUE(ui::ImageReadAhead::start(folder.filePath("note.png"))->take().isNull());
}

}  // namespace
