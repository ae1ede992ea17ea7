#pragma once

#include "Velkaro/model/setting_type.h"

#include <QColor>
#include <QStringList>

namespace velkaro {

class TextSetting : public SettingType {
public:
    explicit TextSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    QString text;
};

// A whole number the author chose; after reading minimum <= defaultValue <= maximum, the range widened to
// include the chosen number.
class NumberSetting : public SettingType {
public:
    explicit NumberSetting(const foundation::JsonObject& record);
    NumberSetting(qint64 minimum, qint64 maximum, qint64 defaultValue);
    foundation::JsonObject toDictionary() const override;

    qint64 minimum = 0;
    qint64 maximum = 99;
    qint64 defaultValue = 0;
};

// A fractional number with a range, widened like a number's.
class FloatSetting : public SettingType {
public:
    explicit FloatSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    float minimum = 0;
    float maximum = 99;
    float defaultValue = 0;
};

// A bare fraction shown as a slider; no range applies.
class SliderSetting : public SettingType {
public:
    explicit SliderSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    float value = 1.0f;
};

// A choice; nothing requires selectedValue to be one of selectionList.
class EnumSetting : public SettingType {
public:
    explicit EnumSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    QString selectedValue;
    QStringList selectionList;
};

class SwitchSetting : public SettingType {
public:
    explicit SwitchSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    bool on = false;
};

// RGBA in the extended sRGB space, components kept as read (no clamping).
class ColorSetting : public SettingType {
public:
    explicit ColorSetting(const foundation::JsonObject& record);
    foundation::JsonObject toDictionary() const override;

    QColor color() const;
    // A colour that gives no RGB components stores 0 in all four.
    void setColor(const QColor& color);

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
};

}  // namespace velkaro
