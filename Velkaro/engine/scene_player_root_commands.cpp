// The root screen's keys, remote key texts, alerts and reset gestures.
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/cues/overlay_cues.h"
#include "Velkaro/cues/overlay_data_lines.h"
#include "Velkaro/cues/screen_off_cue.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/engine/overlay_views.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <QTextStream>

#include <cmath>

namespace velkaro {

namespace {

// Remembered across scenes: the target of the brightness keys and when the last one came.
struct BrightnessKeys {
    std::optional<double> target;
    double lastKeyTime = 0;
};
BrightnessKeys& brightnessKeys() {
    static BrightnessKeys keys;
    return keys;
}

// A key text as one diagnostic line: control characters escaped and a prefix of its own, so it can
// never pose as a line of the inline protocol.
QString keyTextLine(const QString& text) {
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

}  // namespace

// Keys.

std::vector<ScenePlayerRootViewController::Command> ScenePlayerRootViewController::commands() const {
    std::weak_ptr<ScenePlayerRootViewController> weak =
        std::static_pointer_cast<ScenePlayerRootViewController>(std::const_pointer_cast<ViewController>(shared_from_this()));
    const auto on = [weak](auto method) {
        return [weak, method](const QString& input) {
            if (const auto self = weak.lock()) method(*self, input);
        };
    };
    const auto onScreen = [on](void (ScenePlayerViewController::*hook)()) {
        return on([hook](ScenePlayerRootViewController& self, const QString&) {
            if (self.current_) (self.current_.get()->*hook)();
        });
    };
    const auto owner = player();
    std::vector<Command> list;
    const auto typing = onScreen(&ScenePlayerViewController::handleDownKey);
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
                if (tag.size() != 1 || tag == QStringLiteral("1")) continue;
                const unsigned flags = tag.toLower() != tag ? ui::KeyModifierShift : ui::KeyModifierNone;
                list.push_back({tag, flags, on([](ScenePlayerRootViewController& self, const QString& input) {
                                    const auto player = self.player();
                                    if (!player) return;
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
                            if (self.notificationOverlayViews.empty()) {
                                if (self.current_) self.current_->handleEnterKey();
                            } else {
                                self.hideBanners();
                            }
                        })});
        list.push_back({" ", ui::KeyModifierControl, onScreen(&ScenePlayerViewController::togglePlayback)});
        list.push_back({"q", ui::KeyModifierControl, on([](ScenePlayerRootViewController& self, const QString&) { self.resetPlayer(); })});
        const auto brighter = on([](ScenePlayerRootViewController& self, const QString&) { self.stepScreenBrightness(0.025); });
        list.push_back({"=", ui::KeyModifierNone, brighter});
        list.push_back({"+", ui::KeyModifierNone, brighter});
        list.push_back({"-", ui::KeyModifierNone,
                        on([](ScenePlayerRootViewController& self, const QString&) { self.stepScreenBrightness(-0.025); })});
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
    list.push_back({ui::keyInputUpArrow, ui::KeyModifierNone, onScreen(&ScenePlayerViewController::handleUpKey)});
    list.push_back({ui::keyInputRightArrow, ui::KeyModifierNone,
                    on([](ScenePlayerRootViewController& self, const QString&) { self.goToNextStep(); })});
    list.push_back({ui::keyInputLeftArrow, ui::KeyModifierNone, on([](ScenePlayerRootViewController& self, const QString&) {
                        if (const auto player = self.player()) player->goBack();
                    })});
    list.push_back({ui::keyInputDownArrow, ui::KeyModifierNone, typing});
    return list;
}

std::vector<std::shared_ptr<ui::KeyCommand>> ScenePlayerRootViewController::keyCommands() const {
    std::vector<std::shared_ptr<ui::KeyCommand>> keys;
    for (auto& command : commands()) {
        auto key = std::make_shared<ui::KeyCommand>(command.input, command.flags,
                                                    [action = command.action](const ui::KeyCommand& sender) {
                                                        action(sender.input());
                                                    });
        key->setWantsPriorityOverSystemBehavior(true);
        keys.push_back(std::move(key));
    }
    return keys;
}

void ScenePlayerRootViewController::handleRemoteKey(const QString& text) {
    QTextStream(stdout) << keyTextLine(text) << Qt::endl;
    if (text == QStringLiteral("SceneMenu")) {
        resetPlayer();
        return;
    }
    const RemoteKey remote = RemoteKey::parse(text);
    const QString key = remote.input;
    for (auto& command : commands()) {
        if (command.input != key || command.flags != remote.flags) continue;
        foundation::DispatchQueue::main().async([action = command.action, key] { action(key); });
        return;
    }
}

void ScenePlayerRootViewController::goToNextStep() {
    if (overlayImage && overlayImage->isVisible()) {
        if (overlayImage->tapAction) overlayImage->tapAction();
        overlayImage->stopAnimation();
        return;
    }
    const auto owner = player();
    if (!owner) return;
    if (!std::dynamic_pointer_cast<TapToAdvanceOverlayCue>(owner->currentCue)) {
        if (!current_ || !current_->shouldAdvanceOnNextCommand()) return;
    }
    if (!owner->currentCue) return;
    owner->currentCue->cancelWaiting();
    owner->playNextCue(true);
}

void ScenePlayerRootViewController::goToFirstCue() {
    const auto owner = player();
    if (!owner) return;
    owner->currentCallTime = 0;
    if (!owner->allCues.empty()) owner->goToCue(owner->allCues.front());
}

void ScenePlayerRootViewController::selectCalibrationChannel(int mode) {
    calibrationMode_ = calibrationMode_ == mode ? 0 : mode;
    calibrationLabel_->setText(calibrationText());
}

QString ScenePlayerRootViewController::calibrationText() const {
    const auto owner = player();
    if (!owner || calibrationMode_ == 0) return {};
    const std::pair<QString, float> channel = calibrationMode_ == 1   ? std::pair{QStringLiteral("R"), owner->calibrateColorR()}
                                              : calibrationMode_ == 2 ? std::pair{QStringLiteral("G"), owner->calibrateColorG()}
                                                                      : std::pair{QStringLiteral("B"), owner->calibrateColorB()};
    return QStringLiteral("Calibration %1\n%2/255").arg(channel.first).arg(std::lround(channel.second * 255));
}

void ScenePlayerRootViewController::stepCalibration(int step) {
    const auto owner = player();
    if (!owner) return;
    // Rounded, not truncated: a channel stored as n / 255 reads back as n, so unchanged channels never drift.
    const auto whole = [](float factor) { return static_cast<int>(std::lround(factor * 255)); };
    int red = whole(owner->calibrateColorR());
    int green = whole(owner->calibrateColorG());
    int blue = whole(owner->calibrateColorB());
    const int brightness = whole(owner->calibrateColorBrightness());
    int* selected = calibrationMode_ == 1 ? &red : calibrationMode_ == 2 ? &green : calibrationMode_ == 4 ? &blue : nullptr;
    if (selected) *selected = std::clamp(*selected + step, 0, 255);
    owner->setCalibrateColorR(red / 255.0f);
    owner->setCalibrateColorG(green / 255.0f);
    owner->setCalibrateColorB(blue / 255.0f);
    owner->setCalibrateColorBrightness(brightness / 255.0f);
    const double factor = owner->calibrateColorBrightness();
    owner->setCalibrateColor(
        {owner->calibrateColorR() * factor, owner->calibrateColorG() * factor, owner->calibrateColorB() * factor, 1});
    calibrationLabel_->setText(calibrationText());
}

void ScenePlayerRootViewController::stepScreenBrightness(double step) {
    auto& keys = brightnessKeys();
    auto& brightness = ScreenBrightness::shared();
    const double now = foundation::Clock::shared().now();
    double base = brightness.screenBrightness;
    if (keys.target && (now - keys.lastKeyTime < 1.5 || std::abs(*keys.target - brightness.screenBrightness) <= 0.15)) {
        base = *keys.target;
    }
    const double next = std::clamp(base + step, 0.0, 1.0);
    keys.target = next;
    keys.lastKeyTime = now;
    brightness.screenBrightness = next;
}

void ScenePlayerRootViewController::pressesBegan(const std::vector<ui::Press>& presses, const ui::Event& event) {
    QSet<quint32> fresh;
    for (const auto& press : presses) {
        if (!press.key) continue;
        pressedKeys_.insert(quint32(press.key->keyCode));
        fresh.insert(quint32(press.key->keyCode));
    }
    constexpr quint32 keyC = 6, keyH = 11, leftShift = 225, rightShift = 229;
    if ((fresh.contains(keyC) || fresh.contains(keyH)) && pressedKeys_.contains(keyC) && pressedKeys_.contains(keyH) &&
        (pressedKeys_.contains(leftShift) || pressedKeys_.contains(rightShift))) {
        QTextStream(stdout) << "chroma panel: not available in this build\n";
    }
    ViewController::pressesBegan(presses, event);
}

void ScenePlayerRootViewController::pressesEnded(const std::vector<ui::Press>& presses, const ui::Event& event) {
    for (const auto& press : presses) {
        if (press.key) pressedKeys_.remove(quint32(press.key->keyCode));
    }
    ViewController::pressesEnded(presses, event);
}

// Alerts by dictionary.

void ScenePlayerRootViewController::showAlert(const SettingsByName& settings) {
    const AlertCue::Settings values = AlertCue::settingsTable().read(settings);
    const bool advance = values.onDismiss.text() == QStringLiteral("Next Cue");
    const auto style = values.type.text() == QStringLiteral("Alert") ? ui::AlertController::Style::Alert
                                                                     : ui::AlertController::Style::ActionSheet;
    auto alert = ui::make<ui::AlertController>(values.title.text(), values.message.text(), style);
    if (const auto file = values.buttonDataFile.as<TextFileSetting>()) {
        std::weak_ptr<ScenePlayerRootViewController> weak =
            std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());
        bool hasCancel = false;
        for (const auto& line : AlertButtonLine::parseFile(readDataFileText(file->path))) {
            auto buttonStyle = ui::AlertAction::Style::Default;
            if (line.style == AlertButtonLine::Style::destructive) buttonStyle = ui::AlertAction::Style::Destructive;
            // The platform takes one cancel button: later "cancel" rows become default buttons.
            const bool cancel = line.style == AlertButtonLine::Style::cancel && !hasCancel;
            if (cancel) buttonStyle = ui::AlertAction::Style::Cancel;
            auto button = ui::AlertAction::create(line.title, buttonStyle, [weak, advance](ui::AlertAction&) {
                const auto self = weak.lock();
                if (!self || !advance || !self->didEndAlertAction) return;
                const auto action = self->didEndAlertAction;
                action();
            });
            button->setEnabled(line.enabled);
            alert->addAction(button);
            if (cancel) {
                alert->setPreferredAction(button);
                hasCancel = true;
            }
        }
    }
    present(alert, true);
}

// Reset gestures.

bool ScenePlayerRootViewController::isInResetCorner(const QString& mode, ui::Point point) const {
    return reset_->isInCorner(mode, point);
}

bool ScenePlayerRootViewController::passesUnderOverlay(ui::Point point) {
    if (!overlayGestureView_->tapCallback || overlayGestureView_->swipeCallback) return false;
    if (isInResetCorner(resetMode(), point)) return false;
    if (overlayImage && overlayImage->isVisible()) return false;
    const auto root = viewIfLoaded();
    if (!root) return false;
    const auto& subviews = root->subviews();
    auto gesture = std::find(subviews.begin(), subviews.end(), overlayGestureView_);
    while (gesture != subviews.begin()) {
        --gesture;
        const auto found = (*gesture)->hitTest((*gesture)->convertPointFrom(point, root.get()));
        if (!found) continue;
        for (auto view = found; view; view = view->superview()) {
            if (view->associatedObject(QStringLiteral("ScrollsUnderTapOverlay"))) return true;
        }
        return false;
    }
    return false;
}

bool ScenePlayerRootViewController::gestureLayerTakesTouch(ui::Point point) {
    if (overlayHitTestCallback && overlayHitTestCallback(point)) {
        if (passesUnderOverlay(point)) {
            touchLeftToList = point;
            return false;
        }
        return true;
    }
    return isInResetCorner(resetMode(), point);
}

void ScenePlayerRootViewController::resetPlayer() {
    // The reset ends the scene that owns this root: keep it alive until the reset is done.
    const auto self = shared_from_this();
    hideBanners();
    if (overlayImage && overlayImage->isVisible()) {
        if (overlayImage->tapAction) overlayImage->tapAction();
        overlayImage->stopAnimation();
    }
    notificationOverlayViews.clear();
    if (resetAction) {
        if (current_) current_->endScene(false);
        const auto action = resetAction;
        action();
    }
    clearSceneViewControllers();
}

// Dynamic Island.

void ScenePlayerRootViewController::updateDynamicIslandPosition() { island_->updatePosition(); }

void ScenePlayerRootViewController::applyDynamicIslandStyle(const std::optional<QString>& style) { island_->applyStyle(style); }

}  // namespace velkaro
