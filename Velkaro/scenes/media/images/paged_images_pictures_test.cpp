/*
 * Writes small sets of single-colour files to a temporary folder and checks what comes back for
 * each index while the worker thread is still decoding them. The colour is derived from the index,
 * so a picture delivered for the wrong file shows up as a wrong colour. The cases cover requests
 * against the worker's order, files without a picture, destruction during decoding, and the size
 * and sharing of what is kept.
 */
#include "Velkaro/scenes/media/images/paged_images_pictures.h"

#include "Velkaro/scenes/kit/full_picture_bound_test_fixture.h"
#include "testsupport/test_images.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Steps of 37 degrees round the hue circle: index 1 gives 37, index 10 gives 370 % 360 = 10. As 37
// and 360 share no factor, no hue comes twice within 360 files.
QColor colorOf(int index) { return QColor::fromHsv((index * 37) % 360, 200, 220); }

// Pictures large enough that the thread is still at the first ones when the last are asked for.
QStringList writePictures(const QTemporaryDir& folder, int count) {
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        QImage picture(600, 900, QImage::Format_RGB32);
        picture.fill(colorOf(index));
        paths << QDir(folder.path()).filePath(QStringLiteral("%1.png").arg(index));
        picture.save(paths.back());
    }
    return paths;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

TEST(PagedImagesPictures, EveryPictureIsThereTheMomentItIsAskedForInAnyOrder) {
    const QTemporaryDir folder;
    constexpr int count = 24;
    const QStringList paths = writePictures(folder, count);
    PagedImagesPictures pictures(paths);
    // Asks for 23, 21 and so on down to 1 while the worker climbs from 0, so the two meet
    // somewhere in the middle. The even files are first asked for in the loop after this one.
    for (int index = count - 1; index >= 0; index -= 2) {
        SCOPED_TRACE(index);
        const auto picture = pictures.picture(static_cast<std::size_t>(index));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(600, 900));
        EXPECT_TRUE(near(picture->pixelColor(300, 450), colorOf(index)));
    }
    for (int index = 0; index < count; ++index) EXPECT_TRUE(near(pictures.picture(static_cast<std::size_t>(index))->pixelColor(0, 0), colorOf(index)));
    // The index equal to the count is the first one past the end.
    EXPECT_FALSE(pictures.picture(count));
    EXPECT_TRUE(pictures.everyPathDecodes());
}

TEST(PagedImagesPictures, FilesWithoutAPictureGiveNone) {
    const QTemporaryDir folder;
    QStringList paths = writePictures(folder, 2);
    const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A PNG signature with no valid chunks after it: it looks like a picture by its first bytes
    // but cannot be decoded.
    file.write("\x89PNG\r\n\x1a\n not really");
    file.close();
    // The list is now the first picture, an empty path, the second picture, so index 2 below is
    // the second file written.
    paths.insert(1, QString());
    {
        PagedImagesPictures pictures(paths);
        EXPECT_FALSE(pictures.picture(1));
        EXPECT_TRUE(pictures.picture(2));
        EXPECT_TRUE(pictures.everyPathDecodes());
    }
    // The broken file becomes index 3. The list is fixed at construction, so a new object is
    // needed to see it.
    paths << broken;
    PagedImagesPictures pictures(paths);
    EXPECT_FALSE(pictures.picture(3));
    EXPECT_FALSE(pictures.everyPathDecodes());
}

TEST(PagedImagesPictures, GoAtOnceWhileTheyDecode) {
    const QTemporaryDir folder;
    const QStringList paths = writePictures(folder, 8);
    // Each round destroys the object right after its thread starts, which must neither hang nor
    // crash.
    for (int round = 0; round < 4; ++round) PagedImagesPictures pictures(paths);
    PagedImagesPictures pictures(paths);
    EXPECT_TRUE(pictures.picture(7));
}

// A folder's pictures are the scene's shared ones, at the size they are shown: a picture larger than any
// screen is kept at that size, and one past the bound is left out on its declared size, said in a line.
TEST(PagedImagesPictures, AreTheSharedPicturesAtTheirShownSizeAndALargeOnePastTheBoundIsLeftOutAndSaid) {
    const testsupport::TempFolder files;
    const QString tall = files.write(QStringLiteral("tall.png"), testsupport::solidPng(20, 5736, qRgb(0, 0, 255)));
    const QString huge = files.write(QStringLiteral("huge-page.png"), testing::FullPictureBound::declaredLarge());
    const testing::FullPictureBound full;
    ::testing::internal::CaptureStderr();
    PagedImagesPictures pictures({tall, huge});
    const auto shown = pictures.picture(0);
    const auto left = pictures.picture(1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shown);
    // 20 × 5736 comes back halved on both sides.
    EXPECT_EQ(shown->size(), QSize(10, 2868));
    // Equal cache keys mean that both images share the same pixel data, so the picture is held
    // once and not copied.
    EXPECT_EQ(shown->cacheKey(), DecodedImageCache::decode(tall).cacheKey());
    EXPECT_FALSE(left);
    EXPECT_EQ(said, "huge-page.png is left out: the scene's pictures already take 1024 MB\n");
}

}  // namespace
}  // namespace velkaro
