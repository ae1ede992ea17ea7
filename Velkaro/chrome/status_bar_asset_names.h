#pragma once

#include "Velkaro/chrome/status_bar_environment.h"

#include <QString>
#include <QStringList>

namespace velkaro {

// The names of the status bar's pictures for a look, style and value. Where a picture has a fallback,
// the candidates come in the order they are tried.
struct StatusBarAssetNames {
    static inline const QString airplane = QStringLiteral("status_bar_airplane_light");
    static inline const QString airplaneOS16 = QStringLiteral("status_bar_airplane_light_os16");
    static inline const QString headphone = QStringLiteral("icon_status_headphone");
    static inline const QString padlock = QStringLiteral("LockTopIcon");
    static inline const QString phoneGlyph = QStringLiteral("icon_phone_status");
    static inline const QString micIndicator = QStringLiteral("icon_status_camera_lock");
    static inline const QString initialBattery = QStringLiteral("icon_status_battery_100_white");
    static inline const QString mouseWifi = QStringLiteral("mouse_icon_wifi_3");

    // "white" for light content, else "black".
    static QString styleWord(StatusBarStyle style);
    // "_dark" for dark content, else nothing.
    static QString darkSuffix(StatusBarStyle style);

    // The network symbol: Wi-Fi by level or the 4G, 5G or LTE mark; none when the network is off.
    static QStringList network(Network network, StatusBarStyle style, Appearance look, int wifiLevel);
    // None for LocationMode::none.
    static QString location(StatusBarStyle style, LocationMode mode);
    static QString silent(StatusBarStyle style);
    // The battery picture, then the same name without its look suffix.
    static QStringList battery(Appearance look, StatusBarStyle style, double percentage, bool charging);
    // The picture signal view's picture at a level (clamped to 1...4).
    static QString signalLevel(Appearance look, StatusBarStyle style, int level);
    // No service: the picture signal view's emergency picture, and the home-button phone's one.
    static QString signalSos(Appearance look, StatusBarStyle style);
    static QString signalNoService(StatusBarStyle style);
    // The mouse look's own pictures.
    static QString mouseSignal(int level);
    static QString mouseBattery(double percentage);

    // Every name the bar can ask for, once each.
    static QStringList all();
};

}  // namespace velkaro
