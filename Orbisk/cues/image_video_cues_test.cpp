/*
 * Checks the image and video cues in three ways: the settings a new cue declares, the summaries of
 * the full-screen cues, and what becomes of stored settings when a cue is archived and read back.
 * Expected rows are assembled from shared pieces in the same order as the setup methods declare
 * them. The read-back tests build a cue, alter its settings, pass it through the archive and look
 * at the cue that comes out. The old background image gets a table of cases, since its outcome
 * depends on which settings exist and which hold a file.
 */
#include "Orbisk/cues/image_video_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

const QString image = "img u0 s1 o1";
// Only the options: each row appends its own default after a semicolon, as in "None|Next Cue;Next
// Cue". imageScalings below already includes its default, because both cues using it start at "Fit
// to Screen".
const QString pullActions = "None|Next Cue";
const QString imageScalings = "Fit to Screen|Stretch to Fill|Aspect Fill;Fit to Screen";

// Expected by both full-screen cues, after their framing or playback rows.
const Rows marginRows = {
    {"Top Space", num, "0..999=0"},
    {"Bottom Space", num, "0..999=0"},
    {"Left Space", num, "0..999=0"},
    {"Right Space", num, "0..999=0"},
};

const Rows actionListRows = {
    {"Action Assets", dir, "none"},
    {"Action List", tbl, "cols Title|Color Red|Color Green|Color Blue|Image Name|Action (Delete/Ignore/Next Cue)"},
};

// The six rows with which both series cues begin. "Contents" is an ordered asset folder, unlike
// the plain folder "Action Assets".
const Rows seriesStartRows = {
    {"Contents", odir, "none"},
    {"Overlay Image", img, image},
    {"Background Color", col, "0,0,0,1"},
    {"Tap Action", en, pullActions + ";Next Cue"},
    {"Tap Type", en, tapTypes + ";Double Tap"},
    {"Static Background Image", img, image},
};

const Rows seriesScrollRows = {
    {"Scroll Direction", en, "Vertical|Horizontal;Vertical"},
    {"Use Scroll Bar", sw, "on"},
};

// The first row reads s0 where the other images read s1, because the scrolled image is declared
// with automatic scaling off.
const Rows scrollingImageOwnRows = {
    {"Scrolling Image", img, "img u0 s0 o1"},
    {"Overlay Image", img, image},
    {"Static Background Image", img, image},
    {"Background Color", col, "0,0,0,1"},
    {"Pull to Refresh", sw, "on"},
    {"RefreshControl Tint Color", col, "1,1,1,1"},
    {"Refresh Delay", num, "0..99=1"},
    {"Refresh Action", en, pullActions + ";None"},
    {"Tap Action", en, pullActions + ";Next Cue"},
    {"Pull Up Action", en, pullActions + ";None"},
    {"Tap Type", en, tapTypes + ";Double Tap"},
    {"Scroll Offset", num, "0..100=0"},
    {"Use Scroll Bar", sw, "on"},
    {"Adjust Inset", sw, "off"},
    {"Content Inset Top", num, "0..100=0"},
    {"Use Last Photo in Scroll View", sw, "off"},
};

Rows scrollingImageRows() { return join({commonRows({}), scrollingImageOwnRows, photoFrameRows}); }

// Repeats what the cue's setup does: take the scrolling image rows, drop "Overlay Image", add the
// header rows at the end. The comparison is on the full name, so "Static Background Image" and the
// other image rows stay.
Rows animatedScrollingImageRows() {
    Rows rows = scrollingImageRows();
    std::erase_if(rows, [](const Row& row) { return row.name == "Overlay Image"; });
    return concat(rows, {
                            {"Before Header Image", img, image},
                            {"After Header Image", img, image},
                            {"Fade Top Offset", num, "-100..1000=0"},
                            {"Fade Bottom Offset", num, "0..1000=100"},
                        });
}

