/*
 * Declares the settings of the messages cue, brings settings stored by older projects up to date,
 * and applies color presets with undo. Setup alternates between declaring tables and adjusting
 * single settings, and the order of these steps matters. A preset travels from the settings menu
 * through performPresetAction, which takes a snapshot, writes the colors and placeholder, and
 * registers the snapshot for undo. Settings are found by name throughout, so a name used in a
 * table must match the text used in the migration and preset code.
 */
#include "Orbisk/cues/messages_cues.h"

#include "Orbisk/cues/media_cue_rules.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbisk {

namespace {

using namespace declare;

// The four color names and their spelling are shared with applyColorPreset and presetValues. A
// color renamed here alone would be skipped silently by both.
const SettingDeclarations contactAndScriptDeclarations = {
    text("User Name").fixed(),
    text("Recipient Name for Title").fixed(),
    number("Recipient Name Size for Title", 0, 99, 14),
    toggle("Use Full Name for Title", false),
    image("Recipient Image"),
    color255("Recipient Bubble Color", 233, 232, 234),
    color("Recipient Text Color", 0, 0, 0),
    color("Sender Bubble Color", 0, 0.5f, 1),
    color("Sender Text Color", 1, 1, 1),
    number("Message Font Size", 0, 99, 17),
    table("Message Thread Data", {"Name or Tag", "Contents"}),
    number("Reply Delay", 0, 99, 3),
    toggle("Show Bubbles", true),
    number("Bubbles Delay", 0, 99, 3),
};

// Photo Send Delay opens this table, so the conversion of an older decimal setting of that name
// has to be finished before the table is declared.
const SettingDeclarations typingAndLookDeclarations = {
    number("Photo Send Delay", 0, 99, 0),
    number("Starting Message", 0, 99, 0),
    toggle("Show Keyboard at Start", false),
    number("Number of characters to type", 0, 99, 1),
    number("Number of delete characters", 0, 99, 1),
    assetFolder("Asset Files"),
    text("TextField Placeholder", "iMessage").fixed(),
    number("TextField Font Size", 0, 99, 16),
    number("Status Delay", 0, 99, 3),
    toggle("Remove Status After Next Line", true),
    number("Status and Time Font Size", 0, 99, 12),
    toggle("Use remote trigger", false),
    image("User Image"),
    toggle("Skip Preview After Taking A Shot", true),
    number("Recipient Name Size", 0, 99, 12),
    color("Recipient Name Text Color", 0.667f, 0.667f, 0.667f),
    choice("iOS App Bar", {"Hidden", "Visible"}, "Hidden"),
    toggle("Use Space Key for Period", false),
    toggle("Always Send Complete Text", true),
    toggle("Use Circle Crop in Top Icon", true),
    decimal("Siri Dictation Speed", 0, 99, 1),
    number("Header Image Size (%)", 1, 999, 100),
    number("Header Title Size (%)", 1, 999, 100),
    number("Photo Size (%)", 1, 999, 100),
    color("Recipient Icon Color (Android Only)", 0, 0, 0),
    toggle("Force MMS Mode", false),
    toggle("Disable Tap to Enlarge photo", false),
    toggle("International Keyboard", false),
    toggle("Start with first Message typed", false),
    number("Unread Badge Number", 0, 999, 0),
};

const SettingDeclarations closingDeclarations = {
    toggle("Move Next Message With Any Delete", false),
    choice("Font", messageFontList()),
    toggle("Real time counter", false),
    decimal("Volume", 0, 500, 100),
};

// Serves as the mark of an older badge setting: a maximum of exactly 99 is raised, and any other
// limit is left as it is.
constexpr qint64 oldUnreadBadgeMaximum = 99;
constexpr qint64 unreadBadgeMaximum = 999;

// A decimal cut to a whole number; values beyond 64 bits stop at its ends, NaN becomes 0.
qint64 wholeNumber(double value) {
    // NaN has to leave first, since clamping does not remove it and converting it to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<qint64>::min());
    // The largest qint64 cannot be written as a double and would round up to 2^63, which no longer
    // fits. This bound is 2^63 - 1024, so the cast below stays in range.
    constexpr double highest = 9223372036854774784.0;  // the largest double below 2^63
    // Truncation goes toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
    return static_cast<qint64>(std::clamp(std::trunc(value), lowest, highest));
}

// Older projects stored "Portrait Only"; it now means the rotation stays off.
void keepPortraitOnly(Cue& cue) {
    if (auto portraitOnly = std::dynamic_pointer_cast<SwitchSetting>(cue.settingNamed("Portrait Only"))) {
        // Switches the setting on whatever value was stored, even off. A cue without the setting
        // does not gain one.
        portraitOnly->setIsOn(true);
    }
}

void widenUnreadBadge(Cue& cue) {
    // Changes the upper limit and leaves the number itself alone. Running it again has no effect,
    // because the maximum is then 999.
    if (auto badge = std::dynamic_pointer_cast<NumberSetting>(cue.settingNamed("Unread Badge Number"));
        badge && badge->maximum() == oldUnreadBadgeMaximum) {
        badge->setMaximum(unreadBadgeMaximum);
    }
}

void applyPresetColor(Cue& cue, const QString& name, const MessagesColorPreset::Rgb255& rgb) {
    if (auto color = std::dynamic_pointer_cast<ColorSetting>(cue.settingNamed(name))) {
        // Preset channels run from 0 to 255 and are scaled to 0 to 1, so 119 becomes about 0.467;
        // alpha is fully opaque. Dividing by 255.0 matters if the channels are integers, as
        // integer division would turn everything below 255 into 0.
        color->setColor(ColorValue::rgb(rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0, 1.0));
    }
}

}  // namespace

