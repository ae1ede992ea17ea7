/*
 * Checks the page reader from both sides with tables of pages: those it must accept are compared
 * field by field with expected values, and those it must refuse are matched against a fragment of
 * the reason given. The pages come from the builders in test_pages.h, so a row holds either a
 * builder's output for chosen arguments or such output with one piece altered. A last test passes
 * pages as text, to cover the conversion to UTF-8 and the size limit on that path.
 */
#include "platform/web/page_reader.h"

#include "platform/web/test_pages.h"

#include <gtest/gtest.h>

namespace web {
namespace {

using testing::articlePage;
using testing::singlePage;
using testing::stackedPage;

TEST(PageReaderTest, ReadsEveryPageThePlayerWrites) {
    const struct {
        const char* name;
        QByteArray html;
        Page::Form form;
        // Each pair of hex digits is divided by 255: 7fff00 gives red 127/255, green 1 and blue 0.
        ui::Color background;
        int copies;
        // The source after both decodings, percent escapes and character references. In the
        // escaped row %20 becomes a space, %3F a question mark, and &amp; a plain ampersand.
        QString source;
        std::optional<ui::Color> header;
        // Compared only in rows that expect a header; left empty there, it means a band without a
        // logo.
        std::optional<QString> logo;
    } cases[] = {
        {"stacked", stackedPage("page.png", "ffffff", 593), Page::Form::Stacked, ui::Color(1, 1, 1), 593, "page.png", {}, {}},
        {"single", singlePage("page.jpg", "7fff00"), Page::Form::Single, ui::Color(0x7f / 255.0, 1, 0), 1, "page.jpg", {}, {}},
        {"article with a logo", articlePage("article.png", "ffffff", "ff0000", "news26_header_logo.png"),
         Page::Form::Article, ui::Color(1, 1, 1), 1, "article.png", ui::Color(1, 0, 0), "news26_header_logo.png"},
        {"article without", articlePage("article.png", "000000", "7fff00", std::nullopt), Page::Form::Article,
         ui::Color(0, 0, 0), 1, "article.png", ui::Color(0x7f / 255.0, 1, 0), {}},
        // Escaped as the player escapes a picture's name; folders are allowed below the base.
        {"escaped", stackedPage("my%20page%3F%23%25%22%3C&amp;&quot;&lt;.png", "000000", 2), Page::Form::Stacked,
         ui::Color(0, 0, 0), 2, "my page?#%\"<&\"<.png", {}, {}},
        {"in a folder", singlePage("pictures/%C3%A9t%C3%A9.png", "ffffff"), Page::Form::Single, ui::Color(1, 1, 1), 1,
         QString::fromUtf8("pictures/été.png"), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = readPage(c.html);
        // Stops the test at the first page refused, because reading fields through an expected
        // that holds an error is undefined.
        ASSERT_TRUE(page) << page.error().reason.toStdString();
        EXPECT_EQ(page->form, c.form);
        EXPECT_EQ(page->background, c.background);
        EXPECT_EQ(page->copies, c.copies);
        EXPECT_EQ(page->imageSource, c.source);
        EXPECT_EQ(page->header.has_value(), c.header.has_value());
        // The check above does not stop the test, so a header missing on either side must be
        // skipped before both are dereferenced.
        if (!page->header || !c.header) continue;
        EXPECT_EQ(page->header->color, *c.header);
        EXPECT_EQ(page->header->logoSource, c.logo);
    }
}

// Every row has one reason to look for, so a page refused on other grounds than the intended one
// fails too.
TEST(PageReaderTest, RefusesEverythingElseSayingWhy) {
    // The accepted page that many rows start from. Rows that edit it copy it first, since replace
    // changes the array it is called on.
    const QByteArray page = singlePage("page.png", "ffffff");
    // One copy over the limit, yet at 31 bytes a copy only about 62 kB, so the count is what
    // refuses it. The row with 200000 copies takes about 6.2 MB, over the 4 MiB limit, and must be
    // refused for its size instead.
    const QByteArray tooMany = stackedPage("page.png", "ffffff", maximumCopies + 1);
    // Two copies of page.png, then one of another source.
    const auto thenCopyOf = [](const QByteArray& source) {
        // The closing tag is swapped for a third picture and the tag again, so only the source
        // differs from a valid stacked page. The source page.png.png begins with the whole of
        // page.png, which catches a comparison that stops at the shorter name.
        return stackedPage("page.png", "ffffff", 2).replace("</html>", "<img src=\"" + source + "\" width=100%></html>");
    };
    const struct {
        const char* name;
        // The climbing rows differ in where the climb shows: in pictures/../../page.png the first
        // step up returns to the base folder and the second leaves it, while %2e%2E becomes two
        // dots only once decoded.
        QByteArray html;
        // A part of the message, not all of it. "differs at byte 0" also fixes the position, as an
        // empty page already differs at its first byte.
        const char* reason;
    } cases[] = {
        {"nothing", "", "differs at byte 0"},
        {"cut short", page.first(page.size() - 1), "differs"},
        {"trailing text", page + " ", "differs at byte"},
        {"a script", QByteArray(page).replace("</html>", "<script>alert(1)</script></html>"), "differs"},
        {"an event handler", QByteArray(page).replace("display=block>", "display=block onload=x>"), "differs"},
        {"a style of its own", QByteArray(page).replace("outline: 0;", "outline: 1;"), "differs"},
        {"line ends of another system", QByteArray(page).replace("\n", "\r\n"), "differs"},
        {"an uppercase colour", singlePage("page.png", "FFFFFF"), "differs"},
        {"a short colour", singlePage("page.png", "fff"), "differs"},
        {"one stacked copy", stackedPage("page.png", "ffffff", 1), "differs"},
        {"copies of two pictures", thenCopyOf("other.png"), "different pictures"},
        {"a copy named longer", thenCopyOf("page.png.png"), "different pictures"},
        {"too many copies", tooMany, "more than 2000 copies"},
        {"hundreds of thousands of copies", stackedPage("page.png", "ffffff", 200000), "larger than"},
        {"an enormous address", singlePage(QByteArray(maximumSourceBytes + 1, 'a'), "ffffff"), "longer than 1024 bytes"},
        {"a network address", singlePage("http://example.com/page.png", "ffffff"), "names a scheme"},
        {"a file address", singlePage("file:///etc/passwd", "ffffff"), "names a scheme"},
        {"a host", singlePage("//example.com/page.png", "ffffff"), "absolute or names a host"},
        {"an absolute path", singlePage("/etc/passwd", "ffffff"), "absolute"},
        {"a climb", singlePage("../page.png", "ffffff"), "climbs out"},
        {"a climb inside", singlePage("pictures/../../page.png", "ffffff"), "climbs out"},
        {"an escaped climb", singlePage("%2e%2E/page.png", "ffffff"), "climbs out"},
        {"an escaped slash", singlePage("..%2Fpage.png", "ffffff"), "escapes a slash"},
        {"an escaped null", singlePage("page.png%00.txt", "ffffff"), "escapes a slash or a null"},
        {"a broken escape", singlePage("page%2.png", "ffffff"), "broken escape"},
        {"a query", singlePage("page.png?x=1", "ffffff"), "the player escapes"},
        {"a space", singlePage("my page.png", "ffffff"), "the player escapes"},
        {"a backslash", singlePage("..\\page.png", "ffffff"), "the player escapes"},
        {"an unknown reference", singlePage("page&copy;.png", "ffffff"), "unknown character reference"},
        {"not UTF-8", singlePage("page%FF.png", "ffffff"), "not UTF-8"},
        {"no address", singlePage("", "ffffff"), "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readPage(c.html);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().reason.contains(QLatin1String(c.reason))) << read.error().reason.toStdString();
        // The reason goes to the log as a single line, so it may hold no line break.
        EXPECT_FALSE(read.error().reason.contains(u'\n'));
    }
}

TEST(PageReaderTest, TextIsReadAsUtf8AndRefusedWhenTooLongBeforeConverting) {
    // The page is plain ASCII here, and the é appears only when the reader decodes %C3%A9, its two
    // UTF-8 bytes.
    const auto page = readPageText(QString::fromUtf8(singlePage("pictures/%C3%A9.png", "ffffff")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->imageSource, QString::fromUtf8("pictures/é.png"));
    // A name the player would have escaped, written as it is.
    EXPECT_FALSE(readPageText(QString::fromUtf8(singlePage("é.png", "ffffff"))));
    // One character over the limit. Each a is one byte in UTF-8, so the text would also be one
    // byte too large once converted.
    const auto huge = readPageText(QString(maximumPageBytes + 1, u'a'));
    ASSERT_FALSE(huge);
    EXPECT_TRUE(huge.error().reason.contains(u"larger than"));
}

}  // namespace
}  // namespace web