// One entry for each cue class declared in the header. The pieces are joined in declaration order,
// so a moved declareSettings call in a setup method has to be matched here by moving the piece.
// Names repeated across cues may have different defaults, such as "Number of taps to advance",
// which is 2 for the write-on image and 1 elsewhere.
TEST(ImageVideoCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<FullscreenImageCue>(join({commonRows({}),
                                         {
                                             {"Image file", img, image},
                                             {"Use proximity", sw, "off"},
                                             {"Vibrate", en, "Off|Once|Continuously;Off"},
                                             {"Tap to continue", sw, "on"},
                                             {"Number of fingers to tap to advance", num, "1..5=1"},
                                             {"Number of taps to advance", num, "1..5=1"},
                                             {"Overlay Image file", img, image},
                                         },
                                         photoFrameRows,
                                         {
                                             {"Content Mode", en, "Aspect Fit|Aspect Fill|Scale Fill;Aspect Fit"},
                                             {"Audio", aud, "none"},
                                         },
                                         marginRows,
                                         {
                                             {"Use Last Photo", sw, "off"},
                                             {"Enable Zoom", sw, "off"},
                                             {"Background Color", col, "0,0,0,1"},
                                             {"Hide Time on Status Bar", sw, "off"},
                                         }})),
        golden<FullscreenVideoCue>(join({commonRows({}),
                                         {
                                             {"Video file", vid, "none"},
                                             {"Use proximity", sw, "off"},
                                             {"Enable Seek", sw, "off"},
                                             {"Vibrate", en, "Off|Once|Continuously;Off"},
                                             {"End action", en, "Loop|Pause|Continue;Loop"},
                                             {"Autoplay", sw, "off"},
                                             {"Play Overlay", img, image},
                                             {"Pause Overlay", img, image},
                                             {"Tap action", en,
                                              "Play/Pause|Next Cue|Ignore|Advance One Frame|Start Only|"
                                              "Start then Continue;Play/Pause"},
                                             {"Number of fingers for tap action", num, "1..5=1"},
                                             {"Number of taps for tap action", num, "1..5=1"},
                                             {"Use raw video", sw, "off"},
                                             {"Transition Cache Image", en, "Auto|Next Video First Image|None;Auto"},
                                             {"Use Last Recorded Video", sw, "off"},
                                             {"Flip Last Recorded Video", sw, "off"},
                                             {"Content Mode", en, "Aspect Fit|Aspect Fill|Scale Fill;Aspect Fill"},
                                             {"Volume", flt, "0..100=50"},
                                         },
                                         marginRows,
                                         {
                                             {"Start At", flt, "0..9999=0"},
                                             {"Skip ahead", flt, "0..9999=0"},
                                         }})),
        golden<ScrollingImageCue>(scrollingImageRows()),
        golden<AnimatedScrollingImageCue>(animatedScrollingImageRows()),
        golden<ScrollingImageSeriesCue>(
            join({commonRows({}), seriesStartRows, {{"Loop", sw, "off"}}, actionListRows, seriesScrollRows})),
        golden<ScrollingVideoSeriesCue>(join({commonRows({}), seriesStartRows,
                                              {{"Loop Scroll", sw, "off"}, {"Video Looping", sw, "on"}}, actionListRows,
                                              seriesScrollRows,
                                              {{"Paging", sw, "off"}, {"Allow Pinch to Zoom", sw, "off"}}})),
        golden<PagedImagesCue>(concat(commonRows({}),
                                      {
                                          {"Image Assets", odir, "none"},
                                          {"Image Scaling", en, imageScalings},
                                          {"Scroll Direction", en, "Horizontal|Vertical;Horizontal"},
                                          {"Loop", sw, "on"},
                                          {"Background Color", col, "0.8,0.8,0.8,1"},
                                          {"Overlay Image", img, image},
                                          {"Tap Type to Continue", en, tapTypes + ";None"},
                                          {"Reverse Direction", sw, "off"},
                                          {"Static Background Image", img, image},
                                          {"Spacing between pages", num, "0..100=0"},
                                      })),
        golden<ImageStackCue>(concat(commonRows({}),
                                     {
                                         {"Image Assets", odir, "none"},
                                         {"Image Scaling", en, imageScalings},
                                         {"End action", en, "Loop|Next Cue|None;Loop"},
                                         {"Number of fingers to tap to advance", num, "1..5=1"},
                                         {"Number of taps to advance", num, "1..5=1"},
                                         {"Background Video File", vid, "none"},
                                     })),
        golden<WriteOnImageCue>(concat(commonRows({}), {
                                                           {"Background Image", img, image},
                                                           {"Overlay Image", img, image},
                                                           {"Brush Color", col, "0,0,0,1"},
                                                           {"Brush Size", num, "1..100=1"},
                                                           {"Number of fingers to tap to advance", num, "1..5=1"},
                                                           {"Number of taps to advance", num, "1..5=2"},
                                                           {"Number of fingers to erase", num, "1..5=2"},
                                                           {"Number of taps to erase", num, "1..5=2"},
                                                       })),
        golden<PhotosCue>(concat(commonRows({}), {
                                                     {"Image Assets", dir, "none"},
                                                     {"Image Data", tbl, "cols Image Name|Title|Time|Photo Type"},
                                                     {"Start Index", num, "0..999=0"},
                                                     {"Hide Thumbnails", sw, "off"},
                                                 })),
    };
    for (const auto& cue : table) expectGolden(cue);
    // The animated cue does not override iconName, so it shows the icon of the scrolling image it
    // derives from.
    EXPECT_EQ(makeCue<AnimatedScrollingImageCue>()->iconName(), "CueIcon_ScrollingImage");
}

