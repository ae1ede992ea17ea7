#pragma once

#include "Orbisk/model/setting_type.h"

#include <QColor>
#include <QStringList>

#include <vector>

namespace orbisk {

// An on/off value.
class SwitchSetting : public SettingType {
public:
    static constexpr QLatin1String className{"SwitchSetting"};
    explicit SwitchSetting(bool isOn) : isOn_(isOn) {}

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { isOn_ = on; }

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    bool isOn_;
};

// A whole number (defaultValue, the author's choice) with its declared range.
class NumberSetting : public SettingType {
public:
    static constexpr QLatin1String className{"NumberSetting"};
    NumberSetting(qint64 minimum, qint64 maximum, qint64 defaultValue)
        : minimum_(minimum), maximum_(maximum), defaultValue_(defaultValue) {}

    qint64 minimum() const { return minimum_; }
    void setMinimum(qint64 value) { minimum_ = value; }
    qint64 maximum() const { return maximum_; }
    void setMaximum(qint64 value) { maximum_ = value; }
    qint64 defaultValue() const { return defaultValue_; }
    void setDefaultValue(qint64 value) { defaultValue_ = value; }

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    qint64 minimum_;
    qint64 maximum_;
    qint64 defaultValue_;
};

// A decimal number (defaultValue, the author's choice) with its declared range.
class FloatSetting : public SettingType {
public:
    static constexpr QLatin1String className{"FloatSetting"};
    FloatSetting(float minimum, float maximum, float defaultValue)
        : minimum_(minimum), maximum_(maximum), defaultValue_(defaultValue) {}

    float minimum() const { return minimum_; }
    void setMinimum(float value) { minimum_ = value; }
    float maximum() const { return maximum_; }
    void setMaximum(float value) { maximum_ = value; }
    float defaultValue() const { return defaultValue_; }
    void setDefaultValue(float value) { defaultValue_ = value; }

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    float minimum_;
    float maximum_;
    float defaultValue_;
};

// One decimal value; only ever read from project files. Archived as a 32-bit float.
// It has no copy of its own: copying gives a bare value (no group declares a slider).
class SliderSetting : public SettingType {
public:
    static constexpr QLatin1String className{"SliderSetting"};
    explicit SliderSetting(double value) : value_(value) {}

    double value() const { return value_; }
    void setValue(double value) { value_ = value; }

    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    double value_;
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

// An RGBA colour: the four components are the value, `color` the same colour as an object.
class ColorSetting : public SettingType {
public:
    static constexpr QLatin1String className{"ColorSetting"};
    // Alpha starts at 1.
    ColorSetting(float red, float green, float blue);

    float red() const { return red_; }
    float green() const { return green_; }
    float blue() const { return blue_; }
    float alpha() const { return alpha_; }
    const ColorValue& color() const { return color_; }
    // Stores the colour, then refreshes the components from it by its component count.
    void setColor(const ColorValue& color);

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    void setComponents(float red, float green, float blue, float alpha);

    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float alpha_ = 1;
    ColorValue color_;
};

// A text with the hint shown in an empty field; only the text is the value that leaves the program.
class TextSetting : public SettingType {
public:
    static constexpr QLatin1String className{"TextSetting"};
    TextSetting() = default;

    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    const QString& placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& placeholder) { placeholder_ = placeholder; }

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    QString placeholder_;
    QString text_;
};

// One choice from a list of titles. The selected title need not be one of the list.
class EnumSetting : public SettingType {
public:
    static constexpr QLatin1String className{"EnumSetting"};
    // Selects the list's first title when there is one.
    explicit EnumSetting(const QStringList& list);

    const QString& selectedTitle() const { return selectedTitle_; }
    void setSelectedTitle(const QString& title) { selectedTitle_ = title; }
    const QStringList& list() const { return list_; }
    void setList(const QStringList& list) { list_ = list; }

    SettingTypePtr copyValue() const override;
    void takeValue(const SettingType& other) override;
    QString typeID() const override;
    foundation::JsonObject exportDictionary() override;
    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    static foundation::CodingPtr initWithCoder(foundation::KeyedUnarchiver& coder);

private:
    QString selectedTitle_;
    QStringList list_;
};

}  // namespace orbisk
