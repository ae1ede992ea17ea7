/*
 * Checks colour text, file name encoding and copying against real PNG files. The copy test is one
 * chain: its steps reuse a single target name, so each starts from the file the step before left.
 * The page folder lasts as long as the process, so files in it outlive the test.
 */
#include "Velkaro/scenes/kit/page_picture.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The size is what later tells which picture a copy holds, so give each source its own.
QString picture(const testsupport::TempFolder& folder, const QString& name, int width, int height) {
    const QString path = folder.filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path, "PNG");
    return path;
}

TEST(PagePictureTest, ColoursAreWrittenTruncated) {
    const std::pair<ui::Color, const char*> colors[] = {{ui::Color::whiteColor(), "ffffff"},
                                                        {ui::Color::black(), "000000"},
                                                        {ui::Color(1, 0.5, 0.999), "ff7ffe"},
                                                        {ui::Color(0.5, 1, 0), "7fff00"}};
    for (const auto& [color, text] : colors) EXPECT_EQ(PagePicture::colorText(color), text);
}

TEST(PagePictureTest, NamesThatCouldEndTheAttributeAreEncoded) {
    EXPECT_EQ(PagePicture::escapedSource("plain.png"), "plain.png");
    EXPECT_EQ(PagePicture::escapedSource("a \"b\" <c>#?%.png"), "a%20%22b%22%20%3Cc%3E%23%3F%25.png");
}

// The copy goes under a name of our own; a picture already in the page folder, even under that very
// name, is never deleted by its own copy.
TEST(PagePictureTest, CopyingNeverDeletesTheSource) {
    const testsupport::TempFolder folder;
    const QString source = picture(folder, "page.png", 4, 8);
    const QString name = PagePicture::copyIntoPageFolder(source, "page-copy");
    EXPECT_EQ(name, "page-copy.png");
    const QString copy = QDir(PagePicture::pageFolder()).filePath(name);
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(QImage(copy).size(), QSize(4, 8));
    // Source and target are one file here, so the copy returns before its remove step, which would
    // delete the only picture.
    EXPECT_EQ(PagePicture::copyIntoPageFolder(copy, "page-copy"), name);
    EXPECT_EQ(QImage(copy).size(), QSize(4, 8));

    const QString inFolder = QDir(PagePicture::pageFolder()).filePath("page.png");
    // QFile::copy does not overwrite, so a page.png left by an earlier run in this process would
    // fail the assertion.
    QFile::remove(inFolder);
    ASSERT_TRUE(QFile::copy(picture(folder, "other.png", 6, 2), inFolder));
    PagePicture::copyIntoPageFolder(inFolder, "page-copy");
    EXPECT_EQ(QImage(inFolder).size(), QSize(6, 2));
    // The size changes from 4 by 8 only because the old copy is removed first.
    EXPECT_EQ(QImage(copy).size(), QSize(6, 2));
    // A picture that cannot be copied leaves no stale copy behind.
    PagePicture::copyIntoPageFolder(folder.filePath("missing.png"), "page-copy");
    EXPECT_FALSE(QFile::exists(QDir(PagePicture::pageFolder()).filePath(name)));
}

}  // namespace
}  // namespace velkaro
