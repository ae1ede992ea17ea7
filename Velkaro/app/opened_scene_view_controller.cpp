/*
 * Shows an opened scene's name and cue count over a start button, and plays the scene on a tap.
 * makeDestination wraps the screen in a navigation controller, loadView makes the label and the
 * button, and viewDidLayoutSubviews places them. startScene reads the scene anew from its path,
 * prepares the shared player with its cues and presents the player's root view controller, which
 * the end action dismisses. The button actions and the end action hold weak pointers, so they do
 * not keep the screens alive.
 */
#include "Velkaro/app/opened_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "Velkaro/model/scene.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/values/device.h"

#include <QCoreApplication>

namespace velkaro {

const QString OpenedSceneViewController::startTitle = QStringLiteral("Start");
const QString OpenedSceneViewController::libraryTitle = QStringLiteral("Library");

namespace {

constexpr double startButtonHeight = 50;
constexpr double margin = 20;

}  // namespace

// A null scene is allowed: the title stays empty, the label counts 0 cues and startScene returns
// at once. The body reads the member because the parameter has been moved from.
OpenedSceneViewController::OpenedSceneViewController(std::shared_ptr<Scene> scene) : scene_(std::move(scene)) {
    setTitle(scene_ ? scene_->name() : QString());
}

std::shared_ptr<ui::ViewController> OpenedSceneViewController::makeDestination(std::shared_ptr<Scene> scene) {
    auto screen = ui::make<OpenedSceneViewController>(std::move(scene));
    auto navigation = ui::make<ui::NavigationController>(screen);
    // The navigation controller holds the screen, whose bar button holds this action; a strong
    // pointer in it would close a ring that is never freed.
    std::weak_ptr<ui::NavigationController> weak = navigation;
    ui::navigationItem(*screen)->setLeftBarButtonItem(
        ui::BarButtonItem::withTitle(libraryTitle, ui::BarButtonItemStyle::Plain, [weak](ui::BarButtonItem&) {
            if (auto shown = weak.lock()) shown->dismiss(true);
        }));
    return navigation;
}

void OpenedSceneViewController::loadView() {
    auto root = makeControllerView(ui::Rect({}, ui::Device::current().screenSize()));
    root->setBackgroundColor(ui::Color::whiteColor());
    setView(root);
    summaryLabel_ = ui::make<ui::Label>();
    // The text has a line break between name and count, so the label must not be held to one line.
    summaryLabel_->setNumberOfLines(0);
    summaryLabel_->setTextAlignment(ui::TextAlignment::Center);
    const qsizetype cues = scene_ ? qsizetype(scene_->cues.size()) : 0;
    summaryLabel_->setText((scene_ ? scene_->name() : QString()) + QStringLiteral("\n%1 cues").arg(cues));
    root->addSubview(summaryLabel_);
    startButton_ = ui::make<ui::Button>(ui::ButtonType::System);
    startButton_->setConfiguration(ui::ButtonConfiguration::filled());
    startButton_->setTitle(startTitle, ui::ControlStateNormal);
    // The screen holds the button and the button holds its action, so a strong pointer here would
    // keep the screen alive for good. shared_from_this needs a screen owned by a shared pointer,
    // as makeDestination makes it.
    std::weak_ptr<OpenedSceneViewController> weak = std::static_pointer_cast<OpenedSceneViewController>(shared_from_this());
    startButton_->addAction(
        [weak](ui::Control&) {
            if (auto self = weak.lock()) self->startScene();
        },
        ui::ControlEventTouchUpInside);
    root->addSubview(startButton_);
}

void OpenedSceneViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const ui::Rect bounds = view()->bounds();
    const ui::EdgeInsets safe = view()->safeAreaInsets();
    summaryLabel_->setFrame({margin, bounds.height() / 3, bounds.width() - 2 * margin, 80});
    // Measured up from the bottom: in a view 390 wide and 844 high with a bottom inset of 34, the
    // button starts at 844 - 34 - 20 - 50 = 740 and is 390 - 40 = 350 wide.
    startButton_->setFrame({margin, bounds.height() - safe.bottom - margin - startButtonHeight, bounds.width() - 2 * margin,
                            startButtonHeight});
}

void OpenedSceneViewController::startScene() {
    if (!scene_) return;
    const PlayableScene playable = readPlayableScene(scene_->path());
    // Held in a member because the cues play on after this method has returned; the next start
    // replaces it.
    playing_ = playable.scene;
    const auto player = ScenePlayer::sharedPlayer();
    // The callback lets Qt handle waiting events for up to 20 milliseconds a call, so the window
    // is served during the preparation.
    prepareScene(*player, playable.cues, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    std::weak_ptr<OpenedSceneViewController> weak = std::static_pointer_cast<OpenedSceneViewController>(shared_from_this());
    const auto root = player->rootViewControllerWithEndAction([weak] {
        // Does nothing when the screen is gone or presents nothing, for instance because the
        // player's screen was already dismissed.
        if (auto self = weak.lock(); self && self->presentedViewController()) self->presentedViewController()->dismiss(true);
    });
    if (!root) return;
    root->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    // The first cue is played from the completion, not right after this call, so that the player's
    // screen is presented and first responder by then. The captures keep the screen and the player
    // alive until it runs.
    present(root, false, [root, player] {
        root->becomeFirstResponder();
        player->playNextCue(true);
    });
}

}  // namespace velkaro
