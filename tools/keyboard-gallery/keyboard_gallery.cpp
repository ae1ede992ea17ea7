// keyboard-gallery OUTDIR: renders the imitated keyboard to PNG for looking at: the English phone
// keyboard in every look, light and dark; its three pages; a lit key with its pop-up; the emoji page;
// the keyboards of the other languages; a home-button phone and the iPad.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"
#include "Velkaro/keyboard/keyboard_view_controller.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "platform/foundation/display.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

using namespace velkaro;

namespace {

// name goes into the picture's file name, so two looks with the same name would overwrite each
// other's pictures.
struct Look {
    Appearance appearance;
    const char* name;
};

const Look looks[] = {
    {Appearance::os9, "os9"},   {Appearance::os10, "os10"}, {Appearance::os11, "os11"},   {Appearance::os12, "os12"},
    {Appearance::os13, "os13"}, {Appearance::os14, "os14"}, {Appearance::os15, "os15"},   {Appearance::os16, "os16"},
    {Appearance::os17, "os17"}, {Appearance::os18, "os18"}, {Appearance::os26, "os26"},   {Appearance::os27, "os27"},
    {Appearance::mouse, "mouse"}, {Appearance::quillon1, "quillon1"},
};

// What lies behind the keys on the phone: the keyboard's own panel.
ui::Color panelColor(const KeyboardEnvironment& environment, bool dark) {
    // The first match wins: an environment that passes this test gets its own colours even if it
    // would also pass the os26 test below.
    if (environment.isOS27PhoneStyle()) return dark ? keyboardDarkBackgroundColor() : keyboardLightBackgroundColor();
    if (lookAtLeast(environment.look(), Appearance::os26)) return dark ? ui::Color::white(0.12) : ui::Color(0.86, 0.87, 0.89);
    return dark ? ui::Color::white(0.17) : ui::Color(209.0 / 255, 212.0 / 255, 217.0 / 255);
}

// The defaults describe the plain case, a light os16 phone with the English letters page, so a
// caller sets only what differs. main() reuses one Shot for several pictures, and whatever it sets
// stays until it is set back.
struct Shot {
    QString device = QStringLiteral("iPhone15,2");
    Appearance look = Appearance::os16;
    bool dark = false;
    std::shared_ptr<Language> language = std::make_shared<EnglishLanguage>();
    bool international = false;
    int page = Keyboard::lettersPage;
    ShiftState shift = ShiftState::disabled;
    // Empty means that no key is pressed.
    QString litCharacter;  // pressed by script, pop-up showing
    bool emojiPage = false;
};

// Each render() builds its own player, keyboard and views. What the pictures share is the folder
// and the virtual clock, which stands still except where render() advances it and is not set back
// between pictures.
class Gallery {
public:
    explicit Gallery(QString folder) : folder_(std::move(folder)) {}

    bool render(const QString& name, const Shot& shot) {
        // Comes first because the keyboard and the screen size below depend on the current device;
        // the choice ends with this call. shot.device must name a known preset, as the result is
        // dereferenced at once.
        ui::ScopedDevice device(*ui::Device::preset(shot.device));
        auto player = std::make_shared<ScenePlayer>();
        // The emoji page follows the process's player; here each picture has a player of its own.
        KeyboardEmojiView::traitsProvider() = [shot] {
            // shot is captured by value because the provider stays installed after render()
            // returns, until the next picture replaces it.
            return EmojiPageTraits{emojiPageLook(shot.look, KeyboardEnvironment::isTablet()), shot.dark};
        };
        // Look, darkness and language go onto the player before the keyboard is made from it and
        // loads its model, so the keyboard is built with them already in place.
        player->setAppearance(shot.look);
        player->setDarkMode(shot.dark);
        player->language = shot.language;
        auto keyboard = ui::make<KeyboardViewController2>(player);
        keyboard->useInternationalMode = shot.international;
        keyboard->loadKeyboardModel();
        const ui::Size screen = ui::Device::current().screenSize();
        // The heights 400 and 300 are provisional, enough for a first layout. Both frames are set
        // again below, once the keyboard's own height is known.
        auto root = ui::make<ui::View>(ui::Rect{0, 0, screen.width, 400});
        keyboard->view()->setFrame({0, 0, screen.width, 300});
        root->addSubview(keyboard->view());
        keyboard->viewWillAppear(false);
        keyboard->view()->layoutIfNeeded();
        keyboard->updateBarIcons();
        keyboard->view()->setBackgroundColor(panelColor(keyboard->environment(), shot.dark));
        root->setBackgroundColor(shot.dark ? ui::Color::black() : ui::Color::whiteColor());
        if (shot.page != Keyboard::lettersPage) {
            keyboard->currentMode = shot.page;
            keyboard->setMode(shot.page);
        }
        // A locked shift keeps the glyph it had: reach it as a typist does, through the shift turned on.
        if (shot.shift == ShiftState::locked) keyboard->setShiftState(ShiftState::enabled);
        // A locked shift therefore gets two calls, enabled and then locked; an enabled one gets a
        // single call, and a disabled one none.
        if (shot.shift != ShiftState::disabled) keyboard->setShiftState(shot.shift);
        if (shot.emojiPage) {
            // The flag is set first, since applyEmojiMode() takes no argument saying which way to
            // switch.
            keyboard->emojiMode = true;
            keyboard->applyEmojiMode();
        }
        // The press happens in the loop's condition, so the loop ends at the first press that
        // succeeds, or after four tries. The result is not kept: the picture is taken either way,
        // and render() reports only whether it was written.
        if (!shot.litCharacter.isEmpty())
            for (int tries = 0; tries < 4 && !keyboard->pressKeyForCharacter(shot.litCharacter, false); ++tries) {}
        // The keyboard sets its own height (the emoji page makes it taller); room above it for pop-ups.
        const double height = keyboard->view()->frame().size.height;
        // Room for the pop-ups: a keyboard 300 high gives a root 420 high, with the keyboard from
        // 120 down to 420.
        const double lift = 120;
        root->setFrame({0, 0, screen.width, height + lift});
        keyboard->view()->setFrame({0, lift, screen.width, height});
        root->layoutIfNeeded();
        // Time moves only here, so animations begun above get half a second to play before the
        // picture is taken, however fast the machine is.
        clock_.advance(0.5);
        const auto written = ui::OffscreenHost(root, root->bounds().size, 3).renderPng(QDir(folder_).filePath(name + ".png"));
        if (!written) QTextStream(stderr) << name << ": " << written.error() << Qt::endl;
        return written.has_value();
    }

private:
    QString folder_;
    foundation::ScopedVirtualClock clock_;
};

}  // namespace

