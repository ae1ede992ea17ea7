#include "Orbisk/model/plain_settings.h"

namespace orbisk {

namespace {
constexpr QLatin1String isOnKey{"IsOn"};
constexpr QLatin1String minimumKey{"Minimum"};
constexpr QLatin1String maximumKey{"Maximum"};
constexpr QLatin1String defaultValueKey{"DefaultValue"};
constexpr QLatin1String valueKey{"Value"};
constexpr QLatin1String redKey{"Red"};
constexpr QLatin1String greenKey{"Green"};
constexpr QLatin1String blueKey{"Blue"};
constexpr QLatin1String alphaKey{"Alpha"};
constexpr QLatin1String textKey{"Text"};
constexpr QLatin1String placeholderKey{"Placeholder"};
constexpr QLatin1String selectedTitleKey{"SelectedTitle"};
constexpr QLatin1String enumListKey{"EnumList"};
constexpr QLatin1String selectedValueRecordKey{"SelectedValue"};
constexpr QLatin1String listRecordKey{"List"};

constexpr QLatin1String switchName{"SwitchSetting"};
constexpr QLatin1String numberName{"NumberSetting"};
constexpr QLatin1String floatName{"FloatSetting"};
constexpr QLatin1String sliderName{"SliderSetting"};
constexpr QLatin1String colorName{"ColorSetting"};
constexpr QLatin1String textName{"TextSetting"};
constexpr QLatin1String enumName{"EnumSetting"};

// The three range fields shared by the whole and the decimal number.
template <class Number>
void writeRangeRecord(foundation::JsonObject& record, Number minimum, Number maximum, Number defaultValue) {
    record.insert(minimumKey, minimum);
    record.insert(maximumKey, maximum);
    record.insert(defaultValueKey, defaultValue);
}
}  // namespace

// SwitchSetting

SettingTypePtr SwitchSetting::copyValue() const {
    return std::make_shared<SwitchSetting>(isOn_);
}

void SwitchSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const SwitchSetting*>(&other)) isOn_ = source->isOn_;
}

QString SwitchSetting::typeID() const {
    return switchName;
}

foundation::JsonObject SwitchSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(isOnKey, isOn_);
    return record;
}

QString SwitchSetting::archiveClassName() const {
    return className;
}

void SwitchSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeBool(isOnKey, isOn_);
}

foundation::CodingPtr SwitchSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return std::make_shared<SwitchSetting>(coder.decodeBool(isOnKey));
}

// NumberSetting

SettingTypePtr NumberSetting::copyValue() const {
    return std::make_shared<NumberSetting>(minimum_, maximum_, defaultValue_);
}

void NumberSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const NumberSetting*>(&other)) {
        minimum_ = source->minimum_;
        maximum_ = source->maximum_;
        defaultValue_ = source->defaultValue_;
    }
}

QString NumberSetting::typeID() const {
    return numberName;
}

foundation::JsonObject NumberSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    writeRangeRecord(record, minimum_, maximum_, defaultValue_);
    return record;
}

QString NumberSetting::archiveClassName() const {
    return className;
}

void NumberSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeInt64(minimumKey, minimum_);
    coder.encodeInt64(maximumKey, maximum_);
    coder.encodeInt64(defaultValueKey, defaultValue_);
}

foundation::CodingPtr NumberSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return std::make_shared<NumberSetting>(coder.decodeInt64(minimumKey), coder.decodeInt64(maximumKey),
                                           coder.decodeInt64(defaultValueKey));
}

// FloatSetting

SettingTypePtr FloatSetting::copyValue() const {
    return std::make_shared<FloatSetting>(minimum_, maximum_, defaultValue_);
}

void FloatSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const FloatSetting*>(&other)) {
        minimum_ = source->minimum_;
        maximum_ = source->maximum_;
        defaultValue_ = source->defaultValue_;
    }
}

QString FloatSetting::typeID() const {
    return floatName;
}

foundation::JsonObject FloatSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    writeRangeRecord(record, minimum_, maximum_, defaultValue_);
    return record;
}

QString FloatSetting::archiveClassName() const {
    return className;
}

void FloatSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeFloat(minimumKey, minimum_);
    coder.encodeFloat(maximumKey, maximum_);
    coder.encodeFloat(defaultValueKey, defaultValue_);
}

foundation::CodingPtr FloatSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return std::make_shared<FloatSetting>(coder.decodeFloat(minimumKey), coder.decodeFloat(maximumKey),
                                          coder.decodeFloat(defaultValueKey));
}

// SliderSetting

void SliderSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const SliderSetting*>(&other)) value_ = source->value_;
}

QString SliderSetting::typeID() const {
    return sliderName;
}

foundation::JsonObject SliderSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(valueKey, value_);
    return record;
}

QString SliderSetting::archiveClassName() const {
    return className;
}

void SliderSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeFloat(valueKey, static_cast<float>(value_));
}

foundation::CodingPtr SliderSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    return std::make_shared<SliderSetting>(static_cast<double>(coder.decodeFloat(valueKey)));
}

// ColorValue

ColorValue ColorValue::rgb(double red, double green, double blue, double alpha) {
    return {{red, green, blue, alpha}};
}

ColorValue ColorValue::grey(double white, double alpha) {
    return {{white, alpha}};
}

