/*
 * Compares the settings of the social media cues with tables of expected rows, then checks how a
 * table setting comes back from a saved project. The expected values are written out here and not
 * taken from the declarations, so an accidental change of a name, range, default or order makes a
 * test fail. Rows that both live streams share are defined once and joined in the order in which
 * each cue declares them.
 */
#include "Orbisk/cues/social_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/table_data_setting.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

// The expected description of an image setting as it is first declared. The constant only shortens
// the tables below.
const QString image = "img u0 s1 o1";
// The same for a text setting that has just been declared.
const QString text = "T[]P[Text]";
// The nine columns as one string joined with "|", the form used both in the table rows and in the
// read-back test. A column added, renamed or moved in social_cues.cpp must be changed here as
// well.
const QString tweetColumns =
    "Icon File Name|User Name|Screen Name|Reply Screen Name|Text|Media Asset File Name|Reply Count|Retweet Count|"
    "Favorite Count";

// The first rows of both live streams after the common ones. A change here has to fit the
// Instagram and the TikTok cue alike.
const Rows liveHostRows = {
    {"User Profile Pic", img, image},
    {"Profile Name", txt, text},
    {"Starting Viewers", num, "0..100000=0"},
    {"Viewers Increasing", num, "-100..100=0"},
};

// A single row and not a list, because it stands in a different place in each stream: after the
// viewer rows for Instagram, right after the host rows for TikTok.
const Row liveCommentsTable = {"Data", tbl, "cols Profile Pic|Profile Name|Comment"};

// The rows that follow "Comment Rate" in both streams. The camera resolutions are spelled out
// although the cue takes them from cameraResolutionList(), so a change to that list shows up in
// this test too.
const Rows liveStreamRows = {
    {"Loop Comments", sw, "off"},
    {"Starting Mode", en, "Pre-Recording|Recording|Viewing;Pre-Recording"},
    {"Record Video", sw, "off"},
    {"Front Camera", sw, "on"},
    {"Source Video", vid, "none"},
    {"Assets", dir, "none"},
    {"Heart Emitter Rate", flt, "0..5=1"},
    {"Version", en, "Official|Not Official;Official"},
    {"FPS", num, "1..60=30"},
    {"Save Camera Resolution", en, "720p|1080p|4k;720p"},
    {"Record with Color Filter", sw, "on"},
    {"Disable X Icon", sw, "off"},
    {"Comment Scale", flt, "0..10=1"},
};

