/*
 * Builds a whole keyboard for tests and finds its keys and key views. The harness installs
 * temporary preferences, a virtual clock and the device first, then makes the player and keyboard
 * and runs one layout pass, so the keys have views once the constructor returns. Tests move time
 * forward with pump.
 */
#pragma once

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/keyboard/keyboard_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"


#include <memory>

namespace velkaro::testing {

// The identifier must name an existing preset, as the lookup result is dereferenced directly.
inline ui::DeviceProfile phoneProfile(const QString& identifier) { return *ui::Device::preset(identifier); }
// The narrow home-button phone no preset holds.
inline ui::DeviceProfile narrowPhoneProfile() {
    return {QStringLiteral("iPhone8,4"), ui::UserInterfaceIdiom::Phone, {640, 1136}, 2, {20, 0, 0, 0}, false};
}

// Preferences in a temporary file for the test's lifetime.
class ScopedPreferences {
public:
    ScopedPreferences() { foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder_.filePath("prefs.plist"))); }
    // Runs before folder_ is destroyed, so the shared preferences are dropped while their folder
    // still exists.
    ~ScopedPreferences() { foundation::Preferences::setStandard(nullptr); }

private:
    testsupport::TempFolder folder_;
};

// A keyboard on a virtual clock for one imitated device and look, laid out at the screen's width.
class KeyboardHarness {
public:
    explicit KeyboardHarness(const ui::DeviceProfile& profile, Appearance look = Appearance::os16,
                             std::shared_ptr<Language> language = std::make_shared<EnglishLanguage>())
        : device(profile), player(std::make_shared<ScenePlayer>()) {
        // Look and language are set before the keyboard is made, because its set-up picks the key
        // model from them.
        player->setAppearance(look);
        player->language = std::move(language);
        keyboard = ui::make<KeyboardViewController2>(player);
        // The width stays, while viewWillAppear replaces the height of 300. The size must not be
        // zero, or the layout pass would build no key layout for viewFor to use.
        keyboard->view()->setFrame({0, 0, ui::Device::current().screenSize().width, 300});
        keyboard->viewWillAppear(false);
        keyboard->view()->layoutIfNeeded();
    }
    void pump(double seconds = 0) { foundation::pumpMainLoop(clock.clock(), seconds); }
    std::shared_ptr<KeyboardKey> viewFor(const KeyPtr& key) const { return keyboard->layout->viewForKey(key); }
    // The first key of the shown page with that lower-case cap, or of that type.
    KeyPtr keyWithCap(const QString& cap) const {
        KeyPtr found;
        keyboard->keyboard->forEachKey([&](const KeyPtr& key) {
            if (!found && key->lowercaseKeyCap == cap && viewFor(key)) found = key;
        });
        return found;
    }
    KeyPtr keyWithCapCaption(const QString& caption) const {
        KeyPtr found;
        keyboard->keyboard->forEachKey([&](const KeyPtr& key) {
            if (!found && key->uppercaseKeyCap == caption && viewFor(key)) found = key;
        });
        return found;
    }
    KeyPtr keyOfType(Key::KeyType type) const {
        KeyPtr found;
        keyboard->keyboard->forEachKey([&](const KeyPtr& key) {
            if (!found && key->type == type && viewFor(key)) found = key;
        });
        return found;
    }

    // Declaration order matters: preferences, clock and device are in place before the keyboard is
    // built and outlive it, since members are destroyed in reverse order.
    ScopedPreferences preferences;
    foundation::ScopedVirtualClock clock;
    ui::ScopedDevice device;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<KeyboardViewController> keyboard;
};

}  // namespace velkaro::testing