// The cue can be const because settingNamed hands out a pointer to the value, and the value is
// what changes. The named setting has to exist and hold a file setting, since the cast result is
// used directly.
void chooseFile(const Cue& cue, const QString& settingName, const QString& path) {
    std::dynamic_pointer_cast<FileSetting>(cue.settingNamed(settingName))->setAuthoringPath(QUrl::fromLocalFile(path));
}

// Goes through the three outcomes of the summary: no file chosen, a file chosen, and no usable
// file setting at all.
TEST(ImageVideoCues, SummariseTheFullScreenFile) {
    auto imageCue = makeCue<FullscreenImageCue>();
    EXPECT_EQ(imageCue->defaultSummary(), "Full Screen Image: <>");
    // The name holds two dots to show that only the last suffix is cut: "beach.day.png" becomes
    // "beach.day".
    chooseFile(*imageCue, "Image file", "/shows/beach.day.png");
    EXPECT_EQ(imageCue->defaultSummary(), "Full Screen Image: <beach.day>");
    // Swaps the value for a switch while the setting keeps its name, so the lookup still succeeds
    // but the cast to an image setting does not. The summary then falls back to the title.
    firstSettingNamed(*imageCue, "Image file")->setSettingType(std::make_shared<SwitchSetting>(true));
    EXPECT_EQ(imageCue->defaultSummary(), "Full Screen Image");

    auto videoCue = makeCue<FullscreenVideoCue>();
    chooseFile(*videoCue, "Video file", "/shows/clip.mov");
    EXPECT_EQ(videoCue->defaultSummary(), "Full Screen Video: <clip>");
    // The other way to reach the fallback: here the setting itself is gone.
    videoCue->removeSetting("Video file");
    EXPECT_EQ(videoCue->defaultSummary(), "Full Screen Video");
}

// One starting state of the two settings and the file expected under "Scrolling Image" after
// reading back.
struct BackgroundCase {
    // Printed with a failed check to tell which case it was.
    const char* what;
    std::optional<QString> backgroundFile;  // nullopt: no "Background Image" setting
    // False removes the setting that a new cue declares for itself, giving the shape of an older
    // project.
    bool hasScrollingSetting;
    // Without a value the scrolling setting, if there is one, keeps no file.
    std::optional<QString> scrollingFile;
    std::optional<QString> expectedFile;
};

