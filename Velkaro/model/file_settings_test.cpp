/*
 * Exercises the text table reader and the image settings against real files in a temporary folder,
 * with small solid-colour pictures whose sizes or colours reveal which source was used. The image
 * tests follow one picture from calibration through the memory cache and the copy on disk to the
 * receivers that take a picture or a URL. They also pin down threads: Messages gets its picture on
 * the main queue, while a web view gets a stored URL on the calling thread and a newly written one
 * from a background queue.
 */
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "testsupport/temp_folder.h"
#include "testsupport/main_loop.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>

#include <gtest/gtest.h>

#include <future>

namespace velkaro {
namespace {

using testing::record;

// The fill colour matters to callers: its red of 200 is what the calibration test expects to see
// halved to 100.
QString writeImage(const testsupport::TempFolder& folder, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const QString path = folder.filePath(name);
    // The explicit format overrides the extension, so "photo.jpg" written here holds PNG data.
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

bool onMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Runs the main queue until done or a generous bound passes; the caller checks done afterwards.
void processEventsUntil(const std::function<bool()>& done) { testsupport::runMainLoopUntil(done, 10000); }

// The rows the Photos data, the live comments, the two calls' routes and the series actions come from.
TEST(TextFileSettingTest, RowsOfCellsWithinTheDataFileBounds) {
    // Declared outside the loop, so every case's file stays until the test ends.
    const testsupport::TempFolder folder;
    // `first` holds only the leading rows and `count` the total, so a huge table needs no full
    // listing. A blank line is a row with one empty cell, a trailing TAB adds an empty cell, and a
    // final line break adds no row. The bounds show in the last two cases: 300,000 lines stop at
    // 100,000 rows, and the long comment keeps 9,996 characters, which with "Ann" and the TAB
    // makes a row of 10,000.
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<QStringList> first;
        std::size_t count;
    } cases[] = {
        {"tabs.txt", "a\tb\n\nc\t\n", {{"a", "b"}, {""}, {"c", ""}}, 3},
        {"crlf.txt", "a\tb\r\n\r\nc\t\r\n", {{"a", "b"}, {""}, {"c", ""}}, 3},
        {"ends.txt", "x\ry\xc2\x85z\xe2\x80\xa8w\xe2\x80\xa9v", {{"x"}, {"y"}, {"z"}, {"w"}, {"v"}}, 5},
        {"empty.txt", "", {}, 0},
        {"quoted.txt", "\"quoted\"\t ", {{"\"quoted\"", " "}}, 1},
        {"utf8.txt", "Gr\xc3\xbc\xc3\x9f" "e\t1\n", {{"Gr\u00fc\u00dfe", "1"}}, 1},
        // A byte that is not UTF-8 cuts its row, not the file.
        {"latin1 rows.txt", "Gr\xfc\xdf" "e\t1\nok\t2\n", {{"Gr"}, {"ok", "2"}}, 2},
        {"many routes.txt", QByteArray("Car\tcar\n").repeated(300'000), {{"Car", "car"}}, 100'000},
        {"one comment.txt", "Ann\t" + QByteArray(10 << 20, 'c'), {{"Ann", QString(9'996, u'c')}}, 1},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextFileSetting table(record(R"({"FileName": "rows.txt"})"));
        EXPECT_TRUE(table.lines().empty());  // unresolved
        table.path = folder.write(c.name, c.bytes);
        const std::vector<QStringList> rows = table.lines();
        EXPECT_EQ(rows.size(), c.count);
        // Compares only the listed leading rows; the min keeps the range inside the result when
        // fewer rows come back than expected.
        EXPECT_EQ(std::vector<QStringList>(rows.begin(), rows.begin() + std::min(rows.size(), c.first.size())), c.first);
    }
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    // One line for each of the three files that were cut. The count also shows that reading an
    // unresolved table, done once per case, prints nothing.
    EXPECT_EQ(said.count(u'\n'), 3) << said.toStdString();
    for (const QString file : {"latin1 rows.txt: ", "many routes.txt: ", "one comment.txt: "}) EXPECT_TRUE(said.contains(file)) << file.toStdString();
}

TEST(ImageFileSettingTest, ReadsFlagsAndWritesThemBack) {
    // The record leaves out the scaling flag, so the checks cover both a value that is read and a
    // default of true that is still written back.
    const ImageFileSetting image(record(R"({"FileName": "p.png", "AllowUserImage": true})"));
    EXPECT_TRUE(image.allowsUserImage);
    EXPECT_TRUE(image.isAutoImageScalingEnabled);
    const auto written = image.toDictionary();
    EXPECT_EQ(written.string("FileName"), "p.png");
    EXPECT_EQ(written.boolean("IsAutoImageScalingEnabled"), true);
    const ScreenCaptureImageFileSetting capture(record(R"({"UseNextScreen": true})"));
    // The capture setting reports the plain image setting's editor type, not one of its own.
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
    // The display is 1170 x 2532 pixels, and the tighter side sets the factor for both. At 1171
    // wide the factor is 1170/1171, so 2532 becomes about 2530; at 2600 high it is 2532/2600, so
    // 1000 becomes about 974. The last picture is wider than the display but keeps its size
    // because scaling is off.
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
        // One pixel of tolerance leaves the rounding direction open.
        EXPECT_NEAR(image.cacheImage.width(), c.expectedPixels.width(), 1) << c.size.width();
        EXPECT_NEAR(image.cacheImage.height(), c.expectedPixels.height(), 1) << c.size.height();
        // Scaling alone records no copy on disk; that takes a colour calibration.
        EXPECT_FALSE(image.calibratedImagePath.has_value());
    }
}

// A screen captured for a cue is held packed between preparations and calibrates like the file it stands for.
TEST(ImageFileSettingTest, CapturedScreenIsHeldPackedAndCalibratesToItsPixels) {
    QImage screen(1170, 2532, QImage::Format_ARGB32_Premultiplied);
    screen.fill(qRgb(240, 240, 240));
    // Paints a blue block over columns 50 to 649 of rows 100 to 139. The cast relies on the
    // format's four bytes per pixel, and full alpha makes the premultiplied values equal the plain
    // ones.
    for (int y = 100; y < 140; ++y) std::fill_n(reinterpret_cast<QRgb*>(screen.scanLine(y)) + 50, 600, qRgb(20, 40, 200));
    ImageFileSetting image(record("{}"));
    image.capturedImage = imaging::PackedPicture(screen);
    // The raw screen takes 1170 x 2532 x 4 = 11,849,760 bytes, so the packed one must stay under
    // 592,488.
    EXPECT_LT(image.capturedImage.byteCount(), screen.sizeInBytes() / 20);

    // Uncalibrated, the packed screen is all that is held: it is unpacked only when shown.
    image.calibrate(CalibrationContext{});
    EXPECT_TRUE(image.cacheImage.isNull());
    EXPECT_TRUE(image.hasPreparedImage());
    EXPECT_EQ(image.loadImage(), screen);

    CalibrationContext dimmed;
    // Red is halved and the other channels keep their value: the grey at (10, 10) goes from 240 to
    // 120, and the blue of 200 at (60, 120), inside the block, stays 200.
    dimmed.calibration = {true, {0.5f, 1, 1, 1}};
    image.calibrate(dimmed);
    const QImage shown = image.loadImage();
    ASSERT_EQ(shown.size(), screen.size());
    EXPECT_NEAR(qRed(shown.pixel(10, 10)), 120, 1);
    EXPECT_EQ(qBlue(shown.pixel(60, 120)), 200);
    // Going back to no colour must restore the exact screen, which works only if calibration
    // starts from the packed capture and not from the dimmed result.
    image.calibrate(CalibrationContext{});
    EXPECT_TRUE(image.cacheImage.isNull());
    EXPECT_EQ(image.loadImage(), screen);

    // With no file path set, the capture was the only source, so nothing is left to load.
    image.clearCache();
    EXPECT_TRUE(image.capturedImage.isNull());
    EXPECT_TRUE(image.loadImage().isNull());
}

TEST(ImageFileSettingTest, CalibrationKeepsAPngCopyBesideTheFile) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record(R"({"FileName": "photo.jpg"})"));
    image.path = writeImage(folder, "photo.jpg", {4, 4});
    CalibrationContext context;
    context.calibration = {true, {0.5f, 1, 1, 1}};
    image.calibrate(context);
    // The copy keeps the file's full name, extension included, although its content is PNG.
    ASSERT_EQ(image.calibratedImagePath, folder.filePath("calibrated_photo.jpg"));
    QImageReader copy(*image.calibratedImagePath);
    EXPECT_EQ(copy.format(), "png");
    EXPECT_EQ(qRed(image.loadImage().pixel(0, 0)), 100);

    // The same colour with a cache present: nothing is prepared again.
    QFile::remove(*image.calibratedImagePath);
    image.calibrate(context);
    // The deleted copy serves as a marker: a second preparation would have written it again.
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
    // Nothing is prepared yet, so the file itself is the answer and no copy is written.
    EXPECT_EQ(image.imageURL(), image.path);
    image.calibrate({});  // prepared, no copy on disk
    EXPECT_EQ(image.imageURL(), folder.filePath("calibrated_a.png"));
    EXPECT_EQ(QImageReader(folder.filePath("calibrated_a.png")).size(), QSize(2, 2));
    // Asking for the URL wrote the file but did not record it; only calibration sets this path.
    EXPECT_FALSE(image.calibratedImagePath.has_value());
    image.calibratedImagePath = folder.filePath("elsewhere.png");
    // A recorded copy wins over the prepared picture, and its path is returned as it stands: no
    // file was written there.
    EXPECT_EQ(image.imageURL(), folder.filePath("elsewhere.png"));
}

TEST(ImageFileSettingTest, LoadImageFallsBackToTheFileAndToNothing) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record("{}"));
    EXPECT_TRUE(image.loadImage().isNull());
    image.path = writeImage(folder, "a.png", {3, 2});
    EXPECT_EQ(image.loadImage().size(), QSize(3, 2));
    image.path = folder.write("broken.png", "not a picture");
    // A file that does not decode leaves the cache null, so loading falls through every source to
    // a null image.
    image.calibrate({});
    EXPECT_TRUE(image.cacheImage.isNull());
    EXPECT_TRUE(image.loadImage().isNull());
    // Calibration happens inside withPath, so the picture is ready without a separate call.
    const auto standalone = ImageFileSetting::withPath(writeImage(folder, "n.png", {2, 2}), {});
    EXPECT_FALSE(standalone->cacheImage.isNull());
    EXPECT_TRUE(standalone->typeID.isEmpty());
}

TEST(ImageFileSettingTest, MessagesHeaderGetsTheBestPictureOnTheMainQueue) {
    testsupport::TempFolder folder;
    enum class Copy { none, decodes, broken };
    struct Case {
        const char* name;
        bool prepared;
        Copy copy;
        bool fileOnDisk;
        std::optional<QSize> expected;
    };
    // Each source has its own size: prepared 1x1, calibrated copy 2x2, file 3x3.
    const Case cases[] = {
        {"prepared", true, Copy::decodes, true, QSize(1, 1)},
        {"copy", false, Copy::decodes, true, QSize(2, 2)},
        {"file", false, Copy::none, true, QSize(3, 3)},
        {"broken copy", false, Copy::broken, true, QSize(3, 3)},
        {"nothing", false, Copy::broken, false, std::nullopt},
    };
    for (const auto& c : cases) {
        ImageFileSetting image(record("{}"));
        image.path = c.fileOnDisk ? writeImage(folder, "f.png", {3, 3}) : folder.filePath("missing.png");
        if (c.prepared) image.cacheImage = QImage(1, 1, QImage::Format_RGB32);
        // The folder is shared by all cases, so "calibrated_f.png" is still on disk in the "file"
        // case. That case expects 3x3 all the same, as only a copy recorded in calibratedImagePath
        // counts.
        if (c.copy == Copy::decodes) image.calibratedImagePath = writeImage(folder, "calibrated_f.png", {2, 2});
        if (c.copy == Copy::broken) image.calibratedImagePath = folder.write("bad.png", "x");
        bool delivered = false;
        bool deliveredOnMain = false;
        std::optional<QImage> received;
        // The receiver writes to this iteration's locals by reference, so the loop below has to
        // wait for it before they go out of scope.
        image.withImageForMessages([&](std::optional<QImage> picture) {
            received = std::move(picture);
            deliveredOnMain = onMainThread();
            delivered = true;
        });
        // A delivery queued for the main thread runs only while its event loop does, so the test
        // has to pump it.
        processEventsUntil([&] { return delivered; });
        ASSERT_TRUE(delivered) << c.name;
        EXPECT_TRUE(deliveredOnMain) << c.name;
        // Stops here on a mismatch, because the size check below dereferences both optionals.
        ASSERT_EQ(received.has_value(), c.expected.has_value()) << c.name;
        if (received) {
            EXPECT_EQ(received->size(), *c.expected) << c.name;
        }
    }
}

TEST(ImageFileSettingTest, WebViewsGetAStoredUrlAtOnceWithTheirArgumentsUnchanged) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record("{}"));
    image.path = writeImage(folder, "a.png", {2, 2});
    struct Received {
        QString url;
        QString screen;
        bool flag = false;
        double number = 0;
    };
    std::optional<Received> received;
    const auto show = [&](const QString& url, QString screen, bool flag, double number) {
        received = Received{url, screen, flag, number};
    };
    // The callable's type is not deduced, so Screen comes from the template argument; without it
    // the literal would make Screen a const char*.
    image.withImageURLForWebPage<QString>(show, "page", true, 2.5);
    ASSERT_TRUE(received.has_value());  // on the calling thread, before returning
    EXPECT_EQ(received->url, image.path);
    EXPECT_EQ(received->screen, "page");
    EXPECT_TRUE(received->flag);
    EXPECT_EQ(received->number, 2.5);

