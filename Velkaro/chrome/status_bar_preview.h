#pragma once

#include "Velkaro/chrome/device_cutout_view.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace ui {
class OffscreenHost;
}

namespace velkaro {

// The status values a scene sets, as the theme cue passes them on.
struct StatusBarValues {
    Appearance look = Appearance::os16;
    StatusBarStyle style = StatusBarStyle::lightContent;
    Network network = Network::wifi;
    int wifiLevel = 3;
    int signalLevel = 4;
    int batteryLevel = 80;
    bool charging = false;
    bool airplane = false;
    QString time = QStringLiteral("9:41");
    QString carrier = QStringLiteral("Carrier");
    StatusBarDotMode dot = StatusBarDotMode::none;
    LocationMode location = LocationMode::none;
};

// A phone screen of one colour with the hardware cut-out and the status bar on top, set up the way the
// root screen sets up its bar: for pictures of the bar, its benchmark and its tests.
class StatusBarPreview {
public:
    StatusBarPreview(const StatusBarDevice& device, const ui::Color& background);
    ~StatusBarPreview();

    // Writes the values into the bar in the order the player and the theme cue do.
    void apply(const StatusBarValues& values);
    // Paints again only what changed since the last picture, as a screen that keeps its frame does.
    QImage render() const;

    const std::shared_ptr<ui::View>& root() const { return root_; }
    const std::shared_ptr<ScenePlayerStatusBarView>& bar() const { return bar_; }
    const std::shared_ptr<DeviceCutoutView>& cutout() const { return cutout_; }

private:
    StatusBarDevice device_;
    ui::Color background_;
    std::shared_ptr<ui::View> root_;
    std::shared_ptr<DeviceCutoutView> cutout_;
    std::shared_ptr<ui::View> islandAnchor_;
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
    std::unique_ptr<ui::OffscreenHost> host_;
    bool built_ = false;
};

// A few phones and a tablet of each family, with their device-test answers.
struct SampleDevice {
    QString name;
    StatusBarDevice device;
};
const std::vector<SampleDevice>& sampleStatusBarDevices();
const StatusBarDevice& sampleStatusBarDevice(const QString& name);

}  // namespace velkaro
