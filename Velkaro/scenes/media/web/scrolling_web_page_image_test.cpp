/*
 * Checks the static helpers of ScrollingWebPageImage without putting up a screen. Page text is
 * compared byte for byte with known pages and then read back through the page reader, and repeat
 * counts are taken from real picture files in a temporary folder.
 */
#include "Velkaro/scenes/media/web/scrolling_web_page_image.h"

#include "platform/web/page_reader.h"
#include "platform/web/test_pages.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using web::testing::singlePage;
using web::testing::stackedPage;

// Only the size matters to the callers, so one flat colour will do. The returned path can go
// straight to imageRepeatCount.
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
    // Zero copies still writes the single-picture page, the same text as for one copy.
    EXPECT_EQ(ScrollingWebPageImage::imagePageHTML("page.png", "000000", 0).toUtf8(), singlePage("page.png", "000000"));
}

// Every name reads back through the page reader as itself, whatever it holds.
TEST(ScrollingWebPageImageTest, TheNameInThePageReadsBackAsItself) {
    // Quotes and angle brackets would end an HTML attribute or open a tag, "#", "?" and "%" have
    // meanings in a URL, and "&amp;" would turn into "&" if it were unescaped once too often.
    for (const QString& name : {QStringLiteral("plain.png"), QStringLiteral("a \"quoted\" <b>.png"), QStringLiteral("no#fragment?query.png"),
                               QStringLiteral("100%.png"), QStringLiteral("a&amp;b's.png"), QString::fromUtf8("été.png")}) {
        SCOPED_TRACE(name.toStdString());
        // One copy and two give differently built pages, so the name has to survive both.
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
    // At 390 points wide, 1170 × 2532 shows 844 points tall, and 500000 / 844 = 592.4 rounds up to
    // 593. The 1000 × 10 strip is 4 points tall and would need 125000 copies, so it stops at 2000.
    // The tall one is 400000 points and takes 2. A width of zero or less gives 100.
    const struct {
        int width, height;
        double pageWidth;
        int copies;
    } cases[] = {{1170, 2532, 390, 593}, {1000, 10, 400, 2000}, {100, 100000, 400, 2}, {1170, 2532, 0, 100}, {1170, 2532, -1, 100}};
    for (const auto& c : cases) {
        const QString path = picture(folder, QStringLiteral("p%1x%2.png").arg(c.width).arg(c.height), c.width, c.height);
        EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(path, c.pageWidth), c.copies) << c.width << "x" << c.height;
    }
    // A picture that can't be measured, missing or unreadable, gets the same 100 as a page without
    // a width.
    EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(folder.filePath("missing.png"), 390), 100);
    EXPECT_EQ(ScrollingWebPageImage::imageRepeatCount(folder.write("broken.png", "not a picture"), 390), 100);
}

}  // namespace
}  // namespace velkaro
