/*
 * Puts a status bar on a plain offscreen screen and draws it to an image. The constructor stacks
 * the views and hands their root to the offscreen host; apply() then writes one set of values into
 * the bar and lays it out, and render() paints the result. apply() may be called again with other
 * values, and the bar's views are built only the first time. The sample devices at the end supply
 * the screen geometries to construct it with.
 */
#include "Velkaro/chrome/status_bar_preview.h"

#include "platform/ui/hosts/offscreen_host.h"


namespace velkaro {

// Defined here because the header only declares OffscreenHost, and the unique_ptr needs the
// complete type to delete it.
StatusBarPreview::~StatusBarPreview() = default;

// Members are initialised in the order the header declares them. host_ is built from root_ and so
// has to stay declared after it.
StatusBarPreview::StatusBarPreview(const StatusBarDevice& device, const ui::Color& background)
    : device_(device), background_(background),
      root_(ui::make<ui::View>(ui::Rect(ui::Point{}, device.screenSize))),
      cutout_(ui::make<DeviceCutoutView>(device)),
      islandAnchor_(ui::make<ui::View>(DeviceCutoutView::islandFrame(device))),
      bar_(ui::make<ScenePlayerStatusBarView>(device)),
      host_(std::make_unique<ui::OffscreenHost>(root_, device.screenSize, device.scale)) {
    root_->setBackgroundColor(background);
    // Later subviews lie on top, so the bar is drawn over the cut-out, and the cut-out over the
    // anchor.
    root_->addSubview(islandAnchor_);
    root_->addSubview(cutout_);
    root_->addSubview(bar_);
}

void StatusBarPreview::apply(const StatusBarValues& values) {
    StatusBarPlayer player;
    player.appearance = values.look;
    player.wifiLevel = values.wifiLevel;
    bar_->player = player;
    // Held on until all values are in, so that a picture taken right after apply() shows the final
    // state and not one on its way there.
    bar_->disableAnimation = true;
    bar_->rebuildForAppearance();
    // Guards against a second set of views when the values are applied again; later calls reuse
    // the existing ones.
    if (!built_) {
        bar_->buildViews(islandAnchor_);
        built_ = true;
    }
    bar_->statusBarStyle = values.style;
    bar_->connectionType = values.network;
    bar_->carrierLabel->setText(values.carrier);
    // A time of exactly one space is widened to five; other texts, the empty one included, pass
    // through unchanged.
    bar_->timeLabel->setText(values.time == QLatin1String(" ") ? QStringLiteral("     ") : values.time);
    bar_->updateLockIcon();
    bar_->enableAirplane = values.airplane;
    bar_->updateAirplaneMode();
    bar_->signalLevelView()->level = values.signalLevel;
    // Setting the field alone is not relied on to redraw: the level is refreshed after it is
    // written, as the airplane mode and the dot are below.
    bar_->signalLevelView()->refreshLevel();
    bar_->batteryView->isCharging = values.charging;
    bar_->setBatteryLevel(values.batteryLevel);
    bar_->setLocationMode(values.location);
    bar_->statusDotMode = values.dot;
    bar_->updateStatusDot();
    // Layout comes after the texts, icons and levels, so it works with the values just written.
    bar_->layoutForDevice();
    bar_->updateAppearance();
    bar_->disableAnimation = false;
    root_->layoutIfNeeded();
}

QImage StatusBarPreview::render() const {
    return host_->render(background_);
}

const std::vector<SampleDevice>& sampleStatusBarDevices() {
    auto phone = [](ui::Size points, ui::Size pixels) {
        StatusBarDevice device;
        device.screenSize = points;
        device.nativeSize = pixels;
        // The scale follows from the two widths: 1179 / 393 = 3 for the island phone, 828 / 414 =
        // 2 for the plain notched one.
        device.scale = pixels.width / points.width;
        return device;
    };
    static const std::vector<SampleDevice> devices = [&] {
        // iPhone16,1: Dynamic Island.
        StatusBarDevice island = phone({393, 852}, {1179, 2556});
        island.isIphoneX = island.hasDynamicIsland = true;
        // iPhone16,2: the large island phone (also Pro by its minor number).
        StatusBarDevice islandMax = phone({430, 932}, {1290, 2796});
        islandMax.isIphoneX = islandMax.hasDynamicIsland = islandMax.isIphoneXMax = islandMax.isIphonePro = true;
        // iPhone14,2: the 13 family.
        StatusBarDevice thirteen = phone({390, 844}, {1170, 2532});
        thirteen.isIphoneX = thirteen.isIphone13 = thirteen.isIphonePro = true;
        // iPhone10,3: the first notched phone (Pro by its minor number).
        StatusBarDevice notched = phone({375, 812}, {1125, 2436});
        notched.isIphoneX = notched.isIphonePro = true;
        // iPhone12,1: notched, neither large nor Pro.
        StatusBarDevice notchedPlain = phone({414, 896}, {828, 1792});
        notchedPlain.isIphoneX = true;
        // iPhone10,4: home button.
        StatusBarDevice homeButton = phone({375, 667}, {750, 1334});
        // iPad13,4: a new iPad.
        StatusBarDevice pad = phone({834, 1194}, {1668, 2388});
        // isIphoneX stays false, so isClassic() holds for the iPad as for the home-button phone,
        // while isIphoneNormal() holds only for the latter.
        pad.isIPad = pad.isNewIPad = true;
        return std::vector<SampleDevice>{
            {QStringLiteral("island"), island},           {QStringLiteral("island-max"), islandMax},
            {QStringLiteral("thirteen"), thirteen},       {QStringLiteral("notched"), notched},
            {QStringLiteral("notched-plain"), notchedPlain}, {QStringLiteral("home-button"), homeButton},
            {QStringLiteral("ipad"), pad},
        };
    }();
    return devices;
}

// An unknown name gives the first sample, the island phone, instead of failing. The reference
// stays valid because the list is static and constant.
const StatusBarDevice& sampleStatusBarDevice(const QString& name) {
    for (const SampleDevice& sample : sampleStatusBarDevices()) {
        if (sample.name == name) return sample.device;
    }
    return sampleStatusBarDevices().front().device;
}

}  // namespace velkaro
