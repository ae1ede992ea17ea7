#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"

#include "platform/web/page_reader.h"
#include "platform/web/test_pages.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using web::testing::singlePage;
using web::testing::stackedPage;

QString picture(const testsupport::TempFolder& folder, const QString& name, int width, int height) {
    const QString path = folder.filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path, "PNG");
    return path;
}

TEST(ScrollingWebPageImageTest, PagesAreWrittenExactlyWithTheirBackground) {
    EXPECT_EQ(ScrollingWebPageImage::imagePageHTML("page.png", "ffffff", 3).toUtf8(), stackedPage("page.png", "ffffff", 3));
    EXPECT_EQ(ScrollingWebPageImage::imagePageHTML("page.png", "000000", 1).toUtf8(), singlePage("page.png", "000000"));
    EXPECT_EQ(ScrollingWebPageImage::imagePageHTML("page.png", "000000", 0).toUtf8(), singlePage("page.png", "000000"));
    const std::pair<ui::Color, const char*> colors[] = {
        {ui::Color::whiteColor(), "ffffff"}, {ui::Color::black(), "000000"}, {ui::Color(1, 0.5, 0.999), "ff7ffe"}};
    for (const auto& [color, text] : colors) EXPECT_EQ(ScrollingWebPageImage::colorText(color), text);
}

// Every name reads back through the page reader as itself, whatever it holds.
TEST(ScrollingWebPageImageTest, TheNameInThePageReadsBackAsItself) {
    for (const QString& name : {QStringLiteral("plain.png"), QStringLiteral("a \"quoted\" <b>.png"), QStringLiteral("no#fragment?query.png"),
                               QStringLiteral("100%.png"), QStringLiteral("a&amp;b's.png"), QString::fromUtf8("été.png")}) {
        SCOPED_TRACE(name.toStdString());
        for (const int copies : {1, 2}) {
            const auto page = web::readPageText(ScrollingWebPageImage::imagePageHTML(name, "ffffff", copies));
            ASSERT_TRUE(page) << page.error().reason.toStdString();
            EXPECT_EQ(page->imageSource, name);
            EXPECT_EQ(page->copies, copies);
        }
    }
}

TEST(ScrollingWebPageImageTest, CopiesFillHalfAMillionPointsWithinTheirBounds) {
    const testsupport::TempFolder folder;
    const struct {
        int width, height;
        double pageWidth;
        int copies;
    } cases[] = {{1170, 2532, 390, 593}, {1000, 10, 400, 2000}, {100, 100000, 400, 2}, {1170, 2532, 0, 100}, {1170, 2532, -1, 100}};
    for (const auto& c : cases) {
        const QString path = picture(folder, QStringLiteral("p%1x%2.png").arg(c.width).arg(c.height), c.width, c.height);
        EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(path, c.pageWidth), c.copies) << c.width << "x" << c.height;
    }
    EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(folder.filePath("missing.png"), 390), 100);
    EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(folder.write("broken.png", "not a picture"), 390), 100);
}

// The copy goes under a name of our own; a picture already in the page folder, even under that very
// name, is never deleted by its own copy.
TEST(ScrollingWebPageImageTest, CopyingNeverDeletesTheSource) {
    const testsupport::TempFolder folder;
    const QString source = picture(folder, "page.png", 4, 8);
    const QString name = ScrollingWebPageImage::copyIntoPageFolder(source);
    const QString copy = QDir(ScrollingWebPageImage::pageFolder()).filePath(name);
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(QImage(copy).size(), QSize(4, 8));
    EXPECT_EQ(ScrollingWebPageImage::copyIntoPageFolder(copy), name);
    EXPECT_EQ(QImage(copy).size(), QSize(4, 8));

    const QString inFolder = QDir(ScrollingWebPageImage::pageFolder()).filePath("page.png");
    QFile::remove(inFolder);
    ASSERT_TRUE(QFile::copy(picture(folder, "other.png", 6, 2), inFolder));
    ScrollingWebPageImage::copyIntoPageFolder(inFolder);
    EXPECT_EQ(QImage(inFolder).size(), QSize(6, 2));
    EXPECT_EQ(QImage(copy).size(), QSize(6, 2));
    // A picture that cannot be copied leaves no stale copy behind.
    ScrollingWebPageImage::copyIntoPageFolder(folder.filePath("missing.png"));
    EXPECT_FALSE(QFile::exists(QDir(ScrollingWebPageImage::pageFolder()).filePath(name)));
}

}  // namespace
}  // namespace velkaro
