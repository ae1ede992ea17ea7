#pragma once

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/screen_cue.h"

namespace velkaro {

// "ScrollingImage" and "AnimatedScrollingImage": a picture taller than the screen to scroll, with a
// pinned overlay (the animated one: two header pictures fading into each other), a pull to refresh,
// a tap and a pull past the bottom that may end the step, and the last photo laid over it.
class ScrollingImageCue : public LastPhotoScreenCue {
public:
    struct Settings {
        SettingRead adjustInset, scrollingImage, backgroundImage, staticBackgroundImage, overlayImage, backgroundColor,
            pullToRefresh, refreshControlTintColor, refreshDelay, refreshAction, pullUpAction, tapAction, useScrollBar, contentInsetTop,
            tapType, scrollOffset, overlayLastPhoto, usePercentageForOverlayFrame, photoFrameOriginX, photoFrameOriginY,
            photoFrameWidth, photoFrameHeight, photoFrameCornerRadius, useLastPhotoInScrollView;
        // The animated header's.
        SettingRead beforeHeaderImage, afterHeaderImage, fadeTopOffset, fadeBottomOffset;
    };
    // Both cues' settings: the plain cue offers all but the header's, the animated one all but "Overlay Image".
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();
    static CueTypeRow animatedTypeRow();

    using LastPhotoScreenCue::LastPhotoScreenCue;
};

}  // namespace velkaro
