#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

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

}  // namespace velkaro