// Gives no value if the setting is missing, holds something other than an image, or has no file
// chosen. The callers see one result for all three, so the test checks separately that the setting
// exists.
std::optional<QString> fileOf(const Cue& cue, const QString& name) {
    auto value = std::dynamic_pointer_cast<ImageFileSetting>(cue.settingNamed(name));
    if (!value || !value->authoringPath()) return std::nullopt;
    return value->authoringPath()->toLocalFile();
}

TEST(ImageVideoCues, ReadBackMovesAnOldBackgroundImageToTheScrollingImage) {
    // The first case takes the renaming path. In the second the old file moves into the empty new
    // setting. In the last two new.png must survive, once against a rival file and once against an
    // old setting that has none.
    const std::vector<BackgroundCase> cases = {
        {"background only", "/a/old.png", false, std::nullopt, "/a/old.png"},
        {"scrolling empty", "/a/old.png", true, std::nullopt, "/a/old.png"},
        {"both with files", "/a/old.png", true, "/a/new.png", "/a/new.png"},
        {"background empty", QString(), true, "/a/new.png", "/a/new.png"},
    };
    for (const auto& c : cases) {
        auto cue = makeCue<ScrollingImageCue>();
        // Has to happen before the file is chosen below, which in the other cases needs the
        // setting to be there.
        if (!c.hasScrollingSetting) cue->removeSetting("Scrolling Image");
        if (c.scrollingFile) chooseFile(*cue, "Scrolling Image", *c.scrollingFile);
        auto background = Setting::makeImageFileSetting("Background Image", true, true);
        // In the case with an empty name the old setting is still added, only without a file, so
        // that its removal is tested too.
        if (!c.backgroundFile->isEmpty()) {
            std::dynamic_pointer_cast<FileSetting>(background->settingType())
                ->setAuthoringPath(QUrl::fromLocalFile(*c.backgroundFile));
        }
        // The cue has already been set up by now, so the old setting stays in place and goes into
        // the archive as an older project would have stored it.
        cue->addSetting(background);

        // The migration takes effect on this round trip. Null means the cue could not be read
        // back, and the assertion then ends the whole test, not just this case.
        const CuePtr read = rereadMedia(cue);
        ASSERT_TRUE(read) << c.what;
        EXPECT_FALSE(read->settingNamed("Background Image")) << c.what;
        EXPECT_EQ(fileOf(*read, "Scrolling Image"), c.expectedFile) << c.what;
        const auto rows = describe(read->settings());
        const auto isScrollingImage = [](const Row& row) { return row.name == "Scrolling Image"; };
        // Exactly one row may carry the name. Two would mean that the declarations added an empty
        // "Scrolling Image" beside the renamed one.
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), isScrollingImage), 1) << c.what;
    }
}

// Setup must not reset or repeat settings that came from the archive.
TEST(ImageVideoCues, ReadBackKeepsStoredValuesWithoutAddingAnythingTwice) {
    auto cue = makeCue<FullscreenVideoCue>();
    // 80 differs from the declared default of 50, so a read that fell back to the declaration
    // would show up.
    std::dynamic_pointer_cast<FloatSetting>(cue->settingNamed("Volume"))->setDefaultValue(80);
    const CuePtr read = rereadMedia(cue);
    ASSERT_TRUE(read);
    // The expectation is taken from a new cue with only "Volume" replaced, so a row that is lost,
    // doubled or changed on the way fails the comparison, and the test needs no edit when the cue
    // gains a setting.
    const Rows declared = describe(makeCue<FullscreenVideoCue>()->settings());
    expectRows(read->settings(), withRows(declared, {{"Volume", flt, "0..100=80"}}), "read back");
}

}  // namespace
}  // namespace orbisk
