#include "Velkaro/scenes/media/mail/email_scene_view_controller.h"

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/label.h"
#include "testsupport/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = EmailSceneViewController;

// Holds what the cues need while a test runs: the picture folder, the list of requested initials
// and the installed drawer that writes to it.
class EmailSceneTest : public ::testing::Test {
protected:
    // Once for the suite is enough, as registration is not tied to a single fixture object.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    void SetUp() override {
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(folder.filePath("body.png"), "PNG");
        // The drawer captures this fixture. Its plain magenta square differs from the blue body
        // picture, so one pixel is enough to recognise it.
        ContactPictureDrawer::install([this](const QString& initials, Appearance, bool) {
            drawnInitials << initials;
            QImage square(40, 40, QImage::Format_ARGB32);
            square.fill(Qt::magenta);
            return ui::Image(square);
        });
    }
    // The installed drawer outlives the test unless it is removed, and it would then point to a
    // destroyed fixture.
    void TearDown() override { ContactPictureDrawer::install(nullptr); }

    std::shared_ptr<Cue> email(const QString& label, QStringList settings) const {
        auto cue = makeCue("Email", label, settings);
        // File settings name only a file, so each is given its full path in the temporary folder.
        // A name that was never written there, such as "missing.png", gets a path with no file
        // behind it.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        return cue;
    }
    static QString bodyImage() { return setting("Body Image", R"({"TypeID": "ImageFileSetting", "FileName": "body.png"})"); }

    testsupport::TempFolder folder;
    // Grows by one entry per drawer call, so comparing the whole list also checks how often the
    // drawer was asked.
    QStringList drawnInitials;
};

// Covers the HTML branch of showBody: the font size must be set before the body is read, or the
// runs would not be 20 points.
TEST_F(EmailSceneTest, HtmlBodyTakesTheFontSizeKeepsTheBoldRunAndReadsUtf8) {
    const QStringList settings{setting("From", text("Ada Lovelace")), setting("Title", text("Notes")),
                               setting("Font Size", number(20)),
                               setting("Body Text", text("<html><b>Caf\u00e9</b> cr\u00e8me</html>"))};
    // The same expectations have to hold for every arrival the helper goes through, so the cue is
    // made anew for each label.
    forEachArrival([&](const QString& label) { return email(label, settings); },
                   [](ScreenStage& stage, Arrival) {
                       const auto screen = stage.shown<Screen>();
                       ASSERT_TRUE(screen);
                       const ui::AttributedString body = screen->mainViewController->contentLabel->attributedText();
                       // The expected text is spelled as UTF-8 bytes. Were the body decoded one
                       // byte at a time, each accented letter would come out as two characters and
                       // the comparison would fail.
                       ASSERT_EQ(body.string(), QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me"));
                       EXPECT_EQ(body.attributesAt(0).font, ui::Font::systemFont(20, ui::FontWeight::Bold));
                       // Text outside the bold tag has the same size at regular weight, which
                       // shows that the bold stays within its run.
                       EXPECT_EQ(body.attributesAt(body.string().indexOf("cr")).font, ui::Font::systemFont(20));
                       EXPECT_EQ(screen->mainViewController->titleLabel->text(), "Notes");
                   });
}

// HTML paragraphs stand a blank line apart and a line break within one stays a single break, so the
// body is taller than the same lines run together.
TEST_F(EmailSceneTest, HtmlParagraphsStandApartAndALineBreakDoesNot) {
    const QString spaced = QStringLiteral("<html><p>One</p><p>Two<br>Three</p></html>");
    const QString joined = QStringLiteral("<html><p>One<br>Two<br>Three</p></html>");
    double heights[2] = {};
    // Round 0 measures the spaced body and round 1 the joined one, each on a stage of its own so
    // that nothing carries over.
    for (int i = 0; i < 2; ++i) {
        ScreenStage stage({email("A", {setting("Body Text", text(i == 0 ? spaced : joined))})}, Appearance::os18);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const auto& label = *screen->mainViewController->contentLabel;
        if (i == 0) {
            // The paragraph break is doubled, while the <br> arrives as a line separator, which
            // spacedParagraphs does not touch.
            EXPECT_EQ(label.attributedText().string(), QStringLiteral("One\n\nTwo") + QChar::LineSeparator + "Three");
        }
        // Both bodies are measured at the same width of 300, so the difference in height comes
        // from the number of lines.
        heights[i] = label.sizeThatFits({300, 0}).height;
    }
    // The spaced body has four lines, counting the blank one, against three in the joined body.
    // That is a ratio of about 1.33, and 1.2 leaves room for line heights that are not quite
    // equal.
    EXPECT_GT(heights[0], heights[1] * 1.2);
}

TEST_F(EmailSceneTest, AnHtmlTagAfterALeadingSpaceShowsAsPlainText) {
    ScreenStage stage({email("A", {setting("Body Text", text(" <html><b>x</b></html>"))})}, Appearance::os18);
    stage.start();
    const auto body = stage.shown<Screen>()->mainViewController->contentLabel->attributedText();
    EXPECT_EQ(body.string(), " <html><b>x</b></html>");
    // The plain branch attaches no font, so the lack of one shows that the HTML branch was not
    // taken.
    EXPECT_FALSE(body.attributesAt(0).font.has_value());
}

TEST_F(EmailSceneTest, WithoutASenderIconTheSenderGetsTheInitialsOfTwoWords) {
    ScreenStage stage({email("A", {setting("From", text("grace hopper"))})}, Appearance::os26);
    stage.start();
    const auto icon = stage.shown<Screen>()->mainViewController->userIconImageView->image();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixels().pixel(20, 20), QColor(Qt::magenta).rgb());
    // The lower-case name gives capital initials, and the drawer was asked exactly once.
    EXPECT_EQ(drawnInitials, QStringList{"GH"});
}

