#include "platform/imaging/ordered_png_writer.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace imaging {
namespace {

QImage solid(QRgb color) {
    QImage image(16, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QRgb colorOf(int index) { return qRgb(index * 9, 255 - index * 5, index * 3); }

struct Pool {
    std::size_t threads;
    std::size_t window;
};

class OrderedPngWriterTest : public ::testing::TestWithParam<Pool> {};

// However many workers and however small the window, every picture lands in its own file.
TEST_P(OrderedPngWriterTest, WritesEveryPictureToItsFile) {
    testsupport::TempFolder folder;
    constexpr int count = 30;
    {
        OrderedPngWriter writer(GetParam().threads, GetParam().window);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(writer.write(folder.filePath(QString::number(i) + ".png"), solid(colorOf(i))));
        ASSERT_TRUE(writer.finish());
    }
    for (int i = 0; i < count; ++i) {
        const QImage back(folder.filePath(QString::number(i) + ".png"));
        ASSERT_FALSE(back.isNull()) << i;
        EXPECT_EQ(back.pixel(7, 4), colorOf(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, OrderedPngWriterTest, ::testing::Values(Pool{1, 1}, Pool{4, 1}, Pool{4, 0}, Pool{8, 3}));

// A file that cannot be written is reported by name; the pictures after it are not written.
TEST(OrderedPngWriterTest, ReportsAnUnwritableFileAndStops) {
    testsupport::TempFolder folder;
    OrderedPngWriter writer(3, 1);
    ASSERT_TRUE(writer.write(folder.filePath("first.png"), solid(colorOf(1))));
    const QString missing = folder.filePath("no-such-folder/second.png");
    ASSERT_TRUE(writer.write(missing, solid(colorOf(2))));
    const auto finished = writer.finish();
    ASSERT_FALSE(finished);
    EXPECT_TRUE(finished.error().contains(missing));
    EXPECT_FALSE(writer.write(folder.filePath("third.png"), solid(colorOf(3))));
    EXPECT_TRUE(QFile::exists(folder.filePath("first.png")));
    EXPECT_FALSE(QFile::exists(folder.filePath("third.png")));
}

// The destructor waits: a writer dropped without finish() leaves every file complete.
TEST(OrderedPngWriterTest, DestructionWritesWhatWasQueued) {
    testsupport::TempFolder folder;
    {
        OrderedPngWriter writer(2, 4);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(writer.write(folder.filePath(QString::number(i) + ".png"), solid(colorOf(i))));
    }
    EXPECT_EQ(QDir(folder.path()).entryList({"*.png"}).size(), 6);
    EXPECT_EQ(QImage(folder.filePath("5.png")).pixel(0, 0), colorOf(5));
}

}  // namespace
}  // namespace imaging
