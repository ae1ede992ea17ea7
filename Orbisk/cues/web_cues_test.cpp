/*
 * Pins the rows and summaries of the web and e-mail cues and checks that a changed status bar
 * survives being written and read back. The golden part compares hand-written row texts with the
 * declared settings. The summary part removes settings one after another from the same cue to
 * reach each fallback in turn, so the order of its steps matters.
 */
#include "Orbisk/cues/web_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

// An empty text setting: "T" holds the text and "P" the placeholder, so a row with initial text
// reads "T[Inbox]P[Text]" instead.
const QString text = "T[]P[Text]";
// The "s0" matches autoScale = false in the declarations; images declared without that option read
// "s1".
const QString unscaledImage = "img u0 s0 o1";

// The rows of each cue follow the common ones in the order of declaration. The e-mail cue passes
// its status bar row to commonRows because it replaces the common row and adds none.
TEST(WebCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<ScrollingWebPageCue>(concat(commonRows({}), {
                                                               {"Scrolling image file", img, unscaledImage},
                                                               {"Loop", sw, "off"},
                                                               {"URL", txt, text},
                                                               {"Search Page", sw, "off"},
                                                               {"Tap Type to Continue", en, tapTypes + ";None"},
                                                               {"Left Icon Type", en, "Reader|Text;Reader"},
                                                               {"Right Icon Type", en, "Mic|Refresh;Mic"},
                                                               {"Encrypt Icon", sw, "off"},
                                                               {"Loading Delay", flt, "0..100=0.3"},
                                                           })),
        golden<AppleNewsCue>(concat(commonRows({}), {
                                                        {"Scrolling image file", img, unscaledImage},
                                                        {"logo image file", img, unscaledImage},
                                                        {"Header color", col, "0,0,0,1"},
                                                        {"Tap Type to Continue", en, tapTypes + ";None"},
                                                        {"Loading Delay", flt, "0..100=0.3"},
                                                        {"Use Dark Header", sw, "off"},
                                                    })),
        golden<EmailCue>(concat(commonRows({}, {{"StatusBar", en, "None|Black|White;Black"}}),
                                {
                                    {"Sender Icon", img, "img u0 s1 o1"},
                                    {"Back Button Label", txt, text},
                                    {"From", txt, text},
                                    {"To", txt, text},
                                    {"Time", txt, text},
                                    {"Title", txt, text},
                                    {"Body Text", txt, text},
                                    {"Font Size", num, "1..100=17"},
                                    {"Body Image", img, unscaledImage},
                                    {"From Font Size", num, "1..100=16"},
                                    {"To Font Size", num, "1..100=14"},
                                    {"Title Font Size", num, "1..100=24"},
                                })),
        golden<EmailListCue>(concat(commonRows({}), {
                                                        {"Title of the inbox", txt, "T[Inbox]P[Text]"},
                                                        {"Back button title", txt, "T[Mailboxes]P[Text]"},
                                                        {"Emails", tbl,
                                                         "cols Sender|Title|Excerpt|Date|Read(true/false)|"
                                                         "Attachment(true/false)|Selectable(true/false)"},
                                                        {"Loop", sw, "off"},
                                                    })),
    };
    for (const auto& cue : table) expectGolden(cue);
    // The icon name is not part of the golden rows and so is checked apart from them.
    EXPECT_EQ(makeCue<ScrollingWebPageCue>()->iconName(), "CueIcon_ScrollingWebpage");
}

// Walks through the fallbacks of the summary: address, then image name, then plain title. A
// setting is removed, not emptied, to get to the next one, because an empty address still counts
// as an address.
TEST(WebCues, SummariseTheAddressOrThePageImage) {
    auto page = makeCue<ScrollingWebPageCue>();
    // A new cue has the URL setting with no text, so the prefix stands alone.
    EXPECT_EQ(page->defaultSummary(), "Web Page: ");
    std::dynamic_pointer_cast<TextSetting>(page->settingNamed("URL"))->setText("https://example.org/a");
    EXPECT_EQ(page->defaultSummary(), "Web Page: https://example.org/a");
    // With the setting gone the summary turns to the page image.
    page->removeSetting("URL");
    std::dynamic_pointer_cast<FileSetting>(page->settingNamed("Scrolling image file"))
        ->setAuthoringPath(QUrl::fromLocalFile("/pages/front.png"));
    // The name appears without folder and extension: /pages/front.png becomes "<front>".
    EXPECT_EQ(page->defaultSummary(), "Web Page: <front>");
    page->removeSetting("Scrolling image file");
    // With neither setting left, the title stands without a colon.
    EXPECT_EQ(page->defaultSummary(), "Web Page");

    auto news = makeCue<AppleNewsCue>();
    // The news cue has no URL row and starts at the image step. The image setting exists but has
    // no file yet, hence the empty brackets; compare the plain title above, where the setting
    // itself was missing.
    EXPECT_EQ(news->defaultSummary(), "Apple News: <>");
    std::dynamic_pointer_cast<FileSetting>(news->settingNamed("Scrolling image file"))
        ->setAuthoringPath(QUrl::fromLocalFile("/pages/story.png"));
    EXPECT_EQ(news->defaultSummary(), "Apple News: <story>");
}

// The e-mail cue's own default is Black, so the test stores White. A reader that put the declared
// default back over the stored value would show Black and fail.
TEST(WebCues, AReadBackEmailKeepsItsStoredStatusBar) {
    auto cue = makeCue<EmailCue>();
    std::dynamic_pointer_cast<EnumSetting>(cue->settingNamed("StatusBar"))->setSelectedTitle("White");
    const CuePtr read = rereadMedia(cue);
    // Stops the test here when nothing was read, as the next statement dereferences the result.
    ASSERT_TRUE(read);
    // Expects the rows of an untouched e-mail cue with one difference, the status bar. Everything
    // else must come back at its default.
    expectRows(read->settings(),
               withRows(describe(makeCue<EmailCue>()->settings()), {{"StatusBar", en, "None|Black|White;White"}}),
               "read back");
}

}  // namespace
}  // namespace orbisk