    // Emptied so that a result left from the first call cannot satisfy the second check.
    received.reset();
    // A prepared picture would normally need writing first, but the recorded copy path lets the
    // URL go out at once.
    image.cacheImage = QImage(1, 1, QImage::Format_RGB32);
    image.calibratedImagePath = folder.filePath("calibrated_a.png");
    image.withImageURLForWebPage26<QString>(show, "page 26", false, -1);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->url, folder.filePath("calibrated_a.png"));
    EXPECT_EQ(received->screen, "page 26");
    EXPECT_FALSE(received->flag);
    EXPECT_EQ(received->number, -1);
}

TEST(ImageFileSettingTest, APreparedPictureIsWrittenInTheBackgroundBeforeItsUrlIsHandedOver) {
    testsupport::TempFolder folder;
    ImageFileSetting image(record("{}"));
    image.path = writeImage(folder, "a.png", {3, 3});
    image.cacheImage = QImage(1, 2, QImage::Format_RGB32);
    image.cacheImage.fill(Qt::green);
    struct Received {
        QString url;
        int first;
        QString second;
        bool onMain;
        QSize writtenSize;
    };
    // The receiver runs on another thread, so the result crosses back through a promise.
    std::promise<Received> handedOver;
    image.withImageURLForAppleNewsArticle<int, QString>(
        [&](const QString& url, int first, QString second) {
            // The size is read inside the receiver, which proves the file is complete before its
            // URL is handed over.
            handedOver.set_value({url, first, second, onMainThread(), QImageReader(url).size()});
        },
        7, "article");
    auto future = handedOver.get_future();
    // Waiting without pumping the event loop is enough, since this hand-over does not go through
    // the main queue.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const Received received = future.get();
    EXPECT_EQ(received.url, folder.filePath("calibrated_a.png"));
    EXPECT_EQ(received.first, 7);
    EXPECT_EQ(received.second, "article");
    EXPECT_FALSE(received.onMain);
    // 1x2 is the prepared picture's size; 3x3 would mean the original file had been used.
    EXPECT_EQ(received.writtenSize, QSize(1, 2));
    EXPECT_EQ(QImageReader(received.url).format(), "png");
    EXPECT_FALSE(image.calibratedImagePath.has_value());

    // A screenshot without a file of its own has nowhere to go: the unresolved path is handed on at once.
    ImageFileSetting screenshot(record("{}"));
    screenshot.cacheImage = image.cacheImage;
    std::optional<QString> url;
    screenshot.withImageURLForAppleNews<int>([&](const QString& handed, int) { url = handed; }, 1);
    // Read right after the call without waiting, so the receiver must have run before it returned.
    EXPECT_EQ(url, QString());
}

}  // namespace
}  // namespace velkaro
