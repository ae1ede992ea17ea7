#include "Velkaro/model/decoded_image_cache.h"

#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(DecodedImageCacheTest, AScopeDecodesEachFileOnceWhileItStaysTheSame) {
    const testsupport::TempFolder folder;
    const QString path = folder.write("picture.png", testsupport::solidPng(4, qRgb(255, 0, 0)));
    // Without a scope every call decodes.
    EXPECT_NE(DecodedImageCache::decode(path).cacheKey(), DecodedImageCache::decode(path).cacheKey());
    {
        const DecodedImageCache::Scope outer;
        const QImage first = DecodedImageCache::decode(path);
        ASSERT_FALSE(first.isNull());
        {
            const DecodedImageCache::Scope inner;
            EXPECT_EQ(DecodedImageCache::decode(path).cacheKey(), first.cacheKey());
        }
        // The inner scope's end keeps what the outer one holds.
        EXPECT_EQ(DecodedImageCache::decode(path).cacheKey(), first.cacheKey());
        // A changed file is decoded again. Two writes can fall within one tick of the file system's clock
        // and two solid pictures can have one length, so the change time is moved on as a later edit would.
        folder.write("picture.png", testsupport::solidPng(6, qRgb(0, 0, 255)));
        {
            QFile rewritten(path);
            ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
            ASSERT_TRUE(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                              QFileDevice::FileModificationTime));
        }
        const QImage changed = DecodedImageCache::decode(path);
        EXPECT_EQ(changed.size(), QSize(6, 6));
        EXPECT_EQ(changed.pixel(0, 0), qRgb(0, 0, 255));
        // Nothing that does not decode is kept.
        const QString broken = folder.write("broken.png", "not a picture");
        EXPECT_TRUE(DecodedImageCache::decode(broken).isNull());
        folder.write("broken.png", testsupport::solidPng(5, qRgb(0, 255, 0)));
        EXPECT_EQ(DecodedImageCache::decode(broken).size(), QSize(5, 5));
        EXPECT_TRUE(DecodedImageCache::decode(QString()).isNull());
    }
    // The last scope's end lets the pictures go.
    const QImage after = DecodedImageCache::decode(path);
    EXPECT_NE(after.cacheKey(), DecodedImageCache::decode(path).cacheKey());
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// A scene of many large pictures keeps them up to the bound; past it each further picture is left out on
// the size its header declares, before it is decoded, while the ones kept are still found. The first one
// left out is named, the others counted in one line when the scope ends.
TEST(DecodedImageCacheTest, PicturesPastTheScenesBoundAreLeftOutOnTheirDeclaredSizeAndSaidOnce) {
    const testsupport::TempFolder folder;
    const QSize shown(1320, 2868);
    const qsizetype pictureBytes = qsizetype(shown.width()) * shown.height() * 4;
    const int fitting = int(DecodedImageCache::byteLimit / pictureBytes);
    // Files of one picture count apart: the bound is on what the scene holds, not on what it names.
    const QByteArray large = testsupport::solidPng(shown.width(), shown.height(), qRgb(90, 0, 0));
    // A file whose header declares the large size and whose pixels stop a few bytes in: only the declared
    // size can refuse it, since decoding it gives nothing.
    const QByteArray declaredOnly = large.left(large.indexOf("IDAT") + 4 + 16);
    QStringList paths;
    for (int i = 0; i < fitting + 2; ++i) paths << folder.write(QStringLiteral("large-%1.png").arg(i), large);
    for (int i = 0; i < 3; ++i) paths << folder.write(QStringLiteral("declared-%1.png").arg(i), declaredOnly);
    ::testing::internal::CaptureStderr();
    int decoded = 0;
    {
        const DecodedImageCache::Scope preparing;
        // Each cue is prepared twice: a picture left out twice counts once.
        for (int pass = 0; pass < 2; ++pass) {
            decoded = 0;
            for (const QString& path : paths) decoded += DecodedImageCache::decode(path).isNull() ? 0 : 1;
        }
        EXPECT_FALSE(DecodedImageCache::decode(paths.front()).isNull());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(decoded, fitting);
    EXPECT_EQ(said, QStringLiteral("large-%1.png is left out: the scene's pictures already take 1024 MB\n"
                                   "4 more pictures are left out past the scene's 1024 MB\n")
                        .arg(fitting)
                        .toStdString());
}

}  // namespace
}  // namespace velkaro