ColorValue ColorValue::fromQColor(const QColor& color) {
    if (color.spec() == QColor::Cmyk) {
        return {{color.cyanF(), color.magentaF(), color.yellowF(), color.blackF(), color.alphaF()}};
    }
    return rgb(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

QColor ColorValue::toQColor() const {
    const auto& c = components;
    switch (c.size()) {
    case 2: return QColor::fromRgbF(c[0], c[0], c[0], c[1]);
    case 4: return QColor::fromRgbF(c[0], c[1], c[2], c[3]);
    case 5: return QColor::fromCmykF(c[0], c[1], c[2], c[3], c[4]);
    default: return {};
    }
}

// ColorSetting

ColorSetting::ColorSetting(float red, float green, float blue) {
    setComponents(red, green, blue, 1);
}

void ColorSetting::setComponents(float red, float green, float blue, float alpha) {
    red_ = red;
    green_ = green;
    blue_ = blue;
    alpha_ = alpha;
    color_ = ColorValue::rgb(red_, green_, blue_, alpha_);
}

void ColorSetting::setColor(const ColorValue& color) {
    color_ = color;
    const auto& c = color.components;
    if (c.size() == 4) {
        red_ = static_cast<float>(c[0]);
        green_ = static_cast<float>(c[1]);
        blue_ = static_cast<float>(c[2]);
        alpha_ = static_cast<float>(c[3]);
    } else if (c.size() == 2) {
        red_ = green_ = blue_ = static_cast<float>(c[0]);
        alpha_ = static_cast<float>(c[1]);
    }
}

SettingTypePtr ColorSetting::copyValue() const {
    auto copy = std::make_shared<ColorSetting>(red_, green_, blue_);
    copy->setComponents(red_, green_, blue_, alpha_);
    return copy;
}

void ColorSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const ColorSetting*>(&other)) {
        setComponents(source->red_, source->green_, source->blue_, source->alpha_);
    }
}

QString ColorSetting::typeID() const {
    return colorName;
}

foundation::JsonObject ColorSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(redKey, red_);
    record.insert(greenKey, green_);
    record.insert(blueKey, blue_);
    record.insert(alphaKey, alpha_);
    return record;
}

QString ColorSetting::archiveClassName() const {
    return className;
}

void ColorSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeFloat(redKey, red_);
    coder.encodeFloat(greenKey, green_);
    coder.encodeFloat(blueKey, blue_);
    coder.encodeFloat(alphaKey, alpha_);
}

foundation::CodingPtr ColorSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto value = std::make_shared<ColorSetting>(0, 0, 0);
    value->setComponents(coder.decodeFloat(redKey), coder.decodeFloat(greenKey), coder.decodeFloat(blueKey),
                         coder.decodeFloat(alphaKey));
    return value;
}

// TextSetting

SettingTypePtr TextSetting::copyValue() const {
    auto copy = std::make_shared<TextSetting>();
    copy->placeholder_ = placeholder_;
    copy->text_ = text_;
    return copy;
}

void TextSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const TextSetting*>(&other)) {
        placeholder_ = source->placeholder_;
        text_ = source->text_;
    }
}

QString TextSetting::typeID() const {
    return textName;
}

foundation::JsonObject TextSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(textKey, text_);
    return record;
}

QString TextSetting::archiveClassName() const {
    return className;
}

void TextSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeString(textKey, text_);
    coder.encodeString(placeholderKey, placeholder_);
}

foundation::CodingPtr TextSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto value = std::make_shared<TextSetting>();
    if (auto text = coder.decodeString(textKey)) value->text_ = *text;
    if (auto placeholder = coder.decodeString(placeholderKey)) value->placeholder_ = *placeholder;
    return value;
}

// EnumSetting

EnumSetting::EnumSetting(const QStringList& list) : list_(list) {
    if (!list_.isEmpty()) selectedTitle_ = list_.first();
}

SettingTypePtr EnumSetting::copyValue() const {
    auto copy = std::make_shared<EnumSetting>(list_);
    copy->selectedTitle_ = selectedTitle_;
    return copy;
}

void EnumSetting::takeValue(const SettingType& other) {
    if (auto source = dynamic_cast<const EnumSetting*>(&other)) {
        selectedTitle_ = source->selectedTitle_;
        list_ = source->list_;
    }
}

QString EnumSetting::typeID() const {
    return enumName;
}

foundation::JsonObject EnumSetting::exportDictionary() {
    auto record = SettingType::exportDictionary();
    record.insert(selectedValueRecordKey, selectedTitle_);
    record.insert(listRecordKey, list_);
    return record;
}

QString EnumSetting::archiveClassName() const {
    return className;
}

void EnumSetting::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    SettingType::encodeWithCoder(coder);
    coder.encodeString(selectedTitleKey, selectedTitle_);
    coder.encodeStringList(enumListKey, list_);
}

foundation::CodingPtr EnumSetting::initWithCoder(foundation::KeyedUnarchiver& coder) {
    auto value = std::make_shared<EnumSetting>(QStringList{});
    if (auto title = coder.decodeString(selectedTitleKey)) value->selectedTitle_ = *title;
    if (auto list = coder.decodeStringList(enumListKey)) value->list_ = *list;
    return value;
}

}  // namespace orbisk
