/*
 * Derives the settings tables of three series types from one list of rows, so that a setting
 * shared by several types has one name, kind and default. Each type names the members it reads and
 * those hidden from authors, and tableOf() copies the matching rows. The registry rows then take
 * their fields from these tables. The video series also has its own class, which finds the videos
 * in the "Contents" folder, opens them during calibration and drops them when caches are cleared.
 */
#include "Velkaro/cues/series_cues.h"

#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

#include <algorithm>

namespace velkaro {

namespace {

using S = SeriesCue::Settings;
using Row = SettingsTable<S>::Row;
using Member = SettingRead S::*;

// Every setting a series reads, once; each type's table takes the rows it has.
const std::vector<Row>& seriesRows() {
    const auto toggle = settingKind<SwitchSetting>(), choice = settingKind<EnumSetting>(), color = settingKind<ColorSetting>();
    const auto image = settingKind<ImageFileSetting>();
    // "Contents" and "Action Assets" each name both folder kinds, in opposite order. The rows stay
    // constant after the first call, because all three tables are copied from them.
    static const std::vector<Row> rows{
        {&S::contents, {"Contents", settingKind<OrderedAssetFolderSetting, AssetFolderSetting>(), {}}},
        {&S::staticBackgroundImage, {"Static Background Image", image, {}}},
        {&S::overlayImage, {"Overlay Image", image, {}}},
        {&S::paging, {"Paging", toggle, false}},
        {&S::backgroundColor, {"Background Color", color, {}}},
        {&S::pullToRefresh, {"Pull to Refresh", toggle, false}},
        {&S::refreshControlTintColor, {"RefreshControl Tint Color", color, {}}},
        {&S::refreshDelay, {"Refresh Delay", settingKind<NumberSetting>(), 1}},
        {&S::videoLooping, {"Video Looping", toggle, false}},
        {&S::refreshAction, {"Refresh Action", choice, {}, true, screenActionChoices()}},
        {&S::tapAction, {"Tap Action", choice, {}, true, screenActionChoices()}},
        {&S::useScrollBar, {"Use Scroll Bar", toggle, true}},
        {&S::scrollDirection,
         {"Scroll Direction", choice, {}, true, {{"Vertical", SeriesDirection::vertical}, {"Horizontal", SeriesDirection::horizontal}}}},
        {&S::loop, {"Loop", toggle, false}},
        {&S::loopScroll, {"Loop Scroll", toggle, false}},
        {&S::allowPinchToZoom, {"Allow Pinch to Zoom", toggle, false}},
        {&S::tapType, {"Tap Type", choice, {}, true, tapTypeChoices()}},
        {&S::actionAssets, {"Action Assets", settingKind<AssetFolderSetting, OrderedAssetFolderSetting>(), {}}},
        {&S::actionList, {"Action List", settingKind<TextFileSetting>(), {}}},
    };
    return rows;
}

// The rows of the members a type reads, in the order they are read; those the authoring side does not
// offer for the type are marked so.
SettingsTable<S> tableOf(std::initializer_list<Member> members, std::initializer_list<Member> notAuthored) {
    std::vector<Row> picked;
    // The loop runs over the shared rows, not over the members, so a table keeps the order of
    // seriesRows() however the caller lists its members, and a member listed twice still gives one
    // row. A member without a shared row is left out silently, so a new setting needs its row
    // there first.
    for (const Row& row : seriesRows()) {
        if (std::find(members.begin(), members.end(), row.member) == members.end()) continue;
        picked.push_back(row);
        // The mark goes on the copy just added, so one type can hide a setting that another
        // offers: "Loop" is hidden for videos and offered for pictures. A member named only in
        // notAuthored never gets this far.
        if (std::find(notAuthored.begin(), notAuthored.end(), row.member) != notAuthored.end()) picked.back().field.authored = false;
    }
    return SettingsTable<S>(std::move(picked));
}

}  // namespace

const SettingsTable<S>& SeriesCue::imageSeriesTable() {
    // Takes 15 of the 19 shared rows, leaving out paging, video looping, loop scroll and pinch to
    // zoom. The four refresh settings are read but not offered, which leaves 11 for authors.
    static const auto table = tableOf({&S::contents, &S::staticBackgroundImage, &S::overlayImage, &S::backgroundColor, &S::pullToRefresh,
                                       &S::refreshControlTintColor, &S::refreshDelay, &S::refreshAction, &S::tapAction,
                                       &S::useScrollBar, &S::scrollDirection, &S::loop, &S::tapType, &S::actionAssets, &S::actionList},
                                      {&S::pullToRefresh, &S::refreshControlTintColor, &S::refreshDelay, &S::refreshAction});
    return table;
}

const SettingsTable<S>& SeriesCue::videoSeriesTable() {
    // The one type that reads all 19 rows. Five are hidden from authors, "Loop" among them, while
    // "Loop Scroll" is offered.
    static const auto table =
        tableOf({&S::contents, &S::staticBackgroundImage, &S::overlayImage, &S::paging, &S::backgroundColor, &S::pullToRefresh,
                 &S::refreshControlTintColor, &S::refreshDelay, &S::videoLooping, &S::refreshAction, &S::tapAction, &S::useScrollBar,
                 &S::scrollDirection, &S::loop, &S::loopScroll, &S::allowPinchToZoom, &S::tapType, &S::actionAssets, &S::actionList},
                {&S::pullToRefresh, &S::refreshControlTintColor, &S::refreshDelay, &S::refreshAction, &S::loop});
    return table;
}

const SettingsTable<S>& SeriesCue::editableListTable() {
    // No authoring cue offers this type.
    static const std::initializer_list<Member> members = {
        &S::contents, &S::staticBackgroundImage, &S::overlayImage, &S::backgroundColor, &S::pullToRefresh, &S::refreshControlTintColor,
        &S::refreshDelay, &S::refreshAction, &S::tapAction, &S::loop, &S::tapType};
    // Passing the same list twice marks each of the 11 rows as not offered, yet they can still be
    // read from a scene.
    static const auto table = tableOf(members, members);
    return table;
}

CueTypeRow SeriesCue::imageSeriesRow() {
    // Pictures need no preparation beyond the base class's, so this type and the editable list are
    // made as plain ScreenCue objects. They can be told apart by tag and fields, not by a cast.
    return {"ScrollingImageSeries", "ScrollingImageSeriesCue", "Scrolling Image Series", makerOf<ScreenCue>(),
            imageSeriesTable().fields(), {}, {}};
}

CueTypeRow SeriesCue::videoSeriesRow() {
    return {"ScrollingVideoSeries", "ScrollingVideoSeriesCue", "Scrolling Video Series", makerOf<ScrollingVideoSeriesCue>(),
            videoSeriesTable().fields(), {}, {}};
}

CueTypeRow SeriesCue::editableListRow() {
    return {"EditableList", "EditableListCue", "Editable List", makerOf<ScreenCue>(), editableListTable().fields(), {}, {}};
}

QStringList ScrollingVideoSeriesCue::videoFiles(const SettingRead& contents) {
    // A missing folder, or a setting that is not a folder, gives an empty list rather than an
    // error.
    const auto folder = contents.as<AssetFolderSetting>();
    if (!folder) return {};
    QStringList files = folder->fileURLs();
    // The test looks at the file name alone; whether a file really opens as a video shows only in
    // loadVideos().
    files.removeIf([](const QString& file) { return !isVideoFileName(file); });
    return files;
}

std::vector<std::shared_ptr<const VideoFileCache>> ScrollingVideoSeriesCue::loadVideos(const SettingRead& contents) {
    return VideoFileCache::openEach(videoFiles(contents), CalibrationContext{});
}

// Reads the same member through the same table as calibrateSettings(), so the files announced here
// are the ones opened there. Change both together.
QStringList ScrollingVideoSeriesCue::videoFilesToOpen() const { return videoFiles(SeriesCue::videoSeriesTable().read(settings).contents); }

void ScrollingVideoSeriesCue::calibrateSettings(CuePlayer& player) {
    ScreenCue::calibrateSettings(player);
    // Assigned even when the folder holds no videos, so an empty list means prepared with nothing
    // found, while an unset optional means not prepared.
    preparedVideos = loadVideos(SeriesCue::videoSeriesTable().read(settings).contents);
}

void ScrollingVideoSeriesCue::clearCaches() {
    ScreenCue::clearCaches();
    // Returns to the unprepared state. A video that someone else still holds lives on through its
    // shared pointer.
    preparedVideos.reset();
}

}  // namespace velkaro
