#pragma once

#include "Orbisk/model/setting_type.h"

#include <QColor>
#include <QStringList>

#include <tuple>
#include <vector>

namespace orbisk {

// One field of a plain value: where it lives in the value's fields, its archive key and its key
// in the scene description (empty: not described).
template <class Fields, class Member>
struct PlainField {
    Member Fields::*member;
    QLatin1String coderKey;
    QLatin1String recordKey;
};
template <class Fields, class Member>
constexpr PlainField<Fields, Member> plainField(Member Fields::*member, QLatin1String coderKey, QLatin1String recordKey) {
    return {member, coderKey, recordKey};
}

// The plain setting classes differ only in their fields. Self names the class (its className
// is also its type name) and holds a `Fields` struct whose static `fields` tuple lists the
// coded fields; copying, taking over, describing and archiving follow from that list.
// A class with values derived from its fields defines fieldsChanged(), run after any change
// of the fields made here.
template <class Self, class Fields>
class PlainSetting : public SettingType {
public:
    SettingTypePtr copyValue() const override {
        auto copy = std::make_shared<Self>();
        PlainSetting& plain = *copy;
        plain.fields_ = fields_;
        plain.afterFieldsChange();
        return copy;
    }
    void takeValue(const SettingType& other) override {
        if (auto source = dynamic_cast<const Self*>(&other)) {
            fields_ = static_cast<const PlainSetting&>(*source).fields_;
            afterFieldsChange();
        }
    }
    QString typeID() const override { return Self::className; }
    QString archiveClassName() const override { return Self::className; }
    foundation::JsonObject exportDictionary() override {
        auto record = SettingType::exportDictionary();
        std::apply([&](const auto&... field) { (describe(record, field), ...); }, Fields::fields);
        return record;
    }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override {
        SettingType::encodeWithCoder(coder);
        std::apply([&](const auto&... field) { (encode(coder, field.coderKey, fields_.*(field.member)), ...); }, Fields::fields);
    }
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder) {
        auto value = std::make_shared<Self>();
        PlainSetting& plain = *value;
        std::apply([&](const auto&... field) { (decode(coder, field.coderKey, plain.fields_.*(field.member)), ...); },
                   Fields::fields);
        plain.afterFieldsChange();
        return value;
    }

protected:
    Fields fields_;

private:
    void afterFieldsChange() {
        if constexpr (requires(Self& self) { self.fieldsChanged(); }) static_cast<Self&>(*this).fieldsChanged();
    }
    template <class Field>
    void describe(foundation::JsonObject& record, const Field& field) const {
        if (!field.recordKey.isEmpty()) record.insert(field.recordKey, fields_.*(field.member));
    }
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, bool value) { coder.encodeBool(key, value); }
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, qint64 value) { coder.encodeInt64(key, value); }
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, float value) { coder.encodeFloat(key, value); }
    // Decimal values of double precision are archived in single precision.
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, double value) {
        coder.encodeFloat(key, static_cast<float>(value));
    }
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, const QString& value) { coder.encodeString(key, value); }
    static void encode(foundation::KeyedArchiver& coder, QLatin1String key, const QStringList& value) {
        coder.encodeStringList(key, value);
    }
    // Numbers and flags read as 0 or false when absent; texts and lists keep their initial value.
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, bool& value) { value = coder.decodeBool(key); }
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, qint64& value) { value = coder.decodeInt64(key); }
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, float& value) { value = coder.decodeFloat(key); }
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, double& value) {
        value = static_cast<double>(coder.decodeFloat(key));
    }
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, QString& value) {
        if (auto text = coder.decodeString(key)) value = *text;
    }
    static void decode(foundation::KeyedUnarchiver& coder, QLatin1String key, QStringList& value) {
        if (auto list = coder.decodeStringList(key)) value = *list;
    }
};

struct SwitchFields {
    bool isOn = false;
    static constexpr auto fields =
        std::make_tuple(plainField(&SwitchFields::isOn, QLatin1String("IsOn"), QLatin1String("IsOn")));
};

// An on/off value.
class SwitchSetting : public PlainSetting<SwitchSetting, SwitchFields> {
public:
    static constexpr QLatin1String className{"SwitchSetting"};
    SwitchSetting() = default;
    explicit SwitchSetting(bool isOn) { fields_.isOn = isOn; }
    bool isOn() const { return fields_.isOn; }
    void setIsOn(bool on) { fields_.isOn = on; }
};

template <class Number>
struct RangeFields {
    Number minimum = 0;
    Number maximum = 0;
    Number defaultValue = 0;
    static constexpr auto fields =
        std::make_tuple(plainField(&RangeFields::minimum, QLatin1String("Minimum"), QLatin1String("Minimum")),
                        plainField(&RangeFields::maximum, QLatin1String("Maximum"), QLatin1String("Maximum")),
                        plainField(&RangeFields::defaultValue, QLatin1String("DefaultValue"), QLatin1String("DefaultValue")));
};

