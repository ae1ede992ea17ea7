/*
 * Checks folder lookups against a real directory tree with links, a pipe and a subfolder. SetUp
 * builds two separate temporary folders for each test, one to serve as the base and one for links
 * to escape to. The tests then compare either the resolved path or the exact reason for the
 * refusal.
 */
#include "platform/web/page_folder.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace web {
namespace {

class PageFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        base.write("page.png", "picture");
        base.write("pictures/inside.png", "picture");
        outside.write("secret.png", "secret");
        // The first argument is the target and the second the link's own path; this link stays
        // inside the base.
        ASSERT_TRUE(QFile::link(base.filePath("page.png"), base.filePath("alias.png")));
        ASSERT_TRUE(QFile::link(outside.filePath("secret.png"), base.filePath("out.png")));
        // Links a whole folder, so a path that looks like a plain descent leaves the base halfway
        // down.
        ASSERT_TRUE(QFile::link(outside.path(), base.filePath("elsewhere")));
        // Nothing is ever written under the target's name, so the link leads nowhere.
        ASSERT_TRUE(QFile::link(outside.filePath("gone.png"), base.filePath("dangling.png")));
        // Opening a pipe to read can block until somebody writes, so it must be refused by its
        // kind, without being opened.
        ASSERT_EQ(::mkfifo(QFile::encodeName(base.filePath("pipe.png")).constData(), 0600), 0);
        ASSERT_TRUE(QDir(base.path()).mkdir("folder.png"));
    }

    PageFolder folder() const {
        auto made = PageFolder::fromBaseURL(QUrl::fromLocalFile(base.path()));
        EXPECT_TRUE(made);
        return *made;
    }

    testsupport::TempFolder base, outside;
};

TEST_F(PageFolderTest, TheBaseAddressMustNameALocalFolder) {
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // too.
    const QString canonical = QDir(base.path()).canonicalPath();
    for (const QUrl& url : {QUrl::fromLocalFile(base.path()), QUrl::fromLocalFile(base.path() + "/")}) {
        const auto made = PageFolder::fromBaseURL(url);
        ASSERT_TRUE(made) << url.toString().toStdString();
        EXPECT_EQ(made->path(), canonical);
    }
    for (const QUrl& url : {QUrl("http://example.com/"), QUrl("file://server/share/"), QUrl(),
                            QUrl::fromLocalFile(base.filePath("page.png")), QUrl::fromLocalFile(base.filePath("none"))}) {
        const auto made = PageFolder::fromBaseURL(url);
        ASSERT_FALSE(made) << url.toString().toStdString();
        EXPECT_EQ(made.error().reason, "the base address is not a local folder");
    }
}

TEST_F(PageFolderTest, FindsPlainFilesInsideAndRefusesTheWaysOut) {
    const QString inside = QDir(base.path()).canonicalPath();
    const struct {
        const char* source;
        // In the refused cases this goes unread, as the loop moves on before comparing it.
        std::optional<QString> found;  // none: missing
        const char* refusal;
    } cases[] = {
        {"page.png", inside + "/page.png", nullptr},
        {"pictures/inside.png", inside + "/pictures/inside.png", nullptr},
        {"alias.png", inside + "/page.png", nullptr},
        {"missing.png", std::nullopt, nullptr},
        {"dangling.png", std::nullopt, nullptr},
        {"out.png", {}, "a picture links outside the base folder"},
        {"elsewhere/secret.png", {}, "a picture links outside the base folder"},
        {"pipe.png", {}, "a picture is not a plain file"},
        {"folder.png", {}, "a picture is not a plain file"},
        {"../page.png", {}, "a picture's address leaves the base folder"},
        {"pictures/../../page.png", {}, "a picture's address leaves the base folder"},
        {"", {}, "a picture's address leaves the base folder"},
    };
    // Lookups through an inside link expect the target's name, so alias.png yields page.png.
    const PageFolder pages = folder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto located = pages.locate(QString::fromUtf8(c.source));
        if (c.refusal) {
            ASSERT_FALSE(located);
            EXPECT_EQ(located.error().reason, c.refusal);
            continue;
        }
        // A missing picture is still a success, one that holds an empty optional.
        ASSERT_TRUE(located) << located.error().reason.toStdString();
        EXPECT_EQ(*located, c.found);
    }
}

}  // namespace
}  // namespace web