int main(int argc, char** argv) {
    // Called before the QGuiApplication is made, because Qt chooses its platform during that
    // construction.
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: keyboard-gallery OUTDIR" << Qt::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "cannot create " << folder << Qt::endl;
        return 1;
    }
    // The pictures use preferences of their own, so the user's settings neither change them nor
    // get changed. The folder is declared before the gallery and so outlives it; its destructor
    // removes it.
    QTemporaryDir preferencesFolder;
    foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(preferencesFolder.filePath("prefs.plist")));

    Gallery gallery(folder);
    bool ok = true;
    // Fourteen looks, light and dark, give 28 pictures, from look-os9-light to look-quillon1-dark.
    for (const Look& look : looks)
        for (const bool dark : {false, true}) {
            Shot shot;
            shot.look = look.appearance;
            shot.dark = dark;
            // Unlike &&, &= still calls render() after a failure, so one bad picture does not stop
            // the others.
            ok &= gallery.render(QStringLiteral("look-%1-%2").arg(QLatin1String(look.name), dark ? "dark" : "light"), shot);
        }
    for (const Look& look : {Look{Appearance::os16, "os16"}, Look{Appearance::os26, "os26"}, Look{Appearance::os27, "os27"}}) {
        const QString suffix = QLatin1String(look.name);
        // One Shot carries through all eight pictures of a look, so each setting is put back
        // before the next subject: page, then shift, then the lit character. The emoji page comes
        // last and needs no reset.
        Shot shot;
        shot.look = look.appearance;
        for (const auto& [page, name] : {std::pair{0, "letters"}, {1, "numbers"}, {2, "symbols"}}) {
            shot.page = page;
            ok &= gallery.render(QStringLiteral("page-%1-%2").arg(QLatin1String(name), suffix), shot);
        }
        shot.page = 0;
        shot.shift = ShiftState::enabled;
        ok &= gallery.render(QStringLiteral("shift-on-%1").arg(suffix), shot);
        shot.shift = ShiftState::locked;
        ok &= gallery.render(QStringLiteral("shift-locked-%1").arg(suffix), shot);
        shot.shift = ShiftState::disabled;
        shot.litCharacter = QStringLiteral("g");
        ok &= gallery.render(QStringLiteral("lit-key-%1").arg(suffix), shot);
        // On the English layout q stands at the left end of its row, so its pop-up has less room
        // than that of g, which stands mid-row.
        shot.litCharacter = QStringLiteral("q");
        ok &= gallery.render(QStringLiteral("lit-edge-key-%1").arg(suffix), shot);
        shot.litCharacter.clear();
        shot.emojiPage = true;
        ok &= gallery.render(QStringLiteral("emoji-page-%1").arg(suffix), shot);
    }
    const std::pair<const char*, std::shared_ptr<Language>> languages[] = {
        {"german", std::make_shared<GermanLanguage>()},   {"french", std::make_shared<FrenchLanguage>()},
        {"spanish", std::make_shared<SpanishLanguage>()}, {"russian", std::make_shared<RussianLanguage>()},
        {"italian", std::make_shared<ItalianLanguage>()},
    };
    for (const auto& [name, language] : languages) {
        Shot shot;
        shot.language = language;
        // The os16 in the name relies on the default look of Shot, which is not set here. The
        // second picture changes only the look and keeps the language object.
        ok &= gallery.render(QStringLiteral("language-%1-os16").arg(QLatin1String(name)), shot);
        shot.look = Appearance::os26;
        ok &= gallery.render(QStringLiteral("language-%1-os26").arg(QLatin1String(name)), shot);
    }
    // Two devices, three looks and two pictures each, plain and with k lit, make 12.
    for (const auto& [device, name] : {std::pair{"iPhone8,1", "home-button"}, {"iPad13,4", "ipad"}}) {
        for (const Look& look : {Look{Appearance::os14, "os14"}, Look{Appearance::os16, "os16"}, Look{Appearance::os26, "os26"}}) {
            Shot shot;
            shot.device = QString::fromLatin1(device);
            shot.look = look.appearance;
            ok &= gallery.render(QStringLiteral("device-%1-%2").arg(QLatin1String(name), QLatin1String(look.name)), shot);
            shot.litCharacter = QStringLiteral("k");
            ok &= gallery.render(QStringLiteral("device-%1-%2-lit").arg(QLatin1String(name), QLatin1String(look.name)), shot);
        }
    }
    // Zero only when every picture was written. Each failure has already been printed with its
    // picture's name by render().
    return ok ? 0 : 1;
}
