/*
 * Reads the part that all cue records share and writes it back over a copy of the record as it was
 * read. Keeping that copy is what lets keys unknown to the player survive loading and saving.
 * Records from a scene description pass a check of their type tag in fromDictionary; the
 * constructor takes the tag as given.
 */
#include "Velkaro/model/cue_record.h"

#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

#include <utility>

namespace velkaro {

using foundation::JsonObject;

CueRecord::CueRecord(QString typeTag, const JsonObject& record) : typeTag_(std::move(typeTag)), readRecord_(record) {
    // Where the record has no readable value the member keeps its default: an empty label, and
    // selected as true.
    labelTag = record.string(keys::labelTag).value_or(labelTag);
    selected = record.boolean(keys::selected).value_or(selected);
    settings = settingsFromRecord(record);
}

const QStringList& CueRecord::knownTypeTags() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList tags = {
        "Color",
        "FullscreenImage",
        "Incoming",
        "Wait",
        "Sleep",
        "Goto",
        "Notification",
        "MultipleNotification",
        "Progress",
        "Settings",
        "FullscreenVideo",
        "ScrollingWebPage",
        "SetTheme",
        "SolidColor",
        "Messages",
        "PagedImages",
        "TypeOn",
        "Instagram",
        "ScrollingImage",
        "MessageThreads",
        "Dialer",
        "ScreenOff",
        "Photo",
        "Camera",
        "NotificationOverlay",
        "CustomMessages",
        "LockScreen",
        "TapToAdvanceOverlay",
        "TapToAdvanceMultipleOverlay",
        "OverlayImage",
        "Recents",
        "Twitter",
        "TwitterFeed",
        "InstagramPost",
        "SnapchatRecord",
        "GotoStep",
        "Alert",
        "HomeScreen",
        "ScrollingHomeScreen",
        "Instructions",
        "VideoRecord",
        "ImageStack",
        "SwipeRight",
        "AudioPlayerLockScreen",
        "Flashlight",
        "WriteOnImage",
        "FaceTime",
        "Signal",
        "ScrollingImageSeries",
        "ScrollingVideoSeries",
        "AppSwitcher",
        "AnimatedScrollingImage",
        "Tiktok",
        "EditableList",
        "IncomingCallPopup",
        "Email",
        "EmailList",
        "InstagramLive",
        "Alarm",
        "Special",
        "MultipleCallInProgress",
        "CallWaiting",
        "TiktokLive",
        "Voicemail",
        "PowerOff",
        "AppleNews",
        "ContactCard",
        "CallFailed",
        "BlueSkyFeed",
        "Photos",
        "OnlyFanMessages",
        "HingeMessages",
        "InstagramMessages",
        "VideoCamera",
        "Stopwatch",
    };
    return tags;
}

std::shared_ptr<CueRecord> CueRecord::fromDictionary(const JsonObject& record) {
    const auto tag = record.string(keys::typeTag);
    // The match is exact, case included: "Tiktok" is known, "TikTok" is not. A new cue type needs
    // its tag in the list above, or its records yield no cue here.
    if (!tag || !knownTypeTags().contains(*tag)) return nullptr;
    return std::make_shared<CueRecord>(*tag, record);
}

JsonObject CueRecord::toDictionary() const {
    // Each row holds a key, whether the record had a readable value for it, and whether the member
    // is at its default now. Selected defaults to true, so the flag itself is the third entry; the
    // label and the settings are at their default when empty.
    const QStringList keptAsRead = unreadDefaults({
        {keys::selected, readRecord_.boolean(keys::selected).has_value(), selected},
        {keys::labelTag, readRecord_.string(keys::labelTag).has_value(), labelTag.isEmpty()},
        {keys::settings, objectList(readRecord_, keys::settings).has_value(), settings.empty()},
    });
    // The type tag has no row above, so it is not among the keys that may stay as read.
    return overlaid(readRecord_,
                    {{keys::selected, selected},
                     {keys::typeTag, typeTag_},
                     {keys::labelTag, labelTag},
                     {keys::settings, settingsToArray(settings)}},
                    keptAsRead);
}

}  // namespace velkaro
