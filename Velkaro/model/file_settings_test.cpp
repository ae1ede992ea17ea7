#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/test_scene_fixture.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::record;

QString writeImage(const testsupport::TempFolder& folder, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

TEST(TextFileSettingTest, SplitsLinesAtEveryLineEndAndCellsAtTabs) {
    struct Case {
        QString text;
        std::vector<QStringList> rows;
    };
    const std::vector<Case> cases = {
        {"a\tb\n\nc\t\n", {{"a", "b"}, {""}, {"c", ""}}},
        {"a\tb\r\n\r\nc\t\r\n", {{"a", "b"}, {""}, {"c", ""}}},
        {"x\ry\u0085z\u2028w\u2029v", {{"x"}, {"y"}, {"z"}, {"w"}, {"v"}}},
        {"", {}},
        {"\"quoted\"\t ", {{"\"quoted\"", " "}}},
    };
    for (const auto& c : cases) EXPECT_EQ(tableRows(c.text), c.rows) << c.text.toStdString();
}

TEST(TextFileSettingTest, ReadsUtf8FilesOnly) {
    testsupport::TempFolder folder;
    TextFileSetting table(record(R"({"FileName": "rows.txt"})"));
    EXPECT_TRUE(table.lines().empty());  // unresolved
    table.path = folder.write("rows.txt", "Grüße\t1\n");
    EXPECT_EQ(table.lines(), (std::vector<QStringList>{{"Grüße", "1"}}));
    table.path = folder.write("latin1.txt",
                              "Gr\xfc\xdf"
                              "e\t1\n");
    EXPECT_TRUE(table.lines().empty());
}

TEST(ImageFileSettingTest, ReadsFlagsAndWritesThemBack) {
    const ImageFileSetting image(record(R"({"FileName": "p.png", "AllowUserImage": true})"));
    EXPECT_TRUE(image.allowsUserImage);
    EXPECT_TRUE(image.isAutoImageScalingEnabled);
    const auto written = image.toDictionary();
    EXPECT_EQ(written.string("FileName"), "p.png");
    EXPECT_EQ(written.boolean("IsAutoImageScalingEnabled"), true);
    const ScreenCaptureImageFileSetting capture(record(R"({"UseNextScreen": true})"));
    EXPECT_EQ(capture.editorTypeID(), "ImageFileSetting");
    EXPECT_EQ(capture.toDictionary().boolean("UseNextScreen"), true);
}

TEST(ImageFileSettingTest, ScalesDownOnlyPicturesLargerThanTheDisplay) {
    testsupport::TempFolder folder;
    const CalibrationContext display;  // 390 x 844 points at scale 3
    struct Case {
        QSize size;
        bool scaling;
        QSize expectedPixels;
    };
    const Case cases[] = {
        {{1170, 2532}, true, {1170, 2532}},
        {{1171, 2532}, true, {1170, 2530}},
        {{1000, 2600}, true, {974, 2532}},
        {{1300, 100}, false, {1300, 100}},
    };
    for (const auto& c : cases) {
        ImageFileSetting image(record(c.scaling ? "{}" : R"({"IsAutoImageScalingEnabled": false})"));
        image.path = writeImage(folder, "big.png", c.size);
        image.calibrate(display);
        ASSERT_FALSE(image.cacheImage.isNull());
        EXPECT_NEAR(image.cacheImage.width(), c.expectedPixels.width(), 1) << c.size.width();
        EXPECT_NEAR(image.cacheImage.height(), c.expectedPixels.height(), 1) << c.size.height();
        EXPECT_FALSE(image.calibratedImagePath.has_value());
    }
}

TEST(ImageFileSettingTest, CalibrationKeepsAPngCopyBesideTheFile) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record(R"({"FileName": "photo.jpg"})"));
    image.path = writeImage(folder, "photo.jpg", {4, 4});
    CalibrationContext context;
    context.calibration = {true, {0.5f, 1, 1, 1}};
    image.calibrate(context);
    ASSERT_EQ(image.calibratedImagePath, folder.filePath("calibrated_photo.jpg"));
    QImageReader copy(*image.calibratedImagePath);
    EXPECT_EQ(copy.format(), "png");
    EXPECT_EQ(qRed(image.loadImage().pixel(0, 0)), 100);

    // The same colour with a cache present: nothing is prepared again.
    QFile::remove(*image.calibratedImagePath);
    image.calibrate(context);
    EXPECT_FALSE(QFile::exists(folder.filePath("calibrated_photo.jpg")));
    // After clearing, the same colour prepares again.
    image.clearCache();
    image.calibrate(context);
    EXPECT_TRUE(QFile::exists(folder.filePath("calibrated_photo.jpg")));
}

TEST(ImageFileSettingTest, ImageUrlPrefersTheCalibratedCopy) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record("{}"));
    image.path = writeImage(folder, "a.png", {2, 2});
    EXPECT_EQ(image.imageURL(), image.path);
    image.calibrate({});  // prepared, no copy on disk
    EXPECT_EQ(image.imageURL(), folder.filePath("calibrated_a.png"));
    EXPECT_EQ(QImageReader(folder.filePath("calibrated_a.png")).size(), QSize(2, 2));
    EXPECT_FALSE(image.calibratedImagePath.has_value());
    image.calibratedImagePath = folder.filePath("elsewhere.png");
    EXPECT_EQ(image.imageURL(), folder.filePath("elsewhere.png"));
}

TEST(ImageFileSettingTest, LoadImageFallsBackToTheFileAndToNothing) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record("{}"));
    EXPECT_TRUE(image.loadImage().isNull());
    image.path = writeImage(folder, "a.png", {3, 2});
    EXPECT_EQ(image.loadImage().size(), QSize(3, 2));
    image.path = folder.write("broken.png", "not a picture");
    image.calibrate({});
    EXPECT_TRUE(image.cacheImage.isNull());
    EXPECT_TRUE(image.loadImage().isNull());
    const auto standalone = ImageFileSetting::withPath(writeImage(folder, "n.png", {2, 2}), {});
    EXPECT_FALSE(standalone->cacheImage.isNull());
    EXPECT_TRUE(standalone->typeID.isEmpty());
}

}  // namespace
}  // namespace velkaro
