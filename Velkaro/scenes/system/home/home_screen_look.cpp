/*
 * Turns a device and a look into the numbers a home screen is drawn with: the page grid, the dock,
 * fonts, badge and transition timing. forDevice() reduces the device to a class, its sizes and two
 * flags; forLook() feeds those metrics to gridFor(), dockShapeFor() and zoomTiming() and adds the
 * values that vary with the look. No state is kept between calls. searchFont() is asked later, on
 * the finished value, because it also needs the language.
 */
#include "Velkaro/scenes/system/home/home_screen_look.h"

#include "Velkaro/cues/device_family.h"
#include "Velkaro/model/language.h"

#include <cmath>

namespace velkaro {

namespace {

using enum Appearance;

// Points between a picture's bottom and its item's: the title's room.
constexpr double titleRoom = 25;
constexpr double iPadTitleRoom = 24;

}  // namespace

HomeScreenMetrics HomeScreenMetrics::forDevice(const ui::Device& device) {
    const DeviceFamily family(device.profile());
    HomeScreenMetrics metrics;
    metrics.screenSize = device.screenSize();
    metrics.safeAreaInsets = device.safeAreaInsets();
    // The first match wins, so a device that answers both the Max and the plain Face ID test is
    // classed as a Max, and whatever matches nothing counts as a home-button phone.
    if (family.isIPad()) metrics.device = HomeDevice::iPad;
    else if (family.isIphoneXMax()) metrics.device = HomeDevice::faceIDMaxPhone;
    else if (family.isIphoneX()) metrics.device = HomeDevice::faceIDPhone;
    else metrics.device = HomeDevice::homeButtonPhone;
    metrics.plusPhone = family.isIphonePlus();
    metrics.firstSE = family.isIphoneSE1();
    return metrics;
}

// Works from the page size passed in, not from metrics.screenSize, so one device can be laid out
// for either orientation. iPads return early; phones share one width calculation and differ in
// height and top inset.
HomeIconGrid HomeScreenLook::gridFor(Appearance look, const Metrics& metrics, ui::Size page) {
    const double W = page.width, H = page.height;
    HomeIconGrid grid;
    if (metrics.isIPad()) {
        const bool os17 = lookAtLeast(look, Appearance::os17);
        const double A = os17 ? 98 : 112, B = os17 ? 80 : 0;
        const bool landscape = W > H;
        const int columns = landscape ? 6 : 4, rows = landscape ? 4 : 5;
        // Solves for equal gaps beside and between the columns, then takes 2 points off each, so
        // the row stays narrower than the page. For os17 at 1194 by 834: (1194 - 160 - 588) / 7 -
        // 2 is about 61.7, and the row ends up 14 points short of the width.
        const double g = (W - 2 * B - A * columns) / (columns + 1) - 2;
        // The same for the rows, with 190 points of height set aside and 28 points added to each
        // icon. For os17 at 1194 by 834: (644 - 504) / 5 - 2 = 26, and the 14 added below make it
        // 40.
        double v = (H - 120 - 70 - (28 + A) * rows) / (rows + 1) - 2;
        // A page too short for its rows gives a negative gap. This has to come before the os17
        // addition, which is made on top of the 4.
        if (v < 0) v = 4;
        if (os17) v += 14;
        grid.interItemSpacing = g;
        grid.itemSize = {A, os17 ? A - 4 : A + 12};
        grid.lineSpacing = v;
        grid.sectionInset = {50 + v, B + g, v, B + g};
        // Keeps the picture clear of the title: min(98, 94 - 24) = 70 from os17 on, min(112, 124 -
        // 24) = 100 before.
        grid.iconSide = std::min(A, grid.itemSize.height - iPadTitleRoom);
        return grid;
    }
    double h = metrics.device == HomeDevice::faceIDMaxPhone ? 79 : 73;
    // The width cancels out of s and m: t is W - 4, so s is 0.8 and m is (14 - 2.4) / 2 = 5.8 on
    // every phone. Only c grows with the page, as W / 4 - 2.9, which is 94.6 at 390 points.
    const double q = W / 4 - 1, t = 4 * q, s = (W - t) / 5;
    const double m = (W - (t - 10 + 3 * s)) / 2, c = (W - 2 * m) / 4;
    if (metrics.firstSE) h = 73;
    if (metrics.isFaceIDPhone()) {
        grid.sectionInset = {8 + m, m, m, m};
        grid.itemSize = {c, h + 12};
        grid.lineSpacing = 10;
    } else if (metrics.plusPhone) {
        grid.sectionInset = {20 + m, m, m, m};
        grid.itemSize = {c - 20, h + 14};
        grid.lineSpacing = 0;
    } else {
        grid.sectionInset = {20 + m, m, m, m};
        grid.itemSize = {c, h + 9};
        grid.lineSpacing = 0;
    }
    grid.interItemSpacing = 0;
    // The amount each branch adds to h decides the picture's side: 73 + 12 - 25 = 60 on a Face ID
    // phone, 66 on a Max, 62 on a Plus and 57 on the other home-button phones. The first two equal
    // dockItemSize in forLook(), so a change here needs one there to keep them equal.
    grid.iconSide = grid.itemSize.height - titleRoom;
    return grid;
}

HomeDockShape HomeScreenLook::dockShapeFor(const Metrics& metrics) {
    switch (metrics.device) {
    case HomeDevice::faceIDMaxPhone: return {.sideInset = 14, .stackInset = 8, .height = 106, .spacing = 34, .cornerRadius = 40, .bottomOffset = 14};
    case HomeDevice::faceIDPhone: return {.sideInset = 12, .stackInset = 16, .height = 96, .spacing = 30, .cornerRadius = 36, .bottomOffset = 12};
    case HomeDevice::iPad: return {.sideInset = std::nullopt, .stackInset = 20, .height = 96, .spacing = 30, .cornerRadius = 36, .bottomOffset = 12};
    case HomeDevice::homeButtonPhone: break;
    }
    // Home-button phones are never in the bigger mode: the full-width bar is 90 points high.
    return {.sideInset = 0, .stackInset = 16, .height = 90, .spacing = 30, .cornerRadius = 0, .bottomOffset = 0};
}

HomeScreenLook HomeScreenLook::forLook(Appearance look, const Metrics& metrics, const HomeScreenCue::Settings&) {
    HomeScreenLook style;
    style.look = look;
    style.grid = gridFor(look, metrics, metrics.screenSize);
    style.dockShape = dockShapeFor(metrics);
    switch (metrics.device) {
    // byLook() takes the last entry whose look has been reached: 112 up to os16, 66 from os17 on.
    case HomeDevice::iPad: style.dockItemSize = byLook<double>(look, {{os9, 112}, {os17, 66}}); break;
    case HomeDevice::faceIDMaxPhone: style.dockItemSize = 66; break;
    case HomeDevice::faceIDPhone: style.dockItemSize = 60; break;
    case HomeDevice::homeButtonPhone: style.dockItemSize = 80; break;
    }
    style.dockIconLimit = metrics.isIPad() ? 8 : 4;
    style.badgeColor = byLook<ui::Color>(look, {{os9, ui::Color(1, 0, 0)}, {os26, ui::Color(1, 56 / 255.0, 60 / 255.0)}});
    // Phones keep the struct's 12-point default.
    if (metrics.isIPad()) {
        style.titleFont = ui::Font::systemFont(byLook<double>(look, {{os9, 16}, {os17, 14}}), ui::FontWeight::Medium);
    }
    style.showsSearchPill = metrics.isFaceIDPhone() && lookAtLeast(look, os16);
    style.showsPageDots = metrics.isHomeButtonPhone();
    style.searchImageName = byLook<QString>(look, {{os9, QStringLiteral("icon_home_search")},
                                                   {os18, QStringLiteral("icon_home_search_os18")}});
    style.searchImageHeight = byLook<std::optional<double>>(look, {{os9, std::nullopt}, {os18, 10.0}});
    style.searchContentAlpha = byLook<double>(look, {{os9, 1}, {os26, 0.75}});

    style.zoom = zoomTiming(lookAtLeast(look, os26));
    return style;
}

HomeZoomTiming HomeScreenLook::zoomTiming(bool springs) {
    HomeZoomTiming zoom;
    ui::SharedElementModifiers& icon = zoom.icon;
    icon.masksToBounds = false;
    icon.opacity = 0;
    icon.scale = 5;
    icon.duration = 0.5;
    if (springs) icon.spring = ui::SharedElementModifiers::Spring{250, 24};
    else icon.timingFunction = ui::MediaTimingFunction(0.075, 0.82, 0.165, 1.0);
    ui::SharedElementModifiers& dock = zoom.dockArrival;
    dock.duration = 0.8;
    // Positive y points down, so the dock comes from below its place; with springs it travels
    // twice as far.
    dock.translation = ui::SharedElementModifiers::Translation{0, springs ? 200.0 : 100.0, 0};
    if (springs) {
        dock.spring = ui::SharedElementModifiers::Spring{100, 12};
        dock.delay = 0.1;
    }
    zoom.pillRises = springs;
    return zoom;
}

ui::Font HomeScreenLook::searchFont(const Language& language) const {
    // Tested before the look, so French gets 12 points even where os18 would give 13.
    if (dynamic_cast<const FrenchLanguage*>(&language)) return ui::Font::systemFont(12, ui::FontWeight::Semibold);
    return byLook<ui::Font>(look, {{os9, ui::Font::systemFont(15, ui::FontWeight::Semibold)},
                                   {os18, ui::Font::systemFont(13, ui::FontWeight::Regular)}});
}

}  // namespace velkaro
