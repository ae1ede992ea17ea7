#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/model/video_file_cache.h"

#include <memory>
#include <vector>

namespace velkaro {

// "Scroll Direction" of the series.
enum class SeriesDirection { vertical, horizontal };

// "ScrollingImageSeries", "ScrollingVideoSeries" and "EditableList": pictures or videos of a folder one after
// another in a list (or a strip), with an overlay, a pull to refresh, a tap and swipe buttons. The three read
// one set of settings, each type the ones it has.
struct SeriesCue {
    struct Settings {
        SettingRead contents, staticBackgroundImage, overlayImage, paging, backgroundColor, pullToRefresh, refreshControlTintColor,
            refreshDelay, videoLooping, refreshAction, tapAction, useScrollBar, scrollDirection, loop, loopScroll,
            allowPinchToZoom, tapType, actionAssets, actionList;
    };
    static const SettingsTable<Settings>& imageSeriesTable();
    static const SettingsTable<Settings>& videoSeriesTable();
    static const SettingsTable<Settings>& editableListTable();
    static CueTypeRow imageSeriesRow();
    static CueTypeRow videoSeriesRow();
    static CueTypeRow editableListRow();
};

// "ScrollingVideoSeries": its videos are opened and their first and last pictures taken while the scene is
// prepared, so that a set-up decodes nothing.
class ScrollingVideoSeriesCue : public ScreenCue {
public:
    using ScreenCue::ScreenCue;
    void calibrateSettings(CuePlayer& player) override;
    void clearCaches() override;
    QStringList videoFilesToOpen() const override;

    // The files of a folder named as videos, in its order.
    static QStringList videoFiles(const SettingRead& contents);
    // Those of them that open with a video track.
    static std::vector<std::shared_ptr<const VideoFileCache>> loadVideos(const SettingRead& contents);

    // What preparation found; none before it or after the caches were cleared.
    std::optional<std::vector<std::shared_ptr<const VideoFileCache>>> preparedVideos;
};

}  // namespace velkaro