TEST_F(EmailSceneTest, TheAttachmentMarkShowsOnlyWithABodyPicture) {
    // Three steps on one screen: the first sets a picture, the second says nothing about it, and
    // the third names a file that does not exist.
    ScreenStage stage({email("A", {bodyImage()}), email("B", {}), email("C", {setting("Body Image", R"({"TypeID": "ImageFileSetting", "FileName": "missing.png"})")})},
                      Appearance::os18);
    stage.start();
    const auto message = stage.shown<Screen>()->mainViewController;
    EXPECT_FALSE(message->attachImageView->isHidden());
    EXPECT_GT(message->contentImageView->frame().size.height, 0);
    stage.next();
    EXPECT_FALSE(message->attachImageView->isHidden()) << "a cue without the setting keeps the picture";
    stage.next();
    // The missing file loads as a null image, which replaces the kept picture and so hides the
    // mark.
    EXPECT_TRUE(message->attachImageView->isHidden());
}

TEST_F(EmailSceneTest, EachLayoutShowsItsOwnBars) {
    const struct {
        const char* model;
        Appearance look;
        EmailLayout layout;
        bool navigationBarHidden, navigationToolbarHidden, classicToolbarShown;
    } cases[] = {
        {"iPhone12,8", Appearance::os18, EmailLayout::classic, false, true, true},
        {"iPad13,4", Appearance::os18, EmailLayout::classic, false, true, true},
        {"iPhone16,1", Appearance::os26, EmailLayout::phone26, false, false, false},
        {"iPad13,4", Appearance::os26, EmailLayout::pad26, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // Set before the stage exists, so that the screen is built for this device, and limited to
        // one round of the loop.
        const ui::ScopedDevice device(*ui::Device::preset(c.model));
        ScreenStage stage({email("A", {setting("Back Button Label", text("3")), setting("Title", text("Hello"))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        stage.render();
        const auto message = screen->mainViewController;
        EXPECT_EQ(message->layout(), c.layout);
        EXPECT_EQ(screen->mainNavigationController->isNavigationBarHidden(), c.navigationBarHidden);
        const auto toolbar = screen->mainNavigationController->toolbar();
        EXPECT_EQ(toolbar->isHidden(), c.navigationToolbarHidden);
        // The message's symbols: trash, folder, reply, then compose at the far end.
        if (!c.navigationToolbarHidden) {
            ASSERT_EQ(toolbar->items().size(), 5u);
            // The last item ends one edge margin short of the toolbar's right side; the tolerance
            // only absorbs floating-point rounding.
            EXPECT_NEAR(toolbar->items().back()->view()->frame().maxX(), toolbar->bounds().width() - ui::Toolbar::edgeMargin, 1e-9);
            EXPECT_EQ(toolbar->frame().maxY(), screen->view()->bounds().height() - screen->view()->safeAreaInsets().bottom);
        }
        // The message's own toolbar is judged by whether it is in the view tree at all, not by a
        // hidden flag.
        EXPECT_EQ(message->bottomToolBar->superview() != nullptr, c.classicToolbarShown);
        // Each case sets a back label, so a missing button is due to the layout and not to the
        // cue.
        const bool backShown = ui::navigationItem(*message)->leftBarButtonItem() != nullptr;
        EXPECT_EQ(backShown, c.layout != EmailLayout::pad26) << "the iPad's newest look has no way back";
        if (c.layout == EmailLayout::pad26) {
            // The cue has no body picture, and in this layout play then hides the image view
            // itself as well as the mark.
            EXPECT_TRUE(message->contentImageView->isHidden());
            const double column = message->titleLabel->frame().size.width;
            EXPECT_EQ(column, EmailLook::padColumnWidth(screen->view()->bounds().size.width));
        }
    }
}

// From os26 on a glass system the bar is clear and its items sit on glass; the back badge shows a whole
// title, and its chevron no white box, with or without a title.
TEST_F(EmailSceneTest, TheNewestBarPutsItsItemsOnGlassAndTheBadgeShowsItsWholeTitle) {
    // A word, a single character and no title at all: the badge must fit the first, keep a minimum
    // width for the second and hide for the third.
    for (const char* title : {"Inbox", "3", ""}) {
        SCOPED_TRACE(title);
        ScreenStage stage({email("A", {setting("Back Button Label", text(title)), setting("Title", text("Hello"))})}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        stage.render();
        const auto bar = screen->mainNavigationController->navigationBar();
        EXPECT_TRUE(bar->showsGlassItems());
        const auto back = ui::navigationItem(*screen->mainViewController)->leftBarButtonItem();
        ASSERT_TRUE(back && back->view());
        EXPECT_TRUE(bar->glassPlate(*back));
        const auto holder = back->view()->subviews().front();
        EXPECT_EQ(holder->backgroundColor(), ui::Color::clear());
        // The badge is found by its type among the holder's subviews, so this relies on the badge
        // being the label there.
        std::shared_ptr<ui::Label> badge;
        for (const auto& view : holder->subviews())
            if (const auto label = std::dynamic_pointer_cast<ui::Label>(view)) badge = label;
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->isHidden(), QString(title).isEmpty());
        EXPECT_GE(badge->bounds().width(), badge->intrinsicContentSize().width) << "no title cut to its first letter";
        // The 20 point minimum holds even for the empty title, where the badge is hidden but still
        // laid out.
        EXPECT_GE(badge->bounds().width(), 20);
    }
}

TEST_F(EmailSceneTest, TheBarTitleComesInAsThePageScrollsPastTheTitle) {
    ScreenStage stage({email("A", {setting("Title", text("A subject")), setting("Body Text", text("Body"))})}, Appearance::os26);
    stage.start();
    stage.render();
    const auto message = stage.shown<Screen>()->mainViewController;
    // Measured from the top of the visible page, below the bar.
    const double titleBottom = message->titleLabel->frame().maxY() - message->scrollView->adjustedContentInset().top;
    EXPECT_TRUE(message->centerTitleLabel->isHidden());
    // With the title's lower edge 32 points above the visible top, the bar title is half faded in.
    message->scrollView->setContentOffset({0, titleBottom + 32});
    EXPECT_FALSE(message->centerTitleLabel->isHidden());
    EXPECT_NEAR(message->centerTitleLabel->alpha(), 0.5, 1e-9);
    // One point before the title has fully left the page, the bar title is hidden again, so the
    // change works in both directions.
    message->scrollView->setContentOffset({0, titleBottom - 1});
    EXPECT_TRUE(message->centerTitleLabel->isHidden());
}

TEST_F(EmailSceneTest, TheScreenGoesWithItsScene) {
    // A weak pointer watches the screen without keeping it alive. The back label is set so that
    // the back button is part of what must be released.
    std::weak_ptr<Screen> gone;
    {
        ScreenStage stage({email("A", {setting("From", text("Ann")), setting("Back Button Label", text("Inbox"))})}, Appearance::os18);
        stage.start();
        gone = stage.shown<Screen>();
        ASSERT_FALSE(gone.expired());
    }
    // The stage ended with the block above. A screen still alive here would mean that something,
    // such as a reference cycle, holds on to it.
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace velkaro
