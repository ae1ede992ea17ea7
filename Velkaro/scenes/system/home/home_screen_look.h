#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/controllers/shared_element_modifiers.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/device.h"
#include "platform/ui/values/font.h"
#include "platform/ui/values/geometry.h"

#include <optional>

namespace velkaro {

class Language;

// The device classes the home screens draw for.
enum class HomeDevice { homeButtonPhone, faceIDPhone, faceIDMaxPhone, iPad };

// The geometry of the imitated device the home screens lay out for.
struct HomeScreenMetrics {
    HomeDevice device = HomeDevice::faceIDPhone;
    ui::Size screenSize;
    ui::EdgeInsets safeAreaInsets;
    // Among the home-button phones: the Plus models' taller, narrower icons and the first SE's.
    bool plusPhone = false, firstSE = false;

    bool isIPad() const { return device == HomeDevice::iPad; }
    bool isFaceIDPhone() const { return device == HomeDevice::faceIDPhone || device == HomeDevice::faceIDMaxPhone; }
    bool isHomeButtonPhone() const { return device == HomeDevice::homeButtonPhone; }

    static HomeScreenMetrics forDevice(const ui::Device& device);
};

// The icon grid of a page: insets, item size and spacings, for a page of the given size.
struct HomeIconGrid {
    ui::EdgeInsets sectionInset;
    ui::Size itemSize;
    double interItemSpacing = 0, lineSpacing = 10;
    // The picture's side inside an item.
    double iconSide = 60;
};

// The dock's shape on a device.
struct HomeDockShape {
    // Inside the screen's sides; none on iPad, whose dock is as wide as its icons.
    std::optional<double> sideInset;
    double stackInset = 20, height = 90, spacing = 30, cornerRadius = 0;
    // Above the screen's bottom; 0 on home-button phones, which sit the dock flush.
    double bottomOffset = 12;
};

// The transition timing of the icons, the dock and the pill for a look.
struct HomeZoomTiming {
    ui::SharedElementModifiers icon;
    // The dock's and, from os26 on, the pill's arrival.
    ui::SharedElementModifiers dockArrival;
    bool pillRises = false;
};

// What the home screens draw a step with.
struct HomeScreenLook {
    using Metrics = HomeScreenMetrics;

    Appearance look = Appearance::os16;
    HomeIconGrid grid;
    HomeDockShape dockShape;
    // Icons on the dock row; at most iconLimit of them.
    double dockItemSize = 80;
    int dockIconLimit = 4;
    ui::Color badgeColor{1, 0, 0};
    ui::Font titleFont = ui::Font::systemFont(12, ui::FontWeight::Medium);
    // The pill on Face-ID phones from os16 on; two page dots on home-button phones.
    bool showsSearchPill = false, showsPageDots = false;
    QString searchImageName;
    std::optional<double> searchImageHeight;
    double searchContentAlpha = 1;
    HomeZoomTiming zoom;

    static HomeScreenLook forLook(Appearance look, const Metrics& metrics, const HomeScreenCue::Settings& settings);

    // The grid of a page of the given size.
    static HomeIconGrid gridFor(Appearance look, const Metrics& metrics, ui::Size page);
    static HomeDockShape dockShapeFor(const Metrics& metrics);
    // The zoom's timing: with the newest looks' springs, or the curve and straight rise of the older ones.
    static HomeZoomTiming zoomTiming(bool springs);
    // The "Search" text's font: smaller in French.
    ui::Font searchFont(const Language& language) const;
};

}  // namespace velkaro
