/*
 * Hosts the photo browser as a child that fills the host's view, and translates between the two.
 * Settings, looks, the screen host and the step's lifetime go down to the browser on each play,
 * while the browser's end action comes back up through a guarded callback.
 */
#include "Velkaro/scenes/media/photos/photos_scene_os26_view_controller.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void PhotosSceneOS26ViewController::setUp() {
    ScenePlayerViewController::setUp();
    mainViewController = ui::make<PhotosSceneOS26MainViewController>();
}

void PhotosSceneOS26ViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    // Has to come before view() is called below, since that call loads the browser's view.
    mainViewController->useLook(screenLook(), metrics());
    // The weak capture avoids a cycle: the host owns the browser, and the browser owns this
    // callback.
    mainViewController->didEndAction = foundation::guard(weakSelf<PhotosSceneOS26ViewController>(), [](PhotosSceneOS26ViewController& host) {
        // The end action the root set when it presented the host, read when the browser ends its step.
        if (host.didEndAction) host.didEndAction();
    });
    addChild(mainViewController);
    const auto browser = mainViewController->view();
    view()->addSubview(browser);
    pinEdgesToSuperview(browser);
    mainViewController->didMoveToParent(shared_from_this());
    browser->setBackgroundColor(ui::Color::clear());
}

void PhotosSceneOS26ViewController::play(const Step& step) {
    mainViewController->setupBrowser({.settings = step.settings, .look = step.look, .screenLook = step.screenLook,
                                      .host = host(), .lifetime = step.lifetime});
}

void PhotosSceneOS26ViewController::endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next) {
    SceneScreen::endSceneBeforeNext(sameScreen, next);
    mainViewController->restoreStatusBar();
}

}  // namespace velkaro
