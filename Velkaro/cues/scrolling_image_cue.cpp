/*
 * Builds the registry rows of two scrolling-picture cue types from one shared settings table. Each
 * row takes the table's fields minus the members its type does not offer, and both rows create the
 * same class, so tag and field list are what tell the types apart. A name, kind, default or choice
 * list changed in the table therefore changes for both types at once.
 */
#include "Velkaro/cues/scrolling_image_cue.h"

#include "Velkaro/cues/photo_frame_settings.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

using S = ScrollingImageCue::Settings;
using Table = SettingsTable<S>;

// Fills in what the two types have in common: the maker of ScrollingImageCue and an empty last
// member, the place where other types can put a function that picks a key by look.
CueTypeRow rowOf(QString tag, QString className, QString displayName, std::vector<SettingField> fields,
                 CueTypeFlags flags = {}) {
    return {std::move(tag), std::move(className), std::move(displayName), makerOf<ScrollingImageCue>(), std::move(fields), flags, {}};
}

}  // namespace

const Table& ScrollingImageCue::settingsTable() {
    const auto image = settingKind<ImageFileSetting>(), toggle = settingKind<SwitchSetting>(), number = settingKind<NumberSetting>();
    const auto color = settingKind<ColorSetting>(), choice = settingKind<EnumSetting>();
    namespace frame = photo_frame_settings;
    // Built once, on the first call. A row ties a member to its name in the scene file, its kind
    // and its default; a false after the default keeps a setting readable without offering it to
    // authors, and a choice list may follow.
    static const Table table{
        {&S::adjustInset, {"Adjust Inset", toggle, false}},
        {&S::scrollingImage, {"Scrolling Image", image, {}}},
        // The tall picture's name in older scene files.
        {&S::backgroundImage, {"Background Image", image, {}, false}},
        {&S::staticBackgroundImage, {"Static Background Image", image, {}}},
        {&S::overlayImage, {"Overlay Image", image, {}}},
        {&S::backgroundColor, {"Background Color", color, {}}},
        {&S::pullToRefresh, {"Pull to Refresh", toggle, true}},
        {&S::refreshControlTintColor, {"RefreshControl Tint Color", color, {}}},
        {&S::refreshDelay, {"Refresh Delay", number, 1}},
        {&S::refreshAction, {"Refresh Action", choice, {}, true, screenActionChoices()}},
        {&S::pullUpAction, {"Pull Up Action", choice, {}, true, screenActionChoices()}},
        {&S::tapAction, {"Tap Action", choice, {}, true, screenActionChoices()}},
        {&S::useScrollBar, {"Use Scroll Bar", toggle, true}},
        {&S::contentInsetTop, {"Content Inset Top", number, 0}},
        {&S::tapType, {"Tap Type", choice, {}, true, tapTypeChoices()}},
        {&S::scrollOffset, {"Scroll Offset", number, 0}},
        {&S::overlayLastPhoto, {frame::overlayLastPhoto, toggle, false}},
        {&S::usePercentageForOverlayFrame, {frame::usePercentage, toggle, false}},
        {&S::photoFrameOriginX, {frame::originX, number, 0}},
        {&S::photoFrameOriginY, {frame::originY, number, 0}},
        {&S::photoFrameWidth, {frame::width, number, 0}},
        {&S::photoFrameHeight, {frame::height, number, 0}},
        {&S::photoFrameCornerRadius, {frame::cornerRadius, number, {}}},
        {&S::useLastPhotoInScrollView, {"Use Last Photo in Scroll View", toggle, false}},
        {&S::beforeHeaderImage, {"Before Header Image", image, {}}},
        {&S::afterHeaderImage, {"After Header Image", image, {}}},
        {&S::fadeTopOffset, {"Fade Top Offset", number, 0}},
        {&S::fadeBottomOffset, {"Fade Bottom Offset", number, 50}},
    };
    return table;
}

CueTypeRow ScrollingImageCue::typeRow() {
    // Drops four of the table's 28 rows. The list names what to leave out, so a member added to
    // the table appears in both types unless it is also excluded here or in animatedTypeRow().
    return rowOf("ScrollingImage", "ScrollingImageCue", "Scrolling Image",
                 settingsTable().fieldsWithout(&S::beforeHeaderImage, &S::afterHeaderImage, &S::fadeTopOffset, &S::fadeBottomOffset),
                 {.needsSecondSceneViewController = true});
}

CueTypeRow ScrollingImageCue::animatedTypeRow() {
    // Only one row is dropped here, and the flags keep their defaults, so the second scene view
    // controller is asked for by the plain type alone.
    return rowOf("AnimatedScrollingImage", "AnimatedScrollingImageCue", "Animated Scrolling Image",
                 settingsTable().fieldsWithout(&S::overlayImage));
}

}  // namespace velkaro
