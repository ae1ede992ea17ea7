// The root screen's keys and remote key texts, alerts and the overlay layer's touches.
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
#include "Velkaro/engine/scene_key_table.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <QTextStream>

#include <cmath>

namespace velkaro {

// Keys.

std::vector<ScenePlayerRootViewController::Command> ScenePlayerRootViewController::commands() const {
    // The method is const but the commands act on the root, so constness is cast away from the
    // shared pointer; the root must already be owned by a shared_ptr. Both keyCommands() and
    // handleRemoteKey() read this list, so a key added to the table answers to the keyboard and
    // the remote alike.
    return SceneKeyTable::commandsFor(
        std::static_pointer_cast<ScenePlayerRootViewController>(std::const_pointer_cast<ViewController>(shared_from_this())));
}

std::vector<std::shared_ptr<ui::KeyCommand>> ScenePlayerRootViewController::keyCommands() const {
    std::vector<std::shared_ptr<ui::KeyCommand>> keys;
    for (auto& command : commands()) {
        // The action is copied into the key command: the list from commands() ends with this loop,
        // while the key commands live on in the returned vector.
        auto key = std::make_shared<ui::KeyCommand>(command.input, command.flags,
                                                    [action = command.action](const ui::KeyCommand& sender) {
                                                        action(sender.input());
                                                    });
        // Lets the scene win keys the system would otherwise use itself, such as arrows that move
        // the focus or scroll.
        key->setWantsPriorityOverSystemBehavior(true);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Echoes the key to standard output, then either resets the scene or looks for a command whose
// input and modifier flags both equal the remote's. The first match wins, and a key without a
// match does nothing beyond the echo.
void ScenePlayerRootViewController::handleRemoteKey(const RemoteKey& remote) {
    QTextStream(stdout) << SceneKeyTable::remoteKeyLine(remote.text) << Qt::endl;
    if (remote.isSceneMenu) {
        resetPlayer();
        return;
    }
    const QString key = remote.input;
    for (auto& command : commands()) {
        if (command.input != key || command.flags != remote.flags) continue;
        // The action runs on a later turn of the main queue, when the command list is gone, so the
        // closure holds its own copies of the action and the key.
        foundation::DispatchQueue::main().async([action = command.action, key] { action(key); });
        return;
    }
}

// The overlay picture takes the step first: while it is visible, its tap action stands in for the
// next cue. Otherwise the scene moves on if the current cue is a TapToAdvanceOverlayCue or the
// screen on show agrees to advance; with neither, the key does nothing.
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
    // Cancelled first: once the player moves on, currentCue may be another cue and the old wait
    // would be left pending.
    owner->currentCue->cancelWaiting();
    owner->playNextCue(true);
}

void ScenePlayerRootViewController::goToFirstCue() {
    const auto owner = player();
    if (!owner) return;
    owner->currentCallTime = 0;
    if (!owner->allCues.empty()) owner->goToCue(owner->allCues.front());
}

// Choosing the channel already chosen switches back to mode 0, which means none. Mode 1 is red, 2
// green and 4 blue; 2 followed by 2 gives 0 and an empty label.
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
    // The factor is shown in steps of 255: 0.5 gives 127.5, which lround takes to 128, so the
    // second line reads 128/255.
    return QStringLiteral("Calibration %1\n%2/255").arg(channel.first).arg(std::lround(channel.second * 255));
}

// Moves the chosen channel by step, in units of 1/255, then builds the shown colour from the three
// channels times the brightness. With red at 250 and a step of 10, the sum 260 is clamped to 255;
// at a brightness of 128/255 the red passed on is then about 0.502. With no channel chosen, the
// same values are written back.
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

// pressedKeys_ gathers the keys held across events, while fresh has just those of this event. The
// chord needs C, H and a Shift held, with C or H newly down: holding Shift and C and then pressing
// H toggles the panel, but adding Shift last to a held C and H does not.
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
        toggleChromaPanel();
    }
    ViewController::pressesBegan(presses, event);
}

// Needed for cancelled presses as well as ended ones, or a key would stay in pressedKeys_ and
// could complete the chord later without being held.
void ScenePlayerRootViewController::releaseKeys(const std::vector<ui::Press>& presses) {
    for (const auto& press : presses) {
        if (press.key) pressedKeys_.remove(quint32(press.key->keyCode));
    }
}

void ScenePlayerRootViewController::pressesEnded(const std::vector<ui::Press>& presses, const ui::Event& event) {
    releaseKeys(presses);
    ViewController::pressesEnded(presses, event);
}

void ScenePlayerRootViewController::pressesCancelled(const std::vector<ui::Press>& presses, const ui::Event& event) {
    releaseKeys(presses);
    ViewController::pressesCancelled(presses, event);
}

