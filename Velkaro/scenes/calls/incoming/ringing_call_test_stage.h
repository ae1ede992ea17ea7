#pragma once

#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <QPainter>

#include <memory>

namespace velkaro::testing {

// One incoming call ringing headless in a window of the phone over a busy, blurred wallpaper, for the
// benchmarks and the gallery: the screen is up and its first frame drawn.
struct RingingCallStage {
    RingingCallStage(Appearance look, bool locked, const QString& phone = QStringLiteral("iPhone16,1"), int system = 26)
        : device(ui::Device::profileFor(phone)) {
        // The rig's running system, put back with the phone when the stage goes.
        ui::Device::current().setSystemVersion(QVersionNumber(system));
        IncomingCallSceneViewController::registerScreen();
        scene = std::make_unique<PreparedScene>(
            CueList{cues.make(QStringLiteral("Incoming"), QStringLiteral("call"),
                              {setting(QStringLiteral("Was locked"), toggle(locked)),
                               setting(QStringLiteral("Caller name"), text(QStringLiteral("Anna Maria")))})},
            look);
        const ui::Size size = currentMetrics<ScreenMetrics>().screenSize;
        const QImage wallpaper = busyWallpaper(int(size.width * 3), int(size.height * 3));
        scene->root->setLockImage(wallpaper);
        scene->root->setHomeImage(wallpaper);
        window = scene->showInWindow();
        scene->start();
        scene->pump(1);
        screen = std::dynamic_pointer_cast<IncomingCallSceneViewController>(scene->root->currentViewController());
        host = std::make_unique<ui::OffscreenHost>(window);
        host->renderFrame();
    }

    static QImage busyWallpaper(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        for (int y = 0; y < height; y += 30) {
            for (int x = 0; x < width; x += 30) painter.fillRect(x, y, 30, 30, QColor::fromHsv((2 * x + y) % 360, 150, 210));
        }
        painter.end();
        return image;
    }

    ui::ScopedDevice device;
    CallTestCues cues;
    std::unique_ptr<PreparedScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<IncomingCallSceneViewController> screen;
    std::unique_ptr<ui::OffscreenHost> host;
};

}  // namespace velkaro::testing