// The float divisor keeps the fraction: 233 becomes about 0.914, where integer division would give
// 0.
SettingDeclaration color255(const QString& name, int red, int green, int blue) {
    return declare::color(name, red / 255.0f, green / 255.0f, blue / 255.0f);
}

// Built on the first call and shared afterwards. Being local to the function, the list is ready
// even when tables in other source files ask for it during static initialization, whose order
// across files is not fixed. The Font choices name no default, so the first entry matters and
// "System Default" should stay at the head.
const QStringList& messageFontList() {
    static const QStringList fonts = {
        "System Default", "Copperplate", "Heiti SC", "Kohinoor Telugu", "Thonburi", "Heiti TC", "Courier New",
        "Gill Sans", "Apple SD Gothic Neo", "Marker Felt", "Avenir Next Condensed", "Tamil Sangam MN",
        "Helvetica Neue", "Gurmukhi MN", "Times New Roman", "Georgia", "Apple Color Emoji", "Arial Rounded MT Bold",
        "Kailasa", "Kohinoor Devanagari", "Kohinoor Bangla", "Chalkboard SE", "Sinhala Sangam MN", "PingFang TC",
        "Gujarati Sangam MN", "Damascus", "Noteworthy", "Geeza Pro", "Avenir", "Academy Engraved LET", "Mishafi",
        "Futura", "Farah", "Kannada Sangam MN", "Arial Hebrew", "Arial", "Party LET", "Chalkduster", "Hoefler Text",
        "Optima", "Palatino", "Lao Sangam MN", "Malayalam Sangam MN", "Al Nile", "Bradley Hand", "PingFang HK",
        "Trebuchet MS", "Helvetica", "Courier", "Cochin", "Hiragino Mincho ProN", "Devanagari Sangam MN",
        "Oriya Sangam MN", "Snell Roundhand", "Zapf Dingbats", "Bodoni 72", "Verdana", "American Typewriter",
        "Avenir Next", "Baskerville", "Khmer Sangam MN", "Didot", "Savoye LET", "Bodoni Ornaments", "Symbol",
        "Menlo", "Bodoni 72 Smallcaps", "Papyrus", "Hiragino Sans", "PingFang SC", "Myanmar Sangam MN",
        "Euphemia UCAS", "Telugu Sangam MN", "Bangla Sangam MN", "Zapfino", "Bodoni 72 Oldstyle",
    };
    return fonts;
}

