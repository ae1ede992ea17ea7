/*
 * Moves setting values between JSON records and typed members. Each constructor reads its keys
 * over the members' initial values, and toDictionary writes the same keys back beside the typeID,
 * so a key must be changed in both directions at once. The two ranged kinds pass their numbers
 * through widenRange after reading. Slider, choice and colour values are taken without a range
 * check.
 */
#include "Velkaro/model/value_settings.h"

#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/record_reading.h"

namespace velkaro {

using foundation::JsonObject;

namespace {

const QString textKey = QStringLiteral("Text");
const QString minimumKey = QStringLiteral("Minimum");
const QString maximumKey = QStringLiteral("Maximum");
const QString defaultValueKey = QStringLiteral("DefaultValue");
const QString valueKey = QStringLiteral("Value");
const QString selectedValueKey = QStringLiteral("SelectedValue");
const QString listKey = QStringLiteral("List");
const QString isOnKey = QStringLiteral("IsOn");
const QString redKey = QStringLiteral("Red");
const QString greenKey = QStringLiteral("Green");
const QString blueKey = QStringLiteral("Blue");
const QString alphaKey = QStringLiteral("Alpha");

// The range is widened to include the chosen number, never the number moved into the range.
template <typename Number>
void widenRange(Number& minimum, Number& maximum, Number defaultValue) {
    // Defaults 0 to 99 with a chosen 150 become 0 to 150. A reversed range closes on the chosen
    // number: 50 to 10 with 30 becomes 30 to 30. A NaN fails both comparisons and changes nothing.
    if (defaultValue < minimum) minimum = defaultValue;
    if (maximum < defaultValue) maximum = defaultValue;
}

}  // namespace

// The fallback is the member itself, already initialised by the class, so a missing text leaves it
// empty.
TextSetting::TextSetting(const JsonObject& record) { text = record.string(textKey).value_or(text); }

JsonObject TextSetting::toDictionary() const { return {{keys::typeID, typeID}, {textKey, text}}; }

NumberSetting::NumberSetting(const JsonObject& record) {
    minimum = wholeNumber(record, minimumKey).value_or(minimum);
    maximum = wholeNumber(record, maximumKey).value_or(maximum);
    defaultValue = wholeNumber(record, defaultValueKey).value_or(defaultValue);
    // Must follow all three reads, since any of them may be a default: a record with only Minimum
    // 10 keeps defaultValue 0, and minimum drops to 0.
    widenRange(minimum, maximum, defaultValue);
}

NumberSetting::NumberSetting(qint64 minimum, qint64 maximum, qint64 defaultValue)
    : minimum(minimum), maximum(maximum), defaultValue(defaultValue) {
    // The parameters hide the members, so without this-> only the parameters would be widened.
    widenRange(this->minimum, this->maximum, this->defaultValue);
}

JsonObject NumberSetting::toDictionary() const {
    return {{keys::typeID, typeID}, {minimumKey, minimum}, {maximumKey, maximum}, {defaultValueKey, defaultValue}};
}

FloatSetting::FloatSetting(const JsonObject& record) {
    minimum = floatValue(record, minimumKey).value_or(minimum);
    maximum = floatValue(record, maximumKey).value_or(maximum);
    defaultValue = floatValue(record, defaultValueKey).value_or(defaultValue);
    widenRange(minimum, maximum, defaultValue);
}

JsonObject FloatSetting::toDictionary() const {
    return {{keys::typeID, typeID}, {minimumKey, minimum}, {maximumKey, maximum}, {defaultValueKey, defaultValue}};
}

SliderSetting::SliderSetting(const JsonObject& record) { value = floatValue(record, valueKey).value_or(value); }

JsonObject SliderSetting::toDictionary() const { return {{keys::typeID, typeID}, {valueKey, value}}; }

EnumSetting::EnumSetting(const JsonObject& record) {
    selectedValue = record.string(selectedValueKey).value_or(selectedValue);
    selectionList = stringList(record, listKey).value_or(selectionList);
}

JsonObject EnumSetting::toDictionary() const {
    return {{keys::typeID, typeID}, {selectedValueKey, selectedValue}, {listKey, selectionList}};
}

SwitchSetting::SwitchSetting(const JsonObject& record) { on = record.boolean(isOnKey).value_or(on); }

JsonObject SwitchSetting::toDictionary() const { return {{keys::typeID, typeID}, {isOnKey, on}}; }

ColorSetting::ColorSetting(const JsonObject& record) {
    red = floatValue(record, redKey).value_or(red);
    green = floatValue(record, greenKey).value_or(green);
    blue = floatValue(record, blueKey).value_or(blue);
    alpha = floatValue(record, alphaKey).value_or(alpha);
}

JsonObject ColorSetting::toDictionary() const {
    return {{keys::typeID, typeID}, {redKey, red}, {greenKey, green}, {blueKey, blue}, {alphaKey, alpha}};
}

// A red of 1.2 is carried as an extended RGB component, not cut to 1.
QColor ColorSetting::color() const { return QColor::fromRgbF(red, green, blue, alpha); }

void ColorSetting::setColor(const QColor& color) {
    if (!color.isValid()) {
        // Alpha becomes 0 here as well, unlike the 1 of a record without an Alpha key.
        red = green = blue = alpha = 0;
        return;
    }
    // Converted first so that components below 0 or above 1 survive, and colours given in another
    // model, such as HSV, are stored as RGB.
    const QColor rgb = color.toExtendedRgb();
    red = rgb.redF();
    green = rgb.greenF();
    blue = rgb.blueF();
    alpha = rgb.alphaF();
}

}  // namespace velkaro
