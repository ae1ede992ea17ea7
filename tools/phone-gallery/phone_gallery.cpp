// phone-gallery OUTDIR: renders the phone app's screens to PNG for looking at, on an island, a notched
// and a home-button phone, light and dark: the keypad typing "+1 (555) 123-4567", before the first key,
// with a key held down, after four keys and with the number complete; the classic, os26 and os27 contact
// cards pulled down, at rest and scrolled up under their headers.
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"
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

// Ties an appearance to the short name that stands for it in the picture's file name, so names
// have to stay unique within a table or one picture overwrites another.
struct Look {
    Appearance appearance;
    const char* name;
};

// With three devices, two modes and four moments, the four looks here give 4 × 3 × 2 × 4 = 96
// keypad pictures.
const Look looks[] = {{Appearance::os15, "os15"}, {Appearance::os18, "os18"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"}};
const char* const devices[] = {"iPhone16,1", "iPhone14,2", "iPhone12,8"};
// Holds eleven digits, which is the touch count of the "complete" moment; change the two together.
const QString number = QStringLiteral("+1 (555) 123-4567");

// The keypad after `typed` touches, the next key held down when `holding`.
struct Moment {
    const char* name;
    int typed;
    bool holding;
};

// "holding" and "four" show the same fourth key: after three typed keys it is held down in the
// first, and in the second it has been typed.
const Moment moments[] = {{"empty", 0, false}, {"holding", 3, true}, {"four", 4, false}, {"complete", 11, false}};

// Brings the keypad to the moment through whichever interface the screen has. The classic screen
// has calls of its own for typing and highlighting; the newer one is driven by touches, one
// touchEnded per typed key, and a last touchBegan without its touchEnded keeps the key down. A
// screen of neither type is left as it is.
void drive(ScenePlayerViewController& screen, const Moment& moment) {
    if (auto* classic = dynamic_cast<DialerSceneViewController*>(&screen)) {
        for (int i = 0; i < moment.typed; ++i) classic->typeNextNumber();
        if (moment.holding) classic->highlightNextKey();
    } else if (auto* newer = dynamic_cast<DialerOS26SceneViewController*>(&screen)) {
        for (int i = 0; i < moment.typed; ++i) newer->touchEnded();
        if (moment.holding) newer->touchBegan();
    }
}

bool save(const QDir& out, const QString& name, const std::shared_ptr<ui::Window>& window) {
    if (ui::OffscreenHost(window).render().save(out.filePath(name))) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
    return false;
}

bool shoot(const QDir& out, const char* device, const Look& look, bool dark, const Moment& moment) {
    // Declared before the scene, so it is destroyed after it and the device outlasts everything
    // built for the picture. The preset is dereferenced unchecked, so a name added to devices must
    // be one that preset knows.
    const ui::ScopedDevice phone(*ui::Device::preset(QString::fromLatin1(device)));
    PreparedScene scene({makeCue("Dialer", "dialer", {setting("Number to Dial", text(number)),
                                                      setting("StatusBar", choice(dark ? "White" : "Black"))})},
                        look.appearance);
    // The status bar choice in the cue above is the opposite of the mode: white in dark mode,
    // black in light.
    scene.player->setDarkMode(dark);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    if (const auto screen = scene.root->currentViewController()) {
        drive(*screen, moment);
        // A held key is pictured after 0.15 seconds, while the other moments get a full second to
        // settle.
        scene.pump(moment.holding ? 0.15 : 1);
    }
    // The first picture of the run, for example, is "iPhone16,1-os15-light-dialer-empty.png".
    const QString name = QStringLiteral("%1-%2-%3-dialer-%4.png")
                             .arg(QString::fromLatin1(device), look.name, dark ? "dark" : "light", moment.name);
    return save(out, name, window);
}

// The list of the card the screen shows, in any of its looks.
std::shared_ptr<ui::TableView> cardList(const std::shared_ptr<ui::ViewController>& screen) {
    if (const auto classic = std::dynamic_pointer_cast<ContactCardSceneViewController>(screen)) return classic->fakeContacts->tableView;
    const auto newer = std::dynamic_pointer_cast<ContactCard26SceneViewController>(screen);
    // Null also covers a scene without a current controller, because a dynamic cast of an empty
    // pointer gives an empty pointer.
    if (!newer) return nullptr;
    // The newer scene controller holds its card behind a common type, so a second cast finds out
    // which of the two cards it is.
    if (const auto card = std::dynamic_pointer_cast<ContactCard26MainViewController>(newer->fakeContacts)) return card->tableView;
    if (const auto card = std::dynamic_pointer_cast<ContactCard27MainViewController>(newer->fakeContacts)) return card->tableView;
    return nullptr;
}

const Look cardLooks[] = {{Appearance::os17, "os17"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"}};

// The card pulled down by 150 points, at rest, and scrolled 300 points up.
bool shootCard(const QDir& out, const char* device, const Look& look, bool dark, double offset, const char* name) {
    const ui::ScopedDevice phone(*ui::Device::preset(QString::fromLatin1(device)));
    PreparedScene scene({makeCue("ContactCard", "card", {setting("Contact Name", text("Anna Maria")), setting("Phone Number", text("+1 (555) 123-4567")),
                                                         setting("Email Address", text("anna@example.com")),
                                                         setting("Street Address Line 1", text("1 Main Street"))})},
                        look.appearance);
    scene.player->setDarkMode(dark);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1);
    const auto table = cardList(scene.root->currentViewController());
    // Without a list there is nothing to scroll: no picture is written, and the run carries on but
    // ends with exit code 1.
    if (!table) return false;
    // At rest the offset is minus the top inset, so offset counts from there. With an inset of
    // 100, the values -150, 0 and 300 become -250 (pulled down), -100 (at rest) and 200 (scrolled
    // up).
    table->setContentOffset({0, -table->adjustedContentInset().top + offset});
    scene.pump(1);
    return save(out, QStringLiteral("%1-%2-%3-card-%4.png").arg(QString::fromLatin1(device), look.name, dark ? "dark" : "light", name), window);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first. A value already set by the caller is kept.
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
    // All four registrations come before the first scene is prepared, since the loops below go
    // through looks served by different screen classes.
    DialerSceneViewController::registerScreen();
    DialerOS26SceneViewController::registerScreen();
    ContactCardSceneViewController::registerScreen();
    ContactCard26SceneViewController::registerScreen();
    int written = 0;
    bool ok = true;
    for (const char* device : devices)
        for (const Look& look : looks)
            for (const bool dark : {false, true})
                for (const Moment& moment : moments) {
                    const bool shot = shoot(out, device, look, dark, moment);
                    // The bool counts as 0 or 1. The shot is taken before ok is looked at, so one
                    // failure doesn't keep the remaining pictures from being drawn.
                    written += shot;
                    ok = ok && shot;
                }
    for (const char* device : devices)
        for (const Look& look : cardLooks)
            for (const bool dark : {false, true})
                for (const auto& [offset, name] : {std::pair{-150.0, "pulled"}, std::pair{0.0, "rest"}, std::pair{300.0, "scrolled"}}) {
                    const bool shot = shootCard(out, device, look, dark, offset, name);
                    written += shot;
                    ok = ok && shot;
                }
    std::printf("%d pictures written to %s\n", written, qPrintable(out.path()));
    return ok ? 0 : 1;
}