// Safe to reorder only with care: each adjustment sits next to the declaration it depends on, and
// the tables set the order of the settings.
void MessagesCue::setupSettings() {
    Cue::setupSettings();
    keepPortraitOnly(*this);
    common::fakeHomeBar(true).replacing().declareIn(*this);
    common::statusBar("Black").replacing().declareIn(*this);
    declareSettings(*this, contactAndScriptDeclarations);
    // Runs before the next table declares Photo Send Delay as a whole number, so that a decimal
    // setting already present is converted first and keeps its value.
    migratePhotoSendDelay();
    declareSettings(*this, typingAndLookDeclarations);
    // Comes after the table, when the badge setting exists whether it was stored or newly
    // declared. A new one already has 999 and passes untouched.
    widenUnreadBadge(*this);
    declareSettings(*this, closingDeclarations);
}

void MessagesCue::migratePhotoSendDelay() {
    // The setting itself is needed here, because its type object is exchanged below; settingNamed
    // would give just the value.
    const SettingPtr setting = firstSettingNamed(*this, "Photo Send Delay");
    auto old = setting ? std::dynamic_pointer_cast<FloatSetting>(setting->settingType()) : nullptr;
    // Covers both a cue without the setting and one whose delay is already a number, so repeated
    // setup changes nothing.
    if (!old) return;
    const qint64 minimum = wholeNumber(old->minimum());
    const qint64 maximum = wholeNumber(old->maximum());
    // std::round rounds halves away from zero; the maximum wins over the minimum.
    const qint64 rounded = wholeNumber(std::round(double(old->defaultValue())));
    // With a range of 0 to 99, a stored 2.5 becomes 3 and -2.5 becomes -3 and then 0. Nesting min
    // and max also gives a defined result for a reversed range, which std::clamp does not: minimum
    // 5 and maximum 3 yield 3.
    const qint64 defaultValue = std::min(std::max(rounded, minimum), maximum);
    setting->setSettingType(std::make_shared<NumberSetting>(minimum, maximum, defaultValue));
}

// The order here is the order of the submenu. Action strings must be unique, because
// performPresetAction takes the first match and a later duplicate could not be reached.
const std::vector<MessagesColorPreset>& MessagesCue::colorPresets() {
    static const std::vector<MessagesColorPreset> presets = {
        {"iOS to iOS", "presetColor1:", {233, 232, 234}, {0, 0, 0}, {0, 119, 255}, {255, 255, 255}, "iMessage"},
        {"iOS to Android", "presetColor2:", {233, 232, 234}, {0, 0, 0}, {55, 212, 95}, {255, 255, 255},
         "Text Message"},
        {"Dark Mode iOS 26 to iOS", "presetColor31:", {38, 38, 41}, {255, 255, 255}, {77, 149, 247},
         {255, 255, 255}, "iMessage"},
        {"Dark Mode iOS to iOS", "presetColor3:", {38, 37, 42}, {255, 255, 255}, {19, 135, 255}, {255, 255, 255},
         "iMessage"},
        {"Dark Mode iOS to Android", "presetColor4:", {38, 37, 42}, {255, 255, 255}, {55, 212, 95},
         {255, 255, 255}, "Text Message"},
        {"Android to Android", "presetColor5:", {241, 241, 241}, {0, 0, 0}, {216, 228, 245}, {0, 0, 0},
         "Text Message"},
        {"RCS Android", "presetColor6:", {253, 253, 255}, {27, 27, 27}, {59, 107, 156}, {255, 255, 255},
         "RCS message"},
        {"iOS 26 to iOS", "presetColor7:", {233, 232, 234}, {0, 0, 0}, {51, 166, 252}, {255, 255, 255},
         "iMessage"},
    };
    return presets;
}

// Each setting is looked up separately, so one that is missing or of another type is skipped while
// the rest are still written. Any setting added here must be added to presetValues too, or undo
// will not bring it back.
void MessagesCue::applyColorPreset(const MessagesColorPreset& preset) {
    applyPresetColor(*this, "Recipient Bubble Color", preset.recipientBubble);
    applyPresetColor(*this, "Recipient Text Color", preset.recipientText);
    applyPresetColor(*this, "Sender Bubble Color", preset.senderBubble);
    applyPresetColor(*this, "Sender Text Color", preset.senderText);
    if (auto placeholder = std::dynamic_pointer_cast<TextSetting>(settingNamed("TextField Placeholder"))) {
        placeholder->setText(preset.placeholder);
    }
}

