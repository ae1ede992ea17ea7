/*
 * Shows a list of message conversations inside a navigation controller of its own and refreshes
 * both at every step. viewDidLoad builds the pair once and wires the list's end callback, and play
 * then passes each step's look, settings and rows down to them. The flag stayInCue links the two:
 * play sets it, and the callback reads it when a row has been tapped. play uses the controllers
 * made in viewDidLoad, so the view has to be loaded first.
 */
#include "Velkaro/scenes/messages/threads/message_threads_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/kit/scene_kit_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

// Phones without a notch keep the status bar's 20 points above the list.
constexpr double classicStatusBarHeight = 20;

}  // namespace

void MessageThreadsSceneViewController::registerScreen() {
    // The static's initializer runs once per process, so registering the screen again adds neither
    // picture folder a second time.
    static const bool pictures = [] {
        ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/threads"));
        SceneKitPictures::registerFolder();
        return true;
    }();
    (void)pictures;
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<MessageThreadsSceneViewController>(); });
}

void MessageThreadsSceneViewController::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    mainViewController = ui::make<MessageThreadsRootSceneViewController>();
    subNavigationController = ui::make<DarkModeAwareNavigationController>(mainViewController);
    // The screen owns the list and the list holds this callback, so the screen is captured weakly;
    // a strong capture would keep both alive for good.
    mainViewController->didEndCallback = foundation::guard(weakSelf<MessageThreadsSceneViewController>(), [](MessageThreadsSceneViewController& screen) {
        if (!screen.stayInCue) screen.callDidEndAction();
    });
    subNavigationController->navigationBar()->setPrefersLargeTitles(true);
    addChild(subNavigationController);
    const auto navigation = subNavigationController->view();
    view()->addSubview(navigation);
    subNavigationController->didMoveToParent(shared_from_this());
    const MessageThreadsMetrics& metrics = this->metrics();
    subNavigationController->setToolbarHidden(!metrics.systemAtLeast26, false);
    if (metrics.isIphoneX) {
        pinEdgesToSuperview(navigation);
    } else {
        pinToSuperview(navigation, pinLeft | pinRight | pinBottom);
        activate(ui::anchors(navigation).top.constraintEqualTo(ui::anchors(view()).top, classicStatusBarHeight));
    }
}

void MessageThreadsSceneViewController::styleDarkBar(const Step& step) {
    const auto bar = subNavigationController->navigationBar();
    ui::TextAttributes titles;
    const bool dark = step.screenLook.isDark();
    titles.foregroundColor = dark ? ui::Color::whiteColor() : ui::Color::black();
    bar->setTitleTextAttributes(titles);
    // The title colour above is set in both modes, so a light step undoes the white of a dark one.
    if (!dark || !step.look.stylesDarkBar) return;
    bar->setBarStyle(ui::BarStyle::Black);
    bar->setBackgroundColor(ui::Color::black());
}

void MessageThreadsSceneViewController::play(const Step& step) {
    subNavigationController->applyBarTint();
    styleDarkBar(step);
    // A step without a cue shows an empty list.
    static const std::vector<MessageThreadsData> noRows;
    mainViewController->setupList({.screenLook = step.screenLook, .look = step.look, .settings = step.settings,
                                   .rows = step.cue ? step.cue->preparedData : noRows});
    // A cue that doesn't name the setting leaves the flag as an earlier cue set it.
    if (step.settings.stayInCue) stayInCue = step.settings.stayInCue.on();
    // The strip above the list on a home-button phone lies under the status bar: dark in a dark look.
    view()->setBackgroundColor(step.screenLook.color(step.screenLook.isDark() ? ui::Color::black() : ui::Color::whiteColor()));
}

}  // namespace velkaro