void ScenePlayerRootViewController::toggleChromaPanel() {
    if (chromaMainView_) {
        hideChromaPanel();
        return;
    }
    const auto self = std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());
    auto panel = ChromaPanelSlot::make(foundation::guard(self, [](ScenePlayerRootViewController& root) { root.hideChromaPanel(); }));
    if (!panel) return;
    const auto& root = view();
    // The calls keep the platform's order for a child controller: parent first, then the view
    // added between the two appearance calls, then didMoveToParent(). chromaMainView_ is set at
    // the end and marks the panel as shown.
    addChild(panel);
    const auto& panelView = panel->view();
    panelView->setFrame(root->bounds());
    panelView->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    panel->beginAppearanceTransition(true, false);
    root->addSubview(panelView);
    panel->endAppearanceTransition();
    panel->didMoveToParent(shared_from_this());
    chromaMainView_ = std::move(panel);
}

void ScenePlayerRootViewController::hideChromaPanel() {
    // Emptying the member first makes a repeated or nested call return at once, while the local
    // pointer keeps the panel alive until it has left its parent.
    const auto shown = std::exchange(chromaMainView_, nullptr);
    if (!shown) return;
    shown->willMoveToParent(nullptr);
    shown->beginAppearanceTransition(false, false);
    shown->view()->removeFromSuperview();
    shown->endAppearanceTransition();
    shown->removeFromParent();
    // The chroma-key screen held the keys while it showed; the scene's keys come back here.
    becomeFirstResponder();
}

// Alerts by dictionary.

void ScenePlayerRootViewController::showAlert(const SettingsByName& settings) {
    const AlertCue::Settings values = AlertCue::settingsTable().read(settings);
    // Missing, either setting takes its default: "Next Cue", "Alert".
    const bool advance = !values.onDismiss || values.onDismiss.choice<DismissAction>() == DismissAction::nextCue;
    const bool asAlert = !values.type || values.type.choice<AlertCue::Style>() == AlertCue::Style::alert;
    const auto style = asAlert ? ui::AlertController::Style::Alert : ui::AlertController::Style::ActionSheet;
    auto alert = ui::make<ui::AlertController>(values.title.text(), values.message.text(), style);
    if (const auto file = values.buttonDataFile.as<TextFileSetting>()) {
        std::weak_ptr<ScenePlayerRootViewController> weak =
            std::static_pointer_cast<ScenePlayerRootViewController>(shared_from_this());
        bool hasCancel = false;
        for (const auto& line : AlertButtonLine::parseFile(readDataFileText(file->path), file->path)) {
            auto buttonStyle = ui::AlertAction::Style::Default;
            if (line.style == AlertButtonLine::Style::destructive) buttonStyle = ui::AlertAction::Style::Destructive;
            // The platform takes one cancel button: later "cancel" rows become default buttons.
            const bool cancel = line.style == AlertButtonLine::Style::cancel && !hasCancel;
            if (cancel) buttonStyle = ui::AlertAction::Style::Cancel;
            // The button holds the root weakly and reads didEndAlertAction when tapped, not when
            // the alert is built, so a tap after tearDown() has cleared it does nothing. The
            // action runs from a copy because it may replace the member.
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

// Decides whether a touch the tap overlay would take belongs to a marked list beneath it. A swipe
// callback, the reset corner and a visible overlay picture each keep the touch on the overlay.
bool ScenePlayerRootViewController::passesUnderOverlay(ui::Point point) {
    if (!overlayGestureView_->tapCallback || overlayGestureView_->swipeCallback) return false;
    if (isInResetCorner(resetMode(), point)) return false;
    if (overlayImage && overlayImage->isVisible()) return false;
    const auto root = viewIfLoaded();
    if (!root) return false;
    const auto& subviews = root->subviews();
    auto gesture = std::find(subviews.begin(), subviews.end(), overlayGestureView_);
    // Walks from the view just behind the gesture layer towards the back. The first view that
    // answers the hit test decides, even if the answer is no, because it covers whatever lies
    // further back.
    while (gesture != subviews.begin()) {
        --gesture;
        const auto found = (*gesture)->hitTest((*gesture)->convertPointFrom(point, root.get()));
        if (!found) continue;
        // The mark may sit on an ancestor, so a touch on a label inside a marked list counts too.
        for (auto view = found; view; view = view->superview()) {
            if (view->associatedObject(QStringLiteral("ScrollsUnderTapOverlay"))) return true;
        }
        return false;
    }
    return false;
}

// False lets the touch fall through to the views below. A touch given up to a list is remembered
// in touchLeftToList. Where the callback is missing or declines the point, the reset corner is the
// one area still taken.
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
        // The screen is ended before the reset action, which may take the scene apart. The action
        // is copied because tearDown() clears resetAction, which would destroy the function while
        // it runs.
        if (current_) current_->endScene(false);
        const auto action = resetAction;
        action();
    }
    clearSceneViewControllers();
}

// Dynamic Island.

void ScenePlayerRootViewController::updateDynamicIslandPosition() { island_->updatePosition(); }

void ScenePlayerRootViewController::applyDynamicIslandStyle(std::optional<DynamicIslandStyle> style) { island_->applyStyle(style); }

}  // namespace velkaro
