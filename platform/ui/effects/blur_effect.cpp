#include "platform/ui/effects/blur_effect.h"

namespace ui {

namespace {

constexpr double classicSaturation = 1.8;

bool darkTraits(const TraitCollection& traits) { return traits.isDark(); }

}  // namespace

std::optional<BlurEffectStyle> BlurEffect::styleFromId(int id) {
    if (id < int(BlurEffectStyle::ExtraLight) || id > int(BlurEffectStyle::SystemChromeMaterialDark)) return std::nullopt;
    return BlurEffectStyle(id);
}

BlurEffect::Material BlurEffect::material(const TraitCollection& traits) const {
    // The thinner the material, the smaller its blur and the more of the backdrop shows.
    struct Family {
        double radius, lightAlpha, darkAlpha;
    };
    auto family = [](int index) {
        static const Family families[] = {{8, 0.25, 0.35}, {12, 0.42, 0.5}, {16, 0.6, 0.66}, {20, 0.78, 0.82}, {16, 0.75, 0.78}};
        return families[index];
    };
    auto systemMaterial = [&](int index, bool dark) {
        Family f = family(index);
        bool chrome = index == 4;
        Color tint = dark ? Color::white(chrome ? 0.13 : 0.11, f.darkAlpha) : Color::white(chrome ? 0.97 : 1, f.lightAlpha);
        return Material{f.radius, classicSaturation, tint};
    };
    bool dark = darkTraits(traits);
    switch (style_) {
    case BlurEffectStyle::ExtraLight: return {20, classicSaturation, Color::white(0.97, 0.82)};
    case BlurEffectStyle::Light: return {30, classicSaturation, Color::white(1, 0.3)};
    case BlurEffectStyle::Dark: return {20, classicSaturation, Color::white(0.11, 0.73)};
    case BlurEffectStyle::ExtraDark: return {20, classicSaturation, Color::white(0.06, 0.85)};
    case BlurEffectStyle::Regular: return dark ? Material{20, classicSaturation, Color::white(0.11, 0.73)}
                                               : Material{30, classicSaturation, Color::white(1, 0.3)};
    case BlurEffectStyle::Prominent: return dark ? Material{20, classicSaturation, Color::white(0.1, 0.85)}
                                                 : Material{30, classicSaturation, Color::white(1, 0.6)};
    default: break;
    }
    int id = int(style_);
    if (id <= int(BlurEffectStyle::SystemChromeMaterial)) return systemMaterial(id - int(BlurEffectStyle::SystemUltraThinMaterial), dark);
    if (id <= int(BlurEffectStyle::SystemChromeMaterialLight))
        return systemMaterial(id - int(BlurEffectStyle::SystemUltraThinMaterialLight), false);
    return systemMaterial(id - int(BlurEffectStyle::SystemUltraThinMaterialDark), true);
}

double BlurEffect::radius(const TraitCollection& traits) const { return customRadius_.value_or(material(traits).radius); }
double BlurEffect::saturation(const TraitCollection& traits) const {
    return customSaturation_.value_or(material(traits).saturation);
}
Color BlurEffect::tintColor(const TraitCollection& traits) const {
    return customTint_ ? customTint_->resolved(traits) : material(traits).tint;
}

bool BlurEffect::isDark(const TraitCollection& traits) const {
    Color tint = material(traits).tint;
    return tint.red() < 0.5;
}

std::vector<BackdropFilter> BlurEffect::backdropFilters(const TraitCollection& traits) const {
    return {
        {backdrop_filter::gaussianBlur, {{backdrop_filter::inputRadius, radius(traits)}}},
        {backdrop_filter::colorSaturate, {{backdrop_filter::inputAmount, saturation(traits)}}},
    };
}

}  // namespace ui
