/*
 * Maps a type tag to the row that describes and builds its cue. makeRows gathers the rows, mostly
 * from the cue classes, withScreenSettings adds the common settings to those that show a screen,
 * and the result becomes one table built on first use. Loading a record reads its tag, finds the
 * row and calls the row's maker with that same row, to which the cue keeps a reference. An unknown
 * tag leads to a null cue rather than an error, so callers must check.
 */
#include "Velkaro/cues/cue_registry.h"

#include "Velkaro/cues/app_switcher_settings.h"
#include "Velkaro/cues/camera_cue.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/delay_cue.h"
#include "Velkaro/cues/email_cues.h"
#include "Velkaro/cues/goto_cue.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/overlay_cues.h"
#include "Velkaro/cues/photos_cue.h"
#include "Velkaro/cues/picture_screen_cues.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_cue.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/cues/swipe_right_cue.h"
#include "Velkaro/cues/scrolling_image_cue.h"
#include "Velkaro/cues/series_cues.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/cues/theme_cue.h"
#include "Velkaro/cues/tiktok_cue.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/cues/type_on_cue.h"
#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/model/description_keys.h"

#include <algorithm>
#include <array>

namespace velkaro {

namespace {

// Keys by look: up to os15, os16 to os18, os26, and os27 with the looks after it.
std::function<QString(Appearance)> keysByLook(QString upTo15, QString from16, QString at26, QString from27) {
    // Captured by value, since the function lives on in a row after the arguments are gone.
    return [=](Appearance look) {
        // The newest looks are tested first, since a later look also passes the tests for earlier
        // ones. An os18 look fails the first two and gets from16; with the order turned round,
        // os26 would get it as well.
        if (lookAtLeast(look, Appearance::os27)) return from27;
        if (lookAtLeast(look, Appearance::os26)) return at26;
        if (lookAtLeast(look, Appearance::os16)) return from16;
        return upTo15;
    };
}

// Each tag must belong to one row, since lookup stops at the first match. One class may serve
// several rows: MessagesCue is registered five times under different tags. AppSwitcher is written
// out in place, with ScreenCue as its class and its own settings table. The order here is the
// order in which knownTypeTags lists the tags.
std::vector<CueTypeRow> makeRows() {
    using namespace scene_keys;
    return {
        ColorCue::typeRow(),
        FullscreenImageCue::typeRow(),
        CallCueRows::incoming(),
        DelayCue::typeRow(),
        SleepCue::typeRow(),
        GotoCue::typeRow(),
        NotificationScreenCue::typeRow(),
        MultipleNotificationScreenCue::typeRow(),
        CallCueRows::inProgress(),
        SceneSettingsCue::typeRow(),
        FullscreenVideoCue::typeRow(),
        ScrollingPageCue::webPageRow(),
        ThemeCue::typeRow(),
        SolidColorCue::typeRow(),
        MessagesCue::typeRow(MessagesCue::messagesTypeTag(), "MessagesCue", "Messages"),
        PagedImagesCue::typeRow(),
        TypeOnCue::typeRow(),
        InstagramCue::typeRow(),
        ScrollingImageCue::typeRow(),
        MessageThreadsCue::typeRow(),
        DialerCue::typeRow(),
        ScreenOffCue::typeRow(),
        CameraCue::typeRow(),
        CustomCameraCue::typeRow(),
        NotificationOverlayCue::typeRow(),
        MessagesCue::typeRow("CustomMessages", "CustomMessagesCue", "Customized Messages"),
        LockScreenCue::typeRow(),
        TapToAdvanceOverlayCue::typeRow(),
        TapToAdvanceMultipleOverlayCue::typeRow(),
        OverlayImageCue::typeRow(),
        RecentsCue::typeRow(),
        TwitterCue::typeRow(),
        TwitterFeedCue::typeRow(),
        InstagramPostCue::typeRow(),
        SnapchatRecordCue::typeRow(),
        GotoStepCue::typeRow(),
        AlertCue::typeRow(),
        HomeScreenCue::homeScreenRow(),
        HomeScreenCue::scrollingHomeScreenRow(),
        InstructionsCue::typeRow(),
        VideoRecordCue::typeRow(),
        ImageStackCue::typeRow(),
        SwipeRightCue::typeRow(),
        AudioPlayerLockScreenCue::typeRow(),
        FlashlightCue::typeRow(),
        WriteOnImageCue::typeRow(),
        CallerPictureCue::faceTimeRow(),
        CallerPictureCue::signalRow(),
        SeriesCue::imageSeriesRow(),
        SeriesCue::videoSeriesRow(),
        {"AppSwitcher", "AppSwitcherCue", "AppSwitcher", makerOf<ScreenCue>(), appSwitcherSettingsTable().fields(), {}, {}},
        ScrollingImageCue::animatedTypeRow(),
        TiktokCue::typeRow(),
        SeriesCue::editableListRow(),
        IncomingCallPopupCue::typeRow(),
        EmailCue::typeRow(),
        EmailListCue::typeRow(),
        LiveStreamCue::instagramRow(),
        AlarmCue::typeRow(keysByLook(alarm, alarmOS16, alarmOS26, alarmOS26)),
        SpecialCue::typeRow(),
        CallCueRows::multipleInProgress(),
        CallCueRows::waiting(),
        LiveStreamCue::tiktokRow(),
        VoicemailCue::typeRow(),
        PowerOffCue::typeRow(),
        ScrollingPageCue::newsRow(),
        ContactCardCue::typeRow(),
        CallCueRows::failed(),
        BlueSkyFeedCue::typeRow(),
        PhotosCue::typeRow(),
        MessagesCue::typeRow("OnlyFanMessages", "OnlyFanMessagesCue", "OnlyFan Messages"),
        MessagesCue::typeRow("HingeMessages", "HingeMessagesCue", "Hinge Messages"),
        MessagesCue::typeRow("InstagramMessages", "InstagramMessagesCue", "Instagram Messages"),
        VideoCameraCue::typeRow(),
        StopwatchCue::typeRow(),
    };
}

// Every screen reads the common screen settings besides its own.
std::vector<CueTypeRow> withScreenSettings(std::vector<CueTypeRow> rows) {
    for (auto& row : rows) {
        if (!row.flags.showsScreen) continue;
        for (auto& common : screenSettingsTable().fields()) {
            // A field the row already declares under the same name wins. With own fields A and B
            // and common fields B and C, the row ends as A, B, C, with its own B.
            const bool own = std::any_of(row.settings.begin(), row.settings.end(),
                                         [&](const SettingField& field) { return field.name == common.name; });
            if (!own) row.settings.push_back(std::move(common));
        }
    }
    return rows;
}

}  // namespace

const std::vector<CueTypeRow>& CueRegistry::rows() {
    // Initialised once, on the first call, and not changed afterwards, so references and pointers
    // to its rows stay valid for the cues made from them.
    static const std::vector<CueTypeRow> table = withScreenSettings(makeRows());
    return table;
}

const CueTypeRow* CueRegistry::row(const QString& typeTag) {
    for (const auto& row : rows()) {
        // An exact, case-sensitive comparison; the pointer refers into the static table and must
        // not be deleted.
        if (row.typeTag == typeTag) return &row;
    }
    return nullptr;
}

QStringList CueRegistry::knownTypeTags() {
    QStringList tags;
    for (const auto& row : rows()) tags << row.typeTag;
    return tags;
}

std::shared_ptr<Cue> CueRegistry::fromDictionary(const foundation::JsonObject& record) {
    const auto tag = record.string(keys::typeTag);
    // A record without a tag, like one with an unknown tag, gives null instead of a cue.
    if (!tag) return nullptr;
    const CueTypeRow* found = row(*tag);
    return found ? found->make(*found, record) : nullptr;
}

// The same lookup, with the cue returned as its base CueRecord; a missing or unknown tag gives
// null here too.
std::shared_ptr<CueRecord> CueRegistry::makeRecord(const foundation::JsonObject& record) { return fromDictionary(record); }

}  // namespace velkaro