// A number (defaultValue, the author's choice) with its declared range.
template <class Self, class Number>
class RangeSetting : public PlainSetting<Self, RangeFields<Number>> {
public:
    RangeSetting() = default;
    RangeSetting(Number minimum, Number maximum, Number defaultValue) {
        this->fields_ = {minimum, maximum, defaultValue};
    }
    Number minimum() const { return this->fields_.minimum; }
    void setMinimum(Number value) { this->fields_.minimum = value; }
    Number maximum() const { return this->fields_.maximum; }
    void setMaximum(Number value) { this->fields_.maximum = value; }
    Number defaultValue() const { return this->fields_.defaultValue; }
    void setDefaultValue(Number value) { this->fields_.defaultValue = value; }
};

// A whole number with its range.
class NumberSetting : public RangeSetting<NumberSetting, qint64> {
public:
    static constexpr QLatin1String className{"NumberSetting"};
    using RangeSetting::RangeSetting;
};

// A decimal number with its range.
class FloatSetting : public RangeSetting<FloatSetting, float> {
public:
    static constexpr QLatin1String className{"FloatSetting"};
    using RangeSetting::RangeSetting;
};

struct SliderFields {
    double value = 0;
    static constexpr auto fields = std::make_tuple(plainField(&SliderFields::value, QLatin1String("Value"), QLatin1String("Value")));
};

// One decimal value; only ever read from project files. Archived as a 32-bit float.
// It has no copy of its own: copying gives a bare value (no group declares a slider).
class SliderSetting : public PlainSetting<SliderSetting, SliderFields> {
public:
    static constexpr QLatin1String className{"SliderSetting"};
    SliderSetting() = default;
    explicit SliderSetting(double value) { fields_.value = value; }
    double value() const { return fields_.value; }
    void setValue(double value) { fields_.value = value; }
    SettingTypePtr copyValue() const override { return SettingType::copyValue(); }
};

// A colour as the editor's colour well hands it over: its components in its own colour space.
// Four components are red, green, blue, alpha; two are white, alpha; other counts
// (a CMYK colour has five) are kept but carry no RGB meaning.
struct ColorValue {
    std::vector<double> components;
    static ColorValue rgb(double red, double green, double blue, double alpha);
    static ColorValue grey(double white, double alpha);
    // A CMYK QColor gives five components; every other QColor gives its RGB form.
    static ColorValue fromQColor(const QColor& color);
    // Invalid for a component count other than 2, 4 or 5.
    QColor toQColor() const;
    friend bool operator==(const ColorValue&, const ColorValue&) = default;
};

struct ColorFields {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    static constexpr auto fields = std::make_tuple(plainField(&ColorFields::red, QLatin1String("Red"), QLatin1String("Red")),
                                                   plainField(&ColorFields::green, QLatin1String("Green"), QLatin1String("Green")),
                                                   plainField(&ColorFields::blue, QLatin1String("Blue"), QLatin1String("Blue")),
                                                   plainField(&ColorFields::alpha, QLatin1String("Alpha"), QLatin1String("Alpha")));
};

// An RGBA colour: the four components are the value, `color` the same colour as an object.
class ColorSetting : public PlainSetting<ColorSetting, ColorFields> {
public:
    static constexpr QLatin1String className{"ColorSetting"};
    ColorSetting() { fieldsChanged(); }
    // Alpha starts at 1.
    ColorSetting(float red, float green, float blue);
    float red() const { return fields_.red; }
    float green() const { return fields_.green; }
    float blue() const { return fields_.blue; }
    float alpha() const { return fields_.alpha; }
    const ColorValue& color() const { return color_; }
    // Stores the colour, then refreshes the components from it by its component count.
    void setColor(const ColorValue& color);
    // The colour object follows the components.
    void fieldsChanged();

private:
    ColorValue color_;
};

struct TextFields {
    QString text;
    QString placeholder;
    static constexpr auto fields = std::make_tuple(plainField(&TextFields::text, QLatin1String("Text"), QLatin1String("Text")),
                                                   plainField(&TextFields::placeholder, QLatin1String("Placeholder"), QLatin1String()));
};

// A text with the hint shown in an empty field; only the text is the value that leaves the program.
class TextSetting : public PlainSetting<TextSetting, TextFields> {
public:
    static constexpr QLatin1String className{"TextSetting"};
    TextSetting() = default;
    const QString& text() const { return fields_.text; }
    void setText(const QString& text) { fields_.text = text; }
    const QString& placeholder() const { return fields_.placeholder; }
    void setPlaceholder(const QString& placeholder) { fields_.placeholder = placeholder; }
};

struct EnumFields {
    QString selectedTitle;
    QStringList list;
    static constexpr auto fields =
        std::make_tuple(plainField(&EnumFields::selectedTitle, QLatin1String("SelectedTitle"), QLatin1String("SelectedValue")),
                        plainField(&EnumFields::list, QLatin1String("EnumList"), QLatin1String("List")));
};

// One choice from a list of titles. The selected title need not be one of the list.
class EnumSetting : public PlainSetting<EnumSetting, EnumFields> {
public:
    static constexpr QLatin1String className{"EnumSetting"};
    EnumSetting() = default;
    // Selects the list's first title when there is one.
    explicit EnumSetting(const QStringList& list);
    const QString& selectedTitle() const { return fields_.selectedTitle; }
    void setSelectedTitle(const QString& title) { fields_.selectedTitle = title; }
    const QStringList& list() const { return fields_.list; }
    void setList(const QStringList& list) { fields_.list = list; }
};

}  // namespace orbisk