// What a preset writes, as it stands: the four colours and the placeholder text.
struct MessagesCue::PresetValues {
    // Holds the setting objects together with their values, so restoring writes to the very
    // objects that were read, without a new lookup by name.
    std::vector<std::pair<std::shared_ptr<ColorSetting>, ColorValue>> colors;
    std::shared_ptr<TextSetting> placeholder;
    QString text;

    // Const because it changes the settings pointed to and not the snapshot, which the undo
    // closure holds as a constant copy.
    void restore() const {
        for (const auto& [setting, color] : colors) setting->setColor(color);
        if (placeholder) placeholder->setText(text);
    }
};

// Records just the settings that exist; a missing color leaves no entry and a missing placeholder
// stays null, which restore checks for.
MessagesCue::PresetValues MessagesCue::presetValues() const {
    PresetValues values;
    for (const char* name : {"Recipient Bubble Color", "Recipient Text Color", "Sender Bubble Color", "Sender Text Color"})
        if (auto color = std::dynamic_pointer_cast<ColorSetting>(settingNamed(QLatin1String(name))))
            values.colors.emplace_back(color, color->color());
    values.placeholder = std::dynamic_pointer_cast<TextSetting>(settingNamed(QStringLiteral("TextField Placeholder")));
    if (values.placeholder) values.text = values.placeholder->text();
    return values;
}

// Undoing puts the values back and registers the values it replaced, which is the redo.
void MessagesCue::registerPresetUndo(const PresetValues& before) {
    auto owner = scene();
    auto window = owner ? owner->windowController() : nullptr;
    // Without a scene, window or undo manager the preset stays applied but cannot be undone.
    if (!window || !window->undoManager) return;
    // The weak pointer keeps the undo entry from prolonging the cue's life; once the cue is gone,
    // the entry does nothing.
    std::weak_ptr<MessagesCue> weakSelf = std::static_pointer_cast<MessagesCue>(shared_from_this());
    window->undoManager->registerUndo([weakSelf, before] {
        auto self = weakSelf.lock();
        if (!self) return;
        // Must be read before restore runs, or the redo would hold the values just put back. After
        // undoing a change from "iMessage" to "Text Message", the redo has to carry "Text
        // Message".
        const PresetValues replaced = self->presetValues();
        before.restore();
        self->registerPresetUndo(replaced);
    });
}

bool MessagesCue::performPresetAction(const QString& action) {
    const auto& presets = colorPresets();
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [&](const MessagesColorPreset& preset) { return preset.action == action; });
    // An unknown action returns before anything is read or written, so the caller can tell it was
    // not handled and no undo entry appears.
    if (found == presets.end()) return false;
    // The snapshot has to precede the preset, as the colors are overwritten in place.
    const PresetValues before = presetValues();
    applyColorPreset(*found);
    registerPresetUndo(before);
    return true;
}

void MessagesCue::showSettingsMenu(const std::optional<SettingsMenuEvent>& event) {
    if (!event) return;
    // shared_from_this requires the cue to be owned by a shared_ptr already. The menu items keep a
    // weak pointer, so choosing one after the cue is gone has no effect.
    std::weak_ptr<MessagesCue> weakSelf = std::static_pointer_cast<MessagesCue>(shared_from_this());
    SettingsMenuItem presetsItem{QString(settingsMenuTitle), {}, {}};
    for (const auto& preset : colorPresets()) {
        // The action text is copied into the closure, and performPresetAction looks the preset up
        // again, so a menu choice takes the same path with undo as any other caller.
        presetsItem.submenu.push_back({preset.title, [weakSelf, action = preset.action] {
                                           if (auto self = weakSelf.lock()) self->performPresetAction(action);
                                       }, {}});
    }
    SettingsMenuPresenter::present({presetsItem}, *event);
}

}  // namespace orbisk
