#include "Velkaro/chrome/status_bar_asset_names.h"

#include <cmath>

namespace velkaro {

namespace {

using enum Appearance;

// Percentages are stored as doubles anyone may write; keep rounding and truncation in integer range.
double bounded(double value) { return std::isfinite(value) ? std::clamp(value, -1000.0, 1000.0) : 0; }

bool isMiddleLook(Appearance look) { return lookAtLeast(look, os16) && !lookAtLeast(look, os27); }

QString fiveGSuffix(Appearance look) {
    if (lookAtLeast(look, os27)) return QStringLiteral("_os27");
    return lookAtLeast(look, os16) ? QStringLiteral("_os16") : QString();
}

QString batterySuffix(Appearance look) {
    if (look == os26) return QStringLiteral("_os26");
    return lookAtLeast(look, os16) && !lookAtLeast(look, os26) ? QStringLiteral("_os16") : QString();
}

bool usesTenStepBattery(Appearance look) { return lookAtLeast(look, os27); }

QString tenStepLevel(double percentage) {
    const int rounded = static_cast<int>(std::round(bounded(percentage) * 100));
    if (rounded == 25 || rounded == 75) return QString::number(rounded);
    const int tens = static_cast<int>(std::round(rounded / 10.0)) * 10;
    return QString::number(tens < 9 ? 10 : std::min(tens, 100));
}

QString classicLevel(Appearance look, double percentage, bool charging) {
    if (charging) return percentage > 0.2 ? QStringLiteral("101") : QStringLiteral("11");
    if (percentage > 0.9) return QStringLiteral("100");
    if (percentage > 0.6) return QStringLiteral("75");
    if (percentage > 0.4) return QStringLiteral("50");
    if (percentage > 0.2) return QStringLiteral("25");
    if (percentage > 0.1) return lookAtLeast(look, os16) ? QStringLiteral("20") : QStringLiteral("10");
    return QStringLiteral("10");
}

}  // namespace

QString StatusBarAssetNames::styleWord(StatusBarStyle style) {
    return style == StatusBarStyle::lightContent ? QStringLiteral("white") : QStringLiteral("black");
}

QString StatusBarAssetNames::darkSuffix(StatusBarStyle style) {
    return style == StatusBarStyle::darkContent ? QStringLiteral("_dark") : QString();
}

QStringList StatusBarAssetNames::network(Network network, StatusBarStyle style, Appearance look,
                                         int wifiLevel) {
    const QString word = styleWord(style);
    switch (network) {
    case Network::off: return {};
    case Network::mobile4g: return {QStringLiteral("status_4g_") + word};
    case Network::lte: return {QStringLiteral("status_lte_") + word};
    case Network::mobile5g: return {QStringLiteral("status_5g_") + word + fiveGSuffix(look)};
    case Network::wifi: break;
    }
    const QString bars = QString::number(wifiLevel < 2 ? 1 : std::min(wifiLevel, 3));
    const QString fullOS16 = QStringLiteral("status_wifi_") + word + QStringLiteral("_os16");
    if (!lookAtLeast(look, os16)) return {QStringLiteral("status_wifi_") + word};
    if (isMiddleLook(look)) {
        if (wifiLevel > 2) return {fullOS16};
        return {QStringLiteral("status_wifi_%1_%2_os16").arg(bars, word)};
    }
    return {QStringLiteral("status_wifi_%1_%2_os27").arg(bars, word), fullOS16};
}

QString StatusBarAssetNames::location(StatusBarStyle style, LocationMode mode) {
    switch (mode) {
    case LocationMode::none: return {};
    case LocationMode::normal: return QStringLiteral("status_location_%1_os14").arg(styleWord(style));
    case LocationMode::geofence: return QStringLiteral("status_location_geofence_") + styleWord(style);
    }
    return {};
}

QString StatusBarAssetNames::silent(StatusBarStyle style) {
    return QStringLiteral("status_silent_%1_os26").arg(styleWord(style));
}

QStringList StatusBarAssetNames::battery(Appearance look, StatusBarStyle style, double percentage, bool charging) {
    const QString word = styleWord(style);
    if (usesTenStepBattery(look)) {
        const QString level = charging ? QStringLiteral("101") : tenStepLevel(percentage);
        const QString name = QStringLiteral("icon_status_battery_%1_%2").arg(level, word);
        return {name + QStringLiteral("_os27"), name};
    }
    const QString name = QStringLiteral("icon_status_battery_%1_%2").arg(classicLevel(look, percentage, charging), word);
    const QString suffix = batterySuffix(look);
    if (suffix.isEmpty()) return {name};
    return {name + suffix, name};
}

QString StatusBarAssetNames::signalLevel(Appearance look, StatusBarStyle style, int level) {
    QString tag = QStringLiteral("os15");
    if (lookAtLeast(look, os27)) {
        tag = QStringLiteral("os27");
    } else if (style == StatusBarStyle::darkContent && lookAtLeast(look, os16)) {
        tag = QStringLiteral("os16");
    }
    return QStringLiteral("status_signal_level_%1%2_%3").arg(std::clamp(level, 1, 4)).arg(darkSuffix(style), tag);
}

QString StatusBarAssetNames::signalSos(Appearance look, StatusBarStyle style) {
    const bool os16Tag = style == StatusBarStyle::darkContent && lookAtLeast(look, os16);
    return QStringLiteral("status_signal_sos%1_%2").arg(darkSuffix(style), os16Tag ? QStringLiteral("os16") : QStringLiteral("os15"));
}

QString StatusBarAssetNames::signalNoService(StatusBarStyle style) {
    return QStringLiteral("status_signal_no_service") + darkSuffix(style);
}

QString StatusBarAssetNames::mouseSignal(int level) { return QStringLiteral("mouse_icon_signal_%1").arg(level); }

QString StatusBarAssetNames::mouseBattery(double percentage) {
    return QStringLiteral("mouse_icon_battery_%1").arg(static_cast<int>(std::trunc(bounded(percentage) * 10)));
}

QStringList StatusBarAssetNames::all() {
    QStringList names = {airplane, airplaneOS16, headphone, padlock, phoneGlyph, micIndicator, initialBattery, mouseWifi};
    // Only the first candidate: a fallback is asked for when the first is missing.
    auto add = [&names](const QStringList& candidates) {
        if (!candidates.isEmpty() && !candidates.front().isEmpty() && !names.contains(candidates.front())) {
            names.append(candidates.front());
        }
    };
    const double percentages[] = {0.05, 0.15, 0.2, 0.21, 0.25, 0.3, 0.35, 0.45, 0.5, 0.55, 0.65, 0.7, 0.75, 0.8, 0.85, 0.95, 1};
    for (int lookIndex = 0; lookIndex <= static_cast<int>(quillon1); ++lookIndex) {
        const auto look = static_cast<Appearance>(lookIndex);
        for (auto style : {StatusBarStyle::darkContent, StatusBarStyle::lightContent}) {
            for (auto kind : {Network::wifi, Network::lte, Network::mobile5g,
                              Network::mobile4g}) {
                for (int wifiLevel = 1; wifiLevel <= 3; ++wifiLevel) add(network(kind, style, look, wifiLevel));
            }
            for (double percentage : percentages) {
                add(battery(look, style, percentage, false));
                add(battery(look, style, percentage, true));
            }
            for (int level = 1; level <= 4; ++level) add({signalLevel(look, style, level)});
            for (const QString& name : {signalSos(look, style), signalNoService(style), silent(style),
                                        location(style, LocationMode::normal),
                                        location(style, LocationMode::geofence)}) {
                add({name});
            }
        }
    }
    for (int level = 0; level <= 4; ++level) add({mouseSignal(level)});
    for (int level = 0; level <= 100; level += 10) add({mouseBattery(level / 100.0)});
    return names;
}

}  // namespace velkaro
