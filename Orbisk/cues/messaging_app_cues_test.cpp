/*
 * Checks the settings of the five messaging app cues against expected rows, then how a thread
 * table is read back and how a preset changes an app's look. Expected tables are put together from
 * messagesRows, the shared skin rows and a few replaced rows, much as the setup code layers its
 * declarations. A change to the Messages rows therefore carries over to four of the five tables,
 * while Signal builds on commonRows.
 */
#include "Orbisk/cues/messaging_app_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/table_data_setting.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

// Shared by the Instagram, Hinge and OnlyFan tables; the Custom and Signal cues have no Time
// column.
const Row threeColumnThread = {"Message Thread Data", tbl, "cols Name or Tag|Contents|Time"};

// Must list the skin rows in the order they are declared. In a number row, "-100..100=0" means
// minimum -100, maximum 100, default 0.
const Rows appSkinRows = {
    {"Background Image", img, "img u0 s1 o1"},
    {"Typing Box Image", img, "img u0 s1 o1"},
    {"Overlay Image", img, "img u0 s1 o1"},
    {"Camera Button Image", img, "img u0 s1 o1"},
    {"Typing Box Left Cap", flt, "0..100=0"},
    {"Typing Box Right Cap", flt, "0..100=0"},
    {"Typing Box Top Cap", flt, "0..100=0"},
    {"Typing Box Bottom Cap", flt, "0..100=0"},
    {"Input Height Offset", flt, "-100..100=0"},
    {"Typing Image", img, "img u0 s1 o1"},
    {"Tailless Bubble", sw, "off"},
};

// The Messages rows with the app's skin settings after them.
Rows appRows() { return concat(messagesRows(), appSkinRows); }

// Used by both the declaration test and the read-back test, so a cue that was saved and read must
// look exactly like a new one.
Rows instagramRows() {
    // Four rows differ from plain Messages. The two text colours are not among them, because the
    // Instagram look leaves the sender text colour empty and restyle never touches the
    // recipient's.
    Rows rows = withRows(appRows(), {threeColumnThread,
                                          {"TextField Placeholder", txt, "T[Message...]P[Text]", "fixed"},
                                          {"Recipient Bubble Color", col, rgb255(239, 239, 239)},
                                          {"Sender Bubble Color", col, rgb255(93, 73, 255)}});
    // Repeats the insertion index from the setup code, where the constant is private to its file,
    // so both must change together. Thirteen rows stand before the new one, and later rows move
    // down by one.
    rows.insert(rows.begin() + 13, {"Incoming User Name For Title", txt, "T[]P[Text]", "fixed"});
    return rows;
}

