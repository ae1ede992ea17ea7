// Pictures of the camera app screen on the test pattern, per look, in photo and video mode, while
// recording, in Messages mode and with the front camera, and on an iPad; with a decoded frame of a short
// recording beside them, to see that the movie holds the calibrated pattern:
//   camera-gallery OUTDIR [--device MODEL]
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/shared_screen_state.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/display.h"
#include "platform/media/pattern_camera.h"
#include "platform/media/video_asset.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdio>

using namespace velkaro;

namespace {

struct LookName {
    Appearance look;
    const char* name;
};

// Each look is crossed with each variant in main, so 6 looks and 5 variants give 30 phone
// pictures. The name becomes part of the file name.
constexpr LookName looks[] = {{Appearance::os14, "os14"}, {Appearance::os16, "os16"}, {Appearance::os17, "os17"},
                              {Appearance::os18, "os18"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"}};

struct Variant {
    const char* name;
    bool video, recording, messages, front;
};

// The iPad picture in main takes variants[0], so "photo" has to stay first. The recording entry
// sets video too, because picture() passes the two flags on separately.
constexpr Variant variants[] = {{"photo", false, false, false, false}, {"video", true, false, false, false},
                                {"recording", true, true, false, false}, {"messages", false, false, true, false},
                                {"front", false, false, false, true}};

// Frames through the chain while the clock moves on.
void run(foundation::VirtualClock& clock, const MessagesCameraController& front, double seconds) {
    // Steps of a thirtieth of a second: 0.5 seconds make about 15 rounds of the loop. Only the
    // virtual clock moves, so the time asked for is not waited for.
    for (double passed = 0; passed < seconds; passed += 1.0 / 30) {
        clock.advance(1.0 / 30);
        // Work passes between the capture queue and the main event loop. An empty sync block waits
        // for what was queued before it, then the posted events run; several turns let a frame
        // that crosses more than once arrive before the clock moves again.
        for (int turn = 0; turn < 4; ++turn) {
            front.captureManager()->queue().sync([] {});
            QCoreApplication::processEvents();
        }
    }
}

// Builds a fresh screen around the shared controller and player, and returns whether the PNG was
// saved. State left in those two carries over to the next picture, hence the set-up at the top and
// the stopping at the end.
bool picture(const QString& path, Appearance look, const Variant& variant, foundation::VirtualClock& clock,
             const std::shared_ptr<MessagesCameraController>& front, const std::shared_ptr<ScenePlayer>& player) {
    player->setAppearance(look);
    // switchCamera toggles, so it is called only when the controller left by the previous picture
    // faces the other way.
    if (front->isFrontCamera() != variant.front) front->switchCamera();
    auto screen = ui::make<MessagesCameraViewController>(CameraScreenContext::following(player));
    screen->useVideoMode = variant.video;
    screen->isMessagesMode = variant.messages;
    const ui::Size size = ui::Device::current().screenSize();
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, size});
    screen->showAsRoot(window);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    screen->startPreview(true);
    screen->buildInterface();
    run(clock, *front, 0.5);
    if (variant.recording) {
        screen->record();
        // Jumps 5.2 seconds at once, without the frames that run() would push through.
        clock.advance(5.2);
    }
    const bool written = ui::OffscreenHost(window).render().save(path);
    screen->viewWillDisappear(false);
    front->stop(true);
    // Lets the queue and the event loop finish what stop() left behind before the next picture
    // uses the same controller.
    run(clock, *front, 0.1);
    return written;
}

// A second of the calibrated pattern recorded, and the movie's middle frame.
bool recordedFrame(const QString& path, foundation::VirtualClock& clock, const std::shared_ptr<MessagesCameraController>& front) {
    front->setColor(ui::Color(1, 0.5, 1));
    front->start(false);
    run(clock, *front, 0.2);
    if (!front->startRecording(false)) return false;
    run(clock, *front, 1.0);
    bool done = false;
    front->stopRecording(false, 0, [&done](bool, const QString&) { done = true; });
    // This wait is in real time, at most about 2000 × 5 ms = 10 seconds, and pumps events so the
    // completion block can set done.
    for (int wait = 0; wait < 2000 && !done; ++wait) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    front->stop(true);
    front->setColor(ui::Color::whiteColor());
    const auto frame = media::VideoAsset::open(QUrl::fromLocalFile(front->recordingPath()))->frameAt(0.5);
    return frame && frame->save(path);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication, which picks its display platform when it is constructed.
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    QString device = QStringLiteral("iPhone16,1");
    QString outFolder;
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (argument == QStringLiteral("--device") && index + 1 < argc) {
            device = QString::fromLocal8Bit(argv[++index]);
        } else {
            outFolder = argument;
        }
    }
    if (outFolder.isEmpty()) {
        std::fprintf(stderr, "usage: camera-gallery OUTDIR [--device MODEL]\n");
        return 1;
    }
    const QDir out(outFolder);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    foundation::ScopedVirtualClock clock;
    QTemporaryDir documents;
    const auto player = std::make_shared<ScenePlayer>();
    const MessagesCameraController::Scene scene{[player] { return player->isPreparing; },
                                                [player] { return SharedScreenState(player); }};
    const auto front = MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), scene, documents.path());
    MessagesCameraController::setShared(front);
    int written = 0;
    {
        // The device override lasts for this block only, so it has ended before the iPad's begins.
        ui::ScopedDevice scoped(ui::Device::profileFor(device));
        for (const LookName& look : looks) {
            for (const Variant& variant : variants) {
                const QString name = QStringLiteral("%1-%2-%3.png").arg(device, look.name, variant.name);
                // A saved picture adds 1 and a failed one 0; with all saved the total is 30 + 1 +
                // 1 = 32.
                written += picture(out.filePath(name), look.look, variant, clock.clock(), front, player);
            }
        }
    }
    {
        ui::ScopedDevice pad(*ui::Device::preset(QStringLiteral("iPad13,4")));
        written += picture(out.filePath(QStringLiteral("iPad13,4-os26-photo.png")), Appearance::os26, variants[0], clock.clock(), front, player);
    }
    written += recordedFrame(out.filePath(QStringLiteral("recording-frame.png")), clock.clock(), front);
    MessagesCameraController::setShared(nullptr);
    std::printf("%d pictures written to %s\n", written, qPrintable(out.path()));
    return 0;
}
