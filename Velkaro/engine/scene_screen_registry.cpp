#include "Velkaro/engine/scene_screen_registry.h"

#include "Velkaro/engine/placeholder_scene_view_controller.h"

#include <QHash>

namespace velkaro {

namespace {

QHash<QString, SceneScreenRegistry::Maker>& makers() {
    static QHash<QString, SceneScreenRegistry::Maker> registered;
    return registered;
}

}  // namespace

const QStringList& SceneScreenRegistry::storyboardKeys() {
    static const QStringList keys = {
        "NotificationScreen", "NotificationScreenOS13", "IncomingCall", "CallInProgress", "MessageThreads",
        "Dialer", "Twitter", "SnapchatRecord", "FaceTime", "LockScreen", "Signal", "CallWaiting",
        "MultipleCallInProgress",
    };
    return keys;
}

const QStringList& SceneScreenRegistry::generatorKeys() {
    static const QStringList keys = {
        "Instagram", "DialerOS26", "NotificationScreenOS16", "NotificationScreenOS26", "Messages", "CustomMessages",
        "OnlyFanMessages", "HingeMessages", "InstagramMessages", "AnimatedScrollingImage", "ScrollingImage",
        "ScrollingImageSeries", "ScrollingVideoSeries", "EditableList", "TypeOn", "PagedImages", "SolidColor",
        "ScrollingWebPage", "ScrollingWebPage26", "FullscreenVideo", "FullscreenImage", "Sleep", "Photo",
        "VideoCamera", "Camera", "Recents", "Voicemail", "InstagramPost", "HomeScreen", "ScrollingHomeScreen",
        "Instructions", "VideoRecord", "ImageStack", "SwipeRight", "AudioPlayerLockScreen", "WriteOnImage",
        "AppSwitcher", "Tiktok", "Email", "EmailList", "InstagramLive", "InstagramLivePlay", "Alarm", "AlarmOS16",
        "AlarmOS26", "LockScreenOS16", "LockScreenOS26", "Smart Home Light Control", "TiktokLive", "TiktokLivePlay",
        "PowerOff", "AppleNews", "ContactCard", "ContactCard26", "ContactCard27", "CallFailed", "TwitterFeed",
        "BlueSkyFeed", "Photos", "Stopwatch",
    };
    return keys;
}

bool SceneScreenRegistry::isKnownKey(const QString& key) {
    return storyboardKeys().contains(key) || generatorKeys().contains(key);
}

void SceneScreenRegistry::registerScreen(const QString& key, Maker maker) { makers().insert(key, std::move(maker)); }

SceneScreenRegistry::Maker SceneScreenRegistry::replaceMaker(const QString& key, Maker maker) {
    Maker before = makers().take(key);
    if (maker) makers().insert(key, std::move(maker));
    return before;
}

QStringList SceneScreenRegistry::registeredKeys() {
    QStringList keys = makers().keys();
    keys.sort();
    return keys;
}

std::shared_ptr<ScenePlayerViewController> SceneScreenRegistry::make(const QString& key, Appearance look) {
    if (const auto found = makers().find(key); found != makers().end()) return found.value()(look);
    if (!isKnownKey(key)) return nullptr;
    return ui::make<PlaceholderSceneViewController>(key);
}

}  // namespace velkaro