// Compares the whole table of each cue, then pins three totals. The totals catch a row lost from
// the shared expected rows as well as from the declarations.
TEST(MessagingAppCues, DeclareTheirGoldenTables) {
    // The Custom rows are written out in full because its eight extra settings are mixed in among
    // the skin rows, so appSkinRows cannot simply be appended.
    const std::vector<CueGolden> table = {
        golden<CustomMessagesCue>(concat(messagesRows(), {
                                                             {"Background Image", img, "img u0 s1 o1"},
                                                             {"Send Button Image", img, "img u0 s1 o1"},
                                                             {"Typing Box Image", img, "img u0 s1 o1"},
                                                             {"Overlay Image", img, "img u0 s1 o1"},
                                                             {"Camera Button Image", img, "img u0 s1 o1"},
                                                             {"Typing Box Left Cap", flt, "0..100=0"},
                                                             {"Typing Box Right Cap", flt, "0..100=0"},
                                                             {"Typing Box Top Cap", flt, "0..100=0"},
                                                             {"Typing Box Bottom Cap", flt, "0..100=0"},
                                                             {"Additional Message Top Inset", flt, "-100..100=0"},
                                                             {"Input Height Offset", flt, "-100..100=0"},
                                                             {"Send Button X Offset", flt, "-100..100=0"},
                                                             {"Send Button Y Offset", flt, "-100..100=0"},
                                                             {"Send Button Size Offset", flt, "-100..100=0"},
                                                             {"Input Field Left Offset", flt, "-100..100=0"},
                                                             {"Input Field Right Offset", flt, "-100..100=0"},
                                                             {"Typing Image", img, "img u0 s1 o1"},
                                                             {"Bubble Image", img, "img u0 s1 o1"},
                                                             {"Tailless Bubble", sw, "off"},
                                                         })),
        golden<InstagramMessagesCue>(instagramRows()),
        golden<HingeMessagesCue>(withRows(appRows(),
                                          {threeColumnThread,
                                           {"TextField Placeholder", txt, "T[Type a message...]P[Text]", "fixed"},
                                           {"Recipient Bubble Color", col, rgb255(239, 239, 239)},
                                           {"Sender Bubble Color", col, rgb255(97, 45, 94)}})),
        golden<OnlyFanMessagesCue>(withRows(appRows(),
                                            {threeColumnThread,
                                             {"TextField Placeholder", txt, "T[Type a message...]P[Text]", "fixed"},
                                             {"Recipient Bubble Color", col, rgb255(232, 233, 234)},
                                             {"Sender Bubble Color", col, rgb255(224, 245, 253)},
                                             {"Sender Text Color", col, "0,0,0,1"}})),
        golden<SignalMessagesCue>(concat(commonRows({}), {
                                                             {"User Name", txt, "T[]P[Text]", "fixed"},
                                                             {"Recipient Name for Title", txt, "T[]P[Text]", "fixed"},
                                                             {"Contact Icon Color", col, rgb255(121, 127, 185)},
                                                             {"Contact Icon Text Color", col, rgb255(55, 38, 144)},
                                                             {"Recipient Image", img, "img u0 s1 o1"},
                                                             {"Recipient Bubble Color", col, rgb255(42, 44, 44)},
                                                             {"Recipient Text Color", col, "1,1,1,1"},
                                                             {"Sender Bubble Color", col, rgb255(106, 38, 255)},
                                                             {"Sender Text Color", col, "1,1,1,1"},
                                                             {"Message Font Size", num, "0..99=20"},
                                                             {"Message Thread Data", tbl, "cols Name or Tag|Contents"},
                                                             {"Reply Delay", num, "0..99=3"},
                                                             {"Starting Message", num, "0..99=0"},
                                                             {"Show Keyboard at Start", sw, "off"},
                                                             {"Number of characters to type", num, "0..99=1"},
                                                             {"Number of delete characters", num, "0..99=1"},
                                                             {"Asset Files", dir, "none"},
                                                             {"TextField Font Size", num, "0..99=19"},
                                                             {"Use remote trigger", sw, "off"},
                                                             {"Recipient Name Size", num, "0..99=17"},
                                                             {"Always Send Complete Text", sw, "on"},
                                                         })),
    };
    for (const auto& cue : table) expectGolden(cue);
    // 59 Messages rows plus 19 of its own make 78.
    EXPECT_EQ(makeCue<CustomMessagesCue>()->settings().size(), 78u);
    // 59 Messages rows, 11 skin rows and the inserted user name make 71.
    EXPECT_EQ(makeCue<InstagramMessagesCue>()->settings().size(), 71u);
    // 21 of its own rows on top of 11 common ones make 32.
    EXPECT_EQ(makeCue<SignalMessagesCue>()->settings().size(), 32u);
}

// Reading a cue back renews the column names from the current declaration but leaves the stored
// rows alone.
TEST(MessagingAppCues, AReadBackThreadTableKeepsItsRowsUnderTheNewColumns) {
    auto cue = makeCue<InstagramMessagesCue>();
    auto thread = std::dynamic_pointer_cast<TableDataSetting>(cue->settingNamed("Message Thread Data"));
    // Puts the table back to two columns, the shape of a thread made without the Time column.
    thread->setColumnNameList({"Name or Tag", "Contents"});
    // Two cells, matching the two columns just set.
    thread->setDataList({{"me", "hello"}});
    const CuePtr read = rereadMedia(cue);
    // Stops the test here on a failed read, since the lines below use the pointer.
    ASSERT_TRUE(read);
    // The expected rows carry three columns, so this fails if the two stored column names come
    // back.
    expectRows(read->settings(), instagramRows(), "read back");
    auto readThread = std::dynamic_pointer_cast<TableDataSetting>(read->settingNamed("Message Thread Data"));
    // The row still has two cells: no empty Time cell is added. Code that reads the third column
    // has to check the row's length first.
    EXPECT_EQ(readThread->dataList(), QList<QStringList>({{"me", "hello"}}));
}

// Presets work on the derived cues because restyle keeps the names and kinds of the Messages
// settings, and applyColorPreset skips a setting of another kind.
TEST(MessagingAppCues, APresetReplacesTheAppsLook) {
    auto cue = makeCue<HingeMessagesCue>();
    ASSERT_TRUE(cue->performPresetAction("presetColor3:"));
    // The Hinge bubble starts at 97, 45, 94, so this value can only come from the preset.
    EXPECT_EQ(describe(*firstSettingNamed(*cue, "Sender Bubble Color")).value, rgb255(19, 135, 255));
    // Replaces "Type a message...", so choosing a preset also drops the app's own placeholder.
    EXPECT_EQ(describe(*firstSettingNamed(*cue, "TextField Placeholder")).value, "T[iMessage]P[Text]");
}

}  // namespace
}  // namespace orbisk
