#include "Velkaro/scenes/typeon/type_on_settings.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"

namespace velkaro {

std::optional<bool> TypeOnSettingReader::switchValue(const QString& name) const {
    if (const auto setting = value<SwitchSetting>(name)) return setting->on;
    return std::nullopt;
}

std::optional<qint64> TypeOnSettingReader::whole(const QString& name) const {
    if (const auto setting = value<NumberSetting>(name)) return setting->defaultValue;
    return std::nullopt;
}

std::optional<double> TypeOnSettingReader::decimal(const QString& name) const {
    if (const auto setting = value<FloatSetting>(name)) return setting->defaultValue;
    return std::nullopt;
}

std::optional<double> TypeOnSettingReader::wholeOrDecimal(const QString& name) const {
    if (const auto fraction = decimal(name)) return fraction;
    if (const auto number = whole(name)) return double(*number);
    return std::nullopt;
}

std::optional<QString> TypeOnSettingReader::choice(const QString& name) const {
    if (const auto setting = value<EnumSetting>(name)) return setting->selectedValue;
    return std::nullopt;
}

std::optional<QString> TypeOnSettingReader::text(const QString& name) const {
    if (const auto setting = value<TextSetting>(name)) return setting->text;
    return std::nullopt;
}

std::shared_ptr<ColorSetting> TypeOnSettingReader::color(const QString& name) const { return value<ColorSetting>(name); }

TypeOnLayoutSettings readTypeOnLayoutSettings(const TypeOnSettingReader& settings) {
    using namespace type_on;
    TypeOnLayoutSettings read;
    read.placing = textFramePlacing(settings.choice(textFrameType), settings.switchValue(usePercentageForTextFrame).value_or(false));
    const auto number = [&](const QString& name) { return settings.wholeOrDecimal(name).value_or(0); };
    read.textFrame = {number(textFrameOriginX), number(textFrameOriginY), number(textFrameSizeWidth), number(textFrameSizeHeight)};
    read.referenceResolution = {number(referenceResolutionWidth), number(referenceResolutionHeight)};
    read.autoAdvance = settings.switchValue(autoAdvance).value_or(false);
    read.disableScroll = settings.switchValue(disableScroll);
    read.showKeyboardAtStart = settings.switchValue(showKeyboardAtStart).value_or(false);
    read.useSpaceKeyForPeriod = settings.switchValue(useSpaceKeyForPeriod);
    read.usePassword = settings.switchValue(usePassword);
    read.typeAmount = settings.whole(numberOfCharactersToType);
    read.overlayLastPhoto = settings.switchValue(overlayLastPhoto);
    read.photoFrameInPercent = settings.switchValue(usePercentageForOverlayFrame).value_or(false);
    const auto whole = [&](const QString& name) { return double(settings.whole(name).value_or(0)); };
    read.photoFrame = {whole(photoFrameOriginX), whole(photoFrameOriginY), whole(photoFrameSizeWidth), whole(photoFrameSizeHeight)};
    if (const auto radius = settings.whole(photoFrameCornerRadius)) read.photoCornerRadius = double(*radius);
    return read;
}

}  // namespace velkaro
