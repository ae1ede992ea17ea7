/*
 * Converts colours between component lists and QColor, and keeps a ColorSetting's float channels
 * and its colour object in step. Also picks the starting title of a choice.
 */
#include "Orbisk/model/plain_settings.h"

namespace orbisk {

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
    fields_ = {red, green, blue, 1};
    fieldsChanged();
}

void ColorSetting::fieldsChanged() {
    // The channels are floats, so the colour gets widened values: 0.2f becomes a double slightly
    // off 0.2.
    color_ = ColorValue::rgb(fields_.red, fields_.green, fields_.blue, fields_.alpha);
}

void ColorSetting::setColor(const ColorValue& color) {
    color_ = color;
    // Other counts leave the channels as they were. A CMYK colour is thus held in color_ only, and
    // a copy, which rebuilds color_ from the channels, does not carry it.
    const auto& c = color.components;
    if (c.size() == 4) {
        fields_ = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3])};
    } else if (c.size() == 2) {
        const auto white = static_cast<float>(c[0]);
        fields_ = {white, white, white, static_cast<float>(c[1])};
    }
}

// EnumSetting

EnumSetting::EnumSetting(const QStringList& list) {
    fields_.list = list;
    // With an empty list the selected title stays empty; first() needs at least one element.
    if (!list.isEmpty()) fields_.selectedTitle = list.first();
}

}  // namespace orbisk
