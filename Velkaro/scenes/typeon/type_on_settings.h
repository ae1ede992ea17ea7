#pragma once

#include "Velkaro/model/setting_type.h"
#include "Velkaro/scenes/typeon/type_on_page_layout.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace velkaro {

class ColorSetting;

// The names of the type-on cue's settings, as the authoring program declares them.
namespace type_on {
inline const QString textFrameType = QStringLiteral("Text Frame Type");
inline const QString usePercentageForTextFrame = QStringLiteral("Use Percentage for Text Frame");
inline const QString textFrameOriginX = QStringLiteral("Text Frame Origin X");
inline const QString textFrameOriginY = QStringLiteral("Text Frame Origin Y");
inline const QString textFrameSizeWidth = QStringLiteral("Text Frame Size Width");
inline const QString textFrameSizeHeight = QStringLiteral("Text Frame Size Height");
inline const QString referenceResolutionWidth = QStringLiteral("Reference Resolution Width");
inline const QString referenceResolutionHeight = QStringLiteral("Reference Resolution Height");
inline const QString autoAdvance = QStringLiteral("Auto Advance");
inline const QString disableScroll = QStringLiteral("Disable Scroll");
inline const QString showKeyboardAtStart = QStringLiteral("Show Keyboard at Start");
inline const QString useSpaceKeyForPeriod = QStringLiteral("Use Space Key for Period");
inline const QString usePassword = QStringLiteral("Use Password");
inline const QString numberOfCharactersToType = QStringLiteral("Number of characters to type");
inline const QString overlayLastPhoto = QStringLiteral("Overlay Last Photo");
inline const QString usePercentageForOverlayFrame = QStringLiteral("Use Percentage for Overlay Frame");
inline const QString photoFrameOriginX = QStringLiteral("Photo Frame Origin X");
inline const QString photoFrameOriginY = QStringLiteral("Photo Frame Origin Y");
inline const QString photoFrameSizeWidth = QStringLiteral("Photo Frame Size Width");
inline const QString photoFrameSizeHeight = QStringLiteral("Photo Frame Size Height");
inline const QString photoFrameCornerRadius = QStringLiteral("Photo Frame Corner Radius");
inline const QString forceDarkMode = QStringLiteral("Force Dark Mode");
inline const QString backgroundImage = QStringLiteral("Background Image");
inline const QString useAllBluetoothKeysForTyping = QStringLiteral("Use All Bluetooth Keys for Typing");
inline const QString voiceToText = QStringLiteral("Voice to Text");
inline const QString siriDictationSpeed = QStringLiteral("Siri Dictation Speed");
inline const QString backgroundImageContentMode = QStringLiteral("Background Image Content Mode");
inline const QString overlayImage = QStringLiteral("Overlay Image");
inline const QString enableFreeInput = QStringLiteral("Enable Free Input");
inline const QString font = QStringLiteral("Font");
inline const QString keyboardType = QStringLiteral("Keyboard Type");
inline const QString textSize = QStringLiteral("Text Size");
inline const QString textColor = QStringLiteral("Text Color");
inline const QString cursorColor = QStringLiteral("Cursor Color");
inline const QString heroText = QStringLiteral("Hero Text");
inline const QString savePreviousTextList = QStringLiteral("Save Previous Text List");
inline const QString invisibleKeyboard = QStringLiteral("Invisible Keyboard");
inline const QString textList = QStringLiteral("Text List");
inline const QString hideKeyboard = QStringLiteral("Hide Keyboard");
inline const QString disableLocalControl = QStringLiteral("Disable Local Control");
inline const QString clearPreviousTexts = QStringLiteral("Clear Previous Texts");
}  // namespace type_on

// A cue's settings read by name; a value of another type than the one asked for counts as missing.
class TypeOnSettingReader {
public:
    using SettingsByName = std::map<QString, std::shared_ptr<SettingType>>;
    explicit TypeOnSettingReader(const SettingsByName& settings) : settings_(settings) {}

    bool isEmpty() const { return settings_.empty(); }
    std::optional<bool> switchValue(const QString& name) const;
    std::optional<qint64> whole(const QString& name) const;
    std::optional<double> decimal(const QString& name) const;
    // A whole number, or the decimal that the same name holds instead.
    std::optional<double> wholeOrDecimal(const QString& name) const;
    std::optional<QString> choice(const QString& name) const;
    std::optional<QString> text(const QString& name) const;
    std::shared_ptr<ColorSetting> color(const QString& name) const;
    template <class Value>
    std::shared_ptr<Value> value(const QString& name) const {
        const auto found = settings_.find(name);
        return found == settings_.end() ? nullptr : std::dynamic_pointer_cast<Value>(found->second);
    }

private:
    const SettingsByName& settings_;
};

// What the page layout reads of a cue.
struct TypeOnLayoutSettings {
    TextFramePlacing placing = TextFramePlacing::absolute;
    ui::Rect textFrame;
    ui::Size referenceResolution;
    bool autoAdvance = false;
    std::optional<bool> disableScroll;
    bool showKeyboardAtStart = false;
    std::optional<bool> useSpaceKeyForPeriod;
    std::optional<bool> usePassword;
    std::optional<qint64> typeAmount;
    std::optional<bool> overlayLastPhoto;
    bool photoFrameInPercent = false;
    ui::Rect photoFrame;
    std::optional<double> photoCornerRadius;
};

TypeOnLayoutSettings readTypeOnLayoutSettings(const TypeOnSettingReader& settings);

}  // namespace velkaro
