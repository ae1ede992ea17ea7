/*
 * Builds the key commands of a running scene and steps the screen's brightness. commandsFor wraps
 * its actions so that they lock the root when the key comes, then forward to the root, its current
 * screen or its player. Which commands exist depends on the player's typing flag and the cue
 * labels at the time of the call. The brightness target is shared state that outlives a single
 * table.
 */
#include "Velkaro/engine/scene_key_table.h"

#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/ui/views/key_command.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velkaro {

namespace {

// Remembered across scenes: the target of the brightness keys and when the last one came.
struct BrightnessKeys {
    // Empty until the first brightness key, which therefore starts from the screen's own value.
    std::optional<double> target;
    double lastKeyTime = 0;
};
BrightnessKeys& brightnessKeys() {
    static BrightnessKeys keys;
    return keys;
}

}  // namespace

// A newline becomes \x0a, and a backslash is doubled so that a received "\x0a" typed as four
// characters stays distinct from an escaped newline.
QString SceneKeyTable::remoteKeyLine(const QString& text) {
    QString line = QStringLiteral("key: ");
    for (const QChar character : text) {
        if (character.unicode() < 0x20 || character.unicode() == 0x7f) {
            line += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QChar(u'0'));
        } else if (character == u'\\') {
            line += QStringLiteral("\\\\");
        } else {
            line += character;
        }
    }
    return line;
}

std::vector<SceneKeyTable::Command> SceneKeyTable::commandsFor(const std::shared_ptr<ScenePlayerRootViewController>& root) {
    const std::weak_ptr<ScenePlayerRootViewController> weak = root;
    // Turns a callable taking the root and the input into a command's action. A command kept after
    // the root is gone then does nothing.
    const auto on = [weak](auto method) {
        return [weak, method](const QString& input) {
            if (const auto self = weak.lock()) method(*self, input);
        };
    };
    // The same for a hook of the current screen. The screen is looked up when the key comes, so
    // the command follows the scene from screen to screen.
    const auto onScreen = [on](void (ScenePlayerViewController::*hook)()) {
        return on([hook](ScenePlayerRootViewController& self, const QString&) {
            if (self.current_) (self.current_.get()->*hook)();
        });
    };
    const auto owner = root->player();
    std::vector<Command> list;
    const auto typing = onScreen(&ScenePlayerViewController::handleDownKey);
    // Typing mode replaces the cue labels and the other shortcuts below, so a letter reaches the
    // screen instead of jumping in the scene. The 48 characters are listed with and without Shift,
    // which makes 96 commands.
    if (owner && owner->enableTypingAllKeys) {
        const QString characters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789`-=[]\\;',./ ");
        for (const QChar character : characters) {
            list.push_back({QString(character), ui::KeyModifierNone, typing});
            list.push_back({QString(character), ui::KeyModifierShift, typing});
        }
    } else {
        if (owner) {
            for (const auto& cue : owner->allCues) {
                const QString& tag = cue->labelTag;
                // Longer or empty labels cannot be one key press, and "1" is left to the first-cue
                // command below.
                if (tag.size() != 1 || tag == QStringLiteral("1")) continue;
                // "A" differs from its lower case and so needs Shift; "a" and "5" do not.
                const unsigned flags = tag.toLower() != tag ? ui::KeyModifierShift : ui::KeyModifierNone;
                list.push_back({tag, flags, on([](ScenePlayerRootViewController& self, const QString& input) {
                                    const auto player = self.player();
                                    if (!player) return;
                                    // The label is searched again when the key comes, so the
                                    // action holds no cue. If two cues share a label, the first in
                                    // scene order is the one reached.
                                    for (const auto& candidate : player->allCues) {
                                        if (candidate->labelTag != input) continue;
                                        player->goToCue(candidate);
                                        return;
                                    }
                                })});
            }
        }
        const auto next = on([](ScenePlayerRootViewController& self, const QString&) { self.goToNextStep(); });
        for (const char* input : {"t", "y", "p", "e"}) list.push_back({input, ui::KeyModifierNone, typing});
        list.push_back({" ", ui::KeyModifierNone, next});
        list.push_back({"1", ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) { self.goToFirstCue(); })});
        list.push_back({ui::keyInputReturn, ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) {
                            // Return clears the notification banners first; the screen gets it
                            // once there are none.
                            if (self.notificationOverlayViews.empty()) {
                                if (self.current_) self.current_->handleEnterKey();
                            } else {
                                self.hideBanners();
                            }
                        })});
        list.push_back({" ", ui::KeyModifierControl, onScreen(&ScenePlayerViewController::togglePlayback)});
        list.push_back({"q", ui::KeyModifierControl, on([](ScenePlayerRootViewController& self, const QString&) { self.resetPlayer(); })});
        const auto brighter = on([](ScenePlayerRootViewController& self, const QString&) { stepScreenBrightness(0.025); });
        list.push_back({"=", ui::KeyModifierNone, brighter});
        list.push_back({"+", ui::KeyModifierNone, brighter});
        list.push_back({"-", ui::KeyModifierNone,
                        on([](ScenePlayerRootViewController& self, const QString&) { stepScreenBrightness(-0.025); })});
        list.push_back({".", ui::KeyModifierNone, onScreen(&ScenePlayerViewController::handlePeriodKey)});
        const std::pair<const char*, int> channels[] = {{"r", 1}, {"g", 2}, {"b", 4}};
        for (const auto& [input, mode] : channels) {
            list.push_back({input, ui::KeyModifierShift, on([mode](ScenePlayerRootViewController& self, const QString&) {
                                self.selectCalibrationChannel(mode);
                            })});
        }
        list.push_back({"]", ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) { self.stepCalibration(1); })});
        list.push_back({"[", ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) { self.stepCalibration(-1); })});
    }
    // The arrows are added in both modes, so the scene can still be stepped while the space bar is
    // a typing key.
    list.push_back({ui::keyInputUpArrow, ui::KeyModifierNone, onScreen(&ScenePlayerViewController::handleUpKey)});
    list.push_back({ui::keyInputRightArrow, ui::KeyModifierNone,
                    on([](ScenePlayerRootViewController& self, const QString&) { self.goToNextStep(); })});
    list.push_back({ui::keyInputLeftArrow, ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) {
                        if (const auto player = self.player()) player->goBack();
                    })});
    list.push_back({ui::keyInputDownArrow, ui::KeyModifierNone, typing});
    return list;
}

void SceneKeyTable::stepScreenBrightness(double step) {
    auto& keys = brightnessKeys();
    auto& brightness = ScreenBrightness::shared();
    const double now = foundation::Clock::shared().now();
    double base = brightness.screenBrightness;
    // The remembered target is the base within 1.5 seconds of the last key, or later if the screen
    // is within 0.15 of it. With a target of 0.5 and the screen at 0.42, a brighter key gives
    // 0.525; after a pause with the screen at 0.2, the base is 0.2 and the result 0.225.
    if (keys.target && (now - keys.lastKeyTime < 1.5 || std::abs(*keys.target - brightness.screenBrightness) <= 0.15)) {
        base = *keys.target;
    }
    // The clamped value is also what is remembered, so extra presses at full brightness do not
    // pile up: the next darker key goes from 1.0 to 0.975.
    const double next = std::clamp(base + step, 0.0, 1.0);
    keys.target = next;
    keys.lastKeyTime = now;
    brightness.screenBrightness = next;
}

}  // namespace velkaro