// These cues set no flags before the base setup, so the common rows are asked for with default
// flags, unlike those of the scene-wide cues. "Comment Rate" is listed apart for each stream, as a
// whole number for Instagram and a decimal for TikTok, which keeps the two from being merged by
// mistake. The Twitter reply table must have six columns, the thread tables nine and the BlueSky
// table ten.
TEST(SocialCues, DeclareTheirGoldenTables) {
    // The class is named in each entry, so a new cue in social_cues.h is not tested until it gets
    // an entry of its own here.
    const std::vector<CueGolden> table = {
        golden<InstagramCue>(concat(commonRows({}), {
                                                        {"Thread Data", tbl,
                                                         "cols Screen Name|Location|Thumbnail File Name|"
                                                         "Media File Name|Like Count|Caption|Date|Comment Count|"
                                                         "Liked Thumbnail|Liked Label|Checkmark|Message Count"},
                                                        {"Asset Files", dir, "none"},
                                                        {"Custom Logo", img, image},
                                                        {"Loop Images", sw, "off"},
                                                        {"Hide ToolBar", sw, "off"},
                                                        {"Extra Font Size", num, "-99..99=0"},
                                                        {"Index of Item to Tap to Advance", num, "0..99=0"},
                                                        {"Hide Logo", sw, "off"},
                                                        {"Legacy Mode", sw, "off"},
                                                        {"Custom Profile Icon", img, image},
                                                    })),
        golden<InstagramPostCue>(concat(commonRows({}), {
                                                            {"Caption Text", txt, text},
                                                            {"Hide SNS Switches", sw, "on"},
                                                            {"Image Source", en, "Camera|Library;Camera"},
                                                            {"Post Image", img, image},
                                                            {"Library Images", odir, "none"},
                                                            {"Use Front Camera as Default", sw, "off"},
                                                        })),
        golden<InstagramLiveCue>(join({commonRows({}), liveHostRows,
                                       {
                                           {"Seconds Between Viewer Increase", flt, "0..100=1"},
                                           {"Randomize Viewer Numbers", sw, "off"},
                                           {"Random Range", num, "0..10000=100"},
                                           liveCommentsTable,
                                           {"Comment Rate", num, "0..100=0"},
                                       },
                                       liveStreamRows})),
        golden<TiktokLiveCue>(join({commonRows({}), liveHostRows,
                                    {liveCommentsTable, {"Comment Rate", flt, "0..100=0"}},
                                    liveStreamRows,
                                    {{"Flashlight", sw, "off"}}})),
        golden<TiktokCue>(concat(commonRows({}), {
                                                     {"Assets", dir, "none"},
                                                     {"Loop", sw, "on"},
                                                     {"Use Original Images", sw, "on"},
                                                     {"Contents", tbl,
                                                      "cols Video Filename|User Icon Filename|Like Count|Reply Count|"
                                                      "UserName|Comment|Song Name|Song Icon Filename|Share Count|"
                                                      "Bookmark Count"},
                                                 })),
        golden<TwitterCue>(concat(commonRows({}), {
                                                      {"Reply Data", tbl,
                                                       "cols Reply Screen Name|Text|Media Asset File Name|Reply Count|"
                                                       "Retweet Count|Favorite Count"},
                                                      {"Thread Data", tbl, "cols " + tweetColumns},
                                                      {"Asset Files", dir, "none"},
                                                      {"User Icon", img, image},
                                                      {"Header Image", img, image},
                                                      {"User Name", txt, text},
                                                      {"Screen Name", txt, text},
                                                      {"Location", txt, text},
                                                      {"Following", txt, text},
                                                      {"Followers", txt, text},
                                                      {"Verified User", sw, "off"},
                                                      {"Bio", txt, text},
                                                      {"Repeat", sw, "off"},
                                                  })),
        golden<TwitterFeedCue>(concat(commonRows({}), {
                                                          {"Thread Data", tbl, "cols " + tweetColumns},
                                                          {"Asset Files", dir, "none"},
                                                          {"User Icon", img, image},
                                                          {"Repeat", sw, "off"},
                                                          {"Use X", sw, "on"},
                                                          {"Use Logo", sw, "on"},
                                                          {"Hide User Icon", sw, "off"},
                                                      })),
        golden<BlueSkyFeedCue>(concat(commonRows({}), {
                                                          {"Thread Data", tbl,
                                                           "cols Icon File Name|User Name|Screen Name|"
                                                           "Reply Screen Name|Text|Media Asset File Name|Reply Count|"
                                                           "Repost Count|Favorite Count|Reply Label"},
                                                          {"Asset Files", dir, "none"},
                                                          {"User Icon", img, image},
                                                          {"Repeat", sw, "off"},
                                                          {"Use Logo", sw, "on"},
                                                          {"Hide User Icon", sw, "off"},
                                                          {"Tap to continue", sw, "on"},
                                                      })),
    };
    for (const auto& cue : table) expectGolden(cue);
    // The icons are checked by hand for two cues: one with an icon of its own, and the feed, which
    // must share its icon with TwitterCue.
    EXPECT_EQ(makeCue<InstagramCue>()->iconName(), "CueIcon_Instagram");
    EXPECT_EQ(makeCue<TwitterFeedCue>()->iconName(), "CueIcon_Twitter");
}

// Shows that the two halves of a saved table are treated differently: the rows come from the file,
// while the column names come from the current declaration. A project saved with fewer columns
// therefore opens with the full set and keeps its data.
TEST(SocialCues, AReadBackTableKeepsItsRowsAndTakesTheDeclaredColumns) {
    auto cue = makeCue<TwitterFeedCue>();
    // The cast is not checked, since "Thread Data" is declared as a table in this cue.
    auto thread = std::dynamic_pointer_cast<TableDataSetting>(cue->settingNamed("Thread Data"));
    // Cuts the saved columns down to one, so they differ from the nine declared. If both were the
    // same, the test couldn't tell which of them was used after reading.
    thread->setColumnNameList({"Icon File Name"});
    // One row with one cell, to match the single column that is left.
    thread->setDataList({{"me.png"}});
    const CuePtr read = rereadMedia(cue);
    // Stops the test if nothing could be read, as the next line uses the cue.
    ASSERT_TRUE(read);
    auto readThread = std::dynamic_pointer_cast<TableDataSetting>(read->settingNamed("Thread Data"));
    // All nine declared columns are back, though the file was saved with just one.
    EXPECT_EQ(readThread->columnNameList().join('|'), tweetColumns);
    // The row still has its single cell and is not filled up to nine, so code that walks a table
    // must allow for rows shorter than the column list.
    EXPECT_EQ(readThread->dataList(), QList<QStringList>({{"me.png"}}));
}

}  // namespace
}  // namespace orbisk
