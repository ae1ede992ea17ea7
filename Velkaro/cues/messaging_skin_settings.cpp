#include "Velkaro/cues/messaging_skin_settings.h"

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

namespace {

using S = MessagingSkinSettings;
using Row = SettingsTable<S>::Row;

Row image(SettingRead S::*member, const char* name) { return {member, {name, settingKind<ImageFileSetting>(), {}}}; }
Row decimal(SettingRead S::*member, const char* name) { return {member, {name, settingKind<FloatSetting>(), 0.0}}; }

}  // namespace

const SettingsTable<MessagingSkinSettings>& messagingSkinSettingsTable(const QString& typeTag) {
    static const SettingsTable<S> custom(std::vector<Row>{
        image(&S::backgroundImage, "Background Image"),
        image(&S::sendButtonImage, "Send Button Image"),
        image(&S::typingBoxImage, "Typing Box Image"),
        image(&S::overlayImage, "Overlay Image"),
        image(&S::cameraButtonImage, "Camera Button Image"),
        decimal(&S::typingBoxLeftCap, "Typing Box Left Cap"),
        decimal(&S::typingBoxRightCap, "Typing Box Right Cap"),
        decimal(&S::typingBoxTopCap, "Typing Box Top Cap"),
        decimal(&S::typingBoxBottomCap, "Typing Box Bottom Cap"),
        decimal(&S::inputHeightOffset, "Input Height Offset"),
        decimal(&S::sendButtonXOffset, "Send Button X Offset"),
        decimal(&S::sendButtonYOffset, "Send Button Y Offset"),
        decimal(&S::sendButtonSizeOffset, "Send Button Size Offset"),
        decimal(&S::inputFieldLeftOffset, "Input Field Left Offset"),
        decimal(&S::inputFieldRightOffset, "Input Field Right Offset"),
        image(&S::typingImage, "Typing Image"),
        image(&S::bubbleImage, "Bubble Image"),
        {&S::taillessBubble, {"Tailless Bubble", settingKind<SwitchSetting>(), false}},
    });
    // The OnlyFans, Hinge and Instagram screens read these of the custom skin by name.
    static const std::vector<Row> appSkin{
        image(&S::backgroundImage, "Background Image"),
        image(&S::typingBoxImage, "Typing Box Image"),
        image(&S::overlayImage, "Overlay Image"),
        image(&S::cameraButtonImage, "Camera Button Image"),
        decimal(&S::typingBoxLeftCap, "Typing Box Left Cap"),
        decimal(&S::typingBoxRightCap, "Typing Box Right Cap"),
        decimal(&S::typingBoxTopCap, "Typing Box Top Cap"),
        decimal(&S::typingBoxBottomCap, "Typing Box Bottom Cap"),
        decimal(&S::inputHeightOffset, "Input Height Offset"),
        image(&S::typingImage, "Typing Image"),
        {&S::taillessBubble, {"Tailless Bubble", settingKind<SwitchSetting>(), false}},
    };
    static const SettingsTable<S> app(appSkin);
    static const SettingsTable<S> instagram([] {
        std::vector<Row> rows = appSkin;
        rows.push_back({&S::incomingUserNameForTitle, {"Incoming User Name For Title", settingKind<TextSetting>(), {}}});
        return rows;
    }());
    static const SettingsTable<S> none(std::vector<Row>{});
    if (typeTag == scene_keys::customMessages) return custom;
    if (typeTag == scene_keys::instagramMessages) return instagram;
    if (typeTag == scene_keys::onlyFanMessages || typeTag == scene_keys::hingeMessages) return app;
    return none;
}

}  // namespace velkaro
