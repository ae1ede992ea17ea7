// The start sequence of the scene screen: checks, permissions, preparation and the hand-over to the player.
#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/library/permission_alert_texts.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/scenescreen/custom_fonts.h"
#include "Velkaro/scenescreen/preparation_progress.h"
#include "Velkaro/scenescreen/scene_view_controller.h"
#include "platform/devices/device_services.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/progress_hud.h"
#include "platform/ui/values/device.h"

#include <algorithm>

namespace velkaro {

namespace {

using devices::AuthorizationStatus;
using devices::Permission;

// The member pointer chooses which need is asked about. An empty list needs nothing, so the
// permission steps then pass straight on.
bool anyCue(const CueList& cues, bool (Cue::*needs)() const) {
    return std::any_of(cues.begin(), cues.end(), [needs](const auto& cue) { return ((*cue).*needs)(); });
}

// Runs the continuation on the main queue whatever thread the answer came on.
void onMain(std::function<void()> work) { foundation::DispatchQueue::main().async(std::move(work)); }

}  // namespace

// In the skip mode the picked rows are returned; with none picked, or outside that mode, it is the
// cues of the whole scene. Records that are not a Cue are left out, and without a scene the list
// is empty.
CueList SceneViewController::cuesToPlay() const {
    CueList cues;
    if (!scene) return cues;
    const auto listed = scene->listedCues();
    if (isSelectingCue) {
        auto rows = cueListTableView_->indexPathsForSelectedRows();
        // Sorting puts the cues in list order whatever order the table reports the picks in: rows
        // 4, 1, 3 become 1, 3, 4.
        std::sort(rows.begin(), rows.end());
        for (const auto& path : rows) {
            // A row number only has meaning in listedCues, and one past its end is passed over.
            if (path.row() < int(listed.size())) {
                if (auto cue = std::dynamic_pointer_cast<Cue>(listed[path.row()])) cues.push_back(std::move(cue));
            }
        }
        if (!cues.empty()) return cues;
    }
    for (const auto& record : scene->cues) {
        if (auto cue = std::dynamic_pointer_cast<Cue>(record)) cues.push_back(std::move(cue));
    }
    return cues;
}

// The checks run in a fixed order: expiry, fonts, camera, microphone, photo library, then
// preparation. The cues are collected once, before any alert or permission prompt, so a later
// change of the selection does not alter what this start prepares.
void SceneViewController::startScene() {
    if (!scene) return;
    if (scene->isExpired) {
        presentAlert(Texts::error, Texts::expiredMessage);
        return;
    }
    const CueList cues = cuesToPlay();
    std::weak_ptr<SceneViewController> weak = self();
    // Each step hands the next one on; a step that stops leaves the screen as it was.
    const auto chain = foundation::guard(weak, [weak, cues](SceneViewController& screen) {
        // The weak screen is tested again at each level, because a permission answer may come
        // after the screen has gone; the chain then simply ends.
        screen.checkCameraAccess(cues, foundation::guard(weak, [weak, cues](SceneViewController& camera) {
            camera.checkMicrophoneAccess(cues, foundation::guard(weak, [weak, cues](SceneViewController& microphone) {
                microphone.checkPhotoLibraryAccess(cues, foundation::guard(weak, [cues](SceneViewController& library) {
                    library.beginPreparation(cues);
                }));
            }));
        }));
    });
    // A check set on the screen answers in place of the shared function. The namespace is spelled
    // out because the member of the same name hides that function here.
    const bool fonts = customFontsAvailable ? customFontsAvailable() : velkaro::customFontsAvailable();
    if (fonts) {
        // The chain starts from a later turn of the main queue, not inside this call.
        later([chain](SceneViewController&) { chain(); });
        return;
    }
    // Missing fonts do not stop the start: OK runs the same chain.
    presentAlert(Texts::error, Texts::fontsMessage, chain);
}

// Refusals are looked at before asking, so with the camera undecided but the microphone denied the
// user gets the microphone alert and no camera prompt. An undecided microphone is left to the next
// step, which asks only if a cue needs it.
void SceneViewController::checkCameraAccess(const CueList& cues, Continuation next) {
    if (!anyCue(cues, &Cue::needsCamera)) {
        // Even with nothing to check, the next step is queued and not called directly, so it runs
        // on the main thread in both cases.
        onMain(std::move(next));
        return;
    }
    const auto services = devices::DeviceServices::shared();
    const auto camera = services->authorizationStatus(Permission::Camera);
    const auto microphone = services->authorizationStatus(Permission::Microphone);
    // Only a refusal stops the start: a machine without the device answers "restricted", and the scene plays without it.
    if (camera == AuthorizationStatus::Denied) {
        presentAlert(Texts::error, PermissionAlertTexts::cameraDenied);
    } else if (microphone == AuthorizationStatus::Denied) {
        presentAlert(Texts::error, PermissionAlertTexts::microphoneForCameraDenied);
    } else if (camera == AuthorizationStatus::NotDetermined) {
        std::weak_ptr<SceneViewController> weak = self();
        services->requestAccess(Permission::Camera, [weak, next = std::move(next)](bool granted) {
            onMain(foundation::guard(weak, [next, granted](SceneViewController&) {
                // A refusal given in the prompt ends the start here, without an alert.
                if (granted) next();
            }));
        });
    } else {
        onMain(std::move(next));
    }
}

// This looks at the cues' own need for the microphone. For scenes with camera cues a denied
// microphone has normally stopped the start one step earlier, so this alert is mostly met by
// scenes without them.
void SceneViewController::checkMicrophoneAccess(const CueList& cues, Continuation next) {
    if (!std::any_of(cues.begin(), cues.end(), [](const auto& cue) { return cue->needsMicrophone(); })) {
        onMain(std::move(next));
        return;
    }
    const auto services = devices::DeviceServices::shared();
    const auto status = services->authorizationStatus(Permission::Microphone);
    if (status == AuthorizationStatus::NotDetermined) {
        std::weak_ptr<SceneViewController> weak = self();
        services->requestAccess(Permission::Microphone, [weak, next = std::move(next)](bool granted) {
            onMain(foundation::guard(weak, [next, granted](SceneViewController&) {
                if (granted) next();
            }));
        });
    } else if (status == AuthorizationStatus::Denied) {
        presentAlert(Texts::error, PermissionAlertTexts::microphoneDenied);
    } else {
        onMain(std::move(next));
    }
}

void SceneViewController::checkPhotoLibraryAccess(const CueList& cues, Continuation next) {
    if (!anyCue(cues, &Cue::needsPhotoLibrary)) {
        onMain(std::move(next));
        return;
    }
    const auto services = devices::DeviceServices::shared();
    const auto status = services->authorizationStatus(Permission::PhotoLibrary);
    // The photo library only matters for saving taken pictures: the start goes on whatever the answer,
    // and only a denial is told first.
    if (status == AuthorizationStatus::NotDetermined) {
        std::weak_ptr<SceneViewController> weak = self();
        services->requestAccess(Permission::PhotoLibrary, [weak, next = std::move(next)](bool) {
            onMain(foundation::guard(weak, [next](SceneViewController&) { next(); }));
        });
    } else if (status == AuthorizationStatus::Denied) {
        // The continuation becomes the alert's OK action, so preparation waits until the message
        // has been read.
        presentAlert(Texts::error, PermissionAlertTexts::photoLibraryDenied, std::move(next));
    } else {
        onMain(std::move(next));
    }
}

void SceneViewController::beginPreparation(const CueList& cues) {
    // Two starts may run through the checks side by side, for instance from the button and from
    // the remote; the second to arrive is dropped. The flag stays set until startPreparedScene or
    // cancelPreparation clears it.
    if (isPreparingScene) return;
    isPreparingScene = true;
    showPreparationProgress();
    // The camera's calibration stays neutral while the scene is prepared.
    CameraFrontEnd::shared().setColor(ui::Color::whiteColor());
    std::weak_ptr<SceneViewController> weak = self();
    // The background block works on its own copy of player, so it needs nothing from the screen
    // while on the other thread.
    const auto preparing = player;
    foundation::DispatchQueue::global().async([weak, preparing, cues] {
        // This runs off the main thread so that the overlay can go on drawing. The theme check
        // returns to the main queue because it may present an alert.
        preparing->prepareFirstScreen(cues);
        foundation::DispatchQueue::main().async(foundation::guard(weak, [](SceneViewController& screen) { screen.checkThemeCompatibility(); }));
    });
}

void SceneViewController::showPreparationProgress() {
    // Ranges left over from an earlier preparation would squeeze the new fractions into one of
    // their steps, so the stack is emptied before the observers are made.
    stack.reset();
    auto hud = ui::ProgressHUD::show(view(), true);
    hud->setMode(ui::ProgressHUD::Mode::DeterminateHorizontalBar);
    hud->setText(Texts::preparing);
    hud_ = hud;
    progress_ = std::make_shared<PreparationProgress>(stack, hud);
}

void SceneViewController::checkThemeCompatibility() {
    // Both sides are reduced to before or from 26, and only a difference between them asks the
    // user. A device on 17 starts any scene with a look older than os26 at once, but asks for one
    // with os26.
    const bool deviceIsNew = ui::Device::current().isSystemVersionAtLeast(26);
    const bool sceneIsNew = appearanceOrder(player->appearance()) >= appearanceOrder(velkaro::Appearance::os26);
    if (deviceIsNew == sceneIsNew) {
        startPreparedScene();
        return;
    }
    const QString message = Texts::themeMessage + QStringLiteral("System : iOS ") + ui::Device::current().systemVersion().toString() +
                            QStringLiteral("\nScene   : iOS ") + QString::number(appearanceRawValue(player->appearance()));
    auto alert = ui::make<ui::AlertController>(Texts::themeTitle, message, ui::AlertController::Style::Alert);
    std::weak_ptr<SceneViewController> weak = self();
    alert->addAction(ui::AlertAction::create(Texts::proceedAnyway, ui::AlertAction::Style::Default,
                                             foundation::guard(weak, [](SceneViewController& screen, ui::AlertAction&) { screen.startPreparedScene(); })));
    alert->addAction(ui::AlertAction::create(Texts::cancel, ui::AlertAction::Style::Cancel,
                                             foundation::guard(weak, [](SceneViewController& screen, ui::AlertAction&) { screen.cancelPreparation(); })));
    // isPreparingScene is still set while this alert is open, so a further start is dropped until
    // one of the two actions has run.
    present(alert, true);
}

void SceneViewController::startPreparedScene() {
    isPreparingScene = false;
    // Leaving the skip mode also saves the scene. The cues being played were collected earlier, so
    // this does not change them.
    if (isSelectingCue) toggleCueSkipping();
    player->playNextCue(true);
    // The first cue is started before the rest is prepared, so playing need not wait for all of
    // them.
    player->prepareRestBehind();
    auto& center = foundation::NotificationCenter::defaultCenter();
    // This last report must come while the observers are still listening. Its empty text clears
    // the overlay's message, and on the main thread it also lets the overlay draw once more before
    // it is hidden.
    center.post(SetupProgress::progress, nullptr, {{SetupProgress::messageKey, QString()}});
    foundation::ifLive(hud_, [](auto& hud) { hud.hide(true); });
    std::weak_ptr<SceneViewController> weak = self();
    const auto root = player->rootViewControllerWithEndAction(foundation::guard(weak, [](SceneViewController& screen) { screen.returnFromPlayer(); }));
    const auto navigation = navigationController();
    if (root && navigation) {
        const auto& stackNow = navigation->viewControllers();
        // A controller may be in a navigation stack only once, so a root already there is not
        // pushed again. Without a root or a navigation controller nothing is pushed, but the
        // clean-up below still runs.
        if (std::find(stackNow.begin(), stackNow.end(), root) == stackNow.end()) {
            ui::View::transition(navigation->view(), labelTransitionDuration, ui::AnimationOptionTransitionCrossDissolve,
                                 [navigation, root] {
                                     // Both changes are made without their own animation, since
                                     // the cross dissolve around them carries the change.
                                     navigation->setNavigationBarHidden(true, false);
                                     navigation->pushViewController(root, false);
                                 });
        }
    }
    center.post(SetupProgress::endStack);
    if (progress_) progress_->remove();
    progress_.reset();
}

// Undoes beginPreparation when the user declines the theme alert: the same clean-up as after a
// start, but the player is ended and no screen is pushed.
void SceneViewController::cancelPreparation() {
    isPreparingScene = false;
    if (isSelectingCue) toggleCueSkipping();
    player->endScene();
    foundation::ifLive(hud_, [](auto& hud) { hud.hide(true); });
    // Posted before the observers are removed, so that the stack still gets its end.
    foundation::NotificationCenter::defaultCenter().post(SetupProgress::endStack);
    if (progress_) progress_->remove();
    progress_.reset();
}

// The navigation controller is looked up after the delay, because the screen may have left its
// stack by then. The pop takes off whatever is on top, so the player's root has to be the top
// controller at that moment.
void SceneViewController::returnFromPlayer() {
    std::weak_ptr<SceneViewController> weak = self();
    foundation::DispatchQueue::main().asyncAfter(returnDelay, foundation::guard(weak, [](SceneViewController& screen) {
        const auto navigation = screen.navigationController();
        if (!navigation) return;
        ui::View::transition(navigation->view(), labelTransitionDuration, ui::AnimationOptionTransitionCrossDissolve, [navigation] {
            navigation->setNavigationBarHidden(false, false);
            navigation->popViewController(false);
        });
    }), lifetime());
}

}  // namespace velkaro
