/*
 * Shows a message list inside a simulated phone app and refits it for each step of the scene.
 * setUp creates the controllers, viewDidLoad nests them and connects the list's callbacks, and
 * play pushes a step's look, settings and messages into that same list. The list answers through
 * callbacks that hold the screen weakly: the step's end, a message opening or closing, and a new
 * status colour. The proximity sensor and the audio player are shared by the whole program, so
 * what is set on them here reaches beyond this screen.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/phone/common/phone_pictures.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_player_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_play_cell.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// The strip behind the status bar of a home-button phone.
constexpr double statusStripHeight = 20;

}  // namespace

void VoicemailSceneViewController::registerScreen() {
    // The pictures are registered along with the screen that draws them. The factory ignores the
    // appearance it is given, as the look is read later from screenLook and from each step.
    registerPhonePictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<VoicemailSceneViewController>(); });
}

void VoicemailSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    fakeTabBarController = ui::make<PhoneTabBarController>();
    recents = ui::make<ui::ViewController>();
    favorite = ui::make<ui::ViewController>();
    fakeContacts = ui::make<ui::ViewController>();
    fakeKeypad = ui::make<ui::ViewController>();
    // The list is made as the root of the stack, which is where list() looks for it.
    voicemail = ui::make<ui::NavigationController>(ui::make<VoicemailMainSceneViewController>());
    fakeStatusBarBackgroundView = ui::make<ui::View>();
}

// Takes the bottom of the stack rather than its top, so it still finds the list while a player is
// pushed over it. Null for an empty stack or a root of another type.
std::shared_ptr<VoicemailMainSceneViewController> VoicemailSceneViewController::list() const {
    return voicemail->viewControllers().empty() ? nullptr
                                                : std::dynamic_pointer_cast<VoicemailMainSceneViewController>(voicemail->viewControllers().front());
}

void VoicemailSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    const ScreenLook look = screenLook();
    const auto host = this->host();
    const auto messages = list();
    const VoicemailMetrics metrics = this->metrics();
    const VoicemailLook rows = buildLook();
    // The look goes in before the view loads, so whatever the list draws while loading already has
    // its colours.
    messages->useLook({.looks = this, .look = rows, .metrics = metrics, .calibrationColor = host->calibrationColor()});
    messages->loadViewIfNeeded();
    addChild(fakeTabBarController);
    // Added before the app's view, so the strip lies beneath it.
    view()->addSubview(fakeStatusBarBackgroundView);
    view()->addSubview(fakeTabBarController->view());
    fakeTabBarController->didMoveToParent(shared_from_this());
    // The order must match PhoneTab, whose values play casts to tab indices.
    fakeTabBarController->setPages({favorite, recents, fakeContacts, fakeKeypad, voicemail}, look, {});
    const ui::Color white = look.color(ui::Color::whiteColor());
    fakeTabBarController->view()->setBackgroundColor(white);
    view()->setBackgroundColor(look.isDark() ? ui::Color::black() : white);
    fakeStatusBarBackgroundView->setBackgroundColor(white);
    if (rows.whiteTabBar) fakeTabBarController->tabBar()->setBackgroundColor(white);
    messages->badgeItem = fakeTabBarController->item(PhoneTab::voicemail);
    // This screen owns the list and the list owns its callbacks, so a strong capture would keep
    // both alive for good.
    const auto weak = weakSelf<VoicemailSceneViewController>();
    messages->didEndCallback = foundation::guard(weak, [](VoicemailSceneViewController& screen) { screen.callDidEndAction(); });
    messages->didSelect = foundation::guard(weak, [](VoicemailSceneViewController& screen, bool expanded) { screen.applyExpandedColors(expanded); });
    messages->didChangeStatusColorCallback = [weak](const ui::Color& color) {
        // The colour is applied in a later turn of the main queue, when the screen may be gone,
        // hence the second guard. The look is read then, not when the list reported.
        foundation::DispatchQueue::main().async(foundation::guard(weak, [color](VoicemailSceneViewController& screen) {
            screen.fakeStatusBarBackgroundView->setBackgroundColor(screen.screenLook().color(color));
        }));
    };
}

void VoicemailSceneViewController::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    // A notched phone draws the list under the status bar; a home-button one keeps a strip above it.
    const bool strip = currentMetrics<Metrics>().statusStripAboveApp && !screenLook().isDark();
    // With the strip the app starts at 20 and loses that much height: a view 667 high leaves it
    // 647. In dark mode a home-button phone has no strip either, and the app fills the view.
    const double top = strip ? statusStripHeight : 0;
    fakeStatusBarBackgroundView->setHidden(!strip);
    fakeStatusBarBackgroundView->setFrame({0, 0, bounds.size.width, top});
    fakeTabBarController->view()->setFrame({0, top, bounds.size.width, bounds.size.height - top});
}

void VoicemailSceneViewController::viewDidAppear(bool animated) {
    ScenePlayerViewController::viewDidAppear(animated);
    // Set up off the window, the bar stood under no status bar; on the window it goes below it.
    voicemail->view()->setNeedsLayout();
    // Marking alone would wait for the next layout pass; this moves the bar at once.
    voicemail->view()->layoutIfNeeded();
}

void VoicemailSceneViewController::applyExpandedColors(bool expanded) {
    const ScreenLook look = screenLook();
    const auto host = this->host();
    const auto bar = voicemail->navigationBar();
    if (expanded) {
        bar->setTintColor(look.color(ui::Color::white(0.5)));
        bar->setBarTintColor(look.color(ui::Color::white(0.8)));
    } else {
        bar->setTintColor(look.color(ui::Color::systemBlue()));
        // Without calibration the empty value takes the tint off again and gives the bar back its
        // default ground.
        bar->setBarTintColor(host->calibrates() ? std::optional(host->calibrationColor()) : std::nullopt);
    }
    const ui::Color ground = look.color(expanded ? ui::Color::white(0.8) : ui::Color::whiteColor());
    view()->setBackgroundColor(ground);
    fakeStatusBarBackgroundView->setBackgroundColor(ground);
}

void VoicemailSceneViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    const bool dark = look.isDark();
    list()->useLook({.looks = this, .look = step.look, .metrics = step.metrics, .calibrationColor = step.host.calibrationColor()});
    setPhoneSelectedTitleColor(look.color(phoneTabSelectedTitleColor));
    // Off the window, a detour over the keypad makes the selection below a real change of tab even
    // if voicemail was already selected.
    if (!view()->window()) fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::keypad));
    fakeTabBarController->setSelectedIndex(static_cast<int>(PhoneTab::voicemail));
    fakeTabBarController->tabBar()->setBarStyle(dark ? ui::BarStyle::Black : ui::BarStyle::Default);
    const VoicemailCue::Settings& read = step.settings;
    // Written on each step, on or off, so an earlier step's choice does not linger.
    devices::ProximitySensor::shared()->setMonitoringEnabled(read.useProximity.on());

    // Without a cue just the look, the tab and the sensor are set; the messages stay as they are.
    if (!step.cue) return;
    // A player left open by an earlier step goes before the new messages come, so one that they
    // open is not the one popped.
    if (!std::dynamic_pointer_cast<VoicemailMainSceneViewController>(voicemail->topViewController())) voicemail->popToRootViewController(false);
    const auto messages = list();
    // An unset value leaves the list's field as it was, here and for the fields below.
    if (const auto start = read.startOnMessage.numberIfSet()) messages->startIndex = static_cast<int>(*start);
    if (read.volume) {
        // The setting is a percentage and the player takes a fraction: 75 becomes 0.75.
        const float volume = static_cast<float>(read.volume.number() / 100);
        AudioPlayer::shared()->setVolume(volume);
    }
    if (const auto everywhere = read.tapAnywhereToTogglePlay.onIfSet()) messages->toggleFromEverywhere = *everywhere;
    if (const auto size = read.titleFontSize.numberIfSet()) messages->titleFontSize = static_cast<int>(*size);
    if (const auto size = read.sectionHeaderTitleFontSize.numberIfSet()) messages->headerTitleFontSize = static_cast<int>(*size);
    if (const auto size = read.subtitleFontSize.numberIfSet()) messages->subtitleFontSize = static_cast<int>(*size);
    messages->tableView->setBackgroundColor(dark ? ui::Color::black() : ui::Color::clear());
    messages->setMessages(step.cue->messages);
    // The text is cleared in the records themselves, before the reload builds rows from them.
    if (read.hideTranscript.on())
        for (const auto& message : messages->dataList()) message->transcription.clear();
    messages->updateBadge();
    messages->applyLook();
    messages->tableView->reloadData();
    const auto bar = voicemail->navigationBar();
    ui::TextAttributes titles;
    titles.foregroundColor = dark ? look.color(ui::Color::whiteColor()) : ui::Color::black();
    bar->setTitleTextAttributes(titles);
    if (dark) bar->setBarStyle(ui::BarStyle::Black);
    // Comes after the reload, so the top is found with the new rows in place.
    messages->scrollToTop();
    messages->updateStatusColor();
}

void VoicemailSceneViewController::endScene(bool sameScreenFollows) {
    // The sensor is shared, so left on it would go on into whatever screen follows.
    devices::ProximitySensor::shared()->setMonitoringEnabled(false);
    ScenePlayerViewController::endScene(sameScreenFollows);
}

// Asks just the controller on top. With the list or the older player there, their open cells
// toggle; with another on top, such as the os26 player, no cells are found and the key does
// nothing.
void VoicemailSceneViewController::handleEnterKey() {
    const auto top = voicemail->topViewController();
    std::vector<std::shared_ptr<VoicemailScenePlayCell>> cells;
    if (const auto messages = std::dynamic_pointer_cast<VoicemailMainSceneViewController>(top)) cells = playCellsOf(messages->tableView);
    else if (const auto playerScreen = std::dynamic_pointer_cast<VoicemailPlayerSceneViewController>(top)) cells = playCellsOf(playerScreen->tableView);
    for (const auto& cell : cells) cell->playback()->togglePlaying();
}

}  // namespace velkaro
