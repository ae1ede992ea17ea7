// phone-gallery OUTDIR: renders the phone app's screens to PNG for looking at, on an island, a notched
// and a home-button phone, light and dark: the keypad typing "+1 (555) 123-4567", before the first key,
// with a key held down, after four keys and with the number complete.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

struct Look {
    Appearance appearance;
    const char* name;
};

const Look looks[] = {{Appearance::os15, "os15"}, {Appearance::os18, "os18"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"}};
const char* const devices[] = {"iPhone16,1", "iPhone14,2", "iPhone12,8"};
const QString number = QStringLiteral("+1 (555) 123-4567");

// The keypad after `typed` touches, the next key held down when `holding`.
struct Moment {
    const char* name;
    int typed;
    bool holding;
};

const Moment moments[] = {{"empty", 0, false}, {"holding", 3, true}, {"four", 4, false}, {"complete", 11, false}};

void drive(ScenePlayerViewController& screen, const Moment& moment) {
    if (auto* classic = dynamic_cast<DialerSceneViewController*>(&screen)) {
        for (int i = 0; i < moment.typed; ++i) classic->typeNextNumber();
        if (moment.holding) classic->highlightNextKey();
    } else if (auto* newer = dynamic_cast<DialerOS26SceneViewController*>(&screen)) {
        for (int i = 0; i < moment.typed; ++i) newer->touchEnded();
        if (moment.holding) newer->touchBegan();
    }
}

bool shoot(const QDir& out, const char* device, const Look& look, bool dark, const Moment& moment) {
    const ui::ScopedDevice phone(*ui::Device::preset(QString::fromLatin1(device)));
    PreparedScene scene({makeCue("Dialer", "dialer", {setting("Number to Dial", text(number)),
                                                      setting("StatusBar", choice(dark ? "White" : "Black"))})},
                        look.appearance);
    scene.player->setDarkMode(dark);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    if (const auto screen = scene.root->currentViewController()) {
        drive(*screen, moment);
        scene.pump(moment.holding ? 0.15 : 1);
    }
    const QString name = QStringLiteral("%1-%2-%3-dialer-%4.png")
                             .arg(QString::fromLatin1(device), look.name, dark ? "dark" : "light", moment.name);
    if (!ui::OffscreenHost(window).render().save(out.filePath(name))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: phone-gallery OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    DialerSceneViewController::registerScreen();
    DialerOS26SceneViewController::registerScreen();
    int written = 0;
    bool ok = true;
    for (const char* device : devices)
        for (const Look& look : looks)
            for (const bool dark : {false, true})
                for (const Moment& moment : moments) {
                    const bool shot = shoot(out, device, look, dark, moment);
                    written += shot;
                    ok = ok && shot;
                }
    std::printf("%d pictures written to %s\n", written, qPrintable(out.path()));
    return ok ? 0 : 1;
}
