#include "Velkaro/cues/notification_cues.h"

#include "Velkaro/cues/vibrate_choice.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/calibration_context.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"
#include "platform/ui/images/square_crop.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace velkaro {

namespace {

std::function<QString(Appearance)> notificationKeys() {
    return [](Appearance look) {
        if (lookAtLeast(look, Appearance::os26)) return scene_keys::notificationScreenOS26;
        if (lookAtLeast(look, Appearance::os16)) return scene_keys::notificationScreenOS16;
        return scene_keys::notificationScreenOS13;
    };
}

std::shared_ptr<TextSetting> textValue(const QString& text) {
    auto value = std::make_shared<TextSetting>(foundation::JsonObject{});
    value->text = text;
    return value;
}

std::shared_ptr<EnumSetting> choiceValue(const QString& selected) {
    auto value = std::make_shared<EnumSetting>(foundation::JsonObject{});
    value->selectedValue = selected;
    return value;
}

// The setting's picture as it loads (prepared, else its calibrated copy, else its file), in the player's
// colours; none when nothing decodes.
std::optional<ui::Image> loadedPicture(const ImageFileSetting& image, const CuePlayer& player) {
    const QImage picture = image.loadImage();
    if (picture.isNull()) return std::nullopt;
    return ui::Image(player.calibratedImage(picture));
}

// The same, once for each file among the pictures already loaded.
std::optional<ui::Image> loadedPicture(const ImageFileSetting& image, const CuePlayer& player,
                                       std::map<QString, std::optional<ui::Image>>& loaded) {
    if (image.path.isEmpty()) return loadedPicture(image, player);
    if (const auto known = loaded.find(image.path); known != loaded.end()) return known->second;
    return loaded.emplace(image.path, loadedPicture(image, player)).first->second;
}

std::optional<ui::Image> assetPicture(const QString& name, const CuePlayer& player) {
    const QImage picture = player.namedPicture(name);
    if (picture.isNull()) return std::nullopt;
    return ui::Image(picture, picture.devicePixelRatio());
}

// Each two-character sequence backslash-n of a setting's text is a line break.
QString withLineBreaks(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

// "[link]" text "[/link]" runs, the text at least one character and without "[": the markup words go, the
// text is underlined in the link colour; everything else is a plain run.
ui::AttributedString withLinks(const QString& text, const ui::Color& linkColor) {
    static const QRegularExpression link(QStringLiteral(R"(\[link\][^\[]+\[/link\])"));
    static const qsizetype opening = QStringLiteral("[link]").size(), closing = QStringLiteral("[/link]").size();
    ui::TextAttributes linked;
    linked.underlineStyle = ui::UnderlineStyle::Single;
    linked.underlineColor = linkColor;
    linked.foregroundColor = linkColor;
    ui::AttributedString result;
    qsizetype cursor = 0;
    for (auto matches = link.globalMatch(text); matches.hasNext();) {
        const auto match = matches.next();
        if (match.capturedStart() > cursor) result.append(text.mid(cursor, match.capturedStart() - cursor));
        result.append(text.mid(match.capturedStart() + opening, match.capturedLength() - opening - closing), linked);
        cursor = match.capturedEnd();
    }
    if (cursor < text.size()) result.append(text.mid(cursor));
    return result;
}

int wholeNumber(double value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

// A number setting's integer value, when the setting is there.
void readNumber(const SettingRead& setting, double& into) {
    if (setting) into = wholeNumber(setting.number());
}

// The icon of a notification by its type and the player's look. The classic looks show the app's icon; the
// newer ones a communication notification: the custom icon's own file cut round, else the sender's
// initials, with the app's badge.
void chooseIcon(const QString& type, const NotificationSettings& values, const CuePlayer& player,
                std::map<QString, std::optional<ui::Image>>& loaded, NotificationData& into) {
    const auto custom = values.customIcon.as<ImageFileSetting>();
    const bool phone = type == QLatin1String("Phone");
    const QString app = phone ? QStringLiteral("Phone") : QStringLiteral("Messages");
    if (type == QLatin1String("Custom")) {
        if (custom) into.icon = loadedPicture(*custom, player, loaded);
        return;
    }
    if (player.appearance() == Appearance::mouse) {
        into.icon = assetPicture(QStringLiteral("mouse_icon_notif_messages"), player);
        return;
    }
    if (!lookAtLeast(player.appearance(), Appearance::os15)) {
        into.icon = assetPicture(app, player);
        return;
    }
    if (custom && custom->isResolved()) {
        const ui::Image cropped = ui::squareCropped(ui::Image(DecodedImageCache::decode(custom->path)));
        if (!cropped.isNull()) into.icon = cropped;
    }
    into.subIcon = assetPicture(app, player);
    if (!into.icon) into.icon = ContactPictureDrawer::draw(contactInitials(into.senderName), player.appearance(), player.isDarkMode());
}

// The notification screens of the newest looks play the charging moment.
std::vector<SettingField> withCharging(std::vector<SettingField> fields) {
    for (auto& field : chargingSettingsTable().fields()) fields.push_back(std::move(field));
    return fields;
}

// Only a scene file that carries one has the group: the authoring side declares none for the type.
std::vector<SettingField> withNotificationGroup(std::vector<SettingField> fields) {
    for (auto field : NotificationScreenCue::settingsTable().fields()) {
        field.authored = false;
        fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

const SettingsTable<NotificationSettings>& notificationSettingsTable() {
    using S = NotificationSettings;
    static const SettingsTable<NotificationSettings> table{
        {&S::message, {"Message", settingKind<TextSetting>(), {}}},
        {&S::when, {"When", settingKind<TextSetting>(), {}}},
        {&S::senderName, {"Sender name", settingKind<TextSetting>(), {}}},
        {&S::appName, {"App Name", settingKind<TextSetting>(), QStringLiteral("PHONE")}},
        {&S::iconType,
         {"Icon type", settingKind<EnumSetting>(), {}, true,
          {{"Phone", NotificationIconType::phone}, {"Message", NotificationIconType::message}, {"Custom", NotificationIconType::custom}}}},
        {&S::customIcon, {"Custom icon", settingKind<ImageFileSetting>(), {}}},
        {&S::attachmentImage, {"Attachment Image", settingKind<ImageFileSetting>(), {}}},
        {&S::notificationAudio, {"Notification Audio", settingKind<AudioFileSetting>(), {}}},
        {&S::messageFontSize, {"Message Font Size", settingKind<NumberSetting>(), 16}},
        {&S::senderFontSize, {"Sender Font Size", settingKind<NumberSetting>(), 16}},
        {&S::appNameFontSize, {"App Name Font Size", settingKind<NumberSetting>(), 14}},
        {&S::attachmentSize, {"Attachment Size", settingKind<NumberSetting>(), 32}},
        {&S::customNotification, {"Custom Notification", settingKind<ImageFileSetting>(), {}}},
        {&S::whenFontSize, {"\"When\" Font Size", settingKind<NumberSetting>(), 12}},
        {&S::extraTitle, {"Extra Title", settingKind<TextSetting>(), {}}},
        {&S::replyText, {"Reply text", settingKind<TextSetting>(), {}}},
        {&S::groupCount, {"Group Count", settingKind<NumberSetting>(), 0}},
    };
    return table;
}

const SettingsTable<NotificationScreenSettings>& notificationScreenSettingsTable() {
    using S = NotificationScreenSettings;
    static const SettingsTable<NotificationScreenSettings> table{
        {&S::useTransition, {"Use Transition", settingKind<SwitchSetting>(), false, false}},
        {&S::clearPreviousNotifications, {"Clear Previous Notifications", settingKind<SwitchSetting>(), false, false}},
        {&S::makeNewNotification, {"Make new notification", settingKind<SwitchSetting>(), true, false}},
        {&S::tapToContinue, {"Tap to continue", settingKind<SwitchSetting>(), false, false}},
        {&S::numberOfTaps, {"Number of taps to advance", settingKind<NumberSetting>(), 1, false}},
        {&S::numberOfFingers, {"Number of fingers to tap to advance", settingKind<NumberSetting>(), 1, false}},
        {&S::alwaysUseSystemFont, {"Always Use System Font", settingKind<SwitchSetting>(), false, false}},
        {&S::hideBottomIcons, {"Hide Bottom Icons", settingKind<SwitchSetting>(), false, false}},
        {&S::vibrate, {"Vibrate", settingKind<EnumSetting>(), {}, false, vibrateChoices()}},
        {&S::enableAnimation, {"Enable Animation", settingKind<SwitchSetting>(), true, false}},
    };
    return table;
}

const SettingsTable<NotificationScreenStepSettings>& notificationScreenStepSettingsTable() {
    static const auto table = SettingsTable<NotificationScreenStepSettings>::joining(
        notificationScreenSettingsTable(), notificationLockSettingsTable(), notificationSettingsTable());
    return table;
}

const SettingsTable<NotificationLockSettings>& notificationLockSettingsTable() {
    using S = NotificationLockSettings;
    const auto seconds = settingKind<FloatSetting, NumberSetting>();
    static const SettingsTable<NotificationLockSettings> table{
        {&S::delayForBottomText, {"Delay for bottom text", seconds, 1.0}},
        {&S::removeSpaceOnTop, {"Remove space on top", settingKind<SwitchSetting>(), false}},
        {&S::delayBeforeUnlock, {"Delay before unlock", seconds, 1.0}},
        {&S::backgroundAfterSwipe, {"Background after Swipe", settingKind<ImageFileSetting>(), {}}},
        {&S::disableUnlock, {"Disable Unlock", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

const SettingsTable<NotificationScreenCue::Settings>& NotificationScreenCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::notificationData, {"Notification data", settingKind<GroupReferenceSetting>(), {}}},
    };
    return table;
}

CueTypeRow NotificationScreenCue::typeRow() {
    return {"Notification", "NotificationScreenCue", "Popup Notification", makerOf<NotificationScreenCue>(),
            withCharging(settingsTable().fields()), {.fakeHomeBarAutoHides = false}, notificationKeys()};
}

QString NotificationScreenCue::displayName() const {
    const auto link = settingsTable().read(settings).notificationData.as<GroupReferenceSetting>();
    return link ? Cue::displayName() + QStringLiteral(": ") + link->groupName : Cue::displayName();
}

std::optional<SettingsByName> NotificationScreenCue::notificationTable() const {
    SettingsByName table = settingsByName();
    const QString& name = settingsTable().name(&Settings::notificationData);
    const auto first = std::find_if(settings.begin(), settings.end(),
                                    [&](const auto& setting) { return setting->settingName == name; });
    const auto link = first == settings.end() ? nullptr
                                              : std::dynamic_pointer_cast<GroupReferenceSetting>((*first)->settingType);
    if (!link) return table;
    const auto group = link->groupSetting.lock();
    if (!group) return std::nullopt;
    // insert keeps the cue's own value for a name both have.
    for (auto& entry : group->settingsByName()) table.insert(entry);
    return table;
}

void NotificationScreenCue::calibrateSettings(CuePlayer& player) {
    notifications.clear();
    makeNotificationData(notificationTable().value_or(SettingsByName{}), player);
    loadedPictures.clear();
}

void NotificationScreenCue::run(CuePlayer& player, bool, Completion completion) {
    auto* stage = player.stage();
    if (const auto table = notificationTable(); table && stage) stage->presentCueScreen(shared_from_this(), *table, true, nullptr);
    auto done = once(std::move(completion));
    if (stage) stage->setNextStepAction([done] { done(true); });
    handOverToNextControlCue(player, done);
}

void NotificationScreenCue::makeNotificationData(const SettingsByName& settings, CuePlayer& player) {
    const NotificationSettings values = notificationSettingsTable().read(settings);
    auto notification = std::make_shared<NotificationData>();
    if (const auto custom = values.customNotification.as<ImageFileSetting>()) {
        custom->calibrate(CalibrationContext{});
        notification->customImage = loadedPicture(*custom, player, loadedPictures);
    }
    if (values.message) {
        const QString message = withLineBreaks(values.message.text());
        const ui::Color linkColor = player.calibratedColor(ui::Color::black(), 1);
        notification->attributedMessage = withLinks(message, linkColor);
        notification->message = notification->attributedMessage.string();
    }
    if (values.appName) notification->appName = values.appName.text();
    if (values.when) notification->when = values.when.text();
    if (values.extraTitle) notification->extraTitle = values.extraTitle.text();
    readNumber(values.whenFontSize, notification->whenFontSize);
    readNumber(values.messageFontSize, notification->messageFontSize);
    readNumber(values.appNameFontSize, notification->appNameFontSize);
    readNumber(values.senderFontSize, notification->senderFontSize);
    if (values.senderName) {
        notification->senderName = withLineBreaks(values.senderName.text().replace(QStringLiteral("<br>"), QStringLiteral("\n")));
    }
    if (values.groupCount) notification->groupCount = wholeNumber(values.groupCount.number());
    if (values.iconType) chooseIcon(values.iconType.text(), values, player, loadedPictures, *notification);
    if (values.replyText) notification->replyText = values.replyText.text();
    if (const auto attachment = values.attachmentImage.as<ImageFileSetting>()) {
        notification->attachment = loadedPicture(*attachment, player, loadedPictures);
    }
    readNumber(values.attachmentSize, notification->attachmentSize);
    notifications.push_back(std::move(notification));
}

const SettingsTable<MultipleNotificationScreenCue::Settings>& MultipleNotificationScreenCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::notificationData, {"Notification Data", settingKind<TextFileSetting>(), {}}},
        {&S::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&S::startingNumber, {"Starting Notification Number", settingKind<NumberSetting>(), 0}},
        {&S::secondsBetween, {"Seconds Between Notifications", settingKind<FloatSetting>(), {}}},
    };
    return table;
}

CueTypeRow MultipleNotificationScreenCue::typeRow() {
    return {"MultipleNotification", "MultipleNotificationScreenCue", "Multiple Notification",
            makerOf<MultipleNotificationScreenCue>(), withCharging(withNotificationGroup(settingsTable().fields())),
            {.keepsOwnScreenshot = true, .reusesSceneViewController = true, .fakeHomeBarAutoHides = false,
             .presentationDelay = 0.5},
            notificationKeys()};
}

void MultipleNotificationScreenCue::calibrateSettings(CuePlayer& player) {
    notifications.clear();
    const Settings values = settingsTable().read(settings);
    if (const auto file = values.notificationData.as<TextFileSetting>()) {
        LinePictures pictures;
        for (const QString& line : readDataFileLines(file->path)) parseNotificationLine(line, player, pictures);
    }
    loadedPictures.clear();
    if (values.startingNumber) startAnimationIndex = wholeNumber(values.startingNumber.number());
    notificationInterval.reset();
    if (const auto seconds = values.secondsBetween.as<FloatSetting>()) {
        const double interval = seconds->defaultValue;
        notificationInterval = std::isnan(interval) || interval < 0 ? 0 : interval;
    }
}

void MultipleNotificationScreenCue::parseNotificationLine(const QString& line, CuePlayer& player, LinePictures& pictures) {
    const Settings values = settingsTable().read(settings);
    const CueAssetFolder folder(values.assetFiles.as<AssetFolderSetting>());
    const auto fields = NotificationLine::parse(line);
    if (!fields) return;

    SettingsByName table = notificationTable().value_or(SettingsByName{});
    const CalibrationContext context;
    const auto& names = notificationSettingsTable();
    table[names.name(&NotificationSettings::message)] = textValue(fields->message);
    table[names.name(&NotificationSettings::senderName)] = textValue(fields->senderName);
    table[names.name(&NotificationSettings::when)] = textValue(fields->when);
    table[names.name(&NotificationSettings::iconType)] = choiceValue(fields->iconType);
    const auto picture = [&](const QString& name) {
        const auto path = folder.fileNamed(name);
        auto& known = pictures[path];
        if (!known) known = ImageFileSetting::withPath(path, context);
        return known;
    };
    table[names.name(&NotificationSettings::customIcon)] = picture(fields->customIcon);
    table[names.name(&NotificationSettings::attachmentImage)] = picture(fields->attachmentImage);
    makeNotificationData(table, player);
}

}  // namespace velkaro
